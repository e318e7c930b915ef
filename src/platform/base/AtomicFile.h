#pragma once
// Every write of user data goes through here: the new contents go to a
// temporary file in the same folder with checked writes, are flushed and
// synced, and only then renamed over the old file. A failure at any step
// leaves the old file as it was and reports false.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();  // an uncommitted writer removes its temporary file
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Starts a new version of the file at `path` (a host path).
    bool Open(const std::string& path);
    bool Write(const void* data, size_t size);
    bool Write(const std::string& text) { return Write(text.data(), text.size()); }
    // Flushes, syncs and renames over the target. False if anything failed,
    // including any earlier Write; the old file is then untouched.
    bool Commit();
    // Drops the new version.
    void Abort();

    bool ok() const { return fd_ >= 0 && ok_; }
    const std::string& TempPath() const { return tempPath_; }

private:
    int fd_ = -1;
    bool ok_ = false;
    std::string path_;
    std::string tempPath_;
};

// Writes a whole file atomically.
bool WriteFileAtomically(const std::string& path, const void* data, size_t size);

// Keeps a damaged file whole before the program next writes `path`: the
// file itself is moved aside, as a second name the next atomic write of
// `path` leaves holding the old file, so `path` is never missing meanwhile
// (where the folder takes no second names its bytes are copied, all of
// them). The copy takes the first free name of `<path>.bad`, `<path>.bad.2`,
// `<path>.bad.3` ... so an older copy is never replaced; a copy that already
// holds exactly these bytes is this damage seen again and is not made twice.
// Only a plain file is kept: nothing is made for a folder, a pipe or a
// device in a file's place. Logs one line; the copy's path (as `path` is
// spelt), empty when nothing was kept.
std::string KeepDamagedFile(const std::string& path);
// The most copies one file keeps: `<path>.bad` and `<path>.bad.2` to this.
constexpr int kMostDamagedFileCopies = 99;

// The system's error number of this thread's last failed write (EIO when
// none was given).
int LastAtomicWriteError();

// Test hook: makes the next commits stop just before the rename, as a crash
// there would, leaving the temporary file behind and the old file untouched.
void SetAtomicWriteCrashBeforeRenameForTests(bool on);
// Test hook: called with the path after each commit that renamed its file
// into place (the points a kill can fall between); null for none.
void SetAtomicWriteCommittedHookForTests(std::function<void(const std::string&)> hook);
