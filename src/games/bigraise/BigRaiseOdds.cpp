// Every five-card hand for the bonus; seeded rounds at the game's own
// state for the ante and big raise, settled as the table settles them.

#include "games/bigraise/BigRaiseOdds.h"

#include <vector>

#include "games/bigraise/BigRaiseRules.h"
#include "games/bigraise/BigRaiseSetup.h"
#include "games/bigraise/BigRaiseState.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/flow/StudOdds.h"
#include "games/studtable/flow/StudOddsTable.h"

BigRaiseBonusResult EnumerateBigRaiseBonus() {
    BigRaiseBonusResult result;
    int64_t net = 0;
    // The seat's two and the community's three: the bonus reads all five alike.
    ForEachStudFiveCards(StudOddsDeck(), [&](const CardValue* hand) {
        if (BigRaiseWinsBonus(hand)) {
            net += BigRaiseBonusOdds(GetHandValue(hand, kBigRaiseHandCards, false));
            ++result.winningHands;
        } else {
            --net;
        }
        ++result.hands;
    });
    result.returnPercent = 100.0 * static_cast<double>(net) / static_cast<double>(result.hands);
    return result;
}

BigRaiseAnteRaiseResult SimulateBigRaiseAnteRaise(long rounds, int seed, int antes) {
    constexpr int kAnte = 10;
    StudOddsTable<BigRaiseState> table(BigRaiseSetup(), seed, kAnte);
    BigRaiseState& state = table.S();
    const double placedCents = 100.0 * kAnte * (1 + antes);
    StudReturnTally tally;
    for (long round = 0; round < rounds; ++round) {
        table.NewRound(state);
        table.Stake(state, kBigRaiseAnteBet, kAnte);
        table.Stake(state, kBigRaiseBigRaiseBet, antes * kAnte);
        StudOddsSeat::Deal(state, 0);
        StudOddsSeat::Deal(state, kStudDealerSeat);
        state.DealFinished();
        const BigRaiseAdvice advice = state.GetAdvice(0);
        state.ApplyDecision(0, BigRaiseChoiceOf(advice.riskAnte, advice.riskBigRaise));
        state.LayCommunityCards();
        tally.Add(static_cast<double>(table.SettleCents(state)) / placedCents);
    }
    BigRaiseAnteRaiseResult result;
    result.rounds = rounds;
    tally.Finish(rounds, result.returnPercent, result.standardErrorPercent);
    return result;
}
