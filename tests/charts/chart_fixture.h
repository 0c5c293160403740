#pragma once
// Shared set-up of the chart tests: a fresh application with its window open
// under the test platform, the chart text size and body font set as the
// window's open handler leaves them, and helpers to find recorded ops.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        win = &shared::MainWindow();
        win->gFont = "Geneva";
        for (Int64 k = 1; k <= 3; ++k) graphModule.gGraphTextHeight(k) = 9;
    }
    void TearDown() override { resetApplication(); }

    // The screen chart box of a 640 by 480 window: 40 px inside each edge,
    // axes inset 40 and 20, so the plot runs x 80..560 and y 60..420.
    static void screenBox(Int64 graph) {
        GraphModule& gm = graphModule;
        gm.gGraphLeft(graph) = 40;
        gm.gGraphTop(graph) = 40;
        gm.gGraphRight(graph) = 600;
        gm.gGraphBottom(graph) = 440;
        gm.gXaxis = 40;
        gm.gYaxis = 20;
    }

    static std::vector<DrawOp> opsOf(const RecordingGraphics& g, DrawOp::Kind kind, Color c) {
        std::vector<DrawOp> out;
        for (const DrawOp& op : g.ops)
            if (op.kind == kind && op.color == c) out.push_back(op);
        return out;
    }

    static bool hasLine(const RecordingGraphics& g, Int64 x1, Int64 y1, Int64 x2, Int64 y2) {
        return std::any_of(g.ops.begin(), g.ops.end(), [&](const DrawOp& op) {
            return op.kind == DrawOp::Kind::Line && op.x == x1 && op.y == y1 && op.x2 == x2 && op.y2 == y2;
        });
    }

    ScopedTestPlatform tp;
    ::MainWindow* win = nullptr;
};
