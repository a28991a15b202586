/*
 * Keeps an amount field's edit text, selection, stored value and undo history in step with each
 * other. Typing, pasting and front-end edits change m_shown and then pass through TextChanged(),
 * which regroups the text while editing and counts the change event. In the other direction
 * RenderOwnText() turns m_value into text and remembers it in m_ownText; whether the shown text
 * still equals it decides how it is read back. Typing does not touch m_value: Read(), Leave() or a
 * paste takes the number from the text. A visit runs from Enter() to a successful Leave(), and
 * both empty the undo history.
 */
#include "text/amount_field.h"

#include <algorithm>
#include <utility>

namespace {

int Size(const std::u16string& text) {
    return static_cast<int>(text.size());
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// A pasted number with more decimals than the field keeps, cut after the last one kept (the
// read normalisation of it); text itself otherwise. Rounding instead would move it: leaving the
// field keeps the value read, entering it writes that value back with the decimals kept, and the
// next leaving reads that, so 0,004999999999 would show 0,00 first and 0,01 after a visit.
// Cut, it shows the same with every number of decimals the field can show.
std::u16string WithoutExtraDecimals(const std::u16string& text, int decimalPlaces,
                                    TSeparators separators) {
    // With 8 decimals and a comma as decimal separator, a normalised "1,234567891" has its point
    // at index 1 and 9 digits after it, so substr(0, 10) leaves "1,23456789".
    const std::u16string normalised = NormaliseForRead(text, separators);
    const std::size_t point = normalised.find(separators.Decimal);
    if (point == std::u16string::npos ||
        normalised.size() - point - 1 <= static_cast<std::size_t>(decimalPlaces)) {
        return text;
    }
    std::u16string cut = normalised.substr(0, point + 1 + static_cast<std::size_t>(decimalPlaces));
    return ParseNumber(cut, separators) ? cut : text;
}

}  // namespace

TAmountField::TAmountField(TSeparators separators)
    : m_separators(separators), m_displayFormat(DisplayPattern(2)) {
    RenderGuarded();
}

std::u16string TAmountField::SelectedText() const {
    return m_shown.Text.substr(static_cast<std::size_t>(m_shown.SelectionStart()),
                               static_cast<std::size_t>(m_shown.SelectionLength()));
}

TTextOrigin TAmountField::Origin() const {
    return m_shown.Text == m_ownText ? TTextOrigin::Field : TTextOrigin::User;
}

bool TAmountField::CanUndo() const {
    return !m_calculatorOpen && m_history.CanUndo();
}

bool TAmountField::CanRedo() const {
    return !m_calculatorOpen && m_history.CanRedo();
}

std::u16string TAmountField::DisplayText() const {
    return FormatNumber(m_value, m_displayFormat, m_separators);
}

std::optional<Extended> TAmountField::Number() const {
    return ReadNumber(m_shown.Text, m_separators, Origin());
}

std::optional<std::u16string> TAmountField::CopiedText() const {
    if (m_shown.SelectionLength() > 0) {
        return SelectedText();
    }
    const std::optional<Extended> number = Number();
    if (!number) {
        return std::nullopt;
    }
    // Formats the number just read from the text, not m_value, so typing that has not been stored
    // yet is copied too.
    return FormatNumber(*number, m_displayFormat, m_separators);
}

std::u16string TAmountField::NormalisedText() const {
    return NormaliseForRead(m_shown.Text, m_separators);
}

std::optional<Extended> TAmountField::Read() {
    const std::optional<Extended> number = Number();
    m_value = number.value_or(Extended());
    return number;
}

TFieldOutcome TAmountField::SetValue(Extended value) {
    m_value = value;
    return Render();
}

TFieldOutcome TAmountField::SetDisplayFormat(std::u16string_view format) {
    if (format == m_displayFormat) {
        return {};
    }
    m_displayFormat = format;
    return Render();
}

void TAmountField::SetZeroEmpty(bool zeroEmpty) {
    if (m_zeroEmpty == zeroEmpty) {
        return;
    }
    m_zeroEmpty = zeroEmpty;
    if (!m_editing) {
        RenderGuarded();
    }
}

void TAmountField::SetSeparators(TSeparators separators) {
    const TSeparators before = std::exchange(m_separators, separators);
    if (!m_editing) {
        RenderGuarded();
        return;
    }
    // What the user is typing stays as typed, "-" included: only its separators become the
    // new ones, one character for one, so that reading it does not mistake old separators for
    // new ones, and the caret and the selection stay where they were.
    const auto rewrite = [&](std::u16string& text) {
        text = WithSeparators(text, before, separators);
    };
    // m_ownText changes together with the shown text, so Origin() gives the same answer as before.
    // The undo steps follow, or an undo would bring back the old separators.
    rewrite(m_ownText);
    rewrite(m_shown.Text);
    m_history.ForEach([&](TFieldEdit& step) {
        rewrite(step.Before.Text);
        rewrite(step.After.Text);
    });
}

void TAmountField::SetCalculatorOpen(bool open) {
    m_calculatorOpen = open;
}

void TAmountField::Enter(bool byMousePress) {
    // Regroup() places the caret only while m_editing is set, so the flag comes first.
    // RenderGuarded() clears the history only when the text changes, hence the separate Clear(),
    // and SelectAll() comes last because Regroup() collapses the selection.
    m_editing = true;
    RenderGuarded();
    Regroup();
    m_history.Clear();
    if (!byMousePress) {
        SelectAll();
    }
}

bool TAmountField::Leave() {
    // The number is read before any member changes, so a refused leave keeps text, history and
    // editing state.
    const std::optional<Extended> number = Number();
    if (!number) {
        return false;
    }
    m_value = *number;
    m_editing = false;
    RenderGuarded();
    m_history.Clear();
    m_shown.Caret = m_shown.Anchor = 0;
    return true;
}

void TAmountField::Select(int anchor, int caret) {
    m_shown.Anchor = std::clamp(anchor, 0, Size(m_shown.Text));
    m_shown.Caret = std::clamp(caret, 0, Size(m_shown.Text));
}

void TAmountField::SelectAll() {
    Select(0, Size(m_shown.Text));
}

TFieldOutcome TAmountField::Type(std::u16string_view typed) {
    TFieldOutcome outcome;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // A surrogate pair goes through the check as one character of two code units. A refused
        // character beeps but does not stop those after it.
        const bool pair =
            IsHighSurrogate(typed[i]) && i + 1 < typed.size() && IsLowSurrogate(typed[i + 1]);
        const TFieldOutcome one = TypeCharacter(typed.substr(i, pair ? 2 : 1));
        outcome.Changes += one.Changes;
        outcome.Beep = outcome.Beep || one.Beep;
        if (pair) {
            ++i;
        }
    }
    return outcome;
}

