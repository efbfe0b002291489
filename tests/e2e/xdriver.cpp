// SPDX-License-Identifier: MIT
#include "xdriver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <thread>

// The process's environment, passed whole to posix_spawn so that the started program sees the same
// $DISPLAY as the test.
extern char** environ;

namespace xdriver {

namespace {
// Pause after each synced event in click() and tapKey(): a click takes three of them, a key tap
// two.
constexpr auto UserPace = 5ms;
}

// done is checked before the deadline, so it always runs at least once, even with a zero timeout,
// and a condition already true returns without sleeping; after the deadline passes, one more
// failed check ends the wait.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout, std::chrono::milliseconds poll) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(poll);
    }
    return true;
}

// The char pointers point into argv's strings and are used only during the call. posix_spawn does
// not search PATH, so argv[0] must be a path to the program.
Program::Program(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn reports failure by its return value, not errno; on failure no child exists and
    // pid_ stays -1.
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        throw std::runtime_error("cannot start " + argv.at(0));
    pid_ = pid;
}

// Runs only while no exit status is recorded; waitpid then reaps the killed child so that it does
// not linger as a zombie.
Program::~Program() {
    if (!status_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> Program::waitExit(std::chrono::milliseconds timeout) {
    // A child can be reaped only once, so a status already taken is served from status_ rather
    // than asked for again.
    if (status_) return status_;
    waitFor(
        [this] {
            int status = 0;
            // WNOHANG makes waitpid return 0 while the child still runs and -1 on error; both
            // count as not ended and the poll goes on.
            if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
            // exit(3) reports 3; a child ended by SIGKILL (signal 9) reports 128 + 9 = 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        },
        timeout);
    // Still empty if the timeout passed first.
    return status_;
}

namespace {

// Lets unique_ptr give memory that Xlib allocated back through XFree.
struct XFreeDeleter {
    void operator()(void* p) const {
        if (p) XFree(p);
    }
};

// A property's raw items; format 32 items come as longs, as Xlib hands them.
struct Property {
    // A default Property (type None, format 0, no items) is what a failed read returns, so callers
    // test format or data rather than the return code.
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    std::unique_ptr<unsigned char, XFreeDeleter> data;
};

// Reads at most 4096 32-bit units without deleting the property; the remaining length in `after`
// is not looked at, so a longer property comes back cut short.
Property readProperty(Display* d, Window w, Atom property, Atom type) {
    Property p;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, property, 0, 4096, False, type, &p.type, &p.format, &p.count, &after, &data) !=
        Success)
        return {};
    // data may be null even on Success, when the window has no such property.
    p.data.reset(data);
    return p;
}

}  // namespace

namespace {

// Windows come and go while the tree is walked (the last test's program is
// still closing); Xlib's default handler would end the test on the first
// BadWindow. A call on a window that is gone just finds nothing.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

// XOpenDisplay(nullptr) takes the server from $DISPLAY. XSetErrorHandler replaces the handler for
// every Xlib connection in the process, not just this one.
XDisplay::XDisplay() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display: run the test under with-x");
    XSetErrorHandler(ignoreErrors);
}

XDisplay::~XDisplay() { XCloseDisplay(display_); }

Window XDisplay::root() const { return DefaultRootWindow(display_); }

// With only_if_exists False the server creates the atom if it is new, so a name always yields an
// atom; each call is a round trip.
Atom XDisplay::atom(const char* name) const { return XInternAtom(display_, name, False); }

Rect XDisplay::screen() const {
    const int s = DefaultScreen(display_);
    return {0, 0, DisplayWidth(display_, s), DisplayHeight(display_, s)};
}

// Any 32-bit item under _NET_SUPPORTING_WM_CHECK counts; the window it names is not checked.
bool XDisplay::hasWindowManager() const { return !longs(root(), "_NET_SUPPORTING_WM_CHECK").empty(); }

std::optional<Window> XDisplay::findWindow(const std::string& title, std::chrono::milliseconds timeout, int pid,
                                           Shown shown) {
    const Atom netName = atom("_NET_WM_NAME"), utf8 = atom("UTF8_STRING"), wmState = atom("WM_STATE");
    // Read once per call, so a manager that starts during the wait does not change how windows are
    // judged.
    const bool managed = hasWindowManager();
    std::optional<Window> found;
    // Depth first over the whole tree: the client sits inside the manager's frame.
    std::function<void(Window)> search = [&](Window w) {
        if (found) return;
        Property name = readProperty(display_, w, netName, utf8);
        const auto owner = pid ? longs(w, "_NET_WM_PID") : std::vector<unsigned long>{};
        // pid 0 accepts any window; with a pid, a window without _NET_WM_PID never matches.
        const bool ours = !pid || (!owner.empty() && owner.front() == static_cast<unsigned long>(pid));
        // The title is compared byte for byte over exactly `count` bytes, so the property needs no
        // terminator.
        if (ours && name.data && std::string(reinterpret_cast<char*>(name.data.get()), name.count) == title) {
            // Without a window manager nobody sets WM_STATE; with one, the
            // window counts once the manager has put it in the normal state.
            Property state = readProperty(display_, w, wmState, wmState);
            // A window without WM_STATE reads as WithdrawnState, which is neither normal nor
            // iconic.
            const long wmStateNow =
                state.format == 32 && state.count > 0 ? reinterpret_cast<long*>(state.data.get())[0] : WithdrawnState;
            XWindowAttributes attributes{};
            const bool normal = !managed || wmStateNow == NormalState;
            const bool held = managed && shown == Shown::Held && wmStateNow == IconicState;
            // A held window is taken without the viewability test, since an iconified window is
            // unmapped; a normal one must be IsViewable, mapped along with all its ancestors.
            if (held ||
                (normal && XGetWindowAttributes(display_, w, &attributes) && attributes.map_state == IsViewable)) {
                found = w;
                return;
            }
        }
        // A window whose title matched but is not shown yet is still searched into, as are all
        // others.
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // A window gone since its parent was listed fails here without ending the process, thanks
        // to ignoreErrors, and its branch is skipped.
        if (!XQueryTree(display_, w, &rootReturn, &parent, &children, &count)) return;
        std::unique_ptr<Window, XFreeDeleter> owned(children);
        for (unsigned int i = 0; i < count && !found; ++i)
            search(children[i]);
    };
    // Each attempt walks the tree again from the root, 20 ms apart, until a window is found or the
    // timeout passes.
    waitFor(
        [&] {
            search(root());
            return found.has_value();
        },
        timeout, 20ms);
    return found;
}

Rect XDisplay::clientGeometry(Window window) const {
    Window rootReturn = root(), child = 0;
    int x = 0, y = 0, rootX = 0, rootY = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    // XGetGeometry gives only the size usefully here: its position is relative to the parent,
    // which under a manager is the frame.
    XGetGeometry(display_, window, &rootReturn, &x, &y, &width, &height, &border, &depth);
    // Translating the client's origin to the root gives its place on the screen: a client at 5,30
    // inside a frame at 100,200 lands at 105,230. For a window that is gone, both calls fail and
    // zeros come back.
    XTranslateCoordinates(display_, window, rootReturn, 0, 0, &rootX, &rootY, &child);
    return {rootX, rootY, int(width), int(height)};
}

std::optional<Extents> XDisplay::frameExtents(Window window, std::chrono::milliseconds timeout) const {
    std::optional<Extents> extents;
    waitFor(
        [&] {
            const auto e = longs(window, "_NET_FRAME_EXTENTS");
            if (e.size() != 4) return false;
            // The four items come in EWMH order: left, right, top, bottom.
            extents = Extents{int(e[0]), int(e[1]), int(e[2]), int(e[3])};
            return true;
        },
        timeout);
    return extents;
}

std::optional<std::pair<Rect, Extents>> XDisplay::settledFrame(Window window, std::chrono::milliseconds timeout) const {
    auto read = [&]() -> std::optional<std::pair<Rect, Extents>> {
        const auto e = longs(window, "_NET_FRAME_EXTENTS");
        if (e.size() != 4) return std::nullopt;
        return std::pair{clientGeometry(window), Extents{int(e[0]), int(e[1]), int(e[2]), int(e[3])}};
    };
    auto same = [](const std::pair<Rect, Extents>& a, const std::pair<Rect, Extents>& b) {
        const auto& [ra, ea] = a;
        const auto& [rb, eb] = b;
        return ra.x == rb.x && ra.y == rb.y && ra.width == rb.width && ra.height == rb.height && ea.left == eb.left &&
               ea.right == eb.right && ea.top == eb.top && ea.bottom == eb.bottom;
    };
    std::optional<std::pair<Rect, Extents>> last;
    int agreeing = 0;
    waitFor(
        [&] {
            // sync() first, so that each read sees the server after every request sent so far.
            sync();
            const auto now = read();
            // Counts reads in a row equal to the one before; any change, or a read without
            // extents, starts over at 0. Reads A, A, B, B, B, B, B, B end with agreeing at 5 on
            // the sixth B.
            agreeing = now && last && same(*now, *last) ? agreeing + 1 : 0;
            last = now;
            return agreeing >= 5;
        },
        timeout, 20ms);
    // Six equal reads about 20 ms apart are needed; a window still moving at the timeout gives
    // nothing even though it has a frame.
    return agreeing >= 5 ? last : std::nullopt;
}

std::vector<std::string> XDisplay::atomNames(Window window, const char* property) const {
    std::vector<std::string> names;
    // An atom XGetAtomName cannot name is dropped, so the list can come back shorter than the
    // property.
    for (unsigned long a : longs(window, property)) {
        std::unique_ptr<char, XFreeDeleter> name(XGetAtomName(display_, Atom(a)));
        if (name) names.emplace_back(name.get());
    }
    return names;
}

std::vector<unsigned long> XDisplay::longs(Window window, const char* property) const {
    Property p = readProperty(display_, window, atom(property), AnyPropertyType);
    // Any format other than 32 (8- or 16-bit items, or no property) gives an empty list.
    if (p.format != 32) return {};
    // Xlib hands format 32 items as unsigned long, 64 bits wide on LP64, so stepping by unsigned
    // long is right there.
    const auto* items = reinterpret_cast<const unsigned long*>(p.data.get());
    return {items, items + p.count};
}

void XDisplay::click(int rootX, int rootY, unsigned button) {
    // At a hand's pace: events that reach a Qt program all in one read are
    // merged (pointer motion is compressed across presses), and presses and
    // releases then land on the wrong buttons.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    sync();
    std::this_thread::sleep_for(UserPace);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    sync();
    std::this_thread::sleep_for(UserPace);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    sync();
    std::this_thread::sleep_for(UserPace);
}

void XDisplay::clickIn(Window window, int x, int y, unsigned button) {
    const Rect client = clientGeometry(window);
    // The offset is not checked against the client's size, so a point outside it clicks whatever
    // lies there.
    click(client.x + x, client.y + y, button);
}

void XDisplay::tapKey(unsigned keycode) {
    XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
    sync();
    std::this_thread::sleep_for(UserPace);
    XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
    sync();
    std::this_thread::sleep_for(UserPace);
}

// Xlib gives 0 for a keysym no key of the keyboard produces.
unsigned XDisplay::keycode(KeySym keysym) const { return XKeysymToKeycode(display_, keysym); }

// A client message of 32-bit items, to the window itself or, as the EWMH
// asks of requests to the window manager, to the root window.
void XDisplay::message(Window window, const char* type, std::initializer_list<long> items, bool toManager) {
    // Zeroed, so data slots past the given items are 0; data.l holds five longs.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(type);
    event.xclient.format = 32;
    int i = 0;
    for (long item : items)
        event.xclient.data.l[i++] = item;
    // A manager selects SubstructureRedirect on the root, so this mask delivers the request to it;
    // with NoEventMask the event goes to the client that created the window.
    if (toManager)
        XSendEvent(display_, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    else
        XSendEvent(display_, window, False, NoEventMask, &event);
    sync();
}

void XDisplay::requestState(Window window, const char* state, const char* second) {
    // Add the state(s), as an application asks.
    message(window, "_NET_WM_STATE", {1, long(atom(state)), second ? long(atom(second)) : 0, 1}, true);
}

void XDisplay::activate(Window window) {
    // As a pager or task bar asks.
    message(window, "_NET_ACTIVE_WINDOW", {2, CurrentTime}, true);
}

bool XDisplay::exists(Window window) const {
    XWindowAttributes attributes{};
    // XGetWindowAttributes returns 0 for a window that is gone; the error it raises is dropped by
    // ignoreErrors.
    return XGetWindowAttributes(display_, window, &attributes) != 0;
}

bool XDisplay::keyboardHeldByOthers() const {
    // A grab that succeeds is given back at once. Only AlreadyGrabbed counts; GrabFrozen or
    // GrabNotViewable also give false.
    const int result = XGrabKeyboard(display_, root(), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess) XUngrabKeyboard(display_, CurrentTime);
    sync();
    return result == AlreadyGrabbed;
}

bool XDisplay::popupShownBy(int pid) const {
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only the root's own children are looked at: an override-redirect window is not reparented
    // into a frame, so a popup stays there.
    if (!XQueryTree(display_, root(), &rootReturn, &parent, &children, &count)) return false;
    std::unique_ptr<Window, XFreeDeleter> owned(children);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable ||
            !attributes.override_redirect)
            continue;
        const auto owner = longs(children[i], "_NET_WM_PID");
        if (owner.empty() || owner.front() != static_cast<unsigned long>(pid)) continue;
        const auto types = atomNames(children[i], "_NET_WM_WINDOW_TYPE");
        // The first matching window decides; one without any _NET_WM_WINDOW_TYPE counts as a
        // popup, since its empty list holds no tooltip.
        if (std::ranges::find(types, "_NET_WM_WINDOW_TYPE_TOOLTIP") == types.end()) return true;
    }
    return false;
}

