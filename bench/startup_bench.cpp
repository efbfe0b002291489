// SPDX-License-Identifier: MIT
// Start-up and key-to-repaint times of the calculator against the bare
// toolkit, measured from outside the process through the X server:
//
// - exec: just before the program is spawned;
// - created: the CreateNotify of its top-level window on the root;
// - mapped: the MapNotify that makes the window viewable (its frame's, under
//   a window manager);
// - first frame: the first XDamage report on that window, i.e. the first
//   pixels the program drew into it;
// - CPU: run time of all its threads by then (schedstat), which a busy
//   machine stretches much less than the wall-clock times;
// - memory: VmHWM and Private_Clean + Private_Dirty of smaps_rollup, read
//   once the window has drawn and the program has had a moment to settle;
// - key to repaint: from an XTEST key press on a keypad key to the first
//   damage report that touches the readout.
//
// The program and the bare window are started in alternating order, so that
// a slow spell of the machine falls on both; the figures are medians.
//
//   startup_bench [--smoke] [--runs N] [--presses N] PROGRAM BASELINE
//
// Needs $DISPLAY with the DAMAGE and XTEST extensions (tests/e2e/with-x).
// Prints a table and a PASS/FAIL line per budget; exits 1 on a FAIL, 2 when
// a measurement could not be taken. --smoke takes a few samples and checks
// that every measurement works, not the budgets.

// The control table first: Xlib's macros must not reach its names.
#include "ui/control_table.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double msSince(Clock::time_point t0, Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program under test, killed when the measurement is done with it.
class Child {
public:
    explicit Child(const std::string& path) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Qt's warnings about the bare environment are not ours to print.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        const int error = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw Failure("cannot start " + path + ": " + std::strerror(error));
    }
    ~Child() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool running() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

// A "Name:   1234 kB" field of a /proc file, in KiB.
long procField(pid_t pid, const char* file, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    throw Failure(std::string("no ") + field + " in /proc/" + std::to_string(pid) + "/" + file);
}

// CPU time the process has run so far, all threads, in ms: the share of the
// start-up that a busy machine does not stretch.
double cpuMs(pid_t pid) {
    double ns = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        double running = 0;
        if (in >> running) ns += running;
    }
    return ns / 1e6;
}

int ignoreErrors(Display*, XErrorEvent*) {
    // The program's window goes away with it, and our damage object with it;
    // requests that still name them fail harmlessly.
    return 0;
}

struct Area {
    int x, y, width, height;
    bool overlaps(const Area& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

Area pixels(const Twips& t) {
    const Pixels p = pixelsOf(t);
    return {p.left, p.top, p.width, p.height};
}

class Server {
public:
    Server() : display_(XOpenDisplay(nullptr)) {
        if (!display_) throw Failure("no X display: run under tests/e2e/with-x");
        XSetErrorHandler(ignoreErrors);
        int error = 0, major = 0, minor = 0, opcode = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error))
            throw Failure("the X server has no DAMAGE extension");
        if (!XTestQueryExtension(display_, &opcode, &error, &major, &minor))
            throw Failure("the X server has no XTEST extension");
        // Every new top-level window, whoever creates it.
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~Server() { XCloseDisplay(display_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    Display* display() const { return display_; }
    bool isDamage(const XEvent& e) const { return e.type == damageEvent_ + XDamageNotify; }

    // Hands every event to `handle` until it returns true or the deadline
    // passes; false on the deadline. The time is taken as each event is read.
    bool pump(Clock::time_point deadline, const std::function<bool(const XEvent&, Clock::time_point)>& handle) {
        for (;;) {
            while (XPending(display_)) {
                XEvent e;
                XNextEvent(display_, &e);
                if (handle(e, Clock::now())) return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms) return false;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, int(std::min<long long>(left.count() + 1, 1000)));
        }
    }

    void drain() {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent e;
            XNextEvent(display_, &e);
        }
    }

private:
    Display* display_;
    int damageEvent_ = 0;
};

struct StartFigures {
    double createdMs = 0, mappedMs = 0, frameMs = 0, cpuMs = 0;
    long peakKiB = 0, privateKiB = 0;
};

// A program started and followed up to its first frame.
class Started {
public:
    Started(Server& server, const std::string& path) : server_(server) {
        Display* d = server.display();
        const Area client = pixels(ClientArea);
        server.drain();
        const auto t0 = Clock::now();
        child_.emplace(path);
        // Mapped means viewable: under a window manager the client is mapped
        // inside its frame, and shows once the frame is mapped too.
        std::optional<Clock::time_point> clientMapped, frameMapped;
        Window frame = 0;
        const bool framed = server.pump(t0 + 20s, [&](const XEvent& e, Clock::time_point at) {
            if (e.type == CreateNotify && !window_ && !e.xcreatewindow.override_redirect &&
                e.xcreatewindow.width == client.width && e.xcreatewindow.height == client.height) {
                // Watched from its creation, long before the program can
                // draw: the window is not even mapped yet.
                window_ = e.xcreatewindow.window;
                figures_.createdMs = msSince(t0, at);
                XSelectInput(d, window_, StructureNotifyMask);
                XDamageCreate(d, window_, XDamageReportRawRectangles);
                XFlush(d);
            } else if (e.type == ReparentNotify && window_ && e.xreparent.window == window_) {
                // Seen on the root, which the window leaves for the frame.
                frame = e.xreparent.parent == DefaultRootWindow(d) ? 0 : e.xreparent.parent;
            } else if (e.type == MapNotify && window_ && e.xmap.window == window_) {
                if (!clientMapped) clientMapped = at;
            } else if (e.type == MapNotify && frame && e.xmap.window == frame) {
                if (!frameMapped) frameMapped = at;
            } else if (server.isDamage(e) && window_ &&
                       reinterpret_cast<const XDamageNotifyEvent&>(e).drawable == window_) {
                figures_.frameMs = msSince(t0, at);
                figures_.cpuMs = cpuMs(child_->pid());
                return true;
            }
            return false;
        });
        if (!window_)
            throw Failure(path + ": no window of " + std::to_string(client.width) + "x" +
                          std::to_string(client.height) + " appeared within 20 s");
        if (!framed) throw Failure(path + ": the window drew nothing within 20 s");
        // The frame's MapNotify is always seen, on the root; the client's only
        // if our selection on it came first, and the manager maps the client
        // before the frame, so the frame's is the moment it became viewable.
        const std::optional<Clock::time_point> viewable =
            frame ? (frameMapped && clientMapped ? std::max(*frameMapped, *clientMapped) : frameMapped) : clientMapped;
        if (!viewable) throw Failure(path + ": drew into its window before it was shown");
        figures_.mappedMs = msSince(t0, *viewable);
    }

