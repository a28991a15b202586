/*
 * Mouse releases and shortcuts both end in the base class's clicked signal, which passes the
 * button to OnClick through Guarded. Painting draws the style's button face first and the glyph
 * over it, reading the down and enabled states anew each time. A new glyph can change the size
 * hint, so setting one updates the layout as well as the picture.
 */
#include "ui/speed_button.h"

#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/error_sink.h"

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) {
            Guarded([this] { OnClick(this); });
        }
    });
}

bool TSpeedButton::event(QEvent* event) {
    // A button's shortcut would give it the focus and click it later.
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        // A key that several widgets claim arrives as ambiguous; it is used up here without a
        // click.
        if (!static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            click();
        }
        return true;
    }
    return QAbstractButton::event(event);
}

void TSpeedButton::SetGlyph(const QPixmap& glyph) {
    m_glyph = glyph;
    updateGeometry();
    update();
}

QSize TSpeedButton::sizeHint() const {
    // Sizes are in device-independent pixels: a 32-pixel glyph at ratio 2 counts as 16, giving a
    // hint of 26 by 26.
    const QSize glyph = m_glyph.isNull() ? QSize(16, 16) : m_glyph.deviceIndependentSize().toSize();
    return glyph + QSize(10, 10);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    // The focus frame never applies: the button takes no focus.
    option.state &= ~QStyle::State_HasFocus;
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);
    if (m_glyph.isNull()) {
        return;
    }
    const QPixmap glyph =
        isEnabled() ? m_glyph : style()->generatedIconPixmap(QIcon::Disabled, m_glyph, &option);
    const QSize size = glyph.deviceIndependentSize().toSize();
    QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown()) {
        // The glyph sinks with the face.
        at += QPoint(1, 1);
    }
    painter.drawPixmap(at, glyph);
}
