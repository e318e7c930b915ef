// What the draw family's decisions read of the seat: its draw, whether it
// opened, and its estimates of the other seats' pots won without a showdown.

#include "poker/ai/core/PokerTableView.h"
#include "poker/players/PokerPlayer.h"

int PokerPlayer::GetCardsDrawn() const { return nCardsDrawn; }

bool PokerPlayer::GetOpenedPot() const { return bOpenedPot != 0; }

double PokerPlayer::GetDrawWinWithoutShowdownRatio(short seat, short players) const {
    return memory_->GetDrawWinWithoutShowdownRatio(*this, seat, players, table_.InATournament());
}

double PokerPlayer::GetLowballWinWithoutShowdownRatio(short seat, short players) const {
    return memory_->GetLowballWinWithoutShowdownRatio(*this, seat, players, table_.InATournament());
}
