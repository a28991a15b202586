#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the calculator panel of size panel goes for an amount field at field, both in screen
// coordinates, on a screen whose work area is available: directly below the field with the
// right edges aligned; directly above it instead when below would leave the work area (unless
// above leaves it too and below has more room); at the field's left edge instead when the
// panel's left edge would lie left of the work area; finally moved sideways into the work area.
QPoint CalculatorPlacement(const QRect& field, const QSize& panel, const QRect& available);
