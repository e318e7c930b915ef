// The seat's estimates of the other seats in the stud family, read from its
// memory with its own profile as the prior.

#include "poker/ai/core/PokerTableView.h"
#include "poker/players/PokerPlayer.h"

double PokerPlayer::Get7StudWinWithoutShowdownRatio(short seat, short players) const {
    return memory_->Get7StudWinWithoutShowdownRatio(*this, seat, players, table_.InATournament());
}

double PokerPlayer::Get7StudHiLoWinWithoutShowdownRatio(short seat, short players) const {
    return memory_->Get7StudHiLoWinWithoutShowdownRatio(*this, seat, players, table_.InATournament());
}

double PokerPlayer::Get5StudWinWithoutShowdownRatio(short seat, short players) const {
    return memory_->Get5StudWinWithoutShowdownRatio(*this, seat, players, table_.InATournament());
}
