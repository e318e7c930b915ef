#pragma once
// A stud table for the tests: player blocks of the game's size, seats of
// our own on a null casino seam whose current player is the state's
// current seat, a seeded random source, and a stage that writes down what
// the round flow asked of it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/rules/StudOptions.h"
#include "games/studtable/flow/StudStage.h"
#include "games/studtable/rules/StudState.h"
#include "games/studtable/rules/StudTable.h"
#include "platform/base/OSRandom.h"
#include "shell/PlayerShellHooks.h"

// Player blocks of the casino's sizes; the stud game's block holds its defaults.
class StudTestProduct : public PlayerShellHooks {
public:
    explicit StudTestProduct(const StudTableSetup& spec) : spec_(spec) {}
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
    int GetSizeOfGameSettings(int game) override { return game == spec_.game ? spec_.BlockSize() : 1; }
    void InitGameSettings(int game, char* block) override {
        if (game == spec_.game && block)
            WriteStudBlock(spec_, DefaultStudBlock(spec_), reinterpret_cast<uint8_t*>(block));
    }

private:
    const StudTableSetup& spec_;
};

class StudTestSeam : public NullCasinoSeam {
public:
    StudState* state = nullptr;
    CasinoPlayer* GetCurPlayer() override { return state ? state->GetCurPlayer() : curPlayer; }
    void SaveSpecialNet(CasinoPlayer&, int, Money) override {}
};

// Every call as one line of text, in order.
class StudRecordingStage : public StudStage {
public:
    std::vector<std::string> log;
    bool actionDialog = false;
    bool tutorial = false;
    bool practice = false;
    int numAIs = 3;
    int randomCharacter = -1;
    int leader = -1;
    int lastPlace = -1;
    bool tournamentOver = false;
    int cues = 0;
    std::string lastStrategy;
    std::string lastTutorialText;

    void Note(const std::string& s) { log.push_back(s); }
    bool Saw(const std::string& s) const {
        for (const auto& l : log)
            if (l == s) return true;
        return false;
    }
    int Count(const std::string& s) const {
        int n = 0;
        for (const auto& l : log) n += l == s;
        return n;
    }

    void Cue() override { ++cues; }
    void ContinueTick(int ticks) override { Note("pause " + std::to_string(ticks)); }
    void StartGameAfter(int ticks) override { Note("start after " + std::to_string(ticks)); }
    void RunDealScript() override { Note("deal"); }
    void RunHumanLineScript(int choice) override { Note("human line " + std::to_string(choice)); }
    void HideAllMenus() override {}
    void Show() override {}
    void UpdateMenuItems() override {}
    void ShowFinishedBettingDialog() override { Note("finished betting dialog"); }
    void ShowActionDialog() override {
        actionDialog = true;
        Note("action dialog");
    }
    void DeleteActionDialog() override { actionDialog = false; }
    bool HasActionDialog() override { return actionDialog; }
    void ShowHint(int choice) override { Note("hint " + std::to_string(choice)); }
    void ShowContinueDialog() override { Note("continue dialog"); }
    void SetTutorialPage(int page) override { Note("tutorial page " + std::to_string(page)); }
    void SetTutorialStrategy(const char*, const char* text) override { lastTutorialText = text ? text : ""; }
    void ClearTutorial() override {}
    void ShowStrategy(const char* text) override {
        lastStrategy = text ? text : "";
        Note("strategy");
    }
    void DealerSay(int base, int index, zebScript*) override {
        Note("dealer " + std::to_string(base) + " " + std::to_string(index));
    }
    void ForcedDealerSay(int base, int index, zebScript*) override {
        Note("forced dealer " + std::to_string(base) + " " + std::to_string(index));
    }
    void CharacterSay(const ChosenLineInfo& line, zebScript*) override {
        Note("say " + std::to_string(line.seat) + " " + std::to_string(static_cast<int>(line.situation)));
    }
    int NumAIsInGame() override { return numAIs; }
    int GetRandomCharacterToTalk() override { return randomCharacter; }
    bool IsTutorialMode() override { return tutorial; }
    bool IsPracticeMode() override { return practice; }
    int GetComputerPause() override { return 20; }
    void ShowOutOfMoneyDialog(CasinoPlayer* player) override { Note("out of money " + std::to_string(player->GetSeat())); }
    void FillSeatWithNewAIPlayer(int seat) override { Note("new computer " + std::to_string(seat)); }
    int GetTournamentLeaderID() override { return leader; }
    int GetTournamentLastPlaceID() override { return lastPlace; }
    bool WillTournamentBeOver() override { return tournamentOver; }
};

