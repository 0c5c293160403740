// Results routines of the stock and option calculators on a window without a
// display, at ordinary and at the largest accepted sizes, and a repaint of
// the fullest results screens.
#include <benchmark/benchmark.h>

#include "bench/bench_window.h"
#include "calculators/stocks/stocks.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// Growth rate (0), required return (1) or price (2) solved.
void BM_stockDivResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    setBoxes(w, {4, 0.5, 4, 10, 40});
    w.gChoice = state.range(0);
    for (auto _ : state) {
        stockDivResults(w);
        benchmark::DoNotOptimize(w.gDuration);
    }
}
BENCHMARK(BM_stockDivResults)->DenseRange(0, 2);

// Five growth rates, monthly, stages of `length` months: the value (gM 2)
// and the required return of a price (gM 1, Newton with the stage sums).
void BM_stockMultiResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const double n = static_cast<double>(state.range(1));
    w.gChoice = 5;
    w.gK = 12;
    w.gM = state.range(0);
    for (auto _ : state) {
        setBoxes(w, {0.25, n, 15, n, 12, n, 9, n, 6, 3, 9.25, 50});
        stockMultiResults(w);
        benchmark::DoNotOptimize(w.gDuration);
    }
}
BENCHMARK(BM_stockMultiResults)->ArgsProduct({{1, 2}, {12, 1200}});

// A price that Newton cannot reach: fifteen years at -50%, then 10%.
void BM_stockMultiFallback(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    w.gChoice = 2;
    w.gK = 1;
    w.gM = 1;
    for (auto _ : state) {
        setBoxes(w, {4, 15, -50, 0, 10, 0, 0, 0, 0, 0, 0, 10});
        stockMultiResults(w);
        benchmark::DoNotOptimize(w.gR);
    }
}
BENCHMARK(BM_stockMultiFallback);

// Horizons of 10 and 1,000 years; the second input set leaves Newton.
void BM_stockPEResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const double T = static_cast<double>(state.range(0));
    if (state.range(1) == 0)
        setBoxes(w, {T, 3, 5, 5, 20, 20});
    else
        setBoxes(w, {T, 1, 0, -50, 20, 20});
    for (auto _ : state) {
        stockPEResults(w);
        benchmark::DoNotOptimize(w.gR);
    }
}
BENCHMARK(BM_stockPEResults)->ArgsProduct({{10, 1000}, {0, 1}});

// The call value (2) and the implied-volatility walk (1), the latter also for
// a price that needs a volatility of thousands of percent.
void BM_optionResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    w.gChoice = state.range(0);
    const double price = state.range(1) == 0 ? 1.17634 : 20.7;
    setBoxes(w, {20.75, 20, 47, 7.25, 20.5, price});
    for (auto _ : state) {
        optionResults(w);
        benchmark::DoNotOptimize(w.gSD(1));
    }
}
BENCHMARK(BM_optionResults)->ArgsProduct({{1, 2}, {0, 1}});

// The results screens with the most text: the five-stage table with the
// duration note, and the eight option rows with the put.
void BM_resultsPaint(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const bool multi = state.range(0) == 18;
    if (multi) {
        w.gChoice = 5;
        w.gK = 12;
        w.gM = 2;
        w.gName1 = "monthly";
        w.gName2 = "months";
        setBoxes(w, {0.25, 12, 15, 12, 12, 12, 9, 12, 6, 3, 9.25, 0});
        stockMultiResults(w);
        w.gWindow = 3;
    } else {
        w.gChoice = 2;
        setBoxes(w, {20.75, 20, 47, 7.25, 20.5, 0});
        optionResults(w);
        w.gWindow = 2;
        w.gFirst(2) = 1;
        w.gLast(2) = 1;
        w.gMsg(1) = "Here are the results for the option you analyzed:";
        w.gY(1) = 32;
    }
    graphModule.gRightMargin = 30;
    for (auto _ : state) {
        RecordingGraphics g(w.width(), w.height());
        if (multi)
            paintStocksMulti(w, g, screens::Page::screen());
        else
            paintOptions(w, g, screens::Page::screen());
        benchmark::DoNotOptimize(g.ops.size());
    }
}
BENCHMARK(BM_resultsPaint)->Arg(18)->Arg(22);

}  // namespace
