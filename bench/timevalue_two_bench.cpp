// Results routines of Annuities, Amortized Loans and Bonds on a window
// without a display, and one paint of each table at two lengths.
#include <benchmark/benchmark.h>

#include "calculators/timevalue/timevalue.h"
#include "bench/bench_window.h"
#include "bench/press_count.h"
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

// The slowest rate the loan solver refuses: 4.93e-252 borrowed, one payment
// of 4.07e68 at 3.28e18 payments a year, which no rate above -100% makes
// repay the loan (21.4 million instructions a press when added). The frame
// bench shows accepted screens only, so the refusal is timed here, and
// counted as a press (bench/press_count.h).
void BM_loanRateRefused(benchmark::State& state) {
    if (!presscount::canCount(state)) return;
    BenchWindow bw;
    MainWindow& w = *bw.w;
    presscount::RowPresses presses;
    for (auto _ : state) {
        setBoxes(w, {4.93e-252, 0, 3.28e18, 1, 4.07e68});
        w.gChoice = 1;  // the rate
        const auto press = presses.next();
        loanResults(w);
        benchmark::DoNotOptimize(w.gR);
    }
    if (w.gCheck != 5 || w.gWarning.find("No interest rate above -100%") == std::string::npos)
        state.SkipWithError(("not the case described: " + w.gWarning).c_str());
}
BENCHMARK(BM_loanRateRefused)->Apply(presscount::countable);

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

// The yield of a bond worth the same at two yields 0.45% apart in 1 + y a
// month (3.19% and 8.65% a year): Newton does not settle, and the fallback
// parts the two at the value's turning point.
void BM_bondYieldOfTwo(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    for (auto _ : state) {
        setBoxes(w, {12, 8, 500, -2276.02, 0, 1724.38});
        w.gChoice = 1;
        bondResults(w);
        benchmark::DoNotOptimize(w.gDuration);
    }
    if (w.gCheck >= 0) state.SkipWithError(("rejected: " + w.gWarning).c_str());
}
BENCHMARK(BM_bondYieldOfTwo);

// A repaint of each table, 20 rows halfway down a table of 1,000 or of
// 100,000 rows, after the results step: a paint works out only the rows it
// shows, so both lengths cost about the same.
void BM_tablePaint(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const Int64 program = state.range(0);
    const double rows = static_cast<double>(state.range(1));
    w.gProgram = program;
    if (program == 13) {
        setBoxes(w, {1000, 0.25, 12, rows, 0.5});
        annuityResults(w);
    } else if (program == 14) {
        w.gChoice = 4;  // the payment
        setBoxes(w, {100000, 0.5, 12, rows});
        loanResults(w);
    } else {
        w.gChoice = 2;  // the price
        setBoxes(w, {2, rows, 50, 1000, 0.1});
        bondResults(w);
        w.gRR = 0.1;
    }
    if (w.gCheck >= 0) {
        state.SkipWithError(("rejected: " + w.gWarning).c_str());
        return;
    }
    w.gWindow = 5;
    w.gNumLines = 20;
    w.ResultsScrollBar().setMaximum(state.range(1));
    w.ResultsScrollBar().setValue(state.range(1) / 2);
    w.ResultsScrollBar().setHeight(305);
    RecordingGraphics g;
    for (auto _ : state) {
        g.clear();
        w.Event_Paint(g);
        benchmark::DoNotOptimize(g.ops.data());
    }
}
BENCHMARK(BM_tablePaint)->ArgsProduct({{13, 14, 15}, {1000, 100000}});

}  // namespace
