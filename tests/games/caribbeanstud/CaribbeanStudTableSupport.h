#pragma once
// A Caribbean Stud table for the tests: its state on a null table, seats on
// the casino seam, its round flow on a recording stage, and hands written
// as text.

#include <gtest/gtest.h>

#include <memory>

#include "CaribbeanStudTestCards.h"
#include "games/caribbeanstud/CaribbeanStudGame.h"
#include "games/caribbeanstud/CaribbeanStudRules.h"
#include "games/caribbeanstud/CaribbeanStudSetup.h"
#include "games/caribbeanstud/CaribbeanStudState.h"
#include "games/studtable/StudTestSupport.h"

class CaribbeanStudTableTest : public ::testing::Test {
protected:
    CaribbeanStudTableTest() : seats(CaribbeanStudSetup()), table(CaribbeanStudSetup()) {}
    void SetUp() override {
        seats.Install(5);
        state = std::make_unique<CaribbeanStudState>(table);
        seats.seam.state = state.get();
        game = std::make_unique<CaribbeanStudGame>(*state, stage);
    }
    void TearDown() override {
        game.reset();
        seats.seam.state = nullptr;
        state.reset();
        seats.Uninstall();
    }
    void Hand(int seat, const char* text) {
        const auto cards = CsHand(text);
        for (int i = 0; i < 5; ++i) state->SetPlayerCard(seat, i, cards[static_cast<size_t>(i)]);
    }
    void Ante(int seat, int dollars) { seats.Stake(*state, seat, kCaribbeanStudAnteBet, dollars); }
    Money LastNet(int seat) {
        Money m{0, 0};
        state->GetPlayer(seat)->GetLastNet(m);
        return m;
    }
    int Messages(const char* key) {
        int n = 0;
        for (const auto& m : seats.seam.messages) n += m.text == key;
        return n;
    }

    StudSeatsBase seats;
    NullStudTable table;
    StudRecordingStage stage;
    std::unique_ptr<CaribbeanStudState> state;
    std::unique_ptr<CaribbeanStudGame> game;
};
