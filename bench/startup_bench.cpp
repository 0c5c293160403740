// Start-up to the first painted frame of the program's window, next to a
// bare Qt window that paints one line of text, in the same run. Only the way
// from nothing to the first paint is timed; tearing down is not.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <memory>

#include "app/app.h"
#include "framework/qt/qt_platform.h"
#include "framework/qt/window_host.h"
#include "mainwindow/main_window.h"

namespace {

// Longest wait for a first paint before the run is called failed.
constexpr qint64 kPatienceMs = 5000;

void drainEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits until painted() holds; false when it never does.
template <class F>
bool waitFor(F painted) {
    QElapsedTimer patience;
    patience.start();
    while (!painted()) {
        if (patience.elapsed() > kPatienceMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

class BareWindow : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawText(20, 40, QStringLiteral("Quorvel's Financial Package"));
        painted = true;
    }
};

// The program: application object, menus, window, Qt host, first paint.
// Returns the seconds taken, or a negative number when nothing was painted.
double startProgramOnce(QtPlatform& platform) {
    const auto start = std::chrono::steady_clock::now();
    _EarlyStartup();
    _LateStartup();
    WindowHost* host = platform.hostFor(shared::MainWindow());
    const bool ok = host && waitFor([host] { return host->paintCount() > 0; });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    resetApplication();
    drainEvents();
    return ok ? took.count() : -1.0;
}

double startBareOnce() {
    const auto start = std::chrono::steady_clock::now();
    auto w = std::make_unique<BareWindow>();
    w->resize(640, 480);
    w->show();
    const bool ok = waitFor([&w] { return w->painted; });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    w.reset();
    drainEvents();
    return ok ? took.count() : -1.0;
}

// Installs a Qt platform whose hooks keep everything in the process.
class BenchPlatform {
public:
    BenchPlatform() : previous_(setPlatform(&platform)), previousMenus_(setMenuCommands(&menus_)) {
        platform.errorReporter = [](const std::string&) {};
        platform.urlOpener = [](const std::string&) {};
        platform.printerFactory = [] { return std::unique_ptr<QPrinter>(); };
        resetApplication();
    }
    ~BenchPlatform() {
        resetApplication();
        drainEvents();
        setMenuCommands(previousMenus_);
        setPlatform(previous_);
    }
    QtPlatform platform;

private:
    Platform* previous_;
    // The program's menus, wired as main wires them.
    AppMenuCommands menus_;
    MenuCommands* previousMenus_;
};

bool haveWidgets(benchmark::State& state) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
    state.SkipWithError("needs the QApplication of bench_main.cpp");
    return false;
}

void BM_StartupToFirstPaint(benchmark::State& state) {
    if (!haveWidgets(state)) return;
    BenchPlatform bench;
    startProgramOnce(bench.platform);  // fonts and styles loaded once, untimed
    for (auto _ : state) {
        const double s = startProgramOnce(bench.platform);
        if (s < 0) {
            state.SkipWithError("the window was never painted");
            break;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareWindowToFirstPaint(benchmark::State& state) {
    if (!haveWidgets(state)) return;
    startBareOnce();
    for (auto _ : state) {
        const double s = startBareOnce();
        if (s < 0) {
            state.SkipWithError("the window was never painted");
            break;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_BareWindowToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both in turn, so drift of the machine hits both alike; reports the mean
// times and their ratio.
void BM_StartupOverBareWindow(benchmark::State& state) {
    if (!haveWidgets(state)) return;
    BenchPlatform bench;
    startProgramOnce(bench.platform);
    startBareOnce();
    double ours = 0, bare = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        const double a = startProgramOnce(bench.platform);
        const double b = startBareOnce();
        if (a < 0 || b < 0) {
            state.SkipWithError("a window was never painted");
            break;
        }
        ours += a;
        bare += b;
        ++rounds;
        state.SetIterationTime(a + b);
    }
    if (rounds > 0 && bare > 0) {
        state.counters["program_ms"] = 1000.0 * ours / static_cast<double>(rounds);
        state.counters["bare_ms"] = 1000.0 * bare / static_cast<double>(rounds);
        state.counters["ratio"] = ours / bare;
    }
}
BENCHMARK(BM_StartupOverBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
