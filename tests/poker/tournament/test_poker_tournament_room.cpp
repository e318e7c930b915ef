// The poker tournament services around the table: the entry's refusals and
// starts through a scripted entry, resuming a saved game, damaged saved
// games, leaving the table, the final round, and the money at every exit.

#include "PokerTournamentTableSupport.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/table/tournament/PokerTournamentRoom.h"
#include "poker/table/tournament/PokerTournamentServices.h"
#include "poker/table/room/PokerGameSettings.h"
#include "poker/table/core/PokerShowdownPayout.h"
#include "casino/money/HallOfFame.h"
#include "engine/controls/zebMenu.h"
#include "engine/text/zebText.h"
#include "shell/TextFormat.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

namespace {

// The room the tests enter to leave the table, and the one a refused saved game must lead to.
constexpr int kLobbyRoom = 3200001;

// The scripted entry: the test says what the player answers.
std::function<bool(PokerTournamentEntryRequest&)>& ScriptedEntry() {
    // The runner is installed as a plain function pointer, which cannot capture anything. The
    // test's own closure is kept in this static, where RunScriptedEntry can reach it.
    static std::function<bool(PokerTournamentEntryRequest&)> entry;
    return entry;
}
bool RunScriptedEntry(PokerTournamentEntryRequest& request) {
    // Without a script the entry returns false, the same as a cancelled one.
    return ScriptedEntry() ? ScriptedEntry()(request) : false;
}

class PokerTournamentRoomTest : public PokerTournamentTableFixture {
protected:
    PokerTournamentRoomTest() { SetPokerTournamentEntryRunner(&RunScriptedEntry); }
    ~PokerTournamentRoomTest() override {
        // The script captures the fixture, so it must not outlive it. The runner is then reset for
        // the tests that follow.
        ScriptedEntry() = nullptr;
        SetPokerTournamentEntryRunner(nullptr);
    }

    // The entry answers `answer` at `level`, remembering the request it got.
    void Answer(PokerTournamentEntryAnswer answer, int level = 0) {
        // The request is copied before the answer is written, so asked shows what the room
        // offered. The level is filled in for a start only, and a cancelled entry is the one
        // answer that returns false.
        ScriptedEntry() = [this, answer, level](PokerTournamentEntryRequest& r) {
            asked = r;
            ++entries;
            r.answer = answer;
            if (answer == PokerTournamentEntryAnswer::Start) r.buyInLevel = level;
            return answer != PokerTournamentEntryAnswer::Cancelled;
        };
    }
    // Entering the room does not build the table at once; later ticks do. A test that wants the
    // resumed or new table waits here first.
    bool AtTheTable() { return h.RunUntil([] { return roomPoker && roomPoker->GetTable(); }, 600); }
    // Leaves the table for the lobby as the table's own exits do.
    void BackToTheLobby() {
        h.EnterRoom(kLobbyRoom);
        h.RunTicks(2);
    }
    // A saved game of tournament t: started, one hand counted, left with nothing on the table.
    void SaveAGame(int t, int level) {
        // Three hands played put round 1 at its hand 4. The two numbers are set together because
        // moving one does not move the other.
        Start(t, level);
        Table().TournamentProgress().handsPlayed = 3;
        Table().TournamentProgress().handInRound[0] = 4;
        Table().SaveTournamentDetails();
        // Leaving through the room marks the game as one that can be resumed, which the tests read
        // as 0 from PokerTournament_GetGameInProgress.
        ASSERT_TRUE(roomPoker->OKToLeaveGame());
        BackToTheLobby();
    }

