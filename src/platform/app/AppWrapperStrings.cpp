/*
 * Finds one of the wrapper's fixed texts by comparing the key exactly, case included; a null key
 * gives "" too, so the result is never a null pointer.
 */
#include "platform/app/AppWrapperStrings.h"

#include <cstring>

namespace {
struct Entry {
    const char* key;
    const char* text;
};
constexpr Entry kEntries[] = {
    {"quit_title", "Quit"},
    {"quit_message", "Do you really want to quit?"},
    {"quit_no", "Don't Quit"},
    {"quit_yes", "Quit"},
    {"windTitle", "Casino"},
};
}  // namespace

const char* AppWrapperString(const char* key) {
    if (!key) return "";
    for (const Entry& e : kEntries)
        if (std::strcmp(e.key, key) == 0) return e.text;
    return "";
}
