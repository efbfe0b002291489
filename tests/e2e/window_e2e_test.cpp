// SPDX-License-Identifier: MIT
// The built program on a real X server with a window manager: where its
// framed window lands, what the frame offers, what it looks like, and how it
// ends. Run under with-x; the screenshots go to the build tree for people to
// look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "keyboard_xkb.h"
#include "ui/control_table.h"
#include "xdriver.h"

using namespace xdriver;

namespace {

const std::string Title = "Вычислитель";

struct Framed {
    Rect client;
    Extents frame;
    Rect outer() const {
        return {client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
                client.height + frame.top + frame.bottom};
    }
};

// The program's window once it is shown, framed and settled in its place;
// empty when it is not within the generous wait a busy machine needs.
std::optional<Framed> framedWindowOf(XDisplay& x, const Program& program, Window& window) {
    auto found = x.findWindow(Title, 20s, program.pid());
    if (!found) return std::nullopt;
    window = *found;
    auto settled = x.settledFrame(window);
    if (!settled) return std::nullopt;
    return Framed{settled->first, settled->second};
}

// The program with its window shown and framed.
class ProgramWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.hasWindowManager()) << "run under with-x, with its window manager";
        program = std::make_unique<Program>(std::vector<std::string>{VYCH_PROGRAM});
        auto found = framedWindowOf(x, *program, window);
        ASSERT_TRUE(found) << "no framed window titled " << Title;
        framed = *found;
    }

    // The centre of a key, in client coordinates.
    static std::pair<int, int> centreOf(Key key) {
        for (const auto& c : ControlTable)
            if (c.key == key) return {pixelsOf(c.place).centreX(), pixelsOf(c.place).centreY()};
        throw std::logic_error("key not in the table");
    }

    // Clicks a key and waits until the window shows something new.
    bool clickAndWaitForChange(Key key) {
        const QImage before = x.grab(window);
        const auto [cx, cy] = centreOf(key);
        x.clickIn(window, cx, cy);
        return waitFor([&] { return x.grab(window) != before; }, 20s);
    }

    void save(const QImage& image, const char* name) {
        ASSERT_TRUE(image.save(QString::fromUtf8(VYCH_SCREENSHOT_DIR "/") + QString::fromLatin1(name)));
    }

    XDisplay x;
    std::unique_ptr<Program> program;
    Window window = 0;
    Framed framed;
};

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int i = 0; i < image.width(); ++i)
            colours.insert(image.pixel(i, y));
    return int(colours.size());
}

}  // namespace

TEST_F(ProgramWindow, ClientAreaIs337By197) {
    EXPECT_EQ(framed.client.width, 337);
    EXPECT_EQ(framed.client.height, 197);
}

TEST_F(ProgramWindow, IsCentredOnTheScreenFrameIncluded) {
    const Rect screen = x.screen();
    const Rect outer = framed.outer();
    ASSERT_GT(framed.frame.top, 0) << "the window manager put no title bar on the window";
    EXPECT_NEAR(outer.x, (screen.width - outer.width) / 2.0, 1.0);
    EXPECT_NEAR(outer.y, (screen.height - outer.height) / 2.0, 1.0);
    // Equal margins, whatever the rounding: within a pixel of each other.
    EXPECT_LE(std::abs(outer.x - (screen.right() - outer.right())), 1);
    EXPECT_LE(std::abs(outer.y - (screen.bottom() - outer.bottom())), 1);
}

