#pragma once
// The one paint of the two five-box planners, Accumulating Wealth and
// Spending Wealth: a data screen of five labelled boxes and a results screen
// of five lines with the solved one in blue. They differ only in data.
#include <array>
#include <string>

#include "screens/page.h"

class MainWindow;
class Graphics;

namespace planning {

struct FiveBoxPlanner {
    // The label of each box on the data screen.
    std::array<const char*, 5> boxLabels;
    // A result line: its label and its value as shown.
    struct Line {
        std::string label, value;
    };
    // The five result lines, in box order, from the window's registers.
    std::array<Line, 5> (*results)(const MainWindow& w);
};

// Draws screen 1 (data) or 2 (results) of the planner described by p; the
// line of the solved quantity (gChoice) in blue.
void paintFiveBoxPlanner(const MainWindow& w, Graphics& g, const screens::Page& page, const FiveBoxPlanner& p);

}  // namespace planning
