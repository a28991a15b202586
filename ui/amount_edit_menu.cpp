/*
 * Builds an amount field's context menu from a set of flags and callbacks: a flag decides whether
 * its item is enabled, and a triggered item runs its callback through Guarded. The editing items
 * call back directly, while the calculator item goes through the event loop first. The callbacks
 * are copied into the connections, so the items passed in need not outlive the call.
 */
#include "ui/amount_edit_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include "ui/error_sink.h"
#include "ui/key_text.h"

QMenu* CreateEditMenu(QWidget* field, const TEditMenuItems& items) {
    auto* menu = new QMenu(field);
    const auto add = [field, menu](const char* label, QKeySequence::StandardKey key,
                                   const char* name, bool enabled,
                                   const std::function<void()>& action) {
        // Looked up in QLineEdit's translation context, so each label has to match Qt's own source
        // text exactly, mnemonic included ("Cu&t").
        QString text = QLineEdit::tr(label);
        const QKeySequence shortcut(key);
        // UnknownKey gives an empty sequence, so Delete gets no tab and no key column.
        if (!shortcut.isEmpty()) {
            text += u'\t' + shortcut.toString(QKeySequence::NativeText);
        }
        QAction* item = menu->addAction(text);
        item->setObjectName(QLatin1String(name));
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, field, [action] { Guarded(action); });
    };
    add("&Undo", QKeySequence::Undo, "edit-undo", items.CanUndo, items.Undo);
    add("&Redo", QKeySequence::Redo, "edit-redo", items.CanRedo, items.Redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, "edit-cut", items.CanCut, items.Cut);
    add("&Copy", QKeySequence::Copy, "edit-copy", items.CanCopy, items.Copy);
    add("&Paste", QKeySequence::Paste, "edit-paste", items.CanPaste, items.Paste);
    add("Delete", QKeySequence::UnknownKey, "edit-delete", items.CanDelete, items.Delete);
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, "select-all", items.CanSelectAll, items.SelectAll);
    menu->addSeparator();
    // The only other way in is a key that nothing on screen shows.
    QAction* calculator = menu->addAction(QCoreApplication::translate("TAmountEdit", "Kalkulačka") +
                                          u'\t' + KeyText(QKeySequence(Qt::ALT | Qt::Key_Down)));
    calculator->setObjectName(QStringLiteral("calculator"));
    calculator->setEnabled(items.CanCalculate);
    // A direct connection would call back from inside the menu's own event handling. With field as
    // the context, a queued call is dropped if the field is destroyed first.
    QObject::connect(
        calculator, &QAction::triggered, field, [action = items.Calculator] { Guarded(action); },
        Qt::QueuedConnection);
    return menu;
}
