/*
 * Expresses the single press action and its key through the subclass's Press and Shortcut. An
 * empty shortcut gives an empty accelerator and no key binding, and action names other than
 * pressAction do nothing.
 */
#include "ui/pressable_accessible.h"

QString TPressableAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Accelerator) {
        return Shortcut().toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(t);
}

QStringList TPressableAccessible::actionNames() const {
    return {pressAction()};
}

void TPressableAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        Press();
    }
}

QStringList TPressableAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction() && !Shortcut().isEmpty()) {
        return {Shortcut().toString(QKeySequence::NativeText)};
    }
    return {};
}
