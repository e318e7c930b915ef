// The hold advice: the code and the held cards for deals of every machine
// type, single-hand and multi-hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "games/videopoker/VPMultiAI.h"
#include "games/videopoker/VideoPokerAI.h"
#include "vp_test_cards.h"

namespace {

struct AdviceCase {
    bool multiHand;
    int machineType;
    const char* hand;
    int code;
    const char* held;  // in hand order
};

const AdviceCase kAdviceCases[] = {
    // Made hands that pay more than any draw from them stand.
    {false, 0, "Ts Js Qs Ks As", VP_PATHAND, "Ts Js Qs Ks As"},
    {false, 0, "9s Ts Js Qs Ks", VP_PATHAND, "9s Ts Js Qs Ks"},
    {false, 0, "5s 6s 7s 8s Ks", VP_PATHAND, "5s 6s 7s 8s Ks"},
    {false, 0, "5s 6s 7s 8s 9h", VP_PATHAND, "5s 6s 7s 8s 9h"},
    {false, 1, "9s Ts Js Qs Ks", VP_PATHAND, "9s Ts Js Qs Ks"},
    {false, 2, "9s Ts Js Qs Ks", VP_PATHAND, "9s Ts Js Qs Ks"},
    {false, 3, "9s Ts Js Qs Ks", VP_PATHAND, "9s Ts Js Qs Ks"},
    {false, 4, "9s Ts Js Qs Ks", VP_PATHAND, "9s Ts Js Qs Ks"},
    {false, 8, "9s Ts Js Qs Ks", VP_PATHAND, "9s Ts Js Qs Ks"},
    {false, 9, "9s Ts Js Qs Ks", VP_PATHAND, "9s Ts Js Qs Ks"},
    {false, 8, "9s Ts Js Qs Xx", VP_PATHAND, "9s Ts Js Qs Xx"},
    // The wild machines draw to the royal from a straight flush.
    {false, 5, "9s Ts Js Qs Ks", VP_FOURTOROYAL, "Ts Js Qs Ks"},
    {false, 10, "9s Ts Js Qs Ks", VP_FOURTOROYAL, "Ts Js Qs Ks"},
    // Four to a royal beats a made flush or straight.
    {false, 0, "5s Ts Js Qs Ks", VP_FOURTOROYAL, "Ts Js Qs Ks"},
    {false, 0, "Ts Js Qs Ks Ah", VP_FOURTOROYAL, "Ts Js Qs Ks"},
    // The joker never takes a card's place.
    {false, 8, "Ts Js Qs As Xx", VP_PATHAND, "Ts Js Qs As Xx"},
    {false, 9, "Ts Js Qs As Xx", VP_PATHAND, "Ts Js Qs As Xx"},
    {false, 8, "Ts Js Qs 4h Xx", VP_FOURTOWILDROYAL, "Ts Js Qs Xx"},
    // A joker flush: kings or better draws to the wild royal, two pair lowest keeps the flush.
    {false, 8, "4s Ts Js Qs Xx", VP_FOURTOWILDROYAL, "Ts Js Qs Xx"},
    {false, 9, "4s Ts Js Qs Xx", VP_PATHAND, "4s Ts Js Qs Xx"},
    // Four wild cards are always kept.
    {false, 10, "2s 2c 2d As Xx", VP_FOURWILD, "2s 2c 2d Xx"},
    {false, 10, "2s 2c 2d 2h 9c", VP_FOURWILD, "2s 2c 2d 2h"},
    {false, 10, "2s 2c 2d 9c Xx", VP_FOURWILD, "2s 2c 2d Xx"},
    {false, 10, "2s 2c 2d 2h Xx", VP_PATHAND, "2s 2c 2d 2h Xx"},
    // Pairs, draws and high cards.
    {false, 2, "5s 5h 8s Js Ks", VP_FOURTOFLUSH, "5s 8s Js Ks"},
    {false, 1, "5c Jh Qc Kd As", VP_FOURTOSWITHACEINSIDE, "Jh Qc Kd As"},
    {false, 0, "3c 7d 8h Jh Kc", VP_123HIGHCARDS, "Jh Kc"},
    {false, 0, "3c 7d 8h 9h Tc", VP_FOURTOSWITH3HIGHCARDSOUTSIDE, "7d 8h 9h Tc"},
    {false, 0, "3c 5d 5h 9h Kc", VP_LOWPAIR, "5d 5h"},
    {false, 0, "Jc Jd 5h 9h Kc", VP_HIGHPAIR, "Jc Jd"},
    {false, 0, "3c 5d 8h 9s Tc", VP_GARBAGE, ""},
    {false, 3, "3h 5d 9s Ts Js", VP_THREETOSF10JHIGH, "9s Ts Js"},
    // Deuces wild.
    {false, 5, "5s 5c 9d 9h Kc", VP_ONEPAIR, "5s 5c"},
    {false, 5, "2h Js Qs Ks Kd", VP_FOURTOROYAL1OR2WILD, "2h Js Qs Ks"},
    {false, 5, "2h 2c 5d 9h Kc", VP_TWOWILDGARBAGE, "2h 2c"},
    {false, 5, "2h 2c 2d 9h Kc", VP_THREEWILDGARBAGE, "2h 2c 2d"},
    {false, 6, "2h 5s 6s 8s Kh", VP_FOURTO1OR2DEUCESF, "2h 5s 6s 8s"},
    {false, 7, "2h 5s 5c 8d Kh", VP_THREEOFAKINDWILD, "2h 5s 5c"},
    {false, 5, "2h 3s 7c 9d Kh", VP_WILDGARBAGE, "2h"},
    // Joker wild, kings or better.
    {false, 8, "3c 6d 9h Kc As", VP_ACEANDKING, "Kc As"},
    {false, 8, "3c 6d 9h Jc As", VP_ACEORKING, "As"},
    {false, 8, "3c 6d 9h Jc Kh", VP_ACEORKING, "Kh"},
    {false, 8, "3c 6d 9h Jc Qh", VP_GARBAGE, ""},
    // The joker with three gapped cards to a straight: the joker and a middle card are worth more.
    {false, 8, "3c 5d 7h 9s Xx", VP_JOKERPLUS5TO10, "7h Xx"},
    {false, 9, "3c 5d 7h 9s Xx", VP_JOKERPLUS5TO10, "7h Xx"},
    {false, 10, "3c 5d 7h 9s Xx", VP_WILDGARBAGE, "Xx"},
    {false, 8, "3c 6d 9h Jc Xx", VP_JOKERPLUS5TO10, "6d Xx"},
    {false, 9, "3c 6d 9h Jc Xx", VP_JOKERPLUS5TO10, "6d Xx"},
    // The multi-hand lists.
    {true, 5, "2h 5s Ts Js Qs", VP_FOURTOROYAL1OR2WILD, "2h Ts Js Qs"},
    {false, 5, "2h 5s Ts Js Qs", VP_FOURTOROYAL1OR2WILD, "2h Ts Js Qs"},
    {true, 5, "2h 5s 6s 8s Kh", VP_FOURTO1OR2DEUCESF, "2h 5s 6s 8s"},
    // A flush made with one wild card pays more than the royal draw; with two, or a straight, it does not.
    {true, 10, "2h 5s Ts Js Qs", VP_PATHAND, "2h 5s Ts Js Qs"},
    {true, 10, "2h 5s Ts Js Xx", VP_FOURTOROYAL1OR2WILD, "2h Ts Js Xx"},
    {true, 10, "2h 9c Ts Js Qs", VP_FOURTOROYAL1OR2WILD, "2h Ts Js Qs"},
    // One deuce and an ace to a straight flush: the made straight stands.
    {true, 5, "2h 3d 4s 5s As", VP_PATHAND, "2h 3d 4s 5s As"},
    {true, 5, "2h 2d 4s 5c As", VP_FOURTO1OR2DEUCESF, "2h 2d 4s As"},
    // Type 9: the joker, an ace and two royal cards of its suit make a straight worth more than the draw.
    {false, 9, "Th Jc Qc Ac Xx", VP_PATHAND, "Th Jc Qc Ac Xx"},
    {false, 9, "9h Tc Jc Qc Xx", VP_FOURTOWILDROYAL, "Tc Jc Qc Xx"},
    {false, 10, "2h 5s Ts Js Qs", VP_PATHAND, "2h 5s Ts Js Qs"},
    {true, 10, "5h 6h 9h Kc Xx", VP_FOURTOWILDSF, "5h 6h 9h Xx"},
    {false, 10, "5h 6h 9h Kc Xx", VP_FOURTOWILDSF, "5h 6h 9h Xx"},
    {true, 10, "4h 5h 7c Kh Xx", VP_FOURTOWILDFLUSH, "4h 5h Kh Xx"},
    {false, 10, "4h 5h 7c Kh Xx", VP_FOURTOWILDFLUSH, "4h 5h Kh Xx"},
    {true, 10, "2h 5h 5c 6h 7h", VP_FOURTOWILDSF, "2h 5h 6h 7h"},
    {false, 10, "2h 5h 5c 6h 7h", VP_THREEOFAKINDWILD, "2h 5h 5c"},
    {true, 0, "9s Ts Js Qs Ks", VP_PATHAND, "9s Ts Js Qs Ks"},
    // A wild card with three to a straight: the wild card alone is worth more (0.986 a credit
    // against 0.688 at Wild Party).
    {false, 10, "2c 4s Jh Qs Ac", VP_WILDGARBAGE, "2c"},
    {true, 10, "2c 4s Jh Qs Ac", VP_WILDGARBAGE, "2c"},
    {false, 5, "2c 4s Jh Qs Ac", VP_WILDGARBAGE, "2c"},
    {false, 7, "2c 4s Jh Qs Ac", VP_WILDGARBAGE, "2c"},
    // 2-3-4-5 draws to an ace or a six where the deuce is natural.
    {false, 0, "2c 3d 4h 5s 9c", VP_FOURTOSWITH3HIGHCARDSOUTSIDE, "2c 3d 4h 5s"},
    {true, 0, "2c 3d 4h 5s 9c", VP_FOURTOSWITH3HIGHCARDSOUTSIDE, "2c 3d 4h 5s"},
    {false, 1, "2c 3d 4h 5s 9c", VP_FOURTOSUNDER2HIGHCARDSOUTSIDE, "2c 3d 4h 5s"},
    {false, 2, "2c 3d 4h 5s 9c", VP_FOURTOSUNDER2HIGHCARDSOUTSIDE, "2c 3d 4h 5s"},
    {false, 3, "2c 3d 4h 5s 9c", VP_FOURTOSOUTSIDE, "2c 3d 4h 5s"},
    {false, 4, "2c 3d 4h 5s 9c", VP_FOURTOSOUTSIDE, "2c 3d 4h 5s"},
    {false, 8, "2c 3d 4h 5s 9c", VP_FOURTOS, "2c 3d 4h 5s"},
    {false, 9, "2c 3d 4h 5s 9c", VP_FOURTOSOUTSIDE, "2c 3d 4h 5s"},
    // Two or three wild cards alone are worth more than the straight or straight flush they make.
    {false, 10, "2c 2d 3c 4d 5c", VP_TWOWILDGARBAGE, "2c 2d"},
    {false, 5, "2c 2d 3h 4d 5c", VP_TWOWILDGARBAGE, "2c 2d"},
    {true, 5, "2c 2d 3h 4d 5c", VP_TWOWILDGARBAGE, "2c 2d"},
    {false, 10, "2c 2d 2h 3c 4c", VP_THREEWILDGARBAGE, "2c 2d 2h"},
    // Deuces wild without a deuce: four to an inside straight beats five new cards.
    {false, 5, "3c 5d 6h 7s Jc", VP_FOURTOSINSIDE, "3c 5d 6h 7s"},
    // Wild Country pays a full house as four of a kind.
    {false, 7, "3c 3d 9h Kc Kd", VP_TWOPAIR, "3c 3d Kc Kd"},
    // Tens or better: two to a royal with the ace; three mixed high cards without it.
    {false, 4, "2d 3c Td Qc Ac", VP_TWOTOROYAL, "Qc Ac"},
    {false, 4, "2d 3c Th Jd Ac", VP_123HIGHCARDS, "Th Jd"},
    // Two pair lowest: four to an inside straight beats two to a royal.
    {false, 9, "2c Td Jd Qc Ac", VP_FOURTOSINSIDE, "Td Jd Qc Ac"},
    // Kings or better: a lone ace beats two to a royal without a king or an ace.
    {false, 8, "2d 3c Td Jd Ac", VP_ACEORKING, "Ac"},
};

std::string Describe(const AdviceCase& c) {
    return std::string(c.multiHand ? "multi " : "single ") + "type " + std::to_string(c.machineType) + ": " + c.hand;
}

TEST(VideoPokerAdvice, CodesAndHeldCards) {
    for (const AdviceCase& c : kAdviceCases) {
        VideoPokerAI single;
        VPMultiAI multi;
        VideoPokerAI& ai = c.multiHand ? multi : single;
        VpTestHand hand = VpHand(c.hand);
        EXPECT_EQ(ai.GetBestStrategy(c.machineType, hand.cards), c.code) << Describe(c);
        EXPECT_EQ(VpHeldText(ai.GetCards(), ai.GetHoldMask()), c.held) << Describe(c);
        EXPECT_EQ(ai.GetHandValue(), EvaluateVideoPokerHand(c.machineType, hand.cards)) << Describe(c);
    }
}

// The held places name the caller's cards even when they are not sorted.
TEST(VideoPokerAdvice, HeldPlacesFollowTheCallersOrder) {
    VideoPokerAI ai;
    VpTestHand dealt = VpDealt("Kc 3c As 9h 6d");
    EXPECT_EQ(ai.GetBestStrategy(8, dealt.cards), VP_ACEANDKING);
    EXPECT_EQ(VpHeldText(dealt.cards, ai.GetHoldMask()), "Kc As");
}

TEST(VideoPokerAdvice, HeldEntriesArePackedAndNeverRepeat) {
    for (const AdviceCase& c : kAdviceCases) {
        VPMultiAI ai;
        VpTestHand hand = VpHand(c.hand);
        ai.GetBestStrategy(c.machineType, hand.cards);
        bool ended = false;
        unsigned seen = 0;
        for (int entry = 0; entry < kVideoPokerHandSize; ++entry) {
            int place = ai.GetHoldIndex(entry);
            if (place < 0) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << Describe(c);
            EXPECT_FALSE(seen & (1u << place)) << Describe(c);
            seen |= 1u << place;
        }
        EXPECT_EQ(ai.GetNumHeld(), __builtin_popcount(seen));
    }
}

TEST(VideoPokerAdvice, BadHandsOrTypesGiveNoAdvice) {
    const char* const hands[] = {"Ts Js Qs Ks", "Ts Ts Qs Ks As", "Kh Kc Kd Xx Xx"};
    for (const char* text : hands) {
        VideoPokerAI ai;
        VpTestHand hand = VpDealt(text);
        EXPECT_EQ(ai.GetBestStrategy(8, hand.cards), VP_GARBAGE) << text;
        EXPECT_EQ(ai.GetHoldMask(), 0u) << text;
    }
    VpTestHand royal = VpHand("Ts Js Qs Ks As");
    for (int type : {-1, 11, 1000}) {
        VideoPokerAI ai;
        EXPECT_EQ(ai.GetBestStrategy(type, royal.cards), VP_GARBAGE);
        EXPECT_EQ(ai.GetHandValue(), -1);
        EXPECT_EQ(ai.GetHoldMask(), 0u);
    }
    VideoPokerAI ai;
    EXPECT_EQ(ai.GetBestStrategy(0, nullptr), VP_GARBAGE);
}

TEST(VideoPokerAdvice, ANewObjectHoldsNothing) {
    VideoPokerAI ai;
    EXPECT_EQ(ai.GetHandValue(), -1);
    EXPECT_EQ(ai.GetHandStrategy(), VP_GARBAGE);
    EXPECT_EQ(ai.GetHoldIndex(0), -1);
    EXPECT_EQ(ai.GetHoldIndex(7), -1);
    for (int i = 0; i < kVideoPokerHandSize; ++i) EXPECT_EQ(ai.GetCards()[i], 0);
}

TEST(VideoPokerAdvice, GetBestHandLeavesTheAdvice) {
    VideoPokerAI ai;
    VpTestHand pair = VpHand("Jc Jd 5h 9h Kc");
    ai.GetBestStrategy(0, pair.cards);
    VpTestHand royal = VpHand("Ts Js Qs Ks As");
    EXPECT_EQ(ai.GetBestHand(0, royal.cards), 0);
    EXPECT_EQ(ai.GetHandStrategy(), VP_HIGHPAIR);
    EXPECT_EQ(ai.GetHandValue(), 8);
}

struct StringCase {
    int machineType, code;
    bool multiHand;
    const char* key;
};

TEST(VideoPokerAdvice, StringKeys) {
    const StringCase cases[] = {
        {0, VP_GARBAGE, false, "SID_VIDEOPOKER_GARBAGE"},
        {0, VP_123HIGHCARDS, true, "SID_VIDEOPOKER_MULTI_123HIGHCARDS"},
        {8, VP_FOURTOWILDFLUSH, false, "SID_VIDEOPOKER_FOURTOWILDFLUSH"},
        {10, VP_FOURTOWILDFLUSH, true, "SID_VIDEOPOKER_MULTI_FOURTO1WILDFLUSH"},
        {3, VP_HIGHPAIR, false, "SID_VIDEOPOKER_PAIR10ORBETTER"},
        {4, VP_HIGHPAIR, true, "SID_VIDEOPOKER_MULTI_PAIR10ORBETTER"},
        {2, VP_HIGHPAIR, false, "SID_VIDEOPOKER_PAIRJACKSORBETTER"},
        {8, VP_HIGHPAIR, false, "SID_VIDEOPOKER_TWOKINGSORTWOACES"},
        {8, VP_JOKERPLUSHIGHCARD, false, "SID_VIDEOPOKER_JOKERPLUSKINGORBETTER"},
        {9, VP_JOKERPLUSHIGHCARD, true, "SID_VIDEOPOKER_MULTI_JOKERPLUSJACKORBETTER"},
    };
    for (const StringCase& c : cases)
        EXPECT_STREQ(VideoPokerAdviceStringId(c.machineType, c.code, c.multiHand), c.key);
    EXPECT_EQ(VideoPokerAdviceStringId(0, -1, false), nullptr);
    EXPECT_EQ(VideoPokerAdviceStringId(0, kNumVideoPokerAdviceCodes, false), nullptr);
}

}  // namespace

