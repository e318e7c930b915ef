#pragma once
// A Three Card Poker table for the tests: its state on a null table, seats
// on the casino seam, and hands written as text.

#include <gtest/gtest.h>

#include <memory>

#include "ThreeCardPokerTestCards.h"
#include "games/studtable/StudTestSupport.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"
#include "games/threecardpoker/ThreeCardPokerState.h"

class ThreeCardPokerTableTest : public ::testing::Test {
protected:
    ThreeCardPokerTableTest() : seats(ThreeCardPokerSetup()), table(ThreeCardPokerSetup()) {}
    void SetUp() override {
        seats.Install(5);
        state = std::make_unique<ThreeCardPokerState>(table);
        seats.seam.state = state.get();
    }
    void TearDown() override {
        seats.seam.state = nullptr;
        state.reset();
        seats.Uninstall();
    }
    void Hand(int seat, const char* text) {
        const auto cards = TcpHand(text);
        for (int i = 0; i < 3; ++i) state->SetPlayerCard(seat, i, cards[static_cast<size_t>(i)]);
    }
    void Stake(int seat, int kind, int dollars) { seats.Stake(*state, seat, kind, dollars); }
    Money LastNet(int seat) {
        Money m{0, 0};
        state->GetPlayer(seat)->GetLastNet(m);
        return m;
    }

    StudSeatsBase seats;
    NullStudTable table;
    std::unique_ptr<ThreeCardPokerState> state;
};
