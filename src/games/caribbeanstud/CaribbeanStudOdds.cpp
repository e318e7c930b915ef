// Seeded rounds at the game's own state for the ante and call, settled as
// the table settles them; all 2,598,960 hands for the coin.

#include "games/caribbeanstud/CaribbeanStudOdds.h"

#include <vector>

#include "games/caribbeanstud/CaribbeanStudAdvice.h"
#include "games/caribbeanstud/CaribbeanStudRules.h"
#include "games/caribbeanstud/CaribbeanStudSetup.h"
#include "games/caribbeanstud/CaribbeanStudState.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/flow/StudOdds.h"
#include "games/studtable/flow/StudOddsTable.h"

CaribbeanStudAnteCallResult SimulateCaribbeanStudAnteCall(long rounds, int seed) {
    constexpr int kAnte = 10;
    StudOddsTable<CaribbeanStudState> table(CaribbeanStudSetup(), seed, kAnte);
    CaribbeanStudState& state = table.S();
    CaribbeanStudAnteCallResult result;
    StudReturnTally tally;
    for (long round = 0; round < rounds; ++round) {
        table.NewRound(state);
        table.Stake(state, kCaribbeanStudAnteBet, kAnte);
        StudOddsSeat::Deal(state, 0);
        StudOddsSeat::Deal(state, kStudDealerSeat);
        const CardValue* dealer = state.GetHand(kStudDealerSeat);
        // The dealer's fifth card is the one dealt face up.
        const bool fold = CaribbeanStudShouldFold(state.GetHand(0), dealer[kCaribbeanStudHandSize - 1]);
        if (CaribbeanStudDealerQualifies(dealer)) ++result.dealerQualified;
        state.ApplyDecision(0, fold ? kCaribbeanStudFold : kCaribbeanStudCall);
        tally.Add(static_cast<double>(table.SettleCents(state)) / (100.0 * kAnte));
        if (fold) ++result.folds;
    }
    result.rounds = rounds;
    tally.Finish(rounds, result.returnPercent, result.standardErrorPercent);
    return result;
}

CaribbeanStudCoinResult EnumerateCaribbeanStudCoin() {
    CaribbeanStudCoinResult result;
    int64_t netCents = 0;
    ForEachStudFiveCards(StudOddsDeck(), [&](const CardValue* hand) {
        const CaribbeanStudCoinSettlement coin =
            SettleCaribbeanStudCoin(CaribbeanStudHandValue(hand), false, kCaribbeanStudJackpotDollars);
        // The dollar left the bank when the coin went in.
        netCents += coin.toBank.Cents() - kCaribbeanStudCoinDollars * 100;
        if (coin.won) ++result.winningHands;
        ++result.hands;
    });
    result.returnPercent = 100.0 * static_cast<double>(netCents) / (static_cast<double>(result.hands) * 100.0);
    return result;
}
