#include "calculators/timevalue/loan_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "calculators/numeric/geometric_sums.h"
#include "calculators/numeric/level_rate.h"
#include "calculators/numeric/root_finder.h"
#include "calculators/numeric/rounding.h"
#include "calculators/numeric/scaled_level_rate.h"
#include "calculators/shown_span.h"
#include "calculators/numeric/typed_amounts.h"
#include "calculators/timevalue/level_payments.h"
#include "calculators/numeric/wide_range.h"
#include "framework/text.h"
#include "screens/formatting.h"

namespace timevalue {

namespace {

// The share of a payment that the first period's interest takes, q = i
// amount / X with i = R / (100 K), where 0.01 R amount or K X passes the
// range of the doubles: the rate a period times the amount over the
// payment, each a double; from logarithms (whose rounding, some 1e-13 of q,
// can say q >= 1 for payments that cover the interest) only where that
// ratio itself passes the doubles or vanishes. `error` receives a bound
// on its rounding, as a share of q.
double interestShare(double amount, double R, double K, double X, double& error) {
    constexpr double u = calc::kUnitRoundoff;
    const double q = (0.01 * R / K) * (amount / X);
    // Four roundings, and 0.01's own.
    error = 3 * u;
    if (std::isfinite(q) && q != 0) return q;
    const double lnR = std::log(std::fabs(0.01 * R)), lnA = std::log(amount), lnK = std::log(K), lnX = std::log(X);
    error = 3 * u * (std::fabs(lnR) + std::fabs(lnA) + std::fabs(lnK) + std::fabs(lnX) + 2);
    return std::copysign(std::exp(lnR + lnA - lnK - lnX), R);
}

// Rates a period below this in size take the duration's form without
// cancelling: above it the closed form's loss, some 2^-52 / ip^2 of a period
// from the digits of ip that 1 + ip drops, stays below 1e-12 of a period.
constexpr double kNearZeroRate = 1e-2;

// (e^-x - 1 + x) / x^2, to the last digits also near 0, where its series
// 1/2 - x/6 + x^2/24 - ... is summed.
double expm1Rest(double x) {
    if (std::fabs(x) > 1) return (std::expm1(-x) + x) / (x * x);
    double term = 0.5, sum = 0;
    for (int k = 2; k < 40 && sum + term != sum; ++k) {
        sum += term;
        term *= -x / (k + 1);
    }
    return sum;
}

// A number as a pair of doubles, hi + lo, times 2^exponent, with hi in
// [0.5, 1): some 106 bits, and no end of the range on the way.
struct Wide {
    double hi = 0, lo = 0;
    long exponent = 0;
};

Wide wide(double hi, double lo, long exponent) {
    const double sum = hi + lo, rest = lo - (sum - hi);
    int e = 0;
    const double f = std::frexp(sum, &e);
    return {f, std::ldexp(rest, -e), exponent + e};
}

Wide times(const Wide& a, const Wide& b) {
    const double p = a.hi * b.hi;
    const double rest = std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
    return wide(p, rest, a.exponent + b.exponent);
}

// Whether N payments X are worth more than `amount` at -100% a year, a
// rate of -1/K a period (K >= 2), where their value is X K (w^N - 1) with
// w = K / (K - 1). A root that shows as -100.00% can lie so close to -100%
// that the difference is below the rounding of the value in doubles (925,236
// repaid by 28 payments of 0.0017233863537139693 twice a year are worth 6e-16
// of the amount more there), so it is told in wider arithmetic. Where even
// that leaves it open, the payments are worth the amount exactly (two
// payments of 100 a half-year for 600, or one of 18.6539 a third of a year
// for 27.98085): a value built from doubles that differs from the amount
// differs by more, unless made to hide below it.
bool worthMoreAtMinusHundred(double amount, double K, double N, double X) {
    // w = K / (K - 1), K - 1 itself as a pair where K is past 2^53.
    const double d = K - 1, dRest = (K - d) - 1;
    const double q = K / d;
    const double qRest = (std::fma(-q, d, K) - q * dRest) / d;
    Wide base = wide(q, qRest, 0), power = wide(1, 0, 0);
    for (double e = N; e >= 1; e = std::floor(e / 2)) {
        if (std::fmod(e, 2) == 1) power = times(power, base);
        base = times(base, base);
    }
    // Less 1 where it counts; the share of the value that the rounding of
    // the power may take grows by w^N / (w^N - 1) with it.
    double grows = 1;
    if (power.exponent < 120) {
        const double hi = std::ldexp(power.hi, static_cast<int>(power.exponent));
        const double lo = std::ldexp(power.lo, static_cast<int>(power.exponent));
        const auto [less, rest] = calc::twoSum(hi, -1);
        grows = hi / (less + (rest + lo));
        power = wide(less, rest + lo, 0);
    }
    int e = 0;
    const double kx = std::frexp(K, &e);
    Wide value = times(power, wide(kx, 0, e));
    const double xf = std::frexp(X, &e);
    value = times(value, wide(xf, 0, e));
    const double af = std::frexp(amount, &e);
    const long shift = value.exponent - e;
    if (shift > 2) return true;
    if (shift < -2) return false;
    const double hi = std::ldexp(value.hi, static_cast<int>(shift)), lo = std::ldexp(value.lo, static_cast<int>(shift));
    const auto [apart, rest] = calc::twoSum(hi, -af);
    const double gap = apart + (rest + lo);
    // In units of 2^e: each product rounds within a few units of 2^-106, the
    // power's error grows N times that of w.
    const double rounding = (N + 64) * 0x1p-102 * grows * (std::fabs(hi) + af);
    return gap > rounding;
}

// Whether N payments X add up to the amount as typed (14 x 2.55 = 35.70).
bool repaidAtZero(double amount, double N, double X) {
    return calc::Decimal(N) * calc::Decimal(X) == calc::Decimal(amount);
}

// The payments that repay the amount at 0%, a last part-payment counting as
// a whole one: amount / X, taken from the decimals typed where that lies
// near a whole number (35.70 / 2.55 is 14, though 14.000000000000002 in
// doubles). The quotient of the doubles lies within a few units of its last
// place of the decimals' one, so the count is the whole number nearest it
// or the next. A subnormal amount or payment keeps so few digits that its
// decimal lies far from its double (1.023e-321 is 207 units of the
// smallest double, 1.0227e-321): there the table, which pays the doubles
// off exactly, decides, from the sign of amount - nearest X, exact to the
// last unit among those doubles.
double paymentsAtZero(double amount, double X) {
    const double S = amount / X;
    if (!(S < 0x1p40)) return S == std::floor(S) ? S : std::ceil(S);
    const double nearest = std::max(1.0, Round(S));
    if (amount < DBL_MIN || X < DBL_MIN) return std::fma(-nearest, X, amount) > 0 ? nearest + 1 : nearest;
    return calc::Decimal(amount) > calc::Decimal(nearest) * calc::Decimal(X) ? nearest + 1 : nearest;
}

// The number of payments that repays the amount at a rate other than 0%,
// S = -ln(1 - q) / ln(1 + i) with i = R / (100 K) and q = i amount / X, and
// a bound on its rounding; 0 where the whole number S rounds up to is
// settled.
struct PaymentsNeeded {
    double S, error;
};

// 1 - q for a share q = amount R / (100 K X) above one half, as typed:
// (100 K X - R amount) / (100 K X) from the decimals, so that it agrees with
// the check that the payments cover the interest, which compares the same
// products. Both are scaled, exactly, to near 1 (100 K X can pass the ends
// of the doubles) and then rounded, and their quotient with them: 3u in
// all, or NaN where 1 - q is too small for a normal double.
double shareLeft(double amount, double R, double K, double X) {
    const calc::Decimal owed = calc::Decimal(100) * calc::Decimal(K) * calc::Decimal(X);
    const calc::Decimal left = owed - calc::Decimal(R) * calc::Decimal(amount);
    const int e = std::ilogb(K) + std::ilogb(X) + 7;
    const calc::Decimal scale = calc::Decimal(std::ldexp(1.0, -e / 2)) * calc::Decimal(std::ldexp(1.0, e / 2 - e));
    const double leftScaled = (left * scale).toDouble();
    return std::fabs(leftScaled) >= DBL_MIN ? leftScaled / (owed * scale).toDouble() : NAN;
}

// amount / X - n for the whole number n nearest amount / X: as typed where
// both are normal doubles (47.95 / 0.35 is 137, though 137.00000000000003
// in doubles), from the doubles where one is subnormal (its decimal names
// the double and has more digits than it). Its sign is exact; its size
// within 2u of it and, from the doubles, DBL_TRUE_MIN / X.
double quotientPast(double amount, double X, double n) {
    if (amount >= DBL_MIN && X >= DBL_MIN)
        return (calc::Decimal(amount) - calc::Decimal(n) * calc::Decimal(X)).toDouble() / X;
    return std::fma(-n, X, amount) / X;
}

// The number of payments where the products on the way pass the largest
// double (K X) or vanish, or a rate or share lies among the subnormal
// doubles. Any positive loan takes some payments; the share of a payment
// that the first interest takes, q = i amount / X, is formed apart, and
// the count it gives is settled: its rounding is weighed below.
PaymentsNeeded neededApart(double amount, double R, double K, double X) {
    const double i = 0.01 * R / K;
    const double lnRate = std::log1p(i);
    double error = 0;
    const double q = lnRate == 0 ? 0 : interestShare(amount, R, K, X, error);
    // A rate a period and a share so small that the interest moves the count
    // less than a quotient of two decimals below 100,001 can lie from a whole
    // number without being one: amount / X payments, and where that is
    // whole, one more at a positive rate for what the interest leaves over,
    // none at a negative one.
    if (std::fabs(i) < 1e-40 && std::fabs(q) < 1e-40) {
        const double r = amount / X, nearest = Round(r);
        if (!(r < 0x1p40)) return {r, 0};
        const double past = quotientPast(amount, X, nearest);
        if (past != 0) return {past > 0 ? nearest + 0.5 : nearest - 0.5, 0};
        return {R > 0 ? nearest + 0.5 : nearest, 0};
    }
    // A share past the largest double (payments a vanishing part of a loan
    // at a negative rate) has ln(1 - q) = ln(-q) + ln(1 - 1/q): the first is
    // the sum of the logarithms q was formed from, the second lies below its
    // rounding.
    const bool pastDoubles = q == -INFINITY;
    const double lnLeft = pastDoubles
                              ? std::log(std::fabs(0.01 * R)) + std::log(amount) - std::log(K) - std::log(X)
                              : std::log1p(-q);
    const double needed = -lnLeft / lnRate;
    if (q == 0) return {needed, 0};  // an amount that vanishes beside the payment
    // The count moves by the rounding of the rate a period, and by that of q
    // times q / ((1 - q) ln(1 - q)), large near q = 1 (payments that barely
    // cover the interest), 1 / ln(1 - q) past the doubles; below the normal
    // doubles each keeps only a few digits. Where that leaves the whole
    // number of payments open (at least one), it is not told.
    const double rateError = DBL_EPSILON + DBL_TRUE_MIN / std::fabs(i);
    const double shareError = error + (pastDoubles ? 0 : DBL_TRUE_MIN / std::fabs(q));
    const double moves =
        pastDoubles ? 1 / std::fabs(lnLeft) : std::fabs(q / ((1 - q) * std::log1p(-q)));
    const double spread = needed * (shareError * moves + rateError + DBL_EPSILON);
    auto count = [](double v) { return std::max(1.0, std::ceil(v)); };
    return {count(needed - spread) == count(needed + spread) ? needed : NAN, 0};
}

PaymentsNeeded paymentsNeeded(double amount, double R, double K, double X) {
    constexpr double u = calc::kUnitRoundoff;
    const double i = 0.01 * R / K;
    if (R == 0) return {amount / X, 0};
    // ln(1 + i) and ln(1 - q) from the rate and the share themselves, so that
    // neither loses the digits that 1 + i or 1 - q would drop (at 6% paid
    // 10^10 times a year, 1 + i keeps 4 digits of i). Below -50% a period
    // (one payment a year) 1 + i is (100 + R) / 100 as typed; above a share
    // of one half 1 - q comes from shareLeft.
    const double q = 0.01 * amount * R / (K * X);
    const double lnGrowth =
        i < -0.5 ? std::log((calc::Decimal(100) + calc::Decimal(R)).toDouble() / 100) : std::log1p(i);
    const double lnLeft = q > 0.5 ? std::log(shareLeft(amount, R, K, X)) : std::log1p(-q);
    const double S = -lnLeft / lnGrowth;
    // Products below the normal doubles (amounts among the subnormal ones)
    // have lost their digits, and S with them.
    const bool fewDigits = std::fabs(0.01 * amount) < DBL_MIN || std::fabs(0.01 * amount * R) < DBL_MIN ||
                           K * X < DBL_MIN || std::fabs(i) < DBL_MIN || std::fabs(q) < DBL_MIN;
    if (S > 0 && std::isfinite(S) && !fewDigits) {
        // The rounding of S as a share of it, against S as typed (each box
        // holds its decimal to u/2 of it): each logarithm within a unit of
        // its last place, 2u, and the quotient u. i = 0.01 R / K carries two
        // roundings, 0.01's own (0.19u) and R's and K's from the decimals,
        // 3.2u of i, which moves ln(1 + i) by 3.2u |i / (1 + i)|, at most
        // 3.2u above -50% a period; below it (100 + R) / 100 rounds twice.
        // q, four roundings, 0.01's and four boxes', 6.2u of q, moves
        // ln(1 - q) by 6.2u |q / (1 - q)|, at most 6.2u up to q = 1/2;
        // above it shareLeft's 3u of 1 - q move it by as much. Each is
        // taken a little larger for the terms of higher order.
        const double growthError = i < -0.5 ? 2.01 * u : 3.3 * u * std::fabs(i / (1 + i));
        const double leftError = q > 0.5 ? 3.01 * u : 6.3 * u * std::fabs(q / (1 - q));
        return {S, S * (5 * u + growthError / std::fabs(lnGrowth) + leftError / std::fabs(lnLeft))};
    }
    return neededApart(amount, R, K, X);
}

// S - n for a count S near the whole number n where the interest moves the
// count by little (a rate a period and a share q = i amount / X below
// 2^-20): S = (amount / X) F with F = ln(1 - q) / (-q) over ln(1 + i) / i,
// so S - n = (amount / X - n) + (amount / X)(F - 1), the first part as typed
// (quotientPast) and F - 1 from its series, the sum over k of
// (q^k - (-i)^k) / (k + 1) over ln(1 + i) / i; q and i have one sign, so the
// first term, (q + i) / 2, holds the rest to within 2^-80 past the fourth.
// Each part is then within a few units of its last place: `error` receives
// a bound on the rounding.
double pastWhole(double amount, double R, double K, double X, double n, double& error) {
    constexpr double u = calc::kUnitRoundoff;
    const double i = 0.01 * R / K, q = 0.01 * amount * R / (K * X);
    const double apart = quotientPast(amount, X, n);
    double rest = 0, qk = 1, ik = 1;
    for (int k = 1; k <= 4; ++k) {
        qk *= q;
        ik *= -i;
        rest += (qk - ik) / (k + 1);
    }
    const double growth = 1 - i / 2 + i * i / 3;  // ln(1 + i) / i
    const double interest = (amount / X) * (rest / growth);
    // X lies within u/2 of X as typed; q and i carry 6.2u and 3.2u, the
    // series, the quotients and the product some 6u more.
    error = 3 * u * std::fabs(apart) + DBL_TRUE_MIN / X + 20 * u * std::fabs(interest);
    return apart + interest;
}

// The whole number of payments that repays the amount at a rate other than
// 0%: S = loanPaymentsNeeded where it is whole, else the next whole number.
// S is whole also where it lies within its rounding of one (5,500 repaid by
// 3,600 a year at 20% takes 2 payments, which the doubles make
// 2.0000000000000004): a whole count as typed. Where the interest moves the
// count by less than that rounding (1,000 repaid by 5 at 1e-15% a period
// takes 201 payments, S = 200 + 2e-13), S is told from the whole number by
// its parts. Where the rounding leaves two whole numbers open, the count is
// not told.
double wholeOrNext(double amount, double R, double K, double X) {
    const PaymentsNeeded needed = paymentsNeeded(amount, R, K, X);
    const double S = needed.S;
    if (!(needed.error < 0.5)) return NAN;
    const double nearest = Round(S);
    if (nearest >= 1 && needed.error > 0 && std::fabs(S - nearest) <= needed.error) {
        const double i = 0.01 * R / K, q = 0.01 * amount * R / (K * X);
        if (!(std::fabs(i) <= 0x1p-20 && std::fabs(q) <= 0x1p-20)) return nearest;
        double error = 0;
        const double past = pastWhole(amount, R, K, X, nearest, error);
        return past > error ? nearest + 1 : nearest;
    }
    return S == std::floor(S) ? S : std::ceil(S);
}

}  // namespace

double annuityFactor(double i, double N) { return i == 0 ? N : -std::expm1(-N * std::log1p(i)) / i; }

double loanAmount(double R, double K, double N, double X) {
    const double i = 0.01 * R / K;
    return R == 0 ? N * X : toCents(X * annuityFactor(i, N));
}

double loanPayment(double amount, double R, double K, double N) {
    const double i = 0.01 * R / K;
    if (R != 0) return toCents(amount / annuityFactor(i, N));
    // At 0% the payment is the amount over N, whose half cents are told by
    // the decimals typed (1,025.10 over 60 is 17.085: 17.09).
    const double payment = 0.01 * calc::hundredthsAsTyped(amount, N);
    // 100 x amount can pass the largest double: a payment that large has no
    // cents anyway.
    return std::isfinite(payment) ? payment : toCents(amount / N);
}

bool balanceLeftWithin(double amount, double R, double K, double N, double X, double limit) {
    const double i = 0.01 * R / K;
    const double gap = amount - X * annuityFactor(i, N);  // the balance's value today
    if (gap == 0) return true;
    return std::log(std::fabs(gap)) + N * std::log1p(i) <= std::log(limit);
}

double loanPaymentsNeeded(double amount, double R, double K, double X) {
    return paymentsNeeded(amount, R, K, X).S;
}

double loanDurationYears(double amount, double R, double K, double N, double X) {
    if (R == 0) return (N + 1) / (2 * K);
    const double ip = 0.01 * R / K;
    double years = 0;
    bool inexact = false;
    if (std::fabs(ip) < kNearZeroRate) {
        // The closed form below subtracts terms of order N / ip that cancel
        // almost wholly, and 1 + ip has lost the last digits of ip; near 0
        // the same value is N - (X / amount) W, with W = sum (N - t) v^t
        // (v = e^-u, u = ln(1 + ip)) written without cancelling:
        // W = v (N^2 h(N u) - N h(u)) / ((e^-u - 1) / u)^2, h(x) = (e^-x - 1 + x) / x^2.
        const double u = std::log1p(ip);
        const double slope = u == 0 ? -1 : std::expm1(-u) / u;
        const double W = std::exp(-u) * (N * N * expm1Rest(N * u) - N * expm1Rest(u)) / (slope * slope);
        years = (N - (X / amount) * W) / K;
        // The payments' shares add up to about 1 when they repay the amount;
        // a billion times that (one that repays a loan many times over)
        // leaves the difference to rounding.
        inexact = !(X * annuityFactor(ip, N) / amount <= 1e9);
    } else {
        const double head = (X / amount) * (1 + ip);
        const double paid = N * X / (ip * amount);
        const double tail = N - paid;
        years = N * std::log(1 + ip) < overflowBound() ? (head * (1 - std::pow(1 + ip, -N)) / (ip * ip) + tail) / K
                                                        : (head / (ip * ip) + tail) / K;
        // The two terms are of the size of `paid`, at most N (1 + ip) / |ip|
        // for payments that repay the amount; payments a billion times that
        // (one that repays a loan many times over) leave the difference to
        // rounding.
        const double most = N * (1 + 1 / std::fabs(ip));
        // ip amount below the normal doubles (a loan among the subnormal
        // ones) has lost its digits, and `paid` with it.
        const double interest = ip * amount;
        inexact = !std::isfinite(interest) || std::fabs(interest) < DBL_MIN || !(std::fabs(paid) <= 1e9 * most);
    }
    if (std::isfinite(years) && !inexact) return years;
    // A product on the way passed the largest double (a loan near it), or
    // lost its digits below the smallest, or the terms above cancel: the
    // same sum written as N - sum (N - t) X v^t / amount, each payment's
    // share of the amount, X v^t / amount, formed from the binary fractions
    // of X and the amount and e^(-t ln(1 + ip)), with a bound on its
    // rounding. The last payment's share drops out, so one payment that
    // repays a loan many times over still has its duration. A duration whose
    // rounding could change the digits shown is not a number. The shares,
    // one ratio times e^(-t ln(1 + ip)), are summed in blocks of periods
    // (calc::geometricSums): one by one, 100,000 payments took 5 ms.
    constexpr double u = calc::kUnitRoundoff;
    const calc::Scaled ratio = calc::over(calc::asScaled(X), calc::asScaled(amount));
    const double lg = std::log1p(ip);
    const calc::GeometricSums g = calc::geometricSums(lg, 1, N - 1);
    auto shares = [&](double s) { return calc::value(calc::times(ratio, calc::scaledBy(s, g.exponent))); };
    const double early = N > 1 ? shares(g.toEnd) : 0;
    // The parts (N - t) X v^t / amount all have one sign. ln(1 + ip) is off
    // by 2u of itself, and the sum by the roundings to a double, the ratio,
    // the product and the last, 4u.
    double error = 0;
    if (N > 1) error = calc::geometricSumError(early, shares(g.tToEnd), lg, 2 * u * std::fabs(lg), 4 * u);
    const double duration = (N - early) / K;
    error = (error + u * (N + std::fabs(early))) / K;
    return error < screens::shownHalfUnit(duration, 2) ? duration : NAN;
}

double loanInterest(double balance, double R, double K) {
    // Rounded to the cent row by row by design: the table shows the loan as
    // it is paid, in cents, each row from the balance the last one left.
    const double interest = 0.01 * Round(100 * balance * 0.01 * R / K);
    // 100 x balance x R can pass the largest double where the interest does
    // not.
    return std::isfinite(interest) ? interest : toCents(balance * (0.01 * R / K));
}

Verdict checkLoan(const LoanEntries& e, Int64 solveFor) {
    if (solveFor != kSolveAmount && e.amount <= 0) return {1, "The amount borrowed must be a positive number."};
    if (solveFor != kSolveRate && e.ratePercent <= -100)
        return {2, "Please choose an interest rate that is larger than -100%."};
    if (solveFor != kSolvePerYear && e.perYear <= 0)
        return {3, "Please choose a positive value for the number of payments per year."};
    if (solveFor != kSolvePerYear && fractional(e.perYear))
        return {3, "The number of payments per year must be an integer (whole) number."};
    if (solveFor != kSolvePerYear && e.perYear >= kInt64Limit) return {3, "Please choose fewer payments per year."};
    if (solveFor != kSolveCount && e.count <= 0)
        return {4, "Please choose a positive value for the total number of payments."};
    if (solveFor != kSolveCount && fractional(e.count))
        return {4, "The total number of payments must be an integer (whole) number."};
    // The results step runs through the loan table once.
    if (solveFor != kSolveCount && e.count > static_cast<double>(kMaxTableRows))
        return {4, "The total number of payments must not be larger than 100,000."};
    if (solveFor != kSolvePayment && e.payment <= 0) return {5, "The periodic loan payments must be positive."};
    return {};
}

Verdict solveLoan(LoanTerms& t, Int64 solveFor) {
    const double amount = t.amount;
    const double R = t.ratePercent;
    const double K = static_cast<double>(t.perYear);
    const double N = static_cast<double>(t.count);
    const double X = t.payment;
    const double i = 0.01 * R / K;
    const double B = overflowBound();

    // The duration where the solve has worked it out already: a root that
    // shows as 0.00% (below).
    std::optional<double> duration;

    Verdict v;
    switch (solveFor) {
        case kSolveRate:
            if (belowValueAtTenThousandPercent(amount, X, K, N)) v = {5, "The annual interest rate is larger than 10,000%!"};
            break;
        case kSolveAmount:
        case kSolvePayment:
            if (N * std::log(1 + i) > B) v = {1, "Please choose a smaller interest rate."};
            if (-N * std::log(1 + i) > B) v = {1, "Please choose a larger interest rate."};
            break;
        case kSolveCount: {
            // The yearly interest against the yearly payments as typed (7.25%
            // of 100,000 is 7,250, though 7249.999999999999 in doubles).
            const bool uncovered =
                calc::Decimal(R) * calc::Decimal(amount) >= calc::Decimal(100) * calc::Decimal(K) * calc::Decimal(X);
            if (uncovered)
                v = {4, "These payments don't cover the interest and thus are not large enough to ever pay off this loan!"};
            break;
        }
        case kSolvePerYear: {
            // The sum of the payments as typed: 14 x 2.55 is 35.70, though
            // not in doubles, where it falls short of 35.70.
            const calc::Decimal paid = calc::Decimal(N) * calc::Decimal(X), borrowed(amount);
            if (R >= 0 && borrowed > paid)
                v = {4, "Unless the loan rate is negative, the sum of the payments cannot be less than the amount borrowed!"};
            if (R > 0 && paid == borrowed)
                v = {4, "Because the sum of the payments equals the amount borrowed, this loan must be repaid immediately!"};
            if (R == 0 && Round(amount) != Round(paid.toDouble()))
                v = {4, "If the interest rate is 0%, the sum of the payments must equal the amount borrowed!"};
            if (X > R * amount && std::log(1 - R * amount / X) > -N * std::log(1 + R))
                v = {4, "The payments are so large relative to the amount borrowed that you must wait more than 100 years between payments!"};
            break;
        }
        default:
            break;
    }
    if (!v.accepted()) return v;

    switch (solveFor) {
        case kSolveAmount: {
            const double solved = loanAmount(R, K, N, X);
            // The duration is a sum over the amount: none for a loan of $0.00,
            // nor for one past the largest double.
            if (solved == 0) return {5, "Please choose larger periodic payments."};
            if (!std::isfinite(solved)) return {5, "Please choose smaller periodic payments."};
            t.amount = solved;
            break;
        }
        case kSolveRate: {
            // Newton from the perpetuity rate X / amount, which lies above the
            // answer; the solver keeps every step above -100% and ends.
            // Amounts near the smallest doubles are searched scaled by a power
            // of two, which changes no rate, where the payments' worths keep
            // their digits (among the subnormal doubles 20 units repaid by 28
            // payments of one showed 5.00%, not 2.49%); the rate is kept only
            // where it is a root of the loan as given, to the digits shown.
            calc::ScaledStream stream{X, 0, amount, 0};
            const std::optional<double> r = calc::scaledLevelRate(
                stream, N, 1e-6, [](const calc::ScaledStream& s) { return s.payment / s.target; },
                [K](double rate) { return calc::shownSpan(100 * K, rate); });
            // Payments within 0.0001 of the amount are taken at 0%, where the
            // root shows as 0.00% too. A small loan can be that close to its
            // payments at a rate that shows (0.00109 repaying 0.001 is 9%):
            // the root then; or where no rate repays it (amounts of 1e-35 and
            // below), none.
            const double percent = r ? 100 * *r * K : NAN;
            if (std::fabs(amount - N * X) < 0.0001 && r && std::fabs(percent) < screens::shownHalfUnit(0, 2)) {
                t.ratePercent = 0;
                // At 0% the payments are worth N X. Where that is not the
                // amount, the root shows as 0.00% but is not 0, and the
                // duration at 0% stands only where it shows as the root's
                // (99,999 units of the smallest double repaid by 100,000
                // yearly payments of one: 50,000.33 years, not the 50,000.50
                // of 0%).
                const double atZero = loanDurationYears(amount, 0, K, N, X);
                duration = atZero;
                if (!repaidAtZero(amount, N, X)) {
                    const double atRoot = loanDurationYears(amount, percent, K, N, X);
                    if (!durationAtZeroStands(atZero, atRoot)) duration = atRoot;
                }
                break;
            }
            // The solved annual rate must be one the rate box would accept:
            // above -100%, also when the rate per period is.
            const bool showsMinusHundred = percent < -100 + screens::shownHalfUnit(-100, 2);
            if (std::isfinite(percent) && percent > -100 && !showsMinusHundred) {
                t.ratePercent = percent;
                break;
            }
            // The payments' value falls as the rate rises, from beyond any
            // amount near -100% a period: whether the root lies above -100%
            // a year is whether they are worth more than the amount there.
            // A root that shows as -100.00% (the payments are worth less than
            // the amount at the highest rate that does) and lies above it is
            // shown so, as the nearest rate above -100% the box holds. One
            // above it that no rate above -100% a period stands for lies
            // closer to it than the rate can be written.
            const bool above = K == 1 || worthMoreAtMinusHundred(amount, K, N, X);
            const double showsAbove = (-100 + screens::shownHalfUnit(-100, 2)) / (100 * K);
            if (showsMinusHundred && above && calc::levelMissSign(X, 0, N, amount, showsAbove) < 0) {
                t.ratePercent = std::max(percent, std::nextafter(-100.0, 0.0));
                break;
            }
            const bool nearMinusHundred =
                r ? percent <= -100 : calc::levelPrice(X, 0, N, roots::rateGrid().front()) < amount;
            if (above && nearMinusHundred)
                return {5, "The interest rate is too close to -100% to show."};
            return {5, "No interest rate above -100% repays this loan with these payments."};
        }
        case kSolvePerYear: {
            if (R == 0) {
                t.perYear = 1;
                break;
            }
            // The payments fix the rate per period j; then m = (R / 100) / j.
            // One payment a year is where the search starts.
            const std::optional<double> j = calc::levelRate(X, 0, N, amount, 1e-6 * std::fabs(amount), 0.01 * R);
            const double m = j ? 0.01 * R / *j : 0;
            if (!j || !(m > 0)) return {4, "No number of payments per year repays this loan at this interest rate."};
            // More than a 64-bit count: fewer come with a rate nearer 0%.
            if (!(m < kInt64Limit))
                return {2, R > 0 ? "Please choose a smaller interest rate." : "Please choose a larger interest rate."};
            if (m < 0.5) return {4, "Please choose more payments or smaller payments."};
            const Int64 perYear = toInt64(Round(m));
            // The answer is a whole number of payments a year, and the table
            // runs the loan at that frequency, ending with the balance the
            // rounding leaves. Where that balance is larger than the loan
            // (0.75 a year shown as 1: 60,000 payments of 40,000 on 200,000 at
            // 15% leave one past the range of numbers), table and answer
            // would not describe this loan: refused instead. At a negative
            // rate the balance left shrinks with time, and it is the
            // payments' value today that must not stray further than the
            // loan (near -100%, 1.01 a year shown as 1 makes them worth 10^72
            // times the amount).
            const double K1 = static_cast<double>(perYear);
            if (!balanceLeftWithin(amount, R, K1, N, X, amount) ||
                !(std::fabs(amount - X * annuityFactor(0.01 * R / K1, N)) <= amount))
                return {5, "Please choose different periodic payments."};
            t.perYear = perYear;
            break;
        }
        case kSolveCount: {
            double count = R == 0 ? paymentsAtZero(amount, X) : wholeOrNext(amount, R, K, X);
            // An amount below what the smallest double of a payment can
            // share takes one payment: the count vanished on the way.
            if (count < 1) count = 1;
            if (!(count <= static_cast<double>(kMaxTableRows))) return {4, "Please choose larger periodic payments."};
            t.count = toInt64(count);
            break;
        }
        case kSolvePayment:
            // A payment of an exact half cent (1001.10 / 60 = 16.685) rounds up.
            t.payment = loanPayment(amount, R, K, N);
            if (!std::isfinite(t.payment)) return {1, "Please choose a smaller amount borrowed."};
            break;
        default:
            break;
    }
    // From the solved amount or payment as rounded to cents, by design: the
    // duration of the loan as it is paid.
    t.durationYears = duration ? *duration
                               : loanDurationYears(t.amount, t.ratePercent, static_cast<double>(t.perYear),
                                                   static_cast<double>(t.count), t.payment);
    // Payments worth more than the largest double times the amount leave the
    // duration, a sum of their shares, beyond the range of numbers.
    if (!std::isfinite(t.durationYears)) return {5, "Please choose different periodic payments."};
    return {};
}

LoanTableRows::State LoanTableRows::start() const { return {amount, 0, 0}; }

std::vector<double> LoanTableRows::key() const { return {14, amount, R, K, X}; }

LoanTableRows::Row LoanTableRows::next(State& s, Int64) const {
    const double interest = loanInterest(s[0], R, K);
    s[2] += interest;
    s[1] += X;
    const double principal = X - interest;
    s[0] -= principal;
    return {interest, principal};
}

}  // namespace timevalue