    PokerTournamentEntryRequest asked;
    int entries = 0;
};

// ---- Entry -------------------------------------------------------------------------------------

struct EntryCase {
    // One entry attempt: the fee level, the money in the bank, whether a lower trophy has been
    // won, and the refusal expected.
    const char* what;
    int level;
    int bank;
    bool smallTrophy;
    PokerTournamentRefusal refusal;
};

TEST(PokerTournamentEntry, FeesAgainstBankAndTrophies) {
    const EntryCase cases[] = {
        {"$50,000 without a lower trophy, even with the money", 4, 100000, false,
         PokerTournamentRefusal::MustWinLowerFirst},
        {"$50,000 with a lower trophy", 4, 50000, true, PokerTournamentRefusal::None},
        {"a fee equal to the bank", 1, 5000, false, PokerTournamentRefusal::None},
        {"a fee a dollar above the bank", 1, 4999, false, PokerTournamentRefusal::NotEnoughMoney},
        {"$1,000 with nothing", 0, 0, false, PokerTournamentRefusal::NotEnoughMoney},
        {"a level off the table", 5, 1000000, true, PokerTournamentRefusal::BadTournament},
    };
    for (const EntryCase& c : cases)
        EXPECT_EQ(PokerTournament_CheckEntry(0, c.level, c.bank, c.smallTrophy), c.refusal) << c.what;
    // Tournaments are numbered 0 to 7, so 8 is refused even with enough money and a trophy.
    EXPECT_EQ(PokerTournament_CheckEntry(8, 0, 1000000, true), PokerTournamentRefusal::BadTournament);
}

TEST_F(PokerTournamentRoomTest, TheLobbyOpensFromEveryWayIn) {
    // The casino's items and a variant's tournament item.
    for (int item : {3205001, 3205019, 3205020}) {
        // Back to the main room before each item, so that the lobby found afterwards was opened by
        // this item.
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        EXPECT_TRUE(h.Shell().HandleMenuItemSelection(item, 0));
        h.RunTicks(2);
        EXPECT_NE(pokerTournamentRoom, nullptr) << item;
        // Only the last of the three items is expected to switch to the no-limit tournaments.
        EXPECT_EQ(h.Shell().bNoLimitPokerTournaments, item == 3205020 ? 1 : 0);
    }
    EXPECT_TRUE(h.Boxes().empty());
}

TEST_F(PokerTournamentRoomTest, AStartGoesToTheTableWithTheChosenFee) {
    BackToTheLobby();
    Answer(PokerTournamentEntryAnswer::Start, 1);
    // A true result means the entry was accepted. The table itself appears some ticks later, hence
    // the wait that follows.
    ASSERT_TRUE(PokerTournament_EnterFromLobby(6));
    ASSERT_TRUE(AtTheTable());
    EXPECT_EQ(asked.tournament, 6);
    EXPECT_FALSE(asked.resume);
    EXPECT_EQ(asked.bankDollars, kHostDollars);
    EXPECT_EQ(Words().pokerTournament, 6);
    EXPECT_EQ(Words().pokerTournamentBuyInIndex, 1);
    EXPECT_EQ(Words().pokerGameType, 1);  // Omaha
    EXPECT_EQ(Words().bPokerTournamentInProgress, 1);
    // The player came with $5,000 and the level 1 fee is $5,000, so his whole bank becomes his
    // stack and nothing is left to set aside.
    EXPECT_EQ(Host().GetBankDollars(), 5000);
    EXPECT_EQ(Host().tournamentSetAside, (Money{0, 0}));
}

TEST_F(PokerTournamentRoomTest, RefusedOrCancelledEntriesChangeNothing) {
    BackToTheLobby();
    // A copy of the state words, to show that a refusal leaves the chosen tournament as it was.
    const CasinoStateWords before = Words();
    struct Case {
        PokerTournamentEntryAnswer answer;
        int level;
    } cases[] = {{PokerTournamentEntryAnswer::Cancelled, 0},
                 {PokerTournamentEntryAnswer::Start, 2},   // $10,000 from $5,000
                 {PokerTournamentEntryAnswer::Start, 4},   // $50,000 without a trophy
                 {PokerTournamentEntryAnswer::Resume, 0}};  // nothing saved
    for (const Case& c : cases) {
        // The script accepts even what the player cannot pay. The refusal of levels 2 and 4
        // therefore has to come from the check made after the entry answers.
        Answer(c.answer, c.level);
        EXPECT_FALSE(PokerTournament_EnterFromLobby(0));
        h.RunTicks(2);
        EXPECT_NE(pokerTournamentRoom, nullptr);
        EXPECT_EQ(Words().pokerTournament, before.pokerTournament);
        EXPECT_EQ(Words().bEnteringTournament, 0);
        EXPECT_EQ(Host().GetBankDollars(), kHostDollars);
    }
}

TEST_F(PokerTournamentRoomTest, ATripleCrownResumedInRound2PlaysStud) {
    SaveAGame(4, 0);
    // The saved record is moved to round 2 by hand and stored again, which saves playing 14 hands.
    PokerTournamentDetails saved = PokerTournament_GetDetails(4);
    saved.currentRound = 2;
    ASSERT_TRUE(PokerTournament_StoreSavedGame(4, saved));
    Answer(PokerTournamentEntryAnswer::Resume);
    ASSERT_TRUE(PokerTournament_EnterFromLobby(4));
    EXPECT_TRUE(asked.resume);
    EXPECT_EQ(asked.savedRound, 2);
    // The game follows from the saved round and not from the tournament's first one: round 1 of
    // the triple crown would be game 2.
    EXPECT_EQ(Words().pokerGameType, 3);  // seven-card stud
}

// ---- Start and resume ----------------------------------------------------------------------------

TEST_F(PokerTournamentRoomTest, AResumedTableComesBackAsSaved) {
    Start(0, 0);
    PokerTournamentProgress& p = Table().TournamentProgress();
    p.handsPlayed = 9;
    p.handInRound[0] = 10;
    // Seat 2 is made broke and listed as first out together, so that the saved bank and the win
    // order agree.
    p.winOrder[0] = 2;
    Table().GetPokerPlayer(2)->SetBank(0);
    // An amount other than the $1,000 buy-in: a table that came back with new stacks would show
    // here.
    Table().GetPokerPlayer(1)->SetBank(1700);
    Table().SetStakesMultiplier(2);
    // Copied by value, because p refers to the table's own progress and that table is gone once
    // the room is left.
    const PokerTournamentProgress saved = p;
    Table().SaveTournamentDetails();
    const PokerTournamentDetails record = PokerTournament_GetDetails(0);
    ASSERT_TRUE(roomPoker->OKToLeaveGame());
    BackToTheLobby();
    // 0 says that a saved game is waiting, -1 that there is none.
    ASSERT_EQ(PokerTournament_GetGameInProgress(0), 0);

    Answer(PokerTournamentEntryAnswer::Resume);
    ASSERT_TRUE(PokerTournament_EnterFromLobby(0));
    ASSERT_TRUE(AtTheTable());
    const PokerTournamentProgress& back = Table().TournamentProgress();
    EXPECT_EQ(back.handsPlayed, 9);
    EXPECT_EQ(back.handInRound[0], 10);
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(back.winOrder[s], saved.winOrder[s]) << s;
        EXPECT_EQ(back.seatRecord[s], saved.seatRecord[s]) << s;
        // A seat saved as out has no stack, name or plaque to compare.
        if (record.seats[s].playerType == POKERTOURN_SEAT_OUT) continue;
        EXPECT_EQ(Table().GetPokerPlayer(s)->GetBank(), record.seats[s].bank) << s;
        // Each plaque shows the saved stack at once (seat 1's $1,700 too).
        CasinoPlayer* shown = GetPlayer(PokerRoom::RoomSeatOfPokerSeat(s));
        Plaque* plaque = shown && shown->GetCharacter() ? shown->GetCharacter()->GetPlaque() : nullptr;
        ASSERT_TRUE(plaque && plaque->GetScoreText()) << s;
        char bank[32];
        // The saved bank is turned into text with the shell's money format, so the plaque can be
        // compared as the player sees it.
        MoneyToString(Money{record.seats[s].bank, 0}, bank, true, true, true);
        EXPECT_STREQ(plaque->GetScoreText()->GetText(), bank) << s;
        // Name and strategy belong to computer players, so the human's seat is compared by its
        // stack alone.
        if (record.seats[s].playerType == POKERTOURN_SEAT_COMPUTER) {
            EXPECT_STREQ(Table().GetPokerPlayer(s)->GetName(), record.seats[s].name) << s;
            EXPECT_EQ(Table().GetPokerPlayer(s)->GetPrimaryStrategy(), record.seats[s].primaryStrategy) << s;
        }
    }
    EXPECT_EQ(Table().GetStakesMultiplier(), 2);
    EXPECT_EQ(Table().GetDealer(), record.dealerSeat);
}

