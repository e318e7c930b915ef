// Let it ride or take the bet back, the advice's reasons, how a hand
// changed when a community card was turned, and the hand labels.

#include <gtest/gtest.h>

#include "LetItRideTestCards.h"
#include "games/letitride/LetItRideAdvice.h"
#include "games/letitride/LetItRideHandChange.h"
#include "games/letitride/LetItRideRules.h"
#include "games/stud/TableHandRanking.h"

namespace {
const char* const kLirTakeBack = "SID_LETITRIDE_STRATEGY_DEFAULT";
const char* const kLirPaying = "SID_LETITRIDE_STRATEGY_PAIROFTENSORHIGHER";
const char* const kLirThreeCardDraw = "SID_LETITRIDE_STRATEGY_STRAIGHFLUSH_ROYALFLUSH";
const char* const kLirFourCardDraw = "SID_LETITRIDE_STRATEGY_STRAIGHT_FLUSH_STRAIGHTFLUSH";
}  // namespace

TEST(LetItRideAdvice, RidesOrTakesTheBetBack) {
    struct Case {
        const char* hand;
        bool ride;
        const char* reason;
    };
    const Case cases[] = {
        // Three cards.
        {"ThJhQh", true, kLirThreeCardDraw},   // a three-card royal
        {"9hJhQh", true, kLirThreeCardDraw},   // spread 3, queen high
        {"9hThKh", true, kLirThreeCardDraw},   // spread 4, the middle card a ten
        {"3h4h5h", true, kLirThreeCardDraw},   // a straight flush without a deuce
        {"QhKhAh", true, kLirThreeCardDraw},
        {"7h8hTh", true, kLirThreeCardDraw},   // spread 3, ten high
        {"2h5h9h", false, kLirTakeBack},
        {"2h3h4h", false, kLirTakeBack},       // a straight flush holding a deuce
        {"Ah2h3h", false, kLirTakeBack},       // the ace plays low: the run tops at three
        {"6h7h9h", false, kLirTakeBack},       // spread 3, nine high
        {"7h9hJh", false, kLirTakeBack},       // spread 4, the middle card a nine
        {"ThJcQd", false, kLirTakeBack},       // three to a straight, mixed suits
        {"9h9cKd", false, kLirTakeBack},
        {"ThTc2d", true, kLirPaying},
        {"AhAc2d", true, kLirPaying},
        {"4h4c4d", true, kLirPaying},
        {"AhKcQd", false, kLirTakeBack},
        // Four cards.
        {"ThJcQdAs", true, kLirFourCardDraw},  // four of the ranks ten to ace
        {"TcJdKhAs", true, kLirFourCardDraw},
        {"5h6c7d8s", true, kLirFourCardDraw},
        {"Ah2c3d4s", true, kLirFourCardDraw},  // still four consecutive ranks
        {"JhQcKdAs", true, kLirFourCardDraw},
        {"2h5h9hKh", true, kLirFourCardDraw},  // four to a flush
        {"9hTcJdKs", false, kLirTakeBack},
        {"9hJcQdKs", false, kLirTakeBack},
        {"Ah2c3d5s", false, kLirTakeBack},
        {"9h9cKd2s", false, kLirTakeBack},
        {"ThTcKd2s", true, kLirPaying},
        {"2h2c3d3s", true, kLirPaying},
        {"4h4c4d9s", true, kLirPaying},
        {"4h4c4d4s", true, kLirPaying},
    };
    for (const Case& c : cases) {
        const auto hand = LirHand(c.hand);
        const int n = LirCount(c.hand);
        EXPECT_EQ(LetItRideWantsToRide(hand.data(), n), c.ride) << c.hand;
        EXPECT_STREQ(LetItRideStrategyTextKey(hand.data(), n, c.ride), c.reason) << c.hand;
    }
    // The reason follows the choice it explains.
    const auto low = LirHand("9h9cKd");
    EXPECT_STREQ(LetItRideStrategyTextKey(low.data(), 3, true), kLirThreeCardDraw);
    EXPECT_STREQ(LetItRideStrategyTextKey(LirHand("9h9cKd2s").data(), 4, true), kLirFourCardDraw);
    // Five cards are past the decisions.
    EXPECT_FALSE(LetItRideWantsToRide(LirHand("ThJhQhKhAh").data(), 5));
}

