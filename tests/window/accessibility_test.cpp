#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QUrl>
#include <functional>
#include <utility>
#include "tests/support/window_fixture.h"
#include "ui/copy_note.h"
#include "ui/radio_group.h"
#include "ui/speed_button.h"
#include "ui/tepanel.h"

namespace {

// The window as a screen reader's bridge sees it. Offscreen there is no bridge, so Qt sends no
// accessibility events here; the events are checked on the real bus by e2e_accessibility.
class AccessibilityTest : public WindowTest {
protected:
    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

    static QStringList ChildNames(QAccessibleInterface* iface) {
        QStringList names;
        for (int i = 0; i < iface->childCount(); ++i) {
            names << Plain(iface->child(i)->text(QAccessible::Name));
        }
        return names;
    }

    // The picture group of one side, found as a screen reader finds it: through the panel.
    QAccessibleInterface* Group(const char* name) const {
        QAccessibleInterface* panel = Of(window->EPanel1);
        for (int i = 0; i < panel->childCount(); ++i) {
            if (panel->child(i)->text(QAccessible::Name) == QString::fromUtf8(name)) {
                return panel->child(i);
            }
        }
        ADD_FAILURE() << "no group " << name;
        return nullptr;
    }
};

TEST_F(AccessibilityTest, EveryControlHasRoleAndName) {
    const struct {
        const char* name;
        QObject* object;
        QAccessible::Role role;
        QString accessibleName;
    } rows[] = {
        {"window", window.get(), QAccessible::Window, Plain(window->windowTitle())},
        {"sk_field", window->ESk, QAccessible::EditableText, QStringLiteral("Suma v Sk")},
        {"eur_field", window->EEur, QAccessible::EditableText, QStringLiteral("Suma v EUR")},
        {"sk_copy", window->BSk, QAccessible::Button, QStringLiteral("Kopíruj sumu v Sk")},
        {"eur_copy", window->BEur, QAccessible::Button, QStringLiteral("Kopíruj sumu v EUR")},
        {"decimals", window->RG, QAccessible::Grouping, QStringLiteral("Počet desatinných miest")},
        {"web_address", window->LL, QAccessible::Link, window->LL->text()},
        {"picture", window->SkPictures[0], QAccessible::Graphic, QStringLiteral("5 000 Sk")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* iface = Of(row.object);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), row.role);
        EXPECT_EQ(Plain(iface->text(QAccessible::Name)), row.accessibleName);
    }
    // The copy buttons keep their hint as the description.
    EXPECT_EQ(Of(window->BSk)->text(QAccessible::Description), QStringLiteral("Kopíruj (Ctrl+C)"));
}

TEST_F(AccessibilityTest, PanelReadsFieldsButtonsChoiceAndPictureGroupsOnly) {
    EXPECT_EQ(ChildNames(Of(window->EPanel1)),
              (QStringList{"Suma v Sk", "Sk", "Kopíruj sumu v Sk", "Počet desatinných miest",
                           "Bankovky a mince v Sk", "Suma v EUR", "EUR", "Kopíruj sumu v EUR",
                           "Bankovky a mince v EUR"}));
    // Each picture knows its group as its parent, and the group knows the picture.
    for (TImage* picture : window->EurPictures) {
        SCOPED_TRACE(picture->objectName().toStdString());
        QAccessibleInterface* group = Of(picture)->parent();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Bankovky a mince v EUR"));
        EXPECT_GE(group->indexOfChild(Of(picture)), 0);
        EXPECT_EQ(group->parent()->object(), window->EPanel1);
    }
}

