// Caribbean Stud's numbers at the stud table and where its table draws things.

#include "games/caribbeanstud/CaribbeanStudSetup.h"

#include "games/caribbeanstud/CaribbeanStudDealer.h"
#include "games/caribbeanstud/CaribbeanStudFelt.h"
#include "games/caribbeanstud/CaribbeanStudRules.h"

namespace {

StudTableSetup MakeCaribbeanStudSetup() {
    StudTableSetup s;
    s.game = kCaribbeanStudGame;
    s.helpId = kCaribbeanStudTexBase;
    s.texBase = kCaribbeanStudTexBase;
    s.nameKey = "SID_CARIBBEANSTUDPOKER";
    s.saveName = "caribbeanstud";
    s.statisticsMenuIndex = 3;
    s.winnerDialogCel = 5;

    s.deckType = 0;
    s.debugPrefix = "CarStud";
    s.debugHands = 5;
    s.debugCards = kCaribbeanStudHandSize;
    s.debugRoundByRound = true;
    s.seatCards = kCaribbeanStudHandSize;
    s.dealerCards = kCaribbeanStudHandSize;
    s.communityCards = 0;

    s.betsPerSeat = 2;
    s.decisionBet = kCaribbeanStudAnteBet;
    s.selfPlacedBet = kCaribbeanStudCallBet;
    s.decisionCount = 2;
    // A win ends a losing streak of four or more.
    s.comebackBelow = -3;
    // The ante and a call of twice it: three table minimums.
    s.bankMinimums = 3;

    StudCopyTable(s.bettingOrder, {2, 0, 1, 3});
    StudCopyTable(s.decisionOrder, {2, 0, 1, 3});
    StudCopyTable(s.dealingOrder, {2, 0, 1, 3, kStudDealerSeat});
    StudCopyTable(s.settlementOrder, {3, 1, 0, 2});

    s.optionWords = 2;
    s.optionDefaults[0] = 1;
    s.optionDefaults[1] = 1;

    s.gameMenu = kCaribbeanStudGameMenu;
    s.actionMenu = kCaribbeanStudActionMenu;
    s.placeLastBetItem = kCaribbeanStudPlaceLastBetItem;
    s.decisionItems[kCaribbeanStudFold] = kCaribbeanStudFoldItem;
    s.decisionItems[kCaribbeanStudCall] = kCaribbeanStudCallItem;
    s.payoffsItem = kCaribbeanStudPayoffsItem;

    StudCopyTable(s.characterX, {416, 133, 537, 6});
    StudCopyTable(s.characterY, {292, 292, 247, 249});
    StudCopyTable(s.statsPosition, {sPOINT{329, 219}, sPOINT{134, 219}, sPOINT{458, 147}, sPOINT{5, 147}});
    return s;
}

StudLayout MakeCaribbeanStudLayout() {
    StudLayout l;
    for (int hand = 0; hand < caribbeanstud_felt::kHands; ++hand) {
        l.cardX[hand] = caribbeanstud_felt::kCardAt[static_cast<size_t>(hand)].x;
        l.cardY[hand] = caribbeanstud_felt::kCardAt[static_cast<size_t>(hand)].y;
    }
    StudCopyTable(l.cardView, {3215002, 3215003, 3215001, 3215004, 3215005});
    l.cardStepX = caribbeanstud_felt::kCardStepX;
    l.cardBackCel = 53;
    // One card a visit round the table; the dealer's last card lies face up.
    l.dealCardsPerVisit = 1;
    l.dealVisitPause = caribbeanstud_dealer::kQuickDealTicks;
    l.dealerUpCard = kCaribbeanStudHandSize - 1;
    // The croupier's hands rise and sink with the kit's pictures; the table's
    // own deal script moves them between.
    l.restToReadyLeft = caribbeanstud_dealer::kRestToReadyLeft;
    l.restToReadyRight = caribbeanstud_dealer::kRestToReadyRight;
    l.readyToRestLeft = caribbeanstud_dealer::kReadyToRestLeft;
    l.readyToRestRight = caribbeanstud_dealer::kReadyToRestRight;
    l.dealSound = caribbeanstud_dealer::kCardSounds[0];

    // By bet index: each seat's ante, then its call.
    l.betAreaView = 3213006;
    StudCopyTable(l.betAreaCel, {2, 3, 4, 5, 0, 1, 6, 7, 0, 0, 0, 0});
    l.chipView = 3213007;
    // The stud tables' narrow marks, each on the ring it settles: the kit's
    // wider badges would cover a neighbouring stack, a figure or a name on
    // this crowded felt.
    l.markerView = 3216018;
    for (int bet = 0; bet < caribbeanstud_felt::kBets; ++bet) {
        const caribbeanstud_felt::Point chip = caribbeanstud_felt::kChipAt[static_cast<size_t>(bet)];
        l.chipX[bet] = chip.x;
        l.chipY[bet] = chip.y;
        const caribbeanstud_felt::Point mark = caribbeanstud_felt::MarkAt(bet);
        l.markerX[bet] = mark.x;
        l.markerY[bet] = mark.y;
    }

    l.labelOffsetX = 56;
    // The dealer's label stands above the dealer's cards, between the pay
    // tables: the hand on one line, whether it qualifies on the next.
    l.dealerLabelGap = -98;
    l.dealerLabelWidth = 120;
    l.dealerLabelHeight = 40;
    l.dealerLabelOffsetX = 44;
    l.labelFont = 56;

    l.buttonText[kCaribbeanStudFold] = "SID_CARIBBEANSTUD_FOLD";
    l.buttonKeys[kCaribbeanStudFold] = "f";
    l.buttonText[kCaribbeanStudCall] = "SID_CARIBBEANSTUD_CALL";
    l.buttonKeys[kCaribbeanStudCall] = "c";
    l.dialogOffsetX = 5;
    l.dialogOffsetY = 180;
    // The results panel stands lower, in the middle: clear of the front
    // left seat's call mark above it and of the rack's clear button.
    l.resultsDialogShiftX = -5;
    l.resultsDialogDropY = 16;
    return l;
}

}  // namespace

const StudTableSetup& CaribbeanStudSetup() {
    static const StudTableSetup setup = MakeCaribbeanStudSetup();
    return setup;
}

const StudLayout& CaribbeanStudLayout() {
    static const StudLayout layout = MakeCaribbeanStudLayout();
    return layout;
}
