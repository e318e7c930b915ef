#include "games/threecardpoker/ThreeCardPokerAI.h"

#include "games/threecardpoker/ThreeCardPokerState.h"

ThreeCardPokerAI::ThreeCardPokerAI(ThreeCardPokerState& state) : state_(state) {}
void ThreeCardPokerAI::GetBet(int, Money&, Money&) {}
bool ThreeCardPokerAI::GetWantsToFold(int) { return false; }
std::string ThreeCardPokerAI::GetStrategyText(int, int, bool) { return {}; }
bool ThreeCardPokerAI::NeedToStartComeback(int) { return false; }
bool ThreeCardPokerAI::NeedToExtendLead(int) { return false; }
