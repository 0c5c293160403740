// A seeded random walk through the program as a user would take it: menu
// commands, solve-for choices, realistic and hostile texts typed into the
// visible boxes, the main and secondary buttons, the scroll bar, Print and
// About. After every step the window is painted on the recording surface,
// with the widths, ascents and descents of the real Qt font, and checked:
//   - no handler throws and nothing reports an error;
//   - no drawn text shows "NaN" or "Inf" (typed text aside);
//   - no text starts left of the window or ends past its right edge (or the
//     page's, when printed);
//   - no text is drawn over another text, on the window or the page, nor
//     under a visible control (button, radio button, scroll bar, or the
//     edit field off its own box);
//   - on the page, no input box leaves it and no text crosses a box's
//     frame (a box's value stands inside it);
//   - after the repaints a step asked for, what is left on screen is what a
//     whole repaint would draw: a partial repaint leaves no stale text;
//   - no box holds a value that is not a finite number, and no box changes
//     its value in a step unless the user edited the field's text on it (or
//     the step solved for a hidden box, or laid the boxes out afresh).
// After an accepted calculation the walk sometimes goes back to the data
// screen, clicks a box and switches the solve-for choice.
// A failure names the seed and the step, with the steps that led to it.
//
// With QFP_DRAW_TRACE naming a file, every step's action and everything it
// drew (window and printed pages) is written there, so that two builds can
// be compared draw call for draw call before and after a reshaping.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "calculators/numeric/level_rate.h"
#include "calculators/numeric/multiprecision.h"
#include "calculators/planning/loan_shopper_values.h"
#include "calculators/table.h"
#include "charts/graph_module.h"
#include "framework/testing/recording.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"
#include "screens/formatting.h"
#include "tests/support/qt_text_measure.h"
#include "tests/support/window_state.h"

namespace {

// The real font's metrics for the whole run, let go after the last test
// while Qt's own globals are still there.
std::unique_ptr<qtmeasure::QtTextMeasure>& metricsSlot() {
    static std::unique_ptr<qtmeasure::QtTextMeasure> m;
    return m;
}
qtmeasure::QtTextMeasure& metrics() {
    std::unique_ptr<qtmeasure::QtTextMeasure>& m = metricsSlot();
    if (!m) m = std::make_unique<qtmeasure::QtTextMeasure>();
    return *m;
}
class ReleaseMetrics : public ::testing::Environment {
public:
    void TearDown() override { metricsSlot().reset(); }
};
[[maybe_unused]] const ::testing::Environment* const kReleaseMetrics =
    ::testing::AddGlobalTestEnvironment(new ReleaseMetrics);

// ---- What the walk drives

// The calculators that calculate: every row of the calculator table with a
// results routine or a main-button routine (Technical Analysis has only
// the latter), started by its menu item (by Name). A calculator joins the
// walk when its row gets one.
struct Driven {
    std::string menuItem;
    Int64 code;
};
std::vector<Driven> calculators() {
    std::vector<Driven> out;
    for (const calc::Row& r : calc::table())
        if ((r.results || r.okay) && r.menuItem[0] != '\0') out.push_back(Driven{r.menuItem, r.code});
    return out;
}

// Calculators with open faults (none now): the walk still drives them, and
// what it finds there is printed, but it fails the test only elsewhere.
// Mending a calculator means taking it off this list.
const std::set<Int64> kKnownBad = {};

// Typed texts: realistic values, then the limits of the boxes and hostile
// texts.
const char* const kRealisticTexts[] = {
    "0", "1", "2", "4", "12", "5", "7.5", "10", "15", "20", "30", "50", "100", "360", "986.75", "1000", "2000",
    "10000", "40000", "60000", "200000", "-1", "-5", "-100", "-2000", "0.75", "99", "9999", "1028.61",
};
const char* const kOtherTexts[] = {
    // huge and tiny
    "99999999", "9999999999", "-9999999999", "0.0000001", "0.0000000001", "-0.000001",
    // hostile
    "", " ", "-", "+", ".", "1e999", "-1e999", "nan", "inf", "-inf", "12345678901234567890",
    "-12345678901234567890", "1,5", "abc", "1.2.3", "--5", "$1,000", "7%",
    // the exponent form, large and small, and negatives written other ways
    "1e308", "-1.7e308", "1.79e308", "1e300", "-1e200", "1e100", "1e20", "-1e15", "1.2e+12", "2.5e3", "1E+03",
    "1.5e-2", "1e-5", "-1e-9", "1e-300", "-1e-310", "4e-324", "(1.5)", "(100)", "\xE2\x88\x92" "2",
};
std::vector<std::string> allTexts() {
    std::vector<std::string> t(std::begin(kRealisticTexts), std::end(kRealisticTexts));
    t.insert(t.end(), std::begin(kOtherTexts), std::end(kOtherTexts));
    return t;
}

// ---- The screen as the user sees it

// The pixels a text covers: from its first shown character to the end of
// its last (blanks at either end take room but show nothing), the font's
// ascent above the baseline and its descent below.
struct Area {
    double left, top, right, bottom;
};

bool overlaps(const Area& a, const Area& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// Sharing a whole pixel each way: positions are whole pixels and a font's
// ascent and descent are not, so line boxes that graze by a fraction of a
// pixel (a tick label over the corner of the next) share no ink.
bool sharePixels(const Area& a, const Area& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) >= 1.0 &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) >= 1.0;
}
Area area(const Rect& r) {
    return Area{static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.x + r.w),
                static_cast<double>(r.y + r.h)};
}
bool inside(const Area& a, const Area& r) {
    return r.left <= a.left && a.right <= r.right && r.top <= a.top && a.bottom <= r.bottom;
}

std::string trimmedRight(const std::string& s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

Area extent(const DrawOp& op) {
    qtmeasure::QtTextMeasure& m = metrics();
    const std::string shown = trimmedRight(op.text);
    const std::size_t lead = std::min(shown.find_first_not_of(' '), shown.size());
    const double start = lead == 0 ? 0.0 : m.width(op.font, op.size, op.bold, shown.substr(0, lead));
    const double end = m.width(op.font, op.size, op.bold, shown);
    const qtmeasure::Extent e = m.extent(op.font, op.size, op.bold);
    const double x = static_cast<double>(op.x), y = static_cast<double>(op.y);
    return Area{x + start, y - e.ascent, x + end, y + e.descent};
}

// What makes two drawn texts the same pixels.
std::string key(const DrawOp& op) {
    return op.text + '\n' + std::to_string(op.x) + ',' + std::to_string(op.y) + ',' + std::to_string(op.size) + ',' +
           std::to_string(op.color.red) + ',' + std::to_string(op.color.green) + ',' + std::to_string(op.color.blue) +
           (op.bold ? ",b" : "");
}

// "NaN", "Inf", "nan", "inf" standing as a word of their own (so "Inflation"
// and "infinite" are words, "$Inf", "-Inf%" and "NaN years" are faults).
bool showsNonNumber(const std::string& s) {
    auto letter = [&](std::size_t i) { return i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])); };
    for (std::size_t i = 0; i + 3 <= s.size(); ++i) {
        std::string w = s.substr(i, 3);
        std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::tolower(c); });
        if (w != "nan" && w != "inf") continue;
        const bool before = i > 0 && letter(i - 1);
        if (!before && !letter(i + 3)) return true;
    }
    return false;
}

// ---- The walk

class RandomWalk {
public:
    explicit RandomWalk(unsigned seed) : seed_(seed), rng_(seed) { tp_.platform.measure = metrics().measure(); }
    // A walk whose menu commands start only these calculators and whose
    // typing also picks the texts given, or with onlyThese, picks only them.
    RandomWalk(unsigned seed, std::vector<Driven> only, const std::vector<std::string>& moreTexts,
               bool onlyThese = false)
        : seed_(seed), rng_(seed), driven_(std::move(only)) {
        tp_.platform.measure = metrics().measure();
        if (onlyThese) {
            texts_.clear();
            realistic_ = 0;
        }
        texts_.insert(texts_.end(), moreTexts.begin(), moreTexts.end());
    }

    // Runs the walk; returns the findings outside the known-bad calculators
    // and keeps those inside them in knownBadFindings.
    std::vector<std::string> run(int steps) {
        resetApplication();
        _EarlyStartup();
        _LateStartup();
        screen_ = fresh();
        const char* file = traced ? std::getenv("QFP_DRAW_TRACE") : nullptr;
        if (file) {
            trace_ = std::make_unique<std::ofstream>(file, std::ios::app);
            seedRnd(seed_);  // the same random charts in both builds
            *trace_ << "#### seed " << seed_ << "\n";
        }
        for (step_ = 1; step_ <= steps; ++step_) {
            tp_.platform.invalidations.clear();
            const std::size_t errorsBefore = tp_.platform.errors.size();
            const Boxes before = boxes();
            try {
                act();
            } catch (const std::exception& e) {
                finding(std::string("exception: ") + e.what());
            } catch (...) {
                finding("unknown exception");
            }
            if (tp_.platform.errors.size() > errorsBefore) finding("reported error: " + tp_.platform.errors.back());
            checkScreen();
            checkPaintIsPure();
            checkBoxesKept(before);
            if (goal && goal(w())) ++reached;
            idleMoment();
        }
        resetApplication();
        return findings_;
    }

