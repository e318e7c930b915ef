#include "games/bigraise/BigRaiseSetup.h"

#include <cstddef>

#include "games/bigraise/BigRaiseFelt.h"
#include "games/bigraise/BigRaiseRules.h"

namespace {

// The kit's circle shapes (Three Card Poker's) lie about these first chips.
constexpr bigraise_felt::Point kBigRaiseKitChipAt[bigraise_felt::kBets] = {
    {370, 391}, {361, 348}, {350, 307}, {201, 390}, {214, 346}, {224, 306},
    {532, 257}, {501, 227}, {470, 199}, {44, 261},  {76, 230},  {105, 202}};

StudTableSetup MakeBigRaiseSetup() {
    StudTableSetup s;
    s.game = kBigRaiseGame;
    s.helpId = 3232000;
    s.texBase = kBigRaiseTexBase;
    s.backgroundView = kBigRaiseFelt;
    s.nameKey = "SID_BIGRAISE";
    s.saveName = "BigRaise";
    s.statisticsMenuIndex = 1;
    s.winnerDialogCel = 9;

    s.deckType = 0;
    s.debugPrefix = "BigRaise";
    s.debugHands = 6;
    s.debugCards = 3;
    s.seatCards = kBigRaiseSeatCards;
    s.dealerCards = kBigRaiseDealerCards;
    s.communityCards = kBigRaiseCommunityCards;

    s.betsPerSeat = 3;
    s.decisionBet = kBigRaiseAnteBet;
    s.selfPlacedBet = -1;
    s.decisionCount = 3;

    s.optionWords = 3;
    s.optionDefaults[0] = 1;
    s.optionDefaults[1] = 1;
    s.optionDefaults[kBigRaiseRequireAnteOption] = 1;

    s.gameMenu = kBigRaiseGameMenu;
    s.actionMenu = kBigRaiseActionMenu;
    s.placeLastBetItem = kBigRaisePlaceLastBetItem;
    s.decisionItems[kBigRaiseRiskAnte] = kBigRaiseRiskAnteItem;
    s.decisionItems[kBigRaiseRiskBigRaise] = kBigRaiseRiskBigRaiseItem;
    s.decisionItems[kBigRaiseAllIn] = kBigRaiseAllInItem;
    s.payoffsItem = 0;

    StudCopyTable(s.characterX, {440, 98, 527, 12});
    StudCopyTable(s.characterY, {267, 267, 81, 81});
    StudCopyTable(s.statsPosition, {sPOINT{306, 246}, sPOINT{150, 246}, sPOINT{458, 76}, sPOINT{5, 74}});
    return s;
}

StudLayout MakeBigRaiseLayout() {
    StudLayout l;
    // Seats 0 to 3, then the dealer; the cards and arms are the stud kit's.
    StudCopyTable(l.cardX, {332, 222, 425, 115, 275});
    StudCopyTable(l.cardY, {237, 238, 138, 138, 82});
    StudCopyTable(l.cardView, {3215002, 3215003, 3215001, 3215004, 3215005});
    StudCopyTable(l.dealCel, {36, 21, 28, 21, 19});
    StudCopyTable(l.leftDealView, {3215023, 3215021, 3215025, 3215019, 3215027});
    StudCopyTable(l.rightDealView, {3215024, 3215022, 3215026, 3215020, 3215028});
    l.deckView = 3215008;
    StudCopyTable(l.swapPrioritySeats, {true, false, true, false, false});

    // By bet index: each seat's bonus, ante and big raise. The kit's
    // circle shapes, moved onto this felt's rings.
    l.betAreaView = 3215006;
    StudCopyTable(l.betAreaCel, {5, 4, 3, 8, 7, 6, 2, 1, 0, 11, 10, 9});
    l.chipView = 3215007;
    for (int bet = 0; bet < bigraise_felt::kBets; ++bet) {
        const bigraise_felt::Point chip = bigraise_felt::kChipAt[static_cast<size_t>(bet)];
        const bigraise_felt::Point kit = kBigRaiseKitChipAt[bet];
        l.betAreaX[bet] = chip.x - kit.x;
        l.betAreaY[bet] = chip.y - kit.y;
        l.chipX[bet] = chip.x;
        l.chipY[bet] = chip.y;
        const bigraise_felt::Point mark = bigraise_felt::MarkAt(bet);
        l.markerX[bet] = mark.x;
        l.markerY[bet] = mark.y;
    }
    l.markerView = 3216018;

    // The dealer's hand is named above its cards: the community row lies below.
    l.dealerLabelGap = -72;
    // The action panel stands in the top right corner; the results panel
    // low in the middle, under the front seats' ring names.
    l.dialogOffsetX = bigraise_felt::kPanelOffsetX;
    l.dialogOffsetY = bigraise_felt::kPanelOffsetY;
    l.resultsDialogShiftX = -bigraise_felt::kPanelOffsetX;
    l.resultsDialogDropY = 170 + 25 - bigraise_felt::kPanelOffsetY;
    l.actionDialogView = kBigRaiseActionDialogView;
    l.actionButtonView = kBigRaiseActionButtonView;
    l.hintView = kBigRaiseHintView;
    l.buttonText[kBigRaiseRiskAnte] = "SID_BIGRAISE_RISK_ANTE";
    l.buttonKeys[kBigRaiseRiskAnte] = "cp";
    l.buttonText[kBigRaiseRiskBigRaise] = "SID_BIGRAISE_RISK_BIG_RAISE";
    l.buttonKeys[kBigRaiseRiskBigRaise] = "b";
    l.buttonText[kBigRaiseAllIn] = "SID_BIGRAISE_ALL_IN";
    l.buttonKeys[kBigRaiseAllIn] = "a";
    return l;
}

}  // namespace

const StudTableSetup& BigRaiseSetup() {
    static const StudTableSetup spec = MakeBigRaiseSetup();
    return spec;
}

const StudLayout& BigRaiseLayout() {
    static const StudLayout layout = MakeBigRaiseLayout();
    return layout;
}