TEST_F(ProgramWindow, OffersNoMaximising) {
    const auto actions = x.atomNames(window, "_NET_WM_ALLOWED_ACTIONS");
    ASSERT_FALSE(actions.empty());
    for (const auto& a : actions)
        EXPECT_EQ(a.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << a;
    EXPECT_NE(std::find(actions.begin(), actions.end(), "_NET_WM_ACTION_MINIMIZE"), actions.end());
    EXPECT_NE(std::find(actions.begin(), actions.end(), "_NET_WM_ACTION_CLOSE"), actions.end());
    EXPECT_EQ(std::find(actions.begin(), actions.end(), "_NET_WM_ACTION_RESIZE"), actions.end());

    // Motif hints: flags, functions, decorations; neither maximising.
    const auto motif = x.longs(window, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    constexpr unsigned long functionMaximize = 0x10, decorationMaximize = 0x40;
    EXPECT_EQ(motif[1] & functionMaximize, 0u);
    EXPECT_EQ(motif[2] & decorationMaximize, 0u);
}

// A task bar's request to maximise is refused. The manager handles requests
// in order, so once the later "above" request shows, the first was handled.
TEST_F(ProgramWindow, RefusesToBeMaximised) {
    x.requestState(window, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
    x.requestState(window, "_NET_WM_STATE_ABOVE");
    auto has = [&](const char* state) {
        const auto states = x.atomNames(window, "_NET_WM_STATE");
        return std::find(states.begin(), states.end(), state) != states.end();
    };
    ASSERT_TRUE(waitFor([&] { return has("_NET_WM_STATE_ABOVE"); }, 20s));
    EXPECT_FALSE(has("_NET_WM_STATE_MAXIMIZED_HORZ"));
    EXPECT_FALSE(has("_NET_WM_STATE_MAXIMIZED_VERT"));
    const Rect client = x.clientGeometry(window);
    EXPECT_EQ(client.width, 337);
    EXPECT_EQ(client.height, 197);
}

TEST_F(ProgramWindow, ShowsItsControlsAndTheRangeBoxSwitches) {
    // Mapped is not yet painted: wait for the picture. Not blank means
    // background, keys, readout, text and edges.
    QImage shot;
    EXPECT_TRUE(waitFor([&] { return distinctColours(shot = x.grab(window)) >= 8; }, 20s))
        << "the window stayed blank: " << distinctColours(shot) << " colours";
    ASSERT_EQ(shot.size(), QSize(337, 197));
    save(shot, "window.png");
    save(x.grabScreen(framed.outer()), "window-framed.png");

    EXPECT_TRUE(clickAndWaitForChange(Key::Range)) << "a click on the range box changed nothing";
    save(x.grab(window), "window-range-checked.png");
}

TEST_F(ProgramWindow, MouseClicksReachTheKeys) {
    const Pixels place = pixelsOf(Readout.place);
    const Rect readout{framed.client.x + place.left, framed.client.y + place.top, place.width, place.height};
    // Clicks on a window that has not painted yet may come before it can take them.
    ASSERT_TRUE(waitFor([&] { return distinctColours(x.grab(window)) >= 8; }, 20s));
    const QImage start = x.grabScreen(readout);
    ASSERT_FALSE(start.isNull());
    for (Key key : {Key::Digit7, Key::Digit5, Key::Add, Key::Digit3, Key::Equals}) {
        const auto [cx, cy] = centreOf(key);
        x.clickIn(window, cx, cy);
    }
    // The exact readouts are checked in process, on the same X server
    // (window_x11_e2e_tests); here the clicks must change the readout, and the
    // picture is kept for people to look at once it has settled.
    ASSERT_TRUE(waitFor([&] { return x.grabScreen(readout) != start; }, 20s)) << "the readout never changed";
    QImage last = x.grabScreen(readout);
    waitFor(
        [&] {
            QImage now = x.grabScreen(readout);
            return std::exchange(last, now) == now;
        },
        2s, 100ms);
    save(x.grab(window), "window-after-75-plus-3.png");
}

TEST_F(ProgramWindow, ClosingEndsTheProgramWithStatusZero) {
    x.closeWindow(window);
    const auto status = program->waitExit(20s);
    ASSERT_TRUE(status) << "the program still runs after its window was closed";
    EXPECT_EQ(*status, 0);
}

// The journal is a window of its own: open, it must not keep the program
// running once the calculator's window is closed.
TEST_F(ProgramWindow, ClosingEndsTheProgramWithTheJournalOpen) {
    ASSERT_GT(xkb::type(x.raw(), "Control+AC06"), 0);  // H
    const auto journal = x.findWindow("Журнал", 20s, program->pid());
    ASSERT_TRUE(journal) << "Ctrl+H opened no window titled Журнал";
    x.closeWindow(window);
    const auto status = program->waitExit(20s);
    ASSERT_TRUE(status) << "the program still runs after its window was closed";
    EXPECT_EQ(*status, 0);
}

// Run on a screen smaller than the window (with-x --screen 300x150x24).
TEST(SmallScreen, WindowOverhangsBothEdgesEqually) {
    XDisplay x;
    ASSERT_TRUE(x.hasWindowManager()) << "run under with-x, with its window manager";
    const Rect screen = x.screen();
    Program program({VYCH_PROGRAM});
    Window window = 0;
    const auto framed = framedWindowOf(x, program, window);
    ASSERT_TRUE(framed) << "no framed window titled " << Title;
    const Rect outer = framed->outer();
    ASSERT_GT(outer.width, screen.width) << "this case needs a screen narrower than the window";
    ASSERT_GT(outer.height, screen.height) << "this case needs a screen lower than the window";

    EXPECT_LT(outer.x, 0);
    EXPECT_LT(outer.y, 0);
    const int overLeft = -outer.x, overRight = outer.right() - screen.right();
    const int overTop = -outer.y, overBottom = outer.bottom() - screen.bottom();
    EXPECT_LE(std::abs(overLeft - overRight), 1) << overLeft << " vs " << overRight;
    EXPECT_LE(std::abs(overTop - overBottom), 1) << overTop << " vs " << overBottom;
}

// Run with no window manager (with-x --no-wm): no frame, so the client area
// itself is centred, and the start does not wait for a manager's answer.
TEST(NoWindowManager, ClientAreaIsCentred) {
    XDisplay x;
    ASSERT_FALSE(x.hasWindowManager()) << "a window manager is running";
    const Rect screen = x.screen();
    Program program({VYCH_PROGRAM});
    auto window = x.findWindow(Title, 20s, program.pid());
    ASSERT_TRUE(window);
    EXPECT_FALSE(x.frameExtents(*window, 0ms)) << "the window has a frame";
    const Rect client = x.clientGeometry(*window);
    EXPECT_EQ(client.width, 337);
    EXPECT_EQ(client.height, 197);
    EXPECT_NEAR(client.x, (screen.width - client.width) / 2.0, 1.0);
    EXPECT_NEAR(client.y, (screen.height - client.height) / 2.0, 1.0);
}

namespace {

std::string fileText(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<none>");
}

bool hasState(XDisplay& x, Window window, const char* state) {
    const auto states = x.atomNames(window, "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), state) != states.end();
}

// The built program with its settings in a folder of the test's own
// (XDG_CONFIG_HOME), started afresh for each run, as a user starts it.
class RememberedChoices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.hasWindowManager()) << "run under with-x, with its window manager";
        ASSERT_TRUE(config.isValid());
        ASSERT_EQ(setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1), 0);
    }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

    void start() {
        program = std::make_unique<Program>(std::vector<std::string>{VYCH_PROGRAM, "-platform", "xcb"});
        ASSERT_TRUE(framedWindowOf(x, *program, window)) << "no framed window titled " << Title;
        const Pixels place = pixelsOf(Readout.place);
        readout = {place.left, place.top, place.width, place.height};
        // Clicks and keys on a window that has not painted yet may come before it can take them.
        ASSERT_TRUE(
            waitFor([&] { return x.grab(window).pixel(readout.x + 2, readout.y + 2) == qRgb(255, 255, 255); }, 20s));
    }
    void end() {
        x.closeWindow(window);
        const auto status = program->waitExit(20s);
        ASSERT_TRUE(status);
        EXPECT_EQ(*status, 0);
    }

    // Right-clicks the readout and, once its menu is up, picks an item from
    // the end with Up, as the keyboard does it.
    void chooseFromTheEnd(int ups) {
        x.clickIn(window, readout.x + readout.width / 2, readout.y + readout.height / 2, 3);
        ASSERT_TRUE(waitFor([&] { return x.popupShownBy(program->pid()); }, 20s)) << "no menu came up";
        for (int i = 0; i < ups; ++i)
            x.tapKey(x.keycode(0xff52));  // Up
        x.tapKey(x.keycode(0xff0d));      // Return
        ASSERT_TRUE(waitFor([&] { return !x.popupShownBy(program->pid()); }, 20s)) << "the menu stayed open";
    }

    QImage readoutShown() const {
        const QRect client(framedClient().x + readout.x, framedClient().y + readout.y, readout.width, readout.height);
        return x.grabScreen({client.x(), client.y(), client.width(), client.height()});
    }
    Rect framedClient() const { return x.clientGeometry(window); }

    // Taps a main-row 7; whether the readout changed within a while.
    bool mainRowSevenTypes() {
        const QImage before = readoutShown();
        x.tapKey(x.keycode(0x37));
        return waitFor([&] { return readoutShown() != before; }, 3s);
    }

    QTemporaryDir config;
    std::string file() const { return config.filePath(QStringLiteral("vychislitel/vychislitel.conf")).toStdString(); }
    XDisplay x;
    std::unique_ptr<Program> program;
    Window window = 0;
    Rect readout;
};

}  // namespace

