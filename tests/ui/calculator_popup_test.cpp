/*
 * Drives the calculator of an amount field through real key and mouse events in a shown window,
 * then checks the field's text, selection, focus, change events, beeps and reported errors. The
 * helpers send keys to whichever widget has the focus, so a test must have the right field focused
 * before it types. The fixture builds a fresh window under a Slovak default locale for each test
 * and restores the earlier locale afterwards. Most tests open the calculator through OpenWith,
 * which zeroes the counters, so later expectations count only what happened after opening.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "ink.h"
#include "tests/support/extended_text.h"
#include "tests/support/print_to.h"
#include "tests/support/recorded_sinks.h"
#include "tests/support/slovak.h"
#include "tests/support/two_fields_window.h"
#include "ui/amount_edit.h"
#include "ui/calculator_placement.h"
#include "ui/calculator_popup.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kGroup = kNoBreakSpace;

// Looked up again for every key, so keys sent after a Tab reach the newly focused widget.
QWidget* Focused() {
    return QApplication::focusWidget();
}

// Types text into the focused widget one key at a time; '\b' is Backspace, '\n' Enter.
void Type(const QString& text) {
    // Control characters go by key code alone; a printable one carries its own text too, so 'q' is
    // sent as Key_Q with the text "q".
    for (const QChar c : text) {
        if (c == u'\b') {
            QTest::keyClick(Focused(), Qt::Key_Backspace);
        } else if (c == u'\n') {
            QTest::keyClick(Focused(), Qt::Key_Return);
        } else {
            // Qt's key codes for printable ASCII are the upper-case characters.
            const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, Focused(), key, QString(c), Qt::NoModifier);
        }
    }
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(), key, modifiers);
}

// The same shortcut opens a closed calculator and accepts the result of an open one, so calling
// this twice does both.
void AltDown() {
    Key(Qt::Key_Down, Qt::AltModifier);
}

// Matches the label exactly, so the decimal point's button has to be asked for by the separator of
// the current locale. A label that is not found fails the test and gives null.
QPushButton* Button(TAmountEdit* field, const QString& label) {
    for (QPushButton* button : field->Calculator()->findChildren<QPushButton*>()) {
        if (button->text() == label) {
            return button;
        }
    }
    ADD_FAILURE() << "no button " << label.toStdString();
    return nullptr;
}

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

class CalculatorPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A default-constructed QLocale copies the current default, which TearDown puts back.
        m_locale = QLocale();
        // Must come before the window is built and typed into, since the expected texts use the
        // decimal comma and no-break space grouping.
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        window = std::make_unique<TTestWindow>();
        window->CountChanges(skChanges, eurChanges);
        ASSERT_TRUE(window->ShowActive());
        // Typing in the tests relies on the Sk field having the focus from the start; a failure
        // here keeps the test body from running.
        ASSERT_EQ(Focused(), window->Sk);
    }

    void TearDown() override {
        // The window goes first, while the locale it was used under is still the default.
        window.reset();
        QLocale::setDefault(m_locale);
    }

    // Types into the Sk field, then opens its calculator and forgets the events so far.
    void OpenWith(const QString& typed) {
        Type(typed);
        AltDown();
        ASSERT_TRUE(window->Sk->CalculatorOpen());
        // Typing raises change events of its own; clearing the counts here leaves only those
        // raised while the calculator is open or as it closes.
        skChanges = 0;
        eurChanges = 0;
        beeps = 0;
    }

    // The calculator closed and the field as before it opened: focused, writable.
    void ExpectClosed(TAmountEdit* field) {
        // Focus is left to the callers, because some ways of cancelling move it to another widget.
        EXPECT_FALSE(field->CalculatorOpen());
        EXPECT_FALSE(field->Calculator()->isVisible());
        EXPECT_FALSE(field->isReadOnly());
    }

    // Declared before beeps and errors, which are references into it and are bound in order of
    // declaration.
    TRecordedSinks recorded;
    std::unique_ptr<TTestWindow> window;
    int& beeps = recorded.Beeps;
    int skChanges = 0;
    int eurChanges = 0;
    QStringList& errors = recorded.Reports;

private:
    QLocale m_locale;
};

TEST_F(CalculatorPopupTest, OpensUnderTheFieldStartingFromItsNumber) {
    TAmountEdit* sk = window->Sk;
    Type(u"1234,5"_s);
    // Typing has already raised events, so the test compares with this count instead of zero to
    // show that opening adds none.
    const int changes = skChanges;
    AltDown();
    ASSERT_TRUE(sk->CalculatorOpen());
    TCalculatorPopup* popup = sk->Calculator();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->size(), QSize(137, 127));
    const QRect field(sk->mapToGlobal(QPoint(0, 0)), sk->size());
    EXPECT_EQ(popup->pos(),
              CalculatorPlacement(field, popup->size(), sk->screen()->availableGeometry()));
    // QRect::bottom() is top + height - 1, so the added 1 gives the first row beneath the field: a
    // field at y 300, 31 high, has bottom 330 and the popup starts at 331.
    EXPECT_EQ(popup->geometry().top(), field.bottom() + 1);
    EXPECT_EQ(popup->geometry().right(), field.right());
    EXPECT_EQ(popup->DisplayText(), u"1"_s + kGroup + u"234,5"_s);

    // The field keeps the focus and its window stays active; it is read-only, its text stays.
    EXPECT_EQ(Focused(), sk);
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_TRUE(sk->isReadOnly());
    EXPECT_EQ(sk->text(), u"1"_s + kGroup + u"234,5"_s);
    EXPECT_EQ(skChanges, changes);
}

TEST_F(CalculatorPopupTest, FieldShowsTheCalculatorDisplayLeftAligned) {
    TAmountEdit* sk = window->Sk;
    Type(u"12"_s);
    sk->deselect();
    const TInk editing = InkOf(sk);
    // While editing, the text sits at the right end of the field; once the calculator is open it
    // must start near the left edge.
    EXPECT_GT(editing.Left, 0.8);
    AltDown();
    Type(u"*1000"_s);
    const TInk open = InkOf(sk);
    EXPECT_LT(open.Left, 0.1);
    EXPECT_LT(open.Right, 0.5);
    // "1 000" is wider than "12": the field shows what the calculator shows.
    EXPECT_GT(open.Right - open.Left, editing.Right - editing.Left);
}

TEST_F(CalculatorPopupTest, StartsFromZeroWithoutANumber) {
    // An empty EUR field, and an Sk field holding only a minus sign.
    Key(Qt::Key_Tab);
    AltDown();
    EXPECT_EQ(window->Eur->Calculator()->DisplayText(), u"0");
    // Closes the EUR calculator first, so that Backtab and the minus sign act on the fields again.
    Key(Qt::Key_Escape);
    Key(Qt::Key_Backtab);
    Type(u"-"_s);
    ASSERT_EQ(window->Sk->text(), u"-");
    AltDown();
    EXPECT_EQ(window->Sk->Calculator()->DisplayText(), u"0");
}

TEST_F(CalculatorPopupTest, AcceptingWritesTheResult) {
    enum class TAccept { AltDown, CtrlEnter, KeypadCtrlEnter, OkButton };
    // Each row types a number, runs a script in the calculator and accepts. In "enter_is_equals",
    // 2 + 3 gives 5 at Enter and + 1 makes 6. In "backspace_goes_to_calculator" the first digit
    // replaces the starting 1, and 123 loses its last digit to give 12. Of sixteen digits the
    // first fifteen are kept and the last one beeps. The two error rows differ in when the
    // division happens, on accepting or at '=', yet each beeps once and leaves 12.
    const struct {
        const char* name;
        const char* typed;   // into the field before opening
        const char* script;  // keys for the calculator
        TAccept accept;
        QString text;
        int changes;
        int beeps;
    } rows[] = {
        {"alt_down_accepts", "12", "*3", TAccept::AltDown, u"36"_s, 1, 0},
        {"ctrl_enter_accepts", "1", "/8", TAccept::CtrlEnter, u"0,125"_s, 1, 0},
        {"keypad_ctrl_enter_accepts", "1", "/8", TAccept::KeypadCtrlEnter, u"0,125"_s, 1, 0},
        {"ok_button_accepts", "7", "+8", TAccept::OkButton, u"15"_s, 1, 0},
        {"enter_is_equals", "2", "+3\n+1", TAccept::AltDown, u"6"_s, 1, 0},
        {"point_typed_as_decimal_separator", "1", ".5+1", TAccept::AltDown, u"1,5"_s, 1, 0},
        {"backspace_goes_to_calculator", "1", "123\b", TAccept::AltDown, u"12"_s, 1, 0},
        {"letters_in_either_case", "16", "q", TAccept::AltDown, u"4"_s, 1, 0},
        {"eight_decimals_at_most", "1", "/3", TAccept::AltDown, u"0,33333333"_s, 1, 0},
        {"result_grouped", "1000", "*1000", TAccept::AltDown,
         u"1"_s + kGroup + u"000"_s + kGroup + u"000"_s, 1, 0},
        {"negative_result", "5", "-8", TAccept::AltDown, u"-3"_s, 1, 0},
        {"same_text_no_change_event", "12", "*1", TAccept::AltDown, u"12"_s, 0, 0},
        {"sixteenth_digit_beeps", "0", "1234567890123456", TAccept::AltDown,
         u"123"_s + kGroup + u"456"_s + kGroup + u"789"_s + kGroup + u"012"_s + kGroup + u"345"_s,
         1, 1},
        {"other_keys_do_nothing", "12", "ax ", TAccept::AltDown, u"12"_s, 0, 0},
        {"error_accepts_nothing", "12", "/0", TAccept::AltDown, u"12"_s, 0, 1},
        {"error_accepts_nothing_by_button", "12", "/0=", TAccept::OkButton, u"12"_s, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Selects the previous row's result so that the new number replaces it instead of being
        // appended.
        Key(Qt::Key_A, Qt::ControlModifier);
        OpenWith(QString::fromUtf8(row.typed));
        Type(QString::fromUtf8(row.script));
        // No script may close the calculator or touch the field's change count, not even the one
        // containing Enter.
        EXPECT_TRUE(window->Sk->CalculatorOpen());
        EXPECT_EQ(skChanges, 0);
        switch (row.accept) {
            case TAccept::AltDown:
                AltDown();
                break;
            case TAccept::CtrlEnter:
                Key(Qt::Key_Return, Qt::ControlModifier);
                break;
            case TAccept::KeypadCtrlEnter:
                Key(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
                break;
            case TAccept::OkButton:
                Click(Button(window->Sk, u"OK"_s));
                break;
        }
        ExpectClosed(window->Sk);
        EXPECT_EQ(window->Sk->text(), row.text);
        // The accepted text is left fully selected, ready to be overtyped.
        EXPECT_EQ(window->Sk->selectedText(), row.text);
        EXPECT_EQ(Focused(), window->Sk);
        // An event is due only when the text differs from the one at opening: 12 * 1 writes 12
        // again and raises none.
        EXPECT_EQ(skChanges, row.changes);
        EXPECT_EQ(beeps, row.beeps);
        EXPECT_TRUE(errors.empty());
    }
    // Writable again: a digit replaces the selected text.
    Type(u"9"_s);
    EXPECT_EQ(window->Sk->text(), u"9");
}

TEST_F(CalculatorPopupTest, CancellingKeepsTheField) {
    enum class TCancel { Escape, ClickOnTheField, ClickElsewhere, TabAway, WindowMoved };
    const struct {
        const char* name;
        TCancel cancel;
        bool focusStays;
    } rows[] = {
        {"escape", TCancel::Escape, true},
        {"click_on_the_field", TCancel::ClickOnTheField, true},
        {"click_elsewhere", TCancel::ClickElsewhere, false},
        {"focus_leaves", TCancel::TabAway, false},
        {"window_moved", TCancel::WindowMoved, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows that click elsewhere or tab away leave the focus on another widget, and the next
        // row's keys would go there.
        window->Sk->setFocus();
        Key(Qt::Key_A, Qt::ControlModifier);
        OpenWith(u"12"_s);
        Type(u"*3"_s);
        switch (row.cancel) {
            case TCancel::Escape:
                Key(Qt::Key_Escape);
                break;
            case TCancel::ClickOnTheField:
                Click(window->Sk);
                break;
            case TCancel::ClickElsewhere:
                Click(window->Other);
                break;
            case TCancel::TabAway:
                Key(Qt::Key_Tab);
                break;
            case TCancel::WindowMoved:
                // A small move is enough to cancel; the calculator closes without the field losing
                // its focus.
                window->move(window->pos() + QPoint(5, 5));
                break;
        }
        ExpectClosed(window->Sk);
        EXPECT_EQ(window->Sk->text(), u"12");
        EXPECT_EQ(window->Sk->Value(), 12);
        // Compares both ways: the focus must stay in the rows that say so and must have left in
        // the others.
        EXPECT_EQ(Focused() == window->Sk, row.focusStays);
        EXPECT_EQ(skChanges, 0);
        EXPECT_EQ(eurChanges, 0);
        EXPECT_EQ(beeps, 0);
    }
}

TEST_F(CalculatorPopupTest, EscapeSelectsTheTextRenderedFromTheValue) {
    // 0012 holds 12; cancelling writes it as the field writes 12, like Escape while typing.
    OpenWith(u"0012"_s);
    Key(Qt::Key_Escape);
    ExpectClosed(window->Sk);
    EXPECT_EQ(window->Sk->text(), u"12");
    EXPECT_EQ(window->Sk->selectedText(), u"12");
    // The event follows the text, not the value: "0012" becomes "12" while the number stays 12.
    EXPECT_EQ(skChanges, 1);
}

TEST_F(CalculatorPopupTest, NoChangeEventWhileOpen) {
    TAmountEdit* sk = window->Sk;
    OpenWith(u"5"_s);
    // Mixes digits, operators, letters, Backspace and a decimal comma, so that many kinds of
    // calculator input are covered by the one count below.
    Type(u"12+3*4%_QRC\b7=,5"_s);
    // Even the program's own writes of the field raise nothing while it is open.
    sk->SetValue(77);
    // The write itself takes effect at once; just the event is held back.
    EXPECT_EQ(sk->text(), u"77");
    sk->SetDisplayFormat(u",0.0000"_s);
    // Plain Enter, paste and undo must neither close the calculator nor raise an event.
    Key(Qt::Key_Return);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(sk->CalculatorOpen());
    EXPECT_EQ(skChanges, 0);
    // Closed, the field raises its events again.
    Key(Qt::Key_Escape);
    Type(u"1"_s);
    EXPECT_EQ(sk->text(), u"1");
    // One event in all since opening, so closing after SetValue and the new format adds none
    // beyond the typed digit's.
    EXPECT_EQ(skChanges, 1);
}

TEST_F(CalculatorPopupTest, MouseOperatesTheButtonsWithoutTakingTheFocus) {
    TAmountEdit* sk = window->Sk;
    OpenWith(u"0"_s);
    // The buttons are labelled with the multiplication and minus signs, not '*' and '-'. The
    // clicks work out 7 × 8 = 56, then 56 - 6 = 50.
    for (const QString& label : {u"7"_s, u"\u00D7"_s, u"8"_s, u"\u2212"_s, u"6"_s, u"="_s}) {
        Click(Button(sk, label));
    }
    EXPECT_EQ(sk->Calculator()->DisplayText(), u"50");
    EXPECT_TRUE(sk->CalculatorOpen());
    EXPECT_EQ(Focused(), sk);
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    // The point's button carries the locale's decimal separator; keys still work after clicks.
    Click(Button(sk, u","_s));
    Type(u"5"_s);
    EXPECT_EQ(sk->Calculator()->DisplayText(), u"0,5");
    Click(Button(sk, u"OK"_s));
    EXPECT_EQ(sk->text(), u"0,5");
    EXPECT_EQ(skChanges, 1);
}

TEST_F(CalculatorPopupTest, FollowsALocaleChange) {
    TAmountEdit* sk = window->Sk;
    OpenWith(u"1234,5"_s);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The test sends the event itself after changing the default; the number on display is then
    // rewritten from 1 234,5 to 1,234.5 with its value kept.
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
    EXPECT_EQ(sk->Calculator()->DisplayText(), u"1,234.5");
    // The button's label has changed with the locale, and pressing it begins a new number in place
    // of the starting one.
    Click(Button(sk, u"."_s));
    Type(u"25"_s);
    EXPECT_EQ(sk->Calculator()->DisplayText(), u"0.25");
    EXPECT_EQ(skChanges, 0);
}

TEST_F(CalculatorPopupTest, PlacedInsideTheScreenAtItsBottomRightCorner) {
    const QRect available = window->screen()->availableGeometry();
    // The Sk field near the bottom, half beyond the right edge.
    const QPoint inWindow = window->Sk->mapTo(window.get(), QPoint(0, 0));
    // QWidget::move() places the window's frame, while mapTo() measures from the client area, so
    // the frame's offset has to be taken off as well.
    const QPoint frameOffset = window->geometry().topLeft() - window->pos();
    // Puts the field's left edge half its width before the screen's right edge and its top 60
    // pixels above the bottom. With a usable width of 1920 and a field 148 wide, the field starts
    // at 1846.
    window->move(available.right() + 1 - window->Sk->width() / 2 - inWindow.x() - frameOffset.x(),
                 available.bottom() + 1 - 60 - inWindow.y() - frameOffset.y());
    const QRect field(window->Sk->mapToGlobal(QPoint(0, 0)), window->Sk->size());
    // Confirms that the window really went where it was sent, as the checks below mean nothing
    // otherwise.
    ASSERT_EQ(field.top(), available.bottom() + 1 - 60);
    AltDown();
    const QRect popup = window->Sk->Calculator()->geometry();
    // The 127-pixel popup cannot fit in the 60 pixels from the field's top down, so it sits
    // directly above the field.
    EXPECT_EQ(popup.bottom() + 1, field.top());
    EXPECT_EQ(popup.right(), available.right());
}

TEST_F(CalculatorPopupTest, FailingChangeHandlerIsReportedOnce) {
    const struct {
        const char* name;
        bool byButton;
    } rows[] = {{"by_key", false}, {"by_button", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Detached before the reset, since in the second row the throwing handler of the first is
        // still set and SetValue would trigger it.
        window->Sk->OnChange = nullptr;
        // The first row leaves 1e15 behind; without the zero, the second would write the same text
        // and raise no event to fail.
        window->Sk->SetValue(0);
        window->Sk->OnChange = [](TAmountEdit*) {
            throw std::runtime_error("Invalid floating point operation");
        };
        errors.clear();
        AltDown();
        Type(u"1000000*1000000000"_s);
        if (row.byButton) {
            Click(Button(window->Sk, u"OK"_s));
        } else {
            AltDown();
        }
        ASSERT_EQ(errors.size(), 1u);
        // The report is the exception's text with a full stop added.
        EXPECT_EQ(errors[0], u"Invalid floating point operation.");
        ExpectClosed(window->Sk);
        // The handler's exception does not undo the result: 1000000 * 1000000000 is already in the
        // field, and the calculator is closed.
        EXPECT_EQ(window->Sk->Value(), Dec("1e15"));
        EXPECT_EQ(window->Sk->selectedText(), window->Sk->text());
    }
}

TEST_F(CalculatorPopupTest, WindowHiddenOrDestroyedWhileOpen) {
    OpenWith(u"12"_s);
    Type(u"+3"_s);
    // Hiding the window cancels like Escape: the pending + 3 is dropped.
    window->hide();
    ExpectClosed(window->Sk);
    EXPECT_EQ(window->Sk->text(), u"12");
    window->show();
    window->activateWindow();
    // Keys go to the application's focus widget, so the window must be active again before the
    // calculator can be reopened by keyboard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Sk->setFocus();
    AltDown();
    ASSERT_TRUE(window->Sk->CalculatorOpen());
    // Destroys the field together with its open calculator, which must raise no event and report
    // no error. TearDown's later reset finds the pointer already empty and does nothing.
    window.reset();
    EXPECT_EQ(skChanges, 0);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
