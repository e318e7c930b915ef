#include "games/studtable/StudMenus.h"

#include <algorithm>

#include "casino/shell/CasinoTableGameEntry.h"

namespace {

constexpr int kStudMinimumItems[4] = {5010, 5011, 5012, 5013};
const char* const kStudMinimumTexts[4] = {"SID_CASINO_MENU_5MIN", "SID_CASINO_MENU_10MIN", "SID_CASINO_MENU_25MIN",
                                          "SID_CASINO_MENU_100MIN"};

zebMenuInfo StudMenu(int32_t id, const std::vector<int32_t>& items) {
    zebMenuInfo menu{};
    menu.menuID = id;
    std::fill(std::begin(menu.itemIDs), std::end(menu.itemIDs), zebMenuItemInfo::kEnd);
    std::copy(items.begin(), items.end(), menu.itemIDs);
    return menu;
}

zebMenuItemInfo StudEndItem() { return {zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0}; }

}  // namespace

std::vector<zebMenuInfo> MakeStudGameMenus(const StudTableSetup& spec) {
    std::vector<int32_t> game(std::begin(kStudMinimumItems), std::end(kStudMinimumItems));
    game.push_back(zebMenuItemInfo::kDivider);
    game.push_back(CasinoTableGameEntry::kTournamentItem);
    std::vector<int32_t> action = {spec.placeLastBetItem};
    for (int c = 0; c < spec.decisionCount && c < kStudMaxDecisions; ++c) action.push_back(spec.decisionItems[c]);
    action.push_back(spec.payoffsItem);
    // The menu bar's action button has the second.
    return {StudMenu(spec.gameMenu, game), StudMenu(spec.actionMenu, action), StudMenu(zebMenuItemInfo::kEnd, {})};
}

std::vector<zebMenuItemInfo> MakeStudGameMenuItems(const StudTableSetup& spec, const StudMenuTexts& texts) {
    std::vector<zebMenuItemInfo> items;
    for (int i = 0; i < 4; ++i) items.push_back({kStudMinimumItems[i], kStudMinimumTexts[i], -1, 0});
    items.push_back({CasinoTableGameEntry::kTournamentItem, "SID_CASINO_TOURNAMENT", -1, 0});
    items.push_back({spec.placeLastBetItem, texts.placeLastBet, -1, 'P'});
    for (int c = 0; c < spec.decisionCount && c < kStudMaxDecisions; ++c)
        items.push_back({spec.decisionItems[c], texts.decisions[c], -1, texts.decisionKeys[c]});
    items.push_back({spec.payoffsItem, texts.payoffs, -1, 0});
    items.push_back(StudEndItem());
    return items;
}

std::vector<zebMenuItemInfo> MakeStudGotoMenuItems(const StudTableSetup& spec, const StudMenuTexts& texts) {
    return {{spec.gameMenu, texts.gotoText, spec.gameMenu, 0}, StudEndItem()};
}