TEST_F(AccessibilityTest, AmountFieldReadsWhatItShows) {
    Type(QStringLiteral("100"));
    QAccessibleInterface* eur = Of(window->EEur);
    QAccessibleInterface* sk = Of(window->ESk);
    // Not editing: the display text, not the eight-decimal edit text behind it.
    EXPECT_EQ(eur->text(QAccessible::Value), QStringLiteral("3,32"));
    EXPECT_EQ(eur->textInterface()->text(0, eur->textInterface()->characterCount()),
              QStringLiteral("3,32"));
    EXPECT_EQ(eur->textInterface()->selectionCount(), 0);
    // Nothing to set or step: no value interface, and so no increase or decrease action.
    EXPECT_EQ(eur->valueInterface(), nullptr);
    const QStringList actions =
        eur->actionInterface() ? eur->actionInterface()->actionNames() : QStringList();
    EXPECT_FALSE(actions.contains(QAccessibleActionInterface::increaseAction()));
    EXPECT_FALSE(actions.contains(QAccessibleActionInterface::decreaseAction()));
    // The field being edited reads its edit text, with its caret and selection.
    EXPECT_EQ(sk->text(QAccessible::Value), QStringLiteral("100"));
    EXPECT_EQ(sk->textInterface()->cursorPosition(), 3);
    EXPECT_TRUE(sk->state().editable);
    EXPECT_TRUE(sk->state().focused);
    // Each field describes the other amount.
    EXPECT_EQ(sk->text(QAccessible::Description), QStringLiteral("3,32 EUR"));
    EXPECT_EQ(eur->text(QAccessible::Description), QStringLiteral("100,00 Sk"));

    Key(Qt::Key_Tab);
    ASSERT_TRUE(window->EEur->hasFocus());
    EXPECT_EQ(eur->text(QAccessible::Value), QStringLiteral("3,31939189"));
    int start = -1;
    int end = -1;
    eur->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 10));
    EXPECT_EQ(sk->text(QAccessible::Value), QStringLiteral("100,00"));

    // Characters lie where they are painted, right-aligned, left to right.
    const QRect first = eur->textInterface()->characterRect(0);
    const QRect last = eur->textInterface()->characterRect(9);
    EXPECT_LT(first.right(), last.left());
    EXPECT_TRUE(eur->rect().contains(first) && eur->rect().contains(last));
    EXPECT_EQ(eur->textInterface()->offsetAtPoint(last.center()), 9);
}

// Regression: characters were measured in the field's full font while a long number is drawn
// smaller (or cut short with "…"), so a screen reader's caret and magnifier pointed beside it.
TEST_F(AccessibilityTest, CharactersLieWhereTheShrunkNumberIsDrawn) {
    const struct {
        const char* name;
        const char* typed;
        int decimals;  // the item of the decimals choice
        int width;     // of the field
        bool cut;
    } rows[] = {
        {"drawn_smaller", "5000000000000", 0, 148, false},
        {"cut_short_in_a_narrower_field", "-999999999999999", 2, 120, true},
    };
    TAmountEdit* field = window->ESk;
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        field->resize(row.width, field->height());
        ClickInto(field);
        Retype(QString::fromUtf8(row.typed));
        QTest::mouseClick(window->RG, Qt::LeftButton, {},
                          window->RG->ItemRect(row.decimals).center());
        ASSERT_FALSE(field->IsEditing());
        ASSERT_EQ(field->ShownLayout().Drawn.endsWith(QChar(0x2026)), row.cut);
        QAccessibleTextInterface* text = Of(field)->textInterface();
        const int count = text->characterCount();
        ASSERT_EQ(count, field->DisplayText().size());
        QRect boxes;
        for (int i = 0; i < count; ++i) {
            const QRect box = text->characterRect(i);
            boxes |= QRect(field->mapFromGlobal(box.topLeft()), box.size());
        }
        // Dark pixels inside the frame.
        const QImage image = field->grab().toImage();
        QRect ink;
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) {
                if (qGray(image.pixel(x, y)) < 96) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        // A glyph's ink starts a pixel or two inside its advance.
        EXPECT_NEAR(boxes.left(), ink.left(), 2);
        EXPECT_NEAR(boxes.right(), ink.right(), 2);
        // The characters cut off all lie under the "…", which points at the first of them.
        const QRect last = text->characterRect(count - 1);
        const qsizetype drawn = field->ShownLayout().Drawn.size();
        EXPECT_EQ(text->offsetAtPoint(last.center()), row.cut ? drawn - 1 : count - 1);
    }
}

