#include "ui/clipboard_text.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#if VARNEL_XCB_CLIPBOARD
#include <poll.h>
#include <xcb/xcb.h>

#include <initializer_list>
#endif

namespace {

// Whether QClipboard answers mode's text without waiting for another program.
bool AnswersAtOnce(QClipboard::Mode mode) {
    // Off xcb the answer is always yes. On xcb it is yes only while this program owns the
    // selection, because then the text comes from its own memory.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (QGuiApplication::platformName() != u"xcb") {
        return true;
    }
    return mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
}

#if VARNEL_XCB_CLIPBOARD

using TClock = std::chrono::steady_clock;

// xcb hands out replies and events allocated with malloc, so they have to go back through free,
// not delete.
struct TFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <class T>
using TReply = std::unique_ptr<T, TFree>;

// A connection of our own to the display the window is on. The program never takes -display
// (any argument means the command line), so that is DISPLAY's.
class TXConnection {
public:
    TXConnection() {
        const QByteArray display = qgetenv("DISPLAY");
        // xcb_connect never returns null: a failed connection is an object in an error state that
        // still has to be disconnected, hence the unconditional destructor. It also stores the
        // screen number from the display name, so ":0.1" sets m_screen to 1.
        m_connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &m_screen);
    }
    ~TXConnection() { xcb_disconnect(m_connection); }
    TXConnection(const TXConnection&) = delete;
    TXConnection& operator=(const TXConnection&) = delete;

    bool Usable() const { return xcb_connection_has_error(m_connection) == 0; }
    xcb_connection_t* Get() const { return m_connection; }

    // Needs a usable connection, because a failed one has no setup data to iterate over. The
    // screens form a list without random access, so the loop steps m_screen times; a number past
    // the end gives XCB_WINDOW_NONE.
    xcb_window_t Root() const {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < m_screen && screens.rem > 0; ++i) {
            xcb_screen_next(&screens);
        }
        return screens.rem > 0 ? screens.data->root : xcb_window_t{XCB_WINDOW_NONE};
    }

    // The 0 asks the server to create the atom if it does not exist, so XCB_ATOM_NONE means that
    // the request itself failed.
    xcb_atom_t Atom(const char* name) const {
        const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

private:
    xcb_connection_t* m_connection = nullptr;
    int m_screen = 0;
};

// PRIMARY is a predefined atom, while CLIPBOARD has to be looked up on the server.
xcb_atom_t SelectionAtom(const TXConnection& x, QClipboard::Mode mode) {
    return mode == QClipboard::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : x.Atom("CLIPBOARD");
}

// The first event on x that matches, or nullptr once deadline has passed.
template <class F>
TReply<xcb_generic_event_t> WaitFor(const TXConnection& x, TClock::time_point deadline, F matches) {
    while (true) {
        // The queue is emptied before polling, since xcb may have read events from the socket
        // while it waited for some reply, and poll would not wake for those. Events that do not
        // match are discarded.
        while (xcb_generic_event_t* event = xcb_poll_for_event(x.Get())) {
            TReply<xcb_generic_event_t> owned(event);
            if (matches(*owned)) {
                return owned;
            }
        }
        // Rounded up, so 0.4 ms left waits 1 ms instead of ending early or spinning on a timeout
        // of 0. Recomputed on each round, because poll can return for an unrelated event or a
        // signal.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now()).count();
        if (!x.Usable() || left <= 0) {
            return nullptr;
        }
        pollfd readable{xcb_get_file_descriptor(x.Get()), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left));
    }
}

// At most mostBytes of property on window, deleted once read whole (which tells an
// incremental owner to send on); nullopt if it is gone.
struct TProperty {
    xcb_atom_t Type = XCB_ATOM_NONE;
    QByteArray Data;
};
std::optional<TProperty> TakeProperty(const TXConnection& x, xcb_window_t window,
                                      xcb_atom_t property, qsizetype mostBytes) {
    // The length is counted in 32-bit units; the server sends no more than asked.
    const auto units = static_cast<std::uint32_t>((mostBytes + 3) / 4);
    const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x.Get(),
        xcb_get_property(x.Get(), 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, units),
        nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    return TProperty{reply->type,
                     QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                xcb_get_property_value_length(reply.get()))};
}

// The owner a request went to that has not answered yet, with the connection and window it
// was asked on: a paste while it stays silent gives up at once instead of waiting again.
struct TUnanswered {
    std::unique_ptr<TXConnection> X;
    xcb_window_t Owner = XCB_WINDOW_NONE;
    xcb_window_t Requestor = XCB_WINDOW_NONE;
};
std::optional<TUnanswered> g_unanswered[2];  // per mode: clipboard, selection

xcb_window_t SelectionOwner(const TXConnection& x, xcb_atom_t selection) {
    const TReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        x.Get(), xcb_get_selection_owner(x.Get(), selection), nullptr));
    return owner ? owner->owner : xcb_window_t{XCB_WINDOW_NONE};
}

