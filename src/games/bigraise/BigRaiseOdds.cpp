// Every five-card hand for the bonus; seeded deals for the ante and big raise.

#include "games/bigraise/BigRaiseOdds.h"

#include <vector>

#include "games/bigraise/BigRaiseRules.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/StudOdds.h"
#include "platform/base/OSRandom.h"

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
    BigRaiseAnteRaiseResult result;
    std::vector<CardValue> deck = StudOddsDeck();
    constexpr int kDealt = kBigRaiseSeatCards + kBigRaiseDealerCards + kBigRaiseCommunityCards;
    OSRandom random(seed);
    BigRaiseStakes stakes;
    stakes.ante = MakeMoney(1, 0);
    stakes.bigRaise = MakeMoney(antes, 0);
    const double placed = 1.0 + antes;
    StudReturnTally tally;
    for (long round = 0; round < rounds; ++round) {
        ShuffleStudDealt(deck, kDealt, random);
        const CardValue* seat = deck.data();
        CardValue dealer[kBigRaiseDealerCards] = {deck[2], deck[3], deck[4]};
        const CardValue* community = deck.data() + kBigRaiseSeatCards + kBigRaiseDealerCards;
        int slot = -1;
        const int up = ApplyBigRaiseUpCard(dealer, slot);
        const BigRaiseAdvice advice = GetBigRaiseAdvice(up, seat[0], seat[1]);
        stakes.riskAnte = advice.riskAnte;
        stakes.riskBigRaise = advice.riskBigRaise;
        const BigRaiseSettlement s = SettleBigRaiseSeat(seat, dealer, community, stakes);
        const double net = static_cast<double>(s.net.Cents()) / 100.0 / placed;
        tally.Add(net);
    }
    result.rounds = rounds;
    tally.Finish(rounds, result.returnPercent, result.standardErrorPercent);
    return result;
}
