// Stocks (Multi-Stage) in the real window: the setup screen's radio labels,
// the data screen of three growth rates and the results with the value in
// blue; the printed data screen, whose values keep clear of their labels.
#include <gtest/gtest.h>

#include <string>

#include "tests/calculators/timevalue/timevalue_gui.h"
#include "tests/support/pdf_text.h"

namespace {

using namespace tvgui;

TEST(MultiStageGui, SetupDataAndResultsScreenshots) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("StocksMulti"));
    MainWindow& w = h.window();
    ASSERT_EQ(w.gProgram, 18);
    const QImage setup = h.grab();
    keep(setup, "stocks_multi_setup.png");
    const int frame = static_cast<int>(w.GroupBox1(0).top());
    const int left = static_cast<int>(w.GroupBox1(0).left());
    // "one" to "five" beside their radio buttons.
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(countIn(setup, left + 25 + 80 * i, frame + 8, left + 70 + 80 * i, frame + 22, isInk), 10) << i;

    // Three growth rates, annual, then the data screen.
    QTest::mouseClick(h.widget("choiceButton", 2), Qt::LeftButton);
    ASSERT_EQ(w.gChoice, 3);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    const QImage data = h.grab();
    keep(data, "stocks_multi_data.png");
    enterBox(h, 1, "1");
    enterBox(h, 2, "5");
    enterBox(h, 3, "20");
    enterBox(h, 4, "5");
    enterBox(h, 5, "10");
    enterBox(h, 7, "5");
    enterBox(h, 11, "12");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 3) << w.gWarning;
    EXPECT_NEAR(w.gPV, 26.85, 0.005);

    const QImage img = h.grab();
    keep(img, "stocks_multi_results.png");
    // The required return in black at 175, the price in blue at 205.
    EXPECT_GT(countIn(img, 30, 163, 400, 178, isInk), 50);
    EXPECT_EQ(countIn(img, 30, 163, 400, 178, isBlue), 0);
    EXPECT_GT(countIn(img, 30, 193, 300, 208, isBlue), 50);
    // The stage table: three columns of figures between 260 and 465.
    EXPECT_GT(countIn(img, 260, 128, 465, 143, isInk), 30);
    EXPECT_TRUE(h.errors.empty());
}

TEST(MultiStageGui, PrintedDataScreenKeepsValuesOffTheLabels) {
    if (!pdftext::haveCommand("pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    for (int frequency : {5, 6}) {  // annual, semi-annual
        SCOPED_TRACE(frequency);
        auto& h = gui::Harness::start();
        ASSERT_TRUE(h.triggerMenu("StocksMulti"));
        MainWindow& w = h.window();
        QTest::mouseClick(h.widget("choiceButton", 2), Qt::LeftButton);
        QTest::mouseClick(h.widget("choiceButton", frequency), Qt::LeftButton);
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gWindow, 2);
        enterBoxes(h, {{1, "1.25"}, {2, "6"}, {3, "20"}, {4, "7"}, {5, "10"}, {7, "5"}, {11, "12"}});
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gWindow, 3) << w.gWarning;
        ASSERT_TRUE(h.pressOkay());  // "Data"
        ASSERT_EQ(w.gWindow, 2);

        const std::string bbox = pdftext::printedWords(h, "multi_stage_data");
        ASSERT_FALSE(bbox.empty());
        // The last word of each label and the value in the box beside it.
        const char* const rows[4][2] = {{"0.25):", "1.25"}, {"5):", "6"}, {"8.50):", "20"}, {"9.25):", "12"}};
        for (const auto& row : rows) {
            const pdftext::Word label = pdftext::findWord(bbox, row[0]);
            const pdftext::Word value = pdftext::findWord(bbox, row[1]);
            ASSERT_TRUE(label.found && value.found) << row[0] << " " << row[1] << "\n" << bbox;
            EXPECT_LT(label.xMax + 5, value.xMin) << row[0] << " runs into " << row[1];
        }
        EXPECT_TRUE(h.errors.empty());
    }
}

}  // namespace
