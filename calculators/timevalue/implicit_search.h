#pragma once
// Every zero of a sum of exponentials f(u), u = ln(1 + r), and every zero
// of its slope, from the signs f's value answers for certain
// (implicit_sum.h): the chain of sums derived from f, each of one term
// fewer, between two zeros of one of which lies a zero of the next (Rolle),
// so that between two neighbouring zeros of the next f is monotone and a
// change of sign there is exactly one zero.
#include <map>
#include <tuple>
#include <vector>

#include "calculators/timevalue/implicit_sum.h"

namespace timevalue {

// A narrowing's last width, whether it has overshot since it last halved
// (see ZeroSearch::nextPoint), and whether its last point was halfway.
struct NarrowingPace {
    double before = HUGE_VAL;
    bool overshot = false, halfway = false;
    // The middle double from a to b, marked as halfway.
    double middle(double a, double b);
};

class ZeroSearch {
public:
    // f: the present value less the price.
    explicit ZeroSearch(ExpSum f);

    // Every rate above -100% (a rate nearer -100% than the doubles reach is
    // -1) up to the largest whose percentage is a double, where f crosses
    // 0, meets it, or touches it without crossing: each the double nearest
    // its root, increasing, each once.
    std::vector<double> rates() const;

    // Every rate strictly between `from` and `to` where f turns (its slope
    // changes sign), increasing, each to within neighbouring doubles of u.
    std::vector<double> turns(double from, double to) const;

private:
    // A zero of chain level k between lo and hi: the level's sign at each
    // end (its departure from 0 where it is 0 there). lo == hi: the level
    // is 0 at lo.
    struct Zero {
        double lo, hi;
        int atLo, atHi;
        // Found on a piece where the level (times e^(pivot u), its next
        // level's pivot) is monotone, not beside a turn of its own.
        bool monotone = false;
    };
    struct Found;
    // The zeros of level k from lo to hi (0 not between them); at level 0
    // the rates of its touches go to `touches`.
    std::vector<Zero> zeros(std::size_t level, double lo, double hi, std::vector<double>* touches) const;
    void zerosBeside(std::size_t level, const Zero& child, int atLo, int atHi, Found& out) const;
    double rateOfRoot(const Zero& z) const;
    double newtonPoint(std::size_t level, double u, const Weighed& v, double& noise) const;
    void narrowInDoubles(std::size_t level, double& a, double& b, int atA) const;
    double nextPoint(std::size_t level, double m, const Weighed& atM, double a, double b, NarrowingPace& pace,
                     int step) const;
    bool turnStaysAway(std::size_t level, const Zero& child, double a, double b) const;

    std::vector<ExpSum> chain_;
    // The zeros of each level past the first over each range asked for:
    // rates() finds those of level 1 on its way, which turns() reads again.
    mutable std::map<std::tuple<std::size_t, double, double>, std::vector<Zero>> known_;
};

}  // namespace timevalue
