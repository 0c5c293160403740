// The ring around the text field while it has the keyboard focus, in the
// real window: where it is drawn (round the box the field stands on, or the
// field where no box is painted), when it shows and what it leaves alone.
// What the window shows (the pixels Qt has flushed, partial repaints
// included) is compared with a whole repaint and with the program's own
// paint, which has no ring.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "calculators/table.h"
#include "charts/graph_module.h"
#include "framework/qt/focus_ring.h"
#include "tests/support/measured_paint.h"
#include "tests/support/printed_page.h"
#include "tests/calculators/timevalue/timevalue_gui.h"

namespace {

bool near(QRgb a, QRgb b, int by) {
    return std::abs(qRed(a) - qRed(b)) <= by && std::abs(qGreen(a) - qGreen(b)) <= by &&
           std::abs(qBlue(a) - qBlue(b)) <= by;
}

// The ring's colour, whatever lies under it.
bool ringColoured(QRgb p) { return near(p, FocusRing::colour().rgb(), 3); }

class FocusRingGui : public ::testing::Test {
protected:
    void SetUp() override {
        // A steady text cursor, so that the pixels on screen and a whole
        // repaint agree inside the field too.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        h.processEvents();
    }

    gui::Harness& h = gui::Harness::start();
    MainWindow& w = h.window();

    QRect field() { return h.editBox()->geometry(); }

    // The frame of box k as the program draws it: columns left .. left +
    // gWidth - 1, rows top .. top + gHeight - 1.
    QRect box(Int64 k) {
        return QRect(static_cast<int>(w.gBoxLeft(k)), static_cast<int>(w.gBoxTop(k)), static_cast<int>(w.gWidth),
                     static_cast<int>(w.gHeight));
    }
    // What the ring stands round: the current box, or the field where no
    // box is painted.
    QRect marked() { return w.gBoxShow == 1 ? box(w.gBoxNumber) : field(); }

