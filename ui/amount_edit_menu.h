#pragma once

#include <functional>

class QMenu;
class QWidget;

// What an amount field's context menu offers and what each item does. Not the line edit's
// standard menu: its items call the line edit's undo, cut and paste directly, past the field's
// checks, regrouping and change events, and it has no calculator item.
struct TEditMenuItems {
    bool CanUndo = false;
    bool CanRedo = false;
    bool CanCut = false;
    bool CanCopy = false;
    bool CanPaste = false;
    bool CanDelete = false;
    bool CanSelectAll = false;
    bool CanCalculate = false;
    std::function<void()> Undo;
    std::function<void()> Redo;
    std::function<void()> Cut;
    std::function<void()> Copy;
    std::function<void()> Paste;
    std::function<void()> Delete;
    std::function<void()> SelectAll;
    // Run once the menu is gone and the focus is back from it.
    std::function<void()> Calculator;
};

// The menu, owned by field; each item's action reports its errors as every handler does.
QMenu* CreateEditMenu(QWidget* field, const TEditMenuItems& items);
