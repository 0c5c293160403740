#pragma once
// The figure a duration shows, two decimals rounded half away from zero,
// decided from what the flows' structure tells of it as well as from its
// computed value: a duration that is a ratio of whole numbers exactly (a
// level annuity, a single payment) shows that ratio's figure, and one known
// to lie strictly on one side of such a ratio (the maturity, the first
// period, the middle of a level stream) never shows the figure of the
// other side, however its computed value rounds.
#include <functional>
#include <optional>

namespace timevalue {

// a / b in years, with a and b whole numbers held exactly by doubles, b > 0.
struct YearsRatio {
    double a, b;
};

struct DurationFacts {
    std::optional<YearsRatio> exact;  // the duration itself
    std::optional<YearsRatio> above;  // it lies strictly above this
    std::optional<YearsRatio> below;  // and strictly below this
};

// The sign of the duration less a / b, from a finer computation: -1 or 1,
// 0 where that cannot tell either.
using DurationSide = std::function<int(YearsRatio)>;

// The double to show for a duration computed as `years`, off from the
// duration by at most `error` years: the exact ratio's figure where there
// is one; else, where every value within the error and inside the bounds
// shows one figure, that figure; else, where a single edge between two
// figures lies within reach, the figure on the side `side` tells. The
// figure is shown by `years` itself where it shows it, else by the double
// nearest to it that does. Where nothing decides, `years` as it is.
double shownDuration(double years, double error, const DurationFacts& facts, const DurationSide& side);

}  // namespace timevalue
