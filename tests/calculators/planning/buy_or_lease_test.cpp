// Buy or Lease a Car?: each rejected input named on its box with its message, in the
// order the checks run, and the warning drawn in the strip under the boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calculators/planning/labelled_screens_fixture.h"

namespace {

class BuyLeaseResults : public LabelledScreenTest {
protected:
    void SetUp() override {
        LabelledScreenTest::SetUp();
        start("BuyLease");
    }
};

TEST_F(BuyLeaseResults, RejectionsOnTheirBoxesInOrder) {
    struct Case {
        std::vector<std::string> boxes;
        Int64 box;
        const char* message;
    };
    const char* perYear = "The number of payments per year must be a positive integer.";
    const char* total = "The total number of payments must be a positive integer.";
    const Case cases[] = {
        {{"", "1000", "12", "36", "500", "12500"}, 1, "The car's price must be a positive number."},
        {{"25000", "25000", "", "", "500", ""}, 2, "The initial lease payment must be smaller than the car's price!"},
        {{"25000", "1000", "", "", "500", ""}, 3, perYear},
        {{"25000", "1000", "12.5", "36", "500", ""}, 3, perYear},
        {{"25000", "1000", "12", "0", "500", ""}, 4, total},
        {{"25000", "1000", "12", "36.5", "500", ""}, 4, total},
        {{"25000", "1000", "12", "36", "0", "0"}, 5,
         "Please choose a positive lease payment or residual payment."},
        {{"25000", "1000", "12", "36", "-500", "100"}, 5,
         "No interest rate fits these lease payments; please change them."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        expectRejected(c.boxes, c.box, c.message);
    }
}

// Inputs whose figures the results could not hold: the counts are shown as
// whole numbers of 64 bits, the rate as a percentage.
TEST_F(BuyLeaseResults, FiguresTheResultsCannotHoldRefusedOnTheirBoxes) {
    struct Case {
        std::vector<std::string> boxes;
        Int64 box;
        const char* message;
    };
    const Case cases[] = {
        {{"25000", "1000", "1e19", "36", "500", "12500"}, 3, "Please choose fewer payments per year."},
        {{"25000", "1000", "1.7e308", "36", "500", "12500"}, 3, "Please choose fewer payments per year."},
        {{"25000", "1000", "12", "9.3e18", "500", "12500"}, 4, "Please choose fewer lease payments."},
        {{"25000", "1000", "12", "1e308", "500", "12500"}, 4, "Please choose fewer lease payments."},
        {{"1", "", "12", "36", "1e308", ""}, 5, "The implicit rate is too large to show; please change the payments."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        expectRejected(c.boxes, c.box, c.message);
    }
}

}  // namespace
