// SPDX-License-Identifier: MIT
// The built program as a native Wayland client of a headless sway (run under
// with-sway): what the compositor knows of its window (app_id, title, size,
// whether it floats), keys from a keyboard by their place and from virtual
// keyboards by their symbol, clicks, the warning box as a toplevel of its own
// that blocks the window, and what the window shows. Pictures are taken with
// grim and compared with the same window drawn off screen in this process
// after the same presses, so the readout is read without any hook in the
// program. They go to the build tree for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ui/calculator_window.h"
#include "ui/control_look.h"
#include "ui/control_table.h"
#include "ui/warning_box.h"

using namespace std::chrono_literals;

namespace {

const QString Title = QStringLiteral("Вычислитель");
const QString BoxTitle = QStringLiteral("Ошибка");
const QString AppId = QStringLiteral(VYCH_APP_ID);

// Generous: the machine may be busy with other builds.
constexpr std::chrono::milliseconds Patience = 30s;

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = Patience) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

QRect placeOf(Key key) {
    for (const auto& c : ControlTable)
        if (c.key == key) return toRect(c.place);
    throw std::logic_error("key not in the table");
}

// The environment the program and the test's reference window share: the
// home directory with-sway made, so that no one's own font or Qt settings
// make the two draw differently.
void useSharedHome(QProcessEnvironment& env) {
    env.insert(QStringLiteral("HOME"), qEnvironmentVariable("VYCH_WAYLAND_HOME", QDir::homePath()));
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.remove(QLatin1String(v));
}

// The compositor's clients, run as the user it runs as (with-sway sets
// VYCH_WAYLAND_USER when the test runs as root) from copies that user can
// read: the build tree may lie where it cannot, under /root.
class Clients {
public:
    Clients() : dir_(qEnvironmentVariable("VYCH_WAYLAND_DIR", QDir::tempPath()) + QStringLiteral("/clients-XXXXXX")) {
        const QString user = qEnvironmentVariable("VYCH_WAYLAND_USER");
        if (!user.isEmpty())
            asUser_ = {QStringLiteral("--reuid=") + user, QStringLiteral("--regid=") + user,
                       QStringLiteral("--clear-groups")};
        if (!dir_.isValid()) throw std::runtime_error("no temporary directory");
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        env_ = QProcessEnvironment::systemEnvironment();
        // The platform is named: the variable would otherwise be inherited.
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        env_.remove(QStringLiteral("DISPLAY"));
        useSharedHome(env_);
        // A sanitized build reads its leak suppressions at exit, as that user.
        QStringList lsan = env_.value(QStringLiteral("LSAN_OPTIONS")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (QString& option : lsan)
            if (option.startsWith(QLatin1String("suppressions=")))
                option = QStringLiteral("suppressions=") + copy(option.mid(13));
        if (!lsan.isEmpty()) env_.insert(QStringLiteral("LSAN_OPTIONS"), lsan.join(QLatin1Char(':')));
    }

    QString copy(const QString& file) {
        const QString to = dir_.filePath(QFileInfo(file).fileName());
        QFile::remove(to);
        if (!QFile::copy(file, to)) throw std::runtime_error("cannot copy " + file.toStdString());
        QFile::setPermissions(to, QFile::permissions(file) | QFile::ReadGroup | QFile::ReadOther);
        return to;
    }

    // With `talk`, the test writes to the client and reads what it prints.
    std::unique_ptr<QProcess> start(const QString& program, const QStringList& args = {}, bool talk = true) const {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env_);
        process->setProcessChannelMode(talk ? QProcess::ForwardedErrorChannel : QProcess::ForwardedChannels);
        if (asUser_.isEmpty())
            process->start(program, args);
        else
            process->start(QStringLiteral("setpriv"), asUser_ + QStringList{program} + args);
        if (!process->waitForStarted()) throw std::runtime_error("cannot start " + program.toStdString());
        return process;
    }

    // Runs a command to its end and gives its standard output.
    QByteArray run(const QString& program, const QStringList& args) const {
        auto process = start(program, args);
        if (!process->waitForFinished(int(Patience.count())) || process->exitStatus() != QProcess::NormalExit ||
            process->exitCode() != 0)
            throw std::runtime_error((program + QLatin1Char(' ') + args.join(QLatin1Char(' '))).toStdString() +
                                     " failed");
        return process->readAllStandardOutput();
    }

private:
    QTemporaryDir dir_;
    QStringList asUser_;
    QProcessEnvironment env_;
};

