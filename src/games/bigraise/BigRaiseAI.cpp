/*
 * Reads a seat from the table state, passes its figures to the pure betting rules and turns the
 * whole-dollar answers into money. The choice of bets to risk comes from the state's own advice,
 * so computer seats and the human share one source. Nothing is stored here between calls.
 */
#include "games/bigraise/BigRaiseAI.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/bigraise/BigRaiseAIRules.h"
#include "games/bigraise/BigRaiseState.h"
#include "games/studtable/strategy/StudAIBetting.h"

BigRaiseAI::BigRaiseAI(BigRaiseState& state) : state_(state) {}

// For an empty seat the three amounts keep whatever the caller put in them.
void BigRaiseAI::GetBet(int seat, Money& ante, Money& bigRaise, Money& bonus) const {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return;
    StudTournamentStanding standing;
    const BigRaiseComputerBet bet =
        BigRaiseGetBet(StudReadSeatBetting(*p), StudReadTournamentStanding(*p, standing), StudAIRandom);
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
    // A bank exactly equal to the amount is enough; an empty seat affords nothing.
    return p && p->GetBankDollars() >= dollars;
}

bool BigRaiseAI::NeedToStartComeback(int seat) const { return StudSeatNeedsComeback(state_.GetPlayer(seat)); }
