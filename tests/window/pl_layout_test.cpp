/*
 * Checks the window as it stands on opening, before any amount is typed: its size and caption,
 * where each named component sits, which siblings lie above which, how Tab moves the focus, and
 * which parts are visible. Components are found either by object name or through the window's own
 * members and arrays. The stacking tests read the child list of EPanel1, in which Qt keeps sibling
 * widgets from bottom to top. Only the focus test sends keys; the others just read state.
 */
#include <QLineEdit>
#include <QRect>
#include "tests/support/window_fixture.h"
#include "ui/picture.h"
#include "ui/tepanel.h"
#include "varnel_version.h"

namespace {

using LayoutTest = WindowTest;

// Equal minimum and maximum sizes are what keep the user from resizing the window, so all three
// sizes have to change together.
TEST_F(LayoutTest, FixedClientAreaAndCaption) {
    EXPECT_EQ(window->size(), QSize(840, 628));
    EXPECT_EQ(window->minimumSize(), QSize(840, 628));
    EXPECT_EQ(window->maximumSize(), QSize(840, 628));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The run of spaces belongs to the expected caption, and the rate is written with a decimal
    // comma.
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Varnel " VARNEL_VERSION " (freeware)                             "
                             "Konverzný kurz = 30,1260 Sk/EUR "));
}

TEST_F(LayoutTest, EveryComponentAtItsRectangle) {
    // Positions are relative to each component's parent. The panel heights, 558 and 70, add up to
    // the window's 628. A picture and its overlay share one rectangle, as S5000 and k5000 do, so
    // moving one means moving the other. Shape1 and Shape2 have the size of ESk and EEur but sit 2
    // pixels further right and down, which leaves a strip showing as the shadow.
    const struct {
        const char* name;
        QRect rect;
    } rows[] = {
        {"EPanel1", {0, 0, 840, 558}},  {"Panel1", {0, 558, 840, 70}},
        {"S5000", {242, 458, 164, 82}}, {"k5000", {242, 458, 164, 82}},
        {"S1000", {248, 377, 158, 79}}, {"S500", {254, 299, 152, 76}},
        {"S200", {260, 224, 146, 73}},  {"S100", {266, 152, 140, 70}},
        {"S50", {272, 83, 134, 67}},    {"S20", {278, 18, 128, 64}},
        {"k20", {278, 18, 128, 64}},    {"s10", {26, 487, 53, 53}},
        {"s5", {26, 425, 50, 50}},      {"s2", {26, 368, 46, 46}},
        {"s1", {26, 308, 42, 42}},      {"s050", {25, 250, 38, 38}},
        {"k05", {25, 250, 38, 38}},     {"e500", {663, 459, 160, 82}},
        {"e200", {670, 377, 153, 82}},  {"e100", {676, 295, 147, 82}},
        {"e50", {683, 218, 140, 77}},   {"e20", {690, 147, 133, 72}},
        {"e10", {696, 80, 127, 67}},    {"e5", {703, 18, 120, 62}},
        {"u5", {703, 18, 120, 62}},     {"e2", {459, 487, 52, 53}},
        {"e1", {460, 428, 46, 47}},     {"e05", {460, 365, 48, 49}},
        {"e02", {460, 305, 44, 45}},    {"e01", {460, 250, 40, 41}},
        {"e005", {460, 196, 42, 42}},   {"e002", {460, 142, 38, 38}},
        {"e001", {460, 95, 32, 32}},    {"u001", {460, 95, 32, 32}},
        {"l1", {176, 458, 60, 16}},     {"l7", {205, 18, 60, 16}},
        {"l8", {82, 506, 69, 16}},      {"l12", {69, 264, 69, 16}},
        {"le1", {597, 459, 60, 16}},    {"le7", {634, 18, 60, 16}},
        {"le8", {517, 506, 69, 16}},    {"le15", {498, 102, 69, 16}},
        {"l0", {25, 224, 69, 16}},      {"BSk", {149, 57, 26, 26}},
        {"BEur", {584, 57, 26, 26}},    {"Image3", {130, 190, 440, 10}},
        {"Shape1", {27, 20, 148, 31}},  {"Shape2", {462, 20, 148, 31}},
        {"ESk", {25, 18, 148, 31}},     {"EEur", {460, 18, 148, 31}},
        {"RG", {25, 117, 148, 47}},     {"EClip", {25, 170, 64, 21}},
        {"Image1", {8, 8, 55, 55}},     {"Image2", {299, 10, 66, 55}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The lookup goes by object name and finds hidden widgets too, so EClip and the overlays
        // can be measured while they are not shown.
        auto* widget = window->findChild<QWidget*>(QLatin1String(row.name));
        // A missing component ends the whole test here, because the next line dereferences the
        // pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), row.rect);
    }
    for (const char* name : {"Label1", "Label2", "Label3", "LL", "Label4", "Label5", "Label6",
                             "Label7", "Label8", "Label9"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(window->findChild<QLabel*>(QLatin1String(name)), nullptr);
    }
    // Only the top left corner is compared for these two labels, not their size.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("Label1"))->pos(), QPoint(181, 21));
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("LL"))->pos(), QPoint(82, 38));
}

