// The multi-line video slot room in the casino shell: the shell words checked
// on entry, credits going in, the action items and keys, the registry entry,
// the net in the reel slots' block, and leaving at every stage of a spin and
// a bonus with nothing lost.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "casino/money/CreditLevels.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebGlue.h"
#include "games/slots/SlotMachineRoomSettings.h"
#include "games/videoslots/display/MLVSlotGridDisplay.h"
#include "shell/Player.h"
#include "shell/TextFormat.h"
#include "support/log_capture.h"
#include "test_videoslot_model_support.h"
#include "test_videoslot_room_support.h"

namespace {

TEST(VideoSlotRoom, TheShellWordsAreCheckedOnEntryAndWrittenBack) {
    // Mended: an unknown machine made a room without a screen.
    struct Case {
        int machineWord, denominationWord;
        int machine, denomination;
    } table[] = {
        {3234001, 3, 3234001, 3}, {3234005, 0, 3234005, 0},  {3234003, 11, 3234003, 11},
        {3234006, 5, 3234001, 3}, {3234000, 5, 3234001, 3},  {14, 3, 3234001, 3},
        {3234002, 12, 3234001, 3}, {3234004, -1, 3234001, 3},
    };
    for (const Case& c : table) {
        VideoSlotRoomHarness s(1000);
        MLVSlotRoom& room = s.EnterAt(c.machineWord, c.denominationWord);
        EXPECT_EQ(s.Model().machineId(), c.machine) << c.machineWord;
        ASSERT_NE(testVideoSlotScreen, nullptr);
        EXPECT_EQ(testVideoSlotScreen->initFor, c.machine);
        EXPECT_EQ(s.h.Shell().state.machineType, c.machine);
        EXPECT_EQ(s.h.Shell().state.machineValue, c.denomination);
        EXPECT_EQ(room.Words().denomination, c.denomination);
        const bool bad = c.machineWord != c.machine || c.denominationWord != c.denomination;
        EXPECT_EQ(s.h.Logged("video slots entered with machine"), bad) << c.machineWord;
        // A credit is never free.
        room.InsertCredits(1);
        EXPECT_LT(s.host->GetBank().Cents(), 100000);
    }
}

TEST(VideoSlotRoom, WithoutAScreenTicksAndClicksAreIgnored) {
    VideoSlotRoomHarness s(1000);
    testVideoSlotNoScreen = true;
    MLVSlotRoom& room = s.EnterAt(3234002, 3);
    EXPECT_EQ(room.MachineDisplay(), nullptr);
    s.h.RunTicks(3);
    room.DoClick(94);
    EXPECT_FALSE(room.RunAction(3234010));
    room.InsertCredits(5);
    EXPECT_EQ(s.Model().creditsInMachine(), 5);
}

TEST(VideoSlotRoom, CreditsGoInFromTheBankAndSpinsPlay) {
    VideoSlotRoomHarness s(100);
    MLVSlotRoom& room = s.EnterAt(3234001, 3);
    const int64_t before = s.HostMoney();
    room.InsertCredits(60);
    EXPECT_EQ(testVideoSlotScreen->inserted, 1);
    EXPECT_EQ(s.Model().creditsInMachine(), 60);
    EXPECT_EQ(s.host->GetBank(), (Money{40, 0}));
    EXPECT_EQ(s.HostMoney(), before);
    s.h.RunTicks(2);
    EXPECT_GT(testVideoSlotScreen->ticks, 0);
    // Bet max and spin: 15 lines at 3 credits.
    room.DoClick(95);
    EXPECT_EQ(s.Model().totalBet(), 45);
    EXPECT_EQ(s.Model().GetCreditsBet(), 0);
    EXPECT_EQ(s.HostMoney(), before + (s.Model().lastWin() - 45) * 100);
}

TEST(VideoSlotRoom, ActionItemsAndKeysRunTheButtonsWhileTheyAreOn) {
    VideoSlotRoomHarness s(1000);
    MLVSlotRoom& room = s.EnterAt(3234003, 3);
    room.InsertCredits(300);
    ASSERT_FALSE(IsModalPlaneUp());
    struct Case {
        int item;
        char key;
        int command;
    } table[] = {{3234007, 'b', 96}, {3234008, 'm', 95}, {3234009, 'l', 3234033}, {3234010, 's', 94},
                 {3234011, 'c', 84}};
    for (const Case& c : table) {
        testVideoSlotScreen->commands.clear();
        EXPECT_TRUE(room.RunAction(c.item)) << c.item;
        ASSERT_EQ(testVideoSlotScreen->commands.size(), 1u) << c.item;
        EXPECT_EQ(testVideoSlotScreen->commands[0], c.command);
        if (s.Model().bonusOwed()) s.Model().endBonus();
        s.h.Key(static_cast<char>(c.key - 'a' + 'A'));  // capitals alike
        EXPECT_EQ(testVideoSlotScreen->commands.size(), 2u) << c.key;
        if (s.Model().bonusOwed()) s.Model().endBonus();
    }
    // While the reels turn every item is off and its key does nothing.
    room.InsertCredits(20);
    testVideoSlotScreen->hold = true;
    room.DoClick(94);
    ASSERT_TRUE(s.Model().spinCharged());
    testVideoSlotScreen->commands.clear();
    for (const Case& c : table) {
        EXPECT_FALSE(room.RunAction(c.item)) << c.item;
        EXPECT_FALSE(room.IsMenuItemEnabled(c.item, true)) << c.item;
        s.h.Key(c.key);
        // The key stays the machine's: L opened the loans dialog over the
        // turning reels, and the spin waited for it.
        EXPECT_FALSE(IsModalPlaneUp()) << c.key;
    }
    EXPECT_TRUE(testVideoSlotScreen->commands.empty());
    // The space bar asks the turning reels for the result, and only them.
    s.h.Key(' ');
    EXPECT_EQ(testVideoSlotScreen->hurries, 1);
    s.Model().reelNeedAnswers();
    ASSERT_FALSE(s.Model().spinCharged());
    s.h.Key(' ');
    EXPECT_EQ(testVideoSlotScreen->hurries, 1);
}

// Jewel Box and Cherry Blossom on their own screens: a click on any column
// of the grid while the spin runs brings the result at once, as the space
// bar does (Cherry Blossom took no click and faded on for four seconds).
TEST(VideoSlotRoom, AClickOnTheGridBringsTheSpinsResult) {
    for (int machine : {3234004, 3234005}) {
        VideoSlotRoomHarness s(1000);
        s.h.Shell().Registry().Replace(MLVSlotRoom::kGame, std::make_unique<MLVSlotRoomInterface>());
        MLVSlotRoom& room = s.EnterAt(machine, 3);
        auto* grid = dynamic_cast<MLVSlotGridDisplay*>(room.MachineDisplay());
        ASSERT_NE(grid, nullptr) << machine;
        room.InsertCredits(500);
        for (int cell = 0; cell < grid->CellCount(); cell += 4) {
            SCOPED_TRACE(testing::Message() << machine << " cell " << cell);
            room.DoClick(95);
            s.h.RunTicks(3);
            ASSERT_TRUE(grid->isReelsSpinning());
            const MLVGridPosition& p = grid->Cell(cell);
            s.h.Click(p.x + 45, p.y + 35);
            EXPECT_FALSE(grid->isReelsSpinning());
            EXPECT_TRUE(s.Model().allStopsDecided());
            EXPECT_FALSE(s.Model().spinCharged());
            if (s.Model().bonusOwed()) s.Model().endBonus();
        }
    }
}

// A won bonus is played before anything else, on all five machines: while
// its board is due every button and action item is dimmed and its click or
// key does nothing, the board opens three seconds after the rest with every
// prize face down, and once it closes the machine plays on. Jewel Box took
// a spin in the wait and never opened its board (Spin then did nothing);
// on every machine Bet/Line, Bet Max or Info in the wait lost the board, and
// Cash Out paid the bonus without a pick.
TEST(VideoSlotRoom, AWonBonusIsPlayedBeforeAnyButtonActs) {
    for (int machine = kMLVFirstMachine; machine < kMLVFirstMachine + kMLVMachineCount; ++machine) {
        SCOPED_TRACE(machine);
        VideoSlotRoomHarness s(1000);
        s.h.Shell().Registry().Replace(MLVSlotRoom::kGame, std::make_unique<MLVSlotRoomInterface>());
        MLVSlotRoom& room = s.EnterAt(machine, 3);
        auto* display = dynamic_cast<MLVSlotDisplay*>(room.MachineDisplay());
        ASSERT_NE(display, nullptr);
        room.InsertCredits(200);
        s.Model().setForcedAnswers(BonusStops(machine));
        room.DoClick(95);
        ASSERT_TRUE(s.h.RunUntil([&] { return !display->isReelsSpinning(); }, 2000));
        ASSERT_TRUE(s.Model().bonusOwed());
        const int credits = s.Model().creditsInMachine(), lines = s.Model().linesBet();
        const int perLine = s.Model().creditsBetPerLine();
        const int64_t bank = s.host->GetBank().Cents();
        for (int cmd : {84, 85, 94, 95, 96, 97, 98}) EXPECT_FALSE(display->isButtonEnabled(cmd)) << cmd;
        for (const MLVSlotAction& a : kMLVActions) EXPECT_FALSE(room.IsMenuItemEnabled(a.item, true)) << a.item;
        for (char key : {'s', 'b', 'm', 'l', 'c'}) {
            s.h.Key(key);
            EXPECT_FALSE(IsModalPlaneUp()) << key;  // L is the machine's, not the loans dialog's
        }
        for (int cmd : {94, 95, 96, 97, 98, 84, 3234019}) room.DoClick(cmd);
        s.h.RunTicks(1);
        EXPECT_EQ(s.Model().creditsInMachine(), credits);
        EXPECT_EQ(s.Model().linesBet(), lines);
        EXPECT_EQ(s.Model().creditsBetPerLine(), perLine);
        EXPECT_EQ(s.host->GetBank().Cents(), bank);
        EXPECT_EQ(display->InfoScreens(), nullptr);
        EXPECT_TRUE(s.Model().bonusOwed());
        // The board opens with every prize face down; the picks are the player's.
        ASSERT_TRUE(s.h.RunUntil([&] { return display->BonusGame() != nullptr; }, 300));
        OneOfNinePicks* picks = s.Model().bonusPicks();
        ASSERT_NE(picks, nullptr);
        EXPECT_EQ(static_cast<int>(picks->remaining().size()), OneOfNinePrizeCount(OneOfNineBoardFor(machine).prizes));
        EXPECT_EQ(s.Model().creditsInMachine(), credits);
        for (int tile = 101; tile <= 109 && picks->canPick(); ++tile) room.DoClick(tile);
        ASSERT_TRUE(s.h.RunUntil([&] { return display->BonusGame() == nullptr; }, 1200));
        EXPECT_EQ(s.Model().creditsInMachine(), credits + picks->creditedTotal());
        // The machine plays on.
        EXPECT_TRUE(display->isButtonEnabled(94));
        room.DoClick(94);
        EXPECT_TRUE(display->isReelsSpinning());
    }
}

TEST(VideoSlotRoom, TheMoneyInTheMachineIsRecordedAsTheStake) {
    // What a kill pays at the next start: the meter, and a spin in flight
    // as it was drawn when it started (what leaving pays).
    VideoSlotRoomHarness s(100);
    ASSERT_TRUE(s.host->SaveAsNewPlayerFile(0));
    MLVSlotRoom& room = s.EnterAt(3234002, 3);
    room.InsertCredits(50);
    testVideoSlotScreen->hold = true;
    room.DoClick(95);
    ASSERT_TRUE(s.Model().spinCharged());
    const CasinoRoom::SeatRoundMoney money = room.RoundMoneyOf(0);
    EXPECT_EQ(money.undecided, (Money{5, 0}));
    EXPECT_EQ(money.decidedStake, (Money{45, 0}));
    const int64_t recorded = money.undecided.Cents() + money.decidedBack.Cents();
    s.h.RunTicks(2);
    EXPECT_EQ(s.host->GetTableStake().Cents(), recorded);
    const int64_t bank = s.host->GetBank().Cents();
    s.h.OpenGame(0, "Table");
    s.h.EnterRoom(0);
    EXPECT_EQ(s.host->GetBank().Cents(), bank + recorded);
}

// ---- Leaving ------------------------------------------------------------------------------------------------

TEST(VideoSlotRoomLeaving, AtEveryStageNothingIsLostAndPicksAreCreditedOnce) {
    struct Case {
        const char* stage;
        void (*reach)(MLVSlotState&);
    };
    const Case cases[] = {
        {"idle", [](MLVSlotState&) {}},
        {"reels spinning", [](MLVSlotState&) {}},
        {"grid falling", [](MLVSlotState& m) { m.reelMakeFakeResult(); }},
        {"reel clicked", [](MLVSlotState& m) { m.reelPressedWhileSpinning(4, 1.5f); }},
        {"bonus owed",
         [](MLVSlotState& m) {
             const std::vector<int> stops = BonusStops(m.machineId());
             m.reelNeedAnswers(stops.data());
         }},
        {"bonus running",
         [](MLVSlotState& m) {
             const std::vector<int> stops = BonusStops(m.machineId());
             m.reelNeedAnswers(stops.data());
             OneOfNinePicks& picks = *m.startBonus();
             picks.handleWin(picks.pick(), m, 1);
             picks.pick();  // drawn, its reveal still running
         }},
    };
    // A seed whose bonus opens prizes: one that opens its end tile first
    // pays nothing, and could not show that it was played out.
    CasinoHarnessOptions seeded;
    seeded.seed = 4;
    for (const Case& c : cases) {
        VideoSlotRoomHarness s(100, seeded);
        MLVSlotRoom& room = s.EnterAt(3234002, 3);
        room.InsertCredits(60);
        const int64_t before = s.HostMoney();
        testVideoSlotScreen->hold = true;
        if (std::strcmp(c.stage, "idle") != 0) room.DoClick(95);
        c.reach(s.Model());
        // What the machine holds (meter, a spin's bet, credited picks) is the host's.
        const int64_t atLeaving = s.HostMoney();
        // What the record a kill leaves holds: what leaving pays.
        const CasinoRoom::SeatRoundMoney money = room.RoundMoneyOf(0);
        const int64_t recorded = s.host->GetBank().Cents() + money.undecided.Cents() + money.decidedBack.Cents();
        OneOfNinePicks* picks = s.Model().bonusPicks();
        const int credited = picks ? picks->creditedTotal() : 0;
        s.h.OpenGame(0, "Table");
        s.h.EnterRoom(0);
        const int64_t after = s.host->GetBank().Cents();
        EXPECT_EQ(after, recorded) << c.stage;
        if (std::strcmp(c.stage, "bonus owed") == 0 || std::strcmp(c.stage, "bonus running") == 0) {
            // The bonus is played out: at least its credited picks, never one twice (at most 3 prizes).
            EXPECT_GE(after, atLeaving) << c.stage;
            EXPECT_LE(after - atLeaving, (300 + 100 + 75 - credited) * 100) << c.stage;
            EXPECT_GT(after, before - 4500) << c.stage;
        } else if (std::strcmp(c.stage, "idle") != 0) {
            EXPECT_GE(after, before - 4500) << c.stage;  // the spin is finished and paid
        } else {
            EXPECT_EQ(after, before) << c.stage;  // nothing bet
        }
    }
}

// Leaving asks first only where it plays something out and pays it, as the
// video machines do: an answered spin or an owed bonus. Reels spinning with
// no answer give their bet back, and nothing is asked.
TEST(VideoSlotRoomLeaving, LeavingAsksOnlyWhatItPlaysOutAndSaysSo) {
    struct Case {
        const char* stage;
        bool spin;
        void (*reach)(MLVSlotState&);
        bool asks;
    };
    const Case cases[] = {
        {"idle", false, [](MLVSlotState&) {}, false},
        // The stops are drawn as the spin starts: it is played out.
        {"reels spinning", true, [](MLVSlotState&) {}, true},
        {"reel clicked", true, [](MLVSlotState& m) { m.reelPressedWhileSpinning(4, 1.5f); }, true},
        {"bonus owed", true,
         [](MLVSlotState& m) {
             const std::vector<int> stops = BonusStops(m.machineId());
             m.reelNeedAnswers(stops.data());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        VideoSlotRoomHarness s(100);
        MLVSlotRoom& room = s.EnterAt(3234002, 3);
        char name[64] = {};
        s.h.Shell().GetGameName(MLVSlotRoom::kGame, name, sizeof name);
        room.InsertCredits(60);
        testVideoSlotScreen->hold = true;
        if (c.spin) room.DoClick(95);
        c.reach(s.Model());
        s.h.AnswerWithKey('n');
        EXPECT_EQ(room.OKToLeaveGame(), !c.asks);
        if (!c.asks) {
            EXPECT_TRUE(s.h.Boxes().empty());
            continue;
        }
        ASSERT_EQ(s.h.Boxes().size(), 1u);
        EXPECT_EQ(s.h.Boxes()[0].text, FormatString("SID_CASINO_LEAVE_PLAYEDOUT_FORMAT", name));
    }
}

// ---- Entry ----------------------------------------------------------------------------------------------------

// Cash Out with the bank near its ceiling: the bank takes the credits that
// fit, the rest stays on the meter with one log line, and nothing is lost.
TEST(VideoSlotRoom, CashOutAtTheBankCeilingKeepsTheRestOnTheMeter) {
    VideoSlotRoomHarness s(1000);
    MLVSlotRoom& room = s.EnterAt(3234002, 3);
    room.InsertCredits(25);
    // Ten dollar credits fit, the eleventh does not (a bank that reaches the
    // ceiling itself is the billion reset's business).
    s.host->GetCasinoSettings().SetBank(Money{kBankCeilingDollars - 11, 50});
    const int64_t before = s.HostMoney();
    LogCapture log;
    ASSERT_TRUE(room.RunAction(3234011));
    EXPECT_EQ(s.host->GetBank(), (Money{kBankCeilingDollars - 1, 50}));
    EXPECT_EQ(s.Model().creditsInMachine(), 15);
    EXPECT_EQ(s.HostMoney(), before);
    EXPECT_EQ(log.lines.size(), 1u) << log.text;
    // Once the bank has room again the rest goes too, with no further line.
    s.host->GetCasinoSettings().SetBank(Money{500, 0});
    ASSERT_TRUE(room.RunAction(3234011));
    EXPECT_EQ(s.host->GetBank(), (Money{515, 0}));
    EXPECT_EQ(s.Model().creditsInMachine(), 0);
    EXPECT_EQ(log.lines.size(), 1u) << log.text;
}

// Leaving the machine there: the credits the bank cannot take are held for
// the player in the profile's stake record, not reset with the machine.
TEST(VideoSlotRoom, LeavingAtTheBankCeilingHoldsWhatTheBankCannotTake) {
    VideoSlotRoomHarness s(1000);
    MLVSlotRoom& room = s.EnterAt(3234002, 3);
    room.InsertCredits(25);
    s.host->GetCasinoSettings().SetBank(Money{kBankCeilingDollars - 11, 50});
    s.h.OpenGame(0, "Table");
    s.h.EnterRoom(0);
    EXPECT_EQ(s.host->GetBank(), (Money{kBankCeilingDollars - 1, 50}));
    EXPECT_EQ(s.host->BankOwner().GetHeldCents(), 1500);
    EXPECT_EQ(s.host->BankOwner().GetTableStake().Cents(), 1500);
}

TEST(VideoSlotRoomEntry, ACoinUnderAMachineCashesOutAndEntersTheRoomAgain) {
    VideoSlotRoomHarness s(1000);
    MLVSlotRoom& first = s.EnterAt(3234001, 0);
    first.InsertCredits(40);
    EXPECT_TRUE(s.Entry().HandleMenuItemSelection(3207039, 3234004));
    EXPECT_EQ(s.host->GetBank(), (Money{1000, 0}));
    s.h.RunTicks(2);
    EXPECT_EQ(s.Model().machineId(), 3234004);
    EXPECT_EQ(s.h.Shell().state.machineType, 3234004);
    EXPECT_EQ(s.h.Shell().state.machineValue, 3);
    EXPECT_FALSE(s.Entry().HandleMenuItemSelection(3207039, 3234006));
    EXPECT_FALSE(s.Entry().HandleMenuItemSelection(3207039, 3207024));
}

TEST(VideoSlotRoomEntry, ARefusedChangeRestoresTheWords) {
    VideoSlotRoomHarness s(1000);
    s.h.OpenGame(0, "Table");
    s.h.EnterRoom(0);
    auto* table = dynamic_cast<OpenTestTableRoom*>(s.h.CurrentRoom());
    ASSERT_NE(table, nullptr);
    table->mayLeave = false;
    s.h.Shell().state.machineType = 5;
    s.h.Shell().state.machineValue = 7;
    EXPECT_TRUE(s.Entry().HandleMenuItemSelection(3207040, 3234002));
    s.h.RunTicks(2);
    EXPECT_EQ(s.h.Shell().state.machineType, 5);
    EXPECT_EQ(s.h.Shell().state.machineValue, 7);
}

TEST(VideoSlotRoomEntry, TheNetGoesIntoTheReelSlotsBlockAndADamagedOneIsLeftAlone) {
    for (bool reelSlotsBlock : {true, false}) {
        VideoSlotRoomHarness s(1000, {}, reelSlotsBlock);
        Player* host = s.host;
        ASSERT_TRUE(host->SaveAsNewPlayerFile(0));
        const int size = host->GetGameSpecificSettingsSize(14);
        auto* block = reinterpret_cast<uint8_t*>(host->GetGameSpecificSettings(14));
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(size, reelSlotsBlock ? 8 : 1);
        if (reelSlotsBlock) EncodeSlotMachineNet(Money{12, 34}, block);
        const std::vector<uint8_t> kept(block, block + size);
        MLVSlotRoom& room = s.EnterAt(3234005, 3);
        room.InsertCredits(10);
        room.DoClick(94);
        const Money session = s.host->net;
        LogCapture log;
        room.SaveRegularNet(0);
        if (reelSlotsBlock) {
            EXPECT_EQ(DecodeSlotMachineNet(block, 8), MoneyFromCents(1234 + session.Cents()));
            EXPECT_TRUE(log.lines.empty()) << log.text;
        } else {
            EXPECT_EQ(std::vector<uint8_t>(block, block + size), kept);
            EXPECT_EQ(log.lines.size(), 1u) << log.text;
        }
    }
}

}  // namespace
