// Three Card Poker's hand labels: the name of each face-up hand, the
// dealer's with whether it qualifies; a folded seat's reads the fold.

#include "games/threecardpoker/ThreeCardPokerDisplay.h"

#include "engine/text/zebStrings.h"
#include "games/stud/TableHandRanking.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"
#include "games/threecardpoker/ThreeCardPokerState.h"

namespace {

constexpr int kThreeCardPokerHandTextSize = 128;

}  // namespace

ThreeCardPokerDisplay::ThreeCardPokerDisplay(ThreeCardPokerState& state, StudGame& game)
    : StudDisplay(state, game, ThreeCardPokerLayout()), tcpState_(state) {}

std::string ThreeCardPokerDisplay::HandLabel(int seat) {
    if (seat < 0 || seat >= kStudHands) return {};
    if (!tcpState_.IsHandFaceUp(seat)) {
        if (seat < kStudSeats && tcpState_.IsFolded(seat)) return GSS("SID_THREECARDPOKER_FOLD");
        return {};
    }
    if (tcpState_.GetNumCardsPlayerHasInHand(seat) < tcpState_.HandSize(seat)) return {};
    char buffer[kThreeCardPokerHandTextSize] = {};
    const int value = GetHandValue(tcpState_.GetHand(seat), tcpState_.HandSize(seat), false);
    std::string text = GetHandValueText(value, buffer, sizeof buffer);
    if (seat == kStudDealerSeat)
        text += GSS(tcpState_.DidDealerQualify() ? "SID_THREECARDPOKER_QUALIFIES" : "SID_THREECARDPOKER_DOESNOTQUALIFY");
    return text;
}
