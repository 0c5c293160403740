// File > Print end to end: a calculation in the real window, printed to a
// PDF file, which holds one page with the screen's text at its window place
// (one window pixel to one point) and size.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/gui_harness.h"
#include "tests/support/pdf_text.h"

namespace {

using pdftext::commandOutput;
using pdftext::findWord;
using pdftext::Word;

bool havePoppler() { return pdftext::haveCommand("pdftotext") && pdftext::haveCommand("pdfinfo"); }

void clickBox(gui::Harness& h, Int64 k) {
    MainWindow& w = h.window();
    h.clickAt(static_cast<int>(w.gBoxLeft(k) + w.gWidth / 2), static_cast<int>(w.gBoxTop(k) + w.gHeight / 2));
}

TEST(PrintingGui, TermStructureResultsPrintOnOnePage) {
    if (!havePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are needed to read the PDF";
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("TermStructure"));
    MainWindow& w = h.window();
    // Print stays disabled until a calculation is accepted.
    EXPECT_FALSE(h.triggerMenu("Print"));
    const char* entries[4] = {"1", "4", "2", "5"};
    for (Int64 k = 1; k <= 4; ++k) {
        if (k > 1) clickBox(h, k);
        h.typeIntoEditBox(entries[k - 1]);
    }
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);

    const std::string pdf = pdftext::uniquePdfPath("term_structure_print");
    std::remove(pdf.c_str());
    h.printToPdf(pdf);
    ASSERT_TRUE(h.triggerMenu("Print"));
    ASSERT_TRUE(std::ifstream(pdf).good());
    EXPECT_EQ(w.gPrinting, 0);
    EXPECT_EQ(w.gWindow, 2);
    EXPECT_TRUE(h.errors.empty());

    const std::string info = commandOutput("pdfinfo '" + pdf + "'");
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
    const std::string text = commandOutput("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Annual interest rate on second zero:"), std::string::npos) << text;
    EXPECT_NE(text.find("6.01%"), std::string::npos) << text;
    EXPECT_NE(text.find("Implied forward rate on a 1-year zero 1 year from now:"), std::string::npos) << text;

    // The labels start at x = 30 and the values end at 640 - 150 = 490, in
    // points, whatever the page's own margin is.
    const std::string bbox = commandOutput("pdftotext -bbox '" + pdf + "' -");
    const Word label = findWord(bbox, "Implied");
    const Word value = findWord(bbox, "6.01%");
    ASSERT_TRUE(label.found && value.found) << bbox;
    EXPECT_NEAR(value.xMax - label.xMin, 490 - 30, 3);
    // Text of size 9: a line box well under the 12 of the screen.
    EXPECT_GT(label.yMax - label.yMin, 7);
    EXPECT_LT(label.yMax - label.yMin, 12);
    // Same baseline for the label and its value.
    EXPECT_NEAR(value.yMax, label.yMax, 1);
    std::remove(pdf.c_str());
}

TEST(PrintingGui, CancelledDialogPrintsNothing) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("TermStructure"));
    const char* entries[4] = {"1", "4", "2", "5"};
    for (Int64 k = 1; k <= 4; ++k) {
        if (k > 1) clickBox(h, k);
        h.typeIntoEditBox(entries[k - 1]);
    }
    ASSERT_TRUE(h.pressOkay());
    // Without a PDF hook the test platform's dialog answers "cancel".
    ASSERT_TRUE(h.triggerMenu("Print"));
    EXPECT_EQ(h.window().gPrinting, 0);
    EXPECT_EQ(h.window().gWindow, 2);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
