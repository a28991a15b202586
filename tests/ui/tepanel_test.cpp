#include "ui/tepanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/recorded_sinks.h"
#include "ui/picture.h"

namespace {

// The window's background strip, 440 x 10: odd rows white; even rows white up to column 138, a
// ramp from 254 down to 210 over columns 139 to 426 (one level about every 6.4 columns), then a
// narrow dark line.
QPixmap BackgroundStrip() {
    // Levels for columns 427 to 439, indexed by x - 427; the darkest, 123, falls on column 431.
    const int line[13] = {164, 154, 144, 133, 123, 133, 153, 174, 192, 208, 223, 239, 255};
    QImage strip(440, 10, QImage::Format_Grayscale8);
    strip.fill(255);
    for (int y = 0; y < 10; y += 2) {
        uchar* row = strip.scanLine(y);
        for (int x = 139; x <= 426; ++x) {
            // Column 139 gives 254 and column 399 gives 254 - 40.6, rounded to 213. From column
            // 424 on the rounded value would be 209, so the lower bound holds the end of the ramp
            // at 210.
            row[x] = static_cast<uchar>(std::max(210.0, std::round(254.0 - (x - 139) / 6.4)));
        }
        for (int x = 427; x <= 439; ++x) {
            row[x] = static_cast<uchar>(line[x - 427]);
        }
    }
    return QPixmap::fromImage(strip);
}

QPixmap Solid(QSize size, QColor colour) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// The calculator's arrangement: an 840 x 628 window, the tiled panel over its top 840 x 558 and
// the hidden tile picture as a child of the panel.
struct TWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The window owns the panel and the panel owns the tile, so destroying the window frees all
    // three.
    TEPanel* panel = new TEPanel(window.get());
    TImage* tile = new TImage(panel);

    TWindow() {
        window->resize(840, 628);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, Qt::white);
        window->setPalette(palette);
        panel->setGeometry(0, 0, 840, 558);
        tile->setGeometry(130, 190, 440, 10);
        tile->SetPicture(BackgroundStrip());
        tile->hide();
        panel->SetBackImage(tile);
    }
};

// For a pixel with equal red, green and blue, qGray returns that same level, so the strip's values
// can be compared exactly.
int Grey(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y));
}

TEST(TEPanelPaint, WindowBackgroundLines) {
    TWindow w;
    const QImage image = w.window->grab().toImage();
    // The pixel coordinates below hold only if the grab has one image pixel per widget pixel, so
    // any other size stops the test.
    ASSERT_EQ(image.size(), QSize(840, 628));
    for (int y = 0; y < 558; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        // Column 431 is the darkest of the narrow line. The tile is 10 rows high, an even number,
        // so the even and odd rows keep their places from one tile to the next.
        EXPECT_EQ(Grey(image, 431, y), y % 2 == 0 ? 123 : 255);
    }
    // Column 839 is column 399 of the second tile, where the ramp is at 213. Row 556 is row 6 of
    // its tile, an even one, and row 557, the panel's last, is an odd white one.
    EXPECT_EQ(Grey(image, 839, 0), 213);
    EXPECT_EQ(Grey(image, 839, 556), 213);
    EXPECT_EQ(Grey(image, 839, 557), 255);
    // Left of the ramp, and the second column of tiles repeats the first.
    EXPECT_EQ(Grey(image, 100, 0), 255);
    EXPECT_EQ(Grey(image, 440 + 300, 2), Grey(image, 300, 2));
}

