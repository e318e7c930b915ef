// Who says what at a hold'em table: the pot-size codes of a win, the
// computer's line for its action, the after-hand comment and the
// tournament's step, read through the table's view on a fake table with
// scripted random draws.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PokerTestSupport.h"
#include "poker/ai/equity/PokerScenario.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/table/room/FakePokerTable.h"
#include "support/scripted_random.h"

namespace {

using Line = PokerHoldemLine;

// Seats 0-3 of a scenario seen through a fake table: 0 the human.
class HoldemTalkTest : public ::testing::Test {
protected:
    HoldemTalkTest() {
        table.seatCount = 4;
        for (int seat = 0; seat < 4; ++seat) {
            PokerScenarioSeat& s = scenario.Seat(seat);
            s.SetPlayerType(seat == 0 ? PokerSeatView::HUMAN : PokerSeatView::COMPUTER);
            s.SetPlayerStatus(PokerSeatView::ACTIVE);
            table.seats.push_back(&s);
        }
        table.first = 5;
        table.limitSecondMax = 10;
    }
    void Cards(int seat, const char* cards) {
        scenario.Seat(seat).RemoveAllCards();
        const PokerHand hand = pokertest::Hand(cards);
        for (short i = 0; i < hand.GetSize(); ++i) scenario.Seat(seat).AddCard(hand.Cards()[i]);
    }

