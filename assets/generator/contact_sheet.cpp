/*
 * Draws one sheet showing the generated pictures, each above its name. DrawContactSheet feeds them
 * to TSheetLayout, which fixes each position as it is added and paints nothing until Render,
 * because the sheet's height is known only after the last picture.
 */
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "assets/generator/files.h"
#include "assets/generator/paint_kit.h"
#include "assets/generator/pictures.h"

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kLabelHeight = 14;

QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Lays pictures out in rows no wider than the sheet, each with its name below it.
class TSheetLayout {
public:
    explicit TSheetLayout(int width) : m_width(width) {}

    void Add(const QImage& image, const QString& label) {
        // A small coin can be narrower than its name, so the cell takes the wider of the two.
        const int labelWidth =
            static_cast<int>(std::ceil(TextOutline(label, TFace::Sans, 10).boundingRect().right()));
        const int cellWidth = std::max(image.width(), labelWidth);
        // The first test lets a picture wider than the sheet stay in a fresh row. With the limit
        // at 1020 - 12 = 1008, the first three notes and their overlays end at 990; the next, 146
        // wide, would start at 996 and wraps.
        if (m_x > kMargin && m_x + cellWidth > m_width - kMargin) {
            NewRow();
        }
        m_items.push_back({image, label, QPoint(m_x, m_y)});
        m_x += cellWidth + kGap;
        m_rowHeight = std::max(m_rowHeight, image.height() + kLabelHeight);
    }

    // On an empty row this moves nothing down, so repeated calls leave no blank band.
    void NewRow() {
        if (m_rowHeight > 0) {
            m_y += m_rowHeight + kGap;
        }
        m_x = kMargin;
        m_rowHeight = 0;
    }

    QImage Render() const {
        // The last row is still open, so its height is added here.
        QImage sheet(m_width, m_y + m_rowHeight + kMargin, QImage::Format_RGB32);
        sheet.fill(QColor(214, 218, 224));
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const TItem& item : m_items) {
            painter.drawImage(item.place, item.image);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(40, 40, 40));
            painter.drawPath(TextLine(
                item.label, TFace::Sans, 10,
                QPointF(item.place.x(), item.place.y() + item.image.height() + 10), m_width));
        }
        return sheet;
    }

private:
    struct TItem {
        QImage image;
        QString label;
        QPoint place;
    };
    int m_width;
    int m_x = kMargin;
    int m_y = kMargin;
    int m_rowHeight = 0;
    std::vector<TItem> m_items;
};

}  // namespace

QImage DrawContactSheet() {
    TSheetLayout layout(1020);
    TPictureKind kind = kPictures.front().kind;
    for (const TPictureEntry& entry : kPictures) {
        // Kinds follow the catalogue's order, so coins start a new row twice, once per currency.
        if (entry.kind != kind) {
            layout.NewRow();
            kind = entry.kind;
        }
        const QImage colour = DrawPicture(entry, 1);
        layout.Add(colour, Name(entry.colourName));
        layout.Add(MakeOverlay(colour, kOverlayStrength), Name(entry.overlayName));
    }
    layout.NewRow();
    layout.Add(DrawLogo(1), QStringLiteral("Image1"));
    layout.Add(DrawKeyboard(1), QStringLiteral("Image2"));
    layout.Add(DrawCopyGlyph().scaled(32, 32), QStringLiteral("glyph x2"));
    for (int size : kIconSizes) {
        layout.Add(DrawIcon(size), QStringLiteral("icon %1").arg(size));
    }
    layout.Add(DrawIcon(64), QStringLiteral("icon 64"));
    layout.NewRow();
    layout.Add(DrawTile(), QStringLiteral("Image3"));
    return layout.Render();
}
