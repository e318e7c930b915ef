#pragma once
// The craps round flow over a stage that does at once what the room would
// animate, and writes down what it was asked: the stickman's calls, the
// characters' lines, the sweeps, the puck. Run() ticks the flow for as long
// as something cued it, like the room script does.

#include <string>
#include <vector>

#include "CrapsTestSupport.h"
#include "casino/money/CasinoPlayer.h"
#include "games/craps/CrapsAI.h"
#include "games/craps/CrapsCalls.h"
#include "games/craps/CrapsGame.h"
#include "games/craps/CrapsStage.h"

class RecordingCrapsStage : public CrapsStage {
public:
    explicit RecordingCrapsStage(CrapsState& s) : state(s) {}

    void Cue() override { cued = true; }
    void ContinueTick(int ticks) override {
        cued = true;
        waits.push_back(ticks);
        if (ticks == 7) paused.push_back(state.GetCurPlayerIndex());
    }
    void StartGameAfter(int) override {
        state.ResetForNewGame();
        cued = true;
    }
    void WaitForHumanBets() override { humanWaits++; }
    // The roller each redraw put the shooter's marker on.
    void Show() override { markedShooters.push_back(state.roller); }
    void ShowShootersArm() override { arms++; }
    void MovePuck(int total) override { puck.push_back(total); }
    void ShowAreaHighlight(int) override {}
    void ShowResultOnPlaque(int seat) override {
        plaques.push_back(seat);
        cued = true;
    }
    void FlipPlaques() override { cued = true; }
    void ShowContinueDialog() override { cued = true; }
    void SweepLosingBets() override {
        events.push_back("sweep losers");
        cued = true;
    }
    void EndSweepLosingBets() override {
        // The stickman's sweep empties the losing spots.
        state.ClearLostBets();
        cued = true;
    }
    void SweepWinningBets() override { cued = true; }
    void SweepComeBets() override { cued = true; }
    bool AreChipsMoving() override { return movingChips > 0 && --movingChips >= 0; }
    void ShowFinishedBettingDialog() override { bettingDialogs++; }
    void SetTutorialPage(int) override {}
    void ClearTutorial() override {}
    void StickmanSay(int call) override {
        calls.push_back(call);
        cued = true;
    }
    bool IsStickmanTalking() override { return false; }
    void CharacterSay(const ChosenLineInfo& line) override {
        lines.push_back(line);
        cued = true;
    }
    int NumAIsInGame() override { return ais; }
    int GetRandomCharacterToTalk() override { return 1; }
    bool IsTutorialMode() override { return false; }
    int GetComputerPause() override { return 7; }
    int GetContinueGameTicks() override { return 50; }
    void ShowOutOfMoneyDialog(CasinoPlayer*) override { outOfMoney++; }
    void FillSeatWithNewAIPlayer(int seat) override {
        // The newcomer brings a bank of his own; the one who leaves takes
        // what he had left (a few cents of change from commissions).
        refills.push_back(seat);
        if (CasinoPlayer* p = state.GetPlayer(seat)) {
            leftWith = leftWith + p->GetBank();
            p->GetCasinoSettings().SetBank(Money{1000, 0});
        }
    }
    bool WillTournamentBeOver() override { return tournamentOver; }
    int GetTournamentLeaderID() override { return leader; }
    void SubmitHottestShooter(int, int) override {}

    CrapsState& state;
    bool cued = false;
    int movingChips = 0;
    int ais = 3;
    bool tournamentOver = false;
    int leader = -1;
    int humanWaits = 0, arms = 0, bettingDialogs = 0, outOfMoney = 0;
    std::vector<int> paused, waits, puck, plaques, calls, refills, markedShooters;
    Money leftWith{0, 0};  // what the replaced computers took away
    std::vector<ChosenLineInfo> lines;
    std::vector<std::string> events;
};

// The room's current player is the one the casino layer charges.
class SeamFollowingCrapsHooks : public RecordingCrapsTableHooks {
public:
    explicit SeamFollowingCrapsHooks(NullCasinoSeam& seam) : seam_(seam) {}
    void HighlightPlaque(bool on, int seat, bool chips) override {
        RecordingCrapsTableHooks::HighlightPlaque(on, seat, chips);
        seam_.curPlayer = on ? seam_.GetPlayer(seat) : nullptr;
    }

private:
    NullCasinoSeam& seam_;
};

class CrapsFlowFixture : public CasinoFixture {
protected:
    CrapsBet& Spot(int id) { return *state.GetBetFromID(id); }
    void Stake(int seat, int id, Money amount) { Spot(id).SetBet(amount, seat, 0); }
    CasinoPlayer& Current(int seat) {
        state.SetCurPlayerIndex(seat, true);
        return *seam.curPlayer;
    }
    void SetUp() override {
        CasinoFixture::SetUp();
        state.Init();
        seam.minBet = 5;
        seam.maxBet = 500;
    }
    // Ticks while cued and the dice have not been rolled `rolls` more times;
    // the hooks' dice animation lands at once. False when the flow stalls.
    bool RunRolls(int rolls) {
        // The state counts a shooter's rolls; the hooks count every throw.
        const int target = hooks.diceRolls + rolls;
        for (int guard = 0; guard < 100000; ++guard) {
            if (hooks.diceRolls > landed) {
                landed = hooks.diceRolls;
                stage.cued = true;
            }
            if (!stage.cued) return false;
            if (hooks.diceRolls >= target && state.diceRolled == 0) return true;
            stage.cued = false;
            game.Tick();
        }
        return false;
    }
    // Ticks until the flow waits on something other than its own cue.
    void RunUntilIdle() {
        for (int guard = 0; guard < 100000 && (stage.cued || hooks.diceRolls > landed); ++guard) {
            if (hooks.diceRolls > landed) landed = hooks.diceRolls;
            stage.cued = false;
            game.Tick();
        }
    }

    SeamFollowingCrapsHooks hooks{seam};
    CrapsState state{hooks};
    RecordingCrapsStage stage{state};
    CrapsAI ai{state};
    CrapsGame game{state, ai, stage};
    int landed = 0;
};
