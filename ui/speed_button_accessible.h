#pragma once

#include "ui/pressable_accessible.h"

class TSpeedButton;

// A speed button as a screen reader reads it: a button named by its accessible name, its hint as
// the description, its shortcut as the key. Pressing it clicks it at once, as its shortcut does,
// not a moment later as Qt's own button interface does.
class TSpeedButtonAccessible : public TPressableAccessible {
public:
    explicit TSpeedButtonAccessible(TSpeedButton* button);

    QAccessible::State state() const override;

protected:
    void Press() override;
    QKeySequence Shortcut() const override;

private:
    TSpeedButton* Button() const;
};
