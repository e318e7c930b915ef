// Where the Three Card Poker table draws things.

#include "games/threecardpoker/ThreeCardPokerSetup.h"

namespace {

template <class T, size_t N>
void CopyTcpTable(T (&to)[N], const T (&from)[N]) {
    for (size_t i = 0; i < N; ++i) to[i] = from[i];
}

StudLayout MakeThreeCardPokerLayout() {
    StudLayout l;
    // Seats 0 to 3, then the dealer.
    CopyTcpTable(l.cardX, {332, 222, 425, 115, 275});
    CopyTcpTable(l.cardY, {237, 238, 138, 138, 82});
    CopyTcpTable(l.cardView, {3215002, 3215003, 3215001, 3215004, 3215005});
    CopyTcpTable(l.dealCel, {36, 21, 28, 21, 19});
    CopyTcpTable(l.leftDealView, {3215023, 3215021, 3215025, 3215019, 3215027});
    CopyTcpTable(l.rightDealView, {3215024, 3215022, 3215026, 3215020, 3215028});
    l.cardStepX = 12;
    l.cardBackCel = 53;
    l.deckView = 3215008;
    l.dealSound = 100006;
    // The arms cross on their way to the two seats on the dealer's left.
    CopyTcpTable(l.swapPrioritySeats, {true, false, true, false, false});

    // By bet index: each seat's play, ante and Pair Plus.
    l.betAreaView = 3215006;
    CopyTcpTable(l.betAreaCel, {5, 4, 3, 8, 7, 6, 2, 1, 0, 11, 10, 9});
    l.chipView = 3215007;
    CopyTcpTable(l.chipX, {370, 361, 350, 201, 214, 224, 532, 501, 470, 44, 76, 105});
    CopyTcpTable(l.chipY, {391, 348, 307, 390, 346, 306, 257, 227, 199, 261, 230, 202});
    l.markerView = 3216018;
    CopyTcpTable(l.markerX, {350, 340, 330, 201, 214, 224, 531, 504, 440, 46, 76, 118});
    CopyTcpTable(l.markerY, {391, 346, 305, 388, 347, 308, 255, 226, 199, 260, 232, 202});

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
