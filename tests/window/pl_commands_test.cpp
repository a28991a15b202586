/*
 * Drives the converter window with simulated clicks and keys and checks what its commands leave in
 * the fields, on the clipboard, in the focus and on screen. An amount typed into ESk is converted
 * into EEur; the RG group sets how many decimals both fields display, and BSk and BEur copy that
 * displayed text. A field holding no valid number refuses to give up the focus, which decides what
 * a later click may do. The clipboard and the URL opener live outside the window, so tests put a
 * known value there before relying on them.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QUrl>
#include "tests/support/window_fixture.h"
#include "ui/radio_group.h"
#include "ui/speed_button.h"
#include "ui/tepanel.h"

namespace {

class CommandsTest : public WindowTest {
protected:
    // Takes the index of an item in the group, not a number of decimals: 0 gives two, 1 gives
    // three and 2 gives four. It is a real click, so it also moves the focus to the group unless
    // the field being left refuses.
    void ChooseDecimals(int item) {
        QTest::mouseClick(window->RG, Qt::LeftButton, {}, window->RG->ItemRect(item).center());
    }

    static QString Clipboard() { return Plain(QGuiApplication::clipboard()->text()); }
};

TEST_F(CommandsTest, DecimalsChoiceRepaintsBothFields) {
    Type(QStringLiteral("30,126"));
    ChooseDecimals(2);
    EXPECT_EQ(window->ESk->DisplayText(), QStringLiteral("30,1260"));
    // 30,126 Sk is exactly 1 EUR, so other digits here would come from the conversion and not from
    // the formatting.
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("1,0000"));
    EXPECT_EQ(window->EEur->DisplayFormat(), QStringLiteral(",0.0000"));
    ChooseDecimals(1);
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("1,000"));
    ChooseDecimals(0);
    // Two decimals round 30,126 up to 30,13 for display only.
    EXPECT_EQ(window->ESk->DisplayText(), QStringLiteral("30,13"));
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("1,00"));
    // The amounts themselves do not change.
    EXPECT_EQ(window->ESk->text(), QStringLiteral("30,126"));
}

TEST_F(CommandsTest, OnlyAUserChangeOfTheSelectionRaisesTheEvent) {
    int changes = 0;
    // The counter takes the place of the window's own handler, so it has to pass the event on;
    // otherwise the display formats checked below would stay as they were.
    window->RG->OnPropertiesChange = [this, &changes](TRadioGroup* sender) {
        ++changes;
        window->RGPropertiesChange(sender);
    };
    ChooseDecimals(0);  // already selected
    EXPECT_EQ(changes, 0);
    ChooseDecimals(1);
    EXPECT_EQ(changes, 1);
    // The click put the focus on the group: arrows move the selection, wrapping at the ends.
    const struct {
        Qt::Key key;
        int index;
        const char* format;
    } steps[] = {
        {Qt::Key_Right, 2, ",0.0000"},
        {Qt::Key_Down, 0, ",0.00"},
        {Qt::Key_Left, 2, ",0.0000"},
        {Qt::Key_Up, 1, ",0.000"},
    };
    // Each step starts from the item the previous one left. From index 1, Right gives 2, Down
    // wraps to 0, Left wraps back to 2 and Up gives 1.
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(window->RG->ItemIndex(), step.index);
        EXPECT_EQ(window->ESk->DisplayFormat(), QLatin1String(step.format));
    }
    // One click and four arrow keys; the click on the item already selected adds nothing.
    EXPECT_EQ(changes, 5);
}

TEST_F(CommandsTest, CopyPutsTheDisplayTextOnTheClipboard) {
    const struct {
        const char* name;
        const char* typed;
        // An item index for ChooseDecimals, so 2 stands for four decimals.
        int decimals;
        bool copyEur;
        const char* clipboard;
    } rows[] = {
        {"eur_of_100_sk", "100", 0, true, "3,32"},
        {"eur_of_100_sk_four_decimals", "100", 2, true, "3,3194"},
        {"grouped_sk", "1000", 0, false, "1 000,00"},
        {"zero_eur", "0", 0, true, "0,00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row's copy left the focus on EPanel1, where typed digits would be lost, so
        // each row enters the field again.
        ClickInto(window->ESk);
        Retype(QString::fromUtf8(row.typed));
        ChooseDecimals(row.decimals);
        // A marker that no row expects: a copy button that did nothing would leave it there and
        // fail the row.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(row.copyEur ? window->BEur : window->BSk, Qt::LeftButton);
        EXPECT_EQ(Clipboard(), QString::fromUtf8(row.clipboard));
        EXPECT_EQ(QApplication::focusWidget(), window->EPanel1);
    }
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(CommandsTest, AfterACopyTypingGoesNowhereUntilAFieldIsEntered) {
    Type(QStringLiteral("100"));
    QTest::mouseClick(window->BSk, Qt::LeftButton);
    // The rest means something only if the copy really took the focus out of the field.
    ASSERT_EQ(QApplication::focusWidget(), window->EPanel1);
    Type(QStringLiteral("7"));
    // Neither replaced by 7 nor extended to 1007.
    EXPECT_EQ(window->ESk->text(), QStringLiteral("100"));
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("3,32"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
}

TEST_F(CommandsTest, CopyOfATextThatIsNotANumberKeepsTheFocusInTheField) {
    LeavePlusAlone(window->ESk);
    QTest::mouseClick(window->BSk, Qt::LeftButton);
    // Lets work that the click posted to the event loop finish before the results are checked.
    QApplication::processEvents();
    // The copy still takes place, with the display text of zero, although the field itself goes on
    // holding "+".
    EXPECT_EQ(Clipboard(), QStringLiteral("0,00"));
    EXPECT_EQ(reports, QStringList{QStringLiteral("'+' is not a valid floating point value.")});
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
}

// Regression: with "+" in the Sk field, a click on item "3" switched to three decimals and wrote
// 0 into the field, and then the error named "+" while the field showed 0.
TEST_F(CommandsTest, RefusedLeaveLetsTheClickChangeNothing) {
    LeavePlusAlone(window->ESk);
    ChooseDecimals(1);
    QApplication::processEvents();
    // Item 0 was selected before the click, so both formats below must also still have two
    // decimals.
    EXPECT_EQ(window->RG->ItemIndex(), 0);
    EXPECT_EQ(window->ESk->DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_EQ(window->EEur->DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_EQ(window->ESk->text(), QStringLiteral("+"));
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
    EXPECT_EQ(reports, QStringList{QStringLiteral("'+' is not a valid floating point value.")});
    // The group never got the focus: the arrow keys stay in the field.
    Key(Qt::Key_Right);
    EXPECT_EQ(window->RG->ItemIndex(), 0);

    // A click into the other field neither enters it nor selects there.
    ClickInto(window->EEur);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
    EXPECT_FALSE(window->EEur->IsEditing());
    EXPECT_EQ(window->ESk->text(), QStringLiteral("+"));
    // One report for each refused attempt to leave: first the click on the group, then the one on
    // EEur.
    EXPECT_EQ(reports.size(), 2);
}

TEST_F(CommandsTest, ClickSelectsTheWholeField) {
    Type(QStringLiteral("12345"));
    ClickInto(window->EEur);
    EXPECT_EQ(window->EEur->selectedText(), window->EEur->text());
    ClickInto(window->ESk);
    // The selection covers the grouping space as well as the five typed digits.
    EXPECT_EQ(Plain(window->ESk->selectedText()), QStringLiteral("12 345"));
}

TEST_F(CommandsTest, LinkOpensOnlyWebAddresses) {
    QList<QUrl> opened;
    TPl::TUrlOpener previous = TPl::SetUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    const QString address = window->LL->text();
    QTest::mouseClick(window->LL, Qt::LeftButton);
    // Stops the test here if nothing was opened, because the next line reads the first entry.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), address);
    // Other schemes, a host without a scheme, a scheme without a host, a plain command and an
    // empty caption.
    for (const char* caption : {"file:///etc/passwd", "javascript:alert(1)", "varnel.sk", "http://",
                                "sh -c reboot", ""}) {
        SCOPED_TRACE(caption);
        window->LL->setText(QString::fromUtf8(caption));
        window->LL->adjustSize();
        // The label has just been resized to its caption, so the click goes near its top left
        // corner instead of to a fixed place further in.
        QTest::mouseClick(window->LL, Qt::LeftButton, {}, QPoint(1, 1));
    }
    // Still just the address from the first click.
    EXPECT_EQ(opened.size(), 1);
    // A refused caption is ignored silently; the box is for addresses that were tried and failed.
    EXPECT_EQ(window->findChild<QMessageBox*>(QStringLiteral("LinkFailed")), nullptr);
    // The lambda refers to a local list that ends with this test, so the earlier opener goes back
    // in.
    TPl::SetUrlOpener(previous);
}

TEST_F(CommandsTest, LinkThatNoBrowserOpensShowsTheAddressWithoutBlocking) {
    int tries = 0;
    // Returning false reports that the address could not be opened, which brings up the box.
    TPl::TUrlOpener previous = TPl::SetUrlOpener([&tries](const QUrl&) {
        ++tries;
        return false;
    });
    const QString address = window->LL->text();
    // Returns at once: the box is not modal, so a test or a user never waits on it.
    QTest::mouseClick(window->LL, Qt::LeftButton);
    auto* box = window->findChild<QMessageBox*>(QStringLiteral("LinkFailed"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The address stands alone on the last line, and the flags below let the user select it with
    // mouse or keyboard.
    EXPECT_TRUE(box->text().endsWith(QLatin1Char('\n') + address)) << box->text().toStdString();
    EXPECT_TRUE(box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(box->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));

    // The window goes on working while the box is open, and a second failure reuses it.
    window->activateWindow();
    // The box may have become the active window, and typing needs the main window active again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ClickInto(window->ESk);
    Type(QStringLiteral("100"));
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("3,32"));
    QTest::mouseClick(window->LL, Qt::LeftButton);
    EXPECT_EQ(tries, 2);
    // Two failed tries, yet one box among the window's children.
    EXPECT_EQ(window->findChildren<QMessageBox*>(QStringLiteral("LinkFailed")).size(), 1);
    box->close();
    TPl::SetUrlOpener(previous);
}

TEST_F(CommandsTest, BackgroundTilesFromTheWindowCorner) {
    const QImage image = window->grab().toImage();
    // Covers the rows above the footer, which starts at 558. Grey falls on even rows and white on
    // odd ones, so a tile starting one row off fails at once.
    for (int y = 0; y < 558; ++y) {
        SCOPED_TRACE(y);
        const QRgb expected = y % 2 == 0 ? qRgb(123, 123, 123) : qRgb(255, 255, 255);
        // Stops at the first wrong row instead of reporting hundreds.
        ASSERT_EQ(image.pixel(431, y), expected);
    }
    EXPECT_EQ(image.pixel(839, 0), qRgb(213, 213, 213));
    EXPECT_EQ(image.pixel(839, 1), qRgb(255, 255, 255));
    // The coins' white squares vanish against the white start of each tile.
    for (TImage* coin : {window->SkPictures[7], window->SkPictures[11], window->EurPictures[7],
                         window->EurPictures[14]}) {
        SCOPED_TRACE(coin->objectName().toStdString());
        const QRect r = coin->geometry();
        for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            EXPECT_EQ(image.pixel(corner), qRgb(255, 255, 255));
            // The pixel just outside each corner: one to the left of a left corner, one to the
            // right of a right corner. QRect's right edge is inclusive, so with left 100 and width
            // 44 these are columns 99 and 144.
            EXPECT_EQ(image.pixel(corner + QPoint(corner.x() == r.left() ? -1 : 1, 0)),
                      qRgb(255, 255, 255));
        }
    }
}

}  // namespace
