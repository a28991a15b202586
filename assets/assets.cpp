#include "assets/assets.h"

#include <QColor>
#include <QImage>

// Placeholders until the real pictures exist: flat colour of the right size.
QPixmap AssetPixmap(const QString& name) {
    QPixmap pixmap(10, 10);
    pixmap.fill(name.startsWith(QLatin1Char('k')) || name.startsWith(QLatin1Char('u'))
                    ? QColor(220, 220, 220)
                    : QColor(200, 160, 80));
    return pixmap;
}

QPixmap CopyGlyph() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    return pixmap;
}

QIcon AppIcon() {
    return QIcon(CopyGlyph());
}
