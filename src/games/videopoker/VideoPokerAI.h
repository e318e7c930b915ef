#pragma once
// Video poker hold advice: after the deal, which cards to hold and a code
// naming the play, from one rule list per machine type. The rules are fixed;
// where a rule's draw and a made hand compete, the choice was settled from
// the exact values of both (odds videopoker proves it).

#include <cstdint>

#include "engine/core/zebObject.h"
#include "games/videopoker/VideoPokerHand.h"

// The advice codes; VideoPokerAdviceStringId names their texts.
enum VideoPokerAdvice : int8_t {
    VP_GARBAGE = 0,
    VP_PATHAND = 1,
    VP_FOURTOROYAL = 2,
    VP_FOURTOROYAL1OR2WILD = 3,
    VP_FOURTOWILDROYAL = 4,
    VP_THREETOROYAL = 5,
    VP_THREETOWILDROYAL = 6,
    VP_TWOTOROYAL = 7,
    VP_TWOTOROYALJQORKHIGH = 8,
    VP_FOURTOSF = 9,
    VP_FOURTOWILDSF = 10,
    VP_FOURTO1OR2DEUCESF = 11,
    VP_THREETOSF = 12,
    VP_THREETOSFOUTSIDE = 13,
    VP_THREETOSFINSIDE = 14,
    VP_THREETOSFDOUBLEINSIDE = 15,
    VP_THREETOSF10JHIGH = 16,
    VP_THREETOWILDSF = 17,
    VP_TWOTOSF = 18,
    VP_FOUROFAKIND = 19,
    VP_FOUROFAKINDJOKER = 20,
    VP_FOUROFAKIND1OR2WILD = 21,
    VP_FOURWILD = 22,
    VP_FOURTOS = 23,
    VP_FOURTOSOUTSIDE = 24,
    VP_FOURTOSINSIDE = 25,
    VP_FOURTOSJQORK = 26,
    VP_FOURTOSACEHIGH = 27,
    VP_FOURTOS2OR3HIGHCARDSOUTSIDE = 28,
    VP_FOURTOSUNDER2HIGHCARDSOUTSIDE = 29,
    VP_FOURTOSWITHACEINSIDE = 30,
    VP_FOURTOSWITH3HIGHCARDSOUTSIDE = 31,
    VP_FOURTOS3HIGHCARDSOUTSIDE = 32,
    VP_FOURTOS3HIGHCARDSINSIDE = 33,
    VP_FOURTOSWILD = 34,
    VP_FOURTOFLUSH = 35,
    VP_FOURTOWILDFLUSH = 36,
    VP_FOURTOJOKERFLUSHACEKING = 37,
    VP_THREETOFLUSH = 38,
    VP_THREEOFAKIND = 39,
    VP_THREEOFAKINDWILD = 40,
    VP_THREEWILDGARBAGE = 41,
    VP_TWOPAIR = 42,
    VP_HIGHPAIR = 43,
    VP_JOKERPLUSHIGHCARD = 44,
    VP_LOWPAIR = 45,
    VP_ONEPAIR = 46,
    VP_TWOWILDGARBAGE = 47,
    VP_JOKERPLUS5TO10 = 48,
    VP_WILDGARBAGE = 49,
    VP_ACEANDKING = 50,
    VP_ACEORKING = 51,
    VP_123HIGHCARDS = 52,
};
constexpr int kNumVideoPokerAdviceCodes = 53;

// The string key of an advice code on a machine type ("SID_VIDEOPOKER_..."
// or, for the multi-hand machine, "SID_VIDEOPOKER_MULTI_..."); codes 36, 43
// and 44 depend on the type. Null for a code outside 0-52.
const char* VideoPokerAdviceStringId(int machineType, int code, bool multiHand);

// The rules choose between suits only among those holding two natural cards
// or more, and then in suit order; so renaming a deal's suits in a way that
// keeps those suits' order renames its advice with it. Fills `renamed`, by
// suit (0 for SUIT_CLUBS .. 3), with the suit (same numbering) it takes in
// the one deal that stands for every deal so related: those suits first in
// their order, then the others by their cards, highest first. `natural` and
// `wild` hold each suit's natural and wild cards as rank bits.
inline void VideoPokerAdviceSuitRenaming(const unsigned* natural, const unsigned* wild, int* renamed) {
    constexpr int kSuits = SUIT_SPADES - SUIT_CLUBS + 1;
    auto chooseable = [&](int suit) { return (natural[suit] & (natural[suit] - 1)) != 0; };
    auto cards = [&](int suit) { return static_cast<uint64_t>(natural[suit]) << 32 | wild[suit]; };
    int order[kSuits] = {0, 1, 2, 3};
    for (int i = 1; i < kSuits; ++i)
        for (int j = i; j > 0; --j) {
            const int a = order[j - 1], b = order[j];
            const bool keep = chooseable(a) || (!chooseable(b) && cards(a) >= cards(b));
            if (keep) break;
            order[j - 1] = b;
            order[j] = a;
        }
    for (int place = 0; place < kSuits; ++place) renamed[order[place]] = place;
}

class VideoPokerAI : public zebObject {
public:
    VideoPokerAI();
    ~VideoPokerAI() override = default;

    // Copies the five sorted cards and returns their row on the machine
    // type, or -1. Leaves the advice as it was.
    int GetBestHand(int machineType, const unsigned short* hand);
    // Copies the cards, values them and works out the advice; returns the
    // code. The held places are then read with GetHoldIndex.
    int GetBestStrategy(int machineType, const unsigned short* hand);
    // The advice for the cards already copied, given their row.
    void FindHoldCards(int handValue);

    // 20 for a wild card on the machine type of the last call, else the rank.
    int GetRankWild(unsigned short card) const { return GetVideoPokerRankWild(machineType, card); }

    int GetMachineType() const { return machineType; }
    const unsigned short* GetCards() const { return cards; }
    int GetHandValue() const { return handValue; }
    int GetHandStrategy() const { return handStrategy; }
    // The entry'th held place (0-4 into GetCards), packed from entry 0; -1 after the last.
    int GetHoldIndex(int entry) const;
    bool IsPositionHeld(int position) const;
    int GetNumHeld() const;
    // Bit p set for each held place p.
    unsigned GetHoldMask() const;
    // The string key of the current advice.
    const char* GetAdviceStringId() const;

    bool IsMultiHand() const { return multiHand; }

protected:
    explicit VideoPokerAI(bool multiHandAdvice);

private:
    friend class VideoPokerAdviceRules;

    unsigned short cards[kVideoPokerHandSize] = {};
    int32_t handValue = -1;
    int8_t holdIndex[kVideoPokerHandSize] = {-1, -1, -1, -1, -1};
    int8_t handStrategy = VP_GARBAGE;
    int machineType = 0;
    bool multiHand = false;
};
