#pragma once
// The host wrapper's own texts (not the game's string tables): the native
// quit alert and the game window's title.

// The text of `key`, or "" for a key the wrapper does not know.
const char* AppWrapperString(const char* key);
