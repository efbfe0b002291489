// SPDX-License-Identifier: MIT
#include "ui/keymap.h"

#include <QChar>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

template <typename Code>
struct Row {
    Code code;
    Key key;
};

template <typename Code, std::size_t N>
std::optional<Key> find(const Row<Code> (&rows)[N], Code code) {
    for (const auto& row : rows)
        if (row.code == code) return row.key;
    return std::nullopt;
}

// The nine Letters, by the Latin letter and by the Cyrillic letter that the
// Russian layout puts on the same key.
struct Letter {
    char32_t latin;
    char32_t cyrillic;
    Key key;
};

// clang-format off
constexpr Letter Letters[] = {
    {U'F', U'А', Key::F},  {U'C', U'С', Key::C}, {U'L', U'Д', Key::L},
    {U'Z', U'Я', Key::Z},  {U'I', U'Ш', Key::I}, {U'P', U'З', Key::P},
    {U'U', U'Г', Key::U},  {U'R', U'К', Key::R}, {U'D', U'В', Key::Decibel},
};
// clang-format on

// XKB keycodes of the keys in the table: the evdev codes of the kernel's
// input layer plus 8, the same on every PC keyboard and every layout.
// clang-format off
constexpr Row<quint32> XkbKeys[] = {
    {90, Key::Digit0},    {87, Key::Digit1}, {88, Key::Digit2},   {89, Key::Digit3},
    {83, Key::Digit4},    {84, Key::Digit5}, {85, Key::Digit6},   {79, Key::Digit7},
    {80, Key::Digit8},    {81, Key::Digit9}, {91, Key::Point},    {63, Key::Multiply},
    {106, Key::Divide},   {86, Key::Add},    {82, Key::Subtract}, {119, Key::Cancel},
    {9, Key::CancelEntry},
    {41, Key::F},         {XkbKeycodeC, Key::C},      {46, Key::L},        {52, Key::Z},
    {31, Key::I},         {33, Key::P},      {30, Key::U},        {27, Key::R},
    {40, Key::Decibel},
    // The second keypad decimal key of some keyboards (the Brazilian keypad
    // has both a comma and a point), which XKB calls the keypad point.
    {129, Key::Point},
};
// clang-format on

// Windows' virtual-key codes of the keys in the table. The Letters' codes
// are their Latin capitals on every layout, so the Russian layout's "Д" key
// is VK_L.
// clang-format off
constexpr Row<quint32> WindowsKeys[] = {
    {0x60, Key::Digit0},   {0x61, Key::Digit1}, {0x62, Key::Digit2},   {0x63, Key::Digit3},
    {0x64, Key::Digit4},   {0x65, Key::Digit5}, {0x66, Key::Digit6},   {0x67, Key::Digit7},
    {0x68, Key::Digit8},   {0x69, Key::Digit9}, {0x6e, Key::Point},    {0x6a, Key::Multiply},
    {0x6f, Key::Divide},   {0x6b, Key::Add},    {0x6d, Key::Subtract}, {0x1b, Key::CancelEntry},
    {'F', Key::F},         {'C', Key::C},       {'L', Key::L},         {'Z', Key::Z},
    {'I', Key::I},         {'P', Key::P},       {'U', Key::U},         {'R', Key::R},
    {'D', Key::Decibel},
    // VK_SEPARATOR: the second decimal key of the Brazilian keypad.
    {0x6c, Key::Point},
};

// With Num Lock off the keypad sends the codes of the editing keys (VK_HOME
// for keypad 7, VK_DELETE for the decimal key); its own scan codes, which
// lack the extended bit, say which keypad key it was.
constexpr Row<quint32> WindowsKeypadScanCodes[] = {
    {0x52, Key::Digit0}, {0x4f, Key::Digit1}, {0x50, Key::Digit2}, {0x51, Key::Digit3},
    {0x4b, Key::Digit4}, {0x4c, Key::Digit5}, {0x4d, Key::Digit6}, {0x47, Key::Digit7},
    {0x48, Key::Digit8}, {0x49, Key::Digit9}, {0x53, Key::Point},
};
// clang-format on

constexpr quint32 VkDelete = 0x2e, WindowsExtended = 0x100;

bool isWindowsEditingKey(quint32 vk) {
    // VK_CLEAR (keypad 5), VK_PRIOR ... VK_DOWN, VK_INSERT, VK_DELETE.
    return vk == 0x0c || (vk >= 0x21 && vk <= 0x28) || vk == 0x2d || vk == VkDelete;
}

std::optional<Key> byVirtualKey(quint32 vk, quint32 scanCode) {
    if (isWindowsEditingKey(vk)) {
        if (!(scanCode & WindowsExtended))
            if (const auto key = find(WindowsKeypadScanCodes, scanCode)) return key;
        return vk == VkDelete ? std::optional(Key::Cancel) : std::nullopt;
    }
    return find(WindowsKeys, vk);
}

