#include "games/bigraise/BigRaiseSetup.h"

#include "games/bigraise/BigRaiseRules.h"

namespace {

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
    // circle shapes, moved onto this felt's circles.
    l.betAreaView = 3215006;
    StudCopyTable(l.betAreaCel, {5, 4, 3, 8, 7, 6, 2, 1, 0, 11, 10, 9});
    StudCopyTable(l.betAreaX, {-28, -41, 21, 20, -25, 18, -18, 13, 85, 12, -61, -48});
    StudCopyTable(l.betAreaY, {-81, -1, 34, -80, -5, 40, -23, 43, 44, -27, 12, 70});
    l.chipView = 3215007;
    StudCopyTable(l.chipX, {342, 320, 371, 221, 189, 242, 514, 514, 555, 56, 15, 57});
    StudCopyTable(l.chipY, {310, 347, 341, 310, 341, 346, 234, 270, 243, 234, 242, 272});
    l.markerView = 3216018;
    // Each mark sits on its circle, clear of every circle's name and of the other marks.
    StudCopyTable(l.markerX, {331, 309, 363, 210, 178, 232, 503, 503, 557, 58, 4, 46});
    StudCopyTable(l.markerY, {313, 350, 344, 313, 344, 349, 237, 277, 246, 237, 245, 275});

    // The dealer's hand is named above its cards: the community row lies below.
    l.dealerLabelGap = -72;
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
