#include "ui/speed_button_accessible.h"

#include "ui/speed_button.h"

TSpeedButtonAccessible::TSpeedButtonAccessible(TSpeedButton* button)
    : TPressableAccessible(button, QAccessible::Button) {}

TSpeedButton* TSpeedButtonAccessible::Button() const {
    return static_cast<TSpeedButton*>(widget());
}

QAccessible::State TSpeedButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    return state;
}

void TSpeedButtonAccessible::Press() {
    // click() does nothing on a disabled button.
    Button()->click();
}

QKeySequence TSpeedButtonAccessible::Shortcut() const {
    return Button()->shortcut();
}