void XDisplay::closeWindow(Window window) {
    // Sent to the window itself, not to the manager; the client decides whether it closes.
    message(window, "WM_PROTOCOLS", {long(atom("WM_DELETE_WINDOW")), CurrentTime}, false);
}

namespace {

QImage toImage(XImage* x) {
    QImage image(x->width, x->height, QImage::Format_RGB32);
    // Works for any visual with plain colour masks, as Xvfb's TrueColor ones are.
    auto channel = [](unsigned long pixel, unsigned long mask) {
        // The lowest set bit of the mask gives the shift, the mask shifted down the channel's
        // maximum. For a 5-bit red mask 0xF800: shift 11, max 31; a field of 31 gives 255, one of
        // 16 gives 16 * 255 / 31 = 131.
        if (!mask) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        const unsigned long max = mask >> shift;
        return int(((pixel & mask) >> shift) * 255 / max);
    };
    for (int y = 0; y < x->height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int i = 0; i < x->width; ++i) {
            // Read pixel by pixel through XGetPixel, whatever the image's byte order or depth.
            const unsigned long p = XGetPixel(x, i, y);
            line[i] = qRgb(channel(p, x->red_mask), channel(p, x->green_mask), channel(p, x->blue_mask));
        }
    }
    return image;
}

}  // namespace

