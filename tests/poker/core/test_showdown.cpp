/*
 * Plays pots through to the showdown and checks who wins, how the chips are divided and which
 * requests are refused. GenerateNextShowdown opens the next pot, GetShowdownPlayer names the seats
 * that must show until it returns a negative number, and each hand is recorded before winners and
 * chips are read. High-low pots record a high and a low value per seat and need
 * GenerateHighLowShowdownSplit before their results are read. Some tests drive these steps by
 * hand; others use the settling helpers, which return a record for each side pot. Hand values are
 * listed by seat number, not by show order.
 */
#include <gtest/gtest.h>

#include "test_pot_support.h"

using namespace pokertest;
using namespace pottest;

namespace {

using Chips = std::vector<int64_t>;
using D = PokerPot::Declaration;

// A low must be strictly better than its qualifier. An eight-high low is below this value and
// qualifies; a hand equal to it does not.
const PokerHandValue kEights = PokerPot::HighLowQualifier(true);
// A seat without a low holds exactly this value, so it can never beat it and win a low half.
const PokerHandValue kAnyLow = PokerPot::HighLowQualifier(false);

// Shows every seat of the one side pot of a single-level pot.
void ShowAll(PokerPot& pot, const std::vector<PokerHandValue>& values) {
    // A failed ASSERT here leaves only this helper, and the calling test carries on. The vector
    // needs an entry for each seat that is asked.
    ASSERT_TRUE(pot.GenerateNextShowdown());
    for (short s = pot.GetShowdownPlayer(); s >= 0; s = pot.GetShowdownPlayer()) pot.SetShowdownPlayer(s, values[s]);
}

std::vector<short> TieWinners(PokerPot& pot) {
    std::vector<short> out;
    // The getter works as a cursor: each call hands out the next winner and a negative seat ends
    // the list. A pot with a single winner yields no seats at all.
    for (short s = pot.GetNextShowdownTieWinner(); s >= 0; s = pot.GetNextShowdownTieWinner()) out.push_back(s);
    return out;
}

std::vector<short> HalfTieWinners(PokerPot& pot, bool high) {
    std::vector<short> out;
    // Unlike the whole-pot version, a half won by one seat still lists that seat.
    for (short s = pot.GetNextHighLowShowdownTieWinner(high); s >= 0; s = pot.GetNextHighLowShowdownTieWinner(high))
        out.push_back(s);
    return out;
}

}  // namespace

TEST(PokerShowdown, QualifiersAreTheEightLowAndTheWorstValue) {
    EXPECT_EQ(kEights, Value(PokerHandValue::NoPair, 9));
    EXPECT_EQ(kAnyLow, NoLow());
}

