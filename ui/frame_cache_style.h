#pragma once

#include <QProxyStyle>

// The application's style, except that a line edit's panel (its frame and background) is drawn
// once per size, state, palette and density and then copied: the style draws it as an
// antialiased rounded path on every repaint, which cost a typed key more than anything else.
// The copy is made by the same style, so the field looks as it did.
class TFrameCacheStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The one instance the amount fields share; it lives as long as the application.
TFrameCacheStyle* FrameCacheStyle();
