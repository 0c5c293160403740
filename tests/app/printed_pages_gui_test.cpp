// The printed pages whose width a count or the typed values set, each driven
// to its widest as a user would and printed as File > Print prints it, with
// the real fonts, on the narrower of an A4 and a Letter page: no text over
// another text, no text over a box it does not stand in, no box over another
// box, and no text or box past the page's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calculators/table.h"
#include "charts/graph_module.h"
#include "tests/calculators/timevalue/timevalue_gui.h"
#include "tests/support/printed_page.h"

namespace {

using namespace tvgui;

double shared(double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0); }

// Prints the window's screen as File > Print does and returns what is wrong
// on the page, one line each, named by `what`.
std::string printedFaults(gui::Harness& h, const std::string& what) {
    MainWindow& w = h.window();
    h.host().enableMenus();
    QAction* print = h.host().actionFor("Print");
    if (!print || !print->isEnabled()) return what + ": File > Print is not enabled\n";

    const printed::Page page = printed::print(w);
    keep(page.image, ("printed_" + what + ".png").c_str());

    const double width = page.image.width(), height = page.image.height();
    std::string out;
    auto fault = [&](const std::string& s) { out += what + ": " + s + "\n"; };
    for (const measured::Text& t : page.texts) {
        if (t.width <= 0) continue;
        const std::string text = "\"" + t.s + "\" (x " + std::to_string(t.x) + ", baseline " + std::to_string(t.y) + ")";
        // Positions are whole pixels from truncated widths: a text may end
        // within a pixel past the edge it was fitted to.
        if (t.left() < 0 || t.right() > width + 1 || t.top() < 0 || t.bottom() > height) fault(text + " off the page");
        for (const measured::Box& b : page.boxes) {
            const bool within = b.left <= t.left() && t.right() <= b.right && b.top <= t.top() && t.bottom() <= b.bottom;
            if (!within && shared(t.left(), t.right(), b.left, b.right) >= 1 && shared(t.top(), t.bottom(), b.top, b.bottom) >= 1)
                fault(text + " over the box at x " + std::to_string(b.left) + ", y " + std::to_string(b.top));
        }
    }
    for (std::size_t i = 0; i < page.boxes.size(); ++i) {
        const measured::Box& a = page.boxes[i];
        if (a.left < 0 || a.right > width || a.top < 0 || a.bottom > height)
            fault("box at x " + std::to_string(a.left) + ", y " + std::to_string(a.top) + " off the page");
        // Neighbouring boxes share their frame line, no more.
        for (std::size_t j = i + 1; j < page.boxes.size(); ++j) {
            const measured::Box& b = page.boxes[j];
            if (shared(a.left, a.right, b.left, b.right) > 1 && shared(a.top, a.bottom, b.top, b.bottom) > 1)
                fault("boxes over each other at x " + std::to_string(a.left) + " and " + std::to_string(b.left));
        }
    }
    const std::string overlapping = measured::overlaps(page.texts);
    if (!overlapping.empty()) fault("texts over each other:\n" + overlapping);
    return out;
}

// Enters text into every shown box from `from` to `to`, then commits the
// last one by clicking the first.
void fillBoxes(gui::Harness& h, Int64 from, Int64 to, const char* text) {
    MainWindow& w = h.window();
    for (Int64 k = from; k <= to; ++k)
        if (w.gBoxVisible(k) == 1) enterBox(h, k, text);
    h.clickAt(static_cast<int>(w.gBoxLeft(from) + 3), static_cast<int>(w.gBoxTop(from) + 3));
}

// Mean-Variance Analysis with n assets, variances and correlation
// coefficients (the wider headings), accepted on a plain grid.
void meanVarianceResults(gui::Harness& h, int n, bool safe) {
    ASSERT_TRUE(h.triggerMenu("MeanVariance"));
    MainWindow& w = h.window();
    if (!safe) QTest::mouseClick(h.widget("choiceButton", 1), Qt::LeftButton);
    QTest::mouseClick(h.widget("choiceButton", 3), Qt::LeftButton);
    h.typeIntoEditBox(std::to_string(n));
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    for (int i = 1; i <= n; ++i) enterBox(h, i, std::to_string(4 + i).c_str());
    for (int i = 1; i <= n; ++i) enterBox(h, n + i, std::to_string(100 + i).c_str());
    if (safe) enterBox(h, graphModule.gNumBoxes, "1");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 3) << w.gWarning;
}

std::string meanVarianceGrids(gui::Harness& h) {
    std::string out;
    for (int n = 2; n <= 8; ++n)
        for (bool safe : {false, true}) {
            meanVarianceResults(h, n, safe);
            QTest::mouseClick(h.widget("ColorButton", 0), Qt::LeftButton);  // "Data"
            // Every box at the longest value it takes: seven digits.
            fillBoxes(h, 1, graphModule.gNumBoxes, "9999999");
            out += printedFaults(h, "grid_" + std::to_string(n) + (safe ? "_safe" : ""));
        }
    return out;
}

