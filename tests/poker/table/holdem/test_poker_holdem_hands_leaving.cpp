// A hold'em hand at the regular table (not a tournament) when the human
// goes: once the hand is decided (the river's betting over, nobody left to
// act) every way out pays it as its showdown would: a signal, a script's
// quit (the shell goes to the exit room asking nothing, as --ticks does),
// File > Exit answered Yes and leaving the table. From then on nothing of
// the human's counts as money still on the table, and neither does what
// he folded: a kill or a signal gives back no chip the hand has taken.

#include <gtest/gtest.h>

#include <ostream>

#include "HoldemHandsTestSupport.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "poker/table/panels/PokerDealDialog.h"

namespace {

enum class Way { kSignal, kScriptedQuit, kFileExitYes, kLeave };

struct LeavingCase {
    const char* name;
    bool humanWins;
    Way way;
};
void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class HoldemLeavingTest : public HoldemHandsFixture {
protected:
    CasinoPlayer& Host() { return *static_cast<CasinoPlayer*>(h.Shell().Shell::GetPlayer(0)); }
    // Plays on (pressing Deal once) until `stop` holds.
    bool PlayUntil(const std::function<bool()>& stop) {
        bool dealt = false;
        return driver.RunUntil([&] {
            PokerGame* t = roomPoker ? roomPoker->GetTable() : nullptr;
            RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
            auto* panel = t ? dynamic_cast<DealDialog*>(t->GetDealPanel()) : nullptr;
            if (!dealt && room && panel && panel->IsShowing() && room->GetState() == RoomPokerScript::kDealPanel &&
                !room->IsArmed() && !room->GetScript()) {
                panel->DealClicked();
                dealt = true;
            }
            return dealt && stop();
        });
    }
    // The human's stake the shell would record, in cents.
    int64_t Stake() {
        Money stake;
        roomPoker->GetTotalBet(0, stake);
        return stake.Cents();
    }
};

class HoldemLeavingDecidedHand : public HoldemLeavingTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(HoldemLeavingDecidedHand, PaysItAsItsShowdownWould) {
    const LeavingCase c = GetParam();
    Open(kTexas);
    // Heads-up, the human (seat 5) against seat 4, both raising whenever
    // they may, so the pot holds several of the human's bets.
    OnlySeats({4, 5});
    Table().SetCasinoDealerSeat(4);
    humanChoice = [] { return kPokerActRaise; };
    seatChoice[4] = [] { return kPokerActRaise; };
    driver.Options().lowestRaisesLeft = -1000;
    // Dealt from seat 4: seat 4, the human, seat 4, the human, then the board.
    const char* const aces[] = {"AS", "AH"};
    const char* const rags[] = {"2C", "7D"};
    const char* const* human = c.humanWins ? aces : rags;
    const char* const* other = c.humanWins ? rags : aces;
    StackDeck({other[0], human[0], other[1], human[1], "KD", "9S", "5D", "8C", "3H"});
    ASSERT_TRUE(PlayUntil([&] { return Table().IsHandDecided() && !Table().IsPotPaid(); })) << driver.Failure();
    const int64_t pot = Table().GetPot().GetTotalChipsInPot();
    const int64_t humanInPot = Table().GetUnsettledChips(kHumanSeat);
    ASSERT_GT(humanInPot, 20);
    const int64_t bank = Host().GetBank().Cents();
    const int64_t expected = bank + (c.humanWins ? pot * 100 : 0);
    // A lost hand's chips are no stake of his any more: a kill now gives none back.
    if (!c.humanWins) {
        EXPECT_EQ(Stake(), 0);
    }

    switch (c.way) {
        case Way::kSignal: EXPECT_TRUE(h.Shell().QuitGame(true)); break;
        case Way::kScriptedQuit: h.Shell().SetNextRoom(zebShell::kExitRoom); break;
        case Way::kFileExitYes:
            h.AnswerWithKey('y');
            EXPECT_TRUE(h.Shell().QuitGame(false));
            // The plain question: nothing at stake is named.
            ASSERT_EQ(h.Boxes().size(), 1u);
            EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_SHELL_QUITTING"));
            EXPECT_EQ(h.Boxes()[0].text.find('$'), std::string::npos) << h.Boxes()[0].text;
            break;
        case Way::kLeave:
            EXPECT_TRUE(h.Shell().GoToGame(CasinoShell::kMainNavigationRoom, -1));
            EXPECT_TRUE(h.Boxes().empty()) << h.Boxes()[0].text;
            break;
    }
    if (c.way != Way::kFileExitYes) {
        EXPECT_TRUE(h.Boxes().empty());
    }
    EXPECT_TRUE(Table().IsPotPaid());
    EXPECT_EQ(Host().GetBank().Cents(), expected);
    EXPECT_FALSE(Host().GetTableStake().Any());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HoldemLeavingDecidedHand,
    ::testing::Values(LeavingCase{"LostSignal", false, Way::kSignal}, LeavingCase{"WonSignal", true, Way::kSignal},
                      LeavingCase{"LostScriptedQuit", false, Way::kScriptedQuit},
                      LeavingCase{"WonScriptedQuit", true, Way::kScriptedQuit},
                      LeavingCase{"LostFileExitYes", false, Way::kFileExitYes},
                      LeavingCase{"WonLeave", true, Way::kLeave}, LeavingCase{"LostLeave", false, Way::kLeave}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });

// The human folds on the flop while two computers play on: what he put in
// is theirs, so a signal gives none of it back.
TEST_F(HoldemLeavingTest, ChipsFoldedAreNoStakeOfTheHumans) {
    Open(kTexas);
    OnlySeats({3, 4, 5});
    Table().SetCasinoDealerSeat(2);
    humanChoice = [this] { return Table().GetHoldemHandState().cardsInWidow >= 3 ? kPokerActFold : kPokerActCall; };
    seatChoice[3] = seatChoice[4] = [] { return kPokerActCall; };
    ASSERT_TRUE(PlayUntil([&] {
        return Seat(kHumanSeat).GetPlayerStatus() == PokerSeatView::FOLDED && !Table().IsHandDecided();
    })) << driver.Failure();
    ASSERT_GT(Table().GetUnsettledChips(kHumanSeat), 0);
    EXPECT_EQ(Stake(), 0);
    const int64_t bank = Host().GetBank().Cents();
    EXPECT_TRUE(h.Shell().QuitGame(true));
    EXPECT_EQ(Host().GetBank().Cents(), bank);
    EXPECT_FALSE(Host().GetTableStake().Any());
}

}  // namespace
