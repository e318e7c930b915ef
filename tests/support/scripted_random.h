#pragma once
// A scripted random() for tests: queue the draws the code under test must
// make, as (limit, value) pairs; when the script goes out of scope every
// draw with another limit, every extra draw and every pair left undrawn is a
// test failure.

#include <gtest/gtest.h>

#include "engine/core/zebScriptedRandom.h"

class CheckedScriptedRandom : public ScriptedRandom {
public:
    CheckedScriptedRandom() = default;
    explicit CheckedScriptedRandom(std::initializer_list<std::pair<int, int>> draws) { Expect(draws); }
    ~CheckedScriptedRandom() { ExpectAllDrawn(); }

    // Fails the running test for each fault so far and starts a fresh script.
    void ExpectAllDrawn() {
        for (const std::string& fault : Faults()) ADD_FAILURE() << "scripted random: " << fault;
        Reset();
    }
};