    PokerScenario scenario{4};
    FakePokerTable table;
};

// A pot above (r + r + 5) x the second limit bet is large; below
// (r' + r' + 3) x the first bet small; the draws come in that order.
TEST_F(HoldemTalkTest, PotSizeCodesFollowTheirThresholds) {
    const struct {
        long chips;
        int players;
        std::vector<std::pair<int, int>> draws;
        int code;
    } cases[] = {
        {71, 4, {{8, 0}, {8, 1}}, kHoldemTalkLargePot},                       // 6 x 10 = 60 < 71
        {60, 4, {{8, 0}, {8, 1}, {1, 0}, {1, 0}}, kHoldemTalkWin},             // not above 60, not below 15
        {14, 4, {{8, 0}, {8, 1}, {1, 0}, {1, 0}}, kHoldemTalkSmallPot},        // below 3 x 5
        {19, 8, {{16, 0}, {16, 0}, {2, 1}, {2, 1}}, kHoldemTalkSmallPot},      // below 5 x 5
        {25, 8, {{16, 0}, {16, 0}, {2, 1}, {2, 1}}, kHoldemTalkNoShowdown},    // otherwise: the caller's code
        // Two players: p / 4 is 0, and random(0) gives 0.
        {10, 2, {{4, 0}, {4, 0}, {0, 0}, {0, 0}}, kHoldemTalkSmallPot},
    };
    for (const auto& c : cases) {
        CheckedScriptedRandom draws;
        for (auto d : c.draws) draws.Expect({d});
        const int otherwise = c.code == kHoldemTalkNoShowdown ? kHoldemTalkNoShowdown : kHoldemTalkWin;
        EXPECT_EQ(HoldemPotSizeTalk(table, c.chips, c.players, otherwise), c.code) << c.chips << " " << c.players;
    }
}

TEST_F(HoldemTalkTest, AComputersActionLine) {
    const struct {
        int talk;
        long pot;
        int widow;
        std::vector<std::pair<int, int>> draws;
        Line line;
    } cases[] = {
        {kHoldemTalkFold, 200, 0, {{8, 3}, {8, 3}}, Line::kIFoldLargePot},  // above (3+3+5) x 10
        {kHoldemTalkFold, 20, 5, {{8, 3}, {8, 3}}, Line::kIFoldLastRound},
        {kHoldemTalkFold, 20, 3, {{8, 3}, {8, 3}}, Line::kIFold},
        {kHoldemTalkCheck, 0, 3, {}, Line::kICheck},
        {kHoldemTalkCall, 0, 5, {}, Line::kICallWithFullWidow},
        {kHoldemTalkCall, 0, 0, {{2, 1}}, Line::kICallToSeeFlop},
        {kHoldemTalkCall, 0, 4, {{2, 1}}, Line::kICallToSeeNextWidowCard},
        {kHoldemTalkCall, 0, 3, {{2, 0}}, Line::kICall},
        {kHoldemTalkBet, 0, 5, {}, Line::kIBetFinalRound},
        {kHoldemTalkBet, 0, 4, {}, Line::kIBet},
        {kHoldemTalkRaise, 0, 5, {}, Line::kIRaiseFinalRound},
        {kHoldemTalkRaise, 0, 0, {}, Line::kIRaise},
        {kHoldemTalkAllIn, 0, 0, {}, Line::kIAmAllIn},
        {0, 0, 0, {}, Line::kNone},
    };
    for (const auto& c : cases) {
        CheckedScriptedRandom draws;
        for (auto d : c.draws) draws.Expect({d});
        EXPECT_EQ(HoldemActionLine(table, c.talk, c.pot, 4, c.widow), c.line) << c.talk << " " << c.widow;
    }
}

// A computer winner's own line; the human's win answered by a loser who
// stayed in, or by any computer when all of them folded.
TEST_F(HoldemTalkTest, AfterHandLines) {
    Cards(0, "As Kd");
    Cards(1, "7c 2d");  // no pair: the runt line is possible
    Cards(2, "9c 9d");
    Cards(3, "Qc Jd");
    const struct {
        const char* name;
        int talk, talker;
        std::vector<int> folded;
        std::vector<std::pair<int, int>> draws;
        PokerHoldemSpoken spoken;
    } cases[] = {
        {"computer wins", kHoldemTalkWin, 2, {}, {}, {2, Line::kIWin}},
        {"computer, large pot", kHoldemTalkLargePot, 2, {}, {}, {2, Line::kIWinLargePot}},
        {"computer, no showdown", kHoldemTalkNoShowdown, 3, {}, {}, {3, Line::kIWinWithoutShowdown}},
        {"computer ties", kHoldemTalkTie, 1, {}, {}, {1, Line::kWeTied}},
        {"computer splits", kHoldemTalkSplit, 1, {}, {}, {1, Line::kWeSplit}},
        {"computer scoops", kHoldemTalkScoop, 1, {}, {}, {1, Line::kIWinItAll}},
        {"no code", kHoldemTalkNone, 1, {}, {}, {}},
        // The human won: loser seat 1 (drawn first of three), commenter drawn second.
        {"loser's runt", kHoldemTalkWin, 0, {}, {{3, 0}, {3, 2}, {2, 0}}, {1, Line::kILostWithRunt}},
        {"loser plain", kHoldemTalkWin, 0, {}, {{3, 0}, {3, 2}, {2, 1}, {3, 0}}, {1, Line::kILost}},
        {"loser congratulates", kHoldemTalkSmallPot, 0, {}, {{3, 1}, {3, 2}, {3, 1}}, {2, Line::kYouWinSmallPot}},
        {"commenter, no showdown", kHoldemTalkNoShowdown, 0, {}, {{3, 1}, {3, 2}}, {3, Line::kYouWinWithoutShowdown}},
        {"loser, scoop", kHoldemTalkScoop, 0, {}, {{3, 1}, {3, 0}}, {2, Line::kYouWinItAll}},
        // Every computer folded: no loser, a random computer comments.
        {"all folded", kHoldemTalkNoShowdown, 0, {1, 2, 3}, {{3, 2}}, {3, Line::kYouWinWithoutShowdown}},
        {"all folded, win", kHoldemTalkWin, 0, {1, 2, 3}, {{3, 0}}, {1, Line::kYouWin}},
    };
    for (const auto& c : cases) {
        for (int seat = 1; seat < 4; ++seat) scenario.Seat(seat).SetPlayerStatus(PokerSeatView::ACTIVE);
        for (int seat : c.folded) scenario.Seat(seat).SetPlayerStatus(PokerSeatView::FOLDED);
        CheckedScriptedRandom draws;
        for (auto d : c.draws) draws.Expect({d});
        int talk = c.talk;
        const PokerHoldemSpoken spoken = HoldemAfterHandLine(table, talk, c.talker);
        EXPECT_EQ(spoken.seat, c.spoken.seat) << c.name;
        EXPECT_EQ(spoken.line, c.spoken.line) << c.name;
    }
}

// With no computer at the table the human's win has nobody to comment.
TEST_F(HoldemTalkTest, NoComputerNoComment) {
    for (int seat = 1; seat < 4; ++seat) scenario.Seat(seat).SetPlayerType(PokerSeatView::EMPTY);
    int talk = kHoldemTalkWin;
    EXPECT_EQ(HoldemAfterHandLine(table, talk, 0).seat, -1);
    EXPECT_EQ(talk, kHoldemTalkNone);
}

// A leading computer claims the lead about half the time; a tie for the
// lead (trail 0) never does.
TEST_F(HoldemTalkTest, TheTournamentLeaderClaimsTheLeadHalfTheTime) {
    table.inTournament = true;
    table.handsLeft = 10;
    Cards(2, "9c 9d");
    const struct {
        long trail;
        int draw;  // random(2); -1: none drawn
        Line line;
    } cases[] = {{-50, 0, Line::kIAmWinningTheTournament}, {-50, 1, Line::kIWin}, {0, -1, Line::kIWin}};
    for (const auto& c : cases) {
        table.trail = c.trail;
        CheckedScriptedRandom draws;
        if (c.draw >= 0) draws.Expect({{2, c.draw}});
        int talk = kHoldemTalkWin;
        EXPECT_EQ(HoldemAfterHandLine(table, talk, 2).line, c.line) << c.trail;
        EXPECT_EQ(talk, c.line == Line::kIAmWinningTheTournament ? kHoldemTalkWinningTournament : kHoldemTalkWin);
    }
}

// The tournament's last word: the winning computer's, or a computer's to
// the human, drawn among the computers only; none without a computer.
TEST_F(HoldemTalkTest, TheTournamentsLastWord) {
    EXPECT_EQ(HoldemTournamentOverLine(table, 2).line, Line::kIWonTournament);
    {
        CheckedScriptedRandom draws{{3, 1}};
        const PokerHoldemSpoken spoken = HoldemTournamentOverLine(table, 0);
        EXPECT_EQ(spoken.seat, 2);
        EXPECT_EQ(spoken.line, Line::kYouWonTournament);
    }
    for (int seat = 1; seat < 4; ++seat) scenario.Seat(seat).SetPlayerType(PokerSeatView::EMPTY);
    EXPECT_EQ(HoldemTournamentOverLine(table, 0).seat, -1);
}

TEST_F(HoldemTalkTest, TheTournamentsWinnerOnceNoHandIsLeft) {
    const struct {
        bool inTournament;
        int handsLeft;
        int banks[4];
        int winner;
    } cases[] = {
        {false, 0, {10, 20, 30, 40}, -1},
        {true, 3, {10, 20, 30, 40}, -1},
        {true, 0, {10, 20, 50, 40}, 2},
        {true, 0, {10, 50, 50, 40}, -2},
    };
    for (const auto& c : cases) {
        table.inTournament = c.inTournament;
        table.handsLeft = c.handsLeft;
        for (int seat = 0; seat < 4; ++seat) scenario.Seat(seat).SetBank(c.banks[seat]);
        EXPECT_EQ(HoldemTournamentWinner(table), c.winner);
    }
}

}  // namespace
