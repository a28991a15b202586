/*
 * Ties a line edit to its calculator panel. Opening locks the field and starts the panel; the
 * panel's callbacks and the field's keys then lead to Accept or Cancel, which both go through
 * Close before they report. Closing calls do nothing unless the panel is open, so a repeated one
 * is harmless.
 */
#include "ui/calculator_host.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "ui/calculator_popup.h"

TCalculatorHost::TCalculatorHost(QLineEdit* field) : m_field(field) {}

// The panel is also a child of the field, which deletes its children, so the host has to be
// destroyed before that happens.
TCalculatorHost::~TCalculatorHost() {
    delete m_popup;
}

bool TCalculatorHost::IsOpen() const {
    return m_popup && m_popup->IsOpen();
}

void TCalculatorHost::Open(Extended start) {
    if (!m_popup) {
        m_popup = new TCalculatorPopup(m_field);
        m_popup->OnDisplayChange = [this] { m_field->update(); };
        m_popup->OnAccept = [this] { Accept(); };
        m_popup->OnDismiss = [this] { Cancel(); };
    }
    m_field->setReadOnly(true);
    m_popup->Open(start);
    m_field->update();
    if (OnOpenChanged) {
        OnOpenChanged(true);
    }
}

// Call only while the calculator is open: m_popup is null before the first Open.
bool TCalculatorHost::KeyPress(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::ControlModifier) {
        event->accept();
        Accept();
        return true;
    }
    if (key == Qt::Key_Escape) {
        event->accept();
        Cancel();
        return true;
    }
    if (m_popup->Key(event)) {
        event->accept();
        return true;
    }
    return false;
}

void TCalculatorHost::Accept() {
    if (!IsOpen()) {
        return;
    }
    // The result is taken before closing, and OnAccepted runs last, when the field is writable
    // again and OnOpenChanged(false) has been called.
    const std::optional<Extended> result = m_popup->Finish();
    Close();
    if (OnAccepted) {
        OnAccepted(result);
    }
}

void TCalculatorHost::Cancel() {
    if (!IsOpen()) {
        return;
    }
    Close();
    if (OnCancelled) {
        OnCancelled();
    }
}

void TCalculatorHost::Close() {
    if (!IsOpen()) {
        return;
    }
    // Clears the panel's open flag first, so a Cancel or Close made from OnOpenChanged returns at
    // once.
    m_popup->Close();
    m_field->setReadOnly(false);
    // Turning read-only off turns input methods on again; text gets in only checked.
    m_field->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_field->update();
    if (OnOpenChanged) {
        OnOpenChanged(false);
    }
}
