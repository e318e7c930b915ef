#pragma once
// A Three Card Poker table for the tests: its state on a null table, seats
// on the casino seam, and hands written as text.

#include <gtest/gtest.h>

#include <memory>

#include "ThreeCardPokerTestCards.h"
#include "games/studtable/StudTableFixture.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"
#include "games/threecardpoker/ThreeCardPokerState.h"

class ThreeCardPokerTableTest : public StudTableFixture<ThreeCardPokerState> {
protected:
    ThreeCardPokerTableTest() : StudTableFixture(ThreeCardPokerSetup()) {}
    void Hand(int seat, const char* text) {
        const auto cards = TcpHand(text);
        for (int i = 0; i < 3; ++i) state->SetPlayerCard(seat, i, cards[static_cast<size_t>(i)]);
    }
};
