#include "calculators/planning/college_planner_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

namespace planning {

Verdict checkCollegePlan(const CollegePlan& p) {
    if (p.cost <= 0) return {1, "The current cost must be a positive number."};
    if (p.growth <= -100) return {2, "Please choose a growth rate larger than -100%."};
    if (p.years <= 0) return {3, "Please choose a positive value for the number of years until college."};
    if (p.ret <= -100) return {5, "Please choose a rate of return larger than -100%."};
    return {};
}

namespace {

// The first saving of each plan for a shortfall S; see solveCollegePlan.
struct Plans {
    double growing = 0, level = 0;
};

Plans savingsFor(double S, double rm, double gm, double years) {
    const double n = 12 * (years + 3);
    // A share of the n months; n itself passes the largest double for
    // years near it.
    auto perMonth = [&](double x) { return std::isfinite(n) ? x / n : x / 12 / (years + 3); };
    Plans out;
    // Growing plan: the first saving x with x (1 + gm)^(k - 1) saved at month
    // k = 1..n worth S today. log1p and expm1 keep the digits when the two
    // rates are close; when they are equal the sum is n / (1 + rm), so the
    // first saving is S (1 + rm) / n, the limit of the general formula.
    const double lnRatio = std::log1p(gm) - std::log1p(rm);
    if (rm == gm || lnRatio == 0) {
        out.growing = perMonth(S * (1 + rm));
        // Over very many months the product can pass the largest double
        // on the way.
        if (!std::isfinite(out.growing)) out.growing = S * perMonth(1 + rm);
    } else {
        const double sum = -std::expm1(n * lnRatio);
        out.growing = (rm - gm) * S / sum;
        // A cost growing faster than the return: the divisor is large where
        // the product of the shortfall and the rates may not be a number.
        if (!std::isfinite(out.growing)) out.growing = (rm - gm) / sum * S;
    }

    // Level plan: an annuity of n monthly savings worth S today.
    if (rm == 0) out.level = perMonth(S);
    else out.level = rm * S / -std::expm1(-n * std::log1p(rm));
    return out;
}

using Wide = long double;
constexpr Wide kWideUnit = LDBL_EPSILON / 2;  // long double's rounding, relative

// A long double as a double; past the largest double, infinite.
double toDouble(Wide v) {
    if (v > DBL_MAX) return HUGE_VAL;
    if (v < -DBL_MAX) return -HUGE_VAL;
    return static_cast<double>(v);
}

// Whether a figure within err of v shows its digits: figures show cents up
// to 1e12 and nine digits beyond, and 2^-40 of the figure is a ten-thousandth
// of the ninth digit.
bool showsItsDigits(double v, double err) {
    return err <= 1e-3 || (std::fabs(v) > 1e12 && err <= 0x1p-40 * std::fabs(v));
}

// A figure worked in long double, as a double, and a bound on how far the
// long double was from the answer.
struct WideFigure {
    double value = 0, error = 0;
    bool held() const { return std::isfinite(value) && showsItsDigits(value, error); }
};

// ln(1 + percent / 100) to the digits of long double. Below -50% from
// 100 + percent, which is exact there, where 1 + 0.01 x percent has lost
// them.
Wide lnFactor(double percent) {
    if (percent < -50) return std::log((100.0L + percent) / 100);
    return std::log1p(static_cast<Wide>(percent) / 100);
}

// ln M, M = (1 + growth %) / (1 + return %). Within a factor of 2 of 1 from
// the difference of the rates, so that it keeps its digits when the rates
// are close: a difference of two logarithms would leave it the error of
// the larger of them, which the years multiply.
Wide lnRatio(double growth, double ret) {
    const Wide u = 100.0L + growth, v = 100.0L + ret;
    if (u <= 2 * v && v <= 2 * u) return std::log1p((static_cast<Wide>(growth) - ret) / v);
    return std::log(u / v);
}

// The cost of the first college year, cost (1 + growth)^Y.
WideFigure wideFirstYear(const CollegePlan& p) {
    const Wide power = p.years * lnFactor(p.growth);
    const Wide first = p.cost * std::exp(power);
    return {toDouble(first), toDouble(first * 8 * kWideUnit * (std::fabs(power) + 2))};
}

// An exponent summed from its parts, with the sum of the parts' sizes: each
// part keeps its digits to a few units of long double's last place of its
// own size, and so does the sum. No parts: exactly 0.
struct Exponent {
    Wide value = 0, size = 0;
};

Exponent exponent(std::initializer_list<Wide> parts) {
    Exponent e;
    for (Wide part : parts) {
        e.value += part;
        e.size += std::fabs(part);
    }
    return e;
}

// The same for parts that are logarithms, which keep their digits to a few
// units of the last place of 1 where they lie near 0.
Exponent logarithms(std::initializer_list<Wide> parts) {
    Exponent e = exponent(parts);
    e.size += parts.size();
    return e;
}

// A part of the shortfall, amount x e^power: one college year's cost, or
// the amount saved with its sign changed.
struct Part {
    double amount = 0;
    Exponent power;
};

struct WideSaving : WideFigure {
    bool savedLarger = false;  // the amount saved is the largest part
};

// e^perDollar times the sum of the parts, the amount saved the last, in
// long double: the powers taken relative to the largest of them and the
// rounding of each addition kept, so that parts that cancel leave what
// they leave, with a bound on the error.
WideSaving wideSaving(const Exponent& perDollar, const Part (&parts)[5]) {
    auto lnSize = [](const Part& x) { return std::log(std::fabs(static_cast<Wide>(x.amount))) + x.power.value; };
    Wide top = -HUGE_VALL, largestCost = -HUGE_VALL;
    for (const Part& x : parts) {
        if (x.amount == 0) continue;
        top = std::max(top, x.power.value);
        if (&x != &parts[4]) largestCost = std::max(largestCost, lnSize(x));
    }
    WideSaving out;
    out.savedLarger = parts[4].amount != 0 && lnSize(parts[4]) > largestCost;
    if (top == -HUGE_VALL) return out;
    Wide sum = 0, carried = 0, lost = 0, error = 0;
    for (const Part& x : parts) {
        if (x.amount == 0) continue;
        const Wide shift = x.power.value - top, factor = std::exp(shift);
        const Wide w = x.amount * factor;
        // A factor of exactly 1 (the largest power, or one within a rounding
        // of it) leaves the amount as it is: off by no more than e^shift is
        // from 1.
        const Wide rounding = factor == 1 ? 2 * std::fabs(shift) : kWideUnit * std::fabs(shift) + 3 * kWideUnit;
        error += std::fabs(w) * (8 * kWideUnit * x.power.size + rounding);
        const Wide t = sum + w;
        const Wide e = std::fabs(sum) >= std::fabs(w) ? (sum - t) + w : (w - t) + sum;
        carried += e;
        lost += std::fabs(e);
        sum = t;
    }
    sum += carried;
    error += 2 * kWideUnit * (std::fabs(sum) + lost);
    // The scale e^(top + perDollar) may pass long double's range where the
    // saving does not: then through the logarithms.
    const Wide lnScale = top + perDollar.value;
    Wide value = 0;
    if (std::fabs(lnScale) < 11000) {
        const Wide scale = std::exp(lnScale);
        value = sum * scale;
        error *= scale;
    } else {
        if (sum != 0) value = std::copysign(std::exp(std::log(std::fabs(sum)) + lnScale), sum);
        error = std::exp(std::log(error) + lnScale);
    }
    error += std::fabs(value) * (8 * kWideUnit * perDollar.size + 2 * kWideUnit * std::fabs(lnScale));
    out.value = toDouble(value);
    out.error = toDouble(error);
    return out;
}

// Both savings in long double. Each is K S, K > 0 what the plan saves per
// dollar of the shortfall S = cost (M^Y + .. + M^(Y+3)) - saved, from the
// rates' own digits, the monthly factors' logarithms the yearly ones over
// 12. The powers over the years may pass even long double's range where
// the saving does not: where K holds 1 / M^(Y+3) or (1 + return)^(Y+3),
// the exponents cancel before anything is rounded, (Y + j) ln M -
// (Y + 3) ln M taken as (j - 3) ln M.
struct WidePlans {
    WideSaving growing, level;
};

WidePlans widePlans(const CollegePlan& p) {
    const Wide a = lnFactor(p.growth), b = lnFactor(p.ret), L = lnRatio(p.growth, p.ret);
    const Wide years = p.years, lnMonths = std::log(12.0L) + std::log(years + 3);
    Part parts[5];
    for (Part& x : parts) x.amount = p.cost;
    parts[4].amount = -p.saved;
    WidePlans out;

    // Growing plan: K = (rm - gm) / (1 - M^(Y+3)), rm - gm =
    // -(1 + rm) expm1(ln M / 12); at equal rates its limit (1 + rm) / n.
    Exponent perDollar;
    if (p.growth == p.ret) {
        perDollar = logarithms({b / 12, -lnMonths});
    } else {
        const Wide E = (years + 3) * L;
        // |1 - M^(Y+3)| = e^max(E, 0) (1 - e^-|E|).
        const Wide lnRates = std::log(std::fabs(std::expm1(L / 12))), lnSum = std::log(-std::expm1(-std::fabs(E)));
        perDollar = logarithms({b / 12, lnRates, -lnSum});
        for (int j = 0; j < 4; ++j) parts[j].power = exponent({E > 0 ? (j - 3) * L : (years + j) * L});
        parts[4].power = exponent({E > 0 ? -E : 0});
    }
    out.growing = wideSaving(perDollar, parts);

    // Level plan: K = rm / (1 - (1 + rm)^-(Y+3)), or 1 / n at a return of 0.
    if (p.ret == 0) {
        perDollar = logarithms({-lnMonths});
        for (int j = 0; j < 4; ++j) parts[j].power = exponent({(years + j) * L});
        parts[4].power = {};
    } else {
        const Wide B = (years + 3) * b;
        // |1 - (1 + R)^-(Y+3)| = e^max(-B, 0) (1 - e^-|B|). Below a return
        // of 0 the years' M^(Y+j) (1 + R)^(Y+3) are (1 + G)^(Y+j)
        // (1 + R)^(3-j), unless M is 1: then the shortfall is exactly four
        // years' cost less the amount saved.
        const Wide lnRate = std::log(std::fabs(std::expm1(b / 12))), lnSum = std::log(-std::expm1(-std::fabs(B)));
        if (B < 0 && p.growth != p.ret) {
            perDollar = logarithms({lnRate, -lnSum});
            for (int j = 0; j < 4; ++j) parts[j].power = exponent({(years + j) * a, (3 - j) * b});
            parts[4].power = exponent({B});
        } else {
            perDollar = logarithms({lnRate, -lnSum, std::min(B, 0.0L)});
            for (int j = 0; j < 4; ++j) parts[j].power = exponent({(years + j) * L});
            parts[4].power = {};
        }
    }
    out.level = wideSaving(perDollar, parts);
    return out;
}

}  // namespace

Verdict solveCollegePlan(const CollegePlan& p, CollegeSavings& s) {
    const double Y = p.years;
    const double rm = monthlyFactor(p.ret) - 1;
    const double gm = monthlyFactor(p.growth) - 1;

    // Each figure's plain form is kept where it is a normal double; else
    // the long-double form, which reaches past 1e4900 and starts from the
    // rates' own digits, where 1 + 0.01 x rate near -100% has lost them.
    const double grown = std::pow(1 + 0.01 * p.growth, Y);
    double first = p.cost * grown;
    const WideFigure wideFirst = wideFirstYear(p);
    if (!(std::isfinite(first) && grown >= DBL_MIN)) first = wideFirst.value;
    if (!std::isfinite(first)) {
        // Only a growing cost grows past the largest double: many years, or
        // a cost growing fast.
        if (Y > 100) return {3, "Please choose fewer years until college."};
        return {2, "Please choose a smaller growth rate of cost."};
    }

    const double M = (1 + 0.01 * p.growth) / (1 + 0.01 * p.ret);
    // M to the first college year and to the fourth: the others lie between.
    const double firstYear = std::pow(M, Y), fourthYear = std::pow(M, Y + 3);
    const double lowPower = std::min(firstYear, fourthYear);
    const double C = p.cost * (firstYear + std::pow(M, Y + 1) + std::pow(M, Y + 2) + fourthYear);
    const WidePlans wide = widePlans(p);
    Plans plans;
    bool done = std::isfinite(C) && std::isfinite(C - p.saved) && lowPower >= DBL_MIN;
    if (done) {
        plans = savingsFor(C - p.saved, rm, gm, Y);
        done = std::isfinite(plans.level) && std::isfinite(plans.growing);
    }
    if (!done) {
        // The four years' value today or the shortfall past the range of
        // doubles, a power below where doubles keep their digits, savings
        // that a product on the way takes past it, or roundings past the
        // digits shown.
        for (const WideSaving& plan : {wide.growing, wide.level}) {
            if (plan.held()) continue;
            // The savings scale with the shortfall: the amount saved when it
            // is the larger part, or nearly cancels the four years' value.
            if (std::isfinite(plan.value) || plan.savedLarger)
                return {4, "Please choose an amount already saved closer to 0."};
            // A cost that does not grow faster than the return is worth no
            // more than four years' cost today: then the cost itself is too
            // large. Else the powers over the years: many years, or a cost
            // growing much faster than the return.
            if (!(M > 1)) return {1, "Please choose a smaller current cost."};
            if (Y > 100) return {3, "Please choose fewer years until college."};
            return {2, "Please choose a smaller growth rate of cost."};
        }
        plans = {wide.growing.value, wide.level.value};
    }
    // A plan that overflows its denominator tends to no saving at all; keep
    // it from showing as "-0.00".
    s = {first, plans.level + 0.0, plans.growing + 0.0};
    return {};
}

}  // namespace planning
