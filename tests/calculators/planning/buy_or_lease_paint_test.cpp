// Buy or Lease a Car? on the recording surface: the data screen, the results
// screen of the worked leases, and the printed page.
#include <gtest/gtest.h>

#include <string>

#include "screens/formatting.h"
#include "tests/calculators/planning/labelled_screens_fixture.h"

namespace {

class BuyLeasePaint : public LabelledScreenTest {
protected:
    void SetUp() override {
        LabelledScreenTest::SetUp();
        start("BuyLease");
    }
    // The value right-aligned on baseline y: the last text drawn there.
    static const DrawOp* valueAt(const RecordingGraphics& g, Int64 y) {
        const DrawOp* found = nullptr;
        for (const DrawOp* op : g.texts())
            if (op->y == y) found = op;
        return found;
    }
};

TEST_F(BuyLeasePaint, DataScreenLabelsOnTheirBoxes) {
    RecordingGraphics g = paint();
    const Int64 L = lastBaseline(1);
    const char* labels[6] = {
        "Price of car, if purchased with cash (e.g., 25000):",
        "Immediate payment, if lease (e.g., $1000):",
        "Number of periodic lease payments per year (1 if annual, 12 if monthly):",
        "Total number of periodic lease payments (e.g., 36):",
        "Size of periodic lease payments (e.g., 500):",
        "Final residual payment (e.g., 12500):",
    };
    for (Int64 k = 0; k < 6; ++k) {
        expectAt(g, labels[k], 20, L + 35 + 30 * k);
        EXPECT_EQ(w().gBoxTop(k + 1), L + 20 + 30 * k);
    }
    EXPECT_EQ(rects(g).size(), 6u);
}

TEST_F(BuyLeasePaint, WorkedLeasesAsDrawn) {
    struct Case {
        std::vector<std::string> boxes;
        const char *perYear, *count, *countLabel, *rate;
    };
    const Case cases[] = {
        {{"25000", "1000", "12", "36", "500", "12500"}, "12", "36", "Total number of monthly payments:", "11.56%"},
        {{"30000", "2000", "1", "3", "6000", "15000"}, "1", "3", "Total number of annual payments:", "6.98%"},
        {{"20000", "", "3", "9", "1500", "10000"}, "3", "9", "Total number of payments:", "7.41%"},
        {{"25000", "", "12", "36", "", "30000"}, "12", "36", "Total number of monthly payments:", "6.09%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        SetUp();
        enterAll(c.boxes);
        press();
        ASSERT_EQ(w().gWindow, 2);
        RecordingGraphics g = paint();
        const Int64 y0 = lastBaseline(2) + 30;
        expectAt(g, "Price of car:", 30, y0);
        expectRightAt(g, "$" + screens::formatNumber(w().gBoxVal(1), 2), 610, y0);
        expectAt(g, "Immediate lease payment:", 30, y0 + 25);
        expectAt(g, "Number of lease payments per year:", 30, y0 + 50);
        expectRightAt(g, c.perYear, 610, y0 + 50);
        expectAt(g, c.countLabel, 30, y0 + 75);
        expectRightAt(g, c.count, 610, y0 + 75);
        expectAt(g, "Periodic lease payments:", 30, y0 + 100);
        expectAt(g, "Final residual payment:", 30, y0 + 125);
        expectAt(g, "Implicit interest rate on lease:", 30, y0 + 150, kBlue);
        expectRightAt(g, c.rate, 610, y0 + 150, kBlue);
        EXPECT_EQ(g.foreColor(), kBlack);
        EXPECT_TRUE(rects(g).empty());
    }
    // The first lease's money lines.
    SetUp();
    enterAll(cases[0].boxes);
    press();
    RecordingGraphics g = paint();
    const Int64 y0 = lastBaseline(2) + 30;
    expectRightAt(g, "$25,000.00", 610, y0);
    expectRightAt(g, "$1,000.00", 610, y0 + 25);
    expectRightAt(g, "$500.00", 610, y0 + 100);
    expectRightAt(g, "$12,500.00", 610, y0 + 125);
}

TEST_F(BuyLeasePaint, PrintedValuesEndAtTheWiderMargin) {
    enterAll({"25000", "1000", "12", "36", "500", "12500"});
    press();
    RecordingGraphics& page = print();
    const Int64 y0 = lastBaseline(2) + 30;
    expectAt(page, "Price of car:", 30, y0);
    expectRightAt(page, "$25,000.00", 490, y0);
    expectRightAt(page, "11.56%", 490, y0 + 150, kBlue);
    EXPECT_EQ(text(page, "11.56%").size, 9);
}

// The widest figures a lease can show: amounts near the largest double, the
// largest counts the results hold, and the rate they give, each right-
// aligned at its edge and clear of its label, on the window and on paper.
TEST_F(BuyLeasePaint, WidestFiguresStandClearOfTheirLabels) {
    // The boxes take 8 characters: 9.2e18 is the largest count typed so.
    enterAll({"1.7e308", "-1e308", "9.2e18", "9.2e18", "1.7e308", "-1.7e308"});
    press();
    ASSERT_EQ(w().gWindow, 2) << w().gWarning;
    EXPECT_EQ(w().gK, 9200000000000000000);
    const Int64 y0 = lastBaseline(2) + 30;
    const char* labels[7] = {
        "Price of car:", "Immediate lease payment:", "Number of lease payments per year:", "Total number of payments:",
        "Periodic lease payments:", "Final residual payment:", "Implicit interest rate on lease:"};
    const char* values[6] = {"$1.70000000e+308", "$-1.00000000e+308", "9200000000000000000", "9200000000000000000",
                             "$1.70000000e+308", "$-1.70000000e+308"};
    auto expectLines = [&](const RecordingGraphics& g, Int64 right) {
        for (Int64 k = 0; k < 7; ++k) {
            const DrawOp* value = valueAt(g, y0 + 25 * k);
            const DrawOp& label = text(g, labels[k]);
            ASSERT_NE(value, nullptr);
            ASSERT_NE(value->text, labels[k]);
            if (k < 6) {
                EXPECT_EQ(value->text, values[k]);
            }
            EXPECT_EQ(value->x + textWidth(value->text, value->size), right) << value->text;
            EXPECT_GT(value->x, label.x + textWidth(label.text, label.size)) << value->text;
            EXPECT_EQ(value->text.find("Inf"), std::string::npos);
        }
    };
    expectLines(paint(), 610);
    expectLines(print(), 490);
    // 2.7e308 financed by 1.7e308 a period for ever, all but: a periodic
    // rate of 17/27, 9.2e18 x 100 x 17 / 27 a year, within the tolerance.
    const std::string rate = valueAt(paint(), y0 + 150)->text;
    EXPECT_NEAR(std::stod(rate) / (9.2e20 * 17 / 27), 1, 2e-4) << rate;
}

}  // namespace
