#pragma once
// Routines of the time-value calculators that the calculator table names:
// results, paint and main-button flow.
#include "screens/page.h"
#include "charts/graph_module.h"
#include "framework/checked.h"

class Graphics;
class MainWindow;

// Results routines: read the boxes, validate, compute (through the family's
// arithmetic headers) and write the window's fields; never draw.
void FVresults(MainWindow& w);
void IRRResults(MainWindow& w);
void annuityResults(MainWindow& w);
void loanResults(MainWindow& w);
void bondResults(MainWindow& w);
void TermStructureResults(MainWindow& w);

// Paint routines: draw the current screen (gWindow); also the printed page.
void paintFutureValue(const MainWindow& w, Graphics& g, const screens::Page& page);
void paintIRR(const MainWindow& w, Graphics& g, const screens::Page& page);
void paintAnnuities(const MainWindow& w, Graphics& g, const screens::Page& page);
void paintAmortized(const MainWindow& w, Graphics& g, const screens::Page& page);
void paintBonds(const MainWindow& w, Graphics& g, const screens::Page& page);
void paintTermStructure(const MainWindow& w, Graphics& g, const screens::Page& page);

// Main-button steps of each screen (<calculator>_flow.cpp).
void flowFutureValue(MainWindow& w);
void flowIRR(MainWindow& w);
void flowAnnuities(MainWindow& w);
void flowAmortized(MainWindow& w);
void flowBonds(MainWindow& w);
void flowTermStructure(MainWindow& w);

namespace timevalue {

// First screens of the two cash-flow grids.
void futureValueFirstScreen(MainWindow& w);
void irrFirstScreen(MainWindow& w);

// "Data" from a results or table screen back to the data screen.
void annuitiesData(MainWindow& w, Int64 index);
void amortizedData(MainWindow& w, Int64 index);
void bondsData(MainWindow& w, Int64 index);

// What the results screen (2) shows under its answers, placed when the
// screen opens: the duration note and the note blocks (Bonds also moves the
// entry field beside its rate's label).
void placeAnnuityNotes(MainWindow& w);
void placeLoanNotes(MainWindow& w);
void placeBondNotes(MainWindow& w);

// Implicit Return's chart draws the price as a line.
ChartOverlay irrOverlay(const MainWindow& w);

}  // namespace timevalue
