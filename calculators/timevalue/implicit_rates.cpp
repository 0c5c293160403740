#include "calculators/timevalue/implicit_rates.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <type_traits>
#include <utility>

#include "calculators/numeric/root_finder.h"
#include "calculators/numeric/typed_amounts.h"
#include "calculators/numeric/wide_range.h"
#include "calculators/timevalue/implicit_moments.h"

namespace timevalue {

namespace {

// Bits of a power, time x log2(base), past which base^time lies beyond the
// ends of long double (2^-16445 .. 2^16384): the power is then exactly the 0
// or the infinity that the power function rounds it to. Below the other
// bound a term (an amount over the power) is a finite long double for sure.
constexpr double kPowerPastTheEnds = 16500;
constexpr double kTermSurelyFinite = 15000;

// base^time in long double, without the power function's cost where the
// power lies far past the ends (times of 10^300 years, typed as they can be),
// and by the double one, as close as a plain sum's own terms and many times
// quicker, where the power lies well within the doubles (a term past them
// for an amount near the largest double). `toBase`: log2 of base as a
// double; `known`: that double power where the caller has it already, else
// not a number.
long double widePower(long double base, double toBase, double time, double known) {
    constexpr double kWithinDoubles = 1000;
    const double bits = time * toBase;
    if (std::fabs(bits) > kPowerPastTheEnds) return bits > 0 ? HUGE_VALL : 0.0L;
    if (std::fabs(bits) < kWithinDoubles) return std::isnan(known) ? std::pow(static_cast<double>(base), time) : known;
    return std::pow(base, static_cast<long double>(time));
}

// The present value less net in the wider range of long double, where terms
// and partial sums past the largest double still add up to what they are.
// `lost`, where asked for, gathers what terms past the ends of long double
// may have taken from it (as presentValue's sum does for the doubles).
// `powers`, where given, holds each flow's pow(1 + r, time) as the plain sum
// worked it out, not a number where it did not: the same powers where 1 + r
// rounds to the same double both ways.
long double widePresentValue(const std::vector<CashFlow>& flows, double r, long double net = 0,
                             long double* lost = nullptr, const double* powers = nullptr) {
    const long double base = 1 + r;
    const double narrowBase = static_cast<double>(base), toBase = std::log2(narrowBase);
    if (!(narrowBase == 1 + r)) powers = nullptr;
    long double pv = 0;
    for (std::size_t j = 0; j < flows.size(); ++j) {
        const CashFlow& f = flows[j];
        const long double power = widePower(base, toBase, f.time, powers ? powers[j] : NAN), term = f.amount / power;
        pv += term;
        if (!lost) continue;
        if (!(power >= LDBL_MIN && power <= LDBL_MAX))
            *lost += power > LDBL_MAX ? std::max(std::fabs(f.amount) / LDBL_MAX, LDBL_MIN) : HUGE_VALL;
        else if (std::fabs(term) < LDBL_MIN)
            *lost += LDBL_MIN;
    }
    return pv - net;
}

// Where a sum of terms skips those too small to move it: below this many
// bits a term leaves the sum so far as it is, a quarter of a unit in its
// last place (also where the sum is a power of two and the term takes it
// down, where the doubles are twice as close); not a number while the sum is
// 0, tiny, or not finite. The sum's power of two read from its bits (those
// sums are normal doubles).
double sumLeftBelow(double sum) {
    constexpr int kSumNotTiny = -1000;
    std::uint64_t b = 0;
    std::memcpy(&b, &sum, sizeof b);
    const int field = static_cast<int>((b >> 52) & 0x7ff), binade = field - 1023;
    return field == 0 || field == 0x7ff || binade <= kSumNotTiny ? NAN : static_cast<double>(binade - 54);
}

// Whether the term amount / (1 + r)^time is below `limit` bits, where its
// power, 2^power (power = time x log2(1 + r)), lies within `powerFrom` ..
// `powerTo` bits, and, with `normalTerm`, the term is a normal double. Its
// size in bits, log2 |amount| - power, is known without the power to within
// the rounding of those logarithms and of the product (a few units in the
// last place of each, 2^-50 of the product taken), and the power and
// quotient add 2^-50 of the term at most where the power is a normal double
// or past the largest (a term of 0): a margin of one bit covers these.
bool termBelow(double amountBits, double power, double limit, double powerFrom, double powerTo, bool normalTerm) {
    constexpr double kTermNormal = -1020;
    // Most terms are not below the limit even without the margin.
    const double bits = amountBits - power;
    if (!(bits < limit) || !(power > powerFrom && power < powerTo)) return false;
    const double doubt = (std::fabs(power) + std::fabs(amountBits)) * 0x1p-50 + 1;
    return bits + doubt < limit && (!normalTerm || bits - doubt > kTermNormal);
}

// How far apart a stream's terms can lie: where they all lie within 2^40
// of one another, none is small enough to leave a sum of 20 of them as it
// is, and skipping is not looked for (that costs more than it saves).
struct Spread {
    double amountBits = 0, time = 0;  // the widest differences of each
    // Of flows whose amounts are 2^bits in size.
    static Spread of(const std::vector<CashFlow>& flows, const std::vector<double>& bits) {
        if (flows.empty()) return {};
        const auto [lowBits, highBits] = std::minmax_element(bits.begin(), bits.end());
        double lowTime = flows.front().time, highTime = lowTime;
        for (const CashFlow& f : flows) lowTime = std::min(lowTime, f.time), highTime = std::max(highTime, f.time);
        return {*highBits - *lowBits, highTime - lowTime};
    }
    // |log2(1 + r)| is below the size of 1 + r's power of two plus 1 (read
    // from its bits: it is a normal double).
    bool mayLeaveSome(double r) const {
        constexpr double kWithin = 40;
        const double base = 1 + r;
        if (!(base >= DBL_MIN && base <= DBL_MAX)) return true;
        std::uint64_t b = 0;
        std::memcpy(&b, &base, sizeof b);
        const double power = std::fabs(static_cast<double>(static_cast<int>((b >> 52) & 0x7ff) - 1023)) + 1;
        return !(amountBits + power * time < kWithin);
    }
};

// The plain sum of the present value's terms, which may pass the largest
// double; in `lost` what terms past the ends of the doubles may have taken
// from it (a power past the largest double leaves a term of less than its
// amount over that, or the smallest normal double, one below that smallest
// double a term of no certain size, and a term below it up to it), and in
// `size` the sum of the terms' sizes; with `kKeep`, in `powers` each
// flow's power.
template <bool kKeep = false>
double plainPresentValue(const std::vector<CashFlow>& flows, double r, double& lost, double& size,
                         double* powers = nullptr) {
    double pv = 0;
    for (const CashFlow& f : flows) {
        const double power = std::pow(1 + r, f.time), term = f.amount / power;
        if constexpr (kKeep) *powers++ = power;
        pv += term;
        size += std::fabs(term);
        if (!(power >= DBL_MIN && power <= DBL_MAX))
            lost += power > DBL_MAX ? std::max(std::fabs(f.amount) / DBL_MAX, DBL_MIN) : HUGE_VAL;
        else if (std::fabs(term) < DBL_MIN) lost += DBL_MIN;
    }
    return pv;
}

// What widePresentValue comes to as a double, where the size of its terms
// alone tells, without the powers: an infinity where the sum of the terms,
// each known to within its doubt, lies past the largest double, and not a
// number, or an infinity, where powers past the ends make terms infinite.
// Nothing where it takes the sum itself. Worked in two parts: the terms'
// sizes at r (FarTerms), which often decide it whatever the net price
// (`decided`), else keep the largest term's bits and sign, the bits of the
// next largest and where to find each term's again (signPastTheLargest);
// then the net price (farValue). All in doubles, so that the same terms
// decide it wherever long double is narrower than it is here.
struct FarTerms {
    bool decided = false;
    std::optional<double> value;
    double top = -HUGE_VAL, next = -HUGE_VAL, sign = 0;
    // The flows, their amounts' bits (where kept) and log2(1 + r).
    const std::vector<CashFlow>* flows = nullptr;
    const std::vector<double>* amountBits = nullptr;
    double toBase = 0;
    void weigh(double termBits, double amount) {
        if (termBits > top) {
            next = top;
            top = termBits;
            sign = amount;
        } else {
            next = std::max(next, termBits);
        }
    }
};

// How far log2 |amount / (1 + r)^time| as long double works it out (the
// power by the double power function or the long double one, of 1 + r
// rounded to a double or to long double first) may lie from `bits` =
// amountBits - power, worked in doubles from power = time x log2(1 + r)
// (1 + r rounded to a double): each of 1 + r's roundings moves the power
// by |time| x 2^-51.4 bits at most, the logarithms, the product and the
// difference each by a unit in their last place (2^-52 of |power| or of
// |amountBits|), the power function and the quotient by less than 2^-51
// bits. Four times the sum of those, each taken at 2^-50, is the doubt.
double termDoubt(double time, double power, double amountBits) {
    return (std::fabs(time) + std::fabs(power) + std::fabs(amountBits) + 1) * 0x1p-48;
}

// The terms' sizes at r, in `t` (filled in place rather than copied).
// `amountBits`, where given, holds each amount's log2 |amount|, worked out
// once for a stream that is weighed at many rates.
void farTerms(const std::vector<CashFlow>& flows, double r, const std::vector<double>* amountBits, FarTerms& t) {
    const double toBase = std::log2(1 + r);
    t.flows = &flows;
    t.amountBits = amountBits;
    t.toBase = toBase;
    bool plusInfinite = false, minusInfinite = false, unsure = false;
    auto decide = [&t](std::optional<double> value) {
        t.decided = true;
        t.value = value;
    };
    for (std::size_t j = 0; j < flows.size(); ++j) {
        const CashFlow& f = flows[j];
        const double power = f.time * toBase;
        if (std::isnan(power) || f.amount == 0) return decide(std::nullopt);
        if (power < -kPowerPastTheEnds) (f.amount > 0 ? plusInfinite : minusInfinite) = true;
        const double bits = (amountBits ? (*amountBits)[j] : std::log2(std::fabs(f.amount))) - power;
        if (power >= -kPowerPastTheEnds && bits > kTermSurelyFinite) unsure = true;
        t.weigh(bits, f.amount);
    }
    if (plusInfinite && minusInfinite) return decide(NAN);
    if (plusInfinite || minusInfinite) {
        if (unsure) return decide(std::nullopt);
        return decide(plusInfinite ? HUGE_VAL : -HUGE_VAL);
    }
    if (unsure) return decide(std::nullopt);
}

// The sign of the long double sum of the terms weighed in `t` (their bits
// worked out again as farTerms did) and of one more, `extra` (the net
// price, of size 2^extraBits), where it is 2^1024 or more in size, and so
// rounds to that infinity as a double; else 0. Every term is a finite long
// double of at most 2^15000 (farTerms), so that no partial sum passes its
// range. Over 2^top (the largest term's bits), term j is s_j e_j (1 +
// a_j), e_j = 2^(bits_j - top) as exp2 gives it, to a
// unit in its last place, and |a_j| <= doubt_j where that is at most 1
// (2^d - 1 <= d there), below 2^(bits_j + doubt_j - top) / e_j else; a term
// of at most 2^-60 is taken as 0 with an a_j e_j of 2^-60. So the sum over
// 2^top lies within err = sum e_j |a_j| of sum s_j e_j, which the double
// sum S has to n units in the last place of up = sum e_j (1 + |a_j|) (the
// sizes' bound), the exponentials to one each, and the long double sum's n
// additions round by 2^-64 of up each: its size is at least |S| - err -
// (n + 2) 2^-52 up. The sums err, up and S are worked to a few units in
// their last places (of at most 2^10 terms), far within the 2^-40 of up
// taken on top.
double signPastTheLargest(const FarTerms& t, double top, double extraBits, double extra, double extraDoubt) {
    constexpr double kSlack = 0x1p-40, kNegligible = -60;
    constexpr std::size_t kMostTerms = 1000;
    if (!t.flows || t.flows->size() > kMostTerms || !(top > 1024)) return 0;
    double sum = 0, err = 0, up = 0;
    auto add = [&](double bits, double sign, double doubt) {
        if (!(bits + doubt - top > kNegligible)) {
            // Not a number where the doubt is not: no proof then.
            err += bits + doubt - top <= kNegligible ? 0x1p-60 : NAN;
            return;
        }
        const double e = std::exp2(bits - top);
        const double most = doubt <= 1 ? e * (1 + doubt) : std::exp2(bits + doubt - top);
        sum += sign * e;
        err += most - e;
        up += most;
    };
    const std::vector<CashFlow>& flows = *t.flows;
    for (std::size_t j = 0; j < flows.size(); ++j) {
        const CashFlow& f = flows[j];
        const double power = f.time * t.toBase;
        const double logAmount = t.amountBits ? (*t.amountBits)[j] : std::log2(std::fabs(f.amount));
        add(logAmount - power, f.amount > 0 ? 1 : -1, termDoubt(f.time, power, logAmount));
        // A term of no useful size near the largest (times of 1e20 years)
        // ends it.
        if (!(err < HUGE_VAL)) return 0;
    }
    std::size_t n = flows.size();
    if (extra != 0) add(extraBits, extra > 0 ? 1 : -1, extraDoubt), ++n;
    const double least = std::fabs(sum) - err - up * ((static_cast<double>(n) + 2) * 0x1p-52 + kSlack);
    if (!(least > std::exp2(1024 - top) * (1 + kSlack))) return 0;
    return sum > 0 ? 1 : -1;
}

// `proved`, where given, learns whether signPastTheLargest decided it.
std::optional<double> farValue(const FarTerms& terms, long double net, bool* proved = nullptr) {
    if (terms.decided) return terms.value;
    double top = terms.top, next = terms.next, sign = terms.sign, netBits = 0;
    if (net != 0) {
        netBits = static_cast<double>(std::log2(std::fabs(net)));
        if (netBits > top) next = top, top = netBits, sign = static_cast<double>(-net);
        else next = std::max(next, netBits);
    }
    // The largest term past 2^1024.5 and each other below 2^-8 of it: the
    // sum lies within an eighth of it, past the largest double.
    constexpr double kPastTheLargest = 1024.5, kOutweighs = 8;
    if (top > kPastTheLargest && next < top - kOutweighs) return sign > 0 ? HUGE_VAL : -HUGE_VAL;
    if (const double past = signPastTheLargest(terms, top, netBits, static_cast<double>(-net), termDoubt(0, 0, netBits))) {
        if (proved) *proved = true;
        return past * HUGE_VAL;
    }
    return std::nullopt;
}

}  // namespace

namespace {

// The present value from its plain sum: where that is not finite, amounts
// near the largest double, whose partial sum (1.79e308 twice, less
// 1.79e308) or a term can pass it while the value does not. Only whether
// the plain sum is finite counts where it is not. `amountBits` as for
// farTerms.
double finishedPresentValue(const std::vector<CashFlow>& flows, double r, double pv,
                            const std::vector<double>* amountBits = nullptr, bool* proved = nullptr) {
    if (std::isfinite(pv)) return pv;
    FarTerms terms;
    farTerms(flows, r, amountBits, terms);
    if (const std::optional<double> far = farValue(terms, 0, proved)) return *far;
    return static_cast<double>(widePresentValue(flows, r));
}

}  // namespace

double presentValue(const std::vector<CashFlow>& flows, double r) {
    double lost = 0, size = 0;
    return finishedPresentValue(flows, r, plainPresentValue(flows, r, lost, size));
}

namespace {

// plainPresentValue where a term too small to move the sum is not worked
// out (`skipped` says whether one was): the same sum and `lost`, as the
// terms skipped are normal doubles whose powers are too, and a `size` no
// larger than its own. `amountBits`: log2 of each amount's size. `powers`
// as for plainPresentValue, not a number for a term skipped.
template <bool kKeep>
double skimmedPresentValue(const std::vector<CashFlow>& flows, const std::vector<double>& amountBits, double r,
                           double& lost, double& size, bool& skipped, double* powers) {
    constexpr double kNormalPowerBits = 1020;
    const double toBase = std::log2(1 + r);
    double pv = 0, limit = NAN;
    for (std::size_t j = 0; j < flows.size(); ++j) {
        const CashFlow& f = flows[j];
        if (!std::isnan(limit) && f.amount != 0 &&
            termBelow(amountBits[j], f.time * toBase, limit, -kNormalPowerBits, kNormalPowerBits, true)) {
            skipped = true;
            if constexpr (kKeep) powers[j] = NAN;
            continue;
        }
        const double power = std::pow(1 + r, f.time), term = f.amount / power;
        if constexpr (kKeep) powers[j] = power;
        pv += term;
        size += std::fabs(term);
        if (!(power >= DBL_MIN && power <= DBL_MAX))
            lost += power > DBL_MAX ? std::max(std::fabs(f.amount) / DBL_MAX, DBL_MIN) : HUGE_VAL;
        else if (std::fabs(term) < DBL_MIN) lost += DBL_MIN;
        limit = sumLeftBelow(pv);
    }
    return pv;
}

}  // namespace

PresentValues::PresentValues(std::vector<CashFlow> flows) : flows_(std::move(flows)) {
    for (const CashFlow& f : flows_) amountBits_.push_back(std::log2(std::fabs(f.amount)));
    const Spread spread = Spread::of(flows_, amountBits_);
    amountSpread_ = spread.amountBits;
    timeSpread_ = spread.time;
}

// The sum as plainPresentValue adds it, a term that leaves it as it is
// skipped (termBelow).
double PresentValues::operator()(double r) const {
    // A power below the normal doubles (of 0, whose term is infinite however
    // small the amount) is always worked out.
    constexpr double kLowestPowerBits = -1020;
    if (farFirst_) {
        // The last value lay past the largest double by signPastTheLargest,
        // and so, likely, does this one. Where it does and each power is a
        // normal double or past the largest (a term of 0 beside one past
        // 2^1024), the plain sum's terms lie within the same doubts of the
        // same sizes, its additions round by no more, and it passes the
        // largest double too: finishedPresentValue would give this value.
        // So it does where a power may lie below the normal doubles but its
        // term lies past 2^1026: the power rounds to at most twice itself,
        // or to 0, and the plain term is infinite.
        constexpr double kPlainPowerBitsFloor = -1000, kTermPast = 1026;
        FarTerms terms;
        farTerms(flows_, r, &amountBits_, terms);
        bool proved = false;
        const std::optional<double> far = farValue(terms, 0, &proved);
        auto plainPasses = [this, &terms] {
            for (std::size_t j = 0; j < flows_.size(); ++j) {
                const double power = flows_[j].time * terms.toBase, logAmount = amountBits_[j];
                if (!(power >= kPlainPowerBitsFloor) &&
                    !(logAmount - power - termDoubt(flows_[j].time, power, logAmount) > kTermPast))
                    return false;
            }
            return true;
        };
        if (proved && plainPasses()) return *far;
        farFirst_ = false;
    }
    const bool skim = Spread{amountSpread_, timeSpread_}.mayLeaveSome(r);
    const double base = 1 + r, toBase = skim ? std::log2(base) : 0;
    double pv = 0, limit = NAN;
    // A sum past the largest double, or not a number, stays so, and then
    // only that counts (finishedPresentValue).
    for (std::size_t j = 0; j < flows_.size() && std::isfinite(pv); ++j) {
        const CashFlow& f = flows_[j];
        if (!std::isnan(limit) && f.amount != 0 &&
            termBelow(amountBits_[j], f.time * toBase, limit, kLowestPowerBits, HUGE_VAL, false))
            continue;
        pv += f.amount / std::pow(base, f.time);
        if (skim) limit = sumLeftBelow(pv);
    }
    return finishedPresentValue(flows_, r, pv, &amountBits_, &farFirst_);
}

namespace {

// A sum of terms coef 2^shift e^(-time u) in u = ln(1 + r). The present
// value less the price is one (the price a term of time 0), and so is its
// slope. The shift holds a coefficient's size where it lies past the ends of
// the doubles (a derived sum's terms can lie further apart than they reach);
// it is 0 for every other.
struct ExpSum {
    std::vector<double> coef, time;
    std::vector<int> shift;
    // Each coefficient as its fraction (1 to 2 in size) and its power of
    // two, shift included; and whether any term is shifted.
    std::vector<double> fraction;
    std::vector<int> bits;
    bool shifted = false;
    // For sizedValue in doubles, each pair of terms' difference of times
    // (row j, column k: time k less time j) and of powers of two in powers
    // of e (bits j less bits k, times ln 2), as it works them out: a sum
    // weighed at many points works them out once.
    mutable std::vector<double> timeApart, bitsApart;
    void pairs() const {
        if (!timeApart.empty() || coef.empty()) return;
        const std::size_t n = coef.size();
        timeApart.resize(n * n);
        bitsApart.resize(n * n);
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t k = 0; k < n; ++k) {
                timeApart[j * n + k] = time[k] - time[j];
                bitsApart[j * n + k] = static_cast<double>(bits[j] - bits[k]) * std::numbers::ln2_v<double>;
            }
    }
    void reserve(std::size_t n) {
        coef.reserve(n);
        time.reserve(n);
        shift.reserve(n);
        fraction.reserve(n);
        bits.reserve(n);
    }
    void add(double c, double t, int s = 0) {
        timeApart.clear();
        bitsApart.clear();
        coef.push_back(c);
        time.push_back(t);
        shift.push_back(s);
        // A product past the largest double is dropped by the caller.
        const int b = c == 0 || !std::isfinite(c) ? 0 : std::ilogb(c);
        fraction.push_back(std::ldexp(c, -b));
        bits.push_back(b + s);
        shifted = shifted || s != 0;
    }
};

// v as a double that keeps its sign: a value below the smallest double is
// that smallest one, not 0, which would be a root.
inline double narrowed(long double v) {
    const double d = static_cast<double>(v);
    return d == 0 && v != 0 ? std::copysign(DBL_TRUE_MIN, d) : d;
}

// How far term j of f lies above term k at u, in powers of e: for given j
// and k a product of u and a constant plus a constant, each rounded once,
// which never falls as u rises (or never rises): sizedValueIsConstant leans
// on it.
template <class Real>
Real apartAt(const ExpSum& f, double u, std::size_t j, std::size_t k) {
    constexpr Real kLn2 = std::numbers::ln2_v<Real>;
    if constexpr (std::is_same_v<Real, double>) {
        // The same differences, worked out once (ExpSum::pairs).
        const std::size_t at = j * f.coef.size() + k;
        return f.timeApart[at] * u + f.bitsApart[at];
    }
    return (static_cast<Real>(f.time[k]) - f.time[j]) * u + static_cast<Real>(f.bits[j] - f.bits[k]) * kLn2;
}

// sizedValue's bounds on how far a term lies from the largest, in powers of
// e (see there).
constexpr double kSizedNear = -100, kSizedAboveLargest = 64;

// Which term sizedValue found the largest, and whether it added the terms
// far below it too.
struct SizedTrace {
    std::size_t largest = 0;
    bool farAdded = false;
    // The term each one was weighed against while the largest was sought.
    std::vector<std::size_t> against;
};

// f(u) over its largest term, where the terms' coefficients and exponents
// lie too far apart for a plain sum: each term as its coefficient's fraction
// times e to the difference between its power (time x u and its
// coefficient's power of two) and the largest one's, worked in Real. The
// differences of the times, not the products, weigh each term against the
// largest, which no product of a time and u as large as the doubles reach
// swallows. Not a number where Real cannot tell: products past its range,
// or terms below its smallest that the others cancel down to. `trace`,
// where given, learns how the value was found.
template <class Real>
double sizedValue(const ExpSum& f, double u, SizedTrace* trace = nullptr) {
    if constexpr (std::is_same_v<Real, double>) f.pairs();
    const std::size_t n = f.coef.size();
    // The sum's arrays read through pointers of their own, which the
    // trace's stores cannot move.
    const double *const coef = f.coef.data(), *const fraction = f.fraction.data();
    const double *const timeApart = f.timeApart.data(), *const bitsApart = f.bitsApart.data();
    auto apart = [&f, u, n, timeApart, bitsApart](std::size_t j, std::size_t k) -> Real {
        if constexpr (std::is_same_v<Real, double>) {
            // apartAt<double>, from the same arrays.
            const std::size_t at = j * n + k;
            return timeApart[at] * u + bitsApart[at];
        }
        return apartAt<Real>(f, u, j, k);
    };
    std::size_t largest = 0;
    while (largest < n && coef[largest] == 0) ++largest;
    if (largest == n) return 0;
    if (trace) {
        trace->against.assign(n, n);
        for (std::size_t j = largest; j < n; ++j) {
            if (coef[j] == 0) continue;
            trace->against[j] = largest;
            const Real above = apart(j, largest);
            if (std::isnan(above)) return NAN;
            if (above > 0) largest = j;
        }
    } else {
        for (std::size_t j = largest; j < n; ++j) {
            if (coef[j] == 0) continue;
            const Real above = apart(j, largest);
            if (std::isnan(above)) return NAN;
            if (above > 0) largest = j;
        }
    }
    if (trace) trace->largest = largest;
    // The terms within e^-100 of the largest (kNear) first, each in the
    // double exponential (as close as the exponent's own rounding allows,
    // and quicker): each of the others is below 2^-144 of the largest, so
    // that together (20 flows at most) they change the sum only where it has
    // cancelled to below kFarShare, 2^-100, of the near terms' sizes (to 0,
    // as equal amounts at one time do); only then are they added, down to
    // where Real's exponential reaches. kWithinDoubles: down to e^-700 the double exponential stays a normal
    // double (ln DBL_MIN is -708.4) and is as close as its argument's own
    // rounding allows; below, Real's. kAboveLargest: the largest term was
    // picked by these same differences, each weighed against the one picked
    // so far; a term then found more than e^64 above it can only come of
    // products of time differences and u whose rounding passes 64 (times
    // near the largest double): there Real cannot order the terms.
    constexpr Real kNear = kSizedNear, kWithinDoubles = -700, kFarShare = 0x1p-100L, kAboveLargest = kSizedAboveLargest;
    const Real reach = std::log(std::numeric_limits<Real>::denorm_min());
    Real sum = 0, nearSize = 0;
    bool far = false, lost = false;
    for (const bool near : {true, false}) {
        for (std::size_t j = 0; j < n; ++j) {
            if (coef[j] == 0) continue;
            const Real below = apart(j, largest);
            // Above the largest: a product of a time and u rounded away.
            if (std::isnan(below) || below > kAboveLargest) return NAN;
            if (near != (below > kNear)) {
                far = far || near;
                continue;
            }
            if (!(below > reach)) {
                lost = true;
                continue;
            }
            const Real power = below > kWithinDoubles ? std::exp(static_cast<double>(below)) : std::exp(below);
            sum += fraction[j] * power;
            nearSize += std::fabs(fraction[j] * power);
        }
        if (!far || std::fabs(sum) > nearSize * kFarShare) return narrowed(sum);
        if (trace) trace->farAdded = true;
    }
    return lost ? NAN : narrowed(sum);
}

// f(u) times a positive factor that keeps every term finite: the sign and
// the zeros of f, however large the times.
double scaledValue(const ExpSum& f, double u) {
    // A shifted sum's terms lie further apart than a plain sum holds.
    if (f.shifted) {
        const double sized = sizedValue<double>(f, u);
        return std::isnan(sized) ? sizedValue<long double>(f, u) : sized;
    }
    double top = -HUGE_VAL;
    for (double t : f.time) top = std::max(top, -t * u);
    // What terms lost below the smallest normal double (an exponential that
    // fell there takes up to its coefficient times it, a product up to it),
    // against what the sum's own rounding takes.
    double s = 0, lost = 0, size = 0;
    for (std::size_t j = 0; j < f.coef.size(); ++j) {
        // e^-746 rounds to 0: the exponential's slow way there is skipped.
        const double arg = -f.time[j] * u - top;
        const double power = arg < -746 ? 0 : std::exp(arg), term = f.coef[j] * power;
        s += term;
        size += std::fabs(term);
        if (power < DBL_MIN || std::fabs(term) < DBL_MIN) lost += (std::fabs(f.coef[j]) + 1) * DBL_MIN;
    }
    if (std::isfinite(s) && !(lost > DBL_EPSILON * size && std::fabs(s) <= lost)) return s;
    // Times so long that time x u passes the largest double, or terms that
    // fell below the smallest while they still weigh (1e300 e^-2u against
    // 1e-300): each term weighed against the largest, in doubles where they
    // tell, else in the wider range of long double. A sum past the ends of
    // the doubles keeps its sign.
    const double sized = sizedValue<double>(f, u);
    return std::isnan(sized) ? sizedValue<long double>(f, u) : sized;
}

// f's terms times (pivot - time), and whether every product stayed finite.
// `scaled`: the times halved and the coefficients over the power of two of
// the largest, a positive factor that keeps the products in range.
struct TimesDistance {
    ExpSum sum;
    bool finite = true;
};
TimesDistance timesDistance(const ExpSum& f, double pivot, bool scaled) {
    int exponent = 0;
    if (scaled) {
        double big = 0;
        for (double c : f.coef) big = std::max(big, std::fabs(c));
        std::frexp(big, &exponent);
    }
    TimesDistance out;
    out.sum.reserve(f.coef.size());
    for (std::size_t j = 0; j < f.coef.size(); ++j) {
        const double d = scaled ? pivot / 2 - f.time[j] / 2 : pivot - f.time[j];
        // The pivot's own term drops out, which ends the derivations.
        if (d == 0 || f.coef[j] == 0) continue;
        double c = scaled ? std::ldexp(f.coef[j], -exponent) * d : f.coef[j] * d;
        int shift = f.shift[j];
        // A product below the normal doubles: the fractions of the
        // coefficient and of the difference, their exponents kept in the
        // shift (both can lie among the subnormal doubles, whose product
        // is 0).
        if (std::fabs(c) < DBL_MIN) {
            int e = 0, ed = 0;
            c = std::frexp(f.coef[j], &e) * std::frexp(d, &ed);
            shift += e + ed - exponent;
        }
        out.finite = out.finite && std::isfinite(c);
        out.sum.add(c, f.time[j], shift);
    }
    return out;
}

// g over its largest term's coefficient, which becomes 1, so that products
// of many time differences stay in range; a term that would fall below the
// normal doubles against it keeps its size in its shift. (Every
// coefficient of g is finite and not 0: add's fractions and powers of two
// order them.)
ExpSum overLargest(const ExpSum& g) {
    std::size_t top = 0;
    for (std::size_t j = 1; j < g.coef.size(); ++j)
        if (g.bits[j] > g.bits[top] ||
            (g.bits[j] == g.bits[top] && std::fabs(g.fraction[j]) > std::fabs(g.fraction[top])))
            top = j;
    const double largest = std::fabs(g.coef[top]);
    const int topShift = g.shift[top];
    ExpSum normalized;
    normalized.reserve(g.coef.size());
    for (std::size_t j = 0; j < g.coef.size(); ++j) {
        const double q = g.coef[j] / largest;
        if (g.shift[j] == topShift && std::fabs(q) >= DBL_MIN) {
            normalized.add(q, g.time[j]);
        } else {
            int ej = 0, etop = 0;
            const double fraction = std::frexp(g.coef[j], &ej) / std::frexp(largest, &etop);
            normalized.add(fraction, g.time[j], g.shift[j] + ej - etop - topShift);
        }
    }
    return normalized;
}

// d/du of e^(pivot u) f(u), less that positive factor. At pivot 0 this is
// f's own slope; at the time of one of f's terms that term drops out. Either
// way, between two zeros of f lies a zero of the result (Rolle).
ExpSum derived(const ExpSum& f, double pivot) {
    // A product past the largest double is worked again scaled.
    TimesDistance g = timesDistance(f, pivot, false);
    if (!g.finite) g = timesDistance(f, pivot, true);
    return g.sum.coef.empty() ? g.sum : overLargest(g.sum);
}

// Whether sizedValue<double>(f, u) is the same number at every u from u1 to
// u2 (of one sign, neither 0), where at u1 it is a number and `trace` tells
// how it was found. It depends on u only through apartAt of pairs of terms,
// each monotone in u and, away from u = 0, never not a number: whatever is
// alike at both ends is alike between them. The largest term is picked by
// whether each term lies above the one picked so far; the terms near it
// (above kSizedNear) are added with their values, and the far ones only
// where the near ones cancel, down to the reach of the exponential. So: each
// pair weighed above 0 at both ends or at neither (the same pairs are then
// weighed throughout); each term near the largest at both ends with the
// same value, or far at both; and where the far ones were added, each with
// the same value or out of reach at both. `atU1` holds, for each term, its
// apartAt from the one it was weighed against and from the largest, at u1.
bool sizedValueIsConstant(const ExpSum& f, const SizedTrace& trace, const std::vector<double>& atU1, double u1,
                          double u2) {
    if (!(u1 < 0 ? u2 < 0 : u1 > 0 && u2 > 0)) return false;
    const double reach = std::log(std::numeric_limits<double>::denorm_min());
    const std::size_t n = f.coef.size();
    for (std::size_t j = 0; j < n; ++j) {
        if (f.coef[j] == 0) continue;
        const double x = atU1[2 * j], y = apartAt<double>(f, u2, j, trace.against[j]);
        if (std::isnan(x) || std::isnan(y) || (x > 0) != (y > 0)) return false;
        const double below = atU1[2 * j + 1], there = apartAt<double>(f, u2, j, trace.largest);
        if (below == there) continue;
        const bool farAtBoth = !(below > kSizedNear) && !(there > kSizedNear);
        if (!farAtBoth || (trace.farAdded && !(below <= reach && there <= reach))) return false;
    }
    return true;
}

// The double halfway between a and b (of one sign) in the count of doubles.
double middleOrdinal(double a, double b) {
    auto ordinal = [](double x) {
        std::uint64_t i = 0;
        std::memcpy(&i, &x, sizeof i);
        return i & ~(std::uint64_t{1} << 63);
    };
    const std::uint64_t p = ordinal(a), q = ordinal(b);
    const std::uint64_t m = p / 2 + q / 2 + (p & q & 1);
    double x = 0;
    std::memcpy(&x, &m, sizeof x);
    return std::copysign(x, a);
}

// Whether scaledValue(f, u) is one number at every u from ua to ub (of one
// sign, neither 0, f not shifted), and that number. Its plain sum is the
// same at every such u where one term lies above every other at both ends
// by more than the e^-746 below which the others' powers round to 0: each
// product -time x u is monotone in u, so the largest stays the largest and
// the others stay below it, their powers 0; the sum, its size and what it
// lost are then the largest term's alone, whatever u. Where that sum does
// not stand, the value is sizedValue's, one number where
// sizedValueIsConstant says so.
bool scaledValueIsConstant(const ExpSum& f, double ua, double ub, double& value) {
    constexpr double kPowerIsZero = -746;
    if (f.shifted || f.coef.empty() || !(ua <= ub) || !(ua < 0 ? ub < 0 : ua > 0)) return false;
    const std::size_t n = f.coef.size();
    std::size_t top = 0;
    double topLow = -HUGE_VAL;
    for (std::size_t j = 0; j < n; ++j) {
        const double pa = -f.time[j] * ua, pb = -f.time[j] * ub;
        if (!std::isfinite(pa) || !std::isfinite(pb)) return false;
        if (std::min(pa, pb) > topLow) top = j, topLow = std::min(pa, pb);
    }
    for (std::size_t j = 0; j < n; ++j) {
        if (j == top) continue;
        const double high = std::max(-f.time[j] * ua, -f.time[j] * ub);
        if (!(high < topLow && high - topLow < kPowerIsZero)) return false;
    }
    // The plain sum at any u between (as scaledValue works it).
    double s = 0, lost = 0, size = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const double power = j == top ? 1 : 0, term = f.coef[j] * power;
        s += term;
        size += std::fabs(term);
        if (power < DBL_MIN || std::fabs(term) < DBL_MIN) lost += (std::fabs(f.coef[j]) + 1) * DBL_MIN;
    }
    if (std::isfinite(s) && !(lost > DBL_EPSILON * size && std::fabs(s) <= lost)) {
        value = s;
        return true;
    }
    SizedTrace trace;
    const double sized = sizedValue<double>(f, ua, &trace);
    if (std::isnan(sized)) return false;
    std::vector<double> atU(2 * n);
    for (std::size_t j = 0; j < n; ++j) {
        if (f.coef[j] == 0) continue;
        atU[2 * j] = apartAt<double>(f, ua, j, trace.against[j]);
        atU[2 * j + 1] = apartAt<double>(f, ua, j, trace.largest);
    }
    if (!sizedValueIsConstant(f, trace, atU, ua, ub)) return false;
    value = sized;
    return true;
}

