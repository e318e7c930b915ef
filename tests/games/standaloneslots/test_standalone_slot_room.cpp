// The stand-alone video slot rooms in the casino shell: keys whose menu item
// is off, a coin switched from game 20's menu mid-round, and game 14's block
// damaged or left at one byte by an older profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SlotMachineRoomSettings.h"
#include "games/standaloneslots/RoadPizzaMachine.h"
#include "games/standaloneslots/StandaloneSlotEntry.h"
#include "games/standaloneslots/StandaloneSlotRoom.h"
#include "shell/Player.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kRoadPizza = 20;
constexpr int kReelSlots = 14;
constexpr int kRoadPizzaCoins = 3211000;
constexpr int kFirstCoin = 3207036;
constexpr int kQuarter = 2;
constexpr int kDollar = 3;

int CountLogged(const std::vector<std::string>& log, const std::string& text) {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

class StandaloneSlotRoomTest : public ::testing::Test {
protected:
    explicit StandaloneSlotRoomTest(bool reelSlotsEntry = true) {
        h.Shell().Registry().Replace(kRoadPizza, std::make_unique<StandaloneSlotEntry>(RoadPizzaEntryInfo()));
        if (reelSlotsEntry) h.Shell().Registry().Replace(kReelSlots, std::make_unique<SlotMachineRoomInterface>());
        host = &SeatQuickCasinoHuman(h, 0, "Host", 1000);
    }

    StandaloneSlotRoom& Enter(int denomination) {
        h.Shell().state.machineType = -1;
        h.Shell().state.machineValue = denomination;
        h.EnterRoom(kRoadPizza);
        return Room();
    }
    StandaloneSlotRoom& Room() { return *dynamic_cast<StandaloneSlotRoom*>(h.CurrentRoom()); }
    RoadPizzaMachine& Machine() { return *static_cast<RoadPizzaMachine*>(Room().Machine()); }
    // The host's money in cents: the bank and what is in the machine.
    int64_t Holdings() { return host->GetBank().Cents() + Room().Machine()->TotalMoneyInMachine().Cents(); }

    CasinoShellHarness h;
    CasinoPlayer* host = nullptr;
};

TEST_F(StandaloneSlotRoomTest, AKeyWhoseMenuItemIsOffDoesNothing) {
    const struct {
        char key;
        int item;
    } keys[] = {{'p', 3207006}, {'m', 3207005}, {'b', 3207004}, {'s', 3207003}, {'c', 3207002}};
    StandaloneSlotRoom& room = Enter(kDollar);
    // Waiting with an empty meter: nothing to cash out.
    EXPECT_FALSE(room.IsMenuItemEnabled(3207002, true));
    const int64_t bank = host->GetBank().Cents();
    h.Key('c');
    h.RunTicks(1);
    EXPECT_EQ(host->GetBank().Cents(), bank);
    EXPECT_EQ(Machine().Credits(), 0);

    // Mid-spin every item is off and no key moves a credit.
    room.InsertCredits(20);
    ASSERT_TRUE(h.RunUntil([&] { return Machine().IsWaiting(); }));
    h.Key('p');
    h.RunTicks(1);
    ASSERT_TRUE(Machine().IsSpinning());
    const int64_t credits = Machine().Credits();
    const int bet = Machine().Bet();
    for (const auto& k : keys) {
        EXPECT_FALSE(room.IsMenuItemEnabled(k.item, true)) << k.key;
        h.Key(k.key);
        room.HandleMenuItemSelection(k.item, StandaloneSlotEntry::kActionsMenu);
        EXPECT_EQ(Machine().Credits(), credits) << k.key;
        EXPECT_EQ(Machine().Bet(), bet) << k.key;
        EXPECT_TRUE(Machine().IsSpinning()) << k.key;
    }
    // Once the reels stop the keys work again.
    ASSERT_TRUE(h.RunUntil([&] { return Machine().IsWaiting(); }));
    h.RunTicks(1);
    EXPECT_TRUE(room.IsMenuItemEnabled(3207002, true));
    h.Key('c');
    h.RunTicks(1);
    EXPECT_EQ(Machine().Credits(), 0);
}

// In the room a click or the space bar during a spin brings its result.
TEST_F(StandaloneSlotRoomTest, AClickOrTheSpaceBarBringsTheSpinsResult) {
    StandaloneSlotRoom& room = Enter(kDollar);
    room.InsertCredits(20);
    ASSERT_TRUE(h.RunUntil([&] { return Machine().IsWaiting(); }));
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        const int64_t credits = Machine().Credits();
        h.Key('p');
        h.RunTicks(1);
        ASSERT_TRUE(Machine().IsSpinning());
        const int bet = Machine().Bet();
        if (way == 0) h.Key(' ');
        else h.Click(320, 240);
        h.RunTicks(1);
        EXPECT_TRUE(Machine().IsWaiting());
        EXPECT_EQ(Machine().Credits(), credits - bet + Machine().Winnings());
        EXPECT_TRUE(room.IsMenuItemEnabled(3207006, true));
    }
}

