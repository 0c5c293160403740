// What the user types into the boxes, through the real window: a box keeps
// its value while the field only passes over it, a typed number is read as
// written, and a number past the largest double is refused on its box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/testing/recording.h"
#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

using tvgui::enterBox;
using tvgui::enterBoxes;

void clickBox(gui::Harness& h, Int64 k) {
    MainWindow& w = h.window();
    h.clickAt(static_cast<int>(w.gBoxLeft(k) + w.gWidth / 2), static_cast<int>(w.gBoxTop(k) + w.gHeight / 2));
}


void clickRadio(gui::Harness& h, Int64 i) {
    QWidget* radio = h.widget("choiceButton", i);
    ASSERT_NE(radio, nullptr);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
    h.processEvents();
}

// The texts a paint of the window draws, in blue or not.
std::vector<std::string> drawnTexts(gui::Harness& h, bool blueOnly = false) {
    RecordingGraphics g(h.window().width(), h.window().height());
    h.window().Event_Paint(g);
    std::vector<std::string> out;
    for (const DrawOp* op : g.texts())
        if (!blueOnly || (op->color.red == kBlue.red && op->color.green == kBlue.green && op->color.blue == kBlue.blue))
            out.push_back(op->text);
    return out;
}

bool drawn(gui::Harness& h, const std::string& text, bool blueOnly = false) {
    const std::vector<std::string> t = drawnTexts(h, blueOnly);
    return std::find(t.begin(), t.end(), text) != t.end();
}

std::string fieldText(gui::Harness& h) { return h.editBox()->text().toStdString(); }

// Pastes text into the field, over what is selected there, as a user would
// bring a number from another program.
void pasteIntoEditBox(gui::Harness& h, const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(h.editBox(), Qt::Key_V, Qt::ControlModifier);
    h.processEvents();
}

// A solved wealth above 10^12 goes into the field in the exponent form when
// the solve-for choice moves the field onto it; Okay keeps it whole.
TEST(BoxEntryGui, ASolvedValueShownInExponentFormKeepsItsValue) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Accumulating"));
    MainWindow& w = h.window();
    enterBoxes(h, {{1, "100"}, {2, "1000000000"}, {3, "0"}, {4, "0"}});
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2) << w.gWarning;
    EXPECT_EQ(w.gBoxVal(5), 1.2e12);  // 100 years of 12 deposits of 10^9
    EXPECT_TRUE(drawn(h, "$1.20000000e+12"));

    ASSERT_TRUE(h.pressOkay());  // "Data"
    clickBox(h, 2);
    clickRadio(h, 1);  // solve for the monthly saving: the field goes to box 5
    ASSERT_EQ(w.gBoxNumber, 5);
    EXPECT_EQ(fieldText(h), "1.2e+12");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2) << w.gWarning;
    EXPECT_EQ(w.gBoxVal(5), 1.2e12);
    EXPECT_DOUBLE_EQ(w.gBoxVal(2), 1e9);
    EXPECT_TRUE(drawn(h, "$1,000,000,000.00", true));
    EXPECT_TRUE(drawn(h, "$1.20000000e+12"));
    EXPECT_TRUE(h.errors.empty());
}

// A rate of 6.875 shows as "6.88"; the field passing over it keeps 6.875.
// Saving 500 at the start of each month for 30 years at 6.875% a year:
// 500 (1 + r) ((1 + r)^360 - 1) / r with r = 1.06875^(1/12) - 1 is
// $574,604.32; at 6.88% it would be $575,134.88.
TEST(BoxEntryGui, TheFieldPassingOverARateKeepsItsPlaces) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Accumulating"));
    MainWindow& w = h.window();
    enterBoxes(h, {{1, "30"}, {2, "500"}, {3, "0"}, {4, "6.875"}});
    clickBox(h, 1);
    clickBox(h, 4);
    EXPECT_EQ(fieldText(h), "6.88");
    clickBox(h, 1);
    EXPECT_EQ(w.gBoxVal(4), 6.875);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2) << w.gWarning;
    EXPECT_TRUE(drawn(h, "$574,604.32", true));
}

