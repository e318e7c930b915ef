// A poker tournament's progress: minimum bets, the count of hands and
// rounds, standings, prizes and the saved game read back from a record.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "PokerTestSupport.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/tournament/PokerTournamentProgress.h"

namespace {

using pokertest::AssertLog;

// Starts from the struct's default values and changes the buy-in index only. The tests lean on
// those defaults being hand 1 of round 1, with an empty win order and no minimum bet worked out
// yet.
PokerTournamentProgress NewProgress(int buyInIndex) {
    PokerTournamentProgress progress;
    progress.buyInIndex = buyInIndex;
    return progress;
}

// Plays the whole schedule hand by hand and gives the minimum bet of each
// hand of the tournament (1-based tournament hand).
std::vector<int32_t> MinimumBetsOverHands(int buyInIndex, int hands) {
    PokerTournamentProgress progress = NewProgress(buyInIndex);
    std::vector<int32_t> bets;
    for (int h = 0; h < hands; ++h) {
        // The bet is asked before the hand is counted, so bets[h - 1] belongs to tournament hand
        // h. The null second argument means the caller does not want to hear whether the stakes
        // rose.
        bets.push_back(PokerTournament_MinimumBet(progress, nullptr));
        PokerTournament_CountHand(progress);
    }
    return bets;
}

TEST(PokerTournamentSchedule, MinimumBetsOfEveryBuyInFollowTheRoundsAndRises) {
    // One buy-in's stakes. Round 2 climbs by its own rise, while round 1 doubles once and round 3
    // climbs by its starting bet, so neither of those needs a rise field.
    struct Case {
        int buyInIndex;
        int32_t buyIn;
        int32_t round1Start, round2Start, round2Rise, round3Start;
    };
    const Case cases[] = {
        {0, 1000, 5, 20, 10, 100},     {1, 5000, 25, 100, 50, 500},      {2, 10000, 50, 200, 100, 1000},
        {3, 25000, 125, 500, 250, 2500}, {4, 50000, 250, 1000, 500, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buyIn);
        EXPECT_EQ(PokerTournament_BuyIn(c.buyInIndex), c.buyIn);
        // Rounds 1 and 2 fill 42 hands (14 and 28). The 22 hands after them reach the first hand
        // of round 3's fourth level, since (22 - 1) / 7 is 3: for the $1,000 buy-in that bet is
        // 100 * 4 = 400.
        const std::vector<int32_t> bets = MinimumBetsOverHands(c.buyInIndex, 42 + 22);
        for (int h = 1; h <= 7; ++h) EXPECT_EQ(bets[h - 1], c.round1Start) << "hand " << h;
        for (int h = 8; h <= 14; ++h) EXPECT_EQ(bets[h - 1], 2 * c.round1Start) << "hand " << h;
        for (int h = 1; h <= 28; ++h) {
            // The 14 skips round 1, and the integer division holds a level for seven hands. At the
            // $1,000 buy-in, hands 1-7 give 20, 8-14 give 30, 15-21 give 40 and 22-28 give 50.
            EXPECT_EQ(bets[14 + h - 1], c.round2Start + c.round2Rise * ((h - 1) / 7)) << "round 2 hand " << h;
        }
        for (int h = 1; h <= 22; ++h) {
            EXPECT_EQ(bets[42 + h - 1], c.round3Start * (1 + (h - 1) / 7)) << "round 3 hand " << h;
        }
    }
}

TEST(PokerTournamentSchedule, AskingTwiceOnARiseHandRaisesOnceAndSaysTheStakesRose) {
    PokerTournamentProgress progress = NewProgress(0);
    for (int h = 1; h < 8; ++h) {
        // The flag goes in as true, so the false expected below must have been written by the
        // call.
        bool raised = true;
        EXPECT_EQ(PokerTournament_MinimumBet(progress, &raised), 5);
        EXPECT_FALSE(raised);
        PokerTournament_CountHand(progress);
    }
    bool raised = false;
    // Seven hands are counted by now, so this asks for hand 8, where round 1's bet doubles from 5
    // to 10.
    EXPECT_EQ(PokerTournament_MinimumBet(progress, &raised), 10);
    EXPECT_TRUE(raised);
    // Cleared so that the second true comes from the second call. The same hand still reports its
    // rise, but the bet must stay at 10 and not go up again.
    raised = false;
    EXPECT_EQ(PokerTournament_MinimumBet(progress, &raised), 10);
    EXPECT_TRUE(raised);
    PokerTournament_CountHand(progress);
    // The flag still holds true from hand 8, so hand 9 has to clear it.
    EXPECT_EQ(PokerTournament_MinimumBet(progress, &raised), 10);
    EXPECT_FALSE(raised);
}

TEST(PokerTournamentSchedule, ASavedGameWithoutItsMinimumWorksItOutFromTheSchedule) {
    AssertLog log;
    PokerTournamentProgress progress = NewProgress(0);
    progress.currentRound = 2;
    // 14 hands of round 1 and 16 of round 2 are done, which makes the next one round 2's hand 17.
    // The arrays by round start at 0, so round 2 is index 1. The last minimum bet is left unset on
    // purpose.
    progress.handsPlayed = 14 + 16;
    progress.handInRound[1] = 17;
    // Worked out from the schedule alone: 20 + 10 * ((17 - 1) / 7) = 40. The missing value is
    // logged as a failed condition, but the game still gets its bet.
    EXPECT_EQ(PokerTournament_MinimumBet(progress, nullptr), 40);
    EXPECT_TRUE(log.Contains("lastMin!=0"));
}

TEST(PokerTournamentSchedule, RoundsChangeAfter14And42HandsAlsoWhenMovedOn) {
    struct Case {
        int32_t movedTo;  // hands played set before counting, -1 none
        int32_t counted;
        int32_t round, handInRound;
    };
    // The last two rows jump to 13 and 41 hands played and count one more, reaching 14 and 42. The
    // hand in the round is not moved along with them, so the change of round has to follow from
    // the hands played.
    const Case cases[] = {
        {-1, 13, 1, 14}, {-1, 14, 2, 1}, {-1, 15, 2, 2}, {-1, 41, 2, 28},
        {-1, 42, 3, 1},  {13, 1, 2, 1},  {41, 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.movedTo << " " << c.counted);
        PokerTournamentProgress progress = NewProgress(0);
        if (c.movedTo >= 0) {
            progress.handsPlayed = c.movedTo;
            // Writing handsPlayed directly skips the counting that would have moved the round on,
            // so the round is set to match: 13 hands is still round 1, 41 is round 2.
            progress.currentRound = c.movedTo < 14 ? 1 : 2;
        }
        for (int i = 0; i < c.counted; ++i) PokerTournament_CountHand(progress);
        EXPECT_EQ(progress.currentRound, c.round);
        EXPECT_EQ(PokerTournament_CurrentHand(progress), c.handInRound);
    }
}

// The end of a round is looked at first: with 14 or 42 hands played the answer is 1 whichever flag
// is passed. 50 hands is no such end, so there the flag decides, true giving 4 and false 3.
TEST(PokerTournamentSchedule, SituationIsRoundOverThenTournamentOverThenHand) {
    PokerTournamentProgress progress = NewProgress(0);
    progress.handsPlayed = 14;
    EXPECT_EQ(PokerTournament_Situation(progress, true), 1);
    progress.handsPlayed = 42;
    EXPECT_EQ(PokerTournament_Situation(progress, false), 1);
    progress.handsPlayed = 50;
    EXPECT_EQ(PokerTournament_Situation(progress, true), 4);
    EXPECT_EQ(PokerTournament_Situation(progress, false), 3);
    EXPECT_EQ(PokerTournament_TournamentHand(1, 5), 5);
    // Hands of the earlier rounds are added to the hand in the round: 14 + 5 = 19 for round 2, 42
    // + 5 = 47 for round 3.
    EXPECT_EQ(PokerTournament_TournamentHand(2, 5), 19);
    EXPECT_EQ(PokerTournament_TournamentHand(3, 5), 47);
}

// ---- Standings --------------------------------------------------------------

using WinOrder = int32_t[POKERTOURN_NUM_SEATS];

// An empty entry is -1 because 0 is a real seat. The arrays the tests declare without values must
// pass through here before use.
void ClearOrder(WinOrder& order) {
    for (int32_t& e : order) e = -1;
}

// The order fills from index 0, the first player out, up to index 6, the winner. A seat at index k
// therefore finished in place 7 - k.
TEST(PokerTournamentStandings, NoSeatIsListedTwiceAndSixOutMakeTheLastOneFirst) {
    WinOrder order;
    ClearOrder(order);
    EXPECT_EQ(PokerTournament_GetNextWinPlacement(order), 7);
    // Seat 1 comes twice. The second call still returns true but takes no new entry, so six calls
    // list five seats and the next one out gets place 7 - 5 = 2.
    const int out[] = {3, 1, 1, 6, 0, 2};
    for (int seat : out) EXPECT_TRUE(AddToWinOrder(order, seat));
    EXPECT_EQ(order[0], 3);
    EXPECT_EQ(order[1], 1);
    EXPECT_EQ(order[2], 6);
    EXPECT_EQ(PokerTournament_GetNextWinPlacement(order), 2);
    EXPECT_EQ(PokerTournament_WinnerSeat(order), -1);
    EXPECT_TRUE(AddToWinOrder(order, 5));  // the sixth out
    EXPECT_TRUE(PokerTournament_IsWinOrderFull(order));
    // Seats 0, 1, 2, 3, 5 and 6 are out, so the sixth addition also writes the one seat left, 4,
    // into the winner's entry.
    EXPECT_EQ(order[6], 4);
    EXPECT_EQ(PokerTournament_WinnerSeat(order), 4);
    std::set<int> seats(order, order + 7);
    EXPECT_EQ(seats.size(), 7u);
    EXPECT_EQ(PokerTournament_PlaceOfSeat(order, 4), 1);
    EXPECT_EQ(PokerTournament_PlaceOfSeat(order, 3), 7);
}

TEST(PokerTournamentStandings, AFullOrderRefusesAnotherSeatAndHasNoNextPosition) {
    AssertLog log;
    WinOrder order = {0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(PokerTournament_GetNextWinPosition(order), -1);
    EXPECT_FALSE(log.Lines().empty());
    // Being listed already is looked at before the order being full, which is why this returns
    // true while a new seat in a full order returns false.
    EXPECT_TRUE(AddToWinOrder(order, 3));  // already listed: nothing to do
    const WinOrder before = {0, 1, 2, 3, 4, 5, 6};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(order[k], before[k]);
    WinOrder partial = {2, 5, -1, -1, -1, -1, -1};
    // A position is an index counting up from 0, unlike the placement, which counts down from 7:
    // with two seats listed the position is 2.
    EXPECT_EQ(PokerTournament_GetNextWinPosition(partial), 2);
}

TEST(PokerTournamentStandings, FullOrderWithASeatMissingRefusesToOverwriteSeventhPlace) {
    AssertLog log;
    // Seven entries filled by a damaged save that lists seat 6 twice: seat 0
    // cannot be added without overwriting someone.
    WinOrder order = {6, 1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(AddToWinOrder(order, 0));
    EXPECT_EQ(order[0], 6);
    EXPECT_FALSE(log.Lines().empty());
}

TEST(PokerTournamentStandings, WinOrderByBankKeepsSeatOrderOnEqualBanks) {
    WinOrder order;
    ClearOrder(order);
    const int32_t banks[POKERTOURN_NUM_SEATS] = {500, 900, 500, 0, 2000, 900, 100};
    // The order is empty, so the banks decide all seven entries, stored from the smallest up
    // because the winner sits last. Of two equal banks the lower seat ranks higher, so seat 5
    // comes at index 4 and seat 1 at index 5.
    TournamentDetermineWinOrder(order, banks);
    // Largest first: 4 (2000), 1 and 5 (900, seat order), 0 and 2 (500), 6, 3.
    const int32_t expected[POKERTOURN_NUM_SEATS] = {3, 6, 2, 0, 5, 1, 4};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(order[k], expected[k]) << k;
}

TEST(PokerTournamentStandings, SeatsAlreadyOutKeepTheirPlaces) {
    WinOrder order;
    ClearOrder(order);
    AddToWinOrder(order, 4);
    const int32_t banks[POKERTOURN_NUM_SEATS] = {100, 200, 300, 400, 9000, 600, 700};
    TournamentDetermineWinOrder(order, banks);
    // Seat 4 went out earlier, so its 9000 counts for nothing. Of the other six, seat 6 has the
    // largest bank, 700, and takes the winner's entry.
    EXPECT_EQ(order[0], 4);
    EXPECT_EQ(order[6], 6);
}

TEST(PokerTournamentStandings, ABankOfZeroIsOutAndOneIsNot) {
    WinOrder order;
    ClearOrder(order);
    const int32_t banks[POKERTOURN_NUM_SEATS] = {1, 0, 5, -3, 1000, 0, 2};
    // Banks below 1 are out, a negative one included. They are listed by seat and not by amount:
    // seat 1 with 0 comes before seat 3 with -3.
    PokerTournament_ListBrokeSeats(order, banks);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 3);
    EXPECT_EQ(order[2], 5);
    EXPECT_EQ(order[3], -1);
    // A seat that is not in the order has place 0, outside the real places 1 to 7.
    EXPECT_EQ(PokerTournament_PlaceOfSeat(order, 0), 0);
}

TEST(PokerTournamentStandings, AdvancingSeatsAndAHumanTiedForThird) {
    const int32_t banks[POKERTOURN_NUM_SEATS] = {800, 1500, 1200, 800, 900, 1200, 600};
    struct Case {
        int seat;
        bool human;
        bool afterRound1;
        bool advances;
    };
    const Case cases[] = {
        {1, false, true, true},  {2, false, true, true}, {5, false, true, true},  // 1500, 1200, 1200
        {5, true, false, false}, {2, false, false, true}, {4, false, true, false},
    };
    for (const Case& c : cases) {
        WinOrder order;
        // Nobody is out yet in these cases, so the banks, the human flag and the round decide.
        // Seats 2 and 5 both hold 1200: with three places open both go on, but with afterRound1
        // false only seat 2 does, and being human does not help seat 5 there.
        ClearOrder(order);
        EXPECT_EQ(PokerTournament_PlayerAdvances(order, banks, c.seat, c.human, c.afterRound1), c.advances)
            << c.seat;
    }
    // Seat 3 ties with seat 0 below third place: no; a human tied with third place (seat 5, 1200): yes.
    const int32_t tied[POKERTOURN_NUM_SEATS] = {800, 1500, 1200, 1000, 900, 1200, 1200};
    WinOrder order;
    ClearOrder(order);
    // Seats 2, 5 and 6 hold 1200 behind seat 1's 1500, so seat order makes seat 6 fourth. The
    // human flag alone turns the answer from no to yes.
    EXPECT_TRUE(PokerTournament_PlayerAdvances(order, tied, 6, true, true));
    ClearOrder(order);
    EXPECT_FALSE(PokerTournament_PlayerAdvances(order, tied, 6, false, true));
}

TEST(PokerTournamentStandings, DidHumanMakeItCountsOnlyLargerBanks) {
    const int32_t others[6] = {1500, 1200, 1200, 800, 700, 0};
    // With 1 as the first argument it is enough to have chips left: 10 passes although five banks
    // are larger, and 0 fails.
    EXPECT_TRUE(PokerTournament_DidHumanMakeIt(1, 10, others, 6));
    EXPECT_FALSE(PokerTournament_DidHumanMakeIt(1, 0, others, 6));
    EXPECT_TRUE(PokerTournament_DidHumanMakeIt(2, 1200, others, 6));  // tied for second and third
    EXPECT_FALSE(PokerTournament_DidHumanMakeIt(2, 1100, others, 6));
    // One bank, the 1500, is larger than 1200, as equal ones are not counted. A dollar less puts
    // three banks ahead and fails.
    EXPECT_TRUE(PokerTournament_DidHumanMakeIt(3, 1200, others, 6));
    EXPECT_FALSE(PokerTournament_DidHumanMakeIt(3, 1199, others, 6));
}

TEST(PokerTournamentStandings, PositionTrailAndWinnerWithATie) {
    const int32_t banks[POKERTOURN_NUM_SEATS] = {300, 900, 900, 0, 100, 50, 20};
    const bool seated[POKERTOURN_NUM_SEATS] = {true, true, true, false, true, true, true};
    short position = 0;
    long trail = 0;
    PokerTournament_Position(banks, seated, 0, position, trail);
    // Two banks are larger than seat 0's 300, which makes it third, and it trails the leader by
    // 900 - 300 = 600. The two seats with 900 share position 1 and trail by 0.
    EXPECT_EQ(position, 3);
    EXPECT_EQ(trail, 600);
    PokerTournament_Position(banks, seated, 1, position, trail);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(trail, 0);
    int32_t bank = 0;
    // A shared lead gives -2 in place of a seat number, so callers must test for it before using
    // the result as an index.
    EXPECT_EQ(PokerTournament_BankLeader(banks, seated, bank), -2);
    const int32_t ahead[POKERTOURN_NUM_SEATS] = {300, 900, 900, 0, 100, 50, 1000};
    EXPECT_EQ(PokerTournament_BankLeader(ahead, seated, bank), 6);
    EXPECT_EQ(bank, 1000);
    PokerTournament_Position(ahead, seated, 6, position, trail);
    // For the sole leader the trail is negative, the lead over the second bank: 900 - 1000 = -100.
    EXPECT_EQ(trail, -100);
}

// ---- Prizes --------------------------------------------------------------------

TEST(PokerTournamentPrizes, ThirtyTenAndFiveTimesTheBuyInThenTheBuyIn) {
    const int multiples[7] = {30, 10, 5, 1, 1, 1, 1};
    for (int buyIn = 0; buyIn < 5; ++buyIn) {
        for (int tournament = 0; tournament < 8; ++tournament) {
            for (int place = 1; place <= 7; ++place) {
                EXPECT_EQ(PokerTournament_Prize(tournament, buyIn, place),
                          multiples[place - 1] * PokerTournament_BuyIn(buyIn));
            }
        }
    }
    AssertLog log;
    // Place 8 and tournament 9 lie beyond the ranges looped over above and pay nothing.
    EXPECT_EQ(PokerTournament_Prize(0, 0, 8), 0);
    EXPECT_EQ(PokerTournament_Prize(9, 0, 1), 0);
}

// ---- Saved game ----------------------------------------------------------------

TEST(PokerTournamentSavedGame, ProgressRoundTripsThroughTheRecord) {
    PokerTournamentProgress progress = NewProgress(3);
    progress.currentRound = 2;
    // Round 1's 14 hands and six of round 2 are played, so the next is round 2's hand 7.
    progress.handsPlayed = 20;
    progress.handInRound[1] = 7;
    progress.lastMinimumBet = 750;
    progress.lastRiseHand = 8;
    progress.roundSetUp[0] = progress.roundSetUp[1] = 1;
    progress.winOrder[0] = 2;
    progress.eliminationHand = 19;
    progress.seatRecord[2] = 30;
    progress.records[30].bank = 4400;
    progress.records[30].lastRound = 2;
    progress.records[30].primaryStrategy = 5;
    // Restoring replaces a level that does not fit the character, so the record is given the
    // character's own level.
    progress.records[30].level = PokerTournament_GetCharacter(30).level;
    PokerTournamentDetails details;
    // Trophies and games played are not part of the progress. Storing must leave them as they are
    // in the record it writes into.
    details.trophies[1] = 1;
    details.gamesPlayed = 9;
    PokerTournament_StoreProgress(progress, details);
    EXPECT_EQ(details.trophies[1], 1);
    EXPECT_EQ(details.gamesPlayed, 9);
    PokerTournamentProgress back;
    PokerTournament_RestoreProgress(details, back);
    EXPECT_EQ(back.buyInIndex, 3);
    EXPECT_EQ(back.currentRound, 2);
    EXPECT_EQ(back.handsPlayed, 20);
    EXPECT_EQ(back.handInRound[1], 7);
    EXPECT_EQ(back.lastMinimumBet, 750);
    EXPECT_EQ(back.lastRiseHand, 8);
    EXPECT_EQ(back.winOrder[0], 2);
    EXPECT_EQ(back.eliminationHand, 19);
    EXPECT_EQ(back.seatRecord[2], 30);
    EXPECT_EQ(back.records[30].bank, 4400);
    EXPECT_EQ(back.records[30].primaryStrategy, 5);
}

TEST(PokerTournamentSavedGame, ADamagedRecordGivesSafeValues) {
    AssertLog log;
    PokerTournamentDetails details;
    // The win order is emptied first, so the three entries set below are the only ones the restore
    // has to judge.
    for (int s = 0; s < POKERTOURN_NUM_SEATS; ++s) details.winOrder[s] = -1;
    details.buyInLevel = 9;
    details.currentRound = 0;
    details.roundHand[2] = -5;
    details.seatCharacterRow[1] = 33;
    details.winOrder[0] = 4;
    details.winOrder[1] = 4;
    details.winOrder[2] = 12;
    details.aiPlayers[0].primaryStrategy = 8;
    details.aiPlayers[0].lastRound = 7;
    details.aiPlayers[0].level = 99;
    PokerTournamentProgress progress;
    PokerTournament_RestoreProgress(details, progress);
    EXPECT_EQ(progress.buyInIndex, 0);
    EXPECT_EQ(progress.currentRound, 1);
    EXPECT_EQ(progress.handInRound[2], 1);
    EXPECT_EQ(progress.seatRecord[1], -1);
    // The first mention of seat 4 stands, while its repeat and the impossible seat 12 become empty
    // entries.
    EXPECT_EQ(progress.winOrder[0], 4);
    EXPECT_EQ(progress.winOrder[1], -1);
    EXPECT_EQ(progress.winOrder[2], -1);
    // Strategy slots run from 0 to 7, so 8 becomes -1, no slot, and the record can be given a new
    // one.
    EXPECT_EQ(progress.records[0].primaryStrategy, -1);
    EXPECT_EQ(progress.records[0].lastRound, 0);
    EXPECT_EQ(progress.records[0].level, PokerTournament_GetCharacter(0).level);
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
