// What a stud hand's computer players say for their calls and raises, the
// pair-catch remark's rule and the human's hint lines, chosen from the up
// cards alone.

#include <gtest/gtest.h>

#include "PokerTestSupport.h"
#include "poker/table/stud/PokerStudScriptTalk.h"

namespace {

using Line = PokerHoldemLine;

PokerStudLineFacts Facts(int variant, int cards, const std::string& showing) {
    PokerStudLineFacts f;
    f.variant = variant;
    f.highLow = variant == 4 || variant == 11;
    f.gameNumber = variant == 15 ? 2 : variant == 22 ? 7 : 1;
    f.baseball = variant == 16;
    f.wildCards = variant == 16 || variant == 18;
    f.cards = cards;
    f.showing = pokertest::Hand(showing);
    return f;
}

// The raise lines: the first rule that holds, in order.
TEST(StudTalkTest, RaiseLinesFollowTheFirstRuleThatHolds) {
    const struct {
        int variant, cards;
        const char* showing;
        Line line;
    } cases[] = {
        {3, 5, "Js Jd Kc", Line::kIRaiseWithGoodHand},   // a pair of jacks up to fifth street
        {3, 5, "Ts Td Kc", Line::kIRaise},              // a lower pair: neither a good nor a bad hand
        {3, 6, "Ts Td 4c 4h", Line::kIRaiseWithGoodHand},  // two pair from sixth street
        {4, 5, "2s 5d 7c", Line::kIRaiseWithGoodHand},   // stud high-low: no pair, seven-low showing
        {3, 6, "2h 5h 9h Kh", Line::kIRaiseWithGoodHand},  // four of a suit
        {18, 4, "As 3d", Line::kIRaiseWithGoodHand},     // murder: the ace of spades shows
        {3, 4, "2s 9d", Line::kIRaiseWithBadHand},       // high-only, nothing above a nine
        {4, 4, "2s 6d", Line::kIRaiseWithLowHand},       // high-low before fifth street, a seven-or-lower low
        {3, 7, "Ks Qd 4c 4h", Line::kIRaiseFinalRound},  // a pair of fours on the last street
        {3, 3, "Qd", Line::kIRaise},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.showing) + " cards " + std::to_string(c.cards) + " variant " +
                     std::to_string(c.variant));
        EXPECT_EQ(StudRaiseLine(Facts(c.variant, c.cards, c.showing)), c.line);
    }
}

// A call says it calls with a low in high-low from fourth street when no
// card above a seven shows and no pair; the final street has its own line.
TEST(StudTalkTest, CallLines) {
    const struct {
        int variant, cards;
        const char* showing;
        Line line;
    } cases[] = {
        {4, 4, "2s 7d", Line::kICallLow},
        {4, 3, "2s", Line::kICall},
        {4, 4, "2s 8d", Line::kICall},
        {4, 5, "2s 2d 5c", Line::kICall},
        {3, 4, "2s 7d", Line::kICall},
        {4, 7, "2s 3d 4c 5h", Line::kICallWithFullWidow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showing);
        EXPECT_EQ(StudCallLine(Facts(c.variant, c.cards, c.showing)), c.line);
    }
}

TEST(StudTalkTest, APairCaughtOnFourthStreetInAHighOnlyGame) {
    const struct {
        int variant, cards;
        const char* showing;
        bool remarked, expected;
    } cases[] = {
        {3, 4, "Ks Kd", false, true},
        {3, 4, "Ks Kd", true, false},
        {3, 5, "Ks Kd 2c", false, false},
        {3, 4, "Ks Qd", false, false},
        {4, 4, "Ks Kd", false, false},
        {16, 4, "Ks Kd", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StudPairCatch(Facts(c.variant, c.cards, c.showing), c.remarked), c.expected)
            << c.variant << " " << c.cards << " " << c.remarked;
}

TEST(StudTalkTest, HintLines) {
    const struct {
        bool highLow, homeRules;
        int cards;
        const char *line1, *line2;
    } cases[] = {
        {false, false, 3, "SID_POKER_WORSTCARDSHOWINGBLINDOPEN", ""},
        {false, false, 4, "SID_POKER_HIGHHANDSHOWINGOPENS", ""},
        {false, false, 5, "", ""},
        {true, false, 3, "SID_POKER_WORSTCARDSHOWINGBLINDOPEN", "SID_POKER_BESTLOWHAND"},
        {true, true, 3, "SID_POKER_HIGHHANDSHOWINGOPENS", "SID_POKER_BESTLOWHAND"},
        {true, false, 4, "SID_POKER_HIGHHANDSHOWINGOPENS", "SID_POKER_BESTLOWHAND"},
        {true, true, 4, "", ""},
        {true, false, 6, "", ""},
    };
    for (const auto& c : cases) {
        const PokerStudHintKeys keys = StudHintKeys(c.highLow, c.homeRules, c.cards);
        EXPECT_EQ(keys.line1, c.line1) << c.highLow << c.homeRules << c.cards;
        EXPECT_EQ(keys.line2, c.line2) << c.highLow << c.homeRules << c.cards;
    }
}

}  // namespace
