#pragma once
// The box a chart was drawn in, read back from the recording: its axes are
// a vertical line from (left + xAxis, top + yAxis) down to
// (left + xAxis, bottom - yAxis) followed at once by the horizontal one from
// there to (right - xAxis, bottom - yAxis).
#include <optional>
#include <string>

#include "charts/graph_module.h"
#include "framework/testing/recording.h"

inline std::optional<ChartBox> drawnChartBox(const RecordingGraphics& g, Int64 xAxis, Int64 yAxis) {
    for (std::size_t i = 0; i + 1 < g.ops.size(); ++i) {
        const DrawOp& up = g.ops[i];
        const DrawOp& across = g.ops[i + 1];
        if (up.kind != DrawOp::Kind::Line || across.kind != DrawOp::Kind::Line) continue;
        if (up.x != up.x2 || across.x != up.x || across.y != up.y2 || across.y2 != across.y || up.y >= up.y2) continue;
        return ChartBox{up.x - xAxis, up.y - yAxis, across.x2 + xAxis, up.y2 + yAxis};
    }
    return std::nullopt;
}

// The drawn box as "left top right bottom" (axes as graphModule keeps them),
// or "none" when no chart was drawn.
inline std::string chartBoxDrawn(const RecordingGraphics& g) {
    const std::optional<ChartBox> b = drawnChartBox(g, graphModule.gXaxis, graphModule.gYaxis);
    if (!b) return "none";
    return std::to_string(b->left) + " " + std::to_string(b->top) + " " + std::to_string(b->right) + " " +
           std::to_string(b->bottom);
}
