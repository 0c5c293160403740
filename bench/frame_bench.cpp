// One frame per press: for each screen of each calculator, the press that
// leads there (menu choice, main button, another button, scrolling to the
// table's end) plus one full repaint of the real Qt window (offscreen), with
// the inputs of a large but accepted case. One row per screen:
// BM_Frame/<calculator>/<screen>. A frame at 60 Hz is 16.7 ms.
//
// Every iteration starts the program afresh and replays the scenario up to
// the timed press without timing it; only the press and the repaint count.
// After each step of the replay the program's pending work runs to its end
// (posted events, timers due, work it does while idle), as when a user
// pauses: a timed press follows a user who paused, unless the scenario makes
// it come straight after the step before (straight()). Text typed into a box
// must be what the box then holds: a row whose text a box cuts fails.
//
// Each row warms up once, untimed, and then times its press; a firstShot()
// row times its press as the first of its process instead (firstPressRow).
//
// With QFP_COUNT_PRESSES set, each row counts its press's instructions
// under callgrind instead (bench/press_count.h, scripts/count_presses.sh).
//
// A calculator's screens are one entry of scenarios(): its menu item, screen
// code and steps; shot("Name", window) after a press names the row that
// times that press and says which gWindow it must reach; help() is a row
// timing "Help With this Window" on the screen reached.
//
// Rows BM_Frame/<calculator>/Rows<n>/... time the same table screens at
// 1,000 and at 100,000 rows: a paint works out only the rows it shows, so the
// two sizes of a pair should take about the same time.
//
// Rows BM_Frame/<calculator>/<screen>/dirty (x86-64 with AVX) time the
// heaviest presses again with the upper halves of the vector registers left
// dirty just before the press, as library code can leave them. On CPUs that
// penalise legacy SSE code in that state these rows show whether the program
// clears it where its handlers start: with that they take as long as the
// clean rows, without it several times longer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cctype>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "bench/press_count.h"
#include "framework/qt/qt_platform.h"
#include "framework/qt/window_host.h"
#include "framework/text.h"
#include "mainwindow/main_window.h"

