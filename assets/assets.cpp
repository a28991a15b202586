#include "assets/assets.h"

#include <QHash>
#include <QImage>
#include <QImageReader>

#include <string>

#include "assets/atlas.h"
#include "assets/catalogue.h"

// Registers the built-in pictures. Qt's object-library handling already does this for the static
// library; calling it from here as well keeps the accessors working however the library is linked.
static void InitPictureResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

namespace {

QString ResourcePath(const QString& file) {
    return QStringLiteral(":/%1/%2").arg(
        QLatin1String(kPictureFolder.data(), static_cast<qsizetype>(kPictureFolder.size())), file);
}

// A built-in picture file in the format it is stored in. The format is never guessed: guessing
// loads every image format plugin (and the SVG and JPEG libraries behind them) at start-up.
QImage ReadPicture(const QString& file, const char* format) {
    QImageReader reader(ResourcePath(file), format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QPixmap AssetPixmap(const QString& name) {
    // One pixmap per picture, shared by every component that shows it.
    static QHash<QString, QPixmap> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd()) {
        return *found;
    }
    const TAtlasPicture* picture = FindAtlasPicture(name.toStdString());
    if (picture == nullptr) {
        return QPixmap();
    }
    // The image uses the atlas's rows in place; the pixmap converts them where the screen needs
    // another format, exactly as it did the rows the PNG reader gave.
    const QImage image(picture->bits, picture->width, picture->height, picture->bytesPerLine,
                       static_cast<QImage::Format>(picture->format));
    const QPixmap pixmap = QPixmap::fromImage(image);
    cache.insert(name, pixmap);
    return pixmap;
}

QPixmap CopyGlyph() {
    static QPixmap glyph;
    if (glyph.isNull()) {
        InitPictureResources();
        QImage image =
            ReadPicture(QLatin1String(kGlyphFile.data(), static_cast<qsizetype>(kGlyphFile.size())),
                        "bmp")
                .convertToFormat(QImage::Format_ARGB32);
        // Silver is the glyph's transparent colour: the button face shows through.
        const QRgb silver = qRgb(192, 192, 192);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] == silver) {
                    line[x] = qRgba(0, 0, 0, 0);
                }
            }
        }
        glyph = QPixmap::fromImage(image);
    }
    return glyph;
}

QIcon AppIcon() {
    InitPictureResources();
    QIcon icon;
    // Decoded here: QIcon::addFile would guess each file's format (see ReadPicture).
    for (int size : kIconSizes) {
        icon.addPixmap(
            QPixmap::fromImage(ReadPicture(QStringLiteral("icon%1.png").arg(size), "png")));
    }
    return icon;
}
