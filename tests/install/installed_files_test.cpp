// SPDX-License-Identifier: MIT
// What an install leaves under its prefix (VYCH_PREFIX): the program, its
// launcher, its AppStream metadata, its icon in the hicolor theme, its manual
// page in English and Russian, its copyright and changelog, and nothing else. Run on a `cmake --install` prefix and on
// the Debian package unpacked.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include "ui/calculator_icon.xpm"

namespace {

const QString Id = QStringLiteral(VYCH_APP_ID);
const QList<int> PixelSizes = {16, 32, 48, 64, 128, 256};

QString prefix() {
    const QString p = qEnvironmentVariable("VYCH_PREFIX");
    if (p.isEmpty()) throw std::runtime_error("VYCH_PREFIX is not set");
    return p;
}

QString installed(const QString& relative) { return prefix() + QLatin1Char('/') + relative; }
QString iconPath(int size) { return QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(Id); }

std::string show(const QString& s) { return s.toStdString(); }

// The colours of the design: the body, its outline, the display and the keys.
const QSet<QRgb> DesignColours = {qRgb(0, 0, 0), qRgb(0, 255, 255), qRgb(255, 255, 0), qRgb(192, 192, 192)};

// The desktop entry's [Desktop Entry] group, key by key (localised keys as
// written, "Name[ru]").
QMap<QString, QString> desktopEntry() {
    QFile file(installed(QStringLiteral("share/applications/%1.desktop").arg(Id)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inGroup && !line.startsWith(QLatin1Char('#')) && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

}  // namespace

TEST(InstalledFiles, AreTheProgramItsLauncherMetadataIconsAndDocumentationOnly) {
    QStringList expected = {QStringLiteral("bin/vychislitel"),
                            QStringLiteral("share/applications/%1.desktop").arg(Id),
                            QStringLiteral("share/metainfo/%1.metainfo.xml").arg(Id),
                            QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(Id),
                            QStringLiteral("share/man/man1/vychislitel.1.gz"),
                            QStringLiteral("share/man/ru/man1/vychislitel.1.gz"),
                            QStringLiteral("share/doc/vychislitel/copyright"),
                            QStringLiteral("share/doc/vychislitel/changelog.gz")};
    for (int size : PixelSizes)
        expected << iconPath(size);
    expected.sort();

    QStringList found;
    QDirIterator it(prefix(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next().mid(prefix().size() + 1);
    found.sort();
    EXPECT_EQ(found, expected);
}

TEST(InstalledFiles, ProgramIsExecutable) {
    const QFileInfo program(installed(QStringLiteral("bin/vychislitel")));
    ASSERT_TRUE(program.exists());
    EXPECT_TRUE(program.isExecutable());
}

// Every size is drawn on whole pixels: no blur, only the four colours of the
// design on a transparent ground, and all four of them.
TEST(InstalledIcons, EverySizeIsDrawnAtItsSizeInTheDesignColours) {
    for (int size : PixelSizes) {
        SCOPED_TRACE(size);
        const QImage icon(installed(iconPath(size)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb p = icon.pixel(x, y);
                if (qAlpha(p) == 0) continue;
                EXPECT_EQ(qAlpha(p), 255) << "at " << x << "," << y;
                colours.insert(p | 0xff000000u);
            }
        EXPECT_EQ(colours, DesignColours);
    }
}

// The window's own 32 px icon and the sizes that are whole multiples of it
// are the same picture: every pixel of the XPM is a square of its colour.
TEST(InstalledIcons, SizesOfWholeMultiplesAreTheWindowIcon) {
    const QImage xpm = QImage(calculator_icon_xpm).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(xpm.size(), QSize(32, 32));
    for (int size : {32, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = QImage(installed(iconPath(size))).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const int k = size / 32;
        int wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb want = xpm.pixel(x / k, y / k), got = icon.pixel(x, y);
                const bool same = qAlpha(want) == 0 ? qAlpha(got) == 0 : got == want;
                if (!same) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(InstalledIcons, ScalableIconIsAnSvgOnTheWindowIconsGrid) {
    QFile file(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(Id)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 32 32"));
}

// The launcher starts the installed program by name and shows the icon the
// theme has; its names are Russian with an English fallback.
TEST(Launcher, StartsTheProgramWithItsIcon) {
    const auto entry = desktopEntry();
    ASSERT_FALSE(entry.isEmpty());
    EXPECT_EQ(entry.value("Type"), "Application");
    EXPECT_EQ(entry.value("Exec"), "vychislitel");
    EXPECT_TRUE(QFileInfo::exists(installed("bin/" + entry.value("Exec"))));
    EXPECT_EQ(entry.value("Icon"), Id);
    EXPECT_EQ(show(entry.value("Name[ru]")), "Вычислитель");
    EXPECT_FALSE(entry.value("Name").isEmpty());
    EXPECT_FALSE(entry.value("Comment").isEmpty());
    EXPECT_FALSE(entry.value("Comment[ru]").isEmpty());
    EXPECT_TRUE(entry.value("Categories").split(';').contains("Calculator"));
    // The X window class of the program's window, by which a task bar puts
    // the window under its launcher.
    EXPECT_EQ(entry.value("StartupWMClass"), "vychislitel");
}

TEST(Metainfo, NamesTheLauncherTheLicencesAndAScreenshot) {
    QFile file(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(Id)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // The untranslated texts of the leaves looked at, by element (and type).
    const QSet<QString> leaves = {"id", "metadata_license", "project_license", "launchable", "binary", "image"};
    QMap<QString, QString> text;
    QString contentRating;
    QSize screenshot;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto attributes = xml.attributes();
        const QString name = xml.name().toString();
        const QString type = attributes.value("type").toString();
        if (name == "content_rating") contentRating = type;
        if (name == "image") screenshot = QSize(attributes.value("width").toInt(), attributes.value("height").toInt());
        if (leaves.contains(name) && !attributes.hasAttribute("xml:lang"))
            text.insert(type.isEmpty() ? name : name + "/" + type, xml.readElementText());
    }
    ASSERT_FALSE(xml.hasError()) << show(xml.errorString());

    EXPECT_EQ(text.value("id"), Id);
    EXPECT_EQ(text.value("launchable/desktop-id"), Id + ".desktop");
    EXPECT_EQ(text.value("binary"), "vychislitel");
    EXPECT_EQ(text.value("metadata_license"), "CC0-1.0");
    EXPECT_EQ(text.value("project_license"), "MIT");
    EXPECT_EQ(contentRating, "oars-1.1");
    EXPECT_TRUE(text.value("image/source").startsWith("https://")) << show(text.value("image/source"));
    // The picture it points to is the window as the program shows it.
    EXPECT_EQ(screenshot, QSize(337, 197));
    const QImage picture(QStringLiteral(VYCH_SOURCE_DIR "/data/screenshots/window.png"));
    EXPECT_EQ(picture.size(), screenshot);
    EXPECT_TRUE(text.value("image/source").endsWith("/data/screenshots/window.png"));
}