namespace {

// ---- Scenario steps

enum class Act {
    Menu,       // choose a menu item by Name
    Box,        // click input box `index`, type `text`
    Field,      // clear the text field where it stands, type `text`
    Okay,       // the main button
    Button,     // the control `name` (`index`) clicked: push or radio button
    ScrollEnd,  // the results scroll bar moved to its end
    ScrollMid,  // the results scroll bar moved halfway
    ClickAt,    // a click at content coordinates (x, y) = (index, y)
    Return,     // the Return key
    Shot,       // names a row timing the press before it
    Help,       // "Help With this Window", timed as the row "Help"
};

struct Step {
    Act act;
    std::string name;
    Int64 index = -1;
    std::string text;
    Int64 y = 0;
    bool straight = false;  // done straight after the step before, with no pause between
    bool first = false;     // a shot: the press timed as the first of its process
};

Step make(Act act, const std::string& name = "", Int64 index = -1, const std::string& text = "", Int64 y = 0) {
    Step s;
    s.act = act;
    s.name = name;
    s.index = index;
    s.text = text;
    s.y = y;
    return s;
}

// Not every kind of press is used by every list of scenarios.
[[maybe_unused]] Step menu(const std::string& item) { return make(Act::Menu, item); }
[[maybe_unused]] Step box(Int64 k, const std::string& text) { return make(Act::Box, "", k, text); }
[[maybe_unused]] Step field(const std::string& text) { return make(Act::Field, "", -1, text); }
[[maybe_unused]] Step okay() { return make(Act::Okay); }
[[maybe_unused]] Step button(const std::string& name, Int64 index = -1) { return make(Act::Button, name, index); }
[[maybe_unused]] Step scrollEnd() { return make(Act::ScrollEnd); }
[[maybe_unused]] Step scrollMiddle() { return make(Act::ScrollMid); }
[[maybe_unused]] Step clickAt(Int64 x, Int64 y) { return make(Act::ClickAt, "", x, "", y); }
[[maybe_unused]] Step pressReturn() { return make(Act::Return); }
// The step done straight after the one before: the events that step posted
// are delivered (its repaint among them), but no timer runs between the two,
// so that nothing the program leaves for its idle moments has been done.
[[maybe_unused]] Step straight(Step s) {
    s.straight = true;
    return s;
}
// The row `screen` times the press just before; `window` is the gWindow it
// reaches (0: any).
[[maybe_unused]] Step shot(const std::string& screen, Int64 window = 0) { return make(Act::Shot, screen, window); }
// The row `screen` times the same press as the shot before it, but as the
// first press of a session: in a process that has drawn nothing before the
// program's start, with no warm-up (see firstPressRow).
[[maybe_unused]] Step firstShot(const std::string& screen, Int64 window = 0) {
    Step s = shot(screen, window);
    s.first = true;
    return s;
}
// "Help With this Window" on the screen reached, timed as the row "Help".
[[maybe_unused]] Step help() { return make(Act::Help); }

struct Scenario {
    std::string calculator;  // the row name's middle part
    std::string menuItem;    // its menu item Name
    Int64 code;              // gProgram once chosen
    std::vector<Step> steps; // after the menu choice, timed as the "Data" row
    bool dataRow = true;     // whether the menu choice is a row of its own
};

// The same text in boxes first..last.
std::vector<Step> sameInBoxes(Int64 first, Int64 last, const std::string& text) {
    std::vector<Step> s;
    for (Int64 k = first; k <= last; ++k) s.push_back(box(k, text));
    return s;
}

// Implicit Return's cash flows typed in order: the time of flow k in box k,
// its amount in box 20 + k.
std::vector<Step> cashFlows(std::initializer_list<std::pair<const char*, const char*>> timeAndAmount) {
    std::vector<Step> s;
    Int64 k = 0;
    for (const auto& [time, amount] : timeAndAmount) {
        ++k;
        s.push_back(box(k, time));
        s.push_back(box(20 + k, amount));
    }
    return s;
}

// One round of Technical Analysis answered: the left chart, the first
// reason, "Okay".
std::vector<Step> technicalRound() { return {clickAt(150, 240), button("choiceButton", 0), okay()}; }

std::vector<Step> join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A table of `rows` rows of Annuities, Amortized Loans or Bonds: its first
// page, the page halfway and the last page. A longer figure costs more to
// draw, so the inputs keep the figures of both lengths about as wide: the
// payment or coupon is 100,000 / rows times as large, and the rates are
// small, so that the values halfway and at the end are alike; only the row
// numbers (and the years) are two digits longer in the longer table.
Scenario sizedTable(Int64 code, Int64 rows) {
    const std::string calculator[3] = {"Annuities", "AmortizedLoans", "Bonds"};
    const std::string& name = calculator[code - 13];
    const std::string screen = code == 15 ? "ReinvestTable" : "Table";
    const std::string n = std::to_string(rows);
    const std::string scaled = std::to_string(100000 / rows);
    std::vector<Step> steps;
    if (code == 13)  // 1000 or 100,000 a month at 0.01% a year
        steps = {box(1, scaled + "000"), box(2, "0"), box(3, "12"), box(4, n), box(5, "0.01"), okay(), okay()};
    if (code == 14)  // the payment on 100 million at 0.01%
        steps = {box(1, "100000000"), box(2, "0.01"), box(3, "12"), box(4, n), okay(), okay()};
    if (code == 15)  // coupons of 50 or 5,000 on 1,000 at 0.01%, reinvested at 0.01%
        steps = {box(1, "2"), box(2, n), box(3, scaled + "0"), box(4, "1000"), box(5, "0.01"), okay(), field("0.01"),
                 okay()};
    steps.insert(steps.end(), {shot(screen + "/first", 5), scrollMiddle(), shot(screen + "/middle", 5), scrollEnd(),
                               shot(screen + "/last", 5)});
    return {name + "/Rows" + n, name, code, steps, false};
}

// The large accepted cases: the longest tables (100,000 payments or coupons,
// ages 0 to 299), every cash flow box filled, 8 risky assets and a safe one.
// The entries of the longest tables: 100,000 payments of Annuities (growth
// below the rate, and above it) and of Amortized Loans.
const std::vector<Step> kAnnuities = {box(1, "1000"), box(2, "5"), box(3, "12"), box(4, "100000"), box(5, "7.25")};
const std::vector<Step> kGrowthAboveRate = {box(1, "1000"), box(2, "7.25"), box(3, "12"), box(4, "100000"),
                                            box(5, "5")};
const std::vector<Step> kAmortizedLoans = {box(1, "9999999999"), box(2, "0.5"), box(3, "12"), box(4, "100000")};

// The table straight after its results, and its last page straight after
// that, before any of the idle work that marks its rows has run: the
// table's press marks the first half of the rows, the scroll the rest.
std::vector<Step> straightAway(const std::vector<Step>& entries) {
    return join({entries, {okay(), straight(okay()), shot("TableStraightAway", 5), straight(scrollEnd()),
                           shot("LastPageStraightAway", 5)}});
}

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> list = {
        // ---- Planning
        {"Accumulating", "Accumulating", 3,
         {button("choiceButton", 3), shot("SolveFor", 1), box(1, "40"), box(2, "9999999"), box(3, "5"),
          box(5, "999999999"), okay(), shot("Results", 2), help()}},
        {"Spending", "Spending", 4,
         {box(1, "40"), box(2, "999999999"), box(3, "7"), box(4, "2"), okay(), shot("Results", 2), help()}},
        // The slowest rate solves of the two wealth plans: 1,000 years of 100
        // a month and 400 million, the rate of return or the growth rate
        // (Newton's steps on the wealth alone take some 640 to 700 steps of
        // 12,000 months).
        {"Accumulating/Years1000", "Accumulating", 3,
         {button("choiceButton", 3), box(1, "1000"), box(2, "100"), box(3, "0"), box(5, "400000000"), okay(),
          shot("Return", 2)},
         false},
        {"Accumulating/Years1000", "Accumulating", 3,
         {button("choiceButton", 2), box(1, "1000"), box(2, "100"), box(4, "0"), box(5, "400000000"), okay(),
          shot("Growth", 2)},
         false},
        {"Spending/Years1000", "Spending", 4,
         {button("choiceButton", 2), box(1, "1000"), box(2, "400000000"), box(4, "0"), box(5, "100"), okay(),
          shot("Return", 2)},
         false},
        {"Spending/Years1000", "Spending", 4,
         {button("choiceButton", 3), box(1, "1000"), box(2, "400000000"), box(3, "0"), box(5, "100"), okay(),
          shot("Growth", 2)},
         false},
        {"TaxRates", "TaxRates", 5,
         {button("choiceButton", 1), shot("Status", 1), box(1, "9999999999"), okay(), shot("Results", 2), help()}},
        {"College", "College", 6,
         {box(1, "99999"), box(2, "5"), box(3, "17"), box(4, "7500"), box(5, "7"), okay(), shot("Results", 2), help()}},
        // The longest life: from age 0 to 299.
        {"Retirement", "Retirement", 7,
         {box(1, "100000"), box(2, "40000"), box(3, "30000"), box(4, "3"), box(5, "3"), box(6, "2"), box(7, "0"),
          box(8, "65"), box(9, "299"), box(10, "6"), okay(), shot("Table/first", 2), scrollEnd(),
          shot("Table/last", 2), okay(), shot("Chart", 3), help()}},
        {"BuyLease", "BuyLease", 8,
         {box(1, "25000"), box(2, "1000"), box(3, "12"), box(4, "36"), box(5, "500"), box(6, "12500"), okay(),
          shot("Results", 2), help()}},
        // The longest mortgage: 100 years of monthly payments (the table of
        // horizons fits in one page).
        {"LoanShop", "LoanShop", 10,
         {box(1, "100000"), box(2, "7.75"), box(3, "100"), box(4, "12"), box(5, "4500"), box(6, "5000"), okay(),
          shot("Table", 2), help()}},
        // A payment that rounds to no cents against a huge negative penalty,
        // and a penalty near the largest double beside a payment of $65: at
        // no date and no rate is the net amount met, which the searches once
        // showed rate by rate over every rate up to the largest double (134
        // ms and 86 ms a press).
        {"LoanShop/Extreme", "LoanShop", 10,
         {box(1, "10607100"), box(2, "-27.8"), box(3, "100"), box(4, "1"), box(5, "0"), box(6, "-2.07e85"), okay(),
          shot("NoPayment", 2)},
         false},
        {"LoanShop/Extreme", "LoanShop", 10,
         {box(1, "80035.8"), box(2, "-11.06"), box(3, "42.8"), box(4, "1"), box(5, "14304.5"), box(6, "-4.4e306"),
          okay(), shot("HugePenalty", 2)},
         false},
        // 12,586 payments a year against a penalty near the largest double,
        // -2.67e307 in the box's eight characters: thousands of payments a
        // date, past what a payment-by-payment bound of the value's top covers
        // (9.9 ms a press before its bound in some 400 steps of the rate).
        {"LoanShop/Extreme", "LoanShop", 10,
         {box(1, "29941.49"), box(2, "13.87"), box(3, "30"), box(4, "12586"), box(5, "0"), box(6, "-267e305"), okay(),
          shot("ManyPayments", 2)},
         false},
        // Tables where most dates have no rate, each found so only after
        // searches that go on to the largest doubles: 452,108 borrowed at
        // 1,096% for 20 years with fees of 321,360 and a penalty of
        // -6.3e114, and 4.98e126 at 6.935% for 100 years with fees of
        // 4.53e126 and a penalty of -2e156 (55 and 48 million instructions a
        // press, the repaint included, when these rows were added).
        {"LoanShop/Extreme", "LoanShop", 10,
         {box(1, "452108"), box(2, "1096"), box(3, "20"), box(4, "12"), box(5, "321360"), box(6, "-6.3e114"),
          okay(), shot("SteepRate", 2)},
         false},
        {"LoanShop/Extreme", "LoanShop", 10,
         {box(1, "4.98e126"), box(2, "6.935"), box(3, "100"), box(4, "12"), box(5, "4.53e126"), box(6, "-2e156"),
          okay(), shot("HugeAmount", 2)},
         false},

        // ---- Valuation: time value
        // Ten cash flows, each amount as long as its box of five characters
        // takes.
        {"FutureValue", "FutureValue", 11,
         join({{box(1, "0"), box(11, "99999")},
               {box(2, "1"), box(12, "-2500"), box(3, "2"), box(13, "12345"), box(4, "3"), box(14, "-7654"),
                box(5, "4"), box(15, "50000"), box(6, "5"), box(16, "-1"), box(7, "6"), box(17, "88888"),
                box(8, "7"), box(18, "-3333"), box(9, "8"), box(19, "22222"), box(10, "9"), box(20, "44444")},
               {box(21, "7.25"), box(22, "10"), okay(), shot("Results", 1)}})},
        {"ImplicitReturn", "IRR", 12,
         join({{box(1, "0.5"), box(21, "35"), box(2, "1"), box(22, "35"), box(3, "1.5"), box(23, "35"),
                box(4, "2"), box(24, "35"), box(5, "2.5"), box(25, "35"), box(6, "3"), box(26, "35"),
                box(7, "3.5"), box(27, "35"), box(8, "4"), box(28, "35"), box(9, "4.5"), box(29, "35"),
                box(10, "5"), box(30, "35"), box(11, "5.5"), box(31, "35"), box(12, "6"), box(32, "35"),
                box(13, "6.5"), box(33, "35"), box(14, "7"), box(34, "35"), box(15, "7.5"), box(35, "35"),
                box(16, "8"), box(36, "35"), box(17, "8.5"), box(37, "35"), box(18, "9"), box(38, "35"),
                box(19, "9.5"), box(39, "35"), box(20, "10"), box(40, "1035"), box(41, "950")},
               {okay(), shot("Chart", 2), okay(), shot("DataAgain", 1), help()}})},
        // The widest chart: rates a hair above -100% and near the largest
        // double, every cash flow box filled; the curve takes the coarser
        // step.
        {"ImplicitReturn/Widest", "IRR", 12,
         join({{box(1, "1"), box(21, "1.79e308")},
               {box(2, "2"), box(22, "-1e-10"), box(3, "3"), box(23, "-1e-10"), box(4, "4"), box(24, "-1e-10"),
                box(5, "5"), box(25, "-1e-10"), box(6, "6"), box(26, "-1e-10"), box(7, "7"), box(27, "-1e-10"),
                box(8, "8"), box(28, "-1e-10"), box(9, "9"), box(29, "-1e-10"), box(10, "10"), box(30, "-1e-10"),
                box(11, "11"), box(31, "-1e-10"), box(12, "12"), box(32, "-1e-10"), box(13, "13"),
                box(33, "-1e-10"), box(14, "14"), box(34, "-1e-10"), box(15, "15"), box(35, "-1e-10"),
                box(16, "16"), box(36, "-1e-10"), box(17, "17"), box(37, "-1e-10"), box(18, "18"),
                box(38, "-1e-10"), box(19, "19"), box(39, "-1e-10"), box(20, "20"), box(40, "-1e-10")},
               {box(41, "100"), okay(), shot("Chart", 2)}}),
         false},
        // Amounts near the largest double that cancel now and in a year,
        // beside ordinary ones and far times: the value near 0% from the
        // flows' exact moments, the costliest stream of its kind measured.
        {"ImplicitReturn/Moments", "IRR", 12,
         join({cashFlows({{"36.58", "-6088.72"}, {"32", "7818.1"}, {"3", "617.97"}, {"19.96", "-475.27"},
                          {"-27.25", "1131.61"}, {"-38.25", "5.84"}, {"-1.7e308", "3.5"}, {"15.54", "9898.28"},
                          {"17.23", "4038.61"}, {"-24.31", "-3453.66"}, {"30", "-14266.54"}, {"17.25", "-9391.43"},
                          {"2e280", "-1e-8"}, {"22.84", "-3771.4"}, {"19.3", "1306.51"}, {"1", "5e307"},
                          {"0", "-5e307"}}),
               {box(41, "0"), okay(), shot("Chart", 2)}}),
         false},
        // The same kind of stream where the value's turns near 0% cost the
        // most to find: 1.7e308 in 1.7e308 years, -2e100 in 1e200 years
        // and amounts near the largest double that cancel within a quarter
        // of a year, beside ordinary flows.
        {"ImplicitReturn/TurnsNearZero", "IRR", 12,
         join({cashFlows({{"1.7e308", "1"}, {"1e200", "-2e100"}, {"0.5", "369.3"}, {"32.87", "11822.77"},
                          {"36", "-3843.72"}, {"0", "-1.7e308"}, {"0.25", "1.7e308"}, {"-37.75", "4314.06"},
                          {"24.19", "-2520.1"}, {"4", "11885.77"}, {"-36", "1698.48"}, {"23", "918.68"},
                          {"-17.1", "12349.34"}, {"-24.14", "6784.95"}, {"14", "-399.25"}, {"-12.91", "-2791.34"},
                          {"38", "3119.52"}}),
               {box(41, "58068"), okay(), shot("Chart", 2)}}),
         false},
        // Amounts near the largest double at times of 1e20 years and more,
        // beside ordinary flows and 8.95e306 a year ago: rates of -4.2e-304%,
        // 2e-18% and 8.7e17%, whose wide chart has all but one of its values
        // past the largest double, each told from the terms' sizes or worked
        // in MPFR.
        {"ImplicitReturn/FarTimes", "IRR", 12,
         join({cashFlows({{"4e20", "8.95e307"}, {"14.75", "-597.75"}, {"-2.86", "43.08"}, {"3e20", "-1.79e308"},
                          {"34", "-1056.22"}, {"-20", "-13470.29"}, {"5e20", "-1.79e307"}, {"5e18", "-13952.78"},
                          {"15", "4809.47"}, {"1.7e308", "0.5"}, {"-17.75", "-157.66"}, {"-1", "8.95e306"},
                          {"1e20", "-8.95e307"}, {"-2.25", "14185.47"}, {"2e20", "1.79e308"}, {"26.75", "-6002.5"}}),
               {box(41, "58068"), okay(), shot("Chart", 2), firstShot("FirstPress", 2)}}),
         false},
        // Amounts near 1e307 that nearly cancel two years ago, a thousandth
        // of a year apart, beside ordinary flows: the costliest stream found
        // of its kind, whose scan and wide chart sum its terms past the
        // largest double: told from the terms' sizes where they can, else in
        // MPFR.
        {"ImplicitReturn/PairsTwoYearsAgo", "IRR", 12,
         join({cashFlows({{"29.66", "-185.72"}, {"-20", "2287.45"}, {"27", "-5519.66"}, {"5.25", "1190.34"},
                          {"-2", "-1.124e307"}, {"-1.997", "1.124e307"}, {"-1.998", "-3.371e307"}, {"12.5", "11763.57"},
                          {"-1.999", "3.371e307"}, {"13", "1269.63"}, {"35.75", "-9955.67"}}),
               {box(41, "58068"), okay(), shot("Chart", 2)}}),
         false},
        // Twenty flows of amounts from 1e-311 to 1.7e308 at times from
        // 1e-304 to 2.3e158 years, priced at 1e308: 46.9 million
        // instructions a press when every sum past the doubles was worked in
        // long double.
        {"ImplicitReturn/TwentyFarAndTiny", "IRR", 12,
         join({cashFlows({{"1.024e-304", "-2.41e-308"}, {"-30.587368", "-1.775e307"}, {"-29", "1e308"},
                          {"32.0237234", "146.964735"}, {"2.2796e158", "8.95e307"}, {"3.64795e21", "1.7e308"},
                          {"1.49126e19", "4.633e-311"}, {"4.25", "-1.14e-302"}, {"23.2687411", "-1.2971655"},
                          {"-30.587369", "1.7749e307"}, {"21", "-864.08547"}, {"-32.43594", "-45517.964"},
                          {"8.02354623", "-1.7e308"}, {"4", "1.3627e290"}, {"-24.098592", "-52823.796"},
                          {"1.87488e19", "1e308"}, {"4.81555e19", "-7.317e161"}, {"4.8535e148", "-8253.0224"},
                          {"-29.624869", "-6.843e303"}, {"-26", "-9.45e-267"}}),
               {box(41, "1e308"), okay(), shot("Chart", 2)}}),
         false},
        // Amounts near the largest double that nearly cancel at times a
        // millionth of a year apart, beside ordinary flows: 22.4 million a
        // press when those sums were worked in long double.
        {"ImplicitReturn/NearTwins", "IRR", 12,
         join({cashFlows({{"-39.14", "807.3"}, {"-4.9386496", "-2.805e307"}, {"1.7e308", "-1.79e308"},
                          {"-4.9386487", "2.805e307"}, {"-21.07", "1.68"}, {"37.23", "542.42"}, {"2.8304e1", "1.28"},
                          {"9", "165.77"}, {"-36.68", "-1.07"}, {"37.9195417", "1.3334e308"}, {"1.354e-311", "-3805.6779"},
                          {"-25.66", "17.73"}, {"37.9185417", "-1.333e308"}}),
               {box(41, "58068"), okay(), shot("Chart", 2)}}),
         false},
        // Four runs of huge amounts at times a few thousandths of a year
        // apart, each cancelling to the fourth order, beside ordinary flows:
        // the costliest stream found (its derived sums cancel too, level
        // after level).
        {"ImplicitReturn/FourRuns", "IRR", 12,
         join({cashFlows({{"14.573", "-3.11e298"}, {"-2.69", "4.16e303"}, {"-2.65", "2.08e304"}, {"-2.67", "4.16e304"},
                          {"-2.66", "-4.16e304"}, {"14.57", "3.11e298"}, {"28", "8.42e294"}, {"-12", "214.83"},
                          {"-2.68", "-2.08e304"}, {"28.0005", "-8.42e294"}, {"28.0003", "-8.42e295"},
                          {"14.571", "-9.33e298"}, {"33.75", "224.64"}, {"28.0002", "8.42e295"},
                          {"28.0001", "-4.21e295"}, {"-2.64", "-4.16e303"}, {"28.0004", "4.21e295"},
                          {"14.572", "9.33e298"}, {"-20", "9443.43"}, {"12", "-1.18"}}),
               {box(41, "2.23"), okay(), shot("Chart", 2)}}),
         false},
        {"Annuities", "Annuities", 13,
         join({kAnnuities, {okay(), shot("Results", 2), okay(), shot("Table/first", 5), scrollEnd(),
                            shot("Table/last", 5), help()}})},
        // Growth above the rate: the terms of the sums grow, and every one
        // of the 100,000 counts.
        {"Annuities/GrowthAboveRate", "Annuities", 13,
         join({kGrowthAboveRate, {okay(), shot("Results", 2), firstShot("FirstPress", 2)}}), false},
        {"AmortizedLoans", "AmortizedLoans", 14,
         join({kAmortizedLoans,
               {okay(), shot("Results", 2), okay(), shot("Table/first", 5), scrollEnd(), shot("Table/last", 5)}})},
        {"Annuities", "Annuities", 13, straightAway(kAnnuities), false},
        {"Annuities/GrowthAboveRate", "Annuities", 13, straightAway(kGrowthAboveRate), false},
        {"AmortizedLoans", "AmortizedLoans", 14, straightAway(kAmortizedLoans), false},
        {"Bonds", "Bonds", 15,
         {box(1, "2"), box(2, "100000"), box(3, "50"), box(4, "1000"), box(5, "0.1"), okay(), shot("Results", 2),
          field("0.1"), okay(), shot("ReinvestTable/first", 5), scrollEnd(), shot("ReinvestTable/last", 5), help()}},
        // Yields of 100,000 coupons near the smallest doubles, whose
        // durations are summed as the flows' shares of the price (eight
        // characters a box): coupons of -5 units of the smallest double
        // against a price of 4e-314 (the press took 30 ms), and -30 units
        // with a root of -0.0045% that shows as 0.00%, whose duration at the
        // root took 470 ms.
        {"Bonds/Subnormal", "Bonds", 15,
         {button("choiceButton", 0), box(1, "4"), box(2, "100000"), box(3, "-25e-324"), box(4, "517e-129"),
          box(6, "4e-314"), okay(), shot("Yield", 2)},
         false},
        {"Bonds/Subnormal", "Bonds", 15,
         {button("choiceButton", 0), box(1, "1"), box(2, "100000"), box(3, "-15e-323"), box(4, "411e-320"),
          box(6, "722e-319"), okay(), shot("YieldAtZero", 2)},
         false},
        {"TermStructure", "TermStructure", 16,
         {box(1, "2"), box(2, "5"), box(3, "1"), box(4, "4"), okay(), shot("Results", 2), help()}},

        // ---- Valuation: stocks, portfolios, options
        {"Stocks", "Stocks", 17,
         {box(1, "4"), box(2, "0.50"), box(3, "4"), box(4, "10"), okay(), shot("Results", 2), help()}},
        {"StocksMulti", "StocksMulti", 18,
         {button("choiceButton", 2), shot("Stages", 1), okay(), shot("DataBoxes", 2), box(1, "1"), box(2, "5"),
          box(3, "20"), box(4, "5"), box(5, "10"), box(7, "5"), box(11, "12"), okay(), shot("Results", 3), help()}},
        // The required return of a price over the longest stages: 1,200
        // periods at 5% and 1,200 at 10%, then 0%; 1,200 periods at 50%,
        // then 0%; and four stages of 1,200 whose return lies a hair above
        // a final rate near -100%, at a price near 1e237.
        {"StocksMulti/RequiredReturn", "StocksMulti", 18,
         {button("choiceButton", 2), okay(), button("choiceButton", 0), box(1, "1"), box(2, "1200"), box(3, "5"),
          box(4, "1200"), box(5, "10"), box(7, "0"), box(12, "100"), okay(), shot("LongStages", 3)},
         false},
        {"StocksMulti/RequiredReturn", "StocksMulti", 18,
         {button("choiceButton", 1), okay(), button("choiceButton", 0), box(1, "1"), box(2, "1200"), box(3, "50"),
          box(5, "0"), box(12, "100"), okay(), shot("FastGrowth", 3)},
         false},
        {"StocksMulti/RequiredReturn", "StocksMulti", 18,
         {button("choiceButton", 4), okay(), button("choiceButton", 0), box(1, "1"), box(2, "1200"),
          box(3, "0.026498"), box(4, "1200"), box(5, "9.560644"), box(6, "1200"), box(7, "0"), box(8, "1200"),
          box(9, "4.792e-4"), box(10, "-99.995"), box(12, "2.28e237"), okay(), shot("NearFinalRate", 3)},
         false},
        {"StockPE", "StockPE", 19,
         {box(1, "10"), box(2, "3"), box(3, "5"), box(4, "5"), box(5, "20"), box(6, "20"), okay(),
          shot("Results", 1)}},
        // Five rounds of two random charts each: a chart and a reason picked,
        // then "Okay"; the fifth leads to the closing screen.
        {"Technical", "Technical", 20,
         join({{button("ColorButton", 2), shot("Example", 1), okay(), shot("Round", 2), clickAt(150, 240),
                shot("ChartPicked", 2), button("choiceButton", 0), okay(), shot("NextRound", 2)},
               technicalRound(), technicalRound(), technicalRound(), technicalRound(), {shot("Closing", 3)}})},
        // 8 risky assets and the safe one: 8 means, 8 deviations, 28
        // correlations, the safe return.
        {"MeanVariance", "MeanVariance", 21,
         join({{field("8"), okay(), shot("Grid", 2)},
               {box(1, "5"), box(2, "6"), box(3, "7"), box(4, "8"), box(5, "9"), box(6, "10"), box(7, "11"),
                box(8, "12"), box(9, "10"), box(10, "14"), box(11, "18"), box(12, "22"), box(13, "26"),
                box(14, "30"), box(15, "34"), box(16, "38")},
               sameInBoxes(17, 44, ".1"),
               {box(45, "3"), okay(), shot("Table", 3), okay(), shot("Chart", 4), help()}})},
        {"Options", "Options", 22,
         {box(1, "20.75"), box(2, "20"), box(3, "47"), box(4, "7.25"), box(5, "20.5"), okay(), shot("Results", 2),
          help()}},

        // ---- The time-value tables at two lengths
        sizedTable(13, 1000), sizedTable(13, 100000),
        sizedTable(14, 1000), sizedTable(14, 100000),
        sizedTable(15, 1000), sizedTable(15, 100000),
    };
    return list;
}

