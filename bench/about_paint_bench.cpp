// One full paint of the About screen (the first screen of every run): into
// the recording surface, and into a 640 by 480 Qt image through the
// backend's painter surface (the benchmark program provides the Qt
// application that fonts need).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/app.h"
#include "framework/qt/qt_graphics.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"

namespace {

// A fresh window on the About screen, on the test platform.
class AboutWindow {
public:
    AboutWindow() {
        resetApplication();
        _EarlyStartup();
        _LateStartup();
        w = &shared::MainWindow();
    }
    ~AboutWindow() { resetApplication(); }
    MainWindow* w = nullptr;

private:
    ScopedTestPlatform tp_;
};

void BM_AboutPaintRecording(benchmark::State& state) {
    AboutWindow about;
    RecordingGraphics g;
    for (auto _ : state) {
        g.clear();
        about.w->Event_Paint(g);
        benchmark::DoNotOptimize(g.ops.data());
    }
    state.counters["ops"] = static_cast<double>(g.ops.size());
}
BENCHMARK(BM_AboutPaintRecording);

void BM_AboutPaintQtImage(benchmark::State& state) {
    AboutWindow about;
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtGraphics g(painter, 640, 480);
        about.w->Event_Paint(g);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_AboutPaintQtImage)->Unit(benchmark::kMicrosecond);

}  // namespace
