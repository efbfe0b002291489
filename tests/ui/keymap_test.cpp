// SPDX-License-Identifier: MIT
// The key table as a function of the key event alone: rows are key events as
// the platforms deliver them (key code, modifiers, native scan code, text)
// and the control each one must press, named as the window names it.
#include <QKeyEvent>
#include <QTest>

#include "keyboard_rows.h"
#include "ui/clipboard_keys.h"
#include "ui/control_table.h"
#include "ui/keymap.h"

Q_DECLARE_METATYPE(ScanCodes)

namespace {

QString controlName(std::optional<Key> key) {
    if (!key) return {};
    return QString::fromUtf8(specOf(*key).control.data(), qsizetype(specOf(*key).control.size()));
}

// XKB keycodes of a PC keyboard (evdev code + 8), independent of layout.
namespace xkb {
constexpr quint32 kp[10] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
constexpr quint32 kpDecimal = 91, kpPoint = 129, kpMultiply = 63, kpDivide = 106, kpAdd = 86, kpSubtract = 82,
                  kpEnter = 104;
constexpr quint32 del = 119, escape = 9, space = 65, left = 113, home = 110, returnKey = 36;
constexpr quint32 row1 = 10;  // main-row "1"; "0" is row1 + 9
constexpr quint32 q = 24, w = 25, y = 29, a = 38, z = 52, mainStar = 17, mainMinus = 20, mainPeriod = 60,
                  mainSlash = 61;
}  // namespace xkb

// XKB keysyms of the keypad, which xcb and Wayland give as the native virtual key.
namespace keysym {
constexpr quint32 kp[10] = {0xffb0, 0xffb1, 0xffb2, 0xffb3, 0xffb4, 0xffb5, 0xffb6, 0xffb7, 0xffb8, 0xffb9};
// Num Lock off: KP_Insert, KP_End, KP_Down, KP_Next, KP_Left, KP_Begin, KP_Right, KP_Home, KP_Up, KP_Prior.
constexpr quint32 kpNumLockOff[10] = {0xff9e, 0xff9c, 0xff99, 0xff9b, 0xff96, 0xff9d, 0xff98, 0xff95, 0xff97, 0xff9a};
constexpr quint32 kpDecimal = 0xffae, kpSeparator = 0xffac, kpDelete = 0xff9f, kpMultiply = 0xffaa, kpDivide = 0xffaf,
                  kpAdd = 0xffab, kpSubtract = 0xffad, kpEnter = 0xff8d;
constexpr quint32 del = 0xffff, seven = 0x37;
}  // namespace keysym

// Windows: the set-1 scan code (0x100 marks an extended key) and the
// virtual-key code, which the windows platform gives as the native virtual key.
namespace win {
constexpr quint32 kpScan[10] = {0x52, 0x4f, 0x50, 0x51, 0x4b, 0x4c, 0x4d, 0x47, 0x48, 0x49};
constexpr quint32 kpVk[10] = {0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69};
// Num Lock off: VK_INSERT, VK_END, VK_DOWN, VK_NEXT, VK_LEFT, VK_CLEAR, VK_RIGHT, VK_HOME, VK_UP, VK_PRIOR.
constexpr quint32 kpNumLockOffVk[10] = {0x2d, 0x23, 0x28, 0x22, 0x25, 0x0c, 0x27, 0x24, 0x26, 0x21};
constexpr quint32 kpDecimalScan = 0x53, kpMultiplyScan = 0x37, kpDivideScan = 0x135, kpAddScan = 0x4e,
                  kpSubtractScan = 0x4a, kpEnterScan = 0x11c;
constexpr quint32 vkDecimal = 0x6e, vkSeparator = 0x6c, vkMultiply = 0x6a, vkDivide = 0x6f, vkAdd = 0x6b,
                  vkSubtract = 0x6d;
constexpr quint32 vkDelete = 0x2e, vkEscape = 0x1b, vkReturn = 0x0d, vkSpace = 0x20, vkHome = 0x24, vkInsert = 0x2d,
                  vkOemPeriod = 0xbe, vkOemPlus = 0xbb, vkOemMinus = 0xbd;
constexpr quint32 deleteScan = 0x153, homeScan = 0x147, insertScan = 0x152, escapeScan = 0x01, spaceScan = 0x39,
                  returnScan = 0x1c;
constexpr quint32 row1Scan = 0x02;  // main-row "1"; "0" is row1Scan + 9
}  // namespace win

// The keys that Num Lock off makes of keypad 0..9.
constexpr Qt::Key numLockOff[10] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,
                                    Qt::Key_Clear,  Qt::Key_Right, Qt::Key_Home, Qt::Key_Up,       Qt::Key_PageUp};

