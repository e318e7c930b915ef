// Seeded deals for the ante and play; all 2,598,960 hands for the Aces Up.

#include "games/fourcardpoker/FourCardPokerOdds.h"

#include <vector>

#include "games/fourcardpoker/FourCardPokerRules.h"
#include "games/studtable/flow/StudOdds.h"
#include "platform/base/OSRandom.h"

// Each round deals one seat against the dealer, decides by the computer players' rules and settles
// by the game's own settlement, so a change to either shows up in the return.
FourCardPokerAntePlayResult SimulateFourCardPokerAntePlay(long rounds, int seed) {
    FourCardPokerAntePlayResult result;
    std::vector<CardValue> deck = StudOddsDeck();
    OSRandom random(seed);
    const Money ante = MakeMoney(1, 0);
    // Five seat cards and six dealer cards make 11 a round: the seat reads deck slots 0 to 4 and
    // the dealer slots 5 to 10.
    constexpr int kDealt = kFourCardPokerSeatCards + kFourCardPokerDealerCards;
    StudReturnTally tally;
    for (long round = 0; round < rounds; ++round) {
        ShuffleStudDealt(deck, kDealt, random);
        const CardValue* seat = deck.data();
        const CardValue* dealer = deck.data() + kFourCardPokerSeatCards;
        FourCardPokerStakes stakes;
        stakes.ante = ante;
        const bool fold = FourCardPokerShouldFold(seat, kFourCardPokerSeatCards);
        if (!fold)
            stakes.play = FourCardPokerPlaysThreeAntes(seat, kFourCardPokerSeatCards)
                              ? MakeMoney(kFourCardPokerMaxPlayAntes, 0)
                              : ante;
        // A seat that plays keeps its best four: settled the same as on five.
        const FourCardPokerSettlement s = SettleFourCardPokerSeat(seat, kFourCardPokerSeatCards, dealer,
                                                                  kFourCardPokerDealerCards, stakes, fold);
        // With a one-dollar ante the net in dollars is also the net in antes: a fold gives -1.0,
        // and a win with a three-ante play and no bonus gives 4.0.
        const double net = static_cast<double>(s.net.Cents()) / 100.0;
        tally.Add(net);
        if (fold) ++result.folds;
    }
    result.rounds = rounds;
    tally.Finish(rounds, result.returnPercent, result.standardErrorPercent);
    return result;
}

FourCardPokerAcesUpResult EnumerateFourCardPokerAcesUp() {
    FourCardPokerAcesUpResult result;
    int64_t acesUpNetCents = 0, bonusCents = 0;
    const Money stake = MakeMoney(1, 0);
    // The ante stays zero, so settlement skips the ante and play branch and never reads the null
    // dealer hand.
    FourCardPokerStakes acesUp;
    acesUp.acesUp = stake;
    static_assert(kFourCardPokerSeatCards == 5, "the Aces Up reads the seat's five");
    ForEachStudFiveCards(StudOddsDeck(), [&](const CardValue* hand) {
        ++result.hands;
        // The Aces Up is settled whatever the dealer holds: no dealer hand
        // is needed.
        const FourCardPokerSettlement s =
            SettleFourCardPokerSeat(hand, kFourCardPokerSeatCards, nullptr, 0, acesUp, true);
        acesUpNetCents += s.net.Cents();
        if (s.net.Cents() > 0) ++result.winningHands;
        const int value = FourCardPokerHandValue(hand, kFourCardPokerSeatCards);
        // Counting the bonus on every hand is right for played hands too: it starts at three of a
        // kind, and the fold rule keeps everything from two pair up.
        bonusCents += FourCardPokerWinnings(stake, FourCardPokerAnteBonusOdds(value)).Cents();
    });
    // Average cents on a one-dollar stake already read as a percentage: a mean net of -4 cents is
    // -4 percent, so there is no further scaling.
    const double hands = static_cast<double>(result.hands);
    result.acesUpReturn = static_cast<double>(acesUpNetCents) / hands;
    result.anteBonusShare = static_cast<double>(bonusCents) / hands;
    return result;
}