bool IsNotifyFor(const xcb_generic_event_t& event, xcb_window_t requestor) {
    return (event.response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
           reinterpret_cast<const xcb_selection_notify_event_t&>(event).requestor == requestor;
}

// Whether the owner asked before is still the one and still silent; forgets it otherwise.
bool StillUnanswered(QClipboard::Mode mode) {
    std::optional<TUnanswered>& unanswered = g_unanswered[mode == QClipboard::Selection ? 1 : 0];
    if (!unanswered) {
        return false;
    }
    const TXConnection& x = *unanswered->X;
    bool silent = x.Usable() && SelectionOwner(x, SelectionAtom(x, mode)) == unanswered->Owner;
    while (xcb_generic_event_t* event = xcb_poll_for_event(x.Get())) {
        const TReply<xcb_generic_event_t> owned(event);
        if (IsNotifyFor(*owned, unanswered->Requestor)) {
            silent = false;
        }
    }
    if (!silent) {
        unanswered.reset();
    }
    return silent;
}

// ICCCM's conversion of selection to text on a window of our own: UTF8_STRING first, STRING
// (Latin-1) where the owner refuses that, large texts in increments. One deadline for it all;
// once mostBytes have come, the rest is left unread and the transfer ends with our window.
std::optional<QString> SelectionText(QClipboard::Mode mode, TClock::time_point deadline,
                                     qsizetype mostBytes) {
    auto connection = std::make_unique<TXConnection>();
    const TXConnection& x = *connection;
    if (!x.Usable()) {
        return std::nullopt;
    }
    const xcb_atom_t selection = SelectionAtom(x, mode);
    const xcb_window_t owner = SelectionOwner(x, selection);
    if (owner == XCB_WINDOW_NONE) {
        return QString();
    }
    const xcb_atom_t utf8 = x.Atom("UTF8_STRING");
    const xcb_atom_t incremental = x.Atom("INCR");
    const xcb_atom_t property = x.Atom("VARNEL_PASTE");
    const xcb_window_t window = xcb_generate_id(x.Get());
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x.Get(), XCB_COPY_FROM_PARENT, window, x.Root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    for (const xcb_atom_t target : {utf8, static_cast<xcb_atom_t>(XCB_ATOM_STRING)}) {
        xcb_convert_selection(x.Get(), window, selection, target, property, XCB_CURRENT_TIME);
        xcb_flush(x.Get());
        const TReply<xcb_generic_event_t> notify = WaitFor(
            x, deadline,
            [window](const xcb_generic_event_t& event) { return IsNotifyFor(event, window); });
        if (!notify) {
            if (x.Usable()) {
                g_unanswered[mode == QClipboard::Selection ? 1 : 0] =
                    TUnanswered{std::move(connection), owner, window};
            }
            return std::nullopt;
        }
        if (reinterpret_cast<const xcb_selection_notify_event_t&>(*notify).property ==
            XCB_ATOM_NONE) {
            continue;  // no text of this kind
        }
        std::optional<TProperty> answer = TakeProperty(x, window, property, mostBytes);
        if (!answer) {
            continue;
        }
        if (answer->Type == incremental) {
            // Each piece arrives as a new value of the property; an empty one ends the text.
            answer->Data.clear();
            while (answer->Data.size() < mostBytes) {
                const TReply<xcb_generic_event_t> piece =
                    WaitFor(x, deadline, [window, property](const xcb_generic_event_t& event) {
                        const auto& change =
                            reinterpret_cast<const xcb_property_notify_event_t&>(event);
                        return (event.response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                               change.window == window && change.atom == property &&
                               change.state == XCB_PROPERTY_NEW_VALUE;
                    });
                if (!piece) {
                    return std::nullopt;
                }
                const std::optional<TProperty> next =
                    TakeProperty(x, window, property, mostBytes - answer->Data.size());
                if (!next || next->Data.isEmpty()) {
                    break;
                }
                answer->Data += next->Data;
            }
        }
        answer->Data.truncate(mostBytes);
        return target == utf8 ? QString::fromUtf8(answer->Data) : QString::fromLatin1(answer->Data);
    }
    return QString();
}

#endif

}  // namespace

std::optional<QString> ClipboardText(QClipboard::Mode mode, std::chrono::milliseconds bound,
                                     qsizetype mostBytes) {
    if (AnswersAtOnce(mode)) {
        return QGuiApplication::clipboard()->text(mode).left(mostBytes);
    }
#if VARNEL_XCB_CLIPBOARD
    if (StillUnanswered(mode)) {
        return std::nullopt;
    }
    return SelectionText(mode, TClock::now() + bound, mostBytes);
#else
    Q_UNUSED(bound);
    return QGuiApplication::clipboard()->text(mode).left(mostBytes);
#endif
}

bool ClipboardMayHoldText(QClipboard::Mode mode) {
    if (AnswersAtOnce(mode)) {
        return !QGuiApplication::clipboard()->text(mode).isEmpty();
    }
#if VARNEL_XCB_CLIPBOARD
    const TXConnection x;
    if (!x.Usable()) {
        return false;
    }
    return SelectionOwner(x, SelectionAtom(x, mode)) != XCB_WINDOW_NONE;
#else
    return true;
#endif
}
