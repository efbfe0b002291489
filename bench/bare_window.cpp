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
QFont font(const FontSpec& spec) {
    QFont f = QApplication::font();
    if (spec.face == Face::Arial) f.setFamily(QStringLiteral("Liberation Sans"));
    if (spec.face == Face::ComicSans) f.setFamily(QStringLiteral("Comic Neue"));
    f.setPixelSize(spec.pixelSize);
    f.setBold(spec.bold);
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
    for (const ControlSpec& spec : ControlTable) {
        auto* button = new QPushButton(QString::fromUtf8(spec.caption), &window);
        button->setGeometry(pixels(spec.place));
        button->setFont(font(spec.font));
    }

    window.show();
    return app.exec();
}
