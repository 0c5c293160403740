#pragma once
// "Buy or Lease a Car?": the interest rate implicit in a car lease. The lease
// is a loan of the cash price less the payment made when it starts, repaid by
// the periodic lease payments and a final residual payment.
#include <string>

#include "flow/verdict.h"
#include "framework/checked.h"

namespace planning::lease {

// The six boxes of the data screen.
struct Inputs {
    double price = 0;       // box 1, cash price of the car
    double immediate = 0;   // box 2, payment when the lease starts
    double perYear = 0;     // box 3, lease payments a year
    double count = 0;       // box 4, number of periodic payments
    double payment = 0;     // box 5, each periodic payment, end of period
    double residual = 0;    // box 6, paid with the last periodic payment
};

// The tests of the data screen, in the order the user meets them.
Verdict check(const Inputs& in);

struct Result {
    Verdict check;        // box -1 when a rate was found
    double periodic = 0;  // periodic rate, a fraction
    double annual = 0;    // payments a year x 100 x periodic rate, percent
};

// Validates, then finds the periodic rate at which the payments and the
// residual are worth the amount financed: a rate exists where the search
// comes within a hundredth of a percent of it, and the rate is the root
// there. When no such rate exists (no positive payment at all, or
// payments whose worth never meets the amount financed) the result names
// box 5 with a message instead of a rate.
Result implicitRate(const Inputs& in);

}  // namespace planning::lease
