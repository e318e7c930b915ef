// The stud tables' dealer lines: the texts in assets/speech/dealer read
// cleanly and name only variants of the dealer line table, the pack holds
// a spoken sound for every variant of every group the five stud tables
// call, and the dealer file reader skips a bad line with one log line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "casino/table/DealerLines.h"
#include "mkresources/sound/DealerSpeech.h"
#include "tools/pack_support.h"

using namespace pack;

namespace {

// The groups the stud tables call: the opening and bets-closed calls they
// all make; Caribbean Stud's other opening, its dealer who does not
// qualify and its jackpot; Three Card Poker's dealer who does not qualify,
// who qualifies and its Pair Plus winner.
constexpr int kStudDealerGroups[] = {170000, 170006, 170015, 170018, 170021, 170024, 170027, 170030};

// Every sound number of the dealer files, each read as the pack builder
// reads it; `log` gathers what the reader complained of.
std::set<int> DealerFileSounds(std::string& log) {
    std::set<int> sounds;
    std::ostringstream out;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(CASINO_SOURCE_DIR) + "/assets/speech/dealer")) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        const DealerSpeechFile file = ReadDealerSpeech(in, entry.path().filename().string(), out);
        for (const auto& [sound, text] : file.lines) EXPECT_TRUE(sounds.insert(sound).second) << sound << " twice";
    }
    log = out.str();
    return sounds;
}

}  // namespace

TEST(PackDealerSpeech, EveryStudDealerVariantIsSpoken) {
    std::string log;
    const std::set<int> sounds = DealerFileSounds(log);
    EXPECT_EQ(log, "");

    // A number outside every group would never be played.
    for (int sound : sounds) {
        const bool inAGroup = std::any_of(dealerLineCounts.begin(), dealerLineCounts.end(), [sound](const DealerLineRow& r) {
            return sound >= r.base && sound < r.base + r.count;
        });
        EXPECT_TRUE(inAGroup) << sound;
    }

    PackResources resources;
    for (int base : kStudDealerGroups) {
        const DealerLineRow* row = FindDealerLine(base);
        ASSERT_NE(row, nullptr) << base;
        for (int line = base; line < base + row->count; ++line) {
            SCOPED_TRACE(std::to_string(line));
            EXPECT_EQ(sounds.count(line), 1u);
            const DecodedOgg sound = DecodeOgg(resources.Load(kResOGG, line));
            ASSERT_TRUE(sound.ok);
            EXPECT_EQ(sound.channels, 1);
            // A short spoken call, clearly heard.
            const long frames = static_cast<long>(sound.samples.size());
            EXPECT_GT(frames, sound.rate / 2);
            EXPECT_LT(frames, sound.rate * 6);
            int peak = 0;
            for (int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
            EXPECT_GT(peak, 3000);
        }
    }
}

TEST(DealerSpeechFile, ReadsVoiceAndLinesAndSkipsEachBadLineWithOneLogLine) {
    std::istringstream in(
        "# a comment\n"
        "\n"
        "@voice en+m1 46 50 160\n"
        "170000 Place your bets, please.\n"
        "  170001\tBets, please.  \n"
        "170002\n"                      // no text
        "x170003 Bets.\n"               // no number
        "170003Bets.\n"                 // no blank after the number
        "-5 Bets.\n"                    // not a number
        "0 Bets.\n"                     // no sound 0
        "1234567890 Bets.\n"            // too long a number
        "170000 Again.\n"               // given before
        "@voice en+m2 40\n"             // too few fields: the voice stays
        "@noise en+m2 40 40 150\n"      // not a voice line
        "170004 Good luck.\n");
    std::ostringstream log;
    const DealerSpeechFile file = ReadDealerSpeech(in, "t.txt", log);

    EXPECT_EQ(file.voice.name, "en+m1");
    EXPECT_EQ(file.voice.pitch, 46);
    EXPECT_EQ(file.voice.range, 50);
    EXPECT_EQ(file.voice.rate, 160);
    const std::vector<std::pair<int, std::string>> expected = {
        {170000, "Place your bets, please."}, {170001, "Bets, please."}, {170004, "Good luck."}};
    EXPECT_EQ(file.lines, expected);

    // One line per bad line, each naming the file and its line.
    std::vector<std::string> logged;
    std::istringstream lines(log.str());
    for (std::string line; std::getline(lines, line);) logged.push_back(line);
    ASSERT_EQ(logged.size(), 9u) << log.str();
    for (size_t i = 0; i < logged.size(); ++i)
        EXPECT_EQ(logged[i].rfind("t.txt:" + std::to_string(6 + i) + ": ", 0), 0u) << logged[i];
}
