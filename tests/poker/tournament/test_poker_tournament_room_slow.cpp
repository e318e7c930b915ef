// Each of the eight tournaments, seeded, entered from the lobby through the
// services, played headless to its winner with the game saved after every
// hand, left once and resumed from the files. No stall, every chip kept
// within a round; the winner dialog answered by its button; the prize paid
// once (the bank back in the lobby, the trophy, the statistics row).
//
// A player who takes the tutor's advice is one of seven equals and goes out
// in round 1 or 2 most of the time, so the human here sees every card until
// the final table: he bets or raises while his cards are the best at the
// table now and checks or folds otherwise. The rules are the table's own.
// At the final table the even tournaments keep that player (a winner, the
// trophy) and the odd ones go back to the tutor's advice (he goes out, the
// computers play on to their winner while he watches). The final table's
// places are printed beside the opponents' levels, and at the end the
// average place by level, for review.

#include "PokerTournamentTableSupport.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/PokerHand.h"
#include "poker/PokerRules.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/table/panels/PokerBettingPanel.h"
#include "poker/table/panels/PokerDiscardDialog.h"
#include "poker/table/core/PokerScriptActions.h"
#include "poker/table/core/PokerTableFactory.h"
#include "poker/table/tournament/PokerTournamentRoom.h"
#include "poker/table/tournament/PokerTournamentServices.h"
#include "poker/table/tournament/PokerTournamentTableDialogs.h"
#include "shell/rooms/MessageBox.h"

