#pragma once
// Every looked-up text passes these escapes before it is shown: "~" alone is
// the empty text, '^' a space, '|' a line break, "%p" and "%P" the short and
// full application names, "%g" the current game's name, "%k", "%r" and "%t"
// the copyright, registered and trade-mark signs.

// Size of each of the three work buffers the rewritten texts live in.
constexpr int kEscapeBufferSize = 2048;

// Returns `text` itself when nothing was rewritten; otherwise one of three
// work buffers used in turn, so a result stays valid until three more texts
// have been rewritten. The application names come from the system
// information; `currentGameName` may be null (then "%g" gives nothing).
const char* InternalMassageLocalString(const char* text, const char* currentGameName);

// The string identifier naming a menu hot key (1 Return with the command
// key, 8, 13, 27, 32); null for any other code, meaning the empty text.
const char* GetHotKeyStringID(int keyCode);
