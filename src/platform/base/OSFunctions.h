#pragma once
// The Windows-style functions the rest of the program is written against
// (tick counts, key state, directory search, stricmp, itoa, backslash paths)
// and the platform's own file helpers: path conversion, opening a data file
// with a fall-back to the resource folder, file length, copy and existence.
//
// Paths handed in are Windows-style (".\data\x.tex"); they are converted
// before the host sees them. Reads look in the current (user-data) folder
// first and in the resource folder second; writes go to the current folder.
// A file name is looked up exactly first, then case-insensitively, folder by
// folder.

#include <cctype>  // before our char overloads of tolower/toupper, so std:: keeps only the C ones
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/base/Geometry.h"

// ---- Keyboard, mouse and cursor --------------------------------------------

// 0x8000 when the key with host key code `key` (0 to 127) is down, else 0.
int GetAsyncKeyState(int key);
int EscapeKeyDown();
int IsKeyDown(char key);
// Set by the input layer as keys go down and up; codes outside 0 to 127 are ignored.
void OSSetKeyState(int key, bool down);
void OSClearKeyStates();

// The mouse position in window coordinates, as the input layer last saw it.
sPOINT OSGetCursorPos();
void OSSetMousePosition(sPOINT position);  // for the input layer
// Window and screen coordinates are the same: these do nothing.
void OSSetCursorPos(sPOINT position);
void OSScreenToClient(sPOINT* point);
void OSClientToScreen(sPOINT* point);

// Whether this layer has hidden the cursor (0 or 1).
extern int gCursorHidden;
void OSShowCursor();
void OSHideCursor();
// The window layer installs the function that really shows or hides the
// pointer; without one only the flag changes.
void SetCursorVisibilityHandler(void (*handler)(bool visible));

bool OSIsApplicationInForeground();

// ---- Time ----------------------------------------------------------------

// Ticks of 1/60 s since process start, times 16: "milliseconds" that advance
// 960 a second. Wraps at 2^32.
uint32_t GetTickCount();
uint32_t timeGetTime();
// The double-click interval in GetTickCount units.
uint32_t OSGetDoubleClickTime();
// Does nothing: the frame limiter does the waiting.
void OSSleep(int ms);
// Stops in the debugger when one is attached; otherwise does nothing.
void OSDebugBreak();

// ---- Paths -----------------------------------------------------------------

// In place: trailing blanks removed, every backslash made "/". Returns `path`.
char* ConvertWinPathToOSSafePath(char* path);
std::string ConvertWinPathToOSSafePath(const std::string& path);

// Converts, then appends "/" unless the path ends in one; an empty path
// becomes "./". `size` is the buffer's size; nothing is appended without room.
char* ConvertWinPathToOSSafePathWithTerminatingSeperator(char* path, size_t size);
template <size_t N>
char* ConvertWinPathToOSSafePathWithTerminatingSeperator(char (&path)[N]) {
    return ConvertWinPathToOSSafePathWithTerminatingSeperator(path, N);
}

// Converts, then puts the resource folder in front. A result that does not
// fit leaves the converted path.
char* ConvertPathToCoreDataPath(char* path, size_t size);
template <size_t N>
char* ConvertPathToCoreDataPath(char (&path)[N]) {
    return ConvertPathToCoreDataPath(path, N);
}

// Replaces `path` by the host path a read would use: the current folder's
// file when it exists, else the resource folder's. A result that does not fit
// leaves the converted path.
char* ConvertPathToReadOnlyDataPath(char* path, size_t size);
template <size_t N>
char* ConvertPathToReadOnlyDataPath(char (&path)[N]) {
    return ConvertPathToReadOnlyDataPath(path, N);
}

// Looks `path` (a host path, relative to the current folder or absolute) up
// exactly, then folder by folder case-insensitively (A to Z). True when it
// exists; `resolved` is then its real spelling. When it does not exist,
// `resolved` holds the existing leading folders in their real spelling and
// the rest as given, which is where a new file of that name belongs.
bool ResolvePathCaseInsensitive(const std::string& path, std::string& resolved);

