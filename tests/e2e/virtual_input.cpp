// SPDX-License-Identifier: MIT
// A keyboard and a mouse for the Wayland end-to-end test, driven line by
// line on standard input; it answers each line with one line on standard
// output.
//
//   keymap pc LAYOUT numlock|no-numlock
//                              a PC keyboard (pc105) with an XKB layout ("us",
//                              "ru") and Num Lock on or off; "us" and on at first
//   keymap symbols NAME...     a keymap made up for the symbols to be typed,
//                              the first on keycode 9, the next on 10 and so
//                              on, as wtype and on-screen keyboards make them
//   type NAME...               each keysym pressed and released on the key
//                              that types it in the current keymap
//   click X Y WIDTH HEIGHT     the left button clicked at X,Y of a layout of
//                              WIDTH by HEIGHT pixels
//   rclick X Y WIDTH HEIGHT    the same with the right button
//   move X Y WIDTH HEIGHT      the pointer moved there
//
// Answers: "ready" once both devices exist, then "ok" or "error ..." per
// line. An answer comes after the compositor has handled the requests, so
// the events are on their way to the window by then.
//
// It is a separate program so that it can run as the compositor's own
// unprivileged user, and it stays alive for the whole test: sway 1.7 tells a
// window that it has the keyboard only when the focus moves, so a keyboard
// that appears after the window was focused types into a window that never
// heard of it. This one joins the seat before the program starts.
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

uint32_t now() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

struct Globals {
    wl_seat* seat = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
};

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* g = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !g->seat)
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        g->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void globalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener{global, globalRemove};

struct KeymapDeleter {
    void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); }
};
struct StateDeleter {
    void operator()(xkb_state* s) const { xkb_state_unref(s); }
};

class Keyboard {
public:
    Keyboard(wl_display* display, zwp_virtual_keyboard_v1* keyboard)
        : display_(display), keyboard_(keyboard), context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {}
    ~Keyboard() {
        zwp_virtual_keyboard_v1_destroy(keyboard_);
        xkb_context_unref(context_);
    }

    std::string usePc(const std::string& layout, bool numLock) {
        const xkb_rule_names names{"evdev", "pc105", layout.c_str(), "", ""};
        std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(
            xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
        if (!keymap) return "error the PC keymap does not compile";
        if (auto e = upload(std::move(keymap)); !e.empty()) return e;
        // The compositor takes the modifiers from the keyboard's client, not
        // from its keys: Num Lock is locked here and the state sent.
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap_.get());
             numLock && code <= xkb_keymap_max_keycode(keymap_.get()); ++code)
            if (xkb_state_key_get_one_sym(state_.get(), code) == XKB_KEY_Num_Lock) {
                xkb_state_update_key(state_.get(), code, XKB_KEY_DOWN);
                xkb_state_update_key(state_.get(), code, XKB_KEY_UP);
            }
        sendModifiers();
        return {};
    }

    std::string useSymbols(const std::vector<std::string>& symbols) {
        if (symbols.empty()) return "error no symbols";
        std::ostringstream text;
        text << "xkb_keymap {\nxkb_keycodes \"(unnamed)\" {\nminimum = 8;\nmaximum = " << 9 + symbols.size() << ";\n";
        for (std::size_t i = 0; i < symbols.size(); ++i)
            text << "<K" << i << "> = " << 9 + i << ";\n";
        text << "};\nxkb_types \"(unnamed)\" { include \"complete\" };\n"
             << "xkb_compatibility \"(unnamed)\" { include \"complete\" };\nxkb_symbols \"(unnamed)\" {\n";
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            if (xkb_keysym_from_name(symbols[i].c_str(), XKB_KEYSYM_NO_FLAGS) == XKB_KEY_NoSymbol)
                return "error no keysym " + symbols[i];
            text << "key <K" << i << "> {[" << symbols[i] << "]};\n";
        }
        text << "};\n};\n";
        std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(xkb_keymap_new_from_string(
            context_, text.str().c_str(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
        if (!keymap) return "error the made-up keymap does not compile";
        if (auto e = upload(std::move(keymap)); !e.empty()) return e;
        sendModifiers();
        return {};
    }

    std::string type(const std::vector<std::string>& symbols) {
        if (!keymap_) return "error no keymap";
        for (const auto& name : symbols) {
            const xkb_keysym_t sym = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
            const xkb_keycode_t code = keycodeOf(sym);
            if (sym == XKB_KEY_NoSymbol || code == 0) return "error no key types " + name;
            // The protocol carries evdev codes; XKB keycodes are 8 more.
            zwp_virtual_keyboard_v1_key(keyboard_, now(), code - 8, WL_KEYBOARD_KEY_STATE_PRESSED);
            zwp_virtual_keyboard_v1_key(keyboard_, now(), code - 8, WL_KEYBOARD_KEY_STATE_RELEASED);
            if (wl_display_roundtrip(display_) < 0) return "error the compositor is gone";
        }
        return {};
    }

private:
    xkb_keycode_t keycodeOf(xkb_keysym_t sym) const {
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap_.get()); code <= xkb_keymap_max_keycode(keymap_.get());
             ++code)
            if (xkb_state_key_get_one_sym(state_.get(), code) == sym) return code;
        return 0;
    }

    std::string upload(std::unique_ptr<xkb_keymap, KeymapDeleter> keymap) {
        std::unique_ptr<char, decltype(&std::free)> text(
            xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1), &std::free);
        const std::size_t size = std::strlen(text.get()) + 1;
        const int fd = memfd_create("keymap", MFD_CLOEXEC);
        if (fd < 0) return "error memfd_create";
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = write(fd, text.get() + done, size - done);
            if (n <= 0) {
                close(fd);
                return "error writing the keymap";
            }
            done += std::size_t(n);
        }
        zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, uint32_t(size));
        close(fd);
        state_.reset(xkb_state_new(keymap.get()));
        keymap_ = std::move(keymap);
        return {};
    }

    void sendModifiers() {
        zwp_virtual_keyboard_v1_modifiers(keyboard_, xkb_state_serialize_mods(state_.get(), XKB_STATE_MODS_DEPRESSED),
                                          xkb_state_serialize_mods(state_.get(), XKB_STATE_MODS_LATCHED),
                                          xkb_state_serialize_mods(state_.get(), XKB_STATE_MODS_LOCKED),
                                          xkb_state_serialize_layout(state_.get(), XKB_STATE_LAYOUT_EFFECTIVE));
    }

    wl_display* display_;
    zwp_virtual_keyboard_v1* keyboard_;
    xkb_context* context_;
    std::unique_ptr<xkb_keymap, KeymapDeleter> keymap_;
    std::unique_ptr<xkb_state, StateDeleter> state_;
};

