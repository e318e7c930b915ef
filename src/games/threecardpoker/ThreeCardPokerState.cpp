#include "games/threecardpoker/ThreeCardPokerState.h"

#include "games/threecardpoker/ThreeCardPokerSpec.h"

void ThreeCardPokerBet::Payout(int, int, int, bool) {}

ThreeCardPokerState::ThreeCardPokerState(StudTable& table) : StudState(ThreeCardPokerSpec(), table) {}
void ThreeCardPokerState::Init() { StudState::Init(); }
int ThreeCardPokerState::GetHandResult(int) const { return 0; }
int ThreeCardPokerState::GetHandValue(int) const { return 0; }
bool ThreeCardPokerState::DidDealerQualify() const { return false; }
bool ThreeCardPokerState::DidDealerQualifyWithQueen() const { return false; }
bool ThreeCardPokerState::PlacedAnAnteBet(int) const { return false; }
bool ThreeCardPokerState::PlacedAPairPlusBet(int) const { return false; }
bool ThreeCardPokerState::WonPairPlusBet(int) const { return false; }
bool ThreeCardPokerState::WouldHaveWonPairPlusBet(int) const { return false; }
void ThreeCardPokerState::WantsToFold(int, bool) {}
void ThreeCardPokerState::ApplyDecision(int seat, int choice) { WantsToFold(seat, choice == 0); }
bool ThreeCardPokerState::AcceptChip(StudBet&, Money&, int) { return true; }
void ThreeCardPokerState::Payout(int) {}
ThreeCardPokerBet& ThreeCardPokerState::GetTcpBet(int seat, int kind) {
    return static_cast<ThreeCardPokerBet&>(GetBet(seat, kind));
}
