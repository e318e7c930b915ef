#pragma once
// The Royal Match round flow on blackjack's recording stage: the deal and
// hit scripts put their cards down at once, voices resume at once, and the
// two viewing stops and the finished-betting dialog are noted as the room's
// display would open them. A fixture drives the flow the way the room
// script does and answers for scripted humans and the room's dialogs.

#include <functional>
#include <memory>

#include "BlackjackFlowSupport.h"
#include "RoyalMatchTestSupport.h"
#include "games/royalmatch/RoyalMatchAI.h"
#include "games/royalmatch/RoyalMatchGame.h"

// Counts the settlements that pay the dealer's bonus, as the house sees
// them: the seat won its side bet and the dealer's first two cards are a
// suited king and queen.
class BonusCountingRoyalMatchState : public RoyalMatchState {
public:
    using RoyalMatchState::RoyalMatchState;
    int bonuses[kBlackjackSeats] = {};
    int finalPayouts = 0;

    void DetermineFinalPayout(int seat) override {
        ++finalPayouts;
        if (GetPlayer(seat) && GetSideBetResult(seat) == 1 && DealerHasRoyalMatch()) ++bonuses[seat];
        RoyalMatchState::DetermineFinalPayout(seat);
    }
    int TotalBonuses() const {
        int n = 0;
        for (int b : bonuses) n += b;
        return n;
    }
};

class RecordingRoyalMatchStage : public RecordingBlackjackStage {
public:
    RoyalMatchState* rm = nullptr;
    BlackjackGame* game = nullptr;
    // Games a running tournament lasts; 0 outside one.
    int tournamentLength = 0;

    int finishedBettingDialogs = 0;
    int intermissions = 0;      // ShowIntermissionDialog calls
    int viewingDialogs = 0;     // finished-viewing dialogs opened (both stops)
    int tournamentAdvances = 0;
    bool viewingOpen = false;   // a finished-viewing dialog waits for its answer
    bool tournamentEnded = false;

    void ShowFinishedBettingDialog() override {
        ++finishedBettingDialogs;
        log.push_back("finished betting");
    }
    // As the table's display: the dialog only while the continue button is on.
    void ShowIntermissionDialog() override {
        ++intermissions;
        log.push_back("intermission");
        if (rm->ShouldShowContinueButton()) OpenViewing();
    }
    // As the table's display ends a game: the tournament's next hand, then
    // the finished-viewing dialog or a new game after the continue delay.
    void ShowContinueDialog() override {
        RecordingBlackjackStage::ShowContinueDialog();
        if (tournamentLength > 0) {
            ++tournamentAdvances;
            if (tournamentAdvances >= tournamentLength) {
                tournamentEnded = true;
                return;
            }
        }
        if (rm->ShouldShowContinueButton()) OpenViewing();
        else game->StartGame(kRoyalMatchFlowContinueTicks);
    }

    static constexpr int kRoyalMatchFlowContinueTicks = 50;

private:
    void OpenViewing() {
        ++viewingDialogs;
        viewingOpen = true;
        log.push_back("viewing");
    }
};

class RoyalMatchFlowFixture : public RoyalMatchFixture {
protected:
    void SetUp() override {
        RoyalMatchFixture::SetUp();
        seam.state = nullptr;
        table.state = nullptr;
        auto counting = std::make_unique<BonusCountingRoyalMatchState>(table);
        rmState = counting.get();
        state = std::move(counting);
        seam.state = state.get();
        table.state = state.get();
        Options([](BlackjackOptions& o) { o.showTotals = true; });
        state->Init();
        ai = std::make_unique<RoyalMatchAI>(*state);
        stage = RecordingRoyalMatchStage{};
        game = std::make_unique<RoyalMatchGame>(*state, *ai, stage);
        stage.state = state.get();
        stage.rm = state.get();
        stage.game = game.get();
        intermissionStops = 0;
        game->Init();
    }
    void TearDown() override {
        game.reset();
        ai.reset();
        rmState = nullptr;
        RoyalMatchFixture::TearDown();
        seam.seats.clear();
    }