// A keystroke repaints pieces far apart, as one region whose bounding rectangle covers most of
// the panel: each piece gets its tiles, whatever lies between keeps what was there.
TEST(TEPanelPaint, ScatteredRegionGetsItsTilesOnly) {
    TWindow w;
    const QImage whole = w.panel->grab().toImage();
    QImage image(w.panel->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    const QRect pieces[] = {{26, 487, 53, 53}, {703, 18, 120, 62}, {431, 300, 2, 2}};
    QRegion region;
    for (const QRect& piece : pieces) {
        region += piece;
    }
    // The region's top-left corner is drawn at the offset given.
    w.panel->render(&image, region.boundingRect().topLeft(), region, QWidget::DrawWindowBackground);
    for (const QPoint at : {QPoint(26, 487), QPoint(78, 539), QPoint(703, 18), QPoint(822, 79),
                            QPoint(431, 300), QPoint(432, 301)}) {
        SCOPED_TRACE(std::to_string(at.x()) + ", " + std::to_string(at.y()));
        EXPECT_EQ(image.pixel(at), whole.pixel(at));
    }
    for (const QPoint at : {QPoint(400, 250), QPoint(25, 487), QPoint(431, 299)}) {
        SCOPED_TRACE(std::to_string(at.x()) + ", " + std::to_string(at.y()));
        EXPECT_EQ(image.pixel(at), QColor(Qt::magenta).rgb());
    }
}

TEST(TEPanelPaint, GridFollowsOwnerForm) {
    // first is where the top left tile starts, in panel coordinates. Right alignment needs two
    // 440-pixel tiles for 840 pixels, so it starts at 840 - 880 = -40. Bottom alignment gives 628
    // - 630 = -2 on the form and 558 - 560 = -2 on the panel. A panel at (100, 25) sees the form's
    // origin at (-100, -25); two whole rows lie above the panel and are skipped, which leaves
    // (-100, -5).
    struct {
        const char* name;
        TTileAlignMent alignment;
        QPoint panelAt;
        bool owned;
        bool absolute;
        QPoint first;
    } const cases[] = {
        {"at_form_origin", TTileAlignMent::taTopLeft, {0, 0}, true, false, {0, 0}},
        {"top_right", TTileAlignMent::taTopRight, {0, 0}, true, false, {-40, 0}},
        {"bottom_left_follows_form_bottom",
         TTileAlignMent::taBottomLeft,
         {0, 0},
         true,
         false,
         {0, -2}},
        {"at_100_25", TTileAlignMent::taTopLeft, {100, 25}, true, false, {-100, -5}},
        {"at_100_25_absolute_show", TTileAlignMent::taTopLeft, {100, 25}, true, true, {0, 0}},
        {"not_owned_top_right", TTileAlignMent::taTopRight, {0, 0}, false, false, {-40, 0}},
        {"not_owned_bottom_left_follows_own_bottom",
         TTileAlignMent::taBottomLeft,
         {0, 0},
         false,
         false,
         {0, -2}},
        {"not_owned_at_100_25", TTileAlignMent::taTopLeft, {100, 25}, false, false, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWindow w;
        w.panel->move(c.panelAt);
        w.panel->SetTileAlignment(c.alignment);
        w.panel->SetAbsoluteShow(c.absolute);
        if (!c.owned) {
            // Without an owner form the grid is laid out from the panel's own edges, so moving the
            // panel no longer shifts it.
            w.panel->SetOwnerForm(nullptr);
        }
        EXPECT_EQ(w.panel->TileGrid().first, c.first);
    }
}

TEST(TEPanelPaint, TopLevelPanelHasNoOwnerForm) {
    TEPanel panel;
    EXPECT_EQ(panel.OwnerForm(), nullptr);
    QWidget form;
    // Declared after its parent so that it is destroyed first and removes itself from the form; in
    // the other order the form would delete an object on the stack.
    TEPanel child(&form);
    EXPECT_EQ(child.OwnerForm(), &form);
}

// The panel's own colour is magenta, so any background painted behind the tiles or the caption
// shows as magenta.
TEST(TEPanelPaint, CaptionCentredOverTilesWithoutBackground) {
    QWidget window;
    window.resize(200, 60);
    TEPanel panel(&window);
    panel.setGeometry(0, 0, 200, 60);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, Qt::magenta);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel.setPalette(palette);
    // Tile, panel and window are all on the stack and have to be declared parent first, as
    // destruction runs in reverse.
    TImage tile(&panel);
    tile.SetPicture(Solid({10, 10}, Qt::green));
    tile.hide();
    panel.SetBackImage(&tile);
    panel.SetCaption(QStringLiteral("Varnel"));

    const QImage image = panel.grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // An ASSERT, so the test stops at the first magenta pixel instead of reporting up to
            // 12000 of them.
            ASSERT_NE(pixel, QColor(Qt::magenta)) << x << "," << y;
            // Whatever is not pure green counts as caption, including the blended pixels at the
            // edges of the letters. The rectangle grows to enclose them all.
            if (pixel != QColor(Qt::green)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    // The panel's centre is (100, 30). The few pixels of tolerance leave room for the shapes of
    // the letters, which differ between fonts.
    EXPECT_NEAR(ink.center().x(), 100, 3);
    EXPECT_NEAR(ink.center().y(), 30, 4);
}

TEST(TEPanelPaint, PlainPanelWithoutUsablePicture) {
    // In no_back_image the picture is filled but never handed to the panel; in empty_picture it is
    // handed over without any content.
    struct {
        const char* name;
        bool withImage;
        bool emptyPicture;
        bool imageDestroyed;
    } const cases[] = {
        {"no_back_image", false, false, false},
        {"empty_picture", true, true, false},
        {"back_image_destroyed", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEPanel panel;
        panel.resize(120, 40);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Window, Qt::magenta);
        panel.setPalette(palette);
        panel.SetCaption(QStringLiteral("Left"));
        panel.SetCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The panel is the parent too, but the pointer is declared after it and so deletes the
        // image first, which takes it off the panel's list of children.
        auto image = std::make_unique<TImage>(&panel);
        image->hide();
        if (!c.emptyPicture) {
            image->SetPicture(Solid({10, 10}, Qt::green));
        }
        if (c.withImage) {
            panel.SetBackImage(image.get());
        }
        if (c.imageDestroyed) {
            // The panel still refers to the image at this point, and has to drop the reference by
            // itself when the image goes.
            image.reset();
            EXPECT_EQ(panel.BackImage(), nullptr);
        }
        EXPECT_EQ(panel.TileGrid().rows, 0);
        const QImage shot = panel.grab().toImage();
        // The last pixel and one near the top middle, both away from the caption, show the panel's
        // plain colour.
        EXPECT_EQ(shot.pixelColor(119, 39), QColor(Qt::magenta));
        EXPECT_EQ(shot.pixelColor(60, 2), QColor(Qt::magenta));
        // The caption starts at the left edge.
        bool inkAtLeft = false;
        for (int x = 0; x < 12; ++x) {
            for (int y = 0; y < 40; ++y) {
                inkAtLeft = inkAtLeft || shot.pixelColor(x, y) != QColor(Qt::magenta);
            }
        }
        EXPECT_TRUE(inkAtLeft);
    }
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        // False passes the event on, so the watched widget still paints itself.
        return false;
    }
};

// A window that shows the panel, and a marker beside it: after the marker's repaint has
// arrived, every repaint scheduled before it has been done, so "no repaint" can be told
// without waiting on a clock.
struct TShownWindow : TWindow {
    QWidget* marker = new QWidget(window.get());
    // The base class has already built the window and the panel, and marker is declared above, so
    // both counters receive existing widgets.
    TPaintCounter panelPaints{panel};
    TPaintCounter markerPaints{marker};

    TShownWindow() {
        // Row 600 is below the panel's last row, 557, and inside the window. If the two
        // overlapped, updating the marker could repaint the panel as well.
        marker->setGeometry(0, 600, 10, 10);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Panel repaints caused by whatever ran since the last call.
    int PanelRepaints() {
        // Zeroing here loses nothing that update() has scheduled, because those paint events are
        // delivered only when the wait below runs the event loop. A setter that painted at once
        // would go uncounted.
        panelPaints.count = 0;
        markerPaints.count = 0;
        marker->update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return markerPaints.count > 0; }));
        return panelPaints.count;
    }
};

