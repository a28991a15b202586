/*
 * Supplies what the picture painters share: text as outlines, a star shape, blank pictures and
 * colour arithmetic. Text goes from PinnedFont through TextOutline, and TextInBox and TextLine
 * then fit the outline to a place. LoadPinnedFonts must have succeeded before text is made. The
 * functions return new values and keep no state beyond the fonts registered with Qt.
 */
#include "assets/generator/paint_kit.h"

#include <QFontDatabase>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Fonts of the fonts-dejavu-core package, which the install script provides.
struct TPinnedFont {
    TFace face;
    const char* file;
    const char* family;
    // Regular and bold files share a family name, so this flag tells them apart when the font is
    // requested.
    bool bold;
};

// Must stay in the order of TFace, because PinnedFont uses the enum value as the index.
constexpr std::array<TPinnedFont, 4> kFontFiles{{
    {TFace::Sans, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", false},
    {TFace::SansBold, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans", true},
    {TFace::Serif, "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "DejaVu Serif", false},
    {TFace::SerifBold, "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", "DejaVu Serif",
     true},
}};

// Outlines are made at this size and scaled down, so no hinting for small sizes shapes them.
constexpr int kReferencePixelSize = 200;

}  // namespace

bool LoadPinnedFonts() {
    bool ok = true;
    // The loop goes on after a failure, so one run names every missing file.
    for (const TPinnedFont& font : kFontFiles) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(font.file)) < 0) {
            std::fprintf(stderr, "missing font file %s (Debian package fonts-dejavu-core)\n",
                         font.file);
            ok = false;
        }
    }
    return ok;
}

QFont PinnedFont(TFace face) {
    const TPinnedFont& pinned = kFontFiles[static_cast<std::size_t>(face)];
    QFont font(QString::fromLatin1(pinned.family));
    // Pixels rather than points keep the size independent of the screen's density.
    font.setPixelSize(kReferencePixelSize);
    font.setBold(pinned.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Keeps Qt from borrowing a missing character from some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setKerning(true);
    return font;
}

QPainterPath TextOutline(const QString& text, TFace face, double pixelSize) {
    QPainterPath path;
    path.addText(QPointF(0, 0), PinnedFont(face), text);
    // A pixel size of 20 gives 20 / 200 = 0.1.
    const double scale = pixelSize / kReferencePixelSize;
    return QTransform::fromScale(scale, scale).map(path);
}

QPainterPath TextInBox(const QString& text, TFace face, const QRectF& box, Qt::Alignment align) {
    const QPainterPath path = TextOutline(text, face, kReferencePixelSize);
    // The box around the drawn shapes, not the advance width, is what gets fitted. The text must
    // have some ink, as both sides are divisors below.
    const QRectF ink = path.boundingRect();
    // The smaller ratio wins: ink of 100 x 150 in a box of 19 x 20 is scaled by 0.133 and leaves
    // room at the sides.
    const double scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    const double width = ink.width() * scale;
    const double height = ink.height() * scale;
    double left = box.left() + (box.width() - width) / 2;
    if (align & Qt::AlignLeft) {
        left = box.left();
    } else if (align & Qt::AlignRight) {
        left = box.right() - width;
    }
    double top = box.top() + (box.height() - height) / 2;
    if (align & Qt::AlignTop) {
        top = box.top();
    } else if (align & Qt::AlignBottom) {
        top = box.bottom() - height;
    }
    // The last call applies first: the ink moves to the origin, is scaled there, and then goes to
    // its place.
    QTransform transform;
    transform.translate(left, top);
    transform.scale(scale, scale);
    transform.translate(-ink.left(), -ink.top());
    return transform.map(path);
}

QPainterPath TextLine(const QString& text, TFace face, double pixelSize, QPointF origin,
                      double maxWidth) {
    const QPainterPath path = TextOutline(text, face, pixelSize);
    // The right edge, not the width, because the line is measured from its origin, including any
    // gap before the first letter.
    const double width = path.boundingRect().right();
    // An outline reaching 120 with a limit of 100 is narrowed to 0.83; its height does not change.
    const double squeeze = width > maxWidth ? maxWidth / width : 1.0;
    QTransform transform;
    transform.translate(origin.x(), origin.y());
    transform.scale(squeeze, 1.0);
    return transform.map(path);
}

QPainterPath StarPath(QPointF centre, double outerRadius) {
    QPainterPath path;
    const double innerRadius = outerRadius * 0.4;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outerRadius : innerRadius;
        // Starts at the top and turns 36 degrees a step, with tips at even and notches at odd
        // steps.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

QImage NewPicture(int width, int height, int scale) {
    // The pixels start out undefined, so the painter has to cover the whole picture.
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

QColor FromRgb(std::uint32_t rgb) {
    // Expects 0xRRGGBB and ignores the top byte: 0x000084 gives (0, 0, 132).
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    const auto channel = [t](int x, int y) {
        // From 100 to 200 with t = 0.25 gives 125. A t outside 0..1 can produce a channel that is
        // no valid colour value.
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

QColor Shade(const QColor& colour, double amount) {
    // The white or black takes over the colour's alpha, so only the brightness changes: a channel
    // of 100 becomes 178 at 0.5 and 50 at -0.5.
    return amount >= 0 ? Mix(colour, QColor(255, 255, 255, colour.alpha()), amount)
                       : Mix(colour, QColor(0, 0, 0, colour.alpha()), -amount);
}
