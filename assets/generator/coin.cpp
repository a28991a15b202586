#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "assets/generator/paint_kit.h"
#include "assets/generator/pictures.h"

namespace {

// A metal disc lit from the upper left.
void FillMetal(QPainter& painter, QPointF centre, double radius, const QColor& metal) {
    QRadialGradient light(centre, radius, centre - QPointF(radius * 0.45, radius * 0.45));
    light.setColorAt(0, Shade(metal, 0.45));
    light.setColorAt(0.55, metal);
    light.setColorAt(1, Shade(metal, -0.25));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);
}

// The colour a coin's face fades to at its edge.
QColor EdgeColour(const TPictureEntry& entry) {
    return Shade(FromRgb(entry.secondColour != 0 ? entry.secondColour : entry.mainColour), -0.25);
}

// Raised relief: a light edge towards the light, the shape in a darker tone of the metal.
void DrawRelief(QPainter& painter, const QPainterPath& shape, const QColor& metal, double offset) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shade(metal, 0.55));
    painter.drawPath(shape.translated(-offset, -offset));
    painter.setBrush(Shade(metal, -0.45));
    painter.drawPath(shape.translated(offset * 0.5, offset * 0.5));
    painter.setBrush(Shade(metal, -0.30));
    painter.drawPath(shape);
}

// The value side of a coin inside the circle around centre.
void DrawCoinFace(QPainter& painter, QPointF centre, double radius, const TPictureEntry& entry) {
    const bool euro = entry.colourName.front() == 'e';
    const bool bimetal = entry.secondColour != 0;
    const QColor centreMetal = FromRgb(entry.mainColour);
    const QColor outerMetal = bimetal ? FromRgb(entry.secondColour) : centreMetal;
    const double d = radius * 2;
    const double relief = std::max(0.35, d * 0.012);

    FillMetal(painter, centre, radius, outerMetal);
    // The raised rim.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Shade(outerMetal, -0.35), std::max(0.6, d * 0.02)));
    painter.drawEllipse(centre, radius - d * 0.045, radius - d * 0.045);
    painter.setPen(QPen(Shade(outerMetal, 0.5), std::max(0.4, d * 0.012)));
    painter.drawEllipse(centre, radius - d * 0.07, radius - d * 0.07);

    double valueRadius = radius * 0.8;
    if (bimetal) {
        valueRadius = radius * 0.66;
        FillMetal(painter, centre, valueRadius, centreMetal);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Shade(centreMetal, -0.4), std::max(0.5, d * 0.012)));
        painter.drawEllipse(centre, valueRadius, valueRadius);
    }

    const QColor reliefMetal = bimetal ? centreMetal : outerMetal;
    const QString figures =
        QString::fromLatin1(entry.figures.data(), static_cast<qsizetype>(entry.figures.size()));
    const QString unit =
        QString::fromLatin1(entry.unit.data(), static_cast<qsizetype>(entry.unit.size()));
    const bool withUnit = d >= 24;

    if (euro && !bimetal) {
        // Twelve small stars on the ring, as on the common side.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Shade(outerMetal, -0.35));
        for (int i = 0; i < 12; ++i) {
            const double angle = i * std::numbers::pi / 6;
            const double r = radius * 0.80;
            painter.drawPath(StarPath(
                QPointF(centre.x() + r * std::sin(angle), centre.y() - r * std::cos(angle)),
                std::max(0.8, d * 0.032)));
        }
        valueRadius = radius * 0.68;
    } else if (!euro) {
        // A beaded ring inside the rim.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Shade(outerMetal, -0.3));
        const int beads = 36;
        for (int i = 0; i < beads; ++i) {
            const double angle = i * 2 * std::numbers::pi / beads;
            const double r = radius * 0.84;
            painter.drawEllipse(
                QPointF(centre.x() + r * std::sin(angle), centre.y() - r * std::cos(angle)),
                d * 0.011, d * 0.011);
        }
    }

    const double digitsWidth = valueRadius * (figures.size() > 1 ? 1.35 : 0.8);
    const double digitsHeight = valueRadius * (withUnit ? 0.95 : 1.2);
    const double digitsTop = centre.y() - valueRadius * (withUnit ? 0.72 : 0.6);
    const QPainterPath digits =
        TextInBox(figures, TFace::SansBold,
                  QRectF(centre.x() - digitsWidth / 2, digitsTop, digitsWidth, digitsHeight));
    DrawRelief(painter, digits, reliefMetal, relief);
    if (withUnit) {
        const double unitWidth = valueRadius * (unit.size() > 4   ? 1.4
                                                : unit.size() > 2 ? 1.0
                                                                  : 0.7);
        const double unitHeight = valueRadius * 0.36;
        const QRectF unitBox(centre.x() - unitWidth / 2,
                             digitsTop + digitsHeight + valueRadius * 0.1, unitWidth, unitHeight);
        DrawRelief(painter, TextInBox(unit, TFace::SansBold, unitBox), reliefMetal, relief * 0.6);
    }
}

}  // namespace

QImage DrawCoin(const TPictureEntry& entry, int scale) {
    QImage image = NewPicture(entry.width, entry.height, scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inside the square, so the soft edge stays within the inscribed circle.
    const double radius = std::min(entry.width, entry.height) / 2.0 - 0.5;
    DrawCoinFace(painter, QPointF(entry.width / 2.0, entry.height / 2.0), radius, entry);
    return image;
}

// Drawing straight onto a transparent image and turning its premultiplied pixels back into
// plain ones takes processor-specific paths in Qt (an approximate SIMD reciprocal), which gave
// other bytes on other machines. So the coin is drawn opaque, as the coin pictures are, over the
// colour of its own edge, and its coverage is drawn apart as a grey mask that becomes the alpha
// channel: only opaque drawing and whole-number copying, which every machine does alike.
QImage DrawIcon(int size) {
    const TPictureEntry& entry = *FindPicture("e1");
    const QPointF centre(size / 2.0, size / 2.0);
    const double radius = size / 2.0 - 0.25;

    QImage colour(size, size, QImage::Format_RGB32);
    colour.fill(EdgeColour(entry));
    QPainter painter(&colour);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCoinFace(painter, centre, radius, entry);
    painter.end();

    QImage coverage(size, size, QImage::Format_RGB32);
    coverage.fill(Qt::black);
    painter.begin(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    painter.end();

    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        const auto* colourLine = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        const auto* coverageLine = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        auto* iconLine = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const int alpha = qRed(coverageLine[x]);
            const QRgb c = colourLine[x];
            iconLine[x] = alpha == 0 ? 0u : qRgba(qRed(c), qGreen(c), qBlue(c), alpha);
        }
    }
    return icon;
}
