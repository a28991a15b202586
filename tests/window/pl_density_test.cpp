#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>

#include "assets/assets.h"
#include "ui/picture.h"
#include "ui/radio_group.h"
#include "ui/speed_button.h"
#include "window/pl.h"

// Runs on the offscreen platform with screens side by side (density_screens.json): "plain" at
// 100 %, "dense" at 200 %, "between" at 125 %, "half" at 150 % and "three-quarters" at 175 %.
namespace {

// The first pixel where two pictures differ, as "x,y shown/expected"; empty when they match.
std::string FirstDifference(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) {
        return "size differs";
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("%1,%2 %3/%4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 0, 16)
                    .arg(expected.pixel(x, y), 0, 16)
                    .toStdString();
            }
        }
    }
    return {};
}

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

class WindowDensity : public ::testing::Test {
protected:
    void SetUp() override {
        plain = ScreenNamed("plain");
        dense = ScreenNamed("dense");
        between = ScreenNamed("between");
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(dense, nullptr);
        ASSERT_NE(between, nullptr);
        ASSERT_EQ(dense->devicePixelRatio(), 2);
        window = std::make_unique<TPl>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void MoveTo(QScreen* screen) {
        window->windowHandle()->setScreen(screen);
        ASSERT_EQ(window->windowHandle()->screen(), screen);
    }

    // Every picture component's picture and the copy glyphs carry ratio, and every component
    // keeps the place and size of its picture in the layout.
    void ExpectPicturesFor(qreal ratio) {
        const QList<TImage*> pictures = window->findChildren<TImage*>();
        ASSERT_EQ(pictures.size(), 57);
        for (TImage* picture : pictures) {
            SCOPED_TRACE(picture->objectName().toStdString());
            EXPECT_EQ(picture->Picture().devicePixelRatio(), ratio);
            const QPixmap plainPicture = AssetPixmap(picture->objectName(), 1);
            EXPECT_EQ(picture->size(), plainPicture.size());
            EXPECT_EQ(picture->Picture().size(), plainPicture.size() * ratio);
        }
        for (TSpeedButton* button : {window->BSk, window->BEur}) {
            EXPECT_EQ(button->Glyph().devicePixelRatio(), ratio);
            EXPECT_EQ(button->Glyph().deviceIndependentSize(), QSizeF(16, 16));
        }
    }

    QScreen* plain = nullptr;
    QScreen* dense = nullptr;
    QScreen* between = nullptr;
    std::unique_ptr<TPl> window;
};

TEST_F(WindowDensity, PicturesFollowTheWindowToAScreenOfAnotherDensity) {
    std::printf("started on %s (primary %s)\n",
                qPrintable(window->windowHandle()->screen()->name()),
                qPrintable(QGuiApplication::primaryScreen()->name()));
    MoveTo(plain);
    ExpectPicturesFor(1);
    const QRect noteBefore = window->SkPictures[0]->geometry();

    MoveTo(dense);
    EXPECT_EQ(window->PictureRatio(), 2);
    ExpectPicturesFor(2);
    EXPECT_EQ(window->SkPictures[0]->geometry(), noteBefore);

    MoveTo(plain);
    ExpectPicturesFor(1);
}

// On the dense screen each picture reaches the window pixel for pixel as drawn for 200 %: no
// picture is its 100 % pixels blown up.
TEST_F(WindowDensity, DenseScreenShowsThePicturesDrawnForIt) {
    MoveTo(dense);
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1680, 1256));
    for (TImage* picture :
         {window->SkPictures[0], window->EurPictures[7], window->SkPictures[11]}) {
        SCOPED_TRACE(picture->objectName().toStdString());
        const QImage drawn =
            AssetPixmap(picture->objectName(), 2).toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = picture->mapTo(window.get(), QPoint(0, 0)) * 2;
        EXPECT_EQ(FirstDifference(shown.copy(QRect(at, drawn.size())), drawn), "");
    }
    // The footer logo too.
    const QImage logo =
        AssetPixmap(QStringLiteral("Image1"), 2).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(FirstDifference(shown.copy(QRect(QPoint(8, 558 + 8) * 2, logo.size())), logo), "");
}

// The background tile's lines stay one layout pixel high: two device rows of grey, two of white.
TEST_F(WindowDensity, DenseBackgroundKeepsTheTilesPixels) {
    MoveTo(dense);
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    struct TCase {
        const char* meaning;
        int x;  // device pixels
        int y;
        int grey;
    };
    const TCase cases[] = {
        {"separator, first device row of an even line", 862, 200, 123},
        {"separator, second device row of an even line", 863, 201, 123},
        {"separator, odd line", 862, 202, 255},
        {"EUR half's last column", 1679, 201, 213},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_EQ(shown.pixel(c.x, c.y) & 0xFFFFFF, qRgb(c.grey, c.grey, c.grey) & 0xFFFFFF);
    }
}

TEST_F(WindowDensity, BetweenOneAndTwoPicturesAreMadeForTheRatio) {
    MoveTo(between);
    EXPECT_EQ(window->PictureRatio(), 1.25);
    ExpectPicturesFor(1.25);
}

// The decimals group's frame is closed on every side at every scale. Regression: at 150 % the
// group's left edge falls between two screen pixels, and its left line was drawn on the pixel
// outside the group, where nothing of it showed. The first pixel column inside the group (the
// one its left edge rounds to) carries the frame's colour from the top line to the bottom one.
TEST_F(WindowDensity, DecimalsFrameHasItsLeftLineAtEveryScale) {
    for (const char* name : {"plain", "between", "half", "three-quarters", "dense"}) {
        SCOPED_TRACE(name);
        MoveTo(ScreenNamed(name));
        const qreal ratio = ScreenNamed(name)->devicePixelRatio();
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const TRadioGroup* group = window->RG;
        const QRect at(group->mapTo(window.get(), QPoint(0, 0)), group->size());
        const QRgb frame = group->palette().color(QPalette::Mid).rgb() & 0xFFFFFF;
        const int x = qRound(at.left() * ratio);
        const int top = qRound((at.top() + group->fontMetrics().height() / 2 + 1) * ratio);
        const int bottom = qRound((at.bottom() - 1) * ratio);
        int framed = 0;
        for (int y = top; y < bottom; ++y) {
            framed += (shown.pixel(x, y) & 0xFFFFFF) == frame ? 1 : 0;
        }
        EXPECT_EQ(framed, bottom - top) << "column " << x;
    }
}

// At 125 % a picture's whole pixels can end half a pixel short of its control's edge on screen
// (seen under Xvfb as a black row under some coins): there the control must not claim to paint
// every pixel, so that the background is painted beneath it.
TEST(PictureControl, FractionalRatioLeavesTheEdgeToTheBackground) {
    struct TCase {
        const char* meaning;
        qreal ratio;
        bool opaque;
    };
    const TCase cases[] = {
        {"100 %", 1, true},
        {"200 %", 2, true},
        {"125 %", 1.25, false},
        {"150 %", 1.5, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        TImage picture;
        picture.SetPicture(AssetPixmap(QStringLiteral("e02"), c.ratio));
        EXPECT_EQ(picture.size(), QSize(44, 45));
        EXPECT_EQ(picture.testAttribute(Qt::WA_OpaquePaintEvent), c.opaque);
    }
}

}  // namespace
