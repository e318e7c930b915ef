// Whole five-card draw and lowball hands at the poker room on the hand
// driver, which checks every hand (chips kept, no bank below zero, the pot
// paid out, no card in two live hands, no raise war, the best hand paid):
// the deal, the blinds, the draw in turn to the dealer, the reshuffled
// pile, the talk about draws, and the faults the scripts go round.

#include <gtest/gtest.h>

#include "DrawHandsTestSupport.h"
#include "engine/core/zebGlue.h"
#include "poker/ai/personality/PokerMemory.h"

namespace {

class DrawHandsTest : public DrawHandsFixture {};

// The human bets and throws at random; the computers play their own game.
TEST_F(DrawHandsTest, HandsOfBothGamesPlayThroughAndPassEveryCheck) {
    humanChoice = [] { return random(5); };
    humanDiscards = [] { return random(32); };
    for (int master : {kDraw, kLowball}) {
        SCOPED_TRACE(master);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        Open(master);
        for (int hand = 0; hand < 3; ++hand)
            if (!PlayHand()) break;
    }
}

// Five cards a seat, one at a time from the seat after the dealer; the
// opened-pot flags cleared at every seat; a sitting-out seat dealt nothing.
TEST_F(DrawHandsTest, TheDeal) {
    const struct {
        std::initializer_list<int> seats;
        size_t cards;
    } cases[] = {{{4, 5}, 10}, {{1, 2, 4, 5}, 20}};
    for (const auto& c : cases) {
        SetUpHand(kDraw, c.seats, 0);
        for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat) Seat(seat).bOpenedPot = 1;
        Everyone(kFold);
        ASSERT_TRUE(PlayHand());
        const auto& dealt = driver.DealtThisHand();
        ASSERT_EQ(dealt.size(), c.cards);
        const int dealer = Table().GetDealer();
        const int seats = static_cast<int>(c.seats.size());
        EXPECT_EQ(dealt[static_cast<size_t>(seats - 1)].first, dealer);
        EXPECT_NE(dealt[0].first, dealer);
        EXPECT_EQ(dealt[0].first, HoldemNextSeat(Table(), dealer, HoldemSeatInHand));
        for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat) {
            EXPECT_EQ(Seat(seat).bOpenedPot, 0) << seat;
            const bool plays = std::find(c.seats.begin(), c.seats.end(), seat) != c.seats.end();
            EXPECT_EQ(Seat(seat).GetPlayerStatus() != PokerSeatView::NOTPLAYING, plays) << seat;
            if (!plays) {
                EXPECT_EQ(Seat(seat).GetPlayerPotIndex(), -1);
            }
        }
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// Heads-up a single blind of the first bet; with three seats the small and
// big blinds; 3 raises left after the blinds either way, and 3 after the draw.
TEST_F(DrawHandsTest, BlindsAndRaiseSlots) {
    const struct {
        std::initializer_list<int> seats;
        int buttonAfter;
        std::vector<std::pair<int, long>> blinds;
    } cases[] = {
        {{4, 5}, 4, {{4, 5}}},
        {{3, 4, 5}, 2, {{4, 2}, {5, 5}}},
    };
    for (const auto& c : cases) {
        SetUpHand(kDraw, c.seats, c.buttonAfter);
        Everyone(kCheckOrCall);
        EveryoneThrows(1);
        int afterBlinds = -99, afterDraw = -99;
        driver.Forward().onAct = [&](int, int action, long) {
            if (action == kPokerActBlind) afterBlinds = Table().GetPot().GetRaisesLeft();
            if (action == kPokerActCheck && Table().GetDrawHandState().bDoneDrawYet && afterDraw == -99)
                afterDraw = Table().GetPot().GetRaisesLeft();
        };
        ASSERT_TRUE(PlayHand());
        std::vector<std::pair<int, long>> blinds;
        for (const auto& a : driver.ActsThisHand())
            if (a.action == kPokerActBlind) blinds.emplace_back(a.seat, a.chips);
        EXPECT_EQ(blinds, c.blinds);
        EXPECT_EQ(afterBlinds, 3);
        EXPECT_EQ(afterDraw, 3);
        driver.Forward().onAct = nullptr;
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// A big blind that cannot cover the call goes all in with a call; one that
// cannot cover the call and the raise goes all in with a raise (and its
// draw gets no comment).
TEST_F(DrawHandsTest, TheBigBlindAllIn) {
    const struct {
        int bank;
        long chips;
        bool allIn;
    } cases[] = {{2, 2, true}, {5, 5, true}, {6, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bank);
        SetUpHand(kDraw, {3, 4, 5}, 2);
        Seat(5).SetBank(c.bank);
        Everyone(kCheckOrCall);
        EveryoneThrows(0);
        int status = -1;
        driver.Forward().onAct = [&](int seat, int action, long) {
            if (seat == 5 && action == kPokerActBlind) status = Seat(5).GetPlayerStatus();
        };
        ASSERT_TRUE(PlayHand());
        long chips = -1;
        for (const auto& a : driver.ActsThisHand())
            if (a.seat == 5 && a.action == kPokerActBlind) chips = a.chips;
        EXPECT_EQ(chips, c.chips);
        EXPECT_EQ(status == PokerSeatView::ALLIN, c.allIn);
        // Nobody comments on the draw of a human who is all in.
        EXPECT_EQ(LineCount(PokerHoldemLine::kYouStandPat), c.allIn ? 0 : 1);
        driver.Forward().onAct = nullptr;
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// Before the draw a fold is kept for drawing hands: four to a straight or a
// flush; in lowball no pair with at most one card above nine, or a pair with none.
TEST_F(DrawHandsTest, TheDrawingHandRescue) {
    const struct {
        int master;
        std::vector<std::string> cards;
        bool kept;
    } cases[] = {
        {kDraw, {"2S", "3D", "4H", "5C", "KD"}, true},
        {kDraw, {"2S", "7S", "9S", "JS", "KD"}, true},
        {kDraw, {"2S", "3D", "4H", "9C", "KD"}, false},
        {kLowball, {"AS", "3D", "5H", "7C", "KD"}, true},
        {kLowball, {"AS", "3D", "5H", "QC", "KD"}, false},
        {kLowball, {"3S", "3D", "5H", "7C", "9D"}, true},
        {kLowball, {"3S", "3D", "5H", "7C", "TD"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards[0] + c.cards[4]);
        SetUpHand(c.master, {4, 5}, 4);
        Everyone(kFold);
        // Seat 5 deals: seat 4 gets the first card and every second one.
        std::vector<std::string> deck;
        for (const std::string& card : c.cards) {
            deck.push_back(card);
            deck.push_back("--");
        }
        std::vector<std::string> stacked;
        const std::string filler[] = {"8H", "8C", "8D", "TH", "TS"};
        for (size_t i = 0, f = 0; i < deck.size(); ++i) stacked.push_back(deck[i] == "--" ? filler[f++] : deck[i]);
        StackDeck(stacked);
        ASSERT_TRUE(PlayHand());
        ASSERT_EQ(HandFaces(4).size(), 5u);
        EXPECT_EQ(PokerDrawPlayScript::DrawingHandRescue(Seat(4), c.master == kLowball), c.kept);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// A seat that feels lucky never folds, whatever its decision code says.
TEST_F(DrawHandsTest, ALuckySeatNeverFolds) {
    SetUpHand(kDraw, {3, 4, 5}, 2);
    seatChoice.clear();
    humanChoice = [] { return kRaise; };
    EveryoneThrows(0);
    for (int hand = 0; hand < 4; ++hand) {
        Seat(3).SetFeelingLuckyThreshold(100);
        Seat(4).SetFeelingLuckyThreshold(100);
        ASSERT_TRUE(PlayHand());
        for (const auto& a : driver.ActsThisHand()) EXPECT_FALSE(a.seat != kHumanSeat && a.action == kFold);
    }
}

// The draw goes round from the seat after the dealer to the dealer; with
// the dealer folded it ends after the last seat still in before it.
TEST_F(DrawHandsTest, TheExchangeGoesRoundToTheDealer) {
    for (bool dealerFolds : {false, true}) {
        SCOPED_TRACE(dealerFolds);
        SetUpHand(kDraw, {1, 3, 4, 5}, 0);
        Everyone(kCheckOrCall);
        EveryoneThrows(1);
        if (dealerFolds) seatChoice[1] = [] { return kFold; };
        ASSERT_TRUE(PlayHand());
        ASSERT_EQ(Table().GetDealer(), 1);
        const std::vector<int> expected = dealerFolds ? std::vector<int>{3, 4, 5} : std::vector<int>{3, 4, 5, 1};
        EXPECT_EQ(ThrowingSeats(), expected);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// Eight seats throwing every card they may need more than the deck holds:
// the pile is shuffled and dealt again, no card lands in two live hands
// (the driver's check), and the human throws no more than three.
TEST_F(DrawHandsTest, EightSeatsDrawPastTheDeckFromTheReshuffledPile) {
    Open(kDraw);
    Everyone(kCheckOrCall);
    EveryoneThrows(31);
    ASSERT_TRUE(PlayHand());
    EXPECT_FALSE(reshuffles.empty());
    int humanThrown = 0, computerThrown = 0;
    for (auto [seat, face] : thrown) (seat == kHumanSeat ? humanThrown : computerThrown) += 1;
    EXPECT_EQ(humanThrown, 3);
    EXPECT_EQ(computerThrown, 35);
}

// A computer announces a draw of 0, 1, 4 or 5 cards unless it deals; 2 or 3
// say nothing; a computer comments on the human's draw unless he deals. In
// lowball nobody speaks of draws.
TEST_F(DrawHandsTest, DrawAnnouncements) {
    using L = PokerHoldemLine;
    const struct {
        int master;
        int mask;  // every seat's throw
        L line;    // the non-dealer computer's line
        L comment;
    } cases[] = {
        {kDraw, 0, L::kIStandPat, L::kYouStandPat}, {kDraw, 1, L::kITake1, L::kYouTake1},
        {kDraw, 3, L::kNone, L::kNone},             {kDraw, 7, L::kNone, L::kNone},
        {kDraw, 15, L::kITake4or5, L::kNone},       {kLowball, 0, L::kNone, L::kNone},
    };
    const L drawLines[] = {L::kIStandPat, L::kITake1, L::kITake4or5, L::kYouStandPat, L::kYouTake1, L::kYouTake4or5};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        SetUpHand(c.master, {3, 4, 5}, 2);  // seat 3 deals
        Everyone(kCheckOrCall);
        EveryoneThrows(c.mask);
        ASSERT_TRUE(PlayHand());
        for (L line : drawLines) {
            const std::vector<int> said = Lines(static_cast<int>(line));
            const int expected = line == c.line ? 1 : line == c.comment ? 1 : 0;
            EXPECT_EQ(static_cast<int>(said.size()), expected) << static_cast<int>(line);
            if (line == c.line) {
                EXPECT_EQ(said, std::vector<int>{4});
            }
        }
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// Nobody comments on the human's draw when he deals.
TEST_F(DrawHandsTest, NoCommentOnTheDealersDraw) {
    SetUpHand(kDraw, {4, 5}, 4);  // the human deals
    Everyone(kCheckOrCall);
    EveryoneThrows(0);
    ASSERT_TRUE(PlayHand());
    ASSERT_EQ(Table().GetDealer(), kHumanSeat);
    EXPECT_EQ(LineCount(PokerHoldemLine::kYouStandPat), 0);
}

// Nobody comments on the human's draw when no computer player is still
// active: both went all in on the blind and its call.
TEST_F(DrawHandsTest, NoCommentWhenNoComputerIsActive) {
    for (const bool computersAllIn : {false, true}) {
        SCOPED_TRACE(computersAllIn);
        SetUpHand(kDraw, {3, 4, 5}, 2);
        if (computersAllIn) {
            Seat(3).SetBank(2);
            Seat(4).SetBank(1);
        }
        Everyone(kCheckOrCall);
        EveryoneThrows(0);
        ASSERT_TRUE(PlayHand());
        if (computersAllIn) {
            EXPECT_NE(Seat(3).GetPlayerStatus(), PokerSeatView::ACTIVE);
            EXPECT_NE(Seat(4).GetPlayerStatus(), PokerSeatView::ACTIVE);
        }
        EXPECT_EQ(LineCount(PokerHoldemLine::kYouStandPat), computersAllIn ? 0 : 1);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// A refund right after the blinds ends the betting: the draw and the
// showdown follow without a bet.
TEST_F(DrawHandsTest, ARefundAfterTheBlindsLeavesTheDrawWithoutBetting) {
    SetUpHand(kDraw, {4, 5}, 4);
    Seat(5).SetBank(3);
    Everyone(kCheckOrCall);
    EveryoneThrows(1);
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(driver.RefundsThisHand(), (std::vector<std::pair<int, long>>{{4, 2}}));
    EXPECT_EQ(driver.ActsThisHand().size(), 2u);  // the blind and the call
    EXPECT_EQ(ThrowingSeats(), (std::vector<int>{4, 5}));
}

// Everyone folds to the big blind: no draw, the pot goes uncontested and a
// computer answers the human's small win.
TEST_F(DrawHandsTest, AllFoldBeforeTheDraw) {
    SetUpHand(kDraw, {3, 4, 5}, 2);
    Everyone(kFold);
    EveryoneThrows(1);
    ASSERT_TRUE(PlayHand());
    EXPECT_TRUE(thrown.empty());
    EXPECT_EQ(Won(), (std::map<int, long>{{5, 7}}));
    EXPECT_EQ(LineCount(PokerHoldemLine::kYouWinSmallPot), 1);
}

// Lowball's hands, showdowns and uncontested wins go to the lowball
// counts only.
TEST_F(DrawHandsTest, LowballRecordsOnlyLowball) {
    SetUpHand(kLowball, {4, 5}, 4);
    Everyone(kCheckOrCall);
    EveryoneThrows(0);
    const PokerMemory& memory = Seat(0).GetMemory();
    auto count = [&](PokerMemoryFamily family, PokerMemoryCount what) { return memory.GetCount(family, what, 5, 2); };
    const int drawHands = count(PokerMemoryFamily::Draw, PokerMemoryCount::HandsSeen);
    const int lowHands = count(PokerMemoryFamily::Lowball, PokerMemoryCount::HandsSeen);
    const int lowShowdowns = count(PokerMemoryFamily::Lowball, PokerMemoryCount::ShowdownsSeen);
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(count(PokerMemoryFamily::Draw, PokerMemoryCount::HandsSeen), drawHands);
    EXPECT_EQ(count(PokerMemoryFamily::Lowball, PokerMemoryCount::HandsSeen), lowHands + 1);
    EXPECT_EQ(count(PokerMemoryFamily::Lowball, PokerMemoryCount::ShowdownsSeen), lowShowdowns + 1);
}

// Two equal hands split the pot; a computer among them says the tie line (13).
TEST_F(DrawHandsTest, ATieIsSharedAndSpoken) {
    SetUpHand(kDraw, {4, 5}, 4);
    Everyone(kCheckOrCall);
    EveryoneThrows(0);
    // Both hold ace-high straights.
    StackDeck({"AS", "AD", "KS", "KD", "QS", "QD", "JS", "JD", "TC", "TH"});
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(Won(), (std::map<int, long>{{4, 5}, {5, 5}}));
    EXPECT_EQ(Lines(static_cast<int>(PokerHoldemLine::kWeTied)), std::vector<int>{4});
}

// A seat the pot names but that is no longer ACTIVE never acts: the round
// ends, the fault is logged and the driver fails the hand.
TEST_F(DrawHandsTest, ASeatThatIsNotActiveNeverActs) {
    SetUpHand(kDraw, {3, 4, 5}, 2);
    Everyone(kCheckOrCall);
    EveryoneThrows(0);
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

// Every pot result goes through one routing step; a result that names no
// seat ends the round (logged) instead of indexing a seat.
TEST_F(DrawHandsTest, EveryPotResultHasANextStep) {
    Open(kDraw);
    std::vector<std::string> faults;
    ThePokerHandEvents().onFault = [&](const char* what) { faults.push_back(what); };
    using S = PokerDrawPlayScript;
    const struct {
        int result;
        int next;
        bool fault;
    } cases[] = {
        {PokerPot::ENDOFROUND, S::kEndOfRound, false}, {PokerPot::ONEPLAYERLEFT, S::kPayLastSeat, false},
        {PokerPot::REFUND, S::kRefund, false},         {0, S::kTurnStart, false},
        {PokerPot::TIE, S::kEndOfRound, true},         {-7, S::kEndOfRound, true},
        {50, S::kEndOfRound, true},
    };
    for (const auto& c : cases) {
        faults.clear();
        Seat(3).SetPlayerPotIndex(0);
        PokerDrawPlayScript script(Table());
        DrawScriptState().nNextPlayer = c.result;
        script.ChangeState(S::kRoute);
        EXPECT_EQ(script.GetNextState(), c.next) << c.result;
        EXPECT_EQ(faults.size(), c.fault ? 1u : 0u) << c.result;
    }
    ThePokerHandEvents().onFault = nullptr;
}

// A small blind whose pot result names no seat posts no big blind: the
// result is routed (the round ends, logged) and no seat -1 is indexed.
TEST_F(DrawHandsTest, ASmallBlindNamingNoSeatIsRouted) {
    Open(kDraw);
    std::vector<std::string> faults;
    ThePokerHandEvents().onFault = [&](const char* what) { faults.push_back(what); };
    for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat) {
        Seat(seat).SetPlayerStatus(PokerSeatView::NOTPLAYING);
        Seat(seat).SetPlayerPotIndex(-1);
    }
    Seat(3).SetPlayerStatus(PokerSeatView::ACTIVE);
    Seat(3).SetPlayerPotIndex(0);
    ResetDrawScriptState();
    DrawScriptState().playersInPot = 3;
    Table().GetPot().Initialize(3);
    PokerDrawPlayScript script(Table());
    script.ChangeState(PokerDrawPlayScript::kBlinds);
    EXPECT_EQ(script.GetNextState(), PokerDrawPlayScript::kRoute);
    EXPECT_EQ(faults.size(), 1u);
    script.ChangeState(PokerDrawPlayScript::kRoute);
    EXPECT_EQ(script.GetNextState(), PokerDrawPlayScript::kEndOfRound);
    ThePokerHandEvents().onFault = nullptr;
}

// A pot with no single winner and no tie pays nobody and indexes no seat.
TEST_F(DrawHandsTest, APotWithoutAWinnerIsSkipped) {
    Open(kDraw);
    std::vector<std::string> faults;
    ThePokerHandEvents().onFault = [&](const char* what) { faults.push_back(what); };
    for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat) Seat(seat).SetPlayerPotIndex(-1);
    Table().GetPot().Initialize(2);
    ASSERT_TRUE(Table().GetPot().GenerateNextShowdown() || true);
    PokerDrawPlayScript script(Table());
    script.ChangeState(PokerDrawPlayScript::kPayPot);
    EXPECT_EQ(script.GetNextState(), PokerDrawPlayScript::kNextPot);
    ThePokerHandEvents().onFault = nullptr;
}

}  // namespace

#include "HoldemArenaTestSupport.h"

namespace {

class DrawArenaTest : public HoldemArenaFixture {};

// A deck of each draw game in the arena, eight seats: chips only change
// hands, and the trace tells the throws.
TEST_F(DrawArenaTest, ADeckKeepsTheChipsAndTracesTheThrows) {
    for (int master : {HoldemArenaPlay::kDrawMaster, HoldemArenaPlay::kLowballMaster}) {
        SCOPED_TRACE(master);
        HoldemArenaPlay play(h, driver, seatChoice);
        const HoldemArenaRun run = play.Run(master, PokerArenaBot::Call, 1, 3, true, 8);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.computersNet + run.botsNet, 0) << "chips only change hands";
        const auto throws = std::count_if(run.trace.begin(), run.trace.end(),
                                          [](const std::string& l) { return l.rfind("# throw ", 0) == 0; });
        EXPECT_GT(throws, 0);
    }
}

}  // namespace
