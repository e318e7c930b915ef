#pragma once
// The event pump's key table: from the key and character fields of a key
// entry to the engine's 8-bit key code.

#include "platform/app/EventEntry.h"

// Editing keys get the engine's codes (arrows 1-4, Home 5, End 6, Page Up 7,
// Page Down 8, F1-F12 9-20, keypad Enter 13, both Deletes 22); any other key
// gives its typed character as a signed byte when that is 128 or less.
// False (no engine call) for a typed character above 128, which covers the
// modifier pseudo-keys.
bool MapKeyEntry(const EventEntry& entry, char* code);

// Ctrl+Enter (either Enter key), the full-screen key the Options menu names:
// the pump turns it into the full-screen command instead of a key.
bool IsFullScreenKey(const EventEntry& entry);
