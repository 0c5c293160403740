#include "calculators/numeric/duration_side.h"


#include <algorithm>
#include <array>
#include <cmath>

#include "calculators/numeric/multiprecision.h"

namespace calc {

namespace {

// A closed interval of MPFR numbers at one precision: every operation
// rounds its lower end down and its upper end up, so that it holds the
// exact result of the exact operands it holds.
class Interval {
public:
    explicit Interval(mpfr_prec_t bits) : lo_(bits), hi_(bits) {}

    mpfr_ptr lo() { return lo_.get(); }
    mpfr_ptr hi() { return hi_.get(); }
    mpfr_srcptr lo() const { return lo_.get(); }
    mpfr_srcptr hi() const { return hi_.get(); }

    void set(double v) {
        mpfr_set_d(lo(), v, MPFR_RNDD);
        mpfr_set_d(hi(), v, MPFR_RNDU);
    }
    void set(const Interval& a) {
        mpfr_set(lo(), a.lo(), MPFR_RNDD);
        mpfr_set(hi(), a.hi(), MPFR_RNDU);
    }
    // 1 or -1 where every number it holds has that sign, else 0.
    int sign() const {
        if (mpfr_sgn(lo()) > 0) return 1;
        if (mpfr_sgn(hi()) < 0) return -1;
        return 0;
    }
    bool finite() const { return mpfr_number_p(lo()) && mpfr_number_p(hi()); }

private:
    Big lo_, hi_;
};

mpfr_prec_t precisionOf(const Interval& a) { return mpfr_get_prec(a.lo()); }

void add(Interval& z, const Interval& a, const Interval& b) {
    mpfr_add(z.lo(), a.lo(), b.lo(), MPFR_RNDD);
    mpfr_add(z.hi(), a.hi(), b.hi(), MPFR_RNDU);
}

void subtract(Interval& z, const Interval& a, const Interval& b) {
    Interval t(precisionOf(z));
    mpfr_sub(t.lo(), a.lo(), b.hi(), MPFR_RNDD);
    mpfr_sub(t.hi(), a.hi(), b.lo(), MPFR_RNDU);
    z.set(t);
}

// The products or quotients of the ends, the least rounded down and the
// largest rounded up.
using EndOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
void combineEnds(Interval& z, const Interval& a, const Interval& b, EndOperation op) {
    const mpfr_prec_t bits = precisionOf(z);
    Interval low(bits), high(bits), t(bits);
    mpfr_srcptr as[2] = {a.lo(), a.hi()}, bs[2] = {b.lo(), b.hi()};
    bool first = true;
    for (mpfr_srcptr x : as) {
        for (mpfr_srcptr y : bs) {
            op(t.lo(), x, y, MPFR_RNDD);
            op(t.hi(), x, y, MPFR_RNDU);
            if (first || mpfr_less_p(t.lo(), low.lo())) mpfr_set(low.lo(), t.lo(), MPFR_RNDD);
            if (first || mpfr_greater_p(t.hi(), high.hi())) mpfr_set(high.hi(), t.hi(), MPFR_RNDU);
            first = false;
        }
    }
    mpfr_set(z.lo(), low.lo(), MPFR_RNDD);
    mpfr_set(z.hi(), high.hi(), MPFR_RNDU);
}

void multiply(Interval& z, const Interval& a, const Interval& b) { combineEnds(z, a, b, mpfr_mul); }

// False where the divisor holds 0.
bool divide(Interval& z, const Interval& a, const Interval& b) {
    if (b.sign() == 0) return false;
    combineEnds(z, a, b, mpfr_div);
    return true;
}

void times(Interval& z, const Interval& a, double v) {
    Interval t(precisionOf(z));
    t.set(v);
    multiply(z, a, t);
}

// f rising: its values at the ends, rounded outward.
using RisingFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
void rising(Interval& z, const Interval& a, RisingFunction f) {
    f(z.lo(), a.lo(), MPFR_RNDD);
    f(z.hi(), a.hi(), MPFR_RNDU);
}

void negate(Interval& z, const Interval& a) {
    Interval t(precisionOf(z));
    mpfr_neg(t.lo(), a.hi(), MPFR_RNDD);
    mpfr_neg(t.hi(), a.lo(), MPFR_RNDU);
    z.set(t);
}

// The stream's worth and its period-weighted worth at the growth e^x a
// period, for every x the interval holds:
//   S1 = sum e^(-jx) = (1 - e^(-nx)) / (e^x - 1),
//   S2 = sum j e^(-jx) = (e^x S1 - n e^(-nx)) / (e^x - 1),
// worth = c S1 + M e^(-nx), weighted = c S2 + n M e^(-nx). At x = 0 the
// sums are n and n (n + 1) / 2. False where e^x - 1 may be 0.
struct Worths {
    explicit Worths(mpfr_prec_t bits) : worth(bits), weighted(bits) {}
    Interval worth, weighted;
};
bool worthsAt(const Interval& x, double c, double M, Int64 n, Worths& out) {
    const mpfr_prec_t bits = precisionOf(x);
    const double N = static_cast<double>(n);
    Interval s1(bits), s2(bits), last(bits), t(bits), y(bits);
    if (mpfr_zero_p(x.lo()) && mpfr_zero_p(x.hi())) {
        s1.set(N);
        s2.set(N);
        times(s2, s2, N + 1);
        mpfr_div_2ui(s2.lo(), s2.lo(), 1, MPFR_RNDD);
        mpfr_div_2ui(s2.hi(), s2.hi(), 1, MPFR_RNDU);
        last.set(1);
    } else {
        times(t, x, -N);
        rising(last, t, mpfr_exp);
        rising(t, t, mpfr_expm1);
        negate(t, t);  // 1 - e^(-nx)
        rising(y, x, mpfr_expm1);
        if (!divide(s1, t, y)) return false;
        Interval one(bits);
        one.set(1);
        add(t, y, one);
        multiply(t, t, s1);
        Interval end(bits);
        times(end, last, N);
        subtract(t, t, end);
        if (!divide(s2, t, y)) return false;
    }
    Interval part(bits);
    times(out.worth, s1, c);
    times(part, last, M);
    add(out.worth, out.worth, part);
    times(out.weighted, s2, c);
    times(part, part, N);
    add(out.weighted, out.weighted, part);
    return out.worth.finite() && out.weighted.finite();
}

// The sign of weighted / over less a perYear / b, where certain: of
// weighted b - a perYear over, times over's sign.
int sideOf(const Worths& w, const Interval& over, const YearsEdge& edge) {
    const mpfr_prec_t bits = precisionOf(over);
    if (over.sign() == 0) return 0;
    Interval lhs(bits), rhs(bits);
    times(lhs, w.weighted, edge.b);
    times(rhs, over, edge.a);
    times(rhs, rhs, edge.perYear);
    subtract(lhs, lhs, rhs);
    return lhs.sign() * over.sign();
}

// The precisions tried, in bits, until the difference's interval leaves out
// 0: the first tells a duration some 2^-100 of itself from the edge, and
// each step doubles that, which the sums near x = 0 need (S2 is the
// difference of two terms n / (n |x|) times its size).
constexpr std::array<mpfr_prec_t, 5> kPrecisions = {128, 256, 512, 1024, 2048};

// x = ln(1 + percent / (100 perYear)); false where the interval may reach -1.
bool growthOfYield(Interval& x, double percent, double perYear) {
    x.set(percent);
    Interval d(precisionOf(x));
    d.set(100);
    divide(x, x, d);
    d.set(perYear);
    divide(x, x, d);
    Interval one(precisionOf(x));
    one.set(-1);
    subtract(d, x, one);
    if (d.sign() <= 0) return false;
    rising(x, x, mpfr_log1p);
    return x.finite();
}

// Whether n c + M is the price exactly: then the root is x = 0.
bool worthAtZeroIsThePrice(double c, double M, Int64 n, double price) {
    Big count(64);
    mpfr_set_si(count.get(), static_cast<long>(n), MPFR_RNDN);
    const Big nc = exactProduct(Big::of(c), count);
    return mpfr_cmp_d(exactTotal({nc, Big::of(M)}).get(), price) == 0;
}

// At x = 0 every quantity is a sum of products of doubles and whole
// numbers, which this precision holds exactly: the difference's interval
// is then a single number, and 0 only where the duration is the edge
// itself. The edge belongs to the figure away from zero, as the figures
// round: on it counts as past it, with the edge's sign. Over the price
// where one is given, else over the stream's worth.
constexpr mpfr_prec_t kExactAtZero = 2600;
int sideAtZero(double c, double M, Int64 n, const double* price, const YearsEdge& edge) {
    Interval x(kExactAtZero), over(kExactAtZero);
    x.set(0);
    Worths w(kExactAtZero);
    if (!worthsAt(x, c, M, n, w)) return 0;
    if (price) {
        over.set(*price);
    } else {
        over.set(w.worth);
    }
    if (over.sign() == 0) return 0;
    const int side = sideOf(w, over, edge);
    if (side != 0 || !mpfr_equal_p(w.weighted.lo(), w.weighted.hi()) || !mpfr_equal_p(over.lo(), over.hi())) return side;
    return edge.a > 0 ? 1 : -1;
}

}  // namespace

int durationSideAtYield(double c, double M, Int64 n, double percent, const YearsEdge& edge) {
    if (percent == 0) return sideAtZero(c, M, n, nullptr, edge);
    for (const mpfr_prec_t bits : kPrecisions) {
        Interval x(bits);
        if (!growthOfYield(x, percent, edge.perYear)) continue;
        Worths w(bits);
        if (!worthsAt(x, c, M, n, w)) continue;
        if (const int s = sideOf(w, w.worth, edge)) return s;
    }
    return 0;
}

int growingDurationSide(double growthPercent, double ratePercent, Int64 n, const YearsEdge& edge) {
    for (const mpfr_prec_t bits : kPrecisions) {
        // x = -ln v = (ln(1 + i) - ln(1 + g)) / m a period.
        Interval x(bits), g(bits);
        if (!growthOfYield(x, ratePercent, 1) || !growthOfYield(g, growthPercent, 1)) continue;
        subtract(x, x, g);
        g.set(edge.perYear);
        divide(x, x, g);
        Worths w(bits);
        if (!worthsAt(x, 1, 0, n, w)) continue;
        if (const int s = sideOf(w, w.worth, edge)) return s;
    }
    return 0;
}

int durationSideAtPrice(double c, double M, Int64 n, double price, double xNear, const YearsEdge& edge) {
    if (!std::isfinite(xNear)) return 0;
    if (worthAtZeroIsThePrice(c, M, n, price)) return sideAtZero(c, M, n, &price, edge);
    // Newton's steps on the worth less the price, whose slope in x is minus
    // the weighted worth, at each precision from the last one's root.
    Big rootValue(kPrecisions.back());
    mpfr_ptr root = rootValue.get();
    mpfr_set_d(root, xNear, MPFR_RNDN);
    int side = 0;
    for (const mpfr_prec_t bits : kPrecisions) {
        Interval x(bits), p(bits), miss(bits);
        p.set(price);
        Worths w(bits);
        bool found = false;
        // From the last precision's root a few steps double its digits.
        const int steps = bits == kPrecisions.front() ? 64 : 8;
        for (int step = 0; step < steps && !found; ++step) {
            mpfr_set(x.lo(), root, MPFR_RNDN);
            mpfr_set(x.hi(), x.lo(), MPFR_RNDN);
            if (!worthsAt(x, c, M, n, w)) break;
            subtract(miss, w.worth, p);
            mpfr_div(miss.lo(), miss.lo(), w.weighted.lo(), MPFR_RNDN);
            if (!mpfr_number_p(miss.lo())) break;
            mpfr_add(root, root, miss.lo(), MPFR_RNDN);
            // A step below 2^-(bits - 8) of the root, or of 1 where the root
            // is smaller (the worth's rounding tells it no closer), leaves it
            // there.
            const mpfr_exp_t scale = mpfr_zero_p(root) ? 1 : std::max<mpfr_exp_t>(mpfr_get_exp(root), 1);
            found = mpfr_zero_p(miss.lo()) || mpfr_get_exp(miss.lo()) < scale - bits + 8;
        }
        if (!found) continue;
        // The root lies where the worth less the price changes sign, within
        // 2^-(bits - 16) of the one found (of 1 below 1): the duration over
        // every x in between.
        Interval ends(bits), width(bits);
        mpfr_set(ends.lo(), root, MPFR_RNDD);
        mpfr_set(ends.hi(), root, MPFR_RNDU);
        mpfr_abs(width.hi(), root, MPFR_RNDU);
        if (mpfr_cmp_ui(width.hi(), 1) < 0) mpfr_set_ui(width.hi(), 1, MPFR_RNDU);
        mpfr_div_2ui(width.hi(), width.hi(), bits - 16, MPFR_RNDU);
        mpfr_sub(ends.lo(), ends.lo(), width.hi(), MPFR_RNDD);
        mpfr_add(ends.hi(), ends.hi(), width.hi(), MPFR_RNDU);
        int signs[2] = {0, 0};
        for (int end = 0; end < 2; ++end) {
            mpfr_set(x.lo(), end == 0 ? ends.lo() : ends.hi(), MPFR_RNDN);
            mpfr_set(x.hi(), x.lo(), MPFR_RNDN);
            if (!worthsAt(x, c, M, n, w)) break;
            subtract(miss, w.worth, p);
            signs[end] = miss.sign();
        }
        if (signs[0] == 0 || signs[0] != -signs[1]) continue;
        if (!worthsAt(ends, c, M, n, w)) continue;
        side = sideOf(w, p, edge);
        if (side != 0) break;
    }
    return side;
}

}  // namespace calc
