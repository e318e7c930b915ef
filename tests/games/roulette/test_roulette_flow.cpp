// Whole rounds through the sequencer: order of steps, settling, streaks,
// speech, tournaments and the money that never leaks.

#include <gtest/gtest.h>

#include <algorithm>

#include "RouletteFlowSupport.h"

namespace {
int RCount(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}
}  // namespace

TEST_F(RouletteFlowFixture, ARoundCallsClosesSpinsCallsSettlesAndRakes) {
    Seat(0, RM(1000));
    stage().human = [this](int seat) { Stake(seat, 17, RM(10)); };
    table.winningNumberOverride = 17;
    Start();
    ASSERT_TRUE(PlayRounds(1));
    // The forced pocket: no spin, the number called at once.
    EXPECT_EQ(stage().croupierLines, (std::vector<int>{kRouletteCallBetsLine, RouletteNumberLine(17)}));
    EXPECT_EQ(state->GetPlayer(0)->GetBank(), RM(1350));
    EXPECT_EQ(state->GetPlayer(0)->lastNet, RM(350));
    EXPECT_EQ(RCount(stage().events, "plaque 0"), 1);
    EXPECT_EQ(stage().rakes, 1);
    EXPECT_TRUE(stage().continueDialog);
}

TEST_F(RouletteFlowFixture, ASpunRoundEndsOnTheStopCelsPocket) {
    Seat(0, RM(1000));
    stage().human = [this](int seat) { Stake(seat, 153, RM(10)); };
    Start();
    ASSERT_TRUE(PlayRounds(3));
    ASSERT_EQ(stage().stopCels.size(), 3u);
    EXPECT_EQ(state->GetHistory(0), RoulettePocketOfCel(stage().stopCels[2]));
    EXPECT_EQ(state->GetHistory(2), RoulettePocketOfCel(stage().stopCels[0]));
    EXPECT_EQ(RCount(stage().events, "no more bets"), 3);
}

TEST_F(RouletteFlowFixture, EverySeatSittingOutStillSpinsAndSkipsTheRake) {
    Seat(0, RM(1000));
    stage().human = [](int) {};
    Start();
    ASSERT_TRUE(PlayRounds(1));
    EXPECT_EQ(RCount(stage().events, "spin"), 1);
    EXPECT_EQ(stage().rakes, 0);
    EXPECT_EQ(stage().croupierLines.size(), 2u);
    // Sitting out cleared the seat's last bets.
    EXPECT_FALSE(state->CanPlaceLastBets(0));
}

TEST_F(RouletteFlowFixture, AttractModeSeatsNoHumanAndShowsNoContinue) {
    Seat(0, RM(1000));
    Seat(1, RM(1000), PLAYER_AI, VINCENT);
    int humanTurns = 0;
    stage().human = [&](int) { ++humanTurns; };
    stage().attract = true;
    Start();
    ASSERT_TRUE(PlayRounds(2));
    EXPECT_EQ(humanTurns, 0);
    EXPECT_FALSE(stage().continueDialog);
}

TEST_F(RouletteFlowFixture, StreaksFollowTheSignOfTheNet) {
    CasinoPlayer& p = Seat(0, RM(1000));
    struct Case {
        int pocket, bet, streakBefore, streakAfter;
    };
    // Red wins on 1, loses on 2; a $10 split and a $10 straight on 0 net zero...
    const Case cases[] = {{1, 153, -2, 1}, {1, 153, 3, 4}, {2, 153, 2, -1}, {2, 153, -1, -2}};
    for (const Case& c : cases) {
        state->ResetForNewGame();
        p.streak = c.streakBefore;
        Stake(0, c.bet, RM(10));
        state->SetWinningNumber(c.pocket);
        game->CheckBets(0);
        EXPECT_EQ(p.streak, c.streakAfter) << c.pocket << " " << c.streakBefore;
        EXPECT_TRUE(p.bFinishedThisGame);
    }
    // Red and black on 0 both lose; red and black on 1 net zero.
    state->ResetForNewGame();
    p.streak = 2;
    Stake(0, 153, RM(10));
    Stake(0, 154, RM(10));
    state->SetWinningNumber(1);
    game->CheckBets(0);
    EXPECT_EQ(p.lastNet, RM(0));
    EXPECT_EQ(p.streak, 2);
}

