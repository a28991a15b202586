#pragma once

#include <QAccessibleWidget>
#include <QKeySequence>

// A control a screen reader presses, as its shortcut key does: one press action, bound to the
// shortcut, which is also the accelerator read out.
class TPressableAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

protected:
    virtual void Press() = 0;
    virtual QKeySequence Shortcut() const = 0;
};