namespace {

PokerTournamentEntryAnswer slowAnswer = PokerTournamentEntryAnswer::Start;
bool SlowEntry(PokerTournamentEntryRequest& r) {
    r.answer = slowAnswer;
    r.buyInLevel = 0;
    return true;
}

PokerGame* TableOrNull() { return roomPoker ? roomPoker->GetTable() : nullptr; }

// The button the betting panel suggests while it waits; -1 before it shows.
int AdvisedAction() {
    PokerGame* table = TableOrNull();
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

// What a seat's cards make now: the best high hand of its own cards with
// the board (Omaha: two of its own with three of the board once three are
// out), or in lowball its low, where the smaller value is the better.
PokerHandValue ValueNow(PokerPlayer& seat, const PokerHand& board, bool lowball) {
    const PokerHand own = seat.GetLogicalHand();
    if (lowball) return own.GetBestHandValue(false, false, true, false, false, false, false);
    if (own.GetSize() == 4 && board.GetSize() >= 3)
        return own.GetBestOmahaHoldEmHandValue(board, true, true, true, true, false, false, false);
    return (own + board).GetBestHandValue(true, true, true, true, false, false, false);
}

// Whether the human has drawn this hand (the draw games' last betting
// round follows the draw).
bool& HumanDrew() {
    static bool drew = false;
    return drew;
}

// The hand's last betting round: the board complete, seven stud cards, or
// the draw made. Every card that counts is then out.
bool LastBettingRound(PokerGame& table) {
    PokerPlayer* human = table.GetPokerPlayer(PokerGame::kHumanSeat);
    const int board = table.GetWidow() ? table.GetWidow()->GetLogicalHand().GetSize() : 0;
    if (board > 0) return board >= 5;
    return HumanDrew() || (human && human->GetLogicalHand().GetSize() >= 7);
}

// The human who sees every card on the last betting round: bet or raise
// when no hand still in is better than his, else check when that is free,
// else fold. Before it, the tutor's advice.
int SeeingAction() {
    PokerGame* table = TableOrNull();
    if (!table) return -1;
    PokerPlayer* human = table->GetPokerPlayer(PokerGame::kHumanSeat);
    if (!human || !LastBettingRound(*table)) return AdvisedAction();
    const bool lowball = table->GetRuleSet().GetHighlowType() == PokerGameRuleSet::LOW;
    const PokerHand board = table->GetWidow() ? table->GetWidow()->GetLogicalHand() : PokerHand();
    const PokerHandValue mine = ValueNow(*human, board, lowball);
    bool best = true;
    for (int seat = 0; seat < table->GetNumberOfPlayersAtTable() && best; ++seat) {
        PokerPlayer* p = seat == PokerGame::kHumanSeat ? nullptr : table->GetPokerPlayer(seat);
        if (!p || !p->IsInTheGame()) continue;
        const int status = p->GetPlayerStatus();
        if (status != PokerSeatView::ACTIVE && status != PokerSeatView::ALLIN) continue;
        const PokerHandValue theirs = ValueNow(*p, board, lowball);
        best = lowball ? !(mine > theirs) : !(theirs > mine);
    }
    if (best) return kPokerActRaise;
    return table->GetPot().IsCheckOrBetPossible() ? kPokerActCheck : kPokerActFold;
}

// Level -> (sum of places, final-table places), over every tournament.
std::map<int, std::pair<int, int>>& PlacesByLevel() {
    static std::map<int, std::pair<int, int>> places;
    return places;
}

// What the winner dialog found when it opened.
struct WinnerSeen {
    bool shown = false;
    int exitType = 0;
    int place = 0;
    Money setAside{0, 0};
    int32_t winOrder[7] = {};
    int32_t seatRecord[7] = {};
};

class PokerTournamentFromTheLobby : public PokerTournamentTableFixture, public ::testing::WithParamInterface<int> {
protected:
    // Seeds whose human reaches the final table (chosen by a search over
    // CASINO_TOURNAMENT_SEED); CASINO_TOURNAMENT_SEED=n plays seed n + t
    // instead (other deals, when looking for new seeds).
    static int Seed(int t) {
        static constexpr int kSeeds[8] = {2000, 46001, 30002, 4003, 4004, 4005, 4006, 1007};
        const char* other = std::getenv("CASINO_TOURNAMENT_SEED");
        return other ? std::atoi(other) + t : kSeeds[t];
    }
    PokerTournamentFromTheLobby() : PokerTournamentTableFixture(Seed(GetParam())) {
        // Sown again after the harness's start-up draws, so each tournament's
        // deals follow its own seed alone.
        TheRandomGenerator().Seed(Seed(GetParam()));
        SetPokerTournamentEntryRunner(&SlowEntry);
        // The notices that hold the table are answered by their buttons.
        SetMessageBoxStep([this] { return AnswerTournamentDialog(); });
    }
    ~PokerTournamentFromTheLobby() override {
        SetMessageBoxStep(nullptr);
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

    bool AnswerTournamentDialog() {
        zebPlane* top = h.Shell().GetModalPlane();
        if (auto* round = dynamic_cast<PokerTournamentEndRoundDialog*>(top)) {
            round->DoClick(0);
            return true;
        }
        auto* winner = dynamic_cast<PokerTournamentWinnerDialog*>(top);
        if (!winner) return false;
        if (!seen.shown && TableOrNull()) {
            seen.shown = true;
            seen.exitType = winner->GetExitType();
            const PokerTournamentProgress& progress = Table().TournamentProgress();
            seen.place = PokerTournament_PlaceOfSeat(progress.winOrder, PokerGame::kHumanSeat);
            seen.setAside = Host().tournamentSetAside;
            for (int s = 0; s < 7; ++s) {
                seen.winOrder[s] = progress.winOrder[s];
                seen.seatRecord[s] = progress.seatRecord[s];
            }
        }
        winner->DoClick(0);
        return true;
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

    WinnerSeen seen;
};

TEST_P(PokerTournamentFromTheLobby, PlaysToAWinnerSavedEveryHandAndResumedOnce) {
    const int t = GetParam();
    const bool keepsSeeingAtTheFinal = t % 2 == 0;
    humanChoice = [&] {
        const bool finalTable = TableOrNull() && Table().GetTournamentRound() == 3;
        return finalTable && !keepsSeeingAtTheFinal ? AdvisedAction() : SeeingAction();
    };
    ThePokerHandEvents().discards = [](int seat) {
        if (seat != PokerGame::kHumanSeat) return -1;
        const int mask = AdvisedDiscards();
        HumanDrew() = HumanDrew() || mask >= 0;
        return mask;
    };
    HumanDrew() = false;
    driver.Forward().onHandEnd = [] { HumanDrew() = false; };
    const PokerTournamentDetails before = PokerTournament_GetDetails(t);
    bool resumed = false;
    bool finalTable = false;
    int hands = 0;
    ASSERT_TRUE(Enter(PokerTournamentEntryAnswer::Start));
    const Money setAside = Host().tournamentSetAside;
    int round = Table().GetTournamentRound();
    long chips = SeatChips();
    for (int hand = 0; hand < 1000 && !Over(); ++hand) {
        finalTable = finalTable || Table().GetTournamentRound() == 3;
        // A hand that ends the human's tournament takes the table away with it.
        const bool played = driver.PlayHand();
        ++hands;
        if (Over()) break;
        ASSERT_TRUE(played) << driver.Failure() << " (hand " << hand << ", resumed " << resumed << ")";
        // Saved after the hand: the record holds this hand.
        EXPECT_EQ(PokerTournament_GetDetails(t).tournamentHand, Table().TournamentProgress().handsPlayed);
        if (!resumed && hand == 5 && !Table().TournamentProgress().newRoundPending) {
            // The hand is over: leaving neither plays nor counts another.
            const PokerTournamentDetails atLeave = PokerTournament_GetDetails(t);
            ASSERT_TRUE(roomPoker->OKToLeaveGame());
            EXPECT_EQ(PokerTournament_GetDetails(t).tournamentHand, atLeave.tournamentHand);
            EXPECT_EQ(PokerTournament_GetDetails(t).handsPlayed, atLeave.handsPlayed);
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
    // The table's last pass may still hold the winner dialog's answer.
    h.RunTicks(2);
    EXPECT_TRUE(resumed);
    ASSERT_TRUE(finalTable) << "tournament " << t << ", seed " << Seed(t)
                            << ": the human went out before the final table (the deals changed: choose another seed)";
    ASSERT_TRUE(seen.shown) << "no winner dialog after " << hands << " hands";
    EXPECT_EQ(seen.exitType, 2);

    // Places: every seat once, the winner first.
    const int place = seen.place;
    ASSERT_GE(place, 1);
    std::printf("tournament %d: %d hands, human place %d; places by level:", t, hands, place);
    bool placed[8] = {};
    for (int s = 0; s < 7; ++s) {
        const int seatPlace = PokerTournament_PlaceOfSeat(seen.winOrder, s);
        ASSERT_GE(seatPlace, 1) << "seat " << s << " has no place";
        EXPECT_FALSE(placed[seatPlace]) << "place " << seatPlace << " twice";
        placed[seatPlace] = true;
        const int row = seen.seatRecord[s];
        if (s == PokerGame::kHumanSeat || row < 0) continue;
        const int level = PokerTournament_GetCharacter(row).level;
        std::printf(" L%d:%d", level, seatPlace);
        PlacesByLevel()[level].first += seatPlace;
        ++PlacesByLevel()[level].second;
    }
    std::printf("\n");

    // The prize: the player's before the dialog opened, paid once.
    const int prize = PokerTournament_Prize(t, 0, place);
    EXPECT_EQ(seen.setAside, (setAside + Money{prize, 0})) << "the prize before the winner dialog";
    h.EnterRoom(PokerTournamentRoom::kRoomNumber);
    h.RunTicks(2);
    const Money expected = setAside + Money{prize, 0};
    EXPECT_EQ(Host().GetBank(), expected);
    EXPECT_EQ(Host().tournamentSetAside, (Money{0, 0}));
    h.RunTicks(2);
    EXPECT_EQ(Host().GetBank(), expected) << "paid once";
    const PokerTournamentDetails after = PokerTournament_GetDetails(t);
    EXPECT_EQ(after.gameInProgress, -1) << "a finished tournament is no saved game";
    EXPECT_EQ(after.gamesPlayed, before.gamesPlayed + 1);
    EXPECT_EQ(after.gamesWon, before.gamesWon + (place == 1 ? 1 : 0));
    EXPECT_EQ(after.prizeMoney, before.prizeMoney + prize);
    EXPECT_EQ(after.trophies[0] != 0, place == 1) << "the trophy is the winner's";
    for (int level = 1; level < 5; ++level) EXPECT_EQ(after.trophies[level], before.trophies[level]);
    // Every hand counted once; the hand that leaves one player is the winner's.
    EXPECT_EQ(after.handsPlayed - before.handsPlayed, hands - 1);
}

INSTANTIATE_TEST_SUITE_P(Eight, PokerTournamentFromTheLobby, ::testing::Range(0, 8));

}  // namespace