// Seats, the seam and the product hooks around a stud state made by the test.
class StudSeatsBase {
public:
    explicit StudSeatsBase(const StudTableSetup& spec) : product(spec) {}

    void Install(int seed) {
        SetPlayerShellHooks(&product);
        SetCasinoSeam(&seam);
        TheRandomGenerator().Seed(seed);
        seam.minBet = 5;
        seam.maxBet = 1000;
    }
    void Uninstall() {
        seam.state = nullptr;
        seam.seats.clear();
        players.clear();
        SetCasinoSeam(nullptr);
        SetPlayerShellHooks(nullptr);
    }

    CasinoPlayer& Seat(int seat, int bankDollars, int type = PLAYER_HUMAN_FACE) {
        auto p = std::make_unique<CasinoPlayer>();
        p->Init(seat, type);
        p->SetName(type == PLAYER_AI ? "Computer" : (seat == 0 ? "Kim" : "Lee"));
        if (seam.seats.size() < kStudSeats) seam.seats.resize(kStudSeats, nullptr);
        seam.seats[static_cast<size_t>(seat)] = p.get();
        p->SetBank(Money{bankDollars, 0});
        players.push_back(std::move(p));
        return *players.back();
    }

    // Puts chips down for the seat as it would itself, with the limits checked.
    void Stake(StudState& state, int seat, int kind, int dollars) {
        const int saved = state.GetCurPlayerIndex();
        state.SetCurPlayerIndex(seat, false);
        Money m{dollars, 0};
        state.GetBet(seat, kind).AddToBet(m, 0, true);
        state.SetCurPlayerIndex(saved, false);
    }

    StudTestProduct product;
    StudTestSeam seam;
    std::vector<std::unique_ptr<CasinoPlayer>> players;
};

// Runs a round of a stud game on the recording stage: ticks as the room
// script would on each cue, answers the human's dialogs through the given
// hooks, and deals from the state's deck when the deal script is asked for.
class StudFlowDriver {
public:
    StudFlowDriver(StudGame& game, StudState& state, StudRecordingStage& stage)
        : game_(game), state_(state), stage_(stage) {}

    // The human's chips; by default none (the seat sits out).
    std::function<void(int seat)> humanBets = [](int) {};
    // The human's choice in the action dialog.
    std::function<int(int seat)> humanChooses = [](int) { return 1; };
    // The cards; by default each seat's hand from the top of the deck in
    // the dealing order.
    std::function<void()> deal = [this] {
        for (int seat; (seat = state_.GetNextPlayerToBeDealtACard()) != -1;)
            for (int i = state_.GetNumCardsPlayerHasInHand(seat); i < state_.HandSize(seat); ++i)
                state_.AddCard(seat, state_.GetDeck().GetTopCard());
    };

    // Ticks until the continue dialog (true) or the limit (false).
    bool RunRound(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            const size_t before = stage_.log.size();
            game_.Tick();
            for (size_t j = before; j < stage_.log.size(); ++j) {
                const std::string entry = stage_.log[j];
                if (entry == "continue dialog") return true;
                if (entry == "finished betting dialog") FinishBetting();
                if (entry == "deal") deal();
                if (entry == "action dialog") Decide();
            }
        }
        return false;
    }

private:
    // What the finished-betting button does.
    void FinishBetting() {
        const int seat = state_.GetCurPlayerIndex();
        humanBets(seat);
        CasinoPlayer* p = state_.GetPlayer(seat);
        if (!p) return;
        if (state_.HasMoneyOnTheTable(seat))
            p->bHasBet = 1;
        else
            p->bSitsOut = 1;
    }
    // A click, a second one when practice mode held the first back, and
    // the end of the human's line.
    void Decide() {
        const int seat = state_.GetCurPlayerIndex();
        const int choice = humanChooses(seat);
        game_.HumanChooses(choice);
        if (stage_.HasActionDialog()) game_.HumanChooses(choice);
        game_.DoAction(seat, choice);
    }

    StudGame& game_;
    StudState& state_;
    StudRecordingStage& stage_;
};
