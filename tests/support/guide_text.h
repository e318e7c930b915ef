#pragma once
// Reading the players' guide (docs/players-guide.md) and the help page
// (help.html of the pack) as a player does, so tests can hold the figures
// they print against the program: a part of either by its heading, its text
// with line breaks and tags gone, the figure a phrase frames, the rows of a
// Markdown table and the coins a sentence names.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace guide_text {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

#ifdef CASINO_SOURCE_DIR
inline std::string PlayersGuide() { return ReadFile(std::string(CASINO_SOURCE_DIR) + "/docs/players-guide.md"); }
#endif
#ifdef CASINO_PACK_DIR
inline std::string HelpPage() { return ReadFile(std::string(CASINO_PACK_DIR) + "/help.html"); }
#endif

// The guide's part under the heading line "#... title" (any level), up to
// the next heading of the same or a higher level; empty when there is none.
inline std::string GuideSection(const std::string& guide, const std::string& title) {
    std::istringstream lines(guide);
    std::string line, out;
    int level = 0;
    while (std::getline(lines, line)) {
        int hashes = 0;
        while (hashes < static_cast<int>(line.size()) && line[hashes] == '#') ++hashes;
        const bool heading = hashes > 0 && hashes < static_cast<int>(line.size()) && line[hashes] == ' ';
        if (level > 0 && heading && hashes <= level) break;
        if (level > 0) out += line + "\n";
        if (level == 0 && heading && line.substr(hashes + 1) == title) level = hashes;
    }
    return out;
}

// The help page's part `<h2 id="id">` up to the next `<h2`, tags removed
// and the entities a player sees put back.
inline std::string HelpPart(const std::string& page, const std::string& id) {
    const size_t start = page.find("<h2 id=\"" + id + "\">");
    if (start == std::string::npos) return {};
    const size_t end = page.find("<h2", start + 1);
    std::string part = page.substr(start, end == std::string::npos ? std::string::npos : end - start);
    part = std::regex_replace(part, std::regex("<[^>]*>"), "");
    part = std::regex_replace(part, std::regex("&amp;"), "&");
    return part;
}

// Runs of white space made one blank: a phrase is found wherever the lines
// happen to break.
inline std::string Flat(const std::string& text) {
    std::string out = std::regex_replace(text, std::regex("\\s+"), " ");
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    return out;
}

// The first capture of `pattern` (on the flattened text); empty when it
// does not match.
inline std::string Capture(const std::string& text, const std::string& pattern) {
    std::smatch m;
    const std::string flat = Flat(text);
    if (!std::regex_search(flat, m, std::regex(pattern)) || m.size() < 2) return {};
    return m[1].str();
}

// Every capture of `pattern` (on the flattened text); empty when it does
// not match.
inline std::vector<std::string> Captures(const std::string& text, const std::string& pattern) {
    std::smatch m;
    const std::string flat = Flat(text);
    std::vector<std::string> all;
    if (!std::regex_search(flat, m, std::regex(pattern))) return all;
    for (size_t i = 1; i < m.size(); ++i) all.push_back(m[i].str());
    return all;
}

// A figure as printed ("-7.5", "+248.1", "1,000") and whether a value agrees
// with it to its printed digits.
inline double Number(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ',' && c != '+') digits += c;
    return std::strtod(digits.c_str(), nullptr);
}
inline int Decimals(const std::string& text) {
    const size_t dot = text.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}
inline bool AgreesToPrintedDigits(const std::string& printed, double value) {
    return std::fabs(Number(printed) - value) <= 0.5 * std::pow(10.0, -Decimals(printed)) + 1e-9;
}

// Rows of the Markdown tables in `text`, cells trimmed; the separator rows
// (|---|) left out.
inline std::vector<std::vector<std::string>> TableRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() < 2 || line.front() != '|' || line.find("---") != std::string::npos) continue;
        std::vector<std::string> cells;
        std::istringstream parts(line.substr(1));
        std::string cell;
        while (std::getline(parts, cell, '|')) {
            const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
            cells.push_back(a == std::string::npos ? std::string() : cell.substr(a, b - a + 1));
        }
        rows.push_back(cells);
    }
    return rows;
}

// A printed list of pays, "pair 1, flush 4, straight 6 and royal flush 1,000
// to 1", as (name, figure) in order; a leading "a" or "an" is dropped and a
// figure may carry a "$". Empty when an entry does not read so.
inline std::vector<std::pair<std::string, std::string>> PayList(const std::string& printed) {
    std::vector<std::pair<std::string, std::string>> pays;
    const std::string flat = std::regex_replace(Flat(printed), std::regex(" and "), ", ");
    const std::regex entry(R"(^(?:an? )?(.*?) (\$?[0-9][0-9,]*)(?: to 1)?$)");
    std::istringstream parts(std::regex_replace(flat, std::regex(", "), "\n"));
    std::string part;
    while (std::getline(parts, part)) {
        std::smatch m;
        if (!std::regex_match(part, m, entry)) return {};
        pays.emplace_back(m[1].str(), m[2].str());
    }
    return pays;
}

// The coins a passage names, in order, as the lobby writes them ("5 Cents",
// "$1,000"); "cents" in any case.
inline std::vector<std::string> Coins(const std::string& text) {
    std::vector<std::string> coins;
    const std::string flat = Flat(text);
    const std::regex coin("(\\d+) [Cc]ents|\\$[0-9][0-9,]*[0-9]|\\$[0-9]");
    for (std::sregex_iterator c(flat.begin(), flat.end(), coin), end; c != end; ++c)
        coins.push_back((*c)[1].matched ? (*c)[1].str() + " Cents" : c->str());
    return coins;
}

}  // namespace guide_text
