/*
 * Hands a web address or a local file to the desktop. OpenWebAddress and OpenLocalFile each check
 * their target first, then both go through Open, which prefers an installed opener and otherwise
 * starts xdg-open. The display check sits in the default path alone, so an installed opener is
 * called even in a headless run.
 */
#include "shell/ExternalOpener.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/app/Application.h"
#include "platform/app/HeadlessWindow.h"
#include "platform/base/DebugLog.h"

extern char** environ;

namespace {

ExternalOpener installed;

bool HasDisplay() { return pApp && pApp->mainWindow && !dynamic_cast<HeadlessWindow*>(pApp->mainWindow); }

bool DefaultOpen(const std::string& target) {
    if (!HasDisplay()) {
        DebugString("No display: not opening %s\n", target.c_str());
        return false;
    }
    // The target stays one argv entry, so spaces or shell characters in it are passed on
    // literally.
    char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(target.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        DebugString("xdg-open could not be started for %s\n", target.c_str());
        return false;
    }
    // xdg-open hands over to the desktop and returns at once.
    int status = 0;
    // Waiting reaps the child and yields the exit status that decides the result.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Open(const std::string& target) { return installed ? installed(target) : DefaultOpen(target); }

}  // namespace

bool IsWebAddress(const std::string& address) {
    size_t start = address.rfind("https://", 0) == 0 ? 8 : address.rfind("http://", 0) == 0 ? 7 : 0;
    if (start == 0 || address.size() <= start) return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get refused.
    for (unsigned char c : address)
        if (c <= ' ' || c == 127) return false;
    return true;
}

void SetExternalOpener(ExternalOpener opener) { installed = std::move(opener); }

bool OpenWebAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        if (!address.empty()) DebugString("Not a web address: \"%.200s\"\n", address.c_str());
        return false;
    }
    return Open(address);
}

bool OpenLocalFile(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        DebugString("Help page %s is missing\n", path.c_str());
        return false;
    }
    return Open(path);
}
