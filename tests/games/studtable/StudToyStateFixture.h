#pragma once
// The toy stud game's rules state over seats of our own, with no room:
// the seats installed with a seeded `random` before each test, the state
// made on a table that draws nothing, and both gone after it.

#include <gtest/gtest.h>

#include <memory>

#include "StudTestSupport.h"
#include "StudToyGame.h"
#include "games/studtable/rules/StudTable.h"

class StudToyStateFixture : public ::testing::Test {
protected:
    explicit StudToyStateFixture(int seed) : seats(StudToySpec()), table(StudToySpec()), seed_(seed) {}
    void SetUp() override {
        seats.Install(seed_);
        state = std::make_unique<StudToyState>(table);
        seats.seam.state = state.get();
    }
    void TearDown() override {
        seats.seam.state = nullptr;
        state.reset();
        seats.Uninstall();
    }

    StudSeatsBase seats;
    NullStudTable table;
    std::unique_ptr<StudToyState> state;

private:
    int seed_;
};
