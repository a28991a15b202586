#include "ui/picture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::UpdateOpaque() {
    // An opaque picture that covers the whole control replaces everything beneath it, so nothing
    // under it needs painting first; otherwise the parent must paint the uncovered pixels.
    const bool covers = !m_picture.isNull() && !m_picture.hasAlphaChannel() &&
                        m_picture.width() >= width() && m_picture.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void TImage::SetPicture(const QPixmap& picture) {
    m_picture = picture;
    if (!m_picture.isNull()) {
        resize(m_picture.size());
    }
    UpdateOpaque();
    updateGeometry();
    update();
}

QSize TImage::sizeHint() const {
    return m_picture.isNull() ? QSize() : m_picture.size();
}

void TImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateOpaque();
}

void TImage::paintEvent(QPaintEvent* event) {
    if (m_picture.isNull()) {
        return;
    }
    QPainter painter(this);
    const QRect area = event->rect() & QRect(QPoint(0, 0), m_picture.size());
    painter.drawPixmap(area, m_picture, area);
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