TEST_F(PokerTournamentRoomTest, ASeatSavedWithoutABankIsLeftEmpty) {
    SaveAGame(0, 0);
    PokerTournamentDetails saved = PokerTournament_GetDetails(0);
    // -1 is a bank the record may hold and gives an empty seat with 0 chips. The table of damage
    // below has -2, which makes the whole saved game refused.
    saved.seats[1].bank = -1;
    ASSERT_TRUE(PokerTournament_StoreSavedGame(0, saved));
    Answer(PokerTournamentEntryAnswer::Resume);
    ASSERT_TRUE(PokerTournament_EnterFromLobby(0));
    ASSERT_TRUE(AtTheTable());
    EXPECT_EQ(Table().GetPokerPlayer(1)->GetBank(), 0);
}

// ---- Damaged saved games -------------------------------------------------------------------------

struct DamageCase {
    // One kind of damage: its name for the failure message and a function that spoils a sound
    // record.
    const char* what;
    std::function<void(PokerTournamentDetails&)> damage;
};

// Many of the values lie just outside their range: rounds 0 and 4 around 1 to 3, seat 7 after
// seats 0 to 6. Others are legal alone and wrong together, such as a second human or one shell
// player in two seats.
const DamageCase kDamage[] = {
    {"round 0", [](PokerTournamentDetails& d) { d.currentRound = 0; }},
    {"round 4", [](PokerTournamentDetails& d) { d.currentRound = 4; }},
    {"buy-in off its level", [](PokerTournamentDetails& d) { d.buyInLevel = 5; }},
    {"rule set 7", [](PokerTournamentDetails& d) { d.gameRules = 7; }},
    {"rule set -1", [](PokerTournamentDetails& d) { d.gameRules = -1; }},
    {"stakes multiplier 0", [](PokerTournamentDetails& d) { d.stakesMultiplier = 0; }},
    {"stakes multiplier 9", [](PokerTournamentDetails& d) { d.stakesMultiplier = 9; }},
    {"dealer seat 7", [](PokerTournamentDetails& d) { d.dealerSeat = 7; }},
    {"seat row 33", [](PokerTournamentDetails& d) { d.seatCharacterRow[2] = 33; }},
    {"win order repeats", [](PokerTournamentDetails& d) { d.winOrder[0] = d.winOrder[1] = 3; }},
    {"win order seat 9", [](PokerTournamentDetails& d) { d.winOrder[0] = 9; }},
    {"seat type 3", [](PokerTournamentDetails& d) { d.seats[0].playerType = 3; }},
    {"shell player 7", [](PokerTournamentDetails& d) { d.seats[0].shellPlayer = 7; }},
    {"two seats, one shell player", [](PokerTournamentDetails& d) { d.seats[0].shellPlayer = d.seats[1].shellPlayer; }},
    {"two humans", [](PokerTournamentDetails& d) { d.seats[0].playerType = POKERTOURN_SEAT_HUMAN; }},
    {"computer row 33", [](PokerTournamentDetails& d) { d.seats[0].characterRow = 33; }},
    {"strategy 11", [](PokerTournamentDetails& d) { d.seats[0].primaryStrategy = 11; }},
    {"strategy -1", [](PokerTournamentDetails& d) { d.seats[0].primaryStrategy = -1; }},
    {"second strategy 4", [](PokerTournamentDetails& d) { d.seats[0].secondaryStrategy = 4; }},
    {"bank -2", [](PokerTournamentDetails& d) { d.seats[0].bank = -2; }},
    {"hand in round 0", [](PokerTournamentDetails& d) { d.roundHand[1] = 0; }},
    {"hands played -1", [](PokerTournamentDetails& d) { d.tournamentHand = -1; }},
    {"character bank -5", [](PokerTournamentDetails& d) { d.aiPlayers[4].bank = -5; }},
    {"character round 4", [](PokerTournamentDetails& d) { d.aiPlayers[4].lastRound = 4; }},
    {"a name with no end", [](PokerTournamentDetails& d) { std::memset(d.seats[0].name, 'x', sizeof d.seats[0].name); }},
};

