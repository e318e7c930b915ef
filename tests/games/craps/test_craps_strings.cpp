/*
 * Checks that the craps string tables hold the texts the game formats, and that each format
 * accepts the number of words it is given.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "shell/TextFormat.h"

namespace {

// The key runs to the first blank and the text is the rest of the line, blanks included. Lines
// without a blank are skipped, and a repeated key keeps its last text. A file that can't be opened
// gives an empty map, so callers assert that a key exists before at(), which would otherwise
// throw.
std::map<std::string, std::string> ReadCrapsStringTable(const char* table = "3200204") {
    std::map<std::string, std::string> texts;
    std::ifstream in(std::string(CASINO_SOURCE_DIR) + "/assets/strings/" + table + ".txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t blank = line.find(' ');
        if (blank != std::string::npos) texts[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return texts;
}

TEST(CrapsStrings, ShooterQuestionTakesTheName) {
    const auto texts = ReadCrapsStringTable();
    ASSERT_TRUE(texts.count("SID_CRAPS_ROLLDICE_FORMAT"));
    ASSERT_TRUE(texts.count("SID_CRAPS_PICKINGSHOOTER"));
    EXPECT_TRUE(FormatFits(texts.at("SID_CRAPS_ROLLDICE_FORMAT").c_str(), {"Kim"}));
    EXPECT_FALSE(texts.at("SID_CRAPS_PICKINGSHOOTER").empty());
}

// The plaque's caption takes the won or lost word.
TEST(CrapsStrings, PlaqueCaptionTakesOneWord) {
    const auto texts = ReadCrapsStringTable("3202000");
    ASSERT_TRUE(texts.count("SID_CRAPS_JUST_FORMAT"));
    EXPECT_TRUE(FormatFits(texts.at("SID_CRAPS_JUST_FORMAT").c_str(), {"Won"}));
    EXPECT_FALSE(FormatFits(texts.at("SID_CRAPS_JUST_FORMAT").c_str(), {}));
}

}  // namespace
