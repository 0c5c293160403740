// Results routines of Present/Future Value, Implicit Return and Term
// Structure on a window without a display.
#include <benchmark/benchmark.h>

#include <cmath>

#include "calculators/timevalue/timevalue.h"
#include "bench/bench_window.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

void BM_FVresults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    graphModule.gN = 10;
    graphModule.gNumBoxes = 22;
    for (Int64 j = 1; j <= 10; ++j) {
        w.gBoxVal(j) = 0.5 * static_cast<double>(j);
        w.gBoxVal(10 + j) = j % 3 == 0 ? -250 : 100;
    }
    w.gBoxVal(21) = 7.25;
    w.gBoxVal(22) = 4.5;
    for (auto _ : state) {
        FVresults(w);
        benchmark::DoNotOptimize(w.gFV);
    }
}
BENCHMARK(BM_FVresults);

// Implicit Return with n cash flows: a level coupon stream with its
// principal at the end, priced at a discount (one rate); n = 2 with a
// sign change twice (two rates).
void BM_IRRResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    graphModule.gN = 20;
    graphModule.gNumBoxes = 41;
    w.gM = 5;
    const Int64 n = state.range(0);
    if (n == 2) {
        w.gBoxVal(1) = 1;
        w.gBoxVal(21) = 238;
        w.gBoxVal(2) = 2;
        w.gBoxVal(22) = -141;
        w.gBoxVal(41) = 100;
    } else {
        for (Int64 j = 1; j <= n; ++j) {
            w.gBoxVal(j) = 0.5 * static_cast<double>(j);
            w.gBoxVal(20 + j) = j == n ? 1035 : 35;
        }
        w.gBoxVal(41) = 950;
    }
    for (auto _ : state) {
        IRRResults(w);
        benchmark::DoNotOptimize(w.gK);
    }
}
BENCHMARK(BM_IRRResults)->Arg(1)->Arg(2)->Arg(5)->Arg(20);

// The case with no unique rate: 100 today for a price of 100, told from the
// amounts before any scan.
void BM_IRRResultsFlat(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    graphModule.gN = 20;
    graphModule.gNumBoxes = 41;
    w.gM = 5;
    w.gBoxVal(21) = 100;
    w.gBoxVal(41) = 100;
    for (auto _ : state) {
        IRRResults(w);
        benchmark::DoNotOptimize(w.gK);
    }
}
BENCHMARK(BM_IRRResultsFlat);

void BM_TermStructureResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    w.gBoxVal(1) = 0.5;
    w.gBoxVal(2) = 3;
    w.gBoxVal(3) = 2.25;
    w.gBoxVal(4) = 4;
    for (auto _ : state) {
        TermStructureResults(w);
        benchmark::DoNotOptimize(w.gMean(7));
    }
}
BENCHMARK(BM_TermStructureResults);

}  // namespace
