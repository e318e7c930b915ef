// Reading a dealer file; kept apart from the synthesis so that the tools'
// tests can use it without espeak-ng.

#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "mkresources/sound/DealerSpeech.h"

namespace {

std::string DealerTrimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    // Blank input must leave here, since substr throws when its start is npos. Stripping "\r" lets
    // files with Windows line endings read the same.
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

}  // namespace

DealerSpeechFile ReadDealerSpeech(std::istream& in, const std::string& name, std::ostream& log) {
    DealerSpeechFile file;
    // Lives for one call, so it catches repeats within this file only.
    std::set<int> seen;
    std::string raw;
    int number = 0;
    auto skip = [&](const char* why) { log << name << ":" << number << ": " << why << ", line skipped\n"; };
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are passed over, so logged numbers match the
        // file.
        ++number;
        const std::string line = DealerTrimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '@') {
            std::istringstream fields(line);
            std::string keyword, extra;
            // Parsed into a fresh voice and copied only when all fields fit, so a bad line leaves
            // the earlier voice in place; a later good one replaces it.
            SpeechVoice voice;
            fields >> keyword >> voice.name >> voice.pitch >> voice.range >> voice.rate;
            if (keyword != "@voice" || !fields || (fields >> extra))
                skip("bad @voice line");
            else
                file.voice = voice;
            continue;
        }
        // The number: digits only, then a blank, then the text.
        const size_t digits = line.find_first_not_of("0123456789");
        const std::string text = digits == std::string::npos ? "" : DealerTrimmed(line.substr(digits));
        // At most nine digits keeps std::stoi within an int, and the checks before it ensure there
        // are digits to convert. "12 Place your bets" passes with `digits` 2; "0 Hello" fails.
        if (digits == 0 || digits == std::string::npos || digits > 9 || (line[digits] != ' ' && line[digits] != '\t') ||
            text.empty() || std::stoi(line.substr(0, digits)) <= 0) {
            skip("expected a sound number and a text");
            continue;
        }
        const int sound = std::stoi(line.substr(0, digits));
        // Compared as numbers, so "007" repeats "7"; the first one stands.
        if (!seen.insert(sound).second) {
            skip("sound number given before");
            continue;
        }
        file.lines.push_back({sound, text});
    }
    return file;
}
