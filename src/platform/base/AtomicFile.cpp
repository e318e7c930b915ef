/*
 * Replaces files by writing a temporary sibling and renaming it over the target, in the order
 * Open, Write, Commit. Errors are recorded per thread by Failed, which returns false so that a
 * caller can return its result directly. A failed Write clears ok_, and Commit then refuses the
 * rename. KeepDamagedFile gives a damaged file a second name as a hard link, and uses the same
 * writer to copy the bytes when linking fails.
 */
#include "platform/base/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "platform/base/DebugLog.h"

namespace {
bool crashBeforeRename = false;
std::function<void(const std::string&)> committedHook;
thread_local int lastError = 0;

bool Failed(int error) {
    lastError = error != 0 ? error : EIO;
    return false;
}

// The folder that holds `path`, for syncing the rename.
std::string FolderOf(const std::string& path) {
    // "a/b.ini" gives "a", "/b.ini" gives "/" and a bare "b.ini" gives ".".
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}
}  // namespace

void SetAtomicWriteCrashBeforeRenameForTests(bool on) { crashBeforeRename = on; }
void SetAtomicWriteCommittedHookForTests(std::function<void(const std::string&)> hook) {
    committedHook = std::move(hook);
}

int LastAtomicWriteError() { return lastError; }

AtomicFileWriter::~AtomicFileWriter() { Abort(); }

