// Long warnings in the real window and on the printed page, measured with
// the fonts Qt really draws with (the recording surface's half-size
// characters are narrower than real text): every line starts on the window
// or page and ends on it, centred, at the largest size that fits.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/gui_harness.h"
#include "tests/support/measured_paint.h"
#include "tests/support/pdf_text.h"
#include "framework/qt/qt_graphics.h"

namespace {

// The warning as the window's paint event draws it.
measured::Text paintedWarning(MainWindow& w) {
    const std::vector<measured::Text> texts = measured::paintWindow(w);
    const measured::Text* t = measured::find(texts, w.gWarning);
    return t ? *t : measured::Text{"(not drawn)", 0, 0, 0, 0, 0, 0};
}

void clickBox(gui::Harness& h, Int64 k) {
    MainWindow& w = h.window();
    h.clickAt(static_cast<int>(w.gBoxLeft(k) + w.gWidth / 2), static_cast<int>(w.gBoxTop(k) + w.gHeight / 2));
}

// Solves Amortized Loans for the payments a year with these entries for
// boxes 1, 2, 4 and 5 (the data screen as the menu leaves it).
void solveForPaymentsPerYear(gui::Harness& h, const char* amount, const char* rate, const char* count,
                             const char* payment) {
    MainWindow& w = h.window();
    QWidget* radio = h.widget("choiceButton", 2);
    ASSERT_NE(radio, nullptr);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
    h.processEvents();
    ASSERT_EQ(w.gChoice, 2);
    clickBox(h, 1);
    h.typeIntoEditBox(amount);
    clickBox(h, 2);
    h.typeIntoEditBox(rate);
    clickBox(h, 4);
    h.typeIntoEditBox(count);
    clickBox(h, 5);
    h.typeIntoEditBox(payment);
    ASSERT_TRUE(h.pressOkay());
}

struct Wide {
    const char* amount;
    const char* rate;
    const char* count;
    const char* payment;
    const char* warning;
};
const Wide kWide[] = {
    {"100", "1", "1", "1000",
     "The payments are so large relative to the amount borrowed that you must wait more than 100 years between "
     "payments!"},
    {"10000", "10", "10", "500",
     "Unless the loan rate is negative, the sum of the payments cannot be less than the amount borrowed!"},
};

TEST(TextFitGui, LongLoanWarningsFitTheWindowAtTheLargestSize) {
    for (const Wide& c : kWide) {
        auto& h = gui::Harness::start();
        ASSERT_TRUE(h.triggerMenu("AmortizedLoans"));
        MainWindow& w = h.window();
        solveForPaymentsPerYear(h, c.amount, c.rate, c.count, c.payment);
        ASSERT_EQ(w.gWarning, c.warning);

        const measured::Text t = paintedWarning(w);
        ASSERT_EQ(t.s, c.warning);
        SCOPED_TRACE(c.warning);
        EXPECT_GE(t.x, 0);
        EXPECT_LE(static_cast<double>(t.x) + t.width, static_cast<double>(w.width()));
        // Centred over the window, within a pixel of rounding.
        EXPECT_NEAR(static_cast<double>(t.x) + t.width / 2, static_cast<double>(w.width()) / 2, 1.0);
        // Too wide at the strip's size 14, and the largest size that fits.
        EXPECT_LT(t.size, 14);
        EXPECT_GE(t.size, 9);
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter p(&probe);
        QtGraphics qt(p, w.width(), w.height());
        qt.setTextFont(w.gFont);
        qt.setTextSize(t.size + 1);
        EXPECT_GT(qt.stringWidth(c.warning), static_cast<double>(w.width())) << "size " << t.size + 1 << " fits too";
        EXPECT_TRUE(h.errors.empty());
    }
}

TEST(TextFitGui, PrintedLoanWarningEndsOnThePage) {
    if (!pdftext::haveCommand("pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("AmortizedLoans"));
    MainWindow& w = h.window();
    // An accepted calculation enables Print; "Data" leads back.
    clickBox(h, 1);
    h.typeIntoEditBox("100000");
    clickBox(h, 2);
    h.typeIntoEditBox("12");
    clickBox(h, 3);
    h.typeIntoEditBox("12");
    clickBox(h, 4);
    h.typeIntoEditBox("360");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    w.ColorButton(0).userPush();
    h.processEvents();
    ASSERT_EQ(w.gWindow, 1);
    const Wide& c = kWide[1];
    solveForPaymentsPerYear(h, c.amount, c.rate, c.count, c.payment);
    ASSERT_EQ(w.gWarning, c.warning);

    const std::string pdf = pdftext::uniquePdfPath("text_fit_print");
    std::remove(pdf.c_str());
    h.printToPdf(pdf);
    ASSERT_TRUE(h.triggerMenu("Print"));
    ASSERT_TRUE(std::ifstream(pdf).good());
    EXPECT_TRUE(h.errors.empty());

    // The printable area of the same printer, in points: the page's own
    // margins are where the window's x = 0 lands.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QRect paint = printer.pageLayout().paintRectPoints();
    const std::string bbox = pdftext::commandOutput("pdftotext -bbox '" + pdf + "' -");
    const pdftext::Word first = pdftext::findWord(bbox, "Unless"), last = pdftext::findWord(bbox, "borrowed!");
    ASSERT_TRUE(first.found && last.found) << bbox;
    EXPECT_GE(first.xMin, paint.left() - 0.5);
    EXPECT_LE(last.xMax, paint.right() + 1.5) << "page printable to " << paint.right();
    std::remove(pdf.c_str());
}

}  // namespace
