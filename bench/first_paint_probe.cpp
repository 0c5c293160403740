// Loaded into a Qt program with LD_PRELOAD by the start-up comparison
// (startup_compare.cpp), so that the program itself is timed unchanged. When
// its QApplication exists, the probe watches for the first paint of any
// widget; once that paint is over (the window's whole first frame is painted
// in one go), it writes one line to the file descriptor named by
// QFP_PROBE_FD:
//     <CLOCK_MONOTONIC in nanoseconds> <VmHWM in kB>
// and ends the process at once, skipping the tear-down.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

long long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
    return -1;
}

void reportAndExit() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const long long ns = static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
    const char* fdText = std::getenv("QFP_PROBE_FD");
    const int fd = fdText ? std::atoi(fdText) : STDOUT_FILENO;
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%lld %lld\n", ns, peakKilobytes());
    if (n > 0 && write(fd, line, static_cast<std::size_t>(n)) != n) _exit(2);
    _exit(0);
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!seen_ && e->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            // Posted: runs when the event loop is back, after the frame.
            QTimer::singleShot(0, this, &reportAndExit);
        }
        return false;
    }

private:
    bool seen_ = false;
};

void installProbe() { QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance())); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
