#include "ui/amount_edit_accessible.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

#include "ui/amount_edit.h"
#include "ui/calculator_popup.h"

namespace {

// Set while a field announces what it shows, which the filter below lets through.
bool g_announcing = false;
QAccessible::UpdateHandler g_previousHandler = nullptr;

bool IsTextEvent(QAccessible::Event type) {
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated;
}

// Qt's line edit announces every change of its edit text: also where the field does not show
// it, and twice where the field regroups what was just typed. A field announces what it shows
// itself; the line edit's text events are dropped, and its caret moves where no caret is shown.
void HoldBackLineEditEvents(QAccessibleEvent* event) {
    if (const auto* edit = qobject_cast<const TAmountEdit*>(event->object())) {
        const bool editTextShown = edit->IsEditing() && !edit->CalculatorOpen();
        if ((IsTextEvent(event->type()) && !g_announcing) ||
            (event->type() == QAccessible::TextCaretMoved && !editTextShown)) {
            return;
        }
    }
    // On to whatever handled updates before, the platform's bridge if nothing did.
    QAccessible::installUpdateHandler(g_previousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&HoldBackLineEditEvents);
}

// One text event from before to after: an insertion, a removal, or a replacement of the part
// between what they share at both ends.
void AnnounceShownText(TAmountEdit* edit, const QString& before, const QString& after) {
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const QString removed = before.mid(head, before.size() - head - tail);
    const QString inserted = after.mid(head, after.size() - head - tail);
    const int position = static_cast<int>(head);
    const QScopedValueRollback announcing(g_announcing, true);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(edit, position, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(edit, position, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(edit, position, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

// Every change of what a field shows ends in a repaint of the field, so a repaint is where a
// change is noticed, whatever made it: typing, the other field's conversion, the decimals
// choice, the locale, the calculator. Several changes before one repaint are one to the user.
class TShownTextWatcher : public QObject {
public:
    // The field is the parent and so deletes the watcher. Taking the shown text here keeps the
    // first paint from announcing a text that has not changed.
    explicit TShownTextWatcher(TAmountEdit* edit) : QObject(edit), m_shown(ShownText(edit)) {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* edit = static_cast<TAmountEdit*>(watched);
            const QString shown = ShownText(edit);
            if (shown != m_shown) {
                AnnounceShownText(edit, std::exchange(m_shown, shown), shown);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_shown;
};

}  // namespace

// The calculator is asked first because it can be open while the field is still editing. That
// check also guards the pointer, which is null until the calculator is first opened.
QString ShownText(const TAmountEdit* edit) {
    if (edit->CalculatorOpen()) {
        return edit->Calculator()->DisplayText();
    }
    return edit->IsEditing() ? edit->text() : edit->DisplayText();
}

TAmountEditAccessible::TAmountEditAccessible(TAmountEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    static const bool holding = [] {
        g_previousHandler = QAccessible::installUpdateHandler(&HoldBackLineEditEvents);
        return true;
    }();
    Q_UNUSED(holding);
    new TShownTextWatcher(edit);
}

TAmountEdit* TAmountEditAccessible::Edit() const {
    return static_cast<TAmountEdit*>(widget());
}

// True when the line edit's own offsets count the characters that ShownText returns.
bool TAmountEditAccessible::EditTextShown() const {
    return Edit()->IsEditing() && !Edit()->CalculatorOpen();
}

QString TAmountEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return ShownText(Edit());
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State TAmountEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Follows the field at the time of the call: it turns read-only while the calculator is open.
    state.editable = !Edit()->isReadOnly();
    state.readOnly = Edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

void* TAmountEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

void TAmountEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && EditTextShown() && Edit()->hasSelectedText()) {
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
}

int TAmountEditAccessible::selectionCount() const {
    return EditTextShown() && Edit()->hasSelectedText() ? 1 : 0;
}

void TAmountEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TAmountEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0 && EditTextShown()) {
        Edit()->deselect();
    }
}

void TAmountEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0 && EditTextShown()) {
        // The line edit takes a length, not an end: offsets 2 and 5 select 3 characters from
        // position 2.
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int TAmountEditAccessible::cursorPosition() const {
    if (EditTextShown()) {
        return Edit()->cursorPosition();
    }
    // The calculator's display grows at its end; the display text has no caret at all.
    return Edit()->CalculatorOpen() ? characterCount() : 0;
}

void TAmountEditAccessible::setCursorPosition(int position) {
    if (EditTextShown()) {
        Edit()->setCursorPosition(position);
    }
}

// An end past the text is cut off by mid: 2 to 99 in "1,234" gives "234".
QString TAmountEditAccessible::text(int startOffset, int endOffset) const {
    const QString shown = ShownText(Edit());
    if (startOffset < 0 || endOffset < startOffset || startOffset > shown.size()) {
        return QString();
    }
    return shown.mid(startOffset, endOffset - startOffset);
}

int TAmountEditAccessible::characterCount() const {
    return static_cast<int>(ShownText(Edit()).size());
}

// One box per character of the shown text, in the field's coordinates. Edges are measured as
// widths of whole prefixes, so they follow the drawn text better than a sum of single widths
// would.
QList<QRect> TAmountEditAccessible::Boxes() const {
    const TAmountEdit::TShownLayout layout = Edit()->ShownLayout();
    const QFontMetrics metrics(layout.Font);
    const QRect& line = layout.Line;
    const int start = layout.Alignment & Qt::AlignLeft
                          ? line.left()
                          : line.left() + line.width() - metrics.horizontalAdvance(layout.Drawn);
    const auto edge = [&](qsizetype drawn) {
        return start + metrics.horizontalAdvance(layout.Drawn.left(drawn));
    };
    // An elided text is the start of the shown one and "…": every character cut off lies
    // under the "…".
    const qsizetype kept =
        layout.Drawn == layout.Shown ? layout.Shown.size() : layout.Drawn.size() - 1;
    QList<QRect> boxes;
    boxes.reserve(layout.Shown.size());
    for (qsizetype i = 0; i < layout.Shown.size(); ++i) {
        // With "1234567" drawn as "123…", kept is 3: characters 0 to 2 get their own boxes and 3
        // to 6 all share that of the "…". Without eliding, kept is the full length and each index
        // stands for itself.
        const qsizetype at = std::min(i, kept);
        // QRect includes its right and bottom corner, hence the - 1: edges 10 and 18 cover 10 to
        // 17, and the next box starts at 18 without overlap.
        boxes.append(QRect(QPoint(edge(at), line.top()), QPoint(edge(at + 1) - 1, line.bottom())));
    }
    return boxes;
}

QRect TAmountEditAccessible::characterRect(int offset) const {
    const QList<QRect> boxes = Boxes();
    if (offset < 0 || offset >= boxes.size()) {
        return QRect();
    }
    const QRect& local = boxes[offset];
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

// Only the horizontal position counts, so a point above or below the line still finds its
// character. The first match wins: over a "…" that is the first character cut off.
int TAmountEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QList<QRect> boxes = Boxes();
    const QPoint local = Edit()->mapFromGlobal(point);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (local.x() >= boxes[i].left() && local.x() <= boxes[i].right()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TAmountEditAccessible::scrollToSubstring(int, int) {}

QString TAmountEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    // One run without attributes of its own.
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
