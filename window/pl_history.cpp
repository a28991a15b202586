#include <QKeyEvent>
#include <QLocale>
#include <optional>
#include <utility>

#include "core/conversion.h"
#include "core/math_error.h"
#include "text/number_text.h"

#include "ui/amount_edit.h"
#include "ui/error_sink.h"
#include "window/pl.h"

// The fields' texts, not their amounts, are what goes back: converting an amount back from
// the other currency's eight decimals need not give the amount it came from (5 000 Sk + 1 000 Sk
// + 5 EUR - 5 EUR read 5 999,99999987 Sk).

TPl::TPictureState TPl::PictureState() const {
    return {ESk->Contents(), EEur->Contents(), focusWidget()};
}

bool TPl::HoldsAmountsOf(const TPictureState& state) const {
    const bool sk = ESk->HoldsAmountOf(state.Sk);
    const bool eur = EEur->HoldsAmountOf(state.Eur);
    if (sk && eur) {
        return true;
    }
    // One amount as it was and the other converted from it again: what a field that rewrote
    // its text without changing its amount leaves (a cancelled pop-up calculator does).
    const TSeparators separators = LocaleSeparators(QLocale());
    const auto amount = [&separators](const TAmountEdit* field) {
        return ReadNumber(field->text(), separators, field->TextOrigin());
    };
    const std::optional<Extended> skAmount = amount(ESk);
    const std::optional<Extended> eurAmount = amount(EEur);
    if (!skAmount || !eurAmount) {
        return false;
    }
    try {
        return (sk && *eurAmount == AsFieldHoldsIt(EurFromSk(*skAmount, Rate), separators)) ||
               (eur && *skAmount == AsFieldHoldsIt(SkFromEur(*eurAmount, Rate), separators));
    } catch (const TMathError&) {
        return false;
    }
}

void TPl::ShowPictureState(const TPictureState& state) {
    // The focus first: entering and leaving a field rewrite its text.
    if (state.Focus && focusWidget() != state.Focus) {
        state.Focus->setFocus(Qt::OtherFocusReason);
    }
    ESk->SetContents(state.Sk);
    EEur->SetContents(state.Eur);
    UpdateBreakdown();
}

bool TPl::TakesBack(const TImage* picture) const {
    return !m_clicksDone.empty() && m_clicksDone.back().Picture == picture &&
           m_clicksDone.back().Pieces > 0 && HoldsAmountsOf(m_clicksDone.back().After);
}

void TPl::RecordPictureClick(TPictureClick click) {
    m_clicksUndone.clear();
    m_clicksDone.push_back(std::move(click));
    if (m_clicksDone.size() > kPictureHistoryDepth) {
        m_clicksDone.erase(m_clicksDone.begin());
    }
}

void TPl::ForgetPictureClicks() {
    m_clicksDone.clear();
    m_clicksUndone.clear();
}

void TPl::UndoPictureClick() {
    if (m_clicksDone.empty()) {
        return;
    }
    if (!HoldsAmountsOf(m_clicksDone.back().After)) {
        // The amounts were typed over since: those clicks are gone, but a click undone just
        // before still starts from what is shown.
        m_clicksDone.clear();
        return;
    }
    TPictureClick click = std::move(m_clicksDone.back());
    m_clicksDone.pop_back();
    ShowPictureState(click.Before);
    m_clicksUndone.push_back(std::move(click));
}

void TPl::RedoPictureClick() {
    if (m_clicksUndone.empty()) {
        return;
    }
    if (!HoldsAmountsOf(m_clicksUndone.back().Before)) {
        m_clicksUndone.clear();
        return;
    }
    TPictureClick click = std::move(m_clicksUndone.back());
    m_clicksUndone.pop_back();
    ShowPictureState(click.After);
    m_clicksDone.push_back(std::move(click));
}

void TPl::keyPressEvent(QKeyEvent* event) {
    // The fields leave these keys here when they have nothing of their own to undo or redo.
    if (IsUndoKey(event)) {
        Guarded([this] { UndoPictureClick(); });
        return;
    }
    if (IsRedoKey(event)) {
        Guarded([this] { RedoPictureClick(); });
        return;
    }
    QWidget::keyPressEvent(event);
}
