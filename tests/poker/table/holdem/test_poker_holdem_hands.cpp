// Whole hold'em hands at the poker room: Texas hold'em, Omaha and Omaha
// high-low on the hand driver, which checks every hand (chips kept, no bank
// below zero, the pot paid out, no card twice, no raise war, the best hand
// paid).

#include <gtest/gtest.h>

#include "HoldemHandsTestSupport.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "poker/table/panels/PokerBettingPanel.h"
#include "poker/table/holdem/PokerHoldemPlayScript.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptWalks.h"

namespace {

class HoldemHandsTest : public HoldemHandsFixture {};

// The human answers at random; the computers play their own game.
TEST_F(HoldemHandsTest, HandsOfEachGamePlayThroughAndPassEveryCheck) {
    humanChoice = [] { return random(5); };
    for (int master : {kTexas, kOmaha, kOmahaHighLow}) {
        SCOPED_TRACE(master);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        Open(master);
        for (int hand = 0; hand < 2; ++hand)
            if (!PlayHand()) break;
    }
}

}  // namespace

namespace {

constexpr int kFold = 0, kCheckOrCall = 3, kRaise = 4;

class HoldemScriptedHandsTest : public HoldemHandsFixture {
protected:
    // Seats `seats` play; the button goes to the first of them after `buttonAfter`.
    void SetUpHand(int master, std::initializer_list<int> seats, int buttonAfter) {
        Open(master);
        OnlySeats(seats);
        Table().SetCasinoDealerSeat(buttonAfter);
        driver.Forward().onLine = [this](int seat, int line) { lines.emplace_back(seat, line); };
    }
    void Everyone(int action) {
        humanChoice = [action] { return action; };
        for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat) seatChoice[seat] = [action] { return action; };
    }
    int BoardCards() const {
        int n = 0;
        for (auto [seat, face] : driver.DealtThisHand()) n += seat == -1;
        return n;
    }
    std::vector<PokerHandDriver::Act> ActsOf(int action) const {
        std::vector<PokerHandDriver::Act> acts;
        for (const auto& a : driver.ActsThisHand())
            if (a.action == action) acts.push_back(a);
        return acts;
    }
};

