#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_without_comments.h"

// The pure poker core (the flat files, the computer players' ai/ and the
// tournaments' history and files: every folder but players/ and table/)
// stands on the engine and the platform alone: nothing in it includes the
// casino, the shell, the games, the cards or the casino-bound seats and
// table, so the decisions can be tested and measured without them.
TEST(PokerAiLayerTest, ThePureCoreIncludesNothingAboveTheEngine) {
    namespace fs = std::filesystem;
    const fs::path poker = fs::path(CASINO_SOURCE_DIR) / "src" / "poker";
    ASSERT_TRUE(fs::is_directory(poker / "ai")) << poker;
    const auto isSource = [](const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; };
    // Every folder but the casino-bound seats and table.
    std::vector<fs::path> files;
    std::vector<std::string> folders;
    for (auto e = fs::recursive_directory_iterator(poker); e != fs::recursive_directory_iterator(); ++e) {
        const fs::path relative = fs::relative(e->path(), poker);
        if (e->is_directory()) {
            if (relative == "players" || relative == "table") e.disable_recursion_pending();
            else if (relative.parent_path().empty()) folders.push_back(relative.string());
        } else if (e->is_regular_file() && isSource(e->path())) {
            files.push_back(e->path());
        }
    }
    ASSERT_GT(files.size(), 20u);
    for (const char* folder : {"ai", "tournament"})
        EXPECT_NE(std::find(folders.begin(), folders.end(), folder), folders.end()) << folder;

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