    // Runs the steps given instead of random ones, each followed by the
    // check that paint is pure; returns the findings.
    std::vector<std::string> runSteps(const std::vector<std::function<void(MainWindow&)>>& steps) {
        resetApplication();
        _EarlyStartup();
        _LateStartup();
        for (step_ = 1; step_ <= static_cast<int>(steps.size()); ++step_) {
            log("scripted step");
            steps[static_cast<std::size_t>(step_ - 1)](w());
            checkPaintIsPure();
        }
        resetApplication();
        return findings_;
    }

    // Whether run() writes the QFP_DRAW_TRACE file (the walks that compare
    // builds do; extra walks of other tests keep out of it).
    bool traced = true;
    std::vector<std::string> knownBadFindings;
    std::set<Int64> knownBadHit;
    // The screens (code, gWindow) whose paint was found pure, on the window
    // and, where the screen prints, on paper.
    std::set<std::pair<Int64, Int64>> pureScreens, purePages;
    // The steps after which the window stood where `goal` says.
    std::function<bool(const MainWindow&)> goal;
    int reached = 0;

private:
    MainWindow& w() { return shared::MainWindow(); }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }

    void log(const std::string& s) {
        if (trace_) *trace_ << "step " << step_ << ": " << s << "\n";
        trail_.push_back("step " + std::to_string(step_) + " [" + std::to_string(w().gProgram) + "/" +
                         std::to_string(w().gWindow) + "]: " + s);
        if (trail_.size() > 25) trail_.erase(trail_.begin());
    }

    void finding(const std::string& what) {
        const Int64 code = w().gProgram == 1 ? w().gPrevProgram : w().gProgram;
        std::ostringstream out;
        out << "seed " << seed_ << ", step " << step_ << ", calculator " << code << ": " << what << "\n  "
            << state() << "\n  steps that led there:";
        for (const std::string& t : trail_) out << "\n    " << t;
        // The first finding of each kind per calculator is enough to go on.
        if (!seen_.insert(std::to_string(code) + what.substr(0, what.find(':'))).second) return;
        if (kKnownBad.count(code)) {
            knownBadHit.insert(code);
            knownBadFindings.push_back(out.str());
        } else {
            findings_.push_back(out.str());
        }
    }

    // The screen, the solve-for choice and the committed box values.
    std::string state() {
        MainWindow& win = w();
        std::ostringstream out;
        out.precision(17);
        out << "screen " << win.gWindow << ", choice " << win.gChoice << ", boxes:";
        for (Int64 k = 1; k <= graphModule.gNumBoxes; ++k)
            if (win.gBoxEntry(k) == 1) out << " " << k << "=" << win.gBoxVal(k);
        out << ", field \"" << win.editBox().text() << "\"";
        return out.str();
    }

    // One user action, picked at random among those the screen offers.
    void act() {
        MainWindow& win = w();
        const bool solved = lastAction_ == Action::Press && win.gBoxShow == 0 && win.gCheck < 0;
        lastAction_ = Action::Other;
        if (win.gProgram == calc::About && calc::isCalculator(win.gPrevProgram) && chance(90)) {  // About over a calculator
            log(chance(50) ? "key on About" : "click on About");
            if (trail_.back().find("key") != std::string::npos)
                win.Event_KeyDown("a");
            else
                win.Event_MouseDown(5, win.height() - 5);
            return;
        }
        if (!calc::isCalculator(win.gProgram) || chance(3)) {
            const Driven& d = driven_[static_cast<std::size_t>(below(static_cast<int>(driven_.size())))];
            log("menu " + d.menuItem);
            lastAction_ = Action::Menu;
            App().invokeMenu(d.menuItem);
            return;
        }
        if (solved && chance(30)) return backAndSwitch();
        const int pick = below(100);
        if (pick < 45) {
            typeSomewhere();
        } else if (pick < 65) {
            if (win.OkayButton().visible()) {
                log("press " + win.OkayButton().caption());
                lastAction_ = Action::Press;
                win.OkayButton().userPush();
            }
        } else if (pick < 73) {
            std::vector<Int64> shown;
            for (Int64 i = 0; i <= 8; ++i)
                if (win.choiceButton(i).visible()) shown.push_back(i);
            if (!shown.empty()) {
                const Int64 i = shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
                log("choice " + std::to_string(i));
                win.choiceButton(i).userClick();
            }
        } else if (pick < 81) {
            std::vector<Int64> shown;
            for (Int64 i = 0; i <= 3; ++i)
                if (win.ColorButton(i).visible()) shown.push_back(i);
            if (!shown.empty()) {
                const Int64 i = shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
                log("button " + win.ColorButton(i).caption());
                win.ColorButton(i).userPush();
            }
        } else if (pick < 89) {
            ScrollBar& bar = win.ResultsScrollBar();
            if (bar.visible()) {
                const Int64 span = bar.maximum() - bar.minimum();
                const Int64 v = chance(30) ? (chance(50) ? bar.minimum() : bar.maximum())
                                           : bar.minimum() + std::uniform_int_distribution<Int64>(0, span)(rng_);
                log("scroll to " + std::to_string(v));
                bar.userSetValue(v);
            }
        } else if (pick < 95) {
            print();
        } else if (pick < 97) {
            App().Event_EnableMenuItems();
            if (AppleAboutQVL().enabled()) {
                log("About");
                App().invokeMenu("AppleAboutQVL");
            }
        } else {
            const Int64 x = below(static_cast<int>(win.width())), y = below(static_cast<int>(win.height()));
            log("click at " + std::to_string(x) + "," + std::to_string(y));
            win.Event_MouseDown(x, y);
        }
    }

    // Clicks a visible box (when the boxes are shown) and types into the
    // edit field (when it is shown).
    void typeSomewhere() {
        MainWindow& win = w();
        if (win.gBoxShow == 1 && chance(70)) {
            std::vector<Int64> shown;
            for (Int64 k = 1; k <= graphModule.gNumBoxes; ++k)
                if (win.gBoxVisible(k) == 1) shown.push_back(k);
            if (!shown.empty()) {
                const Int64 k = shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
                log("click box " + std::to_string(k));
                win.Event_MouseDown(win.gBoxLeft(k) + win.gWidth / 2, win.gBoxTop(k) + win.gHeight / 2);
            }
        }
        if (!win.editBox().visible()) return;
        // Half the time a realistic value, so that calculations are
        // accepted often enough to reach every screen.
        const int choices = realistic_ > 0 && chance(50) ? realistic_ : static_cast<int>(texts_.size());
        const std::string text = texts_[static_cast<std::size_t>(below(choices))];
        typed_.insert(text);
        log("type \"" + text + "\"");
        win.editBox().userSetText(text);
    }

    // Back from the results to the data screen, a click on a box, then a
    // click on a solve-for radio button: the field may move onto a box the
    // program filled, which must keep its value.
    void backAndSwitch() {
        MainWindow& win = w();
        if (win.OkayButton().visible() && win.OkayButton().caption() == "Data") {
            log("press Data");
            win.OkayButton().userPush();
        } else {
            for (Int64 i = 0; i <= 3; ++i)
                if (win.ColorButton(i).visible() && win.ColorButton(i).caption() == "Data") {
                    log("button Data");
                    win.ColorButton(i).userPush();
                    break;
                }
        }
        if (win.gBoxShow != 1) return;
        std::vector<Int64> shown, radios;
        for (Int64 k = 1; k <= graphModule.gNumBoxes; ++k)
            if (win.gBoxVisible(k) == 1) shown.push_back(k);
        for (Int64 i = 0; i <= 8; ++i)
            if (win.choiceButton(i).visible()) radios.push_back(i);
        if (!shown.empty()) {
            const Int64 k = shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
            log("click box " + std::to_string(k));
            win.Event_MouseDown(win.gBoxLeft(k) + win.gWidth / 2, win.gBoxTop(k) + win.gHeight / 2);
        }
        if (!radios.empty()) {
            const Int64 i = radios[static_cast<std::size_t>(below(static_cast<int>(radios.size())))];
            log("choice " + std::to_string(i));
            win.choiceButton(i).userClick();
        }
    }

    // There is no event loop here. After every other step it has an idle
    // moment, and one step of the window's idle work runs (a long table's
    // row marks); after the others the user comes first, so that pages
    // are shown both before and after the marks are done.
    void idleMoment() {
        if (step_ % 2 != 0) return;
        const std::size_t errorsBefore = tp_.platform.errors.size();
        tp_.platform.runIdleWork(w(), 1);
        if (tp_.platform.errors.size() > errorsBefore) finding("reported error in idle work: " + tp_.platform.errors.back());
    }

    // The boxes' values, where they stand, and the field's hold on them.
    struct Boxes {
        Int64 program = 0, count = 0, show = 0, fieldBox = 0;
        bool edited = false;
        std::string text;
        std::vector<Int64> entry, left, top;
        std::vector<double> value;
    };
    Boxes boxes() {
        MainWindow& win = w();
        Boxes b{win.gProgram, graphModule.gNumBoxes, win.gBoxShow, win.gBoxNumber, win.editBox().modified(),
                win.editBox().text(), {}, {}, {}, {}};
        for (Int64 k = 1; k <= b.count; ++k) {
            b.entry.push_back(win.gBoxEntry(k));
            b.left.push_back(win.gBoxLeft(k));
            b.top.push_back(win.gBoxTop(k));
            b.value.push_back(win.gBoxVal(k));
        }
        return b;
    }

    void checkBoxesKept(const Boxes& before) {
        MainWindow& win = w();
        const Boxes after = boxes();
        for (std::size_t i = 0; i < after.value.size(); ++i)
            if (!std::isfinite(after.value[i]))
                return finding("box " + std::to_string(i + 1) + " holds a value that is not a number");
        // A new calculator, or a setup screen's press that lays the boxes
        // out afresh, empties them.
        if (after.program != before.program || after.count != before.count || after.left != before.left ||
            after.top != before.top || lastAction_ == Action::Menu)
            return;
        if (lastAction_ == Action::Press && before.show == 0 &&
            std::all_of(after.entry.begin(), after.entry.end(), [](Int64 e) { return e == 0; }))
            return;
        for (Int64 k = 1; k <= after.count; ++k) {
            const std::size_t i = static_cast<std::size_t>(k - 1);
            const bool same = after.entry[i] == before.entry[i] &&
                              std::memcmp(&after.value[i], &before.value[i], sizeof(double)) == 0;
            if (same) continue;
            // The calculation writes its answer into the hidden solved box.
            if (lastAction_ == Action::Press && win.gBoxVisible(k) == 0) continue;
            if (k == before.fieldBox && before.edited) {
                const bool blank = before.text.empty() || before.text == " ";
                const double typed = Val(screens::textCheck(before.text));
                if (blank ? after.entry[i] == 0 && after.value[i] == 0 : after.entry[i] == 1 && after.value[i] == typed)
                    continue;
                return finding("box " + std::to_string(k) + " took " + std::to_string(after.value[i]) +
                               " from the typed text \"" + before.text + "\"");
            }
            std::ostringstream out;
            out.precision(17);
            out << "box " << k << " changed from " << before.value[i] << " to " << after.value[i]
                << " though its text was not edited";
            return finding(out.str());
        }
    }

    void print() {
        App().Event_EnableMenuItems();
        if (!Print().enabled()) return;
        tp_.platform.printConfirmed = !chance(10);
        log(tp_.platform.printConfirmed ? "print" : "print, cancelled");
        const std::size_t jobs = tp_.platform.printJobs.size();
        App().invokeMenu("Print");
        if (tp_.platform.printJobs.size() == jobs) return;
        const RecordingPrintJob& job = *tp_.platform.printJobs.back();
        checkTexts(job.graphics, "printed page");
        checkBoxes(job.graphics);
        tp_.platform.printJobs.clear();
    }

    RecordingGraphics fresh() {
        MainWindow& win = w();
        RecordingGraphics g(win.width(), win.height());
        g.measure = tp_.platform.measure;
        win.Event_Paint(g);
        return g;
    }

    // The draw calls of g, one per line.
    static std::string drawCalls(const RecordingGraphics& g) {
        std::ostringstream out;
        for (const DrawOp& op : g.ops)
            out << static_cast<int>(op.kind) << " " << op.x << "," << op.y << "," << op.x2 << "," << op.y2 << " c"
                << op.color.red << "," << op.color.green << "," << op.color.blue << " " << op.font << " " << op.size
                << (op.bold ? "b" : "") << (op.underline ? "u" : "") << " p" << op.penWidth << " \"" << op.text
                << "\"\n";
        return out.str();
    }

    // The draw calls of g into the trace (when one is kept).
    void trace(const RecordingGraphics& g, const char* where) {
        if (!trace_) return;
        *trace_ << "== " << where << " " << g.width() << "x" << g.height() << "\n" << drawCalls(g);
    }

    // Paint only reads: the window painted twice, and the page printed twice
    // where the Print command would print it, draw the same each time and
    // leave the window's state (fields, controls, chart state) as it was.
    void checkPaintIsPure() {
        MainWindow& win = w();
        const std::pair<Int64, Int64> screen{win.gProgram, win.gWindow};
        // After the first paint: the dispatcher sets up the surface it hands on.
        const std::string first = drawCalls(fresh());
        const windowstate::State before = windowstate::of(win);
        if (drawCalls(fresh()) != first) return finding("paint not pure: the window's second paint differs");
        App().Event_EnableMenuItems();
        const auto print = calc::row(win.gProgram).print;
        const bool prints = print && Print().enabled();
        if (prints) {
            auto onPaper = [&] {
                RecordingGraphics page(612, 792);
                page.measure = tp_.platform.measure;
                const screens::Page paper = screens::Page::printed();
                page.setForeColor(kBlack);
                page.setTextFont(win.gFont);
                page.setTextSize(paper.textSize);
                print(win, page, paper);
                return drawCalls(page);
            };
            if (onPaper() != onPaper()) return finding("paint not pure: the page's second paint differs");
        }
        const windowstate::State after = windowstate::of(win);
        if (!windowstate::same(before, after))
            return finding("paint not pure: it changed " + windowstate::changed(before, after));
        pureScreens.insert(screen);
        if (prints) purePages.insert(screen);
    }

    struct Placed {
        const DrawOp* op;
        Area area;
    };

    static std::string described(const Placed& p) {
        return "\"" + p.op->text + "\" (x " + std::to_string(p.op->x) + ", baseline " + std::to_string(p.op->y) +
               ", size " + std::to_string(p.op->size) + ")";
    }

    void checkTexts(const RecordingGraphics& g, const char* where) {
        trace(g, where);
        std::vector<Placed> placed;
        for (const DrawOp* op : g.texts()) {
            const std::string shown = trimmedRight(op->text);
            if (shown.empty()) continue;
            if (showsNonNumber(shown) && !typed_.count(op->text))
                return finding(std::string("not a number drawn on the ") + where + ": \"" + op->text + "\"");
            const Area b = extent(*op);
            // Positions are whole pixels worked out from truncated widths:
            // a text may end within a pixel past the edge it was fitted to.
            if (b.left < 0 || b.right >= static_cast<double>(g.width() + 1) || b.top < 0 ||
                op->y > g.height())
                return finding(std::string("text outside the ") + where + " (x " + std::to_string(b.left) + " to " +
                               std::to_string(b.right) + ", baseline " + std::to_string(op->y) + "; surface " +
                               std::to_string(g.width()) + " by " + std::to_string(g.height()) + "): \"" + op->text +
                               "\"");
            placed.push_back(Placed{op, b});
        }
        checkOverlaps(placed, where);
    }

    // On paper every input box lies on the page, and a text either stands in
    // a box (its value) or keeps clear of its frame.
    void checkBoxes(const RecordingGraphics& g) {
        for (const DrawOp& box : g.ops) {
            if (box.kind != DrawOp::Kind::Rect) continue;
            const Area r = area(Rect{box.x, box.y, box.x2, box.y2});
            const std::string at = "box at x " + std::to_string(box.x) + ", y " + std::to_string(box.y);
            if (r.left < 0 || r.right > static_cast<double>(g.width()) || r.top < 0 ||
                r.bottom > static_cast<double>(g.height()))
                return finding("box outside the printed page: " + at);
            for (const DrawOp* op : g.texts()) {
                if (trimmedRight(op->text).empty()) continue;
                const Area b = extent(*op);
                if (sharePixels(b, r) && !inside(b, r))
                    return finding("text over a box on the printed page: " + described(Placed{op, b}) + " and the " + at);
            }
        }
    }

    // No text over another: the same text drawn again at the same spot is
    // the same pixels, anything else that shares pixels is a finding.
    void checkOverlaps(std::vector<Placed> placed, const char* where) {
        std::sort(placed.begin(), placed.end(),
                  [](const Placed& a, const Placed& b) { return a.area.top < b.area.top; });
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& a = placed[i];
            for (std::size_t j = i + 1; j < placed.size() && placed[j].area.top < a.area.bottom; ++j) {
                const Placed& b = placed[j];
                if (!sharePixels(a.area, b.area)) continue;
                if (a.op->text == b.op->text && a.op->x == b.op->x && a.op->y == b.op->y && a.op->size == b.op->size)
                    continue;
                return finding(std::string("text over text on the ") + where + ": " + described(a) + " and " +
                               described(b));
            }
        }
    }

    // No text under a visible control of the window. The edit field stands
    // on its input box and hides that box's own value (the text whose
    // middle lies in the box), as it should.
    void checkControls(const RecordingGraphics& g) {
        MainWindow& win = w();
        const Int64 k = win.gBoxNumber;
        const bool onBox = win.gBoxShow == 1 && k >= 1 && k <= graphModule.gNumBoxes && win.gBoxVisible(k) == 1;
        const Rect box{win.gBoxLeft(k), win.gBoxTop(k), win.gWidth, win.gHeight};
        const Area editedBox = area(box);
        // The focus ring stands round the box the field is on, the field
        // inside it, or round the field itself where no box is shown.
        const TextField& field = win.editBox();
        if (field.visible()) {
            const Rect own{field.left(), field.top(), field.width(), field.height()};
            if (!(win.focusFrame(field) == (onBox ? box : own)))
                finding(std::string("the focus ring marks ") +
                        (onBox ? "the field, off its box " : "a box, where none is shown ") + std::to_string(k));
        }
        for (const auto& c : win.controls()) {
            if (!c->visible() || c->kind() == Control::Kind::GroupBox) continue;
            const Area r = area(Rect{c->left(), c->top(), c->width(), c->height()});
            for (const DrawOp* op : g.texts()) {
                if (trimmedRight(op->text).empty()) continue;
                const Area b = extent(*op);
                if (!sharePixels(b, r)) continue;
                const double middleX = (b.left + b.right) / 2, middleY = (b.top + b.bottom) / 2;
                const bool ownValue = editedBox.left <= middleX && middleX <= editedBox.right &&
                                      editedBox.top <= middleY && middleY <= editedBox.bottom;
                if (c->kind() == Control::Kind::TextField && onBox && ownValue) continue;
                return finding("text under a control on the window: " + described(Placed{op, b}) + " under " +
                               c->name() + (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : ""));
            }
        }
    }

    // Brings the screen model up to date with the repaints the step asked
    // for, then compares it with a whole repaint.
    void checkScreen() {
        RecordingGraphics now = fresh();
        checkTexts(now, "window");
        checkControls(now);
        for (const Rect& r : tp_.platform.invalidations) {
            std::vector<DrawOp> kept;
            for (const DrawOp& op : screen_.ops) {
                if (op.kind != DrawOp::Kind::Text) continue;
                // Pixels beyond the window do not exist (the text that
                // reaches there is a finding of its own).
                Area b = extent(op);
                b.left = std::max(b.left, 0.0);
                b.right = std::min(b.right, static_cast<double>(now.width()));
                // Inside the repainted rectangle the old pixels go; a text
                // that straddles its edge leaves the part outside.
                if (!overlaps(b, area(r)) || !inside(b, area(r))) kept.push_back(op);
            }
            for (const DrawOp& op : now.ops)
                if (op.kind == DrawOp::Kind::Text && overlaps(extent(op), area(r))) kept.push_back(op);
            screen_.ops = std::move(kept);
        }
        std::set<std::string> drawn;
        for (const DrawOp* op : now.texts()) drawn.insert(key(*op));
        for (const DrawOp& old : screen_.ops) {
            if (old.kind != DrawOp::Kind::Text || trimmedRight(old.text).empty()) continue;
            if (!drawn.count(key(old))) {
                finding("stale text left on screen by a partial repaint: \"" + old.text + "\" at y " +
                        std::to_string(old.y));
                break;
            }
        }
        screen_ = std::move(now);
    }

    unsigned seed_;
    std::mt19937 rng_;
    std::vector<Driven> driven_ = calculators();
    std::vector<std::string> texts_ = allTexts();
    // The first realistic_ of texts_ are the realistic ones.
    int realistic_ = static_cast<int>(std::size(kRealisticTexts));
    int step_ = 0;
    ScopedTestPlatform tp_;
    RecordingGraphics screen_;
    std::vector<std::string> trail_;
    std::vector<std::string> findings_;
    std::set<std::string> typed_;
    std::set<std::string> seen_;
    std::unique_ptr<std::ofstream> trace_;
    enum class Action { Other, Press, Menu };
    Action lastAction_ = Action::Other;
};

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& f : v) s += f + "\n";
    return s;
}