    // The pixels the window shows now: what Qt has painted and flushed,
    // partial repaints as they came.
    QImage onScreen() {
        h.processEvents();
        WindowHost& host = h.host();
        const QPoint at = h.content().mapTo(&host, QPoint(0, 0));
        return host.windowHandle()
            ->screen()
            ->grabWindow(host.winId(), at.x(), at.y(), h.content().width(), h.content().height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The program's own paint of the screen, on the window's background:
    // no controls, no ring.
    QImage programPaint() {
        QImage img(static_cast<int>(w.width()), static_cast<int>(w.height()), QImage::Format_RGB32);
        img.fill(QColor(w.backColor.red, w.backColor.green, w.backColor.blue));
        QPainter p(&img);
        QtGraphics g(p, w.width(), w.height());
        w.Event_Paint(g);
        return img;
    }

    // Pixels of the band around r that no other control covers, less the
    // band's outermost corners, which it leaves out to look rounded.
    std::vector<QPoint> bandAround(const QRect& r, bool corners = false) {
        std::vector<QPoint> out;
        const QRect outer = FocusRing::around(r);
        for (int y = outer.top(); y <= outer.bottom(); ++y)
            for (int x = outer.left(); x <= outer.right(); ++x) {
                const QPoint p(x, y);
                if (r.contains(p) || !h.content().rect().contains(p)) continue;
                const bool corner = (x == outer.left() || x == outer.right()) && (y == outer.top() || y == outer.bottom());
                if (corner && !corners) continue;
                if (coveredByControl(p)) continue;
                out.push_back(p);
            }
        return out;
    }

    bool coveredByControl(const QPoint& p) {
        for (const auto& c : w.controls()) {
            QWidget* widget = h.host().widgetFor(*c);
            if (widget != h.editBox() && widget->isVisible() && widget->geometry().contains(p)) return true;
        }
        return false;
    }

    // Where the band around r shows something other than the ring, one
    // line each.
    std::string ringMissing(const QImage& shown, const QRect& r) {
        std::string out;
        for (const QPoint& p : bandAround(r))
            if (!ringColoured(shown.pixel(p)))
                out += "no ring at " + std::to_string(p.x()) + "," + std::to_string(p.y()) + "\n";
        return out;
    }

    // Where the ring does not stand evenly round the frame f: across each
    // side, from the pixel inside the frame outwards, no ring, the frame in
    // black, two pixels of ring, no ring. Every side alike, whether a
    // neighbouring box's frame lies under the ring or the empty window.
    std::string uneven(const QImage& shown, const QRect& f) {
        struct Side {
            const char* name;
            QPoint start, along, out;
            int length;
        };
        const Side sides[] = {
            {"left", f.topLeft(), {0, 1}, {-1, 0}, f.height()},
            {"right", f.topRight(), {0, 1}, {1, 0}, f.height()},
            {"top", f.topLeft(), {1, 0}, {0, -1}, f.width()},
            {"bottom", f.bottomLeft(), {1, 0}, {0, 1}, f.width()},
        };
        std::string out;
        for (const Side& s : sides)
            for (int i = 1; i + 1 < s.length; ++i) {
                const QPoint on = s.start + i * s.along;
                bool ring[4];
                for (int d = 0; d < 4; ++d) ring[d] = ringColoured(shown.pixel(on + (d == 0 ? -1 : d) * s.out));
                if (shown.pixel(on) != qRgb(0, 0, 0) || ring[0] || !ring[1] || !ring[2] || ring[3])
                    out += std::string(s.name) + " side uneven at " + std::to_string(on.x()) + "," +
                           std::to_string(on.y()) + "\n";
            }
        return out;
    }

    // Where the band around r shows anything but the program's paint, but
    // for the place of a ring standing round ringed.
    std::string ringLeft(const QImage& shown, const QRect& r, const QRect& ringed = QRect()) {
        const QImage under = programPaint();
        std::string out;
        for (const QPoint& p : bandAround(r, true))
            if (shown.pixel(p) != under.pixel(p) && !(ringed.isValid() && FocusRing::around(ringed).contains(p)))
                out += "ring left at " + std::to_string(p.x()) + "," + std::to_string(p.y()) + "\n";
        return out;
    }

    // Where what the window shows differs from a whole repaint of it.
    std::string stale() {
        const QImage shown = onScreen();
        const QImage whole = h.grab();
        if (shown.size() != whole.size()) return "sizes differ";
        std::string out;
        for (int y = 0; y < shown.height() && out.size() < 400; ++y)
            for (int x = 0; x < shown.width() && out.size() < 400; ++x)
                if (shown.pixel(x, y) != whole.pixel(x, y))
                    out += "stale pixel at " + std::to_string(x) + "," + std::to_string(y) + "\n";
        return out;
    }

    void toBondsResults() {
        ASSERT_TRUE(h.triggerMenu("Bonds"));
        tvgui::enterBoxes(h, {{1, "2"}, {2, "20"}, {3, "50"}, {4, "1000"}, {5, "14.25"}});
        ASSERT_TRUE(h.pressOkay());
        ASSERT_EQ(w.gWindow, 2);
    }
};

// On a data screen the ring stands evenly round the box the field is on,
// just outside its frame; it follows the field from box to box, and the
// place it left shows the program's paint again, on screen as in a whole
// repaint.
TEST_F(FocusRingGui, FollowsTheFieldFromBoxToBox) {
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    ASSERT_TRUE(h.editBox()->hasFocus());
    const QRect first = box(1);
    // The field stands 2 pixels inside the frame at the top and left, 1 at
    // the right and bottom: the ring follows the frame, not the field.
    EXPECT_EQ(field(), first.adjusted(2, 2, -1, -1));
    EXPECT_EQ(ringMissing(onScreen(), first), "");
    EXPECT_EQ(uneven(onScreen(), first), "");
    EXPECT_EQ(stale(), "");
    // Clicks on the band reach the window, as they did without the ring.
    EXPECT_EQ(h.content().childAt(first.left() - 1, first.center().y()), nullptr);

    h.typeIntoEditBox("20");
    tvgui::enterBox(h, 4, "1000");
    const QRect fourth = box(4);
    ASSERT_NE(fourth, first);
    const QImage moved = onScreen();
    EXPECT_EQ(ringMissing(moved, fourth), "");
    EXPECT_EQ(uneven(moved, fourth), "");
    EXPECT_EQ(ringLeft(moved, first), "");
    EXPECT_EQ(stale(), "");

    // Back up to the first box, past the others.
    tvgui::enterBox(h, 1, "4");
    EXPECT_EQ(marked(), first);
    EXPECT_EQ(ringMissing(onScreen(), first), "");
    EXPECT_EQ(ringLeft(onScreen(), fourth), "");
    EXPECT_EQ(stale(), "");
}

// Where no box is painted round it, the ring is all that marks the field:
// Mean-Variance's question, and the reinvestment rate beside its question
// on Bonds' results. Once the field is hidden or the focus goes elsewhere,
// no ring is left anywhere.
TEST_F(FocusRingGui, MarksTheFieldWhereNoBoxIsPaintedAndGoesWithIt) {
    ASSERT_TRUE(h.triggerMenu("MeanVariance"));
    ASSERT_EQ(w.gBoxShow, 0);
    EXPECT_EQ(ringMissing(onScreen(), field()), "");
    EXPECT_EQ(stale(), "");

    toBondsResults();
    const QRect rate = field();
    ASSERT_TRUE(h.editBox()->hasFocus());
    EXPECT_EQ(ringMissing(onScreen(), rate), "");
    EXPECT_EQ(stale(), "");

    // Tab takes the focus to a button: the field stays, the ring goes.
    QTest::keyClick(h.editBox(), Qt::Key_Tab);
    h.processEvents();
    ASSERT_FALSE(h.editBox()->hasFocus());
    ASSERT_TRUE(h.editBox()->isVisible());
    EXPECT_EQ(ringLeft(onScreen(), rate), "");
    EXPECT_EQ(stale(), "");

    // Back on the field, then "Reinvest": the table hides it.
    h.editBox()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(ringMissing(onScreen(), rate), "");
    h.editBox()->clear();
    h.typeIntoEditBox("8.25");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 5);
    ASSERT_FALSE(h.editBox()->isVisible());
    const QImage shown = onScreen();
    EXPECT_EQ(ringLeft(shown, rate), "");
    int ringed = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ringed += ringColoured(shown.pixel(x, y));
    EXPECT_EQ(ringed, 0);
    EXPECT_EQ(stale(), "");

    // "Results" shows the field again where it was, with its ring.
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    EXPECT_EQ(field(), rate);
    EXPECT_EQ(ringMissing(onScreen(), rate), "");
    EXPECT_EQ(stale(), "");
}

// The ring changes nothing but its band: the window with the focus on the
// field and with no focus anywhere differ only there and inside the field
// (its selection and cursor). A button over the band keeps its face.
TEST_F(FocusRingGui, ChangesNothingButItsBand) {
    toBondsResults();
    PushButton& ok = w.OkayButton();
    // The main button moved over the band's left side, its corners clear
    // of the band.
    ok.setLeft(field().left() - ok.width() - 1);
    ok.setTop(field().top() - 8);
    ok.setHeight(field().height() + 16);
    h.processEvents();
    ASSERT_TRUE(h.editBox()->hasFocus());
    const QImage focused = h.grab();
    h.editBox()->clearFocus();
    const QImage unfocused = h.grab();
    ASSERT_FALSE(h.editBox()->hasFocus());
    const QRect band = FocusRing::around(field());
    const QRect button = h.widget("OkayButton")->geometry();
    ASSERT_TRUE(button.intersects(band));
    int changed = 0;
    std::string outside;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y) || field().contains(x, y)) continue;
            ++changed;
            if ((!band.contains(x, y) || button.contains(x, y)) && outside.size() < 400)
                outside += std::to_string(x) + "," + std::to_string(y) + "\n";
        }
    EXPECT_GT(changed, 2 * (field().width() + field().height()));
    EXPECT_EQ(outside, "");
}

