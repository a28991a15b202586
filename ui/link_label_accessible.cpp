/*
 * Presents a TLinkLabel to assistive technology as a link, passing presses and the shortcut on to
 * the label and leaving other texts to TPressableAccessible.
 */
#include "ui/link_label_accessible.h"

#include "ui/link_label.h"

TLinkAccessible::TLinkAccessible(TLinkLabel* link)
    : TPressableAccessible(link, QAccessible::Link) {}

TLinkLabel* TLinkAccessible::Link() const {
    // The cast holds because the constructor accepts nothing but a TLinkLabel.
    return static_cast<TLinkLabel*>(widget());
}

QString TLinkAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            // Without an accessible name of its own, the link is read out by its text.
            return Link()->accessibleName().isEmpty() ? Link()->text() : Link()->accessibleName();
        case QAccessible::Value:
            return Link()->text();
        default:
            return TPressableAccessible::text(t);
    }
}

QAccessible::State TLinkAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
}

void TLinkAccessible::Press() {
    Link()->Activate();
}

QKeySequence TLinkAccessible::Shortcut() const {
    return Link()->Shortcut();
}
