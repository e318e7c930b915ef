// The horse-racing room in the casino shell: the race script's states, its
// sounds, the card's money, the out-of-money dialog and the registry entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebEditBox.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"
#include "games/horseracing/HorseRacingDisplay.h"
#include "games/horseracing/HorseRacingRoom.h"
#include "games/horseracing/HorseRacingRoomInterface.h"
#include "games/horseracing/HorseRacingSettings.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessWindow.h"
#include "platform/base/OSRandom.h"
#include "platform/pixels/FrameBuffer.h"
#include "shell/GameEntry.h"
#include "shell/Player.h"
#include "shell/TextFormat.h"

namespace {

// The registry slot whose entry the fixture replaces with the listening one. Entering this game
// number therefore builds a ListeningHorseRoom.
constexpr int kHorseTestGame = 7;

// The room with a pretend sound device: a one-shot sound ends after a few
// ticks (cueing its script), a loop plays until stopped.
class ListeningHorseRoom : public HorseRacingRoom {
public:
    // Stands in for the saved setting. Each entry builds a new room with this off, so a test must
    // set it after Enter.
    bool announcerOn = false;
    // Every sound asked for, in order and with repeats. It starts empty with each new room.
    std::vector<int> played;
    // The loops now running. One-shot sounds never enter it, so an empty set means that every loop
    // was stopped.
    std::set<int> looping;
    bool UseAnnouncer() const override { return announcerOn; }

protected:
    // A loop count of 0 means play until stopped. The cue is the script waiting for the sound:
    // giving it 3 ticks makes it run on as if the sound had ended, and without that a script
    // waiting on a sound would never continue. No resource is loaded, so the caller's pointer is
    // set to null.
    int PlayRoomSound(int sound, zebScript* cue, bool, int, int loops, Resource** out) override {
        played.push_back(sound);
        if (out) *out = nullptr;
        if (loops == 0) looping.insert(sound);
        if (cue) cue->SetTicks(3);
        return 3;
    }
    bool IsRoomSoundPlaying(int sound) const override { return looping.count(sound) != 0; }
    void StopRoomSound(int sound, Resource*) override { looping.erase(sound); }
};

// The room made last, kept with its own type so that tests can read its records. Leaving the room
// does not reset it, so read it only while a room is open.
ListeningHorseRoom* listeningRoom = nullptr;

class ListeningHorseEntry : public HorseRacingRoomInterface {
public:
    // The caller receives the new room and the tests never delete it; they only keep the address.
    Room* MakeRoom() override {
        listeningRoom = new ListeningHorseRoom;
        return listeningRoom;
    }
};

class HorseRoomTest : public ::testing::Test {
protected:
    // Seeds the generator and replaces the registry entry before any room exists. The room is not
    // entered here, so that a test can still change the bank first, which matters for the check
    // made on entry.
    explicit HorseRoomTest(int dollars = 1000) {
        TheRandomGenerator().Seed(41);
        h.Shell().Registry().Replace(kHorseTestGame, std::make_unique<ListeningHorseEntry>());
        host = &SeatQuickCasinoHuman(h, 0, "Host", dollars);
    }
    ~HorseRoomTest() override { listeningRoom = nullptr; }

    // A failed assertion here returns from this helper only, and the calling test goes on. Each
    // call builds a new room with a fresh card.
    void Enter() {
        h.EnterRoom(kHorseTestGame);
        ASSERT_NE(horseRacingRoom, nullptr);
        ASSERT_EQ(horseRacingRoom, listeningRoom);
        ASSERT_NE(horseRacingState, nullptr);
        ASSERT_NE(horseRacingDisplay, nullptr);
    }
    // Fills a horse's line of the card as the player would.
    void Bet(int horse, const char* stake, int type) {
        zebPlane* plane = ZEBMainPlane();
        plane->SetEditText(HorseRacingDisplay::kFirstStakeBox + horse, stake);
        // The box on the screen and the model's text are separate copies. Since no keys are sent,
        // both are set by hand and must agree before the type is chosen.
        horseRacingState->SetStakeText(horse, stake);
        // Three buttons per horse, in the order win, place, show: horse 3 with show is 9 + 2 = 11
        // past the first. The horse's number is also the radio group.
        const int id = HorseRacingDisplay::kFirstTypeButton + 3 * horse + type;
        zebRadioButton* button = plane->GetRadioButton(id, horse);
        ASSERT_NE(button, nullptr);
        // Select only marks the button; the click is what tells the room about the choice.
        button->Select();
        horseRacingRoom->DoClick(id);
    }
    int ScriptState() const { return horseRacingRoom->GetRoomScript()->GetState(); }
    long Bank() { return host->GetBankDollars(); }

