#include "engine/text/zebStrings.h"

#include <cstdio>

#include "engine/core/zebShell.h"
#include "platform/base/DebugLog.h"

namespace {

// Identifiers made here are kept in a few rotating buffers: a missing key is
// answered with the identifier itself, which must outlive this call.
constexpr int kMadeKeys = 8;
constexpr int kMadeKeySize = 512;

char* NextKeyBuffer() {
    static char buffers[kMadeKeys][kMadeKeySize];
    static int next = 0;
    next = (next + 1) % kMadeKeys;
    return buffers[next];
}

const char* Lookup(const char* key) {
    if (!shell) {
        OSAssertNamed("shell");
        return key ? key : "";
    }
    return shell->GetString(key);
}

}  // namespace

const char* GSS(const char* key) {
    const char* text = Lookup(key);
    if (!key || text != key) return text;
    // A missing key comes back as the caller's own text, which may be a
    // buffer of theirs that is about to go: answer with a copy that lasts.
    char* copy = NextKeyBuffer();
    std::snprintf(copy, kMadeKeySize, "%s", key);
    return copy;
}

const char* GSS(const char* key, int n) {
    char* made = NextKeyBuffer();
    std::snprintf(made, kMadeKeySize, "%s%i", key ? key : "", n);
    return Lookup(made);
}

const char* GSS_OS(const char* key) {
    char* made = NextKeyBuffer();
    std::snprintf(made, kMadeKeySize, "%s_%s", key ? key : "", "MAC");
    return Lookup(made);
}

char* GSS(const char* key, char* out, int size) {
    if (!shell) {
        OSAssertNamed("shell");
        if (out && size > 0) {
            std::snprintf(out, static_cast<size_t>(size), "%s", key ? key : "");
        }
        return out;
    }
    return shell->SGetString(key, out, size);
}
