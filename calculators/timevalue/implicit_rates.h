#pragma once
// Implicit Return arithmetic: the present value of dated cash flows at a
// rate, and every rate at which it equals a price (the roots of the
// present-value curve). Rates are fractions (0.05 is 5%). Numbers in,
// numbers out. The value and its sign are implicit_sum.h's, the search
// for its roots implicit_search.h's.
#include <memory>
#include <vector>

#include "calculators/numeric/typed_amounts.h"
#include "calculators/timevalue/implicit_sum.h"

namespace timevalue {

class ZeroSearch;

// An amount and its time in years from today.
using CashFlow = calc::DatedAmount;

// The sum of amount / (1 + r)^time in the doubles, in the flows' order;
// where that passes the largest double on the way or is not a number, the
// value itself: within 2^-32 of itself where the doubles tell it so, else
// the nearest double (an infinity past the largest).
double presentValue(const std::vector<CashFlow>& flows, double r);

// presentValue of one stream at many rates (a chart's points), its sum of
// exponentials built once.
class PresentValues {
public:
    explicit PresentValues(std::vector<CashFlow> flows);
    double operator()(double r) const;

private:
    std::vector<CashFlow> flows_;
    ExpSum sum_;
    // Whether the last value lay past the largest double: the next is
    // weighed that way first, before the plain sum's powers.
    mutable bool pastFirst_ = false;
};

struct ImplicitRates {
    // The present value equals the price at every rate (the amounts at each
    // time cancel, the price counted today): no rate is unique, and `rates`
    // is empty.
    bool notUnique = false;
    // Rates found, in percent, increasing, each once.
    std::vector<double> ratesPercent;
    // The search that found them (none where no rate is unique), which
    // also knows where the value turns (turningPoints).
    std::shared_ptr<const ZeroSearch> search;
};

// Every rate above -100% at which the present value of `flows` equals
// `price`, each date's amounts added exactly (calc::exactSum's way: 0 where
// they cancel as typed), the price among today's: where the value crosses
// the price, where it meets it, and where it touches it, turning on its own
// side without crossing. A value that only comes near the price is no rate.
// Each rate is the double nearest its root; a root nearer -100% than the
// doubles reach is -100%, and roots are sought up to the largest rate whose
// percentage is a double.
ImplicitRates findImplicitRates(const std::vector<CashFlow>& flows, double price);

// Every rate strictly between `from` and `to` (from -1 up) where the present
// value turns, increasing, each to within neighbouring doubles of
// ln(1 + r) (between two of them the value is monotone), from the search
// that found the rates: the price takes no part in where it turns.
std::vector<double> turningPoints(const ImplicitRates& found, double from, double to);

}  // namespace timevalue
