// The casino's string tables: every text the lobby and the placeholder
// entries ask for is there, every lobby choice has its description, the
// casino's keys live in the casino's tables, and the "_FORMAT" texts take
// the arguments the code gives them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "casino/registry/GameRegistry.h"
#include "casino/registry/PlaceholderGameData.h"
#include "shell/TextFormat.h"
#include "test_game_registry_support.h"

namespace {

// The number is the one in the file's name, kept so that a test can check which table a key lives
// in.
struct TableText {
    std::string text;
    int table;
};

// Key -> text and table, read as the resource builder reads the files;
// a key defined twice is reported.
std::map<std::string, TableText> ReadCasinoStringTables(std::vector<std::string>* twice) {
    std::map<std::string, TableText> keys;
    const std::filesystem::path folder = std::filesystem::path(CASINO_SOURCE_DIR) / "assets" / "strings";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".txt") continue;
        // The file name is the table number: 3200004.txt gives 3200004. std::stoi throws on a name
        // that doesn't start with a number, so a stray .txt file in this folder fails the tests
        // that read it.
        const int table = std::stoi(file.path().stem().string());
        std::ifstream in(file.path());
        std::string line;
        while (std::getline(in, line)) {
            // getline leaves the '\r' of a CRLF line ending in place where the platform doesn't
            // translate it. It has to go before the empty check, or a blank line would look filled
            // and each text would end in '\r'.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A key must start in the first column: an indented line is skipped like a comment.
            if (line.empty() || line[0] == '#' || line[0] == ' ' || line[0] == '\t' || line.rfind("//", 0) == 0) continue;
            const size_t blank = line.find_first_of(" \t");
            // A key with no blank after it is left out, so it counts as undefined; a key followed
            // by a single blank and nothing else is kept with an empty text.
            if (blank == std::string::npos) continue;
            const std::string key = line.substr(0, blank);
            // Only one blank is cut off, so further ones stay at the front of the text. emplace
            // keeps the first entry it meets, and directory order is unspecified, so which of two
            // texts survives is not fixed.
            if (!keys.emplace(key, TableText{line.substr(blank + 1), table}).second && twice) twice->push_back(key);
        }
    }
    return keys;
}

bool IsCasinoTable(int table) { return table >= 3200000 && table <= 3200008; }

TEST(CasinoStringTablesTest, NoKeyIsDefinedTwice) {
    std::vector<std::string> twice;
    ReadCasinoStringTables(&twice);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(twice.empty()) << twice.front();
}

TEST(CasinoStringTablesTest, EveryLobbyChoiceHasADescription) {
    const auto texts = ReadCasinoStringTables(nullptr);
    const auto registry = GameRegistry::MakeWithPlaceholders();
    const registry_test::MenuCatalogue catalogue(*registry);
    std::vector<std::string> keys = {"SID_SHELL_MENU_FACEMAKER", "SID_SHELL_MENU_PRODUCTHELP"};
    const std::vector<zebMenuItemInfo> buttons = catalogue.LobbyButtons();
    // The main page's 18 games and every item of the sub-screens they open.
    EXPECT_GT(buttons.size(), 18u);
    for (const zebMenuItemInfo& b : buttons) keys.push_back(b.text);
    for (const std::string& key : keys) {
        auto it = texts.find(key + "_INFO");
        // Stops the test at the first missing description, because the checks below read through
        // the iterator.
        ASSERT_NE(it, texts.end()) << key << "_INFO";
        EXPECT_FALSE(it->second.text.empty()) << key;
        EXPECT_NE(it->second.text, "~") << key;
        // Its label too.
        EXPECT_TRUE(texts.count(key)) << key;
    }
}

TEST(CasinoStringTablesTest, EveryTextOfThePlaceholderEntriesIsDefined) {
    const auto texts = ReadCasinoStringTables(nullptr);
    const auto registry = GameRegistry::MakeWithPlaceholders();
    for (int game = 0; game < 22; ++game) {
        RoomInterface* entry = registry->Find(game);
        SCOPED_TRACE(game);
        const PlaceholderGameData* data = FindPlaceholderGameData(game);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(texts.count(data->nameKey)) << data->nameKey;
        for (const zebMenuItemInfo& item : registry_test::ItemList(entry->GetGotoMenuItems()))
            EXPECT_TRUE(texts.count(item.text)) << item.text;
        for (const zebMenuItemInfo& item : registry_test::ItemList(entry->GetGameMenuItems()))
            EXPECT_TRUE(texts.count(item.text)) << item.text;
    }
}

TEST(CasinoStringTablesTest, CasinoKeysLiveInTheCasinoTables) {
    const auto texts = ReadCasinoStringTables(nullptr);
    // This checks one direction only: a key with another prefix may also sit in these tables.
    for (const auto& [key, where] : texts)
        if (key.rfind("SID_CASINO_", 0) == 0 || key.rfind("SID_KENO_", 0) == 0) {
            EXPECT_TRUE(IsCasinoTable(where.table)) << key << " is in " << where.table;
        }
    // The loop above passes over a key that is absent, so these are looked up by name.
    for (const char* key : {"SID_CASINO_OPENSEAT", "SID_CASINO_SETTINGS_ROLLOVER11", "SID_CASINO_MENU_MAINSCREEN",
                            "SID_CASINO_MENU_HINT", "SID_CASINO_GAMEINPROGRESS_FORMAT"})
        EXPECT_TRUE(texts.count(key)) << key;
}

TEST(CasinoStringTablesTest, FormatTextsTakeTheGameName) {
    const auto texts = ReadCasinoStringTables(nullptr);
    for (const char* key : {"SID_CASINO_GAMEINPROGRESS_FORMAT", "SID_CASINO_GAMEINPROGRESS_MESSAGE_FORMAT",
                            "SID_CASINO_GAME_NOT_OPEN_FORMAT"}) {
        auto it = texts.find(key);
        ASSERT_NE(it, texts.end()) << key;
        EXPECT_TRUE(FormatFits(it->second.text.c_str(), {"Blackjack"})) << key;
    }
}

}  // namespace
