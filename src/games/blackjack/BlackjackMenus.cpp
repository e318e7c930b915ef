/*
 * Builds the blackjack menus as static tables: one of menus that list item IDs, one of the items
 * with their text and hotkeys, and one for the entry that leads to the game's own menu. The two
 * sides meet only through the IDs, so an ID must match in both. Callers get a bare pointer without
 * a count and depend on the closing entry of each table.
 */
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "games/blackjack/BlackjackRoomInterface.h"

namespace blackjack_menu_tables {

zebMenuInfo Menu(int32_t id, std::initializer_list<int32_t> items) {
    zebMenuInfo menu{};
    menu.menuID = id;
    // Filling the whole array first leaves an end mark after the last item: a menu of two items
    // has kEnd from its third place on. The copy checks no bounds, so a list must stay shorter
    // than itemIDs.
    std::fill(std::begin(menu.itemIDs), std::end(menu.itemIDs), zebMenuItemInfo::kEnd);
    std::copy(items.begin(), items.end(), menu.itemIDs);
    return menu;
}

zebMenuItemInfo Item(int32_t id, const char* text, char hotkey) { return zebMenuItemInfo{id, text, -1, hotkey}; }

zebMenuItemInfo EndItem() { return zebMenuItemInfo{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0}; }

}  // namespace blackjack_menu_tables

zebMenuInfo* BlackjackGameMenus() {
    using namespace blackjack_menu_tables;
    constexpr int32_t kDivider = zebMenuItemInfo::kDivider;
    // Built once and never resized, so the pointer handed out stays valid. It isn't const, so a
    // change made through it is seen by later callers. The menu with ID -1 must stay last.
    static std::vector<zebMenuInfo> menus = {
        Menu(3201000, {5010, 5011, 5012, 5013, kDivider, 5015}),
        // The actions, on the menu bar's actions button.
        Menu(3201001, {3201002, 3201003, 3201004, 3201005, 3201006, 3201007}),
        // The drop lists of the settings page: presets, decks, double down,
        // surrender and splitting.
        Menu(3201008, {3201013, 3201014, 3201015, 3201016, 3201017}),
        Menu(3201009, {3201018, 3201019, 3201020, 3201021}),
        Menu(3201010, {3201024, 3201025, 3201026, 3201027, 3201028}),
        Menu(3201011, {3201022, 3201023}),
        Menu(3201012, {3201029, 3201030, 3201031}),
        Menu(-1, {}),
    };
    return menus.data();
}

zebMenuItemInfo* BlackjackGameMenuItems() {
    using namespace blackjack_menu_tables;
    // Apart from the divider, each ID used in the menus above has its row here, and a new menu
    // entry needs one too. The hotkeys of the actions must stay distinct.
    static std::vector<zebMenuItemInfo> items = {
        Item(5010, "SID_CASINO_MENU_5MIN"),
        Item(5011, "SID_CASINO_MENU_10MIN"),
        Item(5012, "SID_CASINO_MENU_25MIN"),
        Item(5013, "SID_CASINO_MENU_100MIN"),
        Item(5015, "SID_CASINO_TOURNAMENT"),
        Item(3201002, "SID_BLACKJACK_HIT", 'H'),
        Item(3201003, "SID_BLACKJACK_STAND", 'S'),
        Item(3201004, "SID_BLACKJACK_DOUBLEDOWN", 'D'),
        Item(3201005, "SID_BLACKJACK_SPLIT", 'P'),
        Item(3201006, "SID_BLACKJACK_SURRENDER", 'R'),
        Item(3201007, "SID_BLACKJACK_PLACELASTBET", 'T'),
        Item(3201013, "SID_CASINO_MENU_BLACKJACKRULES_LASVEGASSTRIP"),
        Item(3201014, "SID_CASINO_MENU_BLACKJACKRULES_DOWNTOWNVEGAS"),
        Item(3201015, "SID_CASINO_MENU_BLACKJACKRULES_ATLANTICCITY"),
        Item(3201016, "SID_CASINO_MENU_BLACKJACKRULES_RENO"),
        Item(3201017, "SID_CASINO_MENU_BLACKJACKRULES_CUSTOM"),
        Item(3201018, "SID_CASINO_MENU_1DECK"),
        Item(3201019, "SID_CASINO_MENU_2DECKS"),
        Item(3201020, "SID_CASINO_MENU_4DECKS"),
        Item(3201021, "SID_CASINO_MENU_6DECKS"),
        Item(3201022, "SID_CASINO_MENU_BLACKJACK_LATE"),
        Item(3201023, "SID_CASINO_MENU_BLACKJACK_NEVER"),
        Item(3201024, "SID_CASINO_MENU_BLACKJACK_11ONLY"),
        Item(3201025, "SID_CASINO_MENU_BLACKJACK_10_11"),
        Item(3201026, "SID_CASINO_MENU_BLACKJACK_9_10_11"),
        Item(3201027, "SID_CASINO_MENU_BLACKJACK_HARDHANDSONLY"),
        Item(3201028, "SID_CASINO_MENU_BLACKJACK_ANYTHING"),
        Item(3201029, "SID_CASINO_MENU_BLACKJACK_SPLIT1TIME"),
        Item(3201030, "SID_CASINO_MENU_BLACKJACK_SPLIT3TIMES"),
        Item(3201031, "SID_CASINO_MENU_BLACKJACK_SPLITNEVER"),
        EndItem(),
    };
    return items.data();
}

zebMenuItemInfo* BlackjackGotoMenuItems() {
    using namespace blackjack_menu_tables;
    // The third field holds the ID of the game menu, where Item puts -1.
    static std::vector<zebMenuItemInfo> items = {
        zebMenuItemInfo{3201000, "SID_BLACKJACK", 3201000, 0},
        EndItem(),
    };
    return items.data();
}
