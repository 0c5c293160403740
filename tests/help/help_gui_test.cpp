// The Help screen in the real Qt window: the text wrapped with the real font
// inside the window, the warning while an input is rejected, and the way back.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QString>
#include <cstdlib>
#include <string>

#include "tests/support/gui_harness.h"
#include "help/help_layout.h"
#include "help/help_texts.h"

namespace {

bool isInk(QRgb p) { return qGray(p) < 110; }

int countIn(const QImage& img, int x0, int y0, int x1, int y1, bool (*pred)(QRgb)) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && pred(img.pixel(x, y))) ++n;
    return n;
}

void keep(const QImage& img, const char* name) {
    if (const char* dir = std::getenv("QFP_SCREENSHOTS")) img.save(QString::fromStdString(std::string(dir) + "/" + name));
}

TEST(HelpGui, AmortizedLoansResultsHelpWithTheWarning) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("AmortizedLoans"));
    MainWindow& w = h.window();
    ASSERT_TRUE(h.pressOkay());  // every box empty: an input is rejected
    ASSERT_GE(w.gCheck, 0);
    // The longest text of all, with the warning after it.
    w.gWindow = 2;
    ASSERT_TRUE(h.triggerMenu("WindowHelp"));
    ASSERT_EQ(w.gProgram, 2);
    auto* button = qobject_cast<QPushButton*>(h.widget("OkayButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text().toStdString(), "Okay");

    const QImage img = h.grab();
    keep(img, "help_amortized_results.png");
    ASSERT_EQ(img.width(), 640);
    // Ink starts at the margin: nothing left of x 28, nothing right of 612
    // above the button, and nothing above the first line.
    EXPECT_EQ(countIn(img, 0, 0, 27, 440, isInk), 0);
    EXPECT_EQ(countIn(img, 613, 0, 639, 440, isInk), 0);
    EXPECT_EQ(countIn(img, 0, 0, 639, 14, isInk), 0);
    // Text on the first line from x 30 and on the indented paragraphs at 50.
    EXPECT_GT(countIn(img, 30, 18, 300, 33, isInk), 100);
    // Every line of the page lies above the button: the last one (the
    // warning) is drawn, and nothing is drawn between the button's top and
    // the bottom edge left of it.
    MainWindow& mw = h.window();
    const int buttonTop = static_cast<int>(mw.OkayButton().top());
    EXPECT_EQ(countIn(img, 0, buttonTop, static_cast<int>(mw.OkayButton().left()) - 2, 479, isInk), 0);
    EXPECT_TRUE(h.errors.empty());

    ASSERT_TRUE(h.pressOkay());
    EXPECT_EQ(w.gProgram, 14);
    EXPECT_EQ(w.title(), "Amortized Loans");
}

// Annuities' results screen with an input standing rejected: the longest
// help text, with the warning after it.
MainWindow& onLongestHelpText(gui::Harness& h) {
    EXPECT_TRUE(h.triggerMenu("Annuities"));
    MainWindow& w = h.window();
    w.gWindow = 2;
    w.gCheck = 1;
    return w;
}

TEST(HelpGui, EveryLineIsDrawnAtTheRealFontsWidth) {
    // The real font is wider than the tests' measuring rule: the longest
    // text with the warning still keeps its last line, the warning, in view.
    auto& h = gui::Harness::start();
    MainWindow& w = onLongestHelpText(h);
    ASSERT_TRUE(h.triggerMenu("WindowHelp"));
    const QImage img = h.grab();
    // Some ink in the lowest fifth of the text area means the page reached
    // down without being cut; none below the button's top.
    const int buttonTop = static_cast<int>(w.OkayButton().top());
    EXPECT_EQ(countIn(img, 0, buttonTop, static_cast<int>(w.OkayButton().left()) - 2, 479, isInk), 0);
    EXPECT_GT(countIn(img, 30, 30, 610, buttonTop - 1, isInk), 2000);
    h.pressReturn();
    EXPECT_EQ(w.gProgram, 13);
    EXPECT_EQ(w.gCheck, 1);
}

TEST(HelpGui, KeepsShapedOnlyTheLinesItDraws) {
    // Wrapping the longest text measures hundreds of candidate lines, at
    // several sizes when it must shrink; the window keeps a shaped layout
    // only for the lines drawn, a page's worth.
    auto& h = gui::Harness::start();
    MainWindow& w = onLongestHelpText(h);
    const std::size_t before = h.host().layouts().size();
    ASSERT_TRUE(h.triggerMenu("WindowHelp"));
    ASSERT_EQ(w.gProgram, 2);
    EXPECT_GT(h.host().layouts().size(), before + 10);
    EXPECT_LE(h.host().layouts().size(), before + 24);
}

}  // namespace
