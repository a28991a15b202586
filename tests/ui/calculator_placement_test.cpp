/*
 * Checks a pure geometry function: given a field's rectangle, a panel size and the usable area of
 * a screen, it returns the panel's top-left corner. One table drives the test, so a new case is
 * just a new row. The rows pin down the choice between below and above first at its exact
 * boundary, then at the screen's sides and on a second screen.
 */
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <ostream>

#include "ui/calculator_placement.h"

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, in the namespace of QPoint.
void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace {

constexpr QSize kPanel(137, 127);
constexpr QSize kField(148, 31);

// A 1024 x 768 screen with a 40-pixel taskbar at the bottom; a second screen to its right
// whose work area starts below a 30-pixel top bar.
constexpr QRect kScreen(0, 0, 1024, 728);
constexpr QRect kRightScreen(1024, 30, 1280, 994);

QRect Field(int x, int y, int width = kField.width()) {
    return {QPoint(x, y), QSize(width, kField.height())};
}

TEST(CalculatorPlacement, NearEachEdge) {
    // For Field(400, 300) the right edge is 400 + 148 = 548, so x is 548 - 137 = 411 and y is 300
    // + 31 = 331. At y 570 the panel ends at 601 + 127 = 728, exactly the screen's height; one
    // pixel lower it flips to 571 - 127 = 444.
    const struct {
        const char* name;
        QRect field;
        QRect available;
        QPoint expected;
    } rows[] = {
        {"below_right_edges_aligned", Field(400, 300), kScreen, {411, 331}},
        {"below_when_it_just_fits", Field(400, 570), kScreen, {411, 601}},
        {"above_near_the_bottom", Field(400, 571), kScreen, {411, 444}},
        {"above_at_the_very_bottom", Field(400, 697), kScreen, {411, 570}},
        {"below_near_the_top", Field(400, 0), kScreen, {411, 31}},
        {"left_edges_aligned_for_a_narrow_field", Field(10, 300, 100), kScreen, {10, 331}},
        {"moved_in_at_the_left", Field(-100, 300), kScreen, {0, 331}},
        {"moved_in_at_the_right", Field(950, 300), kScreen, {887, 331}},
        {"bottom_right_corner", Field(950, 697), kScreen, {887, 570}},
        {"bottom_left_corner", Field(-100, 697), kScreen, {0, 570}},
        {"second_screen", Field(1500, 500), kRightScreen, {1511, 531}},
        {"second_screen_left_edge", Field(1000, 500), kRightScreen, {1024, 531}},
        {"second_screen_top_bar", Field(1500, 30), kRightScreen, {1511, 61}},
        // Neither side fits: the side with more room wins.
        {"short_screen_more_room_below", Field(400, 40), QRect(0, 0, 1024, 160), {411, 71}},
        {"short_screen_more_room_above", Field(400, 100), QRect(0, 0, 1024, 160), {411, -27}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CalculatorPlacement(row.field, kPanel, row.available), row.expected);
    }
}

}  // namespace