// ---- The vector state

#if defined(__x86_64__)
bool cpuHasAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}

// One 256-bit load into ymm1: its upper half now holds data.
void dirtyUpperState() {
    alignas(32) static const double lanes[4] = {1, 2, 3, 4};
    __asm__ volatile("vmovdqu %0, %%ymm1" : : "m"(lanes) : "xmm1");
}
#else
bool cpuHasAvx() { return false; }
void dirtyUpperState() {}
#endif

// The rows timed again with the upper state dirty: calculator, screen.
const std::vector<std::pair<std::string, std::string>>& dirtyRows() {
    static const std::vector<std::pair<std::string, std::string>> rows = {
#if defined(__x86_64__)
        {"Annuities", "Results"}, {"Bonds", "Results"}, {"AmortizedLoans", "Results"}, {"ImplicitReturn", "Chart"},
#endif
    };
    return rows;
}

// ---- The program in the real Qt window

// CPU time of this thread: less disturbed than the wall clock when other
// work shares the machine.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void drainEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The events a press posts, the repaint among them, delivered without
// passing the event loop: no timer runs, so that work the press leaves for
// the program's idle moments (a table's row marks) is not counted in it.
void deliverPosted() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The most passes of the event loop a pause may take: far more than any
// work the program leaves for while it is idle needs.
constexpr int kIdlePasses = 100000;