class RandomInput : public ::testing::TestWithParam<unsigned> {};

void expectNoFinding(unsigned seed, int steps) {
    RandomWalk walk(seed);
    const std::vector<std::string> findings = walk.run(steps);
    for (const std::string& f : walk.knownBadFindings) std::cout << "known-bad calculator: " << f << "\n";
    EXPECT_TRUE(findings.empty()) << findings.size() << " finding(s); the first of each kind:\n" << joined(findings);
}

TEST(RandomInputSetUp, DrivesTheCalculatorsThatCalculate) {
    std::set<Int64> codes;
    for (const Driven& d : calculators()) codes.insert(d.code);
    for (Int64 code : {11, 12, 13, 14, 15, 16}) EXPECT_TRUE(codes.count(code)) << code;
    EXPECT_TRUE(codes.count(20)) << "Technical Analysis";
}

TEST_P(RandomInput, NoFaultAUserCanSee) { expectNoFinding(GetParam(), 3000); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Values(1u, 2u, 3u, 4u));

// The screens (code, gWindow) the walks must reach and print: every
// calculator's data screen and the screens after it; then those they reach
// where the Print command is off (or that the walks do not print).
const std::pair<Int64, Int64> kScreensToReach[] = {
    {3, 1},  {3, 2},  {4, 1},  {4, 2},  {5, 1},  {5, 2},  {6, 1},  {6, 2},  {7, 1},  {7, 2},  {7, 3},
    {8, 1},  {8, 2},  {10, 1}, {10, 2}, {11, 1}, {12, 1}, {12, 2}, {13, 1}, {13, 2}, {13, 5}, {14, 1},
    {14, 2}, {14, 5}, {15, 1}, {15, 2}, {15, 5}, {16, 1}, {16, 2}, {17, 1}, {17, 2}, {18, 2}, {18, 3},
    {22, 1}, {22, 2}, {21, 3}, {21, 4},
};
const std::pair<Int64, Int64> kScreensOnlyShown[] = {{18, 1}, {19, 1}, {20, 1}, {20, 2}, {21, 1}, {21, 2}};