TEST(TEPanelSetters, RepaintRules) {
    TShownWindow w;
    // Uses up the repaints left over from showing the window, so that the first case starts with
    // none pending.
    w.PanelRepaints();
    // The cases share one window and run in order, each starting from the state the last one left.
    // The first relies on top left being the initial alignment, and removing the image comes last
    // because the others need it in place.
    struct {
        const char* name;
        std::function<void(TEPanel*)> change;
        bool repaints;
    } const cases[] = {
        {"same_alignment", [](TEPanel* p) { p->SetTileAlignment(TTileAlignMent::taTopLeft); },
         false},
        {"new_alignment", [](TEPanel* p) { p->SetTileAlignment(TTileAlignMent::taBottomRight); },
         true},
        {"same_back_image", [](TEPanel* p) { p->SetBackImage(p->BackImage()); }, true},
        {"absolute_show", [](TEPanel* p) { p->SetAbsoluteShow(true); }, false},
        {"absolute_show_back", [](TEPanel* p) { p->SetAbsoluteShow(false); }, false},
        {"no_back_image", [](TEPanel* p) { p->SetBackImage(nullptr); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(w.panel);
        // Only whether a repaint came is compared, as Qt may merge several updates into one paint
        // event.
        EXPECT_EQ(w.PanelRepaints() > 0, c.repaints);
    }
}

// The regions of the panel's repaints.
class TPaintRegions : public QObject {
public:
    explicit TPaintRegions(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }
};

// Pictures on the panel are painted by the panel, over its tiles and in their stacking order.
TEST(TEPanelPictures, PaintedInStackingOrder) {
    TShownWindow w;
    auto* lower = new TImage(w.panel);
    auto* upper = new TImage(w.panel);
    lower->move(100, 100);
    lower->SetPicture(Solid({40, 40}, Qt::red));
    upper->move(120, 120);
    upper->SetPicture(Solid({40, 40}, Qt::blue));
    lower->show();
    upper->show();
    w.PanelRepaints();
    QImage image = w.window->grab().toImage();
    EXPECT_EQ(image.pixel(105, 105), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(130, 130), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(155, 155), QColor(Qt::blue).rgb());
    EXPECT_EQ(Grey(image, 431, 150), 123);

    upper->hide();
    EXPECT_GT(w.PanelRepaints(), 0);
    image = w.window->grab().toImage();
    EXPECT_EQ(image.pixel(130, 130), QColor(Qt::red).rgb());
    // Where the upper one lay alone the tiles show again.
    EXPECT_EQ(Grey(image, 155, 156), Grey(image, 155 + 440, 156));
}

// Changes close together are repainted as one rectangle, changes far apart each on their own,
// and what did not change around them is not repainted.
TEST(TEPanelPictures, NeighbouringChangesRepaintAsOneRectangle) {
    TShownWindow w;
    std::vector<TImage*> column;
    for (int i = 0; i < 5; ++i) {
        auto* picture = new TImage(w.panel);
        picture->move(20, 20 + i * 44);
        picture->SetPicture(Solid({40, 40}, Qt::green));
        picture->show();
        column.push_back(picture);
    }
    auto* far = new TImage(w.panel);
    far->move(600, 300);
    far->SetPicture(Solid({40, 40}, Qt::green));
    far->show();
    w.PanelRepaints();

    TPaintRegions paints(w.panel);
    column[0]->hide();
    column[1]->hide();
    column[3]->hide();
    far->hide();
    EXPECT_GT(w.PanelRepaints(), 0);
    QRegion painted;
    for (const QRegion& region : paints.regions) {
        painted += region;
    }
    // The first two with the gap between them; the fourth lies too far below them.
    EXPECT_EQ(painted, QRegion(QRect(20, 20, 40, 84)) + QRegion(QRect(20, 152, 40, 40)) +
                           QRegion(QRect(600, 300, 40, 40)));
    EXPECT_FALSE(painted.intersects(column[2]->geometry()));
    EXPECT_FALSE(painted.intersects(column[4]->geometry()));
}

// A window with a panel over its top 150 px and room for the pointer below it. Pictures on the
// panel: A and B side by side, C touching the panel's bottom edge.
struct TPointerWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TEPanel* panel = new TEPanel(window.get());
    TImage* a = new TImage(panel);
    TImage* b = new TImage(panel);
    TImage* c = new TImage(panel);
    std::string log;

    TPointerWindow() {
        window->resize(300, 200);
        panel->setGeometry(0, 0, 300, 150);
        // A starts at x = 50 and is 40 wide, so it ends where B begins at 90, with no bare panel
        // between them.
        a->move(50, 50);
        a->SetPicture(Solid({40, 40}, Qt::red));
        b->move(90, 50);
        b->SetPicture(Solid({40, 40}, Qt::blue));
        c->move(0, 100);
        c->SetPicture(Solid({40, 50}, Qt::green));
        panel->onMouseenter = [this](TEPanel*) { log += "enter "; };
        panel->onMouseleave = [this](TEPanel*) { log += "leave "; };
        panel->onNCMouseMove = [this](TEPanel*) { log += "capture "; };
        // Off every window, so that showing this one brings no enter event of its own.
        QCursor::setPos(-1000, -1000);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Two places, as a move to where the last window left the pointer is dropped.
        MoveTo(kOutside + QPoint(1, 0));
        MoveTo(kOutside);
        // Drops what the moves above logged, so each test starts with an empty log and the pointer
        // off the panel.
        log.clear();
    }

    // Takes window coordinates; they are also panel coordinates, since the panel sits at (0, 0).
    // The pointer jumps, and no points in between are visited.
    void MoveTo(QPoint at) { QTest::mouseMove(window->windowHandle(), at); }

    // Outside the panel but still in the window: the panel ends at y = 150 and the window at 200.
    static constexpr QPoint kOutside{10, 180};
    static constexpr QPoint kBare{10, 10};
    static constexpr QPoint kBareToo{200, 20};
    static constexpr QPoint kOnA{60, 60};
    static constexpr QPoint kOnB{100, 60};
    static constexpr QPoint kOnC{20, 140};
};

TEST(TEPanelPointer, EnterAndLeave) {
    using W = TPointerWindow;
    // Crossing between the panel and a picture on it, or between two pictures, logs a leave
    // followed by an enter. The log therefore ends in "enter " whenever the pointer rests on the
    // panel or one of its pictures.
    struct {
        const char* name;
        std::vector<QPoint> path;
        const char* expected;
    } const cases[] = {
        {"outside_to_bare", {W::kBare}, "enter "},
        {"moves_on_bare_area", {W::kBare, W::kBareToo}, "enter "},
        {"bare_to_picture", {W::kBare, W::kOnA}, "enter leave enter "},
        {"picture_to_bare", {W::kOnA, W::kBare}, "enter leave enter "},
        {"picture_to_picture", {W::kOnA, W::kOnB}, "enter leave enter "},
        {"bare_to_outside", {W::kBare, W::kOutside}, "enter leave "},
        {"outside_straight_onto_picture", {W::kOnC}, "enter "},
        {"picture_straight_to_outside", {W::kOnC, W::kOutside}, "enter leave "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        W w;
        for (const QPoint at : c.path) {
            w.MoveTo(at);
        }
        EXPECT_EQ(w.log, c.expected);
    }
}

TEST(TEPanelPointer, ReleaseAfterPressRaisesCaptureLostOnce) {
    using W = TPointerWindow;
    struct {
        const char* name;
        Qt::MouseButton button;
        QPoint at;
        const char* afterPress;
        const char* afterRelease;
    } const cases[] = {
        {"left_on_bare_area", Qt::LeftButton, W::kBare, "", "capture "},
        {"left_on_picture", Qt::LeftButton, W::kOnA, "", "capture "},
        {"right_on_bare_area", Qt::RightButton, W::kBare, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        W w;
        w.MoveTo(c.at);
        // Removes the "enter " logged by the move, leaving only what the buttons cause.
        w.log.clear();
        QTest::mousePress(w.window->windowHandle(), c.button, {}, c.at);
        EXPECT_EQ(w.log, c.afterPress);
        QTest::mouseRelease(w.window->windowHandle(), c.button, {}, c.at);
        // The log is not cleared after the press, so this is the total for both steps, and a
        // second "capture " would show.
        EXPECT_EQ(w.log, c.afterRelease);
    }
}

TEST(TEPanelPointer, PressOnChildThatTakesMouseRaisesNothing) {
    TPointerWindow w;
    auto* edit = new QLineEdit(w.panel);
    edit->setGeometry(150, 100, 80, 20);
    // The window is already visible, and a child added to a visible parent stays hidden until it
    // is shown.
    edit->show();
    const QPoint at(160, 110);
    w.MoveTo(at);
    w.log.clear();
    // The field accepts the press itself, so Qt does not pass it on to the panel beneath.
    QTest::mouseClick(w.window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(w.log, "");
}

TEST(TEPanelPointer, ExceptionFromHandlerIsReported) {
    TRecordedSinks recorded;
    {
        TPointerWindow w;
        w.panel->onMouseenter = [](TEPanel*) { throw std::runtime_error("broken"); };
        // The set-up left the pointer outside the panel, so this one move calls the throwing
        // handler.
        w.MoveTo(TPointerWindow::kBare);
    }
    EXPECT_EQ(recorded.LastReport(), QStringLiteral("broken."));
}

// Two fields on the panel: the panel takes the focus when given it, never by a click or Tab.
struct TFocusWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TEPanel* panel = new TEPanel(window.get());
    QLineEdit* first = new QLineEdit(panel);
    QLineEdit* second = new QLineEdit(panel);

    TFocusWindow() {
        window->resize(300, 200);
        panel->setGeometry(0, 0, 300, 200);
        first->setGeometry(10, 10, 100, 20);
        second->setGeometry(10, 40, 100, 20);
        window->show();
        // The focus given below shows in focusWidget() only once the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        first->setFocus();
    }
};

TEST(TEPanelFocus, TakesFocusWhenGiven) {
    TFocusWindow w;
    w.panel->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), w.panel);
    // The panel can also be left by keyboard; which widget comes next is not fixed here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w.panel);
}

TEST(TEPanelFocus, ClickOnBareAreaLeavesFocusInField) {
    TFocusWindow w;
    // (200, 150) is clear of both fields, which end at x = 109, so the click lands on the panel
    // itself.
    QTest::mouseClick(w.window->windowHandle(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(QApplication::focusWidget(), w.first);
}

TEST(TEPanelFocus, TabMovesBetweenFieldsOnly) {
    TFocusWindow w;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.second);
    // The second Tab wraps round from the last field to the first, which shows that the panel is
    // not a stop anywhere in the cycle.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.first);
}

}  // namespace
