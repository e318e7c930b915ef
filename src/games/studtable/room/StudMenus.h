#pragma once
// The menu tables of a stud table's registry entry, built from its setup:
// the main screen's game menu (the four table minimums, a divider, the
// tournament) and go-to entry, and the room's action menu (place last
// bet, the decisions, the payoffs). The game gives the items' texts.

#include <vector>

#include "engine/controls/zebMenu.h"
#include "games/studtable/rules/StudTableSetup.h"

struct StudMenuTexts {
    // The go-to entry's text; null: the table's name.
    const char* gotoText = nullptr;
    const char* placeLastBet = "";
    const char* decision[kStudMaxDecisions] = {"", "", ""};
    char decisionKey[kStudMaxDecisions] = {0, 0, 0};
    const char* payoffs = "";
};

class StudMenuTables {
public:
    StudMenuTables(const StudTableSetup& spec, const StudMenuTexts& texts);

    zebMenuInfo* GameMenus() { return menus_.data(); }
    zebMenuItemInfo* GameMenuItems() { return items_.data(); }
    zebMenuItemInfo* GotoMenuItems() { return gotoItems_.data(); }

private:
    std::vector<zebMenuInfo> menus_;
    std::vector<zebMenuItemInfo> items_;
    std::vector<zebMenuItemInfo> gotoItems_;
};
