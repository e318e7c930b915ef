#pragma once
// Roulette's returns for the odds program and its checks: each kind of bet
// over the 38 pockets by the model's own winning test and payout, and a
// simulated table of four computer players run through the sequencer.

#include <string>
#include <vector>

#include "casino/money/CasinoSettings.h"
#include "casino/money/NullCasinoSeam.h"
#include "games/roulette/RouletteOptions.h"
#include "games/roulette/RouletteStage.h"
#include "shell/PlayerShellHooks.h"

class RouletteState;

// Player blocks of the casino's sizes, so that seats have banks.
class RouletteBareProduct : public PlayerShellHooks {
public:
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
    int GetSizeOfGameSettings(int) override { return static_cast<int>(kRouletteBlockSize); }
};

// A seam with no shell: the current player is the model's current seat.
class RouletteBareSeam : public NullCasinoSeam {
public:
    RouletteState* state = nullptr;
    CasinoPlayer* GetCurPlayer() override;
    void GetTotalBet(int seat, Money& total) override;
    void SaveSpecialNet(CasinoPlayer&, int, Money) override {}
    void PlaySound(int, int) override {}
};

// A stage that plays every picture at once and cues: the wheel stops on a
// drawn stop cel in the same call, dialogs and lines end at once. `cued`
// tells whether the sequencer's Tick is due; `rounds` counts the rounds
// whose winning chips were swept.
class RouletteInstantStage : public RouletteStage {
public:
    explicit RouletteInstantStage(RouletteState& state) : state_(state) {}

    bool cued = false;
    long rounds = 0;
    bool attract = false;

    void Cue() override { cued = true; }
    void ContinueTick(int) override { cued = true; }
    void ArmNextTick() override {}
    void Show() override {}
    bool AreAnyChipsInMotion() override { return false; }
    void UpdateMenuItems() override {}
    void HideAllMenus() override {}
    bool HideNetPlaques() override { return false; }
    void SpinWheel() override;
    void HideCroupier() override {}
    void NoMoreBets() override { cued = true; }
    void SweepLosingBets() override { cued = true; }
    void ShowWinMarker(int, int) override {}
    void SweepLosingBet(int, int) override {}
    void SweepWinningBets() override { ++rounds; }
    void ShowResultOnPlaque(int) override { cued = true; }
    void ShowFinishedBettingDialog() override { cued = true; }
    void ShowFinishedViewingDialog() override {
        ++rounds;
        cued = true;
    }
    void ShowOutOfMoneyDialog(CasinoPlayer*) override { cued = true; }
    // The newcomer brings a bank of its own.
    void FillSeatWithNewAIPlayer(int seat) override;
    void CroupierSay(int, bool, bool cue) override {
        if (cue) cued = true;
    }
    void CharacterSay(const ChosenLineInfo&, int) override { cued = true; }
    int NumAIsInGame() override { return 3; }
    int GetRandomCharacterToTalk() override { return 1; }
    bool IsAttractMode() override { return attract; }
    bool AnimationsOn() override { return false; }
    int GetComputerPause() override { return 0; }
    bool AdvanceTournamentHand() override { return true; }
    bool WillTournamentBeOver() override { return false; }
    int GetTournamentLeaderID() override { return -1; }

protected:
    RouletteState& state_;
};

struct RouletteOddsLine {
    std::string kind;
    // Percent of the stake (negative: the house's edge).
    double returnPercent = 0;
};

// Every bet of each kind alone, $10 over every pocket.
std::vector<RouletteOddsLine> ComputeRouletteExactReturns();

struct RouletteTableSim {
    long rounds = 0;
    double staked = 0;
    // Return per dollar staked in percent, its standard error, and the
    // exact edge weighted by the stakes laid.
    double returnPercent = 0;
    double standardErrorPercent = 0;
    double expectedPercent = 0;
};

// Attract-mode rounds of four computer seats at a $5 table.
RouletteTableSim SimulateRouletteTable(long rounds, int seed);
