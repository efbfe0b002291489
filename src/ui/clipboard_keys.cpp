// SPDX-License-Identifier: MIT
#include "clipboard_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "keymap.h"

namespace {

// XKB keycodes of the C, V and Insert keys on a PC keyboard.
constexpr quint32 XkbC = 54, XkbV = 55, XkbInsert = 118;

bool isKey(const QKeyEvent& event, int latin, char16_t cyrillic, quint32 xkb) {
    if (event.key() == latin || event.key() == cyrillic) return true;
    return platformScanCodes() == ScanCodes::Xkb && event.nativeScanCode() == xkb;
}

bool isEditingInsert(const QKeyEvent& event) {
    if (event.modifiers() & Qt::KeypadModifier) return false;
    if (event.key() == Qt::Key_Insert) return true;
    return platformScanCodes() == ScanCodes::Xkb && event.nativeScanCode() == XkbInsert;
}

}  // namespace

std::optional<ClipboardKey> clipboardKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        if (isKey(event, Qt::Key_C, u'С', XkbC) || isEditingInsert(event)) return ClipboardKey::Copy;
        if (isKey(event, Qt::Key_V, u'М', XkbV)) return ClipboardKey::Paste;
    }
    if (mods == Qt::ShiftModifier && isEditingInsert(event)) return ClipboardKey::Paste;
    // The keyboards' own Copy and Paste keys.
    if (event.key() == Qt::Key_Copy) return ClipboardKey::Copy;
    if (event.key() == Qt::Key_Paste) return ClipboardKey::Paste;
    return std::nullopt;
}

bool isShortcutChord(const QKeyEvent& event) {
    if (!(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
    const auto key = mappedKey(event);
    return key && (isQuantity(*key) || *key == Key::Decibel);
}
