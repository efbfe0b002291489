// SPDX-License-Identifier: MIT
// Where the system lacks a family the window is designed in (Wine has
// neither Arial nor Comic Sans MS), the face shipped for it draws the text,
// not whatever face the font matching falls back to; where the system has
// it, the system's own.
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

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
};

QTEST_MAIN(StandInFontsTest)
#include "stand_in_fonts_test.moc"
