// SPDX-License-Identifier: MIT
// The three remembered choices of the readout's menu, in process on the
// offscreen platform: the items, what the main keyboard's keys do with the
// choice on and off, "on top" on a shown window, English on the next
// window, and what is read from and written to a settings file, junk
// included; a language for one run writes nothing.
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstddef>
#include <memory>

#include "texts/phrases.h"
#include "ui/calculator_window.h"
#include "ui/choices.h"
#include "window_fixture.h"

namespace {

QString u8s(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A key of the main keyboard as xcb delivers it: its character, and its
// place among the XKB keycodes.
QKeyEvent mainKey(int key, const QString& text, quint32 keycode, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    return QKeyEvent(QEvent::KeyPress, key, mods, keycode, text.isEmpty() ? 0 : text.at(0).unicode(), 0, text);
}

}  // namespace

namespace {

// A literal's bytes, the NUL among them included, the one that ends it not.
template <std::size_t N>
QByteArray bytesOf(const char (&literal)[N]) {
    return QByteArray(literal, qsizetype(N - 1));
}

}  // namespace

class ChoicesTest : public QObject, private WindowFixture {
    Q_OBJECT

    QTemporaryDir dir;

    Choices& choices() { return window->choices(); }

    // Sends a key to the focused control, as the platform does.
    void send(QKeyEvent event) { QApplication::sendEvent(QApplication::focusWidget(), &event); }
    void typeMain(const QString& characters) {
        for (QChar c : characters)
            send(mainKey(c.unicode(), c, 0));
    }

    QString settingsFile(const char* name, const QByteArray& contents) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("cannot write %s", name);
        return path;
    }
    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void init() {
        watchBoxes();
        QVERIFY(showWindow(',', Shown::Active));
    }

    void cleanup() {
        const auto left = closeWindow();
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
    }