// Counts the events delivered to any object of the program: a pass of the
// event loop that delivers none found nothing to do. (Whether the event
// dispatcher reports a pass that did something differs between dispatchers.)
class EventTally : public QObject {
public:
    long events = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++events;
        return false;
    }
};

// What the program does while a user pauses: the posted events, then every
// timer due (a zero-interval timer runs idle work a slice at a time), pass
// after pass of the event loop until one delivers no event. False when the
// program was still busy after kIdlePasses passes.
bool settle() {
    drainEvents();
    EventTally tally;
    QCoreApplication::instance()->installEventFilter(&tally);
    bool idle = false;
    for (int pass = 0; pass < kIdlePasses && !idle; ++pass) {
        const long before = tally.events;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        idle = tally.events == before;
    }
    QCoreApplication::instance()->removeEventFilter(&tally);
    return idle;
}

class QtProgram {
public:
    QtProgram() : previous_(setPlatform(&platform_)), previousMenus_(setMenuCommands(&menus_)) {
        platform_.errorReporter = [this](const std::string& detail) { errors.push_back(detail); };
        platform_.urlOpener = [](const std::string&) {};
        platform_.printerFactory = [] { return std::unique_ptr<QPrinter>(); };
    }
    ~QtProgram() {
        resetApplication();
        drainEvents();
        setMenuCommands(previousMenus_);
        setPlatform(previous_);
    }
    QtProgram(const QtProgram&) = delete;
    QtProgram& operator=(const QtProgram&) = delete;

