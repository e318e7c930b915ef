/*
 * Turns the shared cards of a hold'em hand into hint text for the player. The board is reduced to
 * a class index, the index selects text keys from a Texas or an Omaha table, and a lookup passed
 * in by the caller turns the keys into words. Several classes also depend on whether a straight
 * flush is possible, so the tables ask the board that as well. In Omaha high-low the second line
 * is replaced by one about the low hand. Nothing is stored between calls.
 */
#include "poker/table/holdem/PokerHoldemScriptHints.h"

#include <cstdio>
#include <initializer_list>

#include "poker/PokerAssert.h"
#include "poker/table/core/PokerActionExecutor.h"

namespace holdemhints {

// The highest class that the tables know; HoldemHintKeys turns anything above it into class 0.
constexpr unsigned kLastWidowIndex = 70;

bool In(unsigned index, std::initializer_list<unsigned> set) {
    for (unsigned i : set)
        if (i == index) return true;
    return false;
}

// A row that does not depend on the straight-flush test still asks it: the
// answer must agree with what the board's class says.
void CheckStraightFlushTest(bool possible, bool expected, bool texas) {
    if (texas)
        PokerCheck(possible == expected, expected ? "phWidow.IsHoldemWidowStraightFlushPossible(true)"
                                                  : "!phWidow.IsHoldemWidowStraightFlushPossible(true)");
    else
        PokerCheck(possible == expected, expected ? "phWidow.IsHoldemWidowStraightFlushPossible(false)"
                                                  : "!phWidow.IsHoldemWidowStraightFlushPossible(false)");
}

// Adds the prefix common to the text keys, so the tables list only the endings: PREFLOP would
// become SID_POKER_PREFLOP.
std::string K(const char* tail) { return std::string("SID_POKER_") + tail; }

// An empty ending stays an empty key instead of becoming the bare prefix. HoldemHintText depends
// on this, since an empty first key means that there is no hint for the board.
PokerHoldemHintKeys Keys(const char* a, const char* b) { return {a[0] ? K(a) : "", b[0] ? K(b) : ""}; }

// Gives both lines of the Texas hint for a board class. Rows that share a wording are grouped, so
// a change to one index in a group means taking it out of that group first.
PokerHoldemHintKeys TexasKeys(unsigned i, const PokerHand& widow) {
    const bool sf = widow.IsHoldemWidowStraightFlushPossible(true);
    // For classes where the straight-flush answer is known beforehand. It checks the board against
    // the expected answer, false unless the row says true, and returns the same keys either way.
    auto fixed = [&](const char* a, const char* b, bool expected = false) {
        CheckStraightFlushTest(sf, expected, true);
        return Keys(a, b);
    };
    // For classes that allow both answers: the first pair of keys is used when a straight flush is
    // possible, the second pair when it is not.
    auto tested = [&](const char* a, const char* b, const char* c, const char* d) {
        return sf ? Keys(a, b) : Keys(c, d);
    };
    const char* fourOrFull = "FOUROFAKINDORFULLHOUSEPOSSIBLE";
    // Class 0 carries no keys, and HoldemHintText shows the text for the time before the flop
    // instead.
    if (i == 0) return Keys("", "");
    if (In(i, {1, 14})) return fixed("FOUROFAKINDPOSSIBLE", "FULLHOUSELIKELY");
    if (i == 2) return fixed(fourOrFull, "FLUSHDEVELOPING");
    if (i == 3) return fixed(fourOrFull, "FLUSHUNLIKELY");
    if (In(i, {4, 23})) return fixed("STRAIGHTFLUSHORFLUSH", "STRAIGHTPOSSIBLE", true);
    if (i == 5) return fixed("FLUSHLIKELY", "STRAIGHTDEVELOPING");
    if (In(i, {6, 24})) return fixed("FLUSHLIKELY", "NOSTRAIGHTS");
    if (i == 7) return fixed("FLUSHDEVELOPING", "STRAIGHTPOSSIBLE");
    if (i == 8) return fixed("FLUSHDEVELOPING", "STRAIGHTDEVELOPING");
    if (i == 9) return fixed("FLUSHDEVELOPING", "NOSTRAIGHTS");
    if (i == 10) return fixed("FLUSHUNLIKELY", "STRAIGHTPOSSIBLE");
    if (i == 11) return fixed("FLUSHUNLIKELY", "STRAIGHTDEVELOPING");
    if (i == 12) return fixed("FLUSHUNLIKELY", "NOSTRAIGHTS");
    if (In(i, {13, 45})) return fixed("FOUROFAKINDONBOARD", "BEST5THCARDWINS");
    if (In(i, {15, 19})) return fixed(fourOrFull, "FLUSH1IN2");
    if (In(i, {16, 20})) return fixed(fourOrFull, "FLUSH1IN4");
    if (In(i, {17, 21, 56})) return fixed(fourOrFull, "NOFLUSHES");
    if (In(i, {18, 55, 58}))
        return tested("STRAIGHTFLUSH_FOUROFAKIND", "FULLHOUSE_FLUSH", fourOrFull, "FLUSHPOSSIBLE");
    if (i == 22) return fixed("STRAIGHTFLUSHORFLUSH", "STRAIGHTVERYPOSSIBLE", true);
    if (In(i, {25, 64})) return fixed("FLUSHLIKELY", "NOSTRAIGHTSPOSSIBLE");
    if (In(i, {26, 65}))
        return tested("STRAIGHTFLUSH_FLUSH", "STRAIGHTVERYPOSSIBLE", "FLUSHPOSSIBLE", "STRAIGHTVERYPOSSIBLE");
    if (In(i, {27, 66})) return tested("STRAIGHTFLUSH_FLUSH", "STRAIGHTPOSSIBLE", "FLUSHPOSSIBLE", "STRAIGHTPOSSIBLE");
    if (i == 28) return fixed("FLUSHPOSSIBLE", "NOSTRAIGHTS");
    if (In(i, {29, 67})) return fixed("FLUSHPOSSIBLE", "NOSTRAIGHTSPOSSIBLE");
    if (i == 30) return fixed("FLUSH1IN2", "STRAIGHTVERYPOSSIBLE");
    if (i == 31) return fixed("FLUSH1IN2", "STRAIGHTPOSSIBLE");
    if (i == 32) return fixed("FLUSH1IN2", "NOSTRAIGHTS");
    if (i == 33) return fixed("FLUSH1IN2", "NOSTRAIGHTSPOSSIBLE");
    if (i == 34) return fixed("FLUSH1IN4", "STRAIGHTVERYPOSSIBLE");
    if (i == 35) return fixed("FLUSH1IN4", "STRAIGHTPOSSIBLE");
    if (i == 36) return fixed("FLUSH1IN4", "NOSTRAIGHTS");
    if (i == 37) return fixed("FLUSH1IN4", "NOSTRAIGHTSPOSSIBLE");
    if (In(i, {38, 68})) return fixed("NOFLUSHES", "STRAIGHTVERYPOSSIBLE");
    if (In(i, {39, 69})) return fixed("NOFLUSHES", "STRAIGHTPOSSIBLE");
    if (i == 40) return fixed("NOFLUSHES", "NOSTRAIGHTS");
    if (i == 41) return fixed("NOFLUSHES", "NOSTRAIGHTSPOSSIBLE");
    if (i == 42) return fixed("STRAIGHTFLUSHONBOARD", "ALLHANDSWIN", true);
    if (i == 43) return fixed("STRAIGHTFLUSHONBOARD", "BETTERSTRAITFLUSHPOSSIBLE", true);
    if (i == 44) return fixed("FOUROFAKINDONBOARD", "ALLHANDSWIN");
    if (i == 46) return fixed("FOUROFAKINDPOSSIBLE", "FULLHOUSEONBOARD");
    if (In(i, {47, 48})) return fixed("STRAIGHTFLUSHPOSSIBLE", "FLUSHONBOARD", true);
    if (i == 49) return fixed("FLUSHONBOARD", "HIGHFLUSHWINS");
    if (i == 50)
        return tested("STRAIGHTFLUSHPOSSIBLE", "FLUSHLIKELY_STRAIGHTONBOARD", "FLUSHLIKELY", "STRAIGHTONBOARD");
    if (i == 51) return tested("STRAIGHTFLUSH_FLUSH", "STRAIGHTONBOARD", "FLUSHPOSSIBLE", "STRAIGHTONBOARD");
    if (i == 52) return fixed("STRAIGHTONBOARD", "ALLHANDSWIN");
    if (i == 53) return fixed("STRAIGHTONBOARD", "BETTERSTRAITPOSSIBLE");
    // This class covers boards with and without three cards of one suit. Only with exactly three
    // does the straight-flush answer choose the wording; otherwise the keys are returned without
    // any check.
    if (i == 54) {
        if (widow.GetMostOfOneSuit() == 3)
            return tested("STRAIGHTFLUSH_FOUROFAKIND", "FULLHOUSELIKELY_FLUSHPOSSIBLE", "FOUROFAKINDPOSSIBLE",
                          "FULLHOUSELIKELY_FLUSHPOSSIBLE");
        return Keys("FOUROFAKINDPOSSIBLE", "FULLHOUSELIKELY");
    }
    if (i == 57)
        return tested("STRAIGHTFLUSH_FOUROFAKIND", "FULLHOUSE_FLUSHLIKELY", fourOrFull, "FLUSHLIKELY");
    if (i == 59) return fixed(fourOrFull, "NOFLUSHES_STRAIGHTVERYPOSSIBLE");
    if (i == 60) return fixed(fourOrFull, "NOFLUSHES_STRAIGHTPOSSIBLE");
    if (i == 61) return fixed(fourOrFull, "NOSTRAIGHTSORFLUSHES");
    if (i == 62) return tested("STRAIGHTFLUSHORFLUSH", "STRAIGHTVERYPOSSIBLE", "FLUSHLIKELY", "STRAIGHTVERYPOSSIBLE");
    if (i == 63) return tested("STRAIGHTFLUSHORFLUSH", "STRAIGHTPOSSIBLE", "FLUSHLIKELY", "STRAIGHTPOSSIBLE");
    // The only row here with a first line and no second, so the hint ends after its line break.
    if (i == 70) return fixed("NOSTRAIGHTSORFLUSHES", "");
    // Each index from 0 to 70 is matched above, so an index already limited by HoldemHintKeys does
    // not get this far.
    return Keys("", "");
}

// Gives one line only, as the second key stays empty: plain Omaha shows a blank second line and
// high-low fills it with the low hand. The same class numbers as in Texas fall into broader groups
// here, and the straight-flush test is asked with false for Omaha.
PokerHoldemHintKeys OmahaKeys(unsigned i, const PokerHand& widow) {
    const bool sf = widow.IsHoldemWidowStraightFlushPossible(false);
    auto fixed = [&](const char* a, bool expected = false) {
        CheckStraightFlushTest(sf, expected, false);
        return Keys(a, "");
    };
    // Takes one key for each answer, since Omaha rows have no second line.
    auto tested = [&](const char* a, const char* b) { return sf ? Keys(a, "") : Keys(b, ""); };
    if (i == 0) return Keys("", "");
    if (In(i, {1, 2, 3, 14, 15, 16, 17, 19, 20, 21, 46, 56, 59, 60, 61}))
        return fixed("FOUROFAKINDORFULLHOUSEPOSSIBLE");
    if (i == 4) return fixed("STRAIGHTFLUSH_FLUSH_STRAIGHT_POSSIBLE", true);
    if (In(i, {5, 6, 24, 25, 28, 29, 49, 64, 67})) return fixed("FLUSHPOSSIBLE");
    if (In(i, {7, 10, 30, 31, 34, 35, 38, 39, 52, 53, 68, 69})) return fixed("STRAIGHTPOSSIBLE");
    if (In(i, {8, 32, 36})) return fixed("FLUSH_STRAIGHT_DEVELOPING");
    if (In(i, {9, 33, 37})) return fixed("FLUSHISDEVELOPING");
    if (In(i, {11, 40})) return fixed("STRAIGHTDEVELOPING");
    if (i == 12) return fixed("NOGOODPOSSIBILITIES");
    if (In(i, {13, 44, 45})) return fixed("FULLHOUSEPOSSIBLE");
    if (In(i, {18, 55, 57, 58})) return tested("STRAIGHTFLUSH_FOUROFAKIND", "FOUROFAKIND_FULLHOUSE_FLUSH");
    // Some of these classes, such as 42 and 43, have a fixed answer in the Texas table; here
    // either answer is accepted and picks the wording.
    if (In(i, {22, 23, 26, 27, 42, 43, 47, 48, 50, 51, 62, 63, 65, 66}))
        return tested("STRAIGHTFLUSH_FLUSH_STRAIGHT_POSSIBLE", "FLUSH_STRAIGHT_POSSIBLE");
    if (i == 41) return fixed("NOFLUSHES_NOSTRAIGHTS");
    if (i == 54) return tested("STRAIGHTFLUSH_FOUROFAKIND", "FOUROFAKINDORFULLHOUSEPOSSIBLE");
    if (i == 70) return fixed("NOSTRAIGHTSORFLUSHES");
    return Keys("", "");
}

// An empty key is not looked up at all, and a key without a text gives an empty string, so the
// results can be joined without further tests.
std::string Text(const std::string& key, const char* (*lookup)(const char*)) {
    if (key.empty()) return "";
    const char* text = lookup(key.c_str());
    return text ? text : "";
}

}  // namespace holdemhints

