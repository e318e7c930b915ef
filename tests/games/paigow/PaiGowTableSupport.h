#pragma once
// A Pai Gow table for the tests: its state (plain or Fortune) on a null
// table, seats of our own on the casino seam, hands written as text.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PaiGowTestSupport.h"
#include "StudTestSupport.h"
#include "games/paigow/PaiGowState.h"
#include "games/studtable/rules/StudTable.h"

// A banker's hand of kings, its low hand nine-seven.
inline constexpr const char* kBankerHand = "Ks Kh 9h 7s 5c 3d 2h";
inline constexpr const char* kBankerLow = "9h 7s";

class PaiGowTableTest : public ::testing::Test {
protected:
    explicit PaiGowTableTest(int variation = kPaiGowPlainVariation)
        : variation_(variation), seats(PaiGowSetup(variation)), table(PaiGowSetup(variation)) {}
    void SetUp() override {
        seats.Install(5);
        state = std::make_unique<PaiGowState>(table, variation_);
        seats.seam.state = state.get();
    }
    void TearDown() override {
        seats.seam.state = nullptr;
        state.reset();
        seats.Uninstall();
    }

    // Seven cards in hand order; low, when given, the two low cards.
    void Hand(int seat, const std::string& cards, const std::string& low = "") {
        const auto seven = paigowtest::Cards(cards);
        for (int i = 0; i < kPaiGowCardsPerHand; ++i)
            state->SetPlayerCard(seat, i, i < static_cast<int>(seven.size()) ? seven[static_cast<size_t>(i)] : kNoCard);
        state->DealFinished();
        state->ClearLowHand(seat);
        for (CardValue c : paigowtest::Cards(low)) state->SetCardSelected(seat, c);
    }
    void Stake(int seat, int kind, int dollars, int cents = 0) {
        const int saved = state->GetCurPlayerIndex();
        state->SetCurPlayerIndex(seat, false);
        Money m{dollars, cents};
        state->GetBet(seat, kind).AddToBet(m, 0, true);
        state->SetCurPlayerIndex(saved, false);
    }
    Money Net(int seat) {
        Money m{0, 0};
        state->GetPlayer(seat)->GetNet(m);
        return m;
    }
    int64_t Bank(int seat) { return state->GetPlayer(seat)->GetBank().Cents(); }

    int variation_;
    StudSeatsBase seats;
    NullStudTable table;
    std::unique_ptr<PaiGowState> state;
};

class FortuneTableTest : public PaiGowTableTest {
protected:
    FortuneTableTest() : PaiGowTableTest(kPaiGowFortuneVariation) {}
};
