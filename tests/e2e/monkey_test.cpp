// SPDX-License-Identifier: MIT
// A monkey on the built program under a real X server (run under with-x):
// random clicks on the 27 keys and the range box and random mapped keys
// (keypad, Delete, Escape, Enter, Tab, the nine letters), closing every
// warning box it meets with Enter. The program must stay alive, answer a
// click every few hundred presses, still work at the end, keep its memory,
// and exit cleanly when its window is closed.
//
//   VYCH_MONKEY_PRESSES  how many presses (default 2000)
//   VYCH_MONKEY_SEED     the random sequence (default 1); printed at the end
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "keyboard_xkb.h"
#include "ui/control_table.h"
#include "xdriver.h"

using namespace xdriver;

namespace {

const std::string Title = "Вычислитель";
const std::string BoxTitle = "Ошибка";

// Keys by their place (XKB names), so that the layout cannot move them:
// keypad digits, decimal, + - * /, Delete, Escape, Enter (main and keypad),
// Tab, and the letters F C L Z I P U R D.
const char* const KeyNames[] = {
    "KP0",  "KP1",  "KP2",  "KP3",  "KP4",  "KP5",  "KP6",  "KP7",  "KP8",  "KP9",
    "KPDL", "KPAD", "KPSU", "KPMU", "KPDV", "DELE", "ESC",  "RTRN", "KPEN", "TAB",
    "AC04", "AB03", "AC09", "AB01", "AD08", "AD10", "AD07", "AD04", "AC03",
};

long envNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// Resident memory of a process in KiB, from /proc/PID/status.
long residentKiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

std::pair<int, int> centreOf(const ControlSpec& c) {
    return {pixelsOf(c.place).centreX(), pixelsOf(c.place).centreY()};
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int i = 0; i < image.width(); ++i)
            colours.insert(image.pixel(i, y));
    return int(colours.size());
}

class Monkey : public ::testing::Test {
protected:
    void SetUp() override {
        program = std::make_unique<Program>(std::vector<std::string>{VYCH_PROGRAM});
        auto found = x.findWindow(Title, 20s, program->pid());
        ASSERT_TRUE(found) << "no window titled " << Title;
        window = *found;
        for (const char* name : KeyNames) {
            const unsigned code = xkb::keycode(x.raw(), name);
            ASSERT_NE(code, 0u) << "the keyboard has no key " << name;
            keycodes.push_back(code);
        }
    }

    Rect readoutArea() const {
        const Rect client = x.clientGeometry(window);
        const Pixels place = pixelsOf(Readout.place);
        return {client.x + place.left, client.y + place.top, place.width, place.height};
    }

    void click(Key key) {
        for (const auto& c : ControlTable)
            if (c.key == key) {
                const auto [cx, cy] = centreOf(c);
                x.clickIn(window, cx, cy);
            }
    }

    // A box is closed as a user closes it: once it has the focus, Enter.
    // The monkey's clicks land where a box opens, and a click that comes
    // just as one opens may hit the box's frame; the user then mends what
    // it did. The window manager's menu (the frame's icon) holds the
    // keyboard: Escape closes it. An iconified or rolled-up box is brought
    // back as a task bar brings it back. On a loaded machine an Enter can
    // reach the box before the toolkit has given it the keyboard, and is
    // lost: a user presses it again, while the box is still there.
    // Returns an empty text, or what went wrong.
    std::string closeBox(Window box) {
        auto active = [&] {
            const auto ids = x.longs(x.root(), "_NET_ACTIVE_WINDOW");
            return !ids.empty() && ids[0] == box;
        };
        auto gone = [&] { return !x.exists(box); };
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (attempt > 0 && x.keyboardHeldByOthers()) {
                x.tapKey(xkb::keycode(x.raw(), "ESC"));
                ++mended;
                continue;
            }
            if (!waitFor(active, 2s)) {
                x.activate(box);
                ++mended;
                if (!waitFor(active, 20s)) return "the warning box never took the focus; " + focusReport(box);
            }
            x.tapKey(xkb::keycode(x.raw(), "RTRN"));
            if (waitFor(gone, 2s)) return {};
        }
        return "Enter did not close the warning box; " + focusReport(box);
    }

    // Who has the keyboard when a box does not answer, and the screen as it was.
    std::string focusReport(Window box) {
        const Window focus = x.inputFocus();
        const auto active = x.longs(x.root(), "_NET_ACTIVE_WINDOW");
        x.grabScreen(x.screen()).save(QString::fromUtf8(VYCH_SCREENSHOT_DIR "/monkey-stuck-box.png"));
        auto hex = [](unsigned long id) {
            char text[24];
            std::snprintf(text, sizeof text, "0x%lx", id);
            return std::string(text);
        };
        return "box " + hex(box) + ", window " + hex(window) + ", input focus " + hex(focus) + ", active " +
               (active.empty() ? std::string("none") : hex(active[0]));
    }

    // Proves that the program has handled every press so far: it handles
    // events in order, so once a click on the range box shows, all before it
    // are done. A box that comes up first takes the click; it is closed and
    // the range box clicked again. Toggles the range box once.
    std::string answers() {
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (auto box = x.findWindow(BoxTitle, 200ms, program->pid(), XDisplay::Shown::Held)) {
                if (std::string failed = closeBox(*box); !failed.empty()) return failed;
                ++boxes;
                continue;
            }
            const Rect area = rangeBoxArea();
            const QImage before = x.grabScreen(area);
            click(Key::Range);
            if (waitFor([&] { return x.grabScreen(area) != before; }, 10s) &&
                !x.findWindow(BoxTitle, 0ms, program->pid(), XDisplay::Shown::Held))
                return {};
        }
        return "the range box did not answer a click";
    }

    Rect rangeBoxArea() const {
        const Rect client = x.clientGeometry(window);
        for (const auto& c : ControlTable)
            if (c.key == Key::Range) {
                const Pixels place = pixelsOf(c.place);
                return {client.x + place.left, client.y + place.top, place.width, place.height};
            }
        return {};
    }

    XDisplay x;
    long boxes = 0;
    long mended = 0;  // boxes that needed Escape or a task bar before Enter
    std::unique_ptr<Program> program;
    Window window = 0;
    std::vector<unsigned> keycodes;
};

