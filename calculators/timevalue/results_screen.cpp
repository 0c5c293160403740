/*
 * Takes a level-payment calculator from its data screen to its results screen, then places and
 * draws what lies under the answers. enterResults validates, then lays out the opening and note
 * blocks; placeNotes must run before paint, since it fixes the y of the duration lines and the
 * note blocks.
 */
#include "calculators/timevalue/results_screen.h"

#include "flow/okay_button.h"
#include "flow/result_blocks.h"
#include "mainwindow/main_window.h"
#include "screens/text_layout.h"

namespace timevalue {

bool enterResults(MainWindow& w, void (*results)(MainWindow&), Int64 stripTop,
                  std::initializer_list<std::string> opening, std::initializer_list<NoteBlock> notes) {
    // On rejection nothing is laid out and gWindow is left unchanged.
    if (!flow::validationStep(w, results)) {
        flow::rejectionStep(w, stripTop);
        return false;
    }
    w.gBoxShow = 0;
    const Int64 right = w.width() - 30;
    flowblocks::layOut(w, 2, w.gLast(1) + 1, opening, 30, right, 32, 15, 50);
    Int64 block = 2;
    for (const NoteBlock& b : notes) {
        // Each note block's lines are numbered on from the previous block's last line.
        flowblocks::layOut(w, block + 1, w.gLast(block) + 1, b.lines, 30, right, b.firstY, 15, b.indent);
        ++block;
    }
    w.gWindow = 2;
    return true;
}

void placeNotes(MainWindow& w, Int64 durationLine, Int64 gap, Int64 lastBlock) {
    for (Int64 i = w.gDurFirst; i <= w.gDurLast; ++i) {
        w.gDurLeft(i) = 30;
        w.gDurY(i) = durationLine + 15 * i;
    }
    Int64 above = w.gDurY(w.gDurLast);
    for (Int64 b = 3; b <= lastBlock; ++b) {
        for (Int64 i = w.gFirst(b); i <= w.gLast(b); ++i) w.gY(i) = above + gap + 15 * (i - w.gFirst(b));
        above = w.gY(w.gLast(b));
    }
}

void paintDurationNote(const MainWindow& w, Graphics& g) {
    for (Int64 i = w.gDurFirst; i <= w.gDurLast; ++i)
        screens::textPrinter(w, g, w.gDurMsg(i), w.gDurLeft(i), w.gDurRight(i), w.gDurY(i), w.gDurJustify(i));
}

}  // namespace timevalue
