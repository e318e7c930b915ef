#include "games/threecardpoker/ThreeCardPokerAI.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/studtable/strategy/StudAIBetting.h"
#include "games/threecardpoker/ThreeCardPokerAIRules.h"
#include "games/threecardpoker/ThreeCardPokerAdvice.h"
#include "games/threecardpoker/ThreeCardPokerState.h"

ThreeCardPokerAI::ThreeCardPokerAI(ThreeCardPokerState& state) : state_(state) {}

void ThreeCardPokerAI::GetBet(int seat, Money& ante, Money& pairPlus) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return;
    StudTournamentStanding standing;
    const ThreeCardPokerComputerBet bet =
        ThreeCardPokerGetBet(StudReadSeatBetting(*p), StudReadTournamentStanding(*p, standing), StudAIRandom);
    ante = Money{bet.ante, 0};
    pairPlus = Money{bet.pairPlus, 0};
}

bool ThreeCardPokerAI::GetWantsToFold(int seat) { return ThreeCardPokerShouldFold(state_.GetHand(seat)); }

std::string ThreeCardPokerAI::GetStrategyText(int, int handValue, bool fold) {
    return GSS(ThreeCardPokerStrategyTextKey(handValue, fold));
}

bool ThreeCardPokerAI::NeedToStartComeback(int seat) { return StudSeatNeedsComeback(state_.GetPlayer(seat)); }

bool ThreeCardPokerAI::NeedToExtendLead(int seat) { return StudSeatExtendsLead(state_.GetPlayer(seat)); }
