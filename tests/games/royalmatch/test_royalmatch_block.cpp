// The 80-byte Royal Match block: a new player's values, round trip, the
// nets' places and what a damaged block reads as.

#include <gtest/gtest.h>

#include <cstring>

#include "games/royalmatch/RoyalMatchOptions.h"
#include "platform/base/ByteReader.h"
#include "shell/Money.h"

namespace {
uint32_t RoyalBlockWord(const uint8_t* block, size_t offset) {
    ByteReader in(block + offset, 4, ByteOrder::Big);
    return in.U32();
}
Money RoyalBlockMoney(const uint8_t* block, size_t offset) {
    ByteReader in(block + offset, 8, ByteOrder::Big);
    return ReadMoney(in);
}
}  // namespace

TEST(RoyalMatchBlock, NewPlayerBlockHoldsTheStripRulesWithSixDecks) {
    uint8_t block[kRoyalMatchBlockSize];
    std::memset(block, 0xAB, sizeof block);
    WriteRoyalMatchBlock(NewPlayerRoyalMatchOptions(), block);
    // double after split, resplit aces, insurance, hit soft 17, voice, totals, count, continue
    const uint32_t words[] = {1, 0, 1, 0, 1, 1, 0, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(RoyalBlockWord(block, static_cast<size_t>(4 * i)), words[i]) << "word " << i;
    const uint8_t bytes[] = {4, 3, 1, 0, 80, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(block[32 + i], bytes[i]) << "byte " << 32 + i;
    for (size_t at = 40; at < kRoyalMatchBlockSize; ++at) EXPECT_EQ(block[at], 0) << "byte " << at;

    const BlackjackOptions read = ReadRoyalMatchBlock(block, sizeof block);
    EXPECT_EQ(read.preset, kPresetStrip);
    EXPECT_EQ(BlackjackDecksForIndex(read.deckIndex), 6);
    EXPECT_EQ(BlackjackSplitsForIndex(read.splitIndex), 3);
    EXPECT_EQ(read.percent, 80);
    EXPECT_EQ(read.surrender, 0);
}

TEST(RoyalMatchBlock, RoundTripKeepsEveryOptionAndNetInItsPlace) {
    BlackjackOptions o;
    o.doubleAfterSplit = false;
    o.resplitAces = true;
    o.insurance = false;
    o.hitSoft17 = true;
    o.dealerVoice = false;
    o.showTotals = false;
    o.showCount = true;
    o.showContinue = false;
    o.doubleRestriction = 2;
    o.deckIndex = 0;
    o.splitIndex = 2;
    o.surrender = 1;
    o.percent = 55;
    o.preset = kPresetReno;
    o.nets[kNetRegular] = Money{12, 50};
    o.nets[kNetTournament] = Money{-3, -25};
    o.nets[kNetCountNegative] = Money{-100, 0};
    o.nets[kNetCountZero] = Money{7, 0};
    o.nets[kNetCountPositive] = Money{250, 75};

    uint8_t block[kRoyalMatchBlockSize];
    WriteRoyalMatchBlock(o, block);
    struct NetPlace {
        BlackjackNet net;
        size_t offset;
    };
    const NetPlace places[] = {{kNetRegular, 40}, {kNetTournament, 48}, {kNetCountNegative, 56},
                               {kNetCountPositive, 64}, {kNetCountZero, 72}};
    for (const NetPlace& place : places) {
        EXPECT_EQ(RoyalMatchNetOffset(place.net), static_cast<int>(place.offset));
        EXPECT_EQ(RoyalBlockMoney(block, place.offset), o.nets[place.net]) << "offset " << place.offset;
    }
    EXPECT_EQ(RoyalBlockWord(block, 4), 1u);
    EXPECT_EQ(block[36], 55);

    const BlackjackOptions r = ReadRoyalMatchBlock(block, sizeof block);
    EXPECT_EQ(r.doubleAfterSplit, o.doubleAfterSplit);
    EXPECT_EQ(r.resplitAces, o.resplitAces);
    EXPECT_EQ(r.insurance, o.insurance);
    EXPECT_EQ(r.hitSoft17, o.hitSoft17);
    EXPECT_EQ(r.dealerVoice, o.dealerVoice);
    EXPECT_EQ(r.showTotals, o.showTotals);
    EXPECT_EQ(r.showCount, o.showCount);
    EXPECT_EQ(r.showContinue, o.showContinue);
    EXPECT_EQ(r.doubleRestriction, o.doubleRestriction);
    EXPECT_EQ(r.deckIndex, o.deckIndex);
    EXPECT_EQ(r.splitIndex, o.splitIndex);
    EXPECT_EQ(r.surrender, o.surrender);
    EXPECT_EQ(r.percent, o.percent);
    EXPECT_EQ(r.preset, o.preset);
    for (int n = 0; n < kNumBlackjackNets; ++n) EXPECT_EQ(r.nets[n], o.nets[n]) << "net " << n;
}

TEST(RoyalMatchBlock, DamagedOptionsAreClampedAndAnyNonZeroWordIsOn) {
    struct Case {
        size_t offset;
        uint8_t stored;
        int8_t BlackjackOptions::*field;
        int8_t expected;
    };
    const Case cases[] = {
        {32, 9, &BlackjackOptions::doubleRestriction, 4},
        {32, 0xFF, &BlackjackOptions::doubleRestriction, 0},
        {33, 7, &BlackjackOptions::deckIndex, 3},
        {33, 0x80, &BlackjackOptions::deckIndex, 0},
        {34, 3, &BlackjackOptions::splitIndex, 2},
        {36, 120, &BlackjackOptions::percent, 80},
        {36, 0, &BlackjackOptions::percent, 10},
        {37, 5, &BlackjackOptions::preset, 4},
        {37, 0xFE, &BlackjackOptions::preset, 0},
    };
    for (const Case& c : cases) {
        uint8_t block[kRoyalMatchBlockSize];
        WriteRoyalMatchBlock(NewPlayerRoyalMatchOptions(), block);
        block[c.offset] = c.stored;
        EXPECT_EQ(ReadRoyalMatchBlock(block, sizeof block).*c.field, c.expected)
            << "byte " << c.offset << " = " << int{c.stored};
    }

    uint8_t block[kRoyalMatchBlockSize];
    WriteRoyalMatchBlock(NewPlayerRoyalMatchOptions(), block);
    block[35] = 7;          // any surrender item but the first: never
    block[4 + 1] = 0x10;    // resplit aces, a stray bit: on
    const BlackjackOptions r = ReadRoyalMatchBlock(block, sizeof block);
    EXPECT_EQ(r.surrender, 1);
    EXPECT_TRUE(r.resplitAces);
}

TEST(RoyalMatchBlock, ShortOrMissingBlockReadsANewPlayersValues) {
    BlackjackOptions changed = NewPlayerRoyalMatchOptions();
    changed.insurance = false;
    changed.percent = 40;
    changed.nets[kNetCountZero] = Money{9, 0};
    uint8_t block[kRoyalMatchBlockSize];
    WriteRoyalMatchBlock(changed, block);

    // The words survive, the bytes from 32 on take a new player's values.
    const BlackjackOptions shortRead = ReadRoyalMatchBlock(block, 32);
    EXPECT_FALSE(shortRead.insurance);
    EXPECT_EQ(shortRead.percent, 80);
    EXPECT_EQ(shortRead.deckIndex, 3);
    EXPECT_EQ(shortRead.nets[kNetCountZero], (Money{0, 0}));

    const BlackjackOptions none = ReadRoyalMatchBlock(nullptr, 80);
    EXPECT_TRUE(none.insurance);
    EXPECT_EQ(none.deckIndex, 3);
}
