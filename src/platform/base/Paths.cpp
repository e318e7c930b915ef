/*
 * Finds, creates and remembers the user-data folder, and holds the resource folder. userDataPath
 * takes the override when one is set, else builds a path from DataHome, has CreatePathIfNeeded
 * make it, and caches it in userDataFolder. SetUserDataPath clears that cache but does not change
 * the current directory; chdirToUserData has to run after it for that. The state is plain globals
 * without a lock, and the returned pointers point into those strings, so do not hold one across a
 * call that sets or resets the same folder.
 */
#include "platform/base/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/base/DebugLog.h"

namespace {

constexpr const char* kAppFolder = "casino";

std::string resourceFolder = "./";
std::string userDataFolder;  // empty until found
std::string userDataOverride;  // set by the command line; empty: the XDG folder

bool IsFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The base of per-user data files, without a trailing "/"; empty when unknown.
std::string DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid by the base-directory rules and are ignored.
    if (xdg && xdg[0] == '/') {
        std::string base = xdg;
        while (base.size() > 1 && base.back() == '/') base.pop_back();
        return base == "/" ? std::string() : base;
    }
    const char* home = std::getenv("HOME");
    std::string base;
    if (home && home[0] == '/') {
        base = home;
    } else {
        struct passwd pw;
        struct passwd* found = nullptr;
        // The entry's strings live in this buffer, so pw_dir is copied into base before the buffer
        // goes away.
        std::vector<char> buf(16384);
        if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
            found->pw_dir[0] == '/')
            base = found->pw_dir;
    }
    if (base.empty()) return {};
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // A home of "/" is reduced to nothing first, which gives "/.local/share" and not
    // "//.local/share".
    return (base == "/" ? std::string() : base) + "/.local/share";
}

}  // namespace

const char* resourcesPath() { return resourceFolder.c_str(); }

void SetResourcesPath(const char* path) {
    if (!path || !*path) {
        resourceFolder = "./";
        return;
    }
    resourceFolder = path;
    if (resourceFolder.back() != '/') resourceFolder += '/';
}

bool CreatePathIfNeeded(const std::string& path) {
    if (path.empty()) return false;
    if (IsFolder(path)) return true;
    // For "/a//b/" the loop tries "/a" and then "/a/b": empty parts and "." are skipped, and only
    // an absolute path starts its prefix with "/".
    std::string prefix = path[0] == '/' ? "/" : "";
    size_t pos = 0;
    while (pos < path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (part.empty() || part == ".") continue;
        prefix += part;
        // EEXIST passes because another process may make the folder between the check and mkdir.
        // If the name belongs to a plain file, a later mkdir or the final IsFolder fails instead.
        if (!IsFolder(prefix) && ::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
        prefix += '/';
    }
    return IsFolder(path);
}

void SetUserDataPath(const char* path) {
    userDataOverride = path ? path : "";
    if (!userDataOverride.empty() && userDataOverride.back() != '/') userDataOverride += '/';
    userDataFolder.clear();
}

const char* userDataPath() {
    if (!userDataFolder.empty()) return userDataFolder.c_str();
    std::string folder = userDataOverride;
    if (folder.empty()) {
        std::string base = DataHome();
        if (base.empty()) return ".";
        folder = base + "/" + kAppFolder + "/";
    }
    if (!CreatePathIfNeeded(folder)) {
        DebugString("Could not create the user data folder %s\n", folder.c_str());
        return ".";
    }
    userDataFolder = folder;
    return userDataFolder.c_str();
}

bool chdirToUserData() {
    const char* path = userDataPath();
    if (::chdir(path) == 0) return true;
    // Saved at once, since fprintf may change errno before the second message uses it.
    int err = errno;
    std::fprintf(stderr,
                 "Failed to set base data directory (%s), err %d. Probably have funny characters in a directory "
                 "name on disk somewhere along the way\n",
                 path, err);
    DebugString("Failed to set base data directory (%s), err %d. Probably have funny characters in a directory "
                "name on disk somewhere along the way\n",
                path, err);
    return false;
}

void ResetUserDataPathForTests() { userDataFolder.clear(); }
