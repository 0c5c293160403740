#include <exception>
#include <memory>

#include "app/app.h"
#include "charts/graph_module.h"
#include "framework/platform.h"
#include "mainwindow/main_window.h"

// Printing the current screen on one page.

namespace {

using PaintRoutine = void (MainWindow::*)(Graphics&);

// The screens that can be printed: the same paint routines as on screen.
PaintRoutine printRoutine(Int64 program) {
    switch (program) {
    case 11:
        return &MainWindow::paintFutureValue;
    case 12:
        return &MainWindow::paintIRR;
    case 13:
        return &MainWindow::paintAnnuities;
    case 14:
        return &MainWindow::paintAmortized;
    case 15:
        return &MainWindow::paintBonds;
    case 16:
        return &MainWindow::paintTermStructure;
    // The planning calculators (3 to 8, 10), the stock calculators (17 to
    // 19), Mean-Variance Analysis (21) and Options (22) print once their
    // paint routines exist. About, Help and Technical Analysis never print.
    default:
        return nullptr;
    }
}

// Print mode lasts while the page is drawn, whatever happens in the paint
// routine: the window's next paint must find the screen layout again.
class PrintMode {
public:
    explicit PrintMode(MainWindow& w) : w_(w), margin_(graphModule.gRightMargin) {
        graphModule.gRightMargin = 150;
        w_.gPrinting = 1;
    }
    ~PrintMode() {
        w_.gPrinting = 0;
        graphModule.gRightMargin = margin_;
    }
    PrintMode(const PrintMode&) = delete;
    PrintMode& operator=(const PrintMode&) = delete;

private:
    MainWindow& w_;
    Int64 margin_;
};

}  // namespace

bool app::_Print_Action() {
    ::MainWindow& w = shared::MainWindow();
    const PaintRoutine paint = printRoutine(w.gProgram);
    if (!paint) return false;
    std::unique_ptr<PrintJob> job = platform().printDialog();
    if (!job) return false;  // cancelled: nothing changes
    Graphics& page = job->page();
    page.setForeColor(kBlack);
    page.setTextFont(w.gFont);
    page.setTextSize(9);
    try {
        PrintMode mode(w);
        (w.*paint)(page);
    } catch (const std::exception& e) {
        // Half a page is no printout: drop the job and say why.
        job->abandon();
        platform().reportError(e.what());
        return false;
    } catch (...) {
        job->abandon();
        platform().reportError("unknown error");
        return false;
    }
    job->finish();
    return false;
}