// Leaving asks first only where it pays something the player has not seen:
// a drawn spin or a running pizza; a bet with no spin goes back, and
// nothing is asked.
TEST_F(StandaloneSlotRoomTest, LeavingAsksOnlyWhatItPaysAndSaysSo) {
    StandaloneSlotRoom& room = Enter(kDollar);
    char name[64] = {};
    h.Shell().GetGameName(kRoadPizza, name, sizeof name);
    room.InsertCredits(20);
    ASSERT_TRUE(h.RunUntil([&] { return Machine().IsWaiting(); }));
    Machine().BetMaximum();
    EXPECT_TRUE(room.OKToLeaveGame());
    EXPECT_TRUE(h.Boxes().empty());

    Machine().ForceNextSymbols({7, 7, 7, 7});
    Machine().Spin();
    ASSERT_TRUE(h.RunUntil([&] { return Machine().SymbolsDrawn(); }));
    h.AnswerWithKey('n');
    EXPECT_FALSE(room.OKToLeaveGame());
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, FormatString("SID_CASINO_LEAVE_PLAYEDOUT_FORMAT", name));

    ASSERT_TRUE(h.RunUntil([&] { return Machine().IsWaiting(); }));
    EXPECT_TRUE(room.OKToLeaveGame());
    EXPECT_EQ(h.Boxes().size(), 1u);
}

// A coin from game 20's menu mid-round: a bet with no spin goes back, a drawn
// spin is paid, the meter is cashed out and the machine opens at the new coin
// with the bank right to the cent.
TEST_F(StandaloneSlotRoomTest, ACoinSwitchedMidRoundKeepsTheBankToTheCent) {
    const struct {
        const char* stage;
        bool spin;
        int64_t netCredits;
        int64_t centsPerCredit;  // of the coin played
        int nextCoin;
    } stages[] = {
        {"bet, no spin", false, 0, 25, kDollar},
        {"symbols drawn", true, 12 - 2, 100, kQuarter},  // four 7s at two credits pay 12
    };
    Enter(kQuarter);
    for (const auto& s : stages) {
        SCOPED_TRACE(s.stage);
        Room().InsertCredits(7);
        ASSERT_TRUE(h.RunUntil([&] { return Machine().IsWaiting(); }));
        const int64_t start = Holdings();
        Machine().BetMaximum();
        if (s.spin) {
            Machine().ForceNextSymbols({7, 7, 7, 7});
            Machine().Spin();
            ASSERT_TRUE(h.RunUntil([&] { return Machine().SymbolsDrawn(); }));
            ASSERT_FALSE(Machine().IsWaiting());
        }
        ASSERT_TRUE(h.Shell().GetRoomInterface(kRoadPizza)->HandleMenuItemSelection(kFirstCoin + s.nextCoin,
                                                                                   kRoadPizzaCoins));
        const int64_t expected = start + s.netCredits * s.centsPerCredit;
        EXPECT_EQ(host->GetBank().Cents(), expected);
        h.RunTicks(2);
        EXPECT_EQ(h.Shell().state.machineValue, s.nextCoin);
        EXPECT_EQ(Room().Machine()->Denomination(), s.nextCoin);
        EXPECT_EQ(Machine().Credits(), 0);
        EXPECT_EQ(Machine().Bet(), 0);
        EXPECT_EQ(host->GetBank().Cents(), expected);
    }
}

