#include "ui/amount_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "text/window_words.h"
#include "ui/amount_edit_menu.h"
#include "ui/beep.h"
#include "ui/calculator_host.h"
#include "ui/calculator_popup.h"
#include "ui/clipboard_text.h"
#include "ui/error_sink.h"
#include "ui/frame_cache_style.h"
#include "ui/key_text.h"
#include "ui/text_fit.h"

namespace {

// How long a paste waits for the program that holds the clipboard. A program that answers at
// all answers within milliseconds, also over a remote X connection; one that hangs freezes the
// window for no longer than this, and the paste beeps.
constexpr std::chrono::milliseconds kClipboardWait{1000};
// What a paste reads of the clipboard: far more than the field can take, however the first
// characters are encoded; a program offering megabytes hands over no more than this.
constexpr qsizetype kClipboardBytes = 4096;

// Horizontal margin QLineEdit keeps inside its contents rectangle, and the caret room it
// leaves after right-aligned text; the display text sits where the edit text would.
constexpr int kTextMargin = 2;
constexpr int kCaretRoom = 2;

// Leaving a field whose text is not a number.
class TNotANumberError : public std::runtime_error {
public:
    explicit TNotANumberError(const QString& text)
        : std::runtime_error(
              QCoreApplication::translate("Error", kNotAnAmount).arg(text).toStdString()) {}
};

bool HasPrintableText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar c = text[0];
    return c.isPrint() || c.isSurrogate() || c.category() == QChar::Other_Format ||
           c.category() == QChar::Other_PrivateUse;
}

// Ctrl, Alt and Meta as held with a key; AltGr arrives as Ctrl+Alt on some systems.
Qt::KeyboardModifiers HeldModifiers(const QKeyEvent* event) {
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

bool IsUndoKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Undo);
}

bool IsRedoKey(const QKeyEvent* event) {
    // Both common keys on every desktop, whichever of them its key scheme names.
    const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier,
                                  static_cast<Qt::Key>(event->key()));
    return event->matches(QKeySequence::Redo) ||
           pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
           pressed == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

TAmountEdit::TAmountEdit(QWidget* parent)
    : QLineEdit(parent),
      m_field(CurrentSeparators()),
      m_calculator(std::make_unique<TCalculatorHost>(this)) {
    setStyle(FrameCacheStyle());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Text gets in only by typing and pasting, where it is checked.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    //: %1 is the key, "Alt+šípka nadol"
    setToolTip(QCoreApplication::translate("TAmountEdit", "%1 otvorí kalkulačku")
                   .arg(KeyText(QKeySequence(Qt::ALT | Qt::Key_Down))));
    m_fullFont = font();
    connect(this, &QLineEdit::textChanged, this, [this] { Guarded([this] { FitEditFont(); }); });
    m_calculator->OnAccepted = [this](std::optional<Extended> result) {
        CalculatorAccepted(result);
    };
    m_calculator->OnCancelled = [this] { CalculatorCancelled(); };
    m_calculator->OnOpenChanged = [this](bool open) { m_field.SetCalculatorOpen(open); };
    Show();
    m_focusChanged = connect(qApp, &QApplication::focusChanged, this,
                             [this] { Guarded([this] { FocusChanged(); }); });
}

TAmountEdit::~TAmountEdit() {
    // The focus leaving a widget that is going away must not call back into this one.
    disconnect(m_focusChanged);
    // Before this field is half gone: the calculator watches it and calls back into it.
    m_calculator.reset();
}

std::optional<Extended> TAmountEdit::Amount() const {
    return m_field.Number();
}

Extended TAmountEdit::Value() {
    return ReadValue().value_or(Extended());
}

void TAmountEdit::SetValue(Extended value) {
    Sync();
    update();
    Show(m_field.SetValue(value));
}

QString TAmountEdit::DisplayFormat() const {
    return ToQString(m_field.DisplayFormat());
}

void TAmountEdit::SetDisplayFormat(const QString& format) {
    if (format == DisplayFormat()) {
        return;
    }
    Sync();
    update();
    Show(m_field.SetDisplayFormat(ToU16(format)));
}

QString TAmountEdit::DisplayText() const {
    return ToQString(m_field.DisplayText());
}

void TAmountEdit::SelectWholeText() {
    selectAll();
}

void TAmountEdit::SetZeroEmpty(bool on) {
    m_field.SetZeroEmpty(on);
    Show();
}

bool TAmountEdit::IsEditing() const {
    return m_field.IsEditing();
}

TTextOrigin TAmountEdit::TextOrigin() const {
    return m_field.Origin();
}

bool TAmountEdit::CalculatorOpen() const {
    return m_calculator->IsOpen();
}

bool TAmountEdit::KeepsUndoKey() const {
    return isReadOnly() || m_field.CanUndo();
}