constexpr auto none = Qt::NoModifier;
constexpr auto keypad = Qt::KeypadModifier;
constexpr auto shift = Qt::ShiftModifier;

}  // namespace

class KeymapTest : public QObject {
    Q_OBJECT

    void row(const QString& name, int key, Qt::KeyboardModifiers mods, quint32 scan, const QString& text,
             ScanCodes codes, const char* control, quint32 keysym = 0) {
        QTest::newRow(qPrintable(name)) << key << mods << scan << keysym << text << codes
                                        << QString::fromLatin1(control);
    }

    // A keypad key as Qt 6.4 on Wayland delivers it: no keypad modifier, the
    // keysym as the native virtual key.
    void wayland(const QString& name, int key, Qt::KeyboardModifiers mods, quint32 scan, quint32 keysym,
                 const QString& text, const char* control) {
        row(name + " (Wayland)", key, mods, scan, text, ScanCodes::Xkb, control, keysym);
    }

    // A key as the windows platform delivers it: the scan code and the
    // virtual-key code.
    void windows(const QString& name, int key, Qt::KeyboardModifiers mods, quint32 scan, quint32 vk,
                 const QString& text, const char* control) {
        row(name + " (Windows)", key, mods, scan, text, ScanCodes::Windows, control, vk);
    }

    // Every row twice: as xcb or Wayland deliver it, and as a synthesized
    // event or a platform with other scan codes does, with the key code alone.
    void both(const QString& name, int key, Qt::KeyboardModifiers mods, quint32 scan, const QString& text,
              const char* control) {
        row(name + " (xkb)", key, mods, scan, text, ScanCodes::Xkb, control);
        row(name + " (key code)", key, mods, 0, text, ScanCodes::Foreign, control);
    }

    // The columns of a key event and the control it presses, which both
    // key tables share.
    static void keyColumns() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ScanCodes>("codes");
        QTest::addColumn<QString>("control");
    }

