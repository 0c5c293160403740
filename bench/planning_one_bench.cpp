// Results routines of Accumulating Wealth, Spending Wealth, Federal Income
// Taxes and College Planner on a window without a display, with the slowest
// inputs they accept (a 1,000-year plan, a rate no Newton step finds), and
// one paint of a results screen.
#include <benchmark/benchmark.h>

#include "bench/bench_window.h"
#include "calculators/planning/accumulating_wealth.h"
#include "calculators/planning/college_planner.h"
#include "calculators/planning/income_taxes.h"
#include "calculators/planning/spending_wealth.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// Each quantity of a 50-year and of a 1,000-year saving plan.
void BM_accumulatingResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const double years = static_cast<double>(state.range(1));
    for (auto _ : state) {
        setBoxes(w, {years, 100, 3, 7, 1e6});
        w.gChoice = state.range(0);
        planning::accumulatingResults(w);
        benchmark::DoNotOptimize(w.gWealth);
    }
}
BENCHMARK(BM_accumulatingResults)->ArgsProduct({{0, 1, 2, 3, 4}, {50, 1000}});

// Rates found only by bisection after Newton gives up, a target that no
// rate meets, and a 1,000-year plan on which Newton's steps on the wealth
// alone would take about 640 steps: the longest presses.
void BM_accumulatingSlowest(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    for (auto _ : state) {
        if (state.range(0) == 0) setBoxes(w, {1000, 0.0000000001, 7, 0, 1});
        else if (state.range(0) == 1) setBoxes(w, {1000, 9999999999, 9999999999, 0, 0.0000000001});
        else setBoxes(w, {1000, 100, 0, 0, 4e8});
        w.gChoice = 3;
        planning::accumulatingResults(w);
        benchmark::DoNotOptimize(w.gR);
    }
}
BENCHMARK(BM_accumulatingSlowest)->DenseRange(0, 2);

void BM_spendingResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const double years = static_cast<double>(state.range(1));
    for (auto _ : state) {
        setBoxes(w, {years, 500000, 7, 2, 3000});
        w.gChoice = state.range(0);
        planning::spendingResults(w);
        benchmark::DoNotOptimize(w.gPV);
    }
}
BENCHMARK(BM_spendingResults)->ArgsProduct({{0, 1, 2, 3, 4}, {20, 1000}});

void BM_taxResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    for (auto _ : state) {
        setBoxes(w, {1000000});
        w.gChoice = 3;
        planning::taxResults(w);
        benchmark::DoNotOptimize(w.gFV);
    }
}
BENCHMARK(BM_taxResults);

void BM_collegeResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    for (auto _ : state) {
        setBoxes(w, {25000, 5, 17, 7500, 7});
        planning::collegeResults(w);
        benchmark::DoNotOptimize(w.gX);
    }
}
BENCHMARK(BM_collegeResults);

// The fullest screen of the four: College Planner's nine result lines.
void BM_collegePaint(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    w.gProgram = 6;
    w.gWindow = 2;
    w.gFirst(2) = 1;
    w.gLast(2) = 1;
    w.gMsg(1) = "Here is how much you need to save each month to pay for four years of";
    w.gY(1) = 32;
    w.gRight(1) = 620;
    w.gMean(1) = 2.5;
    w.gWealth = 25000;
    w.gRR = 5;
    w.gPV = 7500;
    w.gR = 7;
    w.gDuration = 57300.46;
    w.gFV = 480.72;
    w.gX = 316.92;
    for (auto _ : state) {
        RecordingGraphics g(w.width(), w.height());
        planning::paintCollege(w, g, screens::Page::screen());
        benchmark::DoNotOptimize(g.ops.size());
    }
}
BENCHMARK(BM_collegePaint);

}  // namespace
