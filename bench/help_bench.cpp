// One full paint of the Help screen over the longest help text with the
// warning, into a 640 by 480 Qt image: the text is wrapped afresh on every
// paint. Also a window so small that the text has to shrink several sizes
// before it fits, the most wrapping a paint ever does.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "bench/bench_window.h"
#include "framework/qt/qt_graphics.h"
#include "help/help_screen.h"

namespace {

void helpPaint(benchmark::State& state, int width, int height) {
    BenchWindow bench;
    MainWindow& w = *bench.w;
    w.gFont = "Arial";
    w.gPrevProgram = 14;  // "Amortized Loans", results screen
    w.gWindow = 2;
    w.gCheck = 1;
    w.gProgram = 2;
    w.setWidth(width);
    w.setHeight(height);
    w.OkayButton().setTop(height - 30);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtGraphics g(painter, width, height);
        g.setTextFont(w.gFont);
        g.setTextSize(12);
        paintHelp(w, g);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_HelpPaintLongestText(benchmark::State& state) { helpPaint(state, 640, 480); }
BENCHMARK(BM_HelpPaintLongestText)->Unit(benchmark::kMicrosecond);

void BM_HelpPaintShrunkToFit(benchmark::State& state) { helpPaint(state, 200, 100); }
BENCHMARK(BM_HelpPaintShrunkToFit)->Unit(benchmark::kMicrosecond);

}  // namespace
