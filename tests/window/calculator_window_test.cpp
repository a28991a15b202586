#include <QClipboard>
#include <QGuiApplication>
#include "tests/support/window_fixture.h"
#include "ui/calculator_popup.h"

namespace {

using CalculatorWindowTest = WindowTest;

void AltDown() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
}

// A result too large for the breakdown fails in the window's change handler: reported once,
// and the field and the window go on working.
TEST_F(CalculatorWindowTest, HugeResultIsReportedOnceAndTheWindowRunsOn) {
    AltDown();
    ASSERT_TRUE(window->ESk->CalculatorOpen());
    Type(QStringLiteral("1000000*1000000000"));
    AltDown();
    EXPECT_EQ(reports, QStringList{QStringLiteral("Invalid floating point operation.")});
    EXPECT_FALSE(window->ESk->CalculatorOpen());
    EXPECT_FALSE(window->ESk->isReadOnly());
    EXPECT_EQ(window->ESk->text(),
              QStringLiteral("1 000 000 000 000 000").replace(u' ', kNoBreakSpace));
    EXPECT_EQ(window->ESk->selectedText(), window->ESk->text());
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);

    reports.clear();
    Retype(QStringLiteral("100"));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("3,32"));
    EXPECT_EQ(beeps, 0);
}

// Writing the result only after an unannounced 15-digit text left the other field and the
// breakdown showing the amount from before whenever the text came out the same.
TEST_F(CalculatorWindowTest, AcceptedResultRecalculatesTheOtherField) {
    Type(QStringLiteral("100"));
    ASSERT_EQ(window->EEur->DisplayText(), QStringLiteral("3,32"));
    AltDown();
    Type(QStringLiteral("5"));
    AltDown();
    EXPECT_EQ(window->ESk->text(), QStringLiteral("5"));
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("0,17"));
    EXPECT_FALSE(VisibleOverlays(true).contains(QStringLiteral("k5")));
    EXPECT_TRUE(VisibleOverlays(true).contains(QStringLiteral("k100")));

    // From the EUR field the conversion goes the other way.
    Key(Qt::Key_Tab);
    AltDown();
    Type(QStringLiteral("2*5"));
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(window->EEur->text(), QStringLiteral("10"));
    EXPECT_EQ(window->ESk->DisplayText(), QStringLiteral("301,26"));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(CalculatorWindowTest, LooksLikeTheWindow) {
    AltDown();
    const TCalculatorPopup* popup = window->ESk->Calculator();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->font().family(), window->font().family());
    EXPECT_EQ(popup->size(), QSize(137, 127));
    // Under the Sk field, right edges aligned.
    const QRect field(window->ESk->mapToGlobal(QPoint(0, 0)), window->ESk->size());
    EXPECT_EQ(popup->geometry().topRight(), field.bottomRight() + QPoint(0, 1));
}

}  // namespace