    void restart() {
        resetApplication();
        drainEvents();
        errors.clear();
        // The same random charts in every replay.
        seedRnd(20);
        _EarlyStartup();
        _LateStartup();
        if (WindowHost* h = host())
            if (QWindow* handle = h->windowHandle()) handle->requestActivate();
        // The first frame, then the pause a user takes before the first
        // press, in which the program does what it leaves for after its
        // first frame.
        drainEvents();
        settle();
    }

    MainWindow& window() { return shared::MainWindow(); }
    WindowHost* host() { return platform_.hostFor(window()); }
    QWidget* widget(const std::string& name, Int64 index = -1) {
        Control* c = window().findControl(name, index);
        WindowHost* h = host();
        return c && h ? h->widgetFor(*c) : nullptr;
    }

    // Performs one step without waiting for the events it posts; false when
    // it could not be done (a hidden button, an unknown item, text the box
    // would not take whole: refusal() says why).
    bool perform(const Step& s) {
        refusal_.clear();
        WindowHost* h = host();
        if (!h) return false;
        MainWindow& w = window();
        switch (s.act) {
        case Act::Menu: {
            QAction* action = h->actionFor(s.name);
            if (!action) return false;
            h->enableMenus();
            if (!action->isEnabled()) return false;
            action->trigger();
            return true;
        }
        case Act::Box:
            if (w.gBoxNumber != s.index) {
                click(w.gBoxLeft(s.index) + w.gWidth / 2, w.gBoxTop(s.index) + w.gHeight / 2);
                drainEvents();
            }
            if (w.gBoxNumber != s.index) {
                refusal_ = "box " + std::to_string(s.index) + " was not reached";
                return false;
            }
            return type(s.text, false);
        case Act::Field:
            return type(s.text, true);
        case Act::Okay:
            return push(widget("OkayButton"));
        case Act::Button:
            return push(widget(s.name, s.index));
        case Act::ScrollEnd:
        case Act::ScrollMid: {
            auto* bar = qobject_cast<QScrollBar*>(widget("ResultsScrollBar"));
            if (!bar || !bar->isVisible()) return false;
            const int middle = bar->minimum() + (bar->maximum() - bar->minimum()) / 2;
            bar->setValue(s.act == Act::ScrollEnd ? bar->maximum() : middle);
            return true;
        }
        case Act::ClickAt:
            click(s.index, s.y);
            return true;
        case Act::Return: {
            QWidget* target = QApplication::focusWidget();
            if (!target || target->window() != h) target = h;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(target, &release);
            return true;
        }
        case Act::Help:
            return perform(menu("WindowHelp"));
        case Act::Shot:
            return true;
        }
        return false;
    }

