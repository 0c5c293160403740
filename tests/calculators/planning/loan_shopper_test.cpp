// Loan Shopper: each rejected input named on its box with its message, in the
// order the checks run, and the warning drawn in the strip under the boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calculators/planning/labelled_screens_fixture.h"

namespace {

class LoanShopResults : public LabelledScreenTest {
protected:
    void SetUp() override {
        LabelledScreenTest::SetUp();
        start("LoanShop");
    }
};

TEST_F(LoanShopResults, RejectionsOnTheirBoxesInOrder) {
    struct Case {
        std::vector<std::string> boxes;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {{"", "-100", "", "", "", ""}, 1, "The size of the loan must be a positive number."},
        {{"100000", "-100", "", "", "", ""}, 2, "Please choose a loan rate larger than -100%."},
        {{"100000", "7.75", "", "", "", ""}, 3, "Please choose a positive value for the length of the mortgage."},
        {{"100000", "7.75", "100.01", "", "", ""}, 3, "Please choose a mortgage of no more than 100 years."},
        {{"100000", "7.75", "30", "0.9", "", ""}, 4,
         "Please choose a positive value for the number of payments each year."},
        // Shorter than one payment is no fault of the length: the fees are.
        {{"100000", "7.75", "0.05", "12", "200000", ""}, 5, "The loan fees must be smaller than the amount borrowed."},
        {{"100000", "7.75", "30", "12", "100000", ""}, 5, "The loan fees must be smaller than the amount borrowed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        expectRejected(c.boxes, c.box, c.message);
    }
}

// Inputs whose table could not hold its figures, each named on the box that
// carried them past the largest double.
TEST_F(LoanShopResults, FiguresPastTheLargestDoubleRefusedOnTheirBoxes) {
    struct Case {
        std::vector<std::string> boxes;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {{"100000", "7.75", "30", "1e308", "4500", "5000"}, 4, "Please choose fewer payments per year."},
        {{"1e308", "200", "1", "12", "", ""}, 1, "Please choose a smaller amount borrowed."},
        {{"100000", "1e308", "30", "12", "4500", "5000"}, 2, "Please choose a smaller loan rate."},
        {{"1", "", "2", "1", "", "1e308"}, 6, "Please choose a smaller prepayment penalty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        expectRejected(c.boxes, c.box, c.message);
    }
}

}  // namespace
