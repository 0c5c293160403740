// The Qt drawing surface and the platform services: where shapes and text
// land in pixels, text widths, fonts, the display, pictures and printing.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include "tests/support/gui_harness.h"
#include "framework/qt/qt_graphics.h"

namespace {

// A new QtPicture starts all white, as the assertions below show; inked treats any other colour as
// drawn.
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

// Colours compare exactly, so an antialiased edge shade never equals kRed.
QColor at(const QtPicture& p, int x, int y) { return p.image().pixelColor(x, y); }

// The bounding box of every pixel that is not white.
QRect inked(const QImage& img) {
    // A default QRect is null, and uniting it with a pixel gives that pixel, so the first inked
    // pixel starts the box. An all-white image returns a null rect.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != kWhite) box |= QRect(x, y, 1, 1);
    return box;
}

class PlatformGui : public ::testing::Test {
protected:
    gui::Harness& h = gui::Harness::start();
};

TEST_F(PlatformGui, RectanglesCoverExactlyTheirArea) {
    QtPicture p(40, 40);
    p.setForeColor(RGB(255, 0, 0));
    // The outline of 10 by 8 at (5,6) covers x 5 to 14 and y 6 to 13; (5,6) and (14,13) are its
    // opposite corners, and (9,9) lies inside.
    p.drawRect(5, 6, 10, 8);
    EXPECT_EQ(inked(p.image()), QRect(5, 6, 10, 8));
    EXPECT_EQ(at(p, 5, 6), kRed);
    EXPECT_EQ(at(p, 14, 13), kRed);
    EXPECT_EQ(at(p, 9, 9), kWhite);  // outline only

    QtPicture q(40, 40);
    q.setForeColor(RGB(255, 0, 0));
    q.fillRect(20, 21, 3, 4);
    EXPECT_EQ(inked(q.image()), QRect(20, 21, 3, 4));
    EXPECT_EQ(at(q, 21, 23), kRed);

    QtPicture r(40, 40);
    r.setForeColor(RGB(255, 0, 0));
    r.fillOval(10, 10, 20, 10);
    const QRect oval = inked(r.image());
    // The oval is only required to stay within its box, since its edge pixels may be shaded.
    EXPECT_TRUE(QRect(10, 10, 20, 10).contains(oval));
    EXPECT_EQ(at(r, 20, 15), kRed);
    EXPECT_EQ(at(r, 10, 10), kWhite);  // the corner is outside the oval
}

TEST_F(PlatformGui, LinesUseThePenWidth) {
    QtPicture p(40, 40);
    p.setForeColor(RGB(255, 0, 0));
    p.drawLine(2, 10, 30, 10);
    // A line from x 2 to x 30 inks both end points: 30 - 2 + 1 = 29 pixels wide, 1 high.
    EXPECT_EQ(inked(p.image()), QRect(2, 10, 29, 1));

    QtPicture q(40, 40);
    q.setForeColor(RGB(255, 0, 0));
    q.setPenWidth(3);
    q.drawLine(20, 5, 20, 30);
    EXPECT_EQ(inked(q.image()).width(), 3);
}

TEST_F(PlatformGui, TextSitsOnItsBaselineAndMeasuresWithTheFont) {
    QtPicture p(200, 60);
    p.setTextFont("System");
    p.setTextSize(20);
    p.drawString("Hxg", 10, 40);
    const QRect ink = inked(p.image());
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 10);
    // Capitals end on the baseline; only the descender of g goes below it.
    EXPECT_LT(ink.top(), 40 - 10);
    EXPECT_GT(ink.bottom(), 40);

    // System resolves to the application's default family, and the width must equal
    // QFontMetricsF's exactly.
    QFont f(QGuiApplication::font().family());
    f.setPixelSize(20);
    EXPECT_DOUBLE_EQ(p.stringWidth("Hxg"), QFontMetricsF(f).horizontalAdvance("Hxg"));
    EXPECT_GT(p.stringWidth("WWWW"), p.stringWidth("iiii"));
    p.setTextSize(40);
    // Doubling the size roughly doubles the width; the 2-pixel slack allows for hinting at each
    // size.
    EXPECT_NEAR(p.stringWidth("Hxg"), 2 * QFontMetricsF(f).horizontalAdvance("Hxg"), 2.0);
    EXPECT_EQ(p.textSize(), 40);
    EXPECT_EQ(p.textFont(), "System");
}

TEST_F(PlatformGui, PicturesMeasureText) {
    std::unique_ptr<Graphics> g = h.platform().newPicture(1, 1);
    g->setTextFont("System");
    g->setTextSize(12);
    EXPECT_GT(g->stringWidth("Bonds"), 10.0);
    EXPECT_EQ(g->stringWidth(""), 0.0);
}

TEST_F(PlatformGui, FontsAndDisplayComeFromQt) {
    std::vector<std::string> expected;
    for (const QString& f : QFontDatabase::families()) expected.push_back(f.toStdString());
    EXPECT_FALSE(expected.empty());
    // The names must match QFontDatabase::families in the same order. The display size comes from
    // the first screen.
    EXPECT_EQ(h.platform().fontNames(), expected);
    const QSize screen = QGuiApplication::screens().first()->size();
    const Size s = h.platform().displaySize();
    EXPECT_EQ(s.width, screen.width());
    EXPECT_EQ(s.height, screen.height());
}

TEST_F(PlatformGui, PrintingWritesOnePageOrNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("page.pdf").toStdString();

    // The hooked dialog answers "cancel" until a printer is given.
    EXPECT_EQ(h.platform().printDialog(), nullptr);

    h.printToPdf(path);
    std::unique_ptr<PrintJob> job = h.platform().printDialog();
    ASSERT_NE(job, nullptr);
    Graphics& page = job->page();
    // A letter or A4 page in points.
    EXPECT_GT(page.width(), 500);
    EXPECT_GT(page.height(), 700);
    page.setTextFont("System");
    page.setTextSize(9);
    page.drawString("Bonds", 72, 72);
    page.drawRect(72, 80, 100, 20);
    job->finish();
    QFile pdf(QString::fromStdString(path));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting "/Type /Page" only when a newline, carriage return or blank follows it leaves out
    // "/Type /Pages", so exactly one page object is required.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

TEST_F(PlatformGui, AnUnfinishedJobIsDroppedSafely) {
    QTemporaryDir dir;
    h.printToPdf(dir.filePath("dropped.pdf").toStdString());
    std::unique_ptr<PrintJob> job = h.platform().printDialog();
    ASSERT_NE(job, nullptr);
    job->page().drawLine(0, 0, 100, 100);
    // Abandoning twice, then dropping a second job that was never finished, must neither fail nor
    // stop a new dialog from returning a job.
    job->abandon();
    job->abandon();
    job.reset();
    job = h.platform().printDialog();
    ASSERT_NE(job, nullptr);
    job->page().drawLine(0, 0, 100, 100);
    job.reset();  // never finished
    // The test passes by getting here without a crash.
    SUCCEED();
}

}  // namespace