// scaledValue of one sum at the points of a bisection, which may take
// hundreds of steps to a zero some 1e-300 from 0 (amounts near the largest
// double beside times of 10^300 years), where at all but the last few a
// single term outweighs the rest by far and the value stays one number.
// Every so many steps it finds, at a few points between the last one and
// the end of the bracket the bisection keeps (on the same side of 0), how
// far sizedValueIsConstant holds, and then gives that number there without
// the sum: the same values as scaledValue, at a fraction of the cost.
class PieceValues {
public:
    // `tries`: whether stretches are sought at all.
    PieceValues(const ExpSum& f, bool tries) : f_(f), nextTry_(tries ? kFirstTry : kNever) {}
    // The bisection of a piece from `from`, where the value is `atFrom`, to
    // `to`: its brackets keep the end where the value has atFrom's sign.
    void piece(double from, double to, double atFrom) {
        from_ = from;
        to_ = to;
        atFrom_ = atFrom;
        sinceTry_ = 0;
    }
    double operator()(double u) {
        for (const Stretch& s : known_)
            if (u >= s.from && u <= s.to) return s.value;
        const double v = scaledValue(f_, u);
        if (++sinceTry_ >= nextTry_ && f_.shifted && !std::isnan(v) && u != 0) {
            sinceTry_ = 0;
            // The bracket goes on above u where u takes the place of its
            // lower end, else below.
            double end = (v < 0) == (atFrom_ < 0) ? to_ : from_;
            if ((end < 0) != (u < 0) || end == 0) end = std::copysign(DBL_TRUE_MIN, u);
            // Each failed try waits twice as long for the next one.
            if (!tryConstant(u, end, v)) nextTry_ = nextTry_ > kNever / 2 ? kNever : 2 * nextTry_;
        }
        return v;
    }

private:
    struct Stretch {
        double from, to, value;
    };
    // The points tried towards `end`, halving the count of doubles between
    // the farthest that holds and the nearest that does not.
    static constexpr int kTries = 8;
    bool tryConstant(double u, double end, double v) {
        const std::size_t n = f_.coef.size();
        SizedTrace trace;
        if (std::isnan(sizedValue<double>(f_, u, &trace))) return false;
        std::vector<double> atU(2 * n);
        for (std::size_t j = 0; j < n; ++j) {
            if (f_.coef[j] == 0) continue;
            atU[2 * j] = apartAt<double>(f_, u, j, trace.against[j]);
            atU[2 * j + 1] = apartAt<double>(f_, u, j, trace.largest);
        }
        double holds = u, fails = end;
        if (sizedValueIsConstant(f_, trace, atU, u, end)) {
            holds = end;
        } else {
            for (int t = 0; t < kTries; ++t) {
                const double w = middleOrdinal(holds, fails);
                if (w == holds || w == fails) break;
                (sizedValueIsConstant(f_, trace, atU, u, w) ? holds : fails) = w;
            }
        }
        if (holds == u) return false;
        // One stretch on each side of 0 is kept, the latest.
        known_[u < 0 ? 0 : 1] = {std::min(u, holds), std::max(u, holds), v};
        return true;
    }
    const ExpSum& f_;
    double from_ = NAN, to_ = NAN, atFrom_ = NAN;
    Stretch known_[2] = {{NAN, NAN, NAN}, {NAN, NAN, NAN}};
    static constexpr int kFirstTry = 16, kNever = std::numeric_limits<int>::max();
    int sinceTry_ = 0, nextTry_;
};

