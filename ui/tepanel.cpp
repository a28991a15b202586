#include "ui/tepanel.h"

#include <QChildEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/error_sink.h"
#include "ui/picture.h"

TEPanel::TEPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    // Moves over the bare area (and those children pass up) tell when the pointer came back
    // from a child: Qt sends the panel no enter event then.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void TEPanel::SetTileAlignment(TTileAlignMent alignment) {
    if (alignment != m_tileAlignment) {
        m_tileAlignment = alignment;
        update();
    }
}

void TEPanel::SetBackImage(TImage* image) {
    m_backImage = image;
    UpdateOpaque();
    update();
}

void TEPanel::UpdateOpaque() {
    setAttribute(Qt::WA_OpaquePaintEvent,
                 HasUsablePicture() && !m_backImage->Picture().hasAlphaChannel());
}

void TEPanel::PictureReplaced(TImage* picture, const QRect& before) {
    if (picture == m_backImage) {
        UpdateOpaque();
        update();
    } else if (!picture->isHidden()) {
        RepaintPictureArea(before | picture->geometry());
    }
}

void TEPanel::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void TEPanel::SetCaptionAlignment(Qt::Alignment alignment) {
    m_captionAlignment = alignment;
    update();
}

QWidget* TEPanel::OwnerForm() const {
    // The flag tells an explicit null from a form never set. An explicit form that has been
    // destroyed also reads as null here, with no falling back to the window.
    if (m_ownerSet) {
        return m_ownerForm;
    }
    QWidget* form = window();
    return form == this ? nullptr : form;
}

void TEPanel::SetOwnerForm(QWidget* form) {
    m_ownerSet = true;
    m_ownerForm = form;
}

bool TEPanel::HasUsablePicture() const {
    return m_backImage && !m_backImage->Picture().isNull();
}

TTileGrid TEPanel::TileGrid() const {
    if (!HasUsablePicture()) {
        return {};
    }
    QPoint origin(0, 0);
    QPoint farCorner(width(), height());
    if (const QWidget* form = OwnerForm()) {
        const QPoint panelOrigin = mapToGlobal(QPoint(0, 0));
        const QPoint formOrigin = form->mapToGlobal(QPoint(0, 0));
        // Both corners go through global coordinates, so the panel may be nested at any depth. For
        // a panel at (100, 50) in a form of 840 by 628, origin is (100, 50) and farCorner is (740,
        // 578).
        farCorner = form->mapToGlobal(QPoint(form->width(), form->height())) - panelOrigin;
        origin = panelOrigin - formOrigin;
    }
    if (m_absoluteShow) {
        origin = QPoint(0, 0);
    }
    return DrawTiles(m_tileAlignment, origin, farCorner, TImage::LayoutSize(m_backImage->Picture()),
                     size());
}

void TEPanel::paintEvent(QPaintEvent* event) {
    // The raster engine copies pixels straight only inside a rectangular clip, so the repaint is
    // done piece by piece: each area asked for together, then what else the region holds.
    std::vector<QRect> pieces;
    QRegion rest = event->region();
    for (const QRect& area : m_pendingAreas) {
        const QRegion inside = rest & area;
        if (inside.rectCount() == 1) {
            pieces.push_back(inside.boundingRect());
            rest -= area;
        }
    }
    m_pendingAreas.clear();
    pieces.insert(pieces.end(), rest.begin(), rest.end());

    // The pictures that meet the region, bottom first.
    const QRect bounds = event->region().boundingRect();
    std::vector<TImage*> pictures;
    for (QObject* child : children()) {
        auto* picture = qobject_cast<TImage*>(child);
        if (picture != nullptr && picture->Host() == this && !picture->isHidden() &&
            picture->geometry().intersects(bounds)) {
            pictures.push_back(picture);
        }
    }
    QPainter painter(this);
    const bool tiled = HasUsablePicture();
    if (!tiled) {
        PaintPlain(painter);
    }
    for (const QRect& piece : pieces) {
        painter.setClipRect(piece);
        if (tiled) {
            // No tiles beneath a picture that covers its place: the first frame would copy
            // most of the panel twice.
            QRegion bare(piece);
            for (TImage* picture : pictures) {
                if (picture->CoversItsPlace() && picture->geometry().intersects(piece)) {
                    bare -= picture->geometry();
                }
            }
            for (const QRect& tiles : bare) {
                PaintTiles(painter, tiles);
            }
        }
        for (TImage* picture : pictures) {
            if (picture->geometry().intersects(piece)) {
                picture->PaintInParent(painter, piece);
            }
        }
    }
    painter.setClipping(false);
    if (tiled && !m_caption.isEmpty()) {
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(font());
        const QSize text(metrics.horizontalAdvance(m_caption), metrics.height());
        const QPoint at = CentredCaptionPos(size(), text);
        painter.drawText(at.x(), at.y() + metrics.ascent(), m_caption);
    }
}

void TEPanel::PaintPlain(QPainter& painter) {
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    drawFrame(&painter);
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), static_cast<int>(m_captionAlignment), m_caption);
    }
}

