#pragma once
// The program's use of Qt PrintSupport, kept in a module of its own
// (libqfp_print.so, next to the program in the build tree, in a folder of
// its own under the library folder once installed) that the Qt platform
// loads the first time something is printed: starting the program does not
// load PrintSupport. The program itself only names QPrinter and hands it to
// QPainter, which takes any paint device.
class QPrinter;

struct PrintModule {
    // The system print dialog, with no page setup and no parent window, on a
    // new high-resolution printer; the printer when confirmed, else nullptr.
    QPrinter* (*dialog)() = nullptr;
    // The printer's resolution in dots per inch.
    int (*resolution)(const QPrinter*) = nullptr;
    // Drops the job being printed.
    void (*abort)(QPrinter*) = nullptr;
};
