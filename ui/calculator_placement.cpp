/*
 * Computes the panel's top-left corner, settling above or below first and then the horizontal
 * position independently of it.
 */
#include "ui/calculator_placement.h"

QPoint CalculatorPlacement(const QRect& field, const QSize& panel, const QRect& available) {
    // Exclusive right and bottom edges: QRect's right() and bottom() are one less.
    const int fieldRight = field.x() + field.width();
    const int fieldBottom = field.y() + field.height();
    const int availableRight = available.x() + available.width();
    const int availableBottom = available.y() + available.height();

    int y = fieldBottom;
    // With a field at y 1000, 20 high, a panel 127 high and a work area ending at 1040, 1020 + 127
    // overshoots, so y becomes 873.
    if (y + panel.height() > availableBottom) {
        const int above = field.y() - panel.height();
        const bool aboveFits = above >= available.y();
        const bool moreRoomAbove = field.y() - available.y() > availableBottom - fieldBottom;
        if (aboveFits || moreRoomAbove) {
            y = above;
        }
    }

    int x = fieldRight - panel.width();
    if (x < available.x()) {
        x = field.x();
    }
    if (x + panel.width() > availableRight) {
        x = availableRight - panel.width();
    }
    // Comes last, so a panel wider than the work area keeps its left edge visible.
    if (x < available.x()) {
        x = available.x();
    }
    return {x, y};
}
