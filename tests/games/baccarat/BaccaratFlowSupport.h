#pragma once
// The baccarat round flow on a stage that deals at once, lets a scripted
// human bet, and notes what it was asked to say and show.

#include <functional>
#include <string>
#include <vector>

#include "BaccaratTestSupport.h"
#include "games/baccarat/BaccaratAI.h"
#include "games/baccarat/BaccaratGame.h"
#include "games/baccarat/BaccaratStage.h"

class BaccaratRecordingStage : public BaccaratQuietStage {
public:
    BaccaratState* state = nullptr;
    // The human's turn: stakes what it likes through the current seat.
    std::function<void(int seat)> human;
    std::vector<std::string> events;
    std::vector<ChosenLineInfo> lines;
    bool ended = false;
    int outOfMoney = 0;

    void RunDealScript() override {
        events.push_back("deal");
        BaccaratDealCoup(*state);
    }
    void ShowFinishedBettingDialog() override {
        const int seat = state->GetCurPlayerIndex();
        if (human) human(seat);
        CasinoPlayer* p = state->GetCurPlayer();
        if (state->HasMoneyOnTheTable(seat))
            p->bHasBet = 1;
        else
            p->bSitsOut = 1;
    }
    void ShowContinueDialog() override {
        events.push_back("end");
        ended = true;
    }
    void DealerSay(int base, zebScript*) override { events.push_back("dealer " + std::to_string(base)); }
    void CharacterSay(const ChosenLineInfo& line, zebScript*, int) override {
        lines.push_back(line);
        events.push_back("say " + std::to_string(line.seat) + " " + std::to_string(line.situation));
    }
    void ShowOutOfMoneyDialog(CasinoPlayer* p) override {
        ++outOfMoney;
        p->bSitsOut = 1;  // as the room does when the dialog is declined
    }
};

class BaccaratFlowFixture : public BaccaratFixture {
protected:
    void SetUp() override {
        BaccaratFixture::SetUp();
        stage.state = state.get();
        ai = std::make_unique<BaccaratAI>(*state);
        game = std::make_unique<BaccaratGame>(*state, *ai, stage);
    }
    void TearDown() override {
        game.reset();
        ai.reset();
        BaccaratFixture::TearDown();
    }

    CasinoPlayer& Computer(int seat, int cid, Money bank) {
        CasinoPlayer& p = Seat(seat, bank, PLAYER_AI);
        p.SetAIID(static_cast<CIDEnum>(cid));
        return p;
    }

    // Ticks until `stop` holds or the game ends; false when it ran away.
    bool TickUntil(const std::function<bool()>& stop) {
        for (int i = 0; i < 500; ++i) {
            if (stage.ended || stop()) return true;
            game->Tick();
        }
        return false;
    }

    // One game from its start to its end; false when it never ended.
    bool PlayGame() {
        stage.ended = false;
        game->StartGame(0);
        return TickUntil([] { return false; }) && stage.ended;
    }

    BaccaratRecordingStage stage;
    std::unique_ptr<BaccaratAI> ai;
    std::unique_ptr<BaccaratGame> game;
};
