#include "calculators/timevalue/implicit_search.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "calculators/numeric/root_finder.h"
#include "calculators/timevalue/implicit_precise.h"

namespace timevalue {

namespace {

using calc::Big;

// u runs from the lowest double (rates a hair above -100%, which the
// doubles hold as -100%) up to the largest rate whose percentage is a
// double.
constexpr double kLowestU = -DBL_MAX;
double highestU() { return std::log(DBL_MAX / 100); }

bool neighbours(double a, double b) {
    const double m = roots::middleDouble(a, b);
    return m == a || m == b;
}

// expm1(x) to `bits`, rounded down into lo and up into hi. Where |x| is
// below 2^-64 (rates of 1e-300%, where MPFR's expm1 works at the precision
// of x's exponent) from x <= expm1(x) <= x + x^2, which holds for |x| <= 1.
void expm1Between(const Big& x, long bits, Big& lo, Big& hi) {
    constexpr long kTiny = -64;
    mpfr_set_prec(lo.get(), bits);
    mpfr_set_prec(hi.get(), bits);
    if (!x.isZero() && x.magnitude() < kTiny) {
        mpfr_set(lo.get(), x.get(), MPFR_RNDD);
        Big square(2 * x.bits());
        mpfr_sqr(square.get(), x.get(), MPFR_RNDU);
        mpfr_add(hi.get(), x.get(), square.get(), MPFR_RNDU);
        return;
    }
    mpfr_expm1(lo.get(), x.get(), MPFR_RNDD);
    mpfr_expm1(hi.get(), x.get(), MPFR_RNDU);
}

// The double nearest every rate whose u lies from a to b, where one is: the
// rates of a and b rounded outward, each rounded to the nearest double. To
// 128 bits first, which part neighbouring doubles but for a hair; to every
// digit of the ends where they lie that close.
std::optional<double> rateCell(const Big& a, const Big& b) {
    constexpr long kFirstBits = 128;
    for (const long bits : {kFirstBits, std::max(a.bits(), b.bits()) + 64}) {
        Big lo, hi, unused;
        expm1Between(a, bits, lo, unused);
        expm1Between(b, bits, unused, hi);
        const double x = lo.toDouble(), y = hi.toDouble();
        if (x == y) return x;
        // Apart by more than their own neighbours: no closer look helps.
        if (std::nextafter(x, y) != y || bits > kFirstBits) return std::nullopt;
    }
    return std::nullopt;
}

// The rate a u stands for, the nearest double.
double rateAt(const Big& u) {
    if (auto cell = rateCell(u, u)) return *cell;
    Big r(std::max<long>(u.bits(), 64) + 64);
    mpfr_expm1(r.get(), u.get(), MPFR_RNDN);
    return r.toDouble();
}

// A point of a bracket from a to b: halfway in the count of doubles while
// both ends are doubles apart, else halfway.
Big middleOf(const Big& a, const Big& b) {
    const double x = a.toDouble(), y = b.toDouble();
    if (mpfr_cmp_d(a.get(), x) == 0 && mpfr_cmp_d(b.get(), y) == 0 && !neighbours(x, y))
        return Big::of(roots::middleDouble(x, y));
    Big m(std::max(a.bits(), b.bits()) + 1);
    mpfr_add(m.get(), a.get(), b.get(), MPFR_RNDN);
    mpfr_div_2ui(m.get(), m.get(), 1, MPFR_RNDN);
    return m;
}

// Half the width from a to b, rounded up.
double halfWidth(const Big& a, const Big& b) {
    Big w(64);
    mpfr_sub(w.get(), b.get(), a.get(), MPFR_RNDU);
    return mpfr_get_d(w.get(), MPFR_RNDU) / 2;
}

// An interval of numbers, each end rounded outward.
struct Range {
    Big lo{64}, hi{64};
};

// value +- error, widened by `more`.
Range around(const Big& value, const Big& error, const Big& more) {
    Range r;
    Big e(64);
    mpfr_add(e.get(), error.get(), more.get(), MPFR_RNDU);
    mpfr_set_prec(r.lo.get(), value.bits() + 64);
    mpfr_set_prec(r.hi.get(), value.bits() + 64);
    mpfr_sub(r.lo.get(), value.get(), e.get(), MPFR_RNDD);
    mpfr_add(r.hi.get(), value.get(), e.get(), MPFR_RNDU);
    return r;
}

// Where the zero of g lies, g(u0) in `value`, g' over the bracket in
// `slope` (which holds no 0): u0 - value / slope, rounded outward.
Range newtonStep(const Big& u0, const Range& value, const Range& slope) {
    Range step;
    bool first = true;
    for (const Big* v : {&value.lo, &value.hi})
        for (const Big* d : {&slope.lo, &slope.hi}) {
            Big down(u0.bits() + 64), up(u0.bits() + 64);
            mpfr_div(down.get(), v->get(), d->get(), MPFR_RNDU);
            mpfr_div(up.get(), v->get(), d->get(), MPFR_RNDD);
            mpfr_sub(down.get(), u0.get(), down.get(), MPFR_RNDD);
            mpfr_sub(up.get(), u0.get(), up.get(), MPFR_RNDU);
            if (first || mpfr_less_p(down.get(), step.lo.get())) step.lo = std::move(down);
            if (first || mpfr_greater_p(up.get(), step.hi.get())) step.hi = std::move(up);
            first = false;
        }
    return step;
}

bool holdsZero(const Range& r) { return r.lo.sign() <= 0 && r.hi.sign() >= 0; }

// The zero of the m-th derivative of f between a and b, where it changes
// sign from `atA` and is the only one there, narrowed in MPFR: each step
// one probe at a point of the bracket, which halves it where the sign there
// is certain and closes it in on the zero by an interval Newton step where
// the next derivative keeps its sign over it. `done` tells when it is narrow
// enough, from the probe and the bracket; it ends the search with its
// answer. The precision rises where a step gains nothing, up to f's own
// bits for 0, where the bracket is taken to be the zero.
template <class Done>
auto narrowInMpfr(const ExpSum& f, int m, double a, double b, int atA, Done done) {
    constexpr int kStepsAtOnePrecision = 200;
    Big lo = Big::of(a), hi = Big::of(b);
    const long cap = PreciseSum::zeroBitsAt(f, a / 2 + b / 2);
    for (long bits = 64;; bits = std::min(2 * bits, cap)) {
        for (int step = 0; step < kStepsAtOnePrecision; ++step) {
            const Big u0 = middleOf(lo, hi);
            const double w = halfWidth(lo, hi);
            const Probe p = f.precise().probe(f, u0, w, m + 1, bits);
            if (auto answer = done(p, lo, hi, u0, w, false)) return *answer;
            bool moved = false;
            if (mpfr_cmpabs(p.value[m].get(), p.error[m].get()) > 0) {
                (p.value[m].sign() == atA ? lo : hi) = u0;
                moved = true;
            }
            Big slopeSpread(64);
            mpfr_mul_d(slopeSpread.get(), p.range[m + 2].get(), w, MPFR_RNDU);
            const Range slope = around(p.value[m + 1], p.error[m + 1], slopeSpread);
            if (!holdsZero(slope)) {
                Range step = newtonStep(u0, around(p.value[m], p.error[m], Big(64)), slope);
                if (mpfr_greater_p(step.lo.get(), lo.get())) lo = std::move(step.lo), moved = true;
                if (mpfr_less_p(step.hi.get(), hi.get())) hi = std::move(step.hi), moved = true;
            }
            if (!moved) break;
            // The ends need no more digits than the probes can tell apart.
            mpfr_prec_round(lo.get(), bits + 128, MPFR_RNDD);
            mpfr_prec_round(hi.get(), bits + 128, MPFR_RNDU);
        }
        if (bits >= cap) {
            const Big u0 = middleOf(lo, hi);
            const Probe p = f.precise().probe(f, u0, halfWidth(lo, hi), m + 1, bits);
            return *done(p, lo, hi, u0, halfWidth(lo, hi), true);
        }
    }
}

// The rate of f's only root from a to b (f's sign `atA` at a), the double
// nearest it.
double rootRate(const ExpSum& f, double a, double b, int atA) {
    return narrowInMpfr(f, 0, a, b, atA,
                        [](const Probe&, const Big& lo, const Big& hi, const Big& u0, double,
                           bool last) -> std::optional<double> {
                            if (auto cell = rateCell(lo, hi)) return cell;
                            if (last) return rateAt(u0);
                            return std::nullopt;
                        });
}

// Where f keeps the sign s at neighbouring doubles a and b and its slope
// changes sign between them, turning towards 0: the rate of that turn
// where f meets 0 there (a touch, or two crossings a hair apart), else
// nothing. f at the turn lies within f(u0) +- (its error and |f'| over the
// bracket times its half width), and that closes in as the turn is narrowed.
std::optional<double> touchRate(const ExpSum& f, double a, double b, int slopeAtA, int s) {
    return narrowInMpfr(
        f, 1, a, b, slopeAtA,
        [s](const Probe& p, const Big& lo, const Big& hi, const Big& u0, double w,
            bool last) -> std::optional<std::optional<double>> {
            Big spread(64);
            mpfr_abs(spread.get(), p.value[1].get(), MPFR_RNDU);
            mpfr_add(spread.get(), spread.get(), p.error[1].get(), MPFR_RNDU);
            Big curve(64);
            mpfr_mul_d(curve.get(), p.range[2].get(), w, MPFR_RNDU);
            mpfr_add(spread.get(), spread.get(), curve.get(), MPFR_RNDU);
            mpfr_mul_d(spread.get(), spread.get(), w, MPFR_RNDU);
            const Range at = around(p.value[0], p.error[0], spread);
            const bool stays = s > 0 ? at.lo.sign() > 0 : at.hi.sign() < 0;
            const bool crosses = s > 0 ? at.hi.sign() < 0 : at.lo.sign() > 0;
            if (stays) return std::optional<double>{};
            if (crosses || last) {
                if (auto cell = rateCell(lo, hi)) return cell;
                return std::optional<double>(rateAt(u0));
            }
            return std::nullopt;
        });
}

}  // namespace

struct ZeroSearch::Found {
    std::vector<Zero> zeros;
    std::vector<double>* touches = nullptr;  // level 0's, as rates
    void point(double u) { zeros.push_back({u, u, 0, 0}); }
};

ZeroSearch::ZeroSearch(ExpSum f) {
    chain_.push_back(std::move(f));
    // The first derived sum is the slope itself (pivot 0): its zeros are
    // where the value turns. Each later one drops a term.
    if (chain_.back().size() > 1) chain_.push_back(chain_.back().derived(0));
    while (chain_.back().size() > 1) chain_.push_back(chain_.back().derived(chain_.back().time(0)));
}

// Zero `c` of level + 1 holds one turn of level's (times a positive
// factor), about which level's sum keeps one sign at c's ends or not.
void ZeroSearch::zerosBeside(std::size_t level, const Zero& c, Found& out) const {
    const ExpSum& f = chain_[level];
    const ExpSum& g = chain_[level + 1];
    const int atLo = f.sign(c.lo), atHi = f.sign(c.hi);
    if (atLo == 0) out.point(c.lo);
    if (atHi == 0) out.point(c.hi);
    // Where f is 0 at an end, the side it leaves 0 on there.
    const int sa = atLo != 0 ? atLo : c.atLo, sb = atHi != 0 ? atHi : -c.atHi;
    if (sa != sb) {
        out.zeros.push_back({c.lo, c.hi, sa, sb});
        return;
    }
    // One sign at both ends: two zeros, one or none, as the turn goes to 0
    // or away from it.
    const int s = sa;
    if ((c.atLo < 0) != (s > 0)) return;
    double a = c.lo, b = c.hi;
    for (;;) {
        if (neighbours(a, b)) {
            if (level == 0)
                if (const std::optional<double> r = touchRate(f, a, b, c.atLo, s)) out.touches->push_back(*r);
            return;
        }
        const double m = roots::middleDouble(a, b);
        const int sm = f.sign(m), tm = g.sign(m);
        if (sm == -s) {
            out.zeros.push_back({a, m, s, -s});
            out.zeros.push_back({m, b, -s, s});
            return;
        }
        if (sm == 0) {
            // f is -tm just below m and tm just above: the other zero lies on
            // the side where that differs from s.
            out.point(m);
            if (tm == 0) return;
            if (-tm != s) out.zeros.push_back({a, m, s, -tm});
            else out.zeros.push_back({m, b, tm, s});
            return;
        }
        if (tm == 0) return;
        (tm == c.atLo ? a : b) = m;
    }
}

std::vector<ZeroSearch::Zero> ZeroSearch::zeros(std::size_t level, double lo, double hi,
                                                std::vector<double>* touches) const {
    const ExpSum& f = chain_[level];
    Found out;
    out.touches = touches;
    if (f.size() <= 1) return out.zeros;
    std::vector<Zero> children;
    if (level + 1 < chain_.size()) children = zeros(level + 1, lo, hi, nullptr);

    // Between the zeros of the next level f is monotone: a change of sign
    // is one zero, and where f is 0 at an end there is none inside.
    double prev = lo;
    int atPrev = f.sign(lo);
    if (atPrev == 0) out.point(lo);
    auto monotone = [&](double to, int atTo) {
        if (atPrev != 0 && atTo != 0 && atPrev != atTo) out.zeros.push_back({prev, to, atPrev, atTo});
    };
    for (const Zero& c : children) {
        if (c.lo == c.hi) {
            const int at = f.sign(c.lo);
            monotone(c.lo, at);
            if (at == 0) out.point(c.lo);
            prev = c.lo, atPrev = at;
            continue;
        }
        const int atLo = f.sign(c.lo);
        monotone(c.lo, atLo);
        zerosBeside(level, c, out);
        prev = c.hi, atPrev = f.sign(c.hi);
    }
    const int atHi = f.sign(hi);
    monotone(hi, atHi);
    if (atHi == 0) out.point(hi);

    std::sort(out.zeros.begin(), out.zeros.end(),
              [](const Zero& x, const Zero& y) { return x.lo < y.lo || (x.lo == y.lo && x.hi < y.hi); });
    out.zeros.erase(std::unique(out.zeros.begin(), out.zeros.end(),
                                [](const Zero& x, const Zero& y) { return x.lo == y.lo && x.hi == y.hi; }),
                    out.zeros.end());
    return out.zeros;
}

double ZeroSearch::rateOfRoot(const Zero& z) const {
    const ExpSum& f = chain_[0];
    if (z.lo == z.hi) return rateAt(Big::of(z.lo));
    // Narrowed in the doubles while their sign is certain there, then in
    // MPFR to the double nearest the root.
    double a = z.lo, b = z.hi;
    while (!neighbours(a, b)) {
        const double m = roots::middleDouble(a, b);
        const int s = f.fastSign(m);
        if (s == 0) break;
        (s == z.atLo ? a : b) = m;
    }
    if (auto cell = rateCell(Big::of(a), Big::of(b))) return *cell;
    return rootRate(f, a, b, z.atLo);
}

std::vector<double> ZeroSearch::rates() const {
    std::vector<double> found;
    if (chain_[0].empty()) return found;
    for (const auto& [lo, hi] : {std::pair{kLowestU, 0.0}, std::pair{0.0, highestU()}})
        for (const Zero& z : zeros(0, lo, hi, &found)) found.push_back(rateOfRoot(z));
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<double> ZeroSearch::turns(double from, double to) const {
    std::vector<double> found;
    if (chain_.size() < 2) return found;
    const double lo = from > -1 ? std::log1p(from) : kLowestU, hi = std::log1p(to);
    if (!(lo < hi)) return found;
    std::vector<std::pair<double, double>> halves;
    if (lo < 0 && hi > 0) halves = {{lo, 0.0}, {0.0, hi}};
    else halves = {{lo, hi}};
    const ExpSum& slope = chain_[1];
    for (const auto& [a0, b0] : halves)
        for (const Zero& z : zeros(1, a0, b0, nullptr)) {
            double a = z.lo, b = z.hi;
            // To neighbouring doubles where the doubles tell the sign.
            while (!neighbours(a, b)) {
                const double m = roots::middleDouble(a, b);
                const int s = slope.fastSign(m);
                if (s == 0) break;
                (s == z.atLo ? a : b) = m;
            }
            const double r = std::expm1(a == b ? a : roots::middleDouble(a, b));
            if (r > from && r < to) found.push_back(r);
        }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace timevalue
