#pragma once
// The round flow on a stage that does everything at once: the deal and hit
// scripts put their cards down in the same call, voices resume at once, and
// every request is written down. A fixture drives the flow the way the room
// script does (Tick while cued) and answers for a scripted human.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BlackjackTestSupport.h"
#include "games/blackjack/strategy/BlackjackAI.h"
#include "games/blackjack/flow/BlackjackGame.h"
#include "games/blackjack/flow/BlackjackStage.h"

class RecordingBlackjackStage : public BlackjackStage {
public:
    struct DealerLine {
        int base, index;
        bool mustBeHeard;
    };
    struct CharacterLine {
        ChosenLineInfo info;
        bool allowReply;
    };
    // What the flow waits for when it stops cueing.
    enum class Wait { None, Action, Insurance, Continue, Restart, Shuffle };

    BlackjackState* state = nullptr;

    // ---- Answers ----------------------------------------------------------------------
    bool tutorial = false;
    bool practice = false;
    int computerPause = 30;
    bool tournamentOver = false;
    int leader = -1;
    int lastPlace = -1;
    // Cards the scripts deal before the shoe's own.
    std::deque<CardValue> stacked;
    // The room's answer to a computer seat that cannot afford the minimum.
    std::function<void(int)> fillSeat;
    // Told when the opening deal starts, before its cards.
    std::function<void()> onDeal;
    // Told of each hit script, before its card.
    std::function<void(int)> onHit;

    // ---- What it was told -----------------------------------------------------------------
    bool cued = false;
    Wait wait = Wait::None;
    std::vector<std::string> log;  // the flow's requests in order
    std::vector<DealerLine> dealerLines;
    std::vector<CharacterLine> characterLines;
    std::vector<int> restarts;  // StartGameAfter's ticks
    std::vector<int> pauses;    // ContinueTick's ticks
    std::vector<int> tutorialPages;
    std::vector<int> betAreas;
    std::vector<int> replacedSeats;
    std::vector<CasinoPlayer*> outOfMoney;
    int shuffleSounds = 0, dealScripts = 0, hitScripts = 0, actionDialogs = 0, insuranceDialogs = 0;
    int continueDialogs = 0, holeCardsShown = 0, strategies = 0, tutorialClears = 0, menusHidden = 0;

    void Cue() override { Resume(nullptr); }
    void ArmNextTick() override {}
    void ContinueTick(int ticks) override {
        pauses.push_back(ticks);
        cued = true;
    }
    void StartGameAfter(int ticks) override {
        restarts.push_back(ticks);
        log.push_back("restart " + std::to_string(ticks));
        wait = Wait::Restart;
    }
    void RunDealScript() override {
        ++dealScripts;
        log.push_back("deal");
        if (onDeal) onDeal();
        while (state->GetNumCardsPlayerHasInHand(kBlackjackDealer, 0) < 2) {
            const int seat = state->GetNextPlayerToBeDealtACard();
            state->AddCard(seat, NextCard(), -1);
        }
        cued = true;
    }
    void RunHitScript() override {
        ++hitScripts;
        const int seat = state->GetCurPlayerIndex() == -1 ? kBlackjackDealer : state->GetCurPlayerIndex();
        log.push_back("hit " + std::to_string(seat));
        if (seat == kBlackjackDealer) holeCardUp = true;
        if (onHit) onHit(seat);
        state->AddCard(seat, NextCard(), -1);
        cued = true;
    }
    void PlayShuffleSound() override {
        ++shuffleSounds;
        log.push_back("shuffle");
        cued = true;
    }
    // The display counts every card it shows face up; the dealer's hole
    // card once it is turned or the dealer draws.
    void ShowTable() override {
        for (int seat = 0; seat < kBlackjackSeats; ++seat)
            for (int h = 0; h < kBlackjackHands; ++h)
                for (int i = 0; state->GetPlayerCard(seat, h, i); ++i)
                    if (!state->WasCardCounted(seat, h, i)) state->AddCardToCount(seat, h, i);
        for (int i = 0; state->GetPlayerCard(kBlackjackDealer, 0, i); ++i)
            if ((i > 0 || holeCardUp) && !state->WasCardCounted(kBlackjackDealer, 0, i))
                state->AddCardToCount(kBlackjackDealer, 0, i);
    }
    void UpdateActionMenuItems(bool) override {}
    void ShowActionDialog() override {
        ++actionDialogs;
        log.push_back("action dialog");
        wait = Wait::Action;
    }
    void ShowInsuranceDialog() override {
        ++insuranceDialogs;
        log.push_back("insurance dialog");
        wait = Wait::Insurance;
    }
    void ShowContinueDialog() override {
        ++continueDialogs;
        log.push_back("continue");
        holeCardUp = false;
        wait = Wait::Continue;
    }
    void RevealDealerHoleCard() override {
        ++holeCardsShown;
        log.push_back("hole card");
        holeCardUp = true;
    }
    void ShowBetArea(int seat) override { betAreas.push_back(seat); }
    // Notes the insurance stakes marked lost, seat by seat, as they stand.
    void MarkInsuranceLost() override {
        std::string marked = "insurance lost:";
        for (int seat = 0; seat < kBlackjackSeats; ++seat)
            if (state->IsInsured(seat))
                marked += " " + std::to_string(seat) + " " + std::to_string(state->GetBet(seat).GetBet(seat, 1).Cents()) + "c";
        log.push_back(marked);
    }
    void HideAllMenus() override { ++menusHidden; }
    void SetTutorialPage(int page) override { tutorialPages.push_back(page); }
    void ClearTutorial() override { ++tutorialClears; }
    void ShowStrategy() override { ++strategies; }
    void DealerSay(int base, int index, bool mustBeHeard, zebScript* caller) override {
        dealerLines.push_back({base, index, mustBeHeard});
        log.push_back("dealer " + std::to_string(base) + (index >= 0 ? "/" + std::to_string(index) : ""));
        Resume(caller);
    }
    void CharacterSay(const ChosenLineInfo& line, zebScript* caller, bool allowReply) override {
        characterLines.push_back({line, allowReply});
        log.push_back("say " + std::to_string(line.seat) + " " + std::to_string(line.situation));
        Resume(caller);
    }
    void Resume(zebScript*) override { cued = true; }
    bool IsTutorialMode() override { return tutorial; }
    bool IsPracticeMode() override { return practice; }
    int GetComputerPause() override { return computerPause; }
    void ShowOutOfMoneyDialog(CasinoPlayer* player) override { outOfMoney.push_back(player); }
    void FillSeatWithNewAIPlayer(int seat) override {
        replacedSeats.push_back(seat);
        if (fillSeat) fillSeat(seat);
    }
    bool WillTournamentBeOver() override { return tournamentOver; }
    int GetTournamentLeaderID() override { return leader; }
    int GetTournamentLastPlaceID() override { return lastPlace; }

