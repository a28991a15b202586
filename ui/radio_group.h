#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QShortcut;

// A group of mutually exclusive choices: a caption centred in the top edge of a flat one-pixel
// frame, the items in columns below it, small round marks, no background of its own (the parent
// shows through).
//
// OnPropertiesChange is raised only when the user changes the selection: a click on an item that
// is not selected, or Left/Up (previous) and Right/Down (next, both wrapping) once a click has
// given the group the focus. Only a press on an item gives it the focus, and only if the widget
// that had it lets it go; its shortcut gives it the focus as a click on the selected item does.
// SetItemIndex raises nothing. Tab never enters the group. Screen readers see the items as radio
// buttons, and every change of the selection and of the focus is announced to them.
class TRadioGroup : public QWidget {
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    QStringList Items() const { return m_items; }
    // Replaces the items and selects the first one (none when items is empty).
    void SetItems(const QStringList& items);

    int Columns() const { return m_columns; }
    // At least one column.
    void SetColumns(int columns);

    // The selected item, -1 for none.
    int ItemIndex() const { return m_itemIndex; }
    // Selects index without raising OnPropertiesChange; an index outside the items selects none.
    void SetItemIndex(int index);

    // The rectangle of item index (its mark and text), in the group's coordinates; empty for an
    // index outside the items.
    QRect ItemRect(int index) const;

    // Selects index as the user's choice: raises OnPropertiesChange when the selection changed.
    void Choose(int index);
    // A click on item index without the mouse (a screen reader's press): the group takes the
    // focus first, and if the widget that has it refuses to let it go, nothing is chosen.
    void Press(int index);

    // A key of the whole window that gives the group the focus (a mnemonic); none by default.
    QKeySequence Shortcut() const;
    void SetShortcut(const QKeySequence& key);

    QSize sizeHint() const override;

    std::function<void(TRadioGroup*)> OnPropertiesChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int CaptionHeight() const;
    int ItemAt(QPoint pos) const;
    // Takes the focus as a click does; false when the widget that had it kept it.
    bool TakeFocus(Qt::FocusReason reason);
    // Tells screen readers that the selection moved from previous to the current item.
    void AnnounceSelection(int previous);
    // Tells screen readers which item has the focus.
    void AnnounceFocus();

    QString m_caption;
    QStringList m_items;
    int m_columns = 1;
    int m_itemIndex = -1;
    int m_pressedIndex = -1;
    QShortcut* m_shortcut = nullptr;
};
