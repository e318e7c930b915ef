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
#include "games/studtable/StudTournament.h"

namespace {
int FcpAIRandom(int n) { return random(n); }
}  // namespace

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
    CasinoSeam& seam = TheCasinoSeam();
    FourCardPokerSeatBetting betting;
    betting.minBet = seam.GetMinDollarBet();
    betting.maxBet = seam.GetMaxDollarBet();
    betting.bankDollars = p->GetBankDollars();
    betting.charMultiplier = p->GetCharMultiplier();
    betting.winStreak = p->streak;
    FourCardPokerTournamentStanding standing;
    const FourCardPokerTournamentStanding* tournament = nullptr;
    if (seam.InATournament() && epoProductRoom) {
        standing.length = epoProductRoom->GetTournamentLength();
        standing.hand = epoProductRoom->GetTournamentHand();
        standing.highestBank = epoProductRoom->GetHighestScoreInTournament().dollars;
        standing.needComeback = NeedToStartComeback(seat);
        tournament = &standing;
    }
    const FourCardPokerComputerBet bet = FourCardPokerGetBet(betting, tournament, FcpAIRandom);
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

bool FourCardPokerAI::NeedToStartComeback(int seat) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || !epoProductRoom) return false;
    return StudNeedsComeback(epoProductRoom->GetHighestScoreInTournament().dollars, p->GetBankDollars());
}
