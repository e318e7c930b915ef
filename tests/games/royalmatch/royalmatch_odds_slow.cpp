// `odds royalmatch --rules NAME`: the main bet over 10^7 rounds against its
// expected return (known to +-0.015 %) within four standard errors; the
// side bet's exact return; and the side bet with the dealer's bonus played
// through the round flow, which must lie above the side bet alone and
// within what the bonus can be worth.

#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/odds_run.h"

namespace {

OddsRun RunRoyalMatchOdds(const std::string& arguments) {
    return RunOddsProgram(ODDS, "royalmatch " + arguments + " 2>/dev/null");
}

constexpr long kRoyalMatchMainRounds = 10000000;
constexpr long kRoyalMatchBonusRounds = 1000000;

void ExpectRoyalMatchMainReturn(const char* rules, double expected) {
    const OddsRun run = RunRoyalMatchOdds("--bet main --rounds " + std::to_string(kRoyalMatchMainRounds) +
                                          " --seed 11 --rules " + rules);
    ASSERT_EQ(run.status, 0) << rules;
    ASSERT_TRUE(run.bets.count("main")) << rules;
    EXPECT_EQ(run.bets.size(), 1u) << "only the bet asked for";
    const auto [value, se] = run.bets.at("main");
    std::printf("%s: main %.4f %% (se %.4f), expected %.2f\n%s", rules, value, se, expected, run.comments.c_str());
    EXPECT_EQ(run.kinds.at("main"), "sim");
    EXPECT_GT(se, 0.0);
    EXPECT_LT(se, 0.05) << "too few rounds for the check to mean anything";
    EXPECT_LE(std::fabs(value - expected), 4 * se + 0.015) << rules;
}

// The side bet with the bonus, per $1 side bet. The bonus needs the seat's
// side bet won and the dealer's first two cards a suited king and queen,
// and is paid once for each hand settled at the end (rarely more than one).
void ExpectRoyalMatchSideBonus(const char* rules, int decks) {
    const OddsRun run = RunRoyalMatchOdds("--bet side --bet side-bonus --rounds " +
                                          std::to_string(kRoyalMatchBonusRounds) + " --seed 13 --rules " + rules);
    ASSERT_EQ(run.status, 0) << rules << "\n" << run.comments;
    ASSERT_TRUE(run.bets.count("side") && run.bets.count("side-bonus")) << rules;
    const double side = run.bets.at("side").first;
    const auto [value, se] = run.bets.at("side-bonus");
    std::printf("%s: side %.4f %%, side-bonus %.4f %% (se %.4f)\n%s", rules, side, value, se, run.comments.c_str());
    EXPECT_EQ(run.kinds.at("side-bonus"), "sim");

    long games = 0, bonuses = 0, bonusGames = 0, faults = -1;
    double sideAlone = 0, sideAloneSe = 0;
    const size_t at = run.comments.find("# side-bonus: ");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(std::sscanf(run.comments.c_str() + at,
                          "# side-bonus: %ld games through the flow; the side bet alone %lf%% (se %lf); "
                          "%ld dealer bonuses in %ld games; %ld faults",
                          &games, &sideAlone, &sideAloneSe, &bonuses, &bonusGames, &faults),
              6)
        << run.comments;
    EXPECT_EQ(games, kRoyalMatchBonusRounds);
    EXPECT_EQ(faults, 0);
    // Played through the flow the side bet alone pays a touch less than on a
    // full shoe, well within four standard errors of this many games.
    EXPECT_LE(std::fabs(sideAlone - side), 4 * sideAloneSe) << rules;
    EXPECT_GE(bonuses, bonusGames);
    EXPECT_LE(bonuses, 4 * bonusGames);

    const double cards = 52.0 * decks;
    // With two cards of the seat's out: a suited first two for the seat,
    // then the dealer's suited king and queen at the most likely.
    const double suited = (13.0 * decks - 1) / (cards - 1);
    const double dealerKingQueen = 8.0 * decks / (cards - 2) * decks / (cards - 3);
    const double bound = 100.0 * 1000.0 * suited * dealerKingQueen * 1.5;
    EXPECT_GT(value - side, 4 * se) << "the bonus is worth something";
    EXPECT_LT(value - side, bound + 4 * se) << rules;
}

}  // namespace

TEST(RoyalMatchOddsSlow, MainStrip) { ExpectRoyalMatchMainReturn("strip", -0.95); }
TEST(RoyalMatchOddsSlow, MainStripFourDecks) { ExpectRoyalMatchMainReturn("strip+4d", -0.92); }
TEST(RoyalMatchOddsSlow, MainDowntown) { ExpectRoyalMatchMainReturn("downtown", -1.05); }

TEST(RoyalMatchOddsSlow, SideExactAndInsurance) {
    const struct {
        const char* rules;
        const char* side;
        double insurance;
    } cases[] = {{"strip+1d", "-10.8597", -5.8824}, {"strip+4d", "-7.0792", -7.2464}, {"strip", "-6.6658", -7.3955}};
    for (const auto& c : cases) {
        const OddsRun run = RunRoyalMatchOdds(std::string("--bet side --bet insurance --rules ") + c.rules);
        ASSERT_EQ(run.status, 0) << c.rules;
        ASSERT_TRUE(run.bets.count("side") && run.bets.count("insurance")) << c.rules;
        EXPECT_EQ(run.returnTexts.at("side"), c.side) << c.rules;
        EXPECT_EQ(run.kinds.at("side"), "exact");
        EXPECT_EQ(run.bets.at("side").second, 0.0);
        EXPECT_NEAR(run.bets.at("insurance").first, c.insurance, 0.00005) << c.rules;
    }
}

TEST(RoyalMatchOddsSlow, SideBonusStrip) { ExpectRoyalMatchSideBonus("strip", 6); }
TEST(RoyalMatchOddsSlow, SideBonusStripFourDecks) { ExpectRoyalMatchSideBonus("strip+4d", 4); }
TEST(RoyalMatchOddsSlow, SideBonusStripOneDeck) { ExpectRoyalMatchSideBonus("strip+1d", 1); }

TEST(RoyalMatchOddsSlow, AllLinesSameSeedSameOutputAndBadOptions) {
    const OddsRun run = RunRoyalMatchOdds("--rounds 20000 --seed 3");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 4u);
    const char* order[] = {"main", "side", "side-bonus", "insurance"};
    for (size_t i = 0; i < run.lines.size(); ++i) EXPECT_EQ(run.lines[i].bet, order[i]);
    EXPECT_EQ(run.output, RunRoyalMatchOdds("--rounds 20000 --seed 3").output);
    EXPECT_NE(run.output, RunRoyalMatchOdds("--rounds 20000 --seed 4").output);
    for (const char* bad : {"--rules vegas", "--rules strip+h18", "--rules tournament+no-das", "--rounds 0", "--bet"})
        EXPECT_EQ(RunRoyalMatchOdds(bad).status, 2) << bad;
}