    CasinoShellHarness h;
    CasinoPlayer* host = nullptr;
};

// A race from the card's button to a new card, listening to the script and
// the sounds on every tick.
struct RaceLog {
    // The script's states in order, with a new entry only when the state changes.
    std::vector<int> states;
    bool loopsMissingMidRace = false;
    bool loopsLeftAfterFinish = false;
    bool photo = false;
};

// Presses the race button, ticks the shell until the standings wait for a new race, then presses
// on to the next card. The room must be entered and the card filled before the call.
RaceLog RunRace(CasinoShellHarness& h) {
    RaceLog log;
    auto note = [&] {
        const int s = horseRacingRoom->GetRoomScript()->GetState();
        if (log.states.empty() || log.states.back() != s) log.states.push_back(s);
        // Loops are expected only in the race state with the ring stage at 0, so the bell and call
        // at the start are not taken for a silent race.
        const bool racing = s == kHorseRacingRaceState && horseRacingRoom->Flow()->RingStage() == 0;
        bool anyLeft = false;
        // A place below 0 means that the horse is still running. Once all five are placed, the
        // loops may stop although the state has not changed yet.
        for (int horse = 0; horse < kHorseCount; ++horse) anyLeft = anyLeft || horseRacingState->Horse(horse).place < 0;
        // Both race loops must be heard together; one alone counts as missing.
        if (racing && anyLeft && listeningRoom->looping.size() != 2) log.loopsMissingMidRace = true;
        // The states are numbered in the order they run, so this covers the finish and everything
        // after it.
        if (s >= kHorseRacingFinishState && !listeningRoom->looping.empty()) log.loopsLeftAfterFinish = true;
    };
    horseRacingRoom->DoClick(HorseRacingDisplay::kRaceButton);
    const bool finished = h.RunUntil(
        [&] {
            note();
            // The state alone is not enough, since the finish may still lead to the photo screen.
            // A new race as the next state shows that the standings are up.
            return horseRacingRoom->GetRoomScript()->GetState() >= kHorseRacingFinishState &&
                   horseRacingRoom->GetRoomScript()->GetNextState() == kHorseRacingNewRaceState;
        },
        30000, [&] {
            // The photo screen waits for its button, as a player would press it.
            if (horseRacingRoom->GetRoomScript()->GetState() == kHorseRacingFinishState &&
                horseRacingState->photoFinish && !horseRacingRoom->GetRoomScript()->IsArmed()) {
                log.photo = true;
                horseRacingRoom->DoClick(HorseRacingDisplay::kPhotoButton);
            }
        });
    EXPECT_TRUE(finished);
    // The race's end is logged before the next press, so that the last state reached is not lost.
    note();
    horseRacingRoom->DoClick(HorseRacingDisplay::kNewRaceButton);
    // This wait is not checked here. If the new card never comes, its state is absent from the log
    // and the comparison of states fails.
    h.RunUntil([&] {
        note();
        return horseRacingRoom->GetRoomScript()->GetState() == kHorseRacingNewRaceState;
    }, 100);
    return log;
}

}  // namespace

TEST_F(HorseRoomTest, ARaceRunsStatesTwoToSixWithItsSounds) {
    for (bool announcer : {false, true}) {
        SCOPED_TRACE(announcer ? "announcer" : "no announcer");
        // Entering again for each pass builds a new room, so the sounds heard in the first pass
        // are not counted in the second.
        Enter();
        listeningRoom->announcerOn = announcer;
        Bet(0, "10", kHorseBetWin);
        Bet(3, "20", kHorseBetShow);
        const RaceLog log = RunRace(h);
        const std::vector<int> expected = {kHorseRacingStartState, kHorseRacingRaceState, kHorseRacingFinishState,
                                           kHorseRacingResultsState, kHorseRacingNewRaceState};
        std::vector<int> seen;
        // States below the start belong to the betting card and are left out of the comparison.
        for (int s : log.states)
            if (s >= kHorseRacingStartState) seen.push_back(s);
        EXPECT_EQ(seen, expected);
        const auto& played = listeningRoom->played;
        const long bells = std::count(played.begin(), played.end(), kHorseBellSound);
        // With the announcer the start sound plays as one of its lines; the
        // room itself rings the bell only without it.
        EXPECT_EQ(bells, announcer ? 1 : 1);
        const long calls = std::count(played.begin(), played.end(), kHorseCallSound);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(log.loopsMissingMidRace);
        EXPECT_FALSE(log.loopsLeftAfterFinish);
        // A fresh card: open, nothing booked, the card's controls back.
        EXPECT_EQ(horseRacingState->preGame, 1);
        EXPECT_FALSE(horseRacingState->IsBooked());
        EXPECT_NE(ZEBMainPlane()->GetButton(HorseRacingDisplay::kRaceButton), nullptr);
        // Leaving closes this room, so the next pass can enter a new one.
        h.EnterRoom(h.Shell().GetMainScreenRoomNumber());
    }
}

TEST_F(HorseRoomTest, TheRoomRingsTheBellOnlyWithoutTheAnnouncer) {
    struct Case {
        bool announcer;
        int roomBells;  // bells the room rings itself at the start
    } cases[] = {{false, 1}, {true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.announcer);
        Enter();
        listeningRoom->announcerOn = c.announcer;
        Bet(2, "5", kHorseBetPlace);
        horseRacingRoom->DoClick(HorseRacingDisplay::kRaceButton);
        // Up to the loops' start: every sound before is the call's.
        ASSERT_TRUE(h.RunUntil([] { return horseRacingRoom->Flow()->RingStage() == 2; }, 2000));
        const auto& played = listeningRoom->played;
        const auto firstLoop = std::find(played.begin(), played.end(), kHorseRaceLoopA);
        ASSERT_NE(firstLoop, played.end());
        // The bell just before the first loop is the room's own.
        const bool roomBell = firstLoop != played.begin() && *(firstLoop - 1) == kHorseBellSound;
        EXPECT_EQ(roomBell ? 1 : 0, c.roomBells);
        h.EnterRoom(h.Shell().GetMainScreenRoomNumber());
    }
}

