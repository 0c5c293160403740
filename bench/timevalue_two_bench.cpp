// Results routines of Annuities, Amortized Loans and Bonds on a window
// without a display, and one paint of the longest table each pages.
#include <benchmark/benchmark.h>

#include "calculators/timevalue/timevalue.h"
#include "bench/bench_window.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// A growing monthly annuity of n payments: two sums of n terms. Growth of
// 0.25% and interest of 0.5% a year keep the future value of 100,000
// payments a number, so both cases compute rather than time a rejection.
void BM_annuityResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    setBoxes(w, {1000, 0.25, 12, static_cast<double>(state.range(0)), 0.5});
    for (auto _ : state) {
        annuityResults(w);
        benchmark::DoNotOptimize(w.gDuration);
    }
    if (w.gCheck >= 0) state.SkipWithError(("rejected: " + w.gWarning).c_str());
}
BENCHMARK(BM_annuityResults)->Arg(60)->Arg(100000);

// The loan solver for each attribute of the 30-year mortgage (the rate and
// the payments a year iterate).
void BM_loanResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const Int64 choice = state.range(0);
    for (auto _ : state) {
        setBoxes(w, {100000, 12, 12, 360, 1028.61});
        w.gChoice = choice;
        loanResults(w);
        benchmark::DoNotOptimize(w.gDuration);
    }
}
BENCHMARK(BM_loanResults)->DenseRange(0, 4);

// Bond price from yield (2) and yield from price (1), with 20 and with
// 2000 coupons. The yield of 5.25% keeps (1 + y)^2000 in range, so every
// case computes a price or a yield and none times a rejection.
void BM_bondResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const double n = static_cast<double>(state.range(1));
    for (auto _ : state) {
        setBoxes(w, {2, n, 50, 1000, 5.25, 986.75});
        w.gChoice = state.range(0);
        bondResults(w);
        benchmark::DoNotOptimize(w.gDuration);
    }
    if (w.gCheck >= 0) state.SkipWithError(("rejected: " + w.gWarning).c_str());
}
BENCHMARK(BM_bondResults)->ArgsProduct({{1, 2}, {20, 2000}});

// A repaint of each table at the largest count accepted: every row is
// recomputed, the rows in view drawn.
void BM_tablePaint(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const Int64 program = state.range(0);
    w.gProgram = program;
    w.gWindow = 5;
    w.gNumLines = 20;
    w.ResultsScrollBar().setMaximum(100000);
    w.ResultsScrollBar().setValue(50000);
    w.ResultsScrollBar().setHeight(305);
    graphModule.gN = 100000;
    w.gK = 12;
    w.gX = program == 14 ? 1028.61 : 50;
    w.gR = 12;
    w.gRR = 8.25;
    w.gPV = program == 14 ? 100000 : 986.75;
    w.gWealth = 1000;
    RecordingGraphics g;
    for (auto _ : state) {
        g.clear();
        w.Event_Paint(g);
        benchmark::DoNotOptimize(g.ops.data());
    }
}
BENCHMARK(BM_tablePaint)->Arg(13)->Arg(14)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace
