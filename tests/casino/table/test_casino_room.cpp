// The casino room base: its life in a game room (money set aside for a
// tournament and given back, the loan item), table limits and starting
// banks, idle chatter, the time-of-day line, background keno and the
// keno-tickets item.

#include <cstdlib>
#include <ctime>

#include "casino/table/CasinoTutorialDialog.h"
#include "casino_room_support.h"
#include "engine/text/zebStrings.h"
#include "platform/base/OSFunctions.h"

namespace {

constexpr int kLoansMenuItem = 5017;
constexpr int kKenoTicketsMenuItem = 3203002;

}  // namespace

class CasinoRoomLife : public CasinoRoomFixture {};

TEST_F(CasinoRoomLife, TournamentMoneyIsSetAsideOnEntryAndComesBackOnLeaving) {
    // The tournament words and both players are in place before EnterTable, because the buy-in is
    // applied while the room is entered. The host's 8000 splits into 1000 to play with and 7000
    // set aside, while the computer player's 3000 simply becomes 1000.
    Words().bEnteringTournament = 1;
    Words().tournamentBuyIn = 1000;
    Human(0, "Host", 8000);
    Computer(1, static_cast<CIDEnum>(20), 3000);
    TestCasinoTable& t = EnterTable();
    // Every seat starts with the buy-in; the human's money above it waits.
    EXPECT_EQ(Bank(0), 1000);
    EXPECT_EQ(GetPlayer(0)->tournamentSetAside, (Money{7000, 0}));
    EXPECT_EQ(Bank(1), 1000);
    EXPECT_EQ(GetPlayer(0)->startBank, (Money{1000, 0}));
    // The item must exist first: otherwise a false from RoomIsMenuItemEnabled could just mean that
    // the menu has no such item.
    ASSERT_NE(t.GetMenuItem(kLoansMenuItem, 0), nullptr);
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(kLoansMenuItem));
    // No loans while a tournament is entered, even on the human's turn.
    t.HighlightPlaque(true, 0, true);
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(kLoansMenuItem));
    // Starting moves the state from one word to the other: bEnteringTournament drops to 0 and
    // bInTournament becomes 1. The hint and tutorial items (5009 and 5019) are off from here.
    t.PossiblyStartTournament();
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(5009));
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(5019));
    EXPECT_EQ(Words().bEnteringTournament, 0);
    EXPECT_EQ(Words().bInTournament, 1);
    EXPECT_TRUE(t.InATournament());

    // A win during play tells the two amounts apart on leaving: 1000 + 250.50 = 1250.50 of stake,
    // plus the 7000 set aside, gives 8250.50. The set-aside field must then be zero, or the same
    // money could be given back twice.
    GetPlayer(0)->AddToBank(Money{250, 50});
    LeaveTable();
    // Leaving ends the tournament: what is left of the stake plus the money
    // set aside, and no prize.
    EXPECT_EQ(Words().bInTournament, 0);
    EXPECT_EQ(GetPlayer(0)->GetBank(), (Money{8250, 50}));
    EXPECT_EQ(GetPlayer(0)->tournamentSetAside, (Money{0, 0}));
}

TEST_F(CasinoRoomLife, ComingToATableRepaysALoanTheBankCanCover) {
    CasinoPlayer& host = Human(0, "Host", 12000);
    // The loan flag is set before entry because repayment happens on the way in. It costs 2500
    // here: 12000 goes down to 9500, the flag clears and the credit level ends at 0.
    host.GetCasinoSettings().SetLoanOut(true);
    EnterTable();
    EXPECT_FALSE(host.GetCasinoSettings().IsLoanOut());
    EXPECT_EQ(host.GetBankDollars(), 9500);
    EXPECT_EQ(host.GetCreditLevel(), 0);

    // Not while a tournament is entered.
    host.GetCasinoSettings().SetBank(Money{12000, 0});
    host.GetCasinoSettings().SetLoanOut(true);
    Words().bEnteringTournament = 1;
    Words().tournamentBuyIn = 1000;
    EnterTable();
    EXPECT_TRUE(host.GetCasinoSettings().IsLoanOut());
}