// ---- Files -----------------------------------------------------------------

// Opens a data file. Modes starting with "r" and without "w" read from the
// current folder, else from the resource folder; other modes open in the
// current folder only. `pathResult` receives the host path last tried.
// Directories do not open.
FILE* OSFileOpen(const char* path, const char* mode, std::string& pathResult);
FILE* OSFileOpen(const char* path, const char* mode);

// Opens a host path for reading without ever waiting on it: the file is
// opened non-blocking and checked to be a plain file before anything is
// read, so a named pipe, a device or a folder in a file's place never opens
// and never holds the program up. Null with errno ENOENT when nothing is
// there, EISDIR for a folder, EINVAL for anything else that is no plain file
// (a link to nothing among them).
FILE* OSOpenPlainFile(const std::string& hostPath, const char* mode = "rb");
// Whether something is at the host path that is not a plain file (a folder,
// a named pipe, a device, a link to nothing); a missing path is not.
bool OSIsNotAPlainFile(const std::string& hostPath);

// Length in bytes; the stream position is kept. -1 on error.
long OSFileLength(FILE* file);
// Length of the file a read would open; -1 when it does not open.
long OSFileLength(const char* path);
bool OSFileExists(const char* path);

// Copies `from` (read as OSFileOpen reads) to `to` in the current folder
// through a temporary file, so a failed copy leaves `to` as it was. With
// `noOverwrite` an existing destination makes the copy fail. 1 or 0.
int OSCopyFile(const char* from, const char* to, bool noOverwrite);

// Creates a folder (0755); 0 on success, else -1.
int _mkdir(const char* path);
// Removes a folder and everything in it. Symbolic links are removed
// themselves, never followed. The result of removing the folder itself.
int _rmdir(const char* path);

// ---- Directory search --------------------------------------------------------

struct _finddata_t {
    uint32_t attrib;  // 16 for a folder, else 0
    int32_t size;     // file length, -1 when the entry does not open for reading
    char name[260];
};

enum { _A_SUBDIR = 16 };

// Starts a search for "folder/pattern" (the folder must be named; "./" for
// the current one). Returns a handle with the first match filled in, or -1.
long _findfirst(const char* pattern, _finddata_t* data);
// 0 with the next match filled in, or -1 when none is left.
int _findnext(long handle, _finddata_t* data);
// Ends a search; 0 and -1 are ignored.
int _findclose(long handle);

// Case-sensitive match of a name against "*" and "?": a star skips up to the
// first occurrence of the character after it, with no backtracking; a final
// star matches any non-empty rest. 0 when either argument is null.
int _WildCardMatch(const char* name, const char* pattern);

// ---- Strings -----------------------------------------------------------------

// -1, 0 or 1; A to Z compare without case; other bytes compare as signed
// values, so 0x80 to 0xFF order before ASCII; a proper prefix orders first;
// a null argument gives 0.
int stricmp(const char* a, const char* b);
char* strlwr(char* s);
char* strupr(char* s);
// ASCII-only case mapping.
char tolower(char c);
char toupper(char c);
// Overwrites every character of `s` up to its terminator with `c`.
char* strset(char* s, char c);
// Writes `value` in decimal (the radix is ignored); `buf` needs 12 bytes.
char* itoa(int value, char* buf, int radix);

// ---- Launching -------------------------------------------------------------

// Does nothing; 0.
int OSLaunchBrowser(const char* url);
// Opens a document with the desktop's default handler (xdg-open, started
// directly, never through a shell). 1 when it started, else 0.
int OSLaunchExecutable(const char* path);
// Opens the help file named in sysInfo; the topic does not select a page.
// A handler installed by a higher layer takes the request instead.
void ShowHelpTopic(int topic);
using HelpTopicHandler = void (*)(int topic);
// Null restores the default.
void SetHelpTopicHandler(HelpTopicHandler handler);
