// Table figures wider than their columns, measured with the fonts Qt really
// draws with: each is drawn at the largest size that keeps it in its column,
// so no figure runs into the next one, while the figures that fit keep the
// window's size 12.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "framework/qt/qt_graphics.h"
#include "tests/calculators/timevalue/timevalue_gui.h"
#include "tests/support/measured_paint.h"

namespace {

using namespace tvgui;

// The figures (texts holding a digit) drawn below y, by size.
struct Sizes {
    int smaller = 0, full = 0;
};
Sizes figureSizes(const std::vector<measured::Text>& texts, Int64 below) {
    Sizes s;
    for (const measured::Text& t : texts) {
        if (t.y <= below || t.s.find_first_of("0123456789") == std::string::npos) continue;
        (t.size < 12 ? s.smaller : s.full) += 1;
    }
    return s;
}

void clickRadio(gui::Harness& h, Int64 i) {
    QWidget* radio = h.widget("choiceButton", i);
    ASSERT_NE(radio, nullptr);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
    h.processEvents();
}

TEST(ColumnFitGui, BondsReinvestmentTableAtFourHundredPercent) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    MainWindow& w = h.window();
    const char* boxes[5] = {"2", "20", "50", "1000", "10"};
    for (Int64 k = 1; k <= 5; ++k) enterBox(h, k, boxes[k - 1]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    h.editBox()->clear();
    h.typeIntoEditBox("400");
    ASSERT_TRUE(h.pressOkay());  // "Reinvest"
    ASSERT_EQ(w.gWindow, 5) << w.gWarning;

    const std::vector<measured::Text> texts = measured::paintWindow(w);
    EXPECT_EQ(measured::overlaps(texts), "");
    const Sizes s = figureSizes(texts, w.gY(w.gLast(5)) + 50);
    EXPECT_GT(s.smaller, 0) << "the future values of 400% are wider than their columns";
    EXPECT_GT(s.full, 0) << "the coupon numbers and bond prices fit";
    EXPECT_TRUE(h.errors.empty());
}

TEST(ColumnFitGui, AmortizedLoanOfHundredsOfBillions) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("AmortizedLoans"));
    MainWindow& w = h.window();
    clickRadio(h, 0);  // solve for the amount borrowed
    ASSERT_EQ(w.gChoice, 0);
    const char* boxes[4] = {"12", "12", "360", "9999999999"};
    for (Int64 k = 2; k <= 5; ++k) enterBox(h, k, boxes[k - 2]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2) << w.gWarning;
    ASSERT_GT(w.gPV, 1e11);
    ASSERT_TRUE(h.pressOkay());  // "Table"
    ASSERT_EQ(w.gWindow, 5);

    const std::vector<measured::Text> texts = measured::paintWindow(w);
    EXPECT_EQ(measured::overlaps(texts), "");
    const Sizes s = figureSizes(texts, w.gY(w.gLast(5)) + 50);
    EXPECT_GT(s.smaller, 0);
    EXPECT_GT(s.full, 0) << "the payment numbers fit";

    // The payment of row 1, right-aligned at x0 + 169 in a column that
    // starts 5 pixels after x0 + 59 (where the row numbers end): drawn at
    // the largest size at which it starts there or later.
    const measured::Text* pay = measured::find(texts, "9,999,999,999.00");
    ASSERT_NE(pay, nullptr);
    const Int64 x0 = w.gXpixel;
    EXPECT_EQ(pay->x + static_cast<Int64>(pay->width), x0 + 169);
    EXPECT_GE(pay->x, x0 + 59 + 5);
    ASSERT_LT(pay->size, 12);
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter p(&probe);
    QtGraphics qt(p, w.width(), w.height());
    qt.setTextFont(w.gFont);
    qt.setTextSize(pay->size + 1);
    EXPECT_GT(static_cast<Int64>(qt.stringWidth(pay->s)), 169 - (59 + 5)) << "size " << pay->size + 1 << " fits too";
    EXPECT_TRUE(h.errors.empty());
}

TEST(ColumnFitGui, MultiStageGrowthInTheThousandsOfPercent) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("StocksMulti"));
    MainWindow& w = h.window();
    QTest::mouseClick(h.widget("choiceButton", 2), Qt::LeftButton);  // three growth rates
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    enterBoxes(h, {{1, "1"}, {2, "5"}, {3, "99999"}, {4, "5"}, {5, "12345"}, {7, "5"}, {11, "12"}});
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 3) << w.gWarning;

    const std::vector<measured::Text> texts = measured::paintWindow(w);
    EXPECT_EQ(measured::overlaps(texts), "");
    const measured::Text* first = measured::find(texts, "99,999.00%");
    const measured::Text* second = measured::find(texts, "12,345.00%");
    const measured::Text* last = measured::find(texts, "5.00%");
    ASSERT_TRUE(first && second && last);
    EXPECT_LT(first->size, 12);
    EXPECT_LT(second->size, 12);
    EXPECT_EQ(last->size, 12);
    // Each inside its 65-pixel column: 260..325, 330..395.
    EXPECT_GE(first->left(), 260.0);
    EXPECT_LE(first->right(), 326.0);
    EXPECT_GE(second->left(), 330.0);
    EXPECT_LE(second->right(), 396.0);
    EXPECT_TRUE(h.errors.empty());
}

TEST(ColumnFitGui, MeanVarianceDeviationsInTheHundredThousands) {
    auto& h = gui::Harness::start();
    ASSERT_TRUE(h.triggerMenu("MeanVariance"));
    MainWindow& w = h.window();
    h.typeIntoEditBox("3");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    const char* values[] = {"6", "10", "14", "100000", "200000", "300000", ".2", ".1", ".3", "4"};
    for (Int64 k = 1; k <= 10; ++k) enterBox(h, k, values[k - 1]);
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 3) << w.gWarning;

    const std::vector<measured::Text> texts = measured::paintWindow(w);
    EXPECT_EQ(measured::overlaps(texts), "");
    const Sizes s = figureSizes(texts, 80);
    EXPECT_GT(s.smaller, 0) << "deviations of 200,000.000 are wider than their column";
    EXPECT_GT(s.full, 0) << "the means and fractions fit";
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
