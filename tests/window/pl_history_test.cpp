#include <utility>
#include <vector>

#include "tests/support/window_fixture.h"
#include "ui/speed_button.h"
#include "ui/tepanel.h"

namespace {

// What a picture click changes: both fields, the focus and the breakdown.
struct TShown {
    QString Sk;
    QString Eur;
    QString Focus;
    QString Selected;
    QStringList Overlays;
    QStringList Labels;
    QString Remainder;

    bool operator==(const TShown&) const = default;
};

void PrintTo(const TShown& shown, std::ostream* out) {
    *out << "ESk \"" << Plain(shown.Sk).toStdString() << "\", EEur \""
         << Plain(shown.Eur).toStdString() << "\", focus " << shown.Focus.toStdString()
         << ", selected \"" << Plain(shown.Selected).toStdString() << "\", overlays "
         << shown.Overlays.join(u' ').toStdString() << ", labels "
         << shown.Labels.join(u' ').toStdString() << ", l0 \""
         << Plain(shown.Remainder).toStdString() << "\"";
}

class PictureHistoryTest : public WindowTest {
protected:
    void ClickPicture(const char* name, bool shift = false) {
        const QRect where = window->findChild<TImage*>(QLatin1String(name))->geometry();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton,
                          shift ? Qt::ShiftModifier : Qt::NoModifier, where.center());
    }

    static void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }

    TShown Shown() const {
        QWidget* focus = QApplication::focusWidget();
        const auto* field = qobject_cast<QLineEdit*>(focus);
        return {window->ESk->text(),
                window->EEur->text(),
                focus ? focus->objectName() : QString(),
                field ? field->selectedText() : QString(),
                VisibleOverlays(true) + VisibleOverlays(false),
                VisibleLabels(),
                window->l0->text()};
    }
};

