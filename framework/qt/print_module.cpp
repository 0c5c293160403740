// The print module's entry points (see print_module.h); built as its own
// shared module, not into the program.
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

extern "C" {

Q_DECL_EXPORT QPrinter* qfpPrintDialog() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), nullptr);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer.release();
}

Q_DECL_EXPORT int qfpPrinterResolution(const QPrinter* printer) { return printer->resolution(); }

Q_DECL_EXPORT void qfpAbortPrinter(QPrinter* printer) { printer->abort(); }

}  // extern "C"
