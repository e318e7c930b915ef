#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/source_without_comments.h"

// The computer players' code is built with the pure poker core: it may use
// the engine and the platform below it, never the casino, the shell, the games
// or the seat and table code above it.
TEST(PokerAiLayerTest, IncludesNothingAboveTheEngine) {
    const std::filesystem::path ai = std::filesystem::path(__FILE__).parent_path() / "../../src/poker/ai";
    ASSERT_TRUE(std::filesystem::is_directory(ai)) << ai;
    const char* const forbidden[] = {"\"casino/", "\"shell/", "\"games/", "\"poker/players/", "\"poker/table/",
                                     "\"cards/"};
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ai)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::istringstream lines(SourceWithoutComments(text.str()));
        ++files;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("#include") == std::string::npos) continue;
            for (const char* bad : forbidden)
                EXPECT_EQ(line.find(bad), std::string::npos) << entry.path().filename() << ": " << line;
        }
    }
    EXPECT_GT(files, 0);
}