// Through the room's own paths: the card's stakes leave the bank once when
// it is accepted, the payouts come in once at the standings.
TEST_F(HorseRoomTest, AThousandScriptedRacesKeepMoneyWhole) {
    // A large bank leaves room for losing runs, as one race can stake at most 5 * 61 = $305.
    host->SetBank(MakeMoney(100000, 0));
    Enter();
    const long start = Bank();
    long staked = 0, paid = 0;
    HorseRacingRoomScript* script = horseRacingRoom->GetRoomScript();
    for (int race = 0; race < 1000; ++race) {
        const long before = Bank();
        int stakes = 0;
        for (int horse = 0; horse < kHorseCount; ++horse) {
            // About one horse in three gets no bet. Now and then, about one race in 243, the whole
            // card stays empty; it is then refused, and the checks below hold with stakes of 0.
            if (random(3) == 0) continue;
            const int stake = 2 + random(60);
            Bet(horse, std::to_string(stake).c_str(), random(3));
            stakes += stake;
        }
        horseRacingRoom->DoClick(HorseRacingDisplay::kRaceButton);
        // A second press of the race button charges nothing more.
        horseRacingRoom->DoClick(HorseRacingDisplay::kRaceButton);
        ASSERT_EQ(Bank(), before - stakes) << race;
        // The race's result, scripted: a shuffled finish.
        int order[kHorseCount] = {0, 1, 2, 3, 4};
        // A shuffle from the end: each position swaps with itself or an earlier one, so every
        // horse gets exactly one place.
        for (int i = kHorseCount - 1; i > 0; --i) std::swap(order[i], order[random(i + 1)]);
        for (int place = 0; place < kHorseCount; ++place) horseRacingState->MutableHorse(order[place]).place = place;
        // Read before the standings run, because paying them settles the bets.
        const int due = horseRacingState->SumOfFinalPayouts();
        // Runs the state's work directly, without ticks, so a thousand races need no animation.
        horseRacingRoom->RunScriptState(*script, kHorseRacingResultsState);
        horseRacingRoom->RunScriptState(*script, kHorseRacingResultsState);  // shown twice, paid once
        ASSERT_EQ(Bank(), before - stakes + due) << race;
        horseRacingRoom->RunScriptState(*script, kHorseRacingNewRaceState);
        staked += stakes;
        paid += due;
    }
    // What was staked and what was paid must explain the whole change of the bank: the end plus
    // all stakes equals the start plus all payouts.
    EXPECT_EQ(Bank() + staked, start + paid);
    // Without any payout the balance above would hold even if winnings were never paid in.
    EXPECT_GT(paid, 0);
}

