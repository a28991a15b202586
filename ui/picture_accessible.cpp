#include "ui/picture_accessible.h"

#include "ui/picture.h"

namespace {

QAccessibleInterface* PictureFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("TImage")) {
        return nullptr;
    }
    auto* picture = static_cast<TImage*>(object);
    return picture->OnClick ? new TPictureAccessible(picture) : nullptr;
}

}  // namespace

TPictureAccessible::TPictureAccessible(TImage* picture)
    : QAccessibleWidget(picture, QAccessible::Button) {}

QStringList TPictureAccessible::actionNames() const {
    return {pressAction(), increaseAction(), decreaseAction()};
}

QString TPictureAccessible::localizedActionDescription(const QString& actionName) const {
    if (actionName == pressAction() || actionName == increaseAction()) {
        return QStringLiteral("Pridá jeden kus");
    }
    if (actionName == decreaseAction()) {
        return QStringLiteral("Uberie jeden kus");
    }
    return QAccessibleWidget::localizedActionDescription(actionName);
}

void TPictureAccessible::doAction(const QString& actionName) {
    auto* picture = static_cast<TImage*>(widget());
    if (actionName == pressAction() || actionName == increaseAction()) {
        picture->Click();
    } else if (actionName == decreaseAction()) {
        picture->Click(Qt::ShiftModifier);
    }
}

void InstallPictureAccessibility() {
    // Qt keeps one entry per factory.
    QAccessible::installFactory(PictureFactory);
}
