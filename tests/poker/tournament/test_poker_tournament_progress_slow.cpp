// Whole seeded tournaments at the poker room: Texas hold'em at every buy-in,
// Omaha and Omaha high-low once. Each must end (a winner, or the human out)
// without a stall, and within a round no chip may appear or vanish.

#include "PokerTournamentTableSupport.h"

#include "poker/table/core/PokerTableFactory.h"

namespace {

struct WholeTournament {
    int tournament;
    int buyInIndex;
    int master;
    int seed;
};

class PokerWholeTournament : public PokerTournamentTableFixture,
                             public ::testing::WithParamInterface<WholeTournament> {
protected:
    PokerWholeTournament() : PokerTournamentTableFixture(GetParam().seed) {}
};

TEST_P(PokerWholeTournament, ReachesAnEndWithEveryChipKeptInEachRound) {
    const WholeTournament c = GetParam();
    humanChoice = [] { return 1; };  // check or call
    Start(c.tournament, c.buyInIndex, c.master);
    const auto over = [&] {
        return !roomPoker || !roomPoker->GetTable() || Words().bPokerTournamentInProgress == 0 ||
               roomPoker->IsTournamentOver();
    };
    int round = Table().GetTournamentRound();
    long chips = SeatChips();
    for (int hand = 0; hand < 600 && !over(); ++hand) {
        ASSERT_TRUE(driver.PlayHand()) << driver.Failure();
        if (over()) break;
        if (Table().GetTournamentRound() != round || Table().TournamentProgress().newRoundPending) {
            // The next pre-deal seats the new round; its chips are counted from there.
            ASSERT_TRUE(driver.RunUntil([&] {
                return over() || (roomPoker->GetTable()->GetDealPanel() && roomPoker->GetTable()->GetDealPanel()->IsShowing());
            })) << driver.Failure();
            if (over()) break;
            round = Table().GetTournamentRound();
            chips = SeatChips();
            continue;
        }
        EXPECT_EQ(SeatChips(), chips) << "hand " << hand << " of round " << round;
    }
    EXPECT_TRUE(over()) << "no end after 600 hands";
}

INSTANTIATE_TEST_SUITE_P(Games, PokerWholeTournament,
                         ::testing::Values(WholeTournament{0, 0, 0, 3}, WholeTournament{0, 1, 0, 5},
                                           WholeTournament{0, 2, 0, 7}, WholeTournament{0, 3, 0, 11},
                                           WholeTournament{0, 4, 0, 13}, WholeTournament{6, 0, 1, 17},
                                           WholeTournament{2, 0, 2, 19}));

}  // namespace
