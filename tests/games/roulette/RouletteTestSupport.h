#pragma once
// A roulette table for the tests: the model on a null table and casino
// seam, seats of our own, a seeded random source, and stakes laid as the
// seat's own chips.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "games/roulette/RouletteOdds.h"
#include "games/roulette/RouletteState.h"
#include "games/roulette/RouletteTable.h"

inline Money RM(int d, int c = 0) { return Money{d, c}; }

class RouletteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetPlayerShellHooks(&product);
        SetCasinoSeam(&seam);
        TheRandomGenerator().Seed(31);
        seam.minBet = 5;
        seam.maxBet = 1000;
        state = std::make_unique<RouletteState>(table);
        seam.state = state.get();
        state->Init();
    }
    void TearDown() override {
        seam.state = nullptr;
        state.reset();
        seam.seats.clear();
        players.clear();
        SetCasinoSeam(nullptr);
        SetPlayerShellHooks(nullptr);
    }

    CasinoPlayer& Seat(int seat, Money bank, int type = PLAYER_HUMAN_FACE, CIDEnum cid = NOBODY) {
        auto p = std::make_unique<CasinoPlayer>();
        p->Init(seat, type);
        p->SetName(type == PLAYER_AI ? "Computer" : (seat == 0 ? "Kim" : "Lee"));
        if (cid != NOBODY) p->SetAIID(cid);
        if (seam.seats.size() <= static_cast<size_t>(seat)) seam.seats.resize(static_cast<size_t>(seat) + 1, nullptr);
        seam.seats[static_cast<size_t>(seat)] = p.get();
        p->SetBank(bank);
        players.push_back(std::move(p));
        return *players.back();
    }

    // The seat lays chips on the bet as its own turn would.
    void Stake(int seat, int bet, Money stake, bool limits = true) {
        const int saved = state->GetCurPlayerIndex();
        state->SetCurPlayerIndex(seat, false);
        state->GetBet(bet).AddToBet(stake, 0, limits);
        state->SetCurPlayerIndex(saved, false);
        state->GetPlayer(seat)->bHasBet = 1;
    }

    RouletteBareProduct product;
    NullRouletteTable table;
    RouletteBareSeam seam;
    std::unique_ptr<RouletteState> state;
    std::vector<std::unique_ptr<CasinoPlayer>> players;
};