TFieldOutcome TAmountField::TypeCharacter(std::u16string_view character) {
    if (m_calculatorOpen) {
        return {};
    }
    std::u16string typed(character);
    if (typed.size() == 1) {
        typed[0] = TypedCharacter(typed[0], m_separators);
    }
    const int start = m_shown.SelectionStart();
    std::u16string candidate = CandidateText(m_shown.Text, start, m_shown.SelectionLength(), typed);
    // A character that breaks the number's form beeps, while one that only makes the text longer
    // than 16 is dropped silently. The length is taken before regrouping, with the separators
    // already in the text.
    if (!CandidateAccepted(candidate, kDecimalPlaces, m_separators)) {
        return {0, true};
    }
    if (Size(candidate) > kMaxLength) {
        return {};
    }
    // Saved before Replace(), which moves the caret to the end and drops the selection that undo
    // has to restore.
    TFieldText before = m_shown;
    Replace(std::move(candidate));
    m_shown.Caret = m_shown.Anchor = start + Size(typed);
    return UserEdited(std::move(before));
}

TFieldOutcome TAmountField::Edit(TFieldText after) {
    if (m_calculatorOpen) {
        return {};
    }
    TFieldText before = std::exchange(m_shown, std::move(after));
    Select(m_shown.Anchor, m_shown.Caret);
    return UserEdited(std::move(before));
}

