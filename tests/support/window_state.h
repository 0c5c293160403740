#pragma once
// Everything a paint must leave as it was, so a test can tell whether it
// changed something: the window's state record (WindowState), the chart
// state (GraphModule), and the window and its controls as the user sees
// them.
//
// The records are compared field by field through the named lists below,
// doubles bit for bit (sameValue: the registers do hold NaN at times, gFV),
// and the build checks that the lists name every field, so a field added to
// either record cannot escape the comparison.
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "charts/graph_module.h"
#include "framework/checked.h"
#include "framework/controls.h"
#include "mainwindow/main_window.h"
#include "mainwindow/window_state.h"

namespace windowstate {

// ---- The fields of a record, named

// How many fields the aggregate S has: S{a, b, ...} compiles with up to one
// initializer per field, and Any converts to any field's type. (A plain
// array field would count once per element; the records use Arr instead.)
namespace count {
struct Any {
    template <class T>
    operator T() const;
};
template <class S, class... Given>
consteval std::size_t fields() {
    static_assert(std::is_aggregate_v<S>);
    if constexpr (requires { S{Given{}..., Any{}}; })
        return fields<S, Given..., Any>();
    else
        return sizeof...(Given);
}
}  // namespace count

template <class S, class T>
struct Field {
    const char* name;
    T S::*member;
};

#define QFP_FIELD(S, f) Field<S, decltype(S::f)>{#f, &S::f}
#define QFP_W(f) QFP_FIELD(WindowState, f)
#define QFP_G(f) QFP_FIELD(GraphModule, f)

inline constexpr std::tuple kWindowFields{
    QFP_W(gProgram), QFP_W(gPrevProgram), QFP_W(gWindow), QFP_W(gPrint), QFP_W(gPrinting), QFP_W(gFont),
    QFP_W(gCheck), QFP_W(gWarning),
    QFP_W(gBoxVal), QFP_W(gBoxEntry), QFP_W(gBoxLeft), QFP_W(gBoxTop), QFP_W(gBoxVisible), QFP_W(gBoxNumber),
    QFP_W(gBoxShow), QFP_W(gWidth), QFP_W(gHeight), QFP_W(gMinX), QFP_W(gMaxX), QFP_W(gMinY), QFP_W(gMaxY),
    QFP_W(gXpixel),
    QFP_W(gMsg), QFP_W(gLeft), QFP_W(gRight), QFP_W(gY), QFP_W(gJustify), QFP_W(gFirst), QFP_W(gLast),
    QFP_W(gNumLines), QFP_W(gTable1), QFP_W(gTable2), QFP_W(gTable3), QFP_W(gTable4),
    QFP_W(gAboutMsg), QFP_W(gAboutLeft), QFP_W(gAboutRight), QFP_W(gAboutY), QFP_W(gAboutJustify),
    QFP_W(gAboutFirst), QFP_W(gAboutLast), QFP_W(gURLleft), QFP_W(gURLright), QFP_W(gURLbottom),
    QFP_W(gDurMsg), QFP_W(gDurLeft), QFP_W(gDurRight), QFP_W(gDurY), QFP_W(gDurJustify), QFP_W(gDurFirst),
    QFP_W(gDurLast), QFP_W(durationNoteRight),
    QFP_W(gControlStatus), QFP_W(gControlMsg), QFP_W(gControlTitle),
    QFP_W(gPV), QFP_W(gFV), QFP_W(gR), QFP_W(gRR), QFP_W(gX), QFP_W(gWealth), QFP_W(gWorth), QFP_W(gDuration), QFP_W(gK),
    QFP_W(gM), QFP_W(gChoice), QFP_W(gType), QFP_W(gNum), QFP_W(gMoves), QFP_W(gName1), QFP_W(gName2),
    QFP_W(gAlph), QFP_W(gBet), QFP_W(gMean), QFP_W(gSD), QFP_W(gMatrix), QFP_W(gResults), QFP_W(gRowMarks),
};
static_assert(std::tuple_size_v<decltype(kWindowFields)> == count::fields<WindowState>(),
              "name every field of WindowState in kWindowFields");

inline constexpr std::tuple kChartFields{
    QFP_G(gChartType), QFP_G(gMinPlotX), QFP_G(gMaxPlotX), QFP_G(gMinPlotY), QFP_G(gMaxPlotY),
    QFP_G(gMajorXMarks), QFP_G(gMajorYMarks), QFP_G(gMinorXMarks), QFP_G(gMinorYMarks), QFP_G(gXDecimals),
    QFP_G(gYDecimals), QFP_G(gXAxisLabel), QFP_G(gYAxisLabel), QFP_G(gGraphTitle), QFP_G(gGraphLeft),
    QFP_G(gGraphTop), QFP_G(gGraphRight), QFP_G(gGraphBottom), QFP_G(gGraphTextHeight), QFP_G(gXToGraph),
    QFP_G(gYToGraph), QFP_G(gXaxis), QFP_G(gYaxis), QFP_G(gFirstObs), QFP_G(gLastObs), QFP_G(gTobinMean),
    QFP_G(gTobinSD), QFP_G(gN), QFP_G(gNumBoxes), QFP_G(gRightMargin),
};
static_assert(std::tuple_size_v<decltype(kChartFields)> == count::fields<GraphModule>(),
              "name every field of GraphModule in kChartFields");

#undef QFP_G
#undef QFP_W
#undef QFP_FIELD

// ---- The snapshot

// A control as the user sees it.
struct ControlLook {
    std::string name;
    Int64 index = 0;
    Int64 left = 0, top = 0, width = 0, height = 0;
    bool visible = false, enabled = false;
    std::string font;
    Int64 size = 0;
    std::string words;  // a caption, or the edit field's text
    Int64 value = 0;    // a radio button's selection, the scroll bar's position
    Int64 minimum = 0, maximum = 0;
    bool operator==(const ControlLook&) const = default;
};

inline ControlLook lookOf(const Control& c) {
    ControlLook l;
    l.name = c.name();
    l.index = c.index();
    l.left = c.left();
    l.top = c.top();
    l.width = c.width();
    l.height = c.height();
    l.visible = c.visible();
    l.enabled = c.enabled();
    l.font = c.textFont();
    l.size = c.textSize();
    if (const auto* b = dynamic_cast<const PushButton*>(&c)) l.words = b->caption();
    if (const auto* r = dynamic_cast<const RadioButton*>(&c)) {
        l.words = r->caption();
        l.value = r->value();
    }
    if (const auto* s = dynamic_cast<const ScrollBar*>(&c)) {
        l.value = s->value();
        l.minimum = s->minimum();
        l.maximum = s->maximum();
    }
    if (const auto* t = dynamic_cast<const TextField*>(&c)) l.words = t->text();
    if (const auto* g = dynamic_cast<const GroupBox*>(&c)) l.words = g->caption();
    return l;
}

// The window itself as the user sees it.
struct WindowLook {
    std::string title;
    Int64 left = 0, top = 0, width = 0, height = 0;
    bool operator==(const WindowLook&) const = default;
};

struct State {
    WindowState fields;
    GraphModule chart;
    WindowLook window;
    std::vector<ControlLook> controls;
};

inline State of(const MainWindow& w) {
    State s{.fields = w, .chart = graphModule, .window = {w.title(), w.left(), w.top(), w.width(), w.height()},
            .controls = {}};
    for (const auto& c : w.controls()) s.controls.push_back(lookOf(*c));
    return s;
}

// ---- Comparing

// The names of what differs between a and b, in the order of the lists;
// empty when they are the same.
inline std::string changed(const State& a, const State& b) {
    std::string names;
    auto note = [&](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
    auto byName = [&](const auto& x, const auto& y, const auto& fields, const char* prefix) {
        std::apply(
            [&](const auto&... f) {
                ((sameValue(x.*f.member, y.*f.member) ? void() : note(prefix + std::string(f.name))), ...);
            },
            fields);
    };
    byName(a.fields, b.fields, kWindowFields, "");
    byName(a.chart, b.chart, kChartFields, "graphModule.");
    if (a.window != b.window) note("the window's title, place or size");
    if (a.controls.size() != b.controls.size()) {
        note("the controls");
    } else {
        for (std::size_t i = 0; i < a.controls.size(); ++i)
            if (a.controls[i] != b.controls[i])
                note("control " + a.controls[i].name + " " + std::to_string(a.controls[i].index));
    }
    return names;
}

inline bool same(const State& a, const State& b) { return changed(a, b).empty(); }

}  // namespace windowstate