// Halvings of a bracket's width in a row that keep the same end, after
// which a bisection halves the count of doubles instead: the zero then lies
// 400 binades below the width, as only a zero some 1e-120 from 0 does (a
// rate of 1e-300% beside amounts near the largest double), and each binade
// down to it would cost a step. Where only rounding keeps the values from
// 0 near a zero, the order of the halvings picks which of their crossings
// is taken; runs so long were not met there (runs of 64 and of 200 were),
// so those bisections keep halving the width as they always have.
constexpr int kFarBelowRun = 400;

// The zeros of f between neighbouring points of `at`, increasing, where f is
// monotone from each point to the next: a change of sign there is one zero,
// bisected to the nearest double. A point where f is 0 is one too, the
// first never (it ends the piece before) and the last only when `withEnd`.
// `inDoubles`: each bisection halves the count of doubles in its bracket
// (for pieces that reach far), not its width.
// `value`, where given, is the sum's own sign where it knows better, and is
// bisected as it is, halving the count of doubles: it is the slope near 0%
// from the flows' exact moments, whose zeros can lie some 1e-307 from 0 (a
// thousand halvings of the width down), each value costing a series.
std::vector<double> zerosOnPieces(const ExpSum& sum, const std::vector<double>& at, bool withEnd, bool inDoubles,
                                  const std::function<double(double)>& value = {}) {
    std::vector<double> found;
    auto add = [&found](double z) {
        if (found.empty() || z > found.back()) found.push_back(z);
    };
    // A bisection in doubles takes some 64 steps at most: only those
    // halving the width run long.
    PieceValues values(sum, !inDoubles && !value);
    const std::function<double(double)> f = value ? value : [&values](double u) { return values(u); };
    auto ends = [&sum, &value](double u) { return value ? value(u) : scaledValue(sum, u); };
    double va = ends(at.front());
    for (std::size_t k = 0; k + 1 < at.size(); ++k) {
        const double vb = ends(at[k + 1]);
        if (va != 0 && vb != 0 && (va < 0) != (vb < 0)) {
            values.piece(at[k], at[k + 1], va);
            const std::optional<double> z =
                roots::bisect(f, [](double v) { return v == 0; },
                              {.grid = {at[k], at[k + 1]},
                               .near = at[k],
                               .firstInBand = false,
                               .inDoubles = inDoubles || static_cast<bool>(value),
                               .inDoublesAfterRun = kFarBelowRun});
            if (z) add(*z);
        }
        if (vb == 0 && (k + 2 < at.size() || withEnd)) add(at[k + 1]);
        va = vb;
    }
    return found;
}

