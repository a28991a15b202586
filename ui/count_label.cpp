/*
 * Draws a label's text through FitText, so only the painted copy shrinks while text() stays whole.
 */
#include "ui/count_label.h"

#include <QPainter>
#include <QStyle>

#include "ui/text_fit.h"

void TCountLabel::paintEvent(QPaintEvent* event) {
    const QRect room = contentsRect();
    const TFittedText fitted = FitText(text(), font(), room.width(), kMinPixelSize);
    // Nothing had to be shrunk or elided, so QLabel's own painting already fits.
    if (fitted.Text == text() && fitted.Font == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fitted.Font);
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), fitted.Text, foregroundRole());
}
