/*
 * Plays typed keys, clipboard texts, mouse clicks, input-method commits and locale changes into
 * the amount fields of a small window and checks what a user or a caller would notice. The checks
 * cover the edit text, the separate display text, the caret, beeps, error reports and the number
 * of change events. A fixture builds a fresh window on request with its counters at zero, and
 * small script steps say which events go to the focused widget. The default locale and the
 * clipboard belong to the whole process, so the fixture sets both before a test and puts the
 * locale back after it. The expected counts are exact, so an extra or a lost change event fails a
 * test even when the final text is right.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/conversion.h"
#include "ink.h"
#include "tests/support/extended_text.h"
#include "tests/support/print_to.h"
#include "tests/support/recorded_sinks.h"
#include "tests/support/slovak.h"
#include "tests/support/two_fields_window.h"
#include "ui/amount_edit.h"
#include "ui/qt_text.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// Qt's Slovak data: decimal comma, no-break space between groups.
const QLocale kSlovak(QLocale::Slovak, QLocale::Slovakia);
// The counterpart to the Slovak locale: a decimal point and commas between groups. Running the
// same field under both shows that its separators come from the current default locale.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// One step of an event script: characters typed one key at a time, a key with modifiers,
// or a text put on the clipboard.
struct TStep {
    // Type and Clipboard steps use Text, a Key step uses Key; the field not used stays empty.
    enum class TKind { Type, Key, Clipboard };
    TKind Kind;
    QString Text;
    QKeyCombination Key;
};

TStep Type(const QString& text) {
    return {TStep::TKind::Type, text, {}};
}
TStep Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {TStep::TKind::Key, {}, QKeyCombination(modifiers, key)};
}
// Takes the first binding the platform lists for the standard key, and the first key of that
// binding. The list must not be empty, so a script should use standard keys that every tested
// platform binds.
TStep Key(QKeySequence::StandardKey key) {
    return {TStep::TKind::Key, {}, QKeySequence::keyBindings(key).first()[0]};
}
// Playing this step changes the clipboard and nothing in the field. A script needs a separate
// paste key after it.
TStep Clip(const QString& text) {
    return {TStep::TKind::Clipboard, text, {}};
}

// Asked again for every event rather than kept, so a step that moves the focus sends the following
// ones to the new widget.
QWidget* Focused() {
    return QApplication::focusWidget();
}

// Sends one press and release whose text is exactly the given character. The text is passed
// separately because a key code alone cannot tell "e" from "E", and characters such as U+200F or
// U+0662 have no key code here.
void TypeCharacter(QWidget* widget, QChar c) {
    // Qt's key codes for printable ASCII are the upper-case characters.
    const bool ascii = c.unicode() > 0x20 && c.unicode() < 0x7F;
    // For example "e" is sent as Key_E with the text "e", a space as Key_Space, and a no-break
    // space as Key_unknown with its text. The bounds leave out the space itself, the control
    // characters and U+007F.
    const auto key = ascii ? static_cast<Qt::Key>(c.toUpper().unicode())
                           : (c == u' ' ? Qt::Key_Space : Qt::Key_unknown);
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
}

// Runs the steps in order. Each event is delivered before the call returns, so a step sees the
// text, caret and selection its predecessor left behind.
void Play(const std::vector<TStep>& script) {
    for (const TStep& step : script) {
        switch (step.Kind) {
            case TStep::TKind::Type:
                // One event per character, so each is checked, and counted as a change or a beep,
                // by itself. Typing "12a" is three separate inputs, unlike pasting it.
                for (const QChar c : step.Text) {
                    TypeCharacter(Focused(), c);
                }
                break;
            case TStep::TKind::Key:
                QTest::keyClick(Focused(), step.Key.key(), step.Key.keyboardModifiers());
                break;
            case TStep::TKind::Clipboard:
                QGuiApplication::clipboard()->setText(step.Text);
                break;
        }
    }
}

// Gives the tables one position column for both cases. Qt's selectionStart() is -1 without a
// selection, so the caret position takes its place then.
int SelectionOrCaret(const QLineEdit* edit) {
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

// Holds the window under test with the counters its events add to. A test calls NewWindow() first,
// and table tests call it again for every row so that no undo history, selection or count carries
// over.
class AmountEditTest : public ::testing::Test {
protected:
    // The current default locale is kept before it is replaced, because TearDown() restores it for
    // whatever runs next. The clipboard is emptied so that text left by an earlier test cannot be
    // pasted into this one.
    void SetUp() override {
        m_locale = QLocale();
        QLocale::setDefault(kSlovak);
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override {
        // The window goes first, while the locale it was last used with is still the default.
        m_window.reset();
        QLocale::setDefault(m_locale);
    }

    // A fresh window, shown and active, so that focus events arrive; the Sk field has the
    // focus. Each field's change event is counted and, like the window's handler, reads
    // the field's value.
    TTestWindow& NewWindow() {
        // The assignment destroys the previous window. The counters are cleared after it, so
        // nothing raised while the old window goes away or the new one is built is counted for the
        // new one.
        m_window = std::make_unique<TTestWindow>();
        m_beeps = 0;
        m_errors.clear();
        m_skChanges = 0;
        m_eurChanges = 0;
        m_window->CountChanges(m_skChanges, m_eurChanges);
        // EXPECT rather than ASSERT: a failing ASSERT returns without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(m_window->ShowActive());
        return *m_window;
    }

    // Setting the default locale does not by itself tell the widgets, so the event Qt uses for a
    // changed system locale is sent to the application as well. The new default must be in place
    // first, since the handlers read it. sendEvent() returns after delivery, so the fields can be
    // checked straight away.
    void ChangeLocale(const QLocale& locale) {
        QLocale::setDefault(locale);
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(qApp, &change);
    }

    // Must stay declared before the two references into it, which are bound in declaration order,
    // and before the window, which is then destroyed ahead of it.
    TRecordedSinks m_recorded;
    std::unique_ptr<TTestWindow> m_window;
    // Another name for the counter in m_recorded: setting it to 0 in NewWindow() resets the
    // recorded count itself.
    int& m_beeps = m_recorded.Beeps;
    int m_skChanges = 0;
    int m_eurChanges = 0;
    QStringList& m_errors = m_recorded.Reports;

private:
    // The default locale from before the test, put back by TearDown().
    QLocale m_locale;
};

// Scripts typed into the Sk field, which starts at 0 with "0" selected.
struct TScriptRow {
    const char* name;
    QLocale locale;
    std::vector<TStep> script;
    QString text;
    int selectionStart;  // the caret when nothing is selected
    int selectionLength;
    int beeps;
    // Change events of the Sk field over the whole script, including those of edits that the field
    // takes back.
    int changes;
};

// Each row is a whole typing session in its own window. The expected values show how an input was
// refused: a beep with no change means it never got into the text, a change with no beep means it
// got in and was quietly dropped.
TEST_F(AmountEditTest, EventScripts) {
    // Positions and lengths count the group separators. 1234567 becomes nine characters, so the
    // caret ends at 9. Typing stops at thirteen digits, which are 17 characters with four
    // separators: a further digit is ignored without a beep, while a letter still beeps. A paste
    // may bring sixteen digits, which with five separators make 21 characters. Decimals beyond the
    // eighth are cut off when pasted, not rounded: ,004999999999 becomes ,00499999.
    const QString d = kNoBreakSpace;
    // The change counts add up step by step. For "0012" the first 0 replaces the selected 0
    // without a change, then "00", "001" and "0 012" make 3. For "12,50" with Escape there are
    // five typed changes and one for the dropped zero, together 6. A refused paste counts twice,
    // once going in and once being taken back, so "7" followed by such a paste gives 3. Where
    // Delete empties the field before a paste, it adds one. The row with control characters passes
    // a length of 9, because its text contains a NUL that would otherwise end it.
    const TScriptRow rows[] = {
        {"first_digit_replaces_zero", kSlovak, {Type(u"5"_s)}, u"5"_s, 1, 0, 0, 1},
        {"digits_grouped_caret_behind_last",
         kSlovak,
         {Type(u"1234567"_s)},
         u"1"_s + d + u"234"_s + d + u"567"_s,
         9,
         0,
         0,
         7},
        {"point_is_decimal_separator", kSlovak, {Type(u"12.5"_s)}, u"12,5"_s, 4, 0, 0, 4},
        {"comma_is_decimal_separator", kSlovak, {Type(u"12,5"_s)}, u"12,5"_s, 4, 0, 0, 4},
        {"second_decimal_separator_beeps", kSlovak, {Type(u"1,2."_s)}, u"1,2"_s, 3, 0, 1, 3},
        // The first 0 replaces the selected 0: no change of the text.
        {"ninth_decimal_beeps", kSlovak, {Type(u"0,123456789"_s)}, u"0,12345678"_s, 10, 0, 1, 9},
        {"minus_in_front", kSlovak, {Type(u"-12,5"_s)}, u"-12,5"_s, 5, 0, 0, 5},
        {"minus_after_digit_beeps", kSlovak, {Type(u"12-"_s)}, u"12"_s, 2, 0, 1, 2},
        {"plus_inside_beeps",
         kSlovak,
         {Type(u"12"_s), Key(Qt::Key_Left), Type(u"+"_s)},
         u"12"_s,
         1,
         0,
         1,
         2},
        // "E" passes the check and is dropped by the regrouping: a change, no beep.
        {"exponent_mark_vanishes", kSlovak, {Type(u"1E"_s)}, u"1"_s, 1, 0, 0, 2},
        // Regression: "1E18" was kept, read as 10^18 and too large for the breakdown.
        {"exponent_mark_typed_inside_vanishes",
         kSlovak,
         {Type(u"118"_s), Key(Qt::Key_Home), Key(Qt::Key_Right), Type(u"E"_s)},
         u"118"_s,
         1,
         0,
         0,
         4},
        {"letter_beeps", kSlovak, {Type(u"1a"_s)}, u"1"_s, 1, 0, 1, 1},
        {"other_script_digit_beeps", kSlovak, {Type(u"1\u0662"_s)}, u"1"_s, 1, 0, 1, 1},
        {"right_to_left_mark_beeps", kSlovak, {Type(u"1\u200F"_s)}, u"1"_s, 1, 0, 1, 1},
        {"space_at_end_vanishes", kSlovak, {Type(u"12 "_s)}, u"12"_s, 2, 0, 0, 3},
        {"space_inside_beeps",
         kSlovak,
         {Type(u"12"_s), Key(Qt::Key_Left), Type(u" "_s)},
         u"12"_s,
         1,
         0,
         1,
         2},
        {"group_separator_typed_vanishes", kSlovak, {Type(u"12"_s + d)}, u"12"_s, 2, 0, 0, 3},
        {"leading_zeros_stay_grouped",
         kSlovak,
         {Type(u"0012"_s)},
         u"0"_s + d + u"012"_s,
         5,
         0,
         0,
         3},
        {"backspace_behind_group_separator_keeps_digits",
         kSlovak,
         {Type(u"1234"_s), Key(Qt::Key_Home), Key(Qt::Key_Right), Key(Qt::Key_Right),
          Key(Qt::Key_Backspace)},
         u"1"_s + d + u"234"_s,
         2,
         0,
         0,
         5},
        {"deleting_a_digit_regroups",
         kSlovak,
         {Type(u"1234"_s), Key(Qt::Key_Backspace)},
         u"123"_s,
         3,
         0,
         0,
         5},
        {"thirteen_digits_then_nothing_more",
         kSlovak,
         {Type(u"12345678901234"_s)},
         u"1"_s + d + u"234"_s + d + u"567"_s + d + u"890"_s + d + u"123"_s,
         17,
         0,
         0,
         13},
        {"full_text_still_checked",
         kSlovak,
         {Type(u"1234567890123a"_s)},
         u"1"_s + d + u"234"_s + d + u"567"_s + d + u"890"_s + d + u"123"_s,
         17,
         0,
         1,
         13},
        {"full_text_replaced_when_selected",
         kSlovak,
         {Type(u"1234567890123"_s), Key(QKeySequence::SelectAll), Type(u"7"_s)},
         u"7"_s,
         1,
         0,
         0,
         14},
        {"escape_drops_trailing_decimal_zero",
         kSlovak,
         {Type(u"12,50"_s), Key(Qt::Key_Escape)},
         u"12,5"_s,
         0,
         4,
         0,
         6},
        {"escape_drops_leading_zeros",
         kSlovak,
         {Type(u"0012"_s), Key(Qt::Key_Escape)},
         u"12"_s,
         0,
         2,
         0,
         4},
        // A "+" alone is no number: it can only be put in front of digits.
        {"plus_alone_beeps", kSlovak, {Type(u"+"_s)}, u"0"_s, 0, 1, 1, 0},
        {"escape_drops_plus",
         kSlovak,
         {Type(u"5"_s), Key(Qt::Key_Home), Type(u"+"_s), Key(Qt::Key_Escape)},
         u"5"_s,
         0,
         1,
         0,
         3},
        {"escape_on_tidy_text_only_selects",
         kSlovak,
         {Type(u"12"_s), Key(Qt::Key_Escape)},
         u"12"_s,
         0,
         2,
         0,
         2},
        {"enter_discarded", kSlovak, {Type(u"12"_s), Key(Qt::Key_Return)}, u"12"_s, 2, 0, 0, 2},
        {"ctrl_enter_discarded",
         kSlovak,
         {Type(u"12"_s), Key(Qt::Key_Return, Qt::ControlModifier)},
         u"12"_s,
         2,
         0,
         0,
         2},
        {"ctrl_tab_discarded",
         kSlovak,
         {Type(u"12"_s), Key(Qt::Key_Tab, Qt::ControlModifier)},
         u"12"_s,
         2,
         0,
         0,
         2},
        {"alt_letter_is_no_text",
         kSlovak,
         {Type(u"12"_s), Key(Qt::Key_A, Qt::AltModifier)},
         u"12"_s,
         2,
         0,
         0,
         2},
        {"paste_junk_into_empty_field",
         kSlovak,
         {Key(Qt::Key_Delete), Clip(u"12 abc 34"_s), Key(Qt::Key_V, Qt::ControlModifier)},
         u"1"_s + d + u"234"_s,
         5,
         0,
         0,
         2},
        {"paste_grouped_other_locale_beeps_and_restores",
         kSlovak,
         {Type(u"7"_s), Clip(u"1.234,5"_s), Key(Qt::Key_V, Qt::ControlModifier)},
         u"7"_s,
         0,
         1,
         1,
         3},
        {"paste_cut_to_sixteen_characters",
         kSlovak,
         {Key(Qt::Key_Delete), Clip(u"12345678901234567890"_s), Key(QKeySequence::Paste)},
         u"1"_s + d + u"234"_s + d + u"567"_s + d + u"890"_s + d + u"123"_s + d + u"456"_s,
         21,
         0,
         0,
         2},
        {"paste_cut_to_eight_decimals",
         kSlovak,
         {Key(Qt::Key_Delete), Clip(u"-1 000,004999999999"_s), Key(QKeySequence::Paste)},
         u"-1"_s + d + u"000,00499999"_s,
         15,
         0,
         0,
         2},
        {"paste_with_shift_insert",
         kSlovak,
         {Key(Qt::Key_Delete), Clip(u"42"_s), Key(Qt::Key_Insert, Qt::ShiftModifier)},
         u"42"_s,
         2,
         0,
         0,
         2},
        {"paste_control_characters_dropped",
         kSlovak,
         {Key(Qt::Key_Delete), Clip(QString::fromUtf16(u"\t1\r\n2\u200F\u0000 3", 9)),
          Key(Qt::Key_V, Qt::ControlModifier)},
         u"123"_s,
         3,
         0,
         0,
         2},
        {"paste_into_full_text_changes_nothing",
         kSlovak,
         {Type(u"1234567890123"_s), Clip(u"5"_s), Key(Qt::Key_V, Qt::ControlModifier)},
         u"1"_s + d + u"234"_s + d + u"567"_s + d + u"890"_s + d + u"123"_s,
         17,
         0,
         0,
         13},
        {"paste_exponent_form_reads_as_digits",
         kSlovak,
         {Clip(u"1E20"_s), Key(Qt::Key_V, Qt::ControlModifier)},
         u"120"_s,
         3,
         0,
         0,
         1},
        {"paste_small_exponent_form_reads_as_digits",
         kSlovak,
         {Clip(u"1e17"_s), Key(Qt::Key_V, Qt::ControlModifier)},
         u"117"_s,
         3,
         0,
         0,
         1},
        // Regression: with nothing to insert the text went unchecked, so "+" stayed unselected
        // and without a beep.
        {"paste_of_nothing_still_checks_the_text",
         kSlovak,
         {Type(u"5"_s), Key(Qt::Key_Home), Type(u"+"_s), Key(Qt::Key_Delete), Clip(u""_s),
          Key(Qt::Key_V, Qt::ControlModifier)},
         u"+"_s,
         0,
         1,
         1,
         3},
        {"paste_over_selection",
         kSlovak,
         {Clip(u"-3,5"_s), Key(Qt::Key_V, Qt::ControlModifier)},
         u"-3,5"_s,
         4,
         0,
         0,
         1},
        {"digits_deleted_behind_plus_leave_plus",
         kSlovak,
         {Type(u"5"_s), Key(Qt::Key_Home), Type(u"+"_s), Key(Qt::Key_Delete)},
         u"+"_s,
         1,
         0,
         0,
         3},
        {"cut_is_not_checked",
         kSlovak,
         {Type(u"5"_s), Key(Qt::Key_Home), Type(u"+"_s), Key(Qt::Key_Right, Qt::ShiftModifier),
          Key(Qt::Key_X, Qt::ControlModifier)},
         u"+"_s,
         1,
         0,
         0,
         3},
        {"undo_takes_back_one_edit",
         kSlovak,
         {Type(u"123"_s), Key(QKeySequence::Undo)},
         u"12"_s,
         2,
         0,
         0,
         4},
        {"undo_then_redo",
         kSlovak,
         {Type(u"1234"_s), Key(QKeySequence::Undo), Key(QKeySequence::Redo)},
         u"1"_s + d + u"234"_s,
         5,
         0,
         0,
         6},
        {"point_locale_groups_with_commas",
         kEnglish,
         {Type(u"1234567.5"_s)},
         u"1,234,567.5"_s,
         11,
         0,
         0,
         9},
        {"point_locale_comma_is_the_group_separator",
         kEnglish,
         {Type(u"12,"_s)},
         u"12"_s,
         2,
         0,
         0,
         3},
        {"point_locale_paste_grouped",
         kEnglish,
         {Key(Qt::Key_Delete), Clip(u"1,234.5"_s), Key(Qt::Key_V, Qt::ControlModifier)},
         u"1,234.5"_s,
         7,
         0,
         0,
         2},
    };
    // The names appear in the failure output through SCOPED_TRACE; without them a failed check
    // would not tell which row it belongs to.
    for (const TScriptRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the window is built, so that building it and playing the script both use the
        // row's separators.
        QLocale::setDefault(row.locale);
        TTestWindow& window = NewWindow();
        // The scripts go to whatever has the focus. If that is not Sk, every following check would
        // be about the wrong widget, so the test stops here.
        ASSERT_EQ(Focused(), window.Sk);
        Play(row.script);
        EXPECT_EQ(window.Sk->text(), row.text);
        EXPECT_EQ(SelectionOrCaret(window.Sk), row.selectionStart);
        EXPECT_EQ(window.Sk->selectedText().size(), row.selectionLength);
        EXPECT_EQ(m_beeps, row.beeps);
        EXPECT_EQ(m_skChanges, row.changes);
        // No script moves to the other field, so any event from it would come from a side effect
        // of editing Sk.
        EXPECT_EQ(m_eurChanges, 0);
    }
}

// Sets apart the two texts a field has. Sk is being edited and holds "0"; Eur is not, and its edit
// text is empty while its display text is 0,00. The display format is written with a comma and a
// point whatever the locale: ",0.00" gives 0,00 in Slovak.
TEST_F(AmountEditTest, StartState) {
    TTestWindow& window = NewWindow();
    EXPECT_TRUE(window.Sk->IsEditing());
    EXPECT_EQ(window.Sk->text(), u"0");
    EXPECT_EQ(window.Sk->selectedText(), u"0");
    EXPECT_FALSE(window.Eur->IsEditing());
    EXPECT_EQ(window.Eur->text(), u"");
    EXPECT_EQ(window.Eur->DisplayText(), u"0,00");
    EXPECT_EQ(window.Sk->DisplayFormat(), u",0.00");
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(m_skChanges + m_eurChanges, 0);
}

// The handler is set before the other calls, so an event raised by setting the properties or by
// showing the field would be counted. The field stands alone, without the fixture's window.
TEST_F(AmountEditTest, NoChangeEventWhileBeingBuilt) {
    int changes = 0;
    TAmountEdit field;
    field.OnChange = [&changes](TAmountEdit*) { ++changes; };
    field.SetZeroEmpty(true);
    field.SetDisplayFormat(u",0.00"_s);
    field.show();
    EXPECT_EQ(field.text(), u"");
    EXPECT_EQ(changes, 0);
}

// Follows the focus through both fields and back. Leaving Sk tidies "0012" to "12", and the count
// of 3 at the end shows that this raises no change event, whereas tidying the same text with
// Escape raises one.
TEST_F(AmountEditTest, EnteringAndLeaving) {
    TTestWindow& window = NewWindow();
    Play({Type(u"0012"_s)});
    ASSERT_EQ(m_skChanges, 3);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_FALSE(window.Sk->IsEditing());
    EXPECT_EQ(window.Sk->text(), u"12");
    // Leaving also puts the caret back to the start and does not keep it behind the last digit.
    EXPECT_EQ(window.Sk->cursorPosition(), 0);
    EXPECT_EQ(window.Sk->DisplayText(), u"12,00");
    // The empty EUR field: its edit text while in it, 0,00 again after it.
    EXPECT_EQ(Focused(), window.Eur);
    EXPECT_TRUE(window.Eur->IsEditing());
    EXPECT_EQ(window.Eur->text(), u"");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_FALSE(window.Eur->IsEditing());
    EXPECT_EQ(window.Eur->DisplayText(), u"0,00");
    // Back into Sk by keyboard: the whole text is selected.
    QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
    // The second Tab above left Eur, so the way back takes two steps: the first into Eur, the
    // second into Sk.
    QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), window.Sk);
    EXPECT_EQ(window.Sk->selectedText(), u"12");
    // Still the three changes from typing: entering, leaving and selecting have added none.
    EXPECT_EQ(m_skChanges, 3);
    EXPECT_EQ(m_eurChanges, 0);
    EXPECT_TRUE(m_errors.empty());
}

// A plus sign in front of digits is accepted and stays visible while editing. On leaving, the text
// is written anew from its number, and that form has no plus.
TEST_F(AmountEditTest, PlusSignDroppedOnLeaving) {
    TTestWindow& window = NewWindow();
    Play({Type(u"5"_s), Key(Qt::Key_Home), Type(u"+"_s)});
    EXPECT_EQ(window.Sk->text(), u"+5");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(window.Sk->text(), u"5");
}

// An empty text reads as 0 instead of failing. On leaving, Sk writes that zero as "0", while the
// Eur field keeps an empty edit text for it, as EnteringAndLeaving checks.
TEST_F(AmountEditTest, EmptiedFieldReadsZeroAndShowsZeroAfterLeaving) {
    TTestWindow& window = NewWindow();
    Play({Type(u"5"_s), Key(Qt::Key_Backspace)});
    EXPECT_EQ(window.Sk->text(), u"");
    EXPECT_EQ(window.Sk->Value(), 0);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(window.Sk->text(), u"0");
    EXPECT_EQ(window.Sk->DisplayText(), u"0,00");
}

// Typing cannot produce a lone "+", since the key beeps. Putting it in front of the 5 and then
// deleting the 5 can, because deleting is not checked. Leaving is where such a text is found out:
// the field reports it, takes the focus back and stays in the editing state.
TEST_F(AmountEditTest, LeavingTextThatIsNotANumberKeepsTheFocus) {
    TTestWindow& window = NewWindow();
    Play({Type(u"5"_s), Key(Qt::Key_Home), Type(u"+"_s), Key(Qt::Key_Delete)});
    ASSERT_EQ(window.Sk->text(), u"+");
    // Reading the value of a text that is no number gives 0 and raises no error, so change
    // handlers can read it at any moment of typing.
    EXPECT_EQ(window.Sk->Value(), 0);
    const int changes = m_skChanges;
    QTest::keyClick(Focused(), Qt::Key_Tab);
    // Lets everything that was posted during the failed attempt run before the focus is looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(Focused(), window.Sk);
    EXPECT_TRUE(window.Sk->IsEditing());
    EXPECT_EQ(window.Sk->text(), u"+");
    EXPECT_EQ(window.Sk->selectedText(), u"+");
    EXPECT_FALSE(window.Eur->IsEditing());
    // ASSERT, because the next line reads the first report and must not run on an empty list.
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_EQ(m_errors[0], u"'+' is not a valid floating point value.");
    // The failed attempt rewrites nothing, so it raises no change event in either field.
    EXPECT_EQ(m_skChanges, changes);
    EXPECT_EQ(m_eurChanges, 0);

    // Leaving by mouse fails the same way; once fixed, the field can be left.
    QTest::mouseClick(window.Other, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Focused(), window.Sk);
    EXPECT_EQ(m_errors.size(), 2u);
    // The failed attempt left "+" selected, so the 3 replaces it and the text becomes the valid
    // "3".
    Play({Type(u"3"_s)});
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Focused(), window.Eur);
    EXPECT_EQ(window.Sk->DisplayText(), u"3,00");
    EXPECT_EQ(m_errors.size(), 2u);
}

// Regression: an error box took the focus from the EUR field being edited (a loss for another
// window, which keeps the editing state); once it was closed, a click into the Sk field moved
// the window's focus there with no second loss, and the EUR field stayed blank in the editing
// state instead of showing 0,00. Without a window manager the click comes before the window is
// active again.
TEST_F(AmountEditTest, FieldNoLongerFocusedLeavesEditingWhateverTheReason) {
    TTestWindow& window = NewWindow();
    QTest::mouseClick(window.Eur, Qt::LeftButton, {}, window.Eur->rect().center());
    ASSERT_TRUE(window.Eur->IsEditing());
    {
        // The inner scope stands for the time the other window is open: the box is destroyed at
        // its end, before the click that follows.
        QWidget box;
        box.resize(100, 50);
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        // Losing the focus to another window does not end editing, so Eur is still in that state
        // when the click moves the focus on. The checks further down make sure it does not stay
        // there.
        EXPECT_TRUE(window.Eur->IsEditing());
    }
    QTest::mouseClick(window.Sk, Qt::LeftButton, {}, window.Sk->rect().center());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(Focused(), window.Sk);
    EXPECT_TRUE(window.Sk->IsEditing());
    EXPECT_FALSE(window.Eur->IsEditing());
    EXPECT_EQ(window.Eur->DisplayText(), u"0,00");
    EXPECT_TRUE(m_errors.empty());
    // Moving between the fields and windows has changed no text.
    EXPECT_EQ(m_skChanges + m_eurChanges, 0);
}

TEST_F(AmountEditTest, ContextMenuDoesNotEndEditing) {
    TTestWindow& window = NewWindow();
    // Leaves an amount that is only begun, so the menu opens in the middle of typing.
    Play({Type(u"-"_s)});
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                window.Sk->mapToGlobal(QPoint(5, 5)));
    // The event is delivered before sendEvent() returns, so the menu is already the active popup
    // on the next line.
    QApplication::sendEvent(window.Sk, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(window.Sk->IsEditing());
    QTest::keyClick(menu, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_errors.empty());
    EXPECT_TRUE(window.Sk->IsEditing());
    // Asks the window rather than the application. A window remembers its focus widget even while
    // it is not active, which it may not be right after a popup has closed.
    EXPECT_EQ(window.focusWidget(), window.Sk);
}

// Opens the field's context menu and clicks the item with objectName name.
void ClickContextMenuItem(QLineEdit* field, const char* name) {
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A failed ASSERT ends this helper but not the test that called it, which then goes on with
    // its own checks.
    ASSERT_NE(menu, nullptr);
    // Looked up by object name, so the search does not depend on the language of the visible item
    // text.
    QAction* item = menu->findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled()) << name;
    // A real click on the item's rectangle, given in the menu's own coordinates, so the menu
    // closes and triggers the item the way it does for a user.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QCoreApplication::processEvents();
}

// Goes through the menu commands in one window, so that each starts from the text the one before
// it left and the counts run on.
TEST_F(AmountEditTest, ContextMenuCommands) {
    TTestWindow& window = NewWindow();
    // In the Slovak locale both the point and the comma stand for the decimal separator, so this
    // text has two of them and is refused. The field goes back to "0" with its selection.
    QGuiApplication::clipboard()->setText(u"1.234,5"_s);
    ClickContextMenuItem(window.Sk, "edit-paste");
    EXPECT_EQ(window.Sk->text(), u"0");
    EXPECT_EQ(window.Sk->selectedText(), u"0");
    EXPECT_EQ(m_beeps, 1);
    EXPECT_EQ(m_skChanges, 2);  // the paste and its rollback

    QGuiApplication::clipboard()->setText(u"98765"_s);
    ClickContextMenuItem(window.Sk, "edit-paste");
    EXPECT_EQ(window.Sk->text(), u"98\u00A0765");
    EXPECT_EQ(window.Sk->Value(), 98765);

    ClickContextMenuItem(window.Sk, "select-all");
    ClickContextMenuItem(window.Sk, "edit-cut");
    EXPECT_EQ(window.Sk->text(), u"");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"98\u00A0765");
    ClickContextMenuItem(window.Sk, "edit-undo");
    EXPECT_EQ(window.Sk->text(), u"98\u00A0765");
    ClickContextMenuItem(window.Sk, "edit-redo");
    EXPECT_EQ(window.Sk->text(), u"");
    EXPECT_EQ(m_beeps, 1);
    // Two for the refused paste and its rollback, then one each for the accepted paste, the cut,
    // the undo and the redo. Selecting everything adds none.
    EXPECT_EQ(m_skChanges, 6);
}

TEST_F(AmountEditTest, ClickPlacesCaretThenRaisesClickEvent) {
    TTestWindow& window = NewWindow();
    window.Eur->SetValue(1234);
    int clicks = 0;
    // Starts as true, so the later check passes only if the handler ran and found nothing
    // selected.
    bool selectedWhenClicked = true;
    window.Eur->OnClick = [&](TAmountEdit* field) {
        ++clicks;
        // Read before the handler selects the text itself. This shows that the click had already
        // placed the caret and that the selection made here is not undone by the rest of the
        // click.
        selectedWhenClicked = field->hasSelectedText();
        field->SelectWholeText();
    };
    QTest::mouseClick(window.Eur, Qt::LeftButton, {}, window.Eur->rect().center());
    EXPECT_EQ(Focused(), window.Eur);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(selectedWhenClicked);
    // Outside editing the edit text has no group separators; entering the field puts them in, so
    // 1234 becomes "1 234".
    EXPECT_EQ(window.Eur->text(), u"1\u00A0234");
    EXPECT_EQ(window.Eur->selectedText(), u"1\u00A0234");
    // A press outside, released inside, is no click.
    QTest::mousePress(window.Other, Qt::LeftButton);
    QTest::mouseRelease(window.Eur, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Entering by keyboard selects the whole text, entering by mouse must not: the user clicked to
// place the caret.
TEST_F(AmountEditTest, MouseFocusDoesNotSelect) {
    TTestWindow& window = NewWindow();
    window.Eur->SetValue(5);
    QTest::mouseClick(window.Eur, Qt::LeftButton, {}, window.Eur->rect().center());
    EXPECT_TRUE(window.Eur->IsEditing());
    EXPECT_FALSE(window.Eur->hasSelectedText());
}

TEST_F(AmountEditTest, MiddleClickPastesTheSelectionChecked) {
    TTestWindow& window = NewWindow();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Depends on the platform: without a separate mouse selection there is nothing for the middle
    // button to paste, and the field must stay untouched.
    if (!clipboard->supportsSelection()) {
        // Without an X11 selection a middle click is no paste at all.
        QTest::mouseClick(window.Sk, Qt::MiddleButton, {}, window.Sk->rect().center());
        EXPECT_EQ(window.Sk->text(), u"0");
        EXPECT_EQ(m_skChanges, 0);
        return;
    }
    // The letters are dropped as in any paste, which leaves two decimal separators. That is no
    // number, so the field restores "0" and beeps once.
    clipboard->setText(u"abc,d,e"_s, QClipboard::Selection);
    QTest::mouseClick(window.Sk, Qt::MiddleButton, {}, window.Sk->rect().center());
    EXPECT_EQ(window.Sk->text(), u"0");
    EXPECT_EQ(m_beeps, 1);
}

// An input method delivers the four characters in one event, yet they count one by one: 1, 2 and 5
// make three changes and the "a" one beep. Pasting the same text would drop the letter without a
// beep.
TEST_F(AmountEditTest, ComposedTextIsCheckedLikeTyping) {
    TTestWindow& window = NewWindow();
    QInputMethodEvent compose;
    compose.setCommitString(u"12a5"_s);
    QApplication::sendEvent(window.Sk, &compose);
    EXPECT_EQ(window.Sk->text(), u"125");
    EXPECT_EQ(m_beeps, 1);
    EXPECT_EQ(m_skChanges, 3);
}

// Alt+Down calls the hook once and is not treated as input, so the text stays and there is no
// beep.
TEST_F(AmountEditTest, CalculatorKeyHook) {
    TTestWindow& window = NewWindow();
    int opened = 0;
    window.Sk->OnCalculatorKey = [&opened](TAmountEdit*) { ++opened; };
    QTest::keyClick(Focused(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window.Sk->text(), u"0");
    EXPECT_EQ(m_beeps, 0);
}

// Pastes extreme and random texts and checks the rule that must hold for all of them: afterwards
// the field contains a readable number of limited length, either the accepted paste or the text
// from before it.
TEST_F(AmountEditTest, ClipboardTextOfAnySizeOrKind) {
    TTestWindow& window = NewWindow();
    // Very long texts, texts consisting wholly of characters that a paste drops, digits of another
    // script, a byte order mark in front, an exponent far beyond any amount, and nothing but signs
    // and separators.
    const QString junk[] = {
        QString(5'000'000, u'9'),
        QString(1'000'000, QChar(0x200F)),
        QString(1'000'000, QChar(0)),
        u"\u0661\u0662\u0663"_s,
        u"\uFEFF-1"_s,
        u"1E999999"_s,
        u"--,,++"_s,
    };
    // The seed is fixed and the generator's output is laid down by the C++ standard. The
    // remainders below avoid the library's distributions, which may differ between
    // implementations, so a failing text comes up again in the next run.
    std::mt19937 random(42);
    const QString alphabet = u"0123456789+-,.E e\u00A0\u200F\n\tx"_s + QChar(0);
    std::vector<QString> texts(std::begin(junk), std::end(junk));
    for (int i = 0; i < 300; ++i) {
        QString text;
        // The length is drawn once, from 0 to 23, so empty texts occur too.
        for (int length = static_cast<int>(random() % 24); length > 0; --length) {
            text += alphabet[static_cast<qsizetype>(random() % alphabet.size())];
        }
        texts.push_back(text);
    }
    for (const QString& text : texts) {
        // Cut to 30 characters, as the first text alone would put five million into the failure
        // output.
        SCOPED_TRACE(text.left(30).toStdString());
        // Anything selected or not: all, nothing, part.
        window.Sk->SetValue(Extended(static_cast<std::int64_t>(random() % 100000)) / 100);
        window.Sk->setSelection(static_cast<int>(random() % 3), static_cast<int>(random() % 4));
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
        // Read with the same separators the field uses, so a text that merely looks like a number
        // in another locale does not pass.
        EXPECT_TRUE(ReadNumber(ToU16(window.Sk->text()), CurrentSeparators()).has_value())
            << window.Sk->text().toStdString();
        // The longest result of a paste: sixteen digits and five group separators.
        EXPECT_LE(window.Sk->text().size(), 21);
    }
    EXPECT_EQ(Focused(), window.Sk);
}

// A change handler like the window's: writing the other field runs that field's handler
// before the write returns.
TEST_F(AmountEditTest, ChangeEventIsSynchronousAndNests) {
    // Each key typed into Sk writes Eur from inside the change handler of Sk. The recorded order
    // shows whether Eur's own handler ran within that write or later.
    TTestWindow& window = NewWindow();
    std::vector<std::string> order;
    window.Sk->OnChange = [&](TAmountEdit* field) {
        order.push_back("sk begin");
        window.Eur->SetValue(EurFromSk(field->Value(), kSkPerEur));
        order.push_back("sk end");
    };
    window.Eur->OnChange = [&](TAmountEdit* field) {
        order.push_back("eur " + field->text().toStdString());
    };
    Play({Type(u"100"_s)});
    // The edit text has eight decimals and the display text the two of its format, so 3,31939189
    // is shown as 3,32.
    EXPECT_EQ(window.Eur->text(), u"3,31939189");
    EXPECT_EQ(window.Eur->DisplayText(), u"3,32");
    // The value is what the eight-decimal text says, not the unrounded quotient that was passed to
    // SetValue().
    EXPECT_EQ(window.Eur->Value(), Dec("3.31939189"));
    // The texts "1", "10" and "100" give one group each. In each group the line from Eur stands
    // between the begin and the end of Sk: the nested handler has finished before the outer one
    // goes on.
    const std::vector<std::string> expected = {"sk begin", "eur 0,03319392", "sk end",
                                               "sk begin", "eur 0,33193919", "sk end",
                                               "sk begin", "eur 3,31939189", "sk end"};
    EXPECT_EQ(order, expected);

    // The eight-decimal text shows as soon as the user enters the field, with no event.
    order.clear();
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(window.Eur->text(), u"3,31939189");
    EXPECT_TRUE(order.empty());

    // Switching the display format outside the editing state: no event.
    window.Sk->SetDisplayFormat(u",0.0000"_s);
    EXPECT_EQ(window.Sk->DisplayText(), u"100,0000");
    EXPECT_TRUE(order.empty());
}

// The exception leaves the handler of Eur, passes through SetValue() and ends the handler of Sk
// before its last line. It is reported once for the key that caused it, not once per field.
TEST_F(AmountEditTest, ExceptionInNestedChangeEndsTheOuterHandlerAndIsReportedOnce) {
    TTestWindow& window = NewWindow();
    bool outerFinished = false;
    window.Sk->OnChange = [&](TAmountEdit* field) {
        window.Eur->SetValue(field->Value());
        outerFinished = true;
    };
    window.Eur->OnChange = [](TAmountEdit*) {
        throw std::runtime_error("Invalid floating point operation");
    };
    Play({Type(u"5"_s)});
    ASSERT_EQ(m_errors.size(), 1u);
    // The report adds the full stop, which the text of the exception does not have.
    EXPECT_EQ(m_errors[0], u"Invalid floating point operation.");
    EXPECT_FALSE(outerFinished);
    EXPECT_EQ(window.Sk->text(), u"5");
    // Eur keeps the new text although its handler threw, as the text is written before the event
    // is raised. Nothing is rolled back in either field.
    EXPECT_EQ(window.Eur->text(), u"5");
    // The field goes on working.
    window.Eur->OnChange = nullptr;
    Play({Type(u"6"_s)});
    // With the throwing handler gone, the next key runs the outer handler to its end, so the
    // earlier exception has left no lasting state behind.
    EXPECT_TRUE(outerFinished);
    EXPECT_EQ(window.Eur->text(), u"56");
    EXPECT_EQ(m_errors.size(), 1u);
    // Outside an event handler the exception reaches the caller of SetValue.
    window.Eur->OnChange = [](TAmountEdit*) { throw std::runtime_error("boom"); };
    EXPECT_THROW(window.Eur->SetValue(7), std::runtime_error);
}

// The event follows the edit text, not the number passed in. Values that differ beyond the eighth
// decimal give the same text and so no event.
TEST_F(AmountEditTest, SetValueRaisesChangeOnlyWhenTheTextChanges) {
    TTestWindow& window = NewWindow();
    window.Eur->SetValue(3);
    EXPECT_EQ(m_eurChanges, 1);
    window.Eur->SetValue(3);
    EXPECT_EQ(m_eurChanges, 1);
    window.Eur->SetValue(Dec("3.000000001"));  // same text, other display
    EXPECT_EQ(m_eurChanges, 1);
    // An exact zero is written as an empty text in this field. That is a change from "3", so it
    // counts.
    window.Eur->SetValue(0);
    EXPECT_EQ(window.Eur->text(), u"");
    EXPECT_EQ(m_eurChanges, 2);
    // A value that rounds to zero is written as "0" and reads back as exactly 0.
    window.Eur->SetValue(Dec("1e-9"));
    EXPECT_EQ(window.Eur->text(), u"0");
    // The value comes from the rounded text: the 0.000000001 passed in is gone.
    EXPECT_EQ(window.Eur->Value(), 0);
    EXPECT_EQ(m_eurChanges, 3);
}

// Changing the format while the user is typing goes over the edit text again. It comes out the
// same, "1 234", and yet one event is raised; callers that switch formats must expect it. Setting
// the same format again does nothing.
TEST_F(AmountEditTest, DisplayFormatWhileEditingRegroupsWithOneEvent) {
    TTestWindow& window = NewWindow();
    Play({Type(u"1234"_s)});
    ASSERT_EQ(m_skChanges, 4);
    window.Sk->SetDisplayFormat(u",0.000"_s);
    EXPECT_EQ(window.Sk->text(), u"1\u00A0234");
    EXPECT_EQ(m_skChanges, 5);
    window.Sk->SetDisplayFormat(u",0.000"_s);
    EXPECT_EQ(m_skChanges, 5);
}

// The amount has four decimals, so the shorter formats show the rounding: 1234.5678 becomes ,57
// with two decimals and ,568 with three. The format strings are the same for both locales, and the
// separators in the result come from the locale.
TEST_F(AmountEditTest, DisplayTextAtEachFormat) {
    struct Row {
        const char* name;
        QLocale locale;
        QString format;
        QString expected;
    } rows[] = {
        {"two_decimals", kSlovak, u",0.00"_s, u"1\u00A0234,57"_s},
        {"three_decimals", kSlovak, u",0.000"_s, u"1\u00A0234,568"_s},
        {"four_decimals", kSlovak, u",0.0000"_s, u"1\u00A0234,5678"_s},
        {"point_locale", kEnglish, u",0.00"_s, u"1,234.57"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLocale::setDefault(row.locale);
        // Never shown or focused, so it stays outside the editing state in which the display text
        // would not be painted.
        TAmountEdit field;
        field.SetValue(Dec("1234.5678"));
        field.SetDisplayFormat(row.format);
        EXPECT_EQ(field.DisplayText(), row.expected);
    }
}

// Covers a field that is not being edited: its text is written anew with the new separators and
// the number stays the same. The single change event is the one from SetValue(), so the rewriting
// raises none.
TEST_F(AmountEditTest, LocaleChangeRewritesWithTheNewSeparators) {
    TTestWindow& window = NewWindow();
    window.Eur->SetValue(Dec("1234.5"));
    ASSERT_EQ(window.Eur->text(), u"1234,5");
    ChangeLocale(kEnglish);
    EXPECT_EQ(window.Eur->text(), u"1234.5");
    EXPECT_EQ(window.Eur->DisplayText(), u"1,234.50");
    EXPECT_EQ(window.Eur->Value(), Dec("1234.5"));
    EXPECT_EQ(m_eurChanges, 1);
}

// What the user is typing stays as typed when the locale changes, caret and selection
// included: only its separators become the new locale's. It was rewritten from the value and
// selected whole, so the next digit replaced the amount, and "-" became "0".
TEST_F(AmountEditTest, LocaleChangeKeepsWhatIsBeingTyped) {
    const QString nbsp = kNoBreakSpace;
    // One separator takes the place of another, so positions stay valid. In the selection row "1
    // 234,56" has eight characters and three steps left from the end select ",56" from position 5;
    // in the English text the same three characters from 5 are ".56".
    const struct {
        const char* name;
        QLocale from;
        std::vector<TStep> script;
        QLocale to;
        QString text;
        int selectionStart;  // the caret when nothing is selected
        int selectionLength;
    } rows[] = {
        {"grouped_caret_at_end",
         kEnglish,
         {Type(u"1234"_s)},
         kSlovak,
         u"1"_s + nbsp + u"234"_s,
         5,
         0},
        {"decimal_caret_inside",
         kSlovak,
         {Type(u"12,5"_s), Key(Qt::Key_Left)},
         kEnglish,
         u"12.5"_s,
         3,
         0},
        {"minus_alone_stays", kSlovak, {Type(u"-"_s)}, kEnglish, u"-"_s, 1, 0},
        {"trailing_separator_stays", kEnglish, {Type(u"7."_s)}, kSlovak, u"7,"_s, 2, 0},
        {"selection_kept",
         kSlovak,
         {Type(u"1234,56"_s), Key(Qt::Key_Left, Qt::ShiftModifier),
          Key(Qt::Key_Left, Qt::ShiftModifier), Key(Qt::Key_Left, Qt::ShiftModifier)},
         kEnglish,
         u"1,234.56"_s,
         5,
         3},
        {"same_locale_untouched",
         kSlovak,
         {Type(u"12"_s), Key(Qt::Key_Home)},
         kSlovak,
         u"12"_s,
         0,
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The row's first locale must be the default before the window is built and the script
        // typed, so that the text has that locale's separators to be exchanged.
        QLocale::setDefault(row.from);
        TTestWindow& window = NewWindow();
        Play(row.script);
        // Taken after the typing, so the comparison below is about the locale change alone.
        const int changes = m_skChanges;
        ChangeLocale(row.to);
        EXPECT_EQ(window.Sk->text(), row.text);
        EXPECT_EQ(SelectionOrCaret(window.Sk), row.selectionStart);
        EXPECT_EQ(window.Sk->selectionLength(), row.selectionLength);
        EXPECT_EQ(m_skChanges, changes);
    }
}

TEST_F(AmountEditTest, PaintsTheDisplayTextRightAlignedOutsideEditing) {
    TTestWindow& window = NewWindow();
    // Black on white, so the painted text stands out from the background whatever colours the
    // desktop theme has.
    QPalette palette = window.Eur->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    window.Eur->setPalette(palette);
    // Empty edit text, yet 0,00 painted at the right.
    const TInk display = InkOf(window.Eur);
    EXPECT_GT(display.Left, 0.5);
    EXPECT_GT(display.Right, 0.85);
    // In the editing state the (empty) edit text is shown instead.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_TRUE(window.Eur->IsEditing());
    window.Eur->deselect();
    const TInk editing = InkOf(window.Eur);
    EXPECT_TRUE(editing.Left < 0 || editing.Right - editing.Left < 0.02);  // at most the caret
    // Four decimals repaint a field that is not focused.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    // Measured again after leaving the field, as the measurement before was taken in the editing
    // state.
    const TInk twoDecimals = InkOf(window.Eur);
    window.Eur->SetDisplayFormat(u",0.0000"_s);
    const TInk fourDecimals = InkOf(window.Eur);
    // The text is right-aligned, so the two additional decimals of 0,0000 push its beginning
    // further left.
    EXPECT_LT(fourDecimals.Left, twoDecimals.Left);
    EXPECT_EQ(m_eurChanges, 0);
}

}  // namespace

namespace {

// Values from 10^18 on are written in exponent form; dropping the "E" as a letter read
// 1,5E20 back as 1 520.
TEST_F(AmountEditTest, ExponentFormSurvivesEnteringAndLeaving) {
    // Checks the whole round trip: the text is written from the value, the field is entered and
    // left, and the value is read back from the text at both stages. Entering normally regroups
    // the text and drops an "E", so the field has to recognise the exponent form as its own.
    TTestWindow& window = NewWindow();
    window.Eur->SetValue(Dec("1.5e20"));
    EXPECT_EQ(window.Eur->text(), u"1,5E20");
    // At this size the display text also takes the exponent form instead of the two decimals of
    // its format.
    EXPECT_EQ(window.Eur->DisplayText(), u"1,5E20");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_TRUE(window.Eur->IsEditing());
    EXPECT_EQ(window.Eur->text(), u"1,5E20");
    EXPECT_EQ(window.Eur->Value(), Dec("1.5e20"));
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(window.Eur->text(), u"1,5E20");
    EXPECT_EQ(window.Eur->Value(), Dec("1.5e20"));
    EXPECT_TRUE(m_errors.empty());
}

// Only the text the field wrote keeps its exponent: once the user changes it, it is the user's
// text and its "E" goes like any letter. Undoing back to the field's own text restores it.
TEST_F(AmountEditTest, UserEditOfTheExponentFormDropsTheExponent) {
    TTestWindow& window = NewWindow();
    window.Sk->SetValue(Dec("1.5e20"));
    // The 5 typed at the end first makes "1,5E205". This is now the user's text, so the "E" goes
    // and "1,5205" is left, read as 1.5205.
    Play({Key(Qt::Key_End), Type(u"5"_s)});
    EXPECT_EQ(window.Sk->text(), u"1,5205");
    EXPECT_EQ(window.Sk->Value(), Dec("1.5205"));
    Play({Key(QKeySequence::Undo)});
    EXPECT_EQ(window.Sk->text(), u"1,5E20");
    EXPECT_EQ(window.Sk->Value(), Dec("1.5e20"));
    // The undo restores more than the characters: the text counts as the field's own again, which
    // is why its "E" stands and the value is 1.5e20.
    EXPECT_EQ(window.Sk->TextOrigin(), TTextOrigin::Field);
    EXPECT_EQ(m_beeps, 0);
}

}  // namespace

namespace {

// The context menu's Copy is offered exactly when the key would copy something, and copies
// the same.
TEST_F(AmountEditTest, CopyKeysAndMenuCopyTheSelectionOrElseTheAmount) {
    // Without a selection the display text is copied, so "1 234,5" gives "1 234,50"; with one, the
    // characters as they stand. The last row gets to a lone "+" by deleting the 5 behind it, and
    // then there is no amount to copy.
    const struct {
        const char* name;
        std::vector<TStep> script;  // into Sk, which starts at 0 with "0" selected
        Qt::Key key;                // with Ctrl
        const char* clipboard;      // nullptr: left as it was, and the menu offers no Copy
        int beeps;                  // from the key
    } rows[] = {
        {"nothing_selected_copies_the_display_text",
         {Type(u"1234,5"_s)},
         Qt::Key_C,
         "1\u00A0234,50",
         0},
        {"ctrl_insert_too", {Type(u"7"_s)}, Qt::Key_Insert, "7,00", 0},
        {"selection_copied_as_it_is",
         {Type(u"1234,5"_s), Key(Qt::Key_A, Qt::ControlModifier)},
         Qt::Key_C,
         "1\u00A0234,5",
         0},
        {"emptied_field_copies_zero", {Key(Qt::Key_Backspace)}, Qt::Key_C, "0,00", 0},
        {"no_number_beeps_and_copies_nothing",
         {Type(u"5"_s), Key(Qt::Key_Home), Type(u"+"_s), Key(Qt::Key_End), Key(Qt::Key_Backspace)},
         Qt::Key_C,
         nullptr,
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The word "before" is put on the clipboard ahead of each run. Finding it there afterwards
        // proves that nothing was copied, not even an empty text.
        const QString expected = row.clipboard ? QString::fromUtf8(row.clipboard) : u"before"_s;
        for (const bool byMenu : {false, true}) {
            SCOPED_TRACE(byMenu ? "menu" : "key");
            // Each way gets its own window and the script is played again, so the run by menu does
            // not start from what the run by key left.
            TTestWindow& window = NewWindow();
            int copies = 0;
            window.Sk->OnCopy = [&copies](TAmountEdit*) { ++copies; };
            QGuiApplication::clipboard()->setText(u"before"_s);
            Play(row.script);
            if (byMenu) {
                QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                            window.Sk->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(window.Sk, &menuEvent);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                QAction* copy = menu->findChild<QAction*>(u"edit-copy"_s);
                ASSERT_NE(copy, nullptr);
                // The menu must decide beforehand what the key finds out when pressed: the item is
                // disabled in exactly the row where the key beeps.
                EXPECT_EQ(copy->isEnabled(), row.clipboard != nullptr);
                if (copy->isEnabled()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(copy).center());
                } else {
                    // A disabled item would not close the menu when clicked. Left open, the popup
                    // would take the input meant for the next row.
                    menu->close();
                }
                QCoreApplication::processEvents();
                // Holds for the row without a number too: the disabled item already tells the
                // user, so no beep is due.
                EXPECT_EQ(m_beeps, 0);
            } else {
                Play({Key(row.key, Qt::ControlModifier)});
                EXPECT_EQ(m_beeps, row.beeps);
            }
            EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
            // The hook belongs to a copy that took place and is not called when there was nothing
            // to copy.
            EXPECT_EQ(copies, row.clipboard ? 1 : 0);
            EXPECT_EQ(window.focusWidget(), window.Sk);
        }
    }
}

TEST_F(AmountEditTest, ContextMenuOpensTheCalculator) {
    // Checks the way into the calculator by mouse, including the texts that tell the user about
    // the key.
    TTestWindow& window = NewWindow();
    EXPECT_EQ(window.Eur->toolTip(), u"Alt+šípka nadol otvorí kalkulačku"_s);
    // From the field that does not have the focus: it takes it, as the calculator's keys need.
    int opened = 0;
    window.Eur->OnCalculatorKey = [&opened](TAmountEdit* field) {
        // Counts a call only if the calculator is already open at that moment, so the final 1
        // checks both that the hook ran once and that it ran after the opening.
        opened += field->CalculatorOpen() ? 1 : 0;
    };
    window.Eur->SetValue(12);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                window.Eur->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window.Eur, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Found by its object name; the visible text, which is translated, is checked separately
    // below.
    QAction* item = menu->findChild<QAction*>(u"calculator"_s);
    ASSERT_NE(item, nullptr);
    // The key stands where the menu's other keys stand, after a tab.
    EXPECT_EQ(item->text(), u"Kalkulačka\tAlt+šípka nadol"_s);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window.focusWidget(), window.Eur);
    // Sk had the focus when the menu was opened over Eur. The calculator has to belong to the
    // field that was clicked, not to the one that was focused.
    EXPECT_FALSE(window.Sk->CalculatorOpen());
    // Offscreen the window loses its activation with the menu, which closes the calculator
    // again; the end-to-end test goes on typing into it on a real X server.
    EXPECT_TRUE(m_errors.empty());
}

}  // namespace
