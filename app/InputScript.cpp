/*
 * Reads a text script of timed input and turns it into a list of steps for the run to play.
 * LoadInputScript reads the file up to a size limit and passes the text to ParseInputScript, which
 * cuts it into lines and gives each one that holds a step to ParseStep. That function takes words
 * from a LineReader and checks them by the kind of step, with ParseKey working out keys. Steps
 * stay in file order with ticks that never go down, and one bad line empties the whole script.
 */
#include "InputScript.h"

#include <array>
#include <csignal>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Compares without regard to case. The casts matter because tolower is undefined for a negative
// char.
bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Named keys: the script's name, SDL's name.
constexpr std::array<std::pair<const char*, const char*>, 14> kNamedKeys = {{
    {"Enter", "Return"},
    {"Escape", "Escape"},
    {"Space", "Space"},
    {"Tab", "Tab"},
    {"Backspace", "Backspace"},
    {"Delete", "Delete"},
    {"Up", "Up"},
    {"Down", "Down"},
    {"Left", "Left"},
    {"Right", "Right"},
    {"Home", "Home"},
    {"End", "End"},
    {"PageUp", "PageUp"},
    {"PageDown", "PageDown"},
}};

// What Shift makes of the keys of a US keyboard that are not letters.
constexpr const char* kUnshifted = "1234567890-=[]\\;',./`";
// Matched to kUnshifted by position, so both strings must keep the same length and order: "2" is
// at index 1 in the first, and index 1 here is "@".
constexpr const char* kShifted = "!@#$%^&*()_+{}|:\"<>?~";

// Reads one line's words; a word starting with a quote runs to the closing
// quote, with \" and \\ inside.
class LineReader {
public:
    // Only a view is kept, and Word returns views into it, so the line's text must outlive the
    // reader and its words.
    explicit LineReader(std::string_view line) : line_(line) {}

    bool AtEnd() {
        SkipBlanks();
        return pos_ >= line_.size();
    }
    // Gives an empty word at the end of the line, which ParseStep takes as a missing argument.
    std::string_view Word() {
        SkipBlanks();
        size_t start = pos_;
        while (pos_ < line_.size() && line_[pos_] != ' ' && line_[pos_] != '\t') ++pos_;
        return line_.substr(start, pos_ - start);
    }
    bool NextIsQuote() {
        SkipBlanks();
        return pos_ < line_.size() && line_[pos_] == '"';
    }
    // The quoted text after the opening quote; false with the reason.
    bool Quoted(std::string* out, std::string* why) {
        // Call only after NextIsQuote has said yes: the character stepped over here is not
        // checked.
        SkipBlanks();
        ++pos_;  // the opening quote
        out->clear();
        while (pos_ < line_.size()) {
            char c = line_[pos_++];
            if (c == '"') return true;
            if (c == '\\') {
                // A backslash as the last character leaves the loop and is reported as a missing
                // closing quote.
                if (pos_ >= line_.size()) break;
                char e = line_[pos_++];
                if (e != '"' && e != '\\') {
                    *why = std::string("unknown escape \\") + e + " (only \\\" and \\\\)";
                    return false;
                }
                c = e;
            }
            out->push_back(c);
        }
        *why = "the text has no closing quote";
        return false;
    }

private:
    void SkipBlanks() {
        while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
    }
    std::string_view line_;
    size_t pos_ = 0;
};

bool ParseWhole(std::string_view word, int low, int high, int* out) {
    // Nine digits at most keep the sum within a 32-bit long. Leading zeros count too, so
    // "0000000001" is refused.
    if (word.empty() || word.size() > 9) return false;
    long value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return false;
    *out = static_cast<int>(value);
    return true;
}