TEST_F(RouletteFlowFixture, ABankResetClearsTheSeatsStatisticsAndLastNet) {
    CasinoPlayer& p = Seat(0, RM(5000));
    p.net = RM(777);
    p.SetLastNet(RM(120));
    game->SeatBankWasReset(0);
    EXPECT_EQ(p.lastNet, RM(0));
    EXPECT_EQ(p.net, RM(0));
}

TEST_F(RouletteFlowFixture, AComputerThatCannotBetTheMinimumIsReplacedOrSitsOut) {
    Seat(0, RM(1000));
    Seat(2, RM(3), PLAYER_AI, VINCENT);
    stage().human = [this](int seat) { Stake(seat, 1, RM(5)); };
    Start();
    ASSERT_TRUE(PlayRounds(1));
    EXPECT_EQ(stage().fills, 1);
    // The newcomer bet in the same round.
    EXPECT_TRUE(state->GetPlayer(2)->bFinishedThisGame);
    state->GetPlayer(2)->SetBank(RM(3));

    seam.inTournament = true;
    stage().fills = 0;
    stage().continueDialog = false;
    state->ResetForNewGame();
    Start();
    ASSERT_TRUE(PlayRounds(1));
    EXPECT_EQ(stage().fills, 0);
}

TEST_F(RouletteFlowFixture, ABrokeHumanIsOfferedMoneyOrSitsOutInATournament) {
    Seat(0, RM(2));
    Start();
    ASSERT_TRUE(PlayRounds(1));
    EXPECT_EQ(stage().outOfMoney, 1);
    seam.inTournament = true;
    Start();
    ASSERT_TRUE(PlayRounds(1));
    EXPECT_EQ(stage().outOfMoney, 1);
    EXPECT_TRUE(state->GetPlayer(0)->bSitsOut);
}

TEST_F(RouletteFlowFixture, ATenRoundTournamentRemarksOnItsWinnerAndStops) {
    seam.inTournament = true;
    Seat(0, RM(1000));
    for (int s = 1; s < 4; ++s) Seat(s, RM(1000), PLAYER_AI, static_cast<CIDEnum>(VINCENT + s));
    stage().leader = 2;
    stage().human = [this](int seat) { Stake(seat, 152, RM(10)); };
    Start();
    for (int i = 0; i < 200000 && stage().cued; ++i) {
        stage().cued = false;
        game->Tick();
    }
    EXPECT_EQ(RCount(stage().events, "advance"), 10);
    EXPECT_EQ(RCount(stage().events, "spin"), 10);
    // The last round's remark: the computer leader on its own win.
    bool won = false;
    for (const ChosenLineInfo& l : stage().lines)
        won = won || (l.seat == 2 && l.situation == GENERIC_I_WON_TOURNAMENT);
    EXPECT_TRUE(won);
}

TEST_F(RouletteFlowFixture, ResultRemarksByTheirRows) {
    CasinoPlayer& h = Seat(0, RM(1000));
    CasinoPlayer& c = Seat(1, RM(1000), PLAYER_AI, VINCENT);
    struct Case {
        int humanNet, computerNet, computerStreak;
        int seat;
        SituationNumber situation;
    };
    // $5 table: 10m is $50, 5m $25.
    const Case cases[] = {
        {60, 0, 0, -1, GENERIC_VERY_GOOD_FOR_YOU},
        {0, 60, 0, 1, GENERIC_POSITIVE_ELATION},
        {30, 0, 0, -1, GENERIC_GOOD_FOR_YOU},
        {0, -60, 0, 1, GENERIC_NEGATIVE_DESPAIR},
        {-60, 0, 0, -1, GENERIC_VERY_BAD_FOR_YOU},
        {-30, 60, 0, 1, GENERIC_POSITIVE_ELATION},
        {0, -30, 0, -1, GENERIC_NEGATIVE_SAD},
        {0, 10, 4, -1, GENERIC_MY_WINNING_STREAK},
        {0, -10, -4, -1, GENERIC_MY_LOSING_STREAK},
    };
    for (const Case& k : cases) {
        h.SetLastNet(RM(k.humanNet));
        c.SetLastNet(RM(k.computerNet));
        c.streak = k.computerStreak;
        ChosenLineInfo info;
        ASSERT_TRUE(game->ChooseLine(kRouletteEventResults, info)) << k.humanNet << " " << k.computerNet;
        EXPECT_EQ(info.seat, k.seat) << k.humanNet << " " << k.computerNet;
        EXPECT_EQ(info.situation, k.situation) << k.humanNet << " " << k.computerNet;
    }
    h.SetLastNet(RM(10));
    c.SetLastNet(RM(-10));
    c.streak = -1;
    ChosenLineInfo none;
    EXPECT_FALSE(game->ChooseLine(kRouletteEventResults, none));
}

