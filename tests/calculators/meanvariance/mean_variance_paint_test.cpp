// Mean-Variance Analysis on the recording surface: the setup questions beside
// their radio buttons, the data grid's headings over their boxes, the
// portfolio table of the worked example, the chart with the capital-market
// line, and the printed page of each.
#include <gtest/gtest.h>

#include <cctype>

#include "tests/support/drawn_chart.h"
#include "tests/calculators/meanvariance/mean_variance_fixture.h"

namespace {

constexpr Color kRed = RGB(237, 23, 31);

class MeanVariancePaint : public MeanVarianceTest {
protected:
    // Centred between left and right at baseline y.
    static void expectCentred(const RecordingGraphics& g, const std::string& s, Int64 left, Int64 right, Int64 y) {
        const DrawOp& op = text(g, s);
        EXPECT_EQ(op.x, std::lround(static_cast<double>(left + right - textWidth(s, op.size)) / 2)) << s;
        EXPECT_EQ(op.y, y) << s;
    }
};

TEST_F(MeanVariancePaint, SetupQuestionsBesideTheirButtons) {
    const Int64 l = w().gY(w().gLast(1));
    const RecordingGraphics g = paint();
    expectAt(g, "How many risky assets (2-8)?", 50, l + 50);
    expectAt(g, "Is there a safe asset (0 standard deviation)?", 50, l + 80);
    expectAt(g, "What type of data will you enter?", 50, l + 110);
    expectAt(g, "yes", 420, l + 83);
    expectAt(g, "no", 500, l + 83);
    expectAt(g, "standard deviations", 170, l + 147);
    expectAt(g, "variances", 370, l + 147);
    expectAt(g, "correlation coefficients", 170, l + 187);
    expectAt(g, "covariances", 370, l + 187);
    EXPECT_EQ(w().editBox().left(), 415);
    EXPECT_EQ(w().editBox().top(), l + 40);
    // The description comes first.
    ASSERT_FALSE(g.texts().empty());
    EXPECT_EQ(g.texts().front()->text, w().gMsg(w().gFirst(1)));

    type("9");
    okay();
    expectWarning(paint(), l + 270);
}

TEST_F(MeanVariancePaint, GridHeadingsOverTheirBoxes) {
    setup("3", true);
    RecordingGraphics g = paint();
    expectAt(g, "Please enter the data for your 3 risky assets:", 145, 25);
    expectCentred(g, "mean", 215, 285, 65);
    expectCentred(g, "(e.g., 9.5)", 215, 285, 80);
    expectCentred(g, "std. dev.", 285, 355, 65);
    expectCentred(g, "(e.g., 20)", 285, 355, 80);
    expectAt(g, "corr. coefficient (e.g., 0.5)", 355, 65);
    expectCentred(g, "Asset 2", 355, 425, 80);
    expectCentred(g, "Asset 3", 425, 495, 80);
    expectAt(g, "Return on the safe asset (e.g. 6.25):", 145, 187);
    // Row labels 5 px above the bottom of their boxes.
    Int64 labels = 0;
    for (const DrawOp* op : g.texts())
        if (op->text == "Asset 1" || (op->x == 145 && op->text.rfind("Asset ", 0) == 0)) {
            ++labels;
            EXPECT_EQ(op->y, 80 + (op->text.back() - '0') * 18);
        }
    EXPECT_EQ(labels, 3);
    const auto boxes = rects(g);
    ASSERT_EQ(boxes.size(), 10u);
    EXPECT_EQ(boxes[9]->x, 395);
    EXPECT_EQ(boxes[9]->y, 171);

    // A rejected pair: the warning 40 px under the grid.
    fill({"6", "10", "14", "10", "20", "30", ".2", ".1", "1.5", "4"});
    ASSERT_EQ(w().gCheck, 9);
    expectWarning(paint(), w().gMaxY + 40);
}

TEST_F(MeanVariancePaint, LongPairHeadingFromFourAssetsAndVariances) {
    setup("4", false, true, true);
    const RecordingGraphics g = paint();
    // Width 640, six columns of 70 from 110.
    expectCentred(g, "variance", 250, 320, 65);
    expectCentred(g, "(e.g., 400)", 250, 320, 80);
    expectCentred(g, "covariance (e.g., 200.0)", 320, 530, 65);
    EXPECT_EQ(g.findText("Return on the safe asset (e.g. 6.25):"), nullptr);
}

TEST_F(MeanVariancePaint, PortfolioTableOfTheWorkedExample) {
    threeAssets();
    const RecordingGraphics g = paint();
    expectAt(g, "Here are some portfolios on the Markowitz frontier for your 3 risky assets:", 30, 25);
    // Width 640: columns of 70 from 127; the asset columns from 302.
    expectRightAt(g, "portfolio", 267, 59);
    expectRightAt(g, "mean", 197, 74);
    expectRightAt(g, "std. dev.", 267, 74);
    expectCentred(g, "fractions of wealth", 302, 512, 59);
    expectRightAt(g, "asset 1", 372, 74);
    expectRightAt(g, "asset 3", 512, 74);
    // Row 1: asset 1 alone, mean 6 and deviation 10.
    expectRightAt(g, "6.000", 197, 90);
    expectRightAt(g, "10.000", 267, 90);
    expectRightAt(g, "1.0000", 372, 90);
    // Row 11: asset 3 alone.
    expectRightAt(g, "14.000", 197, 250);
    expectRightAt(g, "30.000", 267, 250);
    expectAt(g, "The optimal portfolio to combine with a safe asset with a 4% return:", 30, 286);
    for (const DrawOp* op : g.texts()) {
        EXPECT_EQ(op->color, kBlack) << op->text;
        if (op->y == 301 && op->x + textWidth(op->text, 12) == 197) {
            EXPECT_EQ(op->text.substr(0, 3), "9.4");
        }
    }
}

TEST_F(MeanVariancePaint, OnePortfolioHeadingAndEightAssetColumns) {
    setup("8", false);
    std::vector<std::string> boxes(44, "0");
    for (Int64 i = 0; i < 8; ++i) boxes[8 + i] = "20";
    fill(boxes);
    ASSERT_EQ(w().gCheck, -1);
    const RecordingGraphics g = paint();
    expectAt(g, "The Markowitz frontier for your 8 risky assets has just one portfolio:", 30, 25);
    // Columns of 57 from 20; the asset columns from 162 to 618.
    expectRightAt(g, "mean", 77, 74);
    expectRightAt(g, "asset 1", 219, 74);
    expectRightAt(g, "asset 8", 618, 74);
    // Uncorrelated and equally risky: an eighth in each.
    std::vector<Int64> rights;
    for (const DrawOp* op : g.texts())
        if (op->text == "0.1250" && op->y == 90) rights.push_back(op->x + textWidth(op->text, 12));
    EXPECT_EQ(rights, (std::vector<Int64>{219, 276, 333, 390, 447, 504, 561, 618}));
    EXPECT_EQ(g.findText("The optimal portfolio to combine with a safe asset with a 0% return:"), nullptr);
}

TEST_F(MeanVariancePaint, ChartWithTheCapitalMarketLine) {
    threeAssets();
    okay();
    ASSERT_EQ(w().gWindow, 4);
    const RecordingGraphics g = paint();
    EXPECT_EQ(chartBoxDrawn(g), "40 40 600 440");
    // Plot area x 80..560 for deviations 0..30, y 420..60 for means 0..15.
    Int64 dots = 0, red = 0, blue = 0;
    for (const DrawOp& op : g.ops) {
        if (op.kind == DrawOp::Kind::FillOval) {
            ++dots;
            EXPECT_EQ(op.color, kBlue);
        }
        if (op.kind == DrawOp::Kind::Line && op.color == kRed) {
            ++red;
            // From the safe return of 4 on the mean axis.
            EXPECT_EQ(op.x, 80);
            EXPECT_EQ(op.y, 420 - 96);
        }
        if (op.kind == DrawOp::Kind::Line && op.color == kBlue) ++blue;
    }
    EXPECT_EQ(dots, 3);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(blue, 50);
    // Asset 2 (deviation 20, mean 10) at (80 + 320, 420 - 240).
    bool asset2 = false;
    for (const DrawOp& op : g.ops)
        if (op.kind == DrawOp::Kind::FillOval && op.x == 398 && op.y == 178) asset2 = true;
    EXPECT_TRUE(asset2);
    expectCentred(g, "Markowitz Frontier", 40, 600, text(g, "Markowitz Frontier").y);
}

TEST_F(MeanVariancePaint, PrintedPages) {
    setup("3", true);
    fill({"6", "10", "14", "10", "20", "30", ".2", ".1", ".3", "4"});
    // The table 50 px further left; the heading stays at 30.
    RecordingGraphics g = print();
    expectAt(g, "Here are some portfolios on the Markowitz frontier for your 3 risky assets:", 30, 25);
    expectRightAt(g, "portfolio", 217, 59);
    expectRightAt(g, "6.000", 147, 90);
    EXPECT_EQ(text(g, "6.000").size, 9);

    okay();
    g = print();
    EXPECT_EQ(chartBoxDrawn(g), "50 100 540 380");

    // The grid, after "Data": texts 100 px left, boxes 120 px left, and the
    // grid's own left edge unchanged.
    okay();
    w().ColorButton(0).userPush();
    g = print();
    expectAt(g, "Please enter the data for your 3 risky assets:", 45, 25);
    EXPECT_EQ(rects(g)[0]->x, 95);
    EXPECT_EQ(w().gXpixel, 145);
}

// Grids typed with the exponent form, at and past the range where squares
// and differences are doubles: the table, the chart and their pages show
// only finite numbers, every text on its surface and none over another on
// its line.
TEST_F(MeanVariancePaint, AMeanNearZeroBetweenMeansPastTheLargestDoubleKeepsItsDigits) {
    // Means of opposite sign further apart than the largest double; the
    // frontier's target in the listed row is, in exact rationals from the
    // doubles typed, 0 and 4.98960077e290.
    const struct {
        std::vector<std::string> boxes;
        Int64 y;  // the baseline of the listed row
        const char* mean;
    } cases[] = {
        {{"-36e306", "144e306", "10", "20", "0", "0"}, 90 + 16 * 2, "0.000"},
        {{"-18e306", "162e306", "10", "20", "0", "0"}, 90 + 16, "4.990e+290"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes[0]);
        resetApplication();
        _EarlyStartup();
        _LateStartup();
        start("MeanVariance");
        setup("2", true);
        fill(c.boxes);
        ASSERT_EQ(w().gCheck, -1) << w().gWarning;
        ASSERT_EQ(w().gWindow, 3);
        const RecordingGraphics g = paint();
        // The mean is the row's leftmost figure.
        const DrawOp* first = nullptr;
        for (const DrawOp* op : g.texts())
            if (op->y == c.y && (!first || op->x < first->x)) first = op;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text, c.mean);
    }
}

