#pragma once

#include <QAccessibleWidget>

class TAmountEdit;

// An amount field as a screen reader reads it: an editable text whose text is what the field
// shows (the edit text while editing, the display text otherwise, the calculator's display while
// it is open), with the selection and caret of the edit text while editing. Each change of what
// it shows is announced once, as a text event with the shown text; the line edit's own text
// events, which carry the edit text even where it is not shown, are held back. Nothing can be
// written through it (it offers no value to set, nor steps): text gets in only by typing and
// pasting, where it is checked.
class TAmountEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TAmountEditAccessible(TAmountEdit* edit);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TAmountEdit* Edit() const;
    // Whether the selection and caret are the line edit's: editing, calculator closed.
    bool EditTextShown() const;
    // Where each character of the shown text is drawn, in the field's coordinates, as the
    // field's ShownLayout draws it.
    QList<QRect> Boxes() const;
};

// What the field shows now.
QString ShownText(const TAmountEdit* edit);
