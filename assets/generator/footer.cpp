/*
 * Paints two small pictures on the same navy ground, a round emblem and a keyboard with hands.
 * Coordinates are in the units given to NewPicture, so the scale changes only the number of
 * pixels. Both build up in layers from back to front, and moving a drawing call would hide or
 * uncover parts.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "assets/generator/paint_kit.h"
#include "assets/generator/pictures.h"

namespace {

const QColor kNavy(0, 0, 132);

}  // namespace

QImage DrawLogo(int scale) {
    QImage image = NewPicture(55, 55, scale);
    image.fill(kNavy);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(27.5, 27.5);

    // A gold ring around a blue disc carrying the twelve stars and a coin-like V.
    QRadialGradient gold(centre, 25, centre - QPointF(10, 10));
    // The focal point lies 10 units left of and above the centre, so the lightest gold appears
    // there, as if lit from the upper left.
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(0.7, QColor(214, 168, 54));
    gold.setColorAt(1, QColor(150, 108, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawEllipse(centre, 25, 25);

    // Radius 21 over the gold disc of 25 leaves a rim 4 units wide.
    QRadialGradient blue(centre, 21, centre - QPointF(7, 8));
    blue.setColorAt(0, QColor(92, 140, 255));
    blue.setColorAt(1, QColor(16, 40, 170));
    painter.setBrush(blue);
    painter.drawEllipse(centre, 21, 21);

    painter.setBrush(QColor(255, 214, 40));
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees, clockwise from the top because x uses the sine and y the negated
        // cosine: star 0 is at (27.5, 11), star 3 at (44, 27.5).
        const double angle = i * std::numbers::pi / 6;
        painter.drawPath(StarPath(
            QPointF(centre.x() + 16.5 * std::sin(angle), centre.y() - 16.5 * std::cos(angle)),
            2.2));
    }
    const QPainterPath letter =
        TextInBox(QStringLiteral("V"), TFace::SansBold, QRectF(18, 17, 19, 20));
    // A dark copy shifted right and down goes first, so the white letter on top seems to cast a
    // shadow.
    painter.setBrush(QColor(8, 24, 110));
    painter.drawPath(letter.translated(0.8, 0.8));
    painter.setBrush(Qt::white);
    painter.drawPath(letter);
    return image;
}

QImage DrawKeyboard(int scale) {
    QImage image = NewPicture(66, 55, scale);
    image.fill(kNavy);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A keyboard seen from the front and above, its far edge narrower.
    const double topY = 20;
    const double bottomY = 50;
    const auto edgeX = [&](double y, bool right) {
        // t is 0 at the far edge and 1 at the near one, so the half width grows from 24 to 32
        // around x = 33. The case extends 2 units beyond both ends, where the same line simply
        // continues: at y = 52 the half width is 32.5, which still fits the 66 units.
        const double t = (y - topY) / (bottomY - topY);
        const double half = 24 + 8 * t;
        return 33 + (right ? half : -half);
    };
    QPainterPath body;
    body.moveTo(edgeX(topY - 2, false), topY - 2);
    body.lineTo(edgeX(topY - 2, true), topY - 2);
    body.lineTo(edgeX(bottomY + 2, true), bottomY + 2);
    body.lineTo(edgeX(bottomY + 2, false), bottomY + 2);
    body.closeSubpath();
    QLinearGradient caseShade(0, topY, 0, bottomY);
    caseShade.setColorAt(0, QColor(30, 50, 150));
    caseShade.setColorAt(1, QColor(44, 76, 190));
    painter.setPen(QPen(QColor(70, 110, 220), 0.7));
    painter.setBrush(caseShade);
    painter.drawPath(body);

    painter.setPen(Qt::NoPen);
    const int rows = 5;
    for (int row = 0; row < rows; ++row) {
        // Each row is 6 units deep with 0.6 left free on both sides, so row 0 runs from 20.6 to
        // 25.4.
        const double y0 = topY + row * (bottomY - topY) / rows + 0.6;
        const double y1 = y0 + (bottomY - topY) / rows - 1.2;
        const int keys = 12;
        for (int key = 0; key < keys; ++key) {
            // Key positions are measured separately at the upper and lower edge of the row, which
            // makes every cap widen towards the viewer along with the case.
            const double left0 = edgeX(y0, false);
            const double left1 = edgeX(y1, false);
            const double step0 = (edgeX(y0, true) - left0) / keys;
            const double step1 = (edgeX(y1, true) - left1) / keys;
            // In the last row the bar takes the place of keys 3 to 8. It is drawn once, at key 3,
            // and the other five are skipped.
            if (row == rows - 1 && key > 2 && key < 9) {
                if (key == 3) {
                    // The space bar.
                    QPainterPath bar;
                    bar.moveTo(left0 + 3 * step0 + 0.5, y0);
                    bar.lineTo(left0 + 9 * step0 - 0.5, y0);
                    bar.lineTo(left1 + 9 * step1 - 0.5, y1);
                    bar.lineTo(left1 + 3 * step1 + 0.5, y1);
                    bar.closeSubpath();
                    painter.setBrush(QColor(96, 128, 226));
                    painter.drawPath(bar);
                }
                continue;
            }
            QPainterPath cap;
            cap.moveTo(left0 + key * step0 + 0.5, y0);
            cap.lineTo(left0 + (key + 1) * step0 - 0.5, y0);
            cap.lineTo(left1 + (key + 1) * step1 - 0.5, y1);
            cap.lineTo(left1 + key * step1 + 0.5, y1);
            cap.closeSubpath();
            // Nearer rows are lighter: row 0 has (64, 96, 200), row 4 (96, 128, 224).
            painter.setBrush(QColor(64 + 8 * row, 96 + 8 * row, 200 + 6 * row));
            painter.drawPath(cap);
        }
    }

    // Two hands resting on the keys, fingers reaching up from the lower edge.
    const auto drawHand = [&painter](double wristX, bool mirrored) {
        // All x offsets are multiplied by this sign, so one set of numbers gives both hands,
        // mirrored about wristX.
        const double side = mirrored ? -1 : 1;
        // The gradient runs in picture coordinates, not relative to the hand, so both hands are
        // shaded alike.
        QLinearGradient skin(0, 24, 0, 55);
        skin.setColorAt(0, QColor(222, 234, 255));
        skin.setColorAt(1, QColor(132, 168, 240));
        painter.setBrush(skin);
        painter.setPen(QPen(QColor(10, 24, 110), 0.7));
        // Fingers, from the little finger to the index finger.
        const double fingerX[4] = {-8.5, -4.5, -0.5, 3.5};
        const double fingerTop[4] = {33, 28.5, 27, 29};
        // The fingers come before the palm, whose fill covers their lower ends.
        for (int i = 0; i < 4; ++i) {
            const double x = wristX + side * fingerX[i];
            painter.drawRoundedRect(QRectF(x - 1.7, fingerTop[i], 3.4, 14), 1.7, 1.7);
        }
        // The palm and the wrist.
        QPainterPath palm;
        palm.moveTo(wristX - side * 10.5, 40);
        palm.cubicTo(wristX - side * 10, 37, wristX + side * 6, 36, wristX + side * 6, 40);
        palm.lineTo(wristX + side * 9, 44);
        // The wrist ends at y = 56, one unit below the picture, so its lower outline is cut off
        // and the arm seems to go on.
        palm.cubicTo(wristX + side * 10, 46, wristX + side * 7, 50, wristX + side * 5, 56);
        palm.lineTo(wristX - side * 8, 56);
        palm.cubicTo(wristX - side * 9, 50, wristX - side * 11, 45, wristX - side * 10.5, 40);
        palm.closeSubpath();
        painter.drawPath(palm);
        // The thumb towards the space bar.
        QPainterPath thumb;
        // The path stays open: the fill closes it, but no outline is drawn where the thumb joins
        // the palm.
        thumb.moveTo(wristX + side * 5, 43);
        thumb.quadTo(wristX + side * 10, 41, wristX + side * 12.5, 44.5);
        thumb.quadTo(wristX + side * 13, 47, wristX + side * 10, 47.5);
        thumb.quadTo(wristX + side * 7, 48, wristX + side * 4, 48);
        painter.drawPath(thumb);
    };
    // The thumbs reach to about x = 29.5 and x = 36.5, both over the space bar.
    drawHand(17, false);
    drawHand(49, true);
    return image;
}
