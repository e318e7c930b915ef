#pragma once
// A stand-in for the seat behind a personality, and a fixture that scripts
// random() and captures assertion lines.

#include <gtest/gtest.h>

#include <map>

#include "PokerTestSupport.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/personality/PokerPersonalityContext.h"
#include "support/scripted_random.h"

namespace pokertest {

class FakePersonalityContext : public PokerPersonalityContext {
public:
    bool human = false;
    int characterLevel = 0;
    std::map<int, PokerTournamentStrategyInfo> rows;  // by level
    PokerMoodStanding standing;
    mutable int rowsAsked = 0;

    bool IsHumanSeat() const override { return human; }
    int CharacterTournamentLevel() const override { return characterLevel; }
    bool TournamentStrategy(int level, PokerTournamentStrategyInfo& info) const override {
        ++rowsAsked;
        auto it = rows.find(level);
        if (it == rows.end()) return false;
        info = it->second;
        return true;
    }
    PokerMoodStanding MoodStanding() const override { return standing; }
};

// Eight distinct thresholds, each a multiple of `base`, in the row's order.
inline PokerTournamentStrategyInfo ThresholdRow(int base) {
    PokerTournamentStrategyInfo info;
    info.PreFlopCallThreshold = base * 1;
    info.CallThreshold = base * 2;
    info.CallPercentage = base * 3;
    info.FeelingLuckyThreshold = base * 4;
    info.RaiseThreshold = base * 5;
    info.BluffThreshold = base * 6;
    info.RaiseStrength = base * 7;
    info.BluffStrength = base * 8;
    return info;
}

class PersonalityTest : public ::testing::Test {
protected:
    // A personality of `strategy` (loaded family by family, so 3 and 8 load too) in `mood`.
    static void Load(PokerPersonality& p, int strategy, short mood = 0) {
        const short id = static_cast<short>(strategy);
        p.SetLimitStrategy(id);
        p.SetTxStrategy(id);
        p.SetOmStrategy(id);
        p.SetOmHiLoStrategy(id);
        p.Set7StudStrategy(id);
        p.Set7StudHiLoStrategy(id);
        p.SetDrawStrategy(id);
        p.SetLowballStrategy(id);
        p.Set5StudStrategy(id);
        p.SetCincinnatiStrategy(id);
        p.SetCrissCrossStrategy(id);
        p.SetMood(mood);
    }

    CheckedScriptedRandom draws;
    AssertLog asserts;
    FakePersonalityContext context;
};

}  // namespace pokertest
