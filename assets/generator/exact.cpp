/*
 * Sets pixels directly, without a painter, where a picture has to come out exactly as laid down.
 * DrawTile computes grey levels column by column, and DrawCopyGlyph turns a map of letters into
 * palette indices. MakeOverlay instead takes a finished colour picture and derives a paler grey
 * one of the same pixel size.
 */
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/generator/pictures.h"

QImage DrawTile() {
    constexpr int kWidth = 440;
    constexpr int kHeight = 10;
    // The dotted line between the Sk and the EUR half of the window.
    constexpr std::array<int, 13> kSeparator{164, 154, 144, 133, 123, 133, 153,
                                             174, 192, 208, 223, 239, 255};
    QImage tile(kWidth, kHeight, QImage::Format_Grayscale8);
    tile.fill(255);
    // Only the even rows are drawn; the odd ones keep the white fill, as do columns 0 to 138.
    for (int y = 0; y < kHeight; y += 2) {
        uchar* line = tile.scanLine(y);
        for (int x = 139; x <= 426; ++x) {
            // One level darker about every 6.4 columns; the clamp keeps the last columns at 210.
            const long level = std::lround(254.0 - (x - 139) / 6.4);
            // Column 139 gets 254. Column 426 would get 254 - 287 / 6.4 = 209.2, rounded to 209,
            // which the clamp lifts to 210.
            line[x] = static_cast<uchar>(std::max(210L, level));
        }
        for (int i = 0; i < static_cast<int>(kSeparator.size()); ++i) {
            // The 13 values fill columns 427 to 439, the last of the tile, so the array cannot
            // grow without moving the start.
            line[427 + i] = static_cast<uchar>(kSeparator[static_cast<std::size_t>(i)]);
        }
    }
    return tile;
}

QImage DrawCopyGlyph() {
    // . silver, K black, W white, R red, Y yellow, G green, B blue.
    constexpr std::array<const char*, 16> kRows{
        "...K............", "..KRKWWWWWWWWWW.", "...KYKWWBBBBBBWK", "....KYKWWWWWWWWK",
        ".....KYKWBBBBBWK", "...KKKKYKWWWWWWK", "KKKWWWKKYKWBBBWK", "GKWWKKKKKKKWWWWK",
        "GKWWWWWWWWWKWBWK", "GKWWWWKKKKKYKWWK", "GKWWWWWWWKWKKWWK", "GKWWWWKKKWWWWKWK",
        "GKKWWWWWKWBBBBWK", "KK.KKKKKWWWWWWWK", ".....WWWWWWWWWWK", "......KKKKKKKKKK"};
    // The standard 16-colour palette; the glyph uses silver (7) as its transparent colour.
    const QList<QRgb> palette{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    QImage glyph(16, 16, QImage::Format_Indexed8);
    // The table has to be in place before setPixel, which rejects an index that has no colour.
    glyph.setColorTable(palette);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            int index = 7;
            // Each row string must hold 16 characters, as x is not checked against its length. A
            // letter without a case becomes silver.
            switch (kRows[static_cast<std::size_t>(y)][x]) {
                case 'K':
                    index = 0;
                    break;
                case 'R':
                    index = 9;
                    break;
                case 'G':
                    index = 10;
                    break;
                case 'Y':
                    index = 11;
                    break;
                case 'B':
                    index = 12;
                    break;
                case 'W':
                    index = 15;
                    break;
                default:
                    break;
            }
            glyph.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return glyph;
}

QImage MakeOverlay(const QImage& colour, double strength) {
    // RGB32 makes each pixel one QRgb, which the cast of the scan line below relies on.
    const QImage source = colour.convertToFormat(QImage::Format_RGB32);
    QImage overlay(source.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = overlay.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const double luminance =
                0.299 * qRed(in[x]) + 0.587 * qGreen(in[x]) + 0.114 * qBlue(in[x]);
            // With strength 0.5 a luminance of 55 becomes 255 - 0.5 * 200 = 155, while white stays
            // 255. Strength must lie in 0..1, or the result can leave the range of a byte.
            out[x] = static_cast<uchar>(std::lround(255.0 - strength * (255.0 - luminance)));
        }
    }
    return overlay;
}