bool TAmountEdit::KeepsRedoKey() const {
    return isReadOnly() || m_field.CanRedo();
}

TCalculatorPopup* TAmountEdit::Calculator() const {
    return m_calculator->Popup();
}

void TAmountEdit::keyPressEvent(QKeyEvent* event) {
    Guarded([&] { HandleKey(event); });
}

void TAmountEdit::inputMethodEvent(QInputMethodEvent* event) {
    Guarded([&] {
        if (isReadOnly()) {
            event->ignore();
            return;
        }
        // Composed text counts as typed; nothing is shown while it is being composed.
        event->accept();
        TypeText(event->commitString());
    });
}

void TAmountEdit::focusInEvent(QFocusEvent* event) {
    Guarded([&] {
        QLineEdit::focusInEvent(event);
        // Back from a context menu, a message box or another application: still editing.
        if (!IsEditing()) {
            Enter(event->reason());
        }
    });
}

void TAmountEdit::focusOutEvent(QFocusEvent* event) {
    Guarded([&] {
        // The calculator goes without a word; leaving renders the text anyway.
        m_calculator->Close();
        QLineEdit::focusOutEvent(event);
        // A pop-up menu or another active window leaves this the window's focus: not leaving.
        const Qt::FocusReason reason = event->reason();
        if (IsEditing() && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason) {
            Leave();
        }
    });
}

void TAmountEdit::mousePressEvent(QMouseEvent* event) {
    Guarded([&] {
        // In an active window a press brings the focus here, unless the field being left
        // refused to let it go: then neither the press nor its release does anything.
        if (isActiveWindow() && !hasFocus()) {
            m_press = TPress::Ignored;
            return;
        }
        if (m_press == TPress::Ignored) {
            m_press = TPress::None;
        }
        QLineEdit::mousePressEvent(event);
        if (event->button() == Qt::LeftButton) {
            m_press = TPress::Click;
        }
    });
}

void TAmountEdit::mouseReleaseEvent(QMouseEvent* event) {
    Guarded([&] {
        if (m_press == TPress::Ignored) {
            m_press = TPress::None;
            return;
        }
        if (event->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            // The X11 selection paste, checked like every other paste.
            if (!isReadOnly()) {
                deselect();
                Paste(QClipboard::Selection);
            }
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() != Qt::LeftButton) {
            return;
        }
        const bool click = std::exchange(m_press, TPress::None) == TPress::Click &&
                           rect().contains(event->position().toPoint());
        if (click && OnClick) {
            OnClick(this);
        }
    });
}

void TAmountEdit::contextMenuEvent(QContextMenuEvent* event) {
    Guarded([&] {
        Sync();
        const bool writable = !isReadOnly();
        const bool selected = hasSelectedText();
        TEditMenuItems items;
        items.CanUndo = writable && m_field.CanUndo();
        items.CanRedo = writable && m_field.CanRedo();
        items.CanCut = writable && selected;
        // Whenever Ctrl+C copies: without a selection it copies the amount.
        items.CanCopy = m_field.CopiedText().has_value();
        // Asking the clipboard's owner for its text could freeze the menu with a hung owner.
        items.CanPaste = writable && ClipboardMayHoldText(QClipboard::Clipboard);
        items.CanDelete = writable && selected;
        items.CanSelectAll = !text().isEmpty() && selectedText() != text();
        items.CanCalculate = writable;
        items.Undo = [this] { Undo(); };
        items.Redo = [this] { Redo(); };
        items.Cut = [this] { LineEdit([this] { cut(); }); };
        items.Copy = [this] { Copy(); };
        items.Paste = [this] { Paste(QClipboard::Clipboard); };
        items.Delete = [this] { LineEdit([this] { del(); }); };
        items.SelectAll = [this] { selectAll(); };
        items.Calculator = [this] {
            if (window()->focusWidget() != this) {
                setFocus(Qt::OtherFocusReason);
            }
            if (window()->focusWidget() == this && !CalculatorOpen()) {
                CalculatorKey();
            }
        };
        QMenu* menu = CreateEditMenu(this, items);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    });
}

void TAmountEdit::paintEvent(QPaintEvent* event) {
    Guarded([&] {
        if (ShowsEditText()) {
            QLineEdit::paintEvent(event);
        } else {
            PaintText();
        }
    });
}

TAmountEdit::TShownLayout TAmountEdit::ShownLayout() const {
    TShownLayout layout;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics full(m_fullFont);
    layout.Line = QRect(contents.x() + kTextMargin,
                        contents.y() + (contents.height() - full.height() + 1) / 2, TextRoom(),
                        full.height());
    if (ShowsEditText()) {
        // The line edit's own painting, in the font FitEditFont chose.
        layout.Shown = layout.Drawn = text();
        layout.Font = font();
        layout.Alignment = Qt::AlignRight;
        return layout;
    }
    layout.Shown = CalculatorOpen() ? m_calculator->Popup()->DisplayText() : DisplayText();
    layout.Alignment = CalculatorOpen() ? Qt::AlignLeft : Qt::AlignRight;
    const TFittedText fitted =
        FitText(layout.Shown, m_fullFont, layout.Line.width(), kMinPixelSize);
    layout.Font = fitted.Font;
    layout.Drawn = fitted.Text;
    return layout;
}

