/*
 * Copies a verdict into gCheck and, on rejection, into gWarning.
 */
#include "flow/verdict.h"

#include "mainwindow/main_window.h"

bool applyVerdict(MainWindow& w, const Verdict& v) {
    w.gCheck = v.box;
    if (!v.accepted()) w.gWarning = v.message;
    return v.accepted();
}
