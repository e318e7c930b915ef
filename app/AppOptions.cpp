/*
 * Turns the command line into one AppOptions value, or into a single error message.
 * ParseAppOptions first resets the options to their defaults, then walks the arguments once from
 * left to right. An option that needs a value takes the next argument through a local helper, and
 * numbers go through WholeNumber before they are stored. The walk stops at the first bad argument,
 * so after a false return the options hold only what came before it.
 */
#include "AppOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "InputScript.h"

const char* AppUsage() {
    return "usage: casino [--data DIR] [--user DIR] [--headless] [--ticks N] [--screenshot FILE]\n"
           "              [--seed N] [--input FILE] [--counted]\n"
           "  --data DIR         resources folder (default: the pack next to the program)\n"
           "  --user DIR         user-data folder (default: $XDG_DATA_HOME/casino)\n"
           "  --headless         run with the picture in memory, no display\n"
           "  --ticks N          quit after N engine ticks (1/60 s), at most 100000000\n"
           "  --screenshot FILE  write the last frame as a 32-bit TGA at exit\n"
           "  --seed N           seed the random source with N (0 to 2147483647)\n"
           "  --input FILE       play a script of timed clicks, keys, text, shots and quit\n"
           "                     (1 MiB at most)\n"
           "  --counted          count time on the window too (no waiting), as --headless does\n";
}

namespace {
// Digits only (no sign, no blanks), at most `high`.
bool WholeNumber(const char* text, long high, int* out) {
    // Without this test an empty text would pass the digit loop and strtol would read it as 0.
    if (!*text) return false;
    for (const char* p = text; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    char* end = nullptr;
    // strtol sets errno only on failure, so an old value left there would make a good number look
    // out of range.
    errno = 0;
    long n = std::strtol(text, &end, 10);
    // A run of digits too long for a long sets errno; one that fits is still held to `high`. Both
    // callers' limits fit in an int, so the cast below loses nothing.
    if (errno != 0 || *end || n > high) return false;
    *out = static_cast<int>(n);
    return true;
}
}  // namespace

bool ParseAppOptions(int argc, const char* const* argv, AppOptions* options, std::string* error) {
    *options = AppOptions{};
    // Argument 0 is the program's own name. An option given twice keeps its last value: "--seed 3
    // --seed 8" leaves 8.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        auto value = [&](const char** out) {
            if (i + 1 >= argc || !*argv[i + 1]) {
                *error = std::string(arg) + " needs a value";
                return false;
            }
            *out = argv[++i];
            // The index has moved onto the value, so the loop's own step goes on to the next
            // option and the value is not read as one.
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
        } else if (std::strcmp(arg, "--counted") == 0) {
            options->counted = true;
        } else if (std::strcmp(arg, "--ticks") == 0) {
            if (!value(&v)) return false;
            // The usage text states this limit as a plain number, so a change to kMaxTick needs a
            // change there too.
            if (!WholeNumber(v, InputScript::kMaxTick, &options->ticks)) {
                *error = std::string("--ticks needs a whole number of ticks, not \"") + v + "\"";
                return false;
            }
        } else if (std::strcmp(arg, "--seed") == 0) {
            if (!value(&v)) return false;
            if (!WholeNumber(v, 2147483647, &options->seed)) {
                *error = std::string("--seed needs a whole number from 0 to 2147483647, not \"") + v + "\"";
                return false;
            }
        } else if (std::strcmp(arg, "--input") == 0) {
            if (!value(&v)) return false;
            options->input = v;
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            if (!value(&v)) return false;
            options->screenshot = v;
        } else if (std::strcmp(arg, "--poker-test-hands") == 0) {
            options->pokerTestHands = true;
        } else if (std::strcmp(arg, "--game-not-open") == 0) {
            if (!value(&v)) return false;
            // 21 is the last number that MakeCasinoRegistry fills; a new game there needs this
            // limit and its message raised.
            if (!WholeNumber(v, 21, &options->gameNotOpen)) {
                *error = std::string("--game-not-open needs a game number from 0 to 21, not \"") + v + "\"";
                return false;
            }
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options->help = true;
        } else {
            *error = std::string("unknown option ") + arg;
            return false;
        }
    }
    return true;
}
