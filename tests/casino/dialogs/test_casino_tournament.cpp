// Table-game tournaments: who leads, who is last, who can still play, how
// hands are counted and how the tournament ends.

#include "casino_room_support.h"
#include "casino/dialogs/CasinoDialogGlobals.h"
#include "engine/text/zebStrings.h"

class CasinoTournament : public CasinoRoomFixture {
protected:
    // A running tournament of `length` hands at buy-in $1,000 (minimum $10)
    // with the banks given (-1: an empty seat); the hand word is `hand`.
    // The human sits in `humanSeat`, computer players in the others. A
    // tournament's end goes to the main screen, which empties the computer
    // seats: a test reads a prize from the human's bank.
    TestCasinoTable& Start(std::vector<int> banks, int length = 5, int hand = 1, int humanSeat = 0) {
        Words().bEnteringTournament = 0;
        Words().tournamentBuyIn = 1000;
        Words().tournamentLength = length;
        TestCasinoTable& t = EnterTable(kTableGame, false);
        for (int seat = 0; seat < static_cast<int>(banks.size()); ++seat) {
            if (banks[seat] < 0)
                Empty(seat);
            else if (seat == humanSeat)
                Human(seat, "Host", banks[seat]);
            else
                Computer(seat, static_cast<CIDEnum>(19 + seat), banks[seat]);
        }
        Words().bInTournament = 1;
        Words().tournamentHand = hand;
        return t;
    }
};

TEST_F(CasinoTournament, ASharedLeadAfterTheLastHandHasNoLeaderAndPlaysOn) {
    TestCasinoTable& t = Start({600, 600, 300}, 5, 6);
    EXPECT_EQ(t.GetTournamentLeaderID(), -1);
    EXPECT_EQ(t.GetAmountLeadingTournamentBy(), (Money{0, 0}));
    EXPECT_EQ(t.GetTournamentLastPlaceID(), 2);
    EXPECT_EQ(t.GetTournamentRoundsLeft(), 0);
    EXPECT_FALSE(t.IsTournamentOver());
    EXPECT_TRUE(t.AdvanceTournamentHand());
    EXPECT_EQ(Words().tournamentHand, 7);
    EXPECT_EQ(t.GetTournamentRoundsLeft(), 0);
}

TEST_F(CasinoTournament, AFinalTieIsPlayedOffAndTheWinnerGetsTheBuyIn) {
    TestCasinoTable& t = Start({700, 700, 300}, 3, 3);
    EXPECT_FALSE(t.WillTournamentBeOver());
    EXPECT_EQ(Words().tournamentHand, 3);
    EXPECT_TRUE(t.AdvanceTournamentHand());
    // The tie is broken: the next hand ends it.
    GetPlayer(0)->AddToBank(Money{50, 0});
    EXPECT_EQ(t.GetTournamentLeaderID(), 0);
    EXPECT_EQ(t.GetAmountLeadingTournamentBy(), (Money{50, 0}));
    EXPECT_TRUE(t.WillTournamentBeOver());
    EXPECT_FALSE(t.AdvanceTournamentHand());
    EXPECT_EQ(Bank(0), 750 + 1000);
    // The winner's dialog is up until a click; then the main screen.
    ASSERT_NE(tournamentWinnerDialog, nullptr);
    EXPECT_EQ(Shell().GetNextRoom(), -1);
    h.Click(320, 240);
    EXPECT_EQ(tournamentWinnerDialog, nullptr);
    EXPECT_EQ(Shell().GetNextRoom(), Shell().GetMainScreenRoomNumber());
}

// The winner's dialog holds the pass until it is answered: the prize is in
// the winner's file before it shows, so a run killed under it keeps it.
TEST_F(CasinoTournament, TheWinnersPrizeIsInHisFileWhileTheDialogIsUp) {
    TestCasinoTable& t = Start({750, 700, 300}, 3, 3);
    ASSERT_TRUE(GetPlayer(0)->SaveAsNewPlayerFile(0));
    EXPECT_FALSE(t.AdvanceTournamentHand());
    ASSERT_NE(tournamentWinnerDialog, nullptr);
    CasinoPlayer stored;
    ASSERT_TRUE(stored.LoadSettingsFromFile(GetPlayer(0)->GetFileName(), PlayerLoadMode::InMemoryOnly));
    EXPECT_EQ(stored.GetBank(), (Money{750 + 1000, 0}));
    h.Click(320, 240);
}