// In a suit split only the split card's holder (a no-pair fake low) takes
// the low half; a pair never does, though any low would let it.
TEST(PokerShowdown, SuitSplitQualifierIsAPairOfAcesLow) {
    const PokerHandValue suitSplit = PokerPot::HighLowQualifier(PokerPot::LowQualifier::SuitSplit);
    // A no-pair hand ranks under any pair, so HighCard(12) beats this qualifier. Pair(2) is worse
    // than a pair of ones and fails, leaving the low half without a winner.
    EXPECT_EQ(suitSplit, Value(PokerHandValue::OnePair, 1));
    EXPECT_EQ(PokerPot::HighLowQualifier(PokerPot::LowQualifier::EightsOrBetter), kEights);
    EXPECT_EQ(PokerPot::HighLowQualifier(PokerPot::LowQualifier::AnyLow), kAnyLow);
    const struct {
        const char* name;
        PokerHandValue qualifier;
        std::vector<PokerHandValue> lows;
        short lowWinner;
    } cases[] = {
        {"the split card's holder", suitSplit, {NoLow(), HighCard(12), Pair(2)}, 1},
        {"a pair alone under the suit split", suitSplit, {NoLow(), NoLow(), Pair(2)}, PokerPot::NOWINNER},
        {"a pair alone under any low", kAnyLow, {NoLow(), NoLow(), Pair(2)}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PokerPot pot;
        PotOfAntes(pot, 3, 40);
        // The empty third list means that no seat declares.
        const Showdown sd = SettleAllHighLow(pot, {{Pair(3), Pair(13), Pair(12)}, c.lows, {}}, c.qualifier);
        EXPECT_EQ(sd.pots[0].lowResult, c.lowWinner);
    }
}

TEST(PokerShowdown, LastBettorShowsFirstThenAroundTheTable) {
    PokerPot pot;
    pot.Initialize(4);
    // Seat 1 acts first and checks, seat 2 bets, then seats 3, 0 and 1 call. The show order
    // therefore starts at seat 2 and wraps around.
    pot.StartBettingRound(1, 3);
    pot.Check();
    pot.Bet(10);  // seat 2
    pot.Call();
    pot.Call();
    EXPECT_EQ(pot.Call(), PokerPot::ENDOFROUND);
    EXPECT_EQ(SettleAll(pot, {Pair(2), Pair(3), Pair(4), Pair(5)}, true).pots[0].showOrder,
              (std::vector<short>{2, 3, 0, 1}));

    // Nobody bets in a pot of antes, so the highest seat opens and the order wraps to seat 0.
    PotOfAntes(pot, 4, 5);
    EXPECT_EQ(SettleAll(pot, {Pair(2), Pair(3), Pair(4), Pair(5)}, true).pots[0].showOrder,
              (std::vector<short>{3, 0, 1, 2}));
}

TEST(PokerShowdown, SingleWinnerTakesThePotAndHasNoTieToAnnounce) {
    PokerPot pot;
    PotOfAntes(pot, 3, 10);
    ShowAll(pot, {Pair(4), Pair(11), Pair(6)});
    EXPECT_EQ(pot.GetShowdownWinner(true), 1);
    EXPECT_EQ(pot.GetShowdownChips(1), 30);
    EXPECT_EQ(pot.GetShowdownChips(0), 0);
    EXPECT_EQ(pot.GetNextShowdownTieWinner(), -1);
    // The only side pot has been shown, so there is nothing left to open.
    EXPECT_FALSE(pot.GenerateNextShowdown());
}

TEST(PokerShowdown, LowballTheSmallerValueWins) {
    PokerPot pot;
    PotOfAntes(pot, 3, 10);
    ShowAll(pot, {LowOf(8, 6), LowOf(7, 5), LowOf(8, 4)});
    // False makes the smallest value win. The highest card decides first, so 7-5 beats 8-4
    // although 4 is lower than 5.
    EXPECT_EQ(pot.GetShowdownWinner(false), 1);
    EXPECT_EQ(pot.GetShowdownChips(1), 30);
}

TEST(PokerShowdown, OddChipOfATieGoesToTheLastBettorElseTheHigherSeat) {
    PokerPot pot;
    PotWithFoldedSeat(pot, 2, 50, 1);  // 101 chips; seat 0 raised
    // The third hand belongs to the folded seat. It would beat the tied pair and must not count.
    ShowAll(pot, {Pair(9), Pair(9), Pair(14)});
    // 101 halves to 50 with one chip over, which goes to seat 0 as the last bettor.
    EXPECT_EQ(pot.GetShowdownWinner(true), PokerPot::TIE);
    EXPECT_EQ(pot.GetShowdownChips(0), 51);
    EXPECT_EQ(pot.GetShowdownChips(1), 50);
    EXPECT_EQ(TieWinners(pot), (std::vector<short>{0, 1}));

    PotOfAntes(pot, 3, 33);  // 99 chips, nobody bet
    ShowAll(pot, {Pair(9), Pair(2), Pair(9)});
    // 99 halves to 49 with one chip over. Without a bettor it goes to seat 2, the higher of the
    // two winners.
    EXPECT_EQ(pot.GetShowdownWinner(true), PokerPot::TIE);
    EXPECT_EQ(pot.GetShowdownChips(0), 49);
    EXPECT_EQ(pot.GetShowdownChips(1), 0);
    EXPECT_EQ(pot.GetShowdownChips(2), 50);
}

TEST(PokerShowdown, ThreeWaySplit) {
    PokerPot pot;
    PotOfAntes(pot, 4, 25);
    pot.StartBettingRound(0, 3);
    // Seats 0, 1 and 2 check, so the fold that ends the round is seat 3's.
    pot.Check();
    pot.Check();
    pot.Check();
    EXPECT_EQ(pot.Fold(), PokerPot::ENDOFROUND);
    Showdown sd = SettleAll(pot, {Pair(7), Pair(7), Pair(7), Pair(14)}, true);
    EXPECT_EQ(sd.pots[0].result, PokerPot::TIE);
    // 100 divided by three leaves one chip. Nobody bet, so it goes to seat 2, the highest winning
    // seat; the folded seat 3 does not count.
    EXPECT_EQ(sd.total, (Chips{33, 33, 34, 0}));

    PotWithFoldedSeat(pot, 3, 33, 1);  // 100 chips; seat 0 raised
    ShowAll(pot, {Pair(7), Pair(7), Pair(7), Pair(14)});
    EXPECT_EQ(pot.GetShowdownWinner(true), PokerPot::TIE);
    EXPECT_EQ(TieWinners(pot), (std::vector<short>{0, 1, 2}));
    // The same 100 chips, but seat 0 raised, so the odd chip moves from the highest winner to seat
    // 0.
    EXPECT_EQ(pot.GetShowdownChips(0), 34);
    EXPECT_EQ(pot.GetShowdownChips(2), 33);
}

TEST(PokerShowdown, HighLowSplitsAndTheirOddChips) {
    // The pot is contenders times each, plus folded: 3 * 33 + 2 = 101. The hand after the
    // contenders' is the folded seat's; its high at least ties the best one, so counting it would
    // change the shares.
    struct Case {
        const char* name;
        short contenders;
        int64_t each, folded;
        std::vector<PokerHandValue> high, low;
        Chips expectedHigh, expectedLow;
    };
    const PokerHandValue best = Pair(14), tieHigh = Pair(10), weak = HighCard(9);
    const PokerHandValue goodLow = LowOf(6, 4, 3, 2, 1), badLow = LowOf(8, 7, 6, 5, 4);
    // The odd chip of 101 goes to the high half when one seat wins it, giving 51 and 50. When two
    // seats tie for high it goes to the low half instead, so the highs split 50 evenly. Three
    // highs sharing 50 get 16 each, and both leftover chips go to seat 0, the raiser, for 18.
    const Case cases[] = {
        {"101: one high, one low", 2, 50, 1, {best, weak, best}, {badLow, goodLow, badLow}, {51, 0, 0}, {0, 50, 0}},
        {"101: two highs, one low",
         3, 33, 2,
         {tieHigh, tieHigh, weak, best},
         {badLow, badLow, goodLow, goodLow},
         {25, 25, 0, 0},
         {0, 0, 51, 0}},
        {"100: two highs, one low",
         3, 33, 1,
         {tieHigh, tieHigh, weak, best},
         {badLow, badLow, goodLow, goodLow},
         {25, 25, 0, 0},
         {0, 0, 50, 0}},
        {"100: three highs, one low",
         4, 24, 4,
         {tieHigh, tieHigh, tieHigh, weak, best},
         {badLow, badLow, badLow, goodLow, goodLow},
         {18, 16, 16, 0, 0},
         {0, 0, 0, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PokerPot pot;
        PotWithFoldedSeat(pot, c.contenders, c.each, c.folded);
        const Showdown sd = SettleAllHighLow(pot, {c.high, c.low, {}}, kEights);
        ASSERT_EQ(sd.pots.size(), 1u);
        EXPECT_EQ(sd.pots[0].high, c.expectedHigh);
        EXPECT_EQ(sd.pots[0].low, c.expectedLow);
        EXPECT_EQ(pot.GetTotalChipsInPot(), 0);
    }
}

TEST(PokerShowdown, WithoutAQualifyingLowTheHighHandsTakeEverything) {
    struct Case {
        const char* name;
        PokerHandValue qualifier;
        std::vector<PokerHandValue> low;
    };
    // Each case fails to qualify in its own way: lows above the limit, a low exactly at it, and no
    // low anywhere. The pot is then not halved, and seats 1 and 2 share all 123 chips.
    const Case cases[] = {
        {"no eight-or-better low", kEights, {LowOf(9, 7), LowOf(10, 8), LowOf(12, 2)}},
        {"a low that only equals the qualifier", kEights, {kEights, LowOf(10, 8), LowOf(12, 2)}},
        {"no seat has a low at all", kAnyLow, {NoLow(), NoLow(), NoLow()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PokerPot pot;
        PotOfAntes(pot, 3, 41);
        const Showdown sd = SettleAllHighLow(pot, {{Pair(3), Pair(13), Pair(13)}, c.low, {}}, c.qualifier);
        ASSERT_EQ(sd.pots.size(), 1u);
        EXPECT_EQ(sd.pots[0].result, PokerPot::TIE);
        EXPECT_EQ(sd.pots[0].lowResult, PokerPot::NOWINNER);
        EXPECT_EQ(sd.total, (Chips{0, 61, 62}));  // odd chip to the higher seat: nobody bet
    }

    // With a qualifying low the pot splits.
    PokerPot pot;
    PotOfAntes(pot, 3, 40);
    const Showdown sd =
        SettleAllHighLow(pot, {{Pair(3), Pair(13), Pair(12)}, {LowOf(8, 7, 6, 5, 4), kEights, kEights}, {}}, kEights);
    EXPECT_EQ(sd.pots[0].result, 1);
    EXPECT_EQ(sd.pots[0].lowResult, 0);
    // Only seat 0's eight-high is below the qualifier; the other two merely equal it. Seat 0 takes
    // 60 for the low and seat 1 takes 60 for the high.
    EXPECT_EQ(sd.total, (Chips{60, 60, 0}));
}

TEST(PokerShowdown, QuarteringALowTie) {
    PokerPot pot;
    PotOfAntes(pot, 3, 40);
    ASSERT_TRUE(pot.GenerateNextShowdown());
    // Seat 0 shows the same five ranks as a straight for the high and as this value for the low.
    // The two are recorded separately, so the straight does not spoil its low.
    const PokerHandValue wheel = LowOf(5, 4, 3, 2, 1);
    // The pot decides the order in which seats are asked, so each hand is picked by seat number.
    for (short s = pot.GetShowdownPlayer(); s >= 0; s = pot.GetShowdownPlayer()) {
        if (s == 0) pot.SetHighLowShowdownPlayer(0, Value(PokerHandValue::Straight, 5), wheel, PokerPot::CARDSSPEAK);
        if (s == 1) pot.SetHighLowShowdownPlayer(1, Pair(4), wheel, PokerPot::CARDSSPEAK);
        if (s == 2) pot.SetHighLowShowdownPlayer(2, Pair(9), NoLow(), PokerPot::CARDSSPEAK);
    }
    // Runs once all seats have shown; the winner and chip queries below read its result.
    pot.GenerateHighLowShowdownSplit(kEights);
    EXPECT_EQ(pot.GetHighLowShowdownWinner(true), 0);
    EXPECT_EQ(pot.GetHighLowShowdownWinner(false), PokerPot::TIE);
    // Of 120 chips, seat 0 takes the high half of 60 alone and shares the low half with seat 1 at
    // 30 each. Seat 0 ends with 90 and seat 1 with 30.
    EXPECT_EQ(pot.GetHighLowShowdownChips(0, true), 60);
    EXPECT_EQ(pot.GetHighLowShowdownChips(0, false), 30);
    EXPECT_EQ(pot.GetHighLowShowdownChips(1, false), 30);
    EXPECT_EQ(pot.GetHighLowShowdownChips(2, true) + pot.GetHighLowShowdownChips(2, false), 0);
    EXPECT_EQ(HalfTieWinners(pot, false), (std::vector<short>{0, 1}));
    EXPECT_EQ(HalfTieWinners(pot, true), (std::vector<short>{0}));
}

TEST(PokerShowdown, Declarations) {
    const PokerHandValue bestHigh = Pair(14), midHigh = Pair(10), lowHigh = HighCard(8);
    // From best to worst. The last one is still an eight-high, but the qualifier used below
    // accepts any low.
    const PokerHandValue bestLow = LowOf(5, 4, 3, 2, 1), midLow = LowOf(7, 5, 4, 3, 2), lowLow = LowOf(8, 7, 6, 5, 4);
    struct Case {
        const char* name;
        std::vector<PokerHandValue> high, low;
        std::vector<D> declarations;
        Chips expected;
    };
    // A seat that declares both ways has to win both halves or it drops out of both, and the
    // halves pass to the best of the other declarers. In the first case seat 0 loses the low to
    // seat 1, so seat 2's weaker high takes 60. Two fallbacks keep chips from being stranded: if
    // everyone declares both ways and nobody holds both, each half goes to its best hand, and if
    // no half has a winner, the best high takes all 120.
    const Case cases[] = {
        {"both ways with the best high but not the best low gets nothing",
         {bestHigh, lowHigh, midHigh},
         {midLow, bestLow, lowLow},
         {PokerPot::DECLAREHIGHLOW, PokerPot::DECLARELOW, PokerPot::DECLAREHIGH},
         {0, 60, 60}},
        {"both ways holding both takes the whole pot",
         {bestHigh, lowHigh, midHigh},
         {bestLow, midLow, lowLow},
         {PokerPot::DECLAREHIGHLOW, PokerPot::DECLARELOW, PokerPot::DECLAREHIGH},
         {120, 0, 0}},
        {"everyone both ways and nobody holds both: each half to its best",
         {bestHigh, lowHigh, midHigh},
         {midLow, bestLow, lowLow},
         {PokerPot::DECLAREHIGHLOW, PokerPot::DECLAREHIGHLOW, PokerPot::DECLAREHIGHLOW},
         {60, 60, 0}},
        {"a declared low does not compete for the high",
         {bestHigh, lowHigh, midHigh},
         {midLow, bestLow, lowLow},
         {PokerPot::DECLARELOW, PokerPot::DECLARELOW, PokerPot::DECLAREHIGH},
         {0, 60, 60}},
        {"nobody wins a half: the best high takes the pot",
         {bestHigh, lowHigh, midHigh},
         {NoLow(), NoLow(), NoLow()},
         {PokerPot::DECLARELOW, PokerPot::DECLARELOW, PokerPot::DECLARELOW},
         {120, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssertLog log;
        PokerPot pot;
        PotOfAntes(pot, 3, 40);
        const Showdown sd = SettleAllHighLow(pot, {c.high, c.low, c.declarations}, kAnyLow);
        EXPECT_EQ(sd.total, c.expected);
        EXPECT_EQ(pot.GetTotalChipsInPot(), 0);
        // The fallback cases are ordinary outcomes too, so none of them may trip an assertion.
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(PokerShowdown, HighLowSplitOverSidePots) {
    // Seat 0 all-in at 50 with the best low; seats 1 and 2 at 150, seat 1
    // with the best high and a qualifying low, seat 2 without a low.
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(1, 3);
    pot.Bet(150);
    pot.Call();
    EXPECT_EQ(pot.CallAllIn(50), PokerPot::ENDOFROUND);
    // The chips in are 50, 150 and 150. Pots are settled from the highest level down: 200 above
    // the 50 mark between seats 1 and 2, then 150 among all three.
    const Showdown sd = SettleAllHighLow(
        pot, {{Pair(2), Pair(14), Pair(9)}, {LowOf(6, 5, 4, 3, 2), LowOf(8, 7, 6, 5, 4), NoLow()}, {}}, kEights);
    ASSERT_EQ(sd.pots.size(), 2u);
    EXPECT_EQ(sd.pots[0].level, 150);
    EXPECT_EQ(sd.pots[0].high, (Chips{0, 100, 0}));
    // Seat 0 has the better low but is not in this pot, so seat 1 wins both halves of 200.
    EXPECT_EQ(sd.pots[0].low, (Chips{0, 100, 0}));
    EXPECT_EQ(sd.pots[1].level, 50);
    EXPECT_EQ(sd.pots[1].high, (Chips{0, 75, 0}));
    // Here seat 0 competes, and its six-high low beats seat 1's eight-high for half of 150.
    EXPECT_EQ(sd.pots[1].low, (Chips{75, 0, 0}));
    EXPECT_EQ(pot.GetTotalChipsInPot(), 0);
}

TEST(PokerShowdown, BadShowdownRequestsAreRefused) {
    AssertLog log;
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    // Seat 0 puts in 100, seat 1 is all-in for 40 and seat 2 calls 100. That makes a pot of 120 at
    // level 100 and another 120 at level 40.
    pot.Bet(100);
    pot.CallAllIn(40);
    pot.Call();
    ASSERT_TRUE(pot.GenerateNextShowdown());
    EXPECT_EQ(pot.GetCurrentShowdownLevel(), 100);
    pot.SetShowdownPlayer(7, Pair(3));
    EXPECT_TRUE(log.Contains("shShowdownPlayer < shTotalPlayers"));
    // Seat 1 is below this level: it may not show for this pot.
    pot.SetShowdownPlayer(1, Pair(14));
    EXPECT_TRUE(log.Contains("plChipsInPot[shShowdownPlayer] == lCurrentShowdownLevel"));
    EXPECT_EQ(pot.GetShowdownChips(-1), 0);

    // Clears the expected assertions, so the empty log at the end proves that the normal sequence
    // still runs without one.
    log.Clear();
    // Seat 2 shows a pair of fours against seat 0's pair of twos and wins this pot.
    for (short s = pot.GetShowdownPlayer(); s >= 0; s = pot.GetShowdownPlayer()) pot.SetShowdownPlayer(s, Pair(s + 2));
    EXPECT_EQ(pot.GetShowdownWinner(true), 2);
    EXPECT_EQ(pot.GetShowdownChips(2), 120);
    ASSERT_TRUE(pot.GenerateNextShowdown());
    EXPECT_EQ(pot.GetShowdownPlayer(), 1);  // still asked at its own level
    pot.SetShowdownPlayer(1, Pair(14));
    EXPECT_EQ(pot.GetShowdownWinner(true), 1);
    EXPECT_EQ(pot.GetShowdownChips(1), 120);
    EXPECT_FALSE(pot.GenerateNextShowdown());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PokerShowdown, AHighLowHandOfAnotherBonusLevelIsRefusedAndLogged) {
    // Seat 0 went all in before the bonus chips came in: the first pot, at
    // the bonus level, is contested by seats 1 and 2 only.
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    pot.Call();
    pot.Call();
    pot.AllIn(0);
    pot.AddBonusChips(30);
    ASSERT_TRUE(pot.GenerateNextShowdown());

    std::vector<std::string> lines;
    // The sink captures a local vector by reference, so it must be removed before that vector goes
    // away. The reset comes ahead of the first ASSERT, whose early return would otherwise skip it.
    SetDebugStringSink([&lines](const char* text) { lines.emplace_back(text); });
    pot.SetHighLowShowdownPlayer(0, Pair(14), LowOf(5, 4, 3, 2, 1), PokerPot::CARDSSPEAK);
    SetDebugStringSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("seat 0"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("not recorded"), std::string::npos) << lines[0];
    // Searching backwards from position 0 can match only at the start of the line, so this fails
    // exactly when the line begins with the assertion prefix.
    EXPECT_NE(lines[0].rfind("Assert: ", 0), 0u) << "an assertion where none is due";

    // The refused hand takes no part: the seats at this level settle it.
    std::vector<short> asked;
    for (short s = pot.GetShowdownPlayer(); s >= 0; s = pot.GetShowdownPlayer()) {
        asked.push_back(s);
        pot.SetHighLowShowdownPlayer(s, s == 1 ? Pair(3) : Pair(5), NoLow(), PokerPot::CARDSSPEAK);
    }
    // Seat 0 is not asked, and without a bettor at this level the highest seat shows first.
    EXPECT_EQ(asked, (std::vector<short>{2, 1}));
    pot.GenerateHighLowShowdownSplit(kEights);
    EXPECT_EQ(pot.GetHighLowShowdownWinner(true), 2);
    // Neither seat has a low, so that half has no winner and seat 2's pair of fives prevails.
    EXPECT_EQ(pot.GetHighLowShowdownWinner(false), PokerPot::NOWINNER);
}
