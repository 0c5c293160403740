#pragma once
// The one root finder behind every rate the calculators solve: Newton's
// method from the caller's start, under the caller's stopping rule and step
// limit, and, where Newton finds nothing, bisection on a sign change found
// on a grid of the caller's domain.
//
// A calculator solves g(x) = 0, with g its value less the target. Newton's
// start, rule and number of tests are each caller's own, as its tolerance
// decides whether a root exists; the fallback is there so that every
// accepted input ends with a root or a plain "none", never with a made-up
// number; and carryToRoot carries the point accepted on to the root itself, so
// that the figure shown is the root to its last digit.
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace roots {

// g and its slope at one point.
struct Sample {
    double value = 0;
    double slope = 0;
};

// What the caller's rule makes of the iterate x, where g(x) = value (always
// a finite number): go on, take x, or stop Newton here.
enum class Judgement { Continue, Accept, GiveUp };
// step counts the points tested, from 0 for the start.
using Rule = std::function<Judgement(int step, double x, double value)>;

struct NewtonPlan {
    double start = 0;
    // Points tested at most, the start included.
    int tests = 100;
    // The iterates stay above floor. A step to it or below either goes
    // halfway from the iterate to the floor instead (halveAtFloor) or ends
    // Newton. A start that is not above it is not tried.
    double floor = -HUGE_VAL;
    bool halveAtFloor = true;
};

// Newton's method: each iterate x is judged by the rule before the step
// x - g(x) / g'(x) is taken. Newton also ends, finding nothing, where g(x)
// or the step is not a finite number, or where the step no longer moves x.
// Returns the iterate the rule accepts.
std::optional<double> newton(const std::function<Sample(double)>& g, const Rule& rule, const NewtonPlan& plan);

struct Bracketing {
    // Points of the domain, increasing, where g is sampled for a sign
    // change.
    std::vector<double> grid;
    // Of several roots, the one nearest this point is taken.
    double near = 0;
    // true: the first point whose value lies in the band is the answer;
    // false: the bisection goes on to the root itself.
    bool firstInBand = true;
    // The bisection stops when the bracket is no wider than this; at 0 it
    // stops at two neighbouring doubles.
    double width = 0;
    // Each step halves the number of doubles in the bracket rather than its
    // width: at most 64 steps to two neighbouring doubles from any bracket,
    // one reaching from -1e308 to 1e308 too.
    bool inDoubles = false;
};

// The fallback. A grid point whose value lies in the band is itself an
// answer; so is a grid interval over which g changes sign, bisected down to
// a point in the band (or to the root, as `firstInBand` says). A grid point
// where g is not a number tells nothing: no interval reaches across it, and
// such a point met while bisecting ends the search with nothing. When the
// bracket can shrink no more, the end where |g| is smaller is the answer.
// The grid is sampled outward from `near` and no further than the nearest
// candidate, so a fine grid costs little unless there is no root at all.
std::optional<double> bisect(const std::function<double(double)>& g, const std::function<bool(double value)>& inBand,
                             const Bracketing& b);

// Whether g's value at a point where it turns without crossing 0 is 0 to
// within the rounding of g's own sum there: a double root, touched. Else g
// only comes near 0 at that point, and it is no root.
using Touches = std::function<bool(double x, double value)>;

// The root that x, a point the caller's band accepts, stands for: the
// band may say that g has a root near x, but the figure shown must be the
// root itself to its last digit. g is bracketed by a change of sign next to
// x, first one doubled Newton step away, then outward from x on either side
// in steps that double, for as long as g stays within the band, and the
// bracket is narrowed to two neighbouring doubles (Newton's steps kept
// inside it, halving it where they stray). Where g does not change
// sign while within the band, the point where it comes nearest 0, its
// turning point, is the answer only where `touches` says g meets 0 there;
// else there is no root, and nothing is returned. x itself where g is not a
// number there. Every point tried lies strictly between floor and ceiling.
std::optional<double> carryToRoot(const std::function<Sample(double)>& g,
                                  const std::function<bool(double value)>& inBand, const Touches& touches, double x,
                                  double floor = -HUGE_VAL, double ceiling = HUGE_VAL);

// The double halfway between lo and hi in the count of doubles between them
// (lo <= hi): at most 64 halvings part any two doubles.
double middleDouble(double lo, double hi);

// Per-period rates from just above -100% to about 10^19, evenly spaced in
// ln(1 + r): 1 + r runs from 2^-53 to 2^64 in steps of 2^(1/16), 4.4% apart,
// through r = 0. Two roots share a step only when their 1 + r are closer
// than that, so the fallback sees both of any two roots further apart.
inline constexpr int kRateGridSteps = 16;  // to a doubling of 1 + r
const std::vector<double>& rateGrid();

}  // namespace roots
