#pragma once
// A stud table game's rules state for the tests: seats installed with a
// seeded `random` on the casino seam before each test, the state made on a
// table that draws nothing, and both gone after it.

#include <gtest/gtest.h>

#include <memory>

#include "StudTestSupport.h"
#include "games/studtable/rules/StudTable.h"

template <typename State>
class StudTableFixture : public ::testing::Test {
protected:
    explicit StudTableFixture(const StudTableSetup& setup) : seats(setup), table(setup) {}
    void SetUp() override {
        seats.Install(5);
        state = std::make_unique<State>(table);
        seats.seam.state = state.get();
    }
    void TearDown() override {
        seats.seam.state = nullptr;
        state.reset();
        seats.Uninstall();
    }
    // One click with `dollars` on the seat's bet of that kind, as the seat's own.
    void Stake(int seat, int kind, int dollars) { seats.Stake(*state, seat, kind, dollars); }
    Money LastNet(int seat) {
        Money m{0, 0};
        state->GetPlayer(seat)->GetLastNet(m);
        return m;
    }

    StudSeatsBase seats;
    NullStudTable table;
    std::unique_ptr<State> state;
};
