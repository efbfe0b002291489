// SPDX-License-Identifier: MIT
// The yardstick for the start-up benchmark: the toolkit alone, showing the
// same 29 controls with the same places and fonts as the calculator, and
// nothing else (no title, icon, palette, focus, wiring or engine).
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "control_table.h"

namespace {

QRect pixels(const Twips& t) {
    return {t.left / TwipsPerPixel, t.top / TwipsPerPixel, t.width / TwipsPerPixel, t.height / TwipsPerPixel};
}

// The families the calculator shows, asked for by their own names.
QFont font(const FontSpec& look) {
    QFont f = QApplication::font();
    if (look.face == Face::Arial) f.setFamily(QStringLiteral("Liberation Sans"));
    if (look.face == Face::ComicSans) f.setFamily(QStringLiteral("Comic Neue"));
    f.setPixelSize(look.pixelSize);
    f.setBold(look.bold);
    return f;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(pixels(ClientArea).size());
    window.setFont(font(WindowFont));

    auto* readout = new QLabel(QStringLiteral("0."), &window);
    readout->setGeometry(pixels(Readout.place));
    readout->setFont(font(Readout.font));
    for (const ControlSpec& control : ControlTable) {
        const std::string_view caption = specOf(control.key).caption;
        auto* button = new QPushButton(QString::fromUtf8(caption.data(), qsizetype(caption.size())), &window);
        button->setGeometry(pixels(control.place));
        button->setFont(font(control.font));
    }

    window.show();
    return app.exec();
}