// Walks the text one character at a time and checks the lead byte, the length and the bytes that
// follow.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte tell how many bytes follow: 0xC3 shifted by 5 is 6, so
        // one; 0xE2 shifted by 4 is 14, so two. A stray continuation byte such as 0x80 matches no
        // case and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (c >= 0xC0 && c < 0xC2) || c > 0xF4) return false;
        // A character cut off by the end of the text is refused before its missing bytes are read.
        if (i + static_cast<size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        unsigned next = extra > 0 ? static_cast<unsigned char>(s[i + 1]) : 0;
        // For example E0 9F would spell a value below U+0800 in three bytes, ED A0 begins the
        // surrogates, and F4 90 is already U+110000.
        if ((c == 0xE0 && next < 0xA0) || (c == 0xED && next >= 0xA0) || (c == 0xF0 && next < 0x90) ||
            (c == 0xF4 && next >= 0x90))
            return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// Fills in the key's name, its modifiers and the text it types, if any. The step must come in
// fresh, since a modifier flag already set is reported as given twice.
bool ParseKey(std::string_view name, InputStep* step, std::string* why) {
    // Modifier prefixes; what is left after them is the key ("ctrl++" is Control and "+").
    for (;;) {
        size_t plus = name.find('+');
        // A plus at the very end is not a separator. "ctrl++" loses "ctrl+" in the first pass and
        // leaves "+", which stops here; "ctrl+" stops at once and ends as an unknown key.
        if (plus == std::string_view::npos || plus + 1 >= name.size()) break;
        std::string_view prefix = name.substr(0, plus);
        bool* flag = IEquals(prefix, "ctrl") ? &step->control
                     : IEquals(prefix, "shift") ? &step->shift
                     : IEquals(prefix, "alt")   ? &step->alt
                                                : nullptr;
        // An unknown prefix stays part of the name, so "foo+a" fails below as an unknown key with
        // its full name in the message.
        if (!flag) break;
        if (*flag) {
            *why = "\"" + std::string(prefix) + "+\" given twice";
            return false;
        }
        *flag = true;
        name.remove_prefix(plus + 1);
    }
    // Prefixes are removed only when something follows them, so the name is empty only if the line
    // had no key word.
    if (name.empty()) {
        *why = "key needs a key name";
        return false;
    }
    if (name.size() == 1) {
        char c = name[0];
        if (c <= ' ' || c > '~') {
            *why = "unknown key \"" + std::string(name) + "\"";
            return false;
        }
        // A capital is its letter's key with Shift.
        if (c >= 'A' && c <= 'Z') {
            // "A" and "shift+a" therefore give the same step: key "a", Shift held, text "A".
            step->shift = true;
            c = static_cast<char>(c - 'A' + 'a');
        }
        step->key = std::string(1, c);
        // With Control held a key types nothing, so the step's text stays empty; Alt alone does
        // not stop it.
        if (!step->control) {
            char typed = c;
            if (step->shift) {
                // "shift+2" gives key "2" and text "@". A character missing from the table types
                // itself, so a bare "!" gives "!" for both key and text.
                const char* at = std::strchr(kUnshifted, c);
                if (c >= 'a' && c <= 'z') typed = static_cast<char>(c - 'a' + 'A');
                else if (at) typed = kShifted[at - kUnshifted];
            }
            step->text = std::string(1, typed);
        }
        return true;
    }
    for (const auto& [ours, sdl] : kNamedKeys) {
        if (!IEquals(name, ours)) continue;
        step->key = sdl;
        if (step->key == "Space" && !step->control) step->text = " ";
        return true;
    }
    int f = 0;
    // A lone "f" was taken as a letter above, so a second character exists here. The last test
    // refuses "F05", which ParseWhole would read as 5.
    if ((name[0] == 'F' || name[0] == 'f') && ParseWhole(name.substr(1), 1, 12, &f) && name[1] != '0') {
        step->key = "F" + std::to_string(f);
        return true;
    }
    *why = "unknown key \"" + std::string(name) + "\"";
    return false;
}

// One line that is not blank or a comment; false with the reason.
bool ParseStep(std::string_view line, int lastTick, InputStep* step, std::string* why) {
    // The cast keeps bytes from 0x80 up out of this test, so UTF-8 text passes; without it a
    // signed char would make them negative and refuse them.
    for (char c : line)
        if (static_cast<unsigned char>(c) < ' ' && c != '\t') {
            *why = "control character in the line";
            return false;
        }
    LineReader in(line);
    // The step's own words must match in case, unlike key names and modifiers.
    if (in.Word() != "at") {
        *why = "a step starts with \"at TICK\"";
        return false;
    }
    std::string_view tick = in.Word();
    if (!ParseWhole(tick, 0, InputScript::kMaxTick, &step->tick)) {
        *why = tick.empty() ? "\"at\" needs a tick"
                            : "bad tick \"" + std::string(tick) + "\" (a whole number from 0 to " +
                                  std::to_string(InputScript::kMaxTick) + ")";
        return false;
    }
    // Equal ticks are allowed, so several steps can share a tick and keep their order in the file.
    if (step->tick < lastTick) {
        *why = "tick " + std::to_string(step->tick) + " comes after tick " + std::to_string(lastTick);
        return false;
    }
    std::string_view action = in.Word();
    static constexpr std::array<std::pair<const char*, InputStep::Kind>, 10> kActions = {{
        {"click", InputStep::kClick},
        {"rclick", InputStep::kRightClick},
        {"press", InputStep::kPress},
        {"release", InputStep::kRelease},
        {"move", InputStep::kMove},
        {"key", InputStep::kKey},
        {"text", InputStep::kText},
        {"shot", InputStep::kShot},
        {"quit", InputStep::kQuit},
        {"signal", InputStep::kSignal},
    }};
    bool known = false;
    for (const auto& [word, kind] : kActions)
        if (action == word) {
            step->kind = kind;
            known = true;
        }
    if (!known) {
        *why = action.empty() ? "the step has no action" : "unknown action \"" + std::string(action) + "\"";
        return false;
    }
    switch (step->kind) {
    case InputStep::kClick:
    case InputStep::kRightClick:
    case InputStep::kPress:
    case InputStep::kRelease:
    case InputStep::kMove: {
        std::string_view x = in.Word(), y = in.Word();
        if (x.empty() || y.empty()) {
            *why = std::string(action) + " needs X Y";
            return false;
        }
        // The largest X is one less than the width because columns count from 0; Y follows the
        // same rule.
        if (!ParseWhole(x, 0, InputScript::kWidth - 1, &step->x)) {
            *why = "bad X \"" + std::string(x) + "\" (0 to " + std::to_string(InputScript::kWidth - 1) + ")";
            return false;
        }
        if (!ParseWhole(y, 0, InputScript::kHeight - 1, &step->y)) {
            *why = "bad Y \"" + std::string(y) + "\" (0 to " + std::to_string(InputScript::kHeight - 1) + ")";
            return false;
        }
        break;
    }
    case InputStep::kKey:
        if (!ParseKey(in.Word(), step, why)) return false;
        break;
    case InputStep::kText:
        if (!in.NextIsQuote()) {
            *why = "text needs a text in quotes";
            return false;
        }
        if (!in.Quoted(&step->text, why)) return false;
        if (step->text.empty()) {
            *why = "the text is empty";
            return false;
        }
        if (!IsValidUtf8(step->text)) {
            *why = "the text is not UTF-8";
            return false;
        }
        break;
    case InputStep::kShot:
        if (in.NextIsQuote()) {
            if (!in.Quoted(&step->text, why)) return false;
        } else {
            // An unquoted name ends at the first blank, so a path with spaces needs quotes.
            step->text = std::string(in.Word());
        }
        if (step->text.empty()) {
            *why = "shot needs a file name";
            return false;
        }
        break;
    case InputStep::kQuit:
        break;
    case InputStep::kSignal: {
        const std::string_view name = in.Word();
        if (name == "TERM") {
            step->signal = SIGTERM;
        } else if (name == "INT") {
            step->signal = SIGINT;
        } else if (name == "HUP") {
            step->signal = SIGHUP;
        } else if (name == "KILL") {
            // A power cut at an exact tick: nothing of the run goes on.
            step->signal = SIGKILL;
        } else {
            *why = "signal needs TERM, INT, HUP or KILL";
            return false;
        }
        break;
    }
    }
    // Catches leftovers for every kind of step: "at 5 click 10 20 30" fails on "30", and so does
    // anything written after quit on its line.
    if (!in.AtEnd()) {
        *why = "unexpected \"" + std::string(in.Word()) + "\" after the step";
        return false;
    }
    return true;
}

}  // namespace

