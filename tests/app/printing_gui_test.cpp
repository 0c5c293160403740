// File > Print end to end: a calculation in the real window, printed to a
// PDF file, which holds one page with the screen's text at its window place
// (one window pixel to one point) and size; and without the print module,
// a plain notice that leaves the window as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/gui_harness.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_state.h"

namespace {

using pdftext::commandOutput;
using pdftext::findWord;
using pdftext::Word;

bool havePoppler() { return pdftext::haveCommand("pdftotext") && pdftext::haveCommand("pdfinfo"); }

void clickBox(gui::Harness& h, Int64 k) {
    MainWindow& w = h.window();
    h.clickAt(static_cast<int>(w.gBoxLeft(k) + w.gWidth / 2), static_cast<int>(w.gBoxTop(k) + w.gHeight / 2));
}

// Term Structure with accepted results on screen: Print is enabled.
void termStructureResults(gui::Harness& h) {
    ASSERT_TRUE(h.triggerMenu("TermStructure"));
    const char* entries[4] = {"1", "4", "2", "5"};
    for (Int64 k = 1; k <= 4; ++k) {
        if (k > 1) clickBox(h, k);
        h.typeIntoEditBox(entries[k - 1]);
    }
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(h.window().gWindow, 2);
}

TEST(PrintingGui, TermStructureResultsPrintOnOnePage) {
    if (!havePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are needed to read the PDF";
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("TermStructure"));
    MainWindow& w = h.window();
    // Print stays disabled until a calculation is accepted.
    EXPECT_FALSE(h.triggerMenu("Print"));
    ASSERT_NO_FATAL_FAILURE(termStructureResults(h));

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
    ASSERT_NO_FATAL_FAILURE(termStructureResults(h));
    // Without a PDF hook the test platform's dialog answers "cancel".
    ASSERT_TRUE(h.triggerMenu("Print"));
    EXPECT_EQ(h.window().gPrinting, 0);
    EXPECT_EQ(h.window().gWindow, 2);
    EXPECT_TRUE(h.errors.empty());
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

TEST(PrintingGui, WithoutThePrintModulePrintSaysSoAndChangesNothing) {
    auto& h = gui::Harness::start();
    ASSERT_NO_FATAL_FAILURE(termStructureResults(h));
    MainWindow& w = h.window();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    h.platform().setPrintModuleFolders({empty.path().toStdString()});
    // A printer is ready: only the missing module stands in the way.
    const std::string pdf = pdftext::uniquePdfPath("print_module_missing");
    std::remove(pdf.c_str());
    h.printToPdf(pdf);
    const windowstate::State before = windowstate::of(w);
    const QImage shown = h.grab();

    testing::internal::CaptureStderr();
    ASSERT_TRUE(h.triggerMenu("Print"));
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.notices, std::vector<std::string>{QtPlatform::kPrintingUnavailableText});
    EXPECT_NE(h.notices.at(0).find("libqfp_print.so"), std::string::npos);
    EXPECT_TRUE(h.errors.empty());
    // The loader's own reason, naming the file it looked for, is kept.
    EXPECT_NE(logged.find("error: cannot load the print module: "), std::string::npos) << logged;
    EXPECT_NE(logged.find(empty.filePath("libqfp_print.so").toStdString()), std::string::npos) << logged;
    EXPECT_FALSE(exists(pdf));
    EXPECT_EQ(windowstate::changed(before, windowstate::of(w)), "");
    EXPECT_TRUE(h.grab() == shown);

    // Each attempt looks again and, still without the module, says the same.
    ASSERT_TRUE(h.triggerMenu("Print"));
    EXPECT_EQ(h.notices.size(), 2u);
    EXPECT_EQ(h.notices.back(), QtPlatform::kPrintingUnavailableText);
    EXPECT_FALSE(exists(pdf));

    // Once the module is there again the same window prints.
    h.platform().setPrintModuleFolders({});
    ASSERT_TRUE(h.triggerMenu("Print"));
    EXPECT_TRUE(exists(pdf));
    EXPECT_EQ(h.notices.size(), 2u);
    EXPECT_TRUE(h.errors.empty());
    EXPECT_EQ(w.gWindow, 2);
    std::remove(pdf.c_str());
}

TEST(PrintingGui, TheModuleIsLookedForInEachFolderInTurn) {
    auto& h = gui::Harness::start();
    ASSERT_NO_FATAL_FAILURE(termStructureResults(h));
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // The tests run beside the module, as the program does in the build
    // tree.
    h.platform().setPrintModuleFolders(
        {empty.path().toStdString(), QCoreApplication::applicationDirPath().toStdString()});
    const std::string pdf = pdftext::uniquePdfPath("print_module_second_folder");
    std::remove(pdf.c_str());
    h.printToPdf(pdf);
    ASSERT_TRUE(h.triggerMenu("Print"));
    EXPECT_TRUE(exists(pdf));
    EXPECT_TRUE(h.notices.empty());
    EXPECT_TRUE(h.errors.empty());
    std::remove(pdf.c_str());
}

TEST(PrintingGui, TheNoticeIsAPlainMessageBoxNotTheErrorReport) {
    auto& h = gui::Harness::start();
    ASSERT_NO_FATAL_FAILURE(termStructureResults(h));
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    h.platform().setPrintModuleFolders({empty.path().toStdString()});
    h.platform().noticeReporter = nullptr;
    std::vector<std::string> shown;
    bool critical = false;
    // The box is modal: read and close it from inside its own event loop.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.push_back(box->text().toStdString());
            critical = critical || box->icon() == QMessageBox::Critical;
            box->accept();
        }
    });
    closer.start(10);
    ASSERT_TRUE(h.triggerMenu("Print"));
    closer.stop();
    EXPECT_EQ(shown, std::vector<std::string>{QtPlatform::kPrintingUnavailableText});
    EXPECT_FALSE(critical);
    EXPECT_TRUE(h.errors.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(h.window().gWindow, 2);
}

}  // namespace
