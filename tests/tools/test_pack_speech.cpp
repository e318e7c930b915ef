// The characters' recorded lines in the pack: each situation's line count
// matches the texts in assets/speech, and every line has a sound that
// decodes and a mouth list that moves only the head's mouth cels and lasts
// as long as the sound.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/pack_support.h"

using namespace pack;

namespace {

constexpr ResourceType kSpeechTestCLC = MakeResourceType('C', 'L', 'C', ' ');
constexpr ResourceType kSpeechTestCDS = MakeResourceType('C', 'D', 'S', ' ');

// The defaults stand for a failed decode: a stream that can't be opened comes back with ok false
// and zeros.
struct SpeechOggFacts {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    long frames = 0;
    int peak = 0;
};

// The bytes are borrowed and must outlive the decode; `at` is the read position, moved on by the
// read callback.
struct SpeechMemoryFile {
    const std::vector<unsigned char>* bytes;
    size_t at = 0;
};

// Decodes the whole stream from memory, front to back. Only a read callback is given; without a
// seek callback vorbisfile treats the source as unseekable.
SpeechOggFacts DecodeSpeechOgg(const std::vector<unsigned char>& bytes) {
    SpeechMemoryFile file{&bytes};
    ov_callbacks io{};
    io.read_func = [](void* out, size_t size, size_t count, void* source) -> size_t {
        auto* f = static_cast<SpeechMemoryFile*>(source);
        // Clamped to what is left, so at the end n is 0, which vorbisfile takes as the end of the
        // file.
        const size_t n = std::min(size * count, f->bytes->size() - f->at);
        std::memcpy(out, f->bytes->data() + f->at, n);
        f->at += n;
        return size ? n / size : 0;
    };
    OggVorbis_File vf;
    SpeechOggFacts facts;
    if (ov_open_callbacks(&file, &vf, nullptr, 0, io) != 0) return facts;
    facts.channels = ov_info(&vf, -1)->channels;
    facts.rate = ov_info(&vf, -1)->rate;
    char buffer[8192];
    int section = 0;
    long got;
    long bytesOut = 0;
    // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. ov_read returns a byte
    // count, 0 at the end and a negative value on an error.
    while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
        for (long i = 0; i + 1 < got; i += 2) {
            // The bytes go through uint8_t so that a negative low byte can't spread its sign over
            // the high one; int16_t then restores the sample's sign. Bytes 0x00 0x80 give -32768,
            // whose absolute value still fits an int.
            const int v = static_cast<int16_t>(static_cast<uint8_t>(buffer[i]) | (static_cast<uint8_t>(buffer[i + 1]) << 8));
            facts.peak = std::max(facts.peak, std::abs(v));
        }
        bytesOut += got;
    }
    // Only a loop that ended on 0 reached the end of the stream; a negative result leaves ok
    // false.
    facts.ok = got == 0;
    // A frame is one 2-byte sample per channel: 96000 bytes of mono are 48000 frames.
    facts.frames = facts.channels ? bytesOut / (2 * facts.channels) : 0;
    ov_clear(&vf);
    return facts;
}

// speaker -> situation -> lines, from the texts.
std::map<int, std::map<int, int>> SpeechTexts() {
    std::map<int, std::map<int, int>> all;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(CASINO_SOURCE_DIR) + "/assets/speech")) {
        if (entry.path().extension() != ".txt") continue;
        // The file's stem is the speaker's number, and stoi throws if it doesn't start with one.
        // The iterator doesn't descend, so the dealer folder's texts stay out.
        const int cid = std::stoi(entry.path().stem().string());
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#' || line[0] == '@') continue;
            // stoi reads the leading number and ignores the text after it, so three lines starting
            // with 1001 count as 3.
            ++all[cid][std::stoi(line)];
        }
    }
    return all;
}

}  // namespace

// The texts lead the test: what they list is looked up in the pack, so a pack entry without a text
// goes unnoticed.
TEST(PackSpeech, EveryTextIsALineWithSoundAndMouth) {
    PackResources resources;
    const auto texts = SpeechTexts();
    // The ten casino characters and the ten human voices.
    ASSERT_EQ(texts.size(), 20u);
    for (int cid : {19, 20, 21}) {
        ASSERT_EQ(texts.count(cid), 1u);
        for (int situation : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1093, 1094, 1095, 1026, 1028})
            EXPECT_GT(texts.at(cid).count(situation), 0u) << cid << " " << situation;
    }
    for (int voice = 33; voice <= 42; ++voice) EXPECT_EQ(texts.at(voice).at(6000), 1);

    for (const auto& [cid, situations] : texts) {
        for (const auto& [situation, count] : situations) {
            // Speaker 19 in situation 1001 gives 19100100, and its lines count up from there. A
            // situation has room for 100 lines before the next one's numbers begin.
            const int base = cid * 1000000 + situation * 100;
            SCOPED_TRACE(std::to_string(base));
            const std::vector<unsigned char> clc = resources.Load(kSpeechTestCLC, base);
            ASSERT_EQ(clc.size(), 4u);
            // The count is stored as four bytes, lowest first: 3 is 3, 0, 0, 0.
            EXPECT_EQ(clc[0] | clc[1] << 8 | clc[2] << 16 | clc[3] << 24, count);
            for (int line = 0; line < count; ++line) {
                const std::vector<unsigned char> mouth = resources.Load(kSpeechTestCDS, base + line);
                ASSERT_FALSE(mouth.empty());
                // The list is made of byte pairs, a mouth cel and the ticks it is held, so its
                // size must be even.
                EXPECT_EQ(mouth.size() % 2, 0u);
                EXPECT_LE(mouth.size(), 1024u);
                int ticks = 0;
                bool opens = false;
                for (size_t i = 0; i + 1 < mouth.size(); i += 2) {
                    const int cel = mouth[i];
                    EXPECT_TRUE(cel == 0 || (cel >= 3 && cel <= 7)) << cel;
                    EXPECT_GT(mouth[i + 1], 0);
                    opens = opens || cel != 0;
                    ticks += mouth[i + 1];
                }
                EXPECT_TRUE(opens);
                EXPECT_EQ(mouth[mouth.size() - 2], 0);  // ends closed

                const SpeechOggFacts sound = DecodeSpeechOgg(resources.Load(kResOGG, base + line));
                ASSERT_TRUE(sound.ok);
                EXPECT_EQ(sound.channels, 1);
                EXPECT_GT(sound.frames, sound.rate / 2);   // a spoken sentence
                EXPECT_LT(sound.frames, sound.rate * 8);
                EXPECT_GT(sound.peak, 3000);               // audible
                // The mouth keeps time with the sound, give or take a tick
                // (and the closing one).
                const int soundTicks = static_cast<int>(sound.frames * 60 / sound.rate);
                // A tick is a sixtieth of a second: a sound of 2.5 seconds makes 150 ticks, and
                // mouth lists of 147 to 153 pass.
                EXPECT_NEAR(ticks, soundTicks, 3);
            }
        }
    }
}
