#pragma once
// The engine's entry points for the platform: the window's event pump turns
// each queued input into one of these calls; each builds a zebEvent in the
// coordinates of a target plane and hands it to the shell. Also the quit
// request, the message box and the sound manager's stop-all.

class VWindow;

// Button 0 is the left button, any other the right. Presses may be double
// clicks; a Control-click counts as a right-button press.
void ZEBHandleMouse(VWindow* window, int x, int y, int button, bool down);
// A move to a window point; dropped when the plane-local point is unchanged.
void ZEBHandleMouseMove(int x, int y);
// Key down (down), key up (up) or key press (neither).
void ZEBHandleKey(VWindow* window, char c, bool down, bool up);
// Editing keys by host character code.
void ZEBHandleSpecialKey(VWindow* window, char c, bool down, bool up);
void ZEBHandleMouseWheel(VWindow* window, int x, int y, int delta);
// The platform's own menu command: HandleMenuItemSelection(item, -1) on the
// current room.
void ZEBHandleMenuItemSelection(int item);
// Ignored while a modal plane is up, unless a dialog loop watches for it
// (ZEBWatchModalQuit): then the request is held for that loop to take.
void ZEBQuitRequested();
// A dialog that holds its caller in a loop of its own watches for quit
// requests while it runs (on, then off); nested watches count.
void ZEBWatchModalQuit(bool on);
// True once after a quit request was held for a watching loop.
bool ZEBTakeHeldQuit();
void ZEBQuitDemanded();
void ZEBHandleDroppedFile(const char* path);
void ZEBHandleCDReinserted();
bool ZEBCanToggleWindowMode();
const char* ZEBGetCDEjectedMessage();
const char* ZEBGetCDEjectedTitle();
void ZEBStopAllSounds();
// A modal box through the current room; 6 Yes, 7 No, 1 OK, 2 Cancel, and 0
// when there is no room to show it.
int ZEBMessageBox(const char* text, const char* caption, int flags);
int ZEBMessageBox(const char* text, const char* caption, int flags, int view);
int ZEBMessageBox(int unused, const char* text, const char* caption, unsigned int flags, int view);
// The Windows-1252 letter without its accent.
char ZEBRemoveAccentMarks(unsigned char c);

// Forgets the double-click and last-move state (tests).
void ResetEntryPointStateForTests();
