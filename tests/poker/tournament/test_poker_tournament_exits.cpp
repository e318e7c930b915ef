// A tournament at the poker room: its start, its limits, the ten ways of
// leaving it, and forfeiting or quitting with chips in the pot.

#include "PokerTournamentTableSupport.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "poker/table/draw/PokerDrawPlayScript.h"
#include "poker/table/holdem/PokerHoldemPlayScript.h"
#include "poker/table/stud/PokerStudPlayScript.h"
#include "poker/table/panels/PokerDealDialog.h"
#include "poker/ai/personality/PokerTournamentTables.h"

namespace {

class PokerTournamentTable : public PokerTournamentTableFixture {};

TEST_F(PokerTournamentTable, StartingTakesTheBuyInAndSeatsSixDrawnOpponents) {
    Start(0, 0);
    EXPECT_EQ(Words().bPokerTournamentInProgress, 1);
    EXPECT_EQ(Host().GetBankDollars(), 1000);
    EXPECT_EQ(Host().tournamentSetAside, (Money{kHostDollars - 1000, 0}));
    EXPECT_EQ(Host().GetSwissBankAccount(), (Money{kHostDollars - 1000, 0}));
    EXPECT_EQ(PokerTournament_GetGameInProgress(0), 0);
    EXPECT_TRUE(PokerTournament_GetSessionOpen());
    const PokerTournamentProgress& progress = Table().TournamentProgress();
    EXPECT_EQ(progress.roundSetUp[0], 1);
    std::set<int> rows;
    for (int seat = 0; seat < 7; ++seat) {
        if (seat == PokerGame::kHumanSeat) continue;
        const int row = progress.seatRecord[seat];
        ASSERT_GE(row, 0);
        rows.insert(row);
        EXPECT_EQ(Table().GetPokerPlayer(seat)->GetBank(), 1000);
        EXPECT_STREQ(Table().GetPokerPlayer(seat)->GetName(), GSS(PokerTournament_GetCharacter(row).nameID));
    }
    EXPECT_EQ(rows.size(), 6u);
    EXPECT_EQ(Table().GetCurrentTournament(), 0);
    EXPECT_EQ(Table().GetTournamentRound(), 1);
}

TEST_F(PokerTournamentTable, EveryBuyInHasLimitsOfItsMinimumBetAndTwice) {
    // $10,000 and $50,000 had no limits of their own.
    Start(0, 2);
    int min = -1, max = -1;
    roomPoker->GetTableLimits(&min, &max);
    EXPECT_EQ(min, 50);
    EXPECT_EQ(max, 100);
    Table().TournamentProgress().buyInIndex = 4;
    Table().TournamentProgress().lastMinimumBet = 0;
    roomPoker->GetTableLimits(&min, &max);
    EXPECT_EQ(min, 250);
    EXPECT_EQ(max, 500);
}

struct ExitCase {
    int code;
    bool counted;
    bool sessionClosed;
    int forfeited;  // -1: as before
    int room;       // 0 stays, 1 leaves the table (lobby or the game chosen), 2 quits
};

class PokerTournamentExit : public PokerTournamentTableFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(PokerTournamentExit, ClosesCountsSavesAndAsksForItsRoom) {
    const ExitCase c = GetParam();
    Start(0, 0);
    if (c.code == 4) Host().SetBank(Money{0, 0});
    const int playedBefore = PokerTournament_GetDetails(0).gamesPlayed;
    const int roomBefore = h.Shell().GetNextRoom();
    if (c.code == 6 || c.code == 10) h.AnswerWithKey('\r');
    if (c.code == 8) {
        h.OpenGame(1, "Chosen");
        Words().lastGameRoom = 1;
        Words().lastGameVariant = 0;
    }
    Table().DoExitTournament(c.code);
    EXPECT_EQ(PokerTournament_GetDetails(0).gamesPlayed, playedBefore + (c.counted ? 1 : 0));
    EXPECT_EQ(Words().bPokerTournamentInProgress, c.sessionClosed ? 0 : 1);
    EXPECT_EQ(PokerTournament_GetGameInProgress(0), c.sessionClosed ? -1 : 0);
    if (c.forfeited >= 0) { EXPECT_EQ(Table().TournamentProgress().humanForfeited, c.forfeited); }
    const int next = h.Shell().GetNextRoom();
    switch (c.room) {
        case 0: EXPECT_EQ(next, roomBefore); break;
        case 1: EXPECT_NE(next, roomBefore); break;
        default: EXPECT_EQ(next, CasinoShell::kQuitRoom); break;
    }
    // Every code but 1 saved the game: the history record holds the human's bank.
    if (c.code != 1) { EXPECT_EQ(PokerTournament_GetDetails(0).humanBank, Host().GetBankDollars()); }
}

INSTANTIATE_TEST_SUITE_P(Codes, PokerTournamentExit,
                         ::testing::Values(ExitCase{1, false, false, -1, 1}, ExitCase{2, false, true, -1, 1},
                                           ExitCase{3, true, true, 1, 1}, ExitCase{4, true, true, 0, 1},
                                           ExitCase{5, true, true, -1, 2}, ExitCase{6, false, false, -1, 2},
                                           ExitCase{7, false, true, -1, 2}, ExitCase{8, false, true, -1, 1},
                                           ExitCase{9, false, false, -1, 0}, ExitCase{10, false, false, -1, 0}));

// Plays until the human is to act with chips of his own in the pot: he
// calls until he has some there, then waits at his panel.
bool UntilHumanHasABetOut(PokerTournamentTableFixture& f, PokerHandDriver& driver, std::function<int()>& human) {
    human = [] {
        PokerGame* t = roomPoker ? roomPoker->GetTable() : nullptr;
        return t && t->GetUnsettledChips(PokerGame::kHumanSeat) > 0 ? -1 : 1;
    };
    return driver.RunUntil([&] {
        PokerGame* t = roomPoker ? roomPoker->GetTable() : nullptr;
        RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
        auto* panel = t ? dynamic_cast<DealDialog*>(t->GetDealPanel()) : nullptr;
        if (room && panel && panel->IsShowing() && room->GetState() == RoomPokerScript::kDealPanel &&
            !room->IsArmed() && !room->GetScript())
            panel->DealClicked();
        return t && t->IsBettingTurn() && t->GetCurrentPlayer() == PokerGame::kHumanSeat &&
               t->GetUnsettledChips(PokerGame::kHumanSeat) > 0;
    });
}

TEST_F(PokerTournamentTable, AHandCutShortPaysItsPotAndKeepsEveryChip) {
    Start(0, 0);
    const long before = SeatChips();
    ASSERT_TRUE(UntilHumanHasABetOut(*this, driver, humanChoice)) << driver.Failure();
    const int human = Table().GetPokerPlayer(PokerGame::kHumanSeat)->GetBank();
    ASSERT_LT(SeatChips(), before);
    Table().SimAdvanceHand();
    EXPECT_TRUE(Table().IsPotPaid());
    EXPECT_EQ(SeatChips(), before);
    EXPECT_EQ(Table().GetPokerPlayer(PokerGame::kHumanSeat)->GetBank(), human);
    EXPECT_EQ(Table().TournamentProgress().handsPlayed, 1);
}

// A hand cut short when no computer is left betting, every one still in it
// all in: the pot goes to one of them, as the hand-in-progress question
// tells the human (his chips in the pot go to the others), never to him.
// Handing it to him would let a final he forfeits end with him its winner,
// paid once for that and again for the place he forfeited in.
TEST_F(PokerTournamentTable, AHandCutShortWithEveryComputerAllInPaysAComputer) {
    Start(0, 0);
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat)
        if (seat != PokerGame::kHumanSeat) Table().GetPokerPlayer(seat)->SetBank(10);
    // The human raises, the others call: they are soon all in.
    ThePokerHandEvents().decide = [](int seat) {
        return seat == PokerGame::kHumanSeat ? kPokerActRaise : kPokerActCall;
    };
    const long before = SeatChips();
    auto everyComputerAllIn = [&] {
        PokerGame* t = roomPoker ? roomPoker->GetTable() : nullptr;
        if (!t || t->IsPotPaid() || !t->GetPot().IsInitialized() || t->GetUnsettledChips(PokerGame::kHumanSeat) <= 0)
            return false;
        int allIn = 0;
        for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
            PokerPlayer* p = t->GetPokerPlayer(seat);
            if (seat == PokerGame::kHumanSeat || !p->IsInTheGame()) continue;
            if (p->GetPlayerStatus() == PokerSeatView::ACTIVE) return false;
            allIn += p->GetPlayerStatus() == PokerSeatView::ALLIN ? 1 : 0;
        }
        return allIn > 0;
    };
    ASSERT_TRUE(driver.RunUntil([&] {
        PokerGame* t = roomPoker ? roomPoker->GetTable() : nullptr;
        RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
        auto* panel = t ? dynamic_cast<DealDialog*>(t->GetDealPanel()) : nullptr;
        if (room && panel && panel->IsShowing() && room->GetState() == RoomPokerScript::kDealPanel &&
            !room->IsArmed() && !room->GetScript())
            panel->DealClicked();
        return everyComputerAllIn();
    })) << driver.Failure();
    const int human = Table().GetPokerPlayer(PokerGame::kHumanSeat)->GetBank();
    Table().SimAdvanceHand();
    EXPECT_TRUE(Table().IsPotPaid());
    EXPECT_EQ(SeatChips(), before);
    EXPECT_EQ(Table().GetPokerPlayer(PokerGame::kHumanSeat)->GetBank(), human);
}