TEST_F(CasinoTournament, ABankAtTheMinimumIsNeverLastAndOneBelowNamesNobody) {
    struct Case {
        std::vector<int> banks;
        int last;
    };
    const Case cases[] = {
        {{1000, 10, 500}, 2},   // $10 is the minimum at this buy-in
        {{1000, 11, 500}, 1},
        {{1000, 9, 500}, -1},   // a seat below the minimum: nobody is last
        {{800, 800, 800}, -1},  // all equal
        {{900, 400, 400}, 1},   // the first of the lowest
    };
    for (const Case& c : cases) {
        TestCasinoTable& t = Start(c.banks);
        EXPECT_EQ(t.GetTournamentLastPlaceID(), c.last) << c.banks[1];
        if (c.last != -1) { EXPECT_TRUE(t.IAmBehind(c.last)); }
        EXPECT_FALSE(t.IAmBehind(0));
    }
}

TEST_F(CasinoTournament, SeatsWithGapsAreAllCounted) {
    // Seat 1 is empty; the walk over seats 0 to players - 1 would stop
    // before seat 2 and make seat 0 the leader.
    TestCasinoTable& t = Start({400, -1, 900}, 5, 1, 2);
    EXPECT_EQ(Shell().NumPlayersInGame(), 2);
    EXPECT_EQ(t.GetHighestScoreInTournament(), (Money{900, 0}));
    EXPECT_EQ(t.GetTournamentLeaderID(), 2);
    EXPECT_TRUE(t.IAmAhead(2));
    EXPECT_EQ(t.GetTournamentLastPlaceID(), 0);
    EXPECT_EQ(t.GetAmountBehindTournamentLeader(0), (Money{500, 0}));
    EXPECT_EQ(t.GetAmountLeadingTournamentBy(), (Money{500, 0}));
    EXPECT_EQ(t.GetNumPlayersLeftInTournament(), 2);

    // Only the last seat can still bet: it is the only player left.
    CasinoPlayer* human = GetPlayer(2);
    GetPlayer(0)->GetCasinoSettings().SetBank(Money{5, 0});
    EXPECT_EQ(t.GetTournamentLastPlaceID(), -1);
    EXPECT_EQ(t.GetOnlyPlayerLeftInTournament(), 2);
    EXPECT_EQ(t.GetTournamentLeaderID(), 2);
    EXPECT_TRUE(t.IsTournamentOver());
    EXPECT_FALSE(t.AdvanceTournamentHand());
    EXPECT_EQ(human->GetBankDollars(), 1900);
}

TEST_F(CasinoTournament, NobodyLeftEndsWithoutAWinner) {
    TestCasinoTable& t = Start({5, 0, 0});
    EXPECT_TRUE(t.WillTournamentBeOver());
    EXPECT_FALSE(t.AdvanceTournamentHand());
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, GSS("SID_CASINO_NOWINNER"));
    EXPECT_EQ(Bank(0), 5);
    EXPECT_EQ(Shell().GetNextRoom(), Shell().GetMainScreenRoomNumber());
}

TEST_F(CasinoTournament, ChipsHideDuringBettingFromEveryoneButALoneHuman) {
    TestCasinoTable& t = Start({1000, 1000, 1000});
    EXPECT_TRUE(t.TimeToHideChips(1));
    EXPECT_FALSE(t.TimeToHideChips(0));
    Human(2, "Guest", 1000);
    EXPECT_TRUE(t.TimeToHideChips(0));
    t.preGame = false;
    EXPECT_FALSE(t.TimeToHideChips(1));
    // The tournament dialogs count the money set aside.
    GetPlayer(0)->tournamentSetAside = Money{7000, 25};
    EXPECT_EQ(t.GetTournamentDialogBank(GetPlayer(0)), (Money{8000, 25}));
    Words().bInTournament = 0;
    EXPECT_FALSE(t.TimeToHideChips(1));
    EXPECT_EQ(t.GetTournamentDialogBank(GetPlayer(0)), (Money{1000, 0}));
}

TEST_F(CasinoTournament, StartingClearsEnteringAndOpensThePlayersTabWhenAsked) {
    Words().bEnteringTournament = 1;
    Words().bNewTournamentOpponents = 1;
    Words().tournamentBuyIn = 5000;
    Human(0, "Host", 6000);
    TestCasinoTable& t = EnterTable();
    t.PossiblyStartTournament();
    EXPECT_EQ(t.settingsTabs, (std::vector<int>{4}));
    EXPECT_EQ(Words().bNewTournamentOpponents, 0);
    EXPECT_EQ(Words().bEnteringTournament, 0);
    EXPECT_EQ(Words().bInTournament, 1);
    // Started once only.
    t.PossiblyStartTournament();
    EXPECT_EQ(t.settingsTabs.size(), 1u);
}