    // The step (with the upper vector state dirtied first when `dirty`),
    // then one full repaint of the window's content; the seconds
    // taken, or a negative number when the step could not be done. Kept out
    // of line, so that a profiler can count the timed part alone (valgrind
    // --tool=callgrind --toggle-collect='*QtProgram::timed*'). A `counted`
    // press is one that callgrind counts when asked to (bench/press_count.h).
    [[gnu::noinline]] double timed(const Step& s, bool dirty, bool counted) {
        const presscount::CountedPress press(counted);
        const int paintsBefore = host() ? host()->paintCount() : 0;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadSeconds();
        if (dirty) dirtyUpperState();
        if (!perform(s)) return -1;
        WindowHost* h = host();
        if (!h) return -1;
        // The whole content marked for painting with whatever the press asked
        // for: one frame, painted when the posted update arrives.
        h->content()->update();
        deliverPosted();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        cpuSeconds = threadSeconds() - cpuStart;
        paints = h->paintCount() - paintsBefore;
        return took.count();
    }

    // Why the last step could not be done, after ": "; empty when it was.
    std::string refusal() const { return refusal_.empty() ? "" : ": " + refusal_; }

    std::vector<std::string> errors;
    // Of the last timed step: the paints it caused and its thread CPU time.
    int paints = 0;
    double cpuSeconds = 0;

private:
    void click(Int64 x, Int64 y) {
        QWidget* content = host()->content();
        const QPoint at(static_cast<int>(x), static_cast<int>(y));
        QWidget* target = content->childAt(at);
        if (!target) target = content;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(content, at));
    }

    bool push(QWidget* widget) {
        if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
        // A radio button answers on its circle, at its left.
        if (qobject_cast<QRadioButton*>(widget))
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, widget->height() / 2));
        else
            QTest::mouseClick(widget, Qt::LeftButton);
        return true;
    }

    // Types the text into the field, whose text was selected (or cleared
    // first), so that the field holds the text alone; false when it does
    // not, as where the field takes fewer characters: a row would measure
    // other entries than it says.
    bool type(const std::string& text, bool clearFirst) {
        auto* edit = qobject_cast<QLineEdit*>(widget("editBox"));
        if (!edit || !edit->isVisible()) {
            refusal_ = "no text field to type into";
            return false;
        }
        if (clearFirst) edit->clear();
        const QString typed = QString::fromStdString(text);
        QTest::keyClicks(edit, typed);
        if (edit->text() != typed) {
            refusal_ = "typed \"" + text + "\", the field holds \"" + edit->text().toStdString() + "\"";
            return false;
        }
        return true;
    }

    QtPlatform platform_;
    std::string refusal_;
    Platform* previous_;
    AppMenuCommands menus_;
    MenuCommands* previousMenus_;
};