    template <class F>
    void Options(F change) {
        BlackjackOptions o = ReadRoyalMatchBlock(table.royalBlock, kRoyalMatchBlockSize);
        change(o);
        WriteRoyalMatchBlock(o, table.royalBlock);
    }
    void SetContinueButton(bool on) {
        Options([on](BlackjackOptions& o) { o.showContinue = on; });
    }

    RoyalMatchTestPlayer& Human(int seat, int bank = 1000) { return Seat(seat, Money{bank, 0}, PLAYER_HUMAN_SHADOW); }
    RoyalMatchTestPlayer& Computer(int seat, int bank = 1000) {
        RoyalMatchTestPlayer& p = Seat(seat, Money{bank, 0}, PLAYER_AI);
        p.SetCharacterNumber(static_cast<CIDEnum>(20 + seat));
        return p;
    }

    // One Tick, as the room script's state 1 runs it.
    void TickOnce() {
        stage.cued = false;
        stage.wait = RecordingBlackjackStage::Wait::None;
        game->Tick();
    }
    // Ticks while the flow keeps cueing; stops when it waits for someone.
    int Run(int limit = 10000) {
        int ticks = 0;
        while (stage.cued && ticks < limit) {
            TickOnce();
            ++ticks;
        }
        return ticks;
    }
    void Start() {
        game->StartGame(0);
        Run();
    }
    void Stack(std::initializer_list<CardValue> cards) { stage.stacked.insert(stage.stacked.end(), cards); }

    // The current human puts `main` down, and $1 on the side bet when
    // `side`, then ends betting with the finished-betting dialog, as the
    // room's FinishedBetting does.
    bool HumanBets(Money main, bool side) {
        const int seat = state->GetCurPlayerIndex();
        CasinoPlayer* p = state->GetPlayer(seat);
        if (!p || !p->IsHuman() || p->bHasBet || p->bSitsOut) return false;
        PlaceBets(seat, main, side);
        if (state->HasMoneyOnTheTable(seat)) p->bHasBet = 1;
        else p->bSitsOut = 1;
        game->Tick();
        Run();
        return true;
    }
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
    // The room's answer to either viewing stop; `dontAsk` is the dialog's
    // check box.
    void FinishedViewing(bool dontAsk) {
        stage.viewingOpen = false;
        if (dontAsk) SetContinueButton(false);
        if (state->intermission) {
            state->intermission = 0;
            state->ResetForNewGame();
            game->StartGame(0);
        } else {
            state->intermission = 1;
            stage.cued = true;
        }
        if (dontAsk) state->intermission = 1;
        Run();
    }

    // One whole game: humans bet `main` (and the side bet when `side`),
    // refuse insurance and follow the advice; the intermission is closed
    // (ticking don't-ask-again when `dontAsk`). `atEnd` is told when the
    // game is settled, before the next one starts. False when the flow
    // stopped with nothing to wait for or never ended.
    bool PlayGame(Money main, bool side, const std::function<void()>& atEnd = nullptr, bool dontAsk = false) {
        using W = RecordingBlackjackStage::Wait;
        for (int guard = 0; guard < 1000; ++guard) {
            Run();
            if (stage.cued) continue;
            if (stage.viewingOpen && state->intermission == 0) {
                ++intermissionStops;
                FinishedViewing(dontAsk);
            } else if (stage.viewingOpen || stage.wait == W::Continue) {
                if (atEnd) atEnd();
                if (stage.tournamentEnded) return true;
                FinishedViewing(false);
                return true;
            } else if (stage.wait == W::Restart) {
                stage.wait = W::None;
                stage.holeCardUp = false;
                if (atEnd) atEnd();
                state->ResetForNewGame();
                stage.cued = true;
                return true;
            } else if (stage.wait == W::Action) {
                Decide(ai->GetAction(state->GetCurPlayerIndex()));
            } else if (stage.wait == W::Insurance) {
                AnswerInsurance(false);
            } else if (!HumanBets(main, side)) {
                ADD_FAILURE() << "the flow stopped with nothing to wait for";
                return false;
            }
        }
        ADD_FAILURE() << "a game that does not end";
        return false;
    }

    BonusCountingRoyalMatchState* rmState = nullptr;
    std::unique_ptr<RoyalMatchAI> ai;
    RecordingRoyalMatchStage stage;
    std::unique_ptr<RoyalMatchGame> game;
    int intermissionStops = 0;
};
