#pragma once
// Pai Gow rounds on the recording stage: the table of PaiGowTableSupport.h
// with its round flow, and a driver that ticks as the room script would,
// deals when the deal script is asked for, and plays the human: chips on
// its turn, the finished-betting button, and the split it sets.

#include <functional>
#include <memory>
#include <string>

#include "PaiGowTableSupport.h"
#include "games/paigow/PaiGowGame.h"

class PaiGowRecordingStage : public StudRecordingStage {
public:
    void HumanSetsHand(int seat) override { Note("human sets hand " + std::to_string(seat)); }
};

class PaiGowFlowDriver {
public:
    PaiGowFlowDriver(PaiGowGame& game, PaiGowState& state, PaiGowRecordingStage& stage)
        : game_(game), state_(state), stage_(stage) {}

    // The human's chips on its turn; by default none (the seat sits out).
    std::function<void(int seat)> humanBets = [](int) {};
    // The human's two low cards; by default the house way's.
    std::function<void(int seat)> humanSplits = [this](int seat) {
        CardValue a, b;
        state_.AI().GetBestLowCardHand(seat, &a, &b);
        state_.ClearLowHand(seat);
        state_.SelectCard(seat, a);
        state_.SelectCard(seat, b);
    };

    // Ticks until the continue dialog (true) or the limit (false).
    bool RunRound(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            const size_t before = stage_.log.size();
            game_.Tick();
            for (size_t j = before; j < stage_.log.size(); ++j) {
                const std::string entry = stage_.log[j];
                if (entry == "continue dialog") return true;
                if (entry == "finished betting dialog") FinishBetting();
                if (entry == "deal") Deal();
                if (entry.rfind("human sets hand ", 0) == 0) Split(std::stoi(entry.substr(16)));
            }
            PlainTableBet();
        }
        return false;
    }
    // The next round, as the end of a round starts it.
    bool NextRound() {
        game_.StartGame(0);
        return RunRound();
    }

private:
    void FinishBetting() {
        const int seat = state_.GetCurPlayerIndex();
        humanBets(seat);
        state_.FinishedBetting(seat);
    }
    // At the plain table the human's first chip ends its betting.
    void PlainTableBet() {
        const int seat = state_.GetNextPlayerToBet();
        if (state_.IsFortune() || seat < 0 || seat >= kStudSeats || !state_.IsHumanSeat(seat)) return;
        if (state_.GetCurPlayerIndex() != seat || !state_.GetPlayer(seat)->CanPlaceMinBet()) return;
        humanBets(seat);
        CasinoPlayer* p = state_.GetPlayer(seat);
        if (state_.HasMoneyOnTheTable(seat))
            p->bHasBet = 1;
        else
            p->bSitsOut = 1;
    }
    void Deal() {
        for (int seat; (seat = state_.GetNextPlayerToBeDealtACard()) != -1;)
            for (int i = 0; i < kPaiGowCardsPerHand; ++i) state_.AddCard(seat, state_.GetDeck().GetTopCard());
        state_.DealFinished();
    }
    void Split(int seat) {
        // A refused split (practice mode) is confirmed again, as the human would.
        for (int tries = 0; tries < 3 && !state_.IsHandSet(seat); ++tries) {
            if (state_.GetNumSelectedCards(seat) != 2) humanSplits(seat);
            game_.HumanConfirmsSplit(seat);
        }
    }

    PaiGowGame& game_;
    PaiGowState& state_;
    PaiGowRecordingStage& stage_;
};

// A table with its round flow.
class PaiGowFlowTest : public PaiGowTableTest {
protected:
    explicit PaiGowFlowTest(int variation = kPaiGowPlainVariation) : PaiGowTableTest(variation) {}
    void SetUp() override {
        PaiGowTableTest::SetUp();
        game = std::make_unique<PaiGowGame>(*state, stage);
        driver = std::make_unique<PaiGowFlowDriver>(*game, *state, stage);
    }
    void TearDown() override {
        driver.reset();
        game.reset();
        PaiGowTableTest::TearDown();
    }
    // Seats and the first round's start.
    void Start() {
        state->Init();
        game->StartGame(0);
    }

    PaiGowRecordingStage stage;
    std::unique_ptr<PaiGowGame> game;
    std::unique_ptr<PaiGowFlowDriver> driver;
};

class FortuneFlowTest : public PaiGowFlowTest {
protected:
    FortuneFlowTest() : PaiGowFlowTest(kPaiGowFortuneVariation) {}
};
