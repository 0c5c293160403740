// Retirement Planner in the real window: the age table with its scroll bar,
// and the chart of income, spending and wealth with their labels, which
// keep apart on screen and on paper where the lines end close together.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gWindow, 2) << w.gWarning;
        ASSERT_TRUE(h.pressOkay());  // "Graph"
        ASSERT_EQ(w.gWindow, 3);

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

}  // namespace
