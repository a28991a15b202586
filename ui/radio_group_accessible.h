#pragma once

#include <QAccessibleWidget>
#include <QHash>

class TRadioGroup;

// A radio group as a screen reader reads it: a grouping named by its caption whose children are
// its items as radio buttons, the selected one checked. The items exist only for screen readers;
// their interfaces are made when first asked for and live as long as the group's.
class TRadioGroupAccessible : public QAccessibleWidget {
public:
    explicit TRadioGroupAccessible(TRadioGroup* group);
    ~TRadioGroupAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TRadioGroup* Group() const;

    mutable QHash<int, QAccessible::Id> m_items;
};
