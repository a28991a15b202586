/*
 * Draws the calculator panel and turns input into calculator keys. Key presses handed on by the
 * owner and clicks on the key buttons meet in Press, which feeds the calculator, repaints and
 * notifies the owner. The display is formatted from the calculator's state at each paint, not
 * stored. While the panel is open, an event filter on the whole application watches for reasons to
 * dismiss it, but it only calls OnDismiss: the panel stays up until Close is called.
 */
#include "ui/calculator_popup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include "text/calculator_buttons.h"
#include "text/window_words.h"
#include "ui/beep.h"
#include "ui/calculator_placement.h"
#include "ui/error_sink.h"
#include "ui/qt_text.h"

namespace {

// A grid of 5 x 5 buttons of 25 x 19 under a display, 1 pixel apart, inside a 1-pixel frame.
constexpr int kMargin = 4;
constexpr int kTop = 3;
constexpr int kDisplayHeight = 20;
// 3 + 20 + 3 = 26. Five rows of 20, less the last gap, end at 125, which leaves 2 pixels below
// them in kHeight (127).
constexpr int kGridTop = kTop + kDisplayHeight + 3;
// Five columns take 5 * 26 - 1 = 129 pixels, and a margin of 4 on both sides makes kWidth (137). A
// change of cell size or spacing needs new kWidth and kHeight as well.
constexpr int kCellWidth = 25;
constexpr int kCellHeight = 19;
constexpr int kSpacing = 1;
constexpr int kDisplayPixelSize = 15;
constexpr int kSmallestPixelSize = 9;
constexpr QColor kErrorColour(192, 0, 0);

// A spanning button also covers the gaps between its cells: a span of 2 columns is 2 * 26 - 1 = 51
// wide. Column 1 starts at 4 + 26 = 30.
QRect CellRect(const TCalculatorButton& button) {
    const int x = kMargin + button.Column * (kCellWidth + kSpacing);
    const int y = kGridTop + button.Row * (kCellHeight + kSpacing);
    return {x, y, button.ColumnSpan * (kCellWidth + kSpacing) - kSpacing,
            button.RowSpan * (kCellHeight + kSpacing) - kSpacing};
}

QString OperatorSign(TCalculator::TOperator op) {
    switch (op) {
        case TCalculator::TOperator::Add:
            return QStringLiteral("+");
        case TCalculator::TOperator::Subtract:
            return QStringLiteral("\u2212");
        case TCalculator::TOperator::Multiply:
            return QStringLiteral("\u00D7");
        case TCalculator::TOperator::Divide:
            return QStringLiteral("\u00F7");
        case TCalculator::TOperator::None:
            break;
    }
    return QString();
}

// The words of the error the calculator shows, in the language of the moment.
QString ErrorText(TCalculator::TError error) {
    if (error == TCalculator::TError::None) {
        return QString();
    }
    // The words are indexed by the error's value less one, so their order has to follow TError.
    return QCoreApplication::translate("TCalculator",
                                       kCalculatorErrorWords[static_cast<int>(error) - 1]);
}

}  // namespace

TCalculatorPopup::TCalculatorPopup(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_owner(owner) {
    setObjectName(QStringLiteral("Calculator"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Its window is never the active one; the hints show all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kWidth, kHeight);
    // A window does not inherit its parent's font, so it is copied here, before CreateButtons
    // derives the bold fonts from it.
    setFont(owner->window()->font());
    CreateButtons();
    // Needs CreateButtons to have run, since that sets m_point. The locale's decimal separator
    // replaces the label from the button table.
    m_point->setText(QString(CurrentSeparators().Decimal));
}

void TCalculatorPopup::Open(Extended value) {
    m_calculator.Reset(value);
    const QRect field(m_owner->mapToGlobal(QPoint(0, 0)), m_owner->size());
    const QScreen* screen = m_owner->screen();
    // Without a screen the field's own rectangle stands in for the work area.
    const QRect available = screen ? screen->availableGeometry() : field;
    move(CalculatorPlacement(field, size(), available));
    m_open = true;
    // Set on the application because a press on another widget would not reach this one. Opening
    // again without closing does not install it twice: Qt moves a filter that is already there.
    qApp->installEventFilter(this);
    show();
    update();
}

void TCalculatorPopup::Close() {
    if (!m_open) {
        return;
    }
    // This can run inside eventFilter, by way of OnDismiss. Qt allows a filter to be removed while
    // it is active, and the cleared flag makes any later call of it return early.
    m_open = false;
    qApp->removeEventFilter(this);
    hide();
}

bool TCalculatorPopup::IsOpen() const {
    return m_open;
}

bool TCalculatorPopup::Key(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // These two are matched by key code, with or without Shift, on the main keys and the keypad
    // alike, as the keypad modifier is masked out above.
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
        if (key == Qt::Key_Backspace) {
            Press(TCalculatorKey::Backspace);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Press(TCalculatorKey::Equals);
            return true;
        }
    }
    // Ctrl, Alt or Meta with a character is a shortcut; AltGr arrives as Ctrl+Alt on some
    // systems and types a character.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::NoModifier && held != (Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    // Arrows and function keys carry no text and so are left to the owner.
    const QString text = event->text();
    if (text.size() != 1) {
        return false;
    }
    const std::optional<TCalculatorKey> calculatorKey =
        CalculatorKeyFor(text[0].unicode(), CurrentSeparators());
    if (!calculatorKey) {
        return false;
    }
    Press(*calculatorKey);
    return true;
}

QString TCalculatorPopup::DisplayText() const {
    if (m_calculator.Error() != TCalculator::TError::None) {
        return ErrorText(m_calculator.Error());
    }
    return ToQString(m_calculator.DisplayText(CurrentSeparators()));
}

std::optional<Extended> TCalculatorPopup::Finish() {
    const std::optional<Extended> result = m_calculator.Finish();
    update();
    return result;
}

bool TCalculatorPopup::eventFilter(QObject* watched, QEvent* event) {
    // The application's filter sees the events of all kinds of objects. Inside casts to QWidget
    // unchecked, so anything else has to be turned away here.
    if (!m_open || !watched->isWidgetType()) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            if (!Inside(watched)) {
                Notify(OnDismiss);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
            // Other widgets, the panel among them, move and hide too; only the owner and its
            // window count, because the panel was placed by the owner's position and does not
            // follow it.
            if (watched == m_owner || watched == m_owner->window()) {
                Notify(OnDismiss);
            }
            break;
        default:
            break;
    }
    // The event is never swallowed, so the press that dismisses the calculator still reaches the
    // widget it was aimed at.
    return false;
}

void TCalculatorPopup::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        // This label is the only stored text that depends on the locale; the display picks up the
        // new separators when it is repainted.
        Guarded([this] { m_point->setText(QString(CurrentSeparators().Decimal)); });
        update();
    }
}

void TCalculatorPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::Dark));
    // A 1-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, hence
    // the -1 to keep them visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = DisplayRect();
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    // initFrom copies the panel's own state; without this the display could be drawn as hovered or
    // focused.
    frame.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);

    const QRect text = DisplayRect().adjusted(4, 1, -4, -1);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, OperatorSign(m_calculator.Pending()));

    // The number in the largest size that fits beside the operator.
    const QString shown = DisplayText();
    // The multiplication sign's width is reserved whichever operator is pending, even none, so the
    // number does not change size when one appears. The text area is 129 - 8 = 121 wide; with a
    // sign 8 wide, 111 remain.
    const int room = text.width() - fontMetrics().horizontalAdvance(u'\u00D7') - 2;
    QFont large = font();
    large.setBold(true);
    // Tries 15 pixels down to 9. If nothing fits, the font stays at 9. Error words are fitted in
    // the same way.
    for (int pixels = kDisplayPixelSize; pixels >= kSmallestPixelSize; --pixels) {
        large.setPixelSize(pixels);
        if (QFontMetrics(large).horizontalAdvance(shown) <= room) {
            break;
        }
    }
    painter.setFont(large);
    painter.setPen(m_calculator.Error() == TCalculator::TError::None
                       ? palette().color(QPalette::Text)
                       : kErrorColour);
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, shown);
}

void TCalculatorPopup::CreateButtons() {
    for (const TCalculatorButton& entry : kCalculatorButtons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.Label), this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setGeometry(CellRect(entry));
        if (entry.Hint) {
            const QString hint = QCoreApplication::translate("TCalculatorPopup", entry.Hint);
            button->setToolTip(hint);
            button->setAccessibleName(hint);
        }
        // Digits and OK stand out; Clear is red, as on a pocket calculator.
        const bool digit = entry.Key && *entry.Key <= TCalculatorKey::Point;
        // The test above relies on TCalculatorKey listing the digits and Point before all other
        // keys. An entry without a key is the OK button.
        if (digit || !entry.Key) {
            QFont bold = font();
            bold.setBold(true);
            button->setFont(bold);
        }
        // An empty optional never equals a key, so the OK entry passes this test without a check
        // of its own.
        if (entry.Key == TCalculatorKey::Clear) {
            QPalette red = button->palette();
            red.setColor(QPalette::ButtonText, kErrorColour);
            button->setPalette(red);
        }
        if (entry.Key) {
            const TCalculatorKey key = *entry.Key;
            connect(button, &QPushButton::clicked, this,
                    [this, key] { Guarded([&] { Press(key); }); });
            if (key == TCalculatorKey::Point) {
                m_point = button;
            }
        } else {
            button->setObjectName(QStringLiteral("Accept"));
            connect(button, &QPushButton::clicked, this, [this] { Notify(OnAccept); });
        }
    }
}

// A refused key only adds the beep: the repaint and OnDisplayChange follow either way.
void TCalculatorPopup::Press(TCalculatorKey key) {
    if (!m_calculator.Press(key)) {
        Beep();
    }
    update();
    Notify(OnDisplayChange);
}

void TCalculatorPopup::Notify(const std::function<void()>& callback) {
    // Calling an empty std::function would throw, so a callback that was not set is skipped.
    if (callback) {
        Guarded(callback);
    }
}

// The object must be a widget, which eventFilter has checked. isAncestorOf stops at window
// borders, so a child that is a window of its own counts as outside.
bool TCalculatorPopup::Inside(const QObject* object) const {
    const auto* widget = static_cast<const QWidget*>(object);
    return widget == this || isAncestorOf(widget);
}

QRect TCalculatorPopup::DisplayRect() const {
    // 137 - 2 * 4 = 129 wide, the same as the button grid below.
    return {kMargin, kTop, kWidth - 2 * kMargin, kDisplayHeight};
}
