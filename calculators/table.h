#pragma once
// The calculator table: one row per screen code, read by every dispatcher
// (paint, main button, secondary buttons, solve-for choice, printing, menus,
// first screen, doAgain, box width and format, chart overlay, description
// and help texts).
// Adding a calculator means adding its row in calculators/table.cpp.
#include <vector>

#include "calculators/texts.h"
#include "charts/graph_module.h"
#include "framework/checked.h"
#include "screens/page.h"

class MainWindow;
class Graphics;

namespace calc {

// Screen codes. gProgram holds them; the numbers are part of the state.
enum Code : Int64 {
    None = 0,
    About = 1,
    Help = 2,
    Accumulating = 3,
    Spending = 4,
    TaxRates = 5,
    College = 6,
    Retirement = 7,
    BuyLease = 8,
    LoanShop = 10,
    FutureValue = 11,
    IRR = 12,
    Annuities = 13,
    AmortizedLoans = 14,
    Bonds = 15,
    TermStructure = 16,
    Stocks = 17,
    StocksMulti = 18,
    StockPE = 19,
    Technical = 20,
    MeanVariance = 21,
    Options = 22,
};

// Which menu holds a calculator's command.
enum class Menu { None, Planning, Valuation };

// One screen code. A null routine means: nothing happens there.
struct Row {
    Int64 code = None;
    // The menu command: item Name, menu and text; the window title it sets.
    // Every calculator has one and nothing else does: Menu::None marks the
    // empty row, About and Help (isCalculator reads it).
    const char* menuItem = "";
    Menu menu = Menu::None;
    const char* menuText = "";
    const char* title = "";
    // Its words, in <calculator>_texts.cpp beside its code. The description
    // text that opens its first screen; `cashFlows`, the number of cash flows
    // its grid holds, is used only by the cash-flow grids.
    Lines (*description)(Int64 cashFlows) = nullptr;
    // The help texts of its screens.
    const HelpTexts& (*help)() = nullptr;
    // Which of its help texts the Help screen shows; null: the one of the
    // screen number gWindow.
    Int64 (*helpScreen)(const MainWindow&) = nullptr;
    // First screen, after startProgram's shared part (buttons reset,
    // gWindow 1): description, boxes, radio buttons, registers.
    void (*firstScreen)(MainWindow&) = nullptr;
    // Validates and computes; never draws.
    void (*results)(MainWindow&) = nullptr;
    // Draws the current screen (gWindow) of the calculator on the surface
    // page describes; only reads the window.
    void (*paint)(const MainWindow&, Graphics&, const screens::Page&) = nullptr;
    // The main button ("Okay" and its other captions).
    void (*okay)(MainWindow&) = nullptr;
    // ColorButton(index): "Data" and the other secondary buttons.
    void (*secondary)(MainWindow&, Int64 index) = nullptr;
    // choiceButton(index): the solve-for choice and the plain choices.
    void (*choice)(MainWindow&, Int64 index) = nullptr;
    // Draws the printed page; null: the Print command does nothing.
    void (*print)(const MainWindow&, Graphics&, const screens::Page&) = nullptr;
    // A click in the content outside the input boxes (before them).
    void (*mouseDown)(MainWindow&, Int64 x, Int64 y) = nullptr;
    // The overlay its charts draw; null: none.
    ChartOverlay (*overlay)(const MainWindow&) = nullptr;
    // Screen that doAgain ("Data") returns to.
    Int64 dataWindow = 1;
    // Width of the column boxes and the digits the field takes.
    Int64 boxWidth = 70;
    Int64 boxDigits = 8;
    // Decimals shown in a box.
    Int64 boxDecimals = 2;
    // Its results screens end with the duration note.
    bool durationNote = false;
};

// Every row, in menu order within each menu.
const std::vector<Row>& table();
// The row of `code`; the empty row of code 0 for an unknown code.
const Row& row(Int64 code);
// Whether `code` is a calculator's: a screen a Planning or Valuation command
// starts, not the empty screen, About, Help or an unknown code. Codes say
// nothing by their order.
bool isCalculator(Int64 code);
// The chart overlay of the calculator on screen in w.
ChartOverlay screenOverlay(const MainWindow& w);

}  // namespace calc
