#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <chrono>
#include <vector>
#include "tests/support/extended_text.h"
#include "tests/support/window_fixture.h"
#include "ui/copy_note.h"
#include "ui/count_label.h"
#include "ui/radio_group.h"
#include "ui/speed_button.h"
#include "ui/tepanel.h"

namespace {

using namespace std::chrono_literals;

class FirstUseTest : public WindowTest {
protected:
    TImage* Picture(const char* name) const {
        return window->findChild<TImage*>(QLatin1String(name));
    }

    // A click where the picture lies, through the window, so that whatever lies on top of it
    // (a greyed overlay) gets it first, as with a real mouse.
    void ClickPicture(const char* name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QRect where = Picture(name)->geometry();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers, where.center());
    }

    static QString Clipboard() { return Plain(QGuiApplication::clipboard()->text()); }
};

TEST_F(FirstUseTest, ClickingPicturesCountsThemIntoTheirField) {
    struct TClick {
        const char* picture;
        bool shift;
    };
    const struct {
        const char* name;
        const char* typedFirst;  // into ESk, before the clicks
        std::vector<TClick> clicks;
        const char* sk;   // ESk's display text afterwards
        const char* eur;  // EEur's display text afterwards
        int beeps;
    } rows[] = {
        {"pensioners_notes",
         "",
         {{"S500", false},
          {"S500", false},
          {"S500", false},
          {"S1000", false},
          {"S1000", false},
          {"S5000", false}},
         "8 500,00",
         "282,15",
         0},
        {"shift_takes_one_away",
         "",
         {{"S500", false}, {"S500", false}, {"S500", true}},
         "500,00",
         "16,60",
         0},
        {"shift_never_goes_below_zero",
         "",
         {{"S500", false}, {"S1000", true}},
         "500,00",
         "16,60",
         1},
        {"greyed_note_counts_too", "100", {{"S500", false}}, "600,00", "19,92", 0},
        {"coin_onto_a_typed_amount", "2,5", {{"s050", false}}, "3,00", "0,10", 0},
        {"eur_coins_convert_to_sk",
         "",
         {{"e05", false}, {"e02", false}, {"e02", false}},
         "27,11",
         "0,90",
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClickInto(window->ESk);
        Retype(QStringLiteral("0"));
        Type(QString::fromUtf8(row.typedFirst));
        beeps = 0;
        for (const TClick& click : row.clicks) {
            ClickPicture(click.picture, click.shift ? Qt::ShiftModifier : Qt::NoModifier);
        }
        EXPECT_EQ(Plain(window->ESk->DisplayText()), QString::fromUtf8(row.sk));
        EXPECT_EQ(Plain(window->EEur->DisplayText()), QString::fromUtf8(row.eur));
        EXPECT_EQ(beeps, row.beeps);
    }
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(FirstUseTest, CountedTotalShowsItsBreakdownAndIsReadyToBeReplaced) {
    for (const char* note : {"S500", "S500", "S500", "S1000", "S1000", "S5000"}) {
        ClickPicture(note);
    }
    // 8 500 Sk = 5 000 + 3 x 1 000 + 500.
    EXPECT_EQ(VisibleLabels().filter(QRegularExpression(QStringLiteral("^l\\d"))),
              QStringList{QStringLiteral("l2=3x")});
    EXPECT_EQ(VisibleOverlays(true).size(), TPl::kSkCount - 3);
    // The counted field is the one being worked in, its total selected like after a click.
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
    EXPECT_EQ(Plain(window->ESk->selectedText()), QStringLiteral("8 500"));
    Type(QStringLiteral("7"));
    EXPECT_EQ(window->ESk->text(), QStringLiteral("7"));
}

TEST_F(FirstUseTest, ClickedCurrencyBecomesTheSource) {
    Type(QStringLiteral("100"));
    // Focus in ESk, yet a EUR coin adds to EUR and Sk follows from it.
    ClickPicture("e1");
    EXPECT_EQ(QApplication::focusWidget(), window->EEur);
    EXPECT_EQ(window->EEur->text(), QStringLiteral("4,31939189"));
    EXPECT_EQ(window->ESk->DisplayText(), QStringLiteral("130,13"));
    // And back: a Sk note adds to Sk, EUR follows.
    ClickPicture("S20");
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
    EXPECT_EQ(Plain(window->ESk->text()), QStringLiteral("150,12600008"));
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("4,98"));
}

TEST_F(FirstUseTest, RightClickAndPressesElsewhereCountNothing) {
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      Picture("S500")->geometry().center());
    // Pressed on the note, released beside it.
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                      Picture("S500")->geometry().center());
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(430, 300));
    EXPECT_EQ(window->ESk->Value(), 0);
    EXPECT_EQ(window->ESk->text(), QStringLiteral("0"));
}

