// Peak memory of one session that visits every screen of every calculator,
// Help included, in the real Qt window (offscreen), without restarting:
// what a long session leaves behind. Reports, like the first-paint probe,
// "<CLOCK_MONOTONIC ns> <VmHWM kB>" on the file descriptor named by
// QFP_PROBE_FD (standard output without it): one line at the first frame,
// one once the start-up has settled (menus and controls built) and one
// after the last screen. Run by `qfp_startup_compare --visit`, or alone.
//
// Each calculator is one line of presses: `N=v` types v into input box N,
// `=v` types v where the text field stands, `ok` presses the main button,
// `Name/i` pushes or clicks control Name(i) (`Name` alone: a single control),
// `end` moves the results scroll bar to its end, `@x,y` clicks the window
// there, `help` opens Help on the screen reached and leaves it again. Every
// press is followed by the paints it causes. With -v, each press and the
// screen it reached go to standard error.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "app/app.h"
#include "calculators/table.h"
#include "framework/qt/qt_platform.h"
#include "framework/qt/window_host.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

namespace {

struct Visit {
    const char* menuItem;
    const char* presses;
};

// Accepted cases with long tables (scrolled to their end) and full grids.
const std::vector<Visit> kVisits = {
    {"Accumulating", "help choiceButton/3 1=40 2=9999999 3=5 5=999999999 ok help"},
    {"Spending", "help 1=40 2=999999999 3=7 4=2 ok help"},
    {"TaxRates", "help choiceButton/1 1=9999999999 ok help"},
    {"College", "help 1=99999 2=5 3=17 4=7500 5=7 ok help"},
    {"Retirement", "help 1=100000 2=40000 3=30000 4=3 5=3 6=2 7=0 8=65 9=299 10=6 ok help end ok help"},
    {"BuyLease", "help 1=25000 2=1000 3=12 4=36 5=500 6=12500 ok help"},
    {"LoanShop", "help 1=100000 2=7.75 3=100 4=12 5=4500 6=5000 ok help"},
    {"FutureValue", "help 1=0 11=99999 2=1 12=-2500 3=2 13=12345 4=3 14=-7654 5=4 15=50000 21=7.25 "
                    "22=10 ok help"},
    {"IRR", "help 1=0.5 21=35 2=1 22=35 3=1.5 23=1035 41=950 ok help ok help"},
    {"Annuities", "help 1=1000 2=5 3=12 4=100000 5=7.25 ok help ok help end"},
    {"AmortizedLoans", "help 1=9999999999 2=0.5 3=12 4=100000 ok help ok help end"},
    {"Bonds", "help 1=2 2=100000 3=50 4=1000 5=0.1 ok help =0.1 ok help end"},
    {"TermStructure", "help 1=2 2=5 3=1 4=4 ok help"},
    {"Stocks", "help 1=4 2=0.50 3=4 4=10 ok help"},
    {"StocksMulti", "help choiceButton/2 ok help 1=1 2=5 3=20 4=5 5=10 7=5 11=12 ok help"},
    {"StockPE", "help 1=10 2=3 3=5 4=5 5=20 6=20 ok help"},
    {"Technical", "help ColorButton/2 ok help @150,240 choiceButton/0 ok @150,240 choiceButton/0 ok "
                  "@150,240 choiceButton/0 ok @150,240 choiceButton/0 ok @150,240 choiceButton/0 ok help"},
    {"MeanVariance", "help =8 ok help 1=5 2=6 3=7 4=8 5=9 6=10 7=11 8=12 9=10 10=14 11=18 12=22 13=26 14=30 "
                     "15=34 16=38 17=.1 18=.1 19=.1 20=.1 21=.1 22=.1 23=.1 24=.1 25=.1 26=.1 27=.1 28=.1 "
                     "29=.1 30=.1 31=.1 32=.1 33=.1 34=.1 35=.1 36=.1 37=.1 38=.1 39=.1 40=.1 41=.1 42=.1 "
                     "43=.1 44=.1 45=3 ok help ok help"},
    {"Options", "help 1=20.75 2=20 3=47 4=7.25 5=20.5 ok help"},
};

int reportFd() {
    const char* fd = std::getenv("QFP_PROBE_FD");
    return fd ? std::atoi(fd) : STDOUT_FILENO;
}

void report() {
    long long kb = -1;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) kb = std::atoll(line.c_str() + 6);
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const std::string out = std::to_string(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec) + " " +
                            std::to_string(kb) + "\n";
    if (write(reportFd(), out.data(), out.size()) != static_cast<ssize_t>(out.size())) std::exit(2);
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

class Visitor {
public:
    Visitor(QtPlatform& platform, bool verbose) : platform_(platform), verbose_(verbose) {}