TEST_F(CasinoRoomLife, ABrokeComputerPlayerMakesWayForANewOne) {
    Human(0, "Host", 5000);
    CasinoPlayer& broke = Computer(1, static_cast<CIDEnum>(20), 0);
    TestCasinoTable& t = EnterTable();
    // The bank is emptied again after entry, so the player is broke whatever entering did to it.
    // The loss of 1000 is there to show that the newcomer does not inherit the old net.
    broke.GetCasinoSettings().SetBank(Money{0, 0});
    broke.SetNet(Money{-1000, 0});
    const CIDEnum cid = t.FillSeatWithNewAIPlayer(1);
    ASSERT_NE(cid, NOBODY);
    EXPECT_NE(cid, static_cast<CIDEnum>(20));
    EXPECT_EQ(GetPlayer(1)->GetAIID(), cid);
    EXPECT_EQ(Bank(1), 1000);
    Money net{};
    GetPlayer(1)->GetNet(net);
    EXPECT_EQ(net, (Money{0, 0}));
}

TEST_F(CasinoRoomLife, TheFileAndGoToMenusGetTheCasinosItems) {
    Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    // The test hands AddMenu no items, so the two looked up below come from the room itself.
    t.AddMenu(Room::kFileMenu, kMenuStyleBar, false);
    t.AddMenu(Room::kGoToMenu, kMenuStyleBar, false);
    EXPECT_NE(t.GetMenuItem(5018, 0), nullptr);
    EXPECT_NE(t.GetMenuItem(3205001, 0), nullptr);
}

TEST_F(CasinoRoomLife, TheLoanItemIsOnOnlyWhileTheHumanBetsAtATable) {
    Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    ASSERT_NE(t.GetMenuItem(kLoansMenuItem, 0), nullptr);
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(kLoansMenuItem));
    // Seat 0 is the host and the last argument marks a human's turn. The item follows these calls
    // directly, with no tick run in between.
    t.HighlightPlaque(true, 0, true);
    EXPECT_TRUE(t.RoomIsMenuItemEnabled(kLoansMenuItem));
    t.HighlightPlaque(true, 1, false);
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(kLoansMenuItem));
    // The host's turn is switched on again first, so that the next check shows the item going off
    // because the highlight was removed and not because it was off already.
    t.HighlightPlaque(true, 0, true);
    t.HighlightPlaque(false, -1, false);
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(kLoansMenuItem));
}

TEST_F(CasinoRoomLife, TheTutorialItemTogglesTheHostsModeAndHintsFollowIt) {
    CasinoPlayer& host = Human(0, "Host", 5000);
    // Tutorial mode is set before entering, so the item is already checked when the menu is first
    // looked at.
    host.SetTutorialMode(true, kTableGame);
    TestCasinoTable& t = EnterTable();
    EXPECT_TRUE(t.GetMenuItem(5019, 0)->IsChecked());
    // Hint applies once the tutorial panel holds a page that has one.
    ASSERT_NE(tutorialDialog, nullptr);
    // Being static, the page outlives this test, so a pointer or reference kept to it by the
    // dialog would stay valid.
    static CasinoTutorialInfo hintPage{};
    hintPage.hintAvailable = 1;
    tutorialDialog->SetTutorialInfo(0, hintPage);
    t.HandleMenuItemSelection(5009, 0);
    EXPECT_EQ(t.hints, 1);

    t.HandleMenuItemSelection(5019, 0);
    EXPECT_FALSE(host.WantsTutorialMode(kTableGame));
    EXPECT_FALSE(t.GetMenuItem(5019, 0)->IsChecked());
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(5009));
    // Selecting the item by hand bypasses its disabled state in the menu, so the handler itself
    // has to refuse and the count stays at 1.
    t.HandleMenuItemSelection(5009, 0);
    EXPECT_EQ(t.hints, 1);

    // No hints during a tournament.
    t.RoomEnableMenuItem(5009, true);
    Words().bInTournament = 1;
    t.ShowHint();
    EXPECT_EQ(t.hints, 1);
}

