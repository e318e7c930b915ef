/*
 * Checks that a ScriptedRandom answers calls to random from its queue of limit and value pairs
 * while it exists, collects mismatches as fault texts, and gives way when it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/zebGlue.h"
#include "engine/core/zebScriptedRandom.h"

namespace {

bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& f : faults)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(ScriptedRandomTest, ServesQueuedDrawsInOrderThroughEveryOverload) {
    ScriptedRandom script;
    script.Expect({{10, 7}, {3, 0}, {100, 99}});
    // The int, unsigned and unsigned long calls all draw from the same queue.
    EXPECT_EQ(random(10), 7);
    EXPECT_EQ(random(3u), 0u);
    EXPECT_EQ(random(100ul), 99ul);
    EXPECT_TRUE(script.Faults().empty());
    EXPECT_EQ(script.Served(), 3);
}

TEST(ScriptedRandomTest, ReportsEveryKindOfMismatch) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> queued;
        std::vector<int> calls;
        const char* fault;
    };
    const Case cases[] = {
        {"another limit", {{10, 1}}, {8}, "random(8) where random(10) was queued"},
        {"an extra draw", {{10, 1}}, {10, 10}, "random(10) called with nothing queued"},
        {"a leftover", {{10, 1}, {5, 2}}, {10}, "random(5) = 2 queued but never drawn"},
        {"a value the limit cannot give", {{4, 4}}, {4}, "cannot come from random(4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new script for each case keeps one case's faults and leftovers out of the next.
        ScriptedRandom script;
        for (const auto& [limit, value] : c.queued) script.Expect(limit, value);
        for (int limit : c.calls) random(limit);
        // Faults is read while the script still exists, yet it must already list undrawn entries.
        // Value 4 is refused for limit 4 because results stay below the limit.
        EXPECT_TRUE(Mentions(script.Faults(), c.fault));
    }
}

TEST(ScriptedRandomTest, TheGeneratorReturnsWhenTheScriptEnds) {
    {
        ScriptedRandom script;
        script.Expect(1000, 123);
        EXPECT_EQ(random(1000), 123);
    }
    EXPECT_EQ(ScriptedRandom::Installed(), nullptr);
    EXPECT_EQ(random(0), 0);
}
