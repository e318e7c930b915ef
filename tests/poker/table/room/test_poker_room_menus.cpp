// The poker room's menus, action items, flashing plaque, hints and tutor.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PokerRoomTestSupport.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMenu.h"
#include "engine/text/zebStrings.h"
#include "engine/core/zebView.h"
#include "poker/table/room/PokerGameSettings.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

namespace {

class PokerRoomMenusTest : public PokerRoomFixture {
protected:
    // A menu holding `items` (dividers as -2), handed to the room as menu `id`.
    std::vector<int> Built(int id, std::vector<int> items) {
        zebMenu menu(0, false, nullptr);
        for (int item : items) {
            zebMenuItemInfo info{item, "SID_GENERIC_HELP", -1, 0};
            menu.AddMenuItem(&info, -1, -2, false);
        }
        roomPoker->MenuCreated(&menu, id);
        std::vector<int> out;
        for (int i = 0; i < menu.GetNumItemsInMenu(); ++i) out.push_back(menu.GetMenuItemByIndex(i)->GetItemID());
        return out;
    }
};

// At a regular table the file menu gains loans and loses the player items,
// the game menu loses its settings, and the help menu reads tutorial mode,
// tutorial character, hint on top instead of getting started. Entering a
// tournament the tournament rows apply instead.
TEST_F(PokerRoomMenusTest, MenusOfARegularAndATournamentTable) {
    Enter();
    const std::vector<int> file = {100009, 100007, 100008, -2, 100004, -2, 100002};
    const std::vector<int> game = {100036, -2, 100037, 100038, -2, 100039};
    const std::vector<int> help = {100058, 100059, -2, 100057, 100054};
    EXPECT_EQ(Built(100001, file), (std::vector<int>{5017, -2, 100004, 5018, -2, 100002}));
    EXPECT_EQ(Built(100035, game), (std::vector<int>{100036, -2, 100037, -2, 100039}));
    EXPECT_EQ(Built(100055, help), (std::vector<int>{5019, 5020, 5009, 100059, -2, 100057, 100054}));

    h.Shell().state.bEnteringTournament = 1;
    EXPECT_EQ(Built(100001, file), (std::vector<int>{100004, 5018, -2, 100002}));
    EXPECT_EQ(Built(100035, game), (std::vector<int>{100036, 100039}));
    EXPECT_EQ(Built(100055, help), (std::vector<int>{5019, 5020, 5009, 100059, -2, 3205028, 100054}));
    h.Shell().state.bEnteringTournament = 0;

    // The regular table's action menu sits on the bar after the game menu.
    EXPECT_NE(roomPoker->GetMenuButton(PokerRoomInterface::kActionsMenu), nullptr);
    EXPECT_EQ(roomPoker->GetMenuButton(PokerRoomInterface::kTournamentActionsMenu), nullptr);
}

// The action items click the panel's matching button only when it is
// enabled; without a panel they do nothing.
TEST_F(PokerRoomMenusTest, ActionItemsClickOnlyEnabledButtons) {
    Enter();
    NotingActionPanel* panel = NotingPokerFactory::action;
    ASSERT_EQ(roomPoker->GetActionPanel(), panel);
    EXPECT_EQ(panel->at.x, 340);
    EXPECT_EQ(panel->at.y, 220);
    EXPECT_EQ(panel->inits, 1);
    panel->enabled[1] = false;
    for (int item : {3205022, 3205023, 3205024}) roomPoker->HandleMenuItemSelection(item, 3205021);
    EXPECT_EQ(panel->asked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(panel->clicked, (std::vector<int>{1, 3}));
}

TEST_F(PokerRoomMenusTest, ActionItemsWithoutAPanelDoNothing) {
    NotingPokerFactory::withPanels = false;
    Enter();
    ASSERT_EQ(roomPoker->GetActionPanel(), nullptr);
    CasinoPlayer* human = GetPlayer(0);
    ASSERT_NE(human, nullptr);
    const Money bank = human->GetBank();
    Money onTable{0, 0};
    roomPoker->GetTotalBet(0, onTable);
    for (int item : {3205022, 3205023, 3205024}) roomPoker->HandleMenuItemSelection(item, 3205021);
    roomPoker->DoHint(false);
    // No bet, call or fold was made for the human, and no panel appeared.
    EXPECT_EQ(human->GetBank(), bank);
    Money after{0, 0};
    roomPoker->GetTotalBet(0, after);
    EXPECT_EQ(after, onTable);
    EXPECT_EQ(roomPoker->GetActionPanel(), nullptr);
}

// The plaque of the seat to act flashes while its betting turn lasts,
// follows the turn, and stops with it.
TEST_F(PokerRoomMenusTest, ThePlaqueOfTheSeatToActFlashes) {
    Enter();
    // Hold the script so that the stand-in hands do not move the turn.
    roomPoker->KillScript();
    Table().SetBettingTurn(false);
    h.RunTicks(1);
    EXPECT_EQ(roomPoker->GetFlashingSeat(), -1);
    EXPECT_EQ(roomPoker->GetPlaqueHighlight(), nullptr);
    for (int seat : {2, 5, 7}) {
        SCOPED_TRACE(seat);
        Table().SetCurrentPlayer(seat);
        Table().SetBettingTurn(true);
        h.RunTicks(1);
        EXPECT_EQ(roomPoker->GetFlashingSeat(), seat);
        zebProp* light = roomPoker->GetPlaqueHighlight();
        ASSERT_NE(light, nullptr);
        Player* p = h.Shell().Shell::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat));
        ASSERT_TRUE(p && p->GetCharacter() && p->GetCharacter()->GetPlaque());
        EXPECT_EQ(light->GetX(), p->GetCharacter()->GetPlaque()->GetX() - 30);
    }
    Table().SetBettingTurn(false);
    h.RunTicks(1);
    EXPECT_EQ(roomPoker->GetFlashingSeat(), -1);
    EXPECT_EQ(roomPoker->GetPlaqueHighlight(), nullptr);
}