TEST_F(CasinoRoomLife, IdleChatterWaitsFiveQuietMinutesAndMouseMovesDoNotCount) {
    Human(0, "Host", 5000);
    Computer(1, static_cast<CIDEnum>(21), 1000);
    TestCasinoTable& t = EnterTable();
    h.RunTicks(1);
    const uint32_t quietSince = GetTickCount();
    // The wait is measured from a value the test knows, not from whatever event entering the table
    // left behind.
    t.SetTimeOfLastEvent(quietSince);

    // 299,520 units: not yet.
    h.clock.Advance(312000000);
    zebEvent move;
    move.type = kEventMouseMove;
    t.HandleEvent(move);
    h.RunTicks(1);
    EXPECT_EQ(t.TimeOfLastEvent(), quietSince);

    // Past 300,000: a character speaks and the next wait starts now.
    h.clock.Advance(1000000);
    h.RunTicks(1);
    const uint32_t spoke = t.TimeOfLastEvent();
    // Both values are unsigned 32-bit, so the difference stays right even if the tick count wraps
    // between them.
    EXPECT_GT(spoke - quietSince, CasinoRoom::kIdleChatterMs);
    EXPECT_EQ(spoke, GetTickCount());

    // Any other event starts the wait again.
    h.clock.Advance(1000000);
    zebEvent click;
    click.type = kEventMouseDown;
    t.HandleEvent(click);
    EXPECT_EQ(t.TimeOfLastEvent(), GetTickCount());
}

TEST(CasinoRoomTimeOfDay, LunchTwoTimesInThreeAndElevenOClockAlwaysTheWeekday) {
    // A fixed seed makes the draws repeatable. Two times in three over 3000 rounds gives 2000
    // lunches, and the margin of 120 is more than four standard deviations.
    TheRandomGenerator().Seed(31);
    int lunch = 0;
    for (int i = 0; i < 3000; ++i) {
        const SituationNumber line = CasinoRoom::PickTimeOfDayLine(12, 3);
        ASSERT_TRUE(line == GENERIC_TIME_LUNCH || line == GENERIC_DAY_WEDNESDAY);
        lunch += line == GENERIC_TIME_LUNCH;
        EXPECT_EQ(CasinoRoom::PickTimeOfDayLine(11, 3), GENERIC_DAY_WEDNESDAY);
    }
    EXPECT_NEAR(lunch, 2000, 120);

    struct Case {
        int hour, weekday;
        SituationNumber timeLine;  // NO_SITUATION: the weekday's only
        SituationNumber dayLine;
    };
    // Weekdays count from Sunday as 0. The rows sit near the edges of the time bands: 3:00 is
    // still late but 4:00 has no time line, and at 23:00 on a Friday the Friday night line takes
    // the place of the late one.
    const Case cases[] = {
        {7, 1, GENERIC_TIME_MORNING, GENERIC_DAY_MONDAY},     {23, 2, GENERIC_TIME_LATE, GENERIC_DAY_TUESDAY},
        {3, 0, GENERIC_TIME_LATE, GENERIC_DAY_SUNDAY},        {4, 6, NO_SITUATION, GENERIC_DAY_SATURDAY},
        {18, 5, GENERIC_TIME_FRIDAY_NIGHT, GENERIC_DAY_FRIDAY}, {23, 5, GENERIC_TIME_FRIDAY_NIGHT, GENERIC_DAY_FRIDAY},
        {16, 5, NO_SITUATION, GENERIC_DAY_FRIDAY},            {21, 4, NO_SITUATION, GENERIC_DAY_THURSDAY},
    };
    for (const Case& c : cases) {
        bool sawTime = false;
        // One draw may give either line, so sixty are taken: at two chances in three, missing the
        // time line every time is practically impossible.
        for (int i = 0; i < 60; ++i) {
            const SituationNumber line = CasinoRoom::PickTimeOfDayLine(c.hour, c.weekday);
            EXPECT_TRUE(line == c.dayLine || (c.timeLine != NO_SITUATION && line == c.timeLine))
                << c.hour << ":00 on day " << c.weekday;
            sawTime = sawTime || line == c.timeLine;
        }
        // In a row without a time line, sawTime could become true only if the picker returned
        // NO_SITUATION, so this also checks that some line is always chosen.
        EXPECT_EQ(sawTime, c.timeLine != NO_SITUATION) << c.hour << ":00 on day " << c.weekday;
    }
}