    // Lets the program finish what it does after its first frame, then reads
    // its memory.
    void settle(std::chrono::milliseconds quiet) {
        std::this_thread::sleep_for(quiet);
        server_.drain();
        if (!child_->running()) throw Failure("the program ended on its own");
        figures_.peakKiB = procField(child_->pid(), "status", "VmHWM");
        figures_.privateKiB = procField(child_->pid(), "smaps_rollup", "Private_Clean") +
                              procField(child_->pid(), "smaps_rollup", "Private_Dirty");
    }

    const StartFigures& figures() const { return figures_; }
    Window window() const { return window_; }
    bool running() const { return child_->running(); }

private:
    Server& server_;
    std::optional<Child> child_;
    Window window_ = 0;
    StartFigures figures_;
};

struct KeyFigures {
    double firstMs = 0;
    std::vector<double> ms;
};

struct Press {
    KeySym sym;
    bool timed;
};

// Keypad digits with Delete ("C") between pairs, so that every press changes
// the readout: "1." "12." "0." "3." "34." "0." ...
std::vector<Press> pressSequence(int count) {
    std::vector<Press> keys;
    int digit = 0;
    while (int(keys.size()) < count) {
        for (int i = 0; i < 2 && int(keys.size()) < count; ++i)
            keys.push_back({KeySym(XK_KP_1 + (digit++ % 9)), true});
        if (int(keys.size()) < count) keys.push_back({XK_Delete, true});
    }
    return keys;
}

// With the journal open, a sum that grows by 12 at every "+", each a new
// line in the journal's list: "1." "12." "12." "1." "12." "24" "1." ... The
// first "+" only takes the first number and leaves the readout as it was:
// it is pressed but not timed.
std::vector<Press> journalSequence(int count) {
    std::vector<Press> keys;
    for (int n = 0; int(keys.size()) < count; ++n) {
        keys.push_back({XK_KP_1, true});
        keys.push_back({XK_KP_2, true});
        keys.push_back({XK_KP_Add, n > 0});
    }
    return keys;
}

enum class Journal { Closed, Open };

void tap(Display* d, KeySym sym, bool down) {
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, sym), down ? True : False, CurrentTime);
}

