// The stud round flow on a recording stage: the order of its steps and
// lines, the computer seats' pauses, the human's dialogs, practice advice,
// hint and tutorial, and the comments after a seat's settlement and at a
// tournament's end.

#include <gtest/gtest.h>

#include <algorithm>

#include "StudTestSupport.h"
#include "StudToyGame.h"

namespace {

class StudGameTest : public ::testing::Test {
protected:
    StudGameTest() : seats(StudToySpec()), table(StudToySpec()) {}
    void SetUp() override {
        seats.Install(3);
        kim = &seats.Seat(0, 500);
        for (int s = 1; s < 4; ++s) seats.Seat(s, 500, PLAYER_AI);
        state = std::make_unique<StudToyState>(table);
        state->log = &stage.log;
        seats.seam.state = state.get();
        state->Init();
        game = std::make_unique<StudToyGame>(*state, stage);
        driver = std::make_unique<StudFlowDriver>(*game, *state, stage);
        driver->humanBets = [this](int seat) { seats.Stake(*state, seat, 1, 10); };
        // Seat s's first card ranks 3 + s; the dealer's 5: seats 3 win, 2 pushes.
        driver->deal = [this] {
            for (int seat; (seat = state->GetNextPlayerToBeDealtACard()) != -1;)
                for (int i = 0; i < 3; ++i)
                    state->AddCard(seat, MakeCard(seat == kStudDealerSeat ? 5 : 3 + seat, SUIT_CLUBS + i));
        };
        game->StartGame(0);
    }
    void TearDown() override {
        driver.reset();
        game.reset();
        seats.seam.state = nullptr;
        state.reset();
        seats.Uninstall();
    }
    // Index of the first log line equal to `line` at or after `from`; -1 none.
    int Find(const std::string& line, int from = 0) const {
        const auto it = std::find(stage.log.begin() + from, stage.log.end(), line);
        return it == stage.log.end() ? -1 : static_cast<int>(it - stage.log.begin());
    }

    StudSeatsBase seats;
    NullStudTable table;
    StudRecordingStage stage;
    CasinoPlayer* kim = nullptr;
    std::unique_ptr<StudToyState> state;
    std::unique_ptr<StudToyGame> game;
    std::unique_ptr<StudFlowDriver> driver;
};

}  // namespace

