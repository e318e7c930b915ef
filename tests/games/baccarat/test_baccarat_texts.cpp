// Baccarat's texts: every key the table's code and its tutorial page look
// up has a text, read from assets/strings with the engine's own parser; the
// natural format takes exactly one integer; casino-wide keys sit in the
// casino's tables; and no plain text holds an escape it does not mean. The
// sources and tables are read at test time, so a key added to the code
// without its text fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/baccarat/BaccaratTutorialPages.h"
#include "platform/resources/StringManager.h"
#include "shell/TextEscapes.h"
#include "shell/TextFormat.h"
#include "support/source_without_comments.h"

namespace fs = std::filesystem;

namespace {

std::string BacTextReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct BacTextEntry {
    std::string table;  // the file's name, "3216000.txt"
    std::string text;
};

// Every table under assets/strings, each parsed as the program parses it.
std::map<std::string, BacTextEntry> BacTextDefined() {
    std::map<std::string, BacTextEntry> texts;
    for (const auto& file : fs::directory_iterator(fs::path(CASINO_SOURCE_DIR) / "assets" / "strings")) {
        if (file.path().extension() != ".txt") continue;
        const std::string source = BacTextReadFile(file.path());
        StringManager parser;
        parser.LoadStringsFromText(reinterpret_cast<const unsigned char*>(source.data()), source.size());
        for (int i = 0; i < parser.GetNumStrings(); ++i)
            texts[parser.GetPair(i).key] = {file.path().filename().string(), parser.GetPair(i).value};
    }
    return texts;
}

struct BacTextKeys {
    std::set<std::string> whole;     // "SID_BACCARAT_CLOSE"
    std::set<std::string> families;  // "SID_X_" from "SID_X_%d" or a literal ending in '_'
};

// The key literals of one source text (comments already blanked).
void BacTextScanCode(const std::string& code, BacTextKeys& keys) {
    for (size_t at = code.find("\"SID_"); at != std::string::npos; at = code.find("\"SID_", at + 1)) {
        size_t end = at + 1;
        while (end < code.size() &&
               (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_' || code[end] == '%'))
            ++end;
        if (end >= code.size() || code[end] != '"') continue;
        const std::string key = code.substr(at + 1, end - at - 1);
        const size_t format = key.find('%');
        if (format != std::string::npos) keys.families.insert(key.substr(0, format));
        else if (key.back() == '_') keys.families.insert(key);
        else keys.whole.insert(key);
    }
}

// The keys of baccarat's code and of its tutorial page.
BacTextKeys BacTextBaccaratKeys() {
    BacTextKeys keys;
    for (const auto& file : fs::directory_iterator(fs::path(CASINO_SOURCE_DIR) / "src" / "games" / "baccarat")) {
        const std::string ext = file.path().extension().string();
        if (file.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            BacTextScanCode(SourceWithoutComments(BacTextReadFile(file.path())), keys);
    }
    const CasinoTutorialInfo& page = BaccaratTutorialPage(0);
    keys.whole.insert(page.title);
    for (const CasinoTutorialItem& item : page.items) {
        if (item.title[0]) keys.whole.insert(item.title);
        if (item.info[0]) keys.whole.insert(item.info);
    }
    return keys;
}

}  // namespace

TEST(BaccaratTexts, TheScanFindsTheKeysOfTheCodeAndTheTutorialPage) {
    // A scan that finds nothing would pass everything.
    const BacTextKeys keys = BacTextBaccaratKeys();
    for (const char* key : {"SID_BACCARAT", "SID_BACCARAT_PLACELASTBET", "SID_BACCARAT_SHOWSCORECARD",
                            "SID_CASINO_MENU_5MIN", "SID_TUTORIAL_TIPS", "SID_TUTORIAL_BACCARAT_BETINSTRUCTIONS",
                            "SID_TUTORIAL_STATISTICS_INSTRUCTIONS"})
        EXPECT_TRUE(keys.whole.count(key)) << key;
    BacTextKeys sample;
    BacTextScanCode(SourceWithoutComments("f(\"SID_A\"); g(\"SID_B_%d\"); h(\"SID_C_\");\n// \"SID_D\"\n\"SID_E"),
                    sample);
    EXPECT_EQ(sample.whole, (std::set<std::string>{"SID_A"}));
    EXPECT_EQ(sample.families, (std::set<std::string>{"SID_B_", "SID_C_"}));
}

TEST(BaccaratTexts, EveryKeyHasATextAndCasinoKeysLiveInTheCasinosTables) {
    const std::map<std::string, BacTextEntry> texts = BacTextDefined();
    ASSERT_FALSE(texts.empty());
    const BacTextKeys keys = BacTextBaccaratKeys();
    std::string problems;
    for (const std::string& key : keys.whole) {
        const auto found = texts.find(key);
        if (found == texts.end()) {
            problems += "  " + key + ": no text\n";
            continue;
        }
        if (found->second.text.empty()) problems += "  " + key + ": an empty text\n";
        // The casino's tables are loaded whatever games the registry holds.
        if (key.rfind("SID_CASINO", 0) == 0 && found->second.table.rfind("3200", 0) != 0)
            problems += "  " + key + ": defined in " + found->second.table + ", not a casino table\n";
    }
    for (const std::string& family : keys.families) {
        const auto next = texts.lower_bound(family);
        if (next == texts.end() || next->first.compare(0, family.size(), family) != 0)
            problems += "  " + family + "...: no key of the family\n";
    }
    EXPECT_TRUE(problems.empty()) << problems;
}

TEST(BaccaratTexts, TheNaturalFormatTakesExactlyOneInteger) {
    const std::map<std::string, BacTextEntry> texts = BacTextDefined();
    const auto natural = texts.find("SID_BACCARAT_NATURAL_FORMAT");
    ASSERT_NE(natural, texts.end());
    const char* format = natural->second.text.c_str();
    EXPECT_TRUE(FormatFits(format, {9}));
    EXPECT_FALSE(FormatFits(format, {}));
    EXPECT_FALSE(FormatFits(format, {8, 9}));
    EXPECT_FALSE(FormatFits(format, {"9"}));
    EXPECT_FALSE(FormatFits(format, {9.0}));
    // The total shows in the text itself.
    for (int total : {8, 9}) {
        const std::string shown = FormatChecked(format, {total}, "SID_BACCARAT_NATURAL_FORMAT", "(refused)");
        EXPECT_NE(shown, "(refused)");
        EXPECT_NE(shown.find(std::to_string(total)), std::string::npos) << shown;
    }
}

TEST(BaccaratTexts, PlainTextsShowAsWritten) {
    // Every shown text passes the shell's escapes: a plain text must not
    // hold one by accident ("5%total" would print a trade-mark sign), and
    // the words a key names must not be blanked by a lone "~".
    const std::map<std::string, BacTextEntry> texts = BacTextDefined();
    std::string problems;
    for (const std::string& key : BacTextBaccaratKeys().whole) {
        const auto found = texts.find(key);
        if (found == texts.end() || key.find("_FORMAT") != std::string::npos) continue;
        const std::string& text = found->second.text;
        std::string expected = text;
        std::replace(expected.begin(), expected.end(), '|', '\n');
        std::replace(expected.begin(), expected.end(), '^', ' ');
        const char* shown = InternalMassageLocalString(text.c_str(), "Baccarat");
        if (key != "SID_GENERIC_EMPTY" && expected != shown) problems += "  " + key + ": shows \"" + shown + "\"\n";
    }
    EXPECT_TRUE(problems.empty()) << problems;
}

// P lays last game's bets and ends the seat's betting at once (a Tie bet
// cannot follow): the tutorial and the players' guide tell it as the room does it.
TEST(BaccaratTexts, TheTutorialAndThePlayersGuideSayPEndsTheBetting) {
    const std::map<std::string, BacTextEntry> texts = BacTextDefined();
    const auto bet = texts.find("SID_TUTORIAL_BACCARAT_BETINSTRUCTIONS");
    ASSERT_NE(bet, texts.end());
    EXPECT_NE(bet->second.text.find("P repeats your last bet and ends your betting"), std::string::npos)
        << bet->second.text;
    std::string guide = BacTextReadFile(fs::path(CASINO_SOURCE_DIR) / "docs" / "players-guide.md");
    std::replace(guide.begin(), guide.end(), '\n', ' ');
    guide.erase(std::unique(guide.begin(), guide.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                guide.end());
    const size_t baccarat = guide.find("### Baccarat ");
    ASSERT_NE(baccarat, std::string::npos);
    const std::string paragraph = guide.substr(baccarat, guide.find("### ", baccarat + 4) - baccarat);
    EXPECT_NE(paragraph.find("puts down the bets you made last game in place of any chips already out and ends "
                             "your betting"),
              std::string::npos)
        << paragraph;
}
