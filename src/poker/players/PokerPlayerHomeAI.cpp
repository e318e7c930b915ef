// The seat's estimates of the other seats in Cincinnati and criss-cross,
// read from its memory with its own profile as the prior.

#include "poker/ai/core/PokerTableView.h"
#include "poker/players/PokerPlayer.h"

double PokerPlayer::GetCincinnatiWinWithoutShowdownRatio(short seat, short players) const {
    return memory_->GetCincinnatiWinWithoutShowdownRatio(*this, seat, players, table_.InATournament());
}

double PokerPlayer::GetCrissCrossWinWithoutShowdownRatio(short seat, short players) const {
    return memory_->GetCrissCrossWinWithoutShowdownRatio(*this, seat, players, table_.InATournament());
}