// Leaving empties the computer seats, so these check the pot and the record.
TEST_F(PokerTournamentTable, ForfeitWithABetOutPaysThePotFirst) {
    Start(0, 0);
    ASSERT_TRUE(UntilHumanHasABetOut(*this, driver, humanChoice)) << driver.Failure();
    h.AnswerWithKey('\r');  // OK
    Table().DoTournamentForfeit();
    EXPECT_TRUE(Table().IsPotPaid());
    EXPECT_EQ(Words().bPokerTournamentInProgress, 0);
    EXPECT_EQ(Table().TournamentProgress().humanForfeited, 1);
    EXPECT_EQ(PokerTournament_GetGameInProgress(0), -1);
}

TEST_F(PokerTournamentTable, QuitDuringAHandPaysThePotAndSaves) {
    Start(0, 0);
    ASSERT_TRUE(UntilHumanHasABetOut(*this, driver, humanChoice)) << driver.Failure();
    h.AnswerWithKey('\r');  // OK to the hand-in-progress question
    EXPECT_TRUE(Table().OKToQuitPokerTournament(false));
    EXPECT_TRUE(Table().IsPotPaid());
    EXPECT_EQ(PokerTournament_GetGameInProgress(0), 0);  // saved to be resumed
    EXPECT_EQ(h.Shell().GetNextRoom(), CasinoShell::kQuitRoom);
    ASSERT_FALSE(h.Boxes().empty());
    EXPECT_EQ(h.Boxes().front().caption, GSS("SID_POKERTOURNAMENT_HANDINPROGRESS"));
}