TEST_F(AccessibilityTest, DecimalsAreRadioButtons) {
    QAccessibleInterface* group = Of(window->RG);
    ASSERT_EQ(group->childCount(), 3);
    const auto checked = [group] {
        QString items;
        for (int i = 0; i < group->childCount(); ++i) {
            EXPECT_EQ(group->child(i)->role(), QAccessible::RadioButton);
            EXPECT_EQ(group->indexOfChild(group->child(i)), i);
            items += group->child(i)->state().checked ? QLatin1Char('x') : QLatin1Char('-');
        }
        return items;
    };
    EXPECT_EQ(ChildNames(group), (QStringList{"2", "3", "4"}));
    EXPECT_EQ(checked(), QStringLiteral("x--"));

    // A screen reader's press chooses as the user's click does.
    Type(QStringLiteral("30,126"));
    group->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(checked(), QStringLiteral("--x"));
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("1,0000"));
    EXPECT_EQ(Of(window->EEur)->text(QAccessible::Value), QStringLiteral("1,0000"));

    // With the focus in the group, the checked item is the focused one.
    QTest::mouseClick(window->RG, Qt::LeftButton, {}, window->RG->ItemRect(1).center());
    EXPECT_EQ(checked(), QStringLiteral("-x-"));
    EXPECT_TRUE(group->child(1)->state().focused);
    EXPECT_FALSE(group->child(2)->state().focused);
    EXPECT_EQ(group->focusChild(), group->child(1));
}

// Regression: a screen reader's press on "3" switched to three decimals and turned the "+"
// in the Sk field into 0, where the mouse is refused for leaving a text that is no number.
TEST_F(AccessibilityTest, EveryWayIntoTheDecimalsIsRefusedWhereTheMouseIs) {
    QAccessibleInterface* group = Of(window->RG);
    const struct {
        const char* name;
        std::function<void()> act;
    } ways[] = {
        {"mouse",
         [this] {
             QTest::mouseClick(window->RG, Qt::LeftButton, {}, window->RG->ItemRect(1).center());
         }},
        {"press_action",
         [group] {
             group->child(1)->actionInterface()->doAction(
                 QAccessibleActionInterface::pressAction());
         }},
        {"focus_action",
         [group] {
             group->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
         }},
        {"mnemonic", [] { Key(Qt::Key_P, Qt::AltModifier); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Retype(QStringLiteral("5"));
        Key(Qt::Key_Home);
        Type(QStringLiteral("+"));
        Key(Qt::Key_Delete);
        ASSERT_EQ(window->ESk->text(), QStringLiteral("+"));
        reports.clear();
        way.act();
        QApplication::processEvents();
        EXPECT_EQ(reports, QStringList{QStringLiteral("'+' is not a valid floating point value.")});
        EXPECT_EQ(window->RG->ItemIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), window->ESk);
        EXPECT_EQ(window->ESk->text(), QStringLiteral("+"));
        EXPECT_EQ(window->ESk->DisplayFormat(), QStringLiteral(",0.00"));
    }
}

// Regression: after a copy by keyboard the focus rested on a panel without a name, so a screen
// reader said nothing, and the confirmation was only seen.
TEST_F(AccessibilityTest, CopySaysWhatWentToTheClipboard) {
    Type(QStringLiteral("100"));
    QAccessibleInterface* panel = Of(window->EPanel1);
    EXPECT_EQ(panel->text(QAccessible::Name), QString());

    Key(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->EPanel1);
    EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("Skopírované: 3,32 EUR"));
    EXPECT_EQ(panel->text(QAccessible::Description),
              QStringLiteral("Suma je v schránke. Tabulátor vráti kurzor do poľa sumy."));
    QTest::mouseClick(window->BSk, Qt::LeftButton);
    EXPECT_EQ(Plain(panel->text(QAccessible::Name)), QStringLiteral("Skopírované: 100,00 Sk"));
    // Back in a field, the panel is the unnamed background again.
    Key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), window->EPanel1);
    EXPECT_EQ(panel->text(QAccessible::Name), QString());
    EXPECT_EQ(panel->text(QAccessible::Description), QString());

    // Ctrl+C keeps the focus in the field, which says it until the note goes.
    ClickInto(window->ESk);
    Key(Qt::Key_End);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
    EXPECT_EQ(Of(window->ESk)->text(QAccessible::Description),
              QStringLiteral("Skopírované: 100,00 Sk"));
    clock.Advance(TCopyNote::kShow);
    EXPECT_EQ(Of(window->ESk)->text(QAccessible::Description), QStringLiteral("3,32 EUR"));

    // A copy button while the field cannot be left: the field keeps the focus and says it.
    Retype(QStringLiteral("5"));
    Key(Qt::Key_Home);
    Type(QStringLiteral("+"));
    Key(Qt::Key_Delete);
    QTest::mouseClick(window->BEur, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
    EXPECT_EQ(panel->text(QAccessible::Name), QString());
    EXPECT_EQ(Of(window->ESk)->text(QAccessible::Description),
              QStringLiteral("Skopírované: 0,00 EUR"));
}