// A booked card is money on the table until its standings are paid, and
// its race is decided: the room counts what the race will pay, leaving the
// room before the standings runs the race on unseen and pays exactly that;
// giving the bets back refunds the card unraced.
TEST_F(HorseRoomTest, ABookedCardIsCountedAndNeverLostOnLeaving) {
    struct Case {
        const char* name;
        // With 0 the player leaves right after booking, before the script has had a single tick.
        int ticksBeforeLeaving;
        bool giveBack;  // the room's ReturnBetsToPlayer before leaving
    } cases[] = {
        {"booked, the horses not yet at the gate", 0, false},
        {"mid-race", 600, false},
        {"given back", 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter();
        const long before = Bank();
        // Show on every horse: exactly three of the five bets pay.
        for (int horse = 0; horse < kHorseCount; ++horse) Bet(horse, "10", 2);
        horseRacingRoom->DoClick(HorseRacingDisplay::kRaceButton);
        ASSERT_EQ(Bank(), before - 50);
        const CasinoRoom::SeatRoundMoney money = horseRacingRoom->RoundMoneyOf(0);
        // The race is settled at booking although nobody has seen it, so nothing counts as
        // undecided: the $50 is a decided stake and decidedBack is what the race will return.
        EXPECT_EQ(money.undecided, (Money{0, 0}));
        EXPECT_EQ(money.decidedStake, (Money{50, 0}));
        const long decided = money.decidedBack.dollars;
        int payouts[kHorseCount];
        // Copied now, because the state belongs to the room and is not read after leaving.
        for (int horse = 0; horse < kHorseCount; ++horse) payouts[horse] = horseRacingState->Horse(horse).payout;
        h.RunTicks(c.ticksBeforeLeaving);
        if (c.giveBack) horseRacingRoom->ReturnBetsToPlayer(0);
        h.EnterRoom(h.Shell().GetMainScreenRoomNumber());
        ASSERT_EQ(horseRacingRoom, nullptr);
        // Measured from the bank after the $50 was charged. A refund therefore gains 50, and a
        // race played out gains its payouts alone.
        const long gained = Bank() - (before - 50);
        if (c.giveBack) {
            EXPECT_EQ(gained, 50);
            continue;
        }
        // Every sum that three of the five show bets can pay, ten combinations with equal sums
        // merged. It proves that the gain is a possible result; the next check demands the very
        // amount reported before leaving.
        std::set<long> threePlaced;
        for (int a = 0; a < kHorseCount; ++a)
            for (int b = a + 1; b < kHorseCount; ++b)
                for (int d = b + 1; d < kHorseCount; ++d) threePlaced.insert(payouts[a] + payouts[b] + payouts[d]);
        EXPECT_TRUE(threePlaced.count(gained)) << gained;
        EXPECT_EQ(gained, decided);
    }
}

TEST_F(HorseRoomTest, ThePaidStandingsLeaveNothingOnTheTable) {
    Enter();
    Bet(1, "10", 0);
    RunRace(h);
    const CasinoRoom::SeatRoundMoney money = horseRacingRoom->RoundMoneyOf(0);
    // One look at the sum covers all three amounts, since none of them should hold money after the
    // standings are paid.
    EXPECT_EQ(money.undecided + money.decidedBack + money.decidedStake, (Money{0, 0}));
    const long after = Bank();
    h.EnterRoom(h.Shell().GetMainScreenRoomNumber());
    // Leaving pays out what is still open, so a bet not marked as settled would be paid a second
    // time here.
    EXPECT_EQ(Bank(), after);
}

// Leaving mid-race loses nothing (the race is run unseen and paid), and the
// question says so; once the race is paid nothing is at stake and nothing
// is asked, though the result is still on the screen.
TEST_F(HorseRoomTest, LeavingAsksOnlyWhileTheRaceHasAStakeAndSaysItIsPlayedOut) {
    Enter();
    Bet(1, "10", 0);
    horseRacingRoom->DoClick(HorseRacingDisplay::kRaceButton);
    // Far enough for the race to have begun, with its stake still unsettled.
    h.RunTicks(300);
    char name[64] = {};
    h.Shell().GetGameName(kHorseTestGame, name, sizeof name);
    // The reply is prepared before the question is asked. With 'n' the room must report that the
    // player stays.
    h.AnswerWithKey('n');
    EXPECT_FALSE(horseRacingRoom->OKToLeaveGame());
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, FormatString("SID_CASINO_LEAVE_PLAYEDOUT_FORMAT", name));

    // Waits for the payment and not for a script state, as the stake is what decides whether to
    // ask. The photo button is pressed on the way, or a close finish would hold the race until the
    // limit.
    ASSERT_TRUE(h.RunUntil([] { return horseRacingRoom->Flow()->UnsettledStakes() == 0; }, 30000, [] {
        if (horseRacingRoom->GetRoomScript()->GetState() == kHorseRacingFinishState &&
            horseRacingState->photoFinish && !horseRacingRoom->GetRoomScript()->IsArmed())
            horseRacingRoom->DoClick(HorseRacingDisplay::kPhotoButton);
    }));
    // Shows that the result is still up and no new card has opened, so the silence below comes
    // from the settled stakes.
    ASSERT_FALSE(horseRacingRoom->PreGame());
    EXPECT_TRUE(horseRacingRoom->OKToLeaveGame());
    // Still the one box from before: no second question was shown.
    EXPECT_EQ(h.Boxes().size(), 1u);
}

TEST_F(HorseRoomTest, AtTheBanksCeilingTheNetBooksOnlyWhatTheBankTook) {
    Enter();
    // Ten dollars below 1,000,000,000, so only $10 of the $100 fits.
    host->SetBank(MakeMoney(999999990, 0));
    // Starts the net from nothing, so that it holds just this one change.
    host->SetNet(MakeMoney(0, 0));
    horseRacingRoom->AddToBankAndNet(100);
    Money net;
    host->GetNet(net);
    // The bank stops at its ceiling (and then starts over at $1,000,000):
    // the net holds the $10 it took, not the $100 offered.
    EXPECT_EQ(net.dollars, 10);
    EXPECT_EQ(net.cents, 0);
}

TEST_F(HorseRoomTest, ARefusedCardKeepsTheBankAndShowsItsMessage) {
    Enter();
    const long before = Bank();
    // Prepared before the click, so that the message opened by the refusal finds its reply.
    h.AnswerWithKey('\r');
    horseRacingRoom->DoClick(HorseRacingDisplay::kRaceButton);  // empty card
    h.RunTicks(2);
    EXPECT_EQ(Bank(), before);
    EXPECT_EQ(horseRacingState->preGame, 1);
    ASSERT_FALSE(h.Boxes().empty());
    // The script has nothing scheduled, so the refused card did not start a race.
    EXPECT_FALSE(horseRacingRoom->GetRoomScript()->IsArmed());
}

// Seats the player with $1. A stake of one is raised to two, so this bank cannot cover even the
// smallest bet.
class HorseRoomBrokeTest : public HorseRoomTest {
protected:
    HorseRoomBrokeTest() : HorseRoomTest(1) {}
};

TEST_F(HorseRoomBrokeTest, ADollarOnEntryOpensTheOutOfMoneyDialog) {
    Enter();
    EXPECT_NE(outOfMoneyDialog, nullptr);
}

TEST_F(HorseRoomTest, TwoDollarsOnEntryOpenNoDialog) {
    // The exact limit: $2 still covers the smallest stake, so the dialog must stay closed. The
    // bank has to be set before Enter, where the check is made.
    host->SetBank(MakeMoney(2, 0));
    Enter();
    EXPECT_EQ(outOfMoneyDialog, nullptr);
}

