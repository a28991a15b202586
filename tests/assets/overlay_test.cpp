#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "assets/catalogue.h"

namespace {

QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QImage Shown(std::string_view name, double ratio) {
    return AssetPixmap(Name(name), ratio).toImage().convertToFormat(QImage::Format_RGB32);
}

// The rules hold for the pictures of every screen density, not only the catalogue's.
constexpr double kRatios[] = {1, 1.5, 2};

double Luminance(QRgb pixel) {
    return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
}

// Each overlay is its colour picture washed out to grey: 255 - k * (255 - Y) for one k per
// picture between 0.26 and 0.32, to within a few grey levels, on every pixel.
TEST(Overlay, EveryPixelFollowsTheWashOutRule) {
    for (double ratio : kRatios) {
        for (const TPictureEntry& entry : kPictures) {
            SCOPED_TRACE(testing::Message() << entry.overlayName << " at " << ratio);
            const QImage colour = Shown(entry.colourName, ratio);
            const QImage overlay = Shown(entry.overlayName, ratio);
            ASSERT_EQ(colour.size(), overlay.size());

            // The picture's k, fitted by least squares over all pixels.
            double sumProduct = 0;
            double sumSquares = 0;
            for (int y = 0; y < colour.height(); ++y) {
                for (int x = 0; x < colour.width(); ++x) {
                    const double darkness = 255 - Luminance(colour.pixel(x, y));
                    sumProduct += darkness * (255 - qRed(overlay.pixel(x, y)));
                    sumSquares += darkness * darkness;
                }
            }
            ASSERT_GT(sumSquares, 0);
            const double k = sumProduct / sumSquares;
            EXPECT_GE(k, 0.26);
            EXPECT_LE(k, 0.32);

            int worst = 0;
            for (int y = 0; y < colour.height(); ++y) {
                for (int x = 0; x < colour.width(); ++x) {
                    const QRgb grey = overlay.pixel(x, y);
                    ASSERT_TRUE(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey))
                        << "not grey at " << x << "," << y;
                    const double expected = 255 - k * (255 - Luminance(colour.pixel(x, y)));
                    worst = std::max(worst,
                                     static_cast<int>(std::ceil(std::abs(qRed(grey) - expected))));
                }
            }
            EXPECT_LE(worst, 3);
        }
    }
}

TEST(Overlay, DarkestPixelIsALightGrey) {
    for (double ratio : kRatios) {
        for (const TPictureEntry& entry : kPictures) {
            SCOPED_TRACE(testing::Message() << entry.overlayName << " at " << ratio);
            const QImage overlay = Shown(entry.overlayName, ratio);
            int darkest = 255;
            for (int y = 0; y < overlay.height(); ++y) {
                for (int x = 0; x < overlay.width(); ++x) {
                    darkest = std::min(darkest, qRed(overlay.pixel(x, y)));
                }
            }
            EXPECT_GE(darkest, 152);
            EXPECT_LE(darkest, 222);
        }
    }
}

// Coins sit on white squares that vanish against the white part of the background: outside the
// coin's circle, apart from the soft rim, colour picture and overlay are pure white.
TEST(Coin, OutsideTheCircleIsPureWhite) {
    for (double ratio : kRatios) {
        for (const TPictureEntry& entry : kPictures) {
            if (entry.kind != TPictureKind::Coin) {
                continue;
            }
            for (std::string_view name : {entry.colourName, entry.overlayName}) {
                SCOPED_TRACE(testing::Message() << name << " at " << ratio);
                const QImage image = Shown(name, ratio);
                const double centreX = image.width() / 2.0;
                const double centreY = image.height() / 2.0;
                const double radius = std::min(image.width(), image.height()) / 2.0;
                // Scaled smoothly to a ratio between whole ones, the rim's near-white edge
                // spreads over one more pixel.
                const double softEdge = ratio == std::floor(ratio) ? 0.5 : 1.5;
                int outside = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        const double distance = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY);
                        if (distance > radius + softEdge) {
                            ++outside;
                            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
                        }
                    }
                }
                // The corners alone hold about a fifth of the square, a little less beyond the
                // wider edge.
                EXPECT_GT(outside, image.width() * image.height() / (softEdge > 1 ? 8 : 6));
                // The coin itself is not white.
                EXPECT_NE(image.pixel(image.width() / 2, image.height() / 4) & 0xFFFFFF, 0xFFFFFFu);
            }
        }
    }
}

}  // namespace
