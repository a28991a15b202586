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
    if (element != PE_PanelLineEdit || frame == nullptr || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const QString key = QStringLiteral("varnel-line-edit-%1x%2-%3-%4-%5-%6-%7-%8")
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(static_cast<int>(option->state))
                            .arg(PanelColours(option->palette) +
                                 QString::number(option->palette.currentColorGroup()))
                            .arg(ratio)
                            .arg(frame->lineWidth)
                            .arg(static_cast<int>(frame->features))
                            .arg(static_cast<int>(option->direction));
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        panel = QPixmap(option->rect.size() * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame at(*frame);
        at.rect.moveTopLeft(QPoint(0, 0));
        QPainter into(&panel);
        QProxyStyle::drawPrimitive(element, &at, &into, widget);
        into.end();
        QPixmapCache::insert(key, panel);
    }
    painter->drawPixmap(option->rect.topLeft(), panel);
}

QString TFrameCacheStyle::PanelColours(const QPalette& palette) const {
    const auto known = m_panelColours.constFind(palette.cacheKey());
    if (known != m_panelColours.cend()) {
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
                colours +=
                    QString::number(palette.color(group, colorRole).rgba(), 16) + QLatin1Char('.');
            }
        }
    }
    // Palettes made for the fields' repaints are few; the oldest are not worth keeping apart.
    if (m_panelColours.size() > 64) {
        m_panelColours.clear();
    }
    m_panelColours.insert(palette.cacheKey(), colours);
    return colours;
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
