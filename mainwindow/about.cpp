// Drawing the About screen (the Help menu's About command opens it).
#include "mainwindow/main_window.h"
#include "mainwindow/shell.h"
#include "screens/text_layout.h"

void mainwindow::paintAbout(const MainWindow& w, Graphics& g) {
    g.setForeColor(kBlue);
    g.setTextSize(36);
    g.setTextFont("Times");
    screens::textPrinter(w, g, "Quorvel's Financial Package", 10, w.width() - 10, 50, 1);
    // Underlines the download address 3 pixels below gURLbottom, across the same gURLleft to
    // gURLright span that Event_MouseDown tests.
    g.drawLine(w.gURLleft, w.gURLbottom + 3, w.gURLright, w.gURLbottom + 3);

    // Reset from the title's Times 36 before the body lines.
    g.setTextSize(12);
    g.setTextFont(w.gFont);
    g.setForeColor(kBlack);
    // An inclusive range; nothing is drawn when gAboutLast is below gAboutFirst.
    for (Int64 i = w.gAboutFirst; i <= w.gAboutLast; ++i)
        screens::textPrinter(w, g, w.gAboutMsg(i), w.gAboutLeft(i), w.gAboutRight(i), w.gAboutY(i),
                             w.gAboutJustify(i));
}
