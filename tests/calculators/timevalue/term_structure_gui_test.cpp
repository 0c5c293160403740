// Term Structure in the real window: the results rows with the forward rate
// in blue; a forward-rate line that echoes huge maturities keeps clear of
// its value on the window and on paper.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <string>
#include <vector>

#include "calculators/table.h"
#include "framework/qt/qt_graphics.h"
#include "screens/page.h"
#include "tests/calculators/timevalue/timevalue_gui.h"
#include "tests/support/measured_paint.h"

namespace {

using namespace tvgui;

// Every text of the window's screen and of its printed page (as File >
// Print draws it, on the narrower of A4 and Letter) that shares pixels with
// another, or that leaves its surface. The page is kept as `name`.
std::string textFaults(MainWindow& w, const std::string& name) {
    std::string out;
    auto check = [&out](const std::vector<measured::Text>& texts, double width, const char* where) {
        const std::string over = measured::overlaps(texts);
        if (!over.empty()) out += std::string(where) + ":\n" + over;
        for (const measured::Text& t : texts)
            if (t.width > 0 && (t.left() < 0 || t.right() > width + 1))
                out += std::string(where) + ": \"" + t.s + "\" leaves the surface\n";
    };
    check(measured::paintWindow(w), static_cast<double>(w.width()), "window");

    QSize size(1 << 20, 1 << 20);
    for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(id));
        size = size.boundedTo(printer.pageLayout().paintRectPixels(72).size());
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtGraphics qt(painter, size.width(), size.height());
    measured::MeasuringGraphics page(qt);
    const screens::Page paper = screens::Page::printed();
    page.setForeColor(kBlack);
    page.setTextFont(w.gFont);
    page.setTextSize(paper.textSize);
    calc::row(w.gProgram).print(w, page, paper);
    painter.end();
    keep(image, name.c_str());
    check(page.texts, static_cast<double>(size.width()), "page");
    return out;
}

TEST(TermStructureGui, ResultsScreenshot) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("TermStructure"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 16);
    enterBox(h, 1, "2");
    enterBox(h, 2, "5");
    enterBox(h, 3, "1");
    enterBox(h, 4, "4");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    EXPECT_NEAR(w.gMean(7), 6.01, 0.005);

    const QImage img = h.grab();
    keep(img, "term_structure.png");
    const int l = static_cast<int>(w.gY(w.gLast(2)));
    // Four black rows, then the blue forward rate with its value at 610.
    for (int row = 0; row < 4; ++row) {
        EXPECT_GT(countIn(img, 30, l + 38 + 30 * row, 610, l + 53 + 30 * row, isInk), 100) << row;
        EXPECT_EQ(countIn(img, 30, l + 38 + 30 * row, 610, l + 53 + 30 * row, isBlue), 0) << row;
    }
    EXPECT_GT(countIn(img, 30, l + 158, 610, l + 173, isBlue), 100);
    EXPECT_GT(countIn(img, 570, l + 158, 610, l + 173, isBlue), 20);
    EXPECT_EQ(countIn(img, 612, l + 158, 639, l + 173, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

// Maturities echoed at their longest (the exponent form) beside a forward
// rate as long: the label keeps clear of the value, drawn smaller or, on
// paper, on two lines.
TEST(TermStructureGui, EchoedMaturitiesKeepClearOfTheRate) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    const char* const zeros[][4] = {
        {"1e300", "1e300", "1e308", "1e300"},
        {"1e100", "1", "1e308", "5"},
        {"1e308", "1e15", "1e300", "5"},
    };
    int n = 0;
    for (const auto& entries : zeros) {
        ASSERT_TRUE(h.triggerMenu("TermStructure"));
        for (Int64 k = 1; k <= 4; ++k) enterBox(h, k, entries[k - 1]);
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gWindow, 2) << w.gWarning;
        keep(h.grab(), ("term_structure_echo_" + std::to_string(++n) + ".png").c_str());
        EXPECT_EQ(textFaults(w, "term_structure_echo_page_" + std::to_string(n) + ".png"), "")
            << entries[0] << " " << entries[2];
    }
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