void TAmountEdit::PaintText() {
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents.marginsRemoved(textMargins()));
    const TShownLayout layout = ShownLayout();
    painter.setFont(layout.Font);
    painter.setPen(palette().text().color());
    painter.drawText(layout.Line, layout.Alignment | Qt::AlignVCenter, layout.Drawn);
}

int TAmountEdit::TextRoom() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    return contents.width() - 2 * kTextMargin - kCaretRoom;
}

void TAmountEdit::FitEditFont() {
    const QFont wanted =
        IsEditing() ? FitText(text(), m_fullFont, TextRoom(), kMinPixelSize).Font : m_fullFont;
    if (wanted != font()) {
        const QScopedValueRollback own(m_fittingFont, true);
        setFont(wanted);
    }
}

void TAmountEdit::changeEvent(QEvent* event) {
    Guarded([&] {
        QLineEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange && !m_fittingFont) {
            m_fullFont = font();
            FitEditFont();
        }
        if (event->type() == QEvent::LocaleChange) {
            Sync();
            m_field.SetSeparators(CurrentSeparators());
            Show();
            update();
        }
    });
}

void TAmountEdit::CalculatorKey() {
    if (CalculatorOpen()) {
        m_calculator->Accept();
    } else {
        Sync();
        m_calculator->Open(m_field.Number().value_or(Extended()));
    }
    if (OnCalculatorKey) {
        OnCalculatorKey(this);
    }
}

void TAmountEdit::HandleKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Down && modifiers == Qt::AltModifier) {
        event->accept();
        CalculatorKey();
        return;
    }
    if (CalculatorOpen() && m_calculator->KeyPress(event)) {
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Plain Enter is left to the window (a default button); Ctrl+Enter is dropped.
        event->setAccepted((modifiers & Qt::ControlModifier) != 0);
        return;
    }
    if (key == Qt::Key_Escape) {
        // Left to the window too (a cancel button), after tidying the text.
        event->ignore();
        Sync();
        Show(m_field.Escape());
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste) ||
        (key == Qt::Key_Insert && modifiers == Qt::ShiftModifier)) {
        event->accept();
        const bool selection = key == Qt::Key_Insert &&
                               modifiers == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        Copy();
        return;
    }
    // Nothing of the field's own to undo or redo: the window's, for what the pictures did.
    if (IsUndoKey(event)) {
        event->setAccepted(KeepsUndoKey());
        Undo();
        return;
    }
    if (IsRedoKey(event)) {
        event->setAccepted(KeepsRedoKey());
        Redo();
        return;
    }
    if (HasPrintableText(event)) {
        const Qt::KeyboardModifiers held = HeldModifiers(event);
        if (held == Qt::NoModifier || held == (Qt::ControlModifier | Qt::AltModifier)) {
            event->accept();
            TypeText(event->text());
            return;
        }
        if (!(held & Qt::ControlModifier)) {
            // Alt or Meta with a character: a shortcut of the window, never text.
            event->ignore();
            return;
        }
    }
    // Deleting, cutting, moving the caret: the line edit's own, unchecked.
    LineEdit([&] { QLineEdit::keyPressEvent(event); });
}

void TAmountEdit::TypeText(const QString& typed) {
    if (isReadOnly()) {
        return;
    }
    Sync();
    Show(m_field.Type(ToU16(typed)));
}

template <class F>
void TAmountEdit::LineEdit(F&& edit) {
    Sync();
    edit();
    const TFieldText after = LineText();
    if (after.Text == m_field.Text()) {
        m_field.Select(after.Anchor, after.Caret);
        return;
    }
    Show(m_field.Edit(after));
}

void TAmountEdit::Paste(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    const std::optional<QString> held = ClipboardText(mode, kClipboardWait, kClipboardBytes);
    if (!held) {
        Beep();
        return;
    }
    Sync();
    // Whatever the clipboard holds, only the first characters can ever fit.
    const TFieldOutcome outcome = m_field.Paste(ToU16(held->left(kMaxLength)));
    if (outcome.Beep) {
        setFocus();
    }
    Show(outcome);
}

void TAmountEdit::Copy() {
    Sync();
    const std::optional<std::u16string> copied = m_field.CopiedText();
    if (!copied) {
        Beep();
        return;
    }
    QGuiApplication::clipboard()->setText(ToQString(*copied));
    if (OnCopy) {
        OnCopy(this);
    }
}

