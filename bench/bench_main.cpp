// The benchmark program's entry: Google Benchmark's usual main, with a Qt
// application on the offscreen platform made first, so every benchmark can
// use fonts and widgets, and destroyed before the process winds down.
// Benchmarks live in bench/<name>_bench.cpp files that only register.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleHints>

#include "bench/press_count.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    // Pictures kept for comparison, and instructions counted, must not depend
    // on when the text cursor's blink timer last fired (a counted press runs
    // for seconds under callgrind): a flash time of 0 keeps the cursor
    // steadily on, as it is drawn at the start of each blink. Timed runs keep
    // the blink.
    if (!qEnvironmentVariableIsEmpty("QFP_FRAME_SHOTS") || presscount::requested() > 0)
        QGuiApplication::styleHints()->setCursorFlashTime(0);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
