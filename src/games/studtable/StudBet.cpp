#include "games/studtable/StudBet.h"

#include "games/studtable/StudState.h"

Money StudWinnings(Money stake, int, int) { return stake; }

StudBet::StudBet(StudState& state, int index) : state_(state) { SetID(index); }

int StudBet::Seat() const { return 0; }
int StudBet::Kind() const { return 0; }
bool StudBet::CanPlaceABet() { return false; }
void StudBet::AddToBet(Money& amount, int spot, bool checkLimits) { CasinoBet::AddToBet(amount, spot, checkLimits); }
void StudBet::DisplayBet(int, int) {}
void StudBet::Payout(int, int, int, int) {}
Money StudBet::PayBonus(int, int, int) { return Money{0, 0}; }
void StudBet::MergeBonusIntoStake(int) {}
