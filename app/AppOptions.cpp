#include "AppOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

const char* AppUsage() {
    return "usage: casino [--data DIR] [--user DIR] [--headless] [--ticks N] [--screenshot FILE]\n"
           "  --data DIR         resources folder (default: the pack next to the program)\n"
           "  --user DIR         user-data folder (default: $XDG_DATA_HOME/casino)\n"
           "  --headless         run with the picture in memory, no display\n"
           "  --ticks N          quit after N engine ticks (1/60 s)\n"
           "  --screenshot FILE  write the last frame as a 32-bit TGA at exit\n";
}

bool ParseAppOptions(int argc, const char* const* argv, AppOptions* options, std::string* error) {
    *options = AppOptions{};
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        auto value = [&](const char** out) {
            if (i + 1 >= argc || !*argv[i + 1]) {
                *error = std::string(arg) + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (std::strcmp(arg, "--data") == 0) {
            if (!value(&v)) return false;
            options->dataDir = v;
        } else if (std::strcmp(arg, "--user") == 0) {
            if (!value(&v)) return false;
            options->userDir = v;
        } else if (std::strcmp(arg, "--headless") == 0) {
            options->headless = true;
        } else if (std::strcmp(arg, "--ticks") == 0) {
            if (!value(&v)) return false;
            char* end = nullptr;
            errno = 0;
            long n = std::strtol(v, &end, 10);
            if (errno != 0 || !end || *end || n < 0 || n > 100000000) {
                *error = std::string("--ticks needs a whole number of ticks, not \"") + v + "\"";
                return false;
            }
            options->ticks = static_cast<int>(n);
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            if (!value(&v)) return false;
            options->screenshot = v;
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options->help = true;
        } else {
            *error = std::string("unknown option ") + arg;
            return false;
        }
    }
    return true;
}