TFieldOutcome TAmountField::Backspace() {
    TFieldText after = m_shown;
    int from = after.SelectionStart();
    int to = from + after.SelectionLength();
    // With no selection the character before the caret goes: caret 5 gives the range 4 to 5, or 3
    // to 5 behind a surrogate pair, which must not be split. At the start of the text the range
    // stays empty and Edit() finds nothing changed.
    if (from == to && from > 0) {
        from -= from > 1 && IsLowSurrogate(after.Text[static_cast<std::size_t>(from - 1)]) &&
                        IsHighSurrogate(after.Text[static_cast<std::size_t>(from - 2)])
                    ? 2
                    : 1;
    }
    after.Text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    after.Caret = after.Anchor = from;
    return Edit(std::move(after));
}

TFieldOutcome TAmountField::Delete() {
    TFieldText after = m_shown;
    const int from = after.SelectionStart();
    int to = from + after.SelectionLength();
    if (from == to && to < Size(after.Text)) {
        to += to + 1 < Size(after.Text) &&
                      IsHighSurrogate(after.Text[static_cast<std::size_t>(to)]) &&
                      IsLowSurrogate(after.Text[static_cast<std::size_t>(to + 1)])
                  ? 2
                  : 1;
    }
    after.Text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    after.Caret = after.Anchor = from;
    return Edit(std::move(after));
}

TFieldOutcome TAmountField::Paste(std::u16string_view clip) {
    if (m_calculatorOpen) {
        return {};
    }
    const TFieldText before = m_shown;
    const int start = before.SelectionStart();
    const int length = before.SelectionLength();
    // Whatever the clipboard holds, only the first characters can ever fit.
    const int room = std::max(kMaxLength - (Size(before.Text) - length), 0);
    // With 10 characters shown and 4 of them selected, 16 - 6 leaves room for 10. A text that
    // regrouping has made longer than 16 gives 0, since a negative count would turn huge in the
    // cast.
    const std::u16string_view piece =
        clip.substr(0, std::min(clip.size(), static_cast<std::size_t>(room)));
    TFieldOutcome outcome;
    // Even when nothing is inserted, the text is read and, if it is no number, put back.
    if (!piece.empty()) {
        const std::u16string candidate = WithoutExtraDecimals(
            CandidateText(before.Text, start, length, piece), kDecimalPlaces, m_separators);
        Replace(candidate);
        // Cutting extra decimals can make the candidate shorter than start plus the piece, so the
        // caret stops at its end.
        m_shown.Caret = m_shown.Anchor =
            std::min(start + static_cast<int>(piece.size()), Size(candidate));
        if (m_shown.Text != before.Text) {
            m_history.Record({before, {}});
            outcome = TextChanged();
        }
    }
    if (Read()) {
        return outcome;
    }
    // Not a number: the text from before comes back, as a change of its own.
    if (outcome.Changes > 0) {
        // Takes out the step recorded above and its redo, so neither Undo() nor Redo() brings the
        // refused text back.
        m_history.Undo();
        m_history.ForgetRedo();
    }
    if (m_shown.Text != before.Text) {
        Replace(before.Text);
        outcome.Changes += TextChanged().Changes;
    }
    SelectAll();
    outcome.Beep = true;
    return outcome;
}

TFieldOutcome TAmountField::Escape() {
    // Rendered from m_value; the text it replaces goes to the history, so Escape can itself be
    // undone. Selecting comes after UserEdited(), whose regrouping collapses the selection.
    const std::u16string rendered = RenderOwnText();
    TFieldText before = m_shown;
    if (rendered != m_shown.Text) {
        Replace(rendered);
    }
    const TFieldOutcome outcome = UserEdited(std::move(before));
    SelectAll();
    return outcome;
}

