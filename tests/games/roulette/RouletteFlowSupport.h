#pragma once
// The roulette round sequencer on a stage that plays every picture at
// once, lets a scripted human bet, and notes what it was asked to say.

#include <functional>
#include <string>
#include <vector>

#include "RouletteTestSupport.h"
#include "games/roulette/RouletteAI.h"
#include "games/roulette/RouletteGame.h"
#include "games/roulette/RouletteStage.h"

class RouletteRecordingStage : public RouletteStage {
public:
    RouletteState* state = nullptr;
    // The human's turn: lays what it likes through the current seat.
    std::function<void(int seat)> human;
    std::vector<std::string> events;
    std::vector<ChosenLineInfo> lines;
    std::vector<int> croupierLines;
    std::vector<int> stopCels;
    bool cued = false;
    bool attract = false;
    bool continueDialog = false;
    int rakes = 0;
    int roundsEnded = 0;
    int tournamentHand = 1;
    int tournamentLength = 10;
    int leader = -1;
    int ais = 3;
    int outOfMoney = 0;
    int fills = 0;

    void Cue() override { cued = true; }
    void ContinueTick(int) override { cued = true; }
    void ArmNextTick() override {}
    void Show() override {}
    bool AreAnyChipsInMotion() override { return false; }
    void UpdateMenuItems() override {}
    void HideAllMenus() override {}
    bool HideNetPlaques() override { return false; }
    void SpinWheel() override {
        const int cel = RouletteDrawStopCel();
        stopCels.push_back(cel);
        RouletteFinishSpin(*state, cel);
        events.push_back("spin");
        cued = true;
    }
    void HideCroupier() override {}
    void NoMoreBets() override {
        events.push_back("no more bets");
        cued = true;
    }
    void SweepLosingBets() override {
        ++rakes;
        events.push_back("rake");
        cued = true;
    }
    void ShowWinMarker(int, int) override {}
    void SweepLosingBet(int, int) override {}
    void SweepWinningBets() override { ++roundsEnded; }
    void ShowResultOnPlaque(int seat) override {
        events.push_back("plaque " + std::to_string(seat));
        cued = true;
    }
    void ShowFinishedBettingDialog() override {
        const int seat = state->GetCurPlayerIndex();
        if (human) human(seat);
        CasinoPlayer* p = state->GetCurPlayer();
        if (state->HasMoneyOnTheTable(seat))
            p->bHasBet = 1;
        else
            p->bSitsOut = 1;
        state->SaveLastBets(seat);
        cued = true;
    }
    void ShowFinishedViewingDialog() override {
        continueDialog = true;
        events.push_back("continue");
        ++roundsEnded;
        cued = true;
    }
    void ShowOutOfMoneyDialog(CasinoPlayer* p) override {
        ++outOfMoney;
        p->bSitsOut = 1;
        cued = true;
    }
    // The new character comes with a bank of its own.
    void FillSeatWithNewAIPlayer(int seat) override {
        ++fills;
        if (CasinoPlayer* p = state->GetPlayer(seat)) p->SetBank(Money{500, 0});
    }
    void CroupierSay(int base, bool, bool cue) override {
        croupierLines.push_back(base);
        if (cue) cued = true;
    }
    void CharacterSay(const ChosenLineInfo& line, int) override {
        lines.push_back(line);
        cued = true;
    }
    int NumAIsInGame() override { return ais; }
    int GetRandomCharacterToTalk() override { return 1; }
    bool IsAttractMode() override { return attract; }
    bool AnimationsOn() override { return false; }
    int GetComputerPause() override { return 0; }
    bool AdvanceTournamentHand() override {
        events.push_back("advance");
        if (tournamentHand >= tournamentLength) return false;
        ++tournamentHand;
        return true;
    }
    bool WillTournamentBeOver() override { return tournamentHand >= tournamentLength; }
    int GetTournamentLeaderID() override { return leader; }
};

class RouletteFlowFixture : public RouletteFixture {
protected:
    void SetUp() override {
        RouletteFixture::SetUp();
        stage.state = state.get();
        ai = std::make_unique<RouletteAI>(*state);
        game = std::make_unique<RouletteGame>(*state, *ai, stage);
    }
    void TearDown() override {
        game.reset();
        ai.reset();
        RouletteFixture::TearDown();
    }

    // Ticks while the stage is cued, until `rounds` more rounds ended;
    // false when the round stalled.
    bool PlayRounds(int rounds, const std::function<void()>& atRoundEnd = nullptr) {
        const int target = stage.roundsEnded + rounds;
        int seen = stage.roundsEnded;
        for (int i = 0; i < 1000000 && stage.roundsEnded < target; ++i) {
            if (!stage.cued) return false;
            stage.cued = false;
            game->Tick();
            if (stage.roundsEnded != seen) {
                seen = stage.roundsEnded;
                if (atRoundEnd) atRoundEnd();
            }
        }
        return stage.roundsEnded >= target;
    }
    void Start() {
        game->StartGame();
    }

    RouletteRecordingStage stage;
    std::unique_ptr<RouletteAI> ai;
    std::unique_ptr<RouletteGame> game;
};
