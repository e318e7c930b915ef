#pragma once
// The casino's command line.

#include <string>

struct AppOptions {
    std::string dataDir;     // --data DIR: the resources folder
    std::string userDir;     // --user DIR: the user-data folder
    bool headless = false;   // --headless: the in-memory window, no display
    int ticks = -1;          // --ticks N: quit after N engine ticks (-1: never)
    std::string screenshot;  // --screenshot FILE: the last frame as a 32-bit TGA at exit
    int seed = -1;           // --seed N: the random source's seed (-1: from the time)
    std::string input;       // --input FILE: a script of timed input (InputScript.h)
    // --counted: a run on the window counts time as a headless one does, so
    // a script gives the window the same frames as the in-memory picture.
    bool counted = false;
    bool help = false;       // --help
    // --poker-test-hands (a test hook, not in the usage): every poker family
    // opens and plays the stand-in hands, so tests can run the table.
    bool pokerTestHands = false;
    // --game-not-open N (a test hook, not in the usage): game N answers that
    // it is not open yet, so the lobby walks still meet that answer.
    int gameNotOpen = -1;
};

// False with a message in `error` for an unknown option or a bad value.
bool ParseAppOptions(int argc, const char* const* argv, AppOptions* options, std::string* error);
const char* AppUsage();
