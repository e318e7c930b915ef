#include "games/fourcardpoker/FourCardPokerAI.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/fourcardpoker/FourCardPokerAIRules.h"
#include "games/fourcardpoker/FourCardPokerRules.h"
#include "games/fourcardpoker/FourCardPokerState.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/strategy/StudAIBetting.h"

const char* FourCardPokerStrategyTextKey(int handValue, int pairRank, bool fold) {
    if (fold) return "SID_FOURCARDPOKER_STRATEGY_SHOULDFOLD";
    if (handValue >= TABLE_HAND_TWO_PAIR) return "SID_FOURCARDPOKER_STRATEGY_SHOULDPLAYTHREE";
    if (handValue == TABLE_HAND_PAIR && pairRank >= 10) return "SID_FOURCARDPOKER_STRATEGY_SHOULDPLAYTHREE";
    if (handValue == TABLE_HAND_PAIR && pairRank >= 3) return "SID_FOURCARDPOKER_STRATEGY_SHOULDPLAYONE";
    return nullptr;
}

FourCardPokerAI::FourCardPokerAI(FourCardPokerState& state) : state_(state) {}

void FourCardPokerAI::GetBet(int seat, Money& ante, Money& acesUp) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return;
    StudTournamentStanding standing;
    const FourCardPokerComputerBet bet =
        FourCardPokerGetBet(StudReadSeatBetting(*p), StudReadTournamentStanding(*p, standing), StudAIRandom);
    ante = Money{bet.ante, 0};
    acesUp = Money{bet.acesUp, 0};
}

bool FourCardPokerAI::GetWantsToFold(int seat) {
    return FourCardPokerShouldFold(state_.GetHand(seat), state_.HandSize(seat));
}

std::string FourCardPokerAI::GetStrategyText(int seat, int handValue, bool fold) {
    CardValue best[kFourCardPokerBestCards];
    state_.GetBestFour(seat, best);
    const char* key = FourCardPokerStrategyTextKey(handValue, GetRankOfPair(best, kFourCardPokerBestCards), fold);
    return key ? GSS(key) : std::string();
}

bool FourCardPokerAI::NeedToStartComeback(int seat) { return StudSeatNeedsComeback(state_.GetPlayer(seat)); }
