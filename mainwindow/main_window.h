#pragma once
// The program's one window and, at the same time, its whole state record.
// Its operations are split over mainwindow/, screens/, flow/, charts/ and
// calculators/: one class, many files.
#include <string>

#include "framework/checked.h"
#include "framework/controls.h"
#include "framework/graphics.h"
#include "framework/window.h"

// Text colours used across screens.
inline constexpr Color kBlue = RGB(23, 33, 204);
inline constexpr Color kBlack = RGB(0, 0, 0);

class MainWindow : public Window {
public:
    MainWindow() = default;

    // ---- A. Calculator and screen selection
    Int64 gProgram = 0;
    Int64 gPrevProgram = 0;
    Int64 gWindow = 0;
    Int64 gPrint = 0;
    Int64 gPrinting = 0;
    std::string gFont;

    // ---- B. Validation result
    Int64 gCheck = 0;
    std::string gWarning;

    // ---- C. Input boxes
    Arr<double, 50> gBoxVal;
    Arr<Int64, 50> gBoxEntry;
    Arr<Int64, 50> gBoxLeft;
    Arr<Int64, 50> gBoxTop;
    Arr<Int64, 50> gBoxVisible;
    Int64 gBoxNumber = 0;
    Int64 gBoxShow = 0;
    Int64 gWidth = 0;
    Int64 gHeight = 0;
    Int64 gMinX = 0;
    Int64 gMaxX = 0;
    Int64 gMinY = 0;
    Int64 gMaxY = 0;
    Int64 gXpixel = 0;

    // ---- D. Message lines and blocks
    Arr<std::string, 50> gMsg;
    Arr<Int64, 50> gLeft;
    Arr<Int64, 50> gRight;
    Arr<Int64, 50> gY;
    Arr<Int64, 50> gJustify;
    Arr<Int64, 5> gFirst;
    Arr<Int64, 5> gLast;
    Int64 gNumLines = 0;
    Arr<std::string, 3> gTable1;
    Arr<std::string, 3> gTable2;
    Arr<std::string, 3> gTable3;
    Arr<std::string, 3> gTable4;

    // ---- E. About text
    Arr<std::string, 14> gAboutMsg;
    Arr<Int64, 14> gAboutLeft;
    Arr<Int64, 14> gAboutRight;
    Arr<Int64, 14> gAboutY;
    Arr<Int64, 14> gAboutJustify;
    Int64 gAboutFirst = 0;
    Int64 gAboutLast = 0;
    Int64 gURLleft = 0;
    Int64 gURLright = 0;
    Int64 gURLbottom = 0;

    // ---- F. Duration note
    Arr<std::string, 5> gDurMsg;
    Arr<Int64, 5> gDurLeft;
    Arr<Int64, 5> gDurRight;
    Arr<Int64, 5> gDurY;
    Arr<Int64, 5> gDurJustify;
    Int64 gDurFirst = 0;
    Int64 gDurLast = 0;

    // ---- G. Saved-controls record
    Arr<Int64, 22> gControlStatus;
    std::string gControlMsg;
    std::string gControlTitle;

    // ---- H. Calculator registers
    double gPV = 0;
    double gFV = 0;
    double gR = 0;
    double gRR = 0;
    double gX = 0;
    double gWealth = 0;
    double gDuration = 0;
    Int64 gK = 0;
    Int64 gM = 0;
    Int64 gChoice = 0;
    Int64 gType = 0;
    Int64 gNum = 0;
    Int64 gMoves = 0;
    std::string gName1;
    std::string gName2;
    Arr<double, 10> gAlph;
    Arr<double, 10> gBet;
    Arr<double, 10> gMean;
    Arr<double, 10> gSD;
    Arr2<double, 10, 10> gMatrix;
    Arr2<double, 13, 10> gResults;

    // ---- Construction steps (run by the accessor that creates the window)
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // ---- Control accessors
    GroupBox& GroupBox1(Int64 index);
    PushButton& OkayButton();
    ScrollBar& ResultsScrollBar();
    TextField& editBox();
    RadioButton& choiceButton(Int64 index);
    PushButton& ColorButton(Int64 index);

    // ---- Control event handlers
    void OkayButton_Action(PushButton& sender);
    void ResultsScrollBar_ValueChanged(ScrollBar& sender);
    void choiceButton_Action(RadioButton& sender);
    void ColorButton_Action(PushButton& sender);

    // ---- Window events
    void Event_Paint(Graphics& g);
    bool Event_MouseDown(Int64 x, Int64 y);
    bool Event_KeyDown(const std::string& key);
    void Event_Open();

    // ---- The About screen (a calculator's own routines are free functions
    // taking the window, in calculators/<family>/, named by the table)
    void paintAbout(Graphics& g);

    // ---- Screen set-up, screen flow
    void startProgram();
    void getValue();
    void badEntry();
    void chooseVariable(Int64 choice);
    void doAgain();

    // ---- Steps shared by the calculator branches of the main button
    // Validation: getValue (when commitFirst), then the results routine;
    // true when the inputs are accepted (gCheck < 0).
    bool validationStep(void (*resultsRoutine)(MainWindow&), bool commitFirst = true);
    // Rejection: badEntry, then a repaint of the warning strip alone.
    void rejectionStep(Int64 stripTop);
    // Scroll bar and gNumLines for table screen w with the given row count.
    void tableScrollSetUp(Int64 w, Int64 rows);


    // ---- Text, box and number routines
    void showBoxes(Graphics& g);
    void printWarning(Graphics& g, Int64 y);
    void description(Int64 n);
    void setUpBoxes();
    void EditBoxes(Int64 x, Int64 y);
    void textFixer(Int64 firstY, Int64 linePitch, Int64 indentX);
    void textPrinter(Graphics& g, const std::string& s, Int64 left, Int64 right, Int64 y, Int64 justify);
    std::string formatNumber(double x, Int64 decimals);
    std::string formatBox(double x);
    std::string textCheck(const std::string& s);
    double rateFixer(double a, double b);

    // ---- Chart scaling
    void setMajorMarks(double min, double max, double step, Int64 axis, Int64 graph);

    // ---- Shell routines
    bool fontAvailable(const std::string& name);
    void restoreWindow();
    void closeControls();

    // ---- Framework events, forwarded to the handlers above
    void paint(Graphics& g) override { Event_Paint(g); }
    bool mouseDown(Int64 x, Int64 y) override { return Event_MouseDown(x, y); }
    bool keyDown(const std::string& key) override { return Event_KeyDown(key); }
};

namespace shared {
// The one window: returns the open window, building one (design values,
// controls, then the open handler) when none is open.
::MainWindow& MainWindow();
// Closes and destroys the window; the next MainWindow() builds a fresh one.
void closeMainWindow();
// True while a window is open.
bool mainWindowOpen();
}  // namespace shared