void TEPanel::PaintTiles(QPainter& painter, const QRect& piece) {
    const TTileGrid grid = TileGrid();
    if (grid.rows == 0) {
        return;
    }
    const QRect tiled(grid.first,
                      QSize(grid.columns * grid.tile.width(), grid.rows * grid.tile.height()));
    const QRect area = piece & tiled;
    if (area.isEmpty()) {
        return;
    }
    const QPixmap& tile = m_backImage->Picture();
    const qreal ratio = tile.devicePixelRatio();
    const int h = grid.tile.height();
    const int firstRow = (area.top() - grid.first.y()) / h;
    const int lastRow = (area.bottom() - grid.first.y()) / h;
    if (ratio != std::floor(ratio)) {
        // Tile by tile: a band would not start on a whole pixel of the screen.
        const int w = grid.tile.width();
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = (area.left() - grid.first.x()) / w;
                 column <= (area.right() - grid.first.x()) / w; ++column) {
                painter.drawPixmap(grid.first + QPoint(column * w, row * h), tile);
            }
        }
        return;
    }
    // Every row of tiles is alike, so a band of rows as wide as the panel, made once, is copied
    // down the area: plain copies, a few calls, each short enough (see kStripeLines).
    const int scale = static_cast<int>(ratio);
    // A band of about 32 lines on the screen: more rows save calls, but cost memory at 200 %.
    const int bandRows = std::max(1, kStripeLines / 2 / (h * scale));
    if (m_band.isNull() || m_bandGrid != grid || m_bandTile != tile.cacheKey() ||
        m_band.deviceIndependentSize().toSize() != QSize(width(), bandRows * h)) {
        m_band = QPixmap(QSize(width(), bandRows * h) * scale);
        m_band.setDevicePixelRatio(ratio);
        QPainter band(&m_band);
        for (int row = 0; row < bandRows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                band.drawPixmap(QPoint(grid.first.x() + column * grid.tile.width(), row * h), tile);
            }
        }
        m_bandGrid = grid;
        m_bandTile = tile.cacheKey();
    }
    for (int row = firstRow / bandRows * bandRows; row <= lastRow; row += bandRows) {
        const QPoint bandAt(0, grid.first.y() + row * h);
        const QRect target = area & QRect(bandAt, QSize(width(), bandRows * h));
        const QRect source(target.topLeft() - bandAt, target.size());
        painter.drawPixmap(target, m_band, QRect(source.topLeft() * scale, source.size() * scale));
    }
}

namespace {

// Two changes are repainted as one rectangle when they lie close and the rectangle holding both
// is not much larger than they are: a column of pictures, not two columns far apart.
bool RepaintTogether(const QRect& a, const QRect& b) {
    constexpr int kNear = 16;
    if (!a.adjusted(-kNear, -kNear, kNear, kNear).intersects(b)) {
        return false;
    }
    const auto area = [](const QRect& r) {
        return static_cast<qint64>(r.width()) * static_cast<qint64>(r.height());
    };
    return 2 * area(a | b) <= 3 * (area(a) + area(b));
}

}  // namespace

void TEPanel::RepaintPictureArea(const QRect& area) {
    QRect merged = area & rect();
    if (merged.isEmpty() || !isVisible()) {
        return;
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = m_pendingAreas.begin(); it != m_pendingAreas.end(); ++it) {
            if (RepaintTogether(*it, merged)) {
                merged |= *it;
                m_pendingAreas.erase(it);
                grew = true;
                break;
            }
        }
    }
    m_pendingAreas.push_back(merged);
    update(merged);
}

const QObject* TEPanel::ControlAt(QPoint pos) const {
    // childAt finds the deepest widget, so the loop climbs to the direct child. Widgets nested
    // inside a child thus count as that child, matching the event filter, which reports direct
    // children only.
    const QWidget* child = childAt(pos);
    while (child != nullptr && child->parentWidget() != this) {
        child = child->parentWidget();
    }
    return child != nullptr ? static_cast<const QObject*>(child) : this;
}

void TEPanel::PointerOver(const QObject* control) {
    if (control == m_pointerOver) {
        return;
    }
    // The new control is stored before any handler runs, so a handler that causes another pointer
    // event is compared with the current state and not the old one.
    const bool left = m_pointerOver != nullptr;
    m_pointerOver = control;
    if (left) {
        Raise(onMouseleave);
    }
    if (control != nullptr) {
        Raise(onMouseenter);
    }
}

void TEPanel::Raise(const std::function<void(TEPanel*)>& handler) {
    if (handler) {
        Guarded([&] { handler(this); });
    }
}

bool TEPanel::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter:
            // Entering straight onto a child: the child's own enter event follows and is the
            // same move, so it raises nothing more.
            PointerOver(ControlAt(static_cast<QEnterEvent*>(event)->position().toPoint()));
            return true;
        case QEvent::Leave:
            PointerOver(nullptr);
            return true;
        default:
            return QFrame::event(event);
    }
}

bool TEPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && watched->parent() == this) {
        PointerOver(watched);
    }
    return QFrame::eventFilter(watched, event);
}

void TEPanel::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
    } else if (event->removed()) {
        // A child being destroyed also arrives here, with its widget part already gone, so it is
        // handled purely as a QObject.
        event->child()->removeEventFilter(this);
        if (m_pointerOver == event->child()) {
            // A later child could get the same address and be taken for this one. No leave is
            // raised, and the next control the pointer meets raises just an enter.
            m_pointerOver = nullptr;
        }
    }
    QFrame::childEvent(event);
}

void TEPanel::mouseMoveEvent(QMouseEvent* event) {
    PointerOver(ControlAt(event->position().toPoint()));
    QFrame::mouseMoveEvent(event);
}

void TEPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Accepting the press makes the panel the mouse grabber, so the release comes here even
        // when the pointer has moved outside.
        m_leftPressed = true;
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void TEPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_leftPressed) {
        // The press held the mouse for the panel; letting it go is when the panel loses it.
        m_leftPressed = false;
        event->accept();
        // The flag is already cleared, so one press gives at most one call, even if the handler
        // runs an event loop of its own.
        Raise(onNCMouseMove);
        return;
    }
    QFrame::mouseReleaseEvent(event);
}