TEST_F(StudGameTest, ARoundRunsItsStepsInTheirOrders) {
    ASSERT_TRUE(driver->RunRound());
    // Computer seats bet after a pause each, in the betting order.
    EXPECT_EQ(game->bettors, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(stage.Count("pause 20"), 6);  // three bets, three decisions
    const int opening = Find("dealer 100 -1");
    const int betting = Find("finished betting dialog");
    const int closed = Find("dealer 200 -1");
    const int deal = Find("deal");
    const int firstDecision = Find("say 2 2094");
    const int human = Find("action dialog");
    const int reveal = Find("dealer 300 -1");
    const int settle3 = Find("payout 3");
    EXPECT_TRUE(opening == 0 && opening < betting && betting < closed && closed < deal);
    EXPECT_TRUE(deal < firstDecision && firstDecision < human && human < Find("say 1 2094") &&
                Find("say 1 2094") < Find("say 3 2094") && Find("say 3 2094") < reveal);
    EXPECT_EQ(Find("human line 1"), human + 1);
    // Settlement runs the other way: 3, 1, 0, 2.
    EXPECT_TRUE(reveal < settle3 && settle3 < Find("payout 1") && Find("payout 1") < Find("payout 0") &&
                Find("payout 0") < Find("payout 2"));
    // Seat 0's first card is a 3 against the dealer's 5: ante and play lost.
    EXPECT_EQ(kim->GetBankDollars(), 480);
    EXPECT_EQ(state->GetPlayer(3)->GetBankDollars(), 520);
    EXPECT_EQ(state->GetPlayer(2)->GetBankDollars(), 500);
    EXPECT_TRUE(state->IsHandFaceUp(kStudDealerSeat));
    // The last bets were saved when betting closed.
    EXPECT_EQ(state->GetLastBet(0, 1), (Money{10, 0}));
}

TEST_F(StudGameTest, ASeatWithoutTheDecisionBetNeverDecides) {
    driver->humanBets = [this](int seat) { seats.Stake(*state, seat, 2, 10); };
    ASSERT_TRUE(driver->RunRound());
    EXPECT_EQ(Find("action dialog"), -1);
    EXPECT_NE(Find("payout 0"), -1);
}

TEST_F(StudGameTest, EveryoneFoldingStillRevealsTheDealer) {
    game->computerChoice = 0;
    driver->humanChooses = [](int) { return 0; };
    ASSERT_TRUE(driver->RunRound());
    EXPECT_NE(Find("dealer 300 -1"), -1);
    EXPECT_EQ(Find("payout 0"), -1);  // folded seats were settled by their fold
    EXPECT_EQ(kim->GetBankDollars(), 490);
    EXPECT_EQ(stage.Count("say 1 2051"), 1);
}

TEST_F(StudGameTest, TheAnnouncementComesBeforeTheSeatsSettlement) {
    game->announceSeat = 1;
    ASSERT_TRUE(driver->RunRound());
    const int announce = Find("dealer 400 -1");
    ASSERT_NE(announce, -1);
    EXPECT_LT(Find("payout 3"), announce);
    EXPECT_EQ(Find("payout 1"), announce + 1);
    EXPECT_EQ(stage.Count("dealer 400 -1"), 1);
}

TEST_F(StudGameTest, PracticeAdviceHoldsBackTheFirstChoiceAgainstIt) {
    stage.practice = true;
    game->advice = 1;
    driver->humanChooses = [](int) { return 0; };
    ASSERT_TRUE(driver->RunRound());
    const int shown = Find("strategy");
    ASSERT_NE(shown, -1);
    EXPECT_EQ(stage.lastStrategy, "advice 1");
    EXPECT_EQ(Find("human line 0"), shown + 1);
    EXPECT_EQ(stage.Count("strategy"), 1);
    EXPECT_TRUE(state->IsFolded(0));
    EXPECT_EQ(state->practiceSuggestionShown, 0);
}

TEST_F(StudGameTest, ADecisionIsTakenOnceAndOnlyWithTheDialogShown) {
    EXPECT_FALSE(game->HumanChooses(1));  // no dialog
    stage.actionDialog = true;
    state->SetCurPlayerIndex(0, false);
    EXPECT_FALSE(game->HumanChooses(2));  // no such choice
    EXPECT_TRUE(game->HumanChooses(1));
    EXPECT_FALSE(stage.actionDialog);
    seats.Stake(*state, 0, 1, 10);
    state->SetCurPlayerIndex(0, false);
    EXPECT_TRUE(game->DoAction(0, 1));
    EXPECT_FALSE(game->DoAction(0, 1));
    EXPECT_EQ(state->GetStake(0, 0), (Money{10, 0}));
    EXPECT_FALSE(state->IsHandFaceUp(0));
}

TEST_F(StudGameTest, TutorialPagesStrategyAndHint) {
    stage.tutorial = true;
    driver->humanChooses = [this](int) {
        game->DoHint();
        return 1;
    };
    ASSERT_TRUE(driver->RunRound());
    EXPECT_NE(Find("tutorial page 0"), -1);
    EXPECT_LT(Find("tutorial page 1"), Find("action dialog"));
    EXPECT_EQ(stage.lastTutorialText, "hand of seat 0");
    EXPECT_EQ(Find("hint 1"), Find("action dialog") + 1);
    // No hint in a tournament, nor without the dialog.
    seats.seam.inTournament = true;
    stage.actionDialog = true;
    game->DoHint();
    seats.seam.inTournament = false;
    stage.actionDialog = false;
    game->DoHint();
    EXPECT_EQ(stage.Count("hint 1"), 1);
}

TEST_F(StudGameTest, SeatsBelowTheMinimum) {
    kim->SetBank(Money{3, 0});
    state->GetPlayer(2)->SetBank(Money{4, 0});
    ASSERT_FALSE(driver->RunRound(6));
    EXPECT_NE(Find("new computer 2"), -1);
    // The new character (here the same player) brings a bank; the human is asked.
    state->GetPlayer(2)->SetBank(Money{500, 0});
    ASSERT_FALSE(driver->RunRound(40));
    EXPECT_NE(Find("out of money 0"), -1);
    EXPECT_EQ(Find("deal"), -1);  // betting waits for the human's choice
    state->GetPlayer(2)->SetBank(Money{4, 0});

    // In a tournament both sit out, and the round goes on at once.
    seats.seam.inTournament = true;
    stage.log.clear();
    game->StartGame(0);
    ASSERT_TRUE(driver->RunRound());
    EXPECT_EQ(Find("out of money 0"), -1);
    EXPECT_EQ(Find("new computer 2"), -1);
    EXPECT_EQ(state->GetPlayer(0)->bSitsOut, 1);
    EXPECT_EQ(state->GetPlayer(2)->bSitsOut, 1);
    EXPECT_EQ(Find("payout 0"), -1);
}

TEST_F(StudGameTest, SilentDealerAndNoCharactersStillGoOn) {
    state->SetShouldUseDealerVoice(false);
    stage.numAIs = 0;
    const int cuesBefore = stage.cues;
    ASSERT_TRUE(driver->RunRound());
    for (const auto& line : stage.log) {
        EXPECT_NE(line.rfind("dealer", 0), 0u) << line;
        EXPECT_NE(line.rfind("say", 0), 0u) << line;
    }
    EXPECT_GT(stage.cues, cuesBefore);
}

TEST_F(StudGameTest, StartingLaterWaitsForTheRoomScript) {
    game->flags[kStudOpeningDone] = 1;
    game->StartGame(50);
    EXPECT_EQ(stage.log.back(), "start after 50");
    EXPECT_EQ(game->flags[kStudOpeningDone], 0);
}

TEST_F(StudGameTest, TheResultComment) {
    CasinoPlayer* comp = state->GetPlayer(1);
    struct Case {
        int seat, streak;
        int netDollars;
        bool comeback;
        int situation;  // -1: nothing said
        int speaker;
    };
    const Case cases[] = {
        {1, 0, -10, true, GENERIC_MY_FINALLY, 1},
        {0, 0, 20, true, GENERIC_YOUR_FINALLY, -1},
        {1, 0, -10, false, GENERIC_NEGATIVE_SAD, 1},
        {0, 0, -10, false, GENERIC_BAD_FOR_YOU, -1},
        {1, 1, 10, false, GENERIC_POSITIVE_HAPPY, 1},
        {0, 1, 10, false, GENERIC_GOOD_FOR_YOU, -1},
        {0, 0, 0, false, -1, 0},
    };
    for (const Case& c : cases) {
        CasinoPlayer* p = c.seat == 0 ? kim : comp;
        p->streak = c.streak;
        p->SetLastNet(Money{c.netDollars, 0});
        state->comeback[c.seat] = c.comeback;
        ChosenLineInfo line;
        const bool said = game->ChooseResultLine(c.seat, line);
        EXPECT_EQ(said, c.situation != -1) << c.situation;
        if (!said) continue;
        EXPECT_EQ(static_cast<int>(line.situation), c.situation);
        EXPECT_EQ(line.seat, c.speaker);
    }
    // A long streak is spoken of half the time.
    comp->streak = 5;
    comp->SetLastNet(Money{10, 0});
    state->comeback[1] = 0;
    int streakLines = 0, plain = 0;
    for (int i = 0; i < 40; ++i) {
        ChosenLineInfo line;
        ASSERT_TRUE(game->ChooseResultLine(1, line));
        streakLines += line.situation == GENERIC_MY_WINNING_STREAK;
        plain += line.situation == GENERIC_POSITIVE_HAPPY;
    }
    EXPECT_EQ(streakLines + plain, 40);
    EXPECT_GT(streakLines, 0);
    EXPECT_GT(plain, 0);
}

TEST_F(StudGameTest, TheTournamentComment) {
    ChosenLineInfo line;
    stage.tournamentOver = true;
    stage.leader = 0;
    ASSERT_TRUE(game->ChooseTournamentLine(line));
    EXPECT_EQ(line.situation, GENERIC_YOU_WON_TOURNAMENT);
    EXPECT_EQ(line.seat, kStudSpeakerRandom);
    stage.leader = 2;
    ASSERT_TRUE(game->ChooseTournamentLine(line));
    EXPECT_EQ(line.situation, GENERIC_I_WON_TOURNAMENT);
    EXPECT_EQ(line.seat, 2);
    // A shared top bank: the last place speaks, or nothing.
    stage.tournamentOver = false;
    stage.leader = -1;
    stage.lastPlace = 3;
    ASSERT_TRUE(game->ChooseTournamentLine(line));
    EXPECT_EQ(line.situation, GENERIC_I_AM_BEHIND_IN_TOURNAMENT);
    EXPECT_EQ(line.seat, 3);
    stage.lastPlace = -1;
    EXPECT_FALSE(game->ChooseTournamentLine(line));

    // At the end of a tournament round the line comes once, then the dialog.
    seats.seam.inTournament = true;
    stage.lastPlace = 0;
    ASSERT_TRUE(driver->RunRound());
    EXPECT_EQ(stage.Count("say 1 " + std::to_string(GENERIC_YOU_ARE_BEHIND_IN_TOURNAMENT)) +
                  stage.Count("say 2 " + std::to_string(GENERIC_YOU_ARE_BEHIND_IN_TOURNAMENT)) +
                  stage.Count("say 3 " + std::to_string(GENERIC_YOU_ARE_BEHIND_IN_TOURNAMENT)),
              0);  // no random character is offered: nothing said
    EXPECT_EQ(game->flags[kStudTournamentLineDone], 1);
}
