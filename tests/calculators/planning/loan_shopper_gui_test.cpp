// Loan Shopper in the real window: the prepayment table, black, without a
// scroll bar; the empty table of a loan shorter than one payment, on the
// window and on the printed page.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include "tests/calculators/timevalue/timevalue_gui.h"
#include "tests/support/pdf_text.h"

namespace {

using namespace tvgui;

// Starts Loan Shopper, types the worked loan with the given length, presses
// "Okay" and grabs the table screen, which has no scroll bar.
void openTable(gui::Harness& h, const char* years, const char* shot, QImage& img) {
    ASSERT_TRUE(h.triggerMenu("LoanShop"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 10);
    const char* v[6] = {"100000", "7.75", years, "12", "4500", "5000"};
    for (Int64 k = 1; k <= 6; ++k) enterBox(h, k, v[k - 1]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    QWidget* bar = h.widget("ResultsScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    img = h.grab();
    keep(img, shot);
}

TEST(LoanShopGui, TableScreenshot) {
    auto& h = gui::Harness::start();
    QImage img;
    ASSERT_NO_FATAL_FAILURE(openTable(h, "30", "loan_shopper_table.png", img));
    MainWindow& w = h.window();
    const int L = static_cast<int>(w.gY(w.gLast(2)));
    // Thirteen rows of four cells, 15 px apart, inside the columns.
    for (int row = 0; row < 13; ++row)
        EXPECT_GT(countIn(img, 20, L + 60 - 11 + 15 * row, 20 + 489, L + 60 + 2 + 15 * row, isInk), 60) << row;
    // Nothing under the last row but the button, and no blue anywhere.
    EXPECT_EQ(countIn(img, 20, L + 60 + 15 * 13 - 11, 639, 440, isInk), 0);
    EXPECT_EQ(countIn(img, 0, 0, 639, 440, isBlue), 0);
    EXPECT_TRUE(h.errors.empty());
}

TEST(LoanShopGui, ShorterThanOnePaymentShowsAndPrintsTheEmptyTable) {
    auto& h = gui::Harness::start();
    QImage img;
    ASSERT_NO_FATAL_FAILURE(openTable(h, "0.05", "loan_shopper_empty_table.png", img));
    MainWindow& w = h.window();
    const int L = static_cast<int>(w.gY(w.gLast(2)));
    // The two heading lines over the four columns, and nothing under them
    // down to the button.
    for (int line = 0; line < 2; ++line)
        EXPECT_GT(countIn(img, 20, L + 30 - 11 + 15 * line, 20 + 489, L + 30 + 3 + 15 * line, isInk), 60) << line;
    EXPECT_EQ(countIn(img, 0, L + 45 + 5, 639, 440, isInk), 0);

    if (!pdftext::haveCommand("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    const std::string pdf = pdftext::uniquePdfPath("loan_shopper_empty_print");
    std::remove(pdf.c_str());
    h.printToPdf(pdf);
    ASSERT_TRUE(h.triggerMenu("Print"));
    ASSERT_TRUE(std::ifstream(pdf).good());
    EXPECT_EQ(w.gXpixel, 20);
    const std::string bbox = pdftext::commandOutput("pdftotext -bbox '" + pdf + "' -");
    std::remove(pdf.c_str());
    // On paper the columns end 75 points further left than on the window,
    // while the heading text keeps its left edge at 20 (one window pixel a
    // point, whatever the page's own margin): "repaid" ends at 20 - 75 + 99,
    // "rate (%)" at 20 - 75 + 489.
    const pdftext::Word here = pdftext::findWord(bbox, "Here,");
    const pdftext::Word repaid = pdftext::findWord(bbox, "repaid");
    const pdftext::Word percent = pdftext::findWord(bbox, "(%)");
    ASSERT_TRUE(here.found && repaid.found && percent.found) << bbox;
    EXPECT_NEAR(repaid.xMax - here.xMin, -75 + 99, 2);
    EXPECT_NEAR(percent.xMax - here.xMin, -75 + 489, 2);
    EXPECT_NEAR(percent.yMax, repaid.yMax, 1);
    // No word under the headings: the table has no row.
    const std::regex word(R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), word); it != std::sregex_iterator(); ++it)
        EXPECT_LT(std::stod((*it)[1]), repaid.yMax) << (*it)[2];
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