bool AtomicFileWriter::Open(const std::string& path) {
    // Reusing a writer drops its unfinished version first, so neither the descriptor nor the
    // temporary file leaks.
    Abort();
    if (path.empty()) return Failed(ENOENT);
    path_ = path;
    // The temporary file sits beside the target because rename cannot cross file systems. mkstemp
    // replaces the X characters in place, hence the writable, terminated buffer below.
    std::string pattern = path + ".tmp.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = mkstemp(name.data());
    if (fd_ < 0) {
        // Saved at once, since logging may do file work of its own and overwrite errno.
        const int error = errno;
        DebugString("Could not create a temporary file for %s: %s\n", path.c_str(), std::strerror(error));
        return Failed(error);
    }
    tempPath_ = name.data();
    // Keep the permissions of the file being replaced, else the usual 0644.
    struct stat st;
    mode_t mode = 0644;
    if (stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;
    // mkstemp creates the file for its owner alone, so the mode has to be set explicitly; fchmod
    // is not subject to the umask.
    fchmod(fd_, mode);
    ok_ = true;
    return true;
}

bool AtomicFileWriter::Write(const void* data, size_t size) {
    if (fd_ < 0 || !ok_) return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop goes on from the first byte not yet
        // taken.
        ssize_t n = ::write(fd_, p, size);
        if (n < 0 && errno == EINTR) continue;
        // A count of zero sets no errno and would loop forever, so it is reported as a full disk.
        if (n <= 0) {
            ok_ = false;
            return Failed(n == 0 ? ENOSPC : errno);
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::Commit() {
    if (fd_ < 0) return Failed(EBADF);
    int error = 0;
    bool good = ok_ && fsync(fd_) == 0;
    // After a failed Write, errno may have changed since; the number it stored in lastError is the
    // real cause.
    if (!good) error = ok_ ? errno : lastError;
    // The descriptor is closed on every path, and close can still report a delayed write error.
    // The test of good comes second so that an earlier error is kept.
    if (::close(fd_) != 0 && good) {
        good = false;
        error = errno;
    }
    // Cleared even on failure, so that a later Abort does not close the same number again.
    fd_ = -1;
    if (good && crashBeforeRename) {
        tempPath_.clear();  // a crash leaves the temporary file behind
        return false;
    }
    if (good && std::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        good = false;
        error = errno;
    }
    if (!good) {
        DebugString("Could not write %s: %s\n", path_.c_str(), std::strerror(error));
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
        return Failed(error);
    }
    tempPath_.clear();
    // Syncing the folder makes the rename itself last through a power loss. The new file is
    // already in place by now, so a failure here does not fail the commit.
    int dir = ::open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    if (committedHook) committedHook(path_);
    return true;
}

void AtomicFileWriter::Abort() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // A successful Commit has emptied tempPath_, so the destructor then finds nothing to remove.
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
    ok_ = false;
}

bool WriteFileAtomically(const std::string& path, const void* data, size_t size) {
    AtomicFileWriter writer;
    // When Write fails, Commit is skipped and the writer's destructor removes the temporary file.
    return writer.Open(path) && writer.Write(data, size) && writer.Commit();
}

namespace {
// The whole of `from` written atomically as `to`; false when any of it failed.
bool CopyWhole(const std::string& from, const std::string& to) {
    // O_NONBLOCK keeps the open from hanging should the name turn out to be a pipe.
    const int source = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (source < 0) return Failed(errno);
    AtomicFileWriter writer;
    bool good = writer.Open(to);
    char chunk[65536];
    while (good) {
        const ssize_t n = ::read(source, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) good = Failed(errno);
        // End of file leaves good true and leads to the commit; a read error has just made it
        // false, so the writer is dropped uncommitted.
        if (n <= 0) break;
        good = writer.Write(chunk, static_cast<size_t>(n));
    }
    ::close(source);
    return good && writer.Commit();
}
}  // namespace

namespace {
// The name of the n-th copy of a damaged file, counting from 1.
std::string DamagedCopyName(const std::string& path, int n) {
    return n == 1 ? path + ".bad" : path + ".bad." + std::to_string(n);
}

// Whether the plain file `copy` holds the same bytes as `path` (or is it).
bool SameBytes(const std::string& path, const struct stat& original, const std::string& copy) {
    struct stat st;
    // lstat does not follow links, so a symbolic link under the copy's name never counts as a
    // copy. Comparing sizes first spares reading files that cannot match.
    if (::lstat(copy.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != original.st_size) return false;
    // True for a link made by an earlier call while `path` has not been replaced since.
    if (st.st_dev == original.st_dev && st.st_ino == original.st_ino) return true;
    const int a = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int b = ::open(copy.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    bool same = a >= 0 && b >= 0;
    std::vector<char> left(65536), right(65536);
    while (same) {
        const ssize_t n = ::read(a, left.data(), left.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // `path` has ended, so the copy must have no byte left either; this catches a copy
            // that grew after its size was checked.
            same = n == 0 && ::read(b, right.data(), 1) == 0;
            break;
        }
        ssize_t got = 0;
        // The two files may return different amounts per read, so the copy is read until it has
        // matched the first block's length.
        while (got < n) {
            const ssize_t m = ::read(b, right.data() + got, static_cast<size_t>(n - got));
            if (m < 0 && errno == EINTR) continue;
            if (m <= 0) break;
            got += m;
        }
        same = got == n && std::memcmp(left.data(), right.data(), static_cast<size_t>(n)) == 0;
    }
    if (a >= 0) ::close(a);
    if (b >= 0) ::close(b);
    return same;
}
}  // namespace

std::string KeepDamagedFile(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        DebugString("%s is damaged and is no plain file; nothing is kept of it\n", path.c_str());
        return {};
    }
    for (int n = 1; n <= kMostDamagedFileCopies; ++n) {
        const std::string copy = DamagedCopyName(path, n);
        struct stat existing;
        // A name that exists, or whose state cannot be told, counts as taken; only ENOENT means
        // free.
        if (::lstat(copy.c_str(), &existing) == 0 || errno != ENOENT) {
            // An older damage stays as it is; the same damage seen again is already kept.
            if (SameBytes(path, st, copy)) {
                DebugString("%s is damaged; it is already kept whole as %s\n", path.c_str(), copy.c_str());
                return copy;
            }
            continue;
        }
        // A second name for the same file: the next write of `path` renames a
        // new file over the name and leaves this one holding every old byte.
        if (::link(path.c_str(), copy.c_str()) != 0) {
            if (errno == EEXIST) continue;  // made meanwhile: an older copy
            // Any other link failure, such as a file system without hard links, falls back to
            // copying the bytes.
            if (CopyWhole(path, copy)) {
                DebugString("%s is damaged; it is kept whole as %s\n", path.c_str(), copy.c_str());
                return copy;
            }
            DebugString("%s is damaged and could not be kept as %s\n", path.c_str(), copy.c_str());
            return {};
        }
        DebugString("%s is damaged; it is kept whole as %s\n", path.c_str(), copy.c_str());
        return copy;
    }
    DebugString("%s is damaged and %d copies of older damage are kept already; nothing more is kept\n", path.c_str(),
                kMostDamagedFileCopies);
    return {};
}
