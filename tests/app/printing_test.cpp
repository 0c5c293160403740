// File > Print: the current screen on one page, at text size 9 and with the
// wide right margin, and the window as it was afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/table.h"
#include "flow/okay_button.h"
#include "tests/screens/calculator_fixture.h"

namespace {

class PrintingTest : public CalculatorTest {
protected:
    // Term Structure: zeros of 1 year at 4% and 2 years at 5%. The forward
    // rate a year from now is 1.05^2 / 1.04 - 1 = 6.01%.
    void calculateTermStructure() {
        choose("TermStructure");
        const char* entries[4] = {"1", "4", "2", "5"};
        for (Int64 k = 1; k <= 4; ++k) {
            if (k > 1) clickBox(k);
            type(entries[k - 1]);
        }
        w().OkayButton().userPush();
        ASSERT_EQ(w().gCheck, -1);
        ASSERT_EQ(w().gWindow, 2);
        ASSERT_EQ(w().gPrint, 1);
        w().gFont = "Geneva";
        graphModule.gRightMargin = 30;  // as the last screen paint left it
        tp.platform.invalidations.clear();
    }
    bool print() { return App().invokeMenu("Print"); }
};

TEST_F(PrintingTest, ResultsScreenPrintsAtSizeNineWithTheWideMargin) {
    calculateTermStructure();
    EXPECT_FALSE(print());
    ASSERT_EQ(tp.platform.printJobs.size(), 1u);
    const RecordingPrintJob& job = *tp.platform.printJobs[0];
    EXPECT_TRUE(job.finished);
    EXPECT_FALSE(job.abandoned);
    const RecordingGraphics& page = job.graphics;
    // The value column ends at 640 - 150: "4.00%" is 5 characters of 4.5 pixels.
    const DrawOp* rate = page.findText("4.00%");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->x, 490 - 22);
    EXPECT_EQ(rate->size, 9);
    EXPECT_EQ(rate->font, "Geneva");
    EXPECT_EQ(rate->color, kBlack);
    const DrawOp* forward = page.findText("6.01%");
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->x, 490 - 22);
    EXPECT_EQ(forward->color, kBlue);
    for (const DrawOp* t : page.texts()) EXPECT_EQ(t->size, 9) << t->text;
    // Print mode is over, and the window was not touched.
    EXPECT_EQ(w().gPrinting, 0);
    EXPECT_EQ(graphModule.gRightMargin, 30);
    EXPECT_EQ(w().gWindow, 2);
    EXPECT_EQ(w().gPrint, 1);
    EXPECT_TRUE(tp.platform.invalidations.empty());
    EXPECT_TRUE(tp.platform.errors.empty());
}

TEST_F(PrintingTest, DataScreenPrintsBoxesFurtherLeft) {
    calculateTermStructure();
    w().OkayButton().setCaption("Data");
    flow::doAgain(w());
    w().editBox().setText("9");  // typed but not committed: not printed
    print();
    ASSERT_EQ(tp.platform.printJobs.size(), 1u);
    const RecordingGraphics& page = tp.platform.printJobs[0]->graphics;
    Int64 frames = 0;
    for (const DrawOp& op : page.ops) {
        if (op.kind != DrawOp::Kind::Rect) continue;
        ++frames;
        EXPECT_EQ(op.x, 540 - 120);
    }
    EXPECT_EQ(frames, 4);
    EXPECT_NE(page.findText("5"), nullptr);
    EXPECT_EQ(page.findText("9"), nullptr);
    EXPECT_EQ(w().gBoxLeft(1), 540);
}

TEST_F(PrintingTest, CancelChangesNothing) {
    calculateTermStructure();
    tp.platform.printConfirmed = false;
    EXPECT_FALSE(print());
    EXPECT_TRUE(tp.platform.printJobs.empty());
    EXPECT_EQ(w().gPrinting, 0);
    EXPECT_EQ(graphModule.gRightMargin, 30);
    EXPECT_TRUE(tp.platform.invalidations.empty());
    EXPECT_TRUE(tp.platform.errors.empty());
}

TEST_F(PrintingTest, AFailingPaintAbandonsThePageAndEndsPrintMode) {
    calculateTermStructure();
    // Block 2 reaching past the last message line makes the paint fail.
    w().gLast(2) = 60;
    EXPECT_FALSE(print());
    ASSERT_EQ(tp.platform.printJobs.size(), 1u);
    EXPECT_TRUE(tp.platform.printJobs[0]->abandoned);
    EXPECT_FALSE(tp.platform.printJobs[0]->finished);
    ASSERT_EQ(tp.platform.errors.size(), 1u);
    EXPECT_NE(tp.platform.errors[0].find("outside"), std::string::npos);
    EXPECT_EQ(w().gPrinting, 0);
    EXPECT_EQ(graphModule.gRightMargin, 30);
}

TEST_F(PrintingTest, ScreensWithoutAPrintRoutineOpenNoDialog) {
    // Technical Analysis never prints; with it a calculator of the menus
    // that has no print routine yet, while one is left.
    std::vector<std::string> items = {"Technical"};
    for (const calc::Row& r : calc::table())
        if (r.menu != calc::Menu::None && !r.print && r.code != calc::Technical) {
            items.push_back(r.menuItem);
            break;
        }
    for (const std::string& item : items) {
        SCOPED_TRACE(item);
        choose(item);
        w().gPrint = 1;
        EXPECT_FALSE(print());
        EXPECT_TRUE(tp.platform.printJobs.empty());
        EXPECT_EQ(w().gPrinting, 0);
    }
}

}  // namespace