// Scripted steps, for screens that random typing seldom reaches.
using Step = std::function<void(MainWindow&)>;
Step menuStep(std::string item) {
    return [item](MainWindow&) { App().invokeMenu(item); };
}
Step typeInBox(Int64 box, std::string text) {
    return [box, text](MainWindow& w) {
        w.Event_MouseDown(w.gBoxLeft(box) + w.gWidth / 2, w.gBoxTop(box) + w.gHeight / 2);
        w.editBox().userSetText(text);
    };
}
Step typeInField(std::string text) {
    return [text](MainWindow& w) { w.editBox().userSetText(text); };
}
Step okayStep() {
    return [](MainWindow& w) { w.OkayButton().userPush(); };
}

// Mean-Variance Analysis's table and chart need a consistent grid: three
// assets typed as a user would.
std::vector<Step> meanVarianceSteps() {
    std::vector<Step> steps = {menuStep("MeanVariance"), typeInField("3"), okayStep()};
    const char* grid[] = {"6", "10", "14", "10", "20", "30", ".2", ".1", ".3", "4"};
    for (Int64 k = 1; k <= 10; ++k) steps.push_back(typeInBox(k, grid[k - 1]));
    steps.push_back(okayStep());  // the table
    steps.push_back(okayStep());  // the chart
    return steps;
}

// Bonds' reinvestment table needs an accepted bond and then a rate: a
// two-year bond with coupons of 50 twice a year, redeemed at 1000, at a
// 14.25% yield, reinvested at 8.25%.
std::vector<Step> bondsReinvestSteps() {
    std::vector<Step> steps = {menuStep("Bonds")};
    const char* bond[] = {"2", "20", "50", "1000", "14.25"};
    for (Int64 k = 1; k <= 5; ++k) steps.push_back(typeInBox(k, bond[k - 1]));
    steps.push_back(okayStep());  // the results
    steps.push_back(typeInField("8.25"));
    steps.push_back(okayStep());  // the table
    return steps;
}

// Paint is pure on every screen a walk reaches, on the window and on
// paper; the walks reach every calculator's screens (a screen that shows
// its results in place, as Present/Future Value's, counts once).
TEST(RandomInputPaint, IsPureOnEveryScreenReached) {
    std::set<std::pair<Int64, Int64>> screens, pages;
    for (unsigned seed : {5u, 6u, 7u, 8u}) {
        RandomWalk walk(seed);
        walk.traced = false;
        const std::vector<std::string> findings = walk.run(4000);
        EXPECT_TRUE(findings.empty()) << joined(findings);
        screens.insert(walk.pureScreens.begin(), walk.pureScreens.end());
        pages.insert(walk.purePages.begin(), walk.purePages.end());
    }
    for (const std::vector<Step>& steps : {meanVarianceSteps(), bondsReinvestSteps()}) {
        RandomWalk scripted(9);
        const std::vector<std::string> findings = scripted.runSteps(steps);
        EXPECT_TRUE(findings.empty()) << joined(findings);
        screens.insert(scripted.pureScreens.begin(), scripted.pureScreens.end());
        pages.insert(scripted.purePages.begin(), scripted.purePages.end());
    }

    std::string missed;
    for (const auto& [code, window] : kScreensToReach)
        if (!screens.count({code, window}) || !pages.count({code, window}))
            missed += " " + std::to_string(code) + "/" + std::to_string(window);
    for (const auto& [code, window] : kScreensOnlyShown)
        if (!screens.count({code, window})) missed += " " + std::to_string(code) + "/" + std::to_string(window);
    EXPECT_EQ(missed, "");
}

