// SPDX-License-Identifier: MIT
#include "ui/clipboard_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "ui/keymap.h"

namespace {

// Windows' virtual-key codes of the same keys, which follow the place under
// a layout of another script; Insert's scan code has the extended bit on the
// editing block only, not on keypad 0 with Num Lock off.
constexpr quint32 VkC = 'C', VkV = 'V', VkH = 'H', VkInsert = 0x2d, WindowsExtended = 0x100;
constexpr quint32 XkbKeycodeH = 43;

// True when Qt reports the Latin or the Cyrillic letter; otherwise the key's place decides: the
// virtual-key code on Windows, the native scan code under xkb, and neither elsewhere.
bool isKey(const QKeyEvent& event, ScanCodes codes, int latin, char16_t cyrillic, quint32 xkb, quint32 vk) {
    if (event.key() == latin || event.key() == cyrillic) return true;
    if (codes == ScanCodes::Windows) return event.nativeVirtualKey() == vk;
    return codes == ScanCodes::Xkb && event.nativeScanCode() == xkb;
}

// A keypad key never counts, which rules out keypad 0 with Num Lock off. On Windows a nonzero
// virtual-key code decides alone and needs the extended bit, unless the scan code is 0; with no
// code, Qt's key and then the xkb scan code are tried.
bool isEditingInsert(const QKeyEvent& event, ScanCodes codes) {
    if (event.modifiers() & Qt::KeypadModifier) return false;
    if (codes == ScanCodes::Windows && event.nativeVirtualKey() != 0)
        return event.nativeVirtualKey() == VkInsert &&
               (event.nativeScanCode() == 0 || (event.nativeScanCode() & WindowsExtended));
    if (event.key() == Qt::Key_Insert) return true;
    return codes == ScanCodes::Xkb && event.nativeScanCode() == XkbKeycodeInsert;
}

}  // namespace

std::optional<ClipboardKey> clipboardKey(const QKeyEvent& event, ScanCodes codes) {
    // The keypad flag is dropped so that the checks below are exact equalities: Ctrl+Shift+C has
    // Ctrl|Shift, matches neither branch, and gives nothing unless the key is Copy or Paste
    // itself.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        if (isKey(event, codes, Qt::Key_C, u'С', XkbKeycodeC, VkC) || isEditingInsert(event, codes))
            return ClipboardKey::Copy;
        if (isKey(event, codes, Qt::Key_V, u'М', XkbKeycodeV, VkV)) return ClipboardKey::Paste;
    }
    if (mods == Qt::ShiftModifier && isEditingInsert(event, codes)) return ClipboardKey::Paste;
    // The keyboards' own Copy and Paste keys.
    if (event.key() == Qt::Key_Copy) return ClipboardKey::Copy;
    if (event.key() == Qt::Key_Paste) return ClipboardKey::Paste;
    return std::nullopt;
}

std::optional<ClipboardKey> clipboardKey(const QKeyEvent& event) { return clipboardKey(event, platformScanCodes()); }

// Ctrl, Alt or Meta with any other modifiers counts, but only a mapped quantity key or the decibel
// key makes a chord; other mapped keys return false.
bool isShortcutChord(const QKeyEvent& event) {
    if (!(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
    const auto key = mappedKey(event);
    return key && (isQuantity(*key) || *key == Key::Decibel);
}

bool isMenuKey(const QKeyEvent& event) {
    // Menu must come alone and F10 with Shift alone; Ctrl+Shift+F10 opens nothing.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

bool isJournalKey(const QKeyEvent& event, ScanCodes codes) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::ControlModifier && isKey(event, codes, Qt::Key_H, u'Р', XkbKeycodeH, VkH);
}

bool isJournalKey(const QKeyEvent& event) { return isJournalKey(event, platformScanCodes()); }
