#include "ui/amount_edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "text/window_words.h"
#include "ui/beep.h"
#include "ui/calculator_popup.h"
#include "ui/clipboard_text.h"
#include "ui/error_sink.h"
#include "ui/key_text.h"
#include "ui/text_fit.h"

namespace {

constexpr std::size_t kUndoDepth = 100;

// How long a paste waits for the program that holds the clipboard. A program that answers at
// all answers within milliseconds, also over a remote X connection; one that hangs freezes the
// window for no longer than this, and the paste beeps.
constexpr std::chrono::milliseconds kClipboardWait{1000};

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

// A pasted number with more decimals than the field keeps, cut after the last one kept (the
// read normalisation of it); text itself otherwise. Rounding instead would move it: leaving the
// field keeps the value read, entering it writes that value back with the decimals kept, and the
// next leaving reads that, so 0,004999999999 would show 0,00 first and 0,01 after a visit.
// Cut, it shows the same with every number of decimals the field can show.
QString WithoutExtraDecimals(const QString& text, int decimalPlaces, TSeparators separators) {
    const QString normalised = ToQString(NormaliseForRead(ToU16(text), separators));
    const qsizetype point = normalised.indexOf(separators.Decimal);
    if (point < 0 || normalised.size() - point - 1 <= decimalPlaces) {
        return text;
    }
    const QString cut = normalised.left(point + 1 + decimalPlaces);
    return ParseNumber(ToU16(cut), separators) ? cut : text;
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

template <class F>
bool TAmountEdit::UserEdit(F&& edit) {
    TSnapshot before = Snapshot();
    edit();
    if (text() == before.Text) {
        return false;
    }
    m_redo.clear();
    m_undo.push_back(std::move(before));
    if (m_undo.size() > kUndoDepth) {
        m_undo.erase(m_undo.begin());
    }
    TextChanged();
    return true;
}

TAmountEdit::TAmountEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Text gets in only by typing and pasting, where it is checked.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    //: %1 is the key, "Alt+šípka nadol"
    setToolTip(QCoreApplication::translate("TAmountEdit", "%1 otvorí kalkulačku")
                   .arg(KeyText(QKeySequence(Qt::ALT | Qt::Key_Down))));
    m_fullFont = font();
    connect(this, &QLineEdit::textChanged, this, [this] { FitEditFont(); });
    m_separators = Separators();
    RenderGuarded();
    m_focusChanged = connect(qApp, &QApplication::focusChanged, this,
                             [this] { Guarded([this] { FocusChanged(); }); });
}

TAmountEdit::~TAmountEdit() {
    // The focus leaving a widget that is going away must not call back into this one.
    disconnect(m_focusChanged);
    // Before this field is half gone: the calculator watches it and calls back into it.
    delete m_calculator;
}

Extended TAmountEdit::Value() {
    return ReadValue().value_or(Extended());
}

void TAmountEdit::SetValue(Extended value) {
    m_value = value;
    update();
    Render();
}

QString TAmountEdit::DisplayFormat() const {
    return m_displayFormat;
}

void TAmountEdit::SetDisplayFormat(const QString& format) {
    if (format == m_displayFormat) {
        return;
    }
    m_displayFormat = format;
    update();
    Render();
}

QString TAmountEdit::DisplayText() const {
    return ToQString(FormatNumber(m_value, ToU16(m_displayFormat), Separators()));
}

void TAmountEdit::SelectWholeText() {
    selectAll();
}

void TAmountEdit::SetZeroEmpty(bool on) {
    if (m_zeroEmpty == on) {
        return;
    }
    m_zeroEmpty = on;
    if (!IsEditing()) {
        RenderGuarded();
    }
}

bool TAmountEdit::IsEditing() const {
    return m_state != TFieldState::Showing;
}

TTextOrigin TAmountEdit::TextOrigin() const {
    return text() == m_ownText ? TTextOrigin::Field : TTextOrigin::User;
}

bool TAmountEdit::CalculatorOpen() const {
    return m_calculator && m_calculator->IsOpen();
}

TCalculatorPopup* TAmountEdit::Calculator() const {
    return m_calculator;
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
        if (m_state == TFieldState::Showing) {
            Enter(event->reason());
        }
    });
}

void TAmountEdit::focusOutEvent(QFocusEvent* event) {
    Guarded([&] {
        // The calculator goes without a word; leaving renders the text anyway.
        CloseCalculator();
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
        QMenu* menu = CreateContextMenu();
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
    layout.Shown = CalculatorOpen() ? m_calculator->DisplayText() : DisplayText();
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
            ChangeSeparators();
        }
    });
}

