// SPDX-License-Identifier: MIT
#pragma once

// A small driver for end-to-end tests on a real X server (see with-x): start
// the program, find its window, read where the window manager put it, click
// and type through XTest as a user would, and take screenshots. It talks to
// the server on its own connection, so it serves a test that drives another
// process as well as one that drives a Qt window in its own process.
//
// Every wait is bounded: a condition that does not come true within its
// timeout makes the call return false or an empty result, never hang.

#include <QImage>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Xlib's own header stays out of here: its macros (None, KeyPress, Bool ...)
// clash with Qt's names in the tests that include both.
struct _XDisplay;

namespace xdriver {

using namespace std::chrono_literals;

using Window = unsigned long;  // Xlib's XID types
using Atom = unsigned long;
using KeySym = unsigned long;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }    // one past the last column
    int bottom() const { return y + height; }  // one past the last row
};

// The window manager's frame around a client window, in pixels.
struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Polls `done` until it holds or `timeout` has passed; true if it held.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout,
             std::chrono::milliseconds poll = 10ms);

// A program started for the test. The destructor kills it if it still runs.
class Program {
public:
    explicit Program(const std::vector<std::string>& argv);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    int pid() const { return pid_; }
    // The exit status once the program has ended, or nothing if it still runs
    // after `timeout`. A program killed by a signal reports 128 + the signal.
    std::optional<int> waitExit(std::chrono::milliseconds timeout);

private:
    int pid_ = -1;
    std::optional<int> status_;
};

class XDisplay {
public:
    // Opens $DISPLAY; throws std::runtime_error when there is none.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    _XDisplay* raw() const { return display_; }
    Window root() const;
    Atom atom(const char* name) const;
    // The whole screen, in pixels.
    Rect screen() const;

    // The top-level window whose _NET_WM_NAME is `title`, once it is shown:
    // viewable and, where a window manager runs, in its normal state. With a
    // pid, only a window of that process: the window of a program started
    // for an earlier test can linger a moment after the program has ended.
    // With Held, a window the manager holds but does not show (iconified,
    // rolled up, on another desktop) counts too.
    enum class Shown { Normal, Held };
    std::optional<Window> findWindow(const std::string& title, std::chrono::milliseconds timeout, int pid = 0,
                                     Shown shown = Shown::Normal);
    // Whether a window manager has announced itself on the root window.
    bool hasWindowManager() const;

    // The client area (inside the frame) in root coordinates.
    Rect clientGeometry(Window window) const;
    // _NET_FRAME_EXTENTS, once the window manager has set it. The manager
    // sets it before it maps the window, but on a busy machine it may come
    // late to a window it is still taking in.
    std::optional<Extents> frameExtents(Window window, std::chrono::milliseconds timeout = 20s) const;
    // Where the window settled inside its frame: the client area and the
    // frame, once both have read the same a few times over. Empty while the
    // window has no frame after `timeout`.
    std::optional<std::pair<Rect, Extents>> settledFrame(Window window, std::chrono::milliseconds timeout = 20s) const;
    // The names of the atoms in an ATOM list property, e.g. _NET_WM_ALLOWED_ACTIONS.
    std::vector<std::string> atomNames(Window window, const char* property) const;
    // The 32-bit items of a property of any type, e.g. _MOTIF_WM_HINTS.
    std::vector<unsigned long> longs(Window window, const char* property) const;

    // Moves the pointer to a point of the screen and clicks there. Clicks and
    // key taps are paced a few milliseconds apart, as a hand would send them:
    // a burst of events sent back to back is merged by Qt's xcb platform and
    // presses and releases land on the wrong buttons.
    void click(int rootX, int rootY, unsigned button = 1);
    // Clicks at a point given in the window's client coordinates.
    void clickIn(Window window, int x, int y, unsigned button = 1);
    // Presses and releases a key by its keycode (see keycode()).
    void tapKey(unsigned keycode);
    unsigned keycode(KeySym keysym) const;

    // Asks the window manager to add a state (_NET_WM_STATE_ABOVE,
    // _NET_WM_STATE_MAXIMIZED_HORZ ...) to the window, as a task bar does.
    void requestState(Window window, const char* state, const char* second = nullptr);

    // Asks the window manager to show and focus the window, as a task bar
    // does: an iconified or rolled-up window comes back.
    void activate(Window window);
    // Whether the window still exists (it may be hidden).
    bool exists(Window window) const;
    // Whether another client holds the keyboard, as a window manager's menu
    // does while it is open: keys then go to it, whatever has the focus.
    bool keyboardHeldByOthers() const;
    // Whether a process shows a popup (a menu, say) that is not a tooltip: a
    // viewable top-level window of its own that the window manager leaves
    // alone (override-redirect). Unlike keyboardHeldByOthers() it only
    // looks: a grab of the keyboard to find out can meet the menu's own grab
    // as it opens, and the menu then comes up without one.
    bool popupShownBy(int pid) const;

    // Asks the window to close as the title bar's close box does (WM_DELETE_WINDOW).
    void closeWindow(Window window);

    // A screenshot of the window's client area, or of any part of the screen;
    // only what lies on the screen is taken.
    QImage grab(Window window) const;
    QImage grabScreen(const Rect& area) const;

    // The window that has the keyboard (XGetInputFocus).
    Window inputFocus() const;

    // Waits until the server has handled every request sent so far.
    void sync() const;

private:
    void message(Window window, const char* type, std::initializer_list<long> items, bool toManager);

    _XDisplay* display_ = nullptr;
};

}  // namespace xdriver
