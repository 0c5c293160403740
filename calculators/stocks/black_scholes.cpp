#include "calculators/stocks/black_scholes.h"

#include <cmath>

namespace stocks {

double NormalDistribution(double x) {
    constexpr double c = 0.3989422804014327;  // 1 / sqrt(2 pi)
    if (x == 0) return 0.5;
    // The series below loses every digit for large negative x; the lower
    // tail follows from the upper one by symmetry.
    if (x < 0) return 1 - NormalDistribution(-x);
    if (x > 6.8) return (std::exp(-x * x / 2) * c) * (1 - 1 / ((x * x + 3) - 1 / (0.22 * x * x + 0.704))) / x;
    const double y = 0.25 * x * x;
    double T = 1;
    double A = y;
    double U = 1;
    double P = 0;
    double k = 2;
    // The series settles within 36 turns up to x = 6.8; the bound only
    // guards against a value that never compares equal (NaN).
    for (int turn = 0; turn < 200; ++turn) {
        T = (A - T) * y / k;
        k += 1;
        U = U + T / k;
        if (U == P) break;
        A = (T - A) * y / k;
        k += 1;
        P = U;
    }
    return 0.5 - (c * x) * std::exp(-y / 2) * U;
}

namespace {

// ln(S / X), also where S / X leaves the range of numbers.
double logRatio(double S, double X) {
    const double plain = std::log(S / X);
    return std::isfinite(plain) ? plain : std::log(S) - std::log(X);
}

}  // namespace

CallValue optionPrice(double S, double X, Int64 days, double r, double s) {
    CallValue v;
    if (s <= 0) {
        v.value = S - X < 0 ? 0 : S - X;
        return v;
    }
    const double n = static_cast<double>(days);
    const double lr = logRatio(S, X);
    const double num = lr + ((0.01 * r) * n) / 365 + std::pow(0.01 * s, 2) * (0.5 * (n / 365));
    const double spread = (0.01 * s) * std::sqrt(n / 365);
    double d1 = num / spread;
    if (!std::isfinite(num)) {
        // The variance term passes the largest number: d1 term by term.
        d1 = (lr + ((0.01 * r) * n) / 365) / spread + spread / 2;
    } else if (spread == 0) {
        // A volatility too small to leave a trace: the limit as it falls to 0.
        d1 = num > 0 ? HUGE_VAL : (num < 0 ? -HUGE_VAL : 0);
    }
    const double d2 = d1 - spread;
    const double q1 = NormalDistribution(std::fabs(d1));
    v.hedge = d1 > 0 ? 1 - q1 : q1;
    v.hasHedge = true;
    const double q2 = NormalDistribution(std::fabs(d2));
    const double N2 = d2 > 0 ? 1 - q2 : q2;
    v.value = S * v.hedge - (N2 * X) / std::exp(((0.01 * r) * n) / 365);
    if (v.value < 0) v.value = 0;
    return v;
}

double callFloor(double S, double X, Int64 days, double r) {
    const double floor = S - X / std::exp(((0.01 * r) * static_cast<double>(days)) / 365);
    return floor < 0 ? 0 : floor;
}

Verdict checkOption(const OptionInput& in) {
    const Int64 days = truncBox(in.days);
    if (in.stock <= 0) return {1, "The stock's price must be a positive number."};
    if (in.exercise <= 0) return {2, "Please choose a positive value for the option's exercise price."};
    if (days <= 0) return {3, "Please choose a positive value for the number of days until the option expires."};
    if (days > kMaxOptionDays)
        return {3, "Please choose at most 36,500 days until the option expires."};
    if (in.rate <= -100) return {4, "Please choose an interest rate that is larger than -100%."};
    if (in.solve == kSolveCall && in.volatility <= 0)
        return {5, "Please choose a positive value for the standard deviation."};
    if (in.solve == kSolveVolatility) {
        const double p = in.callPrice;
        if (p <= 0) return {6, "Please choose a positive value for the price of the option."};
        // No volatility gives a call worth the stock itself or more. At a
        // rate of 0 or more the walk starts from the stock price less the
        // exercise price and reaches no lower; at a negative rate every price
        // above the floor has its volatility.
        if (p >= in.stock) return {6, "The price of a call option must be less than the stock's price."};
        const bool belowWalk = in.rate < 0 ? p <= callFloor(in.stock, in.exercise, days, in.rate)
                                           : p < in.stock - in.exercise;
        if (belowWalk) return {6, "Please choose a larger price of the call option."};
    }
    // The put discounts the exercise price with simple interest: a rate so
    // negative that it takes away all of it, or more, discounts nothing.
    if (!(1 + ((0.01 * in.rate) * static_cast<double>(days)) / 365 > 0))
        return {4, "Please choose a different interest rate or number of days."};
    return {};
}

double putValue(double S, double X, Int64 days, double r, double call) {
    const double n = static_cast<double>(days);
    const double discount = 1 + ((0.01 * r) * n) / 365;
    double P = X / discount + call - S;
    // The discounted exercise price alone can pass the largest number while
    // the put, less the stock, does not: the same sum in quarters (exact).
    if (!std::isfinite(P)) P = 4 * ((X / 4) / discount + call / 4 - S / 4);
    return P < 0 ? 0 : P;
}

bool impliedVolatility(double S, double X, Int64 days, double r, double p, double& s, double& hedge) {
    double step = 32;
    s = 0;
    bool hedged = false;
    // A negative rate puts the floor below S - X, the value at volatility 0:
    // walking from there, a price between the two would send the walk below
    // 0 for ever. The floor, the limit of the values above 0, continues them.
    const double atZero = r < 0 ? callFloor(S, X, days, r) : optionPrice(S, X, days, r, 0).value;
    // Each walk ends within a few steps of the answer, the first within
    // kMaxVolatility / 32 steps; the count only bounds what rounding might do.
    int evaluations = 0;
    auto price = [&]() {
        ++evaluations;
        if (s <= 0) return atZero;
        const CallValue v = optionPrice(S, X, days, r, s);
        if (v.hasHedge) {
            hedge = v.hedge;
            hedged = true;
        }
        return v.value;
    };
    while (step > 0.01) {
        double value = price();
        if (value == p) {
            step = 0;
        } else if (p > value) {
            do {
                s += step;
                if (s > kMaxVolatility || evaluations > 20000) return false;
                value = price();
            } while (p > value);
        } else {
            // Below 0 the value is that at 0, at most p: the walk down ends
            // there at the latest.
            do {
                s -= step;
                if (evaluations > 20000) return false;
                value = price();
            } while (value > p);
        }
        step /= 2;
    }
    if (!hedged) {
        // The walk stopped at volatility 0: the hedge ratio as the
        // volatility falls to 0 is 1, 0 or 1/2 as the forward price of the
        // stock lies above, below or at the exercise price.
        const double a = logRatio(S, X) + ((0.01 * r) * static_cast<double>(days)) / 365;
        hedge = a > 0 ? 1 : (a < 0 ? 0 : 0.5);
    }
    return std::isfinite(s);
}

Verdict optionValuation(const OptionInput& in, OptionResult& out) {
    Verdict c = checkOption(in);
    if (!c.accepted()) return c;

    OptionResult res;
    res.days = truncBox(in.days);
    if (in.solve == kSolveCall) {
        res.volatility = in.volatility;
        const CallValue v = optionPrice(in.stock, in.exercise, res.days, in.rate, res.volatility);
        res.call = v.value;
        res.hedge = v.hedge;
    } else {
        if (!impliedVolatility(in.stock, in.exercise, res.days, in.rate, in.callPrice, res.volatility, res.hedge))
            return {6, "Please choose a lower price of the call option."};
        res.call = in.callPrice;
    }
    res.put = putValue(in.stock, in.exercise, res.days, in.rate, res.call);
    if (!std::isfinite(res.call) || !std::isfinite(res.hedge) || !std::isfinite(res.volatility))
        return {4, "Please choose a different interest rate or number of days."};
    if (!std::isfinite(res.put))
        return {4, "Please choose a different interest rate or number of days."};
    out = res;
    return {};
}

}  // namespace stocks