    // After the clipboard's items, in this order, all off at the start.
    void items_come_last_in_the_readout_menu() {
        const auto actions = window->readoutLabel()->actions();
        QVERIFY(actions.size() >= 5);
        QCOMPARE(actions.at(0)->objectName(), QStringLiteral("CopyReadout"));
        const QAction* english = actions.at(actions.size() - 3);
        const QAction* onTop = actions.at(actions.size() - 2);
        const QAction* digits = actions.at(actions.size() - 1);
        QCOMPARE(english->objectName(), QStringLiteral("English"));
        QCOMPARE(english->text(), QStringLiteral("English — английский"));
        QCOMPARE(onTop->objectName(), QStringLiteral("StayOnTop"));
        QCOMPARE(onTop->text(), QStringLiteral("Поверх других окон"));
        QCOMPARE(digits->objectName(), QStringLiteral("MainRowDigits"));
        QCOMPARE(digits->text(), QStringLiteral("Цифры основной клавиатуры"));
        for (const QAction* item : {english, onTop, digits}) {
            QVERIFY(item->isCheckable());
            QVERIFY(!item->isChecked());
        }
        QCOMPARE(window->readoutLabel()->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    // The menu as the keyboard works it: Up from no item is the last one.
    void menu_toggles_by_keyboard() {
        auto* readout = window->readoutLabel();
        QContextMenuEvent open(QContextMenuEvent::Mouse, readout->rect().center(),
                               readout->mapToGlobal(readout->rect().center()));
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            QTest::keyClick(menu, Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QApplication::sendEvent(readout, &open);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(choices().stayOnTop()->isChecked());
        QVERIFY(!choices().mainRowDigits()->isChecked());
    }

    // On: the main keyboard's characters press their keys, "." and "," the
    // point alike, and the focus stays on "=". The keypad is the key
    // table's as before; a chord presses nothing.
    void main_row_types_while_on() {
        choices().mainRowDigits()->setChecked(true);
        typeMain(QStringLiteral("12.5+2,5="));
        QCOMPARE(readout(), QStringLiteral("15"));
        QCOMPARE(focusedKey(), QStringLiteral("="));
        typeMain(QStringLiteral("6*7-2/5="));
        QCOMPARE(readout(), QStringLiteral("8"));
        // The Russian layout's "." comes from the key of the Latin "/".
        send(mainKey(Qt::Key_Delete, {}, 119));
        typeMain(QStringLiteral("3"));
        send(mainKey(Qt::Key_Period, QStringLiteral("."), 61));
        typeMain(QStringLiteral("5"));
        QCOMPARE(readout(), QStringLiteral("3,5"));
        send(mainKey(Qt::Key_1, QStringLiteral("1"), 10, Qt::ControlModifier));
        QCOMPARE(readout(), QStringLiteral("3,5"));
        QTest::keyClick(key("="), Qt::Key_7, Qt::KeypadModifier);
        QCOMPARE(readout(), QStringLiteral("3,57"));
        QVERIFY(window->calculator().panel().readoutNote.empty());
    }

    // Off, as the program starts: nothing is typed; the first digit of the
    // run leaves a note on the readout that says how to turn the choice on,
    // and changes nothing else. Marks do not, and nor does the second digit.
    void main_row_off_tells_once() {
        typeMain(QStringLiteral("+"));
        QVERIFY(window->calculator().panel().readoutNote.empty());
        const CalculatorState before = state();
        typeMain(QStringLiteral("7"));
        QCOMPARE(readout(), QStringLiteral("0,"));
        QCOMPARE(u8s(window->calculator().panel().readoutNote), u8s(phrasesOf(Language::Russian).mainRowDigits));
        QCOMPARE(window->readoutLabel()->toolTip(), u8s(phrasesOf(Language::Russian).mainRowDigits));
        QVERIFY(u8s(phrasesOf(Language::Russian).mainRowDigits).contains(choices().mainRowDigits()->text()));
        QCOMPARE(state().accumulator, before.accumulator);
        QCOMPARE(focusedKey(), QStringLiteral("="));

        // A key that types ends the note; the next main-row digit is quiet.
        QTest::keyClick(key("="), Qt::Key_4, Qt::KeypadModifier);
        QCOMPARE(readout(), QStringLiteral("4,"));
        QVERIFY(window->readoutLabel()->toolTip().isEmpty());
        typeMain(QStringLiteral("5"));
        QCOMPARE(readout(), QStringLiteral("4,"));
        QVERIFY(window->readoutLabel()->toolTip().isEmpty());
    }

    // On a shown window: it stays shown where it was, with the focus on "="
    // and the calculator as it was (the start-up reset does not run again).
    void on_top_changes_the_shown_window_in_place() {
        QTest::keyClick(key("="), Qt::Key_7, Qt::KeypadModifier);
        const QRect place = window->geometry();
        QWindow* handle = window->windowHandle();
        QVERIFY(handle);
        for (bool on : {true, false}) {
            choices().stayOnTop()->setChecked(on);
            QCOMPARE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
            QCOMPARE(handle->flags().testFlag(Qt::WindowStaysOnTopHint), on);
            QCOMPARE(window->windowHandle(), handle);
            QVERIFY(window->isVisible());
            QCOMPARE(window->geometry(), place);
            QCOMPARE(focusedKey(), QStringLiteral("="));
            QCOMPARE(readout(), QStringLiteral("7,"));
        }
        // The rest of the window's flags are as they were.
        QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    // What a settings file holds becomes the items' state; only "true" (as
    // QSettings writes it, in any case) and 1 are on. English that is not
    // on is Russian.
    void remembered_values_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<bool>("digits");
        QTest::addColumn<bool>("english");
        QTest::newRow("both on") << QByteArray("[General]\nStayOnTop=true\nMainRowDigits=true\n") << true << true
                                 << false;
        QTest::newRow("one on") << QByteArray("[General]\nMainRowDigits=true\n") << false << true << false;
        QTest::newRow("written by hand") << QByteArray("[General]\nStayOnTop=TRUE\nMainRowDigits=1\n") << true << true
                                         << false;
        QTest::newRow("off") << QByteArray("[General]\nStayOnTop=false\nMainRowDigits=0\nEnglish=false\n") << false
                             << false << false;
        QTest::newRow("junk values")
            << QByteArray("[General]\nStayOnTop=yes please\nMainRowDigits=@Invalid()\nEnglish=@Invalid()\n") << false
            << false << false;
        QTest::newRow("empty") << QByteArray() << false << false << false;
        QTest::newRow("binary junk") << bytesOf("\x00\xff[\x01=\n\x80\x81StayOnTop") << false << false << false;
        QTest::newRow("not UTF-8") << QByteArray("[General]\nStayOnTop=\xd0\n\xff\xfe") << false << false << false;
        QTest::newRow("all three on") << QByteArray("[General]\nStayOnTop=true\nMainRowDigits=true\nEnglish=true\n")
                                      << true << true << true;
        QTest::newRow("English alone") << QByteArray("[General]\nEnglish=true\n") << false << false << true;
        QTest::newRow("English by hand") << QByteArray("[General]\nEnglish=1\n") << false << false << true;
        // The command line's code is no value of the choice.
        QTest::newRow("English as a language code") << QByteArray("[General]\nEnglish=en\n") << false << false << false;
        QTest::newRow("English junk") << QByteArray("[General]\nEnglish=\xd0\x01\n") << false << false << false;
        QTest::newRow("English in another section")
            << QByteArray("[Window]\nEnglish=true\n") << false << false << false;
    }

    void remembered_values() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, onTop);
        QFETCH(bool, digits);
        QFETCH(bool, english);
        const QString path = settingsFile("read.ini", contents);
        choices().keepIn(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QCOMPARE(choices().stayOnTop()->isChecked(), onTop);
        QCOMPARE(choices().mainRowDigits()->isChecked(), digits);
        QCOMPARE(choices().english()->isChecked(), english);
        QCOMPARE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        QCOMPARE(window->calculator().language(), english ? Language::English : Language::Russian);
        QCOMPARE(key("Lx")->text(), english ? QStringLiteral("L (µH)") : QStringLiteral("L (мкГ)"));
        // Reading alone writes nothing.
        QCOMPARE(contentsOf(path), contents);
    }

    // A file that cannot be read nor written (a folder in its place, which
    // not even root reads or writes as a file) leaves both off. The first
    // change says once that it is not remembered, in the language it may
    // have chosen, and holds for the run; the later ones say nothing.
    void unwritable_settings_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("Russian") << false << QStringLiteral("Ошибка")
                                 << QStringLiteral("Выбор не запомнен: не удаётся записать «")
                                 << QStringLiteral("». Он действует до закрытия программы.");
        QTest::newRow("English chosen") << true << QStringLiteral("Error")
                                        << QStringLiteral("The choice is not remembered: cannot write “")
                                        << QStringLiteral("”. It holds until the program closes.");
    }
    void unwritable_settings() {
        QFETCH(bool, english);
        QFETCH(QString, title);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const QString path = dir.filePath(QStringLiteral("folder.ini"));
        QVERIFY(QDir().mkpath(path));
        choices().keepIn(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QVERIFY(!choices().stayOnTop()->isChecked());
        QVERIFY(!choices().mainRowDigits()->isChecked());
        QList<BoxWatcher::Seen> seen;
        const auto boxesSoFar = [&] {
            seen += boxes->take();
            return seen.size();
        };
        if (english)
            choices().english()->trigger();
        else
            choices().mainRowDigits()->setChecked(true);
        QTRY_COMPARE(boxesSoFar(), 1);
        QCOMPARE(seen[0].title, title);
        QCOMPARE(seen[0].text, before + path + after);
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
        QCOMPARE(window->calculator().language(), english ? Language::English : Language::Russian);

        choices().stayOnTop()->setChecked(true);
        choices().mainRowDigits()->setChecked(!choices().mainRowDigitsOn());
        QTest::qWait(50);
        QCOMPARE(boxesSoFar(), 1);
        QVERIFY(choices().stayOnTop()->isChecked());
        QVERIFY(window->isVisible());
    }

    // Each change is in the file at once, read back by another reader.
    void changes_are_written_at_once() {
        const QString path = dir.filePath(QStringLiteral("written.ini"));
        QFile::remove(path);
        choices().keepIn(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QVERIFY(!QFile::exists(path));
        choices().mainRowDigits()->setChecked(true);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("MainRowDigits")).toString(),
                 QStringLiteral("true"));
        choices().stayOnTop()->setChecked(true);
        choices().mainRowDigits()->setChecked(false);
        const QSettings back(path, QSettings::IniFormat);
        QCOMPARE(back.value(QStringLiteral("StayOnTop")).toString(), QStringLiteral("true"));
        QCOMPARE(back.value(QStringLiteral("MainRowDigits")).toString(), QStringLiteral("false"));
        QCOMPARE(back.allKeys().size(), 2);
    }

    // English is in the file as soon as it is chosen, and the next window,
    // as the next run makes it, reads it and speaks English from the start;
    // chosen off, the one after that is Russian again.
    void english_is_kept_for_the_next_window() {
        const QString path = dir.filePath(QStringLiteral("english.ini"));
        QFile::remove(path);
        choices().keepIn(std::make_unique<QSettings>(path, QSettings::IniFormat));
        choices().english()->trigger();
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("English")).toString(),
                 QStringLiteral("true"));
        QCOMPARE(QSettings(path, QSettings::IniFormat).allKeys(), QStringList{QStringLiteral("English")});

