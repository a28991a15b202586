#include "ui/picture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

QSize TImage::LayoutSize(const QPixmap& picture) {
    // A picture scaled to a whole number of pixels for a fractional ratio is within half a
    // pixel of its layout size.
    return picture.deviceIndependentSize().toSize();
}

void TImage::UpdateOpaque() {
    // An opaque picture that covers the whole control replaces everything beneath it, so nothing
    // under it needs painting first; otherwise the parent must paint the uncovered pixels.
    // At a fractional ratio the picture's whole pixels can end half a pixel short of the
    // control's edge on screen, so what lies beneath is painted too.
    const QSize size = LayoutSize(m_picture);
    const qreal ratio = m_picture.devicePixelRatio();
    const bool covers = !m_picture.isNull() && !m_picture.hasAlphaChannel() &&
                        ratio == std::floor(ratio) && size.width() >= width() &&
                        size.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void TImage::SetPicture(const QPixmap& picture) {
    m_picture = picture;
    m_painted = QPixmap();
    if (!m_picture.isNull()) {
        resize(LayoutSize(m_picture));
    }
    UpdateOpaque();
    updateGeometry();
    update();
}

QSize TImage::sizeHint() const {
    return m_picture.isNull() ? QSize() : LayoutSize(m_picture);
}

void TImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateOpaque();
}

void TImage::paintEvent(QPaintEvent* event) {
    if (m_picture.isNull()) {
        return;
    }
    if (m_painted.isNull()) {
        // A greyscale picture (an overlay) would be converted pixel by pixel on every repaint;
        // once shown it is likely to be shown again, so it is converted once, when first shown.
        m_painted =
            m_picture.depth() == 8
                ? QPixmap::fromImage(m_picture.toImage().convertToFormat(QImage::Format_RGB32),
                                     Qt::NoFormatConversion)
                : m_picture;
    }
    QPainter painter(this);
    if (m_painted.devicePixelRatio() != 1) {
        // Whole, pixel for pixel on the screen it was made for; the repaint's clip keeps to
        // the area asked for.
        painter.drawPixmap(QPoint(0, 0), m_painted);
        return;
    }
    const QRect area = event->rect() & QRect(QPoint(0, 0), m_painted.size());
    painter.drawPixmap(area, m_painted, area);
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