// Typed key by key: the exponent form, an accounting negative and the minus
// sign U+2212 are read as written.
TEST(BoxEntryGui, TypedNumbersAreReadAsWritten) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Accumulating"));
    MainWindow& w = h.window();
    const struct {
        const char* typed;
        double value;
        bool pasted;
    } cases[] = {
        {"2.5e3", 2500, false}, {"1E+03", 1000, false}, {"1.5e-2", 0.015, false}, {"1e15", 1e15, false},
        {"(1.5)", -1.5, false}, {"$1,000", 1000, false}, {"7.5%", 7.5, false},
        {"\xE2\x88\x92" "2", -2, true}, {"(1,234.50)", -1234.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        clickBox(h, 2);
        if (c.pasted)
            pasteIntoEditBox(h, c.typed);
        else
            h.typeIntoEditBox(c.typed);
        ASSERT_EQ(fieldText(h), c.typed);
        clickBox(h, 3);
        EXPECT_EQ(w.gBoxEntry(2), 1);
        EXPECT_EQ(w.gBoxVal(2), c.value);
    }
    // A value shown in the exponent form, edited, is read as edited.
    enterBox(h, 2, "1.2e+12");
    clickBox(h, 3);
    clickBox(h, 2);
    ASSERT_EQ(fieldText(h), "1.2e+12");
    QLineEdit* edit = h.editBox();
    edit->setCursorPosition(3);
    QTest::keyClicks(edit, "5");
    h.processEvents();
    ASSERT_EQ(fieldText(h), "1.25e+12");
    clickBox(h, 3);
    EXPECT_EQ(w.gBoxVal(2), 1.25e12);
}

// A number past the largest double stays in the field on its box with a
// warning, whether the user clicks another box, presses Okay or makes its
// box the solved one; the box keeps its value.
TEST(BoxEntryGui, ANumberPastTheLargestDoubleIsRefusedOnItsBox) {
    const std::string warning = "That number is too large to work with; please enter a smaller one.";
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Accumulating"));
    MainWindow& w = h.window();
    enterBox(h, 2, "500");
    for (const char* huge : {"9e999", "-1e400"}) {
        SCOPED_TRACE(huge);
        w.gCheck = -1;
        clickBox(h, 1);
        enterBox(h, 2, huge);
        clickBox(h, 3);
        EXPECT_EQ(w.gBoxNumber, 2);
        EXPECT_EQ(fieldText(h), huge);
        EXPECT_EQ(w.gBoxVal(2), 500);
        EXPECT_TRUE(drawn(h, warning, true));

        w.gCheck = -1;
        ASSERT_TRUE(h.pressOkay());
        EXPECT_EQ(w.gWindow, 1);
        EXPECT_EQ(w.gBoxNumber, 2);
        EXPECT_TRUE(h.editBox()->isVisible());
        EXPECT_EQ(fieldText(h), huge);
        EXPECT_EQ(w.gBoxVal(2), 500);
        EXPECT_TRUE(drawn(h, warning, true));

        w.gCheck = -1;
        clickRadio(h, 1);  // solve for box 2, where the field stands
        EXPECT_EQ(w.gChoice, 4);
        EXPECT_EQ(w.gBoxVisible(2), 1);
        EXPECT_EQ(w.gBoxVisible(5), 0);
        EXPECT_FALSE(static_cast<QRadioButton*>(h.widget("choiceButton", 1))->isChecked());
        EXPECT_TRUE(static_cast<QRadioButton*>(h.widget("choiceButton", 4))->isChecked());
        EXPECT_EQ(w.gBoxNumber, 2);
        EXPECT_TRUE(h.editBox()->isVisible());
        EXPECT_EQ(fieldText(h), huge);
        EXPECT_TRUE(drawn(h, warning, true));

        h.editBox()->selectAll();
        h.typeIntoEditBox("400");
        clickBox(h, 3);
        EXPECT_EQ(w.gBoxVal(2), 400);
        enterBox(h, 2, "500");
    }
    for (Int64 k = 1; k <= 5; ++k) EXPECT_TRUE(std::isfinite(w.gBoxVal(k))) << k;
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
