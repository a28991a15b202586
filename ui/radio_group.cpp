/*
 * Draws a framed set of radio items and turns mouse, keyboard and screen reader input into a
 * selection. Painting and hit testing share ItemRect, so a mark is drawn where a click on it
 * lands. User input ends in Choose, which raises OnPropertiesChange, while SetItemIndex changes
 * the same m_itemIndex without raising it. A mouse click takes two events: the press records
 * m_pressedIndex once the focus has moved, and the release chooses only on that same item. The
 * mouse and key handlers run inside Guarded, so an exception from the callback is reported instead
 * of escaping into Qt.
 */
#include "ui/radio_group.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

#include "ui/error_sink.h"

namespace {
constexpr int kMarkSize = 11;  // diameter of the round mark
constexpr int kMarkGap = 4;    // between the mark and the item's text
constexpr int kInset = 5;      // between the frame and the items
}  // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : QWidget(parent) {
    // The group takes the focus itself, from a click on an item only: a click on the caption or
    // the frame leaves it where it is, Tab passes the group by, and the arrow keys work after a
    // click on an item.
    setFocusPolicy(Qt::NoFocus);
}

void TRadioGroup::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void TRadioGroup::SetItems(const QStringList& items) {
    m_items = items;
    m_itemIndex = m_items.isEmpty() ? -1 : 0;
    // An index pressed before the change could now name another item, so a release still to come
    // must choose nothing.
    m_pressedIndex = -1;
    updateGeometry();
    update();
}

void TRadioGroup::SetColumns(int columns) {
    m_columns = std::max(columns, 1);
    update();
}

void TRadioGroup::SetItemIndex(int index) {
    // The new index is stored before the announcement, which compares previous with the current
    // m_itemIndex.
    const int previous =
        std::exchange(m_itemIndex, (index >= 0 && index < m_items.size()) ? index : -1);
    update();
    AnnounceSelection(previous);
}

int TRadioGroup::CaptionHeight() const {
    return fontMetrics().height();
}

QRect TRadioGroup::ItemRect(int index) const {
    if (index < 0 || index >= m_items.size()) {
        return {};
    }
    const int count = static_cast<int>(m_items.size());
    // No more columns than items, so two items in a group set to five columns still share the
    // whole width. The count is at least 1 here, which keeps the divisions below from dividing by
    // zero.
    const int columns = std::min(m_columns, count);
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const QRect inner = rect().adjusted(kInset, CaptionHeight(), -kInset, -kInset / 2);
    const int column = index % columns;
    const int row = index / columns;
    // Multiplying before dividing spreads the leftover pixels, and one cell's right limit is the
    // next one's left: an inner width of 100 in 3 columns is split at 0, 33, 66 and 100, with no
    // gap or overlap.
    const int left = inner.left() + inner.width() * column / columns;
    const int right = inner.left() + inner.width() * (column + 1) / columns;
    const int top = inner.top() + inner.height() * row / rows;
    const int bottom = inner.top() + inner.height() * (row + 1) / rows;
    // QRect counts its bottom-right corner as inside, hence the 1 taken off each limit.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int TRadioGroup::ItemAt(QPoint pos) const {
    for (int index = 0; index < m_items.size(); ++index) {
        if (ItemRect(index).contains(pos)) {
            return index;
        }
    }
    return -1;
}

QSize TRadioGroup::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString& item : m_items) {
        widest = std::max(widest, metrics.horizontalAdvance(item));
    }
    // An empty group is measured as one item, which avoids a division by zero and leaves room for
    // a row.
    const int count = std::max(static_cast<int>(m_items.size()), 1);
    const int columns = std::min(m_columns, count);
    const int rows = (count + columns - 1) / columns;
    // A text 40 pixels wide needs 11 + 4 + 40 + 5 = 60; three such columns make 180, and the
    // insets on both sides bring the hint to 190.
    const int itemWidth = kMarkSize + kMarkGap + widest + kInset;
    const int width =
        std::max(columns * itemWidth, metrics.horizontalAdvance(m_caption) + 4 * kInset);
    return {width + 2 * kInset,
            CaptionHeight() + rows * std::max(metrics.height(), kMarkSize) + kInset};
}

void TRadioGroup::Choose(int index) {
    // Choosing the selected item again is no change and raises nothing. An index outside the items
    // is ignored, whereas SetItemIndex clears the selection for one.
    if (index == m_itemIndex || index < 0 || index >= m_items.size()) {
        return;
    }
    const int previous = std::exchange(m_itemIndex, index);
    update();
    AnnounceSelection(previous);
    // Comes last, so the callback already reads the new ItemIndex().
    if (OnPropertiesChange) {
        OnPropertiesChange(this);
    }
}

void TRadioGroup::Press(int index) {
    // The index is checked first, so a press on an item that does not exist leaves the focus
    // alone.
    if (index >= 0 && index < m_items.size() && TakeFocus(Qt::OtherFocusReason)) {
        Choose(index);
    }
}

bool TRadioGroup::TakeFocus(Qt::FocusReason reason) {
    // Qt::NoFocus bars only Tab and clicks, not this explicit call. In an inactive window
    // hasFocus() stays false even if the group is to get the focus on activation, so that case
    // counts as taken.
    setFocus(reason);
    // The field being left refused to let the focus go: the click does nothing.
    return !isActiveWindow() || hasFocus();
}

void TRadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QColor frameColor = palette().color(QPalette::Mid);
    const QColor textColor =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);

    // The frame's top line runs through the middle of the caption and is broken where it stands.
    const int frameTop = metrics.height() / 2;
    const QRect frame(0, frameTop, width() - 1, height() - 1 - frameTop);
    // A long caption is limited so that a stub of the top line remains on both sides: in a group
    // 100 wide it gets 94 pixels from 3 on, and the line is drawn from 0 to 1 and at 98.
    const int captionWidth = std::min(metrics.horizontalAdvance(m_caption), width() - 6);
    const int captionLeft = (width() - captionWidth) / 2;
    // Each line is filled as the one-pixel-wide rectangle it covers, not stroked: a stroke is
    // centred on the widget's edge, and at a fractional scale such as 150 % the edge falls
    // between two screen pixels, so the whole stroke can fall on the pixel outside the widget.
    const auto line = [&painter, &frameColor](int left, int top, int right, int bottom) {
        painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), frameColor);
    };
    line(frame.left(), frame.top(), frame.left(), frame.bottom());
    line(frame.left(), frame.bottom(), frame.right(), frame.bottom());
    line(frame.right(), frame.top(), frame.right(), frame.bottom());
    if (m_caption.isEmpty()) {
        line(frame.left(), frame.top(), frame.right(), frame.top());
    } else {
        line(frame.left(), frame.top(), captionLeft - 2, frame.top());
        line(captionLeft + captionWidth + 1, frame.top(), frame.right(), frame.top());
        painter.setPen(textColor);
        painter.drawText(QRect(captionLeft, 0, captionWidth, metrics.height()),
                         Qt::AlignCenter | Qt::TextSingleLine,
                         metrics.elidedText(m_caption, Qt::ElideRight, captionWidth));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    for (int index = 0; index < m_items.size(); ++index) {
        const QRect item = ItemRect(index);
        // The half-pixel offset puts the one-pixel pen on pixel centres; the 10-pixel ellipse plus
        // the pen's width then fills kMarkSize.
        const QRectF mark(item.left() + 0.5, item.center().y() - kMarkSize / 2 + 0.5, kMarkSize - 1,
                          kMarkSize - 1);
        const bool pressed = index == m_pressedIndex;
        painter.setPen(QPen(pressed ? accent : palette().color(QPalette::Dark), 1.0));
        painter.setBrush(pressed ? palette().color(QPalette::Button)
                                 : palette().color(QPalette::Base));
        painter.drawEllipse(mark);
        if (index == m_itemIndex) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(isEnabled() ? accent : frameColor);
            painter.drawEllipse(mark.center(), 2.5, 2.5);
        }
        const QRect text(item.left() + kMarkSize + kMarkGap, item.top(),
                         item.width() - kMarkSize - kMarkGap, item.height());
        painter.setPen(textColor);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         m_items[index]);
        if (hasFocus() && index == m_itemIndex) {
            // Dotted outline around the focused item's text.
            const QRect bounds =
                metrics.boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter, m_items[index])
                    .adjusted(-2, 0, 2, 0);
            // Smoothing would blur the dots, so it is off for this rectangle and on again for the
            // next item's mark.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(textColor, 1, Qt::DotLine));
            painter.drawRect(bounds);
            painter.setRenderHint(QPainter::Antialiasing);
        }
    }
}

void TRadioGroup::mousePressEvent(QMouseEvent* event) {
    Guarded([&] {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        const int index = ItemAt(event->position().toPoint());
        if (index < 0) {
            return;
        }
        // The focus must move before the press is recorded: if the widget that has it refuses, no
        // item is marked as pressed for the release to choose.
        if (!TakeFocus(Qt::MouseFocusReason)) {
            return;
        }
        m_pressedIndex = index;
        update();
    });
}

void TRadioGroup::mouseReleaseEvent(QMouseEvent* event) {
    Guarded([&] {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        // Cleared before anything is chosen, so neither a release elsewhere nor an exception from
        // the callback leaves an item drawn as pressed.
        const int pressed = std::exchange(m_pressedIndex, -1);
        update();
        if (pressed >= 0 && pressed == ItemAt(event->position().toPoint())) {
            Choose(pressed);
        }
    });
}

void TRadioGroup::keyPressEvent(QKeyEvent* event) {
    Guarded([&] {
        const int count = static_cast<int>(m_items.size());
        int step = 0;
        switch (event->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                step = -1;
                break;
            case Qt::Key_Right:
            case Qt::Key_Down:
                step = 1;
                break;
            default:
                event->ignore();
                return;
        }
        // The remainder below would otherwise divide by zero.
        if (count == 0) {
            return;
        }
        // With nothing selected, "next" is the first item and "previous" the last.
        const int from = m_itemIndex < 0 ? (step > 0 ? -1 : 0) : m_itemIndex;
        // In C++ -1 % 3 is -1, so count is added before the second remainder: with three items, Up
        // from item 0 gives (-1 + 3) % 3 = 2, and Down from item 2 gives 0.
        Choose(((from + step) % count + count) % count);
    });
}

void TRadioGroup::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The dotted outline depends on hasFocus(), so both gaining and losing the focus need a
    // repaint.
    update();
    AnnounceFocus();
}

void TRadioGroup::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
