#pragma once
// A stud table's menu tables from its numbers: the main screen's game menu
// (table minimums, then the tournament) and the room's action menu (last
// bet, the decisions, the payoffs), their items, and the go-to entry.
// Each table ends with its end mark.

#include <vector>

#include "engine/controls/zebMenu.h"
#include "games/studtable/StudTableSetup.h"

struct StudMenuTexts {
    const char* gotoText = "";
    const char* placeLastBet = "";
    // By choice of the action dialog, with its key.
    const char* decisions[kStudMaxDecisions] = {"", "", ""};
    char decisionKeys[kStudMaxDecisions] = {0, 0, 0};
    const char* payoffs = "";
};

std::vector<zebMenuInfo> MakeStudGameMenus(const StudTableSetup& spec);
std::vector<zebMenuItemInfo> MakeStudGameMenuItems(const StudTableSetup& spec, const StudMenuTexts& texts);
std::vector<zebMenuItemInfo> MakeStudGotoMenuItems(const StudTableSetup& spec, const StudMenuTexts& texts);
