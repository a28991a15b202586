#pragma once

#include <QStringList>

class TImage;

// What assistive technology can do with a picture that counts when clicked: press and increase
// click it, decrease clicks it with Shift held (takes one away). Any interface of such a
// picture offers these through the three functions below.
QStringList PictureActionNames();
QString PictureActionDescription(const QString& actionName);  // empty for other actions
void DoPictureAction(TImage* picture, const QString& actionName);
