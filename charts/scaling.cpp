#include <cmath>

#include "charts/graph_module.h"

// Axis scaling: picks a whole-number step, doubled until at most 8 intervals
// starting at the whole part of min reach max, and stores the count and the
// top of the last interval. The caller's minimum stays as it is.
void GraphModule::setMajorMarks(double min, double max, double step, Int64 axis, Int64 graph) {
    constexpr Int64 kMostIntervals = 8;

    Int64 count = 0;
    double top = 0;
    if (!std::isfinite(min) || !std::isfinite(max)) {
        // Nothing to scale: an axis without ticks, topped at the start.
        top = std::isfinite(min) ? std::trunc(min) : 0.0;
    } else {
        const double start = std::trunc(min);
        // Only the whole part of the step counts; a step below 1 (0.1 from
        // a one-digit planner range) would never reach max, so 1 is the
        // smallest step used.
        double s = std::isfinite(step) ? std::trunc(step) : 1.0;
        if (s < 1) s = 1;
        for (;;) {
            count = 0;
            top = start;
            while (top < max) {
                top += s;
                ++count;
                // This step is already too small; no need to count further.
                if (count > kMostIntervals) break;
            }
            if (count <= kMostIntervals || !std::isfinite(s * 2)) break;
            s *= 2;
        }
        if (count > kMostIntervals) {
            count = 0;
            top = start;
        } else if (!std::isfinite(top)) {
            // The last step ran past the largest double, and so past max:
            // the axis ends at max, its marks still equal divisions.
            top = max;
        }
    }

    if (axis == 1) {
        gMajorXMarks(graph) = count;
        gMaxPlotX(graph) = top;
    } else if (axis == 0) {
        gMajorYMarks(graph) = count;
        gMaxPlotY(graph) = top;
    }
}
