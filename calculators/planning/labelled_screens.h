#pragma once
// Drawing shared by Retirement Planner, Buy or Lease a Car? and Loan
// Shopper: a data screen of labelled boxes, and a four-column table of
// right-aligned cells.
#include <string>

#include "mainwindow/main_window.h"
#include "screens/boxes.h"
#include "screens/page.h"
#include "screens/text_layout.h"

namespace planning {

// A data screen under the description ending at baseline L: each box's
// label at gXpixel on its row, 15 pixels below the box's top, the boxes,
// and the warning of a rejected input under them.
template <std::size_t N>
void paintLabelledBoxes(const MainWindow& w, Graphics& g, const screens::Page& page, Int64 L,
                        const char* const (&labels)[N]) {
    for (std::size_t k = 0; k < N; ++k)
        screens::textPrinter(w, g, labels[k], w.gXpixel, w.width(), L + 35 + 30 * static_cast<Int64>(k), 0);
    screens::showBoxes(w, g, page);
    if (w.gCheck >= 0) screens::printWarning(w, g, w.gMaxY + 30);
}

// A table of four right-aligned columns from x = gXpixel, which stands 75
// pixels further left on paper.
class FourColumnTable {
public:
    FourColumnTable(const MainWindow& w, Graphics& g, const screens::Page& page);

    // The two header lines at baselines y and y + 15.
    void heads(Int64 y, const char* const (&text)[4][2]);
    // Text right-aligned at the right edge of column c (0 to 3), within the
    // column's room.
    void cell(int c, const std::string& s, Int64 y);

private:
    static constexpr Int64 kPaperShift = 75;
    const MainWindow& w_;
    Graphics& g_;
    Int64 left_;
};

}  // namespace planning
