#pragma once
// Every looked-up text passes these escapes before it is shown: "~" alone is
// the empty text, '^' a space, '|' a line break, "%p" and "%P" the short and
// full application names, "%g" the current game's name, "%k", "%r" and "%t"
// the copyright, registered and trade-mark signs.

// Returns `text` itself when nothing was rewritten; otherwise the whole
// rewritten text, kept for the rest of the run (each distinct text once),
// so a caller may hold it as long as it likes. The application names come
// from the system information; `currentGameName` may be null (then "%g"
// gives nothing).
const char* InternalMassageLocalString(const char* text, const char* currentGameName);

// The string identifier naming a menu hot key (1 Return with the command
// key, 8, 13, 27, 32); null for any other code, meaning the empty text.
const char* GetHotKeyStringID(int keyCode);