QImage XDisplay::grab(Window window) const {
    // Through the root window, so that what lies on top is what is seen.
    return grabScreen(clientGeometry(window));
}

QImage XDisplay::grabScreen(const Rect& area) const {
    // XGetImage fails on any part beyond the screen.
    const Rect s = screen();
    // Clipping: an area at x -10, 50 wide, becomes 0 to 40 on the screen. An area wholly off the
    // screen gives a null QImage.
    const int left = std::max(area.x, s.x), top = std::max(area.y, s.y);
    const int right = std::min(area.right(), s.right()), bottom = std::min(area.bottom(), s.bottom());
    if (right <= left || bottom <= top) return {};
    XImage* image =
        XGetImage(display_, root(), left, top, unsigned(right - left), unsigned(bottom - top), AllPlanes, ZPixmap);
    if (!image) return {};
    // toImage copies the pixels, so the XImage and its data can be freed right after.
    QImage copy = toImage(image);
    XDestroyImage(image);
    return copy;
}

// With discard False, events already queued stay queued.
void XDisplay::sync() const { XSync(display_, False); }

Window XDisplay::inputFocus() const {
    Window focus = 0;
    int revert = 0;
    // The focus may be None or PointerRoot rather than a real window.
    XGetInputFocus(display_, &focus, &revert);
    return focus;
}

}  // namespace xdriver