// A toplevel as sway's tree shows it.
struct View {
    qint64 id = 0, pid = 0;
    QString name, appId, type, shell;
    bool focused = false;
    QRect rect, windowRect, geometry;

    // Where the client's own area lies on the screen: sway centres a surface
    // smaller than its container in it, and rounds the half pixel up.
    QRect surface() const {
        const double dx = std::max(0.0, (windowRect.width() - geometry.width()) / 2.0);
        const double dy = std::max(0.0, (windowRect.height() - geometry.height()) / 2.0);
        return {rect.x() + windowRect.x() + qRound(dx), rect.y() + windowRect.y() + qRound(dy), geometry.width(),
                geometry.height()};
    }
};

QRect rectOf(const QJsonValue& v) {
    const QJsonObject o = v.toObject();
    return {o[QLatin1String("x")].toInt(), o[QLatin1String("y")].toInt(), o[QLatin1String("width")].toInt(),
            o[QLatin1String("height")].toInt()};
}

void collectViews(const QJsonObject& node, std::vector<View>& views) {
    if (!node[QLatin1String("pid")].isUndefined() && !node[QLatin1String("pid")].isNull()) {
        View v;
        v.id = node[QLatin1String("id")].toInteger();
        v.pid = node[QLatin1String("pid")].toInteger();
        v.name = node[QLatin1String("name")].toString();
        v.appId = node[QLatin1String("app_id")].toString();
        v.type = node[QLatin1String("type")].toString();
        v.shell = node[QLatin1String("shell")].toString();
        v.focused = node[QLatin1String("focused")].toBool();
        v.rect = rectOf(node[QLatin1String("rect")]);
        v.windowRect = rectOf(node[QLatin1String("window_rect")]);
        v.geometry = rectOf(node[QLatin1String("geometry")]);
        views.push_back(v);
    }
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node[QLatin1String(children)].toArray())
            collectViews(child.toObject(), views);
}

QImage picture(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The window drawn by this process on the offscreen platform, in the same
// fonts: what the program's window must show after the same presses.
class Reference {
public:
    Reference() : window_(decimalSeparator(QLocale::system())) {
        window_.show();
        window_.activateWindow();
        if (!QTest::qWaitForWindowActive(&window_)) throw std::runtime_error("the reference window is not active");
    }

    // After C and then the keys, with the focus where a key leaves it.
    QImage after(std::initializer_list<Key> keys) {
        window_.button(Key::Cancel)->click();
        for (Key k : keys)
            window_.button(k)->click();
        window_.button(Key::Equals)->setFocus(Qt::OtherFocusReason);
        return picture(window_);
    }

    // The range box clicked: clicks leave the focus where it was.
    QImage afterRangeClick() {
        window_.button(Key::Range)->click();
        return picture(window_);
    }

    // The warning box with this text over the window.
    QImage box(const QString& text) {
        QMessageBox box(QMessageBox::Warning, BoxTitle, text, QMessageBox::Ok, &window_);
        nameWarningButton(box, Language::Russian);
        // The desktop platforms' theme puts icons on dialog buttons; the
        // offscreen platform's does not.
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        ok->setIcon(box.style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, ok));
        box.show();
        box.activateWindow();
        if (!QTest::qWaitForWindowActive(&box)) throw std::runtime_error("the reference box is not active");
        return picture(box);
    }

private:
    CalculatorWindow window_;
};

// What a process's threads are waiting in, for a program that does not end.
std::string threadsOf(qint64 pid) {
    std::string out;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        QFile wchan(tasks.filePath(task + QStringLiteral("/wchan")));
        if (comm.open(QIODevice::ReadOnly) && wchan.open(QIODevice::ReadOnly))
            out += " " + comm.readAll().trimmed().toStdString() + ":" + wchan.readAll().toStdString();
    }
    return out;
}

QImage readoutOf(const QImage& window) { return window.copy(toRect(Readout.place)); }