TEST_F(Monkey, StaysAliveAnswersAndKeepsItsMemory) {
    const long presses = envNumber("VYCH_MONKEY_PRESSES", 2000);
    const long seed = envNumber("VYCH_MONKEY_SEED", 1);
    ASSERT_GE(presses, 100) << "the memory is first read after the hundredth press";

    // The start-up readout, "0.", once the window has painted it.
    QImage startReadout;
    ASSERT_TRUE(waitFor([&] { return distinctColours(startReadout = x.grabScreen(readoutArea())) >= 2; }, 20s))
        << "the readout was never painted";

    std::mt19937 random(static_cast<unsigned>(seed));
    long clicks = 0, keys = 0, residentAfter100 = 0;
    for (long i = 1; i <= presses; ++i) {
        if (random() % 100 < 55) {
            const ControlSpec& c = ControlTable[random() % ControlTable.size()];
            const auto [cx, cy] = centreOf(c);
            x.clickIn(window, cx, cy);
            ++clicks;
        } else {
            x.tapKey(keycodes[random() % keycodes.size()]);
            ++keys;
        }
        // A box comes up while the program handles the press, which may be
        // after this look; the next look, or the checks below, find it.
        if (auto box = x.findWindow(BoxTitle, 0ms, program->pid(), XDisplay::Shown::Held)) {
            ASSERT_EQ(closeBox(*box), "") << "after press " << i;
            ++boxes;
        }
        if (i == 100 || i % 500 == 0 || i == presses) {
            ASSERT_FALSE(program->waitExit(0ms)) << "the program ended by press " << i;
            ASSERT_EQ(answers(), "") << "after press " << i;
            if (i == 100) residentAfter100 = residentKiB(program->pid());
            std::printf("%ld presses, %ld boxes closed, resident %ld KiB\n", i, boxes, residentKiB(program->pid()));
            std::fflush(stdout);
        }
    }
    const long residentAtEnd = residentKiB(program->pid());

    // Still working: a digit changes the readout, and C brings back exactly
    // what start-up showed.
    click(Key::Digit7);
    EXPECT_TRUE(waitFor([&] { return x.grabScreen(readoutArea()) != startReadout; }, 20s))
        << "the readout did not answer a digit";
    click(Key::Cancel);
    EXPECT_TRUE(waitFor([&] { return x.grabScreen(readoutArea()) == startReadout; }, 20s))
        << "C did not bring back the start-up readout";
    x.grab(window).save(QString::fromUtf8(VYCH_SCREENSHOT_DIR "/monkey-end.png"));

    std::printf(
        "monkey: seed %ld, %ld presses (%ld clicks, %ld keys), %ld warning boxes closed, %ld of them "
        "after Escape or a task bar's call\n",
        seed, presses, clicks, keys, boxes, mended);
    std::printf("monkey: resident memory %ld KiB after 100 presses, %ld KiB after %ld\n", residentAfter100,
                residentAtEnd, presses);
    RecordProperty("presses", int(presses));
    RecordProperty("boxes", int(boxes));
    RecordProperty("residentAfter100KiB", int(residentAfter100));
    RecordProperty("residentAtEndKiB", int(residentAtEnd));
#ifndef VYCH_SANITIZED
    // What the window caches (glyphs, pixmaps) it has cached by then; the
    // rest of a run must not grow. Under AddressSanitizer freed memory is
    // held back on purpose, and the leak check at exit stands in for this.
    constexpr long boundKiB = 4 * 1024;
    EXPECT_LE(residentAtEnd, residentAfter100 + boundKiB);
#endif

    // Closing ends the program cleanly: in a sanitized build the leak check
    // runs at this exit and fails it.
    x.closeWindow(window);
    const auto status = program->waitExit(30s);
    ASSERT_TRUE(status) << "the program still runs after its window was closed";
    EXPECT_EQ(*status, 0);
}

}  // namespace
