#include "assets/assets.h"

#include <QHash>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "assets/atlas.h"
#include "assets/catalogue.h"
#include "assets/density.h"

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

// Each pixel of the result takes the source pixel its top-left corner lies in: no blending, so
// a picture given pixel for pixel keeps exactly its colours.
QImage NearestScaled(const QImage& source, int width, int height) {
    const QImage from = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                        : QImage::Format_RGB32);
    QImage to(width, height, from.format());
    for (int y = 0; y < height; ++y) {
        const int sourceY = std::min(from.height() - 1, y * from.height() / height);
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(sourceY));
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < width; ++x) {
            out[x] = in[std::min(from.width() - 1, x * from.width() / width)];
        }
    }
    return to;
}

// The picture for the pick, as an image; the stored rows are used in place where no scaling is
// needed.
QImage PreparedImage(const TAtlasPicture& stored, const TDensityPick& pick, bool exact) {
    // The atlas's rows in place, exactly the rows the PNG reader gives for the file.
    const QImage image(stored.bits, stored.width, stored.height, stored.bytesPerLine,
                       static_cast<QImage::Format>(stored.format));
    if (!pick.resample) {
        return image;
    }
    if (exact) {
        return NearestScaled(image, pick.pixelWidth, pick.pixelHeight);
    }
    // Colour pictures and overlays through the same filter, so that each overlay stays its
    // colour picture washed out; Qt scales greyscale images with another one.
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(pick.pixelWidth, pick.pixelHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool IsExact(std::string_view name) {
    return std::any_of(kPlainPictures.begin(), kPlainPictures.end(),
                       [name](const TPlainPicture& p) { return p.exact && p.name == name; });
}

}  // namespace

QPixmap AssetPixmap(const QString& name, qreal devicePixelRatio) {
    // One pixmap per picture, shared by every component that shows it, for the ratio asked
    // for last: a window that moves to another screen asks again for all of them.
    static QHash<QString, QPixmap> cache;
    static qreal cachedRatio = 1;
    if (devicePixelRatio != cachedRatio) {
        cache.clear();
        cachedRatio = devicePixelRatio;
    }
    const auto found = cache.constFind(name);
    if (found != cache.constEnd()) {
        return *found;
    }
    const std::string key = name.toStdString();
    const TAtlasPicture* plain = FindAtlasPicture(key);
    if (plain == nullptr) {
        return QPixmap();
    }
    const bool exact = IsExact(key);
    const TDensityPick pick = exact ? PickExact(devicePixelRatio, plain->width, plain->height)
                                    : PickDrawn(devicePixelRatio, plain->width, plain->height);
    const TAtlasPicture* stored = pick.drawing == 1 ? plain : FindAtlasPicture(key, 2);
    if (stored == nullptr) {
        return QPixmap();
    }
    // The overlays stay greyscale: they start hidden and only some are ever shown, so
    // converting all of them to the screen's format at start-up cost more than painting the
    // shown ones from greyscale (and four times the memory). The tile, painted over the whole
    // panel, is converted once.
    QImage image = PreparedImage(*stored, pick, exact);
    // On the image, before the pixmap shares its rows: a pixmap's ratio set afterwards copies
    // every pixel (13 ms for the 2x atlas).
    image.setDevicePixelRatio(pick.ratio);
    const QPixmap pixmap =
        QPixmap::fromImage(std::move(image), exact ? Qt::AutoColor : Qt::NoFormatConversion);
    cache.insert(name, pixmap);
    return pixmap;
}

QPixmap CopyGlyph(qreal devicePixelRatio) {
    static QImage glyph;
    if (glyph.isNull()) {
        InitPictureResources();
        glyph =
            ReadPicture(QLatin1String(kGlyphFile.data(), static_cast<qsizetype>(kGlyphFile.size())),
                        "bmp")
                .convertToFormat(QImage::Format_ARGB32);
        // Silver is the glyph's transparent colour: the button face shows through.
        const QRgb silver = qRgb(192, 192, 192);
        for (int y = 0; y < glyph.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
            for (int x = 0; x < glyph.width(); ++x) {
                if (line[x] == silver) {
                    line[x] = qRgba(0, 0, 0, 0);
                }
            }
        }
    }
    const TDensityPick pick = PickExact(devicePixelRatio, glyph.width(), glyph.height());
    QImage image = pick.resample ? NearestScaled(glyph, pick.pixelWidth, pick.pixelHeight) : glyph;
    image.setDevicePixelRatio(pick.ratio);
    return QPixmap::fromImage(std::move(image));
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
