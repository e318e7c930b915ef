/*
 * Converts resource types between text and their packed form.
 */
#include "platform/resources/ResourceType.h"

#include <cstring>

ResourceType ResourceTypeFromText(const char* text) {
    if (!text) return 0;
    size_t len = std::strlen(text);
    // An empty text passes and becomes four blanks, which is a nonzero type, so only null and
    // overlong texts give 0.
    if (len > 4) return 0;
    char c[4] = {' ', ' ', ' ', ' '};
    for (size_t i = 0; i < len; ++i) {
        char ch = text[i];
        c[i] = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
    return MakeResourceType(c[0], c[1], c[2], c[3]);
}

std::string ResourceTypeText(ResourceType type, bool trimBlanks) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += ResourceTypeChar(type, i);
    if (trimBlanks) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
    }
    return s;
}