// Nothing of the ring reaches paper: the screen printed while the field
// has the focus and its ring shows.
TEST_F(FocusRingGui, IsNeverPrinted) {
    for (const bool results : {false, true}) {
        SCOPED_TRACE(results ? "results" : "data");
        if (results)
            toBondsResults();
        else
            ASSERT_TRUE(h.triggerMenu("Bonds"));
        ASSERT_TRUE(h.editBox()->hasFocus());
        const QImage window = onScreen();
        int onWindow = 0;
        for (const QPoint& p : bandAround(marked())) onWindow += ringColoured(window.pixel(p));
        ASSERT_GT(onWindow, 0);
        const printed::Page page = printed::print(w);
        int onPaper = 0;
        for (int y = 0; y < page.image.height(); ++y)
            for (int x = 0; x < page.image.width(); ++x) onPaper += ringColoured(page.image.pixel(x, y));
        EXPECT_EQ(onPaper, 0);
        ASSERT_FALSE(page.texts.empty());
    }
}

// No text of any calculator's data screen lies under the ring, wherever the
// field stands (the field hides its own box's value, and the ring none);
// nor on the screens where no box is painted round it.
TEST_F(FocusRingGui, CoversNoText) {
    std::string faults;
    auto check = [&](const std::string& where) {
        if (!w.editBox().visible()) return;
        const QRect r = field();
        const QRect outer = FocusRing::around(marked());
        const Int64 k = w.gBoxNumber;
        const bool onBox = w.gBoxShow == 1 && k >= 1 && k <= graphModule.gNumBoxes && w.gBoxVisible(k) == 1;
        for (const measured::Text& t : measured::paintWindow(w)) {
            if (t.width <= 0) continue;
            const double midX = (t.left() + t.right()) / 2, midY = (t.top() + t.bottom()) / 2;
            if (onBox && w.gBoxLeft(k) <= midX && midX <= w.gBoxLeft(k) + w.gWidth && w.gBoxTop(k) <= midY &&
                midY <= w.gBoxTop(k) + w.gHeight)
                continue;
            // Sharing a whole pixel each way with the ring's rectangle, and
            // not lying wholly inside the field.
            auto shared = [](double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0); };
            const bool onRing = shared(t.left(), t.right(), outer.left(), outer.right() + 1) >= 1 &&
                                shared(t.top(), t.bottom(), outer.top(), outer.bottom() + 1) >= 1;
            const bool inField = r.left() <= t.left() && t.right() <= r.right() + 1 && r.top() <= t.top() &&
                                 t.bottom() <= r.bottom() + 1;
            if (onRing && !inField) faults += where + ": \"" + t.s + "\" under the ring\n";
        }
    };
    for (const calc::Row& row : calc::table()) {
        if (!calc::isCalculator(row.code)) continue;
        ASSERT_TRUE(h.triggerMenu(row.menuItem)) << row.menuItem;
        check(std::string(row.menuItem));
        if (w.gBoxShow != 1) continue;
        for (Int64 k = 1; k <= graphModule.gNumBoxes; ++k) {
            if (w.gBoxVisible(k) != 1) continue;
            h.clickAt(static_cast<int>(w.gBoxLeft(k) + w.gWidth / 2), static_cast<int>(w.gBoxTop(k) + w.gHeight / 2));
            check(std::string(row.menuItem) + " box " + std::to_string(k));
        }
    }
    toBondsResults();
    check("Bonds' results");
    EXPECT_EQ(faults, "");
}