TEST_F(LayoutTest, OverlaysLieOverPicturesAndLabelsOverBoth) {
    const QObjectList& stack = window->EPanel1->children();
    // A higher index means nearer the viewer. The cast is needed only because the list holds
    // non-const pointers; nothing is modified.
    auto z = [&stack](const QWidget* w) { return stack.indexOf(const_cast<QWidget*>(w)); };
    // One index stands for the same denomination in the picture, overlay and label arrays, so
    // their orders must match.
    for (std::size_t i = 0; i < window->SkPictures.size(); ++i) {
        SCOPED_TRACE(window->SkPictures[i]->objectName().toStdString());
        EXPECT_LT(z(window->SkPictures[i]), z(window->SkOverlays[i]));
        EXPECT_LT(z(window->SkPictures[i]), z(window->SkLabels[i]));
    }
    for (std::size_t i = 0; i < window->EurPictures.size(); ++i) {
        SCOPED_TRACE(window->EurPictures[i]->objectName().toStdString());
        EXPECT_LT(z(window->EurPictures[i]), z(window->EurOverlays[i]));
        EXPECT_LT(z(window->EurPictures[i]), z(window->EurLabels[i]));
    }
    // The fields lie above their grey shadows.
    EXPECT_LT(z(window->findChild<QWidget*>(QStringLiteral("Shape1"))), z(window->ESk));
    EXPECT_LT(z(window->findChild<QWidget*>(QStringLiteral("Shape2"))), z(window->EEur));
}

// The panel paints its pictures beneath its other components, so no component may lie under a
// picture it meets.
TEST_F(LayoutTest, NothingLiesUnderAPictureItMeets) {
    const QObjectList& stack = window->EPanel1->children();
    for (qsizetype below = 0; below < stack.size(); ++below) {
        auto* widget = qobject_cast<QWidget*>(stack[below]);
        // Pictures are skipped as the lower partner, since overlays are TImage as well and cover
        // their pictures on purpose. Children that are not widgets have no geometry to compare.
        if (widget == nullptr || qobject_cast<TImage*>(widget) != nullptr) {
            continue;
        }
        // Starting just after the lower widget visits only the siblings stacked above it.
        for (qsizetype above = below + 1; above < stack.size(); ++above) {
            auto* picture = qobject_cast<TImage*>(stack[above]);
            // Image3 is exempt from the rule. For other pictures, visibility plays no part: l1
            // covers x 176 to 235 and S5000 starts at 242, so that pair passes in either stacking
            // order.
            if (picture != nullptr && picture != window->Image3) {
                EXPECT_FALSE(picture->geometry().intersects(widget->geometry()))
                    << widget->objectName().toStdString() << " under "
                    << picture->objectName().toStdString();
            }
        }
    }
}

TEST_F(LayoutTest, FocusStartsInSkAndTabCyclesBetweenTheFields) {
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->EEur);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->ESk);
    // With two stops in the cycle, going backwards from ESk wraps round to EEur, the same field
    // that Tab would reach.
    Key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), window->EEur);
}

TEST_F(LayoutTest, StartsInTheAllColourState) {
    // No visible overlay means that every picture shows in colour, which is the state for an
    // amount of zero.
    EXPECT_TRUE(VisibleOverlays(true).isEmpty());
    EXPECT_TRUE(VisibleOverlays(false).isEmpty());
    EXPECT_TRUE(VisibleLabels().isEmpty());
    EXPECT_EQ(window->l0->text(), QString());
    // The remainder label is empty but not hidden, unlike the count labels.
    EXPECT_TRUE(window->l0->isVisible());
    EXPECT_FALSE(window->Image3->isVisible());
    EXPECT_FALSE(window->EClip->isVisible());
    EXPECT_EQ(window->ESk->text(), QStringLiteral("0"));
    // The displayed text is compared here because it can read 0,00 while the field's own text is
    // empty.
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("0,00"));
    EXPECT_TRUE(reports.isEmpty());
}

}  // namespace