// 2 x 5 000, 3 x 1 000, 500 and 4 x 20 Sk, with the 5 EUR note clicked by mistake after the
// first two notes and taken back: 13 580 Sk exactly, not 13 579,99999987.
TEST_F(PictureHistoryTest, EnvelopeWithASlipTakenBackEndsAtTheExactSum) {
    const struct {
        const char* name;
        bool byUndo;
    } rows[] = {{"shift_click", false}, {"ctrl_z", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        window = std::make_unique<TPl>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ClickPicture("S5000");
        ClickPicture("S1000");
        const TShown beforeSlip = Shown();
        ClickPicture("e5");
        if (row.byUndo) {
            Undo();
        } else {
            ClickPicture("e5", true);
        }
        EXPECT_EQ(Shown(), beforeSlip);
        for (const char* note : {"S5000", "S1000", "S1000", "S500", "S20", "S20", "S20", "S20"}) {
            ClickPicture(note);
        }
        EXPECT_EQ(Plain(window->ESk->text()), QStringLiteral("13 580"));
        EXPECT_EQ(Plain(window->EEur->DisplayText()), QStringLiteral("450,77"));
        EXPECT_EQ(beeps, 0);
    }
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PictureHistoryTest, ShiftClickTakesBackOnlyTheClickJustMade) {
    struct TStep {
        const char* picture;
        bool shift;
    };
    const struct {
        const char* name;
        const char* typedFirst;  // into ESk, which has the focus
        std::vector<TStep> clicks;
        const char* typedBetween;  // into the focused field before the Shift+click, if any
        TStep takeBack;
        bool exact;  // the state before the last plain click comes back
        const char* sk;
    } rows[] = {
        {"sk_note", "", {{"S500", false}}, nullptr, {"S500", true}, true, "0"},
        {"eur_note_onto_typed_sk", "100,5", {{"e5", false}}, nullptr, {"e5", true}, true, "100,5"},
        {"after_mixed_clicks",
         "",
         {{"e2", false}, {"s10", false}, {"e001", false}},
         nullptr,
         {"e001", true},
         true,
         "70,252"},
        // Not the picture just clicked: counted away as usual, from the Sk amount.
        {"another_picture",
         "",
         {{"S1000", false}, {"S500", false}},
         nullptr,
         {"S1000", true},
         false,
         "500"},
        // The amount typed since the click is not thrown away.
        {"typed_between", "", {{"S500", false}}, "600", {"S500", true}, false, "100"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClickInto(window->ESk);
        Retype(*row.typedFirst ? QString::fromUtf8(row.typedFirst) : QStringLiteral("0"));
        TShown before;
        for (const TStep& click : row.clicks) {
            before = Shown();
            ClickPicture(click.picture, click.shift);
        }
        if (row.typedBetween) {
            Retype(QString::fromUtf8(row.typedBetween));
        }
        ClickPicture(row.takeBack.picture, row.takeBack.shift);
        if (row.exact) {
            EXPECT_EQ(Shown(), before);
        }
        EXPECT_EQ(Plain(window->ESk->text()), QString::fromUtf8(row.sk));
    }
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(reports.isEmpty());
}

// Each Ctrl+Z goes one picture click back to what was there just before it, whatever currency
// it counted, past a click that was refused; Ctrl+Shift+Z and Ctrl+Y go forward again.
TEST_F(PictureHistoryTest, UndoAndRedoWalkTheClicksInOrder) {
    std::vector<std::pair<TShown, TShown>> clicks;  // before and after each counted click
    const auto count = [&](const char* picture) {
        const TShown before = Shown();
        ClickPicture(picture);
        clicks.emplace_back(before, Shown());
    };
    count("S1000");
    count("e5");
    ClickPicture("S5000", true);  // below zero: refused, though the focus moved to ESk
    EXPECT_EQ(beeps, 1);
    count("e2");
    count("s050");

    for (auto click = clicks.rbegin(); click != clicks.rend(); ++click) {
        Undo();
        EXPECT_EQ(Shown(), click->first);
    }
    Undo();
    EXPECT_EQ(Shown(), clicks.front().first);
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        if (i % 2 == 0) {
            Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            Key(Qt::Key_Y, Qt::ControlModifier);
        }
        EXPECT_EQ(Shown(), clicks[i].second);
    }
    // A new click after undoing leaves nothing to redo.
    Undo();
    ClickPicture("e1");
    const TShown afterNewClick = Shown();
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Shown(), afterNewClick);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PictureHistoryTest, TypingKeepsItsOwnUndoBetweenClicks) {
    ClickPicture("S100");
    const TShown afterFirst = Shown();
    Type(QStringLiteral("5"));  // replaces the selected 100
    const TShown typed = Shown();
    ClickPicture("S20");
    EXPECT_EQ(Plain(window->ESk->text()), QStringLiteral("25"));
    Undo();  // the click
    EXPECT_EQ(Shown(), typed);
    Undo();  // the typing, as the field undoes it, with EUR following
    EXPECT_EQ(Plain(window->ESk->text()), QStringLiteral("100"));
    EXPECT_EQ(window->EEur->text(), afterFirst.Eur);
    Undo();  // the first click
    EXPECT_EQ(window->ESk->text(), QStringLiteral("0"));
    EXPECT_EQ(window->EEur->text(), QString());

    // Typing in a field undoes the typing first, click or not.
    Retype(QStringLiteral("12"));
    ClickPicture("S20");
    Type(QStringLiteral("34"));
    Undo();
    EXPECT_EQ(window->ESk->text(), QStringLiteral("3"));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PictureHistoryTest, UndoReachesClicksFromAnywhereButNeverThrowsTypingAway) {
    ClickPicture("S100");
    const TShown afterClick = Shown();
    // The copy button leaves the focus on the panel; Ctrl+Z still takes the click back.
    QTest::mouseClick(window->BSk, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), window->EPanel1);
    Undo();
    EXPECT_EQ(window->ESk->text(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Shown(), afterClick);

    // An amount typed into the other field and left there: the clicks before it are gone.
    ClickInto(window->EEur);
    Retype(QStringLiteral("7"));
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->ESk);
    const TShown typed = Shown();
    Undo();
    EXPECT_EQ(Shown(), typed);
    EXPECT_EQ(Plain(window->EEur->DisplayText()), QStringLiteral("7,00"));
    EXPECT_TRUE(reports.isEmpty());
}

// Two ways the history used to break. A pop-up calculator opened and cancelled changes no
// amount, so the click before it is still Ctrl+Z's; and a Ctrl+Z with nothing left to undo
// keeps the click it undid for Ctrl+Y.
TEST_F(PictureHistoryTest, HistoryOutlivesACancelledCalculatorAndAnIdleUndo) {
    ClickInto(window->EEur);
    Retype(QStringLiteral("5000,50"));
    ClickPicture("s050");
    ClickInto(window->EEur);
    Key(Qt::Key_Down, Qt::AltModifier);
    Key(Qt::Key_Escape);
    Undo();
    EXPECT_EQ(Plain(window->ESk->DisplayText()), QStringLiteral("150 645,06"));
    EXPECT_EQ(Plain(window->EEur->DisplayText()), QStringLiteral("5 000,50"));

    window = std::make_unique<TPl>();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ClickPicture("S1000");
    ClickPicture("e5");
    ClickInto(window->EEur);
    Retype(QStringLiteral("5000,50"));
    Key(Qt::Key_Tab);  // left and entered again: the field has nothing of its own to undo
    ClickInto(window->EEur);
    ClickPicture("e2", true);
    EXPECT_EQ(Plain(window->EEur->DisplayText()), QStringLiteral("4 998,50"));
    Undo();
    EXPECT_EQ(Plain(window->EEur->DisplayText()), QStringLiteral("5 000,50"));
    Undo();  // nothing left to undo: the clicks before the typing are gone
    EXPECT_EQ(Plain(window->EEur->DisplayText()), QStringLiteral("5 000,50"));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Plain(window->EEur->DisplayText()), QStringLiteral("4 998,50"));
    EXPECT_TRUE(reports.isEmpty());
}

}  // namespace
