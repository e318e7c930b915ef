#include "games/threecardpoker/ThreeCardPokerAI.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/studtable/StudTournament.h"
#include "games/threecardpoker/ThreeCardPokerAIRules.h"
#include "games/threecardpoker/ThreeCardPokerAdvice.h"
#include "games/threecardpoker/ThreeCardPokerState.h"

namespace {
int TcpAIRandom(int n) { return random(n); }
}  // namespace

ThreeCardPokerAI::ThreeCardPokerAI(ThreeCardPokerState& state) : state_(state) {}

void ThreeCardPokerAI::GetBet(int seat, Money& ante, Money& pairPlus) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return;
    CasinoSeam& seam = TheCasinoSeam();
    ThreeCardPokerSeatBetting betting;
    betting.minBet = seam.GetMinDollarBet();
    betting.maxBet = seam.GetMaxDollarBet();
    betting.bankDollars = p->GetBankDollars();
    betting.charMultiplier = p->GetCharMultiplier();
    betting.winStreak = p->streak;
    ThreeCardPokerTournamentStanding standing;
    const ThreeCardPokerTournamentStanding* tournament = nullptr;
    if (seam.InATournament() && epoProductRoom) {
        standing.length = epoProductRoom->GetTournamentLength();
        standing.hand = epoProductRoom->GetTournamentHand();
        standing.highestBank = epoProductRoom->GetHighestScoreInTournament().dollars;
        standing.needComeback = NeedToStartComeback(seat);
        tournament = &standing;
    }
    const ThreeCardPokerComputerBet bet = ThreeCardPokerGetBet(betting, tournament, TcpAIRandom);
    ante = Money{bet.ante, 0};
    pairPlus = Money{bet.pairPlus, 0};
}

bool ThreeCardPokerAI::GetWantsToFold(int seat) { return ThreeCardPokerShouldFold(state_.GetHand(seat)); }

std::string ThreeCardPokerAI::GetStrategyText(int, int handValue, bool fold) {
    return GSS(ThreeCardPokerStrategyTextKey(handValue, fold));
}

bool ThreeCardPokerAI::NeedToStartComeback(int seat) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || !epoProductRoom) return false;
    return StudNeedsComeback(epoProductRoom->GetHighestScoreInTournament().dollars, p->GetBankDollars());
}

bool ThreeCardPokerAI::NeedToExtendLead(int seat) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || !epoProductRoom) return false;
    return StudExtendsLead(epoProductRoom->GetHighestScoreInTournament().dollars, p->GetBankDollars(),
                           epoProductRoom->GetAmountLeadingTournamentBy().dollars);
}