// On a grid whose boxes' frames touch, the ring shows as evenly as round a
// box alone: over the neighbours' frames, all four sides. Mean-Variance's
// grid for three assets; the second standard deviation's box has
// neighbours left, above and below.
TEST_F(FocusRingGui, EvenOnAGridOfBoxes) {
    ASSERT_TRUE(h.triggerMenu("MeanVariance"));
    h.typeIntoEditBox("3");
    ASSERT_TRUE(h.pressOkay());
    ASSERT_EQ(w.gWindow, 2);
    ASSERT_EQ(marked(), box(1));
    EXPECT_EQ(uneven(onScreen(), box(1)), "");
    const QRect second = box(5);
    ASSERT_EQ(box(2).right() + 1, second.left());
    ASSERT_EQ(box(4).bottom() + 1, second.top());
    ASSERT_EQ(box(6).top(), second.bottom() + 1);
    h.clickAt(second.center().x(), second.center().y());
    ASSERT_EQ(w.gBoxNumber, 5);
    const QImage shown = onScreen();
    EXPECT_EQ(uneven(shown, second), "");
    EXPECT_EQ(ringLeft(shown, box(1), second), "");
    EXPECT_EQ(stale(), "");
}

// While a menu of the bar is open the keys go to it, not to the field: the
// ring goes with them, and comes back when the menu closes.
TEST_F(FocusRingGui, GoesWhileAMenuIsOpen) {
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    const QRect ringed = box(1);
    ASSERT_EQ(ringMissing(onScreen(), ringed), "");
    for (QAction* action : h.menuBar().actions()) {
        if (!action->menu() || !action->isVisible()) continue;
        SCOPED_TRACE(action->text().toStdString());
        QTest::mouseClick(&h.menuBar(), Qt::LeftButton, Qt::NoModifier, h.menuBar().actionGeometry(action).center());
        h.processEvents();
        ASSERT_TRUE(action->menu()->isVisible());
        EXPECT_EQ(ringLeft(onScreen(), ringed), "");
        QTest::keyClick(action->menu(), Qt::Key_Escape);
        h.processEvents();
        ASSERT_FALSE(action->menu()->isVisible());
        // Escape may leave the bar's own key navigation on, and the keys
        // with the bar; a click on the window ends it, as a user's would.
        if (!h.editBox()->hasFocus()) {
            EXPECT_EQ(ringLeft(onScreen(), ringed), "");
            h.clickAt(ringed.center().x(), ringed.center().y());
        }
        ASSERT_TRUE(h.editBox()->hasFocus());
        EXPECT_EQ(ringMissing(onScreen(), ringed), "");
        EXPECT_EQ(stale(), "");
    }
}

