// The help page that the lobby's Help, the games' Rules and the tournament
// dialogs' Help open: it names every game as the lobby does, says where the
// menu bar really is and what its menus hold, and its contents lead to
// parts that exist.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "asset_string_texts.h"
#include "casino/registry/PlaceholderGameData.h"

namespace {

std::string HelpPage() {
    std::ifstream in(std::string(CASINO_PACK_DIR) + "/help.html");
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(HelpPageTest, EveryGameHasItsOwnPartUnderItsLobbyName) {
    const std::string page = HelpPage();
    ASSERT_FALSE(page.empty());
    const std::map<std::string, std::string> texts = AssetStringTexts();
    std::string headings;
    const std::regex heading("<h2[^>]*>([^<]*)</h2>");
    for (std::sregex_iterator h(page.begin(), page.end(), heading), end; h != end; ++h) headings += (*h)[1].str() + "\n";
    for (const PlaceholderGameData& game : PlaceholderGames()) {
        ASSERT_TRUE(texts.count(game.nameKey)) << game.nameKey;
        EXPECT_NE(headings.find(texts.at(game.nameKey)), std::string::npos) << texts.at(game.nameKey);
    }
    EXPECT_NE(headings.find("Poker tournaments"), std::string::npos);
}

TEST(HelpPageTest, PutsTheMenuBarAtTheBottomWithEveryMenu) {
    const std::string page = HelpPage();
    EXPECT_EQ(page.find("top of the screen"), std::string::npos);
    EXPECT_NE(page.find("menu bar runs along the bottom of the screen"), std::string::npos);
    // The words on the bar's buttons.
    for (const char* menu : {"File", "Games", "Options", "Actions", "Help"})
        EXPECT_NE(page.find(std::string("<li><b>") + menu + "</b>"), std::string::npos) << menu;
}

TEST(HelpPageTest, EveryLinkOfTheContentsLeadsToAPart) {
    const std::string page = HelpPage();
    const std::regex link("href=\"#([a-z]+)\"");
    int links = 0;
    for (std::sregex_iterator l(page.begin(), page.end(), link), end; l != end; ++l, ++links)
        EXPECT_NE(page.find("id=\"" + (*l)[1].str() + "\""), std::string::npos) << (*l)[1].str();
    EXPECT_GT(links, 0);
}

}  // namespace
