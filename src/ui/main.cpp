// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLocale>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/choices.h"
#include "ui/command_line.h"
#include "ui/console_text.h"
#include "ui/exit_watch.h"
#include "ui/running_mark.h"
#include "ui/stand_in_fonts.h"

namespace {

#ifdef _WIN32
bool systemHasArial() {
    wchar_t dir[MAX_PATH];
    const UINT size = GetWindowsDirectoryW(dir, MAX_PATH);
    if (size == 0 || size >= MAX_PATH) return true;
    const std::wstring arial = std::wstring(dir, size) + L"\\Fonts\\arial.ttf";
    return GetFileAttributesW(arial.c_str()) != INVALID_FILE_ATTRIBUTES;
}
#endif

// While the toolkit starts, its messages are held back: when it finds no
// display it warns and then aborts with a core dump, and the user should
// read one line of ours instead. The display is only looked for once the
// toolkit has failed, so a start that succeeds opens no extra connection.
struct Start {
    // The command line as it was given: QApplication takes its own options
    // out of argv while it starts, which is when this is read.
    std::vector<std::string> arguments;
    std::vector<const char*> argv;
    Language language = Language::English;
    QtMessageHandler previous = nullptr;
    struct Held {
        QtMsgType type;
        const char* file;
        int line;
        const char* function;
        const char* category;
        QString text;

        void passOn(QtMessageHandler to) const { to(type, QMessageLogContext(file, line, function, category), text); }
    };
    std::vector<Held> held;
} start;

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        if (const auto missing = missingDisplay(int(start.argv.size()), start.argv.data(), start.language)) {
            std::fputs((*missing + '\n').c_str(), stderr);
            std::_Exit(1);
        }
        for (const auto& h : start.held)
            h.passOn(start.previous);
        // Qt's own words, then a plain status: left to Qt, a fatal message
        // ends the program with an abort, a core dump for a mistyped option.
        start.previous(type, context, text);
        std::fflush(nullptr);
        std::_Exit(1);
    }
    start.held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

int main(int argc, char* argv[]) {
    // Our own options come before QApplication, which would need a display
    // for --help and abort without one.
    const Language language = userLanguage();
    switch (requestOf(argc, argv)) {
    case Request::Help: return printed(usageText(language));
    case Request::Version: return printed(versionLine() + '\n');
    case Request::UnknownOption: complain(unknownOptionLine(argc, argv, language) + '\n'); return 2;
    case Request::Window: break;
    }

    markRunning();
    start.arguments.assign(argv, argv + argc);
    for (const std::string& argument : start.arguments)
        start.argv.push_back(argument.c_str());
    start.language = language;
    start.previous = qInstallMessageHandler(holdWhileStarting);
    // Outlives the application object, whose teardown it watches.
    ExitWatch watch(std::chrono::seconds(3), [](int status) {
        std::fflush(nullptr);
        std::_Exit(status);
    });
#ifdef _WIN32
    std::vector<char*> arguments(argv, argv + argc);
    static char platformOption[] = "-platform";
    static std::string engine;
    if (const auto e = standInFontEngine(systemHasArial(), argc, argv, std::getenv("QT_QPA_PLATFORM"))) {
        engine = *e;
        arguments.push_back(platformOption);
        arguments.push_back(engine.data());
    }
    arguments.push_back(nullptr);
    argc = int(arguments.size()) - 1;
    argv = arguments.data();
#endif
    Application app(argc, argv);
    qInstallMessageHandler(start.previous);
    for (const auto& h : start.held)
        h.passOn(start.previous);
    start.held.clear();

    // Ties the window to its launcher, for the task bar's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VYCH_APP_ID));
    // No application-wide icon: the window sets its own, and the warning
    // boxes take it from the window, their parent; decoding it a second time
    // here only delayed the first frame.
    CalculatorWindow window(decimalSeparator(QLocale::system()));
    // The remembered choices, "on top" before the window is first shown; a
    // language asked for on the command line wins for this run.
    window.choices().keepForTheProgram();
    if (const auto chosen = languageOption(int(start.argv.size()), start.argv.data()))
        window.choices().useForThisRun(*chosen);
    window.show();
    // Closing the window ends the program: nothing is asked, and nothing is
    // saved but the choices, written as they changed.
    const int status = app.exec();
    // Only where the teardown is known to hang: on X11 it may wait, rightly,
    // for a clipboard manager to take what the user copied.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) watch.arm(status);
    return status;
}