        QVERIFY(showWindow(',', Shown::Active));
        QCOMPARE(window->calculator().language(), Language::Russian);
        const QByteArray written = contentsOf(path);
        choices().keepIn(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QVERIFY(choices().english()->isChecked());
        QCOMPARE(window->calculator().language(), Language::English);
        QCOMPARE(key("Lx")->text(), QStringLiteral("L (µH)"));
        QCOMPARE(key("K")->text(), QStringLiteral("Range"));
        QCOMPARE(key("+")->accessibleName(), QStringLiteral("plus"));
        QCOMPARE(choices().stayOnTop()->text(), QStringLiteral("Stay on top"));
        QCOMPARE(window->readoutLabel()->accessibleDescription(), QStringLiteral("Readout"));
        QCOMPARE(contentsOf(path), written);

        choices().english()->trigger();
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("English")).toString(),
                 QStringLiteral("false"));
        QVERIFY(showWindow(',', Shown::Active));
        choices().keepIn(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QVERIFY(!choices().english()->isChecked());
        QCOMPARE(key("Lx")->text(), QStringLiteral("L (мкГ)"));
    }

    // The command line's language is shown for this run and not written:
    // the next window has the remembered one. A click on the item later in
    // the run is the user's own choice, and that is written.
    void language_for_this_run_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("forThisRun");  // English, or Russian
        QTest::newRow("English, nothing remembered") << QByteArray() << true;
        QTest::newRow("Russian, English remembered") << QByteArray("[General]\nEnglish=true\n") << false;
        QTest::newRow("English, Russian remembered") << QByteArray("[General]\nEnglish=false\n") << true;
    }

    void language_for_this_run() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, forThisRun);
        const QString path = dir.filePath(QStringLiteral("run.ini"));
        QFile::remove(path);
        if (!contents.isEmpty()) settingsFile("run.ini", contents);
        const bool remembered = contents.contains("English=true");

        choices().keepIn(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QCOMPARE(choices().english()->isChecked(), remembered);
        choices().useForThisRun(forThisRun ? Language::English : Language::Russian);
        QCOMPARE(choices().english()->isChecked(), forThisRun);
        QCOMPARE(window->calculator().language(), forThisRun ? Language::English : Language::Russian);
        QCOMPARE(key("Lx")->text(), forThisRun ? QStringLiteral("L (µH)") : QStringLiteral("L (мкГ)"));
        QCOMPARE(QFile::exists(path), !contents.isEmpty());
        if (!contents.isEmpty()) QCOMPARE(contentsOf(path), contents);

        QVERIFY(showWindow(',', Shown::Active));
        choices().keepIn(std::make_unique<QSettings>(path, QSettings::IniFormat));
        QCOMPARE(choices().english()->isChecked(), remembered);
        QCOMPARE(window->calculator().language(), remembered ? Language::English : Language::Russian);

        // Clicked twice, the item shows the run's language again, which
        // differs from the remembered one: both clicks are written.
        choices().useForThisRun(forThisRun ? Language::English : Language::Russian);
        for (bool english : {!forThisRun, forThisRun}) {
            choices().english()->trigger();
            QCOMPARE(choices().english()->isChecked(), english);
            QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("English")).toString(),
                     english ? QStringLiteral("true") : QStringLiteral("false"));
        }
    }

    // Beside the program when a file named "portable" is there; else the
    // user's configuration folder, which XDG_CONFIG_HOME moves.
    void where_the_choices_are_kept() {
        QTemporaryDir program;
        QVERIFY(program.isValid());
        const auto user = choiceSettings(program.path());
        QCOMPARE(user->format(), QSettings::NativeFormat);
#ifdef Q_OS_WIN
        QCOMPARE(user->fileName(), QStringLiteral("\\HKEY_CURRENT_USER\\Software\\vychislitel\\vychislitel"));
#else
        QCOMPARE(user->fileName(),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/vychislitel/vychislitel.conf"));
#endif
        QFile portable(program.filePath(QStringLiteral("portable")));
        QVERIFY(portable.open(QIODevice::WriteOnly));
        portable.close();
        const auto beside = choiceSettings(program.path());
        QCOMPARE(beside->format(), QSettings::IniFormat);
        QCOMPARE(beside->fileName(), program.filePath(QStringLiteral("vychislitel.ini")));
    }
};

int main(int argc, char* argv[]) {
    // Before Qt reads it for the first time; the user's own folder is never touched.
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    ChoicesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "choices_test.moc"