// One program for the whole run, as a user keeps one window open; each test
// starts from C and leaves the range box as it found it.
class WaylandWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clients = new Clients;
        reference = new Reference;
        // The keyboard joins the seat before the window maps, so that the
        // window is told it has the keyboard when it gets the focus.
        input = clients->start(clients->copy(QStringLiteral(VYCH_VIRTUAL_INPUT))).release();
        const QByteArray ready = answerOf(*input);
        ASSERT_EQ(ready, "ready") << "the virtual keyboard and mouse: " << ready.constData();
        program = clients->start(clients->copy(QStringLiteral(VYCH_PROGRAM)), {}, false).release();
        ASSERT_TRUE(waitFor([] { return window() && window()->geometry.width() > 0; }))
            << "no window of the program in sway's tree";
        screen = rectOf(tree()[QLatin1String("rect")]);
    }

    static void TearDownTestSuite() {
        if (program && program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished();
        }
        delete program;
        if (input) {
            input->closeWriteChannel();
            if (!input->waitForFinished()) input->kill();
        }
        delete input;
        delete reference;
        delete clients;
    }

    static QByteArray answerOf(QProcess& process) {
        waitFor([&] {
            if (process.canReadLine()) return true;
            process.waitForReadyRead(50);
            return process.canReadLine() || process.state() == QProcess::NotRunning;
        });
        return process.readLine().trimmed();
    }

    // Sends a line to the virtual keyboard and mouse; true once the
    // compositor has handled it.
    static bool send(const QString& line) {
        input->write((line + QLatin1Char('\n')).toUtf8());
        const QByteArray answer = answerOf(*input);
        if (answer != "ok") ADD_FAILURE() << line.toStdString() << ": " << answer.constData();
        return answer == "ok";
    }

    static bool pointer(const char* action, QPoint at) {
        return send(QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(QLatin1String(action))
                        .arg(at.x())
                        .arg(at.y())
                        .arg(screen.width())
                        .arg(screen.height()));
    }

    // Clicks a key, then takes the pointer off the window, so that the key
    // is drawn without the pointer over it.
    static void clickOn(Key key) {
        ASSERT_TRUE(pointer("click", window()->surface().topLeft() + placeOf(key).center()));
        ASSERT_TRUE(pointer("move", screen.topLeft()));
    }

    static QJsonObject tree() {
        const QStringList args{QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")};
        return QJsonDocument::fromJson(clients->run(QStringLiteral("swaymsg"), args)).object();
    }

    static std::optional<View> viewTitled(const QString& title) {
        std::vector<View> all;
        collectViews(tree(), all);
        for (const View& v : all)
            if (v.pid == program->processId() && v.name == title) return v;
        return std::nullopt;
    }
    static std::optional<View> window() { return viewTitled(Title); }
    static std::optional<View> box() { return viewTitled(BoxTitle); }
    static bool windowFocused() {
        const auto w = window();
        return w && w->focused;
    }
    static bool boxFocused() {
        const auto b = box();
        return b && b->focused;
    }

    static void sway(const QString& command) {
        const auto answer =
            QJsonDocument::fromJson(clients->run(QStringLiteral("swaymsg"), {QStringLiteral("-r"), command}));
        for (const QJsonValue& result : answer.array())
            EXPECT_TRUE(result[QLatin1String("success")].toBool()) << command.toStdString();
    }
    static void swayOn(const View& view, const QString& command) {
        sway(QStringLiteral("[con_id=%1] %2").arg(view.id).arg(command));
    }

    static QImage grab(const QRect& area) {
        const QString geometry =
            QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        const QStringList args{QStringLiteral("-g"), geometry, QStringLiteral("-")};
        return QImage::fromData(clients->run(QStringLiteral("grim"), args)).convertToFormat(QImage::Format_RGB32);
    }
    static QImage grabWindow() {
        const auto w = window();
        return w ? grab(w->surface()) : QImage();
    }

    static void save(const QImage& image, const QString& name) {
        EXPECT_TRUE(image.save(QStringLiteral(VYCH_SCREENSHOT_DIR "/") + name)) << name.toStdString();
    }

    // Waits until the picture `take` takes is `expected`, and keeps both.
    static void expectPicture(const std::function<QImage()>& take, const QImage& expected, const QString& shot) {
        QImage seen;
        EXPECT_TRUE(waitFor([&] { return (seen = take()) == expected; }))
            << "the screen never showed what this process draws off screen: see " << shot.toStdString()
            << " and expected-" << shot.toStdString();
        save(seen, shot);
        save(expected, QStringLiteral("expected-") + shot);
    }
    static void expectWindow(const QImage& expected, const QString& shot) { expectPicture(grabWindow, expected, shot); }

    // Types `keys` on the current keymap; the window must show what C and
    // then `pressed` show.
    static void typeAndExpect(const QString& keys, std::initializer_list<Key> pressed, const QString& shot) {
        ASSERT_TRUE(send(QStringLiteral("type ") + keys));
        expectWindow(reference->after(pressed), shot);
    }

    // Opens the box with dB on zero and closes it with Enter.
    static void openAndCloseTheBox(const QString& dbKeysym) {
        ASSERT_TRUE(send(QStringLiteral("type Delete ") + dbKeysym));
        ASSERT_TRUE(waitFor(boxFocused)) << "no focused box titled " << BoxTitle.toStdString();
        ASSERT_TRUE(send(QStringLiteral("type Return")));
        ASSERT_TRUE(waitFor([] { return !box(); })) << "Enter did not close the box";
        ASSERT_TRUE(waitFor(windowFocused));
    }

    static inline Clients* clients = nullptr;
    static inline Reference* reference = nullptr;
    static inline QProcess* input = nullptr;
    static inline QProcess* program = nullptr;
    static inline QRect screen;
};