// A hint shows the action panel's suggested button, or the discard panel's
// suggestions, by the hint kind.
TEST_F(PokerRoomMenusTest, HintsGoThroughThePanels) {
    Enter();
    NotingActionPanel* action = NotingPokerFactory::action;
    NotingDiscardPanel* discard = NotingPokerFactory::discard;
    action->suggested = 3;
    roomPoker->SetHintKind(PokerRoom::kActionHint);
    roomPoker->DoHint(false);
    EXPECT_EQ(action->markers, (std::vector<int>{3}));
    EXPECT_EQ(discard->hints, 0);
    roomPoker->SetHintKind(PokerRoom::kDiscardHint);
    roomPoker->DoHint(false);
    EXPECT_EQ(discard->hints, 1);
    EXPECT_EQ(action->markers.size(), 1u);
}

// Choosing a tutor writes the computer character into the host's poker
// block (offset 4) and his file, tells the table, and checks its item.
TEST_F(PokerRoomMenusTest, TheTutorialCharacterIsSavedAndChecked) {
    Enter();
    const struct {
        int item, index;
    } cases[] = {{100092, 3}, {100089, 0}, {100098, 9}, {100088, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        roomPoker->SetTutorialCharacter(c.item, 5020);
        const CIDEnum want = h.Shell().GetAICharacterID(c.index);
        EXPECT_EQ(Table().GetTutorialCharacter(), want);
        const auto* block = reinterpret_cast<const uint8_t*>(Host()->GetGameSpecificSettings(kPoker));
        EXPECT_EQ(ReadPokerBlock(block, kPokerBlockSize, {}).tutorialCharacter, want);
        EXPECT_EQ(roomPoker->GetTutorialPlayerMenuID(), 100089 + c.index);
        // The file holds it too.
        CasinoPlayer reread;
        ASSERT_TRUE(reread.LoadSettingsFromFile(Host()->GetFileName(), PlayerLoadMode::InMemoryOnly));
        const auto* saved = reinterpret_cast<const uint8_t*>(reread.GetGameSpecificSettings(kPoker));
        EXPECT_EQ(ReadPokerBlock(saved, kPokerBlockSize, {}).tutorialCharacter, want);
    }
    // The menu items take the same path.
    roomPoker->HandleMenuItemSelection(100091, 5020);
    EXPECT_EQ(Table().GetTutorialCharacter(), h.Shell().GetAICharacterID(2));
}

// ---- The help page's poker parts ---------------------------------------------------------------------------

// The part of the help page under the heading with this id, up to the next heading.
std::string HelpPart(const std::string& page, const std::string& id) {
    const size_t start = page.find("<h2 id=\"" + id + "\">");
    if (start == std::string::npos) return "";
    const size_t end = page.find("<h2", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The page's text of a part: tags gone, lines joined.
std::string HelpWords(std::string part) {
    part = std::regex_replace(part, std::regex("<[^>]*>"), "");
    return std::regex_replace(part, std::regex("\\s+"), " ");
}

// The help's poker parts name menu items as they are in the menus: each item
// it names (in bold, marked with its menu) is in that menu, read from the
// room's and the casino's item tables; the lobby's poker page holds only the
// games and their lists; the betting strip is not said to show the pot; and
// lowball's lowest hand and stud's bring-in are told.
TEST_F(PokerRoomMenusTest, TheHelpsPokerPartsNameTheMenusAsTheyAre) {
    Enter();
    std::ifstream in(std::string(CASINO_PACK_DIR) + "/help.html");
    std::ostringstream read;
    read << in.rdbuf();
    const std::string page = read.str();
    ASSERT_FALSE(page.empty());

    PokerRoomInterface poker;
    std::map<int, std::string> texts;  // item -> text shown
    std::map<int, int> submenus;       // item -> the menu it opens
    auto take = [&](const zebMenuItemInfo* items) {
        for (; items && items->itemID != zebMenuItemInfo::kEnd; ++items) {
            if (!texts.count(items->itemID)) texts[items->itemID] = zebMenu::StripMnemonic(GSS(items->text));
            if (items->subMenuID >= 0) submenus[items->itemID] = items->subMenuID;
        }
    };
    take(poker.GetGameMenuItems());
    take(h.Shell().GetMenuItemInfo());
    std::map<int, std::vector<int>> menus;
    for (const zebMenuInfo* m = poker.GetGameMenus(); m->menuID != zebMenuItemInfo::kEnd; ++m)
        for (int i = 0; i < zebMenuInfo::kMaxItems && m->itemIDs[i] != zebMenuItemInfo::kEnd; ++i)
            if (m->itemIDs[i] != zebMenuItemInfo::kDivider) menus[m->menuID].push_back(m->itemIDs[i]);
    // A menu's items with those of the menus they open.
    std::function<void(int, std::set<std::string>&)> gather = [&](int menu, std::set<std::string>& into) {
        for (int item : menus[menu]) {
            into.insert(texts[item]);
            if (submenus.count(item) && submenus[item] != menu) gather(submenus[item], into);
        }
    };
    std::map<std::string, std::set<std::string>> named;
    gather(PokerRoomInterface::kGotoMenu, named["poker-page"]);
    // The Games menu at a table: the games and the casino's poker tournaments.
    named["games-menu"] = named["poker-page"];
    constexpr int kPokerTournamentsItem = 3205001;
    ASSERT_TRUE(texts.count(kPokerTournamentsItem));
    named["games-menu"].insert(texts[kPokerTournamentsItem]);
    gather(submenus[kPokerTournamentsItem], named["games-menu"]);
    gather(PokerRoomInterface::kActionsMenu, named["actions-menu"]);
    gather(PokerRoomInterface::kTournamentActionsMenu, named["actions-menu"]);
    EXPECT_EQ(named["poker-page"].count(texts[kPokerTournamentsItem]), 0u) << "the poker page has no such item";

    std::string words;
    int bold = 0;
    for (const char* id : {"poker", "pokertournaments"}) {
        const std::string part = HelpPart(page, id);
        ASSERT_FALSE(part.empty()) << id;
        words += HelpWords(part);
        const std::regex item("<b( class=\"([a-z-]+)\")?>([^<]*)</b>");
        for (std::sregex_iterator b(part.begin(), part.end(), item), end; b != end; ++b, ++bold) {
            const std::string menu = (*b)[2].str();
            const std::string name = std::regex_replace((*b)[3].str(), std::regex("\\s+"), " ");
            ASSERT_TRUE(named.count(menu)) << "\"" << name << "\" names no menu";
            EXPECT_EQ(named[menu].count(name), 1u) << "\"" << name << "\" is not in the " << menu;
        }
    }
    EXPECT_GT(bold, 10);
    EXPECT_EQ(words.find("shows the pot"), std::string::npos);
    EXPECT_NE(words.find("lowest hand wins"), std::string::npos);
    EXPECT_NE(words.find("bring-in"), std::string::npos);
}

}  // namespace
