// File > Print: the current screen on one page.
#include <exception>
#include <memory>

#include "app/app.h"
#include "calculators/table.h"
#include "charts/graph_module.h"
#include "framework/platform.h"
#include "mainwindow/main_window.h"

namespace {

// Print mode lasts while the page is drawn, whatever happens in the paint
// routine: the window's next paint must find the screen layout again.
class PrintMode {
public:
    PrintMode(MainWindow& w, const screens::Page& page) : w_(w), margin_(graphModule.gRightMargin) {
        graphModule.gRightMargin = page.rightMargin;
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
    // Only calculators with a print routine print (not About, Help or
    // Technical Analysis).
    const auto paint = calc::row(w.gProgram).print;
    if (!paint) return false;
    std::unique_ptr<PrintJob> job = platform().printDialog();
    if (!job) return false;  // cancelled: nothing changes
    const screens::Page paper = screens::Page::printed();
    Graphics& page = job->page();
    page.setForeColor(kBlack);
    page.setTextFont(w.gFont);
    page.setTextSize(paper.textSize);
    try {
        PrintMode mode(w, paper);
        paint(w, page, paper);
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