// Keypad keys by Qt's key code, with Num Lock on and off. Keypad 5 with Num
// Lock off is "Begin", which Qt calls Clear.
// clang-format off
constexpr Row<int> KeypadKeys[] = {
    {Qt::Key_0, Key::Digit0},        {Qt::Key_Insert, Key::Digit0},
    {Qt::Key_1, Key::Digit1},        {Qt::Key_End, Key::Digit1},
    {Qt::Key_2, Key::Digit2},        {Qt::Key_Down, Key::Digit2},
    {Qt::Key_3, Key::Digit3},        {Qt::Key_PageDown, Key::Digit3},
    {Qt::Key_4, Key::Digit4},        {Qt::Key_Left, Key::Digit4},
    {Qt::Key_5, Key::Digit5},        {Qt::Key_Clear, Key::Digit5},
    {Qt::Key_6, Key::Digit6},        {Qt::Key_Right, Key::Digit6},
    {Qt::Key_7, Key::Digit7},        {Qt::Key_Home, Key::Digit7},
    {Qt::Key_8, Key::Digit8},        {Qt::Key_Up, Key::Digit8},
    {Qt::Key_9, Key::Digit9},        {Qt::Key_PageUp, Key::Digit9},
    {Qt::Key_Period, Key::Point},    {Qt::Key_Comma, Key::Point},
    {Qt::Key_Delete, Key::Point},
    {Qt::Key_Asterisk, Key::Multiply}, {Qt::Key_Slash, Key::Divide},
    {Qt::Key_Plus, Key::Add},        {Qt::Key_Minus, Key::Subtract},
};
// clang-format on

// Qt gives Letters as capitals, but a synthesized event may carry a small one.
char32_t capital(int key) {
    if (key <= 0 || key > 0x10FFFF) return 0;
    return QChar::toUpper(static_cast<char32_t>(key));
}

bool isLatinLetter(char32_t c) { return c >= U'A' && c <= U'Z'; }

std::optional<Key> byLatinLetter(char32_t c) {
    for (const auto& l : Letters)
        if (l.latin == c) return l.key;
    return std::nullopt;
}

// Digits, punctuation and the space bar of the main keyboard: a symbol that
// only a key outside the table types, whatever the layout.
bool isMainKeyboardSymbol(int key) { return key >= 0x20 && key < 0x7f && !isLatinLetter(capital(key)); }

// What a symbol says of the key that typed it.
struct Named {
    bool namesKey = false;   // the symbol belongs to one key only
    std::optional<Key> key;  // the button that key presses, none outside the table
};

// The keypad's XKB keysyms, KP_Space to KP_Equal. Qt on Wayland gives a
// keypad key no keypad modifier, only its keysym as the native virtual key.
constexpr quint32 KeypadKeysymFirst = 0xff80, KeypadKeysymLast = 0xffbd;

bool onKeypad(const QKeyEvent& event, ScanCodes scanCodes) {
    if (event.modifiers() & Qt::KeypadModifier) return true;
    const quint32 keysym = event.nativeVirtualKey();
    return scanCodes == ScanCodes::Xkb && keysym >= KeypadKeysymFirst && keysym <= KeypadKeysymLast;
}

// The XKB keycodes of the main block's rows, from the digit row to the
// bottom row: every letter of a real keyboard's layout comes from there.
bool inLetterBlock(quint32 keycode) { return keycode >= 10 && keycode <= 61; }

// The key a symbol names by itself, whichever key sent it: a keypad symbol
// its keypad key, in both Num Lock states; Delete and Escape their keys; the
// Cyrillic letter of a key in the Russian layout that key; a digit or mark of
// the main keyboard a key outside the table. A letter of another script, or a
// key Qt has no code for, names no key.
Named bySymbol(const QKeyEvent& event, ScanCodes scanCodes) {
    const int key = event.key();
    if (onKeypad(event, scanCodes)) return {true, find(KeypadKeys, key)};
    if (key == Qt::Key_Delete) return {true, Key::Cancel};
    if (key == Qt::Key_Escape) return {true, Key::CancelEntry};
    // A Cyrillic letter from a key of the letter block is left to the key's
    // place: the Bulgarian layout puts "А" on the D key, where the Russian
    // has "В". From anywhere else (a virtual keyboard's keycode 9, Escape's
    // place) the letter says which key the Russian layout types it on.
    const char32_t c = capital(key);
    if (!(scanCodes == ScanCodes::Xkb && inLetterBlock(event.nativeScanCode())))
        for (const auto& l : Letters)
            if (l.cyrillic == c) return {true, l.key};
    return {isMainKeyboardSymbol(key), std::nullopt};
}

}  // namespace

ScanCodes platformScanCodes() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) return ScanCodes::Xkb;
    if (platform == QLatin1String("windows")) return ScanCodes::Windows;
    return ScanCodes::Foreign;
}

std::optional<Key> mappedKey(const QKeyEvent& event, ScanCodes scanCodes) {
    if (const char32_t c = capital(event.key()); isLatinLetter(c)) return byLatinLetter(c);
    if (scanCodes == ScanCodes::Windows && event.nativeVirtualKey() != 0)
        return byVirtualKey(event.nativeVirtualKey(), event.nativeScanCode());
    if (const Named named = bySymbol(event, scanCodes); named.namesKey) return named.key;
    if (scanCodes == ScanCodes::Xkb && event.nativeScanCode() != 0) return find(XkbKeys, event.nativeScanCode());
    return std::nullopt;
}

std::optional<Key> mappedKey(const QKeyEvent& event) { return mappedKey(event, platformScanCodes()); }

std::optional<Key> mainRowKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    const QString text = event.text();
    if (text.size() != 1) return std::nullopt;
    const char16_t c = text.at(0).unicode();
    if (c >= u'0' && c <= u'9') return digitKey(c - u'0');
    switch (c) {
    case u'+': return Key::Add;
    case u'-': return Key::Subtract;
    case u'*': return Key::Multiply;
    case u'/': return Key::Divide;
    case u'=': return Key::Equals;
    case u'.':
    case u',': return Key::Point;
    default: return std::nullopt;
    }
}