// Every zero of f between lo and hi, increasing. Between two neighbouring
// zeros of the derived sum f is (up to a positive factor) monotone, so a
// change of sign over such a piece is exactly one zero; each derivation
// drops a term, and a single term has no zero.
// The time whose term the next derivation drops: the first term's, unless
// it lies so far past another's (10^300 years against 2) that the
// differences of the times lose the others: then the derived sum is f less
// that term times the pivot, whose zeros are f's own rather than where it
// turns. Then the time nearest 0.
double pivotOf(const ExpSum& f) {
    // Past 2^32 times the nearest time (and a year), a difference with the
    // first time keeps at most 21 of the other time's 53 bits.
    constexpr double kFarPast = 0x1p32;
    double nearest = f.time.front();
    for (double t : f.time) nearest = std::fabs(t) < std::fabs(nearest) ? t : nearest;
    return std::fabs(f.time.front()) > kFarPast * (std::fabs(nearest) + 1) ? nearest : f.time.front();
}

// A sum and its derived sums, each from the one before at its pivot, down
// to the last that drops a term: worked out once for a sum whose zeros are
// sought over several ranges.
using Derivations = std::vector<ExpSum>;
Derivations derivations(const ExpSum& f) {
    Derivations chain{f};
    chain.reserve(f.coef.size() + 1);
    // Each derivation drops a term, which bounds the loop.
    while (chain.back().coef.size() > 1) {
        ExpSum slope = derived(chain.back(), pivotOf(chain.back()));
        if (slope.coef.size() >= chain.back().coef.size()) break;
        chain.push_back(std::move(slope));
    }
    return chain;
}

// The zeros of chain[level] from lo to hi. `value`, where given, is
// chain[level]'s own sign where it knows better.
std::vector<double> zeros(const Derivations& chain, std::size_t level, double lo, double hi, bool inDoubles,
                          const std::function<double(double)>& value = {}) {
    if (level + 1 >= chain.size()) return {};
    std::vector<double> cuts = zeros(chain, level + 1, lo, hi, inDoubles);
    cuts.insert(cuts.begin(), lo);
    cuts.push_back(hi);
    return zerosOnPieces(chain[level], cuts, false, inDoubles, value);
}

// The present value as a sum of exponentials in u.
ExpSum valueSum(const std::vector<CashFlow>& flows) {
    ExpSum pv;
    for (const CashFlow& f : flows) pv.add(f.amount, f.time);
    return pv;
}

// The rates where a value whose slope in u is `slope[0]` turns (the slope
// changes sign), u from lo to hi, increasing: every one there is, since
// between two of the slope's zeros its own derived sums have a zero too.
std::vector<double> turnsIn(const Derivations& slope, double lo, double hi, bool inDoubles,
                            const std::function<double(double)>& value = {}) {
    std::vector<double> turns = zeros(slope, 0, lo, hi, inDoubles, value);
    for (double& u : turns) u = std::expm1(u);
    return turns;
}

// The present value equals the price at every rate only where the amounts
// at each time cancel (calc::addedByDate), the price counted at time 0 (the
// powers of 1 + r of different times are independent).
bool flat(std::vector<CashFlow> flows, double price) {
    flows.push_back({-price, 0});
    const std::vector<CashFlow> dates = calc::addedByDate(flows);
    return std::all_of(dates.begin(), dates.end(), [](const CashFlow& d) { return d.amount == 0; });
}

// Rates within 2^-20 of 0%, where amounts that cancel can leave the value
// below the rounding of the plain sum: below 2^-53 1 + r rounds to 1 or its
// neighbour, and up to 2^-20 that rounding still moves each power by its
// time in units of its last place.
constexpr double kNearZero = 0x1p-20;

// The present value less the price, with the amounts paid today taken off
// the price first: where they cancel it, the later flows' value keeps its
// sign however small it grows, rather than vanishing into the price's
// rounding.
struct Miss {
    std::vector<CashFlow> later;  // the flows at other times than 0
    std::vector<double> laterBits;  // log2 of the size of each of their amounts
    Spread laterSpread;             // how far apart their terms can lie
    double net = 0;               // the price less the amounts paid today
    long double wideNet = 0;      // the same, where it passes the largest double
    // The same in u = ln(1 + r), times 2^-8 where net passes the largest
    // double: -net at time 0 (where it is not 0) and the later flows, whose
    // scaled sum keeps its sign where the terms pass the ends of the doubles.
    ExpSum gap;
    // What rounding took from net, to the last bit, on gap's scale.
    double netError = 0;
    // The value less the price at 0%, where every power is 1: the amounts'
    // sum less the net price, exactly (0 where they cancel as typed), which
    // a sum of doubles loses where large amounts cancel (1.7e308 paid today
    // and received in a year beside 1,000). Nothing where an amount is past
    // the range of numbers.
    std::optional<double> exactAtZero;
    // A flow within 2^-30 of a year of today (10^-300 years, as typed):
    // where such flows cancel, the plain sum loses what is left of them at
    // every rate, as it does all flows' near 0%.
    bool shortTimes = false;
    // The earliest and the latest of their times (0 where there are none).
    double earliest = 0, latest = 0;
    // Near 0%: the later flows in the order of their times' sizes, and
    // nearSums[k], the value less the price at 0% of the first k of them,
    // exactly, rounded once (the last is the value at 0% itself). Worked
    // out the first time they are asked for, from the flows at other times
    // than 0 as typed, the exact net price and the exact value at 0% (most
    // streams never need them); none where exactAtZero is nothing.
    mutable std::vector<CashFlow> bySize;
    mutable std::vector<long double> nearSums;
    std::vector<CashFlow> othersAsTyped;
    // The price and the amounts paid today less (net's terms), and whether
    // their exact sum, as calc::exactSum has it, is 0.
    std::vector<double> todayAsTyped;
    bool netIsZero = true;
    calc::Decimal atZeroDecimal;

