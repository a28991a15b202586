/*
 * Tries the font unchanged, then whole pixel sizes counted down one by one, and elides at the
 * smallest size when none fits.
 */
#include "ui/text_fit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

int FittingPixelSize(int room, int fullSize, int minSize, const std::function<int(int)>& widthAt) {
    for (int size = fullSize; size >= minSize; --size) {
        if (widthAt(size) <= room) {
            return size;
        }
    }
    return 0;
}

TFittedText FitText(const QString& text, const QFont& font, int room, int minPixelSize) {
    // A font set in points reports a pixel size of -1, so QFontInfo supplies the real one.
    const int fullSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Keeps the fallback from enlarging text: a 9-pixel font with a minimum of 11 is elided at 9.
    const int minSize = std::min(minPixelSize, fullSize);
    auto at = [&font](int size) {
        QFont sized(font);
        sized.setPixelSize(size);
        return sized;
    };
    // The usual case costs one measurement in the font as it is.
    if (QFontMetrics(font).horizontalAdvance(text) <= room) {
        return {font, text};
    }
    const int size = FittingPixelSize(room, fullSize - 1, minSize, [&](int candidate) {
        return QFontMetrics(at(candidate)).horizontalAdvance(text);
    });
    if (size > 0) {
        return {at(size), text};
    }
    const QFont smallest = at(minSize);
    return {smallest, QFontMetrics(smallest).elidedText(text, Qt::ElideRight, room)};
}
