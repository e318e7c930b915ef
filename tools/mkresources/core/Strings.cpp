/*
 * Reads a folder of numbered UTF-8 text files into string tables and puts them into the pack as
 * Windows-1252 text. Each line is converted and checked, then the whole converted text goes
 * through the engine's StringManager, whose pairs are the ones kept. Errors in a line name the
 * file and line. AddStrings expects tables that ReadStringTables has already checked, as it tests
 * nothing itself.
 */
#include "mkresources/core/Strings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "mkresources/kit/Kit.h"
#include "platform/resources/StringManager.h"

namespace fs = std::filesystem;

namespace {

// Windows-1252 bytes 0x80-0x9F and the characters they stand for.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

[[noreturn]] void Fail(const std::string& where, const std::string& why) {
    throw std::runtime_error(where + ": " + why);
}

bool IsKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// Decodes one character at a time: the lead byte gives the number of bytes to follow, and each of
// those adds six bits. The bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9, written as the single
// byte E9. Characters outside the target set throw, and so does a byte order mark at the start of
// a file.
std::string ToWindows1252(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        char32_t cp;
        int extra;
        if (b < 0x80) cp = b, extra = 0;
        else if ((b & 0xE0) == 0xC0) cp = b & 0x1F, extra = 1;
        else if ((b & 0xF0) == 0xE0) cp = b & 0x0F, extra = 2;
        else if ((b & 0xF8) == 0xF0) cp = b & 0x07, extra = 3;
        else throw std::runtime_error("text is not UTF-8");
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= utf8.size()) throw std::runtime_error("text ends inside a UTF-8 character");
            const unsigned char c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) throw std::runtime_error("text is not UTF-8");
            cp = (cp << 6) | (c & 0x3F);
        }
        i += 1 + extra;
        // In these two ranges the Windows-1252 byte equals the code point.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        const auto* hit = std::find(std::begin(kHighControls), std::end(kHighControls), cp);
        if (cp == 0 || hit == std::end(kHighControls))
            throw std::runtime_error("a character has no Windows-1252 form");
        // The place in the table is the distance from 0x80: U+2019 stands at index 18 and becomes
        // 0x92.
        out += static_cast<char>(0x80 + (hit - std::begin(kHighControls)));
    }
    return out;
}

std::vector<StringTable> ReadStringTables(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting keeps the tables and the error messages the
    // same from run to run. The order is that of text, so 10.txt comes before 2.txt.
    std::sort(files.begin(), files.end());

    std::vector<StringTable> tables;
    // Lives outside the loop over files, so a key must be unique across all tables, not just
    // within its own.
    std::map<std::string, std::string> owner;  // key -> where it was defined
    for (const fs::path& path : files) {
        const std::string name = path.filename().string();
        StringTable table;
        try {
            size_t used = 0;
            table.number = std::stoi(path.stem().string(), &used);
            // stoi stops quietly at the first character that is no digit, so 12a would pass as 12;
            // comparing the length used refuses it. The throw leads to the same message as stoi's
            // own errors.
            if (used != path.stem().string().size() || table.number <= 0) throw std::invalid_argument("");
        } catch (const std::exception&) {
            Fail(name, "a string table's file is named <number>.txt");
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        const std::string source = whole.str();

        std::string text;
        std::istringstream lines(source);
        std::string line;
        int lineNumber = 0;
        int entries = 0;
        while (std::getline(lines, line)) {
            ++lineNumber;
            const std::string where = name + ":" + std::to_string(lineNumber);
            // Files with CRLF line ends give the same table text as those with LF.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::string converted;
            try {
                converted = ToWindows1252(line);
            } catch (const std::exception& e) {
                Fail(where, e.what());
            }
            // Comments and blank lines are stored too, and the last line gets a line end even if
            // the file has none.
            text += converted + "\n";
            const size_t first = converted.find_first_not_of(" \t");
            if (first == std::string::npos) continue;
            if (converted[first] == '#' || converted.compare(first, 2, "//") == 0) continue;
            if (first != 0) Fail(where, "an entry starts at the beginning of its line");
            size_t keyEnd = 0;
            while (keyEnd < converted.size() && IsKeyCharacter(converted[keyEnd])) ++keyEnd;
            if (keyEnd == 0 || keyEnd >= converted.size() || (converted[keyEnd] != ' ' && converted[keyEnd] != '\t'))
                Fail(where, "an entry is a key of letters, digits and '_', a blank, and its text");
            const std::string key = converted.substr(0, keyEnd);
            // Exactly one blank separates the two: in "HELLO Hi there" the key ends at 5 and the
            // text starts at 6. This value is only checked; the stored one comes from the parser.
            const std::string value = converted.substr(keyEnd + 1);
            if (value.empty()) Fail(where, "the key " + key + " has no text on its line (write ~ for none)");
            // Lengths are counted in converted bytes: at most 511 for a key and 4095 for a text.
            if (key.size() >= 512 || value.size() >= 4096) Fail(where, "a key or text is too long");
            // emplace leaves an existing key alone and returns its entry, which holds the place of
            // the first definition for the message.
            if (auto [it, added] = owner.emplace(key, where); !added)
                Fail(where, "the key " + key + " is already defined at " + it->second);
            ++entries;
        }
        // The engine's own parser must read the same pairs.
        StringManager parser;
        parser.LoadStringsFromText(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        // The parser is new for each file, so its count covers this table alone and can be
        // compared with the entries counted above.
        if (parser.GetNumStrings() != entries)
            Fail(name, "the string table parser reads " + std::to_string(parser.GetNumStrings()) + " entries, not " +
                           std::to_string(entries));
        for (int i = 0; i < parser.GetNumStrings(); ++i)
            table.pairs.emplace_back(parser.GetPair(i).key, parser.GetPair(i).value);
        table.text.assign(text.begin(), text.end());
        tables.push_back(std::move(table));
    }
    // Each table the kit lists must be present; further numbered files are accepted as well.
    for (int number : kit::kStringTables)
        if (std::none_of(tables.begin(), tables.end(), [&](const StringTable& t) { return t.number == number; }))
            throw std::runtime_error("string table " + std::to_string(number) + ".txt is missing in " + folder);
    return tables;
}

// Only the converted text goes into the archive, under the number from the file name; the pairs
// stay with the tables.
void AddStrings(Pack& pack, const std::vector<StringTable>& tables) {
    for (const StringTable& t : tables) pack.Add(Pack::Kind::Zip, kit::kStringArchive, kResTXT, t.number, t.text);
}
