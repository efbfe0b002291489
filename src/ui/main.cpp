// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "calculator_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(calculatorIcon());
    CalculatorWindow window(decimalSeparator(QLocale::system()));
    window.show();
    // Closing the window ends the program: nothing is asked or saved.
    return app.exec();
}
