/*
 * Fills in the description of Three Card Poker that the shared stud code is given: ids, card and
 * bet counts, seat orders, menu items and screen positions. It is built once, on the first call,
 * and each later call returns the same constant object, so references to it stay valid while the
 * program runs.
 */
#include "games/threecardpoker/ThreeCardPokerSetup.h"

#include "games/threecardpoker/ThreeCardPokerRules.h"

const StudTableSetup& ThreeCardPokerSetup() {
    static const StudTableSetup spec = [] {
        StudTableSetup s;
        s.game = kThreeCardPokerGame;
        s.helpId = 3215000;
        s.texBase = kThreeCardPokerTexBase;
        s.nameKey = "SID_THREECARDPOKER";
        s.saveName = "ThreeCardPoker";
        s.statisticsMenuIndex = 14;
        s.winnerDialogCel = 7;

        s.deckType = 0;
        s.debugPrefix = "ThreeCardPoker";
        s.debugHands = 5;
        s.debugCards = 3;
        s.seatCards = 3;
        s.dealerCards = 3;
        s.communityCards = 0;

        s.betsPerSeat = 3;
        // The seat stakes the ante before it decides; the play bet is the one the game places
        // itself when the seat plays on.
        s.decisionBet = kThreeCardPokerAnteBet;
        s.selfPlacedBet = kThreeCardPokerPlayBet;
        s.decisionCount = 2;

        // By the x positions below, this order runs from the rightmost seat to the leftmost (527,
        // 440, 98, 12). Settlement goes through the same seats in exact reverse, so a change to
        // one list calls for the same change in the other.
        const int order[kStudSeats] = {2, 0, 1, 3};
        const int settle[kStudSeats] = {3, 1, 0, 2};
        for (int i = 0; i < kStudSeats; ++i) {
            s.bettingOrder[i] = order[i];
            s.decisionOrder[i] = order[i];
            s.dealingOrder[i] = order[i];
            s.settlementOrder[i] = settle[i];
        }
        // The dealer takes the extra slot after the seats and is dealt to last.
        s.dealingOrder[kStudSeats] = kStudDealerSeat;

        s.optionWords = 2;
        s.optionDefaults[0] = 1;
        s.optionDefaults[1] = 1;

        s.gameMenu = kThreeCardPokerGameMenu;
        s.actionMenu = kThreeCardPokerActionMenu;
        s.placeLastBetItem = kThreeCardPokerPlaceLastBetItem;
        // Indexed by choice code, so the fold and play constants must stay below decisionCount.
        s.decisionItems[kThreeCardPokerFold] = kThreeCardPokerFoldItem;
        s.decisionItems[kThreeCardPokerPlay] = kThreeCardPokerPlayItem;
        s.payoffsItem = kThreeCardPokerPayoffsItem;

        const int x[kStudSeats] = {440, 98, 527, 12};
        const int y[kStudSeats] = {267, 267, 81, 81};
        const sPOINT stats[kStudSeats] = {{306, 246}, {150, 246}, {458, 76}, {5, 74}};
        for (int i = 0; i < kStudSeats; ++i) {
            s.characterX[i] = x[i];
            s.characterY[i] = y[i];
            s.statsPosition[i] = stats[i];
        }
        return s;
    }();
    return spec;
}