TFieldOutcome TAmountField::Undo() {
    if (!CanUndo()) {
        return {};
    }
    TFieldEdit* step = m_history.Undo();
    // The step was recorded with After empty. Filling it now captures the text as regrouping left
    // it, with the current selection, for Redo() to restore.
    step->After = m_shown;
    return Restore(step->Before);
}

TFieldOutcome TAmountField::Redo() {
    if (!CanRedo()) {
        return {};
    }
    TFieldEdit* step = m_history.Redo();
    step->Before = m_shown;
    return Restore(step->After);
}

TFieldContents TAmountField::Contents() const {
    return {m_shown, m_ownText, m_history};
}

void TAmountField::SetContents(const TFieldContents& contents) {
    m_shown = contents.Shown;
    Select(m_shown.Anchor, m_shown.Caret);
    // m_ownText has to be in place before Read(), which through Origin() compares it with the
    // shown text.
    m_ownText = contents.OwnText;
    m_history = contents.History;
    m_history.ForgetRedo();
    Read();
}

bool TAmountField::HoldsAmountOf(const TFieldContents& contents) const {
    const TTextOrigin origin =
        contents.Shown.Text == contents.OwnText ? TTextOrigin::Field : TTextOrigin::User;
    // The optionals are compared whole, so two texts that both hold no number count as equal.
    return Number() == ReadNumber(contents.Shown.Text, m_separators, origin);
}

TFieldOutcome TAmountField::UserEdited(TFieldText before) {
    // Only the text decides; a moved caret or selection makes no undo step.
    if (m_shown.Text == before.Text) {
        return {};
    }
    m_history.Record({std::move(before), {}});
    return TextChanged();
}

TFieldOutcome TAmountField::TextChanged() {
    if (m_editing) {
        Regroup();
    }
    return {m_calculatorOpen ? 0 : 1, false};
}

void TAmountField::Regroup() {
    // Only the start of the selection goes in and one caret position comes back, so regrouping
    // while editing ends any selection.
    TRegrouped regrouped =
        RegroupText(m_shown.Text, m_shown.SelectionStart(), Grouping(), m_separators, Origin());
    if (regrouped.Text != m_shown.Text) {
        Replace(std::move(regrouped.Text));
    }
    if (m_editing) {
        m_shown.Caret = m_shown.Anchor = regrouped.Caret;
    }
}

std::u16string TAmountField::RenderOwnText() {
    // Updates m_ownText but not the shown text: each caller compares the two and replaces the
    // shown one where they differ.
    m_ownText = m_zeroEmpty && m_value == 0
                    ? std::u16string()
                    : FormatNumber(m_value, EditPattern(kDecimalPlaces), m_separators);
    return m_ownText;
}

TFieldOutcome TAmountField::Render() {
    std::u16string rendered = RenderOwnText();
    if (rendered == m_shown.Text) {
        return {};
    }
    Replace(std::move(rendered));
    // The recorded steps lead back to texts from before this rendering, so they go. Unlike
    // RenderGuarded(), this path then regroups while editing and counts a change.
    m_history.Clear();
    return TextChanged();
}

void TAmountField::RenderGuarded() {
    std::u16string rendered = RenderOwnText();
    if (rendered != m_shown.Text) {
        Replace(std::move(rendered));
        m_history.Clear();
    }
}

void TAmountField::Replace(std::u16string text) {
    m_shown.Text = std::move(text);
    m_shown.Caret = m_shown.Anchor = Size(m_shown.Text);
}

TFieldOutcome TAmountField::Restore(const TFieldText& shown) {
    // Compared before the assignment, since m_shown takes over the step's text next; restoring an
    // equal text raises no change.
    const bool changed = shown.Text != m_shown.Text;
    m_shown = shown;
    Select(m_shown.Anchor, m_shown.Caret);
    return changed ? TextChanged() : TFieldOutcome{};
}

bool TAmountField::Grouping() const {
    // The comma is the pattern's grouping sign, whatever thousands separator m_separators holds.
    return m_displayFormat.find(u',') != std::u16string::npos;
}
