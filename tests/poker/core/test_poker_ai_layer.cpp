#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_without_comments.h"

// The pure poker core (the flat files and the computer players' ai/) stands
// on the engine and the platform alone: nothing in it includes the casino,
// the shell, the games, the cards or the casino-bound seats and table, so the
// decisions can be tested and measured without them.
TEST(PokerAiLayerTest, ThePureCoreIncludesNothingAboveTheEngine) {
    namespace fs = std::filesystem;
    const fs::path poker = fs::path(CASINO_SOURCE_DIR) / "src" / "poker";
    ASSERT_TRUE(fs::is_directory(poker / "ai")) << poker;
    const auto isSource = [](const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; };
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(poker))
        if (e.is_regular_file() && isSource(e.path())) files.push_back(e.path());
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(poker / "ai"))
        if (e.is_regular_file() && isSource(e.path())) files.push_back(e.path());
    ASSERT_GT(files.size(), 20u);

    const char* const forbidden[] = {"casino/", "shell/", "games/", "cards/", "poker/players/", "poker/table/",
                                     "players/", "table/"};
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::istringstream lines(SourceWithoutComments(text.str()));
        for (std::string line; std::getline(lines, line);) {
            const size_t hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line.compare(hash, 1, "#") != 0) continue;
            if (line.find("include") == std::string::npos) continue;
            const size_t open = line.find_first_of("\"<");
            if (open == std::string::npos) continue;
            const std::string target = line.substr(open + 1);
            for (const char* bad : forbidden)
                EXPECT_NE(target.rfind(bad, 0), 0u) << fs::relative(file, poker).string() << ": " << line;
        }
    }
}
