/*
 * Drives a speed button in a small shown window and checks what raises its click handler: a mouse
 * click, a release after leaving the button, or a press through the accessibility interface. Each
 * test builds its own window, whose handler counts clicks, so no count carries over. Mouse events
 * go to the native window handle rather than to the button, which leaves Qt to find the widget
 * under the point and decide about the focus. The last test replaces the counting handler with one
 * that throws and reads what was reported.
 */
#include "ui/speed_button.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "tests/support/recorded_sinks.h"
#include "ui/accessible.h"

namespace {

// The window owns the three widgets as their parent, so the raw pointers are valid only as long as
// it lives. It is declared first because the other initialisers use it, and the order in which
// they create the widgets is also their tab order. The handler captures this, so the object has to
// stay where it was built.
struct TWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* field = new QLineEdit(window.get());
    TSpeedButton* button = new TSpeedButton(window.get());
    QLineEdit* after = new QLineEdit(window.get());  // next in the tab order
    int clicks = 0;

    TWindow() {
        window->resize(200, 100);
        field->setGeometry(10, 10, 100, 20);
        button->setGeometry(120, 10, 26, 26);
        after->setGeometry(10, 50, 100, 20);
        QPixmap glyph(16, 16);
        glyph.fill(Qt::transparent);
        button->SetGlyph(glyph);
        button->SetHint(QStringLiteral("Kopíruj (Ctrl+C)"));
        button->OnClick = [this](TSpeedButton*) { ++clicks; };
        window->show();
        // Only an active window has a focus widget, so without this wait the focus checks could
        // find none.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field->setFocus();
    }

    // The button is a direct child of the window, so its geometry is already in window
    // coordinates: 26 by 26 at (120, 10) gives (132, 22).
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
    EXPECT_TRUE(w.button->isDown());
    EXPECT_EQ(w.clicks, 0);
    QTest::mouseRelease(w.window->windowHandle(), Qt::LeftButton, {}, w.Centre());
    EXPECT_FALSE(w.button->isDown());
    EXPECT_EQ(w.clicks, 1);
}

// Only the place of the release counts: leaving the button with the button held and coming
// back still clicks.
TEST(TSpeedButton, ReleaseOutsideRaisesNothing) {
    const struct {
        const char* name;
        bool back;  // moved back onto the button before the release
        int clicks;
    } rows[] = {{"released_outside", false, 0}, {"moved_out_and_back", true, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TWindow w;
        // The button covers x 120 to 145 and y 10 to 35, so this point is on the bare window.
        const QPoint outside(180, 80);
        QTest::mousePress(w.window->windowHandle(), Qt::LeftButton, {}, w.Centre());
        QTest::mouseMove(w.window->windowHandle(), outside);
        EXPECT_FALSE(w.button->isDown());
        const QPoint release = row.back ? w.Centre() : outside;
        QTest::mouseMove(w.window->windowHandle(), release);
        QTest::mouseRelease(w.window->windowHandle(), Qt::LeftButton, {}, release);
        EXPECT_EQ(w.clicks, row.clicks);
    }
}

TEST(TSpeedButton, HintIsTooltip) {
    TWindow w;
    EXPECT_EQ(w.button->toolTip(), QStringLiteral("Kopíruj (Ctrl+C)"));
    EXPECT_EQ(w.button->Hint(), w.button->toolTip());
}

TEST(TSpeedButton, TabPassesBy) {
    TWindow w;
    ASSERT_EQ(QApplication::focusWidget(), w.field);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.after);
}

// Regression: Qt's own button interface pressed the button and clicked it a tenth of a second of
// real time later, whenever the program next got there, in the middle of whatever came next.
TEST(TSpeedButton, ScreenReaderPressClicksAtOnceAndLeavesFocus) {
    InstallAccessibility();
    TWindow w;
    w.button->setAccessibleName(QStringLiteral("Kopíruj sumu v Sk"));
    w.button->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Kopíruj sumu v Sk"));
    EXPECT_EQ(button->text(QAccessible::Description), QStringLiteral("Kopíruj (Ctrl+C)"));
    QAccessibleActionInterface* actions = button->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    // The whole list is compared, so an additional action, such as one that sets the focus, fails
    // here.
    EXPECT_EQ(actions->actionNames(), QStringList{press});
    const QString key = QKeySequence(Qt::ALT | Qt::Key_S).toString(QKeySequence::NativeText);
    EXPECT_EQ(actions->keyBindingsForAction(press), QStringList{key});
    EXPECT_EQ(button->text(QAccessible::Accelerator), key);

    actions->doAction(press);
    // Checked before any events are processed, so a click put off to a timer would still count 0.
    EXPECT_EQ(w.clicks, 1);
    EXPECT_FALSE(w.button->isDown());
    EXPECT_EQ(QApplication::focusWidget(), w.field);
    // Nothing is left to happen later.
    QApplication::processEvents();
    EXPECT_EQ(w.clicks, 1);

    w.button->setEnabled(false);
    actions->doAction(press);
    EXPECT_EQ(w.clicks, 1);
}

TEST(TSpeedButton, ExceptionFromHandlerIsReported) {
    // Declared outside the block so that it outlives the window and can be read after it.
    TRecordedSinks recorded;
    {
        TWindow w;
        w.button->OnClick = [](TSpeedButton*) { throw std::runtime_error("clipboard busy"); };
        QTest::mouseClick(w.window->windowHandle(), Qt::LeftButton, {}, w.Centre());
    }
    // The report is the exception's text with a full stop added.
    EXPECT_EQ(recorded.LastReport(), QStringLiteral("clipboard busy."));
}

}  // namespace
