// User input through the Qt widgets: the text field's limit, Return on the
// default button, radio buttons, the scroll bar, clicks and keys on the
// window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "tests/support/gui_harness.h"

namespace {

std::string shown(QLineEdit* e) { return e->text().toStdString(); }

class InputGui : public ::testing::Test {
protected:
    gui::Harness& h = gui::Harness::start();
    MainWindow& w = h.window();
};

TEST_F(InputGui, LimitTextLimitsTypingButKeepsProgramTextWhole) {
    TextField& field = w.editBox();
    field.setVisible(true);
    field.setLimitText(2);
    h.typeIntoEditBox("12345");
    EXPECT_EQ(field.text(), "12");
    EXPECT_EQ(shown(h.editBox()), "12");

    field.setText("123456");
    EXPECT_EQ(shown(h.editBox()), "123456");
    h.editBox()->end(false);
    h.typeIntoEditBox("7");
    EXPECT_EQ(field.text(), "123456");
    EXPECT_EQ(shown(h.editBox()), "123456");
    // Shortening it keeps the rest, not just the first two characters.
    QTest::keyClick(h.editBox(), Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "12345");
    EXPECT_EQ(shown(h.editBox()), "12345");

    field.setText("");
    field.setLimitText(0);
    h.typeIntoEditBox("1234567890");
    EXPECT_EQ(field.text(), "1234567890");
}

TEST_F(InputGui, ReturnPressesTheOkayButtonOnlyWhenVisibleAndEnabled) {
    int pushes = 0;
    PushButton& ok = w.OkayButton();
    ok.action = [&pushes](PushButton&) { ++pushes; };

    ok.setVisible(false);
    h.pressReturn();
    EXPECT_EQ(pushes, 0);

    ok.setVisible(true);
    ok.setEnabled(false);
    h.pressReturn();
    EXPECT_EQ(pushes, 0);

    ok.setEnabled(true);
    h.pressReturn();
    EXPECT_EQ(pushes, 1);

    // Also while the user is typing in the text field.
    w.editBox().setVisible(true);
    QTest::keyClick(h.editBox(), Qt::Key_Return);
    EXPECT_EQ(pushes, 2);
    QTest::keyClick(h.editBox(), Qt::Key_Enter);
    EXPECT_EQ(pushes, 3);
}

TEST_F(InputGui, ControlsMirrorTheModel) {
    PushButton& ok = w.OkayButton();
    QWidget* widget = h.widget("OkayButton");
    ASSERT_NE(widget, nullptr);
    auto* button = qobject_cast<QPushButton*>(widget);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isHidden());
    ok.setVisible(true);
    ok.setCaption("Reinvest & Go");
    ok.setLeft(100);
    ok.setTop(200);
    ok.setWidth(90);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->geometry(), QRect(100, 200, 90, 20));
    EXPECT_EQ(button->text(), QString("Reinvest && Go"));
    EXPECT_EQ(button->font().pixelSize(), 12);
    ok.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(InputGui, TabOrderIsCreationOrder) {
    const auto& controls = w.controls();
    for (std::size_t i = 1; i < controls.size(); ++i) {
        QWidget* before = h.host().widgetFor(*controls[i - 1]);
        QWidget* after = h.host().widgetFor(*controls[i]);
        // The focus chain may hold non-focusable widgets in between; the
        // next control's widget must come before any later control's.
        QWidget* step = before->nextInFocusChain();
        while (step != after && step != before) {
            bool isLater = false;
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                if (step == h.host().widgetFor(*controls[j])) isLater = true;
            ASSERT_FALSE(isLater) << "control " << i;
            step = step->nextInFocusChain();
        }
        EXPECT_EQ(step, after) << "control " << i;
    }
}

TEST_F(InputGui, ARadioClickSelectsOnlyThroughTheProgram) {
    std::vector<Int64> fired;
    for (Int64 i = 0; i < 2; ++i) {
        RadioButton& r = w.choiceButton(i);
        r.setVisible(true);
        r.setGroup(7);
        r.action = [&fired](RadioButton& sender) { fired.push_back(sender.index()); };
    }
    auto* r0 = qobject_cast<QRadioButton*>(h.widget("choiceButton", 0));
    auto* r1 = qobject_cast<QRadioButton*>(h.widget("choiceButton", 1));
    ASSERT_TRUE(r0 && r1);
    EXPECT_FALSE(r0->autoExclusive());

    QTest::mouseClick(r0, Qt::LeftButton);
    EXPECT_TRUE(w.choiceButton(0).value());
    EXPECT_TRUE(r0->isChecked());
    QTest::mouseClick(r1, Qt::LeftButton);
    EXPECT_FALSE(w.choiceButton(0).value());
    EXPECT_FALSE(r0->isChecked());
    EXPECT_TRUE(r1->isChecked());
    // A second click on the selected button leaves it selected.
    QTest::mouseClick(r1, Qt::LeftButton);
    EXPECT_TRUE(r1->isChecked());
    EXPECT_EQ(fired, (std::vector<Int64>{0, 1, 1}));

    // Selected by the program: shown, no event.
    w.choiceButton(0).setValue(true);
    EXPECT_TRUE(r0->isChecked());
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(InputGui, ScrollBarReportsUserChangesOnly) {
    ScrollBar& sb = w.ResultsScrollBar();
    int reports = 0;
    sb.valueChanged = [&reports](ScrollBar&) { ++reports; };
    sb.setVisible(true);
    sb.setMaximum(20);
    sb.setValue(5);
    auto* bar = qobject_cast<QScrollBar*>(h.widget("ResultsScrollBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 20);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_FALSE(bar->hasTracking());
    EXPECT_EQ(reports, 0);

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    h.processEvents();
    EXPECT_EQ(sb.value(), 6);
    EXPECT_EQ(reports, 1);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(sb.value(), 20);
    EXPECT_EQ(reports, 2);
}

TEST_F(InputGui, ClicksAndKeysReachTheWindow) {
    // A click on the About screen's web address opens it.
    const Int64 y = w.gAboutY(8);
    ASSERT_GT(w.gURLright, w.gURLleft + 10);
    h.clickAt(static_cast<int>((w.gURLleft + w.gURLright) / 2), static_cast<int>(y - 4));
    ASSERT_EQ(h.urls.size(), 1u);

    // A key on the About screen returns to the calculator it was opened over.
    ASSERT_TRUE(h.triggerMenu("Bonds"));
    ASSERT_TRUE(h.triggerMenu("AppleAboutQVL"));
    ASSERT_EQ(w.gProgram, 1);
    h.pressKey(Qt::Key_A, "a");
    EXPECT_EQ(w.gProgram, 15);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace

namespace {

TEST_F(InputGui, TypingReplacesTheTextThatTheProgramPutInTheField) {
    TextField& field = w.editBox();
    field.setVisible(true);
    field.setLimitText(5);
    field.setText(" ");  // an empty box shows a single blank
    field.setFocus();
    h.typeIntoEditBox("12345");
    EXPECT_EQ(field.text(), "12345");

    // The program moves the field onto another box while it keeps the focus.
    field.setText("7.5");
    h.typeIntoEditBox("8");
    EXPECT_EQ(field.text(), "8");
}

}  // namespace
