#pragma once

#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <QString>

// The application's style, except that a line edit's panel (its frame and background) is drawn
// once per size, state, palette and density and then copied: the style draws it as an
// antialiased rounded path on every repaint, which cost a typed key more than anything else.
// The copy is made by the same style, so the field looks as it did. Palettes that differ only
// in the colours of text share one copy: the panel has no text, and the Sk and EUR fields,
// whose text colours differ, then draw their panel once between them.
class TFrameCacheStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    // A number for the colours of palette other than those of text, the same for palettes of
    // the same such colours.
    int PanelColours(const QPalette& palette) const;

    // By the palette's cache key, which stays while the palette does, and by the colours.
    mutable QHash<qint64, int> m_panelColoursOf;
    mutable QHash<QString, int> m_panelColoursNumber;
};

// The one instance the amount fields share; it lives as long as the application.
TFrameCacheStyle* FrameCacheStyle();
