// Four Card Poker's hand labels: the name of each face-up hand's best
// four; a folded seat's reads the fold where its hand lay.

#include "games/fourcardpoker/FourCardPokerDisplay.h"

#include "engine/text/zebStrings.h"
#include "games/fourcardpoker/FourCardPokerSetup.h"
#include "games/fourcardpoker/FourCardPokerState.h"
#include "games/stud/TableHandRanking.h"

FourCardPokerDisplay::FourCardPokerDisplay(FourCardPokerState& state, StudGame& game)
    : StudDisplay(state, game, FourCardPokerLayout()), fcpState_(state) {}

std::string FourCardPokerDisplay::HandLabel(int seat) {
    if (seat < 0 || seat >= kStudHands) return {};
    if (seat < kStudSeats && fcpState_.IsFolded(seat)) return GSS("SID_FOURCARDPOKER_FOLD");
    if (!fcpState_.IsHandFaceUp(seat) || fcpState_.GetNumCardsPlayerHasInHand(seat) < 4) return {};
    char buffer[128] = {};
    return GetHandValueText(fcpState_.GetHandValue(seat), buffer, sizeof buffer);
}