TEST(LetItRideHandChange, ComparesTheHandBeforeAndAfterTheTurnedCard) {
    struct Case {
        const char* name;
        const char* hand;  // the seat's cards now, the turned card among them
        const char* turned;
        bool improved, worse;
    };
    const Case cases[] = {
        {"a pair of fives paired again: two pair", "5h5cKdKs", "Ks", true, false},
        {"high card to a pair of tens", "2hTc7dTs", "Ts", true, false},
        {"high card to a pair of nines is nothing", "2h9c7d9s", "9s", false, false},
        {"a pair of kings that stays", "KhKc3d7s", "7s", false, false},
        {"a pair of fives that stays", "5h5c3d7s", "7s", false, false},
        {"a three-card flush broken", "2h5h9hKc", "Kc", false, true},
        {"a three-card straight broken", "4c5d6h9s", "9s", false, true},
        {"a flush draw paired low is worse", "2h5h9h9c", "9c", false, true},
        {"a flush draw paired high has improved", "2h5hKhKc", "Kc", true, false},
        {"a four-card flush completed", "2h5h9hKhJh", "Jh", true, false},
        {"a four-card straight completed", "5c6d7h8s9c", "9c", true, false},
        {"a four-card flush missed", "2h5h9hKhJc", "Jc", false, true},
        {"two pair that stays", "5h5cKdKs2d", "2d", false, false},
        {"two pair to a full house", "5h5cKdKs5d", "5d", true, false},
        // The turned card is found wherever it sits; the second community card.
        {"the turned card first in the hand", "Ts2hTc7d", "Ts", true, false},
        {"nothing turned: the first cards were the hand before", "2hTc7dTs", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hand = LirHand(c.hand);
        const CardValue turned = c.turned[0] ? LirHand(c.turned)[0] : kNoCard;
        const int n = LirCount(c.hand);
        EXPECT_EQ(LetItRideHandImproved(hand.data(), n, turned), c.improved);
        EXPECT_EQ(LetItRideHandGotWorse(hand.data(), n, turned), c.worse);
    }
}

TEST(LetItRideHandChange, TheCommentingSeatStartsAtTheDrawnSeat) {
    const bool some[4] = {true, false, false, true};
    EXPECT_EQ(LetItRideFirstSeatFrom(0, some), 0);
    EXPECT_EQ(LetItRideFirstSeatFrom(1, some), 3);
    EXPECT_EQ(LetItRideFirstSeatFrom(3, some), 3);
    const bool first[4] = {true, false, false, false};
    EXPECT_EQ(LetItRideFirstSeatFrom(2, first), 0);  // wraps from 3 to 0
    const bool none[4] = {};
    EXPECT_EQ(LetItRideFirstSeatFrom(2, none), -1);
}

TEST(LetItRideHandLabels, PartialHandsAreNeverStraightsOrFlushes) {
    struct Case {
        const char* hand;
        int value;
    };
    const Case cases[] = {
        {"2h7hKh", TABLE_HAND_HIGH_CARD},  // three suited cards read high card
        {"ThJhQh", TABLE_HAND_HIGH_CARD},
        {"4c5d6h", TABLE_HAND_HIGH_CARD},
        {"5h6c7d8s", TABLE_HAND_HIGH_CARD},
        {"2h5h9hKh", TABLE_HAND_HIGH_CARD},
        {"9h9cKd", TABLE_HAND_PAIR},
        {"5h5cKdKs", TABLE_HAND_TWO_PAIR},
        {"2h5h9hKhJh", TABLE_HAND_FLUSH},
        {"Ah2c3d4s5h", TABLE_HAND_STRAIGHT},
        {"ThJhQhKhAh", TABLE_HAND_ROYAL_FLUSH},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LetItRideHandLabelValue(LirHand(c.hand).data(), LirCount(c.hand)), c.value) << c.hand;
    }
}
