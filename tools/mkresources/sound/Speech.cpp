/*
 * Turns text files into spoken resources: a file is parsed, each line is spoken by espeak-ng,
 * encoded with EncodeVorbis and added to the pack. SpeakLine is the centre; it points a global at
 * a local capture, which the callback fills with samples and events, and MouthCelList turns the
 * events into lip-sync data. That global and espeak's own settings are shared state, so lines must
 * be spoken one at a time. Character files also yield cel lists and line counts, dealer files just
 * the sound.
 */
#include "mkresources/sound/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "mkresources/kit/Kit.h"
#include "mkresources/sound/DealerSpeech.h"
#include "mkresources/sound/Sounds.h"

namespace {

constexpr ResourceType kLineCountType = MakeResourceType('C', 'L', 'C', ' ');
constexpr ResourceType kLipSyncType = MakeResourceType('C', 'D', 'S', ' ');
constexpr int kMaxCelEntries = 512;
// Small files for speech; clearly understood.
constexpr float kSpeechQuality = 0.1f;

// What one synthesis collects through espeak's callback.
struct SpeechCapture {
    std::vector<short> samples;
    std::vector<MouthChange> mouth;
    std::vector<int> words;  // ms of each word's start
};

// Set by SpeakLine for the length of one synthesis and null otherwise, since it points at a local
// variable there.
SpeechCapture* gSpeechCapture = nullptr;

// Called repeatedly during one synthesis with successive chunks of audio, so it appends. Returning
// 1 makes espeak stop, 0 lets it go on. `wav` may be null, as in the closing call, while events
// can still be present.
int SpeechCallback(short* wav, int count, espeak_EVENT* events) {
    if (!gSpeechCapture) return 1;
    if (wav && count > 0) gSpeechCapture->samples.insert(gSpeechCapture->samples.end(), wav, wav + count);
    for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type == espeakEVENT_PHONEME) {
            // espeak's name field holds 8 bytes and has no terminator when all are used; the ninth
            // zero byte supplies one.
            char name[9] = {};
            std::memcpy(name, e->id.string, 8);
            gSpeechCapture->mouth.push_back({e->audio_position, MouthCelForPhoneme(name)});
        } else if (e->type == espeakEVENT_WORD) {
            gSpeechCapture->words.push_back(e->audio_position);
        }
    }
    return 0;
}

// Starts espeak on first use and remembers the rate, so later lines skip the setup.
int SpeechSampleRate() {
    static int rate = 0;
    if (rate == 0) {
        // Synchronous output sends the audio to the callback instead of a sound device, and
        // DONT_EXIT makes a missing data folder come back as an error that can be thrown here.
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                 espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) throw std::runtime_error("espeak-ng cannot start (is espeak-ng-data installed?)");
        espeak_SetSynthCallback(SpeechCallback);
    }
    return rate;
}

bool StartsWithAny(const char* s, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (std::strncmp(s, p, std::strlen(p)) == 0) return true;
    return false;
}

// Carriage returns count as blanks, so files with Windows line ends parse the same. A string of
// blanks gives an empty one.
std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

}  // namespace

// The first matching group wins and matching is by prefix and case, so the order of the tests is
// part of the mapping. Null, empty, pause and stress marks give the closed mouth.
int MouthCelForPhoneme(const char* p) {
    if (!p || !*p || p[0] == '_' || p[0] == ';' || p[0] == '\'' || p[0] == ',') return 0;
    if (StartsWithAny(p, {"p", "b", "m"})) return 0;
    // "tS" and "dZ" are listed whole because a plain "t" or "d" falls through to 3.
    if (StartsWithAny(p, {"f", "v", "s", "z", "S", "Z", "tS", "dZ", "T", "D"})) return 7;
    // Must come before the next test, where "aU" would match "a" and give 4 instead of 5.
    if (StartsWithAny(p, {"o", "O", "u", "U", "w", "0", "aU"})) return 5;
    if (StartsWithAny(p, {"a", "A", "V", "3"})) return 4;
    if (StartsWithAny(p, {"i", "I", "e", "E"})) return 6;
    return 3;
}