// Picks the table for the game; both forms of Omaha use the same one.
PokerHoldemHintKeys HoldemHintKeys(PokerHoldemGame game, const PokerHand& widow) {
    unsigned index = widow.GetHoldemHighWidowIndex();
    // An index past the table is treated like class 0, which leads to the text for the time before
    // the flop.
    if (index > holdemhints::kLastWidowIndex) index = 0;
    return game == PokerHoldemGame::kTexas ? holdemhints::TexasKeys(index, widow)
                                           : holdemhints::OmahaKeys(index, widow);
}

// Describes the low half of an Omaha high-low hand from the shared cards alone: the best low they
// allow, how many more low cards are needed, or that no low can be made.
std::string HoldemLowHandLine(const PokerHand& widow, const char* (*lookup)(const char*)) {
    const short lowRanks = widow.GetDifferentEightsOrBetterCount();
    // An Omaha hand uses exactly three shared cards, so a low needs three different ranks of eight
    // or lower on the board. Counting ranks rather than cards keeps a pair of fours from counting
    // twice.
    if (lowRanks >= 3) {
        const PokerHandValue low = widow.GetBestEightsOrBetterFromWidow();
        const std::string format = holdemhints::Text("SID_POKER_LOWHAND_POSSIBLE_FORMAT", lookup);
        using Exec = PokerHoldemExecutor;
        // Five card characters and the closing zero fill the array exactly, which lets it be
        // printed as a string.
        char cards[6] = {Exec::TranslateCardValue(low.GetStrength()), Exec::TranslateCardValue(low.GetKicker1()),
                         Exec::TranslateCardValue(low.GetKicker2()), Exec::TranslateCardValue(low.GetKicker3()),
                         Exec::TranslateCardValue(low.GetKicker4()), 0};
        // The format holds one %s for the five cards, lowest last.
        char line[256];
        // If the text is missing or has no %s, the cards are printed alone. A result longer than
        // the buffer is cut to 255 characters.
        std::snprintf(line, sizeof line, format.find("%s") != std::string::npos ? format.c_str() : "%s", cards);
        return line;
    }
    // Not possible is the answer unless the cards still to come can make up the gap. Three cards
    // with two low ranks need one more, and three with one need two more. Four cards with two low
    // ranks need one more, but four with one keep this answer because a single card is left. Five
    // cards with fewer than three low ranks keep it too.
    const char* key = "SID_POKER_LOWHAND_NOTPOSSIBLE";
    const int cards = widow.GetSize();
    if (cards == 3 && lowRanks == 2) key = "SID_POKER_LOWHAND_NEEDS1MORE";
    if (cards == 3 && lowRanks == 1) key = "SID_POKER_LOWHAND_NEEDS2MORE";
    if (cards == 4 && lowRanks == 2) key = "SID_POKER_LOWHAND_NEEDS1MORE";
    return holdemhints::Text(key, lookup);
}

// Builds the whole hint. An empty first key gives the text for the time before the flop, which
// Texas has to itself and both Omaha games share; otherwise a heading and the first line are
// followed by a line break and the second line.
std::string HoldemHintText(PokerHoldemGame game, const PokerHand& widow, const char* (*lookup)(const char*)) {
    const PokerHoldemHintKeys keys = HoldemHintKeys(game, widow);
    if (keys.line1.empty())
        return holdemhints::Text(game == PokerHoldemGame::kTexas ? "SID_POKER_PREFLOP" : "SID_POKER_PREFLOP_OMAHAHOLDEM",
                                 lookup);
    std::string line2 = holdemhints::Text(keys.line2, lookup);
    // This has to follow the lookup above, because it replaces the second line, which the Omaha
    // table leaves empty.
    if (game == PokerHoldemGame::kOmahaHighLow) line2 = HoldemLowHandLine(widow, lookup);
    return holdemhints::Text("SID_POKER_HINT_SHAREDCARDS", lookup) + holdemhints::Text(keys.line1, lookup) + "\n" +
           line2;
}
