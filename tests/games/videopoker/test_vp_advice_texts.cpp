// Every advice the machines can name has an English text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "games/videopoker/VideoPokerAI.h"

namespace {

// Gathers the first word of each non-comment line in the .txt files of the strings folder, then
// asks for the string id of each machine type and advice code, single-hand and multi-hand, and
// looks it up in that set.
std::set<std::string> StringKeys() {
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(CASINO_SOURCE_DIR) + "/assets/strings")) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        // A line without a space or tab is kept whole, because find_first_of then gives npos.
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#') keys.insert(line.substr(0, line.find_first_of(" \t")));
    }
    return keys;
}

TEST(VideoPokerAdviceTexts, EveryCodeOnEveryMachineHasAText) {
    const std::set<std::string> keys = StringKeys();
    for (bool multiHand : {false, true})
        for (int type = 0; type < kNumVideoPokerMachineTypes; ++type)
            for (int code = 0; code < kNumVideoPokerAdviceCodes; ++code) {
                const char* key = VideoPokerAdviceStringId(type, code, multiHand);
                // A null key must stop the test here, since the lookup below builds a std::string
                // from it.
                ASSERT_NE(key, nullptr);
                EXPECT_TRUE(keys.count(key)) << key;
            }
}

}  // namespace
