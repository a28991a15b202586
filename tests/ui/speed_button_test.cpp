/*
 * Checks a TSpeedButton through simulated mouse and key events on a shown window: when its
 * callback fires, when it counts as down, and that the focus stays off it. Mouse events are sent
 * to the window handle, so Qt routes them to the button by position.
 */
#include "ui/speed_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "tests/support/recorded_sinks.h"

namespace {

struct TWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* field = new QLineEdit(window.get());
    TSpeedButton* button = new TSpeedButton(window.get());
    int clicks = 0;

    TWindow() {
        window->resize(200, 100);
        field->setGeometry(10, 10, 100, 20);
        button->setGeometry(120, 10, 26, 26);
        QPixmap glyph(16, 16);
        glyph.fill(Qt::transparent);
        button->SetGlyph(glyph);
        button->SetHint(QStringLiteral("Kopíruj (Ctrl+C)"));
        button->OnClick = [this](TSpeedButton*) { ++clicks; };
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field->setFocus();
    }

    // The button is a direct child of the window, so its geometry is already in window
    // coordinates: the centre is (132, 22).
    QPoint Centre() const { return button->geometry().center(); }
};

TEST(TSpeedButton, ClickRaisesOnceAndLeavesFocus) {
    TWindow w;
    QTest::mouseClick(w.window->windowHandle(), Qt::LeftButton, {}, w.Centre());
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), w.field);
}

TEST(TSpeedButton, SunkenWhileDownClickOnRelease) {
    TWindow w;
    QTest::mousePress(w.window->windowHandle(), Qt::LeftButton, {}, w.Centre());
    // Press and release are sent apart, as only between them is the button down with no click
    // counted yet.
    EXPECT_TRUE(w.button->isDown());
    EXPECT_EQ(w.clicks, 0);
    QTest::mouseRelease(w.window->windowHandle(), Qt::LeftButton, {}, w.Centre());
    EXPECT_FALSE(w.button->isDown());
    EXPECT_EQ(w.clicks, 1);
}

TEST(TSpeedButton, ReleaseOutsideRaisesNothing) {
    TWindow w;
    QTest::mousePress(w.window->windowHandle(), Qt::LeftButton, {}, w.Centre());
    // (180, 80) is inside the window but off the button, which covers x 120 to 145 and y 10 to 35.
    QTest::mouseMove(w.window->windowHandle(), QPoint(180, 80));
    QTest::mouseRelease(w.window->windowHandle(), Qt::LeftButton, {}, QPoint(180, 80));
    EXPECT_EQ(w.clicks, 0);
}

TEST(TSpeedButton, HintIsTooltip) {
    TWindow w;
    EXPECT_EQ(w.button->toolTip(), QStringLiteral("Kopíruj (Ctrl+C)"));
    EXPECT_EQ(w.button->Hint(), w.button->toolTip());
}

TEST(TSpeedButton, TabPassesBy) {
    TWindow w;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w.button);
}

TEST(TSpeedButton, ExceptionFromHandlerIsReported) {
    TRecordedSinks recorded;
    {
        TWindow w;
        w.button->OnClick = [](TSpeedButton*) { throw std::runtime_error("clipboard busy"); };
        QTest::mouseClick(w.window->windowHandle(), Qt::LeftButton, {}, w.Centre());
    }
    // The exception's message is reported with a full stop added.
    EXPECT_EQ(recorded.LastReport(), QStringLiteral("clipboard busy."));
}

}  // namespace