// A choice made with the mouse leaves the keys with the field: each radio
// button of Mean-Variance's first screen, then Federal Income Taxes'
// filing status, clicked, and a digit typed on the keyboard goes into the
// field, which keeps its ring. Tab still reaches the buttons.
TEST_F(FocusRingGui, ARadioClickLeavesTheKeysWithTheField) {
    // Keys as the keyboard sends them: to the window, which hands them to
    // whatever has the focus.
    auto typeOnKeyboard = [&](char c) {
        QTest::keyClick(h.host().windowHandle(), c);
        h.processEvents();
    };
    struct Case {
        const char* menuItem;
        Int64 radios;
        char digit;
    };
    for (const Case& c : {Case{"MeanVariance", 6, '3'}, Case{"TaxRates", 4, '9'}}) {
        SCOPED_TRACE(c.menuItem);
        ASSERT_TRUE(h.triggerMenu(c.menuItem));
        for (Int64 i = 0; i < c.radios; ++i) {
            SCOPED_TRACE(i);
            w.editBox().setText("");
            QWidget* radio = h.widget("choiceButton", i);
            ASSERT_TRUE(radio && radio->isVisible());
            QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
            h.processEvents();
            EXPECT_TRUE(w.choiceButton(i).value());
            EXPECT_TRUE(h.editBox()->hasFocus());
            typeOnKeyboard(c.digit);
            EXPECT_EQ(w.editBox().text(), std::string(1, c.digit));
            EXPECT_EQ(ringMissing(onScreen(), marked()), "");
        }
        auto onRadio = [] {
            const QWidget* f = QApplication::focusWidget();
            return f && f->objectName().startsWith(QStringLiteral("choiceButton"));
        };
        for (std::size_t tab = 0; tab < w.controls().size() && !onRadio(); ++tab) {
            QTest::keyClick(h.host().windowHandle(), Qt::Key_Tab);
            h.processEvents();
        }
        EXPECT_TRUE(onRadio());
    }
}

}  // namespace
