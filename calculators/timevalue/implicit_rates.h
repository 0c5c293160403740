#pragma once
// Implicit Return arithmetic: the present value of dated cash flows at a
// rate, and every rate at which it equals a price (the roots of the
// present-value curve). Rates are fractions (0.05 is 5%). Numbers in,
// numbers out.
#include <vector>

#include "calculators/numeric/typed_amounts.h"
#include "framework/checked.h"

namespace timevalue {

// An amount and its time in years from today.
using CashFlow = calc::DatedAmount;

double presentValue(const std::vector<CashFlow>& flows, double r);

// presentValue of one stream at many rates (a chart's points), the same
// number at each, where the power of a flow whose term is provably too small
// to move the sum so far is not worked out.
class PresentValues {
public:
    explicit PresentValues(std::vector<CashFlow> flows);
    double operator()(double r) const;

private:
    std::vector<CashFlow> flows_;
    std::vector<double> amountBits_;  // log2 of each amount's size
    // The widest differences of those and of the times.
    double amountSpread_ = 0, timeSpread_ = 0;
    // Whether the last value was shown past the largest double from its
    // terms' sizes alone: the next is tried that way first.
    mutable bool farFirst_ = false;
};

struct ImplicitRates {
    // The present value equals the price at every rate (the amounts at each
    // time cancel, the price counted today): no rate is unique, and `rates`
    // is empty.
    bool notUnique = false;
    // Rates found, in percent, increasing, each once.
    std::vector<double> ratesPercent;
};

// Every rate above -100% at which the present value of `flows` equals
// `price`, each date's amounts added exactly (calc::addedByDate), the price
// among today's, each rate to the nearest double: where the value crosses
// the price, where it meets it exactly, and where it touches it, turning on its own
// side without crossing, with the value there the price to within the
// rounding of its own sum. A value that only comes near the price is no
// rate. From -99% to 500% the rates are bisected between the points of a
// scan in steps of half a percent and the value's turning points, between
// which it is monotone; below and above, between the turning points alone,
// down to rates a hair above -100% (which a double may hold as -100%) and
// up to the largest rate whose percentage is a double. Near 0%, where
// amounts near the largest double may cancel and 1 + r may round to 1, the
// value is the flows' exact sum plus each one's change since, wherever the
// plain sum cannot tell its sign; where those changes cancel too (amounts
// whose first moment, amount x time, cancels as well), the series in
// ln(1 + r) of the flows' exact moments, for the value and for its slope;
// and so at every rate for amounts at times within 2^-30 of a year of today
// (1e-300 years), whose changes the plain sum loses. At most 20 flows are
// expected; the scan, the steps and the series are bounded.
ImplicitRates findImplicitRates(const std::vector<CashFlow>& flows, double price);

// Every rate strictly between `from` and `to` (from -1 up) where the present
// value of `flows` turns, increasing, each to within neighbouring doubles of
// ln(1 + r): between two of them the value is monotone. The flows as the
// caller adds them, each date's amounts once (calc::addedByDate), as for
// presentValue.
std::vector<double> turningPoints(const std::vector<CashFlow>& flows, double from, double to);

}  // namespace timevalue