    Miss(const std::vector<CashFlow>& flows, double price) {
        // The price less the amounts paid today, added as a date's amounts
        // are (calc::exactSum): 5 and 1e16 paid today against a price of
        // 1e16 leave -5 in any order, and amounts that cancel the price as
        // typed leave nothing.
        std::vector<double> today = {price}, all = {-price};
        std::vector<CashFlow> others;
        calc::Decimal othersExactly;
        long double size = std::fabs(price);
        for (const CashFlow& f : flows) {
            all.push_back(f.amount);
            if (f.time == 0) {
                today.push_back(-f.amount);
                size += std::fabs(f.amount);
            } else {
                others.push_back(f);
                if (std::isfinite(f.amount)) othersExactly = othersExactly + calc::Decimal::exactly(f.amount);
            }
        }
        later = calc::addedByDate(others);
        for (const CashFlow& f : later) laterBits.push_back(std::log2(std::fabs(f.amount)));
        powers.resize(later.size());
        laterSpread = Spread::of(later, laterBits);
        auto finite = [](const std::vector<double>& v) {
            return std::all_of(v.begin(), v.end(), [](double a) { return std::isfinite(a); });
        };
        if (finite(today)) {
            const calc::Decimal exact = calc::exactSum(today);
            net = exact.toDouble();
            wideNet = exact.toLongDouble();
            // What rounding net took from the exact sum.
            if (std::isfinite(net)) netError = std::fabs((exact - calc::Decimal::exactly(net)).toDouble());
            if (finite(all)) {
                if (!calc::cancelAsTyped(all)) atZeroDecimal = othersExactly - exact;
                exactAtZero = atZeroDecimal.toDouble();
                othersAsTyped = others;
                todayAsTyped = today;
                netIsZero = exact.isZero();
            }
        } else {
            // Amounts past the range of numbers have no decimals: their sum.
            net = price, wideNet = price;
            for (const CashFlow& f : flows)
                if (f.time == 0) net -= f.amount, wideNet -= f.amount;
        }
        const int shift = std::isfinite(net) ? 0 : 8;
        // Past the largest double, a bound: a unit in the last place of each
        // amount's share.
        if (!std::isfinite(net))
            netError = static_cast<double>(std::ldexp(size, -shift)) * static_cast<double>(flows.size() + 1) * DBL_EPSILON;
        if (net != 0) gap.add(static_cast<double>(std::ldexp(-wideNet, -shift)), 0);
        for (const CashFlow& f : later) gap.add(std::ldexp(f.amount, -shift), f.time);
        constexpr double kShortTime = 0x1p-30;
        shortTimes =
            std::any_of(later.begin(), later.end(), [](const CashFlow& f) { return std::fabs(f.time) < kShortTime; });
        if (!later.empty()) {
            const auto [first, last] = std::minmax_element(
                later.begin(), later.end(), [](const CashFlow& a, const CashFlow& b) { return a.time < b.time; });
            earliest = first->time;
            latest = last->time;
        }
    }
    double operator()(double r) const { return at(r).value; }

    // The slope in u of the value near 0% over a positive factor, from the
    // exact moments of the shorter flows (the first one, sum amount x time,
    // at 0%), where that tells its sign or finds it 0; else `slope`'s own
    // scaled sum. Where the first moment cancels (-5e299 now, 1e300 in a
    // year, -5e299 in two) the plain sum misplaces the turn, near 0%, and
    // elsewhere where the amounts cancel at 0% as well.
    double slopeAt(const ExpSum& slope, double u) const {
        constexpr long double kOutweighs = 10000;
        const Cancelling c = cancelling(u);
        if (!(c.both || (c.first && std::fabs(u) < kNearZero))) return scaledValue(slope, u);
        if (nearSums.empty()) sumsNearZero();
        const long double lu = u;
        const std::size_t k = nearCount(lu);
        if (k == 0) return scaledValue(slope, u);
        const long double terms = static_cast<long double>(bySize.size()) + 4;
        {
            // Most slopes tell their sign in their plain sum: it stands.
            long double value = 0, bound = 0;
            // Below 2^-32, 1 + x is e^x to within x^2, below the bound.
            constexpr long double kLinear = 0x1p-32L;
            for (const CashFlow& f : bySize) {
                const long double x = -f.time * lu;
                const long double grown = std::fabs(x) < kLinear ? 1 + x : std::exp(x);
                const long double term = -f.amount * static_cast<long double>(f.time) * grown;
                value += term;
                bound += std::fabs(term) * ((3 + std::fabs(x)) * DBL_EPSILON + terms * LDBL_EPSILON) + LDBL_MIN;
            }
            if (std::isfinite(value) && std::fabs(value) > 2 * bound) return scaledValue(slope, u);
        }
        const Near series = seriesNearZero(k, lu, 1);
        const int scale = momentsOf(k, 0).scale;
        long double value = -series.value, bound = series.bound;
        for (std::size_t j = k; j < bySize.size(); ++j) {
            const long double x = -bySize[j].time * lu;
            if (x > kOutweighs) return scaledValue(slope, u);
            const long double time = std::ldexp(static_cast<long double>(bySize[j].time), -scale);
            const long double term = -bySize[j].amount * time * std::exp(x);
            value += term;
            bound += std::fabs(term) * ((3 + std::fabs(x)) * DBL_EPSILON + terms * LDBL_EPSILON);
            if (std::fabs(term) < LDBL_MIN)
                bound += LDBL_MIN * std::max(1.0L, std::fabs(static_cast<long double>(bySize[j].amount)));
        }
        if (std::fabs(value) > bound || (value == 0 && bound == 0)) return narrowed(value);
        return scaledValue(slope, u);
    }

    // Whether slopeAt can differ from the slope's own scaled sum anywhere:
    // where it cannot, the turns are searched without it.
    bool slopeFromMoments() const { return exactAtZero && mayCancel().first; }

    // The value less the price at u times a positive factor (scaledValue),
    // or, where flows of short times may cancel, without them (which the
    // plain sum loses beside them), where that is a finite double it knows.
    double scaled(double u) const {
        if (shortTimes && exactAtZero)
            if (const std::optional<Near> n = nearZero(u);
                n && std::isfinite(static_cast<double>(n->value)) && n->known())
                return narrowed(n->value);
        return scaledValue(gap, u);
    }

    // The value less the price at r, and whether it was worked out past the
    // ends of the doubles, where the terms leave them.
    struct Value {
        double value;
        bool past;
    };
    // With kKeep, the plain sum keeps its powers for the long double sum at
    // the same rate (where sums past the largest double come in stretches);
    // elsewhere they are not kept, which costs less where none is.
    template <bool kKeep = false>
    Value at(double r) const {
        if (r == 0 && exactAtZero) return {*exactAtZero, false};
        // Near 0% the plain sum stands only where the rounding of its terms
        // cannot change its sign; elsewhere amounts that cancel may have
        // left nothing but their rounding, or the powers may have lost the
        // rate (below 2^-53, 1 + r rounds to 1 or its neighbour).
        if (std::fabs(r) < kNearZero && exactAtZero) {
            const Plain p = plainNear(r);
            if (!p.standsNearZero) return nearAt(r, nearZero(std::log1p(r)));
            return {p.miss, false};
        }
        double lost = 0, size = std::fabs(net);
        std::optional<FarTerms> far;
        bool skipped = false;
        double miss = plainValue<kKeep>(r, lost, size, far, laterSpread.mayLeaveSome(r) ? &skipped : nullptr) - net;
        // Terms skipped leave `size` short of its own, which decides alike
        // only where `lost` stays within its rounding.
        if (skipped && lost > DBL_EPSILON * size) {
            lost = 0, size = std::fabs(net);
            far.reset();
            miss = plainValue<kKeep>(r, lost, size, far) - net;
        }
        const bool plain = std::isfinite(miss) && !(lost > DBL_EPSILON * size && std::fabs(miss) <= lost);
        // Away from 0%, flows at short times, or amounts that cancel past
        // their first moment, leave what the plain sum loses; the form
        // without them stands only where it knows the value. (The cheap
        // tests first: most streams pass none of them.)
        if (exactAtZero && (shortTimes || cancelsPastFirstOrderAt(r)) &&
            !(plain && std::fabs(miss) > plainRounding(r)))
            if (const std::optional<Near> n = nearZero(std::log1p(static_cast<long double>(r))); n && n->known())
                return nearAt(r, n);
        if (plain) return {miss, false};
        return {pastAt(r, std::isfinite(miss), far ? &*far : nullptr), true};
    }

    // The value less the price near 0% without the amounts that cancel: at
    // u = ln(1 + r), the value at 0% of the flows of the shortest times
    // (those whose |time x u| is at most 1: nearSums, exact) plus each one's
    // change since (amount x expm1(-time u)), and the flows of longer times
    // as they are, in long double; with a bound on its rounding: each term
    // off by a few units of its last place, and by its exponent times the
    // rounding of u. Nothing where a power passes e^10000: that term
    // outweighs every amount past the largest double.
    struct Near {
        long double value, bound;
        // The share of the bound that terms below the smallest long double
        // take, whose size is not known.
        long double lost;
        // The terms' sizes, added.
        long double size = 0;
        // Whether the value is known, in sign or to a small part of its
        // terms (as the plain sum is beside a root). Where the bound passes
        // that (an amount of 1e300 at 1e-200 years beside one at 2e-200
        // leaves 1e100 to the rounding of what is left of them), the form
        // says nothing, and a rate must not be listed on its word.
        bool known() const {
            constexpr long double kSmallPart = 0x1p-20L;
            return std::fabs(value) > bound || bound <= kSmallPart * size;
        }
    };
    std::optional<Near> nearZero(long double u) const {
        if (!exactAtZero) return std::nullopt;
        if (nearSums.empty()) sumsNearZero();
        const long double lu = u;
        if (powerOutweighs(lu)) return std::nullopt;
        const std::size_t k = nearCount(lu);
        const long double terms = static_cast<long double>(bySize.size()) + 4;
        Near n{nearSums[k], std::fabs(nearSums[k]) * LDBL_EPSILON, 0, std::fabs(nearSums[k])};
        // Flow j's term into `to`: its value, the bound on its rounding, and
        // what it may have lost below the smallest long double.
        auto addTerm = [&](std::size_t j, Near& to) {
            const long double x = -bySize[j].time * lu;
            const long double amount = bySize[j].amount, term = amount * (j < k ? std::expm1(x) : std::exp(x));
            to.value += term;
            to.bound += std::fabs(term) * ((2 + std::fabs(x)) * DBL_EPSILON + terms * LDBL_EPSILON);
            to.size += std::fabs(term);
            if (std::fabs(term) < LDBL_MIN) to.lost += LDBL_MIN * std::max(1.0L, std::fabs(amount));
        };
        for (std::size_t j = 0; j < bySize.size(); ++j) addTerm(j, n);
        n.bound += n.lost;
        // Where the changes cancel too (their first moment does: -5e299 now,
        // 1e300 in a year, -5e299 in two), the shorter flows' value as its
        // series in u from their exact moments, to the order it takes, beside
        // the flows of longer times alone (their terms worked again, the
        // same, only here).
        if (k > 0 && !(std::fabs(n.value) > n.bound)) {
            Near far{0, 0, 0};
            for (std::size_t j = k; j < bySize.size(); ++j) addTerm(j, far);
            const Near series = seriesNearZero(k, lu);
            n = {series.value + far.value, series.bound + far.bound + far.lost + series.lost, far.lost + series.lost,
                 series.size + far.size};
        }
        return n;
    }

