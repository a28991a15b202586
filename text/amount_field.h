#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "text/number_text.h"
#include "text/undo_stack.h"

// The edit text of an amount field with its caret and the other end of its selection (equal
// when nothing is selected), in UTF-16 code units as the field shows them.
struct TFieldText {
    std::u16string Text;
    int Caret = 0;
    int Anchor = 0;

    int SelectionStart() const { return Caret < Anchor ? Caret : Anchor; }
    int SelectionLength() const { return Caret < Anchor ? Anchor - Caret : Caret - Anchor; }
    bool operator==(const TFieldText&) const = default;
};

// What one user action did: how many change events it raises (0 for the field's own
// rewriting, for a text that stayed as it was and while the pop-up calculator is open; 2 for a
// paste that is rolled back) and whether the field beeps.
struct TFieldOutcome {
    int Changes = 0;
    bool Beep = false;
    bool operator==(const TFieldOutcome&) const = default;
};

// One step of the field's undo: the text before an edit and after it.
struct TFieldEdit {
    TFieldText Before;
    TFieldText After;
};

// All that a field holds, to be put back exactly: the text and its selection, the text the
// field last rendered from its value, and the edits the user can still undo.
struct TFieldContents {
    TFieldText Shown;
    std::u16string OwnText;
    TUndoStack<TFieldEdit> History{0};
};

// The state and rules of one amount field, without a widget: its value and edit text, the
// editing state, the keystroke check, regrouping, the lenient paste, the 16-character limit and
// eight decimals, Escape, the renderings on entering and leaving, and its own undo. Every
// method is one user action or one call of the window; a front end shows Shown() afterwards,
// raises the change events the outcome counts and beeps when it says so.
class TAmountField {
public:
    // Limit of what the user can type or paste; regrouping may lengthen the text beyond it.
    static constexpr int kMaxLength = 16;
    static constexpr int kDecimalPlaces = kFieldDecimals;
    static constexpr std::size_t kUndoDepth = 100;

    explicit TAmountField(TSeparators separators);

    const TFieldText& Shown() const { return m_shown; }
    const std::u16string& Text() const { return m_shown.Text; }
    std::u16string SelectedText() const;
    bool IsEditing() const { return m_editing; }
    // Field while the edit text is the one the field last rendered from its value, User once
    // the user has changed it. Only the field's own text keeps an exponent form ("1,5E20").
    TTextOrigin Origin() const;
    bool CanUndo() const;
    bool CanRedo() const;
    // The stored value in the display format, as shown outside the editing state.
    std::u16string DisplayText() const;
    const std::u16string& DisplayFormat() const { return m_displayFormat; }
    Extended StoredValue() const { return m_value; }
    // The number the edit text holds, without storing it; nullopt when it holds none.
    std::optional<Extended> Number() const;
    // What copying puts on the clipboard: the selection, or with nothing selected the number
    // the text holds as the display text shows it (never the edit text's eight decimals);
    // nullopt, and a beep, when nothing is selected and the text holds no number.
    std::optional<std::u16string> CopiedText() const;
    // The edit text normalised for reading, as the error on leaving names it.
    std::u16string NormalisedText() const;

    // Re-reads the edit text and stores its number, 0 when it holds none (nullopt then).
    std::optional<Extended> Read();
    // Stores value unchanged and renders the edit text from it.
    TFieldOutcome SetValue(Extended value);
    // A new format is stored and rendered like SetValue.
    TFieldOutcome SetDisplayFormat(std::u16string_view format);
    // With zeroEmpty, the edit text of the value 0 is empty instead of "0".
    void SetZeroEmpty(bool zeroEmpty);
    // New separators of the locale: outside editing the text is rendered anew, while editing
    // only its separators change, one character for one, and the caret and selection stay.
    void SetSeparators(TSeparators separators);
    // While the pop-up calculator is open the field takes no typing, pasting or undoing, and
    // its changes raise no change event.
    void SetCalculatorOpen(bool open);

    // The focus arrives: editing on, the text rendered and regrouped; the whole text selected
    // unless a mouse press brought the focus.
    void Enter(bool byMousePress);
    // The focus goes: with a number in the text it is stored and rendered, editing ends and
    // true comes back; without one nothing changes and false comes back.
    bool Leave();

    void Select(int anchor, int caret);
    void SelectAll();
    // Characters typed (a key's text, or text composed by an input method), each checked.
    TFieldOutcome Type(std::u16string_view typed);
    // An edit the front end made without checks (deleting, cutting): after is the text and
    // selection it left.
    TFieldOutcome Edit(TFieldText after);
    // The selection, or the character before (Backspace) or after (Delete) the caret, deleted.
    TFieldOutcome Backspace();
    TFieldOutcome Delete();
    TFieldOutcome Paste(std::u16string_view clip);
    // Escape: the text rendered from the stored value (tidying what was typed), all selected.
    TFieldOutcome Escape();
    TFieldOutcome Undo();
    TFieldOutcome Redo();

    TFieldContents Contents() const;
    // Puts contents back without a change event and reads the value; nothing is left to redo.
    void SetContents(const TFieldContents& contents);
    // Whether the text holds the amount the text of contents holds (a text that is no number
    // holds none).
    bool HoldsAmountOf(const TFieldContents& contents) const;

private:
    TFieldOutcome TypeCharacter(std::u16string_view character);
    // Records before as an undo step if the text changed, then regroups and counts the change.
    TFieldOutcome UserEdited(TFieldText before);
    // After a change of the edit text outside the guard: regroup while editing, one change.
    TFieldOutcome TextChanged();
    void Regroup();
    std::u16string RenderOwnText();
    TFieldOutcome Render();
    void RenderGuarded();
    // Replaces the text; the caret goes to its end.
    void Replace(std::u16string text);
    TFieldOutcome Restore(const TFieldText& shown);
    bool Grouping() const;

    TSeparators m_separators;
    Extended m_value = 0;
    std::u16string m_displayFormat;
    bool m_zeroEmpty = false;
    bool m_editing = false;
    bool m_calculatorOpen = false;
    TFieldText m_shown;
    std::u16string m_ownText;
    TUndoStack<TFieldEdit> m_history{kUndoDepth};
};
