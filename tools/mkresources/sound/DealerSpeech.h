#pragma once
// The table dealers' recorded lines, spoken at build time with the
// characters' voice and encoding (Speech.h) from the texts in
// assets/speech/dealer.
//
// A dealer file "<table>.txt" holds one "@voice" line, as a speaker's file
// does, and then one line per recording: the sound number the games play
// (a dealer line group's base plus the variant), a blank and the text.
// Each becomes the "OGG " resource of exactly that number. A line that
// cannot be used (a bad "@voice", no number or text, a number given
// before) is logged in one line and skipped; the rest of the file stands.

#include <iosfwd>
#include <string>
#include <vector>

#include "mkresources/sound/Speech.h"

struct DealerSpeechFile {
    SpeechVoice voice;
    std::vector<std::pair<int, std::string>> lines;  // sound number, text
};

// Reads one dealer file; `name` heads the lines written to `log`.
DealerSpeechFile ReadDealerSpeech(std::istream& in, const std::string& name, std::ostream& log);

// Adds the sounds of every dealer file in `folder`; a number another file
// already gave is logged and skipped.
void AddDealerSpeech(Pack& pack, const std::string& folder);
