// SPDX-License-Identifier: MIT
// The yardstick for the start-up benchmark: the toolkit alone, showing the
// same 29 controls with the same places and fonts as the calculator, and
// nothing else (no title, icon, palette, focus, wiring or engine).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "texts/words.h"
#include "ui/control_look.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(toRect(ClientArea).size());
    window.setFont(fontOf(WindowFont));

    auto* readout = new QLabel(QStringLiteral("0."), &window);
    readout->setGeometry(toRect(Readout.place));
    readout->setFont(fontOf(Readout.font));
    for (const ControlSpec& control : ControlTable) {
        const std::string_view caption = captionOf(control.key, false);
        auto* button = new QPushButton(QString::fromUtf8(caption.data(), qsizetype(caption.size())), &window);
        button->setGeometry(toRect(control.place));
        button->setFont(fontOf(control.font));
    }

    window.show();
    return app.exec();
}
