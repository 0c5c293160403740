// Results routines of Retirement Planner, Buy or Lease a Car? and Loan
// Shopper on a window without a display, and the longest repaint of each:
// a full page of the age table, the chart, the prepayment table.
#include <benchmark/benchmark.h>

#include "bench/bench_window.h"
#include "bench/press_count.h"
#include "calculators/planning/buy_or_lease.h"
#include "calculators/planning/loan_shopper.h"
#include "calculators/planning/retirement.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// The longest projection: 300 years of twelve months each.
void BM_retirementResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    setBoxes(w, {100000, 40000, 30000, 3, 3, 2, 0, 65, 299, 6});
    for (auto _ : state) {
        planning::retirementResults(w);
        benchmark::DoNotOptimize(graphModule.gMaxPlotY(1));
    }
}
BENCHMARK(BM_retirementResults);

// A lease of 36 payments, and one of ten billion whose worth is a closed
// form all the same; and one with no rate, which searches the whole grid: a
// residual of -30,000 keeps the payments' worth below $3,983 at every rate.
// Last, payments of -6.9e290 against a residual of 5.39e70: the payments and
// the last one with the residual are both negative, so no rate up to the
// largest double gives the amount financed, said before any search (which
// once went on rate by rate past 2^64 a period: 6 ms a press).
void BM_buyLeaseResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const double count = static_cast<double>(state.range(0));
    const Int64 kind = state.range(1);
    for (auto _ : state) {
        if (kind == 2) setBoxes(w, {3748.13, 3445.53, 15, count, -6.9e290, 5.39e70});
        else setBoxes(w, {25000, 1000, 12, count, 500, kind == 0 ? 12500.0 : -30000.0});
        planning::buyLeaseResults(w);
        benchmark::DoNotOptimize(w.gR);
    }
    if ((w.gCheck >= 0) != (kind != 0)) state.SkipWithError("not the case described");
}
BENCHMARK(BM_buyLeaseResults)->Args({36, 0})->Args({9999999999, 0})->Args({36, 1})->Args({2, 2});

// The slowest lease the calculator refuses: $6.7e-259 for the car, nothing
// down, 10,900 payments of 2.51e304 at 325,715 a year and a residual of
// 1.02e280, whose implicit rate is too large to show (27.7 million
// instructions a press when added). The frame bench shows accepted screens
// only, so the refusal is timed here, and counted as a press
// (bench/press_count.h).
void BM_buyLeaseRefused(benchmark::State& state) {
    if (!presscount::canCount(state)) return;
    BenchWindow bw;
    MainWindow& w = *bw.w;
    presscount::RowPresses presses;
    for (auto _ : state) {
        setBoxes(w, {6.7e-259, 0, 325715, 10900, 2.51e304, 1.02e280});
        const auto press = presses.next();
        planning::buyLeaseResults(w);
        benchmark::DoNotOptimize(w.gR);
    }
    if (w.gCheck != 5 || w.gWarning.find("too large to show") == std::string::npos)
        state.SkipWithError(("not the case described: " + w.gWarning).c_str());
}
BENCHMARK(BM_buyLeaseRefused)->Apply(presscount::countable);

// The 100-year loan (19 dates) and the 20-year one (20 dates, the most).
void BM_loanShopResults(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const double years = static_cast<double>(state.range(0));
    for (auto _ : state) {
        setBoxes(w, {100000, 7.75, years, 12, 4500, 5000});
        planning::loanShopResults(w);
        benchmark::DoNotOptimize(w.gR);
    }
}
BENCHMARK(BM_loanShopResults)->Arg(20)->Arg(100);

// Repaints after a press: the age table (2) and the chart (3) of the
// 300-row projection, and the 20-row prepayment table.
void BM_planningPaint(benchmark::State& state) {
    BenchWindow bw;
    MainWindow& w = *bw.w;
    const Int64 which = state.range(0);
    w.gProgram = which == 10 ? 10 : 7;
    w.gWindow = which == 10 ? 2 : which;
    if (which == 10) {
        setBoxes(w, {100000, 7.75, 20, 12, 4500, 5000});
        planning::loanShopResults(w);
    } else {
        setBoxes(w, {100000, 40000, 30000, 3, 3, 2, 0, 65, 299, 6});
        planning::retirementResults(w);
        w.gNumLines = 23;
        w.ResultsScrollBar().setMaximum(278);
        w.ResultsScrollBar().setValue(100);
        w.ResultsScrollBar().setHeight(350);
    }
    RecordingGraphics g;
    for (auto _ : state) {
        g.clear();
        w.Event_Paint(g);
        benchmark::DoNotOptimize(g.ops.data());
    }
}
BENCHMARK(BM_planningPaint)->Arg(2)->Arg(3)->Arg(10);

}  // namespace
