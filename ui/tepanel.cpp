#include "ui/tepanel.h"

#include <QChildEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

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
    update();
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
    QPainter painter(this);
    if (!HasUsablePicture()) {
        PaintPlain(painter);
        return;
    }
    PaintTiles(painter, event->region());
    if (!m_caption.isEmpty()) {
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

void TEPanel::PaintTiles(QPainter& painter, const QRegion& region) {
    const TTileGrid grid = TileGrid();
    const QRect area = region.boundingRect();
    if (grid.rows == 0 || area.isEmpty()) {
        return;
    }
    const QPixmap& tile = m_backImage->Picture();
    const int w = grid.tile.width();
    const int h = grid.tile.height();
    // Only the tiles that meet the area being repainted; the first tile is never right of or
    // below the panel's origin, so these quotients are of non-negative numbers. The pieces a
    // keystroke repaints lie far apart, their bounding rectangle over most of the panel.
    const int firstColumn = std::max(0, (area.left() - grid.first.x()) / w);
    const int lastColumn = std::min(grid.columns - 1, (area.right() - grid.first.x()) / w);
    const int firstRow = std::max(0, (area.top() - grid.first.y()) / h);
    const int lastRow = std::min(grid.rows - 1, (area.bottom() - grid.first.y()) / h);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QPoint at(grid.first.x() + column * w, grid.first.y() + row * h);
            if (region.intersects(QRect(at, grid.tile))) {
                painter.drawPixmap(at, tile);
            }
        }
    }
}

const QObject* TEPanel::ControlAt(QPoint pos) const {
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
        event->child()->removeEventFilter(this);
        if (m_pointerOver == event->child()) {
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
        Raise(onNCMouseMove);
        return;
    }
    QFrame::mouseReleaseEvent(event);
}
