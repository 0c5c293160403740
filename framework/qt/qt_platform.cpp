#include "framework/qt/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibrary>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <iostream>

#include "framework/qt/qt_graphics.h"
#include "framework/qt/window_host.h"

namespace {

// One page on a printer. One window pixel is one point (1/72 inch): the
// painter is scaled from the printer's resolution, so the page repeats the
// window's layout at its natural size.
class QtPrintJob : public PrintJob {
public:
    QtPrintJob(std::unique_ptr<QPrinter> printer, const PrintModule& module)
        : printer_(std::move(printer)), module_(module) {}
    ~QtPrintJob() override {
        // A job the program never finished (its paint routine failed) is
        // dropped rather than printed half drawn.
        if (painter_.isActive()) abandon();
    }

    bool begin() {
        if (!painter_.begin(printer_.get())) return false;
        const double scale = module_.resolution(printer_.get()) / 72.0;
        painter_.scale(scale, scale);
        const QRect page = printer_->pageLayout().paintRectPixels(72);
        graphics_ = std::make_unique<QtGraphics>(painter_, page.width(), page.height());
        return true;
    }

    Graphics& page() override { return *graphics_; }

    void finish() override {
        if (painter_.isActive()) painter_.end();
    }

    void abandon() override {
        if (!painter_.isActive()) return;
        module_.abort(printer_.get());
        painter_.end();
    }

private:
    std::unique_ptr<QPrinter> printer_;
    PrintModule module_;
    QPainter painter_;
    std::unique_ptr<QtGraphics> graphics_;
};

// The module's entry points from the first folder that holds a whole one;
// false, with each folder's reason, when none does.
bool loadPrintModule(const std::vector<std::string>& folders, PrintModule& module, std::string& reasons) {
    auto fail = [&reasons](const QString& reason) {
        if (!reasons.empty()) reasons += "; ";
        reasons += reason.toStdString();
    };
    for (const std::string& folder : folders) {
        // Never unloaded: printer objects made by the module may outlive
        // the next look for it.
        const QString file = QDir(QString::fromStdString(folder)).filePath(QStringLiteral(QFP_PRINT_MODULE_FILE));
        // Not there: said plainly, where the loader would name the last of
        // the other names it tried.
        if (!QFileInfo::exists(file)) {
            fail(file + QStringLiteral(": no such file"));
            continue;
        }
        QLibrary library(file);
        if (!library.load()) {
            fail(library.errorString());
            continue;
        }
        PrintModule found;
        found.dialog = reinterpret_cast<QPrinter* (*)()>(library.resolve("qfpPrintDialog"));
        found.resolution = reinterpret_cast<int (*)(const QPrinter*)>(library.resolve("qfpPrinterResolution"));
        found.abort = reinterpret_cast<void (*)(QPrinter*)>(library.resolve("qfpAbortPrinter"));
        if (found.dialog && found.resolution && found.abort) {
            module = found;
            return true;
        }
        fail(library.fileName() + QStringLiteral(": not a whole print module"));
    }
    return false;
}

}  // namespace

const char* const QtPlatform::kErrorReportText = "An unexpected error occurred. The last action was not completed.";
const char* const QtPlatform::kPrintingUnavailableText =
    "Printing is not available: the print module " QFP_PRINT_MODULE_FILE " could not be loaded.";

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() {
    for (auto& [window, host] : hosts_) host->detach();
    hosts_.clear();
}

std::vector<std::string> QtPlatform::fontNames() {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
    return names;
}

Size QtPlatform::displaySize() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) return Size{640, 480};
    const QSize s = screens.first()->size();
    return Size{s.width(), s.height()};
}

void QtPlatform::openURL(const std::string& url) {
    if (urlOpener) {
        urlOpener(url);
        return;
    }
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

std::vector<std::string> QtPlatform::defaultPrintModuleFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    // The installed place is relative to the program, so that a prefix
    // chosen at install time holds.
    const QString installed = QDir::cleanPath(program + QStringLiteral("/" QFP_PRINT_MODULE_FROM_PROGRAM));
    std::vector<std::string> folders{program.toStdString()};
    if (installed != program) folders.push_back(installed.toStdString());
    return folders;
}

void QtPlatform::setPrintModuleFolders(std::vector<std::string> folders) {
    printModuleFolders_ = std::move(folders);
    printModule_ = PrintModule{};
}

const PrintModule* QtPlatform::printModule() {
    if (printModule_.dialog) return &printModule_;
    std::string reasons;
    if (loadPrintModule(printModuleFolders_.empty() ? defaultPrintModuleFolders() : printModuleFolders_,
                        printModule_, reasons))
        return &printModule_;
    std::cerr << "error: cannot load the print module: " << reasons << std::endl;
    notify(kPrintingUnavailableText);
    return nullptr;
}

std::unique_ptr<PrintJob> QtPlatform::printDialog() {
    // Without the module nothing can be printed: the user has been told,
    // and it ends like a cancelled dialog. The next print looks again.
    const PrintModule* module = printModule();
    if (!module) return nullptr;
    std::unique_ptr<QPrinter> printer;
    if (printerFactory)
        printer = printerFactory();
    else
        printer.reset(module->dialog());
    if (!printer) return nullptr;
    auto job = std::make_unique<QtPrintJob>(std::move(printer), *module);
    // A printer that cannot be opened prints nothing, like a cancelled
    // dialog.
    if (!job->begin()) return nullptr;
    return job;
}

std::unique_ptr<Graphics> QtPlatform::newPicture(Int64 w, Int64 h) { return std::make_unique<QtPicture>(w, h); }

void QtPlatform::reportError(const std::string& detail) {
    std::cerr << "error: " << detail << std::endl;
    if (errorReporter) {
        errorReporter(detail);
        return;
    }
    // One report at a time; a failure while it is open adds nothing new.
    if (reportOpen_) return;
    reportOpen_ = true;
    if (hostIsPainting()) {
        // A modal box inside a paint would paint the window again from
        // within; show it once the paint is over.
        QTimer::singleShot(0, qApp, [this] { showErrorReport(); });
    } else {
        showErrorReport();
    }
}

void QtPlatform::showErrorReport() {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString::fromUtf8(kErrorReportText), QMessageBox::Ok);
    box.exec();
    reportOpen_ = false;
}

void QtPlatform::notify(const std::string& text) {
    if (noticeReporter) {
        noticeReporter(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Print"), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

void QtPlatform::windowCreated(Window& w) {
    // A window without the program's menus has none.
    MenuCommands* commands = menuCommands();
    MenuBar* bar = commands ? commands->menuBar() : nullptr;
    auto host = std::make_unique<WindowHost>(w, bar);
    WindowHost* shown = host.get();
    hosts_[&w] = std::move(host);
    shown->show();
    shown->enableMenus();
}

void QtPlatform::windowDestroyed(Window& w) {
    auto it = hosts_.find(&w);
    if (it == hosts_.end()) return;
    std::unique_ptr<WindowHost> host = std::move(it->second);
    hosts_.erase(it);
    host->detach();
    host->hide();
    // A window closed by one of its own handlers goes once that handler is
    // over.
    if (host->busy())
        host.release()->deleteLater();
}

WindowHost* QtPlatform::hostFor(const Window& w) const {
    auto it = hosts_.find(&w);
    return it == hosts_.end() ? nullptr : it->second.get();
}
