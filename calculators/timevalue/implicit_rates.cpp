#include "calculators/timevalue/implicit_rates.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "calculators/numeric/multiprecision.h"
#include "calculators/numeric/rounding.h"
#include "calculators/timevalue/implicit_precise.h"
#include "calculators/timevalue/implicit_search.h"

namespace timevalue {

namespace {

bool finite(const std::vector<CashFlow>& flows) {
    return std::all_of(flows.begin(), flows.end(),
                       [](const CashFlow& f) { return std::isfinite(f.amount) && std::isfinite(f.time); });
}

double plainSum(const std::vector<CashFlow>& flows, double r) {
    double pv = 0;
    for (const CashFlow& f : flows) pv += f.amount / std::pow(1 + r, f.time);
    return pv;
}

// Whether v, f's terms weighed as they are at u (within uDoubt of the exact
// ln(1 + r)), puts the value past the largest double for certain.
bool pastTheLargest(const Weighed& v, double u, double uDoubt) {
    constexpr double kLog2e = std::numbers::log2e;
    // Past 2^1024 (less half a unit of the largest double's last place) a
    // value rounds to an infinity.
    constexpr double kOverflowBits = 1024;
    const double scale = v.scaleBits - v.time * u * kLog2e;
    // How far the power of two of the value may lie from its own: the
    // factor's product and u's doubt, and the sum's bound.
    const double doubt = std::fabs(v.time * u * kLog2e) * 4 * calc::kUnitRoundoff + std::fabs(v.time) * uDoubt * kLog2e;
    return std::fabs(v.sum) > 2 * v.bound && std::isfinite(scale) &&
           std::log2(std::fabs(v.sum)) + scale - doubt - 1 > kOverflowBits;
}

// The infinity that f(ln(1 + r)) rounds to where pastTheLargest holds; else
// 0.
double valuePastTheLargest(const ExpSum& f, double r) {
    if (!(r > -1) || f.empty()) return 0;
    const double u = std::log1p(r);
    // log1p is within a unit of its last place.
    const double uDoubt = std::fabs(u) * 2 * calc::kUnitRoundoff;
    const Weighed v = weigh(f.terms(), u, uDoubt);
    return pastTheLargest(v, u, uDoubt) ? std::copysign(HUGE_VAL, v.sum) : 0;
}

// f(ln(1 + r)) from the doubles, where they put it within 2^-32 of itself
// (the terms weighed, near times that cancel as their moments; a chart's
// point, far below a pixel): an infinity where pastTheLargest holds or it
// lies past either end of the doubles by more than that, or 0; else not a
// number.
double valueInTheDoubles(const ExpSum& f, double r) {
    constexpr double kLog2e = std::numbers::log2e;
    constexpr double kMostDoubt = 0x1p-32;
    // Past 2^1024 a value rounds to an infinity, below 2^-1075 to 0; a
    // margin of 2^-20 in the power of two covers the doubt.
    constexpr double kTop = 1024, kBottom = -1075, kMargin = 0x1p-20;
    const double u = std::log1p(r);
    const double uDoubt = std::fabs(u) * 2 * calc::kUnitRoundoff;
    const Weighed plain = weigh(f.terms(), u, uDoubt);
    if (pastTheLargest(plain, u, uDoubt)) return std::copysign(HUGE_VAL, plain.sum);
    const Weighed v = f.fastValue(plain, u, uDoubt, kMostDoubt);
    // The factor 2^scaleBits e^(-time u) as a power of two, and how far
    // that may lie from its own (as in pastTheLargest).
    const double scale = v.scaleBits - v.time * u * kLog2e;
    const double doubt = std::fabs(v.time * u * kLog2e) * 4 * calc::kUnitRoundoff + std::fabs(v.time) * uDoubt * kLog2e;
    if (!(v.bound <= kMostDoubt * std::fabs(v.sum)) || !(doubt <= kMostDoubt) || !std::isfinite(scale)) return NAN;
    const double bits = std::log2(std::fabs(v.sum)) + scale;
    if (bits > kTop + kMargin) return std::copysign(HUGE_VAL, v.sum);
    if (bits < kBottom - kMargin) return std::copysign(0.0, v.sum);
    if (bits > kTop - 1) return NAN;
    const double whole = std::floor(scale);
    return std::ldexp(v.sum * std::exp2(scale - whole), static_cast<int>(whole));
}

// f(ln(1 + r)) where the plain sum of its terms passes the largest double
// or is not a number on the way: an infinity where the doubles' bound puts
// the value past the largest double; the doubles' value where they put it
// within 2^-32 of itself; else from MPFR, to the nearest double, at rising
// precision until the value's two bounds round to one double.
double valueBeyondThePlainSum(const ExpSum& f, double r) {
    constexpr long kMostBits = 1 << 12;
    if (!(r > -1) || f.empty()) return f.empty() ? 0 : NAN;
    if (const double near = valueInTheDoubles(f, r); !std::isnan(near)) return near;
    double longest = 0;
    for (const Term& term : f.terms()) longest = std::max(longest, std::fabs(term.time));
    const calc::Big rate = calc::Big::of(r);
    double value = NAN;
    for (long bits = 64; bits <= kMostBits; bits *= 2) {
        // u to enough bits that t u keeps `bits` of its own for every t.
        calc::Big at(bits + 64 + std::max(0, std::ilogb(longest + 1)));
        mpfr_log1p(at.get(), rate.get(), MPFR_RNDN);
        const Probe p = f.precise().probe(f, at, 0, 0, bits);
        calc::Big factor(bits + 64);
        mpfr_mul_d(factor.get(), at.get(), -p.scaleTime, MPFR_RNDN);
        mpfr_exp(factor.get(), factor.get(), MPFR_RNDN);
        mpfr_mul_2si(factor.get(), factor.get(), p.scaleExponent, MPFR_RNDN);
        // The error, and 2^-bits of the value for the factor's and u's own.
        calc::Big spread(64), lo(bits + 64), hi(bits + 64);
        mpfr_abs(spread.get(), p.value[0].get(), MPFR_RNDU);
        mpfr_mul_2si(spread.get(), spread.get(), -bits, MPFR_RNDU);
        mpfr_add(spread.get(), spread.get(), p.error[0].get(), MPFR_RNDU);
        mpfr_sub(lo.get(), p.value[0].get(), spread.get(), MPFR_RNDD);
        mpfr_add(hi.get(), p.value[0].get(), spread.get(), MPFR_RNDU);
        mpfr_mul(lo.get(), lo.get(), factor.get(), MPFR_RNDN);
        mpfr_mul(hi.get(), hi.get(), factor.get(), MPFR_RNDN);
        calc::Big mid(bits + 64);
        mpfr_mul(mid.get(), p.value[0].get(), factor.get(), MPFR_RNDN);
        value = mid.toDouble();
        if (lo.toDouble() == hi.toDouble()) break;
    }
    return value;
}

}  // namespace

double presentValue(const std::vector<CashFlow>& flows, double r) {
    const double plain = plainSum(flows, r);
    if (std::isfinite(plain) || !finite(flows)) return plain;
    return valueBeyondThePlainSum(ExpSum(flows, 0), r);
}

PresentValues::PresentValues(std::vector<CashFlow> flows)
    : flows_(std::move(flows)), sum_(finite(flows_) ? flows_ : std::vector<CashFlow>{}, 0) {}

double PresentValues::operator()(double r) const {
    // Where the value lies past the largest double the plain sum does too,
    // whatever its rounding, and is no number: its powers need not be
    // worked out.
    if (pastFirst_)
        if (const double past = valuePastTheLargest(sum_, r); std::isinf(past)) return past;
    const double plain = plainSum(flows_, r);
    pastFirst_ = !std::isfinite(plain);
    if (std::isfinite(plain) || sum_.empty()) return plain;
    return valueBeyondThePlainSum(sum_, r);
}

ImplicitRates findImplicitRates(const std::vector<CashFlow>& flows, double price) {
    ImplicitRates result;
    if (!finite(flows) || !std::isfinite(price)) return result;
    ExpSum value(flows, price);
    // The amounts at each time cancel, the price counted today: the value
    // is the price at every rate.
    result.notUnique = value.empty();
    if (result.notUnique) return result;
    auto search = std::make_shared<ZeroSearch>(std::move(value));
    for (double r : search->rates()) result.ratesPercent.push_back(100 * r);
    result.search = std::move(search);
    return result;
}

std::vector<double> turningPoints(const ImplicitRates& found, double from, double to) {
    if (!found.search) return {};
    return found.search->turns(from, to);
}

}  // namespace timevalue
