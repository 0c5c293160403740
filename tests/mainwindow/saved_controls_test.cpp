// The saved-controls record: what it stores, what closing hides, and what
// restoring brings back.
#include <gtest/gtest.h>

#include "app/app.h"
#include "framework/testing/recording.h"
#include "mainwindow/main_window.h"
#include "mainwindow/shell.h"

namespace {

class SavedControls : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        _EarlyStartup();
        _LateStartup();
    }
    void TearDown() override { resetApplication(); }
    MainWindow& w() { return shared::MainWindow(); }
    ScopedTestPlatform tp;
};

// Every entry starts at 7, so each one the record writes, zeros included, can be seen to be
// overwritten.
TEST_F(SavedControls, RecordHoldsVisibilityPlaceCaptionEnablingAndTitle) {
    MainWindow& m = w();
    for (Int64 k = 1; k <= 21; ++k) m.gControlStatus(k) = 7;  // an old record
    m.ColorButton(2).setVisible(true);
    m.choiceButton(0).setVisible(true);
    m.choiceButton(8).setVisible(true);
    m.OkayButton().setVisible(true);
    m.OkayButton().setLeft(495);
    m.OkayButton().setWidth(75);
    m.OkayButton().setCaption("Table");
    m.editBox().setVisible(true);
    m.GroupBox1(0).setEnabled(false);
    m.GroupBox1(2).setEnabled(false);
    m.setTitle("Annuities");

    App().recordControls();
    //                          1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16   17  18 19 20 21
    const Int64 expected[22] = {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 495, 75, 0, 1, 0};
    for (Int64 k = 1; k <= 21; ++k) EXPECT_EQ(m.gControlStatus(k), expected[k]) << "entry " << k;
    EXPECT_EQ(m.gControlMsg, "Table");
    EXPECT_EQ(m.gControlTitle, "Annuities");
}

// closeControls hides every control and disables the three group boxes, but leaves values,
// captions, text, group visibility and the Okay button's enabling as they were.
TEST_F(SavedControls, CloseHidesAndDisablesAndChangesNothingElse) {
    MainWindow& m = w();
    m.GroupBox1(1).setVisible(true);
    m.OkayButton().setVisible(true);
    m.OkayButton().setCaption("Graph");
    m.ColorButton(0).setVisible(true);
    m.choiceButton(3).setVisible(true);
    m.choiceButton(3).setValue(true);
    m.ResultsScrollBar().setVisible(true);
    m.ResultsScrollBar().setValue(4);
    m.editBox().setVisible(true);
    m.editBox().setText("3");

    mainwindow::closeControls(m);
    EXPECT_FALSE(m.OkayButton().visible());
    EXPECT_FALSE(m.ColorButton(0).visible());
    EXPECT_FALSE(m.choiceButton(3).visible());
    EXPECT_FALSE(m.ResultsScrollBar().visible());
    EXPECT_FALSE(m.editBox().visible());
    for (Int64 i = 0; i <= 2; ++i) EXPECT_FALSE(m.GroupBox1(i).enabled());
    EXPECT_TRUE(m.GroupBox1(1).visible());
    EXPECT_EQ(m.OkayButton().caption(), "Graph");
    EXPECT_TRUE(m.choiceButton(3).value());
    EXPECT_EQ(m.ResultsScrollBar().value(), 4);
    EXPECT_EQ(m.editBox().text(), "3");
    EXPECT_TRUE(m.OkayButton().enabled());
}

// This follows the Help command's steps: remember the calculator, take the record, close the
// controls, then show Help's own Okay button; restoreWindow must take gProgram from gPrevProgram
// and bring back the recorded button, title and one repaint.
TEST_F(SavedControls, RestoreAfterHelpPutsTheMainButtonBack) {
    MainWindow& m = w();
    m.gProgram = 15;
    m.setTitle("Bonds");
    m.OkayButton().setVisible(true);
    m.OkayButton().setCaption("Reinvest");
    m.OkayButton().setLeft(470);
    m.OkayButton().setWidth(100);
    m.ColorButton(0).setVisible(true);

    // What the Help command does around the record.
    m.gPrevProgram = 15;
    m.gProgram = 2;
    App().recordControls();
    mainwindow::closeControls(m);
    m.setTitle("Help");
    m.OkayButton().setCaption("Okay");
    m.OkayButton().setLeft(m.width() - 70);
    m.OkayButton().setWidth(60);
    m.OkayButton().setVisible(true);

    tp.platform.invalidations.clear();
    mainwindow::restoreWindow(m);
    EXPECT_EQ(m.gProgram, 15);
    EXPECT_TRUE(m.OkayButton().visible());
    EXPECT_EQ(m.OkayButton().caption(), "Reinvest");
    EXPECT_EQ(m.OkayButton().left(), 470);
    EXPECT_EQ(m.OkayButton().width(), 100);
    EXPECT_TRUE(m.ColorButton(0).visible());
    EXPECT_EQ(m.title(), "Bonds");
    EXPECT_EQ(tp.platform.invalidations.size(), 1u);
}

// With a record taken while nothing showed, restoring hides the Okay button, leaves the other
// controls shown by hand as they are, and gives focus to no field.
TEST_F(SavedControls, RestoreHidesOnlyTheMainButtonAndFocusesOnlyARecordedField) {
    MainWindow& m = w();
    m.gPrevProgram = 13;
    App().recordControls();  // nothing was visible
    m.ColorButton(1).setVisible(true);
    m.editBox().setVisible(true);
    m.OkayButton().setVisible(true);
    m.setFocusTo(nullptr);

    mainwindow::restoreWindow(m);
    EXPECT_FALSE(m.OkayButton().visible());
    EXPECT_TRUE(m.ColorButton(1).visible());  // an entry of 0 changes nothing
    EXPECT_TRUE(m.editBox().visible());
    EXPECT_EQ(m.focusedControl(), nullptr);
}

}  // namespace
