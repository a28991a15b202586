/*
 * Draws line edit panels through QPixmapCache and leaves other primitives to the base style.
 * drawPrimitive builds a key from what the panel's look depends on, has the base style draw into a
 * pixmap when the key is new, and copies the pixmap into place. PanelColours supplies the key's
 * colour part, and FrameCacheStyle hands out the shared instance.
 */
#include "ui/frame_cache_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <iterator>

void TFrameCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // An empty rectangle must not get past here: it would give a null pixmap, which no painter can
    // draw on.
    if (element != PE_PanelLineEdit || frame == nullptr || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    // The position is left out, so equal fields at different places share a panel. The current
    // colour group is added because PanelColours covers all three groups without telling which is
    // in use.
    const QString key = QStringLiteral("varnel-line-edit-%1x%2-%3-%4-%5-%6-%7-%8")
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(static_cast<int>(option->state))
                            .arg(QString::number(PanelColours(option->palette)) + QLatin1Char('.') +
                                 QString::number(option->palette.currentColorGroup()))
                            .arg(ratio)
                            .arg(frame->lineWidth)
                            .arg(static_cast<int>(frame->features))
                            .arg(static_cast<int>(option->direction));
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        // Sized in device pixels: a 100x20 field at ratio 2 gets a 200x40 pixmap, while the ratio
        // set on it keeps the drawing in layout coordinates.
        panel = QPixmap(option->rect.size() * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame at(*frame);
        at.rect.moveTopLeft(QPoint(0, 0));
        QPainter into(&panel);
        QProxyStyle::drawPrimitive(element, &at, &into, widget);
        // Painting must be over before the pixmap is shared with the cache and drawn from.
        into.end();
        QPixmapCache::insert(key, panel);
    }
    painter->drawPixmap(option->rect.topLeft(), panel);
}

// Looks the palette up by its cache key first and builds the colour text only when that is
// unknown. Two palettes that differ only in Text have different cache keys but the same colour
// text, so they get the same number.
int TFrameCacheStyle::PanelColours(const QPalette& palette) const {
    const auto known = m_panelColoursOf.constFind(palette.cacheKey());
    if (known != m_panelColoursOf.cend()) {
        return *known;
    }
    // The text colours, and the role of none.
    constexpr QPalette::ColorRole kLeftOut[] = {
        QPalette::NoRole,          QPalette::WindowText,      QPalette::Text,
        QPalette::ButtonText,      QPalette::BrightText,      QPalette::ToolTipText,
        QPalette::PlaceholderText, QPalette::HighlightedText, QPalette::Link,
        QPalette::LinkVisited};
    QString colours;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            if (std::find(std::begin(kLeftOut), std::end(kLeftOut), colorRole) ==
                std::end(kLeftOut)) {
                // The dot keeps neighbouring values apart, as hex digits of varying length could
                // otherwise run together: 1 and 23 would read like 12 and 3.
                colours +=
                    QString::number(palette.color(group, colorRole).rgba(), 16) + QLatin1Char('.');
            }
        }
    }
    auto numbered = m_panelColoursNumber.constFind(colours);
    if (numbered == m_panelColoursNumber.cend()) {
        // The size before the insertion is the number: 0 for the first set of colours, 1 for the
        // next. Entries here are never removed, so no number is given twice and a cached panel
        // cannot be taken for another's.
        numbered =
            m_panelColoursNumber.insert(colours, static_cast<int>(m_panelColoursNumber.size()));
    }
    const int number = *numbered;
    // The fields' palettes are few; should there be many, the oldest need not be known.
    if (m_panelColoursOf.size() > 64) {
        // Forgets only the shortcut by cache key; a palette met again finds its old number through
        // its colours.
        m_panelColoursOf.clear();
    }
    m_panelColoursOf.insert(palette.cacheKey(), number);
    return number;
}

TFrameCacheStyle* FrameCacheStyle() {
    // Parented to the application, so that it goes with it and a later one makes its own.
    static QPointer<TFrameCacheStyle> style;
    if (style == nullptr) {
        // The proxy owns its base: a style of its own, of the kind the application uses.
        style = new TFrameCacheStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}