// Game 14's block: damaged bytes count as a zero net with one log line and
// the next save writes the whole block.
TEST_F(StandaloneSlotRoomTest, ADamagedBlockCountsAsZeroAndIsWrittenWhole) {
    ASSERT_TRUE(host->SaveAsNewPlayerFile(0));
    ASSERT_EQ(host->GetGameSpecificSettingsSize(kReelSlots), 8);
    auto* block = reinterpret_cast<uint8_t*>(host->GetGameSpecificSettings(kReelSlots));
    std::memset(block, 0x7f, 8);
    StandaloneSlotRoom& room = Enter(kDollar);
    room.InsertCredits(5);
    host->net = Money{-3, -50};
    h.debugLog.clear();
    room.SaveRegularNet(0);
    EXPECT_EQ(CountLogged(h.debugLog, "its net counts as zero"), 1);
    EXPECT_EQ(DecodeSlotMachineNet(block, 8), (Money{-3, -50}));
    std::unique_ptr<Player> loaded(h.Shell().MakeProductPlayer());
    ASSERT_TRUE(loaded->LoadSettingsFromFile(host->GetFileName(), PlayerLoadMode::RepairFile));
    ASSERT_EQ(loaded->GetGameSpecificSettingsSize(kReelSlots), 8);
    EXPECT_EQ(DecodeSlotMachineNet(reinterpret_cast<uint8_t*>(loaded->GetGameSpecificSettings(kReelSlots)), 8),
              (Money{-3, -50}));
}

class StandaloneSlotOldProfileTest : public StandaloneSlotRoomTest {
protected:
    StandaloneSlotOldProfileTest() : StandaloneSlotRoomTest(false) {}
};

// A profile saved while game 14 kept one byte: loading gives the 8-byte block
// a zero net with one log line; the machine's net is saved in the whole
// block and read back with no further complaint.
TEST_F(StandaloneSlotOldProfileTest, AOneByteBlockIsReadAsZeroAndWrittenWhole) {
    ASSERT_EQ(host->GetGameSpecificSettingsSize(kReelSlots), 1);
    ASSERT_TRUE(host->SaveAsNewPlayerFile(0));
    const std::string file = host->GetFileName();

    h.Shell().Registry().Replace(kReelSlots, std::make_unique<SlotMachineRoomInterface>());
    h.debugLog.clear();
    ASSERT_TRUE(host->LoadSettingsFromFile(file.c_str(), PlayerLoadMode::RepairFile));
    ASSERT_EQ(host->GetGameSpecificSettingsSize(kReelSlots), 8);
    EXPECT_EQ(CountLogged(h.debugLog, "game 14's block has 1 bytes"), 1);
    auto* block = reinterpret_cast<uint8_t*>(host->GetGameSpecificSettings(kReelSlots));
    EXPECT_EQ(DecodeSlotMachineNet(block, 8), (Money{0, 0}));

    StandaloneSlotRoom& room = Enter(kDollar);
    host->net = Money{4, 25};
    room.SaveRegularNet(0);
    h.debugLog.clear();
    std::unique_ptr<Player> again(h.Shell().MakeProductPlayer());
    ASSERT_TRUE(again->LoadSettingsFromFile(file.c_str(), PlayerLoadMode::RepairFile));
    ASSERT_EQ(again->GetGameSpecificSettingsSize(kReelSlots), 8);
    EXPECT_EQ(DecodeSlotMachineNet(reinterpret_cast<uint8_t*>(again->GetGameSpecificSettings(kReelSlots)), 8),
              (Money{4, 25}));
    EXPECT_EQ(CountLogged(h.debugLog, "block has"), 0);
}

}  // namespace