// Heads-up the seat after the button posts a single blind of the first bet
// and the round allows 3 raises; with three seats the small and big blinds
// go in and the big blind's raise is the first of 4 slots.
TEST_F(HoldemScriptedHandsTest, BlindsAndRaiseSlots) {
    const struct {
        std::initializer_list<int> seats;
        int buttonAfter;
        std::vector<std::pair<int, long>> blinds;  // seat, chips
    } cases[] = {
        {{4, 5}, 4, {{4, 5}}},
        {{3, 4, 5}, 2, {{4, 2}, {5, 5}}},
    };
    for (const auto& c : cases) {
        SetUpHand(kTexas, c.seats, c.buttonAfter);
        Everyone(kCheckOrCall);
        int raisesLeftAfterBlinds = -99;
        driver.Forward().onAct = [&](int, int action, long) {
            if (action == kPokerActBlind) raisesLeftAfterBlinds = Table().GetPot().GetRaisesLeft();
        };
        ASSERT_TRUE(PlayHand());
        std::vector<std::pair<int, long>> blinds;
        for (const auto& a : ActsOf(kPokerActBlind)) blinds.emplace_back(a.seat, a.chips);
        EXPECT_EQ(blinds, c.blinds);
        EXPECT_EQ(raisesLeftAfterBlinds, 3);
        EXPECT_EQ(BoardCards(), 5);
        driver.Forward().onAct = nullptr;
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// A big blind whose bank is no more than the small blind calls all in.
TEST_F(HoldemScriptedHandsTest, AShortBigBlindCallsAllIn) {
    SetUpHand(kTexas, {3, 4, 5}, 2);
    Seat(5).SetBank(2);
    Everyone(kCheckOrCall);
    ASSERT_TRUE(PlayHand());
    const auto blinds = ActsOf(kPokerActBlind);
    ASSERT_EQ(blinds.size(), 2u);
    EXPECT_EQ(blinds[1].seat, 5);
    EXPECT_EQ(blinds[1].chips, 2);
    EXPECT_EQ(BoardCards(), 5);
}

// A call that cannot match the blind: the rest comes back at once, and the
// widow is dealt out with no more betting.
TEST_F(HoldemScriptedHandsTest, ARefundDealsTheRestWithoutBetting) {
    SetUpHand(kTexas, {4, 5}, 4);
    Seat(5).SetBank(3);
    Everyone(kCheckOrCall);
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(driver.RefundsThisHand(), (std::vector<std::pair<int, long>>{{4, 2}}));
    EXPECT_EQ(driver.ActsThisHand().size(), 2u);  // the blind and the call
    EXPECT_EQ(BoardCards(), 5);
}

// Everyone folds to the big blind: no widow card, the blinds go to it
// uncontested, and the human's win is answered by a computer.
TEST_F(HoldemScriptedHandsTest, AllFoldBeforeTheFlop) {
    SetUpHand(kTexas, {3, 4, 5}, 2);
    Everyone(kFold);
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(BoardCards(), 0);
    EXPECT_EQ(Won(), (std::map<int, long>{{5, 7}}));
    // A small pot won without a showdown: a computer comments.
    const std::vector<int> comments = Lines(static_cast<int>(PokerHoldemLine::kYouWinSmallPot));
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_NE(comments[0], kHumanSeat);
}

// Short banks all in: the main pot to the best hand, the side pot to the
// next, the bigger bank's unmatched chips back to it.
TEST_F(HoldemScriptedHandsTest, SidePots) {
    SetUpHand(kTexas, {3, 4, 5}, 2);
    Seat(3).SetBank(20);
    Seat(4).SetBank(60);
    Everyone(kRaise);
    // The test's own seats raise without end: no raise-war limit holds for them.
    driver.Options().lowestRaisesLeft = -1000;
    // Dealt from seat 4: seat 3 aces, seat 4 kings, seat 5 a pair of twos.
    StackDeck({"KS", "7D", "AS", "KH", "2H", "AD", "2C", "8D", "9H", "JS", "3C"});
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(Won(), (std::map<int, long>{{3, 60}, {4, 80}}));
    EXPECT_EQ(Seat(3).GetBank(), 60);
    EXPECT_EQ(Seat(4).GetBank(), 80);
}

// The board plays for everyone: equal shares, and a computer among the
// winners says the tie line.
TEST_F(HoldemScriptedHandsTest, TwoAndThreeWayTies) {
    const struct {
        std::initializer_list<int> seats;
        int buttonAfter;
        std::vector<std::string> deck;
        std::map<int, long> won;
    } cases[] = {
        {{4, 5}, 4, {"2C", "3D", "4H", "5C", "AS", "KS", "QS", "JS", "TS"}, {{4, 5}, {5, 5}}},
        {{3, 4, 5}, 2, {"2C", "3D", "4H", "5C", "6D", "7H", "AS", "KS", "QS", "JS", "TS"}, {{3, 5}, {4, 5}, {5, 5}}},
    };
    for (const auto& c : cases) {
        SetUpHand(kTexas, c.seats, c.buttonAfter);
        Everyone(kCheckOrCall);
        StackDeck(c.deck);
        lines.clear();
        ASSERT_TRUE(PlayHand());
        EXPECT_EQ(Won(), c.won);
        const std::vector<int> tied = Lines(static_cast<int>(PokerHoldemLine::kWeTied));
        ASSERT_EQ(tied.size(), 1u);
        EXPECT_NE(tied[0], kHumanSeat);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// Omaha high-low: with no low the high hand takes it all; one seat with the
// best high and low scoops (13); different winners split (15).
TEST_F(HoldemScriptedHandsTest, HighLowPots) {
    const struct {
        const char* name;
        std::vector<std::string> deck;  // seat 4, 5, 4, 5 .. then the board
        std::map<int, long> won;
        PokerHoldemLine line;
    } cases[] = {
        {"no low", {"AS", "2C", "AD", "3C", "KC", "4D", "KH", "5D", "KS", "QD", "JH", "9C", "9D"}, {{4, 10}},
         PokerHoldemLine::kIWinSmallPot},
        {"scoop", {"AS", "QC", "2D", "QH", "KC", "9S", "KH", "9H", "KS", "3D", "5H", "7C", "8D"}, {{4, 10}},
         PokerHoldemLine::kIWinItAll},
        {"split", {"AS", "KC", "2D", "KH", "JC", "QS", "JH", "QH", "KS", "3D", "5H", "7C", "8D"}, {{4, 5}, {5, 5}},
         PokerHoldemLine::kWeSplit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpHand(kOmahaHighLow, {4, 5}, 4);
        Everyone(kCheckOrCall);
        StackDeck(c.deck);
        lines.clear();
        ASSERT_TRUE(PlayHand());
        EXPECT_EQ(Won(), c.won);
        EXPECT_EQ(Lines(static_cast<int>(c.line)), std::vector<int>{4});
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// Every seated player counts the hand, the flop and the showdown it saw.
TEST_F(HoldemScriptedHandsTest, MemoryRecordsWhatEachSeatSaw) {
    SetUpHand(kTexas, {4, 5}, 4);
    Everyone(kCheckOrCall);
    const PokerMemory& memory = Seat(0).GetMemory();
    auto count = [&](PokerMemoryCount what) { return memory.GetCount(PokerMemoryFamily::TexasHoldem, what, 5, 2); };
    const int hands = count(PokerMemoryCount::HandsSeen), flops = count(PokerMemoryCount::FlopsSeen),
              showdowns = count(PokerMemoryCount::ShowdownsSeen);
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(count(PokerMemoryCount::HandsSeen), hands + 1);
    EXPECT_EQ(count(PokerMemoryCount::FlopsSeen), flops + 1);
    EXPECT_EQ(count(PokerMemoryCount::ShowdownsSeen), showdowns + 1);
}

// The human plays through the betting panel: it shows with a suggestion
// and his click is carried out.
TEST_F(HoldemScriptedHandsTest, TheHumanThroughThePanel) {
    SetUpHand(kTexas, {4, 5}, 4);
    seatChoice[4] = [] { return kCheckOrCall; };
    int suggested = 0;
    humanChoice = [&] {
        auto* panel = dynamic_cast<MakePlayDialog*>(Table().GetActionPanel());
        if (panel && panel->IsNotHidden()) {
            suggested = panel->GetSuggestedAction();
            panel->ClickAction(MakePlayDialog::kCallOrCheck);
        }
        return -1;
    };
    ASSERT_TRUE(PlayHand());
    EXPECT_GE(suggested, 1);
    EXPECT_LE(suggested, 3);
    int humanActs = 0;
    for (const auto& a : driver.ActsThisHand()) humanActs += a.seat == kHumanSeat && a.action != kPokerActBlind;
    EXPECT_GE(humanActs, 4);  // a call or check on every street
}

// A seat the pot names but that is no longer ACTIVE never acts: the round
// ends, the fault is logged and the driver fails the hand.
TEST_F(HoldemScriptedHandsTest, ASeatThatIsNotActiveNeverActs) {
    SetUpHand(kTexas, {3, 4, 5}, 2);
    Everyone(kCheckOrCall);
    bool broken = false;
    seatChoice[3] = [&] {
        if (!broken) Seat(4).SetPlayerStatus(PokerSeatView::FOLDED);
        broken = true;
        return kCheckOrCall;
    };
    EXPECT_FALSE(driver.PlayHand());
    EXPECT_NE(driver.Failure().find("not ACTIVE"), std::string::npos) << driver.Failure();
    for (const auto& a : driver.ActsThisHand()) EXPECT_FALSE(a.seat == 4 && a.action != kPokerActBlind);
}

// Every walk round the table stops after one round.
TEST_F(HoldemScriptedHandsTest, AWalkWithNoSeatToFindStops) {
    Open(kTexas);
    for (int seat = 0; seat < Table().GetNumberOfPlayersAtTable(); ++seat)
        Seat(seat).SetPlayerStatus(PokerSeatView::NOTPLAYING);
    EXPECT_EQ(HoldemNextSeat(Table(), 3, HoldemSeatInHand), -1);
    Seat(1).SetPlayerStatus(PokerSeatView::ACTIVE);
    EXPECT_EQ(HoldemNextSeat(Table(), 3, HoldemSeatActive), 1);
    EXPECT_EQ(HoldemNextSeat(Table(), 1, HoldemSeatActive), 1);
}

}  // namespace

namespace {

// Every pot result goes through one routing step: a seat's turn, the end
// of the round, the last seat's pot, the refund; a result that names no
// seat ends the round (logged) instead of indexing a seat.
TEST_F(HoldemScriptedHandsTest, EveryPotResultHasANextStep) {
    Open(kTexas);
    std::vector<std::string> faults;
    ThePokerHandEvents().onFault = [&](const char* what) { faults.push_back(what); };
    const struct {
        int result;
        int next;
        bool fault;
    } cases[] = {
        {PokerPot::ENDOFROUND, PokerHoldemPlayScript::kEndOfRound, false},
        {PokerPot::ONEPLAYERLEFT, PokerHoldemPlayScript::kPayLastSeat, false},
        {PokerPot::REFUND, PokerHoldemPlayScript::kRefund, false},
        {0, PokerHoldemPlayScript::kTurnStart, false},
        {PokerPot::TIE, PokerHoldemPlayScript::kEndOfRound, true},
        {-7, PokerHoldemPlayScript::kEndOfRound, true},
        {50, PokerHoldemPlayScript::kEndOfRound, true},
    };
    for (const auto& c : cases) {
        faults.clear();
        Seat(3).SetPlayerPotIndex(0);
        PokerHoldemPlayScript script(Table());
        HoldemScriptState().nNextPlayer = c.result;
        script.ChangeState(PokerHoldemPlayScript::kRoute);
        EXPECT_EQ(script.GetNextState(), c.next) << c.result;
        EXPECT_EQ(faults.size(), c.fault ? 1u : 0u) << c.result;
        if (c.next == PokerHoldemPlayScript::kTurnStart) {
            EXPECT_EQ(Table().GetCurrentPlayer(), 3);
        }
    }
    ThePokerHandEvents().onFault = nullptr;
}

// A click on the felt, or a key, ends a computer player's thinking pause:
// its decision comes at the next pass instead of seconds later.
TEST_F(HoldemHandsTest, AClickOrAKeyEndsAComputersThinkingPause) {
    Open(kTexas);
    humanChoice = [] { return 0; };  // the human folds
    h.Shell().Shell::GetPlayer(0)->GetCommonSettings().speed = 3;  // the default pause
    auto play = [] { return roomPoker->GetRoomScript()->GetScript(); };
    auto thinking = [&] {
        PokerPlayer* p = Table().GetCurrentPokerPlayer();
        return Table().IsBettingTurn() && p && p->GetPlayerType() == PokerSeatView::COMPUTER && play() &&
               play()->GetNextState() == 5 && play()->IsArmed();
    };
    for (int input = 0; input < 2; ++input) {
        SCOPED_TRACE(input == 0 ? "a click" : "a key");
        if (input == 0) {
            ASSERT_TRUE(driver.RunUntil([&] { return Table().GetDealPanel()->IsShowing(); }));
            h.Key('d');
        }
        // Tick by tick, so that the pause is seen from its start.
        ASSERT_TRUE(h.RunUntil([&] { return thinking() && play()->GetCueTick() > ZEBshell->GetTime() + 10; }, 3000));
        const int seat = Table().GetCurrentPlayer();
        if (input == 0)
            h.Click(320, 150);
        else
            h.Key(' ');
        EXPECT_LE(play()->GetCueTick(), ZEBshell->GetTime());
        h.RunTicks(1);
        EXPECT_FALSE(thinking() && Table().GetCurrentPlayer() == seat) << "seat " << seat << " still thinking";
    }
}

}  // namespace

namespace {

class HoldemPaidPotTest : public HoldemHandsFixture {};

// Once the pot is in the winners' banks its amount and chips leave the
// middle of the table, whether it went to a showdown or to the last seat
// in; the finished hand's cards stay in view.
TEST_F(HoldemPaidPotTest, ThePaidPotLeavesTheMiddleOfTheTable) {
    for (int action : {3, 0}) {  // call to the showdown; fold to the blind
        SCOPED_TRACE(action);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        Open(kTexas);
        OnlySeats({4, 5});
        humanChoice = [action] { return action; };
        seatChoice[4] = [] { return 3; };
        bool potShown = false;
        driver.Forward().onAct = [&](int, int, long) {
            potShown = potShown || (Table().GetPotText() && Table().GetPotText()->IsNotHidden());
        };
        ASSERT_TRUE(PlayHand());
        EXPECT_TRUE(potShown);
        ASSERT_NE(Table().GetPotText(), nullptr);
        EXPECT_TRUE(Table().GetPotText()->IsHidden());
        EXPECT_EQ(Table().GetChipPilesInUse(), 0);
        for (int i = 0; i < 4; ++i) {
            if (zebView* pile = Table().GetChipPile(i)) {
                EXPECT_TRUE(pile->IsHidden()) << i;
            }
        }
    }
}


// A computer that went broke keeps its seat under the finished hand and
// takes a newcomer as Deal is pressed; the next hand keeps the table's
// chips, the newcomer's bank counted from the deal.
TEST_F(HoldemPaidPotTest, ABrokeComputersSeatTakesANewcomerAtTheDeal) {
    Open(kTexas);
    OnlySeats({3, 4, 5});
    humanChoice = [] { return 3; };
    ASSERT_TRUE(PlayHand());
    CasinoPlayer* broke = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(4));
    ASSERT_NE(broke, nullptr);
    const CIDEnum before = broke->GetAIID();
    broke->SetBank(Money{0, 0});
    ASSERT_TRUE(PlayHand());
    EXPECT_NE(::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(4))->GetAIID(), before);
}

}  // namespace
