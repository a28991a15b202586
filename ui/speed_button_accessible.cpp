#include "ui/speed_button_accessible.h"

#include <QKeySequence>

#include "ui/speed_button.h"

TSpeedButtonAccessible::TSpeedButtonAccessible(TSpeedButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

TSpeedButton* TSpeedButtonAccessible::Button() const {
    return static_cast<TSpeedButton*>(widget());
}

QString TSpeedButtonAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Accelerator) {
        return Button()->shortcut().toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State TSpeedButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    return state;
}

QStringList TSpeedButtonAccessible::actionNames() const {
    return {pressAction()};
}

void TSpeedButtonAccessible::doAction(const QString& actionName) {
    // click() does nothing on a disabled button.
    if (actionName == pressAction()) {
        Button()->click();
    }
}

QStringList TSpeedButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction() && !Button()->shortcut().isEmpty()) {
        return {Button()->shortcut().toString(QKeySequence::NativeText)};
    }
    return {};
}