// Regression: a screen reader's press on a copy button copied a tenth of a second of real time
// later, so the focus moved to the panel in the middle of whatever the user did next.
TEST_F(AccessibilityTest, PressOnCopyButtonCopiesAtOnce) {
    Type(QStringLiteral("100"));
    Of(window->BSk)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Plain(QGuiApplication::clipboard()->text()), QStringLiteral("100,00"));
    EXPECT_EQ(QApplication::focusWidget(), window->EPanel1);
    EXPECT_EQ(Plain(Of(window->EPanel1)->text(QAccessible::Name)),
              QStringLiteral("Skopírované: 100,00 Sk"));
    EXPECT_FALSE(window->BSk->isDown());
}

TEST_F(AccessibilityTest, PicturesSayWhetherAndHowOftenTheyAreNeeded) {
    const struct {
        const char* name;
        const char* typed;
        const char* picture5000;  // the 5 000 Sk note's name
        const char* picture100;   // the 100 Sk note's name
        const char* skSummary;
        const char* eurSummary;
    } rows[] = {
        {"zero_only_faces", "0", "5 000 Sk", "100 Sk", "žiadne bankovky ani mince",
         "žiadne bankovky ani mince"},
        {"once", "100", "5 000 Sk: netreba", "100 Sk: 1x", "1x 100 Sk",
         "1x 2 EUR, 1x 1 EUR, 1x 0,20 EUR, 1x 0,10 EUR, 1x 0,02 EUR"},
        {"twice_and_remainder", "12345,2", "5 000 Sk: 2x", "100 Sk: 1x",
         "2x 5 000 Sk, 2x 1 000 Sk, 1x 200 Sk, 1x 100 Sk, 2x 20 Sk, 1x 5 Sk, zvyšok +0,20 Sk",
         "2x 200 EUR, 1x 5 EUR, 2x 2 EUR, 1x 0,50 EUR, 1x 0,20 EUR, 1x 0,05 EUR, 2x 0,02 EUR"},
        // A negative amount is made of as many pieces as the positive one.
        {"negative", "-0,3", "5 000 Sk: netreba", "100 Sk: netreba",
         "žiadne bankovky ani mince, zvyšok +-0,30 Sk", "1x 0,01 EUR"},
        {"negative_twice", "-12345,2", "5 000 Sk: 2x", "100 Sk: 1x",
         "2x 5 000 Sk, 2x 1 000 Sk, 1x 200 Sk, 1x 100 Sk, 2x 20 Sk, 1x 5 Sk, zvyšok +-0,20 Sk",
         "2x 200 EUR, 1x 5 EUR, 2x 2 EUR, 1x 0,50 EUR, 1x 0,20 EUR, 1x 0,05 EUR, 2x 0,02 EUR"},
    };
    QAccessibleInterface* sk = Group("Bankovky a mince v Sk");
    QAccessibleInterface* eur = Group("Bankovky a mince v EUR");
    ASSERT_TRUE(sk && eur);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Retype(QString::fromUtf8(row.typed));
        EXPECT_EQ(Plain(Of(window->SkPictures[0])->text(QAccessible::Name)),
                  QString::fromUtf8(row.picture5000));
        EXPECT_EQ(Plain(Of(window->SkPictures[4])->text(QAccessible::Name)),
                  QString::fromUtf8(row.picture100));
        EXPECT_EQ(Plain(sk->text(QAccessible::Description)), QString::fromUtf8(row.skSummary));
        EXPECT_EQ(Plain(eur->text(QAccessible::Description)), QString::fromUtf8(row.eurSummary));
        // A picture is read once: its tooltip is not read again as its description, which says
        // only what a click does.
        const QString description = Of(window->SkPictures[4])->text(QAccessible::Description);
        EXPECT_FALSE(description.contains(QStringLiteral("100 Sk")));
        EXPECT_EQ(description, window->SkPictures[4]->accessibleDescription());
    }
}

