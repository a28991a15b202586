/*
 * Gives screen readers a tree of the calculator window: the panel lists fields, labels, buttons
 * and two groups, and each group holds one side's pictures. Qt asks WindowFactory for the
 * interfaces of real widgets, while the panel creates and owns the groups, which have no widget.
 * Child lists are rebuilt from the window's current members at each query, so only the group ids
 * and the last announced summaries are stored. After a breakdown, UpdateAccessibleTexts refreshes
 * the fields' descriptions and passes the change through the panel to the groups. The factory must
 * be installed before Qt first asks for these widgets.
 */
#include "window/pl_accessible.h"

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "core/core.h"
#include "text/breakdown_summary.h"
#include "text/window_words.h"
#include "ui/accessible.h"
#include "ui/amount_edit.h"
#include "ui/link_label.h"
#include "ui/picture.h"
#include "ui/picture_accessible.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"
#include "ui/speed_button.h"
#include "ui/tepanel.h"
#include "window/pl.h"

namespace {

// The pictures of one side, with the breakdown in words as the group's description. It exists
// only for screen readers.
class TPictureGroupAccessible : public QAccessibleInterface {
public:
    // The current summary becomes the baseline, so a new group announces nothing until the
    // breakdown changes. Summary() reads m_panel and m_side, which must therefore stay declared
    // before m_announced.
    TPictureGroupAccessible(TEPanel* panel, TSide side)
        : m_panel(panel), m_side(side), m_announced(Summary()) {}

    bool isValid() const override { return Window() != nullptr; }
    // With no QObject behind it, Qt can neither find this interface by object nor drop it when an
    // object dies; TPanelAccessible keeps its id and deletes it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_panel ? m_panel->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_panel.data());
    }
    int childCount() const override { return static_cast<int>(Pictures().size()); }
    // The index counts only the pictures present: if the second slot of the array is null,
    // child(1) is the picture in the third slot.
    QAccessibleInterface* child(int index) const override {
        const QList<TImage*> pictures = Pictures();
        return index >= 0 && index < pictures.size()
                   ? QAccessible::queryAccessibleInterface(pictures[index])
                   : nullptr;
    }
    // An interface without an object yields -1, because Pictures() holds no null entries to match
    // it.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(Pictures().indexOf(child->object())) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* picture = child(index);
            if (picture && picture->rect().contains(x, y)) {
                return picture;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return m_side == TSide::Sk ? TPl::tr(kSkPiecesName) : TPl::tr(kEurPiecesName);
            case QAccessible::Description:
                return Summary();
            default:
                return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The smallest rectangle around the pictures, gaps included; a group without pictures yields a
    // null rectangle.
    QRect rect() const override {
        QRect bounds;
        for (int index = 0; index < childCount(); ++index) {
            if (QAccessibleInterface* picture = child(index)) {
                bounds |= picture->rect();
            }
        }
        return bounds;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_panel || !m_panel->isVisible();
        return state;
    }

    // Announces the summary if it changed since the last announcement.
    void Announce() {
        // The comparison is with the summary at construction or at the last announcement; reading
        // the description through text() does not move that baseline.
        const QString summary = Summary();
        if (summary != m_announced) {
            m_announced = summary;
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }

private:
    // Null once the panel is gone, when its parent is another widget, or once TPl's own destructor
    // has finished, since the cast then no longer finds a TPl. The other methods then report no
    // pictures and an empty summary.
    TPl* Window() const { return m_panel ? dynamic_cast<TPl*>(m_panel->parentWidget()) : nullptr; }

    QList<TImage*> Pictures() const {
        QList<TImage*> pictures;
        if (const TPl* window = Window()) {
            if (m_side == TSide::Sk) {
                pictures = QList<TImage*>(window->SkPictures.begin(), window->SkPictures.end());
            } else {
                pictures = QList<TImage*>(window->EurPictures.begin(), window->EurPictures.end());
            }
            pictures.removeAll(nullptr);
        }
        return pictures;
    }

    QString Summary() const {
        const TPl* window = Window();
        return window ? window->BreakdownSummary(m_side) : QString();
    }

    // A QPointer, so that it turns null by itself if the panel is destroyed before this interface.
    QPointer<TEPanel> m_panel;
    TSide m_side;
    QString m_announced;
};

// Asked once per class of the object, most derived first; the calculator window has no meta
// object of its own, so it is asked for as a QWidget.
QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TImage")) {
        return new TPictureAccessible(static_cast<TImage*>(object));
    }
    if (className == QLatin1String("TEPanel")) {
        auto* panel = static_cast<TEPanel*>(object);
        // Qt keeps the interface it first gets for an object, so the panel must already be a child
        // of the window when it is first queried.
        if (dynamic_cast<TPl*>(panel->parentWidget())) {
            return new TPanelAccessible(panel);
        }
        // Null lets Qt go on with other factories and base classes, so a panel elsewhere keeps its
        // ordinary interface.
        return nullptr;
    }
    // This name comes up for any widget whose more derived classes found no interface, hence the
    // cast to pick out the calculator window.
    if (className == QLatin1String("QWidget")) {
        if (auto* window = dynamic_cast<TPl*>(object)) {
            return new TWindowAccessible(window);
        }
    }
    return nullptr;
}

}  // namespace