TEST_F(FirstUseTest, ClickOntoAnAmountOutOfRangeIsReportedAndKeepsIt) {
    PasteOver(QStringLiteral("9999999999999999"));
    reports.clear();
    ClickPicture("S5000");
    EXPECT_EQ(reports, QStringList{QStringLiteral("Invalid floating point operation.")});
    EXPECT_EQ(Plain(window->ESk->text()), QStringLiteral("9 999 999 999 999 999"));
}

// Regression: the 5 000 Sk note clicked onto 10 737 418 235 000 Sk made 2^31 notes, one more
// than a count holds: an error box, and a window showing the new amount beside old counts.
TEST_F(FirstUseTest, ClickBeyondTheRangeChangesNothingAndBeeps) {
    const struct {
        const char* name;
        bool eur;
        const char* pasted;
        const char* picture;
    } rows[] = {
        {"sk_note_count_would_overflow", false, "10737418235000", "S5000"},
        {"eur_note_makes_too_many_sk_notes", true, "356416989875", "e500"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PasteInto(row.eur, QString::fromUtf8(row.pasted));
        ASSERT_EQ(reports, QStringList());
        const QStringList texts{window->ESk->text(), window->EEur->text()};
        const QStringList labels = VisibleLabels();
        beeps = 0;
        ClickPicture(row.picture);
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(reports, QStringList());
        EXPECT_EQ((QStringList{window->ESk->text(), window->EEur->text()}), texts);
        EXPECT_EQ(VisibleLabels(), labels);
        // One piece fewer is still fine.
        ClickPicture(row.picture, Qt::ShiftModifier);
        EXPECT_EQ(beeps, 1);
        EXPECT_NE((QStringList{window->ESk->text(), window->EEur->text()}), texts);
    }
}

TEST_F(FirstUseTest, ClickWhileTheOtherFieldHoldsNoNumberReportsThatAndCountsNothing) {
    // "+" is left once the digits behind it are deleted.
    Key(Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(LeavePlusAlone(window->EEur));
    ClickPicture("S500");
    QApplication::processEvents();
    EXPECT_EQ(reports, QStringList{QStringLiteral("'+' is not a valid floating point value.")});
    EXPECT_EQ(QApplication::focusWidget(), window->EEur);
    EXPECT_EQ(window->EEur->text(), QStringLiteral("+"));
    EXPECT_EQ(window->ESk->Value(), 0);
}

TEST_F(FirstUseTest, PicturesOfferAddingAndTakingAwayToAssistiveTechnology) {
    QAccessibleInterface* note = QAccessible::queryAccessibleInterface(Picture("S500"));
    ASSERT_NE(note, nullptr);
    ASSERT_NE(note->actionInterface(), nullptr);
    EXPECT_EQ(note->text(QAccessible::Description),
              QStringLiteral("Kliknutím pridáte jeden kus, Shift+kliknutím jeden uberiete"));
    QAccessibleActionInterface* actions = note->actionInterface();
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(window->ESk->Value(), 500);
    EXPECT_EQ(note->text(QAccessible::Name), QStringLiteral("500 Sk: 1x"));
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(window->ESk->Value(), 0);
    EXPECT_EQ(beeps, 1);
    // Still out of the tab order.
    EXPECT_EQ(Picture("S500")->focusPolicy(), Qt::NoFocus);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->EEur);
}

TEST_F(FirstUseTest, TooltipsSayWhatClicksKeysAndTheRemainderMean) {
    Type(QStringLiteral("1000"));
    EXPECT_EQ(Plain(Picture("S1000")->toolTip()),
              QStringLiteral(
                  "1 000 Sk: 1x\nKliknutím pridáte jeden kus, Shift+kliknutím jeden uberiete"));
    EXPECT_EQ(Picture("S1000")->cursor().shape(), Qt::PointingHandCursor);
    for (TAmountEdit* field : {window->ESk, window->EEur}) {
        EXPECT_EQ(field->toolTip(), QStringLiteral("Alt+šípka nadol otvorí kalkulačku"));
    }

    // The remainder line explains itself only while it shows a remainder: an empty line has no
    // tooltip to pop up out of nothing.
    const QString meaning = QStringLiteral("Zvyšok menší ako najmenšia minca (0,50 Sk)");
    EXPECT_EQ(window->l0->text(), QString());
    EXPECT_EQ(window->l0->toolTip(), QString());
    Retype(QStringLiteral("30,126"));
    EXPECT_EQ(window->l0->text(), QStringLiteral("+0,13 Sk"));
    EXPECT_EQ(window->l0->toolTip(), meaning);
    EXPECT_EQ(window->l0->accessibleDescription(), meaning);
    Retype(QStringLiteral("100"));
    EXPECT_EQ(window->l0->toolTip(), QString());
    EXPECT_EQ(window->l0->accessibleDescription(), QString());
}

// As in every desktop program, wherever the focus is; closing asks nothing, as the title bar's
// close button does not.
TEST_F(FirstUseTest, CtrlQAndCtrlWCloseTheWindow) {
    struct TCase {
        const char* meaning;
        Qt::Key key;
        bool afterCopy;  // the focus on the background after a copy button
    };
    const TCase cases[] = {
        {"Ctrl+Q_in_the_field", Qt::Key_Q, false},
        {"Ctrl+W_in_the_field", Qt::Key_W, false},
        {"Ctrl+Q_after_a_copy", Qt::Key_Q, true},
        {"Ctrl+W_after_a_copy", Qt::Key_W, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ClickInto(window->ESk);
        Retype(QStringLiteral("12"));
        if (c.afterCopy) {
            QTest::mouseClick(window->BSk, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), window->EPanel1);
        }
        Key(c.key, Qt::ControlModifier);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->ESk->text(), QStringLiteral("12"));
    }
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(beeps, 0);
}

