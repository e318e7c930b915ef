// Hand values on each machine type, the wild cards and bad hands.

#include <gtest/gtest.h>

#include <string>

#include "games/videopoker/VideoPokerHand.h"
#include "platform/base/DebugLog.h"
#include "vp_test_cards.h"

namespace {

// Checks the evaluator that turns five cards and a machine type into the number of a pay table
// row. One table of hands feeds two tests, first as written and then with two cards exchanged, so
// a new case is covered both ways. The other tests cover what that result rests on: which ranks
// are wild, which deck is used and how a hand is sorted. The rest cover input that must give -1,
// such as empty places, repeated cards and unknown types.
struct ValueCase {
    int machineType;
    const char* hand;
    // Row 0 is the top hand and larger numbers are lower rows. A hand that pays nothing is -1.
    int value;
};

// The same cards can have another row on another type. Four tens are row 2 on type 0 but row 4 on
// type 2, which splits four of a kind into three rows. A pair of tens pays on type 3 and not on
// type 0. A joker with one king makes the paying pair on type 8, while type 9 has no row for a
// pair.
const ValueCase kValueCases[] = {
    // Natural families.
    {0, "Ts Js Qs Ks As", 0},
    {0, "2s 3s 4s 5s As", 1},
    {0, "2s 3h 4s 5s As", 5},
    {0, "9s Ts Js Qs Ks", 1},
    {0, "Th Tc Td Ts 3s", 2},
    {0, "Th Tc Td 3s 3h", 3},
    {0, "2h 7h 9h Jh Kh", 4},
    {0, "Th Jc Qd Ks Ac", 5},
    {0, "Jh Qc Kd As 2c", -1},
    {0, "8h 8c 8d Ks 2c", 6},
    {0, "8h 8c Kd Ks 2c", 7},
    {0, "Jh Jc 3d 7s 9c", 8},
    {0, "Th Tc 3d 7s 9c", -1},
    {3, "Th Tc 3d 7s 9c", 8},
    {3, "9h 9c 3d 7s Kc", -1},
    {1, "Ah Ac 3d 7s 9c", 8},
    {2, "Ah Ac Ad As 9c", 2},
    {2, "Kh Kc Kd Ks 9c", 3},
    {2, "Qh Qc Qd Qs 9c", 3},
    {2, "Jh Jc Jd Js 9c", 3},
    {2, "Th Tc Td Ts 9c", 4},
    {2, "2h 2c 2d 2s 9c", 4},
    {2, "Jh Jc 3d 7s 9c", 10},
    {2, "Th Tc 3d 7s 9c", -1},
    {2, "Th Tc 3d 3s 9c", 9},
    // Deuces wild.
    {5, "2s 3s 4s 5s As", 4},
    {5, "Ts Js Qs 2s As", 2},
    {5, "Ts Js Qs Ks As", 0},
    {5, "2s 2c 2d 2h 9c", 1},
    {5, "2s 2c 2d Ah Ac", 3},
    {5, "2s 2c 5d 9h Kc", 9},
    {5, "5s 5c 9d 9h Kc", -1},
    {5, "5s 5c 9d 2h Kc", 9},
    {5, "5s 5c 9d 9h 2c", 6},
    {5, "2s 5c 6d 7h 8c", 8},
    {5, "2s 5c 6c 7c 8c", 4},
    {5, "2s 5c 9c Jc Kc", 7},
    {6, "2s 2c 5d 5h 5c", 3},
    {7, "2s 3c 3d 3h 9c", 5},
    {5, "3s 4c 6d 9h Kc", -1},
    // Joker wild.
    {8, "Xx Kc 3d 7h 9c", 10},
    {9, "Xx Kc 3d 7h 9c", -1},
    {8, "Xx Qc 3d 7h 9c", -1},
    {9, "Xx Qc 3d 7h 9c", -1},
    {8, "Qh Qc 3d 7h 9c", -1},
    {8, "Kh Kc 3d 7h 9c", 10},
    {8, "Ah Ac 3d 7h 9c", 10},
    {8, "Kh Kc 3d 3h 9c", 9},
    {9, "Kh Kc 3d 3h 9c", 9},
    {8, "Xx 7c 7d 7h 7s", 1},
    {10, "Xx 7c 7d 7h 7s", 4},
    {8, "Xx Ac 2d 3h 4s", 7},
    {9, "Xx Ac 2d 3h 4s", 7},
    {8, "Xx Ts Js Qs Ks", 2},
    {8, "Xx 9s Ts Js Qs", 3},
    {8, "Xx 3s 7s Js Ks", 6},
    {8, "Xx Kc Kd 5h 5s", 5},
    {8, "Xx 2c 2d 2h 2s", 1},
    {8, "Ts Js Qs Ks As", 0},
    // Deuces and joker wild.
    {10, "2s 2c 2d 2h Xx", 0},
    {10, "2s 2c 2d 2h 9c", 2},
    {10, "Ts Js Qs Ks As", 1},
    {10, "2s 2c Ks As Xx", 3},
    {10, "2s 2c 7s 9h Xx", 6},
    {10, "2s 2c 7s 9h Kd", 10},
    {10, "2s 5c 9s Jh Kd", -1},
    {10, "2s 2c 2d Xx 9c", 4},
    {10, "2s 2c 2d Xx As", 3},
};

TEST(VideoPokerEval, ValuesByMachineType) {
    for (const ValueCase& c : kValueCases) {
        VpTestHand hand = VpHand(c.hand);
        EXPECT_EQ(EvaluateVideoPokerHand(c.machineType, hand.cards), c.value)
            << c.hand << " on type " << c.machineType;
    }
}

TEST(VideoPokerEval, DealtOrderDoesNotMatter) {
    for (const ValueCase& c : kValueCases) {
        VpTestHand dealt = VpDealt(c.hand);
        // Exchanging the first and last cards must leave the value alone, so callers need not sort
        // a hand before it is valued.
        std::swap(dealt.cards[0], dealt.cards[4]);
        EXPECT_EQ(EvaluateVideoPokerHand(c.machineType, dealt.cards), c.value) << c.hand;
    }
}

TEST(VideoPokerEval, WildCardsByMachineType) {
    const CardValue deuce = VpCard("2h"), joker = VpCard("Xx"), king = VpCard("Kh");
    for (int type = 0; type < kNumVideoPokerMachineTypes; ++type) {
        // Deuces are wild on these four types and keep rank 2 on the others. The joker counts as
        // wild on every type, even on types 0 to 7, whose deck has none.
        bool deucesWild = type == 5 || type == 6 || type == 7 || type == 10;
        EXPECT_EQ(GetVideoPokerRankWild(type, deuce), deucesWild ? kVideoPokerWildRank : 2) << type;
        EXPECT_EQ(GetVideoPokerRankWild(type, joker), kVideoPokerWildRank) << type;
        EXPECT_EQ(GetVideoPokerRankWild(type, king), RANK_KING) << type;
        EXPECT_EQ(GetVideoPokerDeckType(type), type >= 8 ? DECK_52_ONE_JOKER : DECK_52_ACE_HIGH) << type;
    }
}

TEST(VideoPokerEval, SortPutsDeucesFirstAndTheJokerLast) {
    // Sorted, the hand is 2, 2, 7, king, joker: ranks rise, and the joker comes after the king.
    VpTestHand hand = VpDealt("Xx Kc 2d 7h 2s");
    SortVideoPokerHand(hand.cards);
    EXPECT_EQ(GetRank(hand.cards[0]), 2);
    EXPECT_EQ(GetRank(hand.cards[1]), 2);
    EXPECT_EQ(GetRank(hand.cards[3]), RANK_KING);
    EXPECT_EQ(GetRank(hand.cards[4]), RANK_JOKER);
}

TEST(VideoPokerEval, BadHandsPayNothing) {
    const char* const bad[] = {
        "Ts Js Qs Ks",     // an empty place
        "Ts Ts Qs Ks As",  // a card twice
    };
    for (const char* text : bad) {
        VpTestHand hand = VpDealt(text);
        for (int type = 0; type < kNumVideoPokerMachineTypes; ++type)
            EXPECT_EQ(EvaluateVideoPokerHand(type, hand.cards), -1) << text << " type " << type;
    }
    // The deck of type 8 holds one joker, so two of them make the hand impossible. It must not be
    // valued as five kings.
    VpTestHand twoJokers = VpDealt("Kh Kc Kd Xx Xx");
    EXPECT_EQ(EvaluateVideoPokerHand(8, twoJokers.cards), -1);
    // Values that make no proper hand, and a null pointer, give the same -1 as a losing hand.
    const CardValue junk[5] = {0xFFFF, 0x0101, 0x0A0F, 0x0000, 0x7777};
    EXPECT_EQ(EvaluateVideoPokerHand(0, junk), -1);
    EXPECT_EQ(EvaluateVideoPokerHand(0, nullptr), -1);
}

TEST(VideoPokerEval, UnknownMachineTypeValuesEveryHandAtNothingWithOneLogLine) {
    int lines = 0;
    // The sink counts log lines, which shows that each call with an unknown type reports once and
    // not once per card.
    SetDebugStringSink([&](const char*) { ++lines; });
    VpTestHand royal = VpHand("Ts Js Qs Ks As");
    EXPECT_EQ(EvaluateVideoPokerHand(11, royal.cards), -1);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(EvaluateVideoPokerHand(-1, royal.cards), -1);
    EXPECT_EQ(lines, 2);
    // The sink refers to the local counter, so it must be removed before the test returns. The
    // checks above are EXPECT and not ASSERT, so a failure still reaches this line.
    SetDebugStringSink(nullptr);
    EXPECT_FALSE(IsVideoPokerMachineType(11));
    EXPECT_EQ(GetVideoPokerPayRowCount(-1), 0);
}

TEST(VideoPokerEval, HandTestsOnAPartialHand) {
    // Zero marks an empty place, so Size counts two cards. IsPair returns the rank of the pair,
    // not a plain yes or no.
    const CardValue partial[5] = {VpCard("Kh"), VpCard("Kc"), 0, 0, 0};
    VideoPokerHand hand(0, partial);
    EXPECT_EQ(hand.Size(), 2);
    EXPECT_EQ(hand.GetNumOfSameRank(), 2);
    EXPECT_EQ(hand.IsPair(), RANK_KING);
    EXPECT_FALSE(hand.IsStraight());
}

}  // namespace