    // The rate between a and b where the value less the price changes sign,
    // bisected to neighbouring doubles and the end nearer the price taken.
    // Values past the largest double are held at it for the bisection: where
    // terms past it cancel (2.7e305 at 22.8 years less 1.4e303 at 25.53,
    // near -85.65%) the value can leap from one infinity to the other between
    // neighbouring rates, and the nearer of the two is told by the wider
    // range of long double, or by the scaled sum past even that.
    //
    // Near 0%, where a power passes e^10000 and the value is only the scaled
    // sum's sign, a root some 1e-300 from 0 takes hundreds of steps whose
    // values are one infinity: a stretch of rates over which the value
    // provably stays that one (signStays) gives it without the sum. Every so
    // many such steps the stretch from the step towards the last one of the
    // other sign is sought, halving the count of doubles between the
    // farthest that holds and the nearest that does not; each failed try
    // waits twice as long for the next.
    std::optional<double> root(double a, double b) const {
        auto plainHeld = [this](double r) {
            const double v = (*this)(r);
            return std::isinf(v) ? std::copysign(DBL_MAX, v) : v;
        };
        SignStretch known;
        auto stretchHeld = [this, &known](double r) {
            if (r >= known.from && r <= known.to) return known.value;
            const double v = (*this)(r);
            // (0 ends the bisection, and so does a value that is not a number.)
            known.lastOf[v > 0] = r;
            if (!std::isinf(v)) return v;
            seekStretch(known, r, v);
            return std::copysign(DBL_MAX, v);
        };
        // Only a bracket reaching near 0% can hold such a stretch, and only
        // beside times whose powers can pass e^10000 there (|u| below 2^-19).
        constexpr double kFarTime = 10000 * 0x1p19;
        const bool mayStretch =
            exactAtZero && a < kNearZero && b > -kNearZero && (latest > kFarTime || -earliest > kFarTime);
        const std::function<double(double)> held =
            mayStretch ? std::function<double(double)>(stretchHeld) : plainHeld;
        const std::optional<double> z =
            roots::bisect(held, [](double v) { return v == 0; },
                          {.grid = {a, b}, .near = a, .firstInBand = false, .inDoublesAfterRun = kFarBelowRun});
        if (!z) return z;
        const double vz = (*this)(*z);
        if (!std::isinf(vz)) return z;
        // The neighbour across the change of sign.
        double other = std::nextafter(*z, HUGE_VAL);
        if (!((*this)(other) * vz < 0)) other = std::nextafter(*z, -HUGE_VAL);
        if (!((*this)(other) * vz < 0)) return z;
        const long double wz = widePresentValue(later, *z, wideNet), wo = widePresentValue(later, other, wideNet);
        if (std::isfinite(wz) && std::isfinite(wo) && wz * wo <= 0)
            return std::fabs(wo) < std::fabs(wz) ? other : *z;
        const double sz = scaledValue(gap, std::log1p(*z)), so = scaledValue(gap, std::log1p(other));
        return std::fabs(so) < std::fabs(sz) ? other : *z;
    }

private:
    // A stretch of rates where root's held value is `value`, and the last
    // rate of each sign there (lastOf[1] above 0), with the steps since the
    // last try and before the next.
    struct SignStretch {
        double from = NAN, to = NAN, value = NAN;
        double lastOf[2] = {NAN, NAN};
        int sinceTry = 0, nextTry = 16;
    };
    // After the value v at r, a signOnly infinity, the stretch from r
    // towards the last rate of the other sign, where it is time to seek one.
    void seekStretch(SignStretch& s, double r, double v) const {
        constexpr int kTries = 8, kNever = std::numeric_limits<int>::max();
        const double end = s.lastOf[v < 0];
        // A stretch keeps one 1 + r: where the other end has another, none
        // is sought (the rates nearer 0 will have the one of 0).
        const double toward = (end < 0) != (r < 0) || end == 0 ? std::copysign(DBL_TRUE_MIN, r) : end;
        if (std::isnan(end) || !(1 + r == 1 + toward) || ++s.sinceTry < s.nextTry || !signOnlyAt(r)) return;
        s.sinceTry = 0;
        double holds = r, fails = toward;
        if (signStays(r, fails, v)) {
            holds = fails;
        } else {
            for (int t = 0; t < kTries; ++t) {
                const double w = middleOrdinal(holds, fails);
                if (w == holds || w == fails) break;
                (signStays(r, w, v) ? holds : fails) = w;
            }
        }
        if (holds != r) {
            s.from = std::min(r, holds), s.to = std::max(r, holds), s.value = std::copysign(DBL_MAX, v);
        } else {
            s.nextTry = s.nextTry > kNever / 2 ? kNever : 2 * s.nextTry;
        }
    }

    // A power past e^10000 at lu: then nearZero has no value, before any
    // term is worked. The largest power is that of the earliest time (u
    // above 0) or the latest (below), as rounding keeps the products' order.
    bool powerOutweighs(long double lu) const {
        constexpr long double kOutweighs = 10000;
        return -(lu > 0 ? earliest : latest) * lu > kOutweighs;
    }

    // Whether at(r), just worked out, was signOnly(r, HUGE_VAL): near 0%,
    // the plain sum does not stand (plainNear's answer for r's 1 + r, kept)
    // and a power passes e^10000.
    bool signOnlyAt(double r) const {
        return r != 0 && std::fabs(r) < kNearZero && exactAtZero && 1 + r == lastBase &&
               !lastPlain.standsNearZero && powerOutweighs(std::log1p(r));
    }

    // Whether at(r) is `value`, signOnly's infinity, at every rate from r1,
    // where it is, to r2. Both rates near 0% on one side of it with the same
    // 1 + r: plainNear is the same throughout. u = log1p(r) lies between
    // its values at the ends, give or take the logarithm's rounding (a few
    // units in the last place, taken in): where a power passes e^10000 at
    // both ends it does between (the product is monotone in u), and the
    // scaled sum's sign is one where scaledValueIsConstant says so.
    bool signStays(double r1, double r2, double value) const {
        constexpr int kLogRounding = 4;
        if (!(r2 != 0 && (r1 < 0) == (r2 < 0) && std::fabs(r2) < kNearZero && 1 + r1 == 1 + r2)) return false;
        double ua = std::log1p(std::min(r1, r2)), ub = std::log1p(std::max(r1, r2));
        for (int k = 0; k < kLogRounding; ++k) ua = std::nextafter(ua, -HUGE_VAL), ub = std::nextafter(ub, HUGE_VAL);
        if (!(ua < 0 ? ub < 0 : ua > 0) || !powerOutweighs(ua) || !powerOutweighs(ub)) return false;
        double s = 0;
        return scaledValueIsConstant(gap, ua, ub, s) && (s > 0 ? value > 0 : s < 0 && value < 0);
    }

    // How many flows of bySize have |time x u| at most 1: a first stretch
    // of them, as bySize runs by the times' sizes and rounding keeps the
    // products' order.
    std::size_t nearCount(long double u) const {
        constexpr long double kChange = 1;
        const auto end = std::partition_point(bySize.begin(), bySize.end(), [u](const CashFlow& f) {
            return std::fabs(f.time * u) <= kChange;
        });
        return static_cast<std::size_t>(end - bySize.begin());
    }

    // Whether the flows of |time x u| up to 1 cancel far below their sizes
    // (amounts near the largest double, not ordinary ones) in their first
    // moment, sum amount x time (`first`), and with the price at 0% as well
    // (`both`): then their value is of the second order in u or higher,
    // which the plain sum loses also where the rate is not near 0%.
    struct Cancelling {
        bool first = false, both = false;
    };
    Cancelling cancelling(double u) const {
        constexpr long double kAtZero = 0x1p-40L, kFirst = 0x1p-20L;
        if (!exactAtZero || !std::isfinite(u) || !mayCancel().first) return {};
        if (nearSums.empty()) sumsNearZero();
        if (cancels.empty()) {
            // Once for every count of the shortest flows, at the ends of
            // their dates.
            cancels.assign(bySize.size() + 1, {});
            // Amounts over 2^8 and times over 2^8 past the largest among
            // them, so that no sum passes the largest double even where
            // long double is no wider (see weighCancelling); the tests are
            // ratios, which the powers of two leave as they are.
            constexpr int kHeadroom = 8;
            const int scale = bySize.empty() ? 0 : std::ilogb(bySize.back().time) + 1 + kHeadroom;
            long double size = 0, firstSize = 0;
            for (std::size_t j = 0; j < bySize.size(); ++j) {
                const long double amount = std::ldexp(static_cast<long double>(bySize[j].amount), -kHeadroom);
                size += std::fabs(amount);
                firstSize += std::fabs(static_cast<long double>(bySize[j].amount) *
                                       std::ldexp(static_cast<long double>(bySize[j].time), -scale));
                const std::size_t k = j + 1;
                if (k < 2 || (k < bySize.size() && bySize[k].time == bySize[j].time)) continue;
                const bool first = std::fabs(exactMoments().moment(datesIn[k], 1, scale)) <= kFirst * firstSize;
                cancels[k] = {first,
                              first && std::fabs(std::ldexp(nearSums[k], -kHeadroom)) <= kAtZero * size};
                anyBoth = anyBoth || cancels[k].both;
            }
        }
        return cancels[nearCount(u)];
    }

    // Whether the flows near r cancel past their first order (`cancelling`
    // at ln(1 + r)), without the logarithm where no count of them does.
    bool cancelsPastFirstOrderAt(double r) const {
        if (!mayCancel().both || (!cancels.empty() && !anyBoth)) return false;
        return cancelling(std::log1p(r)).both;
    }
    mutable std::vector<Cancelling> cancels;
    mutable bool anyBoth = false;

    // Whether the sums in doubles, to within their rounding, leave room for
    // `cancelling` anywhere: most streams are told apart here, without the
    // exact sums.
    Cancelling mayCancel() const {
        if (!mayCancelKnown) weighCancelling();
        return mayCancelValue;
    }
    void weighCancelling() const {
        constexpr double kRoom = 0x1p-19;
        std::vector<CashFlow> sorted = later;
        std::stable_sort(sorted.begin(), sorted.end(), [](const CashFlow& a, const CashFlow& b) {
            return std::fabs(a.time) < std::fabs(b.time);
        });
        // The first moment in long double, each amount and time over
        // the power of two of the largest: 3.5 at -1.7e308 years passes
        // the largest double, and an infinity would seem to cancel.
        // Scaled, no product passes it even where long double is no
        // wider than double (as under valgrind, which works x87's
        // long double in doubles); the tests below are ratios, which
        // powers of two leave exactly as they are.
        double sum = -net, size = std::fabs(net), topAmount = 0, topTime = 0;
        for (const CashFlow& f : sorted) {
            topAmount = std::max(topAmount, std::fabs(f.amount));
            topTime = std::max(topTime, std::fabs(f.time));
        }
        const int amountScale = topAmount > 0 ? -std::ilogb(topAmount) : 0;
        const int timeScale = topTime > 0 ? -std::ilogb(topTime) : 0;
        long double first = 0, firstSize = 0;
        const double rounding = static_cast<double>(sorted.size() + 4) * DBL_EPSILON;
        for (std::size_t j = 0; j < sorted.size(); ++j) {
            sum += sorted[j].amount;
            size += std::fabs(sorted[j].amount);
            const long double moment = std::ldexp(static_cast<long double>(sorted[j].amount), amountScale) *
                                       std::ldexp(static_cast<long double>(sorted[j].time), timeScale);
            first += moment;
            firstSize += std::fabs(moment);
            if (j == 0 || std::fabs(first) > (kRoom + rounding) * firstSize) continue;
            mayCancelValue.first = true;
            if (!(std::fabs(sum) > (kRoom + rounding) * size + netError)) mayCancelValue.both = true;
        }
        mayCancelKnown = true;
    }
    mutable bool mayCancelKnown = false;
    mutable Cancelling mayCancelValue;

    // The dates of bySize in its order, each date's amounts as typed
    // (sumsNearZero), and datesIn[k], how many dates the first k flows of
    // bySize cover; their exact moments, built the first time they are
    // asked for (only amounts that cancel ask).
    mutable std::vector<std::vector<double>> dateAmounts;
    mutable std::vector<std::size_t> datesIn;
    mutable ExactMoments exactDates;
    const ExactMoments& exactMoments() const {
        if (exactDates.dates() < dateTimes.size())
            for (std::size_t d = exactDates.dates(); d < dateTimes.size(); ++d) exactDates.addDate(dateAmounts[d], dateTimes[d]);
        return exactDates;
    }

    // The moments of the first `count` flows of bySize and the net price,
    // moments[i] = sum of amount x (time / 2^scale)^i, each exact and
    // rounded once, 2^scale above every time among them so that the ratios
    // stay below 1; worked out order by order as the series asks for them.
    struct Moments {
        int scale = 0;
        std::vector<long double> moments;
        std::vector<bool> belowReach;  // a moment not 0 that rounded below LDBL_MIN
        // rests[i] bounds the sizes of the dates' shares of moments[i],
        // sum of |amount| |time / 2^scale|^i: at most that of the largest
        // (twice, for the rounding of the logarithms) times the count, and
        // at most the amounts' sizes added, `size`. Amounts near the largest
        // double at times of 1e-200 beside a year leave nothing after a few
        // orders, where their size alone would ask for hundreds.
        std::vector<long double> rests;
        std::vector<double> bitsOf, ratioBits;  // log2 of each date's |amount| and |time / 2^scale|
        long double size = 0, scaleFactor = 1;  // 2^scale
    };
    mutable std::vector<Moments> momentsBy;