namespace {

// Seeded deals on every machine, single-hand and multi-hand: the advice is
// whole and sane whatever the cards.
TEST(VideoPokerAdvice, SampleOfDealsOnEveryMachine) {
    unsigned seed = 2024;
    for (int round = 0; round < 600; ++round)
        for (int type = 0; type < kNumVideoPokerMachineTypes; ++type) {
            CardValue deck[53];
            int size = 0;
            for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank)
                for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit) deck[size++] = MakeCard(rank, suit);
            if (VideoPokerMachineUsesJokers(type)) deck[size++] = MakeCard(RANK_JOKER, SUIT_NONE);
            CardValue hand[kVideoPokerHandSize];
            for (int c = 0; c < kVideoPokerHandSize; ++c) {
                seed = seed * 1103515245u + 12345u;
                int pick = c + static_cast<int>((seed >> 8) % static_cast<unsigned>(size - c));
                std::swap(deck[c], deck[pick]);
                hand[c] = deck[c];
            }
            SortVideoPokerHand(hand);
            VideoPokerAI single;
            VPMultiAI multi;
            for (VideoPokerAI* ai : {static_cast<VideoPokerAI*>(&single), static_cast<VideoPokerAI*>(&multi)}) {
                int code = ai->GetBestStrategy(type, hand);
                ASSERT_GE(code, 0);
                ASSERT_LT(code, kNumVideoPokerAdviceCodes);
                EXPECT_EQ(ai->GetHandValue(), EvaluateVideoPokerHand(type, hand));
                unsigned mask = ai->GetHoldMask();
                EXPECT_EQ(mask >> kVideoPokerHandSize, 0u);
                if (code == VP_PATHAND) {
                    EXPECT_EQ(mask, 31u) << VpHeldText(hand, 31);
                }
                if (code == VP_GARBAGE) {
                    EXPECT_EQ(mask, 0u) << VpHeldText(hand, 31);
                }
                for (int i = 0; i < kVideoPokerHandSize; ++i) {
                    if (GetVideoPokerRankWild(type, hand[i]) != kVideoPokerWildRank) continue;
                    EXPECT_TRUE(mask & (1u << i)) << "a wild card thrown away: type " << type << " "
                                                    << VpHeldText(hand, 31);
                }
            }
        }
}

}  // namespace

