#include <vector>

#include "games/royalmatch/RoyalMatchRoomInterface.h"

zebMenuInfo* RoyalMatchGameMenus() {
    using namespace blackjack_menu_tables;
    constexpr int32_t kDivider = zebMenuItemInfo::kDivider;
    static std::vector<zebMenuInfo> menus = {
        Menu(3233000, {5010, 5011, 5012, 5013, kDivider, 5015}),
        // The actions, on the menu bar's actions button.
        Menu(3233001, {3233002, 3233003, 3233004, 3233005, 3233006, 3233007}),
        // The drop lists of the settings page: presets, decks, double down,
        // surrender and splitting.
        Menu(3233008, {3233013, 3233014, 3233015, 3233016, 3233017}),
        Menu(3233009, {3233018, 3233019, 3233020, 3233021}),
        Menu(3233010, {3233024, 3233025, 3233026, 3233027, 3233028}),
        Menu(3233011, {3233022, 3233023}),
        Menu(3233012, {3233029, 3233030, 3233031}),
        Menu(-1, {}),
    };
    return menus.data();
}

zebMenuItemInfo* RoyalMatchGameMenuItems() {
    using namespace blackjack_menu_tables;
    static std::vector<zebMenuItemInfo> items = {
        Item(5010, "SID_CASINO_MENU_5MIN"),
        Item(5011, "SID_CASINO_MENU_10MIN"),
        Item(5012, "SID_CASINO_MENU_25MIN"),
        Item(5013, "SID_CASINO_MENU_100MIN"),
        Item(5015, "SID_CASINO_TOURNAMENT"),
        Item(3233002, "SID_ROYALMATCH_HIT", 'H'),
        Item(3233003, "SID_ROYALMATCH_STAND", 'S'),
        Item(3233004, "SID_ROYALMATCH_DOUBLEDOWN", 'D'),
        Item(3233005, "SID_ROYALMATCH_SPLIT", 'P'),
        Item(3233006, "SID_ROYALMATCH_SURRENDER", 'R'),
        Item(3233007, "SID_ROYALMATCH_PLACELASTBET", 'T'),
        Item(3233013, "SID_CASINO_MENU_ROYALMATCHRULES_LASVEGASSTRIP"),
        Item(3233014, "SID_CASINO_MENU_ROYALMATCHRULES_DOWNTOWNVEGAS"),
        Item(3233015, "SID_CASINO_MENU_ROYALMATCHRULES_ATLANTICCITY"),
        Item(3233016, "SID_CASINO_MENU_ROYALMATCHRULES_RENO"),
        Item(3233017, "SID_CASINO_MENU_ROYALMATCHRULES_CUSTOM"),
        Item(3233018, "SID_CASINO_MENU_ROYALMATCH_1DECK"),
        Item(3233019, "SID_CASINO_MENU_ROYALMATCH_2DECKS"),
        Item(3233020, "SID_CASINO_MENU_ROYALMATCH_4DECKS"),
        Item(3233021, "SID_CASINO_MENU_ROYALMATCH_6DECKS"),
        Item(3233022, "SID_CASINO_MENU_ROYALMATCH_LATE"),
        Item(3233023, "SID_CASINO_MENU_ROYALMATCH_NEVER"),
        Item(3233024, "SID_CASINO_MENU_ROYALMATCH_11ONLY"),
        Item(3233025, "SID_CASINO_MENU_ROYALMATCH_10_11"),
        Item(3233026, "SID_CASINO_MENU_ROYALMATCH_9_10_11"),
        Item(3233027, "SID_CASINO_MENU_ROYALMATCH_HARDHANDSONLY"),
        Item(3233028, "SID_CASINO_MENU_ROYALMATCH_ANYTHING"),
        Item(3233029, "SID_CASINO_MENU_ROYALMATCH_SPLIT1TIME"),
        Item(3233030, "SID_CASINO_MENU_ROYALMATCH_SPLIT3TIMES"),
        Item(3233031, "SID_CASINO_MENU_ROYALMATCH_SPLITNEVER"),
        EndItem(),
    };
    return items.data();
}

zebMenuItemInfo* RoyalMatchGotoMenuItems() {
    using namespace blackjack_menu_tables;
    static std::vector<zebMenuItemInfo> items = {
        zebMenuItemInfo{3233000, "SID_ROYALMATCH", 3233000, 0},
        EndItem(),
    };
    return items.data();
}
