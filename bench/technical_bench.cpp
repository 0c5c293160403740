// Technical Analysis on a window without a display: one test round (two
// random charts), loading an example chart, and the longest repaints, the
// intro screen (text re-wrapped and a chart) and the test screen (two
// charts), into the recording surface and into a Qt image.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/app.h"
#include "calculators/technical/technical.h"
#include "framework/qt/qt_graphics.h"
#include "framework/testing/recording.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

namespace {

// A fresh window showing Technical Analysis, on the test platform.
class TechnicalWindow {
public:
    TechnicalWindow() {
        resetApplication();
        _EarlyStartup();
        _LateStartup();
        seedRnd(1);
        App().invokeMenu("Technical");
        w = &shared::MainWindow();
    }
    ~TechnicalWindow() { resetApplication(); }
    MainWindow* w = nullptr;

private:
    ScopedTestPlatform tp_;
};

void BM_TechnicalRound(benchmark::State& state) {
    TechnicalWindow tw;
    MainWindow& w = *tw.w;
    technical::technicalPlay(w);  // "Begin"
    for (auto _ : state) {
        // One more round answered; the count of rounds is held below five.
        w.gChoice = 1;
        w.gM = 1;
        w.gMoves = 1;
        technical::technicalPlay(w);
        benchmark::DoNotOptimize(w.gMoves);
    }
}
BENCHMARK(BM_TechnicalRound)->Unit(benchmark::kMicrosecond);

void BM_TechnicalExample(benchmark::State& state) {
    TechnicalWindow tw;
    Int64 i = 0;
    for (auto _ : state) {
        technical::technicalExample(*tw.w, i);
        i = (i + 1) % 4;
    }
}
BENCHMARK(BM_TechnicalExample);

// Screen 1 (intro) or 2 (test round).
void BM_TechnicalPaintRecording(benchmark::State& state) {
    TechnicalWindow tw;
    if (state.range(0) == 2) technical::technicalPlay(*tw.w);
    RecordingGraphics g;
    for (auto _ : state) {
        g.clear();
        tw.w->Event_Paint(g);
        benchmark::DoNotOptimize(g.ops.data());
    }
    state.counters["ops"] = static_cast<double>(g.ops.size());
}
BENCHMARK(BM_TechnicalPaintRecording)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_TechnicalPaintQtImage(benchmark::State& state) {
    TechnicalWindow tw;
    if (state.range(0) == 2) technical::technicalPlay(*tw.w);
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtGraphics g(painter, 640, 480);
        tw.w->Event_Paint(g);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TechnicalPaintQtImage)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
