// SPDX-License-Identifier: MIT
#include "ui/frame_extents.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#define VYCH_HAVE_XCB 1
#endif

#ifdef VYCH_HAVE_XCB
namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atom(xcb_connection_t* c, xcb_intern_atom_cookie_t asked) {
    Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, asked, nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit items of a property, or nothing when it is absent.
std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr));
    if (!r || r->format != 32) return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return {data, data + xcb_get_property_value_length(r.get()) / 4};
}

}  // namespace

std::optional<QMargins> requestFrameExtents(QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const auto w = static_cast<xcb_window_t>(window.winId());

    // All four questions go out before the first answer is awaited: each
    // round trip to the server is time the window waits to be shown.
    const auto askedTree = xcb_query_tree(c, w);
    const auto askedRequest = askAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const auto askedExtents = askAtom(c, "_NET_FRAME_EXTENTS");
    const auto askedSupported = askAtom(c, "_NET_SUPPORTED");
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, askedTree, nullptr));
    const xcb_atom_t request = atom(c, askedRequest);
    const xcb_atom_t extents = atom(c, askedExtents);
    const xcb_atom_t supportedAtom = atom(c, askedSupported);
    if (!tree) return std::nullopt;
    const xcb_window_t root = tree->root;

    const auto supported = cardinals(c, root, supportedAtom, XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    // A manager that supports the request answers at once; the bound only
    // keeps a stuck manager from holding up the start. The answer usually
    // comes within a few tenths of a millisecond and the window waits for it
    // before it can be shown, so the polls are short: each is one round trip.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    do {
        const auto e = cardinals(c, w, extents, XCB_ATOM_CARDINAL);
        if (e.size() == 4) return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));  // left right top bottom
        std::this_thread::sleep_for(100us);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}
#else
std::optional<QMargins> requestFrameExtents(QWindow&) { return std::nullopt; }
#endif