    // Lines a character was asked to say, by situation.
    int Said(SituationNumber s) const {
        int n = 0;
        for (const CharacterLine& l : characterLines) n += l.info.situation == s;
        return n;
    }
    int DealerSaid(int base) const {
        int n = 0;
        for (const DealerLine& l : dealerLines) n += l.base == base;
        return n;
    }

    bool holeCardUp = false;

private:
    CardValue NextCard() {
        if (stacked.empty()) return state->DealCard();
        const CardValue card = stacked.front();
        stacked.pop_front();
        return card;
    }
};

class BlackjackFlowFixture : public BlackjackFixture {
protected:
    void SetUp() override {
        // A table case may set the fixture up afresh: no seats, no tournament.
        seam = BlackjackCasinoSeam{};
        BlackjackFixture::SetUp();
        Rules([](BlackjackOptions& o) { o.showTotals = true; });
        ai = std::make_unique<BlackjackAI>(*state);
        stage = RecordingBlackjackStage{};
        stage.state = state.get();
        game = std::make_unique<BlackjackGame>(*state, *ai, stage);
        game->Init();
    }
    void TearDown() override {
        game.reset();
        ai.reset();
        BlackjackFixture::TearDown();
        seam.seats.clear();
    }

    // Ticks while the flow keeps cueing, as the room script's state 1 does;
    // stops when it waits for someone (or after `limit` Ticks).
    int Run(int limit = 10000) {
        int ticks = 0;
        while (stage.cued && ticks < limit) {
            stage.cued = false;
            stage.wait = RecordingBlackjackStage::Wait::None;
            game->Tick();
            ++ticks;
        }
        return ticks;
    }
    // A fresh stage for the next case of a table (the answers kept).
    void ResetStage() {
        RecordingBlackjackStage fresh;
        fresh.state = state.get();
        fresh.tutorial = stage.tutorial;
        fresh.practice = stage.practice;
        fresh.fillSeat = stage.fillSeat;
        stage = fresh;
    }
    // A new game, as the room's Init starts one.
    void Start() {
        game->StartGame(0);
        Run();
    }
    // The human current at the betting stops on `stake` and the room ticks.
    bool HumanBets(Money stake) {
        const int seat = state->GetCurPlayerIndex();
        CasinoPlayer* p = state->GetPlayer(seat);
        if (!p || !p->IsHuman() || p->bHasBet || p->bSitsOut) return false;
        state->GetBet(seat).AddToBet(stake, 0, true);
        p->bHasBet = 1;
        game->Tick();
        Run();
        return true;
    }
    // A decision from the panel: the flow goes on unless practice stopped it.
    bool Decide(int action) {
        const bool done = game->DoAction(state->GetCurPlayerIndex(), action, true);
        if (done) stage.cued = true;
        Run();
        return done;
    }
    void AnswerInsurance(bool yes) {
        state->SetPlayerWantsInsurance(state->GetCurPlayerIndex(), yes);
        stage.cued = true;
        Run();
    }
    // The cards the scripts deal next, in dealing order.
    void Stack(std::initializer_list<CardValue> cards) { stage.stacked.insert(stage.stacked.end(), cards); }

    // One whole game with a scripted human: it bets `stake`, refuses
    // insurance and follows the advice. Ends with the state reset for the
    // next game. `atEnd` is told when the game is over, before the reset;
    // `countAtBets` is the true count when the human bet.
    void PlayScriptedGame(Money stake, const std::function<void()>& atEnd = nullptr) {
        for (int guard = 0; guard < 1000; ++guard) {
            Run();
            using W = RecordingBlackjackStage::Wait;
            if (stage.cued) continue;
            if (stage.wait == W::Action) {
                Decide(ai->GetAction(state->GetCurPlayerIndex()));
            } else if (stage.wait == W::Insurance) {
                AnswerInsurance(false);
            } else if (stage.wait == W::Continue) {
                stage.wait = W::None;
                if (atEnd) atEnd();
                game->StartGame(0);
                return;
            } else if (stage.wait == W::Restart) {
                stage.wait = W::None;
                stage.holeCardUp = false;
                if (atEnd) atEnd();
                state->ResetForNewGame();
                stage.cued = true;
                return;
            } else {
                countAtBets = state->GetTrueCount();
                if (!HumanBets(stake)) {
                    ADD_FAILURE() << "the flow stopped with nothing to wait for";
                    return;
                }
            }
        }
        ADD_FAILURE() << "a game that does not end";
    }

    std::unique_ptr<BlackjackAI> ai;
    RecordingBlackjackStage stage;
    int countAtBets = 0;
    std::unique_ptr<BlackjackGame> game;
};