// A script's quit (or --ticks) quits as if the question had been answered
// Yes: with the human's chips in an undecided pot they go to the others, as
// the hand-in-progress question says, and the tournament is saved to be
// resumed; nothing is asked and no room other than the exit is asked for.
TEST_F(PokerTournamentTable, AScriptedQuitDuringAHandIsAQuitAnsweredYes) {
    Start(0, 0);
    const long chips = SeatChips();
    ASSERT_TRUE(UntilHumanHasABetOut(*this, driver, humanChoice)) << driver.Failure();
    const int human = Table().GetPokerPlayer(PokerGame::kHumanSeat)->GetBank();
    const int64_t inPot = Table().GetUnsettledChips(PokerGame::kHumanSeat);
    ASSERT_GT(inPot, 0);
    h.Shell().SetNextRoom(zebShell::kExitRoom);
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_EQ(h.Shell().GetNextRoom(), zebShell::kExitRoom);
    EXPECT_TRUE(Table().IsPotPaid());
    const PokerTournamentDetails saved = PokerTournament_GetDetails(0);
    EXPECT_EQ(saved.gameInProgress, 0);
    EXPECT_EQ(saved.handsPlayed, 1);
    EXPECT_EQ(saved.humanBank, human);
    long savedChips = 0;
    for (const PokerTournamentSeatRecord& seat : saved.seats) savedChips += seat.bank > 0 ? seat.bank : 0;
    EXPECT_EQ(savedChips, chips);
}

