#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "text/amount_field.h"
#include "text/number_text.h"
#include "ui/qt_text.h"

class QKeyEvent;
class TCalculatorHost;
class TCalculatorPopup;

// The keys of undo and redo, for the field's own edits and for the window's.
bool IsUndoKey(const QKeyEvent* event);
bool IsRedoKey(const QKeyEvent* event);

// An amount field: a line edit over a TAmountField, which holds Value, the edit text and every
// rule of them. While it has the focus (the editing state) it shows the edit text: every typed
// character is checked (a refused one beeps), the integer digits are regrouped after each
// change, a paste that is not a number is rolled back, one with more than kDecimalPlaces
// decimals is cut after the last one kept, as typing stops there; a paste whose clipboard does
// not answer within a second beeps (ClipboardText). Otherwise it paints Value in DisplayFormat,
// right-aligned. A change of locale writes the edit text's separators anew and keeps the rest of
// it, the caret and the selection as they were.
//
// OnChange runs once for every change of the edit text: typing, deleting, cutting, pasting,
// undoing, Escape, SetValue, SetDisplayFormat. Never for the field's own rewriting when the
// focus arrives or leaves, nor for regrouping. It runs synchronously; an exception it throws
// ends the user's event and is reported once (ReportError), and leaves SetValue and
// SetDisplayFormat to their caller.
//
// Alt+Down opens a pop-up calculator under the field, starting from the field's number. The
// field keeps the focus, turns read-only and shows the calculator's display, left-aligned, and
// hands the calculator its keys. Alt+Down again, Ctrl+Enter or its OK button accept: Value is
// written, with the usual OnChange if the edit text changes, and the text is selected. Escape,
// a mouse press outside the calculator (the field's own included) or the focus leaving
// cancel. No OnChange is raised while it is open. The field's tooltip and its context menu
// name Alt+Down.
//
// Ctrl+C copies the selection; with nothing selected it copies DisplayText, the amount as
// shown outside the editing state (a text that is not a number beeps and copies nothing).
//
// Ctrl+Z undoes the user's own edits since the field was entered; Ctrl+Shift+Z or Ctrl+Y redo
// them. With nothing of its own to undo or redo, the field leaves the key to the window.
//
// A text too wide for the field is drawn smaller, down to kMinPixelSize: the display text, and
// only then elided with "…"; the edit text, which beyond that scrolls as usual. The font the
// owner sets is the full size.
class TAmountEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kDecimalPlaces = TAmountField::kDecimalPlaces;
    // Limit of what the user can type or paste; regrouping may lengthen the text beyond it.
    static constexpr int kMaxLength = TAmountField::kMaxLength;
    static constexpr int kMinPixelSize = 11;

    explicit TAmountEdit(QWidget* parent = nullptr);
    ~TAmountEdit() override;

    // All that the field holds, to be put back exactly (TFieldContents).
    using TContents = TFieldContents;
    TContents Contents() const;
    // Puts contents back as they were, without OnChange, and reads Value from the text; what
    // there was to redo is gone. The editing state stays as it is.
    void SetContents(const TContents& contents);
    // Whether the text holds the same amount as the text of contents (a text that is no number
    // holds none): the focus coming and going rewrites a text, never its amount.
    bool HoldsAmountOf(const TContents& contents) const;

    // Re-reads the edit text and stores the result; a text that is not a number gives 0,
    // silently. The edit text is not changed.
    Extended Value();
    // The number the edit text holds, without storing it; nullopt when it holds none.
    std::optional<Extended> Amount() const;
    // Stores value unchanged and renders the edit text from it (OnChange before returning if
    // the text changed); repaints.
    void SetValue(Extended value);

    QString DisplayFormat() const;
    // A new format is stored and rendered like SetValue (an OnChange only while editing).
    void SetDisplayFormat(const QString& format);
    // The stored Value in DisplayFormat, as painted outside the editing state.
    QString DisplayText() const;

    void SelectWholeText();
    // With ZeroEmpty, the edit text of the value 0 is empty instead of "0".
    void SetZeroEmpty(bool on);
    bool IsEditing() const;
    // Field while the edit text is the one the field last rendered from its value, User once
    // the user has changed it. Only the field's own text keeps an exponent form ("1,5E20").
    TTextOrigin TextOrigin() const;
    bool CalculatorOpen() const;
    // Whether Ctrl+Z (Ctrl+Y) stays with the field: it has edits of its own to undo (redo), or
    // is read-only while the calculator is open. Otherwise the key goes on to the window.
    bool KeepsUndoKey() const;
    bool KeepsRedoKey() const;
    // The pop-up calculator; nullptr until it is first opened.
    TCalculatorPopup* Calculator() const;

    // What the field shows and how: painting and the screen reader's character positions both
    // come from here. Shown is the edit text while editing, the calculator's display while it
    // is open, else the display text; Drawn is Shown as drawn (elided with "…" when even the
    // smallest font is too wide), in Font, aligned in Line.
    struct TShownLayout {
        QString Shown;
        QString Drawn;
        QFont Font;
        QRect Line;
        Qt::Alignment Alignment;
    };
    TShownLayout ShownLayout() const;

    std::function<void(TAmountEdit*)> OnChange;
    // A left button press and release inside the field, after the caret is placed.
    std::function<void(TAmountEdit*)> OnClick;
    // Alt+Down, after it has opened or closed the pop-up calculator.
    std::function<void(TAmountEdit*)> OnCalculatorKey;
    // After the field put text on the clipboard: Ctrl+C, Ctrl+Insert or its menu's Copy.
    std::function<void(TAmountEdit*)> OnCopy;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Alt+Down. The default opens the calculator or accepts its result, then calls
    // OnCalculatorKey.
    virtual void CalculatorKey();