// Both choices set from the menu, the program closed and started again: the
// window is above others from the start and the main row types; the file
// holds the two and nothing else.
TEST_F(RememberedChoices, HoldAcrossARestart) {
    start();
    EXPECT_FALSE(hasState(x, window, "_NET_WM_STATE_ABOVE"));
    EXPECT_FALSE(mainRowSevenTypes()) << "the main row typed with the choice off";
    EXPECT_EQ(fileText(file()), "<none>") << "a file was written before any choice changed";
    chooseFromTheEnd(2);
    EXPECT_TRUE(waitFor([&] { return hasState(x, window, "_NET_WM_STATE_ABOVE"); }, 20s));
    EXPECT_EQ(fileText(file()), "[General]\nStayOnTop=true\n");
    chooseFromTheEnd(1);
    EXPECT_TRUE(mainRowSevenTypes());
    end();
    EXPECT_EQ(fileText(file()), "[General]\nMainRowDigits=true\nStayOnTop=true\n");

    start();
    EXPECT_TRUE(waitFor([&] { return hasState(x, window, "_NET_WM_STATE_ABOVE"); }, 20s));
    EXPECT_TRUE(mainRowSevenTypes());
    chooseFromTheEnd(2);
    EXPECT_TRUE(waitFor([&] { return !hasState(x, window, "_NET_WM_STATE_ABOVE"); }, 20s));
    end();
    EXPECT_EQ(fileText(file()), "[General]\nMainRowDigits=true\nStayOnTop=false\n");

    start();
    EXPECT_FALSE(hasState(x, window, "_NET_WM_STATE_ABOVE"));
    EXPECT_TRUE(mainRowSevenTypes());
    end();
}

// A file of junk is no reason not to start: both choices are off.
TEST_F(RememberedChoices, JunkFileStartsWithBothOff) {
    ASSERT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("vychislitel"))));
    QFile junk(QString::fromStdString(file()));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    static const char junkBytes[] = "\x00\xff[StayOnTop=true\n\x80=\x81\nMainRowDigits";
    junk.write(junkBytes, sizeof junkBytes - 1);
    junk.close();
    start();
    EXPECT_FALSE(hasState(x, window, "_NET_WM_STATE_ABOVE"));
    EXPECT_FALSE(mainRowSevenTypes());
    end();
}
