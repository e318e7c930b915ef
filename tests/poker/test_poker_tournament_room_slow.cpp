// Each of the eight tournaments, seeded, entered from the lobby through the
// services, played headless to its end with the game saved after every
// hand, left once and resumed from the files. No stall, every chip kept
// within a round, the prize paid once. The human takes the tutor's advice
// (the betting panel's suggested button, the discard panel's suggested
// cards). A final table reached is played to its winner: its places are
// printed beside the opponents' levels, and at the end the average place by
// level, for review.

#include "PokerTournamentTableSupport.h"

#include <cstdio>
#include <map>
#include <utility>

#include "poker/ai/PokerTournamentTables.h"
#include "poker/table/PokerBettingPanel.h"
#include "poker/table/PokerDiscardDialog.h"
#include "poker/table/PokerScriptActions.h"
#include "poker/table/PokerTableFactory.h"
#include "poker/tournament/PokerTournamentRoom.h"
#include "poker/tournament/PokerTournamentServices.h"

namespace {

PokerTournamentEntryAnswer slowAnswer = PokerTournamentEntryAnswer::Start;
bool SlowEntry(PokerTournamentEntryRequest& r) {
    r.answer = slowAnswer;
    r.buyInLevel = 0;
    return true;
}

// The button the betting panel suggests while it waits; -1 before it shows.
int AdvisedAction() {
    PokerGame* table = roomPoker ? roomPoker->GetTable() : nullptr;
    auto* panel = roomPoker ? dynamic_cast<MakePlayDialog*>(roomPoker->GetActionPanel()) : nullptr;
    if (!table || !panel || panel->IsHidden()) return -1;
    return PokerClickedAction(table->GetPot(), panel->GetSuggestedAction());
}

// The cards the discard panel suggests while it waits; -1 before it shows.
int AdvisedDiscards() {
    auto* panel = roomPoker ? dynamic_cast<DiscardDialog*>(roomPoker->GetDiscardPanel()) : nullptr;
    if (!panel || panel->IsHidden()) return -1;
    int mask = 0;
    for (int position = 0; position < 5; ++position)
        if (panel->IsSuggested(position)) mask |= 1 << position;
    return mask;
}

// Level -> (sum of places, final tables), over every tournament.
std::map<int, std::pair<int, int>>& PlacesByLevel() {
    static std::map<int, std::pair<int, int>> places;
    return places;
}

class PokerTournamentFromTheLobby : public PokerTournamentTableFixture, public ::testing::WithParamInterface<int> {
protected:
    PokerTournamentFromTheLobby() : PokerTournamentTableFixture(100 + GetParam()) {
        SetPokerTournamentEntryRunner(&SlowEntry);
    }
    ~PokerTournamentFromTheLobby() override {
        ThePokerHandEvents().discards = nullptr;
        SetPokerTournamentEntryRunner(nullptr);
    }
    static void TearDownTestSuite() {
        std::printf("average place at the final table by opponent level:");
        for (const auto& [level, places] : PlacesByLevel())
            std::printf(" level %d %.2f (%d)", level, static_cast<double>(places.first) / places.second,
                        places.second);
        std::printf("\n");
    }

    bool Enter(PokerTournamentEntryAnswer answer) {
        h.EnterRoom(PokerTournamentRoom::kRoomNumber);
        h.RunTicks(2);
        slowAnswer = answer;
        return PokerTournament_EnterFromLobby(GetParam()) &&
               h.RunUntil([] { return roomPoker && roomPoker->GetTable(); }, 600);
    }
    bool Over() {
        return !roomPoker || !roomPoker->GetTable() || Words().bPokerTournamentInProgress == 0 ||
               roomPoker->IsTournamentOver();
    }
};

TEST_P(PokerTournamentFromTheLobby, PlaysToAWinnerSavedEveryHandAndResumedOnce) {
    const int t = GetParam();
    humanChoice = &AdvisedAction;
    ThePokerHandEvents().discards = [](int seat) { return seat == PokerGame::kHumanSeat ? AdvisedDiscards() : -1; };
    bool resumed = false;
    int hands = 0;
    ASSERT_TRUE(Enter(PokerTournamentEntryAnswer::Start));
    const Money setAside = Host().tournamentSetAside;
    int round = Table().GetTournamentRound();
    long chips = SeatChips();
    for (int hand = 0; hand < 600 && !Over(); ++hand, ++hands) {
        // A hand that ends the human's tournament takes the table away with it.
        const bool played = driver.PlayHand();
        if (Over()) break;
        ASSERT_TRUE(played) << driver.Failure() << " (hand " << hand << ", resumed " << resumed << ")";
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
                return Over() ||
                       (roomPoker->GetTable()->GetDealPanel() && roomPoker->GetTable()->GetDealPanel()->IsShowing());
            })) << driver.Failure();
            if (Over()) break;
            round = Table().GetTournamentRound();
            chips = SeatChips();
            continue;
        }
        EXPECT_EQ(SeatChips(), chips) << "hand " << hand << " of round " << round;
    }
    ASSERT_TRUE(Over()) << "no end after 600 hands";
    EXPECT_TRUE(resumed);
    const bool finalTable = roomPoker && roomPoker->GetTable() && Table().TournamentProgress().currentRound == 3 &&
                            Words().bPokerTournamentInProgress != 0;
    if (!finalTable) {
        // Out before the final table: back in the lobby with the set-aside money and no prize.
        std::printf("tournament %d: %d hands, the human out before the final table\n", t, hands);
        h.EnterRoom(PokerTournamentRoom::kRoomNumber);
        h.RunTicks(2);
        EXPECT_EQ(Host().GetBank(), setAside);
        return;
    }

    // The final table's places, the human's prize paid once.
    Table().TournamentDetermineWinOrder();
    const auto& progress = Table().TournamentProgress();
    const int place = PokerTournament_PlaceOfSeat(progress.winOrder, PokerGame::kHumanSeat);
    std::printf("tournament %d: %d hands, human place %d; places by level:", t, hands, place);
    for (int s = 0; s < 7; ++s) {
        const int row = progress.seatRecord[s];
        const int seatPlace = PokerTournament_PlaceOfSeat(progress.winOrder, s);
        if (row < 0 || seatPlace <= 0) continue;
        const int level = PokerTournament_GetCharacter(row).level;
        std::printf(" L%d:%d", level, seatPlace);
        PlacesByLevel()[level].first += seatPlace;
        ++PlacesByLevel()[level].second;
    }
    std::printf("\n");
    const int prize = place > 0 ? PokerTournament_Prize(t, 0, place) : 0;
    Table().TournamentGiveWinnings();
    h.EnterRoom(PokerTournamentRoom::kRoomNumber);
    h.RunTicks(2);
    const Money expected = setAside + Money{prize, 0};
    EXPECT_EQ(Host().GetBank(), expected);
    h.RunTicks(2);
    EXPECT_EQ(Host().GetBank(), expected) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Eight, PokerTournamentFromTheLobby, ::testing::Range(0, 8));

}  // namespace
