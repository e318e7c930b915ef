/*
 * Supplies Windows-style calls for input state, time, paths, files, folder searches, strings and
 * program launching on top of Linux. Keys and mouse position pass through atomics that one side
 * sets and the other polls. Opening a file takes a fixed route: backslashes become slashes,
 * ResolvePathCaseInsensitive finds the real spelling with the help of kept folder listings, and
 * only then is the file opened. OSFileOpen is the centre of this, and the length, existence, copy
 * and read-only path functions build on it. A folder search lives in a heap record from _findfirst
 * until _findclose.
 */
#include "platform/base/OSFunctions.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/Clock.h"
#include "platform/base/DebugLog.h"
#include "platform/base/Paths.h"
#include "platform/base/SysInfo.h"

// _findfirst returns the address of its FindRecord as the handle and RecordOf casts it back; with
// a long shorter than a pointer the address would be cut.
static_assert(sizeof(long) == sizeof(void*), "find handles carry an address in a long");

// ---- Keyboard, mouse and cursor --------------------------------------------

namespace {
// Valid keys are 0 to 127. Others read as up and are ignored when set.
constexpr int kKeyCount = 128;
// Written by the input layer on the main thread, read on the game thread.
std::atomic<bool> keyDown[kKeyCount];
// The two coordinates are stored one after the other, so a reader may see a new x with the old y.
std::atomic<int32_t> mouseX{0};
std::atomic<int32_t> mouseY{0};
// Null until a handler is set; showing and hiding then only change gCursorHidden.
void (*cursorVisibilityHandler)(bool) = nullptr;
}  // namespace

// A flag, not a counter: one OSShowCursor undoes however many hides came before it.
int gCursorHidden = 0;

int GetAsyncKeyState(int key) {
    if (key < 0 || key >= kKeyCount) return 0;
    // The high bit means "down", as in the Windows call of this name. The low bit is not used, so
    // the result is 0 or 0x8000.
    return keyDown[key].load(std::memory_order_relaxed) ? 0x8000 : 0;
}

int EscapeKeyDown() { return GetAsyncKeyState(45) ? 1 : 0; }

// A char beyond ASCII arrives as a negative number or as 128 and more, depending on the platform's
// char; the range check in GetAsyncKeyState turns down both.
int IsKeyDown(char key) { return GetAsyncKeyState(key) ? 1 : 0; }

void OSSetKeyState(int key, bool down) {
    if (key < 0 || key >= kKeyCount) return;
    keyDown[key].store(down, std::memory_order_relaxed);
}

void OSClearKeyStates() {
    for (auto& k : keyDown) k.store(false, std::memory_order_relaxed);
}

sPOINT OSGetCursorPos() {
    sPOINT p;
    p.x = mouseX.load(std::memory_order_relaxed);
    p.y = mouseY.load(std::memory_order_relaxed);
    return p;
}

void OSSetMousePosition(sPOINT position) {
    mouseX.store(position.x, std::memory_order_relaxed);
    mouseY.store(position.y, std::memory_order_relaxed);
}

void OSSetCursorPos(sPOINT) {}
void OSScreenToClient(sPOINT*) {}
void OSClientToScreen(sPOINT*) {}

void SetCursorVisibilityHandler(void (*handler)(bool visible)) { cursorVisibilityHandler = handler; }

void OSShowCursor() {
    if (cursorVisibilityHandler) cursorVisibilityHandler(true);
    gCursorHidden = 0;
}

void OSHideCursor() {
    if (gCursorHidden) return;
    if (cursorVisibilityHandler) cursorVisibilityHandler(false);
    gCursorHidden = 1;
}

bool OSIsApplicationInForeground() { return true; }

// ---- Time ----------------------------------------------------------------

uint32_t GetTickCount() {
    // Time moves in whole sixtieths of a second, each counted as 16, so a full second adds 960 and
    // not 1000: 500000 microseconds are 30 ticks and return 480. Multiplying before dividing keeps
    // the fraction of a second. The 32-bit result wraps after about 51 days, so compare times by
    // their unsigned difference.
    uint64_t ticks = TheClock().Microseconds() * 60 / 1000000;
    return static_cast<uint32_t>(ticks * 16);
}

