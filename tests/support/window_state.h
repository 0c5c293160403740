#pragma once
// The window's whole state as text: its fields, its controls and the chart
// state, so a test can tell whether something changed it (a paint must not).
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "charts/graph_module.h"
#include "mainwindow/main_window.h"

namespace windowstate {

// Each field by name, its value as bytes (compared, never read back).
using State = std::vector<std::pair<std::string, std::string>>;

inline void bytes(std::string& to, const std::string& v) {
    to += std::to_string(v.size()) + ":" + v;
}
template <class T>
void bytes(std::string& to, const T& v) {
    static_assert(std::is_arithmetic_v<T>);
    to.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T, Int64 Hi>
void put(State& out, const char* name, const Arr<T, Hi>& a) {
    std::string b;
    for (Int64 i = 0; i <= Hi; ++i) bytes(b, a(i));
    out.emplace_back(name, std::move(b));
}

template <class T, Int64 Hi1, Int64 Hi2>
void put(State& out, const char* name, const Arr2<T, Hi1, Hi2>& a) {
    std::string b;
    for (Int64 i = 0; i <= Hi1; ++i)
        for (Int64 j = 0; j <= Hi2; ++j) bytes(b, a(i, j));
    out.emplace_back(name, std::move(b));
}

template <class T>
void put(State& out, const char* name, const T& v) {
    std::string b;
    bytes(b, v);
    out.emplace_back(name, std::move(b));
}

#define QFP_PUT(x) put(out, #x, x)

inline State of(const MainWindow& w) {
    State out;
    const GraphModule& gm = graphModule;
    QFP_PUT(w.gProgram); QFP_PUT(w.gPrevProgram); QFP_PUT(w.gWindow); QFP_PUT(w.gPrint); QFP_PUT(w.gPrinting);
    QFP_PUT(w.gFont); QFP_PUT(w.gCheck); QFP_PUT(w.gWarning);
    QFP_PUT(w.gBoxVal); QFP_PUT(w.gBoxEntry); QFP_PUT(w.gBoxLeft); QFP_PUT(w.gBoxTop); QFP_PUT(w.gBoxVisible);
    QFP_PUT(w.gBoxNumber); QFP_PUT(w.gBoxShow); QFP_PUT(w.gWidth); QFP_PUT(w.gHeight); QFP_PUT(w.gMinX);
    QFP_PUT(w.gMaxX); QFP_PUT(w.gMinY); QFP_PUT(w.gMaxY); QFP_PUT(w.gXpixel);
    QFP_PUT(w.gMsg); QFP_PUT(w.gLeft); QFP_PUT(w.gRight); QFP_PUT(w.gY); QFP_PUT(w.gJustify); QFP_PUT(w.gFirst);
    QFP_PUT(w.gLast); QFP_PUT(w.gNumLines); QFP_PUT(w.gTable1); QFP_PUT(w.gTable2); QFP_PUT(w.gTable3);
    QFP_PUT(w.gTable4);
    QFP_PUT(w.gAboutMsg); QFP_PUT(w.gAboutLeft); QFP_PUT(w.gAboutRight); QFP_PUT(w.gAboutY);
    QFP_PUT(w.gAboutJustify); QFP_PUT(w.gAboutFirst); QFP_PUT(w.gAboutLast); QFP_PUT(w.gURLleft);
    QFP_PUT(w.gURLright); QFP_PUT(w.gURLbottom);
    QFP_PUT(w.gDurMsg); QFP_PUT(w.gDurLeft); QFP_PUT(w.gDurRight); QFP_PUT(w.gDurY); QFP_PUT(w.gDurJustify);
    QFP_PUT(w.gDurFirst); QFP_PUT(w.gDurLast); QFP_PUT(w.durationNoteRight);
    QFP_PUT(w.gControlStatus); QFP_PUT(w.gControlMsg); QFP_PUT(w.gControlTitle);
    QFP_PUT(w.gPV); QFP_PUT(w.gFV); QFP_PUT(w.gR); QFP_PUT(w.gRR); QFP_PUT(w.gX); QFP_PUT(w.gWealth);
    QFP_PUT(w.gDuration); QFP_PUT(w.gK); QFP_PUT(w.gM); QFP_PUT(w.gChoice); QFP_PUT(w.gType); QFP_PUT(w.gNum);
    QFP_PUT(w.gMoves); QFP_PUT(w.gName1); QFP_PUT(w.gName2); QFP_PUT(w.gAlph); QFP_PUT(w.gBet); QFP_PUT(w.gMean);
    QFP_PUT(w.gSD); QFP_PUT(w.gMatrix); QFP_PUT(w.gResults);
    std::string marks;
    for (double v : w.gRowMarks.inputs) bytes(marks, v);
    marks += "|";
    for (double v : w.gRowMarks.states) bytes(marks, v);
    out.emplace_back("gRowMarks", std::move(marks));
    for (const auto& c : w.controls()) {
        std::string b;
        for (Int64 v : {c->left(), c->top(), c->width(), c->height()}) bytes(b, v);
        b += c->visible() ? "shown" : "hidden";
        b += c->enabled() ? "enabled" : "disabled";
        out.emplace_back("control " + c->name() + " " + std::to_string(c->index()), std::move(b));
    }
    put(out, "edit field text", w.editBox().text());
    QFP_PUT(gm.gChartType); QFP_PUT(gm.gMinPlotX); QFP_PUT(gm.gMaxPlotX); QFP_PUT(gm.gMinPlotY);
    QFP_PUT(gm.gMaxPlotY); QFP_PUT(gm.gMajorXMarks); QFP_PUT(gm.gMajorYMarks); QFP_PUT(gm.gMinorXMarks);
    QFP_PUT(gm.gMinorYMarks); QFP_PUT(gm.gXDecimals); QFP_PUT(gm.gYDecimals); QFP_PUT(gm.gXAxisLabel);
    QFP_PUT(gm.gYAxisLabel); QFP_PUT(gm.gGraphTitle); QFP_PUT(gm.gGraphLeft); QFP_PUT(gm.gGraphTop);
    QFP_PUT(gm.gGraphRight); QFP_PUT(gm.gGraphBottom); QFP_PUT(gm.gGraphTextHeight); QFP_PUT(gm.gXToGraph);
    QFP_PUT(gm.gYToGraph); QFP_PUT(gm.gXaxis); QFP_PUT(gm.gYaxis); QFP_PUT(gm.gFirstObs); QFP_PUT(gm.gLastObs);
    QFP_PUT(gm.gTobinMean); QFP_PUT(gm.gTobinSD); QFP_PUT(gm.gN); QFP_PUT(gm.gNumBoxes); QFP_PUT(gm.gRightMargin);
    return out;
}

#undef QFP_PUT

// The names of the fields that differ between a and b.
inline std::string changed(const State& a, const State& b) {
    std::string names;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) names += (names.empty() ? "" : ", ") + a[i].first;
    if (a.size() != b.size()) names += " (and the controls)";
    return names;
}

}  // namespace windowstate
