/*
 * Maps widget class names to the accessibility interfaces built for them, through a factory
 * registered with Qt.
 */
#include "ui/accessible.h"

#include <QAccessible>

#include "ui/amount_edit.h"
#include "ui/amount_edit_accessible.h"
#include "ui/link_label.h"
#include "ui/link_label_accessible.h"
#include "ui/radio_group.h"
#include "ui/radio_group_accessible.h"
#include "ui/speed_button.h"
#include "ui/speed_button_accessible.h"

namespace {

// Asked once per class of the object, most derived first.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // The names match exactly, but a derived widget still gets here when Qt asks again with its
    // base class's name. The name comes from the object's own class chain, which is what makes the
    // static_cast valid.
    if (className == QLatin1String("TAmountEdit")) {
        return new TAmountEditAccessible(static_cast<TAmountEdit*>(object));
    }
    if (className == QLatin1String("TRadioGroup")) {
        return new TRadioGroupAccessible(static_cast<TRadioGroup*>(object));
    }
    if (className == QLatin1String("TLinkLabel")) {
        return new TLinkAccessible(static_cast<TLinkLabel*>(object));
    }
    if (className == QLatin1String("TSpeedButton")) {
        return new TSpeedButtonAccessible(static_cast<TSpeedButton*>(object));
    }
    // Null lets Qt go on to the next base class.
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    // The static's initialiser runs on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}
