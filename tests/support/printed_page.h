#pragma once
// The current screen as File > Print draws it, on the page the print
// dialog gives at its defaults (the narrower of A4 and Letter), through the
// real Qt surface with every text and box measured; and the texts of the
// window and of that page that overlap or leave their surface.
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <string>
#include <vector>

#include "calculators/table.h"
#include "framework/qt/qt_graphics.h"
#include "screens/page.h"
#include "tests/support/measured_paint.h"

namespace printed {

// The page in window pixels (points): the narrower width and the shorter
// height of A4 and Letter.
inline QSize pageSize() {
    QSize s(1 << 20, 1 << 20);
    for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(id));
        s = s.boundedTo(printer.pageLayout().paintRectPixels(72).size());
    }
    return s;
}

// The printed page, measured: its texts and boxes, and the picture.
struct Page {
    QImage image;
    std::vector<measured::Text> texts;
    std::vector<measured::Box> boxes;
};

// Prints the window's screen with its row's print routine, as File > Print
// does.
inline Page print(const MainWindow& w) {
    const QSize size = pageSize();
    Page out{QImage(size, QImage::Format_RGB32), {}, {}};
    out.image.fill(Qt::white);
    QPainter painter(&out.image);
    QtGraphics qt(painter, size.width(), size.height());
    measured::MeasuringGraphics page(qt);
    const screens::Page paper = screens::Page::printed();
    page.setForeColor(kBlack);
    page.setTextFont(w.gFont);
    page.setTextSize(paper.textSize);
    calc::row(w.gProgram).print(w, page, paper);
    painter.end();
    out.texts = page.texts;
    out.boxes = page.boxes;
    return out;
}

// Every text of the window's screen and of its printed page that shares
// pixels with another, or that leaves its surface, one line each; the page
// is returned in `image`.
inline std::string textFaults(MainWindow& w, QImage& image) {
    std::string out;
    auto check = [&out](const std::vector<measured::Text>& texts, double width, const char* where) {
        const std::string over = measured::overlaps(texts);
        if (!over.empty()) out += std::string(where) + ":\n" + over;
        for (const measured::Text& t : texts)
            if (t.width > 0 && (t.left() < 0 || t.right() > width + 1))
                out += std::string(where) + ": \"" + t.s + "\" leaves the surface\n";
    };
    check(measured::paintWindow(w), static_cast<double>(w.width()), "window");
    const Page page = print(w);
    image = page.image;
    check(page.texts, static_cast<double>(page.image.width()), "page");
    return out;
}

}  // namespace printed
