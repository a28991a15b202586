/*
 * Pins down the pictures whose pixels are prescribed: the background tile by formula and table,
 * the copy glyph by a character map, and the application icon by a few sample points. The helpers
 * convert each image to a known format before pixels are read, so the checks don't depend on how a
 * pixmap stores them. The glyph is checked twice, as the finished pixmap with transparency and as
 * the bitmap file in the resources, where the same places are silver.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>
#include <cmath>

#include "assets/assets.h"

namespace {

QImage Tile() {
    return AssetPixmap(QStringLiteral("Image3")).toImage().convertToFormat(QImage::Format_RGB32);
}

// Returns the red channel after checking that the three channels agree. The check is non-fatal
// because ASSERT can't be used in a function that returns a value, so a coloured pixel is reported
// and the caller still gets a number.
int GreyAt(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << x << "," << y;
    return qRed(pixel);
}

TEST(Tile, OddRowsAreWhite) {
    const QImage tile = Tile();
    ASSERT_EQ(tile.size(), QSize(440, 10));
    for (int y = 1; y < 10; y += 2) {
        for (int x = 0; x < 440; ++x) {
            ASSERT_EQ(GreyAt(tile, x, y), 255) << x << "," << y;
        }
    }
}

TEST(Tile, EvenRowsAreWhiteThenFallLinearlyThenCarryTheSeparator) {
    const QImage tile = Tile();
    // The 13 values belong to columns 427 to 439, the last of the tile. The darkest, 123, has
    // index 4 and so lies at column 431.
    const std::array<int, 13> separator{164, 154, 144, 133, 123, 133, 153,
                                        174, 192, 208, 223, 239, 255};
    for (int y = 0; y < 10; y += 2) {
        SCOPED_TRACE(y);
        for (int x = 0; x <= 138; ++x) {
            ASSERT_EQ(GreyAt(tile, x, y), 255) << x;
        }
        // One level at a time, never lighter again, close to the straight line from 254 to 210.
        int previous = 255;
        // Starting at 255 lets the first column be 254, one level darker, under the same step rule
        // as the others.
        for (int x = 139; x <= 426; ++x) {
            // The line falls 44 levels over 287 columns, about one level every 6.5 columns. At x
            // 282 it gives 254 - 44 * 143 / 287, about 232.1, so greys 231 to 233 pass.
            const double line = 254.0 - 44.0 * (x - 139) / (426 - 139);
            const int grey = GreyAt(tile, x, y);
            ASSERT_LE(std::abs(grey - line), 1.5) << x;
            ASSERT_LE(grey, previous) << x;
            ASSERT_GE(grey, previous - 1) << x;
            previous = grey;
        }
        // The 1.5 tolerance alone would let the ends drift by a level, so both are fixed exactly.
        EXPECT_EQ(GreyAt(tile, 139, y), 254);
        EXPECT_EQ(GreyAt(tile, 426, y), 210);
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(GreyAt(tile, 427 + i, y), separator[static_cast<std::size_t>(i)]) << i;
        }
    }
}

TEST(Tile, WindowPointsNamedForTheBackground) {
    struct TCase {
        const char* meaning;
        int x;
        int y;
        int grey;
    };
    // The tile repeats every 440 pixels, so window x 839 is column 399. The straight line gives
    // about 214.1 there; the expected 213 is within the tolerance of the test above and pins the
    // exact rounding at that column.
    const TCase cases[] = {
        {"separator darkest at window x 431", 431, 0, 123},
        {"EUR half cut at window x 839", 839 - 440, 8, 213},
        {"separator gap on odd rows", 431, 1, 255},
    };
    const QImage tile = Tile();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_EQ(GreyAt(tile, c.x, c.y), c.grey);
    }
}

// . transparent (silver), K black, W white, R red, Y yellow, G green, B blue.
constexpr std::array<const char*, 16> kGlyph{
    "...K............", "..KRKWWWWWWWWWW.", "...KYKWWBBBBBBWK", "....KYKWWWWWWWWK",
    ".....KYKWBBBBBWK", "...KKKKYKWWWWWWK", "KKKWWWKKYKWBBBWK", "GKWWKKKKKKKWWWWK",
    "GKWWWWWWWWWKWBWK", "GKWWWWKKKKKYKWWK", "GKWWWWWWWKWKKWWK", "GKWWWWKKKWWWWKWK",
    "GKKWWWWWKWBBBBWK", "KK.KKKKKWWWWWWWK", ".....WWWWWWWWWWK", "......KKKKKKKKKK"};

// Gives the opaque colour for a letter of the map. The caller handles '.' itself, so the default
// isn't reached for the codes in kGlyph.
QRgb GlyphColour(char code) {
    switch (code) {
        case 'K':
            return qRgb(0, 0, 0);
        case 'W':
            return qRgb(255, 255, 255);
        case 'R':
            return qRgb(255, 0, 0);
        case 'Y':
            return qRgb(255, 255, 0);
        case 'G':
            return qRgb(0, 255, 0);
        case 'B':
            return qRgb(0, 0, 255);
        default:
            return 0;
    }
}

TEST(CopyGlyph, PixelsMatchWithSilverTransparent) {
    const QImage glyph = CopyGlyph().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(glyph.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(testing::Message() << "row " << y << " column " << x);
            // The row comes first and the column second, so the map reads on the page as the glyph
            // looks.
            const char code = kGlyph[static_cast<std::size_t>(y)][x];
            const QRgb pixel = glyph.pixel(x, y);
            if (code == '.') {
                EXPECT_EQ(qAlpha(pixel), 0);
            } else {
                EXPECT_EQ(qAlpha(pixel), 255);
                // The mask drops alpha, which the line before has already checked, and leaves the
                // comparison to the colour alone.
                EXPECT_EQ(pixel & 0xFFFFFF, GlyphColour(code) & 0xFFFFFF);
            }
        }
    }
}

TEST(CopyGlyph, SilverInsideTheOutlineIsTransparentToo) {
    const QImage glyph = CopyGlyph().toImage().convertToFormat(QImage::Format_ARGB32);
    // Row 13 of the map begins "KK.K": column 2 is silver in the stored bitmap and must turn
    // transparent although black pixels stand on both sides of it.
    EXPECT_EQ(qAlpha(glyph.pixel(2, 13)), 0);
    EXPECT_EQ(qAlpha(glyph.pixel(1, 13)), 255);
    EXPECT_EQ(qAlpha(glyph.pixel(3, 13)), 255);
}

TEST(CopyGlyph, StoredAsFourBitBitmapWithSilverAtTheBottomLeft) {
    QFile file(QStringLiteral(":/pictures/copy.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Room for 118 bytes of headers and 16-colour palette, then 16 rows of 8 bytes at two pixels
    // per byte. Being fatal, it also guards the fixed offsets read below.
    ASSERT_GE(bytes.size(), 118 + 128);
    EXPECT_TRUE(bytes.startsWith("BM"));
    // Reads only the lowest byte of a little-endian field, which is enough for values as small as
    // 16.
    EXPECT_EQ(static_cast<int>(bytes[18]), 16);  // width
    EXPECT_EQ(static_cast<int>(bytes[22]), 16);  // height, rows stored bottom up
    EXPECT_EQ(static_cast<int>(bytes[28]), 4);   // bits per pixel
    const QImage stored = QImage::fromData(bytes, "BMP");
    // QImage counts rows from the top, so y 15 is the bottom row, the one stored first in the
    // file.
    EXPECT_EQ(stored.pixel(0, 15) & 0xFFFFFF, 0xC0C0C0u);
}

struct TIconPoint {
    const char* meaning;
    double x;  // fraction of the icon's width
    double y;
};

TEST(AppIcon, HoldsSixteenAndThirtyTwoPixelImagesOfTheOneEuroCoin) {
    const QIcon icon = AppIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    for (int size : {16, 32}) {
        SCOPED_TRACE(size);
        const QImage image =
            icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        // A QIcon may hand back a smaller pixmap than requested, so the size is confirmed before
        // pixels are read at positions worked out from it.
        ASSERT_EQ(image.size(), QSize(size, size));
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        }
        // A point of the ring, left of the centre, and a point of the centre beside the figure.
        const QRgb ring = image.pixel(static_cast<int>(size * 0.12), size / 2);
        const QRgb centre = image.pixel(static_cast<int>(size * 0.32), size / 2);
        EXPECT_EQ(qAlpha(ring), 255);
        EXPECT_EQ(qAlpha(centre), 255);
        // Gold has clearly more red than blue, while silver has them nearly equal. Comparing
        // channels leaves room for shading, which exact colours wouldn't.
        EXPECT_GT(qRed(ring) - qBlue(ring), 50) << "ring is gold";
        EXPECT_LT(std::abs(qRed(centre) - qBlue(centre)), 30) << "centre is silver";
    }
}

}  // namespace
