// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLocale>

#include "calculator_window.h"

int main(int argc, char* argv[]) {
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