TEST_F(MeanVariancePaint, ExtremeGridsStayFiniteOnTheirSurfacesAndApart) {
    struct Grid {
        const char* count;
        bool variances, covariances;
        std::vector<std::string> boxes;
    };
    const Grid grids[] = {
        {"2", false, false, {"1e308", "-1e308", "4e-324", "3", "0.5", "100"}},
        {"2", false, false, {"1.7e308", "-1.7e308", "1.7e308", "1e-300", "-1", "-1.7e308"}},
        {"2", false, false, {"10", "5", "1e200", "1e199", "0.3", "4"}},
        {"2", false, false, {"1e-300", "-1e300", "20", "10", "-0.9", "0"}},
        {"3", true, true, {"9.5", "1e-300", "-1e300", "1e308", "1e-310", "4e-324", "0.05", "0", "0", "1e-9"}},
    };
    auto check = [&](const RecordingGraphics& g, const std::string& where) {
        std::vector<const DrawOp*> texts = g.texts();
        for (const DrawOp* t : texts) {
            std::string lower;
            for (char c : t->text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(lower.find("inf"), std::string::npos) << where << ": " << t->text;
            EXPECT_EQ(lower.find("nan"), std::string::npos) << where << ": " << t->text;
            EXPECT_GE(t->x, 0) << where << ": " << t->text;
            EXPECT_LE(t->x + textWidth(t->text, t->size), g.width()) << where << ": " << t->text;
        }
        // Graphs 1 and 2 share their axes: the same text at the same place
        // is drawn twice.
        auto same = [](const DrawOp* a, const DrawOp* b) {
            return a->text == b->text && a->x == b->x && a->y == b->y && a->size == b->size;
        };
        for (const DrawOp* a : texts)
            for (const DrawOp* b : texts)
                if (a != b && !same(a, b) && a->y == b->y && a->x <= b->x) {
                    EXPECT_LE(a->x + textWidth(a->text, a->size), b->x) << where << ": " << a->text << " / " << b->text;
                }
    };
    for (const Grid& grid : grids) {
        SCOPED_TRACE(grid.boxes[0] + " " + grid.boxes[2]);
        resetApplication();
        _EarlyStartup();
        _LateStartup();
        start("MeanVariance");
        setup(grid.count, true, grid.variances, grid.covariances);
        fill(grid.boxes);
        ASSERT_EQ(w().gCheck, -1) << w().gWarning;
        ASSERT_EQ(w().gWindow, 3);
        check(paint(), "table");
        check(print(), "printed table");
        okay();
        ASSERT_EQ(w().gWindow, 4);
        check(paint(), "chart");
        check(print(), "printed chart");
    }
}

}  // namespace
