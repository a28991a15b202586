/*
 * Checks the tile grid that covers a panel and the position of a centred caption, using sizes and
 * points alone with nothing painted. DrawTiles turns an alignment, two reference points and two
 * sizes into a first tile plus column and row counts, and TilePositions expands that grid into one
 * point per tile. A table pins exact grids, including empty and negative inputs, while a sweep
 * checks the general rules that any grid must meet. All coordinates are relative to the panel's
 * top left corner.
 */
#include "ui/tiling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr QSize kStrip(440, 10);  // the window's background tile
// Not a whole number of tiles either way: two columns span 880 and 56 rows span 560, so alignment
// to the far edges moves the first tile to -40 and -2.
constexpr QSize kPanel(840, 558);
constexpr QSize kForm(840, 628);

// Grids are compared as this text so that a failure prints readable numbers. The picture size is
// not part of it.
std::string Show(const TTileGrid& grid) {
    return "first (" + std::to_string(grid.first.x()) + ", " + std::to_string(grid.first.y()) +
           "), " + std::to_string(grid.columns) + " x " + std::to_string(grid.rows);
}

struct TGridCase {
    const char* name;
    TTileAlignMent alignment;
    // Left and top alignment put a grid line at minus this point: 25 with tiles 10 high gives a
    // line at -25, hence also at -5, where the first row starts.
    QPoint origin;
    // Right and bottom alignment put a grid line here. For a panel at (100, 25) in an 840 x 628
    // form it is (740, 603).
    QPoint farCorner;
    QSize picture;
    QSize panel;
    QPoint first;
    // Counted from first, not from the panel's edge: starting at -140, 980 pixels need three tiles
    // of 440. An empty picture or a panel without width gives zero for both counts.
    int columns;
    int rows;
};

// The panel of the window sits at the form's client origin, so origin is (0, 0) and the far corner
// is the form's client size; a panel without a form uses its own client size.
const TGridCase kGridCases[] = {
    {"owned_top_left",
     TTileAlignMent::taTopLeft,
     {0, 0},
     {840, 628},
     kStrip,
     kPanel,
     {0, 0},
     2,
     56},
    {"owned_top_right",
     TTileAlignMent::taTopRight,
     {0, 0},
     {840, 628},
     kStrip,
     kPanel,
     {-40, 0},
     2,
     56},
    {"owned_bottom_left_aligns_to_form_bottom_628",
     TTileAlignMent::taBottomLeft,
     {0, 0},
     {840, 628},
     kStrip,
     kPanel,
     {0, -2},
     2,
     56},
    {"owned_bottom_right",
     TTileAlignMent::taBottomRight,
     {0, 0},
     {840, 628},
     kStrip,
     kPanel,
     {-40, -2},
     2,
     56},
    {"owned_at_100_25_top_left",
     TTileAlignMent::taTopLeft,
     {100, 25},
     {740, 603},
     kStrip,
     kPanel,
     {-100, -5},
     3,
     57},
    {"owned_at_100_25_absolute_show",
     TTileAlignMent::taTopLeft,
     {0, 0},
     {740, 603},
     kStrip,
     kPanel,
     {0, 0},
     2,
     56},
    {"absolute_show_right_still_follows_form_edge",
     TTileAlignMent::taTopRight,
     {0, 0},
     {740, 603},
     kStrip,
     kPanel,
     {-140, 0},
     3,
     56},
    {"not_owned_top_left",
     TTileAlignMent::taTopLeft,
     {0, 0},
     {840, 558},
     kStrip,
     kPanel,
     {0, 0},
     2,
     56},
    {"not_owned_top_right",
     TTileAlignMent::taTopRight,
     {0, 0},
     {840, 558},
     kStrip,
     kPanel,
     {-40, 0},
     2,
     56},
    {"not_owned_bottom_left_last_row_ends_at_558",
     TTileAlignMent::taBottomLeft,
     {0, 0},
     {840, 558},
     kStrip,
     kPanel,
     {0, -2},
     2,
     56},
    {"not_owned_880_wide_top_right_starts_at_0",
     TTileAlignMent::taTopRight,
     {0, 0},
     {880, 558},
     kStrip,
     {880, 558},
     {0, 0},
     2,
     56},
    {"origin_left_of_form_starts_one_tile_out",
     TTileAlignMent::taTopLeft,
     {-3, -3},
     {837, 625},
     {10, 10},
     {20, 20},
     {-7, -7},
     3,
     3},
    {"origin_on_negative_grid_line",
     TTileAlignMent::taTopLeft,
     {-20, -10},
     {860, 638},
     {10, 10},
     {20, 20},
     {0, 0},
     2,
     2},
    {"far_corner_above_left_of_panel",
     TTileAlignMent::taBottomRight,
     {0, 0},
     {-3, -25},
     {10, 10},
     {20, 20},
     {-3, -5},
     3,
     3},
    {"far_corner_on_negative_grid_line",
     TTileAlignMent::taBottomRight,
     {0, 0},
     {-30, -20},
     {10, 10},
     {20, 20},
     {0, 0},
     2,
     2},
    {"bottom_with_offset_origin_keeps_extra_row",
     TTileAlignMent::taBottomLeft,
     {0, 5},
     {20, 8},
     {10, 10},
     {20, 20},
     {0, -12},
     2,
     4},
    {"empty_picture", TTileAlignMent::taTopLeft, {0, 0}, {840, 628}, {0, 0}, kPanel, {0, 0}, 0, 0},
    {"picture_without_height",
     TTileAlignMent::taTopLeft,
     {0, 0},
     {840, 628},
     {440, 0},
     kPanel,
     {0, 0},
     0,
     0},
    {"panel_without_width",
     TTileAlignMent::taTopLeft,
     {0, 0},
     {0, 558},
     kStrip,
     {0, 558},
     {0, 0},
     0,
     0},
};