uint32_t timeGetTime() { return GetTickCount(); }

uint32_t OSGetDoubleClickTime() {
    constexpr uint32_t kDoubleClickTicks = 30;  // half a second, the usual desktop default
    // Uses the same 16 per tick as GetTickCount, so the 480 returned here can be compared directly
    // with differences of its values.
    return kDoubleClickTicks * 16;
}

void OSSleep(int) {}

namespace {
bool DebuggerAttached() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return false;
    char line[256];
    bool attached = false;
    while (std::fgets(line, sizeof line, status)) {
        // The kernel reports the process id of the tracer here, and 0 when there is none.
        if (std::strncmp(line, "TracerPid:", 10) == 0) {
            attached = std::atoi(line + 10) != 0;
            break;
        }
    }
    std::fclose(status);
    return attached;
}
}  // namespace

void OSDebugBreak() {
    // With no debugger to catch it, SIGTRAP would by default end the process.
    if (DebuggerAttached()) std::raise(SIGTRAP);
}

// ---- Paths -----------------------------------------------------------------

namespace {

// Copies `text` into `out` when it fits; false (and `out` untouched) otherwise.
bool CopyIfFits(char* out, size_t size, const std::string& text) {
    // The terminator counts too: a text of 4 characters needs a size of 5.
    if (!out || text.size() + 1 > size) return false;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string FoldedName(const char* name) {
    std::string folded = name;
    for (char& c : folded) c = tolower(c);
    return folded;
}

// A folder's names by their spelling without case (the smallest name where
// several fold alike, so the choice does not depend on listing order), kept
// while the folder is unchanged: adding, removing or renaming an entry moves
// its modification time. A listing is kept only when that time is before the
// file system's clock tick at the listing, so a change made later, even in
// the same tick, gives the folder another time.
struct FolderListing {
    timespec modified{};
    std::unordered_map<std::string, std::string> names;
};

bool Before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool ListFolder(const std::string& path, FolderListing& listing) {
    DIR* dir = opendir(path.c_str());
    if (!dir) return false;
    while (dirent* entry = readdir(dir)) {
        // A name seen for the first time gets an empty string here, which the next line takes as
        // "nothing kept yet". For "data" and "Data" the kept name is "Data", since "D" sorts
        // before "d" in bytes.
        std::string& kept = listing.names[FoldedName(entry->d_name)];
        if (kept.empty() || std::strcmp(entry->d_name, kept.c_str()) < 0) kept = entry->d_name;
    }
    closedir(dir);
    return true;
}

// Guards listings. FindEntryNoCase holds it while it reads a folder as well, so two threads do not
// list the same folder side by side.
std::mutex listingsLock;
// By device and inode: "./", "." and ".//" are one folder.
std::map<std::pair<dev_t, ino_t>, FolderListing> listings;

// The entry of `folder` whose name equals `name` without case.
bool FindEntryNoCase(const std::string& folder, const std::string& name, std::string& found) {
    const std::string path = folder.empty() ? "." : folder;
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    const std::string key = FoldedName(name.c_str());
    const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
    std::lock_guard<std::mutex> hold(listingsLock);
    auto kept = listings.find(id);
    // Tests for a different time, not a later one, so a folder whose time was set back is listed
    // again too.
    if (kept != listings.end() && (kept->second.modified.tv_sec != st.st_mtim.tv_sec ||
                                   kept->second.modified.tv_nsec != st.st_mtim.tv_nsec)) {
        listings.erase(kept);
        kept = listings.end();
    }
    if (kept == listings.end()) {
        timespec tick{};
        // The tick must be read before the listing. A change made after the listing then gets a
        // time no earlier than the tick, which differs from a kept time that lies before it. If
        // the folder's time equals the tick, the listing serves this one lookup and is dropped.
        clock_gettime(CLOCK_REALTIME_COARSE, &tick);
        FolderListing listing;
        listing.modified = st.st_mtim;
        if (!ListFolder(path, listing)) return false;
        auto at = listing.names.find(key);
        const bool any = at != listing.names.end();
        if (any) found = at->second;
        // The answer was copied out above because this move gives away the map that the iterator
        // points into.
        if (Before(st.st_mtim, tick)) listings.emplace(id, std::move(listing));
        return any;
    }
    auto at = kept->second.names.find(key);
    if (at == kept->second.names.end()) return false;
    found = at->second;
    return true;
}

// "r" and "rb" are reading modes; "r+" and "rw" are not, so they get the check made for writes.
bool ReadingMode(const char* mode) { return mode[0] == 'r' && !std::strchr(mode, '+') && !std::strchr(mode, 'w'); }

// Reads open without waiting and only on a plain file; a write never opens
// anything but a plain file or a new one (opening a named pipe to write
// would wait for a reader).
FILE* OpenFileNotFolder(const std::string& path, const char* mode) {
    if (ReadingMode(mode)) return OSOpenPlainFile(path, mode);
    if (OSIsNotAPlainFile(path)) {
        errno = EINVAL;
        return nullptr;
    }
    return std::fopen(path.c_str(), mode);
}

// Opens `path` for reading, exactly or by its case-insensitive spelling; a
// path found under neither is not tried.
FILE* OpenForReading(const std::string& path, const char* mode, std::string& tried) {
    std::string resolved;
    if (!ResolvePathCaseInsensitive(path, resolved)) {
        // Filled in on failure too, so the caller of OSFileOpen learns which path was looked for
        // last.
        tried = path;
        return nullptr;
    }
    tried = resolved;
    return OpenFileNotFolder(tried, mode);
}

}  // namespace

// Works in place and never lengthens the text, so it needs no buffer size. A path of blanks only
// becomes empty.
char* ConvertWinPathToOSSafePath(char* path) {
    if (!path || !*path) return path;
    size_t n = std::strlen(path);
    while (n > 0 && path[n - 1] == ' ') path[--n] = '\0';
    for (char* p = path; *p; ++p)
        if (*p == '\\') *p = '/';
    return path;
}

std::string ConvertWinPathToOSSafePath(const std::string& path) {
    std::string out = path;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

char* ConvertWinPathToOSSafePathWithTerminatingSeperator(char* path, size_t size) {
    if (!path || size == 0) return path;
    ConvertWinPathToOSSafePath(path);
    std::string text = path;
    if (text.empty())
        text = "./";
    else if (text.back() != '/')
        text += '/';
    // "data" fits a buffer of 5 bytes but "data/" does not; the path then stays without its
    // separator, and the debug line is the only sign.
    if (!CopyIfFits(path, size, text)) DebugString("Path too long for its buffer: %s/\n", path);
    return path;
}

char* ConvertPathToCoreDataPath(char* path, size_t size) {
    if (!path) return path;
    ConvertWinPathToOSSafePath(path);
    // The joined path is a string of its own, so it can be copied over the buffer it was built
    // from. If it does not fit, the buffer keeps the converted path without the resource folder.
    if (!CopyIfFits(path, size, std::string(resourcesPath()) + path))
        DebugString("Path too long for its buffer: %s%s\n", resourcesPath(), path);
    return path;
}

char* ConvertPathToReadOnlyDataPath(char* path, size_t size) {
    if (!path) return path;
    std::string tried;
    // The file is opened only to learn which candidate path is the right one. When none opens, a
    // relative path ends up as the one under the resource folder, the last place tried.
    if (FILE* f = OSFileOpen(path, "rb", tried)) std::fclose(f);
    ConvertWinPathToOSSafePath(path);
    if (!CopyIfFits(path, size, tried)) DebugString("Path too long for its buffer: %s\n", tried.c_str());
    return path;
}

// The result is useful even when false: folders that are there get their real spelling and the
// missing rest stays as given. With a folder "Save" on disk, "save/New.ini" gives "Save/New.ini"
// and false, and a write can create the file there.
bool ResolvePathCaseInsensitive(const std::string& path, std::string& resolved) {
    if (path.empty()) {
        resolved = path;
        return false;
    }
    if (Exists(path)) {
        resolved = path;
        return true;
    }
    // Walk the components, keeping the spelling each one really has. The
    // folders down to the deepest one there as spelled are all there as
    // spelled, so the walk starts below it: most often only the last name
    // is missing, and a stat for every folder on the way would be wasted.
    std::string out = path[0] == '/' ? "/" : "";
    size_t pos = path[0] == '/' ? 1 : 0;
    // Tries the deepest folder first and stops short of the root slash. For "Data/Maps/town.map"
    // with "Data/Maps/" there as spelled, the walk starts at position 10 and only "town.map" is
    // looked up.
    for (size_t slash = path.rfind('/'); slash != std::string::npos && slash + 1 > pos;
         slash = slash == 0 ? std::string::npos : path.rfind('/', slash - 1)) {
        std::string folder = path.substr(0, slash + 1);
        struct stat st;
        if (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            out = std::move(folder);
            pos = slash + 1;
            break;
        }
    }
    bool present = true;
    // Equality is let in for a path that ends in a slash: the last part is then empty and adds
    // nothing after the slash already copied.
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(pos, slash - pos);
        bool last = slash >= path.size();
        pos = slash + 1;
        if (!part.empty()) {
            std::string exact = out + part;
            std::string real;
            // Once a part is missing nothing below it can be there, so the remaining parts are
            // copied without touching the disk.
            if (!present || part == "." || part == ".." || Exists(exact)) {
                out = exact;
            } else if (FindEntryNoCase(out, part, real)) {
                out += real;
            } else {
                out = exact;
                present = false;
            }
        }
        if (!last) out += '/';
        if (last) break;
    }
    resolved = out;
    // Parts such as ".." are taken over unchecked above, so the whole path is tested once more.
    return present && Exists(out);
}

// ---- Files -----------------------------------------------------------------

FILE* OSOpenPlainFile(const std::string& hostPath, const char* mode) {
    if (hostPath.empty() || !mode) {
        errno = ENOENT;
        return nullptr;
    }
    // O_NONBLOCK keeps the open from waiting for a writer on a named pipe, O_NOCTTY keeps a
    // terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of
    // programs started later.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A link to nothing is still something in the file's place: it is
        // not missing (a write would replace the link), it cannot be read.
        struct stat link {};
        if (errno == ENOENT && ::lstat(hostPath.c_str(), &link) == 0) errno = EINVAL;
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // Saved before close, which may change errno. If fstat failed, st is still all zero and
        // the error becomes EINVAL.
        const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    // A plain file never waits; reads go on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the stream owns the descriptor and fclose closes both; on failure it is still
    // ours to close. The descriptor is read-only, so mode must be a reading mode.
    FILE* f = ::fdopen(fd, mode);
    if (!f) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
}

// Follows links, so a link to a plain file passes as plain. A path with nothing in its place gives
// false, which lets a write create it.
bool OSIsNotAPlainFile(const std::string& hostPath) {
    struct stat st {};
    if (hostPath.empty()) return false;
    if (::stat(hostPath.c_str(), &st) == 0) return !S_ISREG(st.st_mode);
    // A link to nothing.
    return errno == ENOENT && ::lstat(hostPath.c_str(), &st) == 0;
}

FILE* OSFileOpen(const char* path, const char* mode, std::string& pathResult) {
    if (!path || !mode) return nullptr;
    std::string converted = ConvertWinPathToOSSafePath(std::string(path));
    pathResult = converted;
    if (converted.empty()) return nullptr;
    // "r+" comes this way as well: the file must already exist, and the resource folder is
    // searched after the current one.
    if (mode[0] == 'r' && !std::strchr(mode, 'w')) {
        if (FILE* f = OpenForReading(converted, mode, pathResult)) return f;
        // An absolute path names no file under the resource folder.
        if (converted[0] == '/') return nullptr;
        return OpenForReading(std::string(resourcesPath()) + converted, mode, pathResult);
    }
    // Writes land on the existing file of that name, whatever its case.
    ResolvePathCaseInsensitive(converted, pathResult);
    return OpenFileNotFolder(pathResult, mode);
}

FILE* OSFileOpen(const char* path, const char* mode) {
    std::string ignored;
    return OSFileOpen(path, mode, ignored);
}

long OSFileLength(FILE* file) {
    if (!file) return -1;
    long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    long length = std::ftell(file);
    // Puts the position back, so a caller such as OSCopyFile can go on reading from where it was.
    std::fseek(file, here, SEEK_SET);
    return length;
}

long OSFileLength(const char* path) {
    FILE* f = OSFileOpen(path, "rb");
    if (!f) return -1;
    long length = OSFileLength(f);
    std::fclose(f);
    return length;
}

// The file must open for reading, so a folder or an unreadable file counts as absent, while an
// empty file, of length 0, counts as there. The resource folder is searched too.
bool OSFileExists(const char* path) { return OSFileLength(path) != -1; }

int OSCopyFile(const char* from, const char* to, bool noOverwrite) {
    if (!from || !to) return 0;
    std::string destination;
    bool destinationExists = ResolvePathCaseInsensitive(ConvertWinPathToOSSafePath(std::string(to)), destination);
    if (noOverwrite && destinationExists) return 0;
    if (destination.empty()) return 0;
    // The source is opened first, so a missing source never touches the destination.
    FILE* source = OSFileOpen(from, "rb");
    if (!source) return 0;
    long length = OSFileLength(source);
    AtomicFileWriter writer;
    bool good = length >= 0 && writer.Open(destination);
    std::vector<char> chunk(4096);
    long copied = 0;
    // Copies the length measured at the start: 10000 bytes go as 4096, 4096 and 1808. Bytes added
    // to the source meanwhile are left out, and a source that ends early fails the copy.
    while (good && copied < length) {
        size_t want = static_cast<size_t>(std::min<long>(length - copied, static_cast<long>(chunk.size())));
        size_t got = std::fread(chunk.data(), 1, want, source);
        if (got == 0) {
            DebugString("Copy of %s stopped after %ld of %ld bytes\n", from, copied, length);
            good = false;
            break;
        }
        good = writer.Write(chunk.data(), got);
        copied += static_cast<long>(got);
    }
    std::fclose(source);
    if (!good) {
        writer.Abort();
        return 0;
    }
    return writer.Commit() ? 1 : 0;
}

int _mkdir(const char* path) {
    if (!path) return -1;
    std::string converted = ConvertWinPathToOSSafePath(std::string(path));
    // Makes the last folder only; a missing parent or an existing folder gives -1. The umask may
    // take away some of the permissions.
    return ::mkdir(converted.c_str(), 0755);
}

namespace {
int RemoveTree(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    // An empty folder that cannot be listed can still be removed; for others rmdir supplies the
    // error.
    if (!dir) return ::rmdir(folder.c_str());
    // The names are gathered and the folder closed before anything is deleted, so deletions do not
    // disturb the listing and a deep tree does not hold one open descriptor per level.
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.push_back(entry->d_name);
    }
    closedir(dir);
    for (const std::string& name : names) {
        std::string child = folder + "/" + name;
        struct stat st;
        // lstat: a link to a folder is removed as a link, never followed.
        if (lstat(child.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            RemoveTree(child);
        else
            ::unlink(child.c_str());
    }
    // Failures on children need no tracking: whatever is left over makes this rmdir fail, and so
    // the folders above it.
    return ::rmdir(folder.c_str());
}
}  // namespace

int _rmdir(const char* path) {
    if (!path) return -1;
    // Trailing slashes must go before the lstat below, because "link/" would be followed to the
    // folder it points to. A lone "/" is kept.
    std::string converted = ConvertWinPathToOSSafePath(std::string(path));
    while (converted.size() > 1 && converted.back() == '/') converted.pop_back();
    if (converted.empty()) return -1;
    // A link named as the folder itself is not entered either.
    struct stat st;
    // rmdir refuses a link, so the call fails and both the link and its target stay.
    if (lstat(converted.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return ::rmdir(converted.c_str());
    return RemoveTree(converted);
}

// ---- Directory search --------------------------------------------------------

namespace {

constexpr size_t kMaxNamePattern = 99;
constexpr size_t kMaxPath = 259;

// Owned by the search handle: made in _findfirst and freed by _findclose, or by _findfirst itself
// when the search fails.
struct FindRecord {
    DIR* dir = nullptr;
    char pattern[kMaxNamePattern + 1] = {};
    char folder[kMaxPath + 1] = {};
};

FindRecord* RecordOf(long handle) {
    // -1 is what a failed _findfirst returns, so passing it on is harmless. Another value must
    // come from _findfirst and not have been closed yet, as it is used as an address.
    if (handle == 0 || handle == -1) return nullptr;
    return reinterpret_cast<FindRecord*>(handle);
}

void CloseRecord(FindRecord* record) {
    if (record->dir) closedir(record->dir);
    delete record;
}

}  // namespace

long _findfirst(const char* pattern, _finddata_t* data) {
    if (!pattern || !*pattern || !data) return -1;
    if (std::strlen(pattern) > kMaxPath) return -1;
    std::string converted = ConvertWinPathToOSSafePath(std::string(pattern));
    size_t slash = converted.rfind('/');
    if (slash == std::string::npos) return -1;
    std::string folder = converted.substr(0, slash + 1);
    std::string name = converted.substr(slash + 1);
    if (name.empty()) name = "*";
    if (name.size() > kMaxNamePattern || folder.size() > kMaxPath) return -1;

    std::string realFolder;
    if (!ResolvePathCaseInsensitive(folder, realFolder) || realFolder.size() > kMaxPath) realFolder = folder;
    if (realFolder.empty() || realFolder.back() != '/') realFolder += '/';
    if (realFolder.size() > kMaxPath) return -1;

    auto* record = new (std::nothrow) FindRecord;
    if (!record) return -1;
    std::memcpy(record->pattern, name.c_str(), name.size() + 1);
    std::memcpy(record->folder, realFolder.c_str(), realFolder.size() + 1);
    record->dir = opendir(record->folder);
    if (!record->dir) {
        CloseRecord(record);
        return -1;
    }
    long handle = reinterpret_cast<long>(record);
    // The first match comes through _findnext like the later ones. With no match the record is
    // freed here and the caller has no handle to close.
    if (_findnext(handle, data) != 0) {
        CloseRecord(record);
        return -1;
    }
    return handle;
}

int _findnext(long handle, _finddata_t* data) {
    FindRecord* record = RecordOf(handle);
    if (!record || !record->dir || !data) return -1;
    // Entries come in the file system's order, unsorted, and "*" also returns "." and "..".
    while (dirent* entry = readdir(record->dir)) {
        if (!_WildCardMatch(entry->d_name, record->pattern)) continue;
        size_t nameLength = std::strlen(entry->d_name);
        if (nameLength >= sizeof data->name) continue;  // cannot be reported whole
        std::memcpy(data->name, entry->d_name, nameLength + 1);
        std::string full = std::string(record->folder) + entry->d_name;
        struct stat st;
        data->attrib = (stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? _A_SUBDIR : 0;
        // Stays -1 for folders, for files that cannot be opened and for paths over kMaxPath.
        data->size = -1;
        if (full.size() <= kMaxPath) {
            if (FILE* f = OpenFileNotFolder(full, "rb")) {
                long length = OSFileLength(f);
                std::fclose(f);
                // Lengths beyond 32 bits are capped: a file of 3 GB reports 2147483647.
                data->size = length > INT32_MAX ? INT32_MAX : static_cast<int32_t>(length);
            }
        }
        return 0;
    }
    return -1;
}

int _findclose(long handle) {
    FindRecord* record = RecordOf(handle);
    if (!record) return 0;
    CloseRecord(record);
    return 0;
}

int _WildCardMatch(const char* name, const char* pattern) {
    if (!name || !pattern) return 0;
    while (*name) {
        if (*pattern == '*') {
            // The star runs to the first place in the name that holds the character after it. For
            // "save1.dat" and "save*.dat" it skips "1", and matching goes on with "." on both
            // sides. Case counts.
            char next = pattern[1];
            if (next == '\0') return 1;
            while (*name && *name != next) ++name;
            if (!*name) return 0;
            ++pattern;  // go on with the pattern at `next`
            continue;
        }
        if (*pattern != '?' && *pattern != *name) return 0;
        ++name;
        ++pattern;
    }
    return *pattern == '\0';
}

// ---- Strings -----------------------------------------------------------------

namespace {
// The signed type fixes the order on every platform: bytes from 128 up are negative and sort
// before ASCII.
signed char FoldAscii(char c) {
    signed char s = static_cast<signed char>(c);
    return (s >= 'A' && s <= 'Z') ? static_cast<signed char>(s - 'A' + 'a') : s;
}
}  // namespace

int stricmp(const char* a, const char* b) {
    // Null on either side gives the same 0 as equal strings.
    if (!a || !b) return 0;
    while (*a && *b) {
        signed char x = FoldAscii(*a);
        signed char y = FoldAscii(*b);
        if (x != y) return x < y ? -1 : 1;
        ++a;
        ++b;
    }
    // One string has ended and all before was equal, so the longer one is greater: "abc" against
    // "ab" gives 1.
    if (*a) return 1;
    if (*b) return -1;
    return 0;
}

char* strlwr(char* s) {
    if (!s) return s;
    for (char* p = s; *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    return s;
}

char* strupr(char* s) {
    if (!s) return s;
    for (char* p = s; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    return s;
}

char tolower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

char toupper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

char* strset(char* s, char c) {
    if (!s) return s;
    for (char* p = s; *p; ++p) *p = c;
    return s;
}

char* itoa(int value, char* buf, int) {
    if (!buf) return buf;
    // The longest result, "-2147483648", takes 11 characters and the terminator, so buf needs up
    // to 12 bytes.
    std::snprintf(buf, 12, "%d", value);
    return buf;
}

// ---- Launching -------------------------------------------------------------

int OSLaunchBrowser(const char*) { return 0; }

namespace {
// Starts `program` with one argument, detached, without a shell. 0 when it
// started, else the error number of the failed step.
int SpawnDetached(const char* program, const char* argument) {
    int report[2];
    // The pipe carries the error number back across both forks. O_CLOEXEC closes the write end
    // when exec succeeds, so the parent reads end of file; a program that is not found sends
    // ENOENT instead.
    if (pipe2(report, O_CLOEXEC) != 0) return errno;
    pid_t child = fork();
    if (child < 0) {
        int err = errno;
        close(report[0]);
        close(report[1]);
        return err;
    }
    if (child == 0) {
        // The middle process exits at once so the opener is never our zombie.
        close(report[0]);
        pid_t grandchild = fork();
        if (grandchild == 0) {
            char* const argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
            execvp(program, argv);
            int err = errno;
            (void)!write(report[1], &err, sizeof err);
            // _exit, not exit: the child holds copies of the parent's unwritten stdio buffers and
            // exit handlers, which must not run twice.
            _exit(127);
        }
        if (grandchild < 0) {
            int err = errno;
            (void)!write(report[1], &err, sizeof err);
        }
        _exit(0);
    }
    // The parent's own write end has to be closed before the read below, which would otherwise
    // wait for an end of file that cannot come.
    close(report[1]);
    int status = 0;
    // Waits for the middle process only, not for the opened program. A signal may interrupt the
    // wait, hence the retry.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes without a word when exec succeeded.
    int err = 0;
    ssize_t n;
    while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    // A full report means failure, so an error number of 0 is turned into -1 and cannot pass for
    // success.
    return n == static_cast<ssize_t>(sizeof err) ? (err ? err : -1) : 0;
}
}  // namespace

int OSLaunchExecutable(const char* path) {
    if (!path || !*path) return 0;
    char resolved[1024];
    // A path of 1023 characters is the longest that fits with its terminator.
    if (std::strlen(path) >= sizeof resolved) return 0;
    std::strcpy(resolved, path);
    ConvertPathToReadOnlyDataPath(resolved);
    // The conversion leaves a path even when no file was found, and the opener would start all the
    // same, so the file is checked first.
    if (!Exists(resolved)) return 0;  // nothing to open
    DebugString(">>> Opening seconary app %s with working dir %s\n", path, resolved);
    // 0 means the opener was started, not that it managed to show the file.
    int err = SpawnDetached("xdg-open", resolved);
    if (err != 0) {
        DebugString(">>> Got back error %d\n", err);
        return 0;
    }
    return 1;
}

namespace {
// While null, ShowHelpTopic opens the help file as a whole and the topic number plays no part.
HelpTopicHandler helpTopicHandler = nullptr;
}  // namespace

void SetHelpTopicHandler(HelpTopicHandler handler) { helpTopicHandler = handler; }

void ShowHelpTopic(int topic) {
    if (helpTopicHandler) {
        helpTopicHandler(topic);
        return;
    }
    // Leaving full screen for the viewer belongs to the window layer.
    OSLaunchExecutable(sysInfo.helpFileName);
}
