#pragma once

#include <QAccessibleWidget>

class TLinkLabel;

// The web address in the footer: a link that a screen reader can follow.
class TLinkAccessible : public QAccessibleWidget {
public:
    explicit TLinkAccessible(TLinkLabel* link);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TLinkLabel* Link() const;
};
