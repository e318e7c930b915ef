// The Royal Match round flow, headless: the side bets right after the deal,
// the two viewing stops, the betting turn's differences, the extra reaction
// line, a tournament's count of games and the table's money over many games.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RoyalMatchFlowSupport.h"

namespace {

Money RmFlowDollars(int d, int c = 0) { return Money{d, c}; }

class RoyalMatchFlowTest : public RoyalMatchFlowFixture {};

// ---- Side bets and the intermission -----------------------------------------------------------

TEST_F(RoyalMatchFlowTest, SideBetsAreSettledOneSeatATickBeforeInsurance) {
    RoyalMatchTestPlayer& left = Human(2);
    RoyalMatchTestPlayer& middle = Human(0);
    RoyalMatchTestPlayer& right = Human(1);
    // Dealt 2, 0, 1, dealer, twice: K♠ Q♠ to seat 2, 10♥ 7♥ to seat 0, an
    // unsuited pair to seat 1 (no side bet), and an ace up for the dealer.
    Stack({RM(13, SUIT_SPADES), RM(10, SUIT_HEARTS), RM(5, SUIT_CLUBS), RM(9, SUIT_DIAMONDS),
           RM(12, SUIT_SPADES), RM(7, SUIT_HEARTS), RM(6, SUIT_DIAMONDS), RM(1, SUIT_CLUBS)});
    Start();
    EXPECT_EQ(stage.finishedBettingDialogs, 1);
    ASSERT_TRUE(HumanBets(RmFlowDollars(10), true));
    ASSERT_TRUE(HumanBets(RmFlowDollars(10), true));
    EXPECT_EQ(stage.finishedBettingDialogs, 3);
    // The last seat's chips go down by hand; the flow is then ticked one step at a time.
    ASSERT_EQ(state->GetCurPlayerIndex(), 1);
    PlaceBets(1, RmFlowDollars(10), false);
    right.bHasBet = 1;
    stage.cued = true;
    for (int guard = 0; guard < 20 && stage.dealScripts == 0 && stage.cued; ++guard) TickOnce();
    ASSERT_EQ(stage.dealScripts, 1);

    std::vector<int> order;
    for (int i = 0; i < kBlackjackSeats; ++i) {
        TickOnce();
        EXPECT_TRUE(stage.cued);
        order.push_back(state->GetCurPlayerIndex());
        int settled = 0;
        for (int s = 0; s < kBlackjackSeats; ++s) settled += state->IsSideBetSettled(s);
        EXPECT_EQ(settled, i + 1);
        // No speech, and the dealer has not offered insurance yet.
        EXPECT_EQ(state->lineToSpeak, kLineNone);
        EXPECT_EQ(game->insuranceCalled, 0);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(state->GetSideBetResult(2), 1);
    EXPECT_EQ(state->GetSideBetResult(0), 1);
    EXPECT_EQ(state->GetSideBetResult(1), -1);
    EXPECT_EQ(state->GetSideBetResult(3), -1);
    // $11 down each; K♠ Q♠ brings $26 back, 10♥ 7♥ $3.50.
    EXPECT_EQ(left.GetBank(), RmFlowDollars(1015));
    EXPECT_EQ(middle.GetBank(), RmFlowDollars(992, 50));
    EXPECT_EQ(right.GetBank(), RmFlowDollars(990));

    // The intermission: nobody current, the dialog up, nothing cued.
    TickOnce();
    EXPECT_FALSE(stage.cued);
    EXPECT_TRUE(stage.viewingOpen);
    EXPECT_EQ(stage.intermissions, 1);
    EXPECT_EQ(state->GetCurPlayerIndex(), -1);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(stage.insuranceDialogs, 0);

    // Its answer resumes the same game: the insurance call, then the question.
    FinishedViewing(false);
    EXPECT_EQ(state->intermission, 1);
    EXPECT_EQ(stage.DealerSaid(kDealerInsurance), 1);
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Insurance);
    EXPECT_EQ(state->GetCurPlayerIndex(), 2);
    EXPECT_EQ(left.GetBank(), RmFlowDollars(1015));
    EXPECT_EQ(stage.dealScripts, 1);
}

TEST_F(RoyalMatchFlowTest, EachGameStopsTwiceWithTheContinueButtonOn) {
    Human(0);
    Computer(1);
    Start();
    for (int g = 1; g <= 3; ++g) {
        SCOPED_TRACE(g);
        int viewingsAtEnd = -1;
        ASSERT_TRUE(PlayGame(RmFlowDollars(10), true, [&] {
            viewingsAtEnd = stage.viewingDialogs;
            // The second stop finds the flag set; its answer clears it.
            EXPECT_EQ(state->intermission, 1);
        }));
        EXPECT_EQ(intermissionStops, g);
        EXPECT_EQ(viewingsAtEnd, 2 * g);
        EXPECT_EQ(stage.continueDialogs, g);
        EXPECT_EQ(stage.dealScripts, g);
        // The next game has begun with the flag clear again.
        EXPECT_EQ(state->intermission, 0);
    }
    EXPECT_TRUE(stage.restarts.empty());
}

TEST_F(RoyalMatchFlowTest, DontAskAgainAtTheIntermissionEndsBothStops) {
    Human(0);
    Start();
    ASSERT_TRUE(PlayGame(RmFlowDollars(10), false, nullptr, /*dontAsk=*/true));
    // The game went on at once and ended without a dialog, on the delay.
    EXPECT_EQ(stage.viewingDialogs, 1);
    EXPECT_EQ(stage.restarts, (std::vector<int>{RecordingRoyalMatchStage::kRoyalMatchFlowContinueTicks}));
    EXPECT_FALSE(state->ShouldShowContinueButton());
    for (int g = 0; g < 3; ++g) ASSERT_TRUE(PlayGame(RmFlowDollars(10), false));
    EXPECT_EQ(state->intermission, 1);
    EXPECT_EQ(stage.intermissions, 1);
    EXPECT_EQ(stage.viewingDialogs, 1);
    EXPECT_EQ(intermissionStops, 1);
    EXPECT_EQ(stage.dealScripts, 4);
    EXPECT_EQ(stage.restarts.size(), 4u);
}

TEST_F(RoyalMatchFlowTest, ContinueButtonSwitchedOffMidGameNeverStalls) {
    Human(0);
    Computer(2);
    ASSERT_EQ(state->intermission, 0);
    Start();
    // The settings turn the button off while the game waits for chips.
    SetContinueButton(false);
    ASSERT_TRUE(PlayGame(RmFlowDollars(10), true));
    EXPECT_EQ(stage.viewingDialogs, 0);
    EXPECT_EQ(intermissionStops, 0);
    EXPECT_EQ(state->intermission, 1);
    EXPECT_EQ(stage.continueDialogs, 1);
    // The flow went on past the side bets to the end and a new game.
    EXPECT_EQ(stage.restarts.size(), 1u);
    ASSERT_TRUE(PlayGame(RmFlowDollars(10), true));
    EXPECT_EQ(stage.continueDialogs, 2);
    EXPECT_EQ(stage.viewingDialogs, 0);
}

// ---- Betting -------------------------------------------------------------------------------------

TEST_F(RoyalMatchFlowTest, OnlyAHumanWhoCanBetTheMinimumGetsTheFinishedBettingDialog) {
    seam.minBet = 5;
    struct Case {
        const char* name;
        int bank;
        int dialogs;
    } cases[] = {{"enough for the minimum", 1000, 1}, {"less than the minimum", 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Human(0, c.bank);
        Start();
        EXPECT_EQ(stage.finishedBettingDialogs, c.dialogs);
        EXPECT_EQ(state->GetCurPlayerIndex(), 0);
    }
}

// Over a thousand games the computers' side bets come about three games in
// ten and are always $1; every seat's bank moves by its net plus the
// dealer's bonuses, which the house pays outside the game's net.
TEST_F(RoyalMatchFlowTest, AThousandComputerGamesKeepTheTablesMoney) {
    for (int s = 1; s < kBlackjackSeats; ++s) Computer(s, 100000);
    int64_t bankAtStart[kBlackjackSeats] = {}, netAtStart[kBlackjackSeats] = {};
    auto net = [&](int s) {
        Money m;
        state->GetPlayer(s)->GetNet(m);
        return m.Cents();
    };
    for (int s = 1; s < kBlackjackSeats; ++s) {
        bankAtStart[s] = state->GetPlayer(s)->GetBank().Cents();
        netAtStart[s] = net(s);
    }
    auto unexplained = [&](int s, int64_t onTable) {
        const int64_t bank = state->GetPlayer(s)->GetBank().Cents();
        return bank + onTable - bankAtStart[s] - (net(s) - netAtStart[s]) -
               int64_t{rmState->bonuses[s]} * kRoyalMatchDealerBonus * 100;
    };
    int seatGames = 0, sideBets = 0, deals = 0;
    stage.onDeal = [&] {
        // Every 25th deal gives the dealer a suited king and queen and each
        // seat suited cards, so bonuses are paid.
        if (deals % 25 == 0)
            Stack({RM(10, SUIT_HEARTS), RM(9, SUIT_CLUBS), RM(8, SUIT_DIAMONDS), RM(13, SUIT_SPADES),
                   RM(7, SUIT_HEARTS), RM(9, SUIT_CLUBS), RM(8, SUIT_DIAMONDS), RM(12, SUIT_SPADES)});
        ++deals;
        for (int s = 1; s < kBlackjackSeats; ++s) {
            const Money side = state->GetSideBet(s).GetBet(s, 0);
            EXPECT_TRUE(side == RmFlowDollars(0) || side == RmFlowDollars(1)) << side.dollars;
            ++seatGames;
            sideBets += side == RmFlowDollars(1);
            EXPECT_EQ(unexplained(s, state->GetTotalBet(s).Cents()), 0) << "seat " << s;
        }
    };
    Start();
    for (int g = 0; g < 1000 && !HasFailure(); ++g) {
        ASSERT_TRUE(PlayGame(RmFlowDollars(10), false, [&] {
            for (int s = 1; s < kBlackjackSeats; ++s) EXPECT_EQ(unexplained(s, 0), 0) << "game " << g << " seat " << s;
        }));
    }
    // Start dealt the first game; each game's end deals the next.
    EXPECT_EQ(deals, 1001);
    EXPECT_EQ(seatGames, 3003);
    EXPECT_NEAR(sideBets / 3003.0, 0.3, 0.04);
    EXPECT_GT(rmState->TotalBonuses(), 5);
    EXPECT_EQ(intermissionStops, 1000);
    EXPECT_GT(stage.shuffleSounds, 5);
    EXPECT_TRUE(stage.replacedSeats.empty());
}

// ---- Tournament --------------------------------------------------------------------------------

TEST_F(RoyalMatchFlowTest, ATournamentCountsEachGameOnce) {
    for (bool continueButton : {true, false}) {
        SCOPED_TRACE(continueButton ? "continue button on" : "continue button off");
        TearDown();
        SetUp();
        seam.inTournament = true;
        SetContinueButton(continueButton);
        state->Init();
        stage.tournamentLength = 25;
        Human(0);
        Computer(1);
        Computer(2);
        Start();
        int games = 0;
        while (!stage.tournamentEnded && games < 40) {
            ASSERT_TRUE(PlayGame(RmFlowDollars(10), false));
            ++games;
        }
        EXPECT_EQ(games, 25);
        EXPECT_EQ(stage.tournamentAdvances, 25);
        EXPECT_EQ(stage.continueDialogs, 25);
        EXPECT_EQ(intermissionStops, continueButton ? 25 : 0);
        seam.inTournament = false;
    }
}

// ---- The reaction to a hit ------------------------------------------------------------------------

TEST_F(RoyalMatchFlowTest, AComputerThatHitsToFiveCardsHearsTheManyHitsLine) {
    struct Case {
        const char* name;
        bool human;
        std::vector<CardValue> cards;
        int deckIndex;  // 0: one deck
        SituationNumber said;  // NO_SITUATION: nothing
    } cases[] = {
        {"computer, five-card 18", false, {RM(2, 0), RM(3, 1), RM(4, 2), RM(2, 3), RM(7, 0)}, 3, BLACKJACK_YOU_HIT_THREE_PLUS_TIMES},
        {"computer, five-card 11", false, {RM(2, 0), RM(3, 1), RM(2, 2), RM(2, 3), RM(2, 0)}, 3, BLACKJACK_YOU_HIT_THREE_PLUS_TIMES},
        {"computer, five cards, one deck", false, {RM(2, 0), RM(3, 1), RM(4, 2), RM(2, 3), RM(7, 0)}, 0, NO_SITUATION},
        {"computer, four-card 18", false, {RM(2, 0), RM(3, 1), RM(6, 2), RM(7, 3)}, 3, NO_SITUATION},
        {"computer, five-card 14 is sad", false, {RM(2, 0), RM(3, 1), RM(4, 2), RM(2, 3), RM(3, 0)}, 3, GENERIC_NEGATIVE_SAD},
        {"human, five-card 18", true, {RM(2, 0), RM(3, 1), RM(4, 2), RM(2, 3), RM(7, 0)}, 3, BLACKJACK_YOU_HIT_THREE_PLUS_TIMES},
    };
    Human(0);
    Computer(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage.characterLines.clear();
        stage.cued = false;
        Options([&](BlackjackOptions& o) { o.deckIndex = static_cast<int8_t>(c.deckIndex); });
        state->ResetForNewGame();
        const int seat = c.human ? 0 : 1;
        for (CardValue card : c.cards) state->AddCard(seat, card, 0);
        state->SetCurPlayerIndex(seat, false);
        state->SetPendingAction(kActionHit);
        state->SetLineAndPlayerToSpeak(kLineReactToAction, c.human ? kSpeakerRandom : seat);
        game->HandleLineEvent(nullptr);
        EXPECT_TRUE(stage.cued);
        if (c.said == NO_SITUATION) {
            EXPECT_TRUE(stage.characterLines.empty());
            continue;
        }
        ASSERT_EQ(stage.characterLines.size(), 1u);
        EXPECT_EQ(stage.characterLines[0].info.situation, c.said);
        // The computer speaks for itself; a human is spoken to by the computer.
        EXPECT_EQ(stage.characterLines[0].info.seat, 1);
        EXPECT_TRUE(stage.characterLines[0].allowReply);
    }
}

// ---- The last bets again ---------------------------------------------------------------------------

class RmFlowDialogCountingTable : public RoyalMatchTestTable {
public:
    std::vector<std::string> calls;
    void CloseFinishedBettingDialog() override { calls.push_back("close"); }
    void CueScript() override {
        calls.push_back("cue");
        RoyalMatchTestTable::CueScript();
    }
};

TEST_F(RoyalMatchFlowTest, PlacingTheLastBetsClosesTheFinishedBettingDialogThenCues) {
    RmFlowDialogCountingTable counting;
    std::memcpy(counting.royalBlock, table.royalBlock, kRoyalMatchBlockSize);
    game.reset();
    seam.state = nullptr;
    state = std::make_unique<RoyalMatchState>(counting);
    rmState = nullptr;
    counting.state = state.get();
    seam.state = state.get();
    state->Init();
    RoyalMatchTestPlayer& kim = Human(0, 100);
    PlaceBets(0, RmFlowDollars(10), true);
    kim.bHasBet = 1;
    state->SaveLastBets();
    state->ReturnAllBetsToPlayers();
    state->ResetForNewGame();
    kim.bHasBet = 0;
    state->PlaceLastBet(0);
    EXPECT_EQ(state->GetTotalBet(0), RmFlowDollars(11));
    EXPECT_EQ(counting.calls, (std::vector<std::string>{"close", "cue"}));
    seam.state = nullptr;
    counting.state = nullptr;
    state.reset();
}

}  // namespace