// Holds each cel until the next change, starting closed. Changes should be sorted by time, as
// SpeakLine does. With cel 4 at 100 ms, cel 0 at 200 ms and a total of 300 ms the boundaries are
// ticks 6, 12 and 18, giving {0,6}, {4,6}, {0,6}.
std::vector<uint8_t> MouthCelList(const std::vector<MouthChange>& changes, int totalMs) {
    // Boundaries in ticks, each rounded from the start so errors never add up.
    auto tick = [](int ms) { return static_cast<int>((static_cast<int64_t>(std::max(ms, 0)) * 60 + 500) / 1000); };
    std::vector<std::pair<int, int>> entries;  // cel, ticks
    auto push = [&entries](int cel, int ticks) {
        // Of two changes within one tick the earlier gets no time and vanishes.
        if (ticks <= 0) return;
        if (!entries.empty() && entries.back().first == cel)
            entries.back().second += ticks;
        else
            entries.push_back({cel, ticks});
    };
    int cel = 0;
    int from = 0;
    for (const MouthChange& c : changes) {
        // Changes after the end of the sound are pulled back to the end.
        const int at = std::min(tick(c.ms), tick(totalMs));
        push(cel, at - from);
        from = std::max(from, at);
        cel = c.cel;
    }
    push(cel, tick(totalMs) - from);
    // Closing the mouth this way adds one tick beyond the sound's length.
    if (entries.empty() || entries.back().first != 0) push(0, 1);
    std::vector<uint8_t> bytes;
    for (auto [c, ticks] : entries) {
        // Splits long holds, since ticks fit one byte: 600 becomes 255, 255 and 90. Once the list
        // is full, the rest is cut off.
        while (ticks > 0 && static_cast<int>(bytes.size()) / 2 < kMaxCelEntries) {
            const int part = std::min(ticks, 255);
            bytes.push_back(static_cast<uint8_t>(c));
            bytes.push_back(static_cast<uint8_t>(part));
            ticks -= part;
        }
    }
    return bytes;
}

SpokenLine SpeakLine(const SpeechVoice& voice, const std::string& text) {
    SpokenLine line;
    line.rate = SpeechSampleRate();
    if (espeak_SetVoiceByName(voice.name.c_str()) != EE_OK)
        throw std::runtime_error("espeak-ng has no voice " + voice.name);
    // espeak keeps these between calls, so they are set afresh for each line; the final 0 makes
    // the values absolute, not relative.
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakRANGE, voice.range, 0);
    espeak_SetParameter(espeakRATE, voice.rate, 0);
    SpeechCapture capture;
    gSpeechCapture = &capture;
    // Breathy voices mix in noise from rand(): the same seed for every line
    // keeps the pack reproducible.
    std::srand(1);
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                             nullptr, nullptr);
    // Waits until synthesis is complete; the capture must stay reachable for the callback until
    // then.
    espeak_Synchronize();
    gSpeechCapture = nullptr;
    // Text that yields no sound counts as a failure too.
    if (result != EE_OK || capture.samples.empty()) throw std::runtime_error("espeak-ng could not say: " + text);

    line.samples.reserve(capture.samples.size());
    for (short s : capture.samples) line.samples.push_back(static_cast<float>(s) / 32768.0f);
    // Widened to 64 bits because samples times 1000 passes the 32-bit range after about 97 s at
    // 22050 Hz.
    const int totalMs = static_cast<int>(static_cast<int64_t>(capture.samples.size()) * 1000 / line.rate);
    std::vector<MouthChange> mouth = capture.mouth;
    if (mouth.empty()) {
        // No phoneme events: open and close the mouth word by word.
        for (size_t i = 0; i < capture.words.size(); ++i) {
            // Words at 0 and 400 ms give cel 3 at 0, closed at 150, cel 4 at 400, closed at 550.
            mouth.push_back({capture.words[i], i % 2 ? 4 : 3});
            mouth.push_back({capture.words[i] + 150, 0});
        }
    }
    // Words less than 150 ms apart put a closing after the next opening, hence the sort. Being
    // stable, it keeps simultaneous events in order, so the last one wins in MouthCelList.
    std::stable_sort(mouth.begin(), mouth.end(), [](const MouthChange& a, const MouthChange& b) { return a.ms < b.ms; });
    line.celList = MouthCelList(mouth, totalMs);
    return line;
}

