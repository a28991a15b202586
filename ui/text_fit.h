#pragma once

#include <QFont>
#include <QString>
#include <functional>

// The largest pixel size from fullSize down to minSize at which a text fits into room pixels,
// given the text's width at a pixel size; 0 when it is too wide even at minSize.
int FittingPixelSize(int room, int fullSize, int minSize, const std::function<int(int)>& widthAt);

// A text as it can be shown whole in a fixed place: in font when it fits, else in the largest
// smaller size down to minPixelSize that fits, else at minPixelSize elided with "…".
struct TFittedText {
    QFont Font;
    QString Text;
};
TFittedText FitText(const QString& text, const QFont& font, int room, int minPixelSize);