private slots:
    void pressesByPhysicalKey_data() {
        keyColumns();

        for (int d = 0; d < 10; ++d) {
            const QString digit = QString::number(d);
            const QByteArray number = "Number" + digit.toLatin1();
            both("keypad " + digit, Qt::Key_0 + d, keypad, xkb::kp[d], digit, number.constData());
            both("keypad " + digit + ", Num Lock off", numLockOff[d], keypad, xkb::kp[d], {}, number.constData());
            both("keypad " + digit + ", Num Lock on, Shift", numLockOff[d], keypad | shift, xkb::kp[d], {},
                 number.constData());
            wayland("keypad " + digit, Qt::Key_0 + d, none, xkb::kp[d], keysym::kp[d], digit, number.constData());
            wayland("keypad " + digit + ", Num Lock off", numLockOff[d], none, xkb::kp[d], keysym::kpNumLockOff[d], {},
                    number.constData());
            wayland("keypad " + digit + ", Num Lock on, Shift", numLockOff[d], shift, xkb::kp[d],
                    keysym::kpNumLockOff[d], {}, number.constData());
        }
        wayland("keypad decimal", Qt::Key_Period, none, xkb::kpDecimal, keysym::kpDecimal, ".", "Decmal");
        wayland("keypad decimal, comma layout", Qt::Key_Comma, none, xkb::kpDecimal, keysym::kpSeparator, ",",
                "Decmal");
        wayland("keypad decimal, Num Lock off", Qt::Key_Delete, none, xkb::kpDecimal, keysym::kpDelete, {}, "Decmal");
        wayland("keypad *", Qt::Key_Asterisk, none, xkb::kpMultiply, keysym::kpMultiply, "*", "Operator2");
        wayland("keypad /", Qt::Key_Slash, none, xkb::kpDivide, keysym::kpDivide, "/", "Operator0");
        wayland("keypad +", Qt::Key_Plus, none, xkb::kpAdd, keysym::kpAdd, "+", "Operator1");
        wayland("keypad -", Qt::Key_Minus, none, xkb::kpSubtract, keysym::kpSubtract, "-", "Operator3");
        wayland("keypad Enter", Qt::Key_Enter, none, xkb::kpEnter, keysym::kpEnter, "\r", "");
        wayland("main-row 7", Qt::Key_7, none, xkb::row1 + 6, keysym::seven, "7", "");
        wayland("Delete", Qt::Key_Delete, none, xkb::del, keysym::del, {}, "Cancel");
        // A keysym in the keypad's range means nothing where scan codes are foreign.
        row("keypad 7 keysym, foreign scan codes", Qt::Key_7, none, 0x47, "7", ScanCodes::Foreign, "", keysym::kp[7]);
        both("keypad decimal", Qt::Key_Period, keypad, xkb::kpDecimal, ".", "Decmal");
        both("keypad decimal, comma layout", Qt::Key_Comma, keypad, xkb::kpDecimal, ",", "Decmal");
        both("keypad decimal, Num Lock off", Qt::Key_Delete, keypad, xkb::kpDecimal, {}, "Decmal");
        both("keypad point, the second decimal key", Qt::Key_Period, keypad, xkb::kpPoint, ".", "Decmal");
        both("keypad *", Qt::Key_Asterisk, keypad, xkb::kpMultiply, "*", "Operator2");
        both("keypad /", Qt::Key_Slash, keypad, xkb::kpDivide, "/", "Operator0");
        both("keypad +", Qt::Key_Plus, keypad, xkb::kpAdd, "+", "Operator1");
        both("keypad -", Qt::Key_Minus, keypad, xkb::kpSubtract, "-", "Operator3");
        both("Delete", Qt::Key_Delete, none, xkb::del, {}, "Cancel");
        both("Shift+Delete", Qt::Key_Delete, shift, xkb::del, {}, "Cancel");
        both("Escape", Qt::Key_Escape, none, xkb::escape, "\x1b", "CancelEntry");

        for (const auto& l : LetterKeys) {
            const QString latin = QChar::fromLatin1(l.latin);
            const QString small = latin.toLower();
            const int qtLatin = Qt::Key_A + (l.latin - 'A');
            both(latin, qtLatin, none, l.xkb, small, l.control());
            both("Shift+" + latin, qtLatin, shift, l.xkb, latin, l.control());
            both("Caps Lock " + latin, qtLatin, none, l.xkb, latin, l.control());
            both("Ctrl+" + latin, qtLatin, Qt::ControlModifier, l.xkb, {}, l.control());
            both("Russian " + latin, l.cyrillicCapital, none, l.xkb, QString(QChar(l.cyrillicSmall)), l.control());
            both("Russian Shift+" + latin, l.cyrillicCapital, shift, l.xkb, QString(QChar(l.cyrillicCapital)),
                 l.control());
            // A sender that gives the key code of the small letter.
            row("small key code " + latin, l.latin - 'A' + 'a', none, 0, small, ScanCodes::Foreign, l.control());
            row("small key code Russian " + latin, l.cyrillicSmall, none, 0, {}, ScanCodes::Foreign, l.control());
        }

        // Latin layouts that move letters: the letter printed on the key counts.
        both("German Z (on the Y place)", Qt::Key_Z, none, xkb::y, "z", "Zx");
        both("German Y (on the Z place)", Qt::Key_Y, none, xkb::z, "y", "");
        both("French Z (on the W place)", Qt::Key_Z, none, xkb::w, "z", "Zx");
        both("French A (on the Q place)", Qt::Key_A, none, xkb::q, "a", "");
        both("French W (on the Z place)", Qt::Key_W, none, xkb::z, "w", "");

        // Keys outside the table, whatever the layout or modifier.
        for (int d = 0; d < 10; ++d) {
            const QString digit = QString::number(d);
            const quint32 scan = d == 0 ? xkb::row1 + 9 : xkb::row1 + d - 1;
            both("main-row " + digit, Qt::Key_0 + d, none, scan, digit, "");
        }
        both("main-row Shift+8 (*)", Qt::Key_Asterisk, shift, xkb::mainStar, "*", "");
        both("main-row -", Qt::Key_Minus, none, xkb::mainMinus, "-", "");
        both("main-row .", Qt::Key_Period, none, xkb::mainPeriod, ".", "");
        both("main-row /", Qt::Key_Slash, none, xkb::mainSlash, "/", "");
        both("Russian main-row . (on the / place)", Qt::Key_Period, none, xkb::mainSlash, ".", "");
        both("Russian main-row , (Shift on the / place)", Qt::Key_Comma, shift, xkb::mainSlash, ",", "");
        both("Space", Qt::Key_Space, none, xkb::space, " ", "");
        both("arrow left", Qt::Key_Left, none, xkb::left, {}, "");
        both("Home", Qt::Key_Home, none, xkb::home, {}, "");
        both("Return", Qt::Key_Return, none, xkb::returnKey, "\r", "");
        both("keypad Enter", Qt::Key_Enter, keypad, xkb::kpEnter, "\r", "");
        both("A", Qt::Key_A, none, xkb::a, "a", "");
        both("Russian Ф (on the A key)", u'Ф', none, xkb::a, "ф", "");
        both("Shift alone", Qt::Key_Shift, shift, 50, {}, "");

        // A virtual keyboard (wtype, an on-screen keyboard) puts the symbols it
        // sends on keycodes 9, 10, 11 ... of a keymap of its own, in the order
        // it needs them: the keycode names some key of a PC keyboard (9 is
        // Escape, 10 to 18 the main-row digits) or a key of the table that has
        // nothing to do with the symbol. The symbol counts.
        for (int d = 0; d < 10; ++d) {
            const QString digit = QString::number(d);
            const QByteArray number = "Number" + digit.toLatin1();
            row("virtual keypad " + digit + " on keycode " + QString::number(9 + d), Qt::Key_0 + d, keypad, 9 + d,
                digit, ScanCodes::Xkb, number.constData());
        }
        const auto virtualKey = [this](const QString& name, int key, Qt::KeyboardModifiers mods, quint32 scan,
                                       const QString& text, const char* control) {
            row("virtual " + name, key, mods, scan, text, ScanCodes::Xkb, control);
        };
        virtualKey("keypad 3 on the keypad 7 key", Qt::Key_3, keypad, xkb::kp[7], "3", "Number3");
        virtualKey("keypad + on the F key", Qt::Key_Plus, keypad, 41, "+", "Operator1");
        virtualKey("keypad / on the Delete key", Qt::Key_Slash, keypad, xkb::del, "/", "Operator0");
        virtualKey("keypad decimal, comma layout, on keycode 9", Qt::Key_Comma, keypad, 9, ",", "Decmal");
        virtualKey("keypad Home on keycode 10", Qt::Key_Home, keypad, 10, {}, "Number7");
        virtualKey("Delete on keycode 9", Qt::Key_Delete, none, 9, {}, "Cancel");
        virtualKey("Delete on the keypad 0 key", Qt::Key_Delete, none, xkb::kp[0], {}, "Cancel");
        virtualKey("Escape on the keypad 5 key", Qt::Key_Escape, none, xkb::kp[5], "\x1b", "CancelEntry");
        virtualKey("Russian Д on keycode 9", u'Д', none, 9, "д", "Lx");
        // From a letter key, a Cyrillic letter is taken by its place, as a
        // real keyboard under another Cyrillic layout sends it: the
        // Bulgarian layout types "А" on the D key.
        virtualKey("Russian В on the F key", u'В', none, 41, "в", "Fx");
        virtualKey("Bulgarian А on the D key", u'А', none, 40, "а", "Decibel");
        virtualKey("d on keycode 9", Qt::Key_D, none, 9, "d", "Decibel");
        // Symbols of keys outside the table press nothing on any keycode.
        virtualKey("main-row 7 on keycode 9", Qt::Key_7, none, 9, "7", "");
        virtualKey("main-row + on the keypad 7 key", Qt::Key_Plus, shift, xkb::kp[7], "+", "");
        virtualKey("main-row . on the keypad decimal key", Qt::Key_Period, none, xkb::kpDecimal, ".", "");
        virtualKey("Space on keycode 9", Qt::Key_Space, none, 9, " ", "");
        virtualKey("keypad Enter on keycode 9", Qt::Key_Enter, keypad, 9, "\r", "");
        wayland("virtual keypad 7 on keycode 9", Qt::Key_7, none, 9, keysym::kp[7], "7", "Number7");
        wayland("virtual keypad decimal, Num Lock off, on the F key", Qt::Key_Delete, none, 41, keysym::kpDelete, {},
                "Decmal");
        wayland("virtual Delete on keycode 9", Qt::Key_Delete, none, 9, keysym::del, {}, "Cancel");
        wayland("virtual main-row 7 on keycode 9", Qt::Key_7, none, 9, keysym::seven, "7", "");

        // A symbol that names no key leaves it to the keycode: a letter of
        // another script on a letter key, which has nothing else to go by.
        row("Greek Φ (on the F key)", u'Φ', none, 41, "φ", ScanCodes::Xkb, "Fx");
        row("Greek Φ, key code only", u'Φ', none, 0, "φ", ScanCodes::Foreign, "");
        // A Latin layout that puts a mark where QWERTY has a letter of the
        // table: Dvorak's ";" on the Z place is not Z, whose key is elsewhere.
        both("Dvorak ; (on the Z place)", Qt::Key_Semicolon, none, xkb::z, ";", "");

        // Scan codes that are not XKB keycodes are not read as such: Windows
        // gives keypad 7 the scan code 0x47 and the F key 0x21, which are F5
        // and P in XKB.
        row("keypad 7, foreign scan code", Qt::Key_7, keypad, 0x47, "7", ScanCodes::Foreign, "Number7");
        row("Russian F, foreign scan code", u'А', none, 0x21, "а", ScanCodes::Foreign, "Fx");
    }

    // Windows reads the virtual-key code, which names the key the same way
    // under every layout, and the scan code where Num Lock off makes the
    // keypad send the editing keys' codes.
    void pressesByVirtualKey_data() {
        keyColumns();

        for (int d = 0; d < 10; ++d) {
            const QString digit = QString::number(d);
            const QByteArray number = "Number" + digit.toLatin1();
            windows("keypad " + digit, Qt::Key_0 + d, keypad, win::kpScan[d], win::kpVk[d], digit, number.constData());
            windows("keypad " + digit + ", Num Lock off", numLockOff[d], keypad, win::kpScan[d], win::kpNumLockOffVk[d],
                    {}, number.constData());
            windows("keypad " + digit + ", Num Lock on, Shift", numLockOff[d], keypad | shift, win::kpScan[d],
                    win::kpNumLockOffVk[d], {}, number.constData());
            windows("main-row " + digit, Qt::Key_0 + d, none, d == 0 ? win::row1Scan + 9 : win::row1Scan + d - 1,
                    '0' + quint32(d), digit, "");
        }
        windows("keypad decimal", Qt::Key_Period, keypad, win::kpDecimalScan, win::vkDecimal, ".", "Decmal");
        windows("keypad decimal, comma locale", Qt::Key_Comma, keypad, win::kpDecimalScan, win::vkDecimal, ",",
                "Decmal");
        windows("keypad decimal, Num Lock off", Qt::Key_Delete, keypad, win::kpDecimalScan, win::vkDelete, {},
                "Decmal");
        windows("keypad separator, the second decimal key", Qt::Key_Period, keypad, 0x7e, win::vkSeparator, ".",
                "Decmal");
        windows("keypad *", Qt::Key_Asterisk, keypad, win::kpMultiplyScan, win::vkMultiply, "*", "Operator2");
        windows("keypad /", Qt::Key_Slash, keypad, win::kpDivideScan, win::vkDivide, "/", "Operator0");
        windows("keypad +", Qt::Key_Plus, keypad, win::kpAddScan, win::vkAdd, "+", "Operator1");
        windows("keypad -", Qt::Key_Minus, keypad, win::kpSubtractScan, win::vkSubtract, "-", "Operator3");
        windows("keypad Enter", Qt::Key_Enter, keypad, win::kpEnterScan, win::vkReturn, "\r", "");
        windows("Delete", Qt::Key_Delete, none, win::deleteScan, win::vkDelete, {}, "Cancel");
        windows("Shift+Delete", Qt::Key_Delete, shift, win::deleteScan, win::vkDelete, {}, "Cancel");
        windows("Delete without a scan code", Qt::Key_Delete, none, 0, win::vkDelete, {}, "Cancel");
        windows("Escape", Qt::Key_Escape, none, win::escapeScan, win::vkEscape, "\x1b", "CancelEntry");

        for (const auto& l : LetterKeys) {
            const QString latin = QChar::fromLatin1(l.latin);
            const QString small = latin.toLower();
            const int qtLatin = Qt::Key_A + (l.latin - 'A');
            windows(latin, qtLatin, none, l.windowsScan, quint32(l.latin), small, l.control());
            windows("Ctrl+" + latin, qtLatin, Qt::ControlModifier, l.windowsScan, quint32(l.latin), {}, l.control());
            windows("Russian " + latin, l.cyrillicCapital, none, l.windowsScan, quint32(l.latin),
                    QString(QChar(l.cyrillicSmall)), l.control());
            windows("Russian Shift+" + latin, l.cyrillicCapital, shift, l.windowsScan, quint32(l.latin),
                    QString(QChar(l.cyrillicCapital)), l.control());
        }
        // Other layouts of another script: the virtual key is the key's place,
        // where the Cyrillic letter alone would name the Russian layout's key.
        windows("Bulgarian А (on the D key)", u'А', none, 0x20, 'D', "а", "Decibel");
        windows("Greek Φ (on the F key)", u'Φ', none, 0x21, 'F', "φ", "Fx");
        // A Latin layout that moves letters moves their virtual keys with them.
        windows("German Z (on the Y place)", Qt::Key_Z, none, 0x15, 'Z', "z", "Zx");
        windows("German Y (on the Z place)", Qt::Key_Y, none, 0x2c, 'Y', "y", "");

        // Keys outside the table.
        windows("main-row Shift+8 (*)", Qt::Key_Asterisk, shift, 0x09, '8', "*", "");
        windows("main-row +", Qt::Key_Plus, shift, 0x0d, win::vkOemPlus, "+", "");
        windows("main-row -", Qt::Key_Minus, none, 0x0c, win::vkOemMinus, "-", "");
        windows("main-row .", Qt::Key_Period, none, 0x34, win::vkOemPeriod, ".", "");
        windows("Home", Qt::Key_Home, none, win::homeScan, win::vkHome, {}, "");
        windows("Insert", Qt::Key_Insert, none, win::insertScan, win::vkInsert, {}, "");
        windows("Space", Qt::Key_Space, none, win::spaceScan, win::vkSpace, " ", "");
        windows("Return", Qt::Key_Return, none, win::returnScan, win::vkReturn, "\r", "");
        windows("A", Qt::Key_A, none, 0x1e, 'A', "a", "");
        windows("Russian Ф (on the A key)", u'Ф', none, 0x1e, 'A', "ф", "");

        // An event without a virtual key (synthesized, as by a test tool)
        // goes by its symbol, as on every platform.
        windows("synthesized keypad 7", Qt::Key_7, keypad, 0, 0, "7", "Number7");
        windows("synthesized keypad Home", Qt::Key_Home, keypad, 0, 0, {}, "Number7");
        windows("synthesized Russian Д", u'Д', none, 0, 0, "д", "Lx");
        windows("synthesized main-row 7", Qt::Key_7, none, 0, 0, "7", "");
    }

    void pressesByVirtualKey() { pressesByPhysicalKey(); }

    // The clipboard's keys on Windows, by virtual key as well: the Russian
    // layout's С and М keys are VK_C and VK_V; Insert is the editing block's,
    // whose scan code has the extended bit, never keypad 0 with Num Lock off.
    void clipboardKeysOnWindows_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<quint32>("vk");
        QTest::addColumn<QString>("expected");
        const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
        const auto shiftMods = Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << 0x2eu << quint32('C') << "copy";
        QTest::newRow("Ctrl+C, Russian layout") << int(u'С') << ctrl << 0x2eu << quint32('C') << "copy";
        QTest::newRow("Ctrl+C, Russian layout, control character") << 0x03 << ctrl << 0x2eu << quint32('C') << "copy";
        QTest::newRow("Ctrl+V, Russian layout, control character") << 0x16 << ctrl << 0x2fu << quint32('V') << "paste";
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << ctrl << 0x152u << 0x2du << "copy";
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shiftMods << 0x152u << 0x2du << "paste";
        QTest::newRow("Shift+keypad 0, Num Lock off")
            << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0x52u << 0x2du << "";
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ctrl << 0x26u << quint32('L') << "";
    }

    void clipboardKeysOnWindows() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(quint32, vk);
        QFETCH(QString, expected);
        const QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, vk, 0);
        const auto got = clipboardKey(event, ScanCodes::Windows);
        QCOMPARE(!got                         ? QString()
                 : *got == ClipboardKey::Copy ? QStringLiteral("copy")
                                              : QStringLiteral("paste"),
                 expected);
    }

    // The main keyboard's digits and marks by the character they type, for
    // the choice "Цифры основной клавиатуры". "table" is what the key table
    // presses, read first, so that a key it keeps (the keypad's) is never
    // taken by the character; "mainRow" what the character presses then.
    void mainRowKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ScanCodes>("codes");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("mainRow");
        const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
        const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
        auto add = [](const char* name, int key, Qt::KeyboardModifiers mods, quint32 scan, quint32 keysym,
                      const QString& text, ScanCodes codes, const char* table, const char* mainRow) {
            QTest::newRow(name) << key << mods << scan << keysym << text << codes << QString::fromLatin1(table)
                                << QString::fromLatin1(mainRow);
        };
        for (int d = 0; d < 10; ++d) {
            const QString digit = QString::number(d);
            const QByteArray number = "Number" + digit.toLatin1();
            const quint32 place = d == 0 ? 9 : quint32(d - 1);
            QTest::newRow(qPrintable("main " + digit + " (xkb)"))
                << Qt::Key_0 + d << Qt::KeyboardModifiers(none) << xkb::row1 + place << quint32(0x30 + d) << digit
                << ScanCodes::Xkb << QString() << QString::fromLatin1(number);
            QTest::newRow(qPrintable("main " + digit + " (Windows)"))
                << Qt::Key_0 + d << Qt::KeyboardModifiers(none) << win::row1Scan + place << quint32(0x30 + d) << digit
                << ScanCodes::Windows << QString() << QString::fromLatin1(number);
        }
        add("Shift+= is +", Qt::Key_Plus, shift, 21, 0x2b, "+", ScanCodes::Xkb, "", "Operator1");
        add("main -", Qt::Key_Minus, none, xkb::mainMinus, 0x2d, "-", ScanCodes::Xkb, "", "Operator3");
        add("Shift+8 is *", Qt::Key_Asterisk, shift, xkb::mainStar, 0x2a, "*", ScanCodes::Xkb, "", "Operator2");
        add("main /", Qt::Key_Slash, none, xkb::mainSlash, 0x2f, "/", ScanCodes::Xkb, "", "Operator0");
        add("main =", Qt::Key_Equal, none, 21, 0x3d, "=", ScanCodes::Xkb, "", "Operator4");
        add("main .", Qt::Key_Period, none, xkb::mainPeriod, 0x2e, ".", ScanCodes::Xkb, "", "Decmal");
        add("main ,", Qt::Key_Comma, none, 59, 0x2c, ",", ScanCodes::Xkb, "", "Decmal");
        // The Russian layout: "." and "," on the key that types "/" in the
        // Latin one, "/" on Shift+\, and "ю" where "." was.
        add("Russian .", Qt::Key_Period, none, xkb::mainSlash, 0x2e, ".", ScanCodes::Xkb, "", "Decmal");
        add("Russian Shift+. is ,", Qt::Key_Comma, shift, xkb::mainSlash, 0x2c, ",", ScanCodes::Xkb, "", "Decmal");
        add("Russian Shift+\\ is /", Qt::Key_Slash, shift, 51, 0x2f, "/", ScanCodes::Xkb, "", "Operator0");
        add("Russian ю", 0x42e, none, xkb::mainPeriod, 0x6c0, QStringLiteral("ю"), ScanCodes::Xkb, "", "");
        add("Russian Shift+7 is ?", Qt::Key_Question, shift, xkb::row1 + 6, 0x3f, "?", ScanCodes::Xkb, "", "");
        add("Russian . (Windows, VK_OEM_2)", Qt::Key_Period, none, 0x35, 0xbf, ".", ScanCodes::Windows, "", "Decmal");
        add("main . (Windows)", Qt::Key_Period, none, 0x34, win::vkOemPeriod, ".", ScanCodes::Windows, "", "Decmal");
        add("Shift+= is + (Windows)", Qt::Key_Plus, shift, 0x0d, win::vkOemPlus, "+", ScanCodes::Windows, "",
            "Operator1");
        // The keypad stays the key table's, with or without a character.
        add("keypad 7", Qt::Key_7, keypad, xkb::kp[7], keysym::kp[7], "7", ScanCodes::Xkb, "Number7", "Number7");
        add("keypad 7, Num Lock off", Qt::Key_Home, keypad, xkb::kp[7], keysym::kpNumLockOff[7], "", ScanCodes::Xkb,
            "Number7", "");
        add("keypad decimal under a comma layout", Qt::Key_Comma, keypad, xkb::kpDecimal, keysym::kpSeparator, ",",
            ScanCodes::Xkb, "Decmal", "Decmal");
        add("keypad -", Qt::Key_Minus, keypad, xkb::kpSubtract, keysym::kpSubtract, "-", ScanCodes::Xkb, "Operator3",
            "Operator3");
        // Shortcuts, letters and what is no single character press nothing.
        add("Ctrl+1", Qt::Key_1, ctrl, xkb::row1, 0x31, "1", ScanCodes::Xkb, "", "");
        add("Alt+2", Qt::Key_2, alt, xkb::row1 + 1, 0x32, "2", ScanCodes::Xkb, "", "");
        add("Ctrl+Alt+=", Qt::Key_Equal, ctrl | alt, 21, 0x3d, "=", ScanCodes::Xkb, "", "");
        add("Ctrl+- (Windows)", Qt::Key_Minus, ctrl, 0x0c, win::vkOemMinus, "-", ScanCodes::Windows, "", "");
        add("letter q", Qt::Key_Q, none, xkb::q, 0x71, "q", ScanCodes::Xkb, "", "");
        add("space", Qt::Key_Space, none, xkb::space, 0x20, " ", ScanCodes::Xkb, "", "");
        add("two characters at once", Qt::Key_unknown, none, 0, 0, "12", ScanCodes::Xkb, "", "");
        add("no text", Qt::Key_7, none, xkb::row1 + 6, 0x37, "", ScanCodes::Xkb, "", "");
    }

    void mainRowKeys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(quint32, keysym);
        QFETCH(QString, text);
        QFETCH(ScanCodes, codes);
        QFETCH(QString, table);
        QFETCH(QString, mainRow);

        const QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, keysym, 0, text);
        QCOMPARE(controlName(mappedKey(event, codes)), table);
        QCOMPARE(controlName(mainRowKey(event)), mainRow);
    }

    void pressesByPhysicalKey() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(quint32, keysym);
        QFETCH(QString, text);
        QFETCH(ScanCodes, codes);
        QFETCH(QString, control);

        const QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, keysym, 0, text);
        QCOMPARE(controlName(mappedKey(event, codes)), control);
    }
};

QTEST_GUILESS_MAIN(KeymapTest)
#include "keymap_test.moc"