// A screen reader hears how many pieces a picture takes, over the whole range of counts: never
// a signed "-1x", also where a negative amount's picture carries no label, and at -2^31 notes
// the amount is refused at both ends alike.
TEST_F(AccessibilityTest, PicturesReadTheCountTheirLabelShowsAtBothEnds) {
    const struct {
        const char* name;
        const char* pasted;
        const char* picture;  // the 5 000 Sk note's name
        const char* label;    // its count label, empty when hidden
        bool refused;
    } rows[] = {
        {"minus_5000", "-5000", "5 000 Sk: 1x", "", false},
        {"minus_10000", "-10000", "5 000 Sk: 2x", "", false},
        {"largest_count", "10737418235000", "5 000 Sk: 2147483647x", "2147483647x", false},
        {"largest_count_negative", "-10737418235000", "5 000 Sk: 2147483647x", "", false},
        {"count_minus_2_pow_31", "-10737418240000", "", "", true},
        {"count_minus_2_pow_31_with_smaller_pieces", "-10737418244999", "", "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PasteInto(false, QString::fromUtf8(row.pasted));
        const QString name = Plain(Of(window->SkPictures[0])->text(QAccessible::Name));
        if (row.refused) {
            EXPECT_EQ(reports.size(), 1);
            EXPECT_FALSE(name.contains(u"2147483648")) << name.toStdString();
            reports.clear();
            continue;
        }
        EXPECT_EQ(name, QString::fromUtf8(row.picture));
        EXPECT_EQ(window->SkLabels[0]->isVisible() ? window->SkLabels[0]->text() : QString(),
                  QString::fromUtf8(row.label));
        EXPECT_TRUE(reports.isEmpty());
    }
}

TEST_F(AccessibilityTest, MnemonicsReachWhatTheMouseReaches) {
    Type(QStringLiteral("1000"));
    // Alt+S copies the Sk amount as shown and leaves the fields, as a click on the button does.
    Key(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Plain(QGuiApplication::clipboard()->text()), QStringLiteral("1 000,00"));
    EXPECT_TRUE(window->EPanel1->hasFocus());

    ClickInto(window->EEur);
    Key(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("33,19"));
    EXPECT_TRUE(window->EPanel1->hasFocus());
    EXPECT_EQ(Of(window->BEur)
                  ->actionInterface()
                  ->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QKeySequence(Qt::ALT | Qt::Key_E).toString(QKeySequence::NativeText)});

    // Alt+P gives the decimals the focus as a click on the selected item does; arrows choose.
    EXPECT_EQ(Of(window->RG)
                  ->actionInterface()
                  ->keyBindingsForAction(QAccessibleActionInterface::setFocusAction()),
              QStringList{QKeySequence(Qt::ALT | Qt::Key_P).toString(QKeySequence::NativeText)});
    ClickInto(window->ESk);
    Key(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(window->RG->hasFocus());
    EXPECT_EQ(window->RG->ItemIndex(), 0);
    Key(Qt::Key_Right);
    EXPECT_EQ(Plain(window->ESk->DisplayText()), QStringLiteral("1 000,000"));

    // Alt+W follows the web address, as a screen reader's press on the link does.
    QList<QUrl> opened;
    const TPl::TUrlOpener previous = TPl::SetUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    Key(Qt::Key_W, Qt::AltModifier);
    Of(window->LL)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    TPl::SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toString(), window->LL->text());
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(AccessibilityTest, TabOrderAndCalculatorKeyStay) {
    ASSERT_TRUE(window->ESk->hasFocus());
    Key(Qt::Key_Tab);
    EXPECT_TRUE(window->EEur->hasFocus());
    Key(Qt::Key_Tab);
    EXPECT_TRUE(window->ESk->hasFocus());
    Key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(window->ESk->CalculatorOpen());
    // While it is open the field reads the calculator's display and cannot be edited.
    Type(QStringLiteral("7"));
    EXPECT_EQ(Of(window->ESk)->text(QAccessible::Value), QStringLiteral("7"));
    EXPECT_FALSE(Of(window->ESk)->state().editable);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(window->ESk->CalculatorOpen());
}

}  // namespace
