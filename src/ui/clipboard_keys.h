// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "ui/keymap.h"

class QKeyEvent;

// The clipboard's keys, as in every desktop program: Ctrl+C and Ctrl+Insert
// copy, Ctrl+V and Shift+Insert paste. They come before the key table, which
// would take Ctrl+C for the capacitance key. C and V are read by their place
// as well, so the Russian layout (where they type "С" and "М") copies and
// pastes too; Insert is the editing block's, never keypad 0 with Num Lock off.
enum class ClipboardKey { Copy, Paste };

std::optional<ClipboardKey> clipboardKey(const QKeyEvent& event, ScanCodes scanCodes);
// As read on the running platform.
std::optional<ClipboardKey> clipboardKey(const QKeyEvent& event);

// A letter with Ctrl or Alt held is a shortcut, not the letter: it presses no key.
bool isShortcutChord(const QKeyEvent& event);

// The Menu key and Shift+F10 open the focused control's context menu.
bool isMenuKey(const QKeyEvent& event);

// Ctrl+H opens the journal of results, by the H key's place as well, as
// Ctrl+C and Ctrl+V go by theirs.
bool isJournalKey(const QKeyEvent& event, ScanCodes scanCodes);
bool isJournalKey(const QKeyEvent& event);