TWindowAccessible::TWindowAccessible(TPl* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

TPanelAccessible::TPanelAccessible(TEPanel* panel)
    : QAccessibleWidget(panel, QAccessible::Client) {}

// Qt does not remove the groups along with the panel, as they have no object of their own. An id
// of 0 marks a group that was never asked for.
TPanelAccessible::~TPanelAccessible() {
    for (const QAccessible::Id id : m_groups) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

TPl* TPanelAccessible::Window() const {
    return dynamic_cast<TPl*>(widget()->parentWidget());
}

// Creates the group on first use and returns the same one afterwards; m_groups is mutable so that
// const queries can do this. The side is the array index, so TSide's values must stay within 0 and
// 1.
QAccessibleInterface* TPanelAccessible::Group(TSide side) const {
    QAccessible::Id& id = m_groups[static_cast<std::size_t>(side)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new TPictureGroupAccessible(static_cast<TEPanel*>(widget()), side));
    }
    return QAccessible::accessibleInterface(id);
}

// The order here is the reading order and defines the child indexes. With everything present there
// are nine children: the Sk field is 0, the Sk group 4, the EUR field 5 and the EUR group 8. A
// missing widget is skipped and moves the later ones down by one.
QList<QAccessibleInterface*> TPanelAccessible::Children() const {
    QList<QAccessibleInterface*> children;
    const TPl* window = Window();
    if (!window) {
        return children;
    }
    const auto add = [&children](QWidget* widget) {
        if (widget) {
            if (QAccessibleInterface* child = QAccessible::queryAccessibleInterface(widget)) {
                children << child;
            }
        }
    };
    add(window->ESk);
    // Found by object name among direct children; a renamed label would silently drop out of the
    // list.
    add(widget()->findChild<QLabel*>(QStringLiteral("Label1"), Qt::FindDirectChildrenOnly));
    add(window->BSk);
    add(window->RG);
    children << Group(TSide::Sk);
    add(window->EEur);
    add(widget()->findChild<QLabel*>(QStringLiteral("Label2"), Qt::FindDirectChildrenOnly));
    add(window->BEur);
    children << Group(TSide::Eur);
    return children;
}

int TPanelAccessible::childCount() const {
    return static_cast<int>(Children().size());
}

QAccessibleInterface* TPanelAccessible::child(int index) const {
    const QList<QAccessibleInterface*> children = Children();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
}

// Comparing pointers is enough, because Qt hands out one cached interface per widget and Group()
// one per side.
int TPanelAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return static_cast<int>(Children().indexOf(child));
}

// The first match in reading order wins. A group covers the gaps between its pictures, so a point
// inside both the Sk group and the EUR field gives the group.
QAccessibleInterface* TPanelAccessible::childAt(int x, int y) const {
    for (QAccessibleInterface* child : Children()) {
        if (child->rect().contains(x, y)) {
            return child;
        }
    }
    return nullptr;
}

QAccessibleInterface* TPanelAccessible::GroupOf(const TImage* picture) const {
    const TPl* window = Window();
    // The picture arrays may hold null slots; without this test a null picture could match one and
    // be assigned to a group.
    if (!window || !picture) {
        return nullptr;
    }
    if (std::find(window->SkPictures.begin(), window->SkPictures.end(), picture) !=
        window->SkPictures.end()) {
        return Group(TSide::Sk);
    }
    if (std::find(window->EurPictures.begin(), window->EurPictures.end(), picture) !=
        window->EurPictures.end()) {
        return Group(TSide::Eur);
    }
    return nullptr;
}

// A group not yet created needs no announcement: it takes the current summary as its baseline when
// it is made. The cast holds because only Group() fills m_groups.
void TPanelAccessible::BreakdownChanged() {
    for (const QAccessible::Id id : m_groups) {
        if (id != 0) {
            static_cast<TPictureGroupAccessible*>(QAccessible::accessibleInterface(id))->Announce();
        }
    }
}

TPictureAccessible::TPictureAccessible(TImage* picture)
    : QAccessibleWidget(picture, QAccessible::Graphic) {}

QString TPictureAccessible::text(QAccessible::Text t) const {
    // The tooltip repeats the name; as a description it would be read twice.
    if (t == QAccessible::Description) {
        return widget()->accessibleDescription();
    }
    return QAccessibleWidget::text(t);
}

