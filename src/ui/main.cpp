// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "calculator_window.h"
#include "command_line.h"

namespace {

// 0, or 1 when standard output could not be written (a closed pipe, a full disk).
int printed(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Our own options and the display test come before QApplication, which
    // would need a display for --help and abort without one.
    const Language language = userLanguage();
    switch (requestOf(argc, argv)) {
    case Request::Help: return printed(usageText(language));
    case Request::Version: return printed(versionLine() + '\n');
    case Request::Window: break;
    }
    if (const auto missing = missingDisplay(argc, argv, language)) {
        std::fputs((*missing + '\n').c_str(), stderr);
        return 1;
    }

    QApplication app(argc, argv);
    // Ties the window to its launcher, for the task bar's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VYCH_APP_ID));
    // No application-wide icon: the window sets its own, and the warning
    // boxes take it from the window, their parent; decoding it a second time
    // here only delayed the first frame.
    CalculatorWindow window(decimalSeparator(QLocale::system()));
    window.show();
    // Closing the window ends the program: nothing is asked or saved.
    return app.exec();
}
