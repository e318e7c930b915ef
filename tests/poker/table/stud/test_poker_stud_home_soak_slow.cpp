// A seeded soak of the stud home games through the poker room's loop: each
// served rule set at a full table, the human on the hints (his betting
// choices and the home games' choices), the driver checking every hand:
// no stall, chips kept, no bank below zero, the pot paid out. The new deals
// and passes are counted so a run shows the home steps were reached.

#include <gtest/gtest.h>

#include <cstdio>

#include "StudHandsTestSupport.h"
#include "casino_shell_harness_poker.h"
#include "poker/table/stud/PokerStudHomeChoices.h"
#include "poker/table/stud/PokerStudPlayScript.h"
#include "support/scoped_no_painting.h"

namespace {

class StudHomeSoakTest : public StudHandsFixture {
    ScopedNoPainting noPainting_;

protected:
    ~StudHomeSoakTest() override { TheStudHomeChoices() = PokerStudHomeChoices{}; }
};

TEST_F(StudHomeSoakTest, EveryHomeGameHandPassesEveryCheck) {
    const struct {
        int ruleSet, hands;
    } games[] = {
        {10, 30}, {11, 30}, {15, 30}, {16, 30}, {17, 30}, {18, 30}, {19, 30}, {22, 30},
    };
    humanChoice = [this] { return PokerStudPlayScript::SuggestedAction(Table()); };
    int redeals = 0, passes = 0;
    TheStudHomeChoices().humanOnHints = true;
    TheStudHomeChoices().onRedeal = [&] { ++redeals; };
    TheStudHomeChoices().onPass = [&](int, int, int) { ++passes; };
    for (const auto& g : games) {
        SCOPED_TRACE(g.ruleSet);
        redeals = passes = 0;
        ASSERT_TRUE(OpenPokerUnderRuleSet(h, kPoker, g.ruleSet));
        int played = 0;
        for (; played < g.hands; ++played) {
            // The human never goes broke (he would be asked what to do) nor gets rich.
            if (Seat(kHumanSeat).GetBank() < 100) Seat(kHumanSeat).SetBank(1000);
            if (!PlayHand()) break;
            EXPECT_TRUE(Table().IsPotPaid());
        }
        EXPECT_EQ(played, g.hands);
        std::printf("rule set %d: %d hands, %d new deals, %d cards passed\n", g.ruleSet, played, redeals, passes);
        if (g.ruleSet == 22) {
            EXPECT_GT(passes, 0);
        }
    }
}

}  // namespace
