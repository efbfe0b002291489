// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QFont>
#include <QRect>
#include <QVariant>

#include "ui/control_table.h"

// The control table's places and fonts as Qt takes them; header-only, so that
// the start-up benchmark's bare window draws the same controls.

inline QRect toRect(const Twips& t) {
    const Pixels p = pixelsOf(t);
    return {p.left, p.top, p.width, p.height};
}

// The application's property that names the family the System face is drawn
// in where it is not the default family.
inline constexpr char SystemFaceStandIn[] = "vychSystemFaceStandIn";

inline QFont fontOf(const FontSpec& look) {
    QFont font = QApplication::font();
    // One family each, never a list: for a font with a second family Qt
    // builds the whole fontconfig fallback list (FcFontSort) as soon as it
    // loads the font, which cost about a millisecond of start-up over the
    // window's faces. Where a family is missing, fontconfig's own substitution
    // finds its stand-in (Liberation Sans and Arial are aliases there).
    // On Windows the designed families are the system's own, and the
    // stand-ins shipped with the program take over where one is missing.
    switch (look.face) {
#ifdef Q_OS_WIN
    case Face::Arial: font.setFamily(QStringLiteral("Arial")); break;
    case Face::ComicSans: font.setFamily(QStringLiteral("Comic Sans MS")); break;
#else
    case Face::Arial: font.setFamily(QStringLiteral("Liberation Sans")); break;
    case Face::ComicSans: font.setFamily(QStringLiteral("Comic Neue")); break;
#endif
    case Face::System:
#ifdef Q_OS_WIN
        // The default family, unless the stand-ins draw the window
        // (useStandInFonts): the default family drew nothing there.
        if (const QVariant standIn = QCoreApplication::instance()->property(SystemFaceStandIn); standIn.isValid())
            font.setFamily(standIn.toString());
#endif
        break;
    }
    font.setPixelSize(look.pixelSize);
    font.setWeight(look.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
