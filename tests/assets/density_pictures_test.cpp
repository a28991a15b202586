/*
 * Checks the pictures made for screens with more than one device pixel per layout pixel. Each test
 * asks AssetPixmap or CopyGlyph for the same picture at ratio 1 and at a higher ratio and compares
 * the two. Drawn pictures must gain real detail while still averaging to their ratio 1 look; the
 * pictures given pixel for pixel must only repeat their pixels. Names come from the catalogue, so
 * a new catalogue row is covered without a change here.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/catalogue.h"

namespace {

// A string_view needn't end in a null character, so its length is passed along with the pointer.
QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Every picture that is drawn rather than given pixel for pixel.
std::vector<QString> DrawnNames() {
    // Image3 is left out because it has to repeat its pixels, which the mixed-block test would
    // reject. The layout test adds it back for itself.
    std::vector<QString> names;
    for (const TPictureEntry& entry : kPictures) {
        names.push_back(Name(entry.colourName));
        names.push_back(Name(entry.overlayName));
    }
    names.push_back(QStringLiteral("Image1"));
    names.push_back(QStringLiteral("Image2"));
    return names;
}

// The image keeps the pixmap's device pixels, so sizes and coordinates taken from it count device
// pixels, not layout pixels.
QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

constexpr double kRatios[] = {1.25, 1.5, 1.75, 2, 3};

TEST(DensityPictures, EveryPictureKeepsItsLayoutSizeAtEveryRatio) {
    std::vector<QString> names = DrawnNames();
    names.push_back(QStringLiteral("Image3"));
    for (double ratio : kRatios) {
        for (const QString& name : names) {
            SCOPED_TRACE(testing::Message() << name.toStdString() << " at " << ratio);
            const QSize layout = AssetPixmap(name, 1).size();
            const QPixmap pixmap = AssetPixmap(name, ratio);
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
            // Halves round up: a width of 53 at 1.5 is 79.5 and becomes 80 device pixels. Divided
            // by the ratio, 80 gives 53.3, which toSize rounds back to 53, so the rounding never
            // shifts the layout.
            EXPECT_EQ(pixmap.width(), std::lround(layout.width() * ratio));
            EXPECT_EQ(pixmap.height(), std::lround(layout.height() * ratio));
            EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), layout);
            EXPECT_FALSE(pixmap.hasAlphaChannel());
        }
    }
}

// At 200 % a picture is drawn again from its shapes: many 2 x 2 blocks hold more than one
// colour (a blown-up picture has none), and averaged back down it is its 100 % picture.
TEST(DensityPictures, TwiceTheDensityIsDrawnNotBlownUp) {
    for (const QString& name : DrawnNames()) {
        SCOPED_TRACE(name.toStdString());
        const QImage plain = Pixels(AssetPixmap(name, 1));
        const QImage dense = Pixels(AssetPixmap(name, 2));
        // Fatal, since the loops read dense at 2x + 1 and 2y + 1, which stays inside only when it
        // is exactly twice as large.
        ASSERT_EQ(dense.size(), plain.size() * 2);
        int mixedBlocks = 0;
        double difference = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const QRgb block[] = {dense.pixel(2 * x, 2 * y), dense.pixel(2 * x + 1, 2 * y),
                                      dense.pixel(2 * x, 2 * y + 1),
                                      dense.pixel(2 * x + 1, 2 * y + 1)};
                // Adds 1 when any of the other three pixels differs from the first, and 0 when the
                // block is one flat colour.
                mixedBlocks += block[0] != block[1] || block[0] != block[2] || block[0] != block[3];
                // The shifts pick red, green and blue in turn; alpha is left out.
                for (int shift : {16, 8, 0}) {
                    const auto channel = [shift](QRgb pixel) {
                        return static_cast<int>((pixel >> shift) & 0xFF);
                    };
                    double mean = 0;
                    for (QRgb pixel : block) {
                        // For example, channel values 255, 255, 255 and 0 average to 191.25;
                        // against a plain pixel of 191 that adds 0.25 to the difference.
                        mean += channel(pixel) / 4.0;
                    }
                    difference += std::abs(mean - channel(plain.pixel(x, y)));
                }
            }
        }
        // A double, so that the divisions below keep their fractions; with integers the share of
        // mixed blocks would drop to 0.
        const double blocks = plain.width() * plain.height();
        // More than 30 % of the blocks must be mixed, and the average error per channel, hence the
        // 3, must stay under 4 of 255 levels. The first limit catches plain enlargement, the
        // second a drawing that differs from the ratio 1 picture.
        EXPECT_GT(mixedBlocks / blocks, 0.3);
        EXPECT_LT(difference / (3 * blocks), 4.0);
    }
}

// The tile and the glyph are given pixel for pixel: at any ratio each device pixel is exactly
// the 100 % pixel it lies on.
TEST(DensityPictures, ExactPicturesRepeatTheirOwnPixels) {
    struct TExact {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; it lets
        // one loop serve two functions with different parameters.
        QPixmap (*make)(qreal);
    };
    const TExact pictures[] = {
        {"Image3", [](qreal ratio) { return AssetPixmap(QStringLiteral("Image3"), ratio); }},
        {"copy glyph", [](qreal ratio) { return CopyGlyph(ratio); }},
    };
    // Both pictures have whole sizes at these ratios: at 1.5 the tile is 660 by 15 and the glyph
    // 24 by 24.
    for (double ratio : {1.5, 2.0, 3.0}) {
        for (const TExact& picture : pictures) {
            SCOPED_TRACE(testing::Message() << picture.name << " at " << ratio);
            const QImage plain = Pixels(picture.make(1));
            const QImage dense = Pixels(picture.make(ratio));
            ASSERT_EQ(dense.size(), plain.size() * ratio);
            EXPECT_EQ(dense.devicePixelRatio(), ratio);
            for (int y = 0; y < dense.height(); ++y) {
                for (int x = 0; x < dense.width(); ++x) {
                    // Truncation finds the source pixel under the device pixel's top left corner.
                    // At 1.5 the device columns 0 to 5 read source columns 0, 0, 1, 2, 2, 3, so
                    // source pixels are alternately two and one wide.
                    const QPoint under(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
                    ASSERT_EQ(dense.pixel(x, y), plain.pixel(under)) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