    const Moments& momentsOf(std::size_t count, std::size_t order) const {
        if (momentsBy.empty()) momentsBy.resize(bySize.size() + 1);
        Moments& m = momentsBy[count];
        const std::size_t dates = datesIn[count];
        if (m.moments.empty()) {
            m.scale = std::ilogb(bySize[count - 1].time) + 1;
            m.scaleFactor = std::ldexp(1.0L, m.scale);
            for (std::size_t d = 0; d < dates; ++d) {
                const long double amount = std::fabs(exactMoments().roundedAmount(d));
                m.size += amount;
                m.bitsOf.push_back(static_cast<double>(std::log2(amount)));
                m.ratioBits.push_back(std::log2(std::fabs(dateTimes[d])) - m.scale);
            }
            m.size *= 1 + static_cast<long double>(dates + 2) * LDBL_EPSILON;
            m.moments.push_back(nearSums[count]);
            m.belowReach.push_back(false);
            m.rests.push_back(m.size);
        }
        while (m.moments.size() <= order) {
            bool zero = false;
            m.moments.push_back(exactMoments().moment(dates, m.moments.size(), m.scale, &zero));
            m.belowReach.push_back(!zero && std::fabs(m.moments.back()) < LDBL_MIN);
        }
        // The series asks for the rest one order above its last term.
        while (m.rests.size() <= order + 1) {
            const auto i = static_cast<double>(m.rests.size());
            double largest = -HUGE_VAL;
            for (std::size_t d = 0; d < m.bitsOf.size(); ++d) largest = std::max(largest, m.bitsOf[d] + i * m.ratioBits[d]);
            constexpr double kLeast = LDBL_MIN_EXP;
            const long double shares = std::exp2(static_cast<long double>(std::max(largest + 1, kLeast))) *
                                       static_cast<long double>(m.bitsOf.size());
            m.rests.push_back(std::min(shares, m.size));
        }
        return m;
    }
    mutable std::vector<double> dateTimes;

    // The value at 0% and the changes since of the first `count` flows of
    // bySize at u, as the series sum of moments[i] (-x)^i / i!, x = u 2^scale
    // (|x| at most 2), to the order where what is left, at most the sum
    // over dates of |amount| |ratio|^i |x|^i / i! e^|x|, drops below the
    // sum's rounding; with a bound on its rounding (each term by its order
    // times the rounding of u, and the moment's and the powers' own) and on
    // what is left. `from` 1: the same of moments[i + 1], the slope's series
    // over -2^scale.
    Near seriesNearZero(std::size_t count, long double u, std::size_t from = 0) const {
        constexpr std::size_t kMaxOrder = 40;
        const Moments* m = &momentsOf(count, from);
        const long double x = u * m->scaleFactor, size = std::fabs(x);
        // e^|x|, or above it, 1 + 2|x|, where that is near: most of the
        // series' calls are at rates far below 1e-100%.
        constexpr long double kSmall = 0x1p-16L;
        const long double grows = size < kSmall ? 1 + 2 * size : std::exp(size);
        Near n{0, 0, 0};
        long double power = 1;  // (-x)^i / i!
        for (std::size_t i = 0;; ++i) {
            const std::size_t k = i + from;
            if (m->rests.size() <= k + 1) m = &momentsOf(count, k);
            const long double term = m->moments[k] * power, order = static_cast<long double>(i);
            n.value += term;
            n.size += std::fabs(term);
            n.bound += std::fabs(term) * ((order + 2) * DBL_EPSILON + (2 * order + 8) * LDBL_EPSILON);
            if (m->belowReach[k]) n.lost += LDBL_MIN * std::fabs(power);
            power *= -x / (order + 1);
            // What is left, at most rests[k + 1] |power| e^|x|.
            const long double rest = m->rests[k + 1] * std::fabs(power) * grows;
            if (i == kMaxOrder || rest <= std::fabs(n.value) * 0x1p-70L || rest < LDBL_MIN) {
                n.bound += rest + n.lost;
                return n;
            }
        }
    }

    // The present value as finishedPresentValue has it, with `lost` and
    // `size` as plainPresentValue gathers them; `far` keeps the terms'
    // sizes where the sum passed the largest double, for the value past its
    // ends.
    // With `skipped`, terms too small to move the sum are not worked out
    // (skimmedPresentValue).
    // With kKeep, the powers are kept (powersOf).
    template <bool kKeep = false>
    double plainValue(double r, double& lost, double& size, std::optional<FarTerms>& far,
                      bool* skipped = nullptr) const {
        double* const kept = kKeep ? powers.data() : nullptr;
        const double pv = skipped ? skimmedPresentValue<kKeep>(later, laterBits, r, lost, size, *skipped, kept)
                                  : plainPresentValue<kKeep>(later, r, lost, size, kept);
        powersAt = kKeep ? r : NAN;
        if (std::isfinite(pv)) return pv;
        farTerms(later, r, &laterBits, far.emplace());
        const std::optional<double> v = farValue(*far, 0);
        return v ? *v : static_cast<double>(widePresentValue(later, r, 0, nullptr, kept));
    }
    // Near 0%: the plain sum's value less the price, and whether it stands
    // (a number outside the rounding of its terms).
    struct Plain {
        double miss;
        bool standsNearZero;
    };
    // That depends on r only through 1 + r (its powers, their logarithms,
    // its rounding): every rate below 2^-53 in size has the same 1, and a
    // bisection down to a rate of 1e-300% meets it some thousand times. The
    // last 1 + r asked for keeps its answer.
    Plain plainNear(double r) const {
        const double base = 1 + r;
        if (!(base == lastBase)) {
            double lost = 0, size = std::fabs(net);
            std::optional<FarTerms> far;
            const double miss = plainValue(r, lost, size, far) - net;
            const bool plain = std::isfinite(miss) && !(lost > DBL_EPSILON * size && std::fabs(miss) <= lost);
            lastPlain = {miss, plain && std::fabs(miss) > plainRounding(r)};
            lastBase = base;
        }
        return lastPlain;
    }
    mutable double lastBase = NAN;
    mutable Plain lastPlain{};

    // Each later flow's power as plainValue last worked it out, at
    // powersAt, for the long double sum at the same rate.
    mutable std::vector<double> powers;
    mutable double powersAt = NAN;
    const double* powersOf(double r) const { return powersAt == r ? powers.data() : nullptr; }

    // bySize and nearSums. A date's amounts count as they are (exactSum),
    // not as the double they round to, which can lose them beside an
    // amount near the largest double.
    void sumsNearZero() const {
        bySize = later;
        std::stable_sort(bySize.begin(), bySize.end(), [](const CashFlow& a, const CashFlow& b) {
            return std::fabs(a.time) < std::fabs(b.time) || (std::fabs(a.time) == std::fabs(b.time) && a.time < b.time);
        });
        // The sums in binary, exactly (every amount is a double), each
        // rounded once to the nearest long double: the numbers that their
        // decimals read back give, without the decimals' cost. Amounts that
        // cancel as typed add nothing, as in calc::exactSum; one amount
        // alone cancels only where it is 0.
        ExactSum sum;
        if (!netIsZero)
            for (double a : todayAsTyped) sum.add(-a);
        nearSums.push_back(sum.rounded());
        datesIn.push_back(0);
        for (std::size_t j = 0; j < bySize.size(); ++j) {
            // A date whose sum passes the largest double keeps its amounts
            // apart: its exact sum is added once, with the first of them.
            if (j == 0 || bySize[j].time != bySize[j - 1].time) {
                std::vector<double> date;
                for (const CashFlow& f : othersAsTyped)
                    if (f.time == bySize[j].time) date.push_back(f.amount);
                if (date.size() == 1 ? date[0] != 0 : !calc::cancelAsTyped(date))
                    for (double a : date) sum.add(a);
                else
                    date.clear();  // nothing in the moments either
                dateAmounts.push_back(std::move(date));
                dateTimes.push_back(bySize[j].time);
            }
            nearSums.push_back(sum.rounded());
            datesIn.push_back(dateTimes.size());
        }
        nearSums.back() = atZeroDecimal.toLongDouble();
    }

    // What the rounding of the plain sum at r may take from it: a unit in
    // the last place of each term for each term and for the power, and,
    // from the rounding of 1 + r (or from r itself, where 1 + r rounds to
    // 1), 2|time| units more while |time| units of the last place of 1 stay
    // below 1; past that none (the infinity: the power's error is then
    // e^(|time| x 2^-52) - 1 and more).
    double plainRounding(double r) const {
        const double terms = static_cast<double>(later.size()) + 2;
        double bound = std::fabs(net) * DBL_EPSILON;
        for (const CashFlow& f : later) {
            if (!(std::fabs(f.time) * DBL_EPSILON <= 1)) return HUGE_VAL;
            bound += std::fabs(f.amount / std::pow(1 + r, f.time)) * ((terms + 2 * std::fabs(f.time)) * DBL_EPSILON);
        }
        return std::isnan(bound) ? HUGE_VAL : bound;
    }

    // The value at r from nearZero's `n` there; where it has none, the
    // sign from the scaled sum, past the largest double; where only terms
    // below the smallest long double are left, their sign from the scaled
    // sum too.
    Value nearAt(double r, const std::optional<Near>& n) const {
        if (!n) return {signOnly(r, HUGE_VAL), true};
        if (n->value == 0 && n->lost > 0) return {signOnly(r, DBL_TRUE_MIN), true};
        return {narrowed(n->value), !std::isfinite(static_cast<double>(n->value))};
    }

    // The value less the price where the plain sum of doubles loses it
    // (`finite`: its sum is a number). Terms that fell below the smallest
    // double, or whose powers passed the largest, while they weigh more than
    // the sum's own rounding and as much as the value (1e300 at two years
    // against 1e-300 at a rate of 1e300), are worked out in the wider range
    // of long double, else the value's sign comes from the scaled sum. A
    // value, a net price or their difference past the largest double keeps
    // its sign at least, from the wider range, or from the scaled sum where
    // terms of both signs pass even that.
    double pastAt(double r, bool finite, const FarTerms* terms) const {
        if (finite) {
            long double wideLost = 0;
            const long double wide = widePresentValue(later, r, wideNet, &wideLost, powersOf(r));
            if (std::isfinite(wide) && !(wideLost > 0 && std::fabs(wide) <= wideLost)) return narrowed(wide);
            return signOnly(r, DBL_TRUE_MIN);
        }
        FarTerms own;
        if (!terms) farTerms(later, r, &laterBits, own);
        const std::optional<double> far = farValue(terms ? *terms : own, wideNet);
        const double wide = far ? *far : static_cast<double>(widePresentValue(later, r, wideNet, nullptr, powersOf(r)));
        if (!std::isnan(wide)) return wide;
        return signOnly(r, DBL_MAX);
    }

    // size with the sign of the value at r; not a number where even that
    // is 0.
    double signOnly(double r, double size) const {
        const double s = scaledValue(gap, std::log1p(r));
        return s > 0 ? size : s < 0 ? -size : NAN;
    }
};

// Whether the present value at u = ln(1 + r) equals the price to within the
// rounding of its own sum there: each term off by a few units in its last
// place (the exponential, its argument of |time x u| and the scaling, the
// product), the sum by a unit for each term, and the net price by what its
// own rounding took. Worked out in long double, scaled by a positive factor
// that keeps every term finite, so that the value itself adds no doubt.
bool meetsPrice(const Miss& m, double u) {
    if (u == 0 && m.exactAtZero) return *m.exactAtZero == 0;
    // Near 0%, where the value without the amounts that cancel tells it
    // from the price (their rounding is not the value's), it is no touch.
    if (std::fabs(u) < kNearZero || m.shortTimes)
        if (const std::optional<Miss::Near> n = m.nearZero(u); n && std::fabs(n->value) > n->bound) return false;
    const ExpSum& f = m.gap;
    const bool today = m.netError != 0 && (f.time.empty() || f.time.front() != 0);
    long double top = today ? 0 : -HUGE_VALL;
    for (double t : f.time) top = std::max(top, -static_cast<long double>(t) * u);
    const long double terms = static_cast<long double>(f.coef.size()) + 3;
    long double value = 0, bound = today ? m.netError * std::exp(-top) : 0;
    for (std::size_t j = 0; j < f.coef.size(); ++j) {
        const long double arg = -static_cast<long double>(f.time[j]) * u;
        const long double term = f.coef[j] * std::exp(arg - top);
        value += term;
        bound += std::fabs(term) * (terms + std::fabs(arg) + std::fabs(top)) * std::numeric_limits<double>::epsilon();
        if (f.time[j] == 0) bound += m.netError * std::exp(-top);
    }
    return std::fabs(value) <= bound;
}

// A point where the value less the price is known: a rate (or its u), the
// value there, and whether the value turns there.
struct Cut {
    double at;
    double over;
    bool turn;
};

