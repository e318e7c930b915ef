#pragma once
// CASINO_REGENERATE_GOLDEN=1 makes the golden-image checks rewrite their
// images instead of comparing. Only "1" does: any other value, "0"
// included, compares, so a stray setting never turns a check into one that
// cannot fail.

#include <cstdlib>
#include <cstring>

inline bool RegenerateGoldenImages() {
    const char* value = std::getenv("CASINO_REGENERATE_GOLDEN");
    return value && std::strcmp(value, "1") == 0;
}