// Walks through the calculators given alone, one for each seed, typing the
// texts given as well (or, with onlyThese, only them): each finds no fault.
// Returns the steps of all of them after which the window stood where
// `goal` says. Only `traced` walks go into the draw trace.
struct WalkAlone {
    std::vector<Driven> calculators;
    std::vector<std::string> texts;
    bool onlyThese = true;
    int steps = 2000;
    bool traced = false;
};
int stepsReaching(const std::vector<unsigned>& seeds, const WalkAlone& plan,
                  const std::function<bool(const MainWindow&)>& goal) {
    int reached = 0;
    for (unsigned seed : seeds) {
        RandomWalk walk(seed, plan.calculators, plan.texts, plan.onlyThese);
        walk.traced = plan.traced;
        walk.goal = goal;
        const std::vector<std::string> findings = walk.run(plan.steps);
        EXPECT_TRUE(findings.empty()) << "seed " << seed << ":\n" << joined(findings);
        reached += walk.reached;
    }
    return reached;
}

// Loan Shopper alone, so that its six boxes often hold an accepted loan,
// with a few short lengths among the texts: among its results the empty
// table of a loan shorter than one payment period.
TEST(RandomInputLoanShopper, ReachesTheEmptyTable) {
    const WalkAlone plan{.calculators = {Driven{"LoanShop", calc::LoanShop}},
                         .texts = {"0.05", "0.5", "0.0001", "0.001"},
                         .onlyThese = false,
                         .steps = 3000,
                         .traced = true};
    EXPECT_GT(stepsReaching({1, 2, 3, 4}, plan,
                            [](const MainWindow& w) {
                                return w.gProgram == calc::LoanShop && w.gWindow == 2 && graphModule.gLastObs == 0;
                            }),
              0);
}

// ---- Level streams judged payment by payment

// n payments c and a final sum `last` paid with the n-th, at the periodic
// rate r, summed payment by payment in long double (where the subnormal and
// the largest doubles are ordinary numbers): their worth, and the same with
// each payment weighted by its period, for durations. Nothing past a
// million payments, which no walk here judges this way.
struct StreamWorth {
    long double worth = 0, weighted = 0;
};
std::optional<StreamWorth> worthByPayments(long double c, long double last, double n, long double r) {
    if (!(n >= 0 && n <= 1e6)) return std::nullopt;
    StreamWorth s;
    long double power = 1;
    for (double j = 1; j <= n; ++j) {
        power /= 1 + r;
        s.worth += c * power;
        s.weighted += j * c * power;
    }
    s.worth += last * power;
    s.weighted += n * last * power;
    return s;
}

