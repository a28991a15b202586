#include "ui/picture_accessible.h"

#include "ui/picture.h"

namespace {

QAccessibleInterface* PictureFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("TImage")) {
        return nullptr;
    }
    auto* picture = static_cast<TImage*>(object);
    return picture->OnClick ? new TCountingPictureAccessible(picture) : nullptr;
}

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
        return QStringLiteral("Pridá jeden kus");
    }
    if (actionName == QAccessibleActionInterface::decreaseAction()) {
        return QStringLiteral("Uberie jeden kus");
    }
    return QString();
}

void DoPictureAction(TImage* picture, const QString& actionName) {
    if (Adds(actionName)) {
        picture->Click();
    } else if (actionName == QAccessibleActionInterface::decreaseAction()) {
        picture->Click(Qt::ShiftModifier);
    }
}

TCountingPictureAccessible::TCountingPictureAccessible(TImage* picture)
    : QAccessibleWidget(picture, QAccessible::Button) {}

QStringList TCountingPictureAccessible::actionNames() const {
    return PictureActionNames();
}

QString TCountingPictureAccessible::localizedActionDescription(const QString& actionName) const {
    const QString description = PictureActionDescription(actionName);
    return description.isEmpty() ? QAccessibleWidget::localizedActionDescription(actionName)
                                 : description;
}

void TCountingPictureAccessible::doAction(const QString& actionName) {
    DoPictureAction(static_cast<TImage*>(widget()), actionName);
}

void InstallPictureAccessibility() {
    // Qt keeps one entry per factory.
    QAccessible::installFactory(PictureFactory);
}
