#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <cstdlib>
#include <memory>

#include "ui/frame_cache_style.h"

namespace {

// A backdrop of stripes and a second colour, so that the panel's antialiased corners blend with
// something that differs from pixel to pixel.
QImage Backdrop(QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, y % 2 == 0 ? qRgb(200 - x % 50, 210, 190) : qRgb(255, 255, 255));
        }
    }
    return image;
}

QImage Draw(const QStyle& style, const QStyleOptionFrame& option, qreal ratio) {
    QImage image = Backdrop(QSize(160, 40), ratio);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, nullptr);
    painter.end();
    return image;
}

// The largest difference of one colour channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

struct TCase {
    const char* Name;
    QStyle::State State;
    qreal Ratio;
};

// A line edit's panel copied from the cache looks as the style draws it: within one level of
// each colour, which is what blending the antialiased edge onto the backdrop once, rather than
// onto transparency and then onto the backdrop, can round differently.
TEST(FrameCacheStyleTest, PanelLooksAsTheStyleDrawsIt) {
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    TFrameCacheStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    const TCase cases[] = {
        {"unfocused", QStyle::State_Enabled, 1},
        {"focused", QStyle::State_Enabled | QStyle::State_HasFocus, 1},
        {"disabled", QStyle::State_None, 1},
        {"focused_at_200_percent", QStyle::State_Enabled | QStyle::State_HasFocus, 2},
        {"unfocused_at_200_percent", QStyle::State_Enabled, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QStyleOptionFrame option;
        option.rect = QRect(6, 4, 148, 31);
        option.state = c.State;
        option.lineWidth = 1;
        option.palette = QApplication::palette();
        const QImage expected = Draw(*plain, option, c.Ratio);
        ASSERT_NE(expected, Backdrop(QSize(160, 40), c.Ratio)) << "the style drew nothing";
        // The first draw fills the cache, the second copies from it.
        EXPECT_LE(LargestDifference(Draw(cached, option, c.Ratio), expected), 1);
        EXPECT_LE(LargestDifference(Draw(cached, option, c.Ratio), expected), 1);
    }
}

// The Sk and EUR fields differ in their text colours only and share one copy of their panel; a
// palette that differs in anything the panel is drawn from gets a copy of its own.
TEST(FrameCacheStyleTest, PalettesShareACopyWhereOnlyTheirTextDiffers) {
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const struct {
        const char* name;
        QPalette::ColorRole role;
        QStyle::State state;
    } rows[] = {
        {"text", QPalette::Text, QStyle::State_Enabled},
        {"window_text", QPalette::WindowText, QStyle::State_Enabled},
        {"base", QPalette::Base, QStyle::State_Enabled},
        {"window", QPalette::Window, QStyle::State_Enabled},
        {"highlight_when_focused", QPalette::Highlight,
         QStyle::State_Enabled | QStyle::State_HasFocus},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A style of its own for each row, so that every row starts with an empty cache.
        QPixmapCache::clear();
        TFrameCacheStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyleOptionFrame option;
        option.rect = QRect(6, 4, 148, 31);
        option.state = row.state;
        option.lineWidth = 1;
        option.palette = QApplication::palette();
        Draw(cached, option, 1);
        option.palette.setColor(row.role, QColor(200, 30, 40));
        EXPECT_LE(LargestDifference(Draw(cached, option, 1), Draw(*plain, option, 1)), 1);
    }
}

}  // namespace