// Whether a window below `parent` has this title (_NET_WM_NAME, UTF-8).
bool hasWindowTitled(Display* d, Window parent, const std::string& title) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &count)) return false;
    const Atom name = XInternAtom(d, "_NET_WM_NAME", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, children[i], name, 0, 256, False, utf8, &type, &format, &items, &after, &data) ==
                Success &&
            data) {
            found = std::string(reinterpret_cast<const char*>(data), items) == title;
            XFree(data);
        }
        if (!found) found = hasWindowTitled(d, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

// Ctrl+H, and the journal's window appears; the keys then go to the
// calculator again, with the journal open beside it.
void openJournal(Server& server, Window calculator) {
    Display* d = server.display();
    server.drain();
    tap(d, XK_Control_L, true);
    tap(d, XK_h, true);
    tap(d, XK_h, false);
    tap(d, XK_Control_L, false);
    XFlush(d);
    const auto deadline = Clock::now() + 5s;
    while (!hasWindowTitled(d, DefaultRootWindow(d), "Журнал")) {
        if (Clock::now() > deadline) throw Failure("Ctrl+H opened no window titled Журнал within 5 s");
        server.pump(Clock::now() + 50ms, [](const XEvent&, Clock::time_point) { return false; });
    }
    std::this_thread::sleep_for(300ms);
    XSetInputFocus(d, calculator, RevertToParent, CurrentTime);
    server.drain();
    std::this_thread::sleep_for(100ms);
    server.drain();
}

KeyFigures keyToRepaint(Server& server, const std::string& program, int presses, Journal journal) {
    Display* d = server.display();
    // The server switches its core keyboard to the XTEST device at the first
    // fake key, and every client then reloads its keymap. A user's keyboard
    // is the core keyboard already, so that switch is made before the program
    // starts: a Shift tapped while no window has the focus.
    XSetInputFocus(d, PointerRoot, RevertToPointerRoot, CurrentTime);
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    XTestFakeKeyEvent(d, shift, True, CurrentTime);
    XTestFakeKeyEvent(d, shift, False, CurrentTime);
    server.drain();

    Started started(server, program);
    // The first press is the one a user makes right after the window shows;
    // give the program the same moment to take the focus.
    started.settle(300ms);
    const Window window = started.window();
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
    server.drain();
    std::this_thread::sleep_for(100ms);
    server.drain();
    if (journal == Journal::Open) openJournal(server, window);

    const Area readout = pixels(Readout.place);
    KeyFigures figures;
    for (const Press& press : journal == Journal::Open ? journalSequence(presses) : pressSequence(presses)) {
        const KeyCode code = XKeysymToKeycode(d, press.sym);
        if (!code) throw Failure("the keyboard map has no key for keysym " + std::to_string(press.sym));
        server.drain();
        const auto t0 = Clock::now();
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XFlush(d);
        double ms = 0;
        const bool repainted = server.pump(t0 + 5s, [&](const XEvent& e, Clock::time_point at) {
            if (!server.isDamage(e)) return false;
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(e);
            if (damage.drawable != window) return false;
            const Area area{damage.area.x, damage.area.y, damage.area.width, damage.area.height};
            if (!area.overlaps(readout)) return false;
            ms = msSince(t0, at);
            return true;
        });
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        XFlush(d);
        if (press.timed) {
            if (!repainted) throw Failure("a key press left the readout as it was for 5 s");
            if (figures.ms.empty()) figures.firstMs = ms;
            figures.ms.push_back(ms);
        }
        // Whatever else the press repaints (the focus moving back to "=")
        // ends before the next press starts.
        while (
            server.pump(Clock::now() + 15ms, [&](const XEvent& e, Clock::time_point) { return server.isDamage(e); })) {}
    }
    if (!started.running()) throw Failure("the program ended during the key presses");
    return figures;
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank: the smallest value with at least q of the samples at or below it.
    const auto rank = std::size_t(std::max(1.0, std::ceil(q * double(v.size()))));
    return v[std::min(rank, v.size()) - 1];
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
    std::vector<double> created, mapped, frame, cpu, peak, priv;
    void add(const StartFigures& f) {
        created.push_back(f.createdMs);
        mapped.push_back(f.mappedMs);
        frame.push_back(f.frameMs);
        cpu.push_back(f.cpuMs);
        peak.push_back(double(f.peakKiB) / 1024);
        priv.push_back(double(f.privateKiB) / 1024);
    }
};

std::string fixed(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

std::string signedFixed(double v, int decimals) { return (v >= 0 ? "+" : "") + fixed(v, decimals); }

// Median with the spread between the quartiles, e.g. "62.0 (60.8-64.1)".
std::string spread(const std::vector<double>& v, int decimals) {
    return fixed(median(v), decimals) + " (" + fixed(quantile(v, 0.25), decimals) + "-" +
           fixed(quantile(v, 0.75), decimals) + ")";
}

// One measure: both medians with their quartiles, and how the program
// compares, as a ratio or as a difference.
void row(const char* name, const std::vector<double>& bare, const std::vector<double>& program, int decimals,
         bool difference) {
    const double a = median(bare), b = median(program);
    const std::string compared = difference ? signedFixed(b - a, decimals) : fixed(b / a, 3) + " x";
    std::printf("  %-28s %-24s %-24s %s\n", name, spread(bare, decimals).c_str(), spread(program, decimals).c_str(),
                compared.c_str());
}

struct Options {
    bool smoke = false;
    int runs = 21;
    int presses = 300;
    std::string program, baseline;
};

Options parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--smoke") {
            o.smoke = true;
            o.runs = 2;
            o.presses = 12;
        } else if ((a == "--runs" || a == "--presses") && i + 1 < argc) {
            (a == "--runs" ? o.runs : o.presses) = std::max(1, std::atoi(argv[++i]));
        } else {
            rest.push_back(a);
        }
    }
    if (rest.size() != 2) throw Failure("usage: startup_bench [--smoke] [--runs N] [--presses N] PROGRAM BASELINE");
    o.program = rest[0];
    o.baseline = rest[1];
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parse(argc, argv);
        Server server;
        // Another Qt program stays open throughout, as one would be on any
        // desktop: the toolkit's library pages are then shared, and what
        // smaps_rollup calls private is what each program has of its own, not
        // whether it happened to be the only Qt program running.
        Started neighbour(server, o.baseline);
        neighbour.settle(200ms);

        auto once = [&](const std::string& path) {
            Started started(server, path);
            started.settle(200ms);
            return started.figures();
        };
        // One unrecorded start of each warms the file cache and the font
        // caches, as any earlier session on the machine would have.
        once(o.baseline);
        once(o.program);

        Series program, baseline;
        for (int i = 0; i < o.runs; ++i) {
            if (i % 2 == 0) {
                baseline.add(once(o.baseline));
                program.add(once(o.program));
            } else {
                program.add(once(o.program));
                baseline.add(once(o.baseline));
            }
        }
        const KeyFigures keys = keyToRepaint(server, o.program, o.presses, Journal::Closed);
        const KeyFigures journalKeys = keyToRepaint(server, o.program, o.presses, Journal::Open);

        const double frameRatio = median(program.frame) / median(baseline.frame);
        const double privateExtra = median(program.priv) - median(baseline.priv);
        const double keyMedian = median(keys.ms), keyP99 = quantile(keys.ms, 0.99);
        const double journalMedian = median(journalKeys.ms);

        std::printf(
            "Start-up: medians (quartiles) of %d interleaved starts of each, measured from outside\n"
            "through the X server, times from exec\n\n",
            o.runs);
        std::printf("  %-28s %-24s %-24s %s\n", "", "bare Qt window", "vychislitel", "program/bare");
        row("window created, ms", baseline.created, program.created, 1, false);
        row("mapped (MapNotify), ms", baseline.mapped, program.mapped, 1, false);
        row("first frame (XDamage), ms", baseline.frame, program.frame, 1, false);
        row("CPU by first frame, ms", baseline.cpu, program.cpu, 1, false);
        row("peak RSS (VmHWM), MiB", baseline.peak, program.peak, 2, true);
        row("private (smaps_rollup), MiB", baseline.priv, program.priv, 2, true);
        std::printf("\n");
        std::printf("Key to repaint: XTEST keypad press to the readout's first XDamage report, %zu presses\n\n",
                    keys.ms.size());
        std::printf("  median %.3f ms   99th percentile %.3f ms   first press %.3f ms\n", keyMedian, keyP99,
                    keys.firstMs);
        std::printf(
            "  with the journal open (keypad 1 2 +, each + a new line): median %.3f ms   99th percentile "
            "%.3f ms, %zu presses\n\n",
            journalMedian, quantile(journalKeys.ms, 0.99), journalKeys.ms.size());

        struct Budget {
            const char* name;
            bool pass;
            std::string figure;
        };
        const Budget budgets[] = {
            {"first frame within 1.10 x the bare window", frameRatio <= 1.10, fixed(frameRatio, 3) + " x"},
            {"private memory within 1 MiB of the bare window", privateExtra <= 1.0,
             signedFixed(privateExtra, 2) + " MiB"},
            {"key to repaint median under 1 ms", keyMedian < 1.0, fixed(keyMedian, 3) + " ms"},
            {"the same with the journal open", journalMedian < 1.0, fixed(journalMedian, 3) + " ms"},
        };
        bool allPass = true;
        for (const Budget& b : budgets) {
            allPass = allPass && b.pass;
            std::printf("  %s  %-48s %s\n", o.smoke ? "----" : b.pass ? "PASS" : "FAIL", b.name, b.figure.c_str());
        }
        if (o.smoke) {
            std::printf("\n  (smoke run: too few samples to judge the budgets)\n");
            return 0;
        }
        return allPass ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 2;
    }
}
