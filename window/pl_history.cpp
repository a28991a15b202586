#include <QKeyEvent>
#include <utility>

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
    return ESk->HoldsAmountOf(state.Sk) && EEur->HoldsAmountOf(state.Eur);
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
    const TPictureClick* last = m_clicks.NextUndo();
    return last && last->Picture == picture && last->Pieces > 0 && HoldsAmountsOf(last->After);
}

void TPl::RecordPictureClick(TPictureClick click) {
    m_clicks.Record(std::move(click));
}

void TPl::ForgetPictureClicks() {
    m_clicks.Clear();
}

void TPl::UndoPictureClick() {
    const TPictureClick* next = m_clicks.NextUndo();
    if (!next) {
        return;
    }
    if (!HoldsAmountsOf(next->After)) {
        ForgetPictureClicks();
        return;
    }
    // A copy: showing the state moves the focus, whose handlers may forget the clicks.
    const TPictureState before = m_clicks.Undo()->Before;
    ShowPictureState(before);
}

void TPl::RedoPictureClick() {
    const TPictureClick* next = m_clicks.NextRedo();
    if (!next) {
        return;
    }
    if (!HoldsAmountsOf(next->Before)) {
        ForgetPictureClicks();
        return;
    }
    const TPictureState after = m_clicks.Redo()->After;
    ShowPictureState(after);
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
