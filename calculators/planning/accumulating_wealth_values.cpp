#include "calculators/planning/accumulating_wealth_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "calculators/numeric/root_finder.h"
#include "calculators/numeric/rounding.h"
#include "calculators/numeric/wide_range.h"

namespace planning {

double monthlyFactor(double annualPercent) { return std::pow(1.0 + 0.01 * annualPercent, 1.0 / 12.0); }

double annualPercent(double monthlyFactor) { return 100.0 * (std::pow(monthlyFactor, 12.0) - 1.0); }

Verdict checkHorizon(double years) {
    if (years < 0) return {1, "The planning horizon cannot be negative!"};
    if (years < 1) return {1, "Please plan over a horizon of at least one year."};
    if (fractional(years)) return {1, "Please choose an integer (whole) number for the horizon."};
    if (years > static_cast<double>(kMaxHorizonYears)) return {1, "Please plan over a horizon of at most 1,000 years."};
    return {};
}

namespace {

// Once a first step has overshot the root, a Newton step on these sums of
// powers cuts the miss by about a factor e until it nears the root, so even
// a first step that lands near the top of the doubles settles within about
// 750 steps. Plans of up to 60 years take from a few to about 700 steps.
constexpr int kNewtonSteps = 1000;

// Bisection range of the log of a monthly growth factor: from about -100%
// to a factor whose twelfth power is still a double.
constexpr double kLogRateSpan = 50;
// Width at which the bisection stops: finer than a factor near 1 can hold.
constexpr double kLogResolution = 1e-16;
// Lowest log of a monthly factor the search on ln F reaches. A plan's ln F
// moves by at most its 12,000 months times the log of a factor a box holds
// (about 60), plus the logs of two amounts (1,500 at most), as the factor
// goes from 1 to a root: every root of such a plan lies above it.
constexpr double kLowestLogFactor = -1e6;

// ln of the monthly factor of the largest rate a box can hold: a root above
// it has no annual rate to show.
double logFactorTop() { return std::log(monthlyFactor(DBL_MAX)); }

// Months that Newton's steps on F may sum before the steps on ln F take
// over: about 25 steps of a 1,000-year plan (well under a millisecond), and
// every step of a plan of up to 30 years (at most some 750 steps of 360
// months), however many it takes.
constexpr Int64 kMonthsBeforeLogSteps = 300000;
// Values of F the bisection takes, about: from the width of its range down
// to kLogResolution.
constexpr Int64 kBisectionValues = 64;
// Steps on ln F at most. ln F is convex in ln a and nearly straight where
// the sums are long: from any point a few dozen steps reach the band.
constexpr int kLogSteps = 100;
// Steps on ln F inside the band at most: from the band's edge, Newton's
// steps reach the root to the last digits in three or four.
constexpr int kStepsOnToRoot = 8;

// The plan's F (with its slope) and ln F as functions of the factor a and of
// u = ln a, the target, the most months a value of F sums, and whether
// neighbouring factors can share one value of F.
struct Problem {
    const std::function<ValueSlope(double)>& f;
    const std::function<double(double)>& lnF;
    double target;
    Int64 months;
    bool sharesValues;
};

// Newton on ln F against u = ln a, from `from`, until F itself comes within
// the band: the factor where it does, or nothing. F is a sum of powers of a
// with positive coefficients, so ln F is convex in u: after its first step
// each one comes nearer the target, and one that does not ends the search.
// Where F or its slope passes the largest double, ln F comes from its logs
// and its slope is taken as `months`, the highest power in F: taken too
// steep, a step from above the target cannot pass the root.
std::optional<double> logNewton(const Problem& pb, const std::function<bool(double)>& close, double from) {
    const double lnTarget = std::log(pb.target);
    double a = from, F = 0;  // the factor last tried and F there
    double rising = 0;       // the sign of F's slope, once known
    auto sample = [&](double u) {
        a = std::exp(u);
        const ValueSlope v = pb.f(a);
        F = v.value;
        const double lnAt = F == HUGE_VAL ? pb.lnF(u) : std::log(F);
        if (std::isfinite(v.slope) && F < HUGE_VAL) {
            if (v.slope != 0) rising = v.slope > 0 ? 1 : -1;
            return roots::Sample{lnAt - lnTarget, a * v.slope / F};
        }
        return roots::Sample{lnAt - lnTarget, rising * static_cast<double>(pb.months)};
    };
    // Inside the band the steps go on to the root itself while they come
    // nearer, so that carryToRoot starts next to it: F's slope may have passed
    // the largest double there, and carryToRoot would then have no Newton step
    // to guide it.
    double lastMiss = HUGE_VAL;
    std::optional<double> inBand;  // the last factor inside the band
    int stepsInBand = 0;
    const std::optional<double> u = roots::newton(
        sample,
        [&](int step, double, double miss) {
            const bool nearer = std::fabs(miss) < lastMiss;
            lastMiss = std::fabs(miss);
            if (close(F - pb.target)) {
                if ((inBand && !nearer) || ++stepsInBand > kStepsOnToRoot) return roots::Judgement::Accept;
                inBand = a;
                return roots::Judgement::Continue;
            }
            if (step >= 2 && !nearer) return roots::Judgement::GiveUp;
            return roots::Judgement::Continue;
        },
        {.start = std::log(from), .tests = kLogSteps});
    if (u) return a;
    return inBand;
}

// Newton, then bisection on F: the factor at which F meets the target,
// carried from the point the tolerance accepts on to the root it stands for.
//
// Newton's steps on F are slow where its first step overshoots far: each
// later one then moves ln a by about 1 / months, some 640 steps of 12,000
// months for a 1,000-year plan. Once they have summed
// kMonthsBeforeLogSteps months, steps on ln F take over; should those find
// nothing, the steps on F go on from where they stood, as if never paused.
// Where the steps on F find nothing and the bisection would pass that many
// months, steps on ln F from the start go first, unless neighbouring
// factors can share F's value: several of them may then meet the target
// exactly, and the bisection, which is fast enough, keeps landing on the
// one it always has. Either way the point accepted lies in the band.
std::optional<double> solveMonotoneFactor(const Problem& pb, double relTol, double start) {
    const double target = pb.target;
    const double tol = relTol * target;
    auto close = [tol](double miss) { return std::fabs(miss) <= tol; };
    Int64 summed = 0;  // months summed by the steps on F
    auto sample = [&](double factor) {
        const ValueSlope v = pb.f(factor);
        summed += v.months;
        return roots::Sample{v.value - target, v.slope};
    };

    double lastMiss = HUGE_VAL;
    int tested = 0;  // points judged before the pause
    std::optional<double> paused;
    auto rule = [&](int step, double at, double miss) {
        step += tested;
        if (close(miss)) return roots::Judgement::Accept;
        if (step >= 2 && !(std::fabs(miss) < lastMiss)) return roots::Judgement::GiveUp;
        if (!paused && summed > kMonthsBeforeLogSteps) {
            paused = at;
            tested = step;
            return roots::Judgement::GiveUp;
        }
        lastMiss = std::fabs(miss);
        return roots::Judgement::Continue;
    };
    const roots::NewtonPlan plan{.start = start, .tests = kNewtonSteps, .floor = 0, .halveAtFloor = false};
    std::optional<double> x = roots::newton(sample, rule, plan);
    if (!x && paused) {
        x = logNewton(pb, close, *paused);
        if (!x)
            x = roots::newton(sample, rule,
                              {.start = *paused, .tests = kNewtonSteps - tested, .floor = 0, .halveAtFloor = false});
    }
    if (!x && !paused && !pb.sharesValues && summed + kBisectionValues * pb.months > kMonthsBeforeLogSteps)
        x = logNewton(pb, close, start);
    if (!x) {
        auto missAt = [&](double u) { return pb.f(std::exp(u)).value - target; };
        const std::optional<double> u = roots::bisect(
            missAt, close, {.grid = {-kLogRateSpan, kLogRateSpan}, .firstInBand = false, .width = kLogResolution});
        // Where the sums overflow the bracket closes on a jump, not on a root.
        if (!u || !close(missAt(*u))) return std::nullopt;
        x = std::exp(*u);
    }
    // The tolerance only tells that a root lies near (0.1% of the wealth is
    // several hundredths of a rate): the figure shown is the root's own.
    // F is monotone: it turns nowhere, and a point where it only comes
    // near the target is left to the tolerance.
    return roots::carryToRoot(sample, close, [&](double, double miss) { return close(miss); }, *x, 0).value_or(*x);
}

}  // namespace

SolvedRate solveAnnualRate(const std::function<ValueSlope(double)>& f, const std::function<double(double)>& lnF,
                           double target, double relTol, double start, Int64 months, bool sharesValues) {
    // A root above -100% is shown as its percent rounds, -100 itself where
    // 1 + r is below what the percent can tell from 0.
    if (const std::optional<double> a = solveMonotoneFactor({f, lnF, target, months, sharesValues}, relTol, start)) {
        const double annual = annualPercent(*a);
        if (std::isfinite(annual)) return {annual};
    }
    // Newton and its bisection work on F itself, which can leave the range
    // of doubles (or keep too few digits, for amounts below the normal
    // doubles) before it reaches the target: the bisection again on ln F,
    // which is a number for any factor, from far below -100% up to the
    // largest rate a box holds.
    const double lnTarget = std::log(target);
    auto missAt = [&](double u) { return lnF(u) - lnTarget; };
    // F within relTol x target: its log within about relTol of the target's.
    auto close = [relTol](double miss) { return std::fabs(std::expm1(miss)) <= relTol; };
    const double top = logFactorTop();
    const std::optional<double> u = roots::bisect(
        missAt, close, {.grid = {kLowestLogFactor, top}, .firstInBand = false, .width = kLogResolution});
    if (u && close(missAt(*u))) {
        // A grid end may lie in the band: on to the root, stepping outward
        // from u (ln F has no slope at hand), below the largest rate.
        const double root = roots::carryToRoot([&](double v) { return roots::Sample{missAt(v), NAN}; }, close,
                                          [&](double, double miss) { return close(miss); }, *u, -HUGE_VAL, top)
                                .value_or(*u);
        const double annual = annualPercent(std::exp(root));
        return {std::isfinite(annual) ? annual : annualPercent(std::exp(*u))};
    }
    // F is monotone: where it still lies on the same side of the target at
    // both ends, but nearer it at the top, only a rate past the largest a
    // box holds could meet it.
    const double low = missAt(kLowestLogFactor), high = missAt(top);
    return {std::nullopt, (low < 0) == (high < 0) && std::fabs(high) < std::fabs(low)};
}

double lnPowerSum(double lnX, double lnY, Int64 n) {
    const double top = std::max(lnX, lnY);
    const double q = std::exp(std::min(lnX, lnY) - top);
    double sum = 0, p = 1;  // p = q^j
    for (Int64 j = 0; j < n && p > 0; ++j) {
        sum += p;
        p *= q;
    }
    return static_cast<double>(n - 1) * top + std::log(sum);
}

double lnSavingFactor(double lnA, double lnB, Int64 months) {
    // a times the sum over k = 1..months of a^(k - 1) b^(months - k).
    return lnA + lnPowerSum(lnA, lnB, months);
}

SavingFactor savingFactor(double a, double b, Int64 months) {
    // Month by month: T(n) = a (T(n - 1) + b^(n - 1)), the balance a month
    // after the n-th deposit; the slopes follow the same recurrence. Every
    // term is positive, so an overflow gives infinity and never NaN; and
    // once T has overflowed it stays there, and the slopes, which nobody
    // reads beside an infinite value, are taken to overflow with it.
    double T = 0, dR = 0, dG = 0;
    double p = 1;   // b^(n - 1)
    double dp = 0;  // its derivative, (n - 1) b^(n - 2)
    for (Int64 n = 1; n <= months; ++n) {
        if (T == HUGE_VAL) return {HUGE_VAL, HUGE_VAL, HUGE_VAL};
        dR = T + p + a * dR;
        dG = a * (dG + dp);
        T = a * (T + p);
        dp = dp * b + p;
        p *= b;
    }
    return {T, dR, dG};
}

bool reachesWithinRounding(double value, double target, double rounding) {
    return !(target - value > rounding + calc::kUnitRoundoff * (value + target));
}

Int64 monthsToReach(double saving, double a, double b, double wealth) {
    double B = saving;  // the balance just after today's deposit
    double deposit = saving;
    // Added up in doubles, the balance can fall a hair short of a target it
    // meets: 49 deposits of 1485.10 sum to 72,769.90 less 1.5e-11. errB
    // bounds the rounding of the sum so far and errDeposit that of the
    // deposit, each operation rounding by at most kUnitRoundoff of its
    // result; the two amounts were rounded once more when typed. Within all
    // that, the target is reached.
    double errB = 0, errDeposit = 0;
    Int64 n = 0;
    while (!reachesWithinRounding(B, wealth, errB)) {
        if (n == kMaxMonths) return -1;
        ++n;
        deposit *= b;
        errDeposit = errDeposit * b + calc::kUnitRoundoff * deposit;
        const double grown = B * a;
        B = grown + deposit;
        errB = errB * a + calc::kUnitRoundoff * (grown + B) + errDeposit;
    }
    return n;
}

Verdict checkSavingPlan(const SavingPlan& p, Int64 choice) {
    if (choice != kSaveHorizon) {
        Verdict h = checkHorizon(p.horizon);
        if (!h.accepted()) return h;
    }
    if (choice != kSaveSaving && p.saving <= 0)
        return {2, "You won't accumulate wealth unless your savings are positive."};
    if (choice != kSaveGrowth && p.growth <= -100) return {3, "Please choose a growth rate larger than -100%."};
    if (choice != kSaveReturn && p.ret <= -100) return {4, "Please choose a rate of return larger than -100%."};
    if (choice != kSaveWealth && p.wealth <= 0)
        return {5, "Please choose a positive value for wealth at the end of the horizon."};
    return {};
}

Verdict solveSavingPlan(SavingPlan& p, Int64 choice) {
    const Int64 N = choice == kSaveHorizon ? 0 : toInt64(12 * p.horizon);
    const double X = p.saving;
    const double W = p.wealth;
    const double a = choice == kSaveReturn ? 1 : monthlyFactor(p.ret);
    const double b = choice == kSaveGrowth ? 1 : monthlyFactor(p.growth);

    switch (choice) {
    case kSaveWealth: {
        const double S = savingFactor(a, b, N).value;
        double wealth = X * S;
        // The sum past the range of doubles, or below where they keep their
        // digits, while the wealth itself may be an ordinary number.
        if (!std::isfinite(wealth) || S < DBL_MIN) wealth = calc::timesExp(X, lnSavingFactor(std::log(a), std::log(b), N));
        if (!std::isfinite(wealth)) {
            // Where the sum is a number, the saving makes the wealth too
            // large; else the larger of the two rates drives the powers out
            // of range.
            if (std::isfinite(S)) return {2, "Please choose a smaller monthly saving."};
            if (p.growth > p.ret)
                return {3, "Please choose a smaller growth rate of saving."};
            return {4, "Please choose a smaller rate of return."};
        }
        p.wealth = wealth;
        return {};
    }
    case kSaveSaving: {
        const double S = savingFactor(a, b, N).value;
        double saving = W / S;
        if (!std::isfinite(saving) || !std::isfinite(S) || S < DBL_MIN)
            saving = calc::timesExp(W, -lnSavingFactor(std::log(a), std::log(b), N));
        if (!std::isfinite(saving)) {
            // A shorter horizon leaves the sum larger; over one year only a
            // smaller wealth will do.
            if (p.horizon > 1) return {1, "The saving is too large to compute; please choose a shorter horizon."};
            return {5, "Please choose a smaller wealth at the end of the horizon."};
        }
        p.saving = saving;
        return {};
    }
    case kSaveHorizon: {
        const Int64 n = monthsToReach(X, a, b, W);
        if (n < 0) return {5, "Please choose a wealth that is reached within 1,000 years."};
        p.horizon = static_cast<double>(n) / 12.0;
        return {};
    }
    case kSaveGrowth: {
        // With the growth rate near -100% only the first deposit is left,
        // grown for the whole horizon: below that no growth rate will do.
        if (X * std::pow(a, static_cast<double>(N)) >= W)
            return {5, "Please choose a wealth larger than the first deposit grows to."};
        const SolvedRate growth = solveAnnualRate(
            [&](double bb) {
                const SavingFactor f = savingFactor(a, bb, N);
                return ValueSlope{X * f.value, X * f.slopeG, N};
            },
            [&](double u) { return std::log(X) + lnSavingFactor(std::log(a), u, N); }, W, 0.001, a, N, false);
        if (growth.pastLargest) return {5, "Please choose a smaller wealth at the end of the horizon."};
        if (!growth.annual) return {5, "No growth rate of saving can be found that gives this wealth."};
        p.growth = *growth.annual;
        return {};
    }
    case kSaveReturn: {
        const SolvedRate ret = solveAnnualRate(
            [&](double aa) {
                const SavingFactor f = savingFactor(aa, b, N);
                return ValueSlope{X * f.value, X * f.slopeR, N};
            },
            [&](double u) { return std::log(X) + lnSavingFactor(u, std::log(b), N); }, W, 0.001, b, N, false);
        if (ret.pastLargest) return {5, "Please choose a smaller wealth at the end of the horizon."};
        if (!ret.annual) return {5, "No rate of return can be found that gives this wealth."};
        p.ret = *ret.annual;
        return {};
    }
    default:
        return {};
    }
}

}  // namespace planning