void TAmountEdit::CalculatorKey() {
    if (CalculatorOpen()) {
        AcceptCalculator();
    } else {
        OpenCalculator();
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
    if (CalculatorOpen() && CalculatorKeyPress(event)) {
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
        Escape();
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
        event->setAccepted(isReadOnly() || !m_undo.empty());
        Undo();
        return;
    }
    if (IsRedoKey(event)) {
        event->setAccepted(isReadOnly() || !m_redo.empty());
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
    UserEdit([&] { QLineEdit::keyPressEvent(event); });
}

void TAmountEdit::TypeText(const QString& typed) {
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const bool pair =
            typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate();
        TypeCharacter(typed.mid(i, pair ? 2 : 1));
        if (pair) {
            ++i;
        }
    }
}

void TAmountEdit::TypeCharacter(const QString& character) {
    if (isReadOnly()) {
        return;
    }
    const TSeparators separators = Separators();
    const QString typed = character.size() == 1
                              ? QString(QChar(TypedCharacter(character[0].unicode(), separators)))
                              : character;
    const int start = SelectionStartOrCaret();
    const QString candidate =
        ToQString(CandidateText(ToU16(text()), start, selectionLength(), ToU16(typed)));
    if (!CandidateAccepted(ToU16(candidate), kDecimalPlaces, separators)) {
        Beep();
        return;
    }
    if (candidate.size() > kMaxLength) {
        return;
    }
    UserEdit([&] {
        ReplaceText(candidate);
        setCursorPosition(start + static_cast<int>(typed.size()));
    });
}

void TAmountEdit::Escape() {
    const QString rendered = RenderOwnText();
    UserEdit([&] {
        if (rendered != text()) {
            ReplaceText(rendered);
        }
    });
    selectAll();
}

void TAmountEdit::Paste(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    const std::optional<QString> held = ClipboardText(mode, kClipboardWait);
    if (!held) {
        Beep();
        return;
    }
    // Whatever the clipboard holds, only the first characters can ever fit.
    const QString clip = held->left(kMaxLength);
    const TSnapshot before = Snapshot();
    const qsizetype room = kMaxLength - (before.Text.size() - before.Length);
    const QString piece = clip.left(std::max<qsizetype>(room, 0));
    // Even when nothing is inserted, the text is read and, if it is no number, put back.
    const bool changed = !piece.isEmpty() && UserEdit([&] {
        const QString candidate = WithoutExtraDecimals(
            ToQString(CandidateText(ToU16(before.Text), before.Start, before.Length, ToU16(piece))),
            kDecimalPlaces, Separators());
        ReplaceText(candidate);
        setCursorPosition(std::min(before.Start + static_cast<int>(piece.size()),
                                   static_cast<int>(candidate.size())));
    });
    if (ReadValue()) {
        return;
    }
    // Not a number: the text from before comes back, as a change of its own.
    if (changed) {
        m_undo.pop_back();
    }
    if (text() != before.Text) {
        ReplaceText(before.Text);
        TextChanged();
    }
    selectAll();
    setFocus();
    Beep();
}

void TAmountEdit::Copy() {
    if (hasSelectedText()) {
        copy();
    } else {
        // Nothing selected: the amount as the field shows it when left, as its copy button
        // copies it, never the eight decimals of the edit text.
        if (!ReadValue()) {
            Beep();
            return;
        }
        QGuiApplication::clipboard()->setText(DisplayText());
    }
    if (OnCopy) {
        OnCopy(this);
    }
}

void TAmountEdit::Undo() {
    if (isReadOnly() || m_undo.empty()) {
        return;
    }
    const TSnapshot target = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back(Snapshot());
    Restore(target);
}

void TAmountEdit::Redo() {
    if (isReadOnly() || m_redo.empty()) {
        return;
    }
    const TSnapshot target = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back(Snapshot());
    Restore(target);
}

void TAmountEdit::Enter(Qt::FocusReason reason) {
    m_state = TFieldState::Editing;
    RenderGuarded();
    Regroup();
    ClearUndo();
    if (reason != Qt::MouseFocusReason) {
        selectAll();
    }
    FitEditFont();
    update();
}

void TAmountEdit::Leave() {
    if (const std::optional<Extended> value =
            ReadNumber(ToU16(text()), Separators(), TextOrigin())) {
        EndEditing(*value);
    } else {
        RefuseLeave();
    }
}

void TAmountEdit::EndEditing(Extended value) {
    m_value = value;
    m_state = TFieldState::Showing;
    RenderGuarded();
    ClearUndo();
    setCursorPosition(0);
    FitEditFont();
    update();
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
    if (std::exchange(m_state, TFieldState::Refusing) == TFieldState::Refusing) {
        return;
    }
    const QString normalised = ToQString(NormaliseForRead(ToU16(text()), Separators()));
    QMetaObject::invokeMethod(
        this, [this, normalised] { Guarded([&] { ReportRefusal(normalised); }); },
        Qt::QueuedConnection);
}

void TAmountEdit::ReportRefusal(const QString& normalised) {
    // Left for good meanwhile.
    if (m_state != TFieldState::Refusing) {
        return;
    }
    m_state = TFieldState::Editing;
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

QMenu* TAmountEdit::CreateContextMenu() {
    auto* menu = new QMenu(this);
    const bool writable = !isReadOnly();
    const bool selected = hasSelectedText();
    const auto add = [this, menu](const char* label, QKeySequence::StandardKey key,
                                  const char* name, bool enabled, auto action) {
        QString text = QLineEdit::tr(label);
        const QKeySequence shortcut(key);
        if (!shortcut.isEmpty()) {
            text += u'\t' + shortcut.toString(QKeySequence::NativeText);
        }
        QAction* item = menu->addAction(text);
        item->setObjectName(QLatin1String(name));
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, [action] { Guarded(action); });
    };
    add("&Undo", QKeySequence::Undo, "edit-undo", writable && !m_undo.empty(), [this] { Undo(); });
    add("&Redo", QKeySequence::Redo, "edit-redo", writable && !m_redo.empty(), [this] { Redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, "edit-cut", writable && selected,
        [this] { UserEdit([this] { cut(); }); });
    // Whenever Ctrl+C copies: without a selection it copies the amount.
    add("&Copy", QKeySequence::Copy, "edit-copy",
        selected || ReadNumber(ToU16(text()), Separators(), TextOrigin()).has_value(),
        [this] { Copy(); });
    // Asking the clipboard's owner for its text could freeze the menu with a hung owner.
    add("&Paste", QKeySequence::Paste, "edit-paste",
        writable && ClipboardMayHoldText(QClipboard::Clipboard),
        [this] { Paste(QClipboard::Clipboard); });
    add("Delete", QKeySequence::UnknownKey, "edit-delete", writable && selected,
        [this] { UserEdit([this] { del(); }); });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, "select-all",
        !text().isEmpty() && selectedText() != text(), [this] { selectAll(); });
    menu->addSeparator();
    // The only other way in is a key that nothing on screen shows.
    QAction* calculator = menu->addAction(QCoreApplication::translate("TAmountEdit", "Kalkulačka") +
                                          u'\t' + KeyText(QKeySequence(Qt::ALT | Qt::Key_Down)));
    calculator->setObjectName(QStringLiteral("calculator"));
    calculator->setEnabled(writable);
    // Once the menu is gone and the focus is back from it; the calculator's keys need it here.
    connect(
        calculator, &QAction::triggered, this,
        [this] {
            Guarded([this] {
                if (window()->focusWidget() != this) {
                    setFocus(Qt::OtherFocusReason);
                }
                if (window()->focusWidget() == this && !CalculatorOpen()) {
                    CalculatorKey();
                }
            });
        },
        Qt::QueuedConnection);
    return menu;
}

void TAmountEdit::OpenCalculator() {
    if (!m_calculator) {
        m_calculator = new TCalculatorPopup(this);
        m_calculator->OnDisplayChange = [this] { update(); };
        m_calculator->OnAccept = [this] { AcceptCalculator(); };
        m_calculator->OnDismiss = [this] { CancelCalculator(); };
    }
    const Extended start =
        ReadNumber(ToU16(text()), Separators(), TextOrigin()).value_or(Extended());
    setReadOnly(true);
    m_calculator->Open(start);
    update();
}

bool TAmountEdit::CalculatorKeyPress(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::ControlModifier) {
        event->accept();
        AcceptCalculator();
        return true;
    }
    if (key == Qt::Key_Escape) {
        event->accept();
        CancelCalculator();
        return true;
    }
    if (m_calculator->Key(event)) {
        event->accept();
        return true;
    }
    return false;
}

