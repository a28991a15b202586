#pragma once

#include <QAccessibleWidget>
#include <QStringList>

class TImage;

// What assistive technology can do with a picture that counts when clicked: press and increase
// click it, decrease clicks it with Shift held (takes one away). Any interface of such a
// picture offers these through the three functions below.
QStringList PictureActionNames();
QString PictureActionDescription(const QString& actionName);  // empty for other actions
void DoPictureAction(TImage* picture, const QString& actionName);

// A clickable picture as a button named by the picture's accessible name, with the actions
// above.
class TCountingPictureAccessible : public QAccessibleWidget {
public:
    explicit TCountingPictureAccessible(TImage* picture);

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
};

// Gives every TImage with an OnClick a TCountingPictureAccessible; the others keep Qt's own.
void InstallPictureAccessibility();
