#pragma once
// The reel slot display's tests: the casino shell headless on a fake clock
// with a plain room whose script the spin and the pull run under, seat 0
// with a bank, and a host that records the items' states and the sounds.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "casino_shell_harness.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "games/slots/SlotMachineState.h"
#include "games/slots/SlotThemes.h"
#include "games/slots/display/SlotDisplayHost.h"
#include "games/slots/display/SlotMachineDisplay.h"
#include "platform/base/OSRandom.h"
#include "shell/rooms/Room.h"

struct SlotPlayedSound {
    int sound, priority, loops;
    bool operator==(const SlotPlayedSound&) const = default;
};

// The machine with its meter and bet set straight.
class MeterSlotMachine : public SlotMachineState {
public:
    using SlotMachineState::SlotMachineState;
    void SetMeter(int meter, int bet) {
        credits = meter;
        creditsBet = bet;
    }
};

class FakeSlotHost : public SlotDisplayHost {
public:
    std::unique_ptr<SlotMachineUnit> theme;
    std::unique_ptr<SlotMachineState> machine;
    zebScript* roomScript = nullptr;
    std::map<int, bool> items;
    std::vector<SlotPlayedSound> sounds;
    // Playing sounds and the tick each ends (a loop plays until stopped).
    std::map<int, int> playing;
    std::vector<std::string> dialogs;
    std::map<std::string, int> ini;
    int machineId = 1;
    int denomination = 3;
    int speed = 1;
    bool animations = true;

    SlotMachineState& Machine() override { return *machine; }
    SlotMachineUnit& Theme() override { return *theme; }
    zebScript* RoomScript() override { return roomScript; }
    void EnableActionItem(int item, bool on) override { items[item] = on; }
    bool IsActionItemEnabled(int item) override { return items[item]; }
    int MachineId() override { return machineId; }
    int DenominationIndex() override { return denomination; }
    int Speed() override { return speed; }
    bool Animations() override { return animations; }
    void PlaySound(int sound, int priority, int loops) override {
        sounds.push_back({sound, priority, loops});
        playing[sound] = loops == 0 ? INT_MAX : ZEBGameTime() + 10 * loops;
    }
    void StopSound(int sound) override { playing.erase(sound); }
    bool IsSoundPlaying(int sound) override {
        const auto it = playing.find(sound);
        return it != playing.end() && ZEBGameTime() < it->second;
    }
    void ShowCreditDialog() override { dialogs.push_back("credit"); }
    void ShowOutOfMoneyDialog(int seat) override { dialogs.push_back("outofmoney" + std::to_string(seat)); }
    void SubmitHallOfFameRecord(int, int, Money) override {}
    bool IsTutorialMode() override { return false; }
    void SetTutorialInfo(int, const CasinoTutorialInfo&) override {}
    void ClearTutorialInfo() override {}

    bool SoundPlayed(int sound) const {
        for (const SlotPlayedSound& s : sounds)
            if (s.sound == sound) return true;
        return false;
    }
};

class SlotDisplayTest : public ::testing::Test {
protected:
    void SetUp() override { TheRandomGenerator().Seed(5); }
    void TearDown() override {
        display.reset();
        host.machine.reset();
    }

    // Machine `id` at denomination `denomination` in a plain room, seat 0
    // with `bank` dollars, the display built.
    SlotMachineDisplay& Build(int id, int denomination = 3, int bank = 1000) {
        h.OpenGame(14, "Slots");
        h.EnterRoom(14);
        SeatQuickCasinoHuman(h, 0, "Ann", bank);
        h.Shell().state.machineValue = denomination;
        h.Shell().state.nextJackpotTick = INT32_MAX;  // the pools stay put unless a test moves them
        Room* room = h.CurrentRoom();
        room->SetScript(new zebScript);
        host.roomScript = room->GetScript();
        host.machineId = id;
        host.denomination = denomination;
        host.theme = MakeSlotTheme(id);
        // The shell's own draws vary with its sound: the machine starts from a known seed.
        TheRandomGenerator().Seed(5);
        display = std::make_unique<SlotMachineDisplay>(host);
        host.machine = std::make_unique<MeterSlotMachine>(*host.theme, *display, [this](const char* key, int fallback) {
            const auto it = host.ini.find(key);
            return it == host.ini.end() ? fallback : it->second;
        });
        host.machine->Init();
        display->Init();
        return *display;
    }
    SlotMachineState& M() { return *host.machine; }
    void Meter(int credits, int bet) { static_cast<MeterSlotMachine&>(*host.machine).SetMeter(credits, bet); }
    void Credits(int credits) { Meter(credits, M().GetCreditsBet()); }
    void Bet(int bet) { Meter(M().GetCredits(), bet); }
    // Runs until the room's script has no sub-script (the spin or pull ended).
    bool RunUntilIdle(int ticks = 5000) {
        return h.RunUntil([this] { return host.roomScript->GetScript() == nullptr; }, ticks);
    }
    int Now() const { return ZEBGameTime(); }

    CasinoShellHarness h;
    FakeSlotHost host;
    std::unique_ptr<SlotMachineDisplay> display;
};
