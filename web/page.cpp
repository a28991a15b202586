/*
 * Holds the state behind the web page: two amount fields (side 0 is Sk, 1 is EUR), the focus, a
 * calculator that may be open over one field, the breakdown into pieces and a history of picture
 * clicks. An editing event first clears the last event's beep and copied text, then changes a
 * field; Apply passes the outcome on to Prepocet, which converts into the other field and recounts
 * the pieces. Arithmetic failures become an error text that stays until it is dismissed. View
 * gathers the result for the script, so it is to be called after the event.
 */
#include "web/page.h"

#include <algorithm>
#include <utility>

#include "text/error_sentence.h"

namespace {

// The clicks kept for taking back, the oldest going first.
constexpr std::size_t kClickHistoryDepth = 1000;

// Fills in the first %1 only: "%1 copied" with "5" gives "5 copied". A text without the mark comes
// back unchanged.
std::u16string Arg(std::u16string text, std::u16string_view value) {
    const std::size_t at = text.find(u"%1");
    if (at != std::u16string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

// Any side other than 0 counts as EUR, as in FieldOf. The panel is never returned, so it has to be
// tested for separately.
TWebFocus FocusOf(int side) {
    return side == 0 ? TWebFocus::Sk : TWebFocus::Eur;
}

}  // namespace

TWebPage::TWebPage(TSeparators separators, TWebWords words)
    : m_separators(separators),
      m_words(std::move(words)),
      m_fields{TAmountField(separators), TAmountField(separators)},
      m_clicks(kClickHistoryDepth) {
    // Reads m_words and not words, which has been moved from by now.
    m_faces = FaceTexts(m_separators, m_words.Picture);
    m_fields[1].SetZeroEmpty(true);
    // Fills the tables and the remainder, so that a view taken before the first event already has
    // a breakdown.
    UpdateBreakdown();
}

// The picture texts are built from the words and must be rebuilt with them. An error already on
// show keeps its old wording, since it is stored as a finished sentence.
void TWebPage::SetWords(TWebWords words) {
    m_words = std::move(words);
    m_faces = FaceTexts(m_separators, m_words.Picture);
}

void TWebPage::SetSeparators(TSeparators separators) {
    StartEvent();
    m_separators = separators;
    // The kept clicks hold the fields' contents as written with the old separators, so they cannot
    // be put back after the change.
    m_clicks.Clear();
    for (TAmountField& field : m_fields) {
        field.SetSeparators(separators);
    }
    m_faces = FaceTexts(m_separators, m_words.Picture);
    Guarded(&TWebPage::UpdateBreakdown);
}

TAmountField& TWebPage::FieldOf(int side) {
    return m_fields[side == 0 ? 0 : 1];
}

// The field that has the focus: 0 Sk, 1 EUR, -1 none.
int TWebPage::FocusedSide() const {
    return m_focus == TWebFocus::Sk ? 0 : m_focus == TWebFocus::Eur ? 1 : -1;
}

// Beep and copied text belong to one event, while the error stays until Dismiss. An event method
// that calls another one runs this again, so a beep or a copied text must be set after such a call
// or it is lost.
void TWebPage::StartEvent() {
    m_beep = false;
    m_copied.clear();
}

void TWebPage::Fail(std::u16string text) {
    m_error = ErrorSentence(std::move(text));
}

// An arithmetic failure ends the step that met it and is shown in the error box; the page
// goes on with what the step had already changed, as the window does.
void TWebPage::Guarded(void (TWebPage::*step)()) {
    try {
        (this->*step)();
    } catch (const TMathError&) {
        Fail(m_words.OutOfRange);
    }
}

// A beep is added to an earlier one and never takes it back. Prepocet runs once for each change
// the field reports; with none, the other field and the pieces stay as they are.
void TWebPage::Apply(TFieldOutcome outcome) {
    m_beep = m_beep || outcome.Beep;
    for (int i = 0; i < outcome.Changes; ++i) {
        Guarded(&TWebPage::Prepocet);
    }
}

// A text that cannot be read counts as zero here; refusing it is left to Leave.
Extended TWebPage::ReadValue(int side) {
    return FieldOf(side).Read().value_or(Extended());
}

// Leaving a field whose text is no amount is refused: the focus stays, the text selected, and
// the error is said.
bool TWebPage::Leave(int side) {
    TAmountField& field = FieldOf(side);
    if (field.Leave()) {
        return true;
    }
    field.SelectAll();
    Fail(Arg(m_words.NotAnAmount, field.NormalisedText()));
    return false;
}

void TWebPage::Focus(int side, bool byMouse) {
    StartEvent();
    // Focusing the field that already has the focus must not enter it again; Picture relies on
    // this when it is clicked repeatedly.
    if (m_focus == FocusOf(side)) {
        return;
    }
    if (m_focus != TWebFocus::Panel) {
        const int from = FocusedSide();
        // The calculator goes first, so that Leave judges the field's own amount put back by
        // CloseCalculator.
        if (m_calculatorSide == from) {
            CloseCalculator();
        }
        if (!Leave(from)) {
            return;
        }
    }
    // Set only once the old field has let go; a refused Leave returns above with the focus
    // unchanged.
    m_focus = FocusOf(side);
    FieldOf(side).Enter(byMouse);
}

void TWebPage::Blur(int side) {
    StartEvent();
    // The error box has the focus while it is open; the field gets it back afterwards.
    if (!m_error.empty() || m_focus != FocusOf(side)) {
        return;
    }
    // The test above also drops a late blur: once the focus has moved from side 0 to side 1, a
    // blur for side 0 does nothing.
    if (m_calculatorSide == side) {
        CloseCalculator();
    }
    // The panel behind keeps the focus that the field gives up.
    if (Leave(side)) {
        m_focus = TWebFocus::Panel;
    }
}

void TWebPage::Click(int side) {
    StartEvent();
    // A click into a field selects its whole text, so that the next key replaces the amount.
    if (ClickSelectsAll(side)) {
        FieldOf(side).SelectAll();
    }
}

bool TWebPage::ClickSelectsAll(int side) const {
    // An empty m_calculatorSide means that no calculator is open. It is not the same as side 0,
    // which is a value it can hold.
    return m_focus == FocusOf(side) && !m_calculatorSide;
}

// Starts no event, because the editing methods call it in the middle of theirs.
void TWebPage::Select(int side, int start, int end) {
    FieldOf(side).Select(start, end);
}

void TWebPage::Type(int side, const std::u16string& text, int start, int end) {
    StartEvent();
    if (m_calculatorSide == side) {
        for (char16_t typed : text) {
            // With the calculator open the characters are its keys. One that matches no key is
            // passed over silently; one that the calculator refuses beeps.
            const std::optional<TCalculatorKey> key = CalculatorKeyFor(typed, m_separators);
            if (key && !m_calculator.Press(*key)) {
                m_beep = true;
            }
        }
        return;
    }
    // The selection has to be set before the text goes in, since the edit works on the field's own
    // selection and not on the browser's.
    Select(side, start, end);
    Apply(FieldOf(side).Type(text));
}

// The kind is 0 for Backspace and 1 for Delete; any other number is a cut. While the calculator is
// open only Backspace has an effect.
void TWebPage::Delete(int side, int kind, int start, int end) {
    StartEvent();
    if (m_calculatorSide == side) {
        if (kind == 0 && !m_calculator.Press(TCalculatorKey::Backspace)) {
            m_beep = true;
        }
        return;
    }
    Select(side, start, end);
    // A cut deletes the selection as Backspace does.
    Apply(kind == 1 ? FieldOf(side).Delete() : FieldOf(side).Backspace());
}

void TWebPage::Paste(int side, const std::u16string& text, int start, int end) {
    StartEvent();
    if (m_calculatorSide == side) {
        return;
    }
    Select(side, start, end);
    Apply(FieldOf(side).Paste(text));
}

// Returns true when the key is dealt with and false when the browser should act on it. The order
// of the tests decides: the calculator's chord, then the open calculator, which swallows
// everything, then the window's shortcuts, then the field's keys.
bool TWebPage::Key(int side, const std::u16string& key, bool shift, bool control, bool alt,
                   int start, int end) {
    StartEvent();
    Select(side, start, end);
    // Tested before the calculator's own keys, so that the same chord opens the calculator and
    // closes it again.
    if (alt && key == u"ArrowDown") {
        ToggleCalculator();
        return true;
    }
    if (m_calculatorSide == side) {
        // Enter with Ctrl must be tested before plain Enter. It takes the result into the field,
        // while Escape and Tab drop it.
        if (key == u"Enter" && control) {
            AcceptCalculator();
        } else if (key == u"Escape") {
            CloseCalculator();
        } else if (key == u"Enter") {
            if (!m_calculator.Press(TCalculatorKey::Equals)) {
                m_beep = true;
            }
        } else if (key == u"Backspace") {
            if (!m_calculator.Press(TCalculatorKey::Backspace)) {
                // A refused key only beeps; the calculator stays open.
                m_beep = true;
            }
        } else if (key.size() == 1) {
            // Keys that type a character have names of one unit, such as "7"; names such as
            // "Shift" are longer and fall through.
            Type(side, key, start, end);
        } else if (key == u"Tab") {
            CloseCalculator();
            Focus(side == 0 ? 1 : 0, false);
        }
        // The field is read-only meanwhile: no other key edits or moves in it.
        return true;
    }
    if (WindowKey(key, shift, control)) {
        return true;
    }
    if (key == u"Tab") {
        // Tab and Shift+Tab move between the two fields only.
        Focus(side == 0 ? 1 : 0, false);
        return true;
    }
    if (key == u"Escape") {
        Apply(FieldOf(side).Escape());
        return true;
    }
    // Enter counts as dealt with although nothing happens; other keys go to the browser.
    return key == u"Enter";
}

bool TWebPage::WindowKey(const std::u16string& key, bool shift, bool control) {
    StartEvent();
    if (!control) {
        return false;
    }
    // Both cases are accepted, because Shift and Caps Lock change the letter the browser reports.
    // Ctrl+Shift+Z does the same as Ctrl+Y.
    if (key == u"z" || key == u"Z") {
        if (shift) {
            Redo();
        } else {
            Undo();
        }
        return true;
    }
    if (key == u"y" || key == u"Y") {
        Redo();
        return true;
    }
    return false;
}

// If the conversion throws, neither the other field nor the breakdown is touched: both keep their
// last values, and Guarded shows the error.
void TWebPage::Prepocet() {
    // The field the user last worked in is the source; anything else converts Sk to EUR. The
    // other field's change event would run this again with the same result.
    if (m_focus == TWebFocus::Eur) {
        m_fields[0].SetValue(SkFromEur(ReadValue(1), kSkPerEur));
    } else {
        m_fields[1].SetValue(EurFromSk(ReadValue(0), kSkPerEur));
    }
    UpdateBreakdown();
}

void TWebPage::UpdateBreakdown() {
    const Extended sk = ReadValue(0);
    m_allInColour = AllInColour(sk);
    // The counts are written into the table passed in, and only the line about the remainder is
    // kept. The EUR side has no such line, so View passes an empty one for it.
    m_remainder = BreakDownSk(sk, m_tables.Sk, m_separators).Line;
    BreakDownPaidEur(ReadValue(1), m_tables.Eur);
}

// The fields' texts, not their amounts, are what goes back: converting an amount back from
// the other currency's eight decimals need not give the amount it came from.
TWebPage::TFieldsState TWebPage::FieldsState() const {
    return {m_fields[0].Contents(), m_fields[1].Contents(), m_focus};
}

// Compares amounts, not texts, and both fields must match. The click history gets this as its test
// of whether a kept state still fits the fields.
bool TWebPage::HoldsAmountsOf(const TFieldsState& state) const {
    return m_fields[0].HoldsAmountOf(state.Sk) && m_fields[1].HoldsAmountOf(state.Eur);
}

void TWebPage::ShowFieldsState(const TFieldsState& state) {
    // The focus first: entering and leaving a field rewrite its text.
    if (state.Focus != m_focus) {
        if (state.Focus == TWebFocus::Panel) {
            // FocusedSide cannot be -1 here, as the current focus is known to differ from the
            // panel.
            Blur(FocusedSide());
        } else {
            Focus(state.Focus == TWebFocus::Sk ? 0 : 1, false);
        }
    }
    m_fields[0].SetContents(state.Sk);
    m_fields[1].SetContents(state.Eur);
    // Only the pieces are recounted. Running Prepocet would convert again and overwrite one of the
    // two texts just put back.
    Guarded(&TWebPage::UpdateBreakdown);
}

void TWebPage::Picture(int side, int index, bool takeAway) {
    StartEvent();
    const bool sk = side == 0;
    const std::size_t count = sk ? kSkDenominationCount : kEurDenominationCount;
    // An index outside the side's table is ignored without a beep.
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        return;
    }
    const std::size_t at = static_cast<std::size_t>(index);
    const Currency face = sk ? m_tables.Sk[at].Value : m_tables.Eur[at].Value;
    // One number for both tables, with EUR after Sk, so that the history can tell the pictures
    // apart: index 2 on the EUR side is kSkDenominationCount + 2.
    const int picture = sk ? index : static_cast<int>(kSkDenominationCount) + index;
    // Taken before Focus, which can rewrite the texts and move the focus; undoing the click then
    // restores both.
    TFieldsState before = FieldsState();
    // The counted field becomes the active control, so the other one follows it.
    Focus(side, false);
    // Focus may have been refused because of a bad amount, or returned early with the calculator
    // still open over this field. In either case the click does nothing.
    if (!m_error.empty() || m_focus != FocusOf(side) || m_calculatorSide) {
        return;
    }
    const int pieces = takeAway ? -1 : 1;
    const auto holds = [this](const TFieldsState& state) { return HoldsAmountsOf(state); };
    // Taking a piece away first looks for an earlier click on the same picture to take back, which
    // restores the exact texts. Only without one is the amount worked out anew. The step is
    // recorded as a click itself, so it can be undone too.
    if (pieces < 0) {
        if (std::optional<TFieldsState> taken = m_clicks.TakeBack(picture, holds)) {
            ShowFieldsState(*taken);
            m_clicks.Record({picture, pieces, std::move(before), std::move(*taken)});
            return;
        }
    }
    TAmountField& field = FieldOf(side);
    std::optional<Extended> counted;
    try {
        counted =
            CountedAmount(sk ? TSide::Sk : TSide::Eur, ReadValue(side), face, pieces, m_separators);
    } catch (const TMathError&) {
        Fail(m_words.OutOfRange);
        return;
    }
    // No amount means that the click cannot be carried out. As after an error, nothing is
    // recorded.
    if (!counted) {
        m_beep = true;
        return;
    }
    Apply(field.SetValue(*counted));
    field.SelectAll();
    // Recorded after Apply, so that the state kept for redoing includes the converted other field.
    m_clicks.Record({picture, pieces, std::move(before), FieldsState()});
}

void TWebPage::Undo() {
    StepBack(false);
}

void TWebPage::Redo() {
    StepBack(true);
}

void TWebPage::StepBack(bool redo) {
    StartEvent();
    // A field's own typing goes first, then the pictures' clicks.
    const int side = FocusedSide();
    // The field's own history is skipped while the calculator is open over it. One call takes one
    // step: either the field's or a click's.
    if (side >= 0 && !m_calculatorSide) {
        TAmountField& field = FieldOf(side);
        if (redo ? field.CanRedo() : field.CanUndo()) {
            Apply(redo ? field.Redo() : field.Undo());
            return;
        }
    }
    const auto holds = [this](const TFieldsState& state) { return HoldsAmountsOf(state); };
    if (const std::optional<TFieldsState> state =
            redo ? m_clicks.Redo(holds) : m_clicks.Undo(holds)) {
        ShowFieldsState(*state);
    }
}

void TWebPage::SetDecimals(int decimals) {
    StartEvent();
    if (decimals < 2 || decimals > 4) {
        return;
    }
    m_decimals = decimals;
    // Each outcome goes through Apply, so a field whose value changes with its format is converted
    // again.
    for (TAmountField& field : m_fields) {
        Apply(field.SetDisplayFormat(DisplayPattern(decimals)));
    }
}

void TWebPage::CopyButton(int side) {
    StartEvent();
    // A text that is no amount has been read as 0, whose display text is copied then.
    m_copied = FieldOf(side).DisplayText();
    m_copiedSide = side;
    // The focus is given up by hand and not through Blur, whose StartEvent would clear the text
    // just copied. If the field refuses to let go, the focus stays but the copy still counts.
    if (m_focus != TWebFocus::Panel) {
        const int from = FocusedSide();
        if (m_calculatorSide == from) {
            CloseCalculator();
        }
        if (!Leave(from)) {
            return;
        }
    }
    m_focus = TWebFocus::Panel;
}

std::u16string TWebPage::CopyText(int side, int start, int end) {
    StartEvent();
    Select(side, start, end);
    TAmountField& field = FieldOf(side);
    m_copiedSide = side;
    // Nothing selected: the amount as displayed, as the copy button does.
    m_copied = field.SelectedText().empty() ? field.DisplayText() : field.SelectedText();
    return m_copied;
}

void TWebPage::OpenCalculator(int side) {
    m_calculatorSide = side;
    // Starts from the field's amount, or from 0 when it has none. The side must be 0 or 1;
    // ToggleCalculator makes sure of that by testing for the panel first.
    m_calculator.Reset(FieldOf(side).Number().value_or(Extended()));
    FieldOf(side).SetCalculatorOpen(true);
}

void TWebPage::ToggleCalculator() {
    StartEvent();
    if (m_calculatorSide) {
        // Closing by the toggle accepts the result; CloseCalculator drops it.
        AcceptCalculator();
        return;
    }
    if (m_focus != TWebFocus::Panel) {
        OpenCalculator(FocusedSide());
    }
}

void TWebPage::AcceptCalculator() {
    if (!m_calculatorSide) {
        return;
    }
    // Copied out before the reset below. The calculator is marked closed in the page and in the
    // field before the value is written.
    const int side = *m_calculatorSide;
    const std::optional<Extended> result = m_calculator.Finish();
    m_calculatorSide.reset();
    TAmountField& field = FieldOf(side);
    field.SetCalculatorOpen(false);
    // An error yields no number: the field stays as it was, rendered anew.
    m_beep = m_beep || !result;
    Apply(field.SetValue(result.value_or(field.StoredValue())));
    field.SelectAll();
}

// Does not start an event, so Focus, Blur and CopyButton can call it in the middle of theirs. The
// field's stored value is written back and selected.
void TWebPage::CloseCalculator() {
    if (!m_calculatorSide) {
        return;
    }
    const int side = *m_calculatorSide;
    m_calculatorSide.reset();
    TAmountField& field = FieldOf(side);
    field.SetCalculatorOpen(false);
    Apply(field.SetValue(field.StoredValue()));
    field.SelectAll();
}

void TWebPage::CalculatorButton(int key) {
    StartEvent();
    if (!m_calculatorSide) {
        return;
    }
    if (key < 0) {
        AcceptCalculator();
        return;
    }
    // The number is cast without a check, so it must be one of the ids given out by
    // CalculatorButtons().
    if (!m_calculator.Press(static_cast<TCalculatorKey>(key))) {
        m_beep = true;
    }
}

void TWebPage::Dismiss() {
    StartEvent();
    // The one step that removes the error. Until then Blur ignores the field's loss of focus.
    m_error.clear();
}

TWebView TWebPage::View() {
    TWebView view;
    // Both texts are made before the loop, because each field's description shows the amount of
    // the other one.
    const std::array<std::u16string, 2> shown = {m_fields[0].DisplayText(),
                                                 m_fields[1].DisplayText()};
    for (int side = 0; side < 2; ++side) {
        const TAmountField& field = m_fields[static_cast<std::size_t>(side)];
        TWebFieldView& out = view.Fields[static_cast<std::size_t>(side)];
        const bool calculating = m_calculatorSide == side;
        // The calculator's display comes first, then the raw text while the field is edited,
        // otherwise the formatted amount.
        out.Text = calculating         ? m_calculator.DisplayText(m_separators)
                   : field.IsEditing() ? field.Text()
                                       : shown[static_cast<std::size_t>(side)];
        // No caret and no selection while the calculator shows its display there.
        const bool selectable = field.IsEditing() && !calculating;
        const TFieldText& text = field.Shown();
        out.SelectionStart = selectable ? text.SelectionStart() : 0;
        // The browser wants an end position, not a length: start 2 and length 3 give 5.
        out.SelectionEnd = selectable ? text.SelectionStart() + text.SelectionLength() : 0;
        out.Calculating = calculating;
        const TSide other = side == 0 ? TSide::Eur : TSide::Sk;
        out.Description = WithUnit(shown[side == 0 ? 1 : 0], other);
    }
    view.Focus = m_focus == TWebFocus::Sk ? 0 : m_focus == TWebFocus::Eur ? 1 : -1;
    view.Beep = m_beep;
    const auto describe = [this](const TDenomination& denomination, const std::u16string& face,
                                 TWebPictureView& out) {
        // A picture without pieces is greyed unless everything is in colour. That flag is worked
        // out from the Sk amount and applies to both sides.
        out.Greyed = denomination.Count == 0 && !m_allInColour;
        out.Count = CountShown(denomination.Count) ? CountText(denomination.Count) : u"";
        out.Name = PictureText(face, denomination.Count, m_allInColour, m_faces.Words);
    };
    for (std::size_t i = 0; i < kSkDenominationCount; ++i) {
        describe(m_tables.Sk[i], m_faces.Sk[i], view.Pictures[i]);
    }
    for (std::size_t i = 0; i < kEurDenominationCount; ++i) {
        // The EUR pictures follow the Sk ones, in the order in which Layout() lists them.
        describe(m_tables.Eur[i], m_faces.Eur[i], view.Pictures[kSkDenominationCount + i]);
    }
    view.Remainder = m_remainder;
    std::vector<TPieceCount> pieces;
    for (std::size_t i = 0; i < kSkDenominationCount; ++i) {
        pieces.push_back({m_faces.Sk[i], m_tables.Sk[i].Count});
    }
    view.Summaries[0] = BreakdownSummary(pieces, m_remainder, m_words.Summary);
    pieces.clear();
    for (std::size_t i = 0; i < kEurDenominationCount; ++i) {
        pieces.push_back({m_faces.Eur[i], m_tables.Eur[i].Count});
    }
    view.Summaries[1] = BreakdownSummary(pieces, u"", m_words.Summary);
    view.Decimals = m_decimals;
    view.Copied = m_copied;
    view.CopiedSide = m_copiedSide;
    if (!m_copied.empty()) {
        view.CopiedName =
            Arg(m_words.Copied, WithUnit(m_copied, m_copiedSide == 0 ? TSide::Sk : TSide::Eur));
    }
    view.CalculatorOpen = m_calculatorSide.has_value();
    view.CalculatorSide = m_calculatorSide.value_or(0);
    if (m_calculatorSide) {
        const TCalculator::TError error = m_calculator.Error();
        // The words have no entry for None, so error 1 uses index 0. Their order must follow that
        // of TError.
        view.CalculatorDisplay =
            error == TCalculator::TError::None
                ? m_calculator.DisplayText(m_separators)
                : m_words.CalculatorErrors[static_cast<std::size_t>(error) - 1];
        // Replaces the display text set in the loop, so that an error's words also stand in the
        // field.
        view.Fields[static_cast<std::size_t>(*m_calculatorSide)].Text = view.CalculatorDisplay;
    }
    view.Error = m_error;
    return view;
}
