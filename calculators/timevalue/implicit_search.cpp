#include "calculators/timevalue/implicit_search.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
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

// The width from a to b, and half of it rounded up to a double (the
// smallest one at least, where the width is not 0).
Big widthOf(const Big& a, const Big& b) {
    Big w(64);
    mpfr_sub(w.get(), b.get(), a.get(), MPFR_RNDU);
    return w;
}
double halfWidth(const Big& a, const Big& b) {
    Big w = widthOf(a, b);
    mpfr_div_2ui(w.get(), w.get(), 1, MPFR_RNDU);
    return mpfr_get_d(w.get(), MPFR_RNDU);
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

// Derivatives a probe works out past the one a step needs: its Taylor
// expansion carries the drift over the bracket, so that sums whose terms
// cancel far below their sizes still get a tight one.
constexpr int kTaylorOrders = 1;

// The zero of the m-th derivative of f between a and b, where it changes
// sign from `atA` and is the only one there, narrowed in MPFR: each step
// one probe at a point of the bracket, which halves it where the sign there
// is certain and closes it in on the zero by an interval Newton step where
// the next derivative keeps its sign over it. `done` tells when it is narrow
// enough, from the probe and the bracket; it ends the search with its
// answer. The precision rises where a step gains nothing, up to f's own
// bits for 0, where the bracket is taken to be the zero.
template <class Done>
auto narrowInMpfr(const ExpSum& f, int m, double a, double b, int atA, Done done, long firstBits = 64) {
    const auto next = static_cast<std::size_t>(m) + 1;
    Big lo = Big::of(a), hi = Big::of(b);
    long cap = f.precise().zeroBitsAt(f, a / 2 + b / 2);
    // Every step halves the bracket (in the count of doubles, while its
    // ends are doubles) or gains a quarter of its width, or raises the
    // precision: to the cap's bits below the width, at most.
    const long mostSteps = 2 * (64 + cap) + 64;
    long bits = std::min(firstBits, cap);
    for (long step = 0;; ++step) {
        const Big u0 = middleOf(lo, hi), width = widthOf(lo, hi);
        const double w = halfWidth(lo, hi);
        // The cap at each point, as near 0% it grows.
        cap = f.precise().zeroBitsAt(f, u0.toDouble());
        const Probe p = f.precise().probe(f, u0, w, m + 1 + kTaylorOrders, bits);
        if (auto answer = done(p, lo, hi, u0, w, false)) return *answer;
        // Where the sign at u0 is certain the bracket is halved; a Newton
        // step closes it in where the slope keeps its sign over it.
        const bool certain = mpfr_cmpabs(p.value[next - 1].get(), p.error[next - 1].get()) > 0;
        if (certain) (p.value[next - 1].sign() == atA ? lo : hi) = u0;
        Range slope;
        p.bounds(next, w, slope.lo, slope.hi);
        if (!holdsZero(slope)) {
            Range step = newtonStep(u0, around(p.value[next - 1], p.error[next - 1], Big(64)), slope);
            if (mpfr_greater_p(step.lo.get(), lo.get())) lo = std::move(step.lo);
            if (mpfr_less_p(step.hi.get(), hi.get())) hi = std::move(step.hi);
        }
        // The ends need no more digits than the probes can tell apart.
        mpfr_prec_round(lo.get(), bits + 128, MPFR_RNDD);
        mpfr_prec_round(hi.get(), bits + 128, MPFR_RNDU);
        if (auto answer = done(p, lo, hi, u0, w, false)) return *answer;
        Big gained = widthOf(lo, hi);
        mpfr_mul_d(gained.get(), gained.get(), 4.0 / 3, MPFR_RNDU);
        if (certain || mpfr_lessequal_p(gained.get(), width.get())) {
            if (step < mostSteps) continue;
        } else if (bits < cap) {
            bits = std::min(2 * bits, cap);
            continue;
        }
        // f at u0 is below 2^-cap of its terms (taken for 0 there), or the
        // steps ran out: the bracket stands for the zero.
        return *done(p, lo, hi, u0, halfWidth(lo, hi), true);
    }
}

// The bits an MPFR sum of f's terms at u needs to see its value: as many as
// the terms' sizes lie above it (where runs of near times cancel, the value
// comes from their moments), and 64 more.
long bitsToTell(const ExpSum& f, double u) {
    constexpr double kLog2e = std::numbers::log2e;
    constexpr long kMore = 64;
    const Weighed plain = weigh(f.terms(), u), v = f.fastValue(u);
    const double above = std::log2(plain.size) + plain.scaleBits - plain.time * u * kLog2e -
                         (std::log2(std::max(std::fabs(v.sum), v.bound)) + v.scaleBits - v.time * u * kLog2e);
    if (!std::isfinite(above) || above < 0) return kMore;
    return kMore + static_cast<long>(above);
}

// The rate of f's only root from a to b (f's sign `atA` at a), the double
// nearest it.
double rootRate(const ExpSum& f, double a, double b, int atA, long firstBits) {
    return narrowInMpfr(f, 0, a, b, atA,
                        [](const Probe&, const Big& lo, const Big& hi, const Big& u0, double,
                           bool last) -> std::optional<double> {
                            if (auto cell = rateCell(lo, hi)) return cell;
                            if (last) return rateAt(u0);
                            return std::nullopt;
                        },
                        firstBits);
}

// Where f keeps the sign s at neighbouring doubles a and b and its slope
// changes sign between them, turning towards 0: the rate of that turn
// where f meets 0 there (a touch, or two crossings a hair apart), else
// nothing. f at the turn lies within f's bounds over the bracket, which
// close in as the turn is narrowed.
std::optional<double> touchRate(const ExpSum& f, double a, double b, int slopeAtA, int s) {
    return narrowInMpfr(f, 1, a, b, slopeAtA,
                        [s](const Probe& p, const Big& lo, const Big& hi, const Big& u0, double w,
                            bool last) -> std::optional<std::optional<double>> {
                            Range at;
                            p.bounds(0, w, at.lo, at.hi);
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

// Whether f keeps the sign s from a to b, m between them, as a probe at m
// shows: at rising precision while f(m) itself is not told from 0.
bool staysOnItsSide(const ExpSum& f, double a, double m, double b, int s) {
    const double w = std::max(m - a, b - m) * (1 + 1e-15);
    // The cap as PreciseSum::sign takes it: its least until the bits reach it.
    long cap = f.precise().zeroBitsAt(f, m, 1);
    for (long bits = 64;; bits = std::min(2 * bits, cap)) {
        const Probe p = f.precise().probe(f, Big::of(m), w, kTaylorOrders, bits);
        Range at;
        p.bounds(0, w, at.lo, at.hi);
        if (s > 0 ? at.lo.sign() > 0 : at.hi.sign() < 0) return true;
        if (mpfr_cmpabs(p.value[0].get(), p.error[0].get()) > 0) return false;
        if (bits >= cap) {
            const long full = f.precise().zeroBitsAt(f, m);
            if (bits >= full) return false;
            cap = full;
        }
    }
}

// log2 of |f(u)| rounded down (`lower`) or up, from the doubles; not a
// number where they cannot bound it so.
double sizeBits(const ExpSum& f, double u, bool lower) {
    constexpr double kLog2e = std::numbers::log2e;
    const Weighed v = f.fastValue(u);
    const double size = lower ? std::fabs(v.sum) - v.bound : std::fabs(v.sum) + v.bound;
    if (!(size > 0) || !std::isfinite(size)) return NAN;
    const double product = v.time * u * kLog2e;
    const double bits = std::log2(size) + v.scaleBits - product;
    // The product and the two additions round once each, log2 by a unit.
    const double doubt = (4 * std::fabs(product) + 2 * std::fabs(bits) + 1) * 0x1p-52 + 1e-12;
    return lower ? bits - doubt : bits + doubt;
}

}  // namespace

// Whether level's sum f keeps away from 0 over [a, b] inside child's
// bracket, where child's sum g = (p + D) f, e^(pu) f = F turns once, and
// G = e^(q u) g is monotone (q: the pivot of the level after g). There
// |F'| = e^((p - q) u) |G| is at most e^(max (p - q) u) max(|G(a)|, |G(b)|)
// =: B, so |F| at its turn is at least (|F(a)| + |F(b)| - (b - a) B) / 2.
bool ZeroSearch::turnStaysAway(std::size_t level, const Zero& child, double a, double b) const {
    constexpr double kLog2e = std::numbers::log2e;
    if (!child.monotone || level + 2 >= chain_.size()) return false;
    const ExpSum &f = chain_[level], &g = chain_[level + 1];
    const double p = g.pivots().back(), q = chain_[level + 2].pivots().back();
    const double fa = sizeBits(f, a, true) + p * a * kLog2e, fb = sizeBits(f, b, true) + p * b * kLog2e;
    const double ga = sizeBits(g, a, false) + q * a * kLog2e, gb = sizeBits(g, b, false) + q * b * kLog2e;
    const double slope = std::max(ga, gb) + std::max((p - q) * a, (p - q) * b) * kLog2e;
    const double width = std::log2(b - a) + 1e-12;
    // The products with the pivots round once each, and their sums.
    const double doubt = (std::fabs(p * a) + std::fabs(p * b) + 2 * std::fabs(q * a) + 2 * std::fabs(q * b)) *
                             kLog2e * 0x1p-50 + 1e-9;
    const double margin = std::max(fa, fb) - 1 - (width + slope) - doubt;
    return margin > 0;
}

struct ZeroSearch::Found {
    std::vector<Zero> zeros;
    std::vector<double>* touches = nullptr;  // level 0's, as rates
    void point(double u) { zeros.push_back({u, u, 0, 0}); }
};

namespace {

// The changes of sign between the coefficients of neighbouring times: at
// most that many zeros has the sum (Descartes' rule, which holds for sums of
// exponentials as for polynomials).
int signChanges(const ExpSum& f) {
    int changes = 0;
    for (std::size_t j = 1; j < f.size(); ++j)
        if ((f.terms()[j].fraction < 0) != (f.terms()[j - 1].fraction < 0)) ++changes;
    return changes;
}

// A pivot beside a change of sign: the derived sum keeps every other change
// and loses that one, whatever the terms on either side (a pivot inside a
// run of one sign would add one). Of those, the term of the largest
// coefficient: where huge amounts at near times cancel, each derivation at
// one of them takes an order of their cancelling away, (t_f - t_j) being as
// small as their times lie close.
double pivotOf(const ExpSum& f) {
    const std::vector<Term>& t = f.terms();
    std::size_t best = 0;
    double heaviest = -HUGE_VAL;
    for (std::size_t j = 0; j < t.size(); ++j) {
        const bool beside = (j > 0 && (t[j].fraction < 0) != (t[j - 1].fraction < 0)) ||
                            (j + 1 < t.size() && (t[j].fraction < 0) != (t[j + 1].fraction < 0));
        const double size = static_cast<double>(t[j].exponent) + t[j].fractionBits;
        if (beside && size > heaviest) best = j, heaviest = size;
    }
    return f.time(best);
}

}  // namespace

ZeroSearch::ZeroSearch(ExpSum f) {
    chain_.push_back(std::move(f));
    // The first derived sum is the slope itself (pivot 0): its zeros are
    // where the value turns. Each later one loses a change of sign, down to
    // one of at most one change, whose zero its ends' signs tell.
    if (chain_.back().size() > 1) chain_.push_back(chain_.back().derived(0));
    while (signChanges(chain_.back()) > 1) chain_.push_back(chain_.back().derived(pivotOf(chain_.back())));
}

// Zero `c` of level + 1 holds one turn of level's (times a positive
// factor), about which level's sum keeps one sign at c's ends or not.
void ZeroSearch::zerosBeside(std::size_t level, const Zero& c, int atLo, int atHi, Found& out) const {
    const ExpSum& f = chain_[level];
    const ExpSum& g = chain_[level + 1];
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
    // g's zero narrowed as in narrowInDoubles (Newton's steps from the next
    // level's slope, a point past each small one), f weighed at each point:
    // where it takes the other sign there are two zeros. Every so many
    // steps the doubles may show that the turn stays away from 0 over the
    // whole bracket.
    constexpr int kCheckEvery = 8;
    NarrowingPace pace;
    double m = pace.middle(a, b);
    // f's and g's signs at x, each certain or 0; false once f's settles it.
    Weighed gm;
    auto weighAt = [&](double x, int& sm, int& tm) {
        gm = g.fastValue(x);
        const Weighed fm = f.fastValue(x);
        sm = fm.sign(), tm = gm.sign();
        // f of the other sign settles it whatever g's.
        if ((sm != 0 && tm != 0) || sm == -s) return true;
        // Where the doubles cannot tell, f over the whole bracket at once:
        // it may keep the sign s throughout, and then has no zero there.
        if (staysOnItsSide(f, a, x, b, s)) return false;
        sm = f.sign(x, fm), tm = g.sign(x, gm);
        return true;
    };
    for (int step = 0;; ++step) {
        if (step % kCheckEvery == 0 && turnStaysAway(level, c, a, b)) return;
        if (neighbours(a, b)) {
            if (level == 0)
                if (const std::optional<double> r = touchRate(f, a, b, c.atLo, s)) out.touches->push_back(*r);
            return;
        }
        int sm = 0, tm = 0;
        if (!weighAt(m, sm, tm)) return;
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
        m = nextPoint(level + 1, m, gm, a, b, pace, step);
    }
}

std::vector<ZeroSearch::Zero> ZeroSearch::zeros(std::size_t level, double lo, double hi,
                                                std::vector<double>* touches) const {
    const ExpSum& f = chain_[level];
    Found out;
    out.touches = touches;
    if (f.size() <= 1) return out.zeros;
    if (level > 0)
        if (const auto known = known_.find({level, lo, hi}); known != known_.end()) return known->second;
    // At most one zero, counted with its order: where the ends' signs differ
    // it lies between them, and else there is none.
    if (signChanges(f) <= 1) {
        const int atLo = f.sign(lo), atHi = f.sign(hi);
        if (atLo == 0) out.point(lo);
        else if (atHi == 0) out.point(hi);
        else if (atLo != atHi) out.zeros.push_back({lo, hi, atLo, atHi});
        if (level > 0) known_[{level, lo, hi}] = out.zeros;
        return out.zeros;
    }
    const std::vector<Zero> children = zeros(level + 1, lo, hi, nullptr);

    // Between the zeros of the next level f is monotone: a change of sign
    // is one zero, and where f is 0 at an end there is none inside.
    double prev = lo;
    int atPrev = f.sign(lo);
    if (atPrev == 0) out.point(lo);
    auto monotone = [&](double to, int atTo) {
        if (atPrev != 0 && atTo != 0 && atPrev != atTo) out.zeros.push_back({prev, to, atPrev, atTo, true});
    };
    for (const Zero& c : children) {
        if (c.lo == c.hi) {
            const int at = f.sign(c.lo);
            monotone(c.lo, at);
            if (at == 0) out.point(c.lo);
            prev = c.lo, atPrev = at;
            continue;
        }
        const int atLo = f.sign(c.lo), atHi = f.sign(c.hi);
        monotone(c.lo, atLo);
        zerosBeside(level, c, atLo, atHi, out);
        prev = c.hi, atPrev = atHi;
    }
    const int atHi = f.sign(hi);
    monotone(hi, atHi);
    if (atHi == 0) out.point(hi);

    std::sort(out.zeros.begin(), out.zeros.end(),
              [](const Zero& x, const Zero& y) { return x.lo < y.lo || (x.lo == y.lo && x.hi < y.hi); });
    out.zeros.erase(std::unique(out.zeros.begin(), out.zeros.end(),
                                [](const Zero& x, const Zero& y) { return x.lo == y.lo && x.hi == y.hi; }),
                    out.zeros.end());
    if (level > 0) known_[{level, lo, hi}] = out.zeros;
    return out.zeros;
}

// Where Newton's step from u goes for the zero of level's sum f, from the
// doubles' f(u) in v and the next level's sum there: f' = that - p f, p its
// pivot. `noise`: how far from u the doubles' doubt of f(u) reaches, at
// that slope. Not a number where the doubles cannot tell.
double ZeroSearch::newtonPoint(std::size_t level, double u, const Weighed& v, double& noise) const {
    constexpr double kLog2e = std::numbers::log2e;
    noise = NAN;
    if (level + 1 >= chain_.size()) return NAN;
    const Weighed d = chain_[level + 1].fastValue(u);
    const double p = chain_[level + 1].pivots().back();
    const double sv = v.scaleBits - v.time * u * kLog2e, sd = d.scaleBits - d.time * u * kLog2e;
    const double top = std::max(sv, sd);
    const double slope = d.sum * std::exp2(sd - top) - p * v.sum * std::exp2(sv - top);
    noise = std::fabs(v.bound * std::exp2(sv - top) / slope);
    // Newton's step for e^(s u) f, s the time of f's largest term there
    // (same zeros): where that term outweighs the rest, f's own step is
    // about 1/s whatever the distance to the zero; e^(s u) f takes it out.
    const double hSlope = slope + v.time * v.sum * std::exp2(sv - top);
    return u - v.sum * std::exp2(sv - top) / hSlope;
}

// Narrows [a, b], where level's sum has its only zero and the sign atA at
// a, in the doubles: Newton's steps where they stay inside and the bracket
// halved at least every other step, else halving it; down to neighbouring
// doubles, or to a point where the doubles cannot tell the sign, and then
// from both sides close around it.
void ZeroSearch::narrowInDoubles(std::size_t level, double& a, double& b, int atA) const {
    constexpr int kMostSteps = 200;
    const ExpSum& f = chain_[level];
    NarrowingPace pace;
    double m = pace.middle(a, b);
    bool newton = false;
    for (int step = 0; step < kMostSteps && !neighbours(a, b); ++step) {
        const Weighed v = f.fastValue(m);
        double noise = NAN;
        if (v.sign() == 0) {
            // A Newton point the doubles cannot tell: the halving next,
            // unless that is the same point.
            if (newton && pace.middle(a, b) != m) {
                m = pace.middle(a, b);
                newton = false;
                continue;
            }
            // Close in from both sides, a few times the doubt away.
            newtonPoint(level, m, v, noise);
            for (const double side : {-4 * noise, 4 * noise}) {
                const double x = m + side;
                if (!(x > a && x < b)) continue;
                const int s = f.fastSign(x);
                if (s != 0) (s == atA ? a : b) = x;
            }
            return;
        }
        (std::signbit(v.sum) == (atA < 0) ? a : b) = m;
        m = nextPoint(level, m, v, a, b, pace, step);
        newton = !pace.halfway;
    }
}

// The next point at which to weigh level's sum, whose only zero in [a, b]
// was last weighed at m: Newton's step where it stays inside, and, where
// the step is small against the bracket, as far again past it, which closes
// the other end in (Newton's steps come at a root from one side). Where the
// bracket has not halved since the point before, only that overshoot, once
// (where it lands past the root, the bracket shrinks to twice the step),
// else halfway. Past kNewtonSteps steps, halfway always: at most 64 more.
double ZeroSearch::nextPoint(std::size_t level, double m, const Weighed& atM, double a, double b, NarrowingPace& pace,
                             int step) const {
    constexpr int kNewtonSteps = 64;
    const double width = b - a;
    const bool halved = width <= 0.5 * pace.before;
    pace.before = width;
    if (halved) pace.overshot = false;
    if (step >= kNewtonSteps || (!halved && pace.overshot)) return pace.middle(a, b);
    double noise = NAN;
    const double next = newtonPoint(level, m, atM, noise);
    if (!(next > a && next < b)) return pace.middle(a, b);
    pace.halfway = false;
    const double past = next + (next - m);
    const bool overshoot = std::fabs(next - m) < width / 8 && past > a && past < b;
    if (halved) return overshoot ? past : next;
    if (!overshoot) return pace.middle(a, b);
    pace.overshot = true;
    return past;
}

double NarrowingPace::middle(double a, double b) {
    halfway = true;
    return roots::middleDouble(a, b);
}

double ZeroSearch::rateOfRoot(const Zero& z) const {
    if (z.lo == z.hi) return rateAt(Big::of(z.lo));
    // Narrowed in the doubles while their sign is certain there, then in
    // MPFR to the double nearest the root.
    double a = z.lo, b = z.hi;
    narrowInDoubles(0, a, b, z.atLo);
    if (auto cell = rateCell(Big::of(a), Big::of(b))) return *cell;
    return rootRate(chain_[0], a, b, z.atLo, bitsToTell(chain_[0], roots::middleDouble(a, b)));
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
    // The slope's zeros over the ranges rates() searched, those that reach
    // into (lo, hi) narrowed.
    for (const auto& [a0, b0] : {std::pair{kLowestU, 0.0}, std::pair{0.0, highestU()}})
        for (const Zero& z : zeros(1, a0, b0, nullptr)) {
            if (z.hi < lo || z.lo > hi) continue;
            double a = z.lo, b = z.hi;
            if (a != b) narrowInDoubles(1, a, b, z.atLo);
            const double r = std::expm1(a == b ? a : roots::middleDouble(a, b));
            if (r > from && r < to) found.push_back(r);
        }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace timevalue
