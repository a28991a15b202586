#include "ui/accessible.h"

#include <QAccessible>

#include "ui/amount_edit.h"
#include "ui/amount_edit_accessible.h"
#include "ui/link_label.h"
#include "ui/picture.h"
#include "ui/pl.h"
#include "ui/pl_accessible.h"
#include "ui/radio_group.h"
#include "ui/radio_group_accessible.h"
#include "ui/tepanel.h"

namespace {

// Asked once per class of the object, most derived first; the calculator window has no meta
// object of its own, so it is asked for as a QWidget.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TAmountEdit")) {
        return new TAmountEditAccessible(static_cast<TAmountEdit*>(object));
    }
    if (className == QLatin1String("TRadioGroup")) {
        return new TRadioGroupAccessible(static_cast<TRadioGroup*>(object));
    }
    if (className == QLatin1String("TImage")) {
        return new TPictureAccessible(static_cast<TImage*>(object));
    }
    if (className == QLatin1String("TLinkLabel")) {
        return new TLinkAccessible(static_cast<TLinkLabel*>(object));
    }
    if (className == QLatin1String("TEPanel")) {
        auto* panel = static_cast<TEPanel*>(object);
        if (dynamic_cast<TPl*>(panel->parentWidget())) {
            return new TPanelAccessible(panel);
        }
        return nullptr;
    }
    if (className == QLatin1String("QWidget")) {
        if (auto* window = dynamic_cast<TPl*>(object)) {
            return new TWindowAccessible(window);
        }
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}
