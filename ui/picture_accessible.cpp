/*
 * Maps the press, increase and decrease actions onto plain and Shift clicks of a picture, and
 * describes them in the user's language.
 */
#include "ui/picture_accessible.h"

#include <QAccessibleActionInterface>
#include <QCoreApplication>

#include "ui/picture.h"

namespace {

// The description and the click both ask this, so the two agree on which actions add.
bool Adds(const QString& actionName) {
    return actionName == QAccessibleActionInterface::pressAction() ||
           actionName == QAccessibleActionInterface::increaseAction();
}

}  // namespace

QStringList PictureActionNames() {
    return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::increaseAction(),
            QAccessibleActionInterface::decreaseAction()};
}

QString PictureActionDescription(const QString& actionName) {
    if (Adds(actionName)) {
        return QCoreApplication::translate("TPictureAccessible", "Pridá jeden kus");
    }
    if (actionName == QAccessibleActionInterface::decreaseAction()) {
        return QCoreApplication::translate("TPictureAccessible", "Uberie jeden kus");
    }
    return QString();
}

void DoPictureAction(TImage* picture, const QString& actionName) {
    if (Adds(actionName)) {
        picture->Click();
    } else if (actionName == QAccessibleActionInterface::decreaseAction()) {
        // OnClick receives Shift as if it were held; without an OnClick, Click does nothing.
        picture->Click(Qt::ShiftModifier);
    }
}
