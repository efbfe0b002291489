// SPDX-License-Identifier: MIT
// Where the system lacks a family the window is designed in (Wine has
// neither Arial nor Comic Sans MS), the face shipped for it draws the text,
// not whatever face the font matching falls back to; where the system has
// it, the system's own.
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <vector>

#include "ui/control_look.h"
#include "ui/stand_in_fonts.h"

class StandInFontsTest : public QObject {
    Q_OBJECT

private slots:
    void missingFamiliesAreDrawnInTheirStandIns() {
        const struct {
            QString family, standIn;
        } faces[] = {{"Arial", "Liberation Sans"}, {"Comic Sans MS", "Comic Neue"}};
        bool own[2];
        for (int i = 0; i < 2; ++i)
            own[i] = QFontDatabase::hasFamily(faces[i].family);

        useStandInFonts(QStringLiteral(VYCH_FONT_DIR));

        for (int i = 0; i < 2; ++i) {
            for (const bool bold : {false, true}) {
                QFont font(faces[i].family);
                font.setPixelSize(13);
                font.setBold(bold);
                const QFontInfo drawn(font);
                QCOMPARE(drawn.family(), own[i] ? faces[i].family : faces[i].standIn);
                QCOMPARE(drawn.bold(), bold);
            }
        }
    }

    // Where Windows lacks Arial, FreeType draws the window, and the default
    // family has no face there that it can draw: the System face (the "-"
    // key's) is drawn in DejaVu Sans Bold at its own size, as on Linux. Where Windows
    // has Arial, the face is the default family, untouched.
    void systemFaceHasABoldStandInWhereArialIsMissing() {
#ifndef Q_OS_WIN
        QSKIP("Linux draws the System face in the default family that fontconfig gives");
#else
        const bool ownArial = QFontDatabase::hasFamily(QStringLiteral("Arial"));
        useStandInFonts(QStringLiteral(VYCH_FONT_DIR));
        const QFont font = fontOf(System975Bold);
        if (ownArial) {
            QCOMPARE(font.family(), QApplication::font().family());
        } else {
            const QFontInfo drawn(font);
            QCOMPARE(drawn.family(), QStringLiteral("DejaVu Sans"));
            QVERIFY(drawn.bold());
            QCOMPARE(drawn.pixelSize(), 13);
        }
#endif
    }

    // FreeType draws the stand-ins where Windows lacks Arial, unless the
    // user chose the platform.
    void freeTypeDrawsTheStandIns_data() {
        QTest::addColumn<bool>("systemHasArial");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("qpaPlatform");
        QTest::addColumn<QString>("expected");
        const QString freeType = QStringLiteral("windows:fontengine=freetype");
        QTest::newRow("no Arial") << false << QStringList{} << QString() << freeType;
        QTest::newRow("no Arial, other options") << false << QStringList{"-style", "fusion"} << QString() << freeType;
        QTest::newRow("Arial") << true << QStringList{} << QString() << QString();
        QTest::newRow("-platform given") << false << QStringList{"-platform", "offscreen"} << QString() << QString();
        QTest::newRow("--platform given") << false << QStringList{"--platform", "windows"} << QString() << QString();
        QTest::newRow("QT_QPA_PLATFORM set") << false << QStringList{} << "minimal" << QString();
    }

    void freeTypeDrawsTheStandIns() {
        QFETCH(bool, systemHasArial);
        QFETCH(QStringList, arguments);
        QFETCH(QString, qpaPlatform);
        QFETCH(QString, expected);
        std::vector<QByteArray> bytes{"vychislitel"};
        for (const QString& a : arguments)
            bytes.push_back(a.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& b : bytes)
            argv.push_back(b.constData());
        const QByteArray env = qpaPlatform.toUtf8();
        const auto got = standInFontEngine(systemHasArial, int(argv.size()), argv.data(),
                                           qpaPlatform.isNull() ? nullptr : env.constData());
        QCOMPARE(got ? QString::fromStdString(*got) : QString(), expected);
    }
};

QTEST_MAIN(StandInFontsTest)
#include "stand_in_fonts_test.moc"