TEST(DrawTiles, Cases) {
    for (const TGridCase& c : kGridCases) {
        SCOPED_TRACE(c.name);
        const TTileGrid grid = DrawTiles(c.alignment, c.origin, c.farCorner, c.picture, c.panel);
        EXPECT_EQ(Show(grid), Show(TTileGrid{c.first, c.picture, c.columns, c.rows}));
    }
}

TEST(DrawTiles, WindowBackgroundHas112TilesInRowOrder) {
    const auto positions =
        TilePositions(DrawTiles(TTileAlignMent::taTopLeft, {0, 0}, {840, 628}, kStrip, kPanel));
    // Two columns times 56 rows. Stops the test on a mismatch, because the lines below index into
    // the result.
    ASSERT_EQ(positions.size(), 112u);
    EXPECT_EQ(positions[0], QPoint(0, 0));
    EXPECT_EQ(positions[1], QPoint(440, 0));
    EXPECT_EQ(positions[2], QPoint(0, 10));
    EXPECT_EQ(positions.back(), QPoint(440, 550));
}

// For a positive d the result is in 0 to d - 1, whereas % alone keeps the sign of n: for -3 and 7
// it goes -3, 4, 4.
std::int64_t Mod(std::int64_t n, std::int64_t d) {
    return ((n % d) + d) % d;
}

// Slow statement of what a grid must be, checked over origins and far corners on both sides of the
// panel: it covers the panel without a gap, has no tile wholly right of or below the panel, and its
// grid lines lie where the alignment puts them.
TEST(DrawTiles, CoversPanelWithLinesWhereAligned) {
    // The sides differ so that swapped axes show up, and the panel is no whole number of tiles in
    // either direction. The loop steps 3 and 4 share no factor with 7 or 5, so every offset within
    // a tile occurs.
    const QSize tile(7, 5);
    const QSize panel(30, 19);
    const TTileAlignMent alignments[] = {TTileAlignMent::taTopLeft, TTileAlignMent::taTopRight,
                                         TTileAlignMent::taBottomLeft,
                                         TTileAlignMent::taBottomRight};
    for (const TTileAlignMent alignment : alignments) {
        const bool right =
            alignment == TTileAlignMent::taTopRight || alignment == TTileAlignMent::taBottomRight;
        const bool bottom =
            alignment == TTileAlignMent::taBottomLeft || alignment == TTileAlignMent::taBottomRight;
        for (int near = -40; near <= 40; near += 3) {
            for (int far = -45; far <= 80; far += 4) {
                SCOPED_TRACE(std::to_string(static_cast<int>(alignment)) + " near " +
                             std::to_string(near) + " far " + std::to_string(far));
                const TTileGrid grid = DrawTiles(alignment, {near, near}, {far, far}, tile, panel);
                // There is no lower bound, since a grid may begin with a row wholly above the
                // panel, as the table's case starting at -12 with tiles 10 high does.
                EXPECT_LE(grid.first.x(), 0);
                EXPECT_LE(grid.first.y(), 0);
                EXPECT_GE(grid.first.x() + grid.columns * tile.width(), panel.width());
                EXPECT_GE(grid.first.y() + grid.rows * tile.height(), panel.height());
                // Together with the coverage checks this fixes the far end: the last column and
                // row start inside the panel and reach or pass its edge.
                EXPECT_LT(grid.first.x() + (grid.columns - 1) * tile.width(), panel.width());
                EXPECT_LT(grid.first.y() + (grid.rows - 1) * tile.height(), panel.height());
                // The distance from the first tile to the aligned line must be a whole number of
                // tiles. With left alignment and near -40 the line is at 40, so -2 qualifies,
                // being six tiles of 7 away.
                EXPECT_EQ(Mod(grid.first.x() - (right ? far : -near), tile.width()), 0);
                EXPECT_EQ(Mod(grid.first.y() - (bottom ? far : -near), tile.height()), 0);
            }
        }
    }
}

// Text larger than the panel gives a negative slack, where truncating and flooring differ: 100 -
// 107 = -7 halves to -3, not -4, and 10 - 13 = -3 halves to -1, not -2.
TEST(CentredCaptionPos, HalvingsTruncateTowardZero) {
    struct {
        const char* name;
        QSize panel;
        QSize text;
        QPoint expected;
    } const cases[] = {
        {"fits", {100, 40}, {30, 13}, {35, 13}},
        {"odd_slack_rounds_down", {101, 40}, {30, 13}, {35, 13}},
        {"seven_wider_starts_at_minus_3", {100, 40}, {107, 13}, {-3, 13}},
        {"taller_than_panel", {100, 10}, {30, 13}, {35, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CentredCaptionPos(c.panel, c.text), c.expected);
    }
}

}  // namespace
