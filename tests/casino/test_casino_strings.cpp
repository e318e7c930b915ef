// The keys the money code puts together at run time have their texts: the
// six billion messages (drawn by random(0, 5)) and the caption beside them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

std::set<std::string> DefinedKeys() {
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CASINO_SOURCE_DIR) / "assets" / "strings")) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const size_t blank = line.find(' ');
            if (blank != std::string::npos && blank + 1 < line.size()) keys.insert(line.substr(0, blank));
        }
    }
    return keys;
}

TEST(CasinoStringsTest, EveryBillionMessageHasAText) {
    const std::set<std::string> keys = DefinedKeys();
    for (int i = 0; i <= 5; ++i)
        EXPECT_TRUE(keys.count("SID_CASINO_RESETBANKAFTERBILLION_MESSAGE_" + std::to_string(i))) << i;
    EXPECT_TRUE(keys.count("SID_CASINO_RESETBANKAFTERBILLION_TITLE"));
}

}  // namespace