void TAmountEdit::Undo() {
    if (isReadOnly()) {
        return;
    }
    Sync();
    Show(m_field.Undo());
}

void TAmountEdit::Redo() {
    if (isReadOnly()) {
        return;
    }
    Sync();
    Show(m_field.Redo());
}

void TAmountEdit::Enter(Qt::FocusReason reason) {
    m_field.Enter(reason == Qt::MouseFocusReason);
    Show();
    FitEditFont();
    update();
}

void TAmountEdit::Leave() {
    Sync();
    if (m_field.Leave()) {
        m_refusing = false;
        Show();
        FitEditFont();
        update();
    } else {
        RefuseLeave();
    }
}

void TAmountEdit::RefuseLeave() {
    // The focus is taken back at once from the widget of this window that got it, so that the
    // click that moved it finds it refused and acts no further (no item of the decimals group
    // chosen). The error is reported once the focus change is over, once for all the leaves
    // refused until then.
    QWidget* now = QApplication::focusWidget();
    if (now && now != this && now->window() == window() && isVisible()) {
        setFocus(Qt::OtherFocusReason);
    }
    if (std::exchange(m_refusing, true)) {
        return;
    }
    const QString normalised = ToQString(m_field.NormalisedText());
    QMetaObject::invokeMethod(
        this, [this, normalised] { Guarded([&] { ReportRefusal(normalised); }); },
        Qt::QueuedConnection);
}

void TAmountEdit::ReportRefusal(const QString& normalised) {
    // Left for good meanwhile.
    if (!m_refusing) {
        return;
    }
    m_refusing = false;
    // Gone with its window.
    if (!isVisible()) {
        return;
    }
    setFocus(Qt::OtherFocusReason);
    selectAll();
    throw TNotANumberError(normalised);
}

void TAmountEdit::FocusChanged() {
    // A focus loss for another window or a pop-up keeps the editing state, as this field stays
    // its window's focus widget. Without a window manager, a click into another field can
    // then move the window's focus without a second loss here.
    if (IsEditing() && !hasFocus() && window()->focusWidget() != this) {
        Leave();
    }
}

bool TAmountEdit::ShowsEditText() const {
    return IsEditing() && !CalculatorOpen();
}

void TAmountEdit::CalculatorAccepted(std::optional<Extended> result) {
    // Selected even when the change handler fails.
    const auto select = qScopeGuard([this] {
        if (hasFocus()) {
            selectAll();
        }
    });
    if (!result) {
        // An error yields no number: the field stays as it was.
        Beep();
        Render();
        return;
    }
    SetValue(*result);
}

void TAmountEdit::CalculatorCancelled() {
    // Not while the window hides or goes: only the user's own cancelling tidies the text.
    if (hasFocus() && isVisible()) {
        const auto select = qScopeGuard([this] { selectAll(); });
        Render();
    }
}

TFieldText TAmountEdit::LineText() const {
    TFieldText shown;
    shown.Text = ToU16(text());
    shown.Caret = cursorPosition();
    shown.Anchor = !hasSelectedText()                ? shown.Caret
                   : selectionStart() == shown.Caret ? selectionEnd()
                                                     : selectionStart();
    return shown;
}

void TAmountEdit::Sync() {
    const TFieldText shown = LineText();
    if (shown.Text == m_field.Text()) {
        m_field.Select(shown.Anchor, shown.Caret);
    }
}

void TAmountEdit::Show(TFieldOutcome outcome) {
    const TFieldText& shown = m_field.Shown();
    const QString wanted = ToQString(shown.Text);
    if (text() != wanted) {
        setText(wanted);
    }
    if (shown.Caret == shown.Anchor) {
        if (cursorPosition() != shown.Caret || hasSelectedText()) {
            setCursorPosition(shown.Caret);
        }
    } else {
        setSelection(shown.Anchor, shown.Caret - shown.Anchor);
    }
    if (outcome.Beep) {
        Beep();
    }
    for (int i = 0; i < outcome.Changes && OnChange; ++i) {
        OnChange(this);
    }
}

void TAmountEdit::Render() {
    Sync();
    Show(m_field.SetValue(m_field.StoredValue()));
}

std::optional<Extended> TAmountEdit::ReadValue() {
    const Extended before = m_field.StoredValue();
    const std::optional<Extended> value = m_field.Read();
    if (!(m_field.StoredValue() == before)) {
        update();
    }
    return value;
}

TAmountEdit::TContents TAmountEdit::Contents() const {
    TContents contents = m_field.Contents();
    contents.Shown = LineText();
    return contents;
}

void TAmountEdit::SetContents(const TContents& contents) {
    m_field.SetContents(contents);
    Show();
    update();
}

bool TAmountEdit::HoldsAmountOf(const TContents& contents) const {
    return m_field.HoldsAmountOf(contents);
}
