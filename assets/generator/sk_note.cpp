/*
 * Paints a banknote from its catalogue entry, deriving nearly all colours from the entry's main
 * colour. DrawSkNote lays the picture down from back to front: ground, second colour, wavy lines,
 * pale field, rosette, portrait, value and frame. Positions are mostly fractions of width and
 * height, so one layout serves notes of different sizes. DrawWaves and DrawRosette restore the
 * painter's state, but DrawPortrait leaves its last pen and an empty brush behind, so the code
 * after it sets its own.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "assets/generator/paint_kit.h"
#include "assets/generator/pictures.h"

namespace {

// How the second colour lies over the ground: as an upright strip fading at both sides, as a round
// patch, or as a change of colour towards the right edge.
enum class TSecondArea { None, Band, Area, Blend };

TSecondArea SecondAreaOf(const TPictureEntry& entry) {
    // Zero stands for no second colour, so pure black cannot be used as one.
    if (entry.secondColour == 0) {
        return TSecondArea::None;
    }
    // Two notes are recognised by their catalogue names. If such a name changes, the note falls
    // back to the strip without any warning.
    if (entry.colourName == "S5000") {
        return TSecondArea::Area;
    }
    if (entry.colourName == "S100") {
        return TSecondArea::Blend;
    }
    return TSecondArea::Band;
}

// Fine wavy line work over a rectangle, the look of engraved guilloche.
void DrawWaves(QPainter& painter, const QRectF& area, const QColor& colour, int lines,
               double amplitude, double period, double phaseStep) {
    painter.save();
    // Lines start and end 2 units outside the area and may swing over its edges, so the clip gives
    // them a clean border.
    painter.setClipRect(area);
    painter.setPen(QPen(colour, 0.45));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < lines; ++i) {
        // Each line runs through the middle of its own strip: 8 lines over a height of 80 have
        // their base at 5, 15, 25 and so on.
        const double baseY = area.top() + (i + 0.5) * area.height() / lines;
        QPainterPath path;
        for (double x = area.left() - 2; x <= area.right() + 2; x += 0.5) {
            const double t = 2 * std::numbers::pi * x / period;
            // The second, weaker wave has 2.3 times the frequency, so the shape does not repeat
            // after each period. The phases move in opposite directions from line to line, which
            // gives neighbouring lines different shapes. A line strays at most 1.4 times the
            // amplitude from its base.
            const double y = baseY + amplitude * std::sin(t + i * phaseStep) +
                             0.4 * amplitude * std::sin(2.3 * t - i * phaseStep);
            // Comparing doubles is exact here, as x was set from the very same expression and only
            // grows afterwards.
            if (x == area.left() - 2) {
                path.moveTo(x, y);
            } else {
                path.lineTo(x, y);
            }
        }
        painter.drawPath(path);
    }
    painter.restore();
}

// A rosette of looped curves around centre, rings of differing size and lobe count.
void DrawRosette(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    painter.save();
    painter.setPen(QPen(colour, 0.35));
    painter.setBrush(Qt::NoBrush);
    constexpr int kRings = 5;
    for (int ring = 0; ring < kRings; ++ring) {
        QPainterPath path;
        // The rings shrink from 1.00 to 0.36 of the radius while their lobes drop from 12 to 8.
        const double size = radius * (1.0 - 0.16 * ring);
        const int lobes = 12 - ring;
        const double shift = ring * std::numbers::pi / 7;
        // Half a degree a step, so step 720 returns to the start. The curve closes because the
        // number of lobes is whole.
        for (int step = 0; step <= 720; ++step) {
            const double angle = step * std::numbers::pi / 360;
            // The distance swings between 0.56 and 1.00 of the ring's size. The first ring thus
            // covers 0.56 to 1.00 of the radius and the second 0.47 to 0.84, so they interlace.
            const double r = size * (0.78 + 0.22 * std::sin(lobes * angle + shift));
            const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
            if (step == 0) {
                path.moveTo(point);
            } else {
                path.lineTo(point);
            }
        }
        painter.drawPath(path);
    }
    painter.restore();
}

// A stylised engraved head and shoulders inside an oval medallion.
void DrawPortrait(QPainter& painter, const QRectF& oval, const QColor& main, const QColor& ink,
                  bool longHair) {
    const double cx = oval.center().x();
    const double w = oval.width();
    const double h = oval.height();

    QRadialGradient ground(oval.center(), w * 0.7);
    ground.setColorAt(0, Shade(main, 0.72));
    ground.setColorAt(1, Shade(main, 0.35));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawEllipse(oval);

    painter.save();
    QPainterPath clip;
    clip.addEllipse(oval);
    // Everything up to the matching restore is cut at the oval, which lets the shoulders and the
    // hatching run past it.
    painter.setClipPath(clip);

    // Coat and shoulders.
    QPainterPath shoulders;
    const double neckY = oval.top() + h * 0.62;
    // The lower corners lie 0.62 w from the middle, outside the oval's half width of 0.5 w, so
    // they never show.
    shoulders.moveTo(cx - w * 0.62, oval.bottom() + 1);
    shoulders.cubicTo(cx - w * 0.55, neckY + h * 0.10, cx - w * 0.30, neckY + h * 0.02,
                      cx - w * 0.10, neckY);
    shoulders.lineTo(cx + w * 0.12, neckY);
    shoulders.cubicTo(cx + w * 0.32, neckY + h * 0.02, cx + w * 0.55, neckY + h * 0.10,
                      cx + w * 0.62, oval.bottom() + 1);
    shoulders.closeSubpath();
    painter.setBrush(Shade(ink, 0.12));
    painter.drawPath(shoulders);

    // Collar.
    QPainterPath collar;
    collar.moveTo(cx - w * 0.12, neckY + h * 0.01);
    collar.lineTo(cx, oval.top() + h * 0.86);
    collar.lineTo(cx + w * 0.13, neckY + h * 0.01);
    collar.closeSubpath();
    painter.setBrush(Shade(main, 0.6));
    painter.drawPath(collar);

    // Neck and face, turned a little to the left.
    const QColor skin = Shade(main, 0.18);
    painter.setBrush(skin);
    // The neck spans 0.48 to 0.64 of the height. It overlaps the head, which ends at 0.57, and the
    // shoulders, which begin at 0.62, so no gap opens between them.
    painter.drawRect(QRectF(cx - w * 0.08, oval.top() + h * 0.48, w * 0.17, h * 0.16));
    const QRectF head(cx - w * 0.19, oval.top() + h * 0.17, w * 0.36, h * 0.40);
    painter.drawEllipse(head);
    // The nose, on the side the face is turned to.
    QPainterPath nose;
    nose.moveTo(head.left() + w * 0.01, head.top() + h * 0.15);
    // The tip stands 0.035 w beyond the left edge of the face; the brush is still the skin colour,
    // so the two merge.
    nose.lineTo(head.left() - w * 0.035, head.top() + h * 0.25);
    nose.lineTo(head.left() + w * 0.02, head.top() + h * 0.27);
    nose.closeSubpath();
    painter.drawPath(nose);

    // Hair over the top and the back of the head.
    QPainterPath hair;
    hair.moveTo(head.left() + w * 0.01, head.top() + h * 0.16);
    hair.cubicTo(head.left() - w * 0.02, head.top() - h * 0.04, head.right() + w * 0.02,
                 head.top() - h * 0.06, head.right() + w * 0.03, head.top() + h * 0.16);
    // Both branches start at the back of the head and end at a point from which the last curve
    // returns along the hairline. Long hair falls 0.08 h below the head, short hair stops 0.26 h
    // below its top.
    if (longHair) {
        hair.cubicTo(head.right() + w * 0.08, head.top() + h * 0.36, head.right() + w * 0.06,
                     head.bottom() + h * 0.06, head.right() - w * 0.02, head.bottom() + h * 0.08);
        hair.lineTo(head.right() - w * 0.05, head.top() + h * 0.18);
    } else {
        hair.cubicTo(head.right() + w * 0.04, head.top() + h * 0.24, head.right(),
                     head.top() + h * 0.28, head.right() - w * 0.04, head.top() + h * 0.26);
        hair.lineTo(head.right() - w * 0.06, head.top() + h * 0.12);
    }
    hair.cubicTo(head.center().x(), head.top() + h * 0.08, head.left() + w * 0.06,
                 head.top() + h * 0.10, head.left() + w * 0.01, head.top() + h * 0.16);
    painter.setBrush(ink);
    painter.drawPath(hair);

    // Shadow on the far cheek.
    painter.setPen(Qt::NoPen);
    QColor shadow = ink;
    // Mostly transparent, so the skin tone shows through.
    shadow.setAlpha(70);
    painter.setBrush(shadow);
    painter.drawEllipse(QRectF(head.right() - head.width() * 0.35, head.top() + h * 0.12,
                               head.width() * 0.32, head.height() * 0.62));

    // Engraving lines across the whole medallion.
    QColor hatch = ink;
    hatch.setAlpha(55);
    painter.setPen(QPen(hatch, 0.4));
    // The spacing is in fixed units, so a taller medallion gets more lines rather than wider gaps.
    for (double y = oval.top(); y < oval.bottom(); y += 1.6) {
        painter.drawLine(QPointF(oval.left(), y), QPointF(oval.right(), y + 0.8));
    }
    painter.restore();

    // The restore brought back the brush of the ground, which would paint over the portrait if it
    // were not cleared. The outlines wait until the clip is gone, as it would cut off half of the
    // first and all of the second, which lies 1.4 units outside.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 0.9));
    painter.drawEllipse(oval);
    painter.setPen(QPen(Shade(main, 0.5), 0.5));
    painter.drawEllipse(oval.adjusted(-1.4, -1.4, 1.4, 1.4));
}

}  // namespace

QImage DrawSkNote(const TPictureEntry& entry, int scale) {
    const double w = entry.width;
    const double h = entry.height;
    QImage image = NewPicture(entry.width, entry.height, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor main = FromRgb(entry.mainColour);
    // Shading by -0.68 leaves 32 percent of each channel, so 200 becomes 64: dark, but still of
    // the note's hue.
    const QColor ink = Shade(main, -0.68);
    const QColor paper = Shade(main, 0.84);

    QLinearGradient base(0, 0, w, h);
    base.setColorAt(0, Shade(main, 0.30));
    base.setColorAt(0.5, main);
    base.setColorAt(1, Shade(main, -0.15));
    // The rectangle counts pixels while the painter works in units, so at scale 2 it is larger
    // than needed and the surplus falls outside the picture.
    painter.fillRect(image.rect(), base);

    const QColor second = entry.secondColour != 0 ? FromRgb(entry.secondColour) : main;
    switch (SecondAreaOf(entry)) {
        case TSecondArea::Band: {
            // Solid between 0.25 w and 0.35 w, fading out over 0.05 w on either side. The filled
            // rectangle below has to match this range.
            QLinearGradient band(w * 0.20, 0, w * 0.40, 0);
            QColor clear = second;
            clear.setAlpha(0);
            band.setColorAt(0, clear);
            band.setColorAt(0.25, second);
            band.setColorAt(0.75, second);
            band.setColorAt(1, clear);
            painter.fillRect(QRectF(w * 0.20, 0, w * 0.20, h), band);
            break;
        }
        case TSecondArea::Area: {
            // Solid up to 0.156 w from its centre and gone at 0.26 w. Beyond that the gradient
            // stays clear, so filling the whole note adds nothing there.
            QRadialGradient area(QPointF(w * 0.38, h * 0.62), w * 0.26);
            QColor clear = second;
            clear.setAlpha(0);
            area.setColorAt(0, second);
            area.setColorAt(0.6, second);
            area.setColorAt(1, clear);
            painter.fillRect(QRectF(0, 0, w, h), area);
            break;
        }
        case TSecondArea::Blend: {
            // Left of 0.45 w the first, clear stop continues. The second colour is solid from
            // 0.725 w and darkens slightly towards the right edge.
            QLinearGradient blend(w * 0.45, 0, w, 0);
            QColor clear = second;
            clear.setAlpha(0);
            blend.setColorAt(0, clear);
            blend.setColorAt(0.5, second);
            blend.setColorAt(1, Shade(second, -0.15));
            painter.fillRect(QRectF(0, 0, w, h), blend);
            break;
        }
        case TSecondArea::None:
            break;
    }

    QColor lightLines = Shade(main, 0.55);
    lightLines.setAlpha(160);
    QColor darkLines = Shade(main, -0.45);
    darkLines.setAlpha(110);
    // Light lines cover the whole note and dark ones only the lower 55 percent. Both come before
    // the pale field so that it can cover them at the left end.
    DrawWaves(painter, QRectF(0, 0, w, h), lightLines, 18, h * 0.035, w * 0.23, 0.55);
    DrawWaves(painter, QRectF(0, h * 0.45, w, h * 0.55), darkLines, 8, h * 0.05, w * 0.31, 0.9);

    // The pale field at the left end, with a watermark-like head.
    const double fieldWidth = w * 0.21;
    // Opaque for the first 85 percent and then fading, so the wavy lines emerge gradually instead
    // of starting at a hard edge.
    QLinearGradient field(0, 0, fieldWidth, 0);
    QColor paperClear = paper;
    paperClear.setAlpha(0);
    field.setColorAt(0, paper);
    field.setColorAt(0.85, paper);
    field.setColorAt(1, paperClear);
    painter.fillRect(QRectF(0, 0, fieldWidth, h), field);
    QColor watermark = Shade(main, 0.62);
    painter.setPen(Qt::NoPen);
    painter.setBrush(watermark);
    painter.drawEllipse(QRectF(w * 0.055, h * 0.18, w * 0.085, h * 0.26));
    painter.drawEllipse(QRectF(w * 0.025, h * 0.44, w * 0.145, h * 0.36));
    // Painting the field again from 0.62 h down cuts off the lower part of the second ellipse,
    // leaving a head with shoulders and clear ground for the words. The gradient is tied to
    // picture coordinates, so the patch blends in with the first fill.
    painter.setBrush(field);
    painter.drawRect(QRectF(0, h * 0.62, fieldWidth, h * 0.4));

    QColor rosette = Shade(main, -0.4);
    rosette.setAlpha(150);
    DrawRosette(painter, QPointF(w * 0.44, h * 0.56), h * 0.24, rosette);

    // Portrait on the right half.
    const QRectF oval(w * 0.58, h * 0.10, w * 0.27, h * 0.80);
    // An odd number of figures gives long hair, an even number short: 100 gets long hair, 5000
    // short.
    DrawPortrait(painter, oval, main, ink, entry.figures.size() % 2 == 1);

    // The value in figures near the top.
    painter.setPen(QPen(Shade(main, 0.75), h * 0.035));
    const QString figures =
        QString::fromLatin1(entry.figures.data(), static_cast<qsizetype>(entry.figures.size()));
    const QPainterPath topValue =
        TextInBox(figures, TFace::SerifBold, QRectF(w * 0.24, h * 0.07, w * 0.30, h * 0.23),
                  Qt::AlignLeft | Qt::AlignVCenter);
    painter.setBrush(ink);
    painter.drawPath(topValue);
    // The second pass without a pen covers the inner half of the rim, so the digits keep their
    // full thickness.
    painter.setPen(Qt::NoPen);
    painter.drawPath(topValue);

    // The value turned on its side at the lower right, reading upwards.
    painter.save();
    painter.translate(w * 0.975, h * 0.95);
    // After the turn x runs up the picture and y to the right. The box below therefore covers 0.89
    // w to 0.975 w across, and reaches from 0.95 h up to 0.51 h, to the right of the portrait.
    painter.rotate(-90);
    const QPainterPath sideValue =
        TextInBox(figures, TFace::SansBold, QRectF(0, -w * 0.085, h * 0.44, w * 0.085),
                  Qt::AlignLeft | Qt::AlignVCenter);
    painter.setBrush(ink);
    painter.drawPath(sideValue);
    painter.restore();

    // The value in words at the lower left, on two lines.
    const QString words =
        QString::fromUtf8(entry.words.data(), static_cast<qsizetype>(entry.words.size()));
    // The words are expected to contain a space. Without one the index is -1, and both calls below
    // return the whole text, so it would appear on both lines.
    const qsizetype space = words.indexOf(QLatin1Char(' '));
    const double textLeft = w * 0.035;
    const double textWidth = w * 0.50;
    painter.setBrush(ink);
    // Starting at 0.035 w and at most 0.50 w wide, the lines end by 0.535 w, short of the portrait
    // at 0.58 w; longer words are squeezed.
    painter.drawPath(TextLine(words.left(space), TFace::SerifBold, h * 0.13,
                              QPointF(textLeft, h * 0.81), textWidth));
    painter.drawPath(TextLine(words.mid(space + 1), TFace::Serif, h * 0.105,
                              QPointF(textLeft, h * 0.93), textWidth));

    // A printed frame line just inside the edge.
    painter.setBrush(Qt::NoBrush);
    QColor frame = ink;
    frame.setAlpha(120);
    painter.setPen(QPen(frame, 0.6));
    // The frame comes last so that it lies over every layer, 1.5 units from each edge whatever the
    // size of the note.
    painter.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    return image;
}
