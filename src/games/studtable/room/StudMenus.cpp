/*
 * Builds a stud table's menu, item and go-to tables once, in the constructor, from the setup and
 * the game's texts. The accessors return pointers into the vectors, so the object must outlive
 * whatever uses them.
 */
#include "games/studtable/room/StudMenus.h"

#include "casino/shell/CasinoMenuTable.h"
#include "casino/shell/CasinoTableGameEntry.h"
#include "games/studtable/room/StudRoomInterface.h"

StudMenuTables::StudMenuTables(const StudTableSetup& spec, const StudMenuTexts& texts) {
    std::vector<int32_t> actions = {spec.placeLastBetItem};
    // The second bound keeps the index inside the fixed arrays if decisionCount is larger than
    // kStudMaxDecisions.
    for (int c = 0; c < spec.decisionCount && c < kStudMaxDecisions; ++c) actions.push_back(spec.decisionItems[c]);
    // A table without a payoff table has no payoffs item.
    if (spec.payoffsItem) actions.push_back(spec.payoffsItem);
    // The last entry, with kEnd as its id and no items, closes the list.
    menus_ = {
        CasinoMenuTableMenu(spec.gameMenu, {5010, 5011, 5012, 5013, zebMenuItemInfo::kDivider,
                                 CasinoTableGameEntry::kTournamentItem}),
        // The menu bar's action button.
        CasinoMenuTableMenu(spec.actionMenu, actions),
        CasinoMenuTableMenu(zebMenuItemInfo::kEnd, {}),
    };
    items_ = {
        {5010, "SID_CASINO_MENU_5MIN", -1, 0},
        {5011, "SID_CASINO_MENU_10MIN", -1, 0},
        {5012, "SID_CASINO_MENU_25MIN", -1, 0},
        {5013, "SID_CASINO_MENU_100MIN", -1, 0},
        {CasinoTableGameEntry::kTournamentItem, "SID_CASINO_TOURNAMENT", -1, 0},
        {spec.placeLastBetItem, texts.placeLastBet, -1, 'P'},
    };
    // Same bounds as the action list above, so each decision listed there also gets its text and
    // key here.
    for (int c = 0; c < spec.decisionCount && c < kStudMaxDecisions; ++c)
        items_.push_back({spec.decisionItems[c], texts.decision[c], -1, texts.decisionKey[c]});
    if (spec.payoffsItem) items_.push_back({spec.payoffsItem, texts.payoffs, -1, 0});
    items_.push_back(kCasinoMenuTableEnd);
    gotoItems_ = {{spec.gameMenu, texts.gotoText ? texts.gotoText : spec.nameKey, spec.gameMenu, 0}, kCasinoMenuTableEnd};
}
