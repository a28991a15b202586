/*
 * Checks the editing rules of TAmountField without any user interface, mostly through tables. A
 * row lists actions that Play applies one after the other to a freshly entered field, adding up
 * the change events and beeps they return. Marked and Marking translate between a field's text
 * with its selection and the one-line notation of the tables, so a row shows text, caret and
 * anchor at once. The tests behind the tables call the field directly where they need its value,
 * its saved contents or its state between steps, and the last one covers the undo stack alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/amount_field.h"

namespace {

// Slovak (decimal comma, no-break space between groups) and English (point, comma).
constexpr TSeparators kSlovak{u',', u'\u00A0'};
constexpr TSeparators kEnglish{u'.', u','};

// A field's text as the tables write it: "|" is the caret, "^" the other end of the
// selection (left out when nothing is selected), "_" the no-break space between groups.
TFieldText Marked(std::u16string_view marked) {
    // The marks take no room in the text: a mark's position is the number of characters stored
    // before it. "1_^23|4,5" gives a text of seven characters with the anchor at 2 and the caret
    // at 4.
    TFieldText shown;
    bool anchor = false;
    for (const char16_t c : marked) {
        if (c == u'|') {
            shown.Caret = static_cast<int>(shown.Text.size());
        } else if (c == u'^') {
            shown.Anchor = static_cast<int>(shown.Text.size());
            anchor = true;
        } else {
            shown.Text += c == u'_' ? u'\u00A0' : c;
        }
    }
    // No "^" means nothing is selected, which is an anchor equal to the caret.
    if (!anchor) {
        shown.Anchor = shown.Caret;
    }
    return shown;
}

// The reverse of Marked, as plain ASCII so that a failed comparison is readable; any other
// character beyond ASCII becomes "?". The text "0" with anchor 0 and caret 1 gives "^0|".
std::string Marking(const TFieldText& shown) {
    std::string result;
    // Runs one step past the last character, because the caret or the anchor may stand behind it.
    for (int i = 0; i <= static_cast<int>(shown.Text.size()); ++i) {
        if (i == shown.Anchor && shown.Anchor != shown.Caret) {
            result += '^';
        }
        if (i == shown.Caret) {
            result += '|';
        }
        // The marks at the end are written by now, and there is no character left to read.
        if (i == static_cast<int>(shown.Text.size())) {
            break;
        }
        const char16_t c = shown.Text[static_cast<std::size_t>(i)];
        result += c == u'\u00A0' ? '_' : c < 0x80 ? static_cast<char>(c) : '?';
    }
    return result;
}

using TAction = std::function<TFieldOutcome(TAmountField&)>;

// The text is captured by value, since the action runs later, from a row. One call can report
// several changes, as the field counts them by character.
TAction Type(std::u16string text) {
    return [text](TAmountField& field) { return field.Type(text); };
}
// Unlike typing, a whole paste that is accepted counts as one change.
TAction Paste(std::u16string clip) {
    return [clip](TAmountField& field) { return field.Paste(clip); };
}
// The user's own text and selection, put in place without checks, regrouping or undo.
TAction Given(std::u16string_view marked) {
    // Marked runs now and its result is captured by value, so the action does not depend on the
    // view still being valid when it runs.
    const TFieldText shown = Marked(marked);
    return [shown](TAmountField& field) {
        // Starting from the field's present contents leaves everything but the shown text and
        // OwnText as it was.
        TFieldContents contents = field.Contents();
        contents.Shown = shown;
        // No row gives the text "none", so OwnText differs from the text put in place.
        contents.OwnText = u"none";
        field.SetContents(contents);
        // An empty outcome: putting the text in place adds nothing to the row's count, which
        // therefore covers only the actions after it.
        return TFieldOutcome{};
    };
}
// The anchor comes first, then the caret; equal values only move the caret. It counts as no
// change.
TAction Moved(int anchor, int caret) {
    return [=](TAmountField& field) {
        field.Select(anchor, caret);
        return TFieldOutcome{};
    };
}
const TAction kBackspace = [](TAmountField& field) { return field.Backspace(); };
const TAction kDelete = [](TAmountField& field) { return field.Delete(); };
const TAction kEscape = [](TAmountField& field) { return field.Escape(); };
const TAction kUndo = [](TAmountField& field) { return field.Undo(); };
const TAction kRedo = [](TAmountField& field) { return field.Redo(); };
const TAction kSelectAll = [](TAmountField& field) {
    field.SelectAll();
    return TFieldOutcome{};
};

// From a field just entered (its "0" selected), the actions one after the other; the change
// events of all of them are added up, and a beep of any counts. Like the window's change
// handler, each change reads the value.
struct TActionRow {
    const char* name;
    std::vector<TAction> actions;
    // The expected text in Marking's notation, after the last action.
    const char* shown;
    int changes;
    bool beep;
    // Last and with a default, so that only the rows for the point locale have to name it.
    TSeparators separators = kSlovak;
};

// Only the end state and the totals are compared, so a row's count has to include the changes of
// its preparing actions.
void Play(const TActionRow& row) {
    SCOPED_TRACE(row.name);
    TAmountField field(row.separators);
    // Entering without a mouse press selects the "0", which is why the first character typed or
    // pasted replaces it.
    field.Enter(false);
    TFieldOutcome total;
    for (const TAction& action : row.actions) {
        const TFieldOutcome outcome = action(field);
        // An action without a change triggers no read, just as no change handler would run.
        if (outcome.Changes > 0) {
            field.Read();
        }
        total.Changes += outcome.Changes;
        total.Beep = total.Beep || outcome.Beep;
    }
    EXPECT_EQ(Marking(field.Shown()), row.shown);
    EXPECT_EQ(total.Changes, row.changes);
    EXPECT_EQ(total.Beep, row.beep);
}

// Each accepted character is one change, even when regrouping drops it again: "12 " counts 3 and
// ends as "12". In "0,123456789" the first 0 changes nothing, the comma and eight decimals make 9,
// and the ninth decimal beeps.
TEST(AmountFieldTest, Typing) {
    // The caret follows the change in length: 5 typed into "1_23|4" gives "1_2354", regrouped to
    // "12_354" of the same length, so the caret stays at 5. In a full text of thirteen digits
    // another digit is dropped silently, but a letter still beeps, so the character check applies
    // there too.
    const TActionRow rows[] = {
        {"first_digit_replaces_the_selected_zero", {Type(u"5")}, "5|", 1, false},
        {"digits_grouped_caret_behind_last", {Type(u"1234567")}, "1_234_567|", 7, false},
        {"point_is_the_decimal_separator", {Type(u"12.5")}, "12,5|", 4, false},
        {"second_decimal_separator_beeps", {Type(u"1,2.")}, "1,2|", 3, true},
        // The first 0 replaces the selected 0: no change of the text.
        {"ninth_decimal_beeps", {Type(u"0,123456789")}, "0,12345678|", 9, true},
        {"minus_in_front", {Type(u"-12,5")}, "-12,5|", 5, false},
        {"minus_after_a_digit_beeps", {Type(u"12-")}, "12|", 2, true},
        {"plus_inside_beeps", {Given(u"1|2"), Type(u"+")}, "1|2", 0, true},
        {"plus_alone_beeps", {Type(u"+")}, "^0|", 0, true},
        // "E" passes the check and the regrouping drops it: a change, no beep.
        {"exponent_mark_vanishes", {Type(u"1E")}, "1|", 2, false},
        {"exponent_mark_inside_vanishes", {Given(u"1|18"), Type(u"E")}, "1|18", 1, false},
        {"letter_beeps", {Type(u"1a")}, "1|", 1, true},
        {"other_script_digit_beeps", {Type(u"1\u0662")}, "1|", 1, true},
        {"character_beyond_the_basic_plane_beeps", {Type(u"1\U0001D7CE")}, "1|", 1, true},
        {"space_at_the_end_vanishes", {Type(u"12 ")}, "12|", 3, false},
        {"space_inside_beeps", {Given(u"1|2"), Type(u" ")}, "1|2", 0, true},
        {"group_separator_typed_vanishes", {Type(u"12\u00A0")}, "12|", 3, false},
        {"leading_zeros_stay_grouped", {Type(u"0012")}, "0_012|", 3, false},
        {"caret_keeps_its_place_in_the_regrouping",
         {Given(u"1_23|4"), Type(u"5")},
         "12_35|4",
         1,
         false},
        {"thirteen_digits_then_nothing_more",
         {Type(u"12345678901234")},
         "1_234_567_890_123|",
         13,
         false},
        {"full_text_still_checked", {Type(u"1234567890123a")}, "1_234_567_890_123|", 13, true},
        {"full_text_replaced_when_selected",
         {Type(u"1234567890123"), kSelectAll, Type(u"7")},
         "7|",
         14,
         false},
        {"point_locale_groups_with_commas",
         {Type(u"1234567.5")},
         "1,234,567.5|",
         9,
         false,
         kEnglish},
        {"point_locale_comma_is_the_group_separator", {Type(u"12,")}, "12|", 3, false, kEnglish},
    };
    for (const TActionRow& row : rows) {
        Play(row);
    }
}

// Deleting may leave a text that typing would refuse, such as a lone "+". Removing a group
// separator counts as a change although regrouping puts it back: "1_|234" becomes "1|234", then
// "1_|234" again with the caret moved by the one character added.
TEST(AmountFieldTest, DeletingIsNotChecked) {
    const TActionRow rows[] = {
        {"backspace_behind_a_group_separator_keeps_the_digits",
         {Given(u"1_|234"), kBackspace},
         "1_|234",
         1,
         false},
        {"deleting_a_digit_regroups", {Given(u"1_234|"), kBackspace}, "123|", 1, false},
        {"digits_deleted_behind_plus_leave_plus", {Given(u"+|5"), kDelete}, "+|", 1, false},
        {"selection_deleted", {Given(u"1^23|4"), kDelete}, "1|4", 1, false},
        {"backspace_at_the_start_changes_nothing", {Given(u"|12"), kBackspace}, "|12", 0, false},
        {"delete_at_the_end_changes_nothing", {Given(u"12|"), kDelete}, "12|", 0, false},
        {"unchecked_edit_by_the_front_end",
         {[](TAmountField& field) { return field.Edit(Marked(u"-|")); }},
         "-|",
         1,
         false},
    };
    for (const TActionRow& row : rows) {
        Play(row);
    }
}

// In the rows that begin with kDelete, that action empties the selected "0" and makes the first of
// the two changes. A paste that leaves no number is taken back with a beep, and both the paste and
// the restoring count: 1 for typing 7 and 2 for the paste make 3.
TEST(AmountFieldTest, Pasting) {
    // Decimals beyond the eighth are cut, not rounded: ,004999999999 becomes ,00499999. The text
    // with control characters is built with its length, 9, because it contains a null character;
    // without the length it would end there and lose the 3.
    const TActionRow rows[] = {
        {"junk_dropped", {kDelete, Paste(u"12 abc 34")}, "1_234|", 2, false},
        {"grouped_text_of_another_locale_beeps_and_restores",
         {Type(u"7"), Paste(u"1.234,5")},
         "^7|",
         3,
         true},
        {"cut_to_sixteen_characters",
         {kDelete, Paste(u"12345678901234567890")},
         "1_234_567_890_123_456|",
         2,
         false},
        {"cut_to_eight_decimals",
         {kDelete, Paste(u"-1 000,004999999999")},
         "-1_000,00499999|",
         2,
         false},
        {"control_characters_dropped",
         {kDelete, Paste(std::u16string(u"\t1\r\n2\u200F\0 3", 9))},
         "123|",
         2,
         false},
        {"into_a_full_text_changes_nothing",
         {Type(u"1234567890123"), Paste(u"5")},
         "1_234_567_890_123|",
         13,
         false},
        {"exponent_form_reads_as_digits", {Paste(u"1E20")}, "120|", 1, false},
        // With nothing to insert the text is still read, and put back selected with a beep.
        {"nothing_pasted_still_checks_the_text", {Given(u"|+"), Paste(u"")}, "^+|", 0, true},
        {"over_the_selection", {Paste(u"-3,5")}, "-3,5|", 1, false},
        {"point_locale_grouped", {kDelete, Paste(u"1,234.5")}, "1,234.5|", 2, false, kEnglish},
        {"rolled_back_paste_is_no_undo_step", {Type(u"7"), Paste(u"1.2,3"), kUndo}, "|0", 4, true},
    };
    for (const TActionRow& row : rows) {
        Play(row);
    }
}

// Escape adds one change only if it alters the text: "12,50" takes 5 to type and 1 to tidy, while
// "12" stays at its 2. For "0012" the first 0 replaces the selected one without a change, so
// typing gives 3 and Escape the fourth.
TEST(AmountFieldTest, EscapeTidiesAndSelects) {
    const TActionRow rows[] = {
        {"trailing_decimal_zero_dropped", {Type(u"12,50"), kEscape}, "^12,5|", 6, false},
        {"leading_zeros_dropped", {Type(u"0012"), kEscape}, "^12|", 4, false},
        {"plus_dropped", {Type(u"5"), Moved(0, 0), Type(u"+"), kEscape}, "^5|", 3, false},
        {"tidy_text_only_selected", {Type(u"12"), kEscape}, "^12|", 2, false},
    };
    for (const TActionRow& row : rows) {
        Play(row);
    }
}

// Undo and redo each count as one change when they do something: "1234", undone and redone, gives
// 4 + 2 = 6. With nothing to take back or repeat they report no change and no beep, so the kRedo
// after a new edit adds nothing to its row's 4.
TEST(AmountFieldTest, UndoAndRedo) {
    const TActionRow rows[] = {
        {"undo_takes_back_one_edit", {Type(u"123"), kUndo}, "12|", 4, false},
        {"undo_then_redo", {Type(u"1234"), kUndo, kRedo}, "1_234|", 6, false},
        // The caret comes back where it was when the edit was undone.
        {"redo_puts_back_the_caret_of_the_undo",
         {Type(u"12"), Moved(1, 1), kUndo, kRedo},
         "1|2",
         4,
         false},
        {"nothing_to_undo_on_entering", {kUndo}, "^0|", 0, false},
        {"an_edit_forgets_what_there_was_to_redo",
         {Type(u"12"), kUndo, Type(u"3"), kRedo},
         "13|",
         4,
         false},
        {"undo_of_escape", {Type(u"0012"), kEscape, kUndo}, "0_012|", 5, false},
    };
    for (const TActionRow& row : rows) {
        Play(row);
    }
}

TEST(AmountFieldTest, UndoGoesBackAHundredEdits) {
    TAmountField field(kSlovak);
    field.Enter(false);
    for (int i = 0; i < 150; ++i) {
        // The digits alternate because replacing a selected digit with itself is no change.
        // Selecting all keeps the text at one digit, so the length limit is never reached.
        field.Type(i % 2 ? u"1" : u"2");
        field.SelectAll();
    }
    int undone = 0;
    while (field.Undo().Changes > 0) {
        ++undone;
    }
    // Of the 150 edits the 50 oldest are forgotten, and the loop ends at the first undo that
    // changes nothing.
    EXPECT_EQ(undone, 100);
    EXPECT_FALSE(field.CanUndo());
}

// The renderings of the value: on entering, on leaving, and the display text.
TEST(AmountFieldTest, EnteringAndLeavingRender) {
    // Here entered is what Enter shows, left the edit text after Leave, and display the formatted
    // amount, which keeps its grouping and two decimals even where the edit text is empty.
    struct TRow {
        const char* name;
        bool zeroEmpty;
        bool emptied;
        const char16_t* typed;
        const char* entered;
        const char* left;
        const char16_t* display;
    };
    const TRow rows[] = {
        {"zero", false, false, u"", "^0|", "|0", u"0,00"},
        {"zero_empty", true, false, u"", "|", "|", u"0,00"},
        {"emptied_reads_zero", false, true, u"", "^0|", "|0", u"0,00"},
        {"leading_zeros_dropped", false, false, u"0012", "^0|", "|12", u"12,00"},
        {"grouping_dropped", false, false, u"1234,5", "^0|", "|1234,5", u"1\u00A0234,50"},
        {"minus_kept", true, true, u"-2,5", "|", "|-2,5", u"-2,50"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        TAmountField field(kSlovak);
        field.SetZeroEmpty(row.zeroEmpty);
        field.Enter(false);
        EXPECT_EQ(Marking(field.Shown()), row.entered);
        // The "0" is still selected, so one Delete empties the text; with zeroEmpty set there is
        // nothing to delete.
        if (row.emptied) {
            field.Delete();
        }
        field.Type(row.typed);
        // An empty text can be left: it reads as zero. Later expectations would mean nothing if
        // the field had refused.
        ASSERT_TRUE(field.Leave());
        EXPECT_FALSE(field.IsEditing());
        EXPECT_EQ(Marking(field.Shown()), row.left);
        EXPECT_EQ(field.DisplayText(), row.display);
        // Leaving replaces the user's typing with the field's own rendering, so the origin changes
        // with it.
        EXPECT_EQ(field.Origin(), TTextOrigin::Field);
    }
}

TEST(AmountFieldTest, MousePressDoesNotSelectOnEntering) {
    TAmountField field(kSlovak);
    field.Enter(true);
    // Only the absence of a selection is required; where the caret stands is left open.
    EXPECT_EQ(field.Shown().SelectionLength(), 0);
}

TEST(AmountFieldTest, LeavingATextThatIsNoNumberIsRefused) {
    TAmountField field(kSlovak);
    field.Enter(false);
    field.Type(u"5");
    // A "+" typed on its own beeps, so it goes in front of the 5, and deleting the 5, which is
    // unchecked, leaves it alone.
    field.Select(0, 0);
    field.Type(u"+");
    field.Delete();
    ASSERT_EQ(Marking(field.Shown()), "+|");
    // A refusal must leave the field in editing with its text untouched, so that the user can
    // correct it.
    EXPECT_FALSE(field.Leave());
    EXPECT_TRUE(field.IsEditing());
    EXPECT_EQ(field.NormalisedText(), u"+");
    EXPECT_EQ(field.Read(), std::nullopt);
    // After the failed read the stored value is 0, not the 5 typed earlier.
    EXPECT_EQ(field.StoredValue(), Extended(0));
}

TEST(AmountFieldTest, WritingTheValue) {
    TAmountField field(kSlovak);
    // Outside editing the text is rendered, one change when it differs, none when not.
    const Extended twoAndAHalf = Extended(5) / Extended(2);
    // The quotient 5 / 2 is exact in binary, so the texts below depend on no rounding. Writing the
    // same value again renders the same text and reports nothing.
    EXPECT_EQ(field.SetValue(twoAndAHalf), (TFieldOutcome{1, false}));
    EXPECT_EQ(field.SetValue(twoAndAHalf), TFieldOutcome{});
    EXPECT_EQ(field.Text(), u"2,5");
    EXPECT_EQ(field.DisplayText(), u"2,50");
    // A new display format shows more decimals but leaves the edit text.
    EXPECT_EQ(field.SetDisplayFormat(u",0.0000"), TFieldOutcome{});
    EXPECT_EQ(field.DisplayText(), u"2,5000");
    // While editing the rendering is regrouped before its one change.
    field.Enter(false);
    EXPECT_EQ(field.SetValue(Extended(1234567)), (TFieldOutcome{1, false}));
    EXPECT_EQ(Marking(field.Shown()), "1_234_567|");
    // The rendering replaces the grouping, the regrouping puts it back: one change.
    EXPECT_EQ(field.SetDisplayFormat(u",0.00"), (TFieldOutcome{1, false}));
    EXPECT_EQ(Marking(field.Shown()), "1_234_567|");
    // Large values keep the exponent form the field writes, and read back as written.
    const Extended large = Extended(150'000'000'000'000'000) * Extended(1000);
    EXPECT_EQ(field.SetValue(large).Changes, 1);
    // The product is 1.5 times 10^20, beyond any 64-bit integer, hence the multiplication. The "E"
    // stays because the field wrote it; in a pasted "1E20" it is dropped and the text becomes
    // "120".
    EXPECT_EQ(field.Text(), u"1,5E20");
    EXPECT_EQ(field.Read(), large);
}

TEST(AmountFieldTest, NoChangesWhileTheCalculatorIsOpen) {
    TAmountField field(kSlovak);
    field.Enter(false);
    field.Type(u"12");
    field.SetCalculatorOpen(true);
    // With the calculator open each of these reports neither a change nor a beep.
    EXPECT_EQ(field.Type(u"3"), TFieldOutcome{});
    EXPECT_EQ(field.Paste(u"4"), TFieldOutcome{});
    EXPECT_EQ(field.Undo(), TFieldOutcome{});
    // The value is still written, as the text "7" shows; only its change goes unreported. Once the
    // calculator is closed, the next write reports its change again.
    EXPECT_EQ(field.SetValue(Extended(7)), TFieldOutcome{});
    EXPECT_EQ(field.Text(), u"7");
    field.SetCalculatorOpen(false);
    EXPECT_EQ(field.SetValue(Extended(8)).Changes, 1);
}

TEST(AmountFieldTest, NewSeparatorsKeepWhatIsBeingTyped) {
    TAmountField field(kSlovak);
    field.Enter(false);
    field.Type(u"1234,5");
    field.Select(1, 3);
    field.SetSeparators(kEnglish);
    // Each separator is exchanged for its counterpart, one character for one, so the anchor at 1
    // and the caret at 3 stay valid.
    EXPECT_EQ(Marking(field.Shown()), "1^,2|34.5");
    field.Undo();
    // The undo steps are converted as well: the state before the 5 was typed comes back with the
    // English marks.
    EXPECT_EQ(field.Text(), u"1,234.");
    field.Leave();
    // Leaving renders the value anew, which drops both the dangling point and the grouping.
    EXPECT_EQ(field.Text(), u"1234");
    field.SetSeparators(kSlovak);
    field.SetValue(Extended(1) / Extended(2));
    EXPECT_EQ(field.Text(), u"0,5");
}

TEST(AmountFieldTest, CopyTakesTheSelectionOrElseTheAmountAsShown) {
    struct TRow {
        const char* name;
        const char16_t* given;
        // Empty when there is nothing to copy: no selection and a text that is no number.
        std::optional<std::u16string> copied;
    };
    const TRow rows[] = {
        {"selection", u"1_^23|4,5", u"23"},
        {"amount_in_the_display_format", u"1_234,56789|", u"1\u00A0234,57"},
        {"no_number_beeps", u"+|", std::nullopt},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        TAmountField field(kSlovak);
        field.Enter(false);
        // Given returns an action, which is called here at once on the field.
        Given(row.given)(field);
        // A selection is copied as it stands, but the whole amount goes through the display
        // format, which rounds: 1234,56789 gives 1 234,57.
        EXPECT_EQ(field.CopiedText(), row.copied);
    }
}

TEST(AmountFieldTest, ContentsComeBackExactly) {
    TAmountField field(kSlovak);
    field.Enter(false);
    field.Type(u"12");
    field.Select(0, 1);
    const TFieldContents saved = field.Contents();
    field.Type(u"9");
    // The 9 replaced the selected 1, so the field holds 92 and the saved contents 12.
    EXPECT_FALSE(field.HoldsAmountOf(saved));
    field.SetContents(saved);
    EXPECT_EQ(Marking(field.Shown()), "^1|2");
    EXPECT_EQ(field.StoredValue(), Extended(12));
    EXPECT_TRUE(field.HoldsAmountOf(saved));
    // The edits before are still there to undo, what there was to redo is gone.
    EXPECT_FALSE(field.CanRedo());
    EXPECT_EQ(field.Undo().Changes, 1);
    // Undo leads to "1", the state before the 2 was typed, so typing the 9 left no step behind.
    EXPECT_EQ(field.Text(), u"1");
}

TEST(UndoStackTest, RecordUndoRedo) {
    // With a depth of 2 the third record pushes out the first, leaving 2 and 3.
    TUndoStack<int> stack(2);
    for (int step = 1; step <= 3; ++step) {
        stack.Record(step);
    }
    // The pointer is null when there is no step, so it is asserted before the lines below
    // dereference it.
    ASSERT_NE(stack.NextUndo(), nullptr);
    // NextUndo only looks; the Undo after it still returns the same 3 and moves it to the redo
    // side.
    EXPECT_EQ(*stack.NextUndo(), 3);
    EXPECT_EQ(*stack.Undo(), 3);
    EXPECT_EQ(*stack.NextRedo(), 3);
    EXPECT_EQ(*stack.Undo(), 2);
    // The oldest went beyond the depth.
    EXPECT_EQ(stack.Undo(), nullptr);
    EXPECT_EQ(*stack.Redo(), 2);
    // A new record clears the redo side, which still held 3, and leaves 2 and 4 to undo.
    stack.Record(4);
    EXPECT_FALSE(stack.CanRedo());
    // Changes the steps in place: 2 and 4 become 20 and 40.
    stack.ForEach([](int& step) { step *= 10; });
    EXPECT_EQ(*stack.Undo(), 40);
    EXPECT_EQ(*stack.Undo(), 20);
    // Each side can be forgotten alone.
    stack.Redo();
    // The Redo before brought 20 back to the undo side. Forgetting that side leaves 40 on the
    // other, so the next Redo still finds it.
    stack.ForgetUndo();
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_EQ(*stack.Redo(), 40);
    stack.Record(5);
    stack.Undo();
    stack.ForgetRedo();
    EXPECT_FALSE(stack.CanRedo());
    // The 5 was undone and then forgotten; what can still be undone is the 40 redone before it.
    EXPECT_TRUE(stack.CanUndo());
}

}  // namespace