// Must mirror the way down: the group lists this picture as a child, so the picture names the
// group, not the panel, as its parent. Pictures in neither array keep the ordinary parent.
QAccessibleInterface* TPictureAccessible::parent() const {
    QWidget* panel = widget()->parentWidget();
    if (const auto* panelInterface =
            dynamic_cast<TPanelAccessible*>(QAccessible::queryAccessibleInterface(panel))) {
        if (QAccessibleInterface* group =
                panelInterface->GroupOf(static_cast<const TImage*>(widget()))) {
            return group;
        }
    }
    return QAccessibleWidget::parent();
}

QStringList TPictureAccessible::actionNames() const {
    return static_cast<const TImage*>(widget())->OnClick ? PictureActionNames()
                                                         : QAccessibleWidget::actionNames();
}

QString TPictureAccessible::localizedActionDescription(const QString& actionName) const {
    const QString description = PictureActionDescription(actionName);
    return description.isEmpty() ? QAccessibleWidget::localizedActionDescription(actionName)
                                 : description;
}

// Tests OnClick just as actionNames() does, so the actions offered and the actions carried out
// come from the same source.
void TPictureAccessible::doAction(const QString& actionName) {
    auto* picture = static_cast<TImage*>(widget());
    if (picture->OnClick) {
        DoPictureAction(picture, actionName);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

// Pairs each face with the count left by the last breakdown, in table order and with zero counts
// included, so the tables must be updated before this is called.
QString TPl::BreakdownSummary(TSide side) const {
    std::vector<TPieceCount> pieces;
    if (side == TSide::Sk) {
        for (std::size_t i = 0; i < kSkDenominationCount; ++i) {
            pieces.push_back({m_faces.Sk[i], SkDenominations[i].Count});
        }
    } else {
        for (std::size_t i = 0; i < kEurDenominationCount; ++i) {
            pieces.push_back({m_faces.Eur[i], EurDenominations[i].Count});
        }
    }
    const TSummaryWords words{
        ToU16(QCoreApplication::translate("TBreakdownText", kNoPieces)),
        ToU16(QCoreApplication::translate("TBreakdownText", kRemainderSummary))};
    // Only the Sk side has a remainder line; l0 is tested because it may be null.
    const std::u16string remainder = side == TSide::Sk && l0 ? ToU16(l0->text()) : u"";
    // The leading :: selects the free function, which this member's name would otherwise hide.
    return ToQString(::BreakdownSummary(pieces, remainder, words));
}

void InstallWindowAccessibility() {
    // Comes first because Qt asks the factory installed last before the others, which gives
    // WindowFactory precedence.
    InstallAccessibility();
    static const bool installed = [] {
        QAccessible::installFactory(&WindowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// UpdateBreakdown runs this from a scope guard, also while an exception is passing through, so
// nothing here may throw. Each field describes the other's amount, replacing any copy confirmation
// left there.
void TPl::UpdateAccessibleTexts() {
    // Heard when a field gets the focus and whenever the other amount follows the typing.
    ESk->setAccessibleDescription(ToQString(WithUnit(ToU16(EEur->DisplayText()), TSide::Eur)));
    EEur->setAccessibleDescription(ToQString(WithUnit(ToU16(ESk->DisplayText()), TSide::Sk)));
    // Without a screen reader or similar client, the query would only build interfaces that nobody
    // reads.
    if (QAccessible::isActive()) {
        if (auto* panel =
                dynamic_cast<TPanelAccessible*>(QAccessible::queryAccessibleInterface(EPanel1))) {
            panel->BreakdownChanged();
        }
    }
}

// Needs the fields, buttons, images, panel and both labels to exist, as the lookups are used
// unchecked. The texts are translated at the time of the call, so a language change reaches them
// only when this runs again.
void TPl::SetUpAccessibility() {
    ESk->setAccessibleName(tr(kSkFieldName));
    EEur->setAccessibleName(tr(kEurFieldName));
    // The buddy link lets Qt report the label as belonging to its field.
    EPanel1->findChild<QLabel*>(QStringLiteral("Label1"))->setBuddy(ESk);
    EPanel1->findChild<QLabel*>(QStringLiteral("Label2"))->setBuddy(EEur);
    BSk->setAccessibleName(tr(kSkCopyName));
    BEur->setAccessibleName(tr(kEurCopyName));
    Image1->setAccessibleName(tr(kLogoName));
    Image2->setAccessibleName(tr(kKeyboardName));

    // Mnemonics: the keys reach what only the mouse reached, and the tab order stays as it is.
    // Each language picks letters of its own words; the four must differ.
    BSk->setShortcut(QKeySequence(tr(kSkCopyKey)));
    BEur->setShortcut(QKeySequence(tr(kEurCopyKey)));
    RG->SetShortcut(QKeySequence(tr(kDecimalsKey)));
    auto* link = static_cast<TLinkLabel*>(LL);
    link->SetShortcut(QKeySequence(tr(kLinkKey)));
    // Activation by key takes the same path as a click, including LLClick's check that the caption
    // is an http or https address with a host.
    link->OnActivate = [this](TLinkLabel* sender) { LLClick(sender); };
}