TEST_F(PokerTournamentRoomTest, EveryDamagedFieldIsRefusedAndASoundRecordIsNot) {
    SaveAGame(0, 0);
    const PokerTournamentDetails sound = PokerTournament_GetDetails(0);
    std::string why;
    // The record must pass before it is damaged. Otherwise the refusals below could come from
    // something already wrong in it.
    ASSERT_TRUE(PokerTournament_IsSoundSavedGame(sound, &why)) << why;
    // Several entries of the table spoil seat 0 as a computer's seat, and the second human needs a
    // seat that is not human yet.
    ASSERT_EQ(sound.seats[0].playerType, POKERTOURN_SEAT_COMPUTER);
    for (const DamageCase& c : kDamage) {
        // A new copy for each case, so that one kind of damage is judged at a time.
        PokerTournamentDetails bad = sound;
        c.damage(bad);
        EXPECT_FALSE(PokerTournament_IsSoundSavedGame(bad, &why)) << c.what;
    }
}

TEST_F(PokerTournamentRoomTest, ADamagedSavedGameIsDroppedOnceAndTheFilesKept) {
    SaveAGame(0, 0);
    PokerTournamentDetails bad = PokerTournament_GetDetails(0);
    bad.seats[3].characterRow = 1000000;
    ASSERT_TRUE(PokerTournament_StoreSavedGame(0, bad));
    const std::string pok = GetPokerTournamentSaveDataName();
    Answer(PokerTournamentEntryAnswer::Cancelled);
    // The damaged game is dropped before the entry is shown. Cancelling starts nothing new, so the
    // -1 below is the result of the drop alone.
    EXPECT_FALSE(PokerTournament_EnterFromLobby(0));
    EXPECT_FALSE(asked.resume);  // the new-tournament entry
    EXPECT_EQ(PokerTournament_GetGameInProgress(0), -1);
    // The history file is kept under an added .bad ending, so what was in it is not lost with the
    // game.
    EXPECT_TRUE(std::filesystem::exists(pok + ".bad"));
    EXPECT_TRUE(h.Logged("saved game is damaged"));
}