TEST_F(FirstUseTest, CtrlCWithoutSelectionCopiesWhatTheCopyButtonCopies) {
    QTest::mouseClick(window->RG, Qt::LeftButton, {}, window->RG->ItemRect(2).center());
    ClickInto(window->ESk);
    Type(QStringLiteral("12345"));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("12 345,0000"));
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);

    // Entering EUR by Tab selects its eight decimals: copied as they are.
    Key(Qt::Key_Tab);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("409,7789285"));
    Key(Qt::Key_End);
    Key(Qt::Key_C, Qt::ControlModifier);
    const QString byKey = Clipboard();
    EXPECT_EQ(byKey, QStringLiteral("409,7789"));
    QTest::mouseClick(window->BEur, Qt::LeftButton);
    EXPECT_EQ(Clipboard(), byKey);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(FirstUseTest, ConfirmationShowsUnderTheCopiedFieldWithoutTakingTheFocus) {
    TCopyNote* note = window->CopyNote;
    EXPECT_FALSE(note->isVisible());
    Type(QStringLiteral("100"));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Skopírované"));
    EXPECT_EQ(note->x(), window->ESk->x());
    EXPECT_GT(note->y(), window->ESk->geometry().bottom());
    EXPECT_LT(note->y(), window->RG->y());
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
    // Typing goes on into the field while the note shows.
    clock.Advance(600ms);
    Type(QStringLiteral("1"));
    EXPECT_EQ(Plain(window->ESk->text()), QStringLiteral("1 001"));

    // A second copy moves the note and gives it its full second again.
    QTest::mouseClick(window->BEur, Qt::LeftButton);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->x(), window->EEur->x());
    clock.Advance(999ms);
    EXPECT_TRUE(note->isVisible());
    clock.Advance(1ms);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->EPanel1);
}

// The box around a shown text's dark (or strong blue) pixels in image; null when there are none.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qGray(pixel) < 96 || (qBlue(pixel) > 200 && qRed(pixel) < 80)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST_F(FirstUseTest, LongNumbersShrinkIntoTheirPlace) {
    QPalette palette = window->ESk->palette();
    palette.setColor(QPalette::Text, Qt::black);
    window->ESk->setPalette(palette);
    const auto fieldInk = [this] {
        const QImage image = window->ESk->grab().toImage();
        return InkBox(image.copy(3, 3, image.width() - 6, image.height() - 6));
    };
    const auto countInk = [this] {
        return InkBox(window->grab(window->SkLabels[0]->geometry()).toImage());
    };

    Type(QStringLiteral("10000"));
    Key(Qt::Key_Tab);
    const QRect shortAmount = fieldInk();
    const QRect shortCount = countInk();
    ASSERT_EQ(window->SkLabels[0]->text(), QStringLiteral("2x"));

    // 5 000 000 000 000 Sk: a billion 5 000 Sk notes.
    ClickInto(window->ESk);
    Retype(QStringLiteral("5000000000000"));
    Key(Qt::Key_Tab);
    ASSERT_EQ(Plain(window->ESk->DisplayText()), QStringLiteral("5 000 000 000 000,00"));
    ASSERT_EQ(window->SkLabels[0]->text(), QStringLiteral("1000000000x"));
    const QRect longAmount = fieldInk();
    const QRect longCount = countInk();
    // Drawn smaller, and clear of the left edge the cut-off text ran into. Both end at the same
    // right margin; the last glyph's antialiased edge is drawn at another size, and may round to
    // the next pixel (137, 138 or 139 here, depending on the glyph rendering settings).
    EXPECT_LT(longAmount.height(), shortAmount.height());
    EXPECT_GT(longAmount.left(), 1);
    EXPECT_NEAR(longAmount.right(), shortAmount.right(), 1);
    EXPECT_LT(longCount.height(), shortCount.height());
    EXPECT_GT(longCount.left(), 0);

    // While editing, the line edit's own text shrinks the same way, and grows back.
    const int fullSize = window->ESk->font().pixelSize();
    ClickInto(window->ESk);
    EXPECT_LT(window->ESk->font().pixelSize(), fullSize);
    EXPECT_GE(window->ESk->font().pixelSize(), TAmountEdit::kMinPixelSize);
    Retype(QStringLiteral("5"));
    EXPECT_EQ(window->ESk->font().pixelSize(), fullSize);
    EXPECT_EQ(reports, QStringList());
}

}  // namespace