TEST_F(CasinoRoomLife, TheRoomsTimeOfDayComesFromTheClock) {
    // The weekday and hour are taken in local time, so the zone is pinned before the clock is
    // read. The setting is process-wide and remains after this test.
    setenv("TZ", "UTC", 1);
    tzset();
    Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    // Wednesday 16 December 2026, 11:00 UTC.
    h.clock.SetCalendarSeconds(1797379200 + 11 * 3600);
    // Eleven o'clock has no time line of its own, so no draw can vary the result. A clock read an
    // hour late would give lunch in about two thirds of the calls.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(t.PickTimeOfDayLine(), GENERIC_DAY_WEDNESDAY);
}

// ---- Limits and starting banks ----------------------------------------------------------

class CasinoRoomLimits : public CasinoRoomFixture {};

TEST_F(CasinoRoomLimits, TableMinimumWordGivesTheLimits) {
    Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    struct Case {
        int word, min, max;
    };
    // The maximum is not a fixed multiple of the minimum. The word 1234 stands for a range of 5 to
    // 1000000000 instead of being a minimum itself, and a word outside the list, such as 7, gives
    // zero for both limits.
    const Case cases[] = {
        {5, 5, 1000},     {10, 10, 2000},  {25, 25, 3000}, {100, 100, 1000000000},
        {1234, 5, 1000000000}, {250, 250, 500}, {1000, 1000, 2000}, {7, 0, 0},
    };
    for (const Case& c : cases) {
        Words().tableMinimum = c.word;
        // Starting at -1, which no case expects, reveals an output that was never written, even
        // where the right answer is 0.
        int min = -1, max = -1;
        t.GetTableLimits(&min, &max);
        EXPECT_EQ(min, c.min) << c.word;
        EXPECT_EQ(max, c.max) << c.word;
        EXPECT_EQ(t.GetMinDollarBet(), c.min) << c.word;
        EXPECT_EQ(t.GetMaxDollarBet(), c.max) << c.word;
    }
}

TEST_F(CasinoRoomLimits, TournamentBuyInGivesTheMinimumAndIsTheMaximum) {
    Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    Words().bEnteringTournament = 1;
    // The minimum is looked up, not computed: 1000 gives a hundredth of the buy-in but 5000 gives
    // a two-hundredth. For the unlisted 2000 the minimum is 0, while the maximum is still the
    // buy-in.
    const int cases[][2] = {{1000, 10}, {5000, 25}, {25000, 250}, {100000, 1000}, {500000, 5000}, {2000, 0}};
    for (const auto& c : cases) {
        Words().tournamentBuyIn = c[0];
        int min = -1, max = -1;
        t.GetTableLimits(&min, &max);
        EXPECT_EQ(min, c[1]) << c[0];
        EXPECT_EQ(max, c[0]) << c[0];
    }
}

TEST_F(CasinoRoomLimits, ComputerPlayersStartFromTheTableAndHumansKeepTheirBanks) {
    Human(0, "Host", 4321);
    CasinoPlayer& ai = Computer(1, static_cast<CIDEnum>(22), 777);
    TestCasinoTable& t = EnterTable();
    // Minimums of 250 and 1000 leave a computer player's bank alone, hence the 777 in those rows.
    const int cases[][2] = {{5, 1000}, {10, 5000}, {25, 25000}, {100, 100000}, {1234, 100000}, {250, 777}, {1000, 777}};
    for (const auto& c : cases) {
        Words().tableMinimum = c[0];
        // The bank is reset for each case, or the amount given by the previous one would hide
        // whether this case leaves it untouched.
        ai.GetCasinoSettings().SetBank(Money{777, 0});
        t.SetInitialBankForPlayer(&ai);
        EXPECT_EQ(ai.GetBankDollars(), c[1]) << c[0];
        // The starting and lowest banks are recorded from the resulting bank, including the cases
        // where that bank was kept.
        EXPECT_EQ(ai.startBank, (Money{c[1], 0})) << c[0];
        EXPECT_EQ(ai.lowestBank, (Money{c[1], 0})) << c[0];
        t.SetInitialBankForPlayer(GetPlayer(0));
        EXPECT_EQ(Bank(0), 4321) << c[0];
    }
}

