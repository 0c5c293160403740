#include "calculators/planning/income_taxes.h"
#include "calculators/planning/planning_flow.h"
#include "calculators/table.h"
#include "mainwindow/main_window.h"
#include "screens/first_screen.h"

void planning::taxesFirstScreen(MainWindow& w) {
    screens::boxColumnScreen(w, {calc::TaxRates, 20, 30, 1, 0, {{0, 40, 60}, {1, 280, 60}, {2, 40, 90}, {3, 280, 90}}, 0, 0});
    // A rejected income's warning goes under the filing statuses.
    w.gMaxY = taxesDataBottom(w, screens::Page::screen().textSize);
}

// "Okay" computes the tax for the status chosen; "Data" leads back to the
// income and the four filing statuses.
void planning::flowTaxes(MainWindow& w) { twoScreenOkay(w, {taxResults, assumptionsBlock, 3, false}); }
