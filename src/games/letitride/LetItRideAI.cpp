#include "games/letitride/LetItRideAI.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/letitride/LetItRideAIRules.h"
#include "games/letitride/LetItRideAdvice.h"
#include "games/letitride/LetItRideRules.h"
#include "games/letitride/LetItRideState.h"
#include "games/studtable/strategy/StudAIBetting.h"

LetItRideAI::LetItRideAI(LetItRideState& state) : state_(state) {}

int LetItRideAI::GetBet(int seat) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return 0;
    LetItRideTournamentStanding standing;
    const LetItRideTournamentStanding* tournament = nullptr;
    if (TheCasinoSeam().InATournament() && epoProductRoom) {
        standing.roundsLeft = epoProductRoom->GetTournamentRoundsLeft();
        standing.highestBank = epoProductRoom->GetHighestScoreInTournament().dollars;
        standing.behindLeader = epoProductRoom->GetAmountBehindTournamentLeader(seat).dollars;
        tournament = &standing;
    }
    return LetItRideGetBet(StudReadSeatBetting(*p), tournament, StudAIRandom);
}

bool LetItRideAI::WantsToLetItRide(int seat) {
    CardValue hand[kLetItRideHandSize];
    const int n = state_.GetFullHand(seat, hand);
    return LetItRideWantsToRide(hand, n);
}

bool LetItRideAI::CanPlaceThisBet(int seat, int bet) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    return p && LetItRideCanPlaceThisBet(p->GetBankDollars(), bet);
}

std::string LetItRideAI::GetStrategyText(int seat, bool letItRide) {
    CardValue hand[kLetItRideHandSize];
    const int n = state_.GetFullHand(seat, hand);
    return GSS(LetItRideStrategyTextKey(hand, n, letItRide));
}
