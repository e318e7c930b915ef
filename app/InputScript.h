#pragma once
// A script of timed input for `casino --input FILE`, one step a line:
//   at T click X Y        (also rclick, press, release, move)
//   at T key NAME         (Enter, Escape, Space, Tab, Backspace, Delete, Up,
//                          Down, Left, Right, Home, End, PageUp, PageDown,
//                          F1-F12 or one character; ctrl+, shift+, alt+ before it)
//   at T text "..."       (typed text, UTF-8; \" and \\ inside)
//   at T shot FILE        (the frame as a 32-bit TGA)
//   at T quit
// T counts engine ticks (1/60 s) from the start of the main loop, never
// going back; blank lines and lines starting with # are skipped. A script
// is read whole and refused on its first bad line, before the program starts.

#include <string>
#include <string_view>
#include <vector>

struct InputStep {
    enum Kind { kClick, kRightClick, kPress, kRelease, kMove, kKey, kText, kShot, kQuit, kSignal };

    Kind kind = kQuit;
    int tick = 0;
    int line = 0;  // in the script, from 1
    int x = 0, y = 0;
    // kSignal: the signal the run sends itself (SIGTERM, SIGINT, SIGHUP or
    // SIGKILL).
    int signal = 0;
    // kKey: the key's name as SDL names it ("Return", "PageUp", "a"), the
    // modifier keys held around it, and the text the key types ("" for none).
    std::string key;
    bool shift = false, control = false, alt = false;
    // kText: the text; kKey: what the key types; kShot: the file.
    std::string text;
};

struct InputScript {
    static constexpr int kMaxTick = 100000000;
    static constexpr int kWidth = 640, kHeight = 480;  // the picture clicks land on
    static constexpr size_t kMaxBytes = 1 << 20;

    std::vector<InputStep> steps;  // in the script's order, ticks never decreasing
    // The tick of the quit step, or -1.
    int QuitTick() const;
    // Whether the script ends the run: a quit, or a signal the run sends
    // itself (which ends it as the quit does).
    bool EndsTheRun() const;
};

// Parses a whole script; false with "NAME:LINE: reason" in `error` for the
// first bad line.
bool ParseInputScript(std::string_view text, const std::string& name, InputScript* script, std::string* error);
// Reads and parses the file; "FILE: reason" when it cannot be read.
bool LoadInputScript(const std::string& path, InputScript* script, std::string* error);