namespace {

struct SpeakerFile {
    int cid = -1;
    SpeechVoice voice;
    std::vector<std::pair<int, std::string>> lines;  // situation, text
};

SpeakerFile ReadSpeakerFile(const std::filesystem::path& path) {
    SpeakerFile file;
    // The file name is the speaker's number, "19.txt" giving 19; a name that does not start with a
    // number throws.
    file.cid = std::stoi(path.stem().string());
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = Trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        if (line[0] == '@') {
            std::string keyword;
            // May stand anywhere in the file: the last one read applies to all its lines, and
            // without one the defaults of SpeechVoice hold.
            fields >> keyword >> file.voice.name >> file.voice.pitch >> file.voice.range >> file.voice.rate;
            if (keyword != "@voice" || !fields)
                throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": bad @voice line");
            continue;
        }
        int situation = -1;
        fields >> situation;
        std::string text;
        std::getline(fields, text);
        text = Trimmed(text);
        if (!fields.eof() && fields.fail()) situation = -1;
        // The limit of 9999 keeps situation * 100 plus the line number below 1000000, so ids
        // cannot run into the next speaker's range.
        if (situation < 0 || situation > 9999 || text.empty())
            throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": expected a situation and a text");
        file.lines.push_back({situation, text});
    }
    return file;
}

}  // namespace

std::vector<std::string> SpeakerFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
    // Directory order is unspecified; sorting keeps the pack's order the same from run to run. The
    // order is textual, so "100.txt" comes before "19.txt".
    std::sort(files.begin(), files.end());
    return files;
}

void AddSpeakerFile(Pack& pack, const std::string& file) {
    const std::filesystem::path path(file);
    const SpeakerFile speaker = ReadSpeakerFile(path);
    std::map<int, int> counts;  // situation -> lines so far
    for (const auto& [situation, text] : speaker.lines) {
        // Speaker 19, situation 12 gives 19001200; its third line becomes 19001202.
        const int base = speaker.cid * 1000000 + situation * 100;
        const int line = counts[situation]++;
        if (line > 98) throw std::runtime_error(path.string() + ": more than 99 lines of one situation");
        SpokenLine spoken = SpeakLine(speaker.voice, text);
        // Lip-sync and sound share one id and differ in type. Moving the cel list out leaves the
        // samples intact for the next call.
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kLipSyncType, base + line, std::move(spoken.celList));
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, base + line,
                 EncodeVorbis(spoken.samples, 1, spoken.rate, kSpeechQuality));
    }
    // Written after the loop, when the counts are final, under the id of the situation's first
    // line: four bytes, lowest first, so 3 is stored as 3, 0, 0, 0.
    for (const auto& [situation, count] : counts) {
        const uint32_t n = static_cast<uint32_t>(count);
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kLineCountType, speaker.cid * 1000000 + situation * 100,
                 {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                  static_cast<uint8_t>(n >> 24)});
    }
}

void AddSpeech(Pack& pack, const std::string& folder) {
    for (const std::string& file : SpeakerFiles(folder)) AddSpeakerFile(pack, file);
}

void AddDealerSpeech(Pack& pack, const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    // Spans the whole folder, so for a repeated sound number the first in file order is kept and
    // later ones are skipped with a warning.
    std::set<int> added;
    for (const auto& path : files) {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + path.string());
        const DealerSpeechFile dealer = ReadDealerSpeech(in, path.string(), std::cerr);
        for (const auto& [sound, text] : dealer.lines) {
            if (!added.insert(sound).second) {
                std::cerr << path.string() << ": sound " << sound << " is given by another file, line skipped\n";
                continue;
            }
            // The dealer has no lip-sync list: only the sound.
            const SpokenLine spoken = SpeakLine(dealer.voice, text);
            pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, sound,
                     EncodeVorbis(spoken.samples, 1, spoken.rate, kSpeechQuality));
        }
    }
}