private:
    // The field's states, the model's editing state (IsEditing) with refusing on top of it
    // (m_refusing), and the events that move them:
    //   Showing  -> Editing   the focus arrives (Enter)
    //   Editing  -> Showing   the field is left with a number in its text (Leave)
    //   Editing  -> Refusing  the field is left with no number: the focus is taken back and the
    //                         error queued (RefuseLeave)
    //   Refusing -> Editing   the queued error is reported (ReportRefusal)
    //   Refusing -> Showing   the field is left with a number before that: nothing is reported
    // Leaving is the focus going to another widget of the window, by a focus loss here or by
    // the window's focus moving on without one (FocusChanged); a pop-up or another window
    // taking the focus is not leaving. Refusing counts as editing. The pop-up calculator lies
    // over the state: while open it takes the keys and the painting, and a focus loss closes
    // it before leaving.
    //
    // The mouse press under way: a left press, a click if released inside the field, or a
    // press whose focus the field being left refused, whose release does nothing either.
    enum class TPress { None, Click, Ignored };

    void HandleKey(QKeyEvent* event);
    void TypeText(const QString& typed);
    void Paste(QClipboard::Mode mode);
    void Copy();
    void Undo();
    void Redo();
    // An edit of the line edit's own (deleting, cutting), unchecked.
    template <class F>
    void LineEdit(F&& edit);
    void Enter(Qt::FocusReason reason);
    // Ends editing or refuses, as the text is a number or not.
    void Leave();
    void RefuseLeave();
    void ReportRefusal(const QString& normalised);
    // Leaves once the window's focus has moved on without a focus loss here.
    void FocusChanged();
    // The line edit paints the edit text; otherwise PaintText paints the calculator's display
    // or the display text.
    bool ShowsEditText() const;
    // Paints the frame and background as the line edit does, and ShownLayout in the line edit's
    // place.
    void PaintText();
    // The width text may take inside the frame and margins.
    int TextRoom() const;
    // While editing, the largest font up to the owner's in which the edit text fits.
    void FitEditFont();

    // The calculator's answer: its result written as Value, or after an error (nullopt) the
    // edit text rendered as cancelling does, with a beep.
    void CalculatorAccepted(std::optional<Extended> result);
    void CalculatorCancelled();

    // The text and selection the line edit shows, which mouse and caret keys move on their own.
    TFieldText LineText() const;
    // The line edit's selection into the model, before every action of the model.
    void Sync();
    // The model's text and selection into the line edit, then its change events and its beep.
    void Show(TFieldOutcome outcome = {});
    // Renders the edit text from the stored value, as a change.
    void Render();
    // Value, repainting when the value read differs from the one stored.
    std::optional<Extended> ReadValue();

    TAmountField m_field;
    bool m_refusing = false;
    TPress m_press = TPress::None;
    QMetaObject::Connection m_focusChanged;
    QFont m_fullFont;
    bool m_fittingFont = false;  // the font change is the field's own
    std::unique_ptr<TCalculatorHost> m_calculator;
};
