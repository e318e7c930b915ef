#pragma once
// The reel slot tests' machine: a theme, the machine on a recording seam
// (every call written down as a word, spins played at once like the
// headless driver), an ini reader the test fills, seat 0 with a bank, and
// stops found on the strips so that a line shows the symbols a case needs.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casino/CasinoTestSupport.h"
#include "games/slots/SlotMachineState.h"
#include "games/slots/SlotThemes.h"

class RecordingSlotSeam : public SlotMachineSeam {
public:
    std::vector<std::string> calls;
    std::vector<int> sounds;
    std::vector<Money> records;
    bool tutorial = false;
    int tutorialItems = -1;
    const CasinoTutorialInfo* tutorialPage = nullptr;
    SlotMachineState* machine = nullptr;

    void SpinReels() override {
        calls.push_back("SpinReels");
        if (!machine) return;
        machine->PickFinalSymbols();
        machine->DoPayout();
    }
    void ShowSpinResult() override { calls.push_back("ShowSpinResult"); }
    void UpdatePayoutText() override { calls.push_back("UpdatePayoutText"); }
    void UpdateCreditsText() override { calls.push_back("UpdateCreditsText"); }
    void SetBetButtonEnability() override { calls.push_back("SetBetButtonEnability"); }
    void Show() override { calls.push_back("Show"); }
    void ShowCashout() override { calls.push_back("ShowCashout"); }
    bool IsSpinButtonEnabled() override { return machine && machine->GetCreditsBet() > 0; }
    void ShowCreditDialog() override { calls.push_back("ShowCreditDialog"); }
    void ShowOutOfMoneyDialog(int seat) override { calls.push_back("ShowOutOfMoneyDialog" + std::to_string(seat)); }
    void PlaySound(int sound) override { sounds.push_back(sound); }
    void SubmitHallOfFameRecord(int seat, int category, Money value) override {
        calls.push_back("HallOfFame" + std::to_string(seat) + "/" + std::to_string(category));
        records.push_back(value);
    }
    bool IsTutorialMode() override { return tutorial; }
    void SetTutorialInfo(int items, const CasinoTutorialInfo& page) override {
        tutorialItems = items;
        tutorialPage = &page;
    }
    void ClearTutorialInfo() override { tutorialItems = 0; }
};

class SlotFixture : public CasinoFixture {
protected:
    // The machine of an ID at a denomination index, seat 0 with a bank.
    SlotMachineState& Machine(int machineId, int denomination = 3, Money bank = M(100000)) {
        seam.machineValue = denomination;
        if (seam.seats.empty()) Human(0, bank);
        theme = MakeSlotTheme(machineId);
        machine = std::make_unique<SlotMachineState>(*theme, recorder, [this](const char* key, int fallback) {
            const auto it = ini.find(key);
            return it == ini.end() ? fallback : it->second;
        });
        recorder.machine = machine.get();
        machine->Init();
        return *machine;
    }

    // Forces the stops through the ini keys.
    void ForceStops(const int stops[3]) {
        for (int reel = 0; reel < 3; ++reel) ini["SlotReel" + std::to_string(reel)] = stops[reel];
    }

    // Bets `coins` from the bank and spins on forced stops; the credits won.
    int SpinAt(const int stops[3], int coins) {
        ForceStops(stops);
        for (int i = 0; i < coins; ++i) machine->BetOne();
        const int before = machine->GetCredits();
        machine->DoClick(kSlotSpin);
        return machine->GetCredits() - before;
    }

    std::unique_ptr<SlotMachineUnit> theme;
    std::unique_ptr<SlotMachineState> machine;
    RecordingSlotSeam recorder;
    std::map<std::string, int> ini;
};

// Stops at which a line (0..4) shows the symbols given (raw strip symbols,
// -1 blank), reel by reel; false when the strips cannot show them.
inline bool StopsShowing(const SlotMachineUnit& theme, int line, const int symbols[3], int stops[3]) {
    static constexpr int kRows[5][3] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 2, 3}, {3, 2, 1}};
    for (int reel = 0; reel < 3; ++reel) {
        bool found = false;
        for (int stop = 0; stop < 22 && !found; ++stop) {
            if (theme.GetReelValue(reel, (stop + kRows[line][reel] - 2 + 22) % 22) == symbols[reel]) {
                stops[reel] = stop;
                found = true;
            }
        }
        if (!found) return false;
    }
    return true;
}

// Strips for a case: every even cell of reel r holds fill[r], every cell
// weighs about the same; the case then places its symbols.
inline SlotStrips PlainStrips(int fill0, int fill1, int fill2) {
    SlotStrips s{};
    const int fill[3] = {fill0, fill1, fill2};
    for (int reel = 0; reel < 3; ++reel) {
        for (int i = 0; i < 11; ++i) s.symbols[reel][i] = static_cast<int8_t>(fill[reel]);
        for (int cell = 0; cell < 22; ++cell) s.weights[reel][cell] = cell < 20 ? 3 : 2;
    }
    return s;
}