TEST_F(WaylandWindow, IsANativeClientWithItsAppIdTitleAndOneSize) {
    const auto w = window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->appId, AppId);
    EXPECT_EQ(w->shell, QStringLiteral("xdg_shell"));
    EXPECT_EQ(w->geometry.size(), QSize(337, 197));
    // sway floats a toplevel whose least and greatest sizes are the same.
    EXPECT_EQ(w->type, QStringLiteral("floating_con"));
    EXPECT_TRUE(waitFor(windowFocused));
}

TEST_F(WaylandWindow, LooksAsDrawnOffScreen) {
    ASSERT_TRUE(send(QStringLiteral("keymap pc us numlock")));
    typeAndExpect(QStringLiteral("Delete"), {}, QStringLiteral("wayland-window.png"));
    save(grab(screen), QStringLiteral("wayland-screen.png"));
}

TEST_F(WaylandWindow, KeypadKeysComputeByTheirPlace) {
    ASSERT_TRUE(send(QStringLiteral("keymap pc us numlock")));
    typeAndExpect(QStringLiteral("Delete KP_7 KP_5 KP_Add KP_3 KP_Enter"),
                  {Key::Digit7, Key::Digit5, Key::Add, Key::Digit3, Key::Equals},
                  QStringLiteral("wayland-75-plus-3.png"));
    EXPECT_NE(readoutOf(reference->after({Key::Digit7, Key::Digit8})), readoutOf(reference->after({})));
}

// With Num Lock off the keypad types Home, Left, Page Down...: the same keys.
TEST_F(WaylandWindow, KeypadKeysWithNumLockOff) {
    ASSERT_TRUE(send(QStringLiteral("keymap pc us no-numlock")));
    typeAndExpect(QStringLiteral("Delete KP_Home KP_Left KP_Multiply KP_Next KP_Enter"),
                  {Key::Digit7, Key::Digit4, Key::Multiply, Key::Digit3, Key::Equals},
                  QStringLiteral("wayland-numlock-off-74-times-3.png"));
}

// The D key types "в" in the Russian layout and still presses dB: on zero,
// the box.
TEST_F(WaylandWindow, RussianLayoutKeysByTheirPlace) {
    ASSERT_TRUE(send(QStringLiteral("keymap pc ru numlock")));
    openAndCloseTheBox(QStringLiteral("Cyrillic_ve"));
    typeAndExpect(QStringLiteral("Delete KP_9 KP_Subtract KP_1 KP_Enter"),
                  {Key::Digit9, Key::Subtract, Key::Digit1, Key::Equals},
                  QStringLiteral("wayland-russian-9-minus-1.png"));
}

// A keymap made up as wtype makes it: keypad 7 on keycode 9, Escape's place
// on a PC keyboard, keypad 5 on the main-row 1, and so on.
TEST_F(WaylandWindow, KeysOfAVirtualKeyboardPressWhatTheySay) {
    ASSERT_TRUE(send(QStringLiteral("keymap symbols KP_7 KP_5 KP_Add KP_3 KP_Enter Delete")));
    typeAndExpect(QStringLiteral("Delete KP_7 KP_5 KP_Add KP_3 KP_Enter"),
                  {Key::Digit7, Key::Digit5, Key::Add, Key::Digit3, Key::Equals},
                  QStringLiteral("wayland-virtual-75-plus-3.png"));
}

