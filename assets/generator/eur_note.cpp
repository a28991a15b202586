/*
 * Paints a euro note as layers on one painter, later ones covering earlier ones: tinted ground,
 * fine lines, star flag, building, foil stripe, figures and the word SPECIMEN last. DrawEurNote
 * places the layers by fractions of the note's size and picks the building from the printed value
 * through StyleOf; DrawArchitecture shapes its arches and windows with Opening. Apart from
 * DrawSpecimen, which restores the painter, the drawing helpers leave their own pen and brush
 * behind, so a step that follows them must set its own.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "assets/generator/paint_kit.h"
#include "assets/generator/pictures.h"

namespace {

// The architectural style of each note's window or gateway.
enum class TStyle { Classical, Romanesque, Gothic, Renaissance, Baroque, ArtNouveau, Modern };

// The whole text is compared, so "5", "50" and "500" stay apart. A value not listed, which among
// the notes means "500", gets Modern.
TStyle StyleOf(const TPictureEntry& entry) {
    if (entry.figures == "5") {
        return TStyle::Classical;
    }
    if (entry.figures == "10") {
        return TStyle::Romanesque;
    }
    if (entry.figures == "20") {
        return TStyle::Gothic;
    }
    if (entry.figures == "50") {
        return TStyle::Renaissance;
    }
    if (entry.figures == "100") {
        return TStyle::Baroque;
    }
    if (entry.figures == "200") {
        return TStyle::ArtNouveau;
    }
    return TStyle::Modern;
}

// The opening of one light of a window: straight sides, the top shaped by the style.
QPainterPath Opening(const QRectF& r, TStyle style) {
    // The outline runs from the lower left corner up, over the top and down to the lower right.
    // Arch heights are measured in widths of r, so an arch keeps its shape in a taller opening; r
    // must be tall enough to hold it, at least 0.9 of its width for Gothic.
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    switch (style) {
        case TStyle::Gothic: {
            const double springY = r.top() + r.width() * 0.9;
            path.lineTo(r.left(), springY);
            // Each control point sits straight above the end of its side, so the curve leaves the
            // side upright and meets its mirror image in a point.
            path.quadTo(r.left(), r.top() + r.width() * 0.25, r.center().x(), r.top());
            path.quadTo(r.right(), r.top() + r.width() * 0.25, r.right(), springY);
            break;
        }
        case TStyle::Modern:
        case TStyle::Classical:
            path.lineTo(r.left(), r.top());
            path.lineTo(r.right(), r.top());
            break;
        case TStyle::ArtNouveau:
            path.lineTo(r.left(), r.top() + r.width() * 0.7);
            // The control points lie above r, yet the curve stays inside it: its highest point is
            // (2 * 0.7 - 6 * 0.15) / 8 = 0.0625 widths below the top.
            path.cubicTo(r.left(), r.top() - r.width() * 0.15, r.right(),
                         r.top() - r.width() * 0.15, r.right(), r.top() + r.width() * 0.7);
            break;
        default: {
            const double radius = r.width() / 2;
            path.lineTo(r.left(), r.top() + radius);
            // Qt counts angles anticlockwise from three o'clock, so this starts at the left, where
            // the line stopped, and sweeps clockwise over the top.
            path.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
            break;
        }
    }
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

// The window or gateway of the note's style inside area.
void DrawArchitecture(QPainter& painter, const QRectF& area, TStyle style, const QColor& main) {
    const QColor stone = Shade(main, 0.45);
    const QColor line = Shade(main, -0.55);
    const QColor glass = Shade(main, -0.30);
    const double w = area.width();
    const double h = area.height();

    painter.setPen(QPen(line, 0.7));
    painter.setBrush(stone);

    if (style == TStyle::Modern) {
        // A curtain wall of glass and steel.
        painter.drawRect(area);
        painter.setBrush(glass);
        const int columns = 4;
        const int rows = 5;
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                // Four panes at steps of 0.22 end at 0.08 + 0.66 + 0.18 = 0.92 of the width, which
                // leaves an equal frame left and right; the stone colour between the panes forms
                // the bars.
                const QRectF pane(area.left() + w * 0.08 + c * w * 0.22,
                                  area.top() + h * 0.06 + r * h * 0.185, w * 0.18, h * 0.15);
                painter.drawRect(pane);
            }
        }
        QColor shine = QColor(255, 255, 255, 90);
        painter.setPen(QPen(shine, 1.0));
        painter.drawLine(area.topLeft() + QPointF(w * 0.1, h * 0.9),
                         area.topLeft() + QPointF(w * 0.9, h * 0.1));
        return;
    }

    // The surround, shaped like the opening but larger.
    const QPainterPath outer = Opening(area, style);
    painter.drawPath(outer);

    // Renaissance takes its pediment here but goes on to the window of two lights; Classical and
    // Baroque end as gateways.
    if (style == TStyle::Classical || style == TStyle::Renaissance || style == TStyle::Baroque) {
        // A pediment or cornice on top and two columns.
        QPainterPath top;
        if (style == TStyle::Classical || style == TStyle::Renaissance) {
            top.moveTo(area.left() - w * 0.06, area.top() + h * 0.02);
            top.lineTo(area.center().x(), area.top() - h * 0.14);
            top.lineTo(area.right() + w * 0.06, area.top() + h * 0.02);
            top.closeSubpath();
        } else {
            // A broken segmental pediment.
            const QRectF arc(area.left() - w * 0.08, area.top() - h * 0.10, w * 1.16, h * 0.24);
            top.moveTo(arc.left(), arc.center().y());
            // Each half stops 20 degrees short of the crown, at about 0.33 and 0.67 of the arc's
            // width, which leaves the break in the middle.
            top.arcTo(arc, 180, -70);
            top.lineTo(arc.left() + arc.width() * 0.3, arc.center().y());
            top.closeSubpath();
            top.moveTo(arc.right(), arc.center().y());
            top.arcTo(arc, 0, 70);
            top.lineTo(arc.right() - arc.width() * 0.3, arc.center().y());
            top.closeSubpath();
        }
        painter.drawPath(top);
    }

    const QRectF inner = area.adjusted(w * 0.14, h * 0.10, -w * 0.14, -h * 0.06);
    if (style == TStyle::Classical || style == TStyle::Baroque) {
        // A gateway: one opening between columns.
        painter.setBrush(glass);
        painter.drawPath(Opening(inner, style == TStyle::Baroque ? TStyle::Romanesque : style));
        painter.setBrush(Shade(main, 0.65));
        // The columns mirror each other, 0.03 to 0.11 of the width in from either side, clear of
        // the opening that begins at 0.14.
        for (double x : {area.left() + w * 0.03, area.right() - w * 0.11}) {
            painter.drawRect(QRectF(x, area.top() + h * 0.08, w * 0.08, h * 0.92));
        }
        return;
    }

    // A window of two lights with a mullion.
    painter.setBrush(glass);
    const double gap = inner.width() * 0.10;
    const double lightWidth = (inner.width() - gap) / 2;
    // The top 0.18 of the inner height stays free for the round light. On the 140 x 77 note that
    // is about 7.9 units, and the circle ends at about 0.44 + 6.81 = 7.25.
    const QRectF left(inner.left(), inner.top() + inner.height() * 0.18, lightWidth,
                      inner.height() * 0.82);
    const QRectF right(inner.left() + lightWidth + gap, left.top(), lightWidth, left.height());
    painter.drawPath(Opening(left, style));
    painter.drawPath(Opening(right, style));
    // A round light above the pair.
    const double rose = inner.width() * 0.26;
    painter.drawEllipse(
        QRectF(inner.center().x() - rose / 2, inner.top() + inner.height() * 0.01, rose, rose));
    QColor shine(255, 255, 255, 70);
    painter.setPen(QPen(shine, 0.8));
    painter.drawLine(QPointF(left.left() + 1, left.bottom() - 1),
                     QPointF(left.right() - 1, left.top() + left.height() * 0.45));
}

void DrawStarRing(QPainter& painter, QPointF centre, double radius, double starRadius,
                  const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees clockwise from the top: y grows downwards, so the cosine is
        // subtracted, and star 3 lies exactly to the right of the centre.
        const double angle = i * std::numbers::pi / 6;
        painter.drawPath(StarPath(
            QPointF(centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle)),
            starRadius));
    }
}

// "SPECIMEN" in wide-spaced grey letters from the lower left to the upper right.
void DrawSpecimen(QPainter& painter, double w, double h) {
    const QString word = QStringLiteral("SPECIMEN");
    const double angle = std::atan2(h, w);
    const double length = std::hypot(w, h) * 0.74;
    const double pitch = length / static_cast<double>(word.size());
    const double letterHeight = h * 0.23;
    painter.save();
    painter.translate(w / 2, h / 2);
    // Positive angles turn clockwise in Qt, so the minus makes the word rise along the diagonal,
    // by about 27 degrees on a 160 x 82 note.
    painter.rotate(-angle * 180 / std::numbers::pi);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 120, 120, 190));
    // One size for all letters, each centred in its own cell on a common baseline.
    const double pixelSize = letterHeight / 0.73;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const double centreX = -length / 2 + (static_cast<double>(i) + 0.5) * pitch;
        const QPainterPath letter = TextOutline(word.mid(i, 1), TFace::SansBold, pixelSize);
        const QRectF ink = letter.boundingRect();
        painter.drawPath(letter.translated(centreX - ink.center().x(), letterHeight / 2));
    }
    painter.restore();
}

}  // namespace

QImage DrawEurNote(const TPictureEntry& entry, int scale) {
    // These stay in catalogue units at either scale; only NewPicture is given the scale.
    const double w = entry.width;
    const double h = entry.height;
    QImage image = NewPicture(entry.width, entry.height, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor main = FromRgb(entry.mainColour);
    const QColor ink = Shade(main, -0.62);

    QLinearGradient base(0, 0, w, 0);
    base.setColorAt(0, Shade(main, 0.10));
    base.setColorAt(0.55, Shade(main, 0.28));
    base.setColorAt(1, Shade(main, 0.55));
    painter.fillRect(image.rect(), base);

    // Fine line work.
    QColor lines = Shade(main, -0.3);
    lines.setAlpha(90);
    painter.setPen(QPen(lines, 0.45));
    // Each line leans right by 0.6 h on its way up, so starting at -h, left of the note, is what
    // fills the upper left corner.
    for (double x = -h; x < w; x += 2.2) {
        painter.drawLine(QPointF(x, h), QPointF(x + h * 0.6, 0));
    }

    // The flag: a ring of stars on blue in the upper left.
    const QRectF flag(0, 0, w * 0.22, h * 0.34);
    painter.fillRect(flag, QColor(24, 58, 160));
    // The stars reach 0.33 + 0.075 = 0.405 of the flag's height from its centre, within the half
    // that is available.
    DrawStarRing(painter, flag.center(), flag.height() * 0.33, flag.height() * 0.075,
                 QColor(255, 214, 40));

    // A pediment rises 0.14 * 0.68, about 0.095 of the note's height, above this box, to 0.145;
    // that just clears the word EURO, which ends at 0.14.
    DrawArchitecture(painter, QRectF(w * 0.30, h * 0.24, w * 0.26, h * 0.68), StyleOf(entry), main);

    // A silver foil stripe near the right end.
    QLinearGradient foil(w * 0.80, 0, w * 0.87, 0);
    foil.setColorAt(0, QColor(170, 175, 185));
    foil.setColorAt(0.5, QColor(238, 240, 246));
    foil.setColorAt(1, QColor(160, 165, 176));
    painter.fillRect(QRectF(w * 0.80, 0, w * 0.07, h), foil);

    const QString figures =
        QString::fromLatin1(entry.figures.data(), static_cast<qsizetype>(entry.figures.size()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shade(main, 0.62));
    painter.drawPath(TextInBox(figures, TFace::SansBold,
                               QRectF(w * 0.585, h * 0.56, w * 0.20, h * 0.38), Qt::AlignCenter));
    // The light pen straddles the outline and so covers the edge of the figures too. The second
    // pass, without a pen, restores their full shape and leaves only the outer half of the stroke
    // as a halo, about 1.2 units on a note 82 high.
    painter.setPen(QPen(Shade(main, 0.8), h * 0.03));
    painter.setBrush(ink);
    const QPainterPath bigValue = TextInBox(
        figures, TFace::SansBold, QRectF(w * 0.025, h * 0.39, w * 0.25, h * 0.30), Qt::AlignCenter);
    painter.drawPath(bigValue);
    painter.setPen(Qt::NoPen);
    painter.drawPath(bigValue);
    painter.drawPath(TextInBox(figures, TFace::SansBold,
                               QRectF(w * 0.885, h * 0.05, w * 0.10, h * 0.16), Qt::AlignRight));
    painter.drawPath(TextInBox(figures, TFace::SansBold,
                               QRectF(w * 0.885, h * 0.77, w * 0.10, h * 0.16), Qt::AlignRight));
    painter.drawPath(TextInBox(QStringLiteral("EURO"), TFace::Sans,
                               QRectF(w * 0.24, h * 0.05, w * 0.20, h * 0.09), Qt::AlignLeft));

    DrawSpecimen(painter, w, h);
    return image;
}
