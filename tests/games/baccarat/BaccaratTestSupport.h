#pragma once
// A baccarat table for the tests: the state on a null table and casino
// seam, seats of our own, a seeded random source, and helpers that deal
// chosen hands and stake bets.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "cards/Card.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/baccarat/BaccaratState.h"
#include "games/baccarat/BaccaratTable.h"
#include "platform/base/OSRandom.h"
#include "shell/PlayerShellHooks.h"

// Player blocks of the casino's sizes, so that seats have banks.
class BaccaratTestProduct : public PlayerShellHooks {
public:
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
    int GetSizeOfGameSettings(int) override { return static_cast<int>(kBaccaratBlockSize); }
};

// The current player of a bet is the state's current seat.
class BaccaratTestSeam : public NullCasinoSeam {
public:
    BaccaratState* state = nullptr;
    CasinoPlayer* GetCurPlayer() override { return state ? state->GetCurPlayer() : curPlayer; }
    void SaveSpecialNet(CasinoPlayer&, int, Money) override {}
    void PlaySound(int, int) override {}
};

// A card of baccarat value v (0 a king), clubs.
inline CardValue BV(int v) { return MakeCard(v == 0 ? RANK_KING : v, SUIT_CLUBS); }
inline Money BM(int d, int c = 0) { return Money{d, c}; }

class BaccaratFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetPlayerShellHooks(&product);
        SetCasinoSeam(&seam);
        TheRandomGenerator().Seed(29);
        seam.minBet = 5;
        seam.maxBet = 1000;
        state = std::make_unique<BaccaratState>(table);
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

    CasinoPlayer& Seat(int seat, Money bank, int type = PLAYER_HUMAN_FACE) {
        auto p = std::make_unique<CasinoPlayer>();
        p->Init(seat, type);
        p->SetName(type == PLAYER_AI ? "Computer" : (seat == 0 ? "Kim" : "Lee"));
        if (seam.seats.size() <= static_cast<size_t>(seat)) seam.seats.resize(static_cast<size_t>(seat) + 1, nullptr);
        seam.seats[static_cast<size_t>(seat)] = p.get();
        p->SetBank(bank);
        players.push_back(std::move(p));
        return *players.back();
    }

    // The seat stakes `stake` on one of its bets, as a placed bet.
    void Stake(int seat, BaccaratBetKind kind, Money stake) {
        const int saved = state->GetCurPlayerIndex();
        state->SetCurPlayerIndex(seat, false);
        state->GetBet(seat, kind).AddToBet(stake, 0, false);
        state->SetCurPlayerIndex(saved, false);
        state->GetPlayer(seat)->bHasBet = 1;
    }

    // Deals the two hands as given (player first), in the table's order.
    void Deal(const std::vector<int>& player, const std::vector<int>& banker) {
        auto p = player.begin();
        auto b = banker.begin();
        while (p != player.end() || b != banker.end()) {
            if (p != player.end()) state->AddCard(kBaccaratPlayerHand, BV(*p++));
            if (b != banker.end()) state->AddCard(kBaccaratBankerHand, BV(*b++));
        }
    }

    // Empties the hands without a reshuffle or a new game's bookkeeping.
    void ClearHands() {
        for (int hand : {kBaccaratPlayerHand, kBaccaratBankerHand})
            for (int i = 0; i < kBaccaratHandCards; ++i) state->SetPlayerCard(hand, i, kNoCard);
    }

    // One hand with the given values recorded on the score cards.
    void RecordHand(int player, int banker) {
        ClearHands();
        Deal({player}, {banker});
        state->UpdateScoreCards();
    }

    BaccaratTestProduct product;
    NullBaccaratTable table;
    BaccaratTestSeam seam;
    std::unique_ptr<BaccaratState> state;
    std::vector<std::unique_ptr<CasinoPlayer>> players;
};