TEST(HorseRacingEntry, RegistryAnswers) {
    // Made on its own with no shell or room behind it, so these answers must not depend on an open
    // game.
    HorseRacingRoomInterface entry;
    EXPECT_STREQ(entry.GetSaveGameName(), "horseracing");
    EXPECT_EQ(entry.GetGameTexBase(), 3209000);
    EXPECT_EQ(entry.GetSizeOfGameSettings(), 12);
    EXPECT_EQ(entry.GetDefaultPreferredNumPlayers(), 1);
    EXPECT_EQ(entry.GetMaxPlayers(), 1);
    EXPECT_EQ(entry.GetStatisticsDropMenuIndex(), 6);
    EXPECT_TRUE(entry.RoomHasPracticeMode());
    EXPECT_FALSE(entry.RoomHasTutorial());
    EXPECT_FALSE(entry.ClickedMainScreenRoomButton());
    EXPECT_EQ(entry.GetGameMenuButtonInfo(3209000), nullptr);
    // A null target is refused with false, as the name, options and statistics calls below do too.
    EXPECT_FALSE(entry.GetGamePlayerCounts(nullptr, 0));
    PlayerCounts counts{};
    ASSERT_TRUE(entry.GetGamePlayerCounts(&counts, 0));
    // In the same order as the fields gathered below, so a failure's index names the field.
    const int expected[7] = {1, 1, 1, 1, 1, 0, 0};
    const int got[7] = {counts.preferred, counts.min, counts.max, counts.minHumans, counts.maxHumans, counts.reserved,
                        counts.aiSeats};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], expected[i]) << i;
    EXPECT_FALSE(entry.GetGameName(nullptr));
    EXPECT_FALSE(entry.InitGameOptions(nullptr));
    EXPECT_FALSE(entry.InitGameStatistics(nullptr));
    EXPECT_FALSE(entry.HandleMenuItemSelection(3209001, 0));
    ASSERT_NE(entry.GetGotoMenuItems(), nullptr);
    // The item that opens the game uses the base number itself, and the game's own menu starts one
    // above it.
    EXPECT_EQ(entry.GetGotoMenuItems()[0].itemID, 3209000);
    EXPECT_EQ(entry.GetGameMenuItems()[0].itemID, 3209001);
}

TEST(HorseRacingEntry, TheBlockStartsWithTheAnnouncerOnAndNoNet) {
    HorseRacingRoomInterface entry;
    uint8_t block[12];
    // Old contents must not show through: a field that neither call writes would decode as junk.
    std::memset(block, 0xA5, sizeof block);
    ASSERT_TRUE(entry.InitGameOptions(reinterpret_cast<char*>(block)));
    ASSERT_TRUE(entry.InitGameStatistics(reinterpret_cast<char*>(block)));
    const HorseRacingSettings s = DecodeHorseRacingSettings(block, sizeof block);
    EXPECT_EQ(s.useAnnouncer, 1);
    EXPECT_EQ(s.regularNet.dollars, 0);
    EXPECT_EQ(s.regularNet.cents, 0);
}

TEST_F(HorseRoomTest, TheGoToItemOpensTheGameAndItsNameComesFromTheTable) {
    HorseRacingRoomInterface entry;
    char name[64] = {};
    ASSERT_TRUE(entry.GetGameName(name));
    EXPECT_STREQ(name, "Horse Racing");
    // The call only reports that it took the item. The room is opened by the ticks that follow, so
    // the check has to wait for them.
    EXPECT_TRUE(entry.HandleMenuItemSelection(3209000, 0));
    h.RunTicks(3);
    EXPECT_NE(horseRacingRoom, nullptr);
}

// ---- The screens in the room's main plane -------------------------------------------------------------

namespace {

// Gives an empty string for a missing box as well as for one without text, so the result can be
// compared in either case.
std::string BoxText(int horse) {
    zebEditBox* box = ZEBMainPlane()->GetEditBox(HorseRacingDisplay::kFirstStakeBox + horse);
    return box && box->GetText() ? box->GetText() : "";
}

}  // namespace

TEST_F(HorseRoomTest, TheCardOpensWithItsControlsOnceAndTypingStartsInTheTopBox) {
    Enter();
    zebPlane* plane = ZEBMainPlane();
    EXPECT_EQ(plane->GetBackgroundViewNumber(), 120010);
    zebButton* race = plane->GetButton(HorseRacingDisplay::kRaceButton);
    ASSERT_NE(race, nullptr);
    ASSERT_NE(plane->GetButton(HorseRacingDisplay::kClearButton), nullptr);
    for (int horse = 0; horse < kHorseCount; ++horse) {
        for (int type = 0; type < 3; ++type)
            EXPECT_NE(plane->GetRadioButton(HorseRacingDisplay::kFirstTypeButton + 3 * horse + type, horse), nullptr);
        zebEditBox* box = plane->GetEditBox(HorseRacingDisplay::kFirstStakeBox + horse);
        ASSERT_NE(box, nullptr);
        // The rows are drawn from the bottom up, so the last horse has the top box, the only one
        // that takes typing at first.
        EXPECT_EQ(box->IsEnabled(), horse == kHorseCount - 1) << horse;
    }
    ASSERT_NE(horseRacingDisplay->CardProp(), nullptr);
    // Setting the card up again keeps the same controls.
    horseRacingDisplay->SetupBettingScreen();
    // The same address as before: setting up again must reuse the button and not add a second one
    // over it.
    EXPECT_EQ(plane->GetButton(HorseRacingDisplay::kRaceButton), race);
}

