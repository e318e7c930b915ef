/*
 * Gathers the file in 64 KB pieces until a short read or until the limit is passed; on failure
 * `out` may still hold what was read.
 */
#include "shell/profile/UserFileBytes.h"

#include <cstdio>

#include "platform/base/OSFunctions.h"

bool ReadUserFileBytes(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
    out.clear();
    FILE* file = OSOpenPlainFile(path);
    if (!file) return false;
    uint8_t buffer[65536];
    bool good = true;
    // With a limit of 65536, a file of just that size passes through a second, empty read.
    while (out.size() <= limit) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, file);
        out.insert(out.end(), buffer, buffer + n);
        if (n < sizeof buffer) {
            good = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    return good && out.size() <= limit;
}
