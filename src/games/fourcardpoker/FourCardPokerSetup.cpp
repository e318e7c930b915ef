#include "games/fourcardpoker/FourCardPokerSetup.h"

#include <cstddef>

#include "games/fourcardpoker/FourCardPokerFelt.h"
#include "games/fourcardpoker/FourCardPokerRules.h"

namespace {

// The kit's circle shapes (Three Card Poker's) lie about these first chips.
constexpr fourcardpoker_felt::Point kFourCardPokerKitChipAt[fourcardpoker_felt::kBets] = {
    {370, 391}, {361, 348}, {350, 307}, {201, 390}, {214, 346}, {224, 306},
    {532, 257}, {501, 227}, {470, 199}, {44, 261},  {76, 230},  {105, 202}};

StudLayout MakeFourCardPokerLayout() {
    StudLayout l;
    // Seats 0 to 3, then the dealer. The cards, arms and circles are Three
    // Card Poker's pictures, placed for this table.
    StudCopyTable(l.cardX, {325, 215, 425, 115, 275});
    StudCopyTable(l.cardY, {182, 183, 138, 138, 82});
    StudCopyTable(l.cardView, {3215002, 3215003, 3215001, 3215004, 3215005});
    StudCopyTable(l.dealCel, {36, 21, 28, 21, 19});
    StudCopyTable(l.leftDealView, {3215023, 3215021, 3215025, 3215019, 3215027});
    StudCopyTable(l.rightDealView, {3215024, 3215022, 3215026, 3215020, 3215028});
    l.cardStepX = 12;
    l.cardBackCel = 53;
    // The dealer's sixth card is dealt face up.
    l.dealerUpCard = kFourCardPokerDealerCards - 1;
    l.dealWholeHand = true;
    l.deckView = 2007;
    l.dealSound = 100006;
    StudCopyTable(l.swapPrioritySeats, {true, false, true, false, false});

    // By bet index: each seat's play, ante and Aces Up, on the felt's rings;
    // the kit's circle shapes are moved onto them.
    l.betAreaView = 3215006;
    StudCopyTable(l.betAreaCel, {5, 4, 3, 8, 7, 6, 2, 1, 0, 11, 10, 9});
    l.chipView = 3215007;
    l.markerView = 3216018;
    for (int bet = 0; bet < fourcardpoker_felt::kBets; ++bet) {
        const size_t i = static_cast<size_t>(bet);
        const fourcardpoker_felt::Point chip = fourcardpoker_felt::kChipAt[i];
        l.betAreaX[bet] = chip.x - kFourCardPokerKitChipAt[bet].x;
        l.betAreaY[bet] = chip.y - kFourCardPokerKitChipAt[bet].y;
        l.chipX[bet] = chip.x;
        l.chipY[bet] = chip.y;
        const fourcardpoker_felt::Point mark = fourcardpoker_felt::MarkAt(bet);
        l.markerX[bet] = mark.x;
        l.markerY[bet] = mark.y;
    }

    // The dealer's hand is named above its cards, clear of the human's
    // label just below them.
    l.dealerLabelGap = -72;
    // The results panel stands low, hiding the printed name whole.
    l.resultsDialogDropY = 25;

    l.buttonText[kFourCardPokerFold] = "SID_FOURCARDPOKER_FOLD";
    l.buttonKeys[kFourCardPokerFold] = "f";
    l.buttonText[kFourCardPokerPlay] = "SID_FOURCARDPOKER_PLAY";
    l.buttonKeys[kFourCardPokerPlay] = "cp";
    return l;
}

}  // namespace

const StudTableSetup& FourCardPokerSetup() {
    static const StudTableSetup spec = [] {
        StudTableSetup s;
        s.game = kFourCardPokerGame;
        s.helpId = kFourCardPokerTexBase;
        s.texBase = kFourCardPokerTexBase;
        s.backgroundView = kFourCardPokerTableView;
        s.nameKey = "SID_FOURCARDPOKER";
        s.saveName = "FourCardPoker";
        s.statisticsMenuIndex = 5;
        s.winnerDialogCel = 12;

        s.deckType = 0;
        s.debugPrefix = "FourCardPoker";
        // Hands 0 to 4 stack the first five hands dealt, five cards each.
        s.debugHands = 5;
        s.debugCards = kFourCardPokerSeatCards;
        s.seatCards = kFourCardPokerSeatCards;
        s.dealerCards = kFourCardPokerDealerCards;
        s.communityCards = 0;

        s.betsPerSeat = 3;
        s.decisionBet = kFourCardPokerAnteBet;
        s.selfPlacedBet = kFourCardPokerPlayBet;
        s.decisionCount = 2;

        // The seat orders (2, 0, 1, 3; settling 3, 1, 0, 2) and the two
        // option words, both on, are the stud table's own.
        s.gameMenu = kFourCardPokerGameMenu;
        s.actionMenu = kFourCardPokerActionMenu;
        s.placeLastBetItem = kFourCardPokerPlaceLastBetItem;
        s.decisionItems[kFourCardPokerFold] = kFourCardPokerFoldItem;
        s.decisionItems[kFourCardPokerPlay] = kFourCardPokerPlayItem;
        s.payoffsItem = kFourCardPokerPayoffsItem;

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

const StudLayout& FourCardPokerLayout() {
    static const StudLayout layout = MakeFourCardPokerLayout();
    return layout;
}
