// Every string key the code asks for has an English text in
// assets/strings. The source tree is read at test time, so a key added
// anywhere under src/ or app/ (or in the tests' product, which the program
// shows for now) without a text fails here.
//
// Keys written whole in the code ("SID_SHELL_ENTER") must be defined. Keys
// the code puts together are checked as far as they can be known: the
// families with a generator of their own (cards, character names) by
// calling it; any other prefix ("SID_X_" + name, "SID_X_%s", GSS("SID_X",
// n)) must at least have one key of that family.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CharacterResources.h"
#include "support/source_without_comments.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The keys defined by the string tables (one "KEY text" entry a line).
std::set<std::string> DefinedKeys() {
    std::set<std::string> keys;
    for (const auto& entry : fs::directory_iterator(fs::path(CASINO_SOURCE_DIR) / "assets" / "strings")) {
        if (entry.path().extension() != ".txt") continue;
        std::istringstream lines(ReadText(entry.path()));
        std::string line;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] == '#' || line.rfind("//", 0) == 0 || line[0] == ' ' || line[0] == '\t')
                continue;
            keys.insert(line.substr(0, line.find_first_of(" \t\r")));
        }
    }
    return keys;
}

struct KeyUse {
    std::string key;
    std::string where;
};

struct Scan {
    std::vector<KeyUse> whole;     // complete keys
    std::vector<KeyUse> families;  // prefixes of keys made at run time
};

bool IsKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '%';
}

// True when the literal starting at `quote` is the first argument of a
// GSS(key, n) call: "GSS (" before it and a comma after it.
bool IsNumberedLookup(const std::string& code, size_t quote, size_t close) {
    size_t i = quote;
    auto back = [&]() {
        while (i > 0 && (code[i - 1] == ' ' || code[i - 1] == '\t' || code[i - 1] == '\n')) --i;
    };
    back();
    if (i == 0 || code[i - 1] != '(') return false;
    --i;
    back();
    if (i < 3 || code.compare(i - 3, 3, "GSS") != 0) return false;
    size_t j = close + 1;
    while (j < code.size() && (code[j] == ' ' || code[j] == '\t' || code[j] == '\n')) ++j;
    return j < code.size() && code[j] == ',';
}

// The keys in one source text (comments already blanked).
void ScanCode(const std::string& code, const std::string& where, Scan& scan) {
    for (size_t at = code.find("\"SID_"); at != std::string::npos; at = code.find("\"SID_", at + 1)) {
        size_t end = at + 1;
        while (end < code.size() && IsKeyCharacter(code[end])) ++end;
        if (end >= code.size() || code[end] != '"') continue;  // not a whole literal of a key
        const std::string key = code.substr(at + 1, end - at - 1);
        const size_t format = key.find('%');
        if (format != std::string::npos)
            scan.families.push_back({key.substr(0, format), where});
        else if (key.back() == '_' || IsNumberedLookup(code, at, end))
            scan.families.push_back({key, where});
        else
            scan.whole.push_back({key, where});
    }
}

Scan ScanSources() {
    Scan scan;
    std::vector<fs::path> files;
    const fs::path root(CASINO_SOURCE_DIR);
    for (const char* folder : {"src", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
        }
    // The program shows the tests' product for now.
    for (const char* file : {"tests/shell/test_product.cpp", "tests/shell/test_product.h"}) files.push_back(root / file);
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string code = SourceWithoutComments(ReadText(file));
        ScanCode(code, fs::relative(file, CASINO_SOURCE_DIR).string(), scan);
    }
    return scan;
}

// Keys of the families whose generators are known.
std::vector<KeyUse> GeneratedKeys() {
    std::vector<KeyUse> keys;
    char code[64];
    for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit) {
        for (int rank = RANK_ACE_LOW; rank <= RANK_JOKER; ++rank)
            keys.push_back({std::string("SID_CARD_") + WriteCardDescription(code, rank, suit, false), "GetCardText"});
    }
    keys.push_back({std::string("SID_CARD_") + WriteCardDescription(code, RANK_JOKER, SUIT_NONE, false), "GetCardText"});
    for (int cid = 0; cid <= 42; ++cid) keys.push_back({GetAINameStringID(cid), "GetAINameStringID"});
    return keys;
}

}  // namespace

TEST(SidKeys, TheScanFindsTheKeysTheCodeUses) {
    // A scanner that finds nothing would pass everything.
    const Scan scan = ScanSources();
    auto has = [&](const std::vector<KeyUse>& uses, const std::string& key) {
        return std::any_of(uses.begin(), uses.end(), [&](const KeyUse& u) { return u.key == key; });
    };
    EXPECT_TRUE(has(scan.whole, "SID_SHELL_CDEJECTEDMESSAGE"));
    EXPECT_TRUE(has(scan.whole, "SID_SHELL_ENTER"));
    EXPECT_TRUE(has(scan.families, "SID_CARD_"));
    EXPECT_TRUE(has(scan.whole, "SID_TESTPRODUCT_PARTY"));  // the product the program shows
    EXPECT_TRUE(has(scan.whole, "SID_SHELL_CREDITS"));
    // How literals are told apart.
    Scan sample;
    ScanCode("GSS (\"SID_ROW\", 3); GSS(\"SID_ONE\"); f(\"SID_KIND_%s\"); g(\"SID_NAME_\"); \"SID_ODD", "sample",
             sample);
    ASSERT_EQ(sample.whole.size(), 1u);
    EXPECT_EQ(sample.whole[0].key, "SID_ONE");
    ASSERT_EQ(sample.families.size(), 3u);
    EXPECT_EQ(sample.families[0].key, "SID_ROW");
    EXPECT_EQ(sample.families[1].key, "SID_KIND_");
    EXPECT_EQ(sample.families[2].key, "SID_NAME_");
    // Keys named in comments are not uses.
    EXPECT_EQ(SourceWithoutComments("a(\"SID_A\"); // \"SID_B\"\n/* \"SID_C\" */ b(\"//SID_D\");"),
              "a(\"SID_A\");           \n              b(\"//SID_D\");");
}

TEST(SidKeys, EveryKeyTheCodeAsksForHasAText) {
    const std::set<std::string> defined = DefinedKeys();
    ASSERT_FALSE(defined.empty());
    const Scan scan = ScanSources();
    std::vector<KeyUse> wanted = scan.whole;
    for (const KeyUse& k : GeneratedKeys()) wanted.push_back(k);

    std::string missing;
    for (const KeyUse& use : wanted)
        if (!defined.count(use.key)) missing += "  " + use.key + " (" + use.where + ")\n";
    for (const KeyUse& family : scan.families) {
        const bool any = std::any_of(defined.begin(), defined.end(), [&](const std::string& key) {
            return key.size() > family.key.size() && key.compare(0, family.key.size(), family.key) == 0;
        });
        if (!any) missing += "  " + family.key + "... (no key of the family made in " + family.where + ")\n";
    }
    EXPECT_TRUE(missing.empty()) << "keys without a text in assets/strings:\n" << missing;
}
