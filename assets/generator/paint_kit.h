#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>

// Small drawing helpers shared by the picture painters. All text is turned into outlines of the
// pinned fonts, so the pictures depend on no font settings of the machine.

enum class TFace { Sans, SansBold, Serif, SerifBold };

// Registers the pinned font files; returns false (and prints which file) when one is missing.
bool LoadPinnedFonts();

// A font of the pinned family for the face, at a large reference size.
QFont PinnedFont(TFace face);

// Outline of a line of text with its baseline at the origin, sized so that the font's
// pixel size is pixelSize.
QPainterPath TextOutline(const QString& text, TFace face, double pixelSize);

// Outline of text scaled uniformly so that its ink fills box as far as it fits, placed
// according to align (horizontal and vertical Qt::Alignment flags).
QPainterPath TextInBox(const QString& text, TFace face, const QRectF& box,
                       Qt::Alignment align = Qt::AlignCenter);

// Outline of a line of text of the given pixel size, its baseline starting at origin, squeezed
// horizontally when it would be wider than maxWidth.
QPainterPath TextLine(const QString& text, TFace face, double pixelSize, QPointF origin,
                      double maxWidth);

// A five-pointed star around centre.
QPainterPath StarPath(QPointF centre, double outerRadius);

// An opaque Format_RGB32 picture of width x height in the drawing's units and scale times as
// many pixels each way: a painter on it draws in those units.
QImage NewPicture(int width, int height, int scale);

QColor FromRgb(std::uint32_t rgb);

// Mixes two colours: t = 0 gives a, t = 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t);

// Towards white (amount > 0) or black (amount < 0), amount in -1..1.
QColor Shade(const QColor& colour, double amount);
