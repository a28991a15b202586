#pragma once

#include <QKeySequence>
#include <functional>

#include "ui/text_label.h"

class QShortcut;

// A label that shows a web address. Screen readers see it as a link they can follow; following
// it, or pressing its shortcut, raises OnActivate. Mouse clicks are left to whoever watches the
// label, as on any label.
class TLinkLabel : public TTextLabel {
    Q_OBJECT

public:
    explicit TLinkLabel(const QString& text, QWidget* parent = nullptr);

    // A key of the whole window that follows the link; none by default.
    QKeySequence Shortcut() const;
    void SetShortcut(const QKeySequence& key);

    // Raises OnActivate; an error it throws is reported.
    void Activate();

    std::function<void(TLinkLabel*)> OnActivate;

private:
    QShortcut* m_shortcut = nullptr;
};