// The last value that is a number from cut k outward (step -1 or 1), up to
// the next turn or the end: the far end of the monotone run on that side.
double farEnd(const std::vector<Cut>& cuts, std::size_t k, std::ptrdiff_t step) {
    double v = NAN;
    for (auto j = static_cast<std::ptrdiff_t>(k) + step; j >= 0 && j < static_cast<std::ptrdiff_t>(cuts.size());
         j += step) {
        const Cut& e = cuts[static_cast<std::size_t>(j)];
        if (!std::isnan(e.over)) v = e.over;
        if (e.turn) break;
    }
    return v;
}

// The roots among cuts, increasing, where the value is monotone from each
// cut to the next: a change of sign between two cuts is one root, which
// `between` narrows down; a cut where the value is 0 is one (the first and
// last only `withEnds`); and a turn k where it is not is one where
// `touches(k)` says the value there equals the price to within rounding
// and touches the price from its own side without crossing it. A turn away
// from the price between two crossings, or a stretch that only stays near
// it, is no rate. `add` takes each root with the cuts it lies between (the
// root itself twice for one at a cut).
template <class Between, class Touches, class Add>
void rootsAmongCuts(const std::vector<Cut>& cuts, bool withEnds, Between between, Touches touches, Add add) {
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        const Cut& c = cuts[k];
        if (k > 0) {
            const double before = cuts[k - 1].over;
            // A comparison with a value that is not a number is false: no
            // change of sign is seen across it.
            if ((before < 0 && c.over > 0) || (before > 0 && c.over < 0)) {
                const std::optional<double> z = between(cuts[k - 1].at, c.at);
                if (z) add(*z, cuts[k - 1].at, c.at);
            }
        }
        const bool end = k == 0 || k + 1 == cuts.size();
        // Met exactly: one rate, however many steps end there.
        if (c.over == 0) {
            if (withEnds || !end) add(c.at, c.at, c.at);
            continue;
        }
        if (c.turn && touches(k)) add(c.at, c.at, c.at);
    }
}

// A root in u, and the cuts it lies between, from and to, where the value
// is monotone (both the root itself for one at a cut).
struct Found {
    double at, from, to;
};

// The roots on one side of the scan, and the sign of the slope on the piece
// that ends at the scan's own end, the seam.
struct BeyondScan {
    std::vector<Found> roots;
    double seamSlope;
};

// The roots of the value less the price in u from `from` to `to`, where the
// scan does not reach, increasing. The end where the scan begins takes the
// scan's own value there (`edge` at u = `scanEnd`), so that a root at the
// seam falls to one side only. In u the value is a sum of exponentials:
// every turn in the range is found (the zeros of its slope), and a change
// of sign between two turns is one root, bisected to neighbouring doubles in
// u, at most 64 halvings however far the range reaches. The scaled sum has
// its own positive factor at each u, so that whether a turn is a low or a
// high point is told by the slope's signs on either side, not by values.
BeyondScan rootsBeyondScan(const Miss& m, const Derivations& derivs, double from, double to, double scanEnd,
                           double edge) {
    const ExpSum& slope = derivs.front();
    auto value = [&m, scanEnd, edge](double u) { return u == scanEnd ? edge : m.scaled(u); };
    std::vector<Cut> cuts{{from, value(from), false}};
    for (double u : zeros(derivs, 0, from, to, true))
        if (u > cuts.back().at && u < to) cuts.push_back({u, value(u), true});
    cuts.push_back({to, value(to), false});
    BeyondScan beyond;
    const std::size_t last = cuts.size() - 1;
    beyond.seamSlope = scanEnd == to ? scaledValue(slope, cuts[last - 1].at / 2 + to / 2)
                                     : scaledValue(slope, from / 2 + cuts[1].at / 2);
    rootsAmongCuts(
        cuts, false,
        [&value](double a, double b) {
            return roots::bisect(value, [](double v) { return v == 0; },
                                 {.grid = {a, b}, .near = a, .firstInBand = false, .inDoubles = true});
        },
        [&](std::size_t k) {
            const Cut& c = cuts[k];
            if (!meetsPrice(m, c.at)) return false;
            // The slope between this turn and its neighbours (the first and
            // last cut are not turns).
            const double down = scaledValue(slope, cuts[k - 1].at / 2 + c.at / 2);
            const double up = scaledValue(slope, c.at / 2 + cuts[k + 1].at / 2);
            return c.over > 0 ? down < 0 && up > 0 : down > 0 && up < 0;
        },
        [&beyond](double u, double a, double b) {
            if (beyond.roots.empty() || u > beyond.roots.back().at) beyond.roots.push_back({u, a, b});
        });
    return beyond;
}

// Whether the value touches the price at a seam of the scan, where a turn
// falls on the seam itself, which the ranges on either side leave out: the
// slope's signs on the pieces either side differ, and the value there,
// `over` from the price and not 0 (which is listed already), is the price
// to within rounding, on the side the turn keeps it.
bool touchesAtSeam(const Miss& m, double rate, double over, double slopeBelow, double slopeAbove) {
    if (over == 0 || std::isnan(over) || !meetsPrice(m, std::log1p(rate))) return false;
    return over > 0 ? slopeBelow < 0 && slopeAbove > 0 : slopeBelow > 0 && slopeAbove < 0;
}

// The rate that a root u above the scan stands for: in u the doubles lie
// further apart than the rates, so the rates next to it are searched for a
// change of sign. Where they show none and the value there was worked out
// past the ends of the doubles (whose sum in long double tells the rates
// apart better than u does), rates further out are tried, to the ends of
// its piece, twice as far each time; else u itself (a touch, or a root
// that the plain sum in doubles places no closer).
double rateAbove(const Miss& m, const Found& z) {
    // Far enough to pass from one unit of u to the widest piece.
    constexpr int kWidenings = 64;
    double lo = std::nextafter(z.at, -HUGE_VAL), hi = std::nextafter(z.at, HUGE_VAL);
    for (int k = 0; k < kWidenings; ++k) {
        const double a = std::expm1(lo), b = std::expm1(hi);
        const Miss::Value va = m.at(a), vb = m.at(b);
        if (!std::isnan(va.value) && !std::isnan(vb.value) && (va.value <= 0) != (vb.value <= 0)) {
            if (const std::optional<double> r = m.root(a, b)) return *r;
            break;
        }
        if (!(va.past || vb.past) || z.from == z.to || (lo <= z.from && hi >= z.to)) break;
        lo = std::max(z.from, z.at - 2 * (z.at - lo));
        hi = std::min(z.to, z.at + 2 * (hi - z.at));
    }
    return std::expm1(z.at);
}

// The scan from -99% to 500% in steps of half a percent, each step's end
// the next one's start (the additions accumulate in double precision, as
// the steps always have), and the value less the price at each point: its
// sign is the comparison of the two, also where either passes the largest
// double.
struct Scan {
    std::vector<double> at, over;
};
Scan scanOf(const Miss& miss) {
    constexpr double kScanStart = -0.99;
    constexpr double kScanStep = 0.005;
    constexpr double kScanEnd = 5;
    Scan s;
    for (double r = kScanStart; r < kScanEnd; r += kScanStep) s.at.push_back(r);
    s.at.push_back(s.at.back() + kScanStep);
    s.over.reserve(s.at.size());
    for (double r : s.at) s.over.push_back(miss.at<true>(r).value);
    return s;
}

// More steps that meet the price than isolated rates can give: the value
// meets the price only to within rounding over a stretch of rates. With at
// most 20 dated cash flows the present value crosses the price at most 20
// times, and a crossing that falls on a scan point shows in both its steps,
// so 40 steps that meet the price are enough for every isolated rate.
bool meetsOverAStretch(const Scan& s) {
    constexpr Int64 kMaxIntervals = 40;
    Int64 count = 0;
    for (std::size_t i = 0; i + 1 < s.at.size(); ++i) {
        const double m0 = s.over[i], m1 = s.over[i + 1];
        if ((m0 > 0 && m1 <= 0) || (m0 <= 0 && m1 >= 0)) ++count;
    }
    return count > kMaxIntervals;
}

// The scan's points and every rate between them where the value turns:
// from each of these cuts to the next the value is monotone, so a change of
// sign of the value less the price there is exactly one rate. A turn on a
// scan point itself marks it rather than being a cut of its own.
std::vector<Cut> cutsOf(const Scan& s, const std::vector<double>& turns, const Miss& miss) {
    std::vector<Cut> cuts;
    cuts.reserve(s.at.size() + turns.size());
    auto turn = turns.begin();
    for (std::size_t i = 0; i < s.at.size(); ++i) {
        bool turnsHere = false;
        for (; turn != turns.end() && *turn <= s.at[i]; ++turn) {
            if (*turn == s.at[i]) turnsHere = true;
            else if (*turn > s.at.front()) cuts.push_back({*turn, miss(*turn), true});
        }
        cuts.push_back({s.at[i], s.over[i], turnsHere});
    }
    return cuts;
}

}  // namespace

ImplicitRates findImplicitRates(const std::vector<CashFlow>& flows, double price) {
    ImplicitRates result;
    result.notUnique = flat(flows, price);
    if (result.notUnique) return result;

    const Miss miss(flows, price);
    const Scan scan = scanOf(miss);
    result.notUnique = meetsOverAStretch(scan);
    if (result.notUnique) return result;

    // The value's slope, derived once: for its turns on the scan and its
    // seams, and for the roots beyond the scan.
    const Derivations derivs = derivations(derived(miss.gap, 0));
    const ExpSum& slope = derivs.front();
    const double uStart = std::log1p(scan.at.front()), uEnd = std::log1p(scan.at.back());
    std::function<double(double)> slopeValue;
    if (miss.slopeFromMoments()) slopeValue = [&](double u) { return miss.slopeAt(slope, u); };
    const std::vector<Cut> cuts = cutsOf(scan, turnsIn(derivs, uStart, uEnd, false, slopeValue), miss);

    std::vector<double> found;
    auto add = [&found](double r) {
        if (found.empty() || r > found.back()) found.push_back(r);
    };

    // Below the scan, down to rates a hair above -100% (there u is the finer
    // measure of the rate), and above it, up to the largest rate whose
    // percentage is a double (there the rate is, so each root found in u is
    // carried on to the neighbouring rates where the value changes sign).
    const double uTop = std::log(DBL_MAX / 100);
    const BeyondScan below = rootsBeyondScan(miss, derivs, -DBL_MAX, uStart, uStart, scan.over.front());
    const BeyondScan above = rootsBeyondScan(miss, derivs, uEnd, uTop, uEnd, scan.over.back());
    for (const Found& z : below.roots) add(std::expm1(z.at));

    // The slope on the scan's first and last pieces, for turns on its seams.
    const double firstSlope = scaledValue(slope, uStart / 2 + std::log1p(cuts[1].at) / 2);
    const double lastSlope = scaledValue(slope, std::log1p(cuts[cuts.size() - 2].at) / 2 + uEnd / 2);
    if (touchesAtSeam(miss, scan.at.front(), scan.over.front(), below.seamSlope, firstSlope)) add(scan.at.front());

    rootsAmongCuts(
        cuts, true, [&miss](double a, double b) { return miss.root(a, b); },
        // The value is weighed against the far ends of its runs, not the
        // neighbouring cuts, which can lie so near that their values are the
        // same double.
        [&](std::size_t k) {
            const Cut& c = cuts[k];
            if (!meetsPrice(miss, std::log1p(c.at))) return false;
            const double before = farEnd(cuts, k, -1), after = farEnd(cuts, k, 1);
            return c.over > 0 ? before > c.over && after > c.over : before < c.over && after < c.over;
        },
        [&add](double r, double, double) { add(r); });

    if (touchesAtSeam(miss, scan.at.back(), scan.over.back(), lastSlope, above.seamSlope)) add(scan.at.back());
    for (const Found& z : above.roots) add(rateAbove(miss, z));

    for (double r : found) result.ratesPercent.push_back(100 * r);
    return result;
}

std::vector<double> turningPoints(const std::vector<CashFlow>& flows, double from, double to) {
    // -100% itself is u = -infinity: the search starts at the lowest u.
    const double lo = from > -1 ? std::log1p(from) : -DBL_MAX, hi = std::log1p(to);
    if (!(lo < hi)) return {};
    std::vector<double> turns;
    for (double r : turnsIn(derivations(derived(valueSum(flows), 0)), lo, hi, true))
        if (r > from && r < to && (turns.empty() || r > turns.back())) turns.push_back(r);
    return turns;
}

}  // namespace timevalue
