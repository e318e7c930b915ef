#pragma once
// The multi-line video slot room in the casino shell for the tests: a screen
// that records what the room asks and plays the model's spin cycle at once
// (or holds the reels turning), the room and entry that make it, and a host
// at the machine with a bank.

#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/videoslots/MLVSlotRoom.h"
#include "games/videoslots/MLVSlotRoomInterface.h"
#include "games/videoslots/OneOfNinePicks.h"

class TestVideoSlotScreen : public VideoSlotDisplaySeam {
public:
    explicit TestVideoSlotScreen(VideoSlotDisplayHost& host) : host_(host) {}

    // The reels turn until the test answers them.
    bool hold = false;
    int initFor = 0;
    int ticks = 0;
    int inserted = 0;
    std::vector<int> commands;

    void Init(int machineId) override { initFor = machineId; }
    void Doit() override { ++ticks; }
    bool DoCommand(int cmd) override {
        commands.push_back(cmd);
        MLVSlotState& m = host_.Model();
        switch (cmd) {
        case 84: host_.CashOut(); return true;
        case 94: Spin(); return true;
        case 95:
            if (spinning()) return true;
            m.setPaylineBet(m.machine().lines, true);
            m.setCreditsBetPerLine(m.machine().maxCreditsPerLine);
            Spin();
            return true;
        case 96: m.addCreditBetPerLine(true); return true;
        case 97: m.addPaylineBet(true); return true;
        default:
            if (cmd >= 3234019 && cmd <= 3234048) {
                m.setPaylineBet(cmd - 3234018, true);
                m.setPaylineBet(cmd - 3234017, false);
                return true;
            }
            return false;
        }
    }
    void moneyWasInserted() override { ++inserted; }
    void UpdateFromModel() override {}
    bool isReelsSpinning() override { return spinning(); }
    bool HurrySpin() override {
        if (!spinning()) return false;
        ++hurries;
        return true;
    }
    int hurries = 0;
    bool isOnMainScreen() override { return !host_.Model().bonusOwed(); }
    bool isButtonEnabled(int cmd) override {
        if (spinning() || !isOnMainScreen()) return false;
        if (cmd == 94 || cmd == 95) return host_.Model().totalBet() <= host_.Model().creditsAvailableForPlay();
        return true;
    }

private:
    bool spinning() { return host_.Model().spinCharged(); }
    void Spin() {
        MLVSlotState& m = host_.Model();
        if (spinning()) return;
        if (m.creditsInMachine() < m.totalBet()) m.AddCredits(m.totalBet() - m.creditsInMachine());
        if (!m.reelSpinningStarted()) return;
        if (!hold) m.reelNeedAnswers();
    }

    VideoSlotDisplayHost& host_;
};

inline TestVideoSlotScreen* testVideoSlotScreen = nullptr;
// The next room is built without a screen.
inline bool testVideoSlotNoScreen = false;

class TestVideoSlotRoom : public MLVSlotRoom {
public:
    ~TestVideoSlotRoom() override { testVideoSlotScreen = nullptr; }

protected:
    std::unique_ptr<VideoSlotDisplaySeam> MakeDisplay(int) override {
        if (testVideoSlotNoScreen) return nullptr;
        auto screen = std::make_unique<TestVideoSlotScreen>(*this);
        testVideoSlotScreen = screen.get();
        return screen;
    }
};

class TestVideoSlotEntry : public MLVSlotRoomInterface {
public:
    Room* MakeRoom() override { return new TestVideoSlotRoom; }
};

class VideoSlotRoomHarness {
public:
    // `reelSlotsBlock`: game 14's own entry gives the host its 8-byte block,
    // as in the program (else the placeholder's one byte).
    explicit VideoSlotRoomHarness(int dollars = 1000, CasinoHarnessOptions options = {}, bool reelSlotsBlock = true)
        : h(std::move(options)) {
        h.Shell().Registry().Replace(MLVSlotRoom::kGame, std::make_unique<TestVideoSlotEntry>());
        if (reelSlotsBlock) h.Shell().Registry().Replace(14, std::make_unique<SlotMachineRoomInterface>());
        host = &SeatQuickCasinoHuman(h, 0, "Host", dollars);
    }
    ~VideoSlotRoomHarness() { testVideoSlotNoScreen = false; }

    // Enters game 21 with these shell words.
    MLVSlotRoom& EnterAt(int machineId, int denomination) {
        h.Shell().state.machineType = machineId;
        h.Shell().state.machineValue = denomination;
        h.EnterRoom(MLVSlotRoom::kGame);
        return Room();
    }
    MLVSlotRoom& Room() { return *dynamic_cast<MLVSlotRoom*>(h.CurrentRoom()); }
    MLVSlotState& Model() { return Room().Model(); }
    RoomInterface& Entry() { return *h.Shell().GetRoomInterface(MLVSlotRoom::kGame); }
    // The host's money in cents: the bank and, while at the machine, what is in it.
    int64_t HostMoney() {
        const int64_t bank = host->GetBank().Cents();
        auto* room = dynamic_cast<MLVSlotRoom*>(h.CurrentRoom());
        return room ? bank + room->Model().GetTotalMoneyInMachine().Cents() : bank;
    }

    CasinoShellHarness h;
    CasinoPlayer* host = nullptr;
};
