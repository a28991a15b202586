/*
 * Builds a hidden label and shows it for a limited time beneath a given widget. The constructor
 * sets the look and the timer once; ShowBelow then places, sizes and raises the label and starts
 * the timer, whose expiry hides it before calling OnHidden.
 */
#include "ui/copy_note.h"

#include <QCoreApplication>

#include "text/window_words.h"

namespace {

constexpr int kGap = 3;

}  // namespace

TCopyNote::TCopyNote(QWidget* parent, TClock& clock)
    : QLabel(QCoreApplication::translate("TCopyNote", kCopiedNote), parent) {
    setObjectName(QStringLiteral("CopyNote"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    QFont bold = font();
    bold.setPixelSize(13);
    bold.setBold(true);
    setFont(bold);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225));
    colours.setColor(QPalette::WindowText, QColor(0, 100, 0));
    setPalette(colours);
    setAutoFillBackground(true);
    hide();
    m_hideTimer = clock.MakeTimer();
    m_hideTimer->OnTimeout = [this] {
        hide();
        if (OnHidden) {
            OnHidden();
        }
    };
}

void TCopyNote::ShowBelow(const QWidget* anchor) {
    // The point goes through the window because mapTo and mapFrom need an ancestor, which the
    // note's parent need not be for anchor. For an anchor 20 high the note starts 23 below its
    // top.
    const QPoint below = anchor->mapTo(anchor->window(), QPoint(0, anchor->height() + kGap));
    move(parentWidget()->mapFrom(anchor->window(), below));
    // Sized when first shown: measuring it at start-up would lay out a text the first frame
    // does not draw.
    adjustSize();
    raise();
    show();
    m_hideTimer->Start(kShow);
}
