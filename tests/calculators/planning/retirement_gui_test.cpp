// Retirement Planner in the real window: the age table with its scroll bar,
// and the chart of income, spending and wealth with their labels, which
// keep apart on screen and on paper where the lines end close together.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "screens/page.h"
#include "charts/graph_module.h"
#include "tests/calculators/timevalue/timevalue_gui.h"
#include "tests/support/measured_paint.h"
#include "tests/support/pdf_text.h"

namespace {

using namespace tvgui;

TEST(RetirementGui, TableAndChartScreenshots) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Retirement"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 7);
    const char* v[10] = {"100000", "40000", "30000", "3", "3", "2", "30", "65", "90", "6"};
    for (Int64 k = 1; k <= 10; ++k) enterBox(h, k, v[k - 1]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);

    QImage img = h.grab();
    keep(img, "retirement_table.png");
    QWidget* bar = h.widget("ResultsScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The rules above and below the band of rows, and ink in the rows.
    EXPECT_GT(countIn(img, 0, 82, 600, 82, isInk), 500);
    EXPECT_GT(countIn(img, 0, 432, 600, 432, isInk), 500);
    EXPECT_GT(countIn(img, 40, 86, 510, 428, isInk), 2000);
    // Nothing in blue on the table screen (the buttons below aside).
    EXPECT_EQ(countIn(img, 0, 0, 639, 440, isBlue), 0);

    ASSERT_TRUE(h.pressOkay());  // "Graph"
    ASSERT_EQ(w.gWindow, 3);
    EXPECT_FALSE(bar->isVisible());
    img = h.grab();
    keep(img, "retirement_chart.png");
    // Three blue lines inside the plot area, black axes along its left and
    // bottom.
    const GraphModule& gm = graphModule;
    const ChartBox box = screens::Page::screen().chartBox(w.width(), w.height());
    const int left = static_cast<int>(box.left + gm.gXaxis), bottom = static_cast<int>(box.bottom - gm.gYaxis);
    EXPECT_GT(countIn(img, left + 1, static_cast<int>(box.top), static_cast<int>(box.right), bottom - 1, isBlue), 300);
    EXPECT_GT(countIn(img, left, bottom, left + 400, bottom, isInk), 300);
    EXPECT_EQ(countIn(img, 0, 0, left - 60, 479, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

// From the data screen as typed: Okay to the table, then Graph.
void pressToChart(gui::Harness& h) {
    MainWindow& w = h.window();
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2) << w.gWarning;
    ASSERT_TRUE(h.pressOkay());  // "Graph"
    ASSERT_EQ(w.gWindow, 3);
}

// Lines that end close together: income at 0 and spending 2 pixels above
// it; income and wealth both spent down to 0.
struct CloseEnds {
    const char* what;
    const char* boxes[10];
};
const CloseEnds kCloseEnds[] = {
    {"income and spending", {"100000", "40000", "30000", "3", "3", "3", "25", "65", "90", "8"}},
    {"income and wealth", {"100000", "0", "10000", "0", "0", "0", "60", "60", "69", "0"}},
};

TEST(RetirementGui, SeriesNamesKeepApartOnScreenAndPaper) {
    const bool pdf = pdftext::haveCommand("pdftotext");
    for (const CloseEnds& c : kCloseEnds) {
        SCOPED_TRACE(c.what);
        auto& h = gui::Harness::start();
        ASSERT_TRUE(h.triggerMenu("Retirement"));
        MainWindow& w = h.window();
        for (Int64 k = 1; k <= 10; ++k) enterBox(h, k, c.boxes[k - 1]);
        ASSERT_NO_FATAL_FAILURE(pressToChart(h));

        // On screen: each name beside its line's end (5 to the right, at
        // most a line's pitch from where the end wants it), over no text.
        const std::vector<measured::Text> texts = measured::paintWindow(w);
        EXPECT_EQ(measured::overlaps(texts), "");
        const GraphModule& gm = graphModule;
        const ChartBox box = screens::Page::screen().chartBox(w.width(), w.height());
        const double sy = static_cast<double>(box.bottom - 2 * gm.gYaxis - box.top) /
                          (gm.gMaxPlotY(1) - gm.gMinPlotY(1));
        const char* names[3] = {"income", "spending", "wealth"};
        for (Int64 k = 0; k < 3; ++k) {
            const measured::Text* t = measured::find(texts, names[k]);
            ASSERT_NE(t, nullptr) << names[k];
            const Int64 end = gm.gLastObs + 300 * k;
            const double py = static_cast<double>(box.bottom - gm.gYaxis) -
                              std::round((gm.gYToGraph(end, 1) - gm.gMinPlotY(1)) * sy);
            EXPECT_NEAR(static_cast<double>(t->y), py + 2, 11.0) << names[k];
            EXPECT_LE(t->y, box.bottom - gm.gYaxis + 2) << names[k];
        }

        // On paper: the three words' boxes share no point.
        if (!pdf) continue;
        const std::string bbox = pdftext::printedWords(h, "retirement_names");
        ASSERT_FALSE(bbox.empty());
        pdftext::Word words[3];
        for (int k = 0; k < 3; ++k) {
            words[k] = pdftext::findWord(bbox, names[k]);
            ASSERT_TRUE(words[k].found) << names[k] << "\n" << bbox;
        }
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                const bool apart = words[a].yMax <= words[b].yMin + 0.5 || words[b].yMax <= words[a].yMin + 0.5 ||
                                   words[a].xMax <= words[b].xMin || words[b].xMax <= words[a].xMin;
                EXPECT_TRUE(apart) << names[a] << " over " << names[b];
            }
        EXPECT_TRUE(h.errors.empty());
    }
}

// Amounts that grow 1001-fold a year from age 0, with no return: wealth
// ends at the sum of income less spending.
struct WideChart {
    const char* what;
    std::vector<std::pair<Int64, const char*>> boxes;
    std::vector<std::string> marks;  // the y axis's labels, bottom to top
    Int64 lastX, lastY;              // the pixel of the largest last point
};
const WideChart kWideCharts[] = {
    // Spending of 107,956 ends at 1.19423174e308 and wealth at minus the
    // sum, -1.19542597e308: each end finite, the range between them not.
    // The axis runs from that wealth in 6 steps of 4e307 (1e307 doubled
    // until 8 or fewer reach the top); 360 px for 2.4e308 put the last
    // spending 358.45 px up, at age 100 on the right edge.
    {"spending past half the largest double, wealth below minus half",
     {{3, "107956"}, {6, "100000"}, {9, "100"}},
     {"-1.2e+308", "-7.95e+307", "-3.95e+307", "4.57e+305", "4.05e+307", "8.05e+307", "1.2e+308"},
     560, 420 - 358},
    // Income of 150,000, earned to the end at 101, ends at 1.65933122e308
    // and wealth at the sum, 1.66099055e308: a fifth step of 4e307 from 0
    // passes the largest double, so the axis ends at that wealth, in 5
    // equal steps, with both ends at the top, at age 101 of an axis that
    // ends at 120 (6 steps of 20).
    {"wealth near the largest double",
     {{2, "150000"}, {4, "100000"}, {8, "102"}, {9, "101"}},
     {"0", "3.32e+307", "6.64e+307", "9.97e+307", "1.33e+308", "1.66e+308"},
     80 + 101 * 4, 420 - 360},
};

// Such a chart draws numbers on its y axis, its lines and its names, on the
// window and on paper.
TEST(RetirementGui, ChartsNearTheLargestDoubleKeepNumbersOnTheirAxis) {
    const bool pdf = pdftext::haveCommand("pdftotext");
    for (const WideChart& c : kWideCharts) {
        SCOPED_TRACE(c.what);
        auto& h = gui::Harness::start();
        ASSERT_TRUE(h.triggerMenu("Retirement"));
        MainWindow& w = h.window();
        for (const auto& [box, text] : c.boxes) enterBox(h, box, text);
        ASSERT_NO_FATAL_FAILURE(pressToChart(h));

        const std::vector<measured::Text> texts = measured::paintWindow(w);
        for (const measured::Text& t : texts) {
            EXPECT_EQ(t.s.find("NaN"), std::string::npos) << t.s;
            EXPECT_EQ(t.s.find("Inf"), std::string::npos) << t.s;
            EXPECT_GE(t.left(), 0) << t.s;
        }
        // Bottom to top over the 360 px from y 420, baselines 4 lower, each
        // ending 6 px left of the axis at x 80.
        const Int64 n = static_cast<Int64>(c.marks.size()) - 1;
        for (Int64 k = 0; k <= n; ++k) {
            const measured::Text* t = measured::find(texts, c.marks[static_cast<std::size_t>(k)]);
            ASSERT_NE(t, nullptr) << c.marks[static_cast<std::size_t>(k)];
            EXPECT_EQ(t->y, 424 - 360 * k / n) << t->s;
            EXPECT_LE(t->right(), 75) << t->s;
        }
        for (const char* name : {"income", "spending", "wealth"})
            EXPECT_NE(measured::find(texts, name), nullptr) << name;
        // The largest last point, where its line ends.
        const int x = static_cast<int>(c.lastX), y = static_cast<int>(c.lastY);
        EXPECT_GT(countIn(h.grab(), x - 1, y - 1, x + 1, y + 1, isBlue), 0);

        if (pdf) {
            const std::string bbox = pdftext::printedWords(h, "retirement_widest");
            ASSERT_FALSE(bbox.empty());
            for (const std::string& m : c.marks) EXPECT_TRUE(pdftext::findWord(bbox, m).found) << m;
            EXPECT_EQ(bbox.find("NaN"), std::string::npos);
            EXPECT_EQ(bbox.find("Inf"), std::string::npos);
        }
        EXPECT_TRUE(h.errors.empty());
    }
}

}  // namespace