std::string meanVarianceTables(gui::Harness& h) {
    std::string out;
    for (int n = 6; n <= 8; ++n) {
        meanVarianceResults(h, n, true);
        QTest::mouseClick(h.widget("ColorButton", 0), Qt::LeftButton);  // "Data"
        // Means and standard deviations as wide as the table shows them.
        for (int i = 1; i <= n; ++i) enterBox(h, i, ("-99999" + std::to_string(i)).c_str());
        for (int i = 1; i <= n; ++i) enterBox(h, n + i, ("999999" + std::to_string(i)).c_str());
        enterBox(h, graphModule.gNumBoxes, "-999999");
        EXPECT_TRUE(h.pressOkay());
        EXPECT_EQ(h.window().gWindow, 3) << h.window().gWarning;
        out += printedFaults(h, "table_" + std::to_string(n));
    }
    return out;
}

std::string presentFutureValue(gui::Harness& h) {
    EXPECT_TRUE(h.triggerMenu("FutureValue"));
    MainWindow& w = h.window();
    const Int64 n = graphModule.gN;
    // Five characters in every box, and a future value past 10^12.
    for (Int64 k = 1; k <= n; ++k) enterBox(h, k, "-0.01");
    for (Int64 k = n + 1; k <= 2 * n; ++k) enterBox(h, k, "99999");
    enterBox(h, 2 * n + 1, "99999");
    enterBox(h, 2 * n + 2, "1.999");
    EXPECT_TRUE(h.pressOkay());
    EXPECT_EQ(w.gType, 2) << w.gWarning;
    return printedFaults(h, "future_value");
}

std::string implicitReturnGrid(gui::Harness& h) {
    EXPECT_TRUE(h.triggerMenu("IRR"));
    MainWindow& w = h.window();
    const Int64 n = graphModule.gN;
    enterBox(h, 1, "1");
    enterBox(h, n + 1, "110");
    enterBox(h, 2 * n + 1, "100");
    EXPECT_TRUE(h.pressOkay());
    EXPECT_EQ(w.gWindow, 2) << w.gWarning;
    EXPECT_TRUE(h.pressOkay());  // "Data"
    // Ten characters in every box.
    fillBoxes(h, 1, graphModule.gNumBoxes, "-999999999");
    return printedFaults(h, "implicit_return");
}

std::string loanShopperTable(gui::Harness& h) {
    EXPECT_TRUE(h.triggerMenu("LoanShop"));
    MainWindow& w = h.window();
    const char* values[6] = {"99999999", "99.99999", "100", "12", "9999999", "99999999"};
    for (Int64 k = 1; k <= 6; ++k) enterBox(h, k, values[k - 1]);
    EXPECT_TRUE(h.pressOkay());
    EXPECT_EQ(w.gWindow, 2) << w.gWarning;
    return printedFaults(h, "loan_shopper");
}

std::string multiStageData(gui::Harness& h) {
    std::string out;
    for (int frequency = 5; frequency <= 8; ++frequency) {  // annually .. monthly
        EXPECT_TRUE(h.triggerMenu("StocksMulti"));
        MainWindow& w = h.window();
        QTest::mouseClick(h.widget("choiceButton", 4), Qt::LeftButton);  // five growth rates
        QTest::mouseClick(h.widget("choiceButton", frequency), Qt::LeftButton);
        EXPECT_TRUE(h.pressOkay());
        // Eight characters where a box takes them.
        enterBox(h, 1, "99999.99");
        for (Int64 k : {2, 4, 6, 8}) enterBox(h, k, "1200");
        for (Int64 k : {3, 5, 7, 9, 10}) enterBox(h, k, "-99.9999");
        enterBox(h, 11, "99999999");
        EXPECT_TRUE(h.pressOkay());
        EXPECT_EQ(w.gWindow, 3) << w.gWarning;
        EXPECT_TRUE(h.pressOkay());  // "Data"
        out += printedFaults(h, "multi_stage_" + std::to_string(frequency));
    }
    return out;
}

struct PrintedScreen {
    const char* name;
    std::function<std::string(gui::Harness&)> print;
};

const PrintedScreen kScreens[] = {
    {"MeanVarianceGrid", meanVarianceGrids},   {"MeanVarianceTable", meanVarianceTables},
    {"PresentFutureValue", presentFutureValue}, {"ImplicitReturnGrid", implicitReturnGrid},
    {"LoanShopperTable", loanShopperTable},     {"MultiStageData", multiStageData},
};

// A failing row is named by its screen.
void PrintTo(const PrintedScreen& s, std::ostream* out) { *out << s.name; }

class PrintedPages : public ::testing::TestWithParam<PrintedScreen> {};

TEST_P(PrintedPages, StayOnThePageAndApart) {
    auto& h = gui::Harness::start();
    EXPECT_EQ(GetParam().print(h), "");
    EXPECT_TRUE(h.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Widest, PrintedPages, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<PrintedScreen>& info) { return info.param.name; });

}  // namespace
