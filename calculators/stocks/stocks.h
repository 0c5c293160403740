#pragma once
// Routines of the stock and option calculators that the calculator table
// names: results (validate and compute through the family's arithmetic
// headers; never draw), paint (the screen and the printed page) and the main
// button's steps. First screens and radio buttons: stocks_screens.h.
#include "screens/page.h"
#include "calculators/stocks/stocks_screens.h"

class Graphics;
class MainWindow;

// Results routines.
void stockDivResults(MainWindow& w);
void stockMultiResults(MainWindow& w);
void stockPEResults(MainWindow& w);
void optionResults(MainWindow& w);

// Paint routines: draw the current screen (gWindow); also the printed page.
void paintStocks(const MainWindow& w, Graphics& g, const screens::Page& page);
void paintStocksMulti(const MainWindow& w, Graphics& g, const screens::Page& page);
void paintStocksPE(const MainWindow& w, Graphics& g, const screens::Page& page);
void paintOptions(const MainWindow& w, Graphics& g, const screens::Page& page);

// Main-button steps of each screen (<calculator>_flow.cpp).
void flowStocks(MainWindow& w);
void flowStocksMulti(MainWindow& w);
void flowStocksPE(MainWindow& w);
void flowOptions(MainWindow& w);

namespace stocks {

// The duration line at baseline 235 and the duration note under it, on the
// results screens of both dividend-discount models.
void paintDuration(const MainWindow& w, Graphics& g);

}  // namespace stocks
