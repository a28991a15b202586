// A clipboard owner of the kind a paste must survive, for the end-to-end tests. It takes the
// CLIPBOARD selection on $DISPLAY and then, by its first argument:
//   hang           never answers a request (it reads them only to count them);
//   whole BYTES    answers with one property of BYTES bytes;
//   incr BYTES     answers with an incremental (INCR) transfer of BYTES bytes in 64 KB pieces.
// The text is "12" followed by letters, so a paste of any length of it gives 12. It prints
// "ready" once it owns the clipboard, "request" for each request, "sent N" whenever the bytes
// handed over so far reach N, and ends with "cleared" when another program takes the
// clipboard. Every line is flushed at once.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kPiece = 64 * 1024;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The bytes from offset on, at most count of them, of the text of size bytes.
std::vector<char> Piece(std::size_t offset, std::size_t count, std::size_t size) {
    std::vector<char> piece(std::min(count, size - std::min(offset, size)), 'a');
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (offset + i < 2) {
            piece[i] = offset + i == 0 ? '1' : '2';
        }
    }
    return piece;
}

struct TTransfer {
    xcb_window_t Requestor = XCB_WINDOW_NONE;
    xcb_atom_t Property = XCB_ATOM_NONE;
    xcb_atom_t Type = XCB_ATOM_NONE;
    std::size_t Sent = 0;
    bool Active = false;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::size_t size = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 0;
    if (mode != "hang" && mode != "whole" && mode != "incr") {
        std::fprintf(stderr, "usage: %s hang | whole BYTES | incr BYTES\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x) != 0) {
        std::fprintf(stderr, "cannot connect to the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t window = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = Atom(x, "CLIPBOARD");
    const xcb_atom_t incremental = Atom(x, "INCR");
    xcb_set_selection_owner(x, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, clipboard), nullptr);
    const bool owns = owner && owner->owner == window;
    std::free(owner);
    if (!owns) {
        std::fprintf(stderr, "cannot take the clipboard\n");
        return 1;
    }
    Say("ready");
    TTransfer transfer;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR) {
            std::free(event);
            Say("cleared");
            break;
        }
        if (type == XCB_SELECTION_REQUEST) {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
            Say("request");
            if (mode != "hang") {
                xcb_atom_t property = request.property;
                if (mode == "whole") {
                    const std::vector<char> text = Piece(0, size, size);
                    xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                        request.target, 8, static_cast<std::uint32_t>(text.size()),
                                        text.data());
                    Say("sent " + std::to_string(text.size()));
                } else {
                    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    xcb_change_window_attributes(x, request.requestor, XCB_CW_EVENT_MASK, &events);
                    const auto announced = static_cast<std::uint32_t>(size);
                    xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                        incremental, 32, 1, &announced);
                    transfer = TTransfer{request.requestor, property, request.target, 0, true};
                }
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.time = request.time;
                notify.requestor = request.requestor;
                notify.selection = request.selection;
                notify.target = request.target;
                notify.property = property;
                xcb_send_event(x, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&notify));
            }
            xcb_flush(x);
        } else if (type == XCB_PROPERTY_NOTIFY && transfer.Active) {
            // The requestor deleted what it read: the next piece, an empty one at the end.
            const auto& change = *reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (change.window == transfer.Requestor && change.atom == transfer.Property &&
                change.state == XCB_PROPERTY_DELETE) {
                const std::vector<char> piece = Piece(transfer.Sent, kPiece, size);
                xcb_change_property(x, XCB_PROP_MODE_REPLACE, transfer.Requestor, transfer.Property,
                                    transfer.Type, 8, static_cast<std::uint32_t>(piece.size()),
                                    piece.data());
                transfer.Sent += piece.size();
                transfer.Active = !piece.empty();
                Say("sent " + std::to_string(transfer.Sent));
                xcb_flush(x);
            }
        } else if (event->response_type == 0) {
            transfer.Active = false;  // the requestor's window is gone: the transfer is over
        }
        std::free(event);
    }
    xcb_disconnect(x);
    return 0;
}
