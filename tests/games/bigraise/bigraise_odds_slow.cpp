// `odds bigraise`: the bonus exact over every five-card hand; the ante with
// its big raise played at the table's own state, checked against a second
// figure the test makes itself from the rules, settled apart from the table.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BigRaiseSecondSettlement.h"
#include "games/studtable/flow/StudOdds.h"
#include "platform/base/OSRandom.h"
#include "support/odds_run.h"

namespace {

struct SecondFigure {
    double returnPercent = 0, standardErrorPercent = 0;
};

// Seeded deals (the seat's two, the dealer's three, the community's three),
// the bets kept by the advice, each seat settled by the second settlement.
SecondFigure AnteRaiseBySecondSettlement(long rounds, int antes, int seed) {
    std::vector<CardValue> deck = StudOddsDeck();
    OSRandom random(seed);
    BigRaiseStakes stakes;
    stakes.ante = Money{1, 0};
    stakes.bigRaise = Money{antes, 0};
    StudReturnTally tally;
    for (long round = 0; round < rounds; ++round) {
        ShuffleStudDealt(deck, kBigRaiseSeatCards + kBigRaiseDealerCards + kBigRaiseCommunityCards, random);
        const CardValue* seat = deck.data();
        CardValue dealer[kBigRaiseDealerCards] = {deck[2], deck[3], deck[4]};
        int slot = -1;
        const BigRaiseAdvice advice = GetBigRaiseAdvice(ApplyBigRaiseUpCard(dealer, slot), seat[0], seat[1]);
        stakes.riskAnte = advice.riskAnte;
        stakes.riskBigRaise = advice.riskBigRaise;
        const BigRaiseSettlement s = SettleBigRaiseSeat(seat, dealer, deck.data() + 5, stakes);
        tally.Add(static_cast<double>(s.net.Cents()) / 100.0 / (1.0 + antes));
    }
    SecondFigure f;
    tally.Finish(rounds, f.returnPercent, f.standardErrorPercent);
    return f;
}

}  // namespace

TEST(BigRaiseOddsSlow, TheBonusIsExactAndBothAnteRaisesMatchASecondSettlement) {
    // 200,000 rounds put the ante-raise lines within a few tenths of a percent,
    // far closer than a fault in the rules or the pay would leave them.
    const OddsRun run = RunOddsProgram(ODDS, "bigraise --rounds 200000 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    for (const char* bet : {"bonus", "ante-raise-3x", "ante-raise-1x"}) ASSERT_TRUE(run.bets.count(bet)) << bet;
    EXPECT_EQ(run.kinds.at("bonus"), "exact");
    EXPECT_EQ(run.returnTexts.at("bonus"), "-7.2783");
    // The game is this casino's own: no published figure exists, so the
    // table's figures meet a second settlement of other deals.
    struct Case {
        const char* bet;
        int antes;
    };
    for (const Case c : {Case{"ante-raise-3x", 3}, Case{"ante-raise-1x", 1}}) {
        SCOPED_TRACE(c.bet);
        EXPECT_EQ(run.kinds.at(c.bet), "sim");
        const auto [ret, error] = run.bets.at(c.bet);
        EXPECT_GT(error, 0.0);
        const SecondFigure second = AnteRaiseBySecondSettlement(400000, c.antes, 7);
        const double both = std::sqrt(error * error + second.standardErrorPercent * second.standardErrorPercent);
        EXPECT_LE(std::fabs(ret - second.returnPercent), 4.0 * both)
            << ret << " +- " << error << " against " << second.returnPercent << " +- " << second.standardErrorPercent;
    }
}

TEST(BigRaiseOddsSlow, RulesAreRefusedAndBetsChosen) {
    EXPECT_EQ(RunOddsProgram(ODDS, "bigraise --rules x 2>/dev/null").status, 2);
    const OddsRun raise = RunOddsProgram(ODDS, "bigraise --bet ante-raise-1x --rounds 1000 2>/dev/null");
    EXPECT_EQ(raise.bets.count("bonus"), 0u);
    EXPECT_EQ(raise.bets.count("ante-raise-1x"), 1u);
}
