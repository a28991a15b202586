#pragma once

#include <QPoint>
#include <QSize>
#include <cstdint>
#include <vector>

// Which corner of the area anchors the grid of background tiles.
enum class TTileAlignMent : std::uint8_t { taTopLeft, taTopRight, taBottomLeft, taBottomRight };

// A grid of equal tiles: the first tile's top-left corner in panel coordinates, the tile size
// (which is also the step between tiles) and how many columns and rows reach into the panel.
struct TTileGrid {
    QPoint first;
    QSize tile;
    int columns = 0;
    int rows = 0;

    bool operator==(const TTileGrid&) const = default;
};

// The tiles that cover a panel of size panel with a picture of size picture.
// origin: the panel's client origin in the coordinates the grid is laid out in (the owner form's
// client area, or (0, 0) for the panel's own); farCorner: the bottom-right corner of that area in
// the panel's coordinates. Left and top grids put a grid line at every multiple of the tile size
// from origin; right and bottom grids put one on farCorner's x and y. The first tile starts at or
// left of (above) the panel's edge, so no strip of the panel is left uncovered. An empty picture
// gives no tiles.
TTileGrid DrawTiles(TTileAlignMent alignment, QPoint origin, QPoint farCorner, QSize picture,
                    QSize panel);

// The tiles' top-left corners, rows from top to bottom, each row from left to right.
std::vector<QPoint> TilePositions(const TTileGrid& grid);

// Where a caption of size text is written so that it is centred on a panel of size panel, each
// halving truncated toward zero (a caption 7 px wider than the panel starts at x = -3).
QPoint CentredCaptionPos(QSize panel, QSize text);
