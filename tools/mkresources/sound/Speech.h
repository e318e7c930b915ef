#pragma once
// The recorded lines of the casino characters (19 to 28) and of the human
// voices (33 to 42: the sample line, the spoken poker actions and a few
// more), spoken at build time by espeak-ng
// from the texts in assets/speech, encoded with libvorbisenc, with a
// lip-sync list timed from the synthesiser's phoneme events.
//
// A speaker's file "<cid>.txt" holds one "@voice" line (espeak voice name,
// pitch 0-99, pitch range 0-99, words per minute) and then one line per
// recorded line: the situation number, a blank and the text. Lines of one
// situation are numbered 0, 1, ... in file order.

#include <cstdint>
#include <string>
#include <vector>

#include "mkresources/core/Pack.h"

struct SpokenLine {
    std::vector<float> samples;  // mono
    long rate = 0;
    std::vector<uint8_t> celList;  // {u8 cel; u8 ticks} pairs
};

struct SpeechVoice {
    std::string name = "en-us";
    int pitch = 50;
    int range = 50;
    int rate = 165;
};

// Which mouth cel of the figures' heads a phoneme shows (espeak's
// phoneme mnemonics): 0 closed, 3 small, 4 wide, 5 round, 6 smile, 7 teeth.
int MouthCelForPhoneme(const char* phoneme);

// Turns mouth changes at millisecond offsets into a cel list of {cel,
// ticks} entries (1/60 s), ending closed at `totalMs`; equal neighbours
// merge, and no entry exceeds 255 ticks or the list 1,024 bytes.
struct MouthChange {
    int ms;
    int cel;
};
std::vector<uint8_t> MouthCelList(const std::vector<MouthChange>& changes, int totalMs);

// Speaks `text` with `voice`; throws when espeak-ng cannot be used.
SpokenLine SpeakLine(const SpeechVoice& voice, const std::string& text);

// The speaker files ("<cid>.txt") of `folder`, in name order.
std::vector<std::string> SpeakerFiles(const std::string& folder);
// Adds the "CLC ", "CDS " and "OGG " resources of one speaker file.
void AddSpeakerFile(Pack& pack, const std::string& file);
// The same for every speaker file in `folder`.
void AddSpeech(Pack& pack, const std::string& folder);
