// The pure poker core (the flat files and the computer players' ai/) stands
// on the engine alone: nothing in it includes the shell, the casino or the
// casino-bound seats and table, so the decisions can be tested and measured
// without them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool IsCoreSource(const std::filesystem::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp";
}

}  // namespace

TEST(PokerLayerIncludes, ThePureCoreIncludesNoCasinoShellSeatOrTable) {
    namespace fs = std::filesystem;
    const fs::path poker = fs::path(CASINO_SOURCE_DIR) / "src" / "poker";
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(poker))
        if (e.is_regular_file() && IsCoreSource(e.path())) files.push_back(e.path());
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(poker / "ai"))
        if (e.is_regular_file() && IsCoreSource(e.path())) files.push_back(e.path());
    ASSERT_GT(files.size(), 20u);

    const char* forbidden[] = {"casino/", "shell/", "poker/players/", "poker/table/", "players/", "table/"};
    std::vector<std::string> offenders;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const size_t hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line.compare(hash, 1, "#") != 0) continue;
            if (line.find("include") == std::string::npos) continue;
            const size_t open = line.find_first_of("\"<");
            if (open == std::string::npos) continue;
            const std::string target = line.substr(open + 1);
            for (const char* f : forbidden)
                if (target.rfind(f, 0) == 0) offenders.push_back(fs::relative(file, poker).string() + ":" + std::to_string(n));
        }
    }
    EXPECT_TRUE(offenders.empty()) << [&] {
        std::string all;
        for (const std::string& o : offenders) all += o + "\n";
        return all;
    }();
}
