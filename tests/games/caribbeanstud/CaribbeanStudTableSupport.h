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
#include "games/studtable/StudTableFixture.h"

class CaribbeanStudTableTest : public StudTableFixture<CaribbeanStudState> {
protected:
    CaribbeanStudTableTest() : StudTableFixture(CaribbeanStudSetup()) {}
    void SetUp() override {
        StudTableFixture::SetUp();
        game = std::make_unique<CaribbeanStudGame>(*state, stage);
    }
    void TearDown() override {
        game.reset();
        StudTableFixture::TearDown();
    }
    void Hand(int seat, const char* text) {
        const auto cards = CsHand(text);
        for (int i = 0; i < 5; ++i) state->SetPlayerCard(seat, i, cards[static_cast<size_t>(i)]);
    }
    void Ante(int seat, int dollars) { Stake(seat, kCaribbeanStudAnteBet, dollars); }
    int Messages(const char* key) {
        int n = 0;
        for (const auto& m : seats.seam.messages) n += m.text == key;
        return n;
    }

    StudRecordingStage stage;
    std::unique_ptr<CaribbeanStudGame> game;
};
