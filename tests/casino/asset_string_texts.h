#pragma once
// The texts of assets/strings/*.txt by key, read straight from the source
// files ("KEY text" lines; blank lines and # comments skipped).

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

inline std::map<std::string, std::string> AssetStringTexts() {
    std::map<std::string, std::string> texts;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CASINO_SOURCE_DIR) / "assets" / "strings")) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const size_t blank = line.find(' ');
            if (blank != std::string::npos) texts.emplace(line.substr(0, blank), line.substr(blank + 1));
        }
    }
    return texts;
}
