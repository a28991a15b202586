/*
 * Runs OnActivate when the link is followed, whether Activate is called directly or by the
 * shortcut.
 */
#include "ui/link_label.h"

#include <QShortcut>

#include "ui/error_sink.h"

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : TTextLabel(text, parent) {}

QKeySequence TLinkLabel::Shortcut() const {
    return m_shortcut ? m_shortcut->key() : QKeySequence();
}

void TLinkLabel::SetShortcut(const QKeySequence& key) {
    if (!m_shortcut) {
        // Made on the first call and owned by the label; later calls only change the key, so the
        // signal stays connected once.
        m_shortcut = new QShortcut(this);
        connect(m_shortcut, &QShortcut::activated, this, [this] { Activate(); });
    }
    m_shortcut->setKey(key);
}

void TLinkLabel::Activate() {
    if (OnActivate) {
        Guarded([this] { OnActivate(this); });
    }
}