TEST_F(RouletteFlowFixture, BetLinesComeFromTheComputersFlags) {
    Seat(0, RM(1000));
    Seat(1, RM(1000), PLAYER_AI, VINCENT);
    EXPECT_EQ(game->GetRandomBetLine(1), -1);
    state->betLines[1][2].flag = true;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(game->GetRandomBetLine(1), ROULETTE_I_BET_EVEN);
    state->betLines[1][0].flag = true;
    bool red = false, even = false;
    for (int i = 0; i < 50; ++i) {
        const int line = game->GetRandomBetLine(1);
        red = red || line == ROULETTE_I_BET_RED;
        even = even || line == ROULETTE_I_BET_EVEN;
    }
    EXPECT_TRUE(red && even);
    // Never for a human or the croupier.
    state->betLines[0][0].flag = true;
    EXPECT_EQ(game->GetRandomBetLine(0), -1);
    EXPECT_EQ(game->GetRandomBetLine(4), -1);
}

TEST_F(RouletteFlowFixture, CroupierEventsByTheirRows) {
    Seat(0, RM(1000));
    struct Case {
        int pocket, line;
    };
    const Case cases[] = {{0, 50072}, {37, 50073}, {1, 50000}, {17, 50032}, {36, 50070}};
    for (const Case& c : cases) {
        stage().croupierLines.clear();
        state->SetWinningNumber(c.pocket);
        state->lineEvent = kRouletteEventNumber;
        state->lineSeat = kRouletteCroupier;
        game->HandleLineEvent();
        EXPECT_EQ(stage().croupierLines, std::vector<int>{c.line}) << c.pocket;
        EXPECT_EQ(state->lineEvent, -1);
    }
    stage().croupierLines.clear();
    state->lineEvent = kRouletteEventCallBets;
    game->HandleLineEvent();
    EXPECT_EQ(stage().croupierLines, std::vector<int>{50100});
    // Closing: the line only with animations, then the gesture.
    stage().croupierLines.clear();
    state->lineEvent = kRouletteEventCloseBets;
    game->HandleLineEvent();
    EXPECT_TRUE(stage().croupierLines.empty());
    EXPECT_EQ(stage().events.back(), "no more bets");
}

TEST_F(RouletteFlowFixture, AThousandRoundsKeepEveryDollar) {
    // Banks + stakes on the table - the players' nets stays what the banks
    // held at the start: the house's result is exactly what the seats lost.
    Seat(0, RM(10000000));
    for (int s = 1; s < 4; ++s) Seat(s, RM(10000000), PLAYER_AI, static_cast<CIDEnum>(VINCENT + s));
    int turn = 0;
    stage().human = [&](int seat) {
        const int bets[] = {17, 57, 153, 133, 160};
        Stake(seat, bets[turn % 5], RM(5 + turn % 7));
        ++turn;
    };
    state->SetWantsToShowContinueButton(false);
    auto total = [this] {
        int64_t cents = 0;
        for (int s = 0; s < 4; ++s) {
            CasinoPlayer* p = state->GetPlayer(s);
            cents += p->GetBank().Cents() + state->GetTotalStake(s).Cents() - p->net.Cents();
        }
        return cents;
    };
    const int64_t start = total();
    int checked = 0;
    Start();
    ASSERT_TRUE(PlayRounds(1000, [&] {
        ++checked;
        ASSERT_EQ(total(), start) << "round " << checked;
    }));
    EXPECT_EQ(checked, 1000);
    EXPECT_EQ(stage().fills, 0);
}