TEST_F(CasinoRoomLimits, AMachineKeepsEveryBankAsItIs) {
    Human(0, "Host", 4321);
    CasinoPlayer& ai = Computer(1, static_cast<CIDEnum>(22), 777);
    TestCasinoTable& t = EnterTable();
    t.bankOnMenuBar = true;
    // At a table this minimum would give the computer player 5000. With bankOnMenuBar set the 777
    // stays, but it is still recorded as the starting bank.
    Words().tableMinimum = 10;
    ai.GetCasinoSettings().SetBank(Money{777, 0});
    t.SetInitialBankForPlayer(&ai);
    EXPECT_EQ(ai.GetBankDollars(), 777);
    EXPECT_EQ(ai.startBank, (Money{777, 0}));
}

// ---- Keno ------------------------------------------------------------------------------

class CasinoRoomKeno : public CasinoRoomFixture {
protected:
    // nextKenoTime is static and so shared by every room in the process; -1 means no draw is
    // scheduled. Resetting it on both sides keeps an earlier schedule out of these tests and
    // theirs out of later ones.
    void SetUp() override { CasinoRoom::nextKenoTime = -1; }
    void TearDown() override { CasinoRoom::nextKenoTime = -1; }
};

TEST_F(CasinoRoomKeno, AnIntervalOfZeroNeverDrawsAndAChangeKeepsTheScheduledDraw) {
    for (int32_t now : {0, 1, 7200, 1000000}) EXPECT_FALSE(CasinoRoom::KenoScheduleStep(0, now));
    EXPECT_EQ(CasinoRoom::nextKenoTime, -1);

    // Two minutes: scheduled 7,200 ticks on at the first step.
    EXPECT_FALSE(CasinoRoom::KenoScheduleStep(2, 100));
    EXPECT_EQ(CasinoRoom::nextKenoTime, 7300);
    // A new interval does not move the draw already scheduled.
    EXPECT_FALSE(CasinoRoom::KenoScheduleStep(5, 7299));
    // Even at the due tick an interval of zero draws nothing, yet it leaves the schedule in place.
    // The next call with a working interval therefore draws at once and plans the following draw
    // for 7300 + 18000 = 25300.
    EXPECT_FALSE(CasinoRoom::KenoScheduleStep(0, 7300));
    EXPECT_EQ(CasinoRoom::nextKenoTime, 7300);
    EXPECT_TRUE(CasinoRoom::KenoScheduleStep(5, 7300));
    EXPECT_EQ(CasinoRoom::nextKenoTime, 7300 + 5 * 3600);
    EXPECT_FALSE(CasinoRoom::KenoScheduleStep(5, 7301));
}

TEST_F(CasinoRoomKeno, TheTicketsItemIsOffOnceTheHostHasBet) {
    CasinoPlayer& host = Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    ASSERT_NE(t.GetMenuItem(kKenoTicketsMenuItem, 0), nullptr);
    // The item's state is brought up to date as ticks run, so a tick follows each change of
    // bHasBet before the item is checked.
    h.RunTicks(1);
    EXPECT_TRUE(t.RoomIsMenuItemEnabled(kKenoTicketsMenuItem));
    host.bHasBet = 1;
    h.RunTicks(1);
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(kKenoTicketsMenuItem));
    host.bHasBet = 0;
    h.RunTicks(1);
    EXPECT_TRUE(t.RoomIsMenuItemEnabled(kKenoTicketsMenuItem));
}

TEST_F(CasinoRoomKeno, TheTicketsItemGivesEveryBetBackAndTellsOfWinnings) {
    CasinoPlayer& host = Human(0, "Host", 5000);
    Computer(1, static_cast<CIDEnum>(23), 1000);
    TestCasinoTable& t = EnterTable();
    t.bets.Put(0, 0, Money{25, 0});
    t.bets.Put(1, 2, Money{10, 50});
    host.GetCasinoSettings().SetKenoWinnings(40);
    t.HandleMenuItemSelection(kKenoTicketsMenuItem, 0);
    // All four seats are asked to return bets, including 2 and 3, where nobody was seated.
    EXPECT_EQ(t.returnedSeats, (std::vector<int>{0, 1, 2, 3}));
    // Only the 25 bet comes back: the 40 of keno winnings is announced in the message box but is
    // not in the bank at this point.
    EXPECT_EQ(host.GetBank(), (Money{5025, 0}));
    EXPECT_EQ(GetPlayer(1)->GetBank(), (Money{1010, 50}));
    EXPECT_FALSE(t.bets.AnyBetsMadeHere());
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, GSS("SID_KENO_COLLECTWINNINGS"));
}
