#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "text/composition.h"

class TEPanel;
class TImage;
class TPl;

// Installs, once, the factory that gives the calculator window, its panel and its pictures
// their interfaces, and the widgets' own (InstallAccessibility). The program calls it at start,
// before it creates the window (TWindowStart); calling it again does nothing.
void InstallWindowAccessibility();

// The calculator window as a screen reader reads it: a frame named by its caption.
class TWindowAccessible : public QAccessibleWidget {
public:
    explicit TWindowAccessible(TPl* window);
};

// The window's background panel with what a listener needs in reading order: each amount field
// with its label and copy button, the decimals choice, and the pictures of each side gathered in
// a group that sums up the breakdown. Overlays and count labels are left out: each picture's name
// says whether and how often it is needed, so nothing is read twice.
class TPanelAccessible : public QAccessibleWidget {
public:
    explicit TPanelAccessible(TEPanel* panel);
    ~TPanelAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The group of picture's side; nullptr for a picture in no group.
    QAccessibleInterface* GroupOf(const TImage* picture) const;
    // Announces the groups' summaries that changed since they were last read or announced.
    void BreakdownChanged();

private:
    TPl* Window() const;
    QList<QAccessibleInterface*> Children() const;
    QAccessibleInterface* Group(TSide side) const;

    mutable std::array<QAccessible::Id, 2> m_groups{};
};

// A banknote or coin picture: an image named by its denomination and its count.
class TPictureAccessible : public QAccessibleWidget {
public:
    explicit TPictureAccessible(TImage* picture);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* parent() const override;
    // A picture that counts when clicked offers adding and taking away one piece.
    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
};
