#pragma once
// The rate of a level stream of payments whose amounts lie near either end
// of the doubles, searched at a scale where the stream's worths keep their
// digits and stay within the range: a power of two, which changes no rate.
// Amortized Loans, Bonds, Buy or Lease a Car? and Loan Shopper use it.
#include <functional>
#include <optional>

namespace calc {

// n payments `payment` and a final sum `last` paid with the n-th, against a
// positive `target`, all three times 2^shift. The rate at which they meet is
// the same at every scale.
struct ScaledStream {
    double payment = 0, last = 0, target = 0;
    int shift = 0;
};

// s in units of its target where the target lies below 2^-960 (its worths
// and their tolerance then within 2^54 of the smallest normal double, where
// they lose digits) and the other amounts stay doubles there; else s as it
// is.
ScaledStream keepingDigits(const ScaledStream& s);

// The periodic rates that a rate's figure stands for: those that show as it
// does (calc::shownSpan, calculators/shown_span.h, for the screens' figures).
struct RateSpan {
    double lo = 0, hi = 0;
};

// The per-period rate at which s's n payments and final sum are worth its
// target, where relTol of it says one exists: calc::levelRateToTheLargest
// from start(s), on to the root, at the scale keepingDigits gives s. Where
// that finds nothing, once more in units of the largest of the three
// amounts: the worth's parts can pass the largest double on the way where
// those of the amounts so scaled do not; but not where the target would
// lose digits in those units, which would make it another stream.
// A rate found is shown only where calc::levelRateHolds finds it an answer
// of the stream as given, over the span shown(rate). s is left at the scale
// of the last search; nothing when no rate is an answer.
std::optional<double> scaledLevelRate(ScaledStream& s, double n, double relTol,
                                      const std::function<double(const ScaledStream&)>& start,
                                      const std::function<RateSpan(double)>& shown);

// Where a stream has no rate a double can hold: whether a root lies past
// the largest rate, or between -100% and the nearest rate above it.
enum class PastTheRates { No, AboveTheLargest, NearMinusHundred };
PastTheRates rootPastTheRates(const ScaledStream& s, double n);

}  // namespace calc
