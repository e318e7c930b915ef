#include "games/caribbeanstud/CaribbeanStudAI.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/caribbeanstud/CaribbeanStudAIRules.h"
#include "games/caribbeanstud/CaribbeanStudAdvice.h"
#include "games/caribbeanstud/CaribbeanStudState.h"
#include "games/studtable/strategy/StudAIBetting.h"

CaribbeanStudAI::CaribbeanStudAI(CaribbeanStudState& state) : state_(state) {}

int CaribbeanStudAI::GetBet(int seat) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return 0;
    CasinoSeam& seam = TheCasinoSeam();
    CaribbeanStudSeatBetting betting;
    betting.minBet = seam.GetMinDollarBet();
    betting.maxBet = seam.GetMaxDollarBet();
    betting.bank = p->GetBank();
    betting.charMultiplier = p->GetCharMultiplier();
    betting.winStreak = p->streak;
    CaribbeanStudTournamentStanding standing;
    const CaribbeanStudTournamentStanding* tournament = nullptr;
    if (seam.InATournament() && epoProductRoom) {
        standing.length = epoProductRoom->GetTournamentLength();
        standing.roundsLeft = epoProductRoom->GetTournamentRoundsLeft();
        standing.highestBank = epoProductRoom->GetHighestScoreInTournament().dollars;
        standing.behindLeader = epoProductRoom->GetAmountBehindTournamentLeader(seat).dollars;
        tournament = &standing;
    }
    return CaribbeanStudGetBet(betting, tournament, StudAIRandom);
}

bool CaribbeanStudAI::WantsCoin(int seat) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return false;
    return CaribbeanStudComputerDropsCoin(p->GetBank(), state_.GetAnteBetAmount(seat), StudAIRandom);
}

bool CaribbeanStudAI::GetWantsToFold(int seat) {
    return CaribbeanStudShouldFold(state_.GetHand(seat), state_.GetUpCard());
}

std::string CaribbeanStudAI::GetStrategyText(int, int handValue, bool fold) {
    return GSS(CaribbeanStudStrategyTextKey(handValue, fold));
}