TEST_F(HorseRoomTest, TypingOnTheCardKeepsAStakeOfAtMostFourDigits) {
    Enter();
    struct Case {
        const char* keys;
        const char* shown;
    } cases[] = {{"0", ""}, {"101", "101"}, {"1019", "101"}, {"1000", "1000"}, {"10005", "1000"}, {"1001", "100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        horseRacingDisplay->ClearBets();
        for (const char* k = c.keys; *k; ++k) {
            h.Key(*k);
            // A tick after each key lets the box handle it before the next one comes.
            h.RunTicks(1);
        }
        EXPECT_EQ(BoxText(4), c.shown);
        // The model must follow the box on every key, because the bet is booked from the model's
        // text.
        EXPECT_EQ(horseRacingState->StakeText(4), c.shown);
    }
}

TEST_F(HorseRoomTest, TheWarningFlashesWhileAStakeHasNoType) {
    Enter();
    EXPECT_FALSE(horseRacingDisplay->Flashing());
    // Typed into horse 4's box, which is active when the card opens. A stake is now there without
    // a type.
    h.Key('7');
    h.RunTicks(1);
    EXPECT_TRUE(horseRacingDisplay->Flashing());
    Bet(4, "7", kHorseBetPlace);
    EXPECT_FALSE(horseRacingDisplay->Flashing());
    EXPECT_TRUE(horseRacingDisplay->FlashProp()->IsHidden());
    // The clear button empties the card and its choices.
    horseRacingDisplay->ClearBets();
    EXPECT_EQ(BoxText(4), "");
    EXPECT_EQ(horseRacingState->Horse(4).betType, kHorseBetNone);
    // The place button of horse 4, which Bet selected above. Clearing must release the button on
    // the screen as well as the type in the model.
    zebRadioButton* place = ZEBMainPlane()->GetRadioButton(HorseRacingDisplay::kFirstTypeButton + 3 * 4 + 1, 4);
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(place->IsSelected());
}

TEST_F(HorseRoomTest, ASubmittedStakeOfOneShowsTwoAndLeavesTheBankOnce) {
    Enter();
    const long before = Bank();
    Bet(1, "1", kHorseBetWin);  // the choice makes it 2
    EXPECT_EQ(BoxText(1), "2");
    horseRacingRoom->DoClick(HorseRacingDisplay::kRaceButton);
    EXPECT_EQ(Bank(), before - 2);
    // After booking, the typed total is 0 and the amount lives in the horse's record, so another
    // press has nothing to charge.
    EXPECT_EQ(horseRacingState->GetTotalBet(), 0);
    EXPECT_EQ(horseRacingState->Horse(1).stake, 2);
}

TEST_F(HorseRoomTest, TheRaceReplacesTheCardWithTheTrackViews) {
    Enter();
    Bet(0, "10", kHorseBetWin);
    horseRacingRoom->DoClick(HorseRacingDisplay::kRaceButton);
    ASSERT_TRUE(h.RunUntil([] { return horseRacingRoom->GetRoomScript()->GetState() == kHorseRacingRaceState; }, 500));
    zebPlane* plane = ZEBMainPlane();
    // The card's controls are taken off the plane, not just hidden, so no bet can be changed while
    // the horses run.
    EXPECT_EQ(plane->GetButton(HorseRacingDisplay::kRaceButton), nullptr);
    for (int horse = 0; horse < kHorseCount; ++horse) {
        EXPECT_EQ(plane->GetEditBox(HorseRacingDisplay::kFirstStakeBox + horse), nullptr);
        EXPECT_FALSE(horseRacingDisplay->HorseProp(horse)->IsHidden());
    }
    EXPECT_EQ(plane->GetBackgroundViewNumber(), 120001);
    // The board moves on every tenth tick only.
    int moves = 0, ticks = 0;
    // Only the top edge is followed, so a marker's move counts when it changes height.
    int last = horseRacingDisplay->Marker(0)->GetRect().top;
    bool shown = false;
    for (; ticks < 100; ++ticks) {
        h.RunTicks(1);
        const int top = horseRacingDisplay->Marker(0)->GetRect().top;
        shown = shown || !horseRacingDisplay->Marker(0)->IsHidden();
        if (top != last) ++moves;
        last = top;
    }
    EXPECT_TRUE(shown);
    // At most 10 moves in the 100 ticks. Fewer are fine, as a horse may keep its rank when the
    // board is updated.
    EXPECT_LE(moves, ticks / 10);
    ASSERT_TRUE(h.RunUntil([] { return horseRacingDisplay->TrackView() == 1; }, 5000));
    EXPECT_EQ(plane->GetBackgroundViewNumber(), 120002);
    ASSERT_TRUE(h.RunUntil([] { return horseRacingDisplay->TrackView() == 2; }, 5000));
    EXPECT_EQ(plane->GetBackgroundViewNumber(), 120003);
}

TEST_F(HorseRoomTest, ThePhotoScreenWaitsForItsButtonWhichIsOffWhileTheCallPlays) {
    Enter();
    // Must be on before the photo screen is set up, since that is where the call starts and the
    // button is switched off.
    listeningRoom->announcerOn = true;
    horseRacingDisplay->Announcer()->Reset();
    for (int horse = 0; horse < kHorseCount; ++horse) {
        // Neighbouring positions, one apart, for a finish close enough for a photo.
        horseRacingState->photoPosition[horse] = 140 + horse;
        horseRacingState->MutableHorse(horse).place = horse;
    }
    horseRacingState->photoFinish = 1;
    horseRacingDisplay->SetupPhotoScreen(nullptr);
    zebPlane* plane = ZEBMainPlane();
    EXPECT_EQ(plane->GetBackgroundViewNumber(), 120031);
    zebButton* next = plane->GetButton(HorseRacingDisplay::kPhotoButton);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->IsHidden());
    // Visible but off while the line plays, so the player can see it but cannot cut the call
    // short.
    EXPECT_FALSE(next->IsEnabled());
    // The call's line ends a few ticks later: the button comes back.
    ASSERT_TRUE(h.RunUntil([&] { return next->IsEnabled(); }, 50));
    EXPECT_FALSE(horseRacingDisplay->Announcer()->Talking());
}

