#include "platform/base/UserFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The lock file, made when missing; in a folder that may only be read, the
// one an earlier run made is opened to read (flock needs no more).
int OpenLockFile(const std::string& path) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) return fd;
    const int firstError = errno;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) errno = firstError;
    return fd;
}

}  // namespace

UserFolderLock::~UserFolderLock() { Release(); }

UserFolderLock::Result UserFolderLock::Take(const std::string& folder, std::string* why) {
    Release();
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += kUserFolderLockName;
    const int fd = OpenLockFile(path);
    if (fd < 0) {
        if (why) *why = path + ": " + std::strerror(errno);
        return Result::kNotAvailable;
    }
    int taken = -1;
    do {
        taken = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::kHeldByAnother;
        if (why) *why = path + ": " + std::strerror(error);
        return Result::kNotAvailable;
    }
    fd_ = fd;
    return Result::kHeld;
}

void UserFolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor lets go of the lock
    fd_ = -1;
}
