#include "ui/text_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <QTextLine>
#include <QTextOption>
#include <cmath>

namespace {

// Characters that QPainter's text drawing treats specially (line breaks, tabs, mnemonics,
// length variants): a text with any of them is left to QLabel.
bool IsPlainLineText(const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u'&' || c == u'\x9c' ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return !text.isEmpty() && !text.isRightToLeft();
}

}  // namespace

TTextLabel::~TTextLabel() = default;

const QTextLayout* TTextLabel::Line() const {
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (!plain || wordWrap() || frameWidth() != 0 || margin() != 0 || indent() > 0 ||
        (horizontal != Qt::AlignLeft && horizontal != 0) || !IsPlainLineText(text())) {
        return nullptr;
    }
    // Polishing may give the label its font.
    ensurePolished();
    const QFont& current = font();
    if (m_line && m_lineText == text() && m_lineFont == current && m_lineDpi == logicalDpiY()) {
        return m_line.get();
    }
    // The line as QPainter lays out text for a rectangle: left-aligned, left to right, no wrap
    // within its practically endless width, on the first whole pixel, kept for drawing.
    auto* device = const_cast<TTextLabel*>(this);
    auto line = std::make_unique<QTextLayout>(text(), current, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    line->setTextOption(option);
    line->setCacheEnabled(true);
    line->beginLayout();
    QTextLine only = line->createLine();
    only.setLineWidth(0x01000000);
    only.setPosition(QPointF(0, 0));
    line->endLayout();
    m_width = only.naturalTextWidth();
    m_height = only.ascent() + std::max<qreal>(only.descent(), 0);
    m_line = std::move(line);
    m_lineText = text();
    m_lineFont = current;
    m_lineDpi = logicalDpiY();
    return m_line.get();
}

QSize TTextLabel::sizeHint() const {
    if (Line() == nullptr) {
        return QLabel::sizeHint();
    }
    const QMargins margins = contentsMargins();
    const QSize text(static_cast<int>(std::ceil(m_width)), static_cast<int>(std::ceil(m_height)));
    return (text + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
        .expandedTo(minimumSize());
}

QSize TTextLabel::minimumSizeHint() const {
    return Line() == nullptr ? QLabel::minimumSizeHint() : sizeHint();
}

void TTextLabel::paintEvent(QPaintEvent* event) {
    const QTextLayout* line = isEnabled() ? Line() : nullptr;
    if (line == nullptr) {
        QLabel::paintEvent(event);
        return;
    }
    // Where QLabel's style would draw the text: in the contents, vertically as aligned.
    const QRect room = contentsRect();
    qreal top = 0;
    if (alignment() & Qt::AlignBottom) {
        top = room.height() - m_height;
    } else if (alignment() & Qt::AlignVCenter) {
        top = (room.height() - m_height) / 2;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const QRectF bounds(room.x(), room.y() + top, m_width, m_height);
    if (!QRectF(room).contains(bounds)) {
        painter.setClipRect(room, Qt::IntersectClip);
    }
    line->draw(&painter, QPointF(room.x(), room.y() + top));
}