TEST_F(HorseRoomTest, TheStandingsShowTheirButtonsOnceAndPayTheCoveredBets) {
    Enter();
    const long before = Bank();
    Bet(0, "10", kHorseBetWin);
    Bet(1, "20", kHorseBetShow);
    horseRacingRoom->DoClick(HorseRacingDisplay::kRaceButton);
    // Taken from the model because the odds are drawn at random and differ from card to card.
    const int showOdds = horseRacingState->Horse(1).odds[kHorseBetShow].num;
    const int showDen = horseRacingState->Horse(1).odds[kHorseBetShow].den;
    // Horse 0 second (its win bet loses), horse 1 first (its show bet pays).
    const int places[kHorseCount] = {1, 0, 2, 3, 4};
    for (int horse = 0; horse < kHorseCount; ++horse) horseRacingState->MutableHorse(horse).place = places[horse];
    HorseRacingRoomScript* script = horseRacingRoom->GetRoomScript();
    horseRacingRoom->RunScriptState(*script, kHorseRacingResultsState);
    zebPlane* plane = ZEBMainPlane();
    EXPECT_EQ(plane->GetBackgroundViewNumber(), 120022);
    zebButton* lobby = plane->GetButton(HorseRacingDisplay::kMainScreenButton);
    zebButton* again = plane->GetButton(HorseRacingDisplay::kNewRaceButton);
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsHidden());
    EXPECT_STREQ(horseRacingDisplay->StandingsPayoutText(0)->GetText(), "$0.00");
    // Both stakes, $30, left at booking. Only horse 1's $20 comes back, at its show price: at 3-2
    // that is 3 * 20 / 2 = 30, which would leave the bank where it began.
    EXPECT_EQ(Bank(), before - 30 + showOdds * 20 / showDen);
    horseRacingDisplay->SetupStandingsScreen();
    EXPECT_EQ(plane->GetButton(HorseRacingDisplay::kNewRaceButton), again);
    // The new card hides the standings.
    horseRacingRoom->RunScriptState(*script, kHorseRacingNewRaceState);
    // Unlike the card's controls in a race, the standings' button is kept and only hidden, so this
    // pointer can still be read.
    EXPECT_TRUE(again->IsHidden());
    EXPECT_EQ(plane->GetBackgroundViewNumber(), 120010);
}