// ---- Rows

// One row: the step it times (its index in the scenario's steps; -1 for the
// menu choice) and what that press must reach.
struct Row {
    std::string screen;
    std::ptrdiff_t timed;
    Int64 window;  // gWindow afterwards (0: any)
    bool help;     // the Help screen (code 2) instead of the calculator's
    bool dirty = false;  // the upper vector state dirtied just before the press
    bool first = false;  // the first press of its process, not warmed up
};

std::vector<Row> rowsOf(const Scenario& sc) {
    std::vector<Row> rows;
    if (sc.dataRow) rows.push_back({"Data", -1, 1, false});
    for (std::size_t i = 0; i < sc.steps.size(); ++i) {
        const auto at = static_cast<std::ptrdiff_t>(i);
        if (sc.steps[i].act == Act::Shot) {
            // The press before: a first-press shot follows its plain one.
            std::ptrdiff_t press = at - 1;
            while (press >= 0 && sc.steps[static_cast<std::size_t>(press)].act == Act::Shot) --press;
            rows.push_back({sc.steps[i].name, press, sc.steps[i].index, false, false, sc.steps[i].first});
        }
        if (sc.steps[i].act == Act::Help) rows.push_back({"Help", at, 0, true});
    }
    for (const auto& [calculator, screen] : dirtyRows()) {
        if (calculator != sc.calculator) continue;
        for (std::size_t k = 0, n = rows.size(); k < n; ++k) {
            if (rows[k].screen != screen) continue;
            Row dirty = rows[k];
            dirty.screen += "/dirty";
            dirty.dirty = true;
            rows.push_back(dirty);
        }
    }
    return rows;
}

