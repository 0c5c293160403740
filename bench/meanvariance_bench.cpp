// Mean-Variance Analysis: the setup check, the whole calculation of eight
// assets with a safe asset (frontier, optimal portfolio, table and chart
// settings), and a paint of the portfolio table and of the chart.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_window.h"
#include "calculators/meanvariance/mean_variance_screens.h"
#include "calculators/meanvariance/mean_variance_values.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// Eight assets with means 4..18, deviations 10..45 and correlations that
// fall with the distance between assets, and a safe return of 3.
void eightAssets(MainWindow& w) {
    const Int64 n = 8;
    w.gProgram = 21;
    w.gChoice = 1;
    w.gK = 1;
    w.gM = 1;
    graphModule.gN = n;
    graphModule.gNumBoxes = meanvariance::gridBoxes(n, true);
    for (Int64 i = 1; i <= n; ++i) {
        w.gBoxVal(i) = 2 + 2 * static_cast<double>(i);
        w.gBoxVal(n + i) = 5 + 5 * static_cast<double>(i);
        for (Int64 j = i + 1; j <= n; ++j)
            w.gBoxVal(meanvariance::pairBox(n, i, j)) = 0.6 * std::pow(0.8, static_cast<double>(j - i)) - 0.1;
    }
    w.gBoxVal(graphModule.gNumBoxes) = 3;
}

void BM_meanVarCalculation(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    eightAssets(w);
    for (auto _ : state) {
        meanvariance::meanVarCalculation(w);
        benchmark::DoNotOptimize(w.gResults(13, 10));
    }
    if (w.gCheck != -1) state.SkipWithError("rejected");
}
BENCHMARK(BM_meanVarCalculation);

// The setup screen's check and the layout of the grid of eight assets.
void BM_meanVarResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    w.gProgram = 21;
    w.gChoice = 1;
    for (auto _ : state) {
        w.editBox().setText("8");
        meanvariance::meanVarResults(w);
        benchmark::DoNotOptimize(w.gMaxY);
    }
    if (w.gCheck != -1) state.SkipWithError("rejected");
}
BENCHMARK(BM_meanVarResults);

void BM_paintMeanVariance(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    eightAssets(w);
    meanvariance::meanVarCalculation(w);
    w.gWindow = state.range(0);
    for (auto _ : state) {
        RecordingGraphics g(640, 480);
        meanvariance::paintMeanVariance(w, g, screens::Page::screen());
        benchmark::DoNotOptimize(g.ops.size());
    }
}
// The portfolio table (3) and the frontier chart (4).
BENCHMARK(BM_paintMeanVariance)->Arg(3)->Arg(4);

}  // namespace
