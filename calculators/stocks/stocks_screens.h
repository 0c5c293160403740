#pragma once
// Screen routines of the three Stocks calculators that the calculator table
// names: first screens and radio buttons.
#include "framework/checked.h"

class MainWindow;

namespace stocks {

// Stocks (Dividend-Discount): growth rate, required return or price.
void stocksDividendChoice(MainWindow& w, Int64 index);

// Stocks (Multi-Stage): the two questions, then the stage's solve-for.
void stocksMultiFirstScreen(MainWindow& w);
void stocksMultiChoice(MainWindow& w, Int64 index);

// Stocks (Price/Earnings): one box column.
void stockPEFirstScreen(MainWindow& w);

}  // namespace stocks