class Pointer {
public:
    explicit Pointer(zwlr_virtual_pointer_v1* pointer) : pointer_(pointer) {}
    ~Pointer() { zwlr_virtual_pointer_v1_destroy(pointer_); }

    void move(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
        zwlr_virtual_pointer_v1_motion_absolute(pointer_, now(), x, y, width, height);
        zwlr_virtual_pointer_v1_frame(pointer_);
    }

    // BTN_LEFT, or BTN_RIGHT for a context menu.
    void click(uint32_t x, uint32_t y, uint32_t width, uint32_t height, uint32_t button = 0x110) {
        move(x, y, width, height);
        zwlr_virtual_pointer_v1_button(pointer_, now(), button, WL_POINTER_BUTTON_STATE_PRESSED);
        zwlr_virtual_pointer_v1_frame(pointer_);
        zwlr_virtual_pointer_v1_button(pointer_, now(), button, WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(pointer_);
    }

private:
    zwlr_virtual_pointer_v1* pointer_;
};

// Makes the keyboard and the mouse and answers the lines on standard input
// until it closes; the devices leave the seat on return.
int serve(wl_display* display, const Globals& globals) {
    Keyboard keyboard(display,
                      zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat));
    Pointer pointer(zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat));
    if (auto e = keyboard.usePc("us", true); !e.empty() || wl_display_roundtrip(display) < 0) {
        std::cout << (e.empty() ? "error the compositor refused the keyboard" : e) << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;

    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        std::vector<std::string> args;
        for (std::string w; words >> w;)
            args.push_back(w);
        std::string error;
        try {
            if (command == "keymap" && args.size() == 3 && args[0] == "pc")
                error = keyboard.usePc(args[1], args[2] == "numlock");
            else if (command == "keymap" && !args.empty() && args[0] == "symbols")
                error = keyboard.useSymbols({args.begin() + 1, args.end()});
            else if (command == "type")
                error = keyboard.type(args);
            else if ((command == "click" || command == "rclick" || command == "move") && args.size() == 4) {
                const auto n = [&](int i) { return uint32_t(std::stoul(args[std::size_t(i)])); };
                if (command == "click")
                    pointer.click(n(0), n(1), n(2), n(3));
                else if (command == "rclick")
                    pointer.click(n(0), n(1), n(2), n(3), 0x111);
                else
                    pointer.move(n(0), n(1), n(2), n(3));
            } else
                error = "error unknown command: " + line;
        } catch (const std::exception&) {
            error = "error not a number in: " + line;
        }
        if (error.empty() && wl_display_roundtrip(display) < 0) error = "error the compositor is gone";
        std::cout << (error.empty() ? "ok" : error) << std::endl;
    }
    return 0;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::cout << "error no Wayland display" << std::endl;
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    int status = 1;
    if (globals.seat && globals.keyboards && globals.pointers)
        status = serve(display, globals);
    else
        std::cout << "error the compositor offers no seat, virtual keyboards or virtual pointers" << std::endl;

    // Everything let go, so that a sanitized build reports no leak.
    if (globals.pointers) zwlr_virtual_pointer_manager_v1_destroy(globals.pointers);
    if (globals.keyboards) zwp_virtual_keyboard_manager_v1_destroy(globals.keyboards);
    if (globals.seat) wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
