// `odds blackjack --rules NAME`: each rule set's main bet over 10^7 rounds
// against its expected return (known to +-0.01 %), within four standard
// errors; insurance exactly; and the program's own contract.

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/odds_run.h"

namespace {

OddsRun RunBlackjackOdds(const std::string& arguments) {
    return RunOddsProgram(ODDS, "blackjack " + arguments + " 2>/dev/null");
}

constexpr long kBlackjackSlowRounds = 10000000;

void ExpectMainReturn(const char* rules, double expected) {
    const OddsRun run =
        RunBlackjackOdds("--rounds " + std::to_string(kBlackjackSlowRounds) + " --seed 11 --rules " + rules);
    ASSERT_EQ(run.status, 0) << rules;
    ASSERT_TRUE(run.bets.count("main")) << rules;
    const auto [value, se] = run.bets.at("main");
    std::printf("%s: main %.4f %% (se %.4f), expected %.2f\n%s", rules, value, se, expected, run.comments.c_str());
    EXPECT_EQ(run.kinds.at("main"), "sim");
    EXPECT_GT(se, 0.0);
    EXPECT_LT(se, 0.05) << "too few rounds for the check to mean anything";
    EXPECT_LE(std::fabs(value - expected), 4 * se + 0.01) << rules;
}

}  // namespace

TEST(BlackjackOddsSlow, Strip) { ExpectMainReturn("strip", -0.36); }
TEST(BlackjackOddsSlow, StripFourDecks) { ExpectMainReturn("strip+4d", -0.32); }
TEST(BlackjackOddsSlow, Downtown) { ExpectMainReturn("downtown", -0.34); }
TEST(BlackjackOddsSlow, AtlanticCity) { ExpectMainReturn("atlantic-city", -0.48); }
TEST(BlackjackOddsSlow, Tournament) { ExpectMainReturn("tournament", -0.20); }
TEST(BlackjackOddsSlow, TournamentOneDeck) { ExpectMainReturn("tournament+1d", 0.04); }
TEST(BlackjackOddsSlow, StripNoSurrender) { ExpectMainReturn("strip+no-surrender", -0.43); }
TEST(BlackjackOddsSlow, StripHitsSoft17) { ExpectMainReturn("strip+h17", -0.57); }
TEST(BlackjackOddsSlow, StripNoDoubleAfterSplit) { ExpectMainReturn("strip+no-das", -0.52); }
TEST(BlackjackOddsSlow, StripResplitAces) { ExpectMainReturn("strip+rsa", -0.29); }
TEST(BlackjackOddsSlow, StripDoubleTenEleven) { ExpectMainReturn("strip+double-10-11", -0.55); }
TEST(BlackjackOddsSlow, StripNoSplit) { ExpectMainReturn("strip+no-split", -0.91); }

// Six decks: how often each side's blackjack comes, from the comment line.
TEST(BlackjackOddsSlow, BlackjackFrequenciesAndInsurance) {
    const OddsRun run = RunBlackjackOdds("--rounds 4000000 --seed 5 --rules strip");
    ASSERT_EQ(run.status, 0);
    double player = 0, dealer = 0;
    const size_t at = run.comments.find("player blackjack paid ");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(std::sscanf(run.comments.c_str() + at, "player blackjack paid %lf%%, dealer blackjack %lf%%", &player, &dealer), 2);
    // Binomial standard errors over 4 million rounds: about 0.010 %.
    EXPECT_NEAR(player, 4.53, 4 * 0.0104 + 0.01);
    EXPECT_NEAR(dealer, 4.74, 4 * 0.0106 + 0.01);
    const struct {
        const char* rules;
        double insurance;
    } cases[] = {{"strip+1d", -5.8824}, {"strip+4d", -7.2464}, {"strip", -7.3955}};
    for (const auto& c : cases) {
        const OddsRun r = RunBlackjackOdds(std::string("--rounds 1000 --rules ") + c.rules);
        ASSERT_TRUE(r.bets.count("insurance")) << c.rules;
        EXPECT_EQ(r.kinds.at("insurance"), "exact");
        EXPECT_NEAR(r.bets.at("insurance").first, c.insurance, 0.00005) << c.rules;
        EXPECT_EQ(r.bets.at("insurance").second, 0.0);
    }
}

TEST(BlackjackOddsSlow, SameSeedSameOutputAndBadOptions) {
    EXPECT_EQ(RunBlackjackOdds("--rounds 20000 --seed 3").output, RunBlackjackOdds("--rounds 20000 --seed 3").output);
    EXPECT_NE(RunBlackjackOdds("--rounds 20000 --seed 3").output, RunBlackjackOdds("--rounds 20000 --seed 4").output);
    for (const char* bad : {"--rules vegas", "--rules strip+h18", "--rules tournament+no-das", "--rounds 0", "--seed x"})
        EXPECT_EQ(RunBlackjackOdds(bad).status, 2) << bad;
}
