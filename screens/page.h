#pragma once
// The surface a paint routine draws on: the window or the printed page.
// The dispatcher builds it once (the window's paint event the screen one,
// printing the paper one); paint reads what differs on paper from it
// instead of asking the window whether it is printing.
#include <optional>

#include "charts/graph_module.h"
#include "framework/checked.h"

namespace screens {

struct Page {
    bool paper = false;
    // Room kept free at the right edge of texts and values.
    Int64 rightMargin = 30;
    // The body text size the dispatcher sets before paint.
    Int64 textSize = 12;

    // How far left something stands on this surface that stands onPaper
    // pixels further left on the printed page than on the window.
    Int64 shift(Int64 onPaper) const { return paper ? onPaper : 0; }

    // The box of a chart that fills a surface width x height: a wider
    // border on paper, where the page's margins are.
    ChartBox chartBox(Int64 width, Int64 height) const {
        if (paper) return {50, 100, width - 100, height - 100};
        return {40, 40, width - 40, height - 40};
    }

    // On paper, where the chart of chartBox stands on the window, whose x
    // tick labels the page writes alike; none on the window.
    std::optional<WindowChart> windowChart(Int64 width, Int64 height) const {
        if (!paper) return std::nullopt;
        return WindowChart{screen().chartBox(width, height), width};
    }

    static Page screen() { return {false, 30, 12}; }
    static Page printed() { return {true, 150, 9}; }
};

}  // namespace screens
