// Where the Three Card Poker table draws things.

#include "games/threecardpoker/ThreeCardPokerSetup.h"

namespace {

StudLayout MakeThreeCardPokerLayout() {
    StudLayout l;
    // Seats 0 to 3, then the dealer.
    StudCopyTable(l.cardX, {332, 222, 425, 115, 275});
    StudCopyTable(l.cardY, {237, 238, 138, 138, 82});
    StudCopyTable(l.cardView, {3215002, 3215003, 3215001, 3215004, 3215005});
    StudCopyTable(l.dealCel, {36, 21, 28, 21, 19});
    StudCopyTable(l.leftDealView, {3215023, 3215021, 3215025, 3215019, 3215027});
    StudCopyTable(l.rightDealView, {3215024, 3215022, 3215026, 3215020, 3215028});
    l.cardStepX = 12;
    l.cardBackCel = 53;
    l.deckView = 3215008;
    l.dealSound = 100006;
    // The arms cross on their way to the two seats on the dealer's left.
    StudCopyTable(l.swapPrioritySeats, {true, false, true, false, false});

    // By bet index: each seat's play, ante and Pair Plus.
    l.betAreaView = 3215006;
    StudCopyTable(l.betAreaCel, {5, 4, 3, 8, 7, 6, 2, 1, 0, 11, 10, 9});
    l.chipView = 3215007;
    StudCopyTable(l.chipX, {370, 361, 350, 201, 214, 224, 532, 501, 470, 44, 76, 105});
    StudCopyTable(l.chipY, {391, 348, 307, 390, 346, 306, 257, 227, 199, 261, 230, 202});
    l.markerView = 3216018;
    StudCopyTable(l.markerX, {350, 340, 330, 201, 214, 224, 531, 504, 440, 46, 76, 118});
    StudCopyTable(l.markerY, {391, 346, 305, 388, 347, 308, 255, 226, 199, 260, 232, 202});

    l.buttonText[kThreeCardPokerFold] = "SID_THREECARDPOKER_FOLD";
    l.buttonKeys[kThreeCardPokerFold] = "f";
    l.buttonText[kThreeCardPokerPlay] = "SID_THREECARDPOKER_PLAY";
    l.buttonKeys[kThreeCardPokerPlay] = "cp";
    return l;
}

}  // namespace

const StudLayout& ThreeCardPokerLayout() {
    static const StudLayout layout = MakeThreeCardPokerLayout();
    return layout;
}
