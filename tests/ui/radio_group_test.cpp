#include "ui/radio_group.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/support/recorded_sinks.h"

namespace {

// The decimal places choice between two fields, as in the calculator.
struct TWindow {
    // Declared first because the widgets below take it as parent while they are initialised. It
    // owns them, so the raw pointers stay valid until the window is destroyed.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* first = new QLineEdit(window.get());
    TRadioGroup* group = new TRadioGroup(window.get());
    QLineEdit* second = new QLineEdit(window.get());
    int changes = 0;

    TWindow() {
        window->resize(200, 150);
        first->setGeometry(10, 10, 100, 20);
        group->setGeometry(10, 40, 148, 47);
        second->setGeometry(10, 100, 100, 20);
        group->SetCaption(QStringLiteral(" Počet desatinných miest "));
        group->SetItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        group->SetColumns(3);
        group->OnPropertiesChange = [this](TRadioGroup*) { ++changes; };
        window->show();
        // focusWidget() reports a widget only in an active window, so the focus is given after
        // this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        first->setFocus();
    }

    void ClickItem(int index) {
        // ItemRect is in the group's coordinates and the click in the window's; mapTo adds the
        // group's origin (10, 40).
        const QPoint at = group->mapTo(window.get(), group->ItemRect(index).center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    }
};

// Takes the focus back to its widget as soon as it loses it to another widget of the window.
class TFocusKeeper : public QObject {
public:
    explicit TFocusKeeper(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    void Release() { m_widget->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // By the time FocusOut arrives, focusWidget() already names the new holder. Null means
        // that no widget of the application has the focus, and then nothing is taken back.
        if (event->type() == QEvent::FocusOut && QApplication::focusWidget() != nullptr) {
            m_widget->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    QWidget* m_widget;
};

// Built with its handler attached, the group raises nothing; the first item is the one
// selected, so clicking it raises nothing either, and Left from it wraps to the last.
TEST(TRadioGroup, StartsWithFirstItem) {
    TWindow w;
    EXPECT_EQ(w.changes, 0);
    w.ClickItem(0);
    EXPECT_EQ(w.changes, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(w.group->ItemIndex(), 2);
    EXPECT_EQ(w.changes, 1);
}

TEST(TRadioGroup, ClickRaisesChangeOnlyForUnselectedItem) {
    // there_and_back ends on index 0, where it began, yet counts 2: the click on 1 and the click
    // on 0 each change the choice.
    struct {
        const char* name;
        std::vector<int> clicks;
        int index;
        int changes;
    } const cases[] = {
        {"unselected_item", {2}, 2, 1},
        {"selected_item", {0}, 0, 0},
        {"same_item_twice", {1, 1}, 1, 1},
        {"there_and_back", {1, 0}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWindow w;
        for (const int item : c.clicks) {
            w.ClickItem(item);
        }
        EXPECT_EQ(w.group->ItemIndex(), c.index);
        EXPECT_EQ(w.changes, c.changes);
    }
}

// A click on the caption, the frame or the room around the items changes nothing, and leaves the
// focus where it was. Regression: it took the focus, and the arrow keys then changed the choice.
TEST(TRadioGroup, ClickOutsideItemsChangesNothing) {
    // The points are in the group's own coordinates: at 148 x 47 its last column is 147 and its
    // last row 46.
    const struct {
        const char* name;
        QPoint at;
    } cases[] = {
        {"caption", {74, 2}},
        {"left_frame", {0, 30}},
        {"right_frame", {147, 30}},
        {"bottom_frame", {74, 46}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWindow w;
        for (int item = 0; item < 3; ++item) {
            ASSERT_FALSE(w.group->ItemRect(item).contains(c.at));
        }
        QTest::mouseClick(w.window->windowHandle(), Qt::LeftButton, {},
                          w.group->mapTo(w.window.get(), c.at));
        EXPECT_EQ(QApplication::focusWidget(), w.first);
        // Sent to whichever widget has the focus, so a group that had taken it would move to index
        // 1 here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(w.group->ItemIndex(), 0);
        EXPECT_EQ(w.changes, 0);
    }
}

// A widget that refuses to let the focus go (as an amount field holding no number does) keeps it,
// and the click on the item does nothing else.
TEST(TRadioGroup, ClickRefusedByTheFocusedWidgetDoesNothing) {
    TWindow w;
    TFocusKeeper keeper(w.first);
    w.ClickItem(1);
    EXPECT_EQ(QApplication::focusWidget(), w.first);
    EXPECT_EQ(w.group->ItemIndex(), 0);
    EXPECT_EQ(w.changes, 0);
    keeper.Release();
    w.ClickItem(1);
    EXPECT_EQ(QApplication::focusWidget(), w.group);
    EXPECT_EQ(w.group->ItemIndex(), 1);
    EXPECT_EQ(w.changes, 1);
}

TEST(TRadioGroup, ArrowKeysAfterClickMoveAndWrap) {
    struct {
        const char* name;
        int clicked;
        Qt::Key key;
        int index;
    } const cases[] = {
        {"right_to_next", 1, Qt::Key_Right, 2},
        {"down_to_next", 1, Qt::Key_Down, 2},
        {"left_to_previous", 1, Qt::Key_Left, 0},
        {"up_to_previous", 1, Qt::Key_Up, 0},
        {"right_from_last_wraps_to_first", 2, Qt::Key_Right, 0},
        {"left_from_first_wraps_to_last", 0, Qt::Key_Left, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWindow w;
        w.ClickItem(c.clicked);
        ASSERT_EQ(QApplication::focusWidget(), w.group);
        // Clicking item 1 or 2 has already counted one change, clicking the selected item 0 none.
        // Zeroing leaves only the key's change to count.
        w.changes = 0;
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(w.group->ItemIndex(), c.index);
        EXPECT_EQ(w.changes, 1);
    }
}

TEST(TRadioGroup, ArrowKeysWithoutClickStayInField) {
    TWindow w;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(w.group->ItemIndex(), 0);
    EXPECT_EQ(w.changes, 0);
}

// The group is created between the two fields, so plain creation order would make it the Tab stop
// after the first.
TEST(TRadioGroup, TabNeverEnters) {
    TWindow w;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.second);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), w.first);
}

TEST(TRadioGroup, SetItemIndexIsSilent) {
    // The three items have indexes 0 to 2. Both 7 and -5 end as -1, no selection, and not at the
    // nearest item.
    struct {
        const char* name;
        int set;
        int index;
    } const cases[] = {
        {"valid", 2, 2},
        {"none", -1, -1},
        {"past_the_items", 7, -1},
        {"negative", -5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWindow w;
        w.group->SetItemIndex(c.set);
        EXPECT_EQ(w.group->ItemIndex(), c.index);
        EXPECT_EQ(w.changes, 0);
    }
}

TEST(TRadioGroup, ExceptionFromHandlerIsReported) {
    TRecordedSinks recorded;
    {
        TWindow w;
        w.group->OnPropertiesChange = [](TRadioGroup*) { throw std::runtime_error("no format"); };
        w.ClickItem(1);
        // The new choice stands although the handler threw.
        EXPECT_EQ(w.group->ItemIndex(), 1);
    }
    EXPECT_EQ(recorded.LastReport(), QStringLiteral("no format."));
}

}  // namespace
