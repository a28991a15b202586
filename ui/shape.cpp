/*
 * Two nested fills cover every pixel, the outer one showing as the outline, so Qt can skip erasing
 * the background.
 */
#include "ui/shape.h"

#include <QPainter>

TShape::TShape(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_outline(outline) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_outline);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_fill);
}
