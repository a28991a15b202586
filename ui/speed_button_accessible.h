#pragma once

#include <QAccessibleWidget>

class TSpeedButton;

// A speed button as a screen reader reads it: a button named by its accessible name, its hint as
// the description, its shortcut as the key. Pressing it clicks it at once, as its shortcut does,
// not a moment later as Qt's own button interface does.
class TSpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit TSpeedButtonAccessible(TSpeedButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TSpeedButton* Button() const;
};