void TAmountEdit::AcceptCalculator() {
    if (!CalculatorOpen()) {
        return;
    }
    const std::optional<Extended> result = m_calculator->Finish();
    CloseCalculator();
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

void TAmountEdit::CancelCalculator() {
    if (!CalculatorOpen()) {
        return;
    }
    CloseCalculator();
    // Not while the window hides or goes: only the user's own cancelling tidies the text.
    if (hasFocus() && isVisible()) {
        const auto select = qScopeGuard([this] { selectAll(); });
        Render();
    }
}

void TAmountEdit::CloseCalculator() {
    if (!CalculatorOpen()) {
        return;
    }
    m_calculator->Close();
    setReadOnly(false);
    // Turning read-only off turns input methods on again; text gets in only checked.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    update();
}

void TAmountEdit::TextChanged() {
    if (IsEditing()) {
        Regroup();
    }
    RaiseChange();
}

void TAmountEdit::RaiseChange() {
    if (!m_formatting && !CalculatorOpen() && OnChange) {
        OnChange(this);
    }
}

void TAmountEdit::Regroup() {
    const QScopedValueRollback guard(m_formatting, true);
    const TRegrouped regrouped =
        RegroupText(ToU16(text()), SelectionStartOrCaret(), Grouping(), Separators(), TextOrigin());
    if (const QString grouped = ToQString(regrouped.Text); grouped != text()) {
        ReplaceText(grouped);
    }
    if (hasFocus()) {
        setCursorPosition(regrouped.Caret);
    }
}

QString TAmountEdit::RenderOwnText() {
    m_ownText = m_zeroEmpty && m_value == 0
                    ? QString()
                    : ToQString(FormatNumber(m_value, EditPattern(kDecimalPlaces), Separators()));
    return m_ownText;
}

void TAmountEdit::Render() {
    const QString rendered = RenderOwnText();
    if (rendered == text()) {
        return;
    }
    ReplaceText(rendered);
    ClearUndo();
    TextChanged();
}

void TAmountEdit::RenderGuarded() {
    const QScopedValueRollback guard(m_formatting, true);
    const QString rendered = RenderOwnText();
    if (rendered != text()) {
        ReplaceText(rendered);
        ClearUndo();
    }
}

void TAmountEdit::ReplaceText(const QString& text) {
    setText(text);
}

std::optional<Extended> TAmountEdit::ReadValue() {
    const std::optional<Extended> value = ReadNumber(ToU16(text()), Separators(), TextOrigin());
    const Extended stored = value.value_or(Extended());
    if (stored != m_value) {
        update();
    }
    m_value = stored;
    return value;
}

TAmountEdit::TContents TAmountEdit::Contents() const {
    return {Snapshot(), m_ownText, m_undo};
}

void TAmountEdit::SetContents(const TContents& contents) {
    ReplaceText(contents.Shown.Text);
    m_ownText = contents.OwnText;
    if (contents.Shown.Length > 0) {
        setSelection(contents.Shown.Start, contents.Shown.Length);
    } else {
        setCursorPosition(contents.Shown.Start);
    }
    m_undo = contents.Undo;
    m_redo.clear();
    ReadValue();
    update();
}

bool TAmountEdit::HoldsAmountOf(const TContents& contents) const {
    const TTextOrigin origin =
        contents.Shown.Text == contents.OwnText ? TTextOrigin::Field : TTextOrigin::User;
    return ReadNumber(ToU16(text()), Separators(), TextOrigin()) ==
           ReadNumber(ToU16(contents.Shown.Text), Separators(), origin);
}

TAmountEdit::TSnapshot TAmountEdit::Snapshot() const {
    return {text(), SelectionStartOrCaret(), selectionLength()};
}

void TAmountEdit::Restore(const TSnapshot& snapshot) {
    const QString before = text();
    ReplaceText(snapshot.Text);
    if (snapshot.Length > 0) {
        setSelection(snapshot.Start, snapshot.Length);
    } else {
        setCursorPosition(snapshot.Start);
    }
    if (text() != before) {
        TextChanged();
    }
}

void TAmountEdit::ClearUndo() {
    m_undo.clear();
    m_redo.clear();
}

int TAmountEdit::SelectionStartOrCaret() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

TSeparators TAmountEdit::Separators() const {
    return CurrentSeparators();
}

bool TAmountEdit::Grouping() const {
    return m_displayFormat.contains(u',');
}

void TAmountEdit::ChangeSeparators() {
    const TSeparators before = std::exchange(m_separators, Separators());
    if (!IsEditing()) {
        RenderGuarded();
        update();
        return;
    }
    // What the user is typing stays as typed, "-" included: only its separators become the
    // new ones, one character for one, so that reading it does not mistake old separators for
    // new ones, and the caret and the selection stay where they were.
    const auto rewrite = [&](const QString& text) {
        return ToQString(WithSeparators(ToU16(text), before, m_separators));
    };
    const int caret = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    m_ownText = rewrite(m_ownText);
    for (std::vector<TSnapshot>* history : {&m_undo, &m_redo}) {
        for (TSnapshot& step : *history) {
            step.Text = rewrite(step.Text);
        }
    }
    ReplaceText(rewrite(text()));
    if (length > 0) {
        // The caret at the selection's end it was at.
        setSelection(caret == start ? start + length : start, caret == start ? -length : length);
    } else {
        setCursorPosition(caret);
    }
    update();
}