// A quit nobody may be asked about (a signal), between hands and with the
// human's chips in the pot: nothing is asked, the hand is given back (each
// seat's chips to its stack, as the next start after a kill finds them),
// the tournament is saved to be resumed and the shell ends at once.
class PokerTournamentSignalQuit : public PokerTournamentTableFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PokerTournamentSignalQuit, AsksNothingGivesTheHandBackAndSaves) {
    const bool midHand = GetParam();
    Start(0, 0);
    int32_t before[POKERTOURN_NUM_SEATS];
    Table().GetSeatBanks(before);
    const PokerTournamentDetails started = PokerTournament_GetDetails(0);
    if (midHand) {
        ASSERT_TRUE(UntilHumanHasABetOut(*this, driver, humanChoice)) << driver.Failure();
        ASSERT_GT(Table().GetUnsettledChips(PokerGame::kHumanSeat), 0);
    }
    EXPECT_TRUE(h.Shell().QuitGame(true));
    EXPECT_TRUE(h.Shell().IsDone());
    EXPECT_TRUE(h.Boxes().empty()) << h.Boxes().front().caption;
    EXPECT_TRUE(Table().IsPotPaid());
    const PokerTournamentDetails saved = PokerTournament_GetDetails(0);
    EXPECT_EQ(saved.gameInProgress, 0);
    // The hand given back is no hand played.
    EXPECT_EQ(saved.tournamentHand, started.tournamentHand);
    EXPECT_EQ(saved.handsPlayed, started.handsPlayed);
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) EXPECT_EQ(saved.seats[seat].bank, before[seat]) << seat;
    EXPECT_EQ(saved.humanBank, before[PokerGame::kHumanSeat]);
    EXPECT_EQ(Host().GetBankDollars(), before[PokerGame::kHumanSeat]);
    EXPECT_EQ(Host().GetTableStake().Cents(), 0);
    // The program's end: the table's chips leave the bank, and the money
    // set aside comes back into it, the fee paid once.
    Money bank, setAside;
    ASSERT_TRUE(ProfileAtTheEnd(bank, setAside));
    EXPECT_EQ(bank, (Money{kHostDollars - 1000, 0}));
    EXPECT_EQ(setAside, (Money{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(BetweenHandsAndMidHand, PokerTournamentSignalQuit, ::testing::Bool());

// A hand already decided (every card out, nobody left to act) is not given
// back by a way out: a signal, a script's quit (the shell goes to the exit
// room asking nothing of the table, as --ticks does) and File > Exit
// answered Yes all show it and pay it as it would have been, and count it.
// Every seat raises whenever it may and the stacks differ, so seats go all in
// at different heights and the showdown pays side pots one after another. A
// twin run (the same seed) plays the hand to its end; the way out comes once
// the last street's betting is over (before the pause that leads to the
// showdown), as the showdown begins, or once its first pot is paid.
namespace decidedhand {

constexpr int kStacks[POKERTOURN_NUM_SEATS] = {30, 45, 60, 75, 90, 1000, 120};

enum class Family { kHoldem, kStud, kDraw };
enum class Stop { kLastBettingOver, kShowdownBegins, kAfterAPot };
enum class Way { kSignal, kScriptedQuit, kFileExitYes };

struct Case {
    const char* name;
    Family family;
    int tournament, master;  // Texas hold'em, seven-card stud, five-card draw
    Stop stop;
    Way way = Way::kSignal;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Run : public PokerTournamentTableFixture {
public:
    using PokerTournamentTableFixture::driver;
    using PokerTournamentTableFixture::h;
    using PokerTournamentTableFixture::Table;
    void TestBody() override {}
    void Deal(const Case& c) {
        family = c.family;
        Start(c.tournament, 0, c.master);
        for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) Table().GetPokerPlayer(seat)->SetBank(kStacks[seat]);
        ThePokerHandEvents().decide = [](int) { return kPokerActRaise; };
        ThePokerHandEvents().discards = [](int) { return 0; };  // everyone stands pat
        handsBefore = Table().TournamentProgress().handsPlayed;
    }
    ~Run() override { ThePokerHandEvents().discards = nullptr; }
    // Plays on (pressing Deal) until `stop` holds.
    bool PlayUntil(const std::function<bool()>& stop) {
        return driver.RunUntil([&] {
            PokerGame* t = roomPoker ? roomPoker->GetTable() : nullptr;
            RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
            auto* panel = t ? dynamic_cast<DealDialog*>(t->GetDealPanel()) : nullptr;
            if (room && panel && panel->IsShowing() && room->GetState() == RoomPokerScript::kDealPanel &&
                !room->IsArmed() && !room->GetScript())
                panel->DealClicked();
            return stop();
        });
    }
    std::vector<int32_t> Banks() {
        int32_t banks[POKERTOURN_NUM_SEATS];
        Table().GetSeatBanks(banks);
        return std::vector<int32_t>(std::begin(banks), std::end(banks));
    }
    // Every card of the hand is out (for draw: the draw has begun, so every
    // act from here on is the last betting round's).
    bool LastStreet() {
        switch (family) {
            case Family::kHoldem: return Table().GetHoldemHandState().cardsInWidow >= 5;
            case Family::kStud: return Table().GetStudHandState().cardsInStudHand >= 7;
            case Family::kDraw: return Table().GetDrawHandState().bDoneDrawYet;
        }
        return false;
    }
    // The play script's next step is the end of its betting round.
    bool ToEndOfRound() {
        RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
        const zebScript* play = room ? room->GetScript() : nullptr;
        if (!play) return false;
        switch (family) {
            case Family::kHoldem: return play->GetNextState() == PokerHoldemPlayScript::kEndOfRound;
            case Family::kStud: return play->GetNextState() == PokerStudPlayScript::kEndOfRound;
            case Family::kDraw: return play->GetNextState() == PokerDrawPlayScript::kEndOfRound;
        }
        return false;
    }
    bool ToShowdown() {
        RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
        const zebScript* play = room ? room->GetScript() : nullptr;
        return play && family == Family::kHoldem && play->GetNextState() == PokerHoldemPlayScript::kNextPot;
    }
    Family family = Family::kHoldem;
    int handsBefore = 0;
};

}  // namespace decidedhand

class PokerTournamentQuitAtTheShowdown : public ::testing::TestWithParam<decidedhand::Case> {};

TEST_P(PokerTournamentQuitAtTheShowdown, PaysAndCountsTheHandAsItWouldHaveBeen) {
    using decidedhand::Stop;
    const decidedhand::Case c = GetParam();
    std::vector<int32_t> paid;
    size_t pots = 0;
    {
        decidedhand::Run twin;
        twin.Deal(c);
        ASSERT_TRUE(twin.PlayUntil([&] { return twin.Table().TournamentProgress().handsPlayed > twin.handsBefore; }))
            << twin.driver.Failure();
        paid = twin.Banks();
        pots = twin.driver.WinsThisHand().size();
    }
    // The hold'em hand shows what the rule is about: several pots, an
    // all-in seat that lost everything.
    if (c.family == decidedhand::Family::kHoldem) {
        ASSERT_GE(pots, 2u);
        ASSERT_NE(std::find(paid.begin(), paid.end(), 0), paid.end());
    }

    decidedhand::Run run;
    run.Deal(c);
    // Seen from outside the table's own notion of a decided hand: every card
    // out and no betting round under way, after an act on the last street or
    // with the play script on its way to the end of the round.
    bool lastStreetActed = false;
    run.driver.Forward().onAct = [&](int, int, long) { lastStreetActed = lastStreetActed || run.LastStreet(); };
    ASSERT_TRUE(run.PlayUntil([&] {
        PokerGame& t = run.Table();
        if (t.IsPotPaid() || !run.LastStreet() || t.GetPot().IsBettingRoundInProgress()) return false;
        const bool noPotYet = run.driver.WinsThisHand().empty();
        switch (c.stop) {
            case Stop::kLastBettingOver: return noPotYet && (lastStreetActed || run.ToEndOfRound());
            case Stop::kShowdownBegins: return noPotYet && run.ToShowdown();
            case Stop::kAfterAPot: return !noPotYet;
        }
        return false;
    })) << run.driver.Failure();
    run.driver.Forward().onAct = nullptr;
    switch (c.way) {
        case decidedhand::Way::kSignal:
            EXPECT_TRUE(run.h.Shell().QuitGame(true));
            EXPECT_TRUE(run.h.Boxes().empty());
            break;
        case decidedhand::Way::kScriptedQuit:
            run.h.Shell().SetNextRoom(zebShell::kExitRoom);
            EXPECT_TRUE(run.h.Boxes().empty());
            break;
        case decidedhand::Way::kFileExitYes:
            // A decided hand is no hand in progress: the plain question, then "Game Saved".
            run.h.AnswerWithKey('y');
            run.h.AnswerWithKey('\r');
            EXPECT_TRUE(run.h.Shell().QuitGame(false));
            EXPECT_EQ(run.h.Shell().GetNextRoom(), CasinoShell::kQuitRoom);
            ASSERT_FALSE(run.h.Boxes().empty());
            EXPECT_EQ(run.h.Boxes().front().caption, GSS("SID_SHELL_QUITTING"));
            break;
    }
    EXPECT_TRUE(run.Table().IsPotPaid());
    EXPECT_EQ(run.driver.WinsThisHand().size(), pots);
    // Saved to be resumed with the stacks the hand left (leaving has emptied
    // the computer seats since).
    const PokerTournamentDetails saved = PokerTournament_GetDetails(c.tournament);
    EXPECT_EQ(saved.gameInProgress, 0);
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) EXPECT_EQ(saved.seats[seat].bank, paid[seat]) << seat;
    EXPECT_EQ(saved.handsPlayed, run.handsBefore + 1);
    EXPECT_EQ(saved.humanBank, paid[PokerGame::kHumanSeat]);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, PokerTournamentQuitAtTheShowdown,
    ::testing::Values(
        decidedhand::Case{"HoldemRiverBettingOver", decidedhand::Family::kHoldem, 0, 0, decidedhand::Stop::kLastBettingOver},
        decidedhand::Case{"HoldemShowdownBegins", decidedhand::Family::kHoldem, 0, 0, decidedhand::Stop::kShowdownBegins},
        decidedhand::Case{"HoldemAfterAPot", decidedhand::Family::kHoldem, 0, 0, decidedhand::Stop::kAfterAPot},
        decidedhand::Case{"StudSeventhStreetBettingOver", decidedhand::Family::kStud, 7, 3,
                          decidedhand::Stop::kLastBettingOver},
        decidedhand::Case{"DrawBettingAfterTheDrawOver", decidedhand::Family::kDraw, 5, 5,
                          decidedhand::Stop::kLastBettingOver},
        decidedhand::Case{"HoldemShowdownBeginsScriptedQuit", decidedhand::Family::kHoldem, 0, 0,
                          decidedhand::Stop::kShowdownBegins, decidedhand::Way::kScriptedQuit},
        decidedhand::Case{"HoldemAfterAPotScriptedQuit", decidedhand::Family::kHoldem, 0, 0,
                          decidedhand::Stop::kAfterAPot, decidedhand::Way::kScriptedQuit},
        decidedhand::Case{"StudSeventhStreetBettingOverScriptedQuit", decidedhand::Family::kStud, 7, 3,
                          decidedhand::Stop::kLastBettingOver, decidedhand::Way::kScriptedQuit},
        decidedhand::Case{"HoldemRiverBettingOverFileExit", decidedhand::Family::kHoldem, 0, 0,
                          decidedhand::Stop::kLastBettingOver, decidedhand::Way::kFileExitYes},
        decidedhand::Case{"DrawBettingAfterTheDrawOverFileExit", decidedhand::Family::kDraw, 5, 5,
                          decidedhand::Stop::kLastBettingOver, decidedhand::Way::kFileExitYes}),
    [](const ::testing::TestParamInfo<decidedhand::Case>& info) { return std::string(info.param.name); });

// The human out of the tournament (his stack gone in round 1): his
// tournament is over, whichever way the run ends; it is counted as played
// and no saved game is left to resume.
class PokerTournamentQuitWhenOut : public PokerTournamentTableFixture,
                                   public ::testing::WithParamInterface<decidedhand::Way> {};

TEST_P(PokerTournamentQuitWhenOut, EndsTheTournament) {
    Start(0, 0);
    Host().SetBank(Money{0, 0});
    ASSERT_TRUE(Table().HumanWasEliminated());
    const int played = PokerTournament_GetDetails(0).gamesPlayed;
    switch (GetParam()) {
        case decidedhand::Way::kSignal: EXPECT_TRUE(h.Shell().QuitGame(true)); break;
        case decidedhand::Way::kScriptedQuit: h.Shell().SetNextRoom(zebShell::kExitRoom); break;
        case decidedhand::Way::kFileExitYes: EXPECT_TRUE(h.Shell().QuitGame(false)); break;
    }
    EXPECT_TRUE(h.Boxes().empty());
    const PokerTournamentDetails details = PokerTournament_GetDetails(0);
    EXPECT_EQ(details.gameInProgress, -1);
    EXPECT_EQ(details.gamesPlayed, played + 1);
    EXPECT_EQ(Words().bPokerTournamentInProgress, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, PokerTournamentQuitWhenOut,
                         ::testing::Values(decidedhand::Way::kSignal, decidedhand::Way::kScriptedQuit,
                                           decidedhand::Way::kFileExitYes),
                         [](const ::testing::TestParamInfo<decidedhand::Way>& info) {
                             switch (info.param) {
                                 case decidedhand::Way::kSignal: return std::string("Signal");
                                 case decidedhand::Way::kScriptedQuit: return std::string("ScriptedQuit");
                                 case decidedhand::Way::kFileExitYes: break;
                             }
                             return std::string("FileExitYes");
                         });

// The final over for the human, out of it or its winner: his place earns its
// prize, and a signal pays it once, unseen, and closes the tournament, as
// the winner dialog would.
struct FinalCase {
    const char* name;
    bool won;      // else out third
    int place;
};

class PokerTournamentSignalAfterTheFinal : public PokerTournamentTableFixture,
                                           public ::testing::WithParamInterface<FinalCase> {};

TEST_P(PokerTournamentSignalAfterTheFinal, PaysThePlaceOnce) {
    const FinalCase c = GetParam();
    Start(0, 0);
    PokerTournamentProgress& progress = Table().TournamentProgress();
    progress.currentRound = 3;
    const int32_t outThird[7] = {0, 1, 2, 3, PokerGame::kHumanSeat, -1, -1};
    const int32_t won[7] = {0, 1, 2, 3, 4, 6, PokerGame::kHumanSeat};
    for (int k = 0; k < 7; ++k) progress.winOrder[k] = c.won ? won[k] : outThird[k];
    if (c.won) {
        // The last hand took every chip the others had.
        for (int seat = 0; seat < 7; ++seat)
            if (seat != PokerGame::kHumanSeat) Table().GetPokerPlayer(seat)->SetBank(0);
    } else {
        Host().SetBank(Money{0, 0});
    }
    const Money setAside = Host().tournamentSetAside;
    const int prize = PokerTournament_Prize(0, 0, c.place);
    ASSERT_GT(prize, 0);
    EXPECT_TRUE(h.Shell().QuitGame(true));
    EXPECT_TRUE(h.Shell().IsDone());
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_EQ(Host().tournamentSetAside, (setAside + Money{prize, 0}));
    const PokerTournamentDetails details = PokerTournament_GetDetails(0);
    EXPECT_EQ(details.gameInProgress, -1);
    EXPECT_EQ(details.gamesPlayed, 1);
    EXPECT_EQ(details.prizeMoney, prize);
    EXPECT_EQ(Words().bPokerTournamentInProgress, 0);
}

INSTANTIATE_TEST_SUITE_P(OutOrWon, PokerTournamentSignalAfterTheFinal,
                         ::testing::Values(FinalCase{"OutThird", false, 3}, FinalCase{"Won", true, 1}),
                         [](const ::testing::TestParamInfo<FinalCase>& info) { return info.param.name; });

// A signal while the end-of-round notice is up saves the tournament without
// the standings the notice shows: the resumed game must not begin its next
// round with every place already taken.
TEST_F(PokerTournamentTable, ASignalDuringTheEndOfRoundNoticeSavesNoStandings) {
    Start(0, 0);
    Table().TournamentProgress().handsPlayed = POKERTOURN_ROUND1_HANDS;
    static CasinoShellHarness* harness = nullptr;
    harness = &h;
    const PokerGame::TournamentRoomHooks hooks = PokerGame::TournamentHooks();
    PokerGame::TournamentHooks().showEndOfRound = [](int, bool, int, const char*, int, int, int) {
        harness->Shell().QuitGame(true);
    };
    Table().DoTournamentEndOfHand();
    PokerGame::TournamentHooks() = hooks;
    EXPECT_TRUE(h.Shell().IsDone());
    const PokerTournamentDetails details = PokerTournament_GetDetails(0);
    EXPECT_EQ(details.gameInProgress, 0);
    for (int32_t seat : details.winOrder) EXPECT_EQ(seat, -1);
}

TEST_F(PokerTournamentTable, CancellingTheForfeitChangesNothing) {
    Start(0, 0);
    h.AnswerWithKey(27);  // Cancel
    Table().DoTournamentForfeit();
    EXPECT_EQ(Words().bPokerTournamentInProgress, 1);
    EXPECT_EQ(PokerTournament_GetGameInProgress(0), 0);
}

TEST_F(PokerTournamentTable, WinnersPrizeTrophyStatisticsAndHallOfFame) {
    Start(0, 1);
    PokerTournamentProgress& progress = Table().TournamentProgress();
    const int32_t order[7] = {0, 1, 2, 3, 4, 6, PokerGame::kHumanSeat};
    for (int k = 0; k < 7; ++k) progress.winOrder[k] = order[k];
    const Money setAside = Host().tournamentSetAside;
    Table().TournamentGiveWinnings();
    EXPECT_EQ(Host().tournamentNet, (Money{150000, 0}));
    EXPECT_EQ(Host().tournamentSetAside, (setAside + Money{150000, 0}));
    const PokerTournamentDetails details = PokerTournament_GetDetails(0);
    EXPECT_EQ(details.gamesPlayed, 1);
    EXPECT_EQ(details.gamesWon, 1);
    EXPECT_EQ(details.prizeMoney, 150000);
    EXPECT_TRUE(PokerTournament_WonTrophy(0, 1));
    EXPECT_FALSE(PokerTournament_WonTrophy(0, 0));
}

}  // namespace
