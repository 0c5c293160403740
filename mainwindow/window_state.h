#pragma once
// The window's state: every field the screens, the buttons and the
// calculators read and write, as one plain record. MainWindow inherits it,
// so the fields are the window's own (w.gProgram). Codes in the comments are
// the screen codes of calculators/table.h.
//
// A test compares the whole record before and after painting, field by
// field, and the build fails when a field is added here without being named
// in that test's list (tests/support/window_state.h). Keep state here, not
// in MainWindow.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/checked.h"

struct WindowState {
    // ---- A. Calculator and screen selection (everyone)
    // gProgram: the screen code (calc::Code); gWindow: the calculator's screen.
    Int64 gProgram = 0;
    Int64 gPrevProgram = 0;
    Int64 gWindow = 0;
    Int64 gPrint = 0;
    Int64 gPrinting = 0;
    std::string gFont;

    // ---- B. Validation result (results routines and the flow steps)
    Int64 gCheck = 0;
    std::string gWarning;

    // ---- C. Input boxes (every calculator with boxes)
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

    // ---- D. Message lines and blocks (every calculator; gTable1-4: table headings)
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

    // ---- E. About text (the About screen)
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

    // ---- F. Duration note (13-15)
    Arr<std::string, 5> gDurMsg;
    Arr<Int64, 5> gDurLeft;
    Arr<Int64, 5> gDurRight;
    Arr<Int64, 5> gDurY;
    Arr<Int64, 5> gDurJustify;
    Int64 gDurFirst = 0;
    Int64 gDurLast = 0;
    // The right x the opening gave the duration note while it waits to be
    // wrapped; 0 once wrapped (or before the opening).
    Int64 durationNoteRight = 0;

    // ---- G. Saved-controls record (About and Help cover a calculator)
    Arr<Int64, 22> gControlStatus;
    std::string gControlMsg;
    std::string gControlTitle;

    // ---- H. Calculator registers
    // One set shared by every calculator: a register keeps its value when
    // another calculator starts, unless that calculator writes it. Who uses
    // what (time-value calculators today; the others as they arrive):
    double gPV = 0;        // present value / price / amount borrowed (11-15); IRR's price line
    double gFV = 0;        // future value (11, 13, Bonds' reinvested coupons)
    double gR = 0;         // annual rate, yield, interest rate (11, 13-15); riskless return (21)
    double gRR = 0;        // growth rate (13); reinvestment rate (15)
    double gX = 0;         // payment, coupon, horizon in years (11, 13-15)
    double gWealth = 0;    // maturation value (15)
    double gWorth = 0;     // the bond's worth at its yield, its price before the cents (15)
    double gDuration = 0;  // duration in years (13-15)
    Int64 gK = 0;          // payments a year (13-15); rates found (12); choices (18, 21)
    Int64 gM = 0;          // grid columns (12); choices (18, 20, 21)
    Int64 gChoice = 0;     // solve-for or radio choice of the current calculator
    Int64 gType = 0;       // screen variant (11, 19, 20)
    Int64 gNum = 0;        // chart points (12); Technical Analysis rounds (20)
    Int64 gMoves = 0;      // Technical Analysis (20)
    std::string gName1;    // frequency word ("monthly ") (13-15); stage words (18)
    std::string gName2;    // text of the table heading (15); period word (18)
    Arr<double, 10> gAlph;  // cash-flow times (11); rates found (12)
    Arr<double, 10> gBet;   // cash-flow amounts (11)
    Arr<double, 10> gMean;  // maturities, rates and the forward rate (16); asset means (21)
    Arr<double, 10> gSD;    // asset standard deviations (21)
    Arr2<double, 10, 10> gMatrix;   // correlations (21)
    Arr2<double, 13, 10> gResults;  // results tables of the planning calculators

    // Running state of a table whose rows are each worked out from the one
    // before (13, 14), kept every few rows so that a paint starts near the
    // first row it shows. The results step only starts the marks; the idle
    // moments after it run through the rows (calculators/timevalue/tables.h).
    struct RowMarks {
        std::vector<double> inputs;  // what the rows are worked out from
        std::vector<double> states;  // the state after each marked row, in order
        Int64 rows = 0;              // how far the marks have got: rows 1 to rows run through
        // The same marks, bit for bit (sameValue).
        friend bool operator==(const RowMarks& a, const RowMarks& b) {
            return std::ranges::equal(a.inputs, b.inputs, sameValue<double>) &&
                   std::ranges::equal(a.states, b.states, sameValue<double>) && a.rows == b.rows;
        }
    };
    static_assert(sizeof(RowMarks) == 2 * sizeof(std::vector<double>) + sizeof(Int64),
                  "RowMarks' == must compare a new field too");
    RowMarks gRowMarks;
};