// A parsed script has at most one quit, as nothing may follow it, so the first one found is the
// only one. -1 means there is none.
int InputScript::QuitTick() const {
    for (const InputStep& step : steps)
        if (step.kind == InputStep::kQuit) return step.tick;
    return -1;
}

// A signal counts as an end too. CasinoMain asks this before it accepts a headless run that has no
// tick limit.
bool InputScript::EndsTheRun() const {
    for (const InputStep& step : steps)
        if (step.kind == InputStep::kQuit || step.kind == InputStep::kSignal) return true;
    return false;
}

// On success the script holds every step; on failure it is empty and the error starts with the
// name and line, as in "demo.txt:3: ".
bool ParseInputScript(std::string_view text, const std::string& name, InputScript* script, std::string* error) {
    script->steps.clear();
    int lineNumber = 0;
    int lastTick = 0;
    bool quit = false;
    while (!text.empty()) {
        size_t end = text.find('\n');
        // Without a newline `end` is npos and substr takes all that is left, so a last line with
        // no line break still counts.
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        // Drops the carriage return of a CRLF line end, which ParseStep would otherwise refuse as
        // a control character.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t first = line.find_first_not_of(" \t");
        // Skipped lines have already been counted, so messages give the file's real line numbers.
        // They are also skipped before the quit test, so blank lines and comments may follow quit.
        if (first == std::string_view::npos || line[first] == '#') continue;
        InputStep step;
        step.line = lineNumber;
        std::string why;
        if (quit) why = "nothing may follow quit";
        if (why.empty() && ParseStep(line, lastTick, &step, &why)) {
            lastTick = step.tick;
            // The kind must be read before the step is moved into the list on the next line.
            quit = step.kind == InputStep::kQuit;
            script->steps.push_back(std::move(step));
            continue;
        }
        *error = name + ":" + std::to_string(lineNumber) + ": " + why;
        script->steps.clear();
        return false;
    }
    return true;
}

bool LoadInputScript(const std::string& path, InputScript* script, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot read the file";
        return false;
    }
    std::string text;
    char buffer[4096];
    // The last read usually comes up short and fails, yet its bytes still count. A file of 5000
    // bytes gives 4096, then a failed read with 904, then one with nothing, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        // Checked after each block, so a huge or endless file is given up soon after the limit; a
        // script of exactly kMaxBytes is accepted.
        if (text.size() > InputScript::kMaxBytes) {
            *error = path + ": the script is over " + std::to_string(InputScript::kMaxBytes) + " bytes";
            return false;
        }
    }
    // The loop ends the same way at the end of the file and on a read error; only bad() tells them
    // apart, so half a script is not played as a whole one.
    if (in.bad()) {
        *error = path + ": cannot read the file";
        return false;
    }
    return ParseInputScript(text, path, script, error);
}