// Whether the stream's worth less the target changes sign among the rates
// r - half to r + half (above -100%), those a shown figure stands for;
// nothing where long double cannot tell.
std::optional<bool> rootAmong(long double c, long double last, double n, long double target, double r,
                              double half) {
    const auto lo = worthByPayments(c, last, n, std::max(r - half, std::nextafter(-1.0, 0.0)));
    const auto hi = worthByPayments(c, last, n, r + half);
    if (!lo || !hi) return std::nullopt;
    const long double a = lo->worth - target, b = hi->worth - target;
    if (!std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    return a * b <= 0;
}

// Loan Shopper alone, typing amounts and fees near the largest double among
// ordinary terms (a stream whose slope passes the largest double near its
// root, where the narrowing once stopped at a rate that only came within
// the tolerance: 19.35% for a root of 19.34%): every rate in the tables it
// reaches is a root among the rates its figure stands for, judged payment
// by payment in long double, where such sums are ordinary numbers.
TEST(RandomInputLoanShopper, RatesNearTheLargestDoubleAreRoots) {
    std::vector<std::string> wrong;
    const WalkAlone plan{.calculators = {Driven{"LoanShop", calc::LoanShop}},
                         .texts = {"1.79e308", "1.7e308", "9e307", "1e307", "0", "18.86", "7.75", "-5", "100", "20",
                                   "321", "12", "5000"},
                         .steps = 1500};
    int judged = 0;
    stepsReaching({1, 2}, plan, [&](const MainWindow& w) {
        if (w.gProgram != calc::LoanShop || w.gWindow != 2 || w.gCheck >= 0) return false;
        const planning::loanshop::Inputs in{w.gBoxVal(1), w.gBoxVal(2), w.gBoxVal(3),
                                            w.gBoxVal(4), w.gBoxVal(5), w.gBoxVal(6)};
        if (in.amount < 1e300) return false;
        const double t = planning::loanshop::paymentsPerYear(in);
        const long double target = static_cast<long double>(in.amount) - static_cast<long double>(in.fees);
        for (const planning::loanshop::Row& row : planning::loanshop::table(in).rows) {
            if (!row.rateFound) continue;
            const long double last = row.date == planning::loanshop::paymentCount(in)
                                         ? 0.0L
                                         : static_cast<long double>(row.balance) + in.penalty;
            const std::optional<bool> root = rootAmong(row.annual / t, last, row.date, target, row.rate / (100 * t),
                                                       screens::shownHalfUnit(row.rate, 2) / (100 * t));
            if (!root) continue;
            ++judged;
            if (!*root && wrong.size() < 5)
                wrong.push_back(Str(in.amount) + " at " + Str(in.rate) + "% for " + Str(in.years) + " years, " +
                                Str(in.perYear) + " a year, fees " + Str(in.fees) + ", penalty " + Str(in.penalty) +
                                ": " + Str(row.rate) + "% at date " + Str(row.date));
        }
        return true;
    });
    EXPECT_GT(judged, 0);
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// The two wealth plans alone, typing only a few texts: among their results
// the rates solved over 1,000 years for a wealth of 400 million, the
// slowest solves they have, and the horizon of 1485.10 a month for
// 72,769.90.
TEST(RandomInputWealthPlans, ReachThousandYearRates) {
    const WalkAlone plan{
        .calculators = {Driven{"Accumulating", calc::Accumulating}, Driven{"Spending", calc::Spending}},
        .texts = {"1000", "100", "0", "400000000", "1485.10", "72769.90"},
        .steps = 2500};
    EXPECT_GT(stepsReaching({3, 4}, plan,
                            [](const MainWindow& w) {
                                const bool rate = w.gWindow == 2 && (w.gChoice == 2 || w.gChoice == 3);
                                return rate && ((w.gProgram == calc::Accumulating && w.gFV == 1000) ||
                                                (w.gProgram == calc::Spending && w.gM == 1000));
                            }),
              0);
}

// Retirement Planner alone, typing only 0, 100 and 100000: spending of
// 100,000 that grows 1001-fold a year to age 100 ends at 1.1e308, and
// wealth at -1.1e308. Among its charts are those whose y range, times its
// count of intervals, is more than the largest double; they draw numbers
// on their axes like any other.
TEST(RandomInputRetirement, ReachesChartsNearTheLargestDouble) {
    const WalkAlone plan{
        .calculators = {Driven{"Retirement", calc::Retirement}}, .texts = {"0", "100000", "100"}, .steps = 3000};
    EXPECT_GT(stepsReaching({1, 2, 3, 4}, plan,
                            [](const MainWindow& w) {
                                const GraphModule& gm = graphModule;
                                const double span = gm.gMaxPlotY(1) - gm.gMinPlotY(1);
                                return w.gProgram == calc::Retirement && w.gWindow == 3 &&
                                       !std::isfinite(span * static_cast<double>(gm.gMajorYMarks(1)));
                            }),
              0);
}

// Options alone, typing only the three figures of a call quoted at its
// intrinsic value (131.3 less 95 is 36.3, 222.82 less 188 is 34.82, while
// in doubles the differences land a unit above and below): whatever the
// days and the rate among them (an empty box is 0; all are 0 or more), such
// a price has the volatility 0 and the hedge ratio 1. Each call must reach
// its results, and show them so.
TEST(RandomInputOptions, PricesAtTheIntrinsicValueShowNoVolatility) {
    struct Quoted {
        const char *S, *X, *p;
    };
    for (const Quoted& q : {Quoted{"131.3", "95", "36.3"}, Quoted{"222.82", "188", "34.82"}}) {
        SCOPED_TRACE(q.S);
        std::vector<std::string> wrong;
        const WalkAlone plan{.calculators = {Driven{"Options", calc::Options}}, .texts = {q.S, q.X, q.p}};
        EXPECT_GT(stepsReaching({1, 2, 3, 4}, plan,
                                [&](const MainWindow& w) {
                                    if (w.gProgram != calc::Options || w.gWindow != 2 || w.gChoice != 1) return false;
                                    if (w.gPV != Val(q.S) || w.gX != Val(q.X) || w.gFV != Val(q.p)) return false;
                                    if ((w.gSD(1) != 0 || w.gRR != 1) && wrong.size() < 5)
                                        wrong.push_back(std::string("at a rate of ") + std::to_string(w.gR) +
                                                        "%: volatility " + std::to_string(w.gSD(1)) +
                                                        ", hedge ratio " + std::to_string(w.gRR));
                                    return true;
                                }),
                  0);
        EXPECT_TRUE(wrong.empty()) << joined(wrong);
    }
}

// Implicit Return alone, typing only 1, 10, 1e300, 1e-300 and -1: amounts
// and prices far apart, whose rates lie far past the scan's -99% to 500%,
// up to 1e302% and down to a hair above -100%. Among its charts are those
// wider than 1,000 percent, whose curve takes a coarser step.
TEST(RandomInputImplicitReturn, ReachesChartsFarWiderThanTheScan) {
    const WalkAlone plan{.calculators = {Driven{"IRR", calc::IRR}}, .texts = {"1", "10", "1e300", "1e-300", "-1"}};
    EXPECT_GT(stepsReaching({1, 2, 3, 4}, plan,
                            [](const MainWindow& w) {
                                const GraphModule& gm = graphModule;
                                return w.gProgram == calc::IRR && w.gWindow == 2 &&
                                       gm.gMaxPlotX(1) - gm.gMinPlotX(1) > 1000;
                            }),
              0);
}

// Whether `percent` is a rate of the Implicit Return data in the window, as
// long double tells with the terms in its range: the value less the price
// changes sign within a few units in the last place of the percentage, or
// lies within the rounding of its sum (a touch). Nothing where a term there
// passes the ends of long double, or 1 + r rounds to 0. `past`: whether a
// term there lies past the ends of the doubles.
std::optional<bool> isImplicitRate(const MainWindow& w, double percent, bool& past) {
    const Int64 n = graphModule.gN;
    auto value = [&](double p, long double& size, bool& inRange) {
        const long double base = 1 + static_cast<long double>(p) / 100;
        long double v = -static_cast<long double>(w.gPV);
        size = std::fabs(v);
        inRange = base > 0;
        for (Int64 j = 1; j <= n && inRange; ++j) {
            const double amount = w.gBoxVal(n + j), time = w.gBoxVal(j);
            if (amount == 0) continue;
            const long double term = amount * std::pow(base, -static_cast<long double>(time));
            inRange = std::isfinite(term) && std::fabs(term) >= LDBL_MIN;
            past = past || std::fabs(term) > DBL_MAX || std::fabs(term) < DBL_MIN;
            v += term;
            size += std::fabs(term);
        }
        return v;
    };
    long double size = 0;
    bool inRange = false;
    const long double at = value(percent, size, inRange);
    if (!inRange) return std::nullopt;
    double span = 0;
    for (Int64 j = 1; j <= n; ++j)
        if (w.gBoxVal(n + j) != 0) span = std::max(span, std::fabs(w.gBoxVal(j)));
    const long double rounding =
        4 * DBL_EPSILON * size *
        (static_cast<long double>(n) + 3 + span * std::fabs(std::log1p(percent / 100)) + span);
    if (std::fabs(at) <= rounding) return true;
    for (const double toward : {-HUGE_VAL, HUGE_VAL}) {
        double p = percent;
        for (int k = 0; k < 4; ++k) p = std::nextafter(p, toward);
        long double sizeThere = 0;
        bool there = false;
        const long double v = value(p, sizeThere, there);
        if (there && (v == 0 || (v < 0) != (at < 0))) return true;
    }
    return false;
}

// The rates the Implicit Return screen lists (it keeps ten) that are
// certainly none; `past` as isImplicitRate's.
std::vector<double> listedNonRates(const MainWindow& w, bool& past) {
    std::vector<double> none;
    for (Int64 i = 1; i <= std::min<Int64>(w.gK, 10); ++i)
        if (isImplicitRate(w, w.gAlph(i), past) == false) none.push_back(w.gAlph(i));
    return none;
}

// Where the chart spans more than 1,000%: every rate listed is one (the
// value less the price changes sign within a few doubles of it, worked out
// in long double), and every point plotted lies on the curve.
std::vector<std::string> wideChartFaults(const MainWindow& w) {
    std::vector<std::string> faults;
    bool past = false;
    for (double percent : listedNonRates(w, past)) faults.push_back("no rate at " + Str(percent) + "%");
    const Int64 n = graphModule.gN;
    for (Int64 i = 1; i <= w.gNum; i += std::max<Int64>(1, w.gNum / 16)) {
        const double x = graphModule.gXToGraph(i, 1), y = graphModule.gYToGraph(i, 1);
        const long double base = 1 + static_cast<long double>(x) / 100;
        long double v = 0, size = 0;
        for (Int64 j = 1; j <= n; ++j) {
            const long double term = w.gBoxVal(n + j) * std::pow(base, -static_cast<long double>(w.gBoxVal(j)));
            v += term;
            size += std::fabs(term);
        }
        if (std::isfinite(size) && std::fabs(v - y) > 1e-9 * size + 1e-300)
            faults.push_back("point at " + Str(x) + "% off the curve");
    }
    return faults;
}

// Implicit Return alone, typing only the figures of two wide charts and a
// few others. 10000.1 a year out less 1,000 at two years for 1 has rates
// of -90% and 999,900% and a peak of 25,000 near -80%: among the charts
// are those wider than 1,000 percent whose curve holds a turning point
// between two of its steps. 9989 today less 1.7e308 at 25.4 years for 0
// has a rate of 9.5e13%: among the charts are those whose x labels take 14
// digits and more, in full on the window, which on paper crowd.
TEST(RandomInputImplicitReturn, ReachesWideChartsWithTurningPointsAndLongLabels) {
    std::vector<std::string> wrong;
    auto check = [&wrong](const MainWindow& w) {
        for (const std::string& f : wideChartFaults(w))
            if (wrong.size() < 5) wrong.push_back(f);
    };
    const WalkAlone turns{.calculators = {Driven{"IRR", calc::IRR}}, .texts = {"1", "2", "-1000", "10000.1", "-1"}};
    EXPECT_GT(stepsReaching({1, 2, 3, 4}, turns,
                            [&](const MainWindow& w) {
                                const GraphModule& gm = graphModule;
                                if (w.gProgram != calc::IRR || w.gWindow != 2) return false;
                                if (!(gm.gMaxPlotX(1) - gm.gMinPlotX(1) > 1000)) return false;
                                check(w);
                                // A step shorter than the others: a turning
                                // point between two of them.
                                double shortest = HUGE_VAL, longest = 0;
                                for (Int64 i = 1; i < w.gNum; ++i) {
                                    const double step = gm.gXToGraph(i + 1, 1) - gm.gXToGraph(i, 1);
                                    shortest = std::min(shortest, step);
                                    longest = std::max(longest, step);
                                }
                                return shortest < 0.99 * longest;
                            }),
              0);
    const WalkAlone labels{.calculators = {Driven{"IRR", calc::IRR}},
                           .texts = {"0", "25.4", "9989", "-1.7e308", "1"}};
    EXPECT_GT(stepsReaching({1, 2, 3, 4}, labels,
                            [&](const MainWindow& w) {
                                if (!(w.gProgram == calc::IRR && w.gWindow == 2 && graphModule.gMaxPlotX(1) > 1e13 &&
                                      graphModule.gMaxPlotX(1) < 1e15))
                                    return false;
                                check(w);
                                return true;
                            }),
              0);
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// Implicit Return alone, typing amounts, times and prices whose terms pass
// the ends of the doubles at the rates they have (1e300 two years out for
// 1e-300 is 1e302%; 2.74e305 at 22.8 years less 1.4e303 at 25.53, for
// 2.11e301, is -85.6% and 51.5%, where both terms pass 1e324): among its
// results, rates where a term lies past the largest double or below the
// smallest; each rate listed, where long double holds its terms, is a root.
TEST(RandomInputImplicitReturn, ListsRootsWhereTheTermsLeaveTheDoubles) {
    const WalkAlone plan{.calculators = {Driven{"IRR", calc::IRR}},
                         .texts = {"2.74e305", "-1.4e303", "22.8", "25.53", "2.11e301", "1e300", "1e-300", "2", "-1"}};
    std::vector<std::string> wrong;
    EXPECT_GT(stepsReaching({1, 2, 3, 4}, plan,
                            [&](const MainWindow& w) {
                                if (w.gProgram != calc::IRR || w.gWindow != 2 || w.gK < 1) return false;
                                bool past = false;
                                for (double percent : listedNonRates(w, past)) {
                                    if (wrong.size() >= 5) continue;
                                    std::ostringstream out;
                                    out.precision(17);
                                    out << percent << "% is no root of";
                                    for (Int64 j = 1; j <= graphModule.gN; ++j)
                                        if (w.gBoxVal(graphModule.gN + j) != 0)
                                            out << " " << w.gBoxVal(graphModule.gN + j) << " at " << w.gBoxVal(j);
                                    out << " for " << w.gPV;
                                    wrong.push_back(out.str());
                                }
                                return past;
                            }),
              0);
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// Whether the present value less the price of the Implicit Return data in
// the window changes sign within eight doubles of percent / 100 either way,
// or is 0 there, worked out in MPFR at 4,000 bits from the typed doubles.
bool changesSignNear(const MainWindow& w, double percent) {
    constexpr long kBits = 4000;
    const Int64 n = graphModule.gN;
    auto value = [&](double r) {
        calc::Big v(kBits), term(kBits), u(kBits);
        mpfr_set_d(u.get(), r, MPFR_RNDN);
        mpfr_log1p(u.get(), u.get(), MPFR_RNDN);
        mpfr_set_d(v.get(), -w.gPV, MPFR_RNDN);
        for (Int64 j = 1; j <= n; ++j) {
            if (w.gBoxVal(n + j) == 0) continue;
            mpfr_mul_d(term.get(), u.get(), -w.gBoxVal(j), MPFR_RNDN);
            mpfr_exp(term.get(), term.get(), MPFR_RNDN);
            mpfr_mul_d(term.get(), term.get(), w.gBoxVal(n + j), MPFR_RNDN);
            mpfr_add(v.get(), v.get(), term.get(), MPFR_RNDN);
        }
        return v.sign();
    };
    double below = percent / 100, above = below;
    for (int k = 0; k < 8; ++k) below = std::nextafter(below, -HUGE_VAL), above = std::nextafter(above, HUGE_VAL);
    int lo = 0;
    if (below > -1) {
        lo = value(below);
    } else {
        // -100% stands for a root nearer it than the doubles reach: towards
        // it the amount of the latest date outgrows the rest.
        double latest = -HUGE_VAL, amount = 0;
        for (Int64 j = 1; j <= n; ++j)
            if (w.gBoxVal(n + j) != 0 && w.gBoxVal(j) >= latest) {
                amount = w.gBoxVal(j) > latest ? w.gBoxVal(n + j) : amount + w.gBoxVal(n + j);
                latest = w.gBoxVal(j);
            }
        lo = amount > 0 ? 1 : amount < 0 ? -1 : 0;
    }
    const int hi = value(above);
    return lo == 0 || hi == 0 || lo != hi;
}

// Implicit Return alone, typing amounts near the largest double a hundredth
// of a year apart that cancel (5e301 at half a year, -20e301 at .51, 30e301
// at .52, ... cancel to the third order), ordinary ones, and prices: among
// its results, rates listed where such amounts were typed; each a root, as
// MPFR tells from the typed doubles.
TEST(RandomInputImplicitReturn, ListsRootsWhereHugeAmountsAtNearTimesCancel) {
    const WalkAlone plan{.calculators = {Driven{"IRR", calc::IRR}},
                         .texts = {"5e301", "-20e301", "30e301", "-2e300", ".5", ".51", ".52", ".53", ".54", "1",
                                   "8", "-3", "91814", "-1509", "0"}};
    std::vector<std::string> wrong;
    EXPECT_GT(stepsReaching({1, 2, 3, 4}, plan,
                            [&](const MainWindow& w) {
                                if (w.gProgram != calc::IRR || w.gWindow != 2 || w.gK < 1) return false;
                                bool huge = false;
                                for (Int64 j = 1; j <= graphModule.gN; ++j)
                                    huge = huge || std::fabs(w.gBoxVal(graphModule.gN + j)) >= 1e300;
                                for (Int64 i = 1; i <= std::min<Int64>(w.gK, 10); ++i)
                                    if (!changesSignNear(w, w.gAlph(i)) && wrong.size() < 5)
                                        wrong.push_back(Str(w.gAlph(i)) + "% is no root");
                                return huge;
                            }),
              0);
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// Bonds and Amortized Loans alone, typing only the amounts of streams whose
// value turns short of the price, meets it at a double root, or is repaid
// near 0% or -100% a year, and amounts among the smallest doubles: among
// the screens they reach, the messages for no yield or no rate.
TEST(RandomInputLevelStreams, ReachTheirNoRootMessages) {
    const WalkAlone plan{
        .calculators = {Driven{"Bonds", calc::Bonds}, Driven{"AmortizedLoans", calc::AmortizedLoans}},
        .texts = {"1", "2", "28", "400", "-800", "100.00005", "100", "3799", "1899.51", "925236",
                  "0.0017233863537139693", "1e-35", "1e-80", "4e-321", "-8e-321", "1.1e-321"}};
    EXPECT_GT(stepsReaching({1, 2}, plan,
                            [](const MainWindow& w) {
                                return w.gCheck >= 0 && (w.gWarning.rfind("No yield", 0) == 0 ||
                                                         w.gWarning.rfind("No interest", 0) == 0 ||
                                                         w.gWarning.rfind("The interest rate is too close", 0) == 0);
                            }),
              0);
}

// Amortized Loans alone, typing only counts and amounts among the smallest
// doubles (1e-322 repaid by 28 payments of 5e-324 showed 5.00%, not
// 2.49%): every rate solved for a loan of such an amount is a root of the
// loan as typed among the rates its figure stands for. Bonds alone with the
// coupons, maturation value and price of one whose yield, taken at 0, is
// not 0: they reach their results.
TEST(RandomInputLevelStreams, SubnormalAmountsShowTheirRoots) {
    std::vector<std::string> wrong;
    const WalkAlone loans{.calculators = {Driven{"AmortizedLoans", calc::AmortizedLoans}},
                          .texts = {"1", "2", "12", "28", "1e-322", "1.5e-323", "5e-324"},
                          .steps = 3000};
    EXPECT_GT(stepsReaching({1, 2, 3, 4}, loans,
                            [&](const MainWindow& w) {
                                if (w.gWindow != 2 || w.gChoice != 1 || !(w.gPV < DBL_MIN)) return false;
                                const double K = static_cast<double>(w.gK);
                                const double N = static_cast<double>(graphModule.gN);
                                // A root of the payments' worth less the
                                // amount lies among the rates the figure
                                // stands for.
                                const std::optional<bool> root =
                                    rootAmong(w.gX, 0, N, w.gPV, w.gR / (100 * K),
                                              screens::shownHalfUnit(w.gR, 2) / (100 * K));
                                if (root && !*root && wrong.size() < 5)
                                    wrong.push_back(Str(w.gPV) + " by " + Str(graphModule.gN) + " payments of " +
                                                    Str(w.gX) + ", " + Str(w.gK) + " a year: " + Str(w.gR) + "%");
                                return true;
                            }),
              0);
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
    const WalkAlone bonds{.calculators = {Driven{"Bonds", calc::Bonds}},
                          .texts = {"1", "4", "100000", "-5e-324", "1.05926e-303", "8.44994e-304"}};
    EXPECT_GT(stepsReaching({1, 2}, bonds,
                            [&](const MainWindow& w) {
                                if (w.gWindow != 2 || w.gChoice != 1 || w.gX != -5e-324) return false;
                                // The flows' worth less the price changes
                                // sign among the yields the figure stands for.
                                const double K = static_cast<double>(w.gK), n = static_cast<double>(graphModule.gN);
                                const std::optional<bool> root =
                                    rootAmong(w.gX, w.gWealth, n, w.gPV, w.gR / (100 * K),
                                              screens::shownHalfUnit(w.gR, 2) / (100 * K));
                                if (root && !*root && wrong.size() < 5)
                                    wrong.push_back("bond: " + Str(w.gR) + "% for " + Str(w.gPV));
                                return true;
                            }),
              0);
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// Bonds and Buy or Lease a Car? alone, typing only the amounts of streams
// whose payments add up to minus their final sum (2 x 400 or 400 x 2, less
// 800), worth 0 at 0% where their parts cancel, and amounts above and below
// their highest values: among the screens they reach, the message for no
// rate on such a stream; and every yield or rate they show for one is its
// root: it prices the stream back.
TEST(RandomInputLevelStreams, PartsThatCancelAtZeroPercent) {
    std::vector<std::string> wrong;
    // Whether n payments c and m with the last cancel at 0%; and if so, that
    // a rate shown at gR percent a year, perYear payments a year, prices
    // them at the target.
    auto cancels = [&](const MainWindow& w, double c, double m, double n, double perYear, double target, double tol) {
        if (c == 0 || c * n + m != 0) return false;
        const double r = w.gR / (100 * perYear);
        const std::optional<StreamWorth> at = worthByPayments(c, m, n, r);
        if (w.gCheck < 0 && w.gWindow == 2 && (!at || !(std::fabs(at->worth - target) <= tol)) && wrong.size() < 5)
            wrong.push_back(std::to_string(n) + " x " + std::to_string(c) + " and " + std::to_string(m) + " at " +
                            std::to_string(w.gR) + "% are not worth " + std::to_string(target));
        return true;
    };
    const WalkAlone plan{.calculators = {Driven{"Bonds", calc::Bonds}, Driven{"BuyLease", calc::BuyLease}},
                         .texts = {"2", "400", "-800", "50", "150"},
                         .steps = 5000};
    EXPECT_GT(stepsReaching({1, 2, 3, 4}, plan,
                            [&](const MainWindow& w) {
                                if (w.gProgram == calc::Bonds && w.gChoice == 1) {
                                    const double K = static_cast<double>(w.gK), n = static_cast<double>(graphModule.gN);
                                    return cancels(w, w.gX, w.gWealth, n, K, w.gPV, 1e-6 * w.gPV) && w.gCheck == 6 &&
                                           w.gWarning.rfind("No yield", 0) == 0;
                                }
                                if (w.gProgram != calc::BuyLease) return false;
                                const double financed = w.gPV - w.gWealth;
                                return cancels(w, w.gX, w.gFV, w.gBoxVal(4), w.gBoxVal(3), financed, 1e-4 * financed) &&
                                       w.gCheck == 5 && w.gWarning.rfind("No interest rate fits", 0) == 0;
                            }),
              0);
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// Bonds and Amortized Loans alone, typing only counts and amounts of at
// most two decimals whose products and prices the doubles round (14 x 2.55
// falls short of 35.70 there): every duration of a bond whose price is
// solved is that of its flows' worth, summed flow by flow in long double,
// not of the price's cents; and payments that repay a loan at 0% as typed,
// counted in whole cents, are never called too few, nor one payment too
// many where the number of payments is solved.
TEST(RandomInputLevelStreams, FiguresFromTheAmountsAsTyped) {
    std::vector<std::string> wrong;
    auto report = [&wrong](const std::string& what) {
        if (wrong.size() < 5) wrong.push_back(what);
    };
    auto cents = [](double v) { return std::llround(100 * v); };
    auto bondDuration = [](double K, double n, double c, double M, double R) {
        const std::optional<StreamWorth> s = worthByPayments(c, M, n, 0.01L * R / K);
        return s ? static_cast<double>(s->weighted / s->worth / K) : NAN;
    };
    const WalkAlone bonds{.calculators = {Driven{"Bonds", calc::Bonds}},
                          .texts = {"1", "2", "12", "40", "276", "0", "0.05", "2.55", "6", "24", "33.51"},
                          .steps = 2000};
    EXPECT_GT(stepsReaching({1, 2, 3, 4}, bonds,
                            [&](const MainWindow& w) {
                                if (w.gChoice != 2 || w.gWindow != 2 || w.gCheck >= 0) return false;
                                const double n = static_cast<double>(graphModule.gN);
                                const double want = bondDuration(static_cast<double>(w.gK), n, w.gX, w.gWealth, w.gR);
                                if (!(std::fabs(w.gDuration - want) <= 1e-9 * want))
                                    report("bond duration " + std::to_string(w.gDuration) + ", not " +
                                           std::to_string(want));
                                return w.gPV != w.gWorth;
                            }),
              0);
    // The loan of the last press: its registers.
    const WalkAlone loans{.calculators = {Driven{"AmortizedLoans", calc::AmortizedLoans}},
                          .texts = {"0", "5", "14", "2.55", "35.70", "61.50", "15", "4.10"},
                          .steps = 3000};
    // Each kind of screen counted apart, so that every check is seen to run.
    int equalSums = 0, perYearAtZero = 0, countAtZero = 0;
    stepsReaching({1, 2, 3, 4}, loans, [&](const MainWindow& w) {
        if (w.gR < 0) return false;
        const double amount = w.gPV, X = w.gX;
        if (w.gChoice == 2 && w.gWindow == 1 && w.gCheck == 4 && cents(amount) == graphModule.gN * cents(X)) {
            if (w.gWarning.rfind("Unless the loan rate", 0) == 0)
                report(std::to_string(graphModule.gN) + " x " + std::to_string(X) + " called too few");
            equalSums += w.gWarning.rfind("Because the sum", 0) == 0;
            return true;
        }
        // At 0% the payments a year are 1: the count alone repays the loan.
        if (w.gChoice == 2 && w.gWindow == 2 && w.gR == 0) {
            if (w.gK != 1) report(std::to_string(w.gK) + " a year at 0%");
            ++perYearAtZero;
            return true;
        }
        if (w.gChoice == 3 && w.gWindow == 2 && w.gR == 0) {
            if (cents(amount) <= (graphModule.gN - 1) * cents(X))
                report(std::to_string(graphModule.gN) + " payments of " + std::to_string(X) + " for " +
                       std::to_string(amount));
            ++countAtZero;
            return true;
        }
        return false;
    });
    EXPECT_GT(equalSums, 0);
    EXPECT_GT(perYearAtZero, 0);
    EXPECT_GT(countAtZero, 0);
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// Bonds, Amortized Loans and Annuities alone, typing only counts up to
// 100,000, small rates and amounts near the ends of the doubles (eight
// characters, as a box takes them): among the screens they reach, results
// of 100,000 coupons or payments among the subnormal doubles, whose sums
// over the periods once took 5 to 470 ms a press.
TEST(RandomInputLevelStreams, LongStreamsOfSubnormalAmounts) {
    const std::pair<Driven, std::vector<std::string>> plans[] = {
        {Driven{"Bonds", calc::Bonds}, {"1", "4", "100000", "-25e-324", "-15e-323", "517e-129", "411e-320", "4e-314"}},
        {Driven{"AmortizedLoans", calc::AmortizedLoans}, {"3", "100000", "994e-324", "95e-324", "28.67", "1e300"}},
        {Driven{"Annuities", calc::Annuities}, {"6", "100000", "-25e-324", "663e-313", "-18", "5.44"}},
    };
    for (const auto& [calculator, texts] : plans) {
        SCOPED_TRACE(calculator.menuItem);
        const WalkAlone plan{.calculators = {calculator}, .texts = texts};
        EXPECT_GT(stepsReaching({1, 2}, plan,
                                [](const MainWindow& w) {
                                    auto subnormal = [](double v) { return v != 0 && std::fabs(v) < DBL_MIN; };
                                    return w.gWindow == 2 && w.gCheck < 0 && graphModule.gN == 100000 &&
                                           (subnormal(w.gX) || subnormal(w.gPV));
                                }),
                  0);
    }
}

// Bonds and Annuities alone, each typing only counts whose maturities or
// middles lie on the edge between two figures (20 coupons at 32 a year; 4
// or 52 quarterly payments), rates that may be equal, and amounts at
// every scale: a single payment's duration (a zero-coupon bond's, one
// coupon's, one annuity payment's) and a level annuity's show the figure of
// their exact value, N / K and (N + 1) / (2m) years, rounded half away from
// zero (the sums landed a unit either side of it as the scale changed); a
// bond whose every flow is positive shows one whose range starts below the
// maturity and ends above the first period.
TEST(RandomInputLevelStreams, DurationsOnTheEdgeShowTheirSide) {
    std::vector<std::string> wrong;
    // The hundredths a figure shows, and those of a / b (a, b > 0 whole).
    auto shown = [](double years) {
        std::string t;
        for (char ch : screens::formatNumber(years, 2))
            if (ch != ',' && ch != '.') t += ch;
        return std::stoll(t);
    };
    auto exactly = [](double a, double b) {
        const long long x = std::llround(a), y = std::llround(b);
        return (200 * x + y) / (2 * y);
    };
    auto check = [&](const MainWindow& w, bool holds) {
        if (!holds && wrong.size() < 5) {
            std::ostringstream what;
            what << w.gProgram << ": " << graphModule.gN << " at " << w.gK << " a year, " << w.gX << " and "
                 << w.gWealth << ": " << screens::formatNumber(w.gDuration, 2);
            wrong.push_back(what.str());
        }
        return true;
    };
    const std::pair<Driven, std::vector<std::string>> plans[] = {
        {Driven{"Bonds", calc::Bonds}, {"32", "20", "0", "1.60911e-47", "2.84068e-47"}},
        {Driven{"Annuities", calc::Annuities}, {"4", "52", "-34.04", "16559", "7.3", "1e-300"}},
    };
    for (const auto& [calculator, texts] : plans) {
        SCOPED_TRACE(calculator.menuItem);
        const WalkAlone plan{.calculators = {calculator}, .texts = texts, .steps = 4000};
        EXPECT_GT(stepsReaching({1, 2, 3}, plan,
                                [&](const MainWindow& w) {
                                    if (w.gWindow != 2 || w.gCheck >= 0) return false;
                                    const double N = static_cast<double>(graphModule.gN);
                                    const double K = static_cast<double>(w.gK);
                                    if (w.gProgram == calc::Annuities) {
                                        if (w.gRR != w.gR && N != 1) return false;
                                        return check(w, shown(w.gDuration) == exactly(N + 1, 2 * K));
                                    }
                                    if (w.gX == 0 || N == 1) return check(w, shown(w.gDuration) == exactly(N, K));
                                    if (!(w.gX > 0 && w.gWealth >= 0)) return false;
                                    const long long f = shown(w.gDuration), k = std::llround(K);
                                    return check(w,
                                                 (2 * f - 1) * k < 200 * std::llround(N) && (2 * f + 1) * k > 200);
                                }),
                  0);
    }
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// A longer walk on demand: QFP_RANDOM_WALK="first seed,seeds,steps" (for
// example "100,50,20000"), or "first seed,seeds,steps,menu item" to drive
// that calculator alone (for example "1,20,5000,Bonds"), and then with
// QFP_RANDOM_TEXTS="0|1|1e308|-4e-324" typing only those texts; without
// QFP_RANDOM_WALK this test does nothing.
TEST(RandomInputOnDemand, LongerWalk) {
    const char* spec = std::getenv("QFP_RANDOM_WALK");
    if (!spec) return;
    unsigned first = 0, count = 0;
    int steps = 0;
    char item[64] = "";
    const int read = std::sscanf(spec, "%u,%u,%d,%63s", &first, &count, &steps, item);
    if (read < 3) FAIL() << "QFP_RANDOM_WALK: " << spec;
    std::vector<Driven> only;
    for (const Driven& d : calculators())
        if (d.menuItem == item) only.push_back(d);
    if (read == 4 && only.empty()) FAIL() << "QFP_RANDOM_WALK names no calculator: " << item;
    std::vector<std::string> texts;
    if (const char* given = std::getenv("QFP_RANDOM_TEXTS")) {
        std::stringstream in(given);
        for (std::string t; std::getline(in, t, '|');) texts.push_back(t);
    }
    for (unsigned s = first; s < first + count; ++s) {
        if (only.empty()) {
            expectNoFinding(s, steps);
            continue;
        }
        RandomWalk walk(s, only, texts, !texts.empty());
        const std::vector<std::string> findings = walk.run(steps);
        EXPECT_TRUE(findings.empty()) << findings.size() << " finding(s):\n" << joined(findings);
    }
}

}  // namespace
