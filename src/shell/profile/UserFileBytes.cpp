#include "shell/profile/UserFileBytes.h"

#include <fstream>

bool ReadUserFileBytes(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char buffer[65536];
    while (in && out.size() <= limit) {
        in.read(buffer, sizeof buffer);
        out.insert(out.end(), buffer, buffer + in.gcount());
    }
    return out.size() <= limit;
}
