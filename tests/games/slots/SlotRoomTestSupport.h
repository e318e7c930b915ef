#pragma once
// The reel slot room in the casino shell for the tests: a display that
// records what the machine asks and plays a spin at once (or holds the
// reels turning), the room and registry entry that make it, and a host at
// the machine with a bank.

#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "games/slots/SlotMachineRoom.h"
#include "games/slots/SlotMachineRoomInterface.h"

class TestSlotDisplay : public SlotMachineSeam {
public:
    SlotMachineState* machine = nullptr;
    // The reels turn until the test lets them stop.
    bool hold = false;
    int spins = 0;
    std::vector<std::string> calls;

    void SpinReels() override {
        ++spins;
        if (hold || !machine) return;
        machine->PickFinalSymbols();
        machine->DoPayout();
    }
    void ShowSpinResult() override {}
    void UpdatePayoutText() override {}
    void UpdateCreditsText() override { calls.push_back("UpdateCreditsText"); }
    void SetBetButtonEnability() override {}
    void Show() override { calls.push_back("Show"); }
    void ShowCashout() override { calls.push_back("ShowCashout"); }
    bool IsSpinButtonEnabled() override { return machine && machine->GetCreditsBet() > 0; }
    void ShowCreditDialog() override {}
    void ShowOutOfMoneyDialog(int) override {}
    void PlaySound(int) override {}
    void SubmitHallOfFameRecord(int, int, Money) override {}
    bool IsTutorialMode() override { return false; }
    void SetTutorialInfo(int, const CasinoTutorialInfo&) override {}
    void ClearTutorialInfo() override {}
};

inline TestSlotDisplay* testSlotDisplay = nullptr;

class TestSlotRoom : public SlotMachineRoom {
protected:
    std::unique_ptr<SlotMachineSeam> MakeDisplay() override {
        auto display = std::make_unique<TestSlotDisplay>();
        display->machine = &Machine();
        testSlotDisplay = display.get();
        return display;
    }
};

class TestSlotEntry : public SlotMachineRoomInterface {
public:
    Room* MakeRoom() override { return new TestSlotRoom; }
};

class SlotRoomHarness {
public:
    explicit SlotRoomHarness(int dollars = 1000, CasinoHarnessOptions options = {}) : h(std::move(options)) {
        h.Shell().Registry().Replace(SlotMachineRoom::kGame, std::make_unique<TestSlotEntry>());
        host = &SeatQuickCasinoHuman(h, 0, "Host", dollars);
    }
    ~SlotRoomHarness() { testSlotDisplay = nullptr; }

    // Enters game 14 with these shell words.
    SlotMachineRoom& EnterAt(int machineId, int denomination) {
        h.Shell().state.machineType = machineId;
        h.Shell().state.machineValue = denomination;
        h.EnterRoom(SlotMachineRoom::kGame);
        return *slotMachineRoom;
    }
    SlotMachineState& Machine() { return *slotMachineState; }
    RoomInterface& Entry() { return *h.Shell().GetRoomInterface(SlotMachineRoom::kGame); }
    // The host's money in cents, in the bank and in the machine.
    int64_t HostMoney() {
        const int64_t bank = host->GetBank().Cents();
        return slotMachineState ? bank + slotMachineState->GetTotalMoneyInMachine().Cents() : bank;
    }

    CasinoShellHarness h;
    CasinoPlayer* host = nullptr;
};
