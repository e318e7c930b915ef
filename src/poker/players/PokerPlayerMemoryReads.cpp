// The seat's estimates of the other seats, read from its memory with its own
// profile as the prior.

#include "poker/ai/core/PokerTableView.h"
#include "poker/players/PokerPlayer.h"

double PokerPlayer::GetTxWinWithoutShowdownRatio(short seat, short players) const {
    return memory_->GetTxWinWithoutShowdownRatio(*this, seat, players, table_.InATournament());
}

double PokerPlayer::GetOmWinWithoutShowdownRatio(short seat, short players) const {
    return memory_->GetOmWinWithoutShowdownRatio(*this, seat, players, table_.InATournament());
}

double PokerPlayer::GetOmHiLoWinWithoutShowdownRatio(short seat, short players) const {
    return memory_->GetOmHiLoWinWithoutShowdownRatio(*this, seat, players, table_.InATournament());
}

double PokerPlayer::GetTxExpectedUse(short seat, short strength, short players) const {
    return memory_->GetTxExpectedUse(*this, seat, strength, players);
}
