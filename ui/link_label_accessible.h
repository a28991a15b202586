#pragma once

#include "ui/pressable_accessible.h"

class TLinkLabel;

// The web address in the footer: a link that a screen reader can follow.
class TLinkAccessible : public TPressableAccessible {
public:
    explicit TLinkAccessible(TLinkLabel* link);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

protected:
    void Press() override;
    QKeySequence Shortcut() const override;

private:
    TLinkLabel* Link() const;
};
