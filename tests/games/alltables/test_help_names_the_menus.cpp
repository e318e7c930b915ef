// Every menu item the help page names is in that menu as the rooms build
// it: an item is named in bold, marked with its menu (file-menu,
// games-menu, options-menu, actions-menu, help-menu, or poker-page for the
// lobby's poker page), and read against the menus of the lobby and of every
// game room, each with the menus it opens. A bold word without a mark is
// one of the bar's own words.

#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "asset_string_texts.h"
#include "casino_rooms_fixture.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebRoom.h"
#include "engine/text/zebStrings.h"
#include "shell/RoomInterface.h"
#include "shell/rooms/RoomMenuTables.h"
#include "support/guide_text.h"

namespace {

// The bar's buttons by their pictures.
const std::map<int, std::string> kBarMenus = {{3200000, "file-menu"},
                                              {3200001, "games-menu"},
                                              {3200002, "options-menu"},
                                              {3200003, "actions-menu"},
                                              {3200004, "help-menu"}};
constexpr int kPokerItem = 3205000;  // the Games menu's Poker: the lobby's poker page holds the same

using Named = std::map<std::string, std::set<std::string>>;

// Menu `id` of the room (built as the room builds it) with every menu it
// opens, into `into`.
void GatherMenu(Room& room, int id, std::set<std::string>& into, std::set<int>& seen) {
    if (!seen.insert(id).second) return;
    zebMenu* menu = room.GetMenu(id);
    if (!menu) {
        room.AddMenu(id, 0, true);
        menu = room.GetMenu(id);
    }
    for (int i = 0; menu && i < menu->GetNumItemsInMenu(); ++i) {
        zebMenuItem* item = menu->GetMenuItemByIndex(i);
        if (!item || item->IsDivider()) continue;
        into.insert(item->GetText() ? item->GetText() : "");
        if (item->GetSubMenuID() >= 0) GatherMenu(room, item->GetSubMenuID(), into, seen);
    }
}

void GatherRoom(Room& room, Named& named) {
    for (int b = 0; b < room.GetNumMenuBarButtons(); ++b) {
        zebMenuButton* button = room.GetMenuBarButton(b);
        const auto bar = kBarMenus.find(button->GetView());
        ASSERT_NE(bar, kBarMenus.end()) << "a bar button of picture " << button->GetView();
        std::set<int> seen;
        GatherMenu(room, button->GetMenuID(), named[bar->second], seen);
    }
}

// The Poker item's menus, as the lobby's poker page lists them.
void GatherPokerPage(Room& room, Named& named) {
    zebMenuItem* poker = nullptr;
    for (int b = 0; b < room.GetNumMenuBarButtons() && !poker; ++b)
        if (zebMenu* menu = room.GetMenu(room.GetMenuBarButton(b)->GetMenuID()))
            poker = menu->GetMenuItem(kPokerItem);
    ASSERT_NE(poker, nullptr);
    std::set<int> seen;
    GatherMenu(room, poker->GetSubMenuID(), named["poker-page"], seen);
}

}  // namespace

TEST_F(CasinoRooms, TheHelpNamesOnlyMenuItemsThatAreThere) {
    ASSERT_TRUE(h.Shell().LoadLocalStrings());
    Named named;
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    GatherRoom(*h.CurrentRoom(), named);
    for (int game = 0; game < GameRegistry::kNumRecords; ++game) {
        SCOPED_TRACE(game);
        h.EnterRoom(game);
        Room* room = h.CurrentRoom();
        ASSERT_NE(room, nullptr);
        GatherRoom(*room, named);
        // The moves a game puts on the bar in other states (a tournament's).
        RoomInterface* entry = h.Shell().GetRoomInterface(game);
        for (zebMenuInfo* m = entry ? entry->GetGameMenus() : nullptr; m && m->menuID != zebMenuItemInfo::kEnd; ++m)
            if (entry->GetGameMenuButtonInfo(m->menuID)) {
                std::set<int> seen;
                GatherMenu(*room, m->menuID, named["actions-menu"], seen);
            }
        if (game == 2) {
            GatherPokerPage(*room, named);
            // The seats' pop-up menus: a player's plate offers them.
            for (int menu = 5000; menu <= 5005; ++menu) {
                std::set<int> seen;
                GatherMenu(*room, menu, named["seat-menu"], seen);
            }
        }
    }
    h.EnterRoom(CasinoShell::kMainNavigationRoom);

    const std::string page = guide_text::HelpPage();
    ASSERT_FALSE(page.empty());
    const std::set<std::string> barWords = {"File", "Games", "Options", "Actions", "Help"};
    const std::regex bold("<b( class=\"([a-z-]+)\")?>([^<]*)</b>");
    int marked = 0;
    for (std::sregex_iterator b(page.begin(), page.end(), bold), end; b != end; ++b) {
        const std::string menu = (*b)[2].str();
        const std::string name = std::regex_replace((*b)[3].str(), std::regex("\\s+"), " ");
        if (menu.empty()) {
            EXPECT_EQ(barWords.count(name), 1u) << "\"" << name << "\" is in bold but marks no menu";
            continue;
        }
        ++marked;
        ASSERT_EQ(named.count(menu), 1u) << "\"" << name << "\" is marked with " << menu << ", which is no menu";
        EXPECT_EQ(named[menu].count(name), 1u) << "\"" << name << "\" is not in the " << menu;
    }
    EXPECT_GT(marked, 30);

    // Nor does it name, even in passing, an item of the shell's that no
    // room of the casino shows, in the casino's words or the shell's own
    // (the shell's Main Screen, New Game, ...).
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    std::set<std::string> shown;
    for (const auto& [menu, items] : named)
        for (const std::string& item : items) shown.insert(lower(item));
    const std::string words = lower(guide_text::Flat(std::regex_replace(page, std::regex("<[^>]*>"), " ")));
    const std::map<std::string, std::string> assetTexts = AssetStringTexts();
    auto absent = [&](const zebMenuItemInfo& info) {
        if (info.itemID < 0 || !info.text) return;
        // The casino's word for the item unless a menu shows it; the shell's
        // own word wherever the casino says it otherwise.
        std::set<std::string> texts;
        const std::string casino = lower(zebMenu::StripMnemonic(GSS(info.text)));
        if (!shown.count(casino)) texts.insert(casino);
        if (const auto raw = assetTexts.find(info.text); raw != assetTexts.end())
            if (const std::string shell = lower(zebMenu::StripMnemonic(raw->second.c_str())); shell != casino)
                texts.insert(shell);
        for (const std::string& text : texts) {
            // Phrases only: one word (Tutorial, Blue) is the help's own word too.
            if (text.find(' ') == std::string::npos || text.find("sid_") == 0) continue;
            EXPECT_EQ(words.find(text), std::string::npos) << "the help names \"" << text << "\", which no menu holds";
        }
    };
    for (const zebMenuItemInfo& info : ShellMenuItems()) absent(info);
    for (const zebMenuItemInfo* info = h.Shell().GetMenuItemInfo(); info && info->itemID != zebMenuItemInfo::kEnd; ++info)
        absent(*info);
}