// wtype itself: its keyboard joins the seat while the window has the focus.
TEST_F(WaylandWindow, WtypeTypesIntoTheWindow) {
    clients->run(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("Delete"), QStringLiteral("-k"),
                                           QStringLiteral("KP_4"), QStringLiteral("-k"), QStringLiteral("KP_2")});
    expectWindow(reference->after({Key::Digit4, Key::Digit2}), QStringLiteral("wayland-wtype-42.png"));
}

TEST_F(WaylandWindow, RangeBoxSwitchesOnAClick) {
    ASSERT_TRUE(send(QStringLiteral("keymap pc us numlock")));
    typeAndExpect(QStringLiteral("Delete"), {}, QStringLiteral("wayland-before-range.png"));
    clickOn(Key::Range);
    expectWindow(reference->afterRangeClick(), QStringLiteral("wayland-range-checked.png"));
    clickOn(Key::Range);
    expectWindow(reference->afterRangeClick(), QStringLiteral("wayland-range-unchecked.png"));
}

TEST_F(WaylandWindow, WarningBoxIsAToplevelThatBlocksTheWindow) {
    ASSERT_TRUE(send(QStringLiteral("keymap pc us numlock")));
    ASSERT_TRUE(send(QStringLiteral("type Delete d")));
    ASSERT_TRUE(waitFor(boxFocused)) << "no focused box titled " << BoxTitle.toStdString();
    const View b = *box();
    EXPECT_EQ(b.appId, AppId);
    EXPECT_EQ(b.type, QStringLiteral("floating_con"));
    expectPicture([&] { return grab(b.surface()); }, reference->box(QStringLiteral("Недопустимый аргумент")),
                  QStringLiteral("wayland-box.png"));
    save(grab(screen), QStringLiteral("wayland-screen-box.png"));

    // A key typed into the window behind the box must not reach it.
    swayOn(*window(), QStringLiteral("focus"));
    ASSERT_TRUE(waitFor(windowFocused));
    ASSERT_TRUE(send(QStringLiteral("type KP_7")));
    swayOn(b, QStringLiteral("focus"));
    ASSERT_TRUE(waitFor(boxFocused));
    ASSERT_TRUE(send(QStringLiteral("type Return")));
    ASSERT_TRUE(waitFor([] { return !box(); })) << "Enter did not close the box";
    ASSERT_TRUE(waitFor(windowFocused));
    ASSERT_TRUE(send(QStringLiteral("type KP_8")));
    expectWindow(reference->after({Key::Digit8}), QStringLiteral("wayland-after-box.png"));
}

// The compositor asks for another size; the client keeps its own.
TEST_F(WaylandWindow, KeepsItsSizeWhenTheCompositorAsksForAnother) {
    const View before = *window();
    swayOn(before, QStringLiteral("resize set 600 400"));
    ASSERT_TRUE(waitFor([] { return window()->rect.width() == 600; })) << "sway did not resize the container";
    // A box the client opens after the request shows it has handled it.
    ASSERT_TRUE(send(QStringLiteral("keymap pc us numlock")));
    openAndCloseTheBox(QStringLiteral("d"));
    EXPECT_EQ(window()->geometry.size(), QSize(337, 197));
    // "C" takes away the refusal's mark, which the picture drawn off screen
    // has not.
    ASSERT_TRUE(send(QStringLiteral("type Delete")));
    expectWindow(reference->after({}), QStringLiteral("wayland-asked-600x400.png"));
    save(grab(screen), QStringLiteral("wayland-screen-asked-600x400.png"));
}

// The Menu key on "=" opens the readout's menu, whose fourth item opens the
// journal: a toplevel of its own, listing what was computed, that Escape
// closes.
TEST_F(WaylandWindow, MenuKeyOpensTheReadoutsMenuAndTheJournal) {
    ASSERT_TRUE(send(QStringLiteral("keymap pc us numlock")));
    ASSERT_TRUE(send(QStringLiteral("type Delete KP_1 KP_2 KP_Add KP_5 Return")));
    ASSERT_TRUE(send(QStringLiteral("type Menu")));
    // The popup takes the keys only once it is shown.
    std::this_thread::sleep_for(500ms);
    // Opened by a key, the menu starts on "Копировать"; "Копировать с
    // единицей" is off with no quantity's result shown, and the arrows pass
    // it by.
    ASSERT_TRUE(send(QStringLiteral("type Down Down")));
    std::this_thread::sleep_for(300ms);
    save(grab(screen), QStringLiteral("wayland-readout-menu.png"));
    ASSERT_TRUE(send(QStringLiteral("type Return")));
    const auto journal = [] { return viewTitled(QStringLiteral("Журнал")); };
    ASSERT_TRUE(waitFor([&] { return journal() && journal()->focused; })) << "no focused window titled Журнал";
    EXPECT_EQ(journal()->appId, AppId);
    save(grab(screen), QStringLiteral("wayland-journal.png"));
    ASSERT_TRUE(send(QStringLiteral("type Escape")));
    ASSERT_TRUE(waitFor([&] { return !journal(); })) << "Escape did not close the journal";
    ASSERT_TRUE(waitFor(windowFocused));
}