namespace {

// A deal's advice is its advice class's deal's, renamed back; and deals that
// differ only by renaming suits without reordering those of two natural cards
// or more share that class's deal.
TEST(VideoPokerAdvice, SuitRenamingKeepsTheAdvice) {
    const int kSuits = SUIT_SPADES - SUIT_CLUBS + 1;
    unsigned seed = 96;
    for (int round = 0; round < 200; ++round)
        for (int type = 0; type < kNumVideoPokerMachineTypes; ++type) {
            std::vector<CardValue> deck;
            for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank)
                for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit) deck.push_back(MakeCard(rank, suit));
            if (VideoPokerMachineUsesJokers(type)) deck.push_back(MakeCard(RANK_JOKER, SUIT_NONE));
            CardValue dealt[kVideoPokerHandSize];
            for (int c = 0; c < kVideoPokerHandSize; ++c) {
                seed = seed * 1103515245u + 12345u;
                int pick = c + static_cast<int>((seed >> 8) % static_cast<unsigned>(deck.size() - c));
                std::swap(deck[c], deck[pick]);
                dealt[c] = deck[c];
            }
            // Renames the suits of `from` by `to` (0-3), into `out` in ascending card order;
            // place[i]: where from[i] went.
            auto rename = [&](const CardValue* from, const int* to, CardValue* out, int* place) {
                CardValue cards[kVideoPokerHandSize];
                for (int i = 0; i < kVideoPokerHandSize; ++i) {
                    int suit = GetSuit(from[i]);
                    cards[i] = suit == SUIT_NONE ? from[i]
                                                 : MakeCard(GetRank(from[i]), to[suit - SUIT_CLUBS] + SUIT_CLUBS);
                }
                int order[kVideoPokerHandSize] = {0, 1, 2, 3, 4};
                std::sort(order, order + kVideoPokerHandSize, [&](int a, int b) {
                    return GetRank(cards[a]) * 8 + GetSuit(cards[a]) < GetRank(cards[b]) * 8 + GetSuit(cards[b]);
                });
                for (int p = 0; p < kVideoPokerHandSize; ++p) {
                    out[p] = cards[order[p]];
                    place[order[p]] = p;
                }
            };
            auto classDeal = [&](const CardValue* deal, CardValue* out, int* place) {
                unsigned natural[4] = {}, wild[4] = {};
                for (int i = 0; i < kVideoPokerHandSize; ++i) {
                    int suit = GetSuit(deal[i]);
                    if (suit == SUIT_NONE) continue;
                    bool isWild = GetVideoPokerRankWild(type, deal[i]) == kVideoPokerWildRank;
                    (isWild ? wild : natural)[suit - SUIT_CLUBS] |= 1u << GetRank(deal[i]);
                }
                int renamed[4];
                VideoPokerAdviceSuitRenaming(natural, wild, renamed);
                rename(deal, renamed, out, place);
            };
            CardValue firstClass[kVideoPokerHandSize];
            int firstPlace[kVideoPokerHandSize];
            classDeal(dealt, firstClass, firstPlace);
            int suits[4] = {0, 1, 2, 3};
            do {
                CardValue deal[kVideoPokerHandSize], cls[kVideoPokerHandSize];
                int place[kVideoPokerHandSize], classPlace[kVideoPokerHandSize];
                rename(dealt, suits, deal, place);
                classDeal(deal, cls, classPlace);
                // The dealt suits holding two natural cards or more keep their order here.
                int lastChooseable = -1;
                bool sameOrder = true;
                for (int suit = 0; suit < kSuits; ++suit) {
                    int naturals = 0;
                    for (CardValue card : dealt)
                        naturals += GetSuit(card) == suit + SUIT_CLUBS &&
                                    GetVideoPokerRankWild(type, card) != kVideoPokerWildRank;
                    if (naturals < 2) continue;
                    sameOrder = sameOrder && suits[suit] > lastChooseable;
                    lastChooseable = suits[suit];
                }
                if (sameOrder) {
                    EXPECT_TRUE(std::equal(cls, cls + kVideoPokerHandSize, firstClass)) << VpHeldText(deal, 31);
                }
                VideoPokerAI single;
                VPMultiAI multi;
                for (VideoPokerAI* ai : {static_cast<VideoPokerAI*>(&single), static_cast<VideoPokerAI*>(&multi)}) {
                    int code = ai->GetBestStrategy(type, deal);
                    unsigned hold = ai->GetHoldMask();
                    EXPECT_EQ(ai->GetBestStrategy(type, cls), code) << "type " << type << ": " << VpHeldText(deal, 31);
                    unsigned classHold = ai->GetHoldMask(), renamedBack = 0;
                    for (int i = 0; i < kVideoPokerHandSize; ++i)
                        renamedBack |= ((classHold >> classPlace[i]) & 1u) << i;
                    EXPECT_EQ(renamedBack, hold) << "type " << type << ": " << VpHeldText(deal, 31);
                }
            } while (std::next_permutation(suits, suits + 4));
        }
}

}  // namespace
