#include "web/page.h"

#include <algorithm>
#include <utility>

namespace {

// What a field takes from typing and pasting.
constexpr int kMaxLength = 16;
// The clicks kept for taking back, the oldest going first.
constexpr std::size_t kClickHistoryDepth = 1000;

std::u16string Arg(std::u16string text, std::u16string_view value) {
    const std::size_t at = text.find(u"%1");
    if (at != std::u16string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

int Clamp(int position, const std::u16string& text) {
    return std::clamp(position, 0, static_cast<int>(text.size()));
}

}  // namespace

TWebPage::TWebPage(TSeparators separators, TWebWords words)
    : m_separators(separators), m_words(std::move(words)) {
    m_faces = FaceTexts(m_separators, m_words.Picture);
    m_fields[1].ZeroEmpty = true;
    m_fields[0].Text = u"0";
    m_fields[1].Text.clear();
    UpdateBreakdown();
}

void TWebPage::SetWords(TWebWords words) {
    m_words = std::move(words);
    m_faces = FaceTexts(m_separators, m_words.Picture);
}

TWebPage::TField& TWebPage::FieldOf(int side) {
    return m_fields[side == 0 ? 0 : 1];
}

void TWebPage::StartEvent() {
    m_beep = false;
    m_copied.clear();
}

void TWebPage::Fail(std::u16string text) {
    // The error box ends its sentence, as the window's does.
    if (text.empty() || text.back() != u'.') {
        text += u'.';
    }
    m_error = std::move(text);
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

std::u16string TWebPage::DisplayText(const TField& field) const {
    return FormatNumber(field.Value, DisplayPattern(m_decimals), m_separators);
}

Extended TWebPage::ReadValue(TField& field) const {
    field.Value = ReadNumber(field.Text, m_separators, field.Origin).value_or(Extended());
    return field.Value;
}

void TWebPage::ReplaceText(int side, std::u16string text, int caret) {
    TField& field = FieldOf(side);
    field.Text = std::move(text);
    field.SelectionStart = field.SelectionEnd = Clamp(caret, field.Text);
}

void TWebPage::Regroup(TField& field) {
    const TRegrouped regrouped =
        RegroupText(field.Text, field.SelectionStart, true, m_separators, field.Origin);
    field.Text = regrouped.Text;
    field.SelectionStart = field.SelectionEnd = Clamp(regrouped.Caret, field.Text);
}

// The edit text from the stored value; raise: whether a change of it is a change event.
void TWebPage::Render(int side, bool raise) {
    TField& field = FieldOf(side);
    std::u16string text;
    if (!(field.Value == Extended() && field.ZeroEmpty)) {
        text = FormatNumber(field.Value, EditPattern(kFieldDecimals), m_separators);
    }
    if (text == field.Text) {
        return;
    }
    field.Text = std::move(text);
    field.Origin = TTextOrigin::Field;
    field.SelectionStart = field.SelectionEnd = 0;
    // A text the field writes itself ends the typing that undo could go back through.
    field.Undone.clear();
    field.Redone.clear();
    if (field.Editing) {
        Regroup(field);
    }
    if (raise) {
        Changed(side);
    }
}

// A change of a field's text by anything but its own rendering: regrouped while editing, then
// the change event.
void TWebPage::Changed(int side) {
    if (m_calculatorSide == side) {
        return;
    }
    Guarded(&TWebPage::Prepocet);
}

bool TWebPage::Enter(int side, bool byMouse) {
    TField& field = FieldOf(side);
    field.Editing = true;
    field.Origin = field.Origin;
    const std::u16string before = field.Text;
    std::u16string text;
    if (!(field.Value == Extended() && field.ZeroEmpty)) {
        text = FormatNumber(field.Value, EditPattern(kFieldDecimals), m_separators);
    }
    if (text != field.Text) {
        field.Text = std::move(text);
        field.Origin = TTextOrigin::Field;
    }
    Regroup(field);
    if (!byMouse) {
        field.SelectionStart = 0;
        field.SelectionEnd = static_cast<int>(field.Text.size());
    }
    return true;
}

bool TWebPage::Leave(int side) {
    TField& field = FieldOf(side);
    const std::optional<Extended> value = ReadNumber(field.Text, m_separators, field.Origin);
    if (!value) {
        // Not a number: the focus stays, the text selected, and the error is said.
        field.SelectionStart = 0;
        field.SelectionEnd = static_cast<int>(field.Text.size());
        Fail(Arg(m_words.NotAnAmount, NormaliseForRead(field.Text, m_separators)));
        return false;
    }
    field.Value = *value;
    field.Editing = false;
    std::u16string text;
    if (!(field.Value == Extended() && field.ZeroEmpty)) {
        text = FormatNumber(field.Value, EditPattern(kFieldDecimals), m_separators);
    }
    if (text != field.Text) {
        field.Text = std::move(text);
        field.Origin = TTextOrigin::Field;
    }
    field.SelectionStart = field.SelectionEnd = 0;
    return true;
}

void TWebPage::Focus(int side, bool byMouse) {
    StartEvent();
    const TWebFocus wanted = side == 0 ? TWebFocus::Sk : TWebFocus::Eur;
    if (m_focus == wanted) {
        return;
    }
    if (m_focus != TWebFocus::Panel) {
        const int from = m_focus == TWebFocus::Sk ? 0 : 1;
        if (m_calculatorSide == from) {
            CloseCalculator();
        }
        if (!Leave(from)) {
            return;
        }
    }
    m_focus = wanted;
    Enter(side, byMouse);
}

void TWebPage::Blur(int side) {
    StartEvent();
    // The error box has the focus while it is open; the field gets it back afterwards.
    if (!m_error.empty()) {
        return;
    }
    const TWebFocus from = side == 0 ? TWebFocus::Sk : TWebFocus::Eur;
    if (m_focus != from) {
        return;
    }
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
    if (m_focus == (side == 0 ? TWebFocus::Sk : TWebFocus::Eur) && !m_calculatorSide) {
        TField& field = FieldOf(side);
        field.SelectionStart = 0;
        field.SelectionEnd = static_cast<int>(field.Text.size());
    }
}

void TWebPage::Select(int side, int start, int end) {
    TField& field = FieldOf(side);
    field.SelectionStart = Clamp(std::min(start, end), field.Text);
    field.SelectionEnd = Clamp(std::max(start, end), field.Text);
}

void TWebPage::Type(int side, const std::u16string& text, int start, int end) {
    StartEvent();
    if (m_calculatorSide == side) {
        for (char16_t typed : text) {
            const std::optional<TCalculatorKey> key = CalculatorKeyFor(typed, m_separators);
            if (key && !m_calculator.Press(*key)) {
                m_beep = true;
            }
        }
        return;
    }
    Select(side, start, end);
    TField& field = FieldOf(side);
    for (char16_t typed : text) {
        const std::u16string character(1, TypedCharacter(typed, m_separators));
        const int selectionLength = field.SelectionEnd - field.SelectionStart;
        std::u16string candidate =
            CandidateText(field.Text, field.SelectionStart, selectionLength, character);
        if (!CandidateAccepted(candidate, kFieldDecimals, m_separators)) {
            m_beep = true;
            return;
        }
        if (static_cast<int>(candidate.size()) > kMaxLength) {
            return;
        }
        field.Undone.push_back(field.Text);
        field.Redone.clear();
        const int caret = field.SelectionStart + 1;
        ReplaceText(side, std::move(candidate), caret);
        field.Origin = TTextOrigin::User;
        Regroup(field);
        Changed(side);
    }
}

void TWebPage::Delete(int side, int kind, int start, int end) {
    StartEvent();
    if (m_calculatorSide == side) {
        if (kind == 0 && !m_calculator.Press(TCalculatorKey::Backspace)) {
            m_beep = true;
        }
        return;
    }
    Select(side, start, end);
    TField& field = FieldOf(side);
    int from = field.SelectionStart;
    int to = field.SelectionEnd;
    if (from == to) {
        if (kind == 0 && from > 0) {
            --from;
        } else if (kind == 1 && to < static_cast<int>(field.Text.size())) {
            ++to;
        } else {
            return;
        }
    }
    std::u16string text = field.Text;
    text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    field.Undone.push_back(field.Text);
    field.Redone.clear();
    ReplaceText(side, std::move(text), from);
    field.Origin = TTextOrigin::User;
    Regroup(field);
    Changed(side);
}

void TWebPage::Paste(int side, const std::u16string& text, int start, int end) {
    StartEvent();
    if (m_calculatorSide == side) {
        return;
    }
    Select(side, start, end);
    TField& field = FieldOf(side);
    const std::u16string before = field.Text;
    const int selectionLength = field.SelectionEnd - field.SelectionStart;
    // Cut to what the field takes, as its edit does.
    const int room =
        std::max(0, kMaxLength - (static_cast<int>(field.Text.size()) - selectionLength));
    const std::u16string pasted = text.substr(0, static_cast<std::size_t>(room));
    std::u16string candidate =
        CandidateText(field.Text, field.SelectionStart, selectionLength, pasted);
    field.Undone.push_back(before);
    field.Redone.clear();
    ReplaceText(side, std::move(candidate), field.SelectionStart + static_cast<int>(pasted.size()));
    field.Origin = TTextOrigin::User;
    Regroup(field);
    Changed(side);
    if (!ReadNumber(field.Text, m_separators, field.Origin)) {
        // Not a number even so: the text from before comes back, selected, with a beep.
        ReplaceText(side, before, 0);
        Regroup(field);
        Changed(side);
        field.SelectionStart = 0;
        field.SelectionEnd = static_cast<int>(field.Text.size());
        m_beep = true;
    }
}

bool TWebPage::Key(int side, const std::u16string& key, bool shift, bool control, bool alt,
                   int start, int end) {
    StartEvent();
    Select(side, start, end);
    if (alt && key == u"ArrowDown") {
        ToggleCalculator();
        return true;
    }
    if (m_calculatorSide == side) {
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
                m_beep = true;
            }
        } else if (key.size() == 1) {
            Type(side, key, start, end);
        } else if (key == u"Tab") {
            CloseCalculator();
            Focus(side == 0 ? 1 : 0, false);
        }
        // The field is read-only meanwhile: no other key edits or moves in it.
        return true;
    }
    if (control && !alt && (key == u"z" || key == u"Z")) {
        if (shift) {
            Redo();
        } else {
            Undo();
        }
        return true;
    }
    if (control && !alt && (key == u"y" || key == u"Y")) {
        Redo();
        return true;
    }
    if (key == u"Tab") {
        // Tab and Shift+Tab move between the two fields only.
        Focus(side == 0 ? 1 : 0, false);
        return true;
    }
    if (key == u"Escape") {
        TField& field = FieldOf(side);
        ReadValue(field);
        Render(side, true);
        field.SelectionStart = 0;
        field.SelectionEnd = static_cast<int>(field.Text.size());
        return true;
    }
    if (key == u"Enter") {
        return true;
    }
    return false;
}

bool TWebPage::WindowKey(const std::u16string& key, bool shift, bool control) {
    StartEvent();
    if (!control) {
        return false;
    }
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

void TWebPage::Prepocet() {
    // The field the user last worked in is the source; anything else converts Sk to EUR.
    if (m_focus == TWebFocus::Eur) {
        m_fields[0].Value = SkFromEur(ReadValue(m_fields[1]), kSkPerEur);
        Render(0, false);
    } else {
        m_fields[1].Value = EurFromSk(ReadValue(m_fields[0]), kSkPerEur);
        Render(1, false);
    }
    UpdateBreakdown();
}

void TWebPage::UpdateBreakdown() {
    const Extended sk = ReadValue(m_fields[0]);
    m_allInColour = AllInColour(sk);
    m_remainder = BreakDownSk(sk, m_tables.Sk, m_separators).Line;
    BreakDownPaidEur(ReadValue(m_fields[1]), m_tables.Eur);
}

TWebPage::TFieldsState TWebPage::FieldsState() const {
    return {m_fields[0].Text, m_fields[0].Origin, m_fields[1].Text, m_fields[1].Origin, m_focus};
}

bool TWebPage::HoldsAmountsOf(const TFieldsState& state) const {
    const auto amount = [this](const std::u16string& text, TTextOrigin origin) {
        return ReadNumber(text, m_separators, origin).value_or(Extended());
    };
    return amount(m_fields[0].Text, m_fields[0].Origin) == amount(state.SkText, state.SkOrigin) &&
           amount(m_fields[1].Text, m_fields[1].Origin) == amount(state.EurText, state.EurOrigin);
}

void TWebPage::ShowFieldsState(const TFieldsState& state) {
    // The focus first: entering and leaving a field rewrite its text.
    if (state.Focus != m_focus) {
        if (state.Focus == TWebFocus::Panel) {
            Blur(m_focus == TWebFocus::Sk ? 0 : 1);
        } else {
            Focus(state.Focus == TWebFocus::Sk ? 0 : 1, false);
        }
    }
    m_fields[0].Text = state.SkText;
    m_fields[0].Origin = state.SkOrigin;
    m_fields[1].Text = state.EurText;
    m_fields[1].Origin = state.EurOrigin;
    ReadValue(m_fields[0]);
    ReadValue(m_fields[1]);
    for (TField& field : m_fields) {
        field.Undone.clear();
        field.Redone.clear();
        field.SelectionStart = 0;
        field.SelectionEnd = static_cast<int>(field.Text.size());
    }
    Guarded(&TWebPage::UpdateBreakdown);
}

void TWebPage::ForgetClicks() {
    m_clicksDone.clear();
    m_clicksUndone.clear();
}

void TWebPage::Picture(int side, int index, bool takeAway) {
    StartEvent();
    const bool sk = side == 0;
    const std::size_t count = sk ? kSkDenominationCount : kEurDenominationCount;
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        return;
    }
    const Currency face = sk ? m_tables.Sk[static_cast<std::size_t>(index)].Value
                             : m_tables.Eur[static_cast<std::size_t>(index)].Value;
    const TFieldsState before = FieldsState();
    // The counted field becomes the active control, so the other one follows it.
    Focus(side, false);
    if (!m_error.empty() || m_focus != (sk ? TWebFocus::Sk : TWebFocus::Eur) || m_calculatorSide) {
        return;
    }
    TField& field = FieldOf(side);
    const int pieces = takeAway ? -1 : 1;
    if (pieces < 0 && !m_clicksDone.empty() && m_clicksDone.back().Side == side &&
        m_clicksDone.back().Index == index && m_clicksDone.back().Pieces > 0 &&
        HoldsAmountsOf(m_clicksDone.back().After)) {
        // The click just made is taken back exactly: its fields' texts, not a subtraction.
        const TFieldsState taken = m_clicksDone.back().Before;
        ShowFieldsState(taken);
        m_clicksUndone.clear();
        m_clicksDone.push_back({side, index, pieces, before, taken});
        return;
    }
    const Extended amount = ReadValue(field);
    std::optional<Extended> counted;
    try {
        // An amount already out of range is reported as typing it was.
        AmountToCurrency(amount);
        counted = AddPieces(amount, face, pieces);
        if (counted) {
            // Refused quietly when the breakdown could not show the new amount.
            Compose(sk ? TSide::Sk : TSide::Eur, *counted, m_decimals, m_separators);
        }
    } catch (const TMathError&) {
        if (!counted) {
            Fail(m_words.OutOfRange);
            return;
        }
        counted.reset();
    }
    if (!counted) {
        m_beep = true;
        return;
    }
    field.Value = *counted;
    Render(side, true);
    field.SelectionStart = 0;
    field.SelectionEnd = static_cast<int>(field.Text.size());
    m_clicksUndone.clear();
    m_clicksDone.push_back({side, index, pieces, before, FieldsState()});
    if (m_clicksDone.size() > kClickHistoryDepth) {
        m_clicksDone.erase(m_clicksDone.begin());
    }
}

// One step of a field's own undo or redo: the text on top of from comes back, the text it
// replaces goes onto to.
bool TWebPage::StepTyping(int side, std::vector<std::u16string>& from,
                          std::vector<std::u16string>& to) {
    if (from.empty()) {
        return false;
    }
    TField& field = FieldOf(side);
    to.push_back(field.Text);
    ReplaceText(side, from.back(), static_cast<int>(from.back().size()));
    from.pop_back();
    field.Origin = TTextOrigin::User;
    Regroup(field);
    Changed(side);
    return true;
}

// One click undone (back to its Before) or redone (to its After), taken from the top of from
// onto to; only while the fields still hold what that click left, else the history is over.
void TWebPage::StepClick(std::vector<TClick>& from, std::vector<TClick>& to, bool undo) {
    if (from.empty()) {
        return;
    }
    if (!HoldsAmountsOf(undo ? from.back().After : from.back().Before)) {
        ForgetClicks();
        return;
    }
    TClick click = std::move(from.back());
    from.pop_back();
    ShowFieldsState(undo ? click.Before : click.After);
    to.push_back(std::move(click));
}

void TWebPage::Undo() {
    StartEvent();
    // A field's own typing goes first, then the pictures' clicks.
    if (m_focus != TWebFocus::Panel) {
        TField& field = FieldOf(m_focus == TWebFocus::Sk ? 0 : 1);
        if (StepTyping(m_focus == TWebFocus::Sk ? 0 : 1, field.Undone, field.Redone)) {
            return;
        }
    }
    StepClick(m_clicksDone, m_clicksUndone, true);
}

void TWebPage::Redo() {
    StartEvent();
    if (m_focus != TWebFocus::Panel) {
        TField& field = FieldOf(m_focus == TWebFocus::Sk ? 0 : 1);
        if (StepTyping(m_focus == TWebFocus::Sk ? 0 : 1, field.Redone, field.Undone)) {
            return;
        }
    }
    StepClick(m_clicksUndone, m_clicksDone, false);
}

void TWebPage::SetDecimals(int decimals) {
    StartEvent();
    if (decimals < 2 || decimals > 4) {
        return;
    }
    m_decimals = decimals;
}

void TWebPage::CopyButton(int side) {
    StartEvent();
    TField& field = FieldOf(side);
    const TWebFocus own = side == 0 ? TWebFocus::Sk : TWebFocus::Eur;
    // A field being left reads its text; one that is no number copies the display of 0.
    if (m_focus == own) {
        if (!ReadNumber(field.Text, m_separators, field.Origin)) {
            field.Value = Extended();
        }
    }
    m_copied = DisplayText(field);
    m_copiedSide = side;
    if (m_focus != TWebFocus::Panel) {
        const int from = m_focus == TWebFocus::Sk ? 0 : 1;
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
    TField& field = FieldOf(side);
    m_copiedSide = side;
    if (field.SelectionStart != field.SelectionEnd) {
        m_copied =
            field.Text.substr(static_cast<std::size_t>(field.SelectionStart),
                              static_cast<std::size_t>(field.SelectionEnd - field.SelectionStart));
        return m_copied;
    }
    // Nothing selected: the amount as displayed, as the copy button does.
    TField shown = field;
    ReadValue(shown);
    m_copied = DisplayText(shown);
    return m_copied;
}

void TWebPage::OpenCalculator(int side) {
    TField& field = FieldOf(side);
    m_calculatorSide = side;
    m_calculator.Reset(ReadNumber(field.Text, m_separators, field.Origin).value_or(Extended()));
}

void TWebPage::ToggleCalculator() {
    StartEvent();
    if (m_calculatorSide) {
        AcceptCalculator();
        return;
    }
    if (m_focus == TWebFocus::Panel) {
        return;
    }
    OpenCalculator(m_focus == TWebFocus::Sk ? 0 : 1);
}

void TWebPage::AcceptCalculator() {
    if (!m_calculatorSide) {
        return;
    }
    const int side = *m_calculatorSide;
    const std::optional<Extended> result = m_calculator.Finish();
    m_calculatorSide.reset();
    TField& field = FieldOf(side);
    if (!result) {
        // An error yields no number: the field stays as it was.
        m_beep = true;
        Render(side, true);
    } else {
        field.Value = *result;
        Render(side, true);
    }
    field.SelectionStart = 0;
    field.SelectionEnd = static_cast<int>(field.Text.size());
}

void TWebPage::CloseCalculator() {
    if (!m_calculatorSide) {
        return;
    }
    const int side = *m_calculatorSide;
    m_calculatorSide.reset();
    TField& field = FieldOf(side);
    Render(side, true);
    field.SelectionStart = 0;
    field.SelectionEnd = static_cast<int>(field.Text.size());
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
    if (!m_calculator.Press(static_cast<TCalculatorKey>(key))) {
        m_beep = true;
    }
}

void TWebPage::Dismiss() {
    StartEvent();
    m_error.clear();
}

TWebView TWebPage::View() {
    TWebView view;
    const std::array<std::u16string, 2> shown = {DisplayText(m_fields[0]),
                                                 DisplayText(m_fields[1])};
    for (int side = 0; side < 2; ++side) {
        const TField& field = FieldOf(side);
        TWebFieldView& out = view.Fields[static_cast<std::size_t>(side)];
        const bool calculating = m_calculatorSide == side;
        out.Text = calculating     ? m_calculator.DisplayText(m_separators)
                   : field.Editing ? field.Text
                                   : shown[static_cast<std::size_t>(side)];
        // No caret and no selection while the calculator shows its display there.
        const bool selectable = field.Editing && !calculating;
        out.SelectionStart = selectable ? field.SelectionStart : 0;
        out.SelectionEnd = selectable ? field.SelectionEnd : 0;
        out.Calculating = calculating;
        const TSide other = side == 0 ? TSide::Eur : TSide::Sk;
        out.Description = WithUnit(shown[side == 0 ? 1 : 0], other);
    }
    view.Focus = m_focus == TWebFocus::Sk ? 0 : m_focus == TWebFocus::Eur ? 1 : -1;
    view.Beep = m_beep;
    const auto describe = [this](const TDenomination& denomination, const std::u16string& face,
                                 TWebPictureView& out) {
        out.Greyed = denomination.Count == 0 && !m_allInColour;
        out.Count = Pieces(denomination.Count) > 1 ? CountText(denomination.Count) : u"";
        out.Name = PictureText(face, denomination.Count, m_allInColour, m_faces.Words);
    };
    for (std::size_t i = 0; i < kSkDenominationCount; ++i) {
        describe(m_tables.Sk[i], m_faces.Sk[i], view.Pictures[i]);
    }
    for (std::size_t i = 0; i < kEurDenominationCount; ++i) {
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
        view.CalculatorDisplay =
            error == TCalculator::TError::None
                ? m_calculator.DisplayText(m_separators)
                : m_words.CalculatorErrors[static_cast<std::size_t>(error) - 1];
        view.Fields[static_cast<std::size_t>(*m_calculatorSide)].Text = view.CalculatorDisplay;
    }
    view.Error = m_error;
    return view;
}
