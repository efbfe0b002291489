// SPDX-License-Identifier: MIT
#include "ui/stand_in_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace {

struct StandIn {
    const char* family;
    const char* substitute;
    const char* files[2];
};

constexpr StandIn StandIns[] = {
    {"Arial", "Liberation Sans", {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}},
    {"Comic Sans MS", "Comic Neue", {"ComicNeue-Regular.otf", "ComicNeue-Bold.otf"}},
};

}  // namespace

void useStandInFonts(const QString& folder) {
    static bool done = false;
    if (done) return;
    done = true;
    const QDir dir(folder);
    for (const auto& s : StandIns) {
        const QString family = QString::fromLatin1(s.family);
        if (QFontDatabase::hasFamily(family)) continue;
        for (const char* file : s.files)
            QFontDatabase::addApplicationFont(dir.filePath(QString::fromLatin1(file)));
        // Qt tries a family's substitutes when the family itself is missing.
        QFont::insertSubstitution(family, QString::fromLatin1(s.substitute));
    }
#ifdef Q_OS_WIN
    // There FreeType draws the window (standInFontEngine), and Windows'
    // default family "System" is a bitmap face of one small size, in which
    // the bold "-" of the System face came out as a dot of a few pixels. It
    // is there, so Qt would never try a substitute: fontOf asks for this one.
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial")))
        QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
#endif
}

std::optional<std::string> standInFontEngine(bool systemHasArial, int argc, const char* const* argv,
                                             const char* qpaPlatform) {
    if (systemHasArial || (qpaPlatform && *qpaPlatform)) return std::nullopt;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform") return std::nullopt;
    }
    return std::string("windows:fontengine=freetype");
}
