#pragma once
// The routines of the stock and option calculators that the calculator table
// names: results (validate and compute, never draw), paint (the screen and
// the printed page) and the main button's flow.
class MainWindow;
class Graphics;

namespace stocks {

// Stocks (Dividend-Discount)
void stockDivResults(MainWindow& w);
void paintStocks(MainWindow& w, Graphics& g);
void stocksDividendOkay(MainWindow& w);

// The duration line at baseline 235 and the duration note under it, on the
// results screens of both dividend-discount models.
void paintDuration(MainWindow& w, Graphics& g);

// Stocks (Multi-Stage)
void stockMultiResults(MainWindow& w);
void paintStocksMulti(MainWindow& w, Graphics& g);
void stocksMultiOkay(MainWindow& w);

// Stocks (Price/Earnings)
void stockPEResults(MainWindow& w);
void paintStocksPE(MainWindow& w, Graphics& g);
void stockPEOkay(MainWindow& w);

// Options
void optionResults(MainWindow& w);
void paintOptions(MainWindow& w, Graphics& g);
void optionsOkay(MainWindow& w);

}  // namespace stocks
