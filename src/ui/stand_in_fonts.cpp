// SPDX-License-Identifier: MIT
#include "ui/stand_in_fonts.h"

#include "ui/control_look.h"

#include <QCoreApplication>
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
    bool arialStandsIn = false;
    for (const auto& s : StandIns) {
        const QString family = QString::fromLatin1(s.family);
        if (QFontDatabase::hasFamily(family)) continue;
        arialStandsIn = arialStandsIn || family == QLatin1String("Arial");
        for (const char* file : s.files)
            QFontDatabase::addApplicationFont(dir.filePath(QString::fromLatin1(file)));
        // Qt tries a family's substitutes when the family itself is missing.
        QFont::insertSubstitution(family, QString::fromLatin1(s.substitute));
    }
#ifdef Q_OS_WIN
    // There FreeType draws the window (standInFontEngine), and the default
    // family (MS Shell Dlg under Wine) has no face it can draw: the bold "-"
    // of the System face came out as the hyphen of a serif fallback, a dot
    // of 3x2 pixels, and no wider in bold Liberation Sans. Linux draws the
    // face in DejaVu Sans Bold, whose hyphen is a dash at that size; the
    // default family stays as it is for everything else. (Asked before the
    // stand-in for Arial was loaded: Windows' own alias makes "Arial" its
    // family afterwards.)
    if (arialStandsIn) {
        QFontDatabase::addApplicationFont(dir.filePath(QStringLiteral("DejaVuSans-Bold.ttf")));
        QCoreApplication::instance()->setProperty(SystemFaceStandIn, QStringLiteral("DejaVu Sans"));
    }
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
