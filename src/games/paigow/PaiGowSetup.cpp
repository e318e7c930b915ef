#include "games/paigow/PaiGowSetup.h"

namespace {

StudTableSetup PaiGowMakeSetup(int variation) {
    const bool fortune = variation == kPaiGowFortuneVariation;
    StudTableSetup s;
    s.game = fortune ? kFortunePaiGowGame : kPaiGowGame;
    s.helpId = fortune ? 3223002 : 3204000;
    s.texBase = 3204000;
    s.backgroundView = fortune ? 65003 : 2001;
    s.nameKey = fortune ? "SID_PAIGOWPOKER1" : "SID_PAIGOWPOKER";
    s.saveName = fortune ? "fortpg" : "paigow";
    s.statisticsMenuIndex = 9;
    s.winnerDialogCel = fortune ? 10 : 2;

    s.deckType = 7;
    s.debugPrefix = "PaiGow";
    s.debugHands = 5;
    s.debugCards = 7;
    s.seatCards = 7;
    s.dealerCards = 7;

    s.betsPerSeat = 3;
    s.decisionBet = -1;
    s.selfPlacedBet = kPaiGowFortuneCopy;
    s.decisionCount = 0;
    s.finishedBettingDialog = fortune;

    // Every walk over the table goes 3, 1, 0, 2, then the dealer.
    const int order[kStudSeats] = {3, 1, 0, 2};
    for (int i = 0; i < kStudSeats; ++i) {
        s.bettingOrder[i] = order[i];
        s.decisionOrder[i] = order[i];
        s.dealingOrder[i] = order[i];
        s.settlementOrder[i] = order[i];
    }
    s.dealingOrder[kStudSeats] = kStudDealerSeat;

    s.optionWords = 5;
    const int32_t defaults[kStudMaxOptionWords] = {1, 1, 1, 1, 0};
    for (int i = 0; i < kStudMaxOptionWords; ++i) s.optionDefaults[i] = defaults[i];

    s.gameMenu = fortune ? 3204004 : 3204000;
    s.actionMenu = 3204001;
    s.placeLastBetItem = kPaiGowPlaceLastBetItem;

    const int x[kStudSeats] = {453, 79, 528, 21};
    const int y[kStudSeats] = {294, 300, 154, 154};
    const sPOINT stats[kStudSeats] = {{306, 246}, {150, 246}, {458, 76}, {5, 74}};
    for (int i = 0; i < kStudSeats; ++i) {
        s.characterX[i] = x[i];
        s.characterY[i] = y[i];
        s.statsPosition[i] = stats[i];
    }
    return s;
}

}  // namespace

const StudTableSetup& PaiGowSetup(int variation) {
    static const StudTableSetup plain = PaiGowMakeSetup(kPaiGowPlainVariation);
    static const StudTableSetup fortune = PaiGowMakeSetup(kPaiGowFortuneVariation);
    return variation == kPaiGowFortuneVariation ? fortune : plain;
}