// Replays the scenario up to the row's press, untimed; then times that press
// and the repaint. Negative when a step failed or the screen reached is not
// the one expected.
double runOnce(QtProgram& p, const Scenario& sc, const Row& row, std::string& why, bool counted) {
    p.restart();
    std::vector<Step> steps;
    steps.push_back(menu(sc.menuItem));
    steps.insert(steps.end(), sc.steps.begin(), sc.steps.begin() + row.timed + 1);
    // steps.back() is the timed press.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (steps[i].act == Act::Shot) continue;
        if (!p.perform(steps[i])) {
            why = "step " + std::to_string(i) + " could not be done" + p.refusal();
            return -1;
        }
        std::size_t following = i + 1;
        while (steps[following].act == Act::Shot) ++following;
        if (steps[following].straight) {
            // No pause: what the step left for the idle moments waits.
            const bool pending = p.window().idleWorkPending();
            deliverPosted();
            if (pending && !p.window().idleWorkPending()) {
                why = "the idle work ran before step " + std::to_string(following);
                return -1;
            }
        } else if (!settle()) {
            why = "still busy after step " + std::to_string(i);
            return -1;
        }
    }
    const double s = p.timed(steps.back(), row.dirty, counted);
    if (s < 0) {
        why = "the timed press could not be done" + p.refusal();
        return -1;
    }
    MainWindow& w = p.window();
    const Int64 code = row.help ? 2 : sc.code;
    if (w.gProgram != code) {
        why = "screen code " + std::to_string(w.gProgram);
        return -1;
    }
    if (row.timed >= 0 && !row.help && w.gCheck > 0) {
        why = "rejected on box " + std::to_string(w.gCheck) + ": " + w.gWarning;
        return -1;
    }
    if (row.window > 0 && w.gWindow != row.window) {
        why = "reached screen " + std::to_string(w.gWindow) + ": " + w.gWarning;
        return -1;
    }
    if (!p.errors.empty()) {
        why = "error report: " + p.errors.front();
        return -1;
    }
    return s;
}

// With QFP_FRAME_SHOTS naming a folder, each row keeps the picture of its
// screen there, so that two builds can be compared pixel for pixel.
void keepPicture(QtProgram& p, const std::string& row) {
    const char* dir = std::getenv("QFP_FRAME_SHOTS");
    WindowHost* h = p.host();
    if (!dir || !h) return;
    std::string file = row;
    std::replace(file.begin(), file.end(), '/', '_');
    h->content()->grab().toImage().save(QString::fromStdString(std::string(dir) + "/" + file + ".png"));
}

// Whether this process has opened a font yet: FreeType maps each font file
// it opens, so that any text drawn or measured leaves one in the mappings.
bool anyFontOpened() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    for (int n = 0; n < 1000000 && std::getline(maps, line); ++n) {
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const char* ext : {".ttf", ".otf", ".ttc", ".otc", ".pfb", ".pfa", ".pcf", ".pcf.gz", ".woff", ".woff2"})
            if (lower.ends_with(ext)) return true;
    }
    return false;
}

// A frame row: its press timed after one untimed warm-up. A first press
// has none: what the program loads on first use (font engines, glyphs)
// is paid by the first press that needs it, unless the program loaded it in
// the idle time after its first frame. A warm-up run would hide that, and so
// would any row run before in the same process, as fonts and glyphs stay
// loaded for the process's life: so the row runs no warm-up, times a single
// press, and refuses to run unless this process has opened no font yet (run
// it alone: --benchmark_filter=<its name>, or scripts/count_presses.sh,
// which counts each row in a process of its own, and a first press once a
// process). Up to the press the replay is every row's: the program started
// in the window, each step followed by a pause in which its idle work ends.
void frameRow(benchmark::State& state, const Scenario& sc, const Row& row, const std::string& name) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        state.SkipWithError("needs the QApplication of bench_main.cpp");
        return;
    }
    if (row.first && presscount::requested() > 1) {
        state.SkipWithError("a first press happens once a process: count one (count_presses.sh runs one a process)");
        return;
    }
    if (row.first && anyFontOpened()) {
        state.SkipWithError("this process has drawn text before: run the row alone (--benchmark_filter=its name)");
        return;
    }
    if (row.dirty && !cpuHasAvx()) {
        state.SkipWithError("needs a CPU with AVX");
        return;
    }
    if (!presscount::canCount(state)) return;
    QtProgram program;
    std::string why;
    if (!row.first) {
        // Fonts, styles and caches warmed once, untimed.
        if (runOnce(program, sc, row, why, false) < 0) {
            state.SkipWithError(why.c_str());
            return;
        }
        // A dirty row shows the same screen as its clean one.
        if (!row.dirty) keepPicture(program, name);
    }
    double worst = 0, cpu = 0;
    for (auto _ : state) {
        const double s = runOnce(program, sc, row, why, true);
        if (s < 0) {
            state.SkipWithError(why.c_str());
            break;
        }
        worst = std::max(worst, s);
        cpu += program.cpuSeconds;
        state.SetIterationTime(s);
    }
    if (row.first) keepPicture(program, name);
    state.counters["max_ms"] = 1000 * worst;
    state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["paints"] = program.paints;
}

// Each replay restarts the program: a fixed, modest number of iterations
// keeps the whole group to a few minutes. Counting instructions, which do not
// vary from one press to the next as times do, needs fewer.
const benchmark::IterationCount kIterations = presscount::requested() > 0 ? presscount::requested() : 20;

[[maybe_unused]] const bool registered = [] {
    for (const Scenario& sc : scenarios()) {
        for (const Row& row : rowsOf(sc)) {
            const std::string name = "BM_Frame/" + sc.calculator + "/" + row.screen;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&sc, row, name](benchmark::State& st) { frameRow(st, sc, row, name); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(row.first ? 1 : kIterations);
        }
    }
    return true;
}();

}  // namespace
