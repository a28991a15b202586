/*
 * Describes a link label to assistive technology from the widget's current text, name and
 * shortcut, and sends the press action on to Activate.
 */
#include "ui/link_label_accessible.h"

#include "ui/link_label.h"

TLinkAccessible::TLinkAccessible(TLinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

TLinkLabel* TLinkAccessible::Link() const {
    return static_cast<TLinkLabel*>(widget());
}

QString TLinkAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            // An accessible name set on the widget wins; the address can then still be read as the
            // Value.
            return Link()->accessibleName().isEmpty() ? Link()->text() : Link()->accessibleName();
        case QAccessible::Value:
            return Link()->text();
        case QAccessible::Accelerator:
            return Link()->Shortcut().toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::State TLinkAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
}

QStringList TLinkAccessible::actionNames() const {
    return {pressAction()};
}

void TLinkAccessible::doAction(const QString& actionName) {
    // The base class is not called, so press is the only action that works here, in step with
    // actionNames().
    if (actionName == pressAction()) {
        Link()->Activate();
    }
}

QStringList TLinkAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction() && !Link()->Shortcut().isEmpty()) {
        return {Link()->Shortcut().toString(QKeySequence::NativeText)};
    }
    return {};
}
