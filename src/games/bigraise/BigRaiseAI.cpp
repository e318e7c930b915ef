#include "games/bigraise/BigRaiseAI.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/bigraise/BigRaiseAIRules.h"
#include "games/bigraise/BigRaiseState.h"
#include "games/studtable/StudTournament.h"

namespace {
int BigRaiseAIRandom(int n) { return random(n); }
}  // namespace

BigRaiseAI::BigRaiseAI(BigRaiseState& state) : state_(state) {}

void BigRaiseAI::GetBet(int seat, Money& ante, Money& bigRaise, Money& bonus) const {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return;
    CasinoSeam& seam = TheCasinoSeam();
    BigRaiseSeatBetting betting;
    betting.minBet = seam.GetMinDollarBet();
    betting.maxBet = seam.GetMaxDollarBet();
    betting.bankDollars = p->GetBankDollars();
    betting.charMultiplier = p->GetCharMultiplier();
    betting.winStreak = p->streak;
    BigRaiseTournamentStanding standing;
    const BigRaiseTournamentStanding* tournament = nullptr;
    if (seam.InATournament() && epoProductRoom) {
        standing.length = epoProductRoom->GetTournamentLength();
        standing.hand = epoProductRoom->GetTournamentHand();
        standing.highestBank = epoProductRoom->GetHighestScoreInTournament().dollars;
        standing.needComeback = NeedToStartComeback(seat);
        tournament = &standing;
    }
    const BigRaiseComputerBet bet = BigRaiseGetBet(betting, tournament, BigRaiseAIRandom);
    ante = Money{bet.ante, 0};
    bigRaise = Money{bet.bigRaise, 0};
    bonus = Money{bet.bonus, 0};
}

std::string BigRaiseAI::GetWhichBetToRisk(int seat, bool& riskAnte, bool& riskBigRaise) const {
    const BigRaiseAdvice advice = state_.GetAdvice(seat);
    riskAnte = advice.riskAnte;
    riskBigRaise = advice.riskBigRaise;
    return GSS(advice.key);
}

bool BigRaiseAI::CanAffordThisBet(int seat, int dollars) const {
    CasinoPlayer* p = state_.GetPlayer(seat);
    return p && p->GetBankDollars() >= dollars;
}

bool BigRaiseAI::NeedToStartComeback(int seat) const {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || !epoProductRoom) return false;
    return StudNeedsComeback(epoProductRoom->GetHighestScoreInTournament().dollars, p->GetBankDollars());
}