// The readout's menu under Wayland, by a right click and the keyboard. Qt 6.4
// has no way to ask an xdg-shell compositor to keep a window above others:
// "Поверх других окон" is remembered and changes nothing, the window the same
// toplevel, its size and focus as they were. "Цифры основной клавиатуры"
// makes the main keyboard type.
TEST_F(WaylandWindow, ReadoutMenuChoices) {
    ASSERT_TRUE(send(QStringLiteral("keymap pc us numlock")));
    const auto before = window();
    ASSERT_TRUE(before);
    const QString file = qEnvironmentVariable("VYCH_WAYLAND_HOME", QDir::homePath()) +
                         QStringLiteral("/.config/vychislitel/vychislitel.conf");
    auto fileText = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<none>");
    };
    // From the end of the menu with Up, then Enter.
    auto choose = [&](const char* ups) {
        ASSERT_TRUE(
            pointer("rclick", before->surface().topLeft() + toRect(Readout.place).bottomRight() - QPoint(2, 2)));
        QTest::qWait(500);  // the popup maps
        ASSERT_TRUE(send(QStringLiteral("type %1 Return").arg(QLatin1String(ups))));
        ASSERT_TRUE(pointer("move", screen.topLeft()));
    };
    choose("Up Up");
    EXPECT_TRUE(waitFor([&] { return fileText().contains(QStringLiteral("StayOnTop=true")); }))
        << fileText().toStdString();
    ASSERT_TRUE(waitFor(windowFocused));
    const auto after = window();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->id, before->id) << "the window was made anew";
    EXPECT_EQ(after->geometry, before->geometry);
    EXPECT_EQ(after->type, QStringLiteral("floating_con"));
    EXPECT_EQ(after->rect, before->rect);
    save(grab(after->surface()), QStringLiteral("wayland-on-top.png"));

    choose("Up");
    EXPECT_TRUE(waitFor([&] { return fileText().contains(QStringLiteral("MainRowDigits=true")); }))
        << fileText().toStdString();
    // Pieces of a closed menu (its chosen item, an edge) can stay on the
    // screen until something repaints that part, which grim shows: the
    // menus open from the readout's lower right corner, and the number is
    // read inside the readout's frame, where no menu has been.
    ASSERT_TRUE(send(QStringLiteral("type Delete 4 period 2")));
    const QRect inside = toRect(Readout.place).adjusted(3, 3, -3, -3);
    expectPicture([&] { return grabWindow().copy(inside); },
                  reference->after({Key::Digit4, Key::Point, Key::Digit2}).copy(inside),
                  QStringLiteral("wayland-main-row-4.2.png"));
    save(grabWindow(), QStringLiteral("wayland-after-the-second-menu.png"));

    // Both off again, for the tests after this one.
    choose("Up");
    choose("Up Up");
    EXPECT_TRUE(waitFor([&] {
        return fileText().contains(QStringLiteral("StayOnTop=false")) &&
               fileText().contains(QStringLiteral("MainRowDigits=false"));
    })) << fileText().toStdString();
    ASSERT_TRUE(send(QStringLiteral("type Delete")));
}

TEST_F(WaylandWindow, ClosingEndsTheProgramWithStatusZero) {
    swayOn(*window(), QStringLiteral("kill"));
    ASSERT_TRUE(program->waitForFinished(int(Patience.count())))
        << "the program still runs after its window was closed; its window is " << (window() ? "still there" : "gone")
        << ", " << (box() ? "a box is open" : "no box is open") << "; its threads wait in"
        << threadsOf(program->processId());
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
}

}  // namespace

int main(int argc, char** argv) {
    // This process draws the reference window off screen, with the settings
    // the program gets.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QProcessEnvironment shared = QProcessEnvironment::systemEnvironment();
    useSharedHome(shared);
    qputenv("HOME", shared.value(QStringLiteral("HOME")).toUtf8());
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qunsetenv(v);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
