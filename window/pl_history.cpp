#include <QKeyEvent>
#include <optional>

#include "core/conversion.h"
#include "core/math_error.h"
#include "text/number_text.h"
#include "ui/amount_edit.h"
#include "ui/error_sink.h"
#include "ui/qt_text.h"
#include "window/pl.h"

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
    const TSeparators separators = CurrentSeparators();
    const std::optional<Extended> skAmount = ESk->Amount();
    const std::optional<Extended> eurAmount = EEur->Amount();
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

void TPl::ForgetPictureClicks() {
    m_clicks.Clear();
}

void TPl::UndoPictureClick() {
    // A copy: showing the state moves the focus, whose handlers may forget the clicks.
    const auto holds = [this](const TPictureState& state) { return HoldsAmountsOf(state); };
    if (const std::optional<TPictureState> before = m_clicks.Undo(holds)) {
        ShowPictureState(*before);
    }
}

void TPl::RedoPictureClick() {
    const auto holds = [this](const TPictureState& state) { return HoldsAmountsOf(state); };
    if (const std::optional<TPictureState> after = m_clicks.Redo(holds)) {
        ShowPictureState(*after);
    }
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
