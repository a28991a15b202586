#include "ui/picture.h"

#include <QEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <utility>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    FindHost();
}

QSize TImage::LayoutSize(const QPixmap& picture) {
    // A picture scaled to a whole number of pixels for a fractional ratio is within half a
    // pixel of its layout size.
    return picture.deviceIndependentSize().toSize();
}

void TImage::FindHost() {
    m_host = dynamic_cast<TPictureHost*>(parentWidget());
    // A hosted picture is painted in its host's pass, so Qt neither paints it nor repaints for
    // it on its own.
    setUpdatesEnabled(m_host == nullptr);
    UpdateOpaque();
}

void TImage::UpdateOpaque() {
    // An opaque picture that covers the whole control replaces everything beneath it, so nothing
    // under it needs painting first; otherwise the parent must paint the uncovered pixels.
    // At a fractional ratio the picture's whole pixels can end half a pixel short of the
    // control's edge on screen, so what lies beneath is painted too.
    const QSize size = LayoutSize(m_picture);
    const qreal ratio = m_picture.devicePixelRatio();
    m_covers = !m_picture.isNull() && !m_picture.hasAlphaChannel() && ratio == std::floor(ratio) &&
               size.width() >= width() && size.height() >= height();
    // A host paints beneath a covering picture itself; Qt must not leave the place to it.
    setAttribute(Qt::WA_OpaquePaintEvent, m_covers && m_host == nullptr);
}

void TImage::SetPicture(const QPixmap& picture) {
    const QRect before = geometry();
    m_picture = picture;
    m_painted = QPixmap();
    if (!m_picture.isNull()) {
        resize(LayoutSize(m_picture));
    }
    UpdateOpaque();
    updateGeometry();
    if (m_host != nullptr) {
        m_host->PictureReplaced(this, before);
    } else {
        update();
    }
}

QSize TImage::sizeHint() const {
    return m_picture.isNull() ? QSize() : LayoutSize(m_picture);
}

bool TImage::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ParentChange:
            FindHost();
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (m_host != nullptr) {
                m_host->RepaintPictureArea(geometry());
            }
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void TImage::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_host != nullptr && !isHidden()) {
        m_host->RepaintPictureArea(QRect(event->oldPos(), size()) | geometry());
    }
}

void TImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateOpaque();
    if (m_host != nullptr && !isHidden()) {
        m_host->RepaintPictureArea(QRect(pos(), event->oldSize()) | geometry());
    }
}

const QPixmap& TImage::Painted() {
    if (m_painted.isNull() && !m_picture.isNull()) {
        // A greyscale picture (an overlay) would be converted pixel by pixel on every repaint;
        // once shown it is likely to be shown again, so it is converted once, when first shown.
        m_painted =
            m_picture.depth() == 8
                ? QPixmap::fromImage(m_picture.toImage().convertToFormat(QImage::Format_RGB32),
                                     Qt::NoFormatConversion)
                : m_picture;
    }
    return m_painted;
}

void TImage::PaintInParent(QPainter& painter, const QRect& area) {
    const QPixmap& painted = Painted();
    if (painted.isNull()) {
        return;
    }
    const qreal ratio = painted.devicePixelRatio();
    if (ratio != std::floor(ratio)) {
        // Whole, pixel for pixel on the screen it was made for: stripes would start between
        // pixels. The painter's clip keeps to the area being repainted.
        painter.drawPixmap(pos(), painted);
        return;
    }
    const int scale = static_cast<int>(ratio);
    const int lines = std::max(scale, kStripeLines / scale * scale);
    const QRect within = area.translated(-pos()) & rect();
    const int first = std::max(0, within.top() * scale / lines * lines);
    const int end = std::min(painted.height(), (within.bottom() + 1) * scale);
    for (int top = first; top < end; top += lines) {
        const QRect source(0, top, painted.width(), std::min(lines, painted.height() - top));
        const QRect target(pos() + source.topLeft() / scale, source.size() / scale);
        painter.drawPixmap(target, painted, source);
    }
}

void TImage::paintEvent(QPaintEvent* event) {
    // Painted as a host paints it, in the parent's coordinates.
    QPainter painter(this);
    painter.translate(-pos());
    PaintInParent(painter, event->rect().translated(pos()));
}

void TImage::Click(Qt::KeyboardModifiers modifiers) {
    if (OnClick) {
        OnClick(this, modifiers);
    }
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (!OnClick || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_clickPending = true;
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (!OnClick || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (std::exchange(m_clickPending, false) && rect().contains(event->position().toPoint())) {
        Click(event->modifiers());
    }
}
