// SPDX-License-Identifier: MIT
#include "keyboard_xkb.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace xkb {

namespace {

// Runs setxkbmap on the layout list in a child process and waits for it. It is true only on a
// normal exit with status 0, so a failed fork, a missing program (the child exits 127) or a
// refused layout each give false.
bool runSetxkbmap(const std::string& layouts) {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        execlp("setxkbmap", "setxkbmap", "-layout", layouts.c_str(), static_cast<char*>(nullptr));
        // _exit keeps the forked copy of the test from running exit handlers or flushing the
        // parent's buffered output again.
        _exit(127);
    }
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void fake(_XDisplay* display, unsigned code, bool down) { XTestFakeKeyEvent(display, code, down, CurrentTime); }

}  // namespace

bool setKeyboard(_XDisplay* display, const std::string& layouts, const State& wanted) {
    if (!runSetxkbmap(layouts)) return false;
    // The modifier mask bound to Num_Lock in the new map. It is 0 when no modifier carries it, and
    // then setKeyboard returns false.
    const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    XkbLockGroup(display, XkbUseCoreKbd, wanted.group);
    // Only Num Lock and Caps Lock are in the affected mask, so other locked modifiers keep their
    // state.
    XkbLockModifiers(display, XkbUseCoreKbd, numLock | LockMask,
                     (wanted.numLock ? numLock : 0) | (wanted.capsLock ? LockMask : 0));
    // Waits until the server has handled the requests, so the state read next shows them.
    XSync(display, False);
    const State now = state(display);
    return numLock != 0 && now.group == wanted.group && now.numLock == wanted.numLock &&
           now.capsLock == wanted.capsLock;
}

State state(_XDisplay* display) {
    XkbStateRec rec{};
    XkbGetState(display, XkbUseCoreKbd, &rec);
    const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    return {rec.locked_group, (rec.locked_mods & numLock) != 0, (rec.locked_mods & LockMask) != 0};
}

unsigned keycode(_XDisplay* display, const std::string& keyName) {
    XkbDescPtr desc = XkbGetMap(display, 0, XkbUseCoreKbd);
    if (!desc) return 0;
    unsigned found = 0;
    if (XkbGetNames(display, XkbKeyNamesMask, desc) == Success && desc->names && desc->names->keys) {
        for (int code = desc->min_key_code; code <= desc->max_key_code && !found; ++code) {
            // Names are up to four characters, unterminated when four long.
            const char* name = desc->names->keys[code].name;
            // Matches only the whole name, with the key's name cut at its NUL or at four
            // characters. "KP" does not match "KP7", and a name longer than four matches nothing.
            if (keyName.size() <= XkbKeyNameLength &&
                keyName.compare(0, keyName.size(), name, strnlen(name, XkbKeyNameLength)) == 0)
                found = static_cast<unsigned>(code);
        }
    }
    XkbFreeKeyboard(desc, 0, True);
    return found;
}

int type(_XDisplay* display, const std::string& script) {
    static const std::pair<const char*, const char*> holds[] = {
        {"Shift+", "LFSH"}, {"Control+", "LCTL"}, {"Alt+", "LALT"}, {"CapsLock+", "CAPS"}};
    std::istringstream in(script);
    std::string token;
    int pressed = 0;
    while (in >> token) {
        std::vector<unsigned> held;
        // Strips prefixes repeatedly, in any order. "Control+Shift+AB03" holds LCTL, then LFSH,
        // and leaves "AB03".
        for (bool more = true; more;) {
            more = false;
            for (const auto& [prefix, name] : holds)
                if (token.rfind(prefix, 0) == 0) {
                    const unsigned code = keycode(display, name);
                    // Returns at the first unknown name. Keys from earlier tokens have already
                    // been sent.
                    if (code == 0) return -1;
                    held.push_back(code);
                    token.erase(0, std::string(prefix).size());
                    more = true;
                }
        }
        const unsigned code = keycode(display, token);
        if (code == 0) return -1;
        for (unsigned h : held)
            fake(display, h, true);
        fake(display, code, true);
        fake(display, code, false);
        // Releases the held keys in the reverse of their pressing order.
        for (auto h = held.rbegin(); h != held.rend(); ++h)
            fake(display, *h, false);
        // "Control+Shift+AB03" counts as three presses.
        pressed += 1 + static_cast<int>(held.size());
    }
    XSync(display, False);
    return pressed;
}

}  // namespace xkb