// The two history files are written together, so damage on disk is most
// often in one of them: the saved game is resumed from the other, the
// damaged file is kept aside whole, the intact one is not, and the player
// is told once.
TEST_F(PokerTournamentRoomTest, ADamagedPokFileResumesFromTheIntactBackup) {
    struct Case {
        const char* what;
        // Takes the whole content of the file and gives back what is to be written in its place.
        std::function<std::string(std::string)> damage;  // the .pok's bytes
    } cases[] = {
        {"a saved game out of range",
         [](std::string bytes) {
             // The history works directly on the string's own bytes, so storing the altered record
             // changes the string and its other bytes stay as they were.
             PokerTournamentHistory view(reinterpret_cast<uint8_t*>(bytes.data()), PokerTournament_NoLimitHalf());
             PokerTournamentDetails d = view.GetDetails(0);
             d.seats[3].characterRow = 1000000;
             view.StoreSavedGame(0, d);
             return bytes;
         }},
        {"garbage longer than a history", [](std::string) { return std::string(50000, '\x7F'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Notices left from the case before would spoil the count of one expected below.
        ResetProfileNoticesForTests();
        SaveAGame(0, 0);
        const std::string pok = GetPokerTournamentSaveDataName(), bak = GetPokerTournamentBackupDataName();
        // Removed so that the .bad file read later is the one made by this case.
        std::filesystem::remove(pok + ".bad");
        // Read while both files are still intact. At the end each of the two must equal this
        // again.
        const std::string backup = ReadTestFile(bak);
        const std::string damaged = c.damage(ReadTestFile(pok));
        WriteTestFile(pok, damaged);
        LoadPokerTournamentHistory();  // as the lobby does when it opens
        Answer(PokerTournamentEntryAnswer::Cancelled);
        EXPECT_FALSE(PokerTournament_EnterFromLobby(0));
        EXPECT_TRUE(asked.resume);
        EXPECT_EQ(PokerTournament_GetGameInProgress(0), 0);
        // The file set aside holds exactly the damaged bytes, not a repaired or shortened version.
        EXPECT_EQ(ReadTestFile(pok + ".bad"), damaged);
        EXPECT_FALSE(std::filesystem::exists(bak + ".bad"));
        EXPECT_EQ(ReadTestFile(pok), backup);
        EXPECT_EQ(ReadTestFile(bak), backup);
        ASSERT_EQ(PendingProfileNotices().size(), 1u);
        // The notice names the backup, which tells the player where his game came from.
        EXPECT_NE(PendingProfileNotices()[0].find(bak), std::string::npos) << PendingProfileNotices()[0];
        // Out and back: nothing more is said.
        EXPECT_FALSE(PokerTournament_EnterFromLobby(0));
        EXPECT_EQ(PendingProfileNotices().size(), 1u);
        // The resumed game is dropped and that is written to disk, so the next case begins with
        // nothing saved and SaveAGame starts a new one.
        PokerTournament_SetGameInProgress(0, -1);
        SavePokerTournamentHistory();
    }
    ResetProfileNoticesForTests();
}

TEST_F(PokerTournamentRoomTest, ResumingADamagedRecordAtTheTableGoesBackToTheLobby) {
    SaveAGame(0, 0);
    PokerTournamentDetails bad = PokerTournament_GetDetails(0);
    // Seat 6 is out twice, which no real game can record.
    bad.winOrder[0] = bad.winOrder[1] = 6;
    ASSERT_TRUE(PokerTournament_StoreSavedGame(0, bad));
    // Straight to the table, as a last game would.
    const int bank = Host().GetBankDollars();
    Start(0, 0);
    EXPECT_EQ(PokerTournament_GetGameInProgress(0), -1);
    // The table refuses by asking for the lobby as the next room. The change itself happens on the
    // ticks that follow, and the bank is compared after it.
    EXPECT_EQ(h.Shell().GetNextRoom(), kLobbyRoom);
    // No new fee taken for a game that is not there.
    h.RunTicks(2);
    EXPECT_EQ(Host().GetBankDollars(), bank);
}

// The room sets the player's whole bank aside before the table restores his
// stack: a way out before that (a saved game refused at the table, a signal
// or a quit while a notice of the history files holds the room at its
// start) gives the money back once, never the set-aside on top of a bank
// still whole.
enum class EarlyWayOut { RefusedAtTheTable, SignalBeforeTheTable, QuitBeforeTheTable };

class PokerTournamentEarlyWayOut : public PokerTournamentRoomTest,
                                   public ::testing::WithParamInterface<EarlyWayOut> {};

TEST_P(PokerTournamentEarlyWayOut, GivesTheMoneyBackOnce) {
    const EarlyWayOut way = GetParam();
    SaveAGame(0, 0);
    // The amount that has to survive: bank and set-aside together, in cents. Where it lies may
    // change on the way, but the sum may not.
    const int64_t money = Host().GetBank().Cents() + Host().tournamentSetAside.Cents();
    if (way == EarlyWayOut::RefusedAtTheTable) {
        PokerTournamentDetails bad = PokerTournament_GetDetails(0);
        bad.winOrder[0] = bad.winOrder[1] = 6;
        ASSERT_TRUE(PokerTournament_StoreSavedGame(0, bad));
        Start(0, 0);
        ASSERT_EQ(h.Shell().GetNextRoom(), kLobbyRoom);
        // Before the room changes, the money may still be split between bank and set-aside, so the
        // sum is compared. After the ticks it must be back in the bank whole, with nothing set
        // aside.
        EXPECT_EQ(Host().GetBank().Cents() + Host().tournamentSetAside.Cents(), money);
        h.RunTicks(2);
        ASSERT_EQ(roomPoker, nullptr);
        EXPECT_EQ(Host().GetBank().Cents(), money);
        EXPECT_EQ(Host().tournamentSetAside, (Money{0, 0}));
        return;
    }
    // The room entered as the lobby's resume does; no pass has built the table yet.
    CasinoStateWords& w = Words();
    // These words are what the lobby's resume would have written. They are set by hand so that the
    // room can be entered without a tick that builds the table.
    w.bEnteringTournament = 1;
    w.tournamentBuyIn = PokerTournament_BuyIn(0);
    w.pokerTournament = 0;
    w.pokerTournamentBuyInIndex = 0;
    w.pokerGameType = 0;
    h.EnterRoom(kPoker);
    ASSERT_NE(roomPoker, nullptr);
    // The case depends on this: the bank has been set aside, but there is no table yet to give the
    // stack back.
    ASSERT_EQ(roomPoker->GetTable(), nullptr);
    EXPECT_EQ(Host().GetBank().Cents() + Host().tournamentSetAside.Cents(), money);
    // A player's quit asks for confirmation, so the answer is queued before the call. The signal
    // passes true and gets no key.
    if (way == EarlyWayOut::QuitBeforeTheTable) h.AnswerWithKey('y');
    EXPECT_TRUE(h.Shell().QuitGame(way == EarlyWayOut::SignalBeforeTheTable));
    // The program's end: the money once in the profile.
    Money bank, setAside;
    // The profile is read back from its file. It may hold the money in either place, so the sum is
    // what counts.
    ASSERT_TRUE(ProfileAtTheEnd(bank, setAside));
    EXPECT_EQ(bank.Cents() + setAside.Cents(), money);
}

INSTANTIATE_TEST_SUITE_P(Ways, PokerTournamentEarlyWayOut,
                         ::testing::Values(EarlyWayOut::RefusedAtTheTable, EarlyWayOut::SignalBeforeTheTable,
                                           EarlyWayOut::QuitBeforeTheTable));

// ---- Leaving, quitting, the final round -------------------------------------------------------

TEST_F(PokerTournamentRoomTest, LeavingWithNothingOnTheTableSavesAndAsksNothing) {
    Start(0, 0);
    EXPECT_TRUE(roomPoker->OKToLeaveGame());
    // No question: only the notice that the game is saved.
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(h.Boxes()[0].text.find("is saved"), std::string::npos) << h.Boxes()[0].text;
    // The tournament is no longer being played, while the 0 on the next line says it can be
    // resumed.
    EXPECT_EQ(Words().bPokerTournamentInProgress, 0);
    EXPECT_EQ(PokerTournament_GetGameInProgress(0), 0);
}

TEST_F(PokerTournamentRoomTest, LeavingAfterEliminationInRound3ShowsTheWinners) {
    Start(0, 0);
    // The hook is a lambda without captures, so it can write to a static only. The reset after it
    // matters when the test runs more than once in a process.
    static int shown = -1;
    shown = -1;
    // The hooks are shared by the whole program, so the real one is kept here and put back at the
    // end.
    const auto realWinner = PokerGame::TournamentHooks().showWinner;
    PokerGame::TournamentHooks().showWinner = [](int exitType) { shown = exitType; };
    Table().TournamentProgress().currentRound = 3;
    // An empty bank in round 3 means the human was knocked out in the final round.
    Host().SetBank(Money{0, 0});
    // Leaving is put off, because the winners are shown first, with exit code 8.
    EXPECT_FALSE(roomPoker->OKToLeaveGame());
    EXPECT_EQ(shown, 8);
    // Not advanced: out at once, saved.
    Table().TournamentProgress().humanNotAdvanced = 1;
    EXPECT_TRUE(roomPoker->OKToLeaveGame());
    PokerGame::TournamentHooks().showWinner = realWinner;
}

TEST_F(PokerTournamentRoomTest, ARoundWithOnePlayerLeftJumpsToItsLastHand) {
    Start(0, 0);
    PokerTournamentProgress& p = Table().TournamentProgress();
    // Four hands are played, so round 1 stands at hand 5 with nine more hands due after it.
    p.handsPlayed = 4;
    p.handInRound[0] = 5;
    for (int s = 0; s < 7; ++s)
        if (s != PokerGame::kHumanSeat) Table().GetPokerPlayer(s)->SetBank(0);
    roomPoker->AdvanceTournamentHand();
    // With one player left there is nobody to play against, so the count goes from 4 to 14, the
    // end of round 1, in one step.
    EXPECT_EQ(p.handsPlayed, 14);
    // The record has two counts: handsPlayed rose by the one hand advanced, while tournamentHand
    // is the place in the schedule and took the jump to 14.
    EXPECT_EQ(PokerTournament_GetDetails(0).handsPlayed, 1);
    // Saved with the hand.
    EXPECT_EQ(PokerTournament_GetDetails(0).tournamentHand, 14);
}

TEST_F(PokerTournamentRoomTest, TheLastPlayerStandingInRound3WinsAtOnce) {
    Start(0, 0);
    static int shown = -1;
    shown = -1;
    const auto realWinner = PokerGame::TournamentHooks().showWinner;
    PokerGame::TournamentHooks().showWinner = [](int exitType) { shown = exitType; };
    Table().TournamentProgress().currentRound = 3;
    for (int s = 0; s < 7; ++s)
        if (s != PokerGame::kHumanSeat) Table().GetPokerPlayer(s)->SetBank(0);
    // False says that there is no next hand. In rounds 1 and 2 the count would move to the end of
    // the round, but in round 3 the tournament is won, with exit code 2.
    EXPECT_FALSE(roomPoker->AdvanceTournamentHand());
    EXPECT_EQ(shown, 2);
    PokerGame::TournamentHooks().showWinner = realWinner;
}

TEST_F(PokerTournamentRoomTest, TheSavedMessageNamesTheTournamentAsAnArgument) {
    EXPECT_EQ(PokerTournament_DisplayName(4), "Triple Crown");
    Start(4, 0);
    // The save shows a message box that waits for a key, so the key is queued before the call.
    h.AnswerWithKey('\r');
    Table().DoTournamentSave(true);
    ASSERT_FALSE(h.Boxes().empty());
    EXPECT_NE(h.Boxes().back().text.find("Your Triple Crown tournament is saved."), std::string::npos)
        << h.Boxes().back().text;
}

// ---- The lobby's menus ----------------------------------------------------------------------------

// The lobby's file menu keeps the loans and loses the game's items; the
// game and help menus lose their game items and the separators around them.
TEST_F(PokerTournamentRoomTest, TheLobbysMenusKeepTheLoansAndNoStraySeparators) {
    BackToTheLobby();
    ASSERT_NE(pokerTournamentRoom, nullptr);
    // Builds a menu from item numbers, lets the lobby change it as it does when the shell creates
    // one, and gives back the numbers left. -2 stands for a separator.
    auto built = [](int id, std::vector<int> items) {
        zebMenu menu(0, false, nullptr);
        for (int item : items) {
            zebMenuItemInfo info{item, "SID_GENERIC_HELP", -1, 0};
            menu.AddMenuItem(&info, -1, -2, false);
        }
        pokerTournamentRoom->MenuCreated(&menu, id);
        std::vector<int> out;
        for (int i = 0; i < menu.GetNumItemsInMenu(); ++i) out.push_back(menu.GetMenuItemByIndex(i)->GetItemID());
        return out;
    };
    // The first four items go and 5017 takes their place. The separator after them stays, as it
    // still divides two groups, and 5018 joins 100004.
    EXPECT_EQ(built(100001, {100006, 100009, 100007, 100008, -2, 100004, -2, 100002}),
              (std::vector<int>{5017, -2, 100004, 5018, -2, 100002}));
    // 100037 and 100038 go, and with them the separators on both sides, so no line is left between
    // the two items that remain.
    EXPECT_EQ(built(100035, {100036, -2, 100037, 100038, -2, 100039}), (std::vector<int>{100036, 100039}));
    // 100058 was the first item, so the separator after it would have opened the menu and goes
    // too.
    EXPECT_EQ(built(100055, {100058, -2, 100059, 100057, 100054}), (std::vector<int>{100059, 100057, 100054}));
}

// ---- Statistics -------------------------------------------------------------------------------------

// The host's poker block counts a tournament's fee once and its prize once:
// a tournament left (saved) and resumed is not charged again, and one won
// books the prize beside the fee.
TEST_F(PokerTournamentRoomTest, TheTournamentNetCountsTheFeeAndThePrizeOnce) {
    // Reads the block again on each call, since the figure changes between the checks.
    auto tournamentNet = [this] {
        const auto* block = reinterpret_cast<const uint8_t*>(Host().GetGameSpecificSettings(kPoker));
        return ReadPokerBlock(block, kPokerBlockSize, {}).tournamentNet;
    };
    ASSERT_EQ(tournamentNet(), (Money{0, 0}));
    // Begun, left with nothing on the table (saved), resumed and left again.
    SaveAGame(0, 1);
    // Level 1 costs $5,000, booked as a loss when the tournament begins. The same figure after the
    // resume and second leaving shows that the fee was not taken again.
    EXPECT_EQ(tournamentNet(), (Money{-5000, 0}));
    Answer(PokerTournamentEntryAnswer::Resume);
    ASSERT_TRUE(PokerTournament_EnterFromLobby(0));
    ASSERT_TRUE(AtTheTable());
    ASSERT_TRUE(roomPoker->OKToLeaveGame());
    BackToTheLobby();
    EXPECT_EQ(tournamentNet(), (Money{-5000, 0}));
    // The saved game is dropped so that the next start begins a new tournament and pays its own
    // fee.
    PokerTournament_SetGameInProgress(0, -1);

    // Begun and won: the fee and the prize.
    Start(0, 0);
    PokerTournamentProgress& p = Table().TournamentProgress();
    // The six computers fill entries 0 to 5 in seat order, which leaves the last entry, the
    // winner's, for the human.
    for (int s = 0, k = 0; s < 7; ++s)
        if (s != PokerGame::kHumanSeat) p.winOrder[k++] = s;
    p.winOrder[6] = PokerGame::kHumanSeat;
    Table().TournamentGiveWinnings();
    const int prize = PokerTournament_Prize(0, 0, 1);
    ASSERT_GT(prize, 0);
    Table().DoExitTournament(2);
    BackToTheLobby();
    // First place pays 30 times the $1,000 buy-in, so the net is -5000 - 1000 + 30000 = 24000.
    EXPECT_EQ(tournamentNet(), (Money{-5000 - 1000 + prize, 0}));
    // A second player object loads the same file, which proves that the figure was saved and not
    // just held in memory.
    CasinoPlayer reread;
    ASSERT_TRUE(reread.LoadSettingsFromFile(Host().GetFileName(), PlayerLoadMode::InMemoryOnly));
    const auto* saved = reinterpret_cast<const uint8_t*>(reread.GetGameSpecificSettings(kPoker));
    EXPECT_EQ(ReadPokerBlock(saved, kPokerBlockSize, {}).tournamentNet, (Money{-5000 - 1000 + prize, 0}));
}

// The hall of fame's best tournament is the prize won, not the bank it
// lands in; a pot of tournament chips is no casino record.
TEST_F(PokerTournamentRoomTest, TheHallOfFameRecordsThePrizeAndNoTournamentPot) {
    HallOfFame hof;
    hof.CreateHOF();
    // The program's global pointer is aimed at a local hall of fame for this test. It must be put
    // back before the function ends, or it would point at an object that is gone.
    HallOfFame* const shellsOwn = hallOfFame;
    hallOfFame = &hof;
    // The tests use record 7 for the largest pot and record 6 for the best tournament.
    const Money potRecord = hof.GetRecord(7)->amount;
    Host().SetBank(Money{30000, 0});
    BackToTheLobby();
    Start(0, 1);
    PokerPlayer* computer = Table().GetPokerPlayer(0);
    computer->SetPlayerPotIndex(0);
    int talk = 0, talker = -1;
    // A computer is paid a pot of 40000 in tournament chips. The record must keep its old amount,
    // because those chips are not dollars.
    PokerShowdownPayout(Table(), talk, talker, 2, true).Pay(0, 40000, PokerHoldemWin::kWhole);
    EXPECT_EQ(hof.GetRecord(7)->amount, potRecord);

    PokerTournamentProgress& p = Table().TournamentProgress();
    for (int s = 0, k = 0; s < 7; ++s)
        if (s != PokerGame::kHumanSeat) p.winOrder[k++] = s;
    p.winOrder[6] = PokerGame::kHumanSeat;
    Table().TournamentGiveWinnings();
    const int prize = PokerTournament_Prize(0, 1, 1);
    ASSERT_GT(prize, 10000);  // above the starting record
    // The prize is 30 * 5000 = 150000. The human's bank also has the money set aside in it, so
    // recording the bank would give a different amount.
    EXPECT_EQ(hof.GetRecord(6)->amount, (Money{prize, 0}));
    hallOfFame = shellsOwn;
}

// ---- Money at every exit -----------------------------------------------------------------------

// From $30,000 in a $5,000 tournament, every way out leaves the bank at the
// money set aside (plus the prize when won), paid once: the table's chips
// never become money.
TEST_F(PokerTournamentRoomTest, EveryExitCodeEndsWithTheSetAsideMoney) {
    for (int code = 1; code <= 10; ++code) {
        for (bool won : {false, true}) {
            // Code 2 is the exit of a won tournament, so it runs both with and without a win, and
            // the other nine codes run once.
            if (won && code != 2) continue;
            Host().SetBank(Money{30000, 0});
            BackToTheLobby();
            Start(0, 1);
            // The $5,000 fee is what stays in the bank as the stack, and the other $25,000 is set
            // aside.
            ASSERT_EQ(Host().GetBankDollars(), 5000) << code;
            // A stack that fits neither the fee nor the prize: if chips were paid out as money,
            // the sum at the end would show it.
            Table().GetPokerPlayer(PokerGame::kHumanSeat)->SetBank(12345);
            int prize = 0;
            if (won) {
                PokerTournamentProgress& p = Table().TournamentProgress();
                for (int s = 0, k = 0; s < 7; ++s)
                    if (s != PokerGame::kHumanSeat) p.winOrder[k++] = s;
                p.winOrder[6] = PokerGame::kHumanSeat;
                Table().TournamentGiveWinnings();
                prize = PokerTournament_Prize(0, 1, 1);
            }
            // Code 4 is tried with nothing left in the bank, and the money set aside must still
            // come back in full.
            if (code == 4) Host().SetBank(Money{0, 0});
            // These two exits put up a message that waits for an answer, so the key is queued
            // first.
            if (code == 6 || code == 10) h.AnswerWithKey('\r');
            Table().DoExitTournament(code);
            // Out of the room whichever room the code asked for.
            h.EnterRoom(kLobbyRoom);
            h.RunTicks(2);
            // Without a win the $25,000 set aside is all that returns, and the fee is gone. With
            // one it is 25000 + 150000 = 175000.
            EXPECT_EQ(Host().GetBankDollars(), 25000 + prize) << "code " << code << (won ? " won" : "");
            EXPECT_EQ(Host().tournamentSetAside, (Money{0, 0})) << code;
            // Two more ticks in the lobby give a second payment the chance to show itself.
            h.RunTicks(2);
            EXPECT_EQ(Host().GetBankDollars(), 25000 + prize) << "paid once, code " << code;
            // An exit may leave a saved game, which the next start would resume without a fee.
            // Dropping it and resetting the bank makes the passes independent of each other.
            PokerTournament_SetGameInProgress(0, -1);
            Host().SetBank(Money{kHostDollars, 0});
        }
    }
}

}  // namespace
