/*
 * Presents the radio group to screen readers as a grouping with one radio button per item,
 * although the items are not widgets. A child interface is made when first asked for, and its id
 * is kept in m_items until the destructor deletes it. Pressing a child goes back through
 * TRadioGroup::Press, so it obeys the same focus and selection rules as a click. The group's
 * shortcut and announcement methods are here too; announcements find their items through child()
 * and focusChild(), and are skipped while accessibility is inactive.
 */
#include "ui/radio_group_accessible.h"

#include <QPointer>
#include <QShortcut>

#include "ui/error_sink.h"
#include "ui/radio_group.h"

namespace {

// One item of a radio group: a radio button that a screen reader can press.
class TRadioItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TRadioItemAccessible(TRadioGroup* group, int index) : m_group(group), m_index(index) {}

    // A screen reader may hold an item for long: m_group turns null once the widget is destroyed,
    // and a shorter list can leave m_index past its end.
    bool isValid() const override { return m_group && m_index < m_group->Items().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_group ? m_group->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_group.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_group->Items().at(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return QRect();
        }
        const QRect item = m_group->ItemRect(m_index);
        // In screen coordinates, which childAt() relies on when it tests a point.
        return QRect(m_group->mapToGlobal(item.topLeft()), item.size());
    }

    QAccessible::Role role() const override { return QAccessible::RadioButton; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.checkable = true;
        state.checked = m_group->ItemIndex() == m_index;
        state.focusable = true;
        // The widget holds the focus for all items, and the selected one stands for it; with
        // nothing selected no item reports it.
        state.focused = m_group->hasFocus() && state.checked;
        state.disabled = !m_group->isEnabled();
        state.invisible = !m_group->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // With two base classes the action part has its own address, so the cast must come before
        // the conversion to void*.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && isValid()) {
            // Press can run OnPropertiesChange, whose exceptions must not reach the calling
            // accessibility code.
            Guarded([this] { m_group->Press(m_index); });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TRadioGroup> m_group;
    int m_index;
};

}  // namespace

TRadioGroupAccessible::TRadioGroupAccessible(TRadioGroup* group)
    : QAccessibleWidget(group, QAccessible::Grouping) {}

TRadioGroupAccessible::~TRadioGroupAccessible() {
    // The items have no QObject whose destruction would remove them from Qt's cache, so they are
    // deleted by id.
    for (const QAccessible::Id id : std::as_const(m_items)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

TRadioGroup* TRadioGroupAccessible::Group() const {
    return static_cast<TRadioGroup*>(widget());
}

QString TRadioGroupAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && Group()->accessibleName().isEmpty()) {
        return Group()->Caption().trimmed();
    }
    if (t == QAccessible::Accelerator && !Group()->Shortcut().isEmpty()) {
        return Group()->Shortcut().toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(t);
}

int TRadioGroupAccessible::childCount() const {
    return static_cast<int>(Group()->Items().size());
}

QAccessibleInterface* TRadioGroupAccessible::child(int index) const {
    // Also answers null for -1, on which focusChild() and AnnounceSelection() rely when nothing is
    // selected.
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // One interface per index is handed out again and again, which lets indexOfChild() compare
    // pointers.
    if (const auto found = m_items.constFind(index); found != m_items.cend()) {
        return QAccessible::accessibleInterface(*found);
    }
    auto* item = new TRadioItemAccessible(Group(), index);
    // Registering gives the interface to Qt's cache. The entry stays when the list gets shorter:
    // the item then reports itself invalid, and serves again if the list grows back.
    m_items.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int TRadioGroupAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < childCount(); ++index) {
        if (this->child(index) == child) {
            return index;
        }
    }
    return -1;
}

QAccessibleInterface* TRadioGroupAccessible::childAt(int x, int y) const {
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface* item = child(index);
        if (item->rect().contains(x, y)) {
            return item;
        }
    }
    return nullptr;
}

QAccessibleInterface* TRadioGroupAccessible::focusChild() const {
    return Group()->hasFocus() ? child(Group()->ItemIndex()) : nullptr;
}

QStringList TRadioGroupAccessible::keyBindingsForAction(const QString& actionName) const {
    // The shortcut only moves the focus and chooses nothing, so it is listed under the focus
    // action.
    if (actionName == setFocusAction() && !Group()->Shortcut().isEmpty()) {
        return {Group()->Shortcut().toString(QKeySequence::NativeText)};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QKeySequence TRadioGroup::Shortcut() const {
    return m_shortcut ? m_shortcut->key() : QKeySequence();
}

void TRadioGroup::SetShortcut(const QKeySequence& key) {
    // Created once, so that setting another key does not connect the focus change a second time.
    if (!m_shortcut) {
        m_shortcut = new QShortcut(this);
        connect(m_shortcut, &QShortcut::activated, this,
                [this] { setFocus(Qt::ShortcutFocusReason); });
    }
    m_shortcut->setKey(key);
}

void TRadioGroup::AnnounceSelection(int previous) {
    // SetItemIndex calls this even when the index stays the same, so that case is dropped here.
    if (!QAccessible::isActive() || previous == m_itemIndex) {
        return;
    }
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(this);
    // Both the item left and the item reached changed: going from 0 to 2 sends two events. The
    // event says only that the checked state changed; the new value comes from state(). An index
    // of -1 has no child and is skipped.
    for (const int index : {previous, m_itemIndex}) {
        if (QAccessibleInterface* item = group ? group->child(index) : nullptr) {
            QAccessible::State checked;
            checked.checked = true;
            QAccessibleStateChangeEvent change(item, checked);
            QAccessible::updateAccessibility(&change);
        }
    }
    // The focused child is the selected item, so a new selection moves the reported focus too.
    if (hasFocus()) {
        AnnounceFocus();
    }
}

void TRadioGroup::AnnounceFocus() {
    if (!QAccessible::isActive()) {
        return;
    }
    // After the focus event of the group itself, which Qt sends once the focus has arrived.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Looked up when the queued call runs, so a change made meanwhile is taken into
            // account; if the focus has left by then, focusChild() is null and nothing is sent.
            QAccessibleInterface* group = QAccessible::queryAccessibleInterface(this);
            QAccessibleInterface* item = group ? group->focusChild() : nullptr;
            if (item) {
                QAccessibleEvent focus(item, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        },
        Qt::QueuedConnection);
}