    // False with a reason when a press could not be made or was refused.
    bool run(const Visit& v, std::string& why) {
        if (!menu(v.menuItem)) return fail(why, std::string("no menu item ") + v.menuItem);
        std::istringstream presses(v.presses);
        std::string p;
        while (presses >> p) {
            if (!press(p)) return fail(why, std::string(v.menuItem) + ": cannot press " + p);
            settle();
            if (verbose_)
                std::fprintf(stderr, "%s %s: screen code %lld, screen %lld\n", v.menuItem, p.c_str(),
                             static_cast<long long>(w().gProgram), static_cast<long long>(w().gWindow));
            if (calc::isCalculator(w().gProgram) && w().gCheck > 0)
                return fail(why, std::string(v.menuItem) + ": " + p + " rejected: " + w().gWarning);
        }
        return true;
    }

private:
    static bool fail(std::string& why, const std::string& what) {
        why = what;
        return false;
    }
    MainWindow& w() { return shared::MainWindow(); }
    WindowHost& host() { return *platform_.hostFor(w()); }

    bool menu(const std::string& name) {
        host().enableMenus();
        QAction* a = host().actionFor(name);
        if (!a || !a->isEnabled()) return false;
        a->trigger();
        settle();
        return true;
    }

    bool press(const std::string& p) {
        MainWindow& win = w();
        if (p == "help") return menu("WindowHelp") && push(win.OkayButton());
        if (p == "ok") return push(win.OkayButton());
        if (p == "end") {
            ScrollBar& bar = win.ResultsScrollBar();
            if (!bar.visible()) return false;
            host().dispatch([&bar] { bar.userSetValue(bar.maximum()); });
            return true;
        }
        if (p[0] == '@') {
            const Int64 x = std::atoll(p.c_str() + 1), y = std::atoll(p.c_str() + p.find(',') + 1);
            host().dispatch([&win, x, y] { win.Event_MouseDown(x, y); });
            return true;
        }
        if (const std::size_t eq = p.find('='); eq != std::string::npos) {
            if (eq > 0) {
                const Int64 k = std::atoll(p.c_str());
                host().dispatch([&win, k] {
                    win.Event_MouseDown(win.gBoxLeft(k) + win.gWidth / 2, win.gBoxTop(k) + win.gHeight / 2);
                });
                if (win.gBoxNumber != k) return false;
            }
            TextField& field = win.editBox();
            if (!field.visible()) return false;
            const std::string text = p.substr(eq + 1);
            host().dispatch([&field, text] { field.userSetText(text); });
            // Text the field cuts would visit other entries than it says.
            return field.text() == text;
        }
        const std::size_t slash = p.find('/');
        const Int64 index = slash == std::string::npos ? -1 : std::atoll(p.c_str() + slash + 1);
        Control* c = win.findControl(p.substr(0, slash), index);
        if (!c || !c->visible() || !c->enabled()) return false;
        if (c->kind() == Control::Kind::RadioButton) {
            auto* radio = static_cast<RadioButton*>(c);
            host().dispatch([radio] { radio->userClick(); });
            return true;
        }
        return c->kind() == Control::Kind::PushButton && push(*static_cast<PushButton*>(c));
    }

    bool push(PushButton& b) {
        if (!b.visible() || !b.enabled()) return false;
        host().dispatch([&b] { b.userPush(); });
        return true;
    }

    QtPlatform& platform_;
    bool verbose_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QtPlatform platform;
    std::vector<std::string> errors;
    platform.errorReporter = [&errors](const std::string& detail) { errors.push_back(detail); };
    platform.urlOpener = [](const std::string&) {};
    Platform* previous = setPlatform(&platform);
    AppMenuCommands menus;
    MenuCommands* previousMenus = setMenuCommands(&menus);

    int status = 0;
    _EarlyStartup();
    _LateStartup();
    WindowHost* host = platform.hostFor(shared::MainWindow());
    // The first frame, as the program shows it after start-up.
    while (host && host->paintCount() == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    report();
    // Once what follows the first frame (menus, controls) is done.
    settle();
    report();

    seedRnd(20);
    // -v: each press and the screen it reached, on standard error.
    Visitor visitor(platform, argc > 1 && std::string(argv[1]) == "-v");
    for (const Visit& v : kVisits) {
        std::string why;
        if (!visitor.run(v, why)) {
            std::fprintf(stderr, "%s\n", why.c_str());
            status = 1;
            break;
        }
    }
    if (!errors.empty()) {
        std::fprintf(stderr, "error report: %s\n", errors.front().c_str());
        status = 1;
    }
    if (status == 0) report();

    resetApplication();
    settle();
    setMenuCommands(previousMenus);
    setPlatform(previous);
    return status;
}
