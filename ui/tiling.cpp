#include "ui/tiling.h"

#include <algorithm>

namespace {
// Integer division rounding toward minus infinity and the remainder that goes with it (always in
// [0, d)). The classic grid arithmetic truncates toward zero, which gives the same results for
// non-negative operands; for negative ones truncation would start a left or top grid inside the
// panel (origin -3, tile 10 gives a first row at y = 3) and leave the strip before it bare, so the
// grid starts one tile further out instead.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}

std::int64_t FloorMod(std::int64_t n, std::int64_t d) {
    return n - d * FloorDiv(n, d);
}

// First grid line at or before 0 along one axis. near: the coordinate of the grid's origin;
// far: the far edge, used when the grid is anchored there.
std::int64_t FirstLine(std::int64_t near, std::int64_t far, std::int64_t step, bool anchoredFar) {
    std::int64_t first = -FloorMod(near, step);
    if (anchoredFar) {
        const std::int64_t t = far - first;
        if (FloorMod(t, step) != 0) {
            first = far - step * (FloorDiv(t, step) + 1);
        }
    }
    return first;
}

// How many tiles starting at first with the given step reach into [0, length).
int Count(std::int64_t first, std::int64_t step, std::int64_t length) {
    if (first >= length) {
        return 0;
    }
    return static_cast<int>((length - first + step - 1) / step);
}
}  // namespace

TTileGrid DrawTiles(TTileAlignMent alignment, QPoint origin, QPoint farCorner, QSize picture,
                    QSize panel) {
    TTileGrid grid;
    grid.tile = picture;
    const std::int64_t w = picture.width();
    const std::int64_t h = picture.height();
    if (w <= 0 || h <= 0) {
        return grid;
    }
    const bool bottom =
        alignment == TTileAlignMent::taBottomLeft || alignment == TTileAlignMent::taBottomRight;
    const bool right =
        alignment == TTileAlignMent::taTopRight || alignment == TTileAlignMent::taBottomRight;
    // Both first lines lie in (-2 * step, 0], so they fit an int.
    const std::int64_t y0 = FirstLine(origin.y(), farCorner.y(), h, bottom);
    const std::int64_t x0 = FirstLine(origin.x(), farCorner.x(), w, right);
    grid.first = QPoint(static_cast<int>(x0), static_cast<int>(y0));
    grid.columns = Count(x0, w, std::max(panel.width(), 0));
    grid.rows = Count(y0, h, std::max(panel.height(), 0));
    if (grid.columns == 0 || grid.rows == 0) {
        grid.columns = 0;
        grid.rows = 0;
    }
    return grid;
}

std::vector<QPoint> TilePositions(const TTileGrid& grid) {
    std::vector<QPoint> positions;
    positions.reserve(static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows));
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            positions.emplace_back(grid.first.x() + column * grid.tile.width(),
                                   grid.first.y() + row * grid.tile.height());
        }
    }
    return positions;
}

QPoint CentredCaptionPos(QSize panel, QSize text) {
    return {(panel.width() - text.width()) / 2, (panel.height() - text.height()) / 2};
}
