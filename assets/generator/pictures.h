#pragma once

#include <QImage>

#include "assets/catalogue.h"

// The painters of the built-in pictures. Each returns a new picture of the catalogue's size
// times scale, the same drawing in scale x scale pixels for each of the catalogue's; colour
// pictures are Format_RGB32, greyscale ones Format_Grayscale8.

QImage DrawSkNote(const TPictureEntry& entry, int scale);
QImage DrawEurNote(const TPictureEntry& entry, int scale);

// The value side of a coin on a white square.
QImage DrawCoin(const TPictureEntry& entry, int scale);

// The 1 EUR coin face filling a transparent square of the given size (Format_ARGB32).
QImage DrawIcon(int size);

QImage DrawLogo(int scale);      // Image1
QImage DrawKeyboard(int scale);  // Image2

QImage DrawTile();       // Image3, exact
QImage DrawCopyGlyph();  // 16 x 16, Format_Indexed8 with the 16-colour palette, exact

// The overlay of a colour picture: each pixel grey 255 - k * (255 - luminance).
QImage MakeOverlay(const QImage& colour, double strength);

// The colour picture of any catalogue entry.
QImage DrawPicture(const TPictureEntry& entry, int scale);
