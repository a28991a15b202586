#pragma once

#include <QAccessibleWidget>

class TImage;

// A picture that can be clicked, as assistive technology sees it: a button named by the
// picture's accessible name, whose press (and increase) clicks it and whose decrease clicks
// it with Shift held.
class TPictureAccessible : public QAccessibleWidget {
public:
    explicit TPictureAccessible(TImage* picture);

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
};

// Gives every TImage with an OnClick a TPictureAccessible; the others keep Qt's own.
void InstallPictureAccessibility();
