// The reel slot room in the casino shell: every theme and denomination
// builds and spins, the shell words are checked on entry, credits go in,
// the out-of-money path, the keys and bet items, the registry entry's
// machine choice, statistics and block, and leaving mid-spin.

#include <gtest/gtest.h>

#include <cstring>

#include "SlotRoomTestSupport.h"
#include "casino/dialogs/CasinoDialogGlobals.h"
#include "games/slots/SlotEvaluation.h"
#include "games/slots/SlotMachineRoomSettings.h"
#include "games/slots/SlotThemes.h"
#include "shell/Player.h"
#include "shell/TextFormat.h"
#include "support/log_capture.h"

namespace {

TEST(SlotRoom, EveryThemeAtOneDollarBuildsAndSpins) {
    SlotRoomHarness s(100000);
    for (int id : kSlotMachineIds) {
        SlotMachineRoom& room = s.EnterAt(id, kSlotDollarDenomination);
        ASSERT_EQ(slotMachineUnit->MachineId(), id);
        const int64_t before = s.HostMoney();
        room.InsertCredits(30);  // every bet from the meter
        EXPECT_EQ(s.Machine().GetCredits(), 30) << id;
        int64_t won = 0;
        for (int spin = 0; spin < 5; ++spin) {
            const int credits = s.Machine().GetCredits();
            room.DoClick(kSlotPlayMax);
            won += s.Machine().GetCredits() - (credits - slotMachineUnit->GetMaxCreditsCanBet());
        }
        EXPECT_EQ(s.Machine().GetCreditsBet(), 0) << id;
        EXPECT_EQ(s.HostMoney(), before + (won - 5 * slotMachineUnit->GetMaxCreditsCanBet()) * 100) << id;
    }
}

TEST(SlotRoom, OneThemeAtEveryDenomination) {
    SlotRoomHarness s(100000);
    constexpr int kCents[12] = {5, 10, 25, 100, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000};
    for (int d = 0; d < 12; ++d) {
        SlotMachineRoom& room = s.EnterAt(24, d);
        EXPECT_EQ(room.DenominationIndex(), d);
        const Money bank = s.host->GetBank();
        room.InsertCredits(3);
        EXPECT_EQ(bank.Cents() - s.host->GetBank().Cents(), 3 * kCents[d]) << d;
        room.DoClick(kSlotBetOne);
        room.DoClick(kSlotSpin);
        EXPECT_EQ(testSlotDisplay->spins, 1) << d;
        EXPECT_EQ(s.Machine().GetCreditsBet(), 0) << d;
    }
}

TEST(SlotRoom, TheShellWordsAreCheckedOnEntryAndWrittenBack) {
    struct Case {
        int machineWord, denominationWord;
        int theme, machineAfter, denominationAfter;
    } table[] = {
        {0, 3, 1, 1, 3},          {-5, 3, 1, 1, 3},   {10, 3, 8, 10, 3},     {30, 3, 8, 8, 3},
        {3234001, 5, 8, 8, 5},    {22, -1, 22, 22, 3}, {22, 12, 22, 22, 3},  {29, 11, 29, 29, 11},
    };
    for (const Case& c : table) {
        SlotRoomHarness s(1000);
        SlotMachineRoom& room = s.EnterAt(c.machineWord, c.denominationWord);
        EXPECT_EQ(slotMachineUnit->MachineId(), c.theme) << c.machineWord;
        EXPECT_EQ(s.h.Shell().state.machineType, c.machineAfter) << c.machineWord;
        EXPECT_EQ(s.h.Shell().state.machineValue, c.denominationAfter) << c.denominationWord;
        EXPECT_EQ(room.MachineId(), c.machineAfter);
        const bool bad = c.machineWord != c.machineAfter || c.denominationWord != c.denominationAfter;
        EXPECT_EQ(s.h.Logged("slot machine entered with machine"), bad) << c.machineWord;
        // A credit is never free.
        EXPECT_GT(s.Machine().GetCentValueOfOneCredit(), 0);
        room.InsertCredits(1);
        EXPECT_LT(s.host->GetBank().Cents(), 100000);
    }
}

TEST(SlotRoom, CreditsGoInFromTheBankWithTheBillAnimation) {
    SlotRoomHarness s(30);
    SlotMachineRoom& room = s.EnterAt(1, kSlotDollarDenomination);
    std::vector<Money> bills;
    room.SetBillAnimation([&](Money m) { bills.push_back(m); });
    room.InsertCredits(20);
    room.InsertCredits(50);  // only what the bank still covers
    room.InsertCredits(5);   // nothing left: no bill
    EXPECT_EQ(s.Machine().GetCredits(), 30);
    EXPECT_EQ(s.host->GetBank(), (Money{0, 0}));
    ASSERT_EQ(bills.size(), 2u);
    EXPECT_EQ(bills[0], (Money{20, 0}));
    EXPECT_EQ(bills[1], (Money{10, 0}));
    // The animation's end shows the machine again.
    const size_t shows = testSlotDisplay->calls.size();
    room.RunScriptState(SlotMachineRoom::kBillShownState);
    EXPECT_EQ(testSlotDisplay->calls.back(), "Show");
    EXPECT_GT(testSlotDisplay->calls.size(), shows);
}

TEST(SlotRoom, InsertingWithNothingToPlayOpensTheOutOfMoneyDialog) {
    struct Case {
        int bankCents, meter;
        bool outOfMoney;
    } table[] = {{99, 0, true}, {100, 0, false}, {0, 2, false}};
    for (const Case& c : table) {
        SlotRoomHarness s(0);
        s.host->SetBank(MoneyFromCents(c.bankCents));
        SlotMachineRoom& room = s.EnterAt(3, kSlotDollarDenomination);
        s.Machine().SetCredits(c.meter);
        room.DoClick(kSlotInsertCredits);
        EXPECT_EQ(outOfMoneyDialog != nullptr, c.outOfMoney) << c.bankCents;
        EXPECT_EQ(creditDialog != nullptr, !c.outOfMoney) << c.bankCents;
        if (c.outOfMoney) {
            room.HumanOutOfMoneyMadeChoice();
            EXPECT_FALSE(room.IsActionItemEnabled(kSlotBetOneItem));
        }
    }
}

// The keys follow the room's record of the items, before the actions menu
// was ever opened; the bet items are on only while the meter or the bank
// covers one more credit.
TEST(SlotRoom, KeysFollowTheRecordedItems) {
    SlotRoomHarness s(2);
    SlotMachineRoom& room = s.EnterAt(4, kSlotDollarDenomination);
    EXPECT_TRUE(room.IsActionItemEnabled(kSlotBetOneItem));
    EXPECT_FALSE(room.IsActionItemEnabled(kSlotSpinItem));
    s.h.Key('s');  // nothing bet: spin is off
    EXPECT_EQ(testSlotDisplay->spins, 0);
    s.h.Key('b');
    s.h.Key('b');  // both credits from the bank
    EXPECT_EQ(s.Machine().GetCreditsBet(), 2);
    room.RefreshActionItems();
    EXPECT_FALSE(room.IsActionItemEnabled(kSlotBetOneItem));  // the bank is empty
    EXPECT_FALSE(room.IsActionItemEnabled(kSlotBetMaxItem));
    EXPECT_FALSE(room.IsActionItemEnabled(kSlotPlayMaxItem));
    s.h.Key('m');
    EXPECT_EQ(s.Machine().GetCreditsBet(), 2);
    room.EnableActionItem(kSlotSpinItem, false);
    s.h.Key('s');  // off in the record
    EXPECT_EQ(testSlotDisplay->spins, 0);
    room.EnableActionItem(kSlotSpinItem, true);
    s.h.Key('s');
    EXPECT_EQ(testSlotDisplay->spins, 1);
    room.RefreshActionItems();
    EXPECT_EQ(room.IsActionItemEnabled(kSlotCashOutItem), s.Machine().GetCredits() != 0);
    if (s.Machine().GetCredits() != 0) {
        s.h.Key('c');
        EXPECT_EQ(s.Machine().GetCredits(), 0);
    }
}

TEST(SlotRoomEntry, ADenominationUnderAMachineEntersTheRoomAgain) {
    SlotRoomHarness s(1000);
    SlotMachineRoom& first = s.EnterAt(1, 0);
    first.InsertCredits(40);
    EXPECT_TRUE(s.Entry().HandleMenuItemSelection(3207039, 3207024));
    // The meter went back to the bank before the room changed.
    EXPECT_EQ(s.host->GetBank(), (Money{1000, 0}));
    s.h.RunTicks(2);
    ASSERT_NE(slotMachineRoom, nullptr);
    EXPECT_EQ(slotMachineUnit->MachineId(), 22);
    EXPECT_EQ(s.h.Shell().state.machineType, 22);
    EXPECT_EQ(s.h.Shell().state.machineValue, 3);
    EXPECT_FALSE(s.Entry().HandleMenuItemSelection(3207039, 3207012));
    EXPECT_FALSE(s.Entry().HandleMenuItemSelection(3207039, 3207050));
}

TEST(SlotRoomEntry, MachineCommandsSelectTheirMachines) {
    struct Case {
        int command, machine;
    } table[] = {{3207007, 8}, {3207008, 1}, {3207012, -1}, {3207016, 11}, {3207024, 22}, {3207028, 21},
                 {3207033, 28}, {3207034, 29}, {3207035, 9}, {3207006, -1}, {3207036, -1}, {3211000, -1}};
    for (const Case& c : table) EXPECT_EQ(SlotMachineRoomInterface::GetMachine(c.command), c.machine) << c.command;
}

TEST(SlotRoomEntry, ARefusedChangeRestoresTheWords) {
    SlotRoomHarness s(1000);
    OpenTestGameEntry& other = s.h.OpenGame(0, "Table");
    (void)other;
    s.h.EnterRoom(0);
    auto* table = dynamic_cast<OpenTestTableRoom*>(s.h.CurrentRoom());
    ASSERT_NE(table, nullptr);
    table->mayLeave = false;
    s.h.Shell().state.machineType = 5;
    s.h.Shell().state.machineValue = 7;
    EXPECT_TRUE(s.Entry().HandleMenuItemSelection(3207040, 3207008));
    s.h.RunTicks(2);
    EXPECT_EQ(s.h.Shell().state.machineType, 5);
    EXPECT_EQ(s.h.Shell().state.machineValue, 7);
    EXPECT_EQ(slotMachineRoom, nullptr);
}

TEST(SlotRoomEntry, TheBlockKeepsTheNetAndRefusesADamagedOne) {
    struct Case {
        std::vector<uint8_t> bytes;
        Money net;
        bool logged;
    } table[] = {
        {{0, 0, 0, 12, 0, 0, 0, 34}, {12, 34}, false},
        {{0xff, 0xff, 0xff, 0xfb, 0xff, 0xff, 0xff, 0xb0}, {-5, -80}, false},
        {{0, 0, 0, 1, 0, 0, 0, 100}, {0, 0}, true},  // cents off -99..99
        {{0}, {0, 0}, true},                          // the older one-byte block
        {{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0}, true},
    };
    for (const Case& c : table) {
        {
            LogCapture log;
            EXPECT_EQ(DecodeSlotMachineNet(c.bytes.data(), c.bytes.size()), c.net) << c.bytes.size();
            EXPECT_EQ(log.lines.size(), c.logged ? 1u : 0u) << c.bytes.size();
        }
        if (c.logged) continue;
        uint8_t written[8];
        EncodeSlotMachineNet(c.net, written);
        EXPECT_EQ(std::memcmp(written, c.bytes.data(), 8), 0);
    }
    uint8_t block[8];
    EncodeSlotMachineNet(Money{3, 250}, block);  // normalised when written
    EXPECT_EQ(DecodeSlotMachineNet(block, 8), (Money{5, 50}));
}

TEST(SlotRoomEntry, StatisticsAddTheRunningVisitOnlyWhileAtTheMachine) {
    SlotRoomHarness s(1000);
    Player* player = s.host;
    ASSERT_TRUE(player->SaveAsNewPlayerFile(0));  // the running nets go by the player's file
    auto* block = reinterpret_cast<uint8_t*>(player->GetGameSpecificSettings(SlotMachineRoom::kGame));
    ASSERT_NE(block, nullptr);
    EncodeSlotMachineNet(Money{12, 34}, block);
    SlotMachineRoom& room = s.EnterAt(1, kSlotDollarDenomination);
    room.InsertCredits(5);
    room.DoClick(kSlotBetOne);
    room.DoClick(kSlotSpin);
    const Money session = s.host->net;
    Money total{0, 0}, regular{0, 0}, tournament{0, 0};
    s.Entry().GetStatTotals(player, &total, &regular, &tournament);
    EXPECT_EQ(MoneyFromCents(total.Cents()), MoneyFromCents(1234 + session.Cents()));
    EXPECT_EQ(MoneyFromCents(regular.Cents()), MoneyFromCents(1234 + session.Cents()));

    s.h.OpenGame(0, "Table");
    s.h.EnterRoom(0);
    const Money stored = DecodeSlotMachineNet(block, 8);
    total = regular = tournament = Money{0, 0};
    s.Entry().GetStatTotals(player, &total, &regular, &tournament);
    EXPECT_EQ(MoneyFromCents(total.Cents()), stored);
    EXPECT_EQ(tournament, (Money{0, 0}));
}

// Leaving with credits bet and not spun: the bet goes back with the meter.
TEST(SlotRoomLeaving, ABetNotSpunComesBack) {
    SlotRoomHarness s(100);
    SlotMachineRoom& room = s.EnterAt(19, kSlotDollarDenomination);
    room.InsertCredits(10);
    room.DoClick(kSlotBetMax);
    EXPECT_EQ(s.Machine().GetCreditsBet(), 3);
    Money onTable{0, 0};
    room.GetTotalBet(0, onTable);
    EXPECT_EQ(onTable, (Money{10, 0}));  // a kill gives the meter and the bet back
    s.h.OpenGame(0, "Table");
    s.h.EnterRoom(0);
    EXPECT_EQ(s.host->GetBank(), (Money{100, 0}));
}

// Stops of machine 28 where five credits win, and that win.
struct ForcedWin {
    int stops[3];
    int64_t win;
};
ForcedWin FindForcedWin() {
    const auto theme = MakeSlotTheme(28);
    const int32_t starts[5] = {2500, 10000, 50000, 100000, 1000000};
    const SlotProgressiveOffer offer = SlotProgressiveOfferFor(28, kSlotDollarDenomination, starts);
    for (int a = 0; a < 22; ++a)
        for (int b = 0; b < 22; ++b)
            for (int c = 0; c < 22; ++c) {
                ForcedWin f{{a, b, c}, 0};
                f.win = EvaluateSlotSpin(*theme, f.stops, 5, offer).win;
                if (f.win > 5) return f;
            }
    return ForcedWin{{0, 0, 0}, 0};
}

// The harness with the reels forced onto the win's stops.
CasinoHarnessOptions ForcedStopsOptions(const ForcedWin& forced) {
    CasinoHarnessOptions options;
    options.ini += "SlotReel0=" + std::to_string(forced.stops[0]) + "\nSlotReel1=" + std::to_string(forced.stops[1]) +
                   "\nSlotReel2=" + std::to_string(forced.stops[2]) + "\n";
    return options;
}

// Quitting or switching machine while the reels turn (before or after the
// spin was decided): the spin is paid once, and the bank changes by what it
// won less the stake.
TEST(SlotRoomLeaving, SwitchingMachineMidSpinPaysTheSpinOnce) {
    const ForcedWin forced = FindForcedWin();
    ASSERT_GT(forced.win, 5);
    const CasinoHarnessOptions options = ForcedStopsOptions(forced);
    for (bool decided : {false, true}) {
        SlotRoomHarness s(100, options);
        SlotMachineRoom& room = s.EnterAt(28, kSlotDollarDenomination);
        room.InsertCredits(10);
        testSlotDisplay->hold = true;
        room.DoClick(kSlotPlayMax);
        if (decided) s.Machine().PickFinalSymbols();
        EXPECT_EQ(s.Machine().GetRoundPhase(), MachineRoundPhase::OutcomeDecided);
        EXPECT_TRUE(s.Entry().HandleMenuItemSelection(3207039, 3207008));
        const Money settled = s.host->GetBank();
        EXPECT_EQ(settled.Cents(), (100 - 5 + forced.win) * 100) << decided;
        s.h.RunTicks(2);
        EXPECT_EQ(slotMachineUnit->MachineId(), 1);
        EXPECT_EQ(s.host->GetBank(), settled) << decided;
    }
}

// Leaving while the reels turn plays the spin out and pays it, so it asks
// first, as the video machines do, saying so; a bet not yet spun and an
// idle meter go back whole, and nothing is asked.
TEST(SlotRoomLeaving, LeavingMidSpinAsksAndSaysTheSpinIsPlayedOutAndPaid) {
    SlotRoomHarness s(100);
    SlotMachineRoom& room = s.EnterAt(28, kSlotDollarDenomination);
    char name[64] = {};
    s.h.Shell().GetGameName(SlotMachineRoom::kGame, name, sizeof name);
    room.InsertCredits(10);
    EXPECT_TRUE(room.OKToLeaveGame());
    room.DoClick(kSlotBetOne);
    EXPECT_TRUE(room.OKToLeaveGame());
    EXPECT_TRUE(s.h.Boxes().empty());

    testSlotDisplay->hold = true;
    room.DoClick(kSlotSpin);
    ASSERT_EQ(s.Machine().GetRoundPhase(), MachineRoundPhase::OutcomeDecided);
    s.h.AnswerWithKey('n');
    EXPECT_FALSE(room.OKToLeaveGame());
    ASSERT_EQ(s.h.Boxes().size(), 1u);
    EXPECT_EQ(s.h.Boxes()[0].text, FormatString("SID_CASINO_LEAVE_PLAYEDOUT_FORMAT", name));
    // Quitting asks the same in its own words.
    s.h.AnswerWithKey('n');
    EXPECT_FALSE(s.h.Shell().QuitGame(false));
    ASSERT_EQ(s.h.Boxes().size(), 2u);
    EXPECT_EQ(s.h.Boxes()[1].text, FormatString("SID_CASINO_QUIT_PLAYEDOUT_FORMAT", name));

    // Once the spin is paid nothing is asked.
    s.Machine().PickFinalSymbols();
    s.Machine().DoPayout();
    EXPECT_TRUE(room.OKToLeaveGame());
    EXPECT_EQ(s.h.Boxes().size(), 2u);
}

// The spin is decided at the pull: from then the record a kill leaves
// (written each pass with the bank) holds the meter and the spin's win, so
// the next start pays what leaving pays.
TEST(SlotRoomLeaving, MidSpinTheRecordHoldsWhatLeavingPays) {
    const ForcedWin forced = FindForcedWin();
    ASSERT_GT(forced.win, 5);
    const CasinoHarnessOptions options = ForcedStopsOptions(forced);
    SlotRoomHarness s(100, options);
    ASSERT_TRUE(s.host->SaveAsNewPlayerFile(0));
    SlotMachineRoom& room = s.EnterAt(28, kSlotDollarDenomination);
    room.InsertCredits(10);
    s.h.RunTicks(2);
    EXPECT_EQ(s.host->GetTableStake().Cents(), 1000);
    testSlotDisplay->hold = true;
    room.DoClick(kSlotPlayMax);
    s.h.RunTicks(2);
    EXPECT_EQ(s.host->GetTableStake().Cents(), (10 - 5 + forced.win) * 100);
    s.h.OpenGame(0, "Table");
    s.h.EnterRoom(0);
    EXPECT_EQ(s.host->GetBank().Cents(), (100 - 5 + forced.win) * 100);
}

}  // namespace
