// One full paint of the About screen (the first screen of every run): into
// the recording surface, and into a 640 by 480 Qt image through the
// backend's painter surface.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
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

// Qt needs a GUI application before fonts can be used. When the benchmark
// program has none, one is made on the offscreen platform and kept to the
// end of the process: destroying it during static destruction is unsafe.
void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qfp_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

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
    ensureGuiApplication();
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
