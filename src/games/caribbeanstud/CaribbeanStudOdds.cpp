// Seeded deals for the ante and call; all 2,598,960 hands for the coin.

#include "games/caribbeanstud/CaribbeanStudOdds.h"

#include <vector>

#include "games/caribbeanstud/CaribbeanStudAdvice.h"
#include "games/caribbeanstud/CaribbeanStudRules.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/StudOdds.h"
#include "platform/base/OSRandom.h"

CaribbeanStudAnteCallResult SimulateCaribbeanStudAnteCall(long rounds, int seed) {
    CaribbeanStudAnteCallResult result;
    std::vector<CardValue> deck = StudOddsDeck();
    OSRandom random(seed);
    const Money ante = MakeMoney(1, 0);
    const Money call = CaribbeanStudCallAmount(ante);
    StudReturnTally tally;
    for (long round = 0; round < rounds; ++round) {
        ShuffleStudDealt(deck, 2 * kCaribbeanStudHandSize, random);
        const CardValue* seat = deck.data();
        const CardValue* dealer = deck.data() + kCaribbeanStudHandSize;
        // The dealer's fifth card is the one dealt face up.
        const bool fold = CaribbeanStudShouldFold(seat, dealer[kCaribbeanStudHandSize - 1]);
        const CaribbeanStudSettlement s =
            SettleCaribbeanStudSeat(seat, dealer, ante, fold ? Money{0, 0} : call, fold, false);
        const double net = static_cast<double>(s.net.Cents()) / 100.0;
        tally.Add(net);
        if (fold) ++result.folds;
        if (s.dealerQualifies) ++result.dealerQualified;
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