// Every text of the race card is printed inside the box the card's picture
// draws for it, rim and all: shown alone over the real card, each text's
// ink keeps within the box that holds its line's middle, clear of the
// box's border. Long prices, halves and the largest stake's payout too.
TEST_F(HorseRoomTest, EveryCardTextSitsInsideItsOwnBox) {
    Enter();
    // The prices cover the shapes that need different room: two digits as in 19-1, halves as in
    // 3-2, and short ones as in 1-1.
    const HorseOdds odds[kHorseCount][3] = {
        {{19, 1}, {12, 1}, {7, 1}}, {{3, 1}, {2, 1}, {3, 2}}, {{11, 1}, {5, 1}, {1, 1}},
        {{4, 1}, {3, 2}, {3, 2}},   {{16, 1}, {9, 1}, {4, 1}},
    };
    for (int horse = 0; horse < kHorseCount; ++horse)
        for (int type = 0; type < 3; ++type) horseRacingState->MutableHorse(horse).odds[type] = odds[horse][type];
    const char* stakes[kHorseCount] = {"1000", "10", "25", "2", "999"};
    // The type goes round with the horse's number: win, place, show, win, place. The odds must be
    // in the model before this, so that the payouts use them.
    for (int horse = 0; horse < kHorseCount; ++horse) Bet(horse, stakes[horse], horse % 3);
    HorseRacingDisplay& display = *horseRacingDisplay;
    // The odds were changed in the model behind the display's back, so the texts have to be filled
    // again.
    display.ShowHorseOdds();
    display.UpdateTotalBetText();

    struct CardLine {
        std::string name;
        zebText* text;
        int lineY;  // the line's top; its box holds the line's middle
    };
    std::vector<CardLine> lines;
    // Line tops from horse 0 to horse 4. They fall as the number rises, since horse 0 has the
    // bottom row in both tables.
    constexpr int kOddsY[kHorseCount] = {161, 145, 129, 113, 97};
    constexpr int kRowY[kHorseCount] = {372, 339, 305, 271, 238};
    for (int horse = 0; horse < kHorseCount; ++horse) {
        for (int type = 0; type < 3; ++type)
            lines.push_back({"odds " + std::to_string(horse) + "," + std::to_string(type),
                             display.OddsText(horse, type), kOddsY[horse]});
        lines.push_back({"bet odds " + std::to_string(horse), display.BetOddsText(horse), kRowY[horse]});
        lines.push_back({"payout " + std::to_string(horse), display.PayoutText(horse), kRowY[horse]});
    }
    lines.push_back({"total bet", display.TotalBetText(), 414});
    lines.push_back({"total payout", display.TotalPayoutText(), 414});
    for (const CardLine& line : lines) {
        ASSERT_NE(line.text, nullptr) << line.name;
        ASSERT_FALSE(line.text->IsHidden()) << line.name;
        ASSERT_STRNE(line.text->GetText(), "") << line.name;
        // All texts are hidden first, so that each can later be shown alone and compared with the
        // bare card.
        line.text->Hide();
    }
    // The largest stake at the longest price: 1000 * 19.
    EXPECT_STREQ(display.PayoutText(0)->GetText(), "$19,000");

    auto* window = pApp ? dynamic_cast<HeadlessWindow*>(pApp->mainWindow) : nullptr;
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetFrameBuffer(), nullptr);
    auto grab = [&] {
        // Two ticks let the change be drawn before the pixels are copied.
        h.RunTicks(2);
        std::vector<TEX_PIXEL> shot;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) shot.push_back(*window->GetFrameBuffer()->PixelAt(x, y));
        return shot;
    };
    // The shot is stored row by row, 640 pixels to a row.
    auto at = [](const std::vector<TEX_PIXEL>& shot, int x, int y) { return shot[static_cast<size_t>(y) * 640 + x]; };
    // The usual brightness weights for red, green and blue. They add up to 1000, so the result
    // keeps the scale of one channel.
    auto luminance = [](TEX_PIXEL p) { return (299 * p.red + 587 * p.green + 114 * p.blue) / 1000; };
    // Taken while every text is hidden. It serves both to find each text's ink and to find the
    // boxes, so no ink is ever mistaken for a border.
    const std::vector<TEX_PIXEL> bare = grab();

    for (const CardLine& line : lines) {
        SCOPED_TRACE(line.name + " \"" + line.text->GetText() + "\"");
        line.text->Show();
        const std::vector<TEX_PIXEL> shown = grab();
        line.text->Hide();
        // The text's ink: what showing it changed near its line (the card's
        // props animate elsewhere).
        int left = 640, right = -1, top = 480, bottom = -1;
        // The search is kept near the text, with a margin of 12 pixels so that ink spilling past
        // its own width is still caught.
        const int x0 = std::max(0, line.text->GetX() - 12);
        const int x1 = std::min(640, line.text->GetX() + line.text->GetWidth() + 12);
        for (int y = std::max(0, line.lineY - 16); y < std::min(480, line.lineY + 32); ++y)
            for (int x = x0; x < x1; ++x) {
                const TEX_PIXEL a = at(bare, x, y), b = at(shown, x, y);
                // Small differences are ignored: a pixel counts as ink when its three channels
                // differ by more than 60 in all, say over 20 each.
                if (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) <= 60) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        // Still -1 when no pixel changed, which would let the checks below pass or fail for no
        // reason.
        ASSERT_GE(right, 0) << "no ink";
        // The box around the line's middle: out from there to its border.
        const int cx = (left + right) / 2, cy = line.lineY + 7;
        // The boxes are dark with a bright rim, so a brightness over 100 on the bare card marks
        // the border.
        auto border = [&](int x, int y) { return luminance(at(bare, x, y)) > 100; };
        // Starting on a bright pixel would measure from the rim itself, and the walk outward would
        // mean nothing.
        ASSERT_FALSE(border(cx, cy)) << "the line's middle is not in a box";
        int boxLeft = cx, boxRight = cx, boxTop = cy, boxBottom = cy;
        while (boxLeft > 0 && !border(boxLeft - 1, cy)) --boxLeft;
        while (boxRight < 639 && !border(boxRight + 1, cy)) ++boxRight;
        while (boxTop > 0 && !border(cx, boxTop - 1)) --boxTop;
        while (boxBottom < 479 && !border(cx, boxBottom + 1)) ++boxBottom;
        // A walk that found no rim would run on across the card. The height limit catches that, as
        // the checks below would then pass without a real box.
        EXPECT_LT(boxBottom - boxTop, 30) << "no box around the line";
        EXPECT_GE(left, boxLeft);
        EXPECT_LE(right, boxRight);
        EXPECT_GE(top, boxTop);
        EXPECT_LE(bottom, boxBottom);
    }
}
