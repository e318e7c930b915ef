// Each of the eight tournaments, seeded, entered from the lobby through the
// services, played headless to its end with the game saved after every
// hand, left once and resumed from the files. No stall, every chip kept
// within a round, the prize paid once. Prints the human's place beside the
// opponents' average level, for review.

#include "PokerTournamentTableSupport.h"

#include <cstdio>

#include "poker/ai/PokerTournamentTables.h"
#include "poker/tournament/PokerTournamentRoom.h"
#include "poker/tournament/PokerTournamentServices.h"

namespace {

PokerTournamentEntryAnswer slowAnswer = PokerTournamentEntryAnswer::Start;
bool SlowEntry(PokerTournamentEntryRequest& r) {
    r.answer = slowAnswer;
    r.buyInLevel = 0;
    return true;
}

class PokerTournamentFromTheLobby : public PokerTournamentTableFixture, public ::testing::WithParamInterface<int> {
protected:
    PokerTournamentFromTheLobby() : PokerTournamentTableFixture(100 + GetParam()) {
        SetPokerTournamentEntryRunner(&SlowEntry);
    }
    ~PokerTournamentFromTheLobby() override { SetPokerTournamentEntryRunner(nullptr); }

    bool Enter(PokerTournamentEntryAnswer answer) {
        h.EnterRoom(PokerTournamentRoom::kRoomNumber);
        h.RunTicks(2);
        slowAnswer = answer;
        return PokerTournament_EnterFromLobby(GetParam()) &&
               h.RunUntil([] { return roomPoker && roomPoker->GetTable(); }, 600);
    }
};

TEST_P(PokerTournamentFromTheLobby, PlaysToItsEndSavedEveryHandAndResumedOnce) {
    const int t = GetParam();
    humanChoice = [] { return 1; };  // check or call
    ASSERT_TRUE(Enter(PokerTournamentEntryAnswer::Start));
    const Money setAside = Host().tournamentSetAside;
    const auto over = [&] {
        return !roomPoker || !roomPoker->GetTable() || Words().bPokerTournamentInProgress == 0 ||
               roomPoker->IsTournamentOver();
    };
    bool resumed = false;
    int round = Table().GetTournamentRound();
    long chips = SeatChips();
    int levels = 0, opponents = 0;
    for (int s = 0; s < 7; ++s) {
        const int row = Table().TournamentProgress().seatRecord[s];
        if (row < 0) continue;
        levels += PokerTournament_GetCharacter(row).level;
        ++opponents;
    }
    int hand = 0;
    for (; hand < 600 && !over(); ++hand) {
        ASSERT_TRUE(driver.PlayHand()) << driver.Failure();
        if (over()) break;
        // Saved after the hand: the record holds this hand.
        EXPECT_EQ(PokerTournament_GetDetails(t).tournamentHand, Table().TournamentProgress().handsPlayed);
        if (!resumed && hand == 5 && !Table().TournamentProgress().newRoundPending) {
            ASSERT_TRUE(roomPoker->OKToLeaveGame());
            ASSERT_TRUE(Enter(PokerTournamentEntryAnswer::Resume)) << "resume";
            resumed = true;
            EXPECT_EQ(SeatChips(), chips) << "chips after the resume";
            continue;
        }
        if (Table().GetTournamentRound() != round || Table().TournamentProgress().newRoundPending) {
            ASSERT_TRUE(driver.RunUntil([&] {
                return over() ||
                       (roomPoker->GetTable()->GetDealPanel() && roomPoker->GetTable()->GetDealPanel()->IsShowing());
            })) << driver.Failure();
            if (over()) break;
            round = Table().GetTournamentRound();
            chips = SeatChips();
            continue;
        }
        EXPECT_EQ(SeatChips(), chips) << "hand " << hand << " of round " << round;
    }
    ASSERT_TRUE(over()) << "no end after 600 hands";
    EXPECT_TRUE(resumed);
    int place = 0;
    if (roomPoker && roomPoker->GetTable()) {
        Table().TournamentDetermineWinOrder();
        place = PokerTournament_PlaceOfSeat(Table().TournamentProgress().winOrder, PokerGame::kHumanSeat);
        if (place == 1) Table().TournamentGiveWinnings();
    }
    const int prize = place == 1 ? PokerTournament_Prize(t, 0, 1) : 0;
    h.EnterRoom(PokerTournamentRoom::kRoomNumber);
    h.RunTicks(2);
    EXPECT_EQ(Host().GetBank(), setAside + Money{prize, 0});
    h.RunTicks(2);
    EXPECT_EQ(Host().GetBank(), setAside + Money{prize, 0}) << "paid once";
    std::printf("tournament %d: %d hands, human place %d, opponents' average level %.2f\n", t, hand, place,
                opponents ? static_cast<double>(levels) / opponents : 0.0);
}

INSTANTIATE_TEST_SUITE_P(Eight, PokerTournamentFromTheLobby, ::testing::Range(0, 8));

}  // namespace
