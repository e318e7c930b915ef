/*
 * Tests the counts a PokerMemory keeps of each seat by game family and player count, and the
 * estimates it makes from them. Most tests build a fresh memory, feed it through the Record calls
 * and read it back with GetCount, or with GetTxShowdownsByHandStrength for Texas showdowns by
 * class. The estimate tests also load a personality, whose profile supplies the prior that is
 * blended with what was seen, and recompute the expected value from that profile or from literal
 * numbers. One record also counts at the neighbouring player counts, so the expected rows usually
 * hold two or three filled cells.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "PokerTestSupport.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"

namespace {

using pokertest::AssertLog;
using Count = PokerMemoryCount;
using Family = PokerMemoryFamily;
using Recorder = void (PokerMemory::*)(short, short);

// Snapshot walks these for every family, so a count left out here would also drop out of the
// checks that nothing else was written.
constexpr Count kCounts[] = {Count::HandsSeen, Count::FlopsSeen, Count::WinsWithoutShowdown, Count::ShowdownsSeen};

// Every count of every seat at every player count, Texas showdowns by class last.
std::vector<int> Snapshot(const PokerMemory& m) {
    // The loops run over eight seats and player counts 2 to 8 whatever the table size, so a memory
    // made for seven seats is read beyond its own table too.
    std::vector<int> out;
    for (int f = 0; f < kPokerMemoryFamilyCount; ++f)
        for (Count c : kCounts)
            for (short s = 0; s < 8; ++s)
                for (short n = 2; n <= 8; ++n) out.push_back(m.GetCount(static_cast<Family>(f), c, s, n));
    // A Texas showdown shows up twice in a snapshot, once in the family's ShowdownsSeen and once
    // under its class. That does no harm when two snapshots are compared, but a sum over one would
    // count it double.
    for (short s = 0; s < 8; ++s)
        for (short k = 1; k <= 6; ++k)
            for (short n = 2; n <= 8; ++n) out.push_back(m.GetTxShowdownsByHandStrength(s, k, n));
    return out;
}

// Loads every family through the one primary number. The tests here pass only 1, 2, 4, 5, 6, 7, 9
// and 10.
PokerPersonality Strategy(int n) {
    PokerPersonality p;
    p.SetPrimaryStrategy(n);
    return p;
}

// Counts of one cell kind of a seat at player counts 2 to 8.
std::array<int, 7> Row(const PokerMemory& m, Family f, Count c, short seat) {
    // Slot i holds player count i + 2, so {0, 0, 1, 1, 1, 0, 0} means one record each at 4, 5 and
    // 6 players.
    std::array<int, 7> row{};
    for (short n = 2; n <= 8; ++n) row[static_cast<size_t>(n - 2)] = m.GetCount(f, c, seat, n);
    return row;
}

// Each recorder with the block and count it must write.
struct RecorderCase {
    const char* name;
    // Takes seat, then player count. The Texas showdown recorder needs a hand class between the
    // two, so it does not fit this type and has a test of its own.
    Recorder record;
    Family family;
    Count count;
};

// The out-of-range test runs through this table as well, so a recorder added here is also checked
// for leaving the counts alone on a bad seat or player count. Only the Texas and Omaha families
// have a flop row.
const RecorderCase kRecorders[] = {
    {"TxHand", &PokerMemory::RecordATexasHoldemHandSeen, Family::TexasHoldem, Count::HandsSeen},
    {"TxFlop", &PokerMemory::RecordATexasHoldemFlopSeen, Family::TexasHoldem, Count::FlopsSeen},
    {"TxWin", &PokerMemory::RecordATexasHoldemWinWithoutShowdownSeen, Family::TexasHoldem, Count::WinsWithoutShowdown},
    {"OmHand", &PokerMemory::RecordAnOmahaHoldemHandSeen, Family::OmahaHoldem, Count::HandsSeen},
    {"OmFlop", &PokerMemory::RecordAnOmahaHoldemFlopSeen, Family::OmahaHoldem, Count::FlopsSeen},
    {"OmWin", &PokerMemory::RecordAnOmahaHoldemWinWithoutShowdownSeen, Family::OmahaHoldem, Count::WinsWithoutShowdown},
    {"OmShowdown", &PokerMemory::RecordAnOmahaHoldemShowdownSeen, Family::OmahaHoldem, Count::ShowdownsSeen},
    {"OmHiLoHand", &PokerMemory::RecordAnOmahaHoldemHiLoHandSeen, Family::OmahaHoldemHiLo, Count::HandsSeen},
    {"OmHiLoFlop", &PokerMemory::RecordAnOmahaHoldemHiLoFlopSeen, Family::OmahaHoldemHiLo, Count::FlopsSeen},
    {"OmHiLoWin", &PokerMemory::RecordAnOmahaHoldemHiLoWinWithoutShowdownSeen, Family::OmahaHoldemHiLo,
     Count::WinsWithoutShowdown},
    {"OmHiLoShowdown", &PokerMemory::RecordAnOmahaHoldemHiLoShowdownSeen, Family::OmahaHoldemHiLo,
     Count::ShowdownsSeen},
    {"7StudHand", &PokerMemory::RecordA7StudHandSeen, Family::SevenStud, Count::HandsSeen},
    {"7StudWin", &PokerMemory::RecordA7StudWinWithoutShowdownSeen, Family::SevenStud, Count::WinsWithoutShowdown},
    {"7StudShowdown", &PokerMemory::RecordA7StudShowdownSeen, Family::SevenStud, Count::ShowdownsSeen},
    {"5StudHand", &PokerMemory::RecordA5StudHandSeen, Family::FiveStud, Count::HandsSeen},
    {"5StudWin", &PokerMemory::RecordA5StudWinWithoutShowdownSeen, Family::FiveStud, Count::WinsWithoutShowdown},
    {"5StudShowdown", &PokerMemory::RecordA5StudShowdownSeen, Family::FiveStud, Count::ShowdownsSeen},
    {"7StudHiLoHand", &PokerMemory::RecordA7StudHiLoHandSeen, Family::SevenStudHiLo, Count::HandsSeen},
    {"7StudHiLoWin", &PokerMemory::RecordA7StudHiLoWinWithoutShowdownSeen, Family::SevenStudHiLo,
     Count::WinsWithoutShowdown},
    {"7StudHiLoShowdown", &PokerMemory::RecordA7StudHiLoShowdownSeen, Family::SevenStudHiLo, Count::ShowdownsSeen},
    {"DrawHand", &PokerMemory::RecordADrawHandSeen, Family::Draw, Count::HandsSeen},
    {"DrawWin", &PokerMemory::RecordADrawWinWithoutShowdownSeen, Family::Draw, Count::WinsWithoutShowdown},
    {"DrawShowdown", &PokerMemory::RecordADrawShowdownSeen, Family::Draw, Count::ShowdownsSeen},
    {"LowballHand", &PokerMemory::RecordALowballHandSeen, Family::Lowball, Count::HandsSeen},
    {"LowballWin", &PokerMemory::RecordALowballWinWithoutShowdownSeen, Family::Lowball, Count::WinsWithoutShowdown},
    {"LowballShowdown", &PokerMemory::RecordALowballShowdownSeen, Family::Lowball, Count::ShowdownsSeen},
    {"CincinnatiHand", &PokerMemory::RecordACincinnatiHandSeen, Family::Cincinnati, Count::HandsSeen},
    {"CincinnatiWin", &PokerMemory::RecordACincinnatiWinWithoutShowdownSeen, Family::Cincinnati,
     Count::WinsWithoutShowdown},
    {"CincinnatiShowdown", &PokerMemory::RecordACincinnatiShowdownSeen, Family::Cincinnati, Count::ShowdownsSeen},
    {"CrissCrossHand", &PokerMemory::RecordACrissCrossHandSeen, Family::CrissCross, Count::HandsSeen},
    {"CrissCrossWin", &PokerMemory::RecordACrissCrossWinWithoutShowdownSeen, Family::CrissCross,
     Count::WinsWithoutShowdown},
    {"CrissCrossShowdown", &PokerMemory::RecordACrissCrossShowdownSeen, Family::CrissCross, Count::ShowdownsSeen},
    {"PassTheTrashHand", &PokerMemory::RecordAPassTheTrashHandSeen, Family::PassTheTrash, Count::HandsSeen},
    {"PassTheTrashWin", &PokerMemory::RecordAPassTheTrashWinWithoutShowdownSeen, Family::PassTheTrash,
     Count::WinsWithoutShowdown},
    {"PassTheTrashShowdown", &PokerMemory::RecordAPassTheTrashShowdownSeen, Family::PassTheTrash, Count::ShowdownsSeen},
};

// Each record lands in its own block and count only, at the player count
// and its neighbours within the table: N = 8 and the tournament's 7.
TEST(PokerMemoryTest, EachRecorderCountsItsOwnCellAndTheNeighbouringPlayerCounts) {
    struct Case {
        short table, players;
        std::array<int, 7> expected;  // at player counts 2 to 8
    };
    // A record at N players fills N - 1, N and N + 1, cut off below 2 and above the table size. At
    // a table of seven, six players fill 5, 6 and 7, while seven players fill only 6 and 7, since
    // 8 is past the table.
    const Case cases[] = {
        {8, 8, {0, 0, 0, 0, 0, 1, 1}}, {8, 2, {1, 1, 0, 0, 0, 0, 0}}, {8, 5, {0, 0, 1, 1, 1, 0, 0}},
        {7, 7, {0, 0, 0, 0, 1, 1, 0}}, {7, 2, {1, 1, 0, 0, 0, 0, 0}}, {7, 6, {0, 0, 0, 1, 1, 1, 0}},
    };
    for (const RecorderCase& r : kRecorders)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.name) + " table " + std::to_string(c.table) + " players " +
                         std::to_string(c.players));
            // A new memory for each case, so every count starts at zero and the total below comes
            // from the single record.
            PokerMemory m(c.table);
            (m.*r.record)(3, c.players);
            EXPECT_EQ(Row(m, r.family, r.count, 3), c.expected);
            // The row check sees only the cells that should change. Counting the whole memory
            // catches a stray write: eight players at a table of eight must add exactly 2, five
            // players exactly 3.
            int total = 0;
            for (int v : Snapshot(m)) total += v;
            int expectedTotal = 0;
            for (int v : c.expected) expectedTotal += v;
            EXPECT_EQ(total, expectedTotal) << "a record reached another block, count or seat";
        }
}

// Eight players at a table of eight reach counts 7 and 8. The same record must appear in the
// family's total and under class 4 alone, so both views are read for all six classes.
TEST(PokerMemoryTest, TexasShowdownsCountTheShownClassAtTheSameCounts) {
    PokerMemory m(8);
    m.RecordATexasHoldemShowdownSeen(6, 4, 8);
    EXPECT_EQ(Row(m, Family::TexasHoldem, Count::ShowdownsSeen, 6), (std::array<int, 7>{0, 0, 0, 0, 0, 1, 1}));
    for (short n = 2; n <= 8; ++n)
        for (short k = 1; k <= 6; ++k)
            EXPECT_EQ(m.GetTxShowdownsByHandStrength(6, k, n), k == 4 && n >= 7 ? 1 : 0) << k << " " << n;
}

// Records 13 more than the limit, at five players, so 4, 5 and 6 all reach it together. No
// showdown is recorded, so nothing halves the counts on the way up.
TEST(PokerMemoryTest, CountsStopAt12287) {
    PokerMemory m(8);
    for (int i = 0; i < 12300; ++i) m.RecordATexasHoldemHandSeen(0, 5);
    EXPECT_EQ(Row(m, Family::TexasHoldem, Count::HandsSeen, 0), (std::array<int, 7>{0, 0, 12287, 12287, 12287, 0, 0}));
    // One more record at the limit must leave the count where it is, neither wrapping round nor
    // starting again.
    m.RecordATexasHoldemHandSeen(0, 5);
    EXPECT_EQ(m.GetCount(Family::TexasHoldem, Count::HandsSeen, 0, 5), 12287);
}

// The 80th showdown at a player count halves everything known of the seat there.
TEST(PokerMemoryTest, TheEightiethShowdownHalvesTheSeatsCounts) {
    // The first three totals are odd so that the direction of rounding shows: 201 gives 100, 51
    // gives 25 and 33 gives 16, each rounded down. The 79 showdowns stop one short of the halving.
    PokerMemory m(8);
    for (int i = 0; i < 201; ++i) m.RecordATexasHoldemHandSeen(2, 2);
    for (int i = 0; i < 51; ++i) m.RecordATexasHoldemFlopSeen(2, 2);
    for (int i = 0; i < 33; ++i) m.RecordATexasHoldemWinWithoutShowdownSeen(2, 2);
    for (int i = 0; i < 79; ++i) m.RecordATexasHoldemShowdownSeen(2, 1 + i % 2, 2);
    EXPECT_EQ(m.GetCount(Family::TexasHoldem, Count::ShowdownsSeen, 2, 2), 79);

    // The showdown is added first and the halving follows. The total of 40 would come out the same
    // in either order, but class 5 goes from 1 to 0 below, where adding it afterwards would leave
    // 1.
    m.RecordATexasHoldemShowdownSeen(2, 5, 2);
    EXPECT_EQ(m.GetCount(Family::TexasHoldem, Count::ShowdownsSeen, 2, 2), 40);
    EXPECT_EQ(m.GetCount(Family::TexasHoldem, Count::HandsSeen, 2, 2), 100);
    EXPECT_EQ(m.GetCount(Family::TexasHoldem, Count::FlopsSeen, 2, 2), 25);
    EXPECT_EQ(m.GetCount(Family::TexasHoldem, Count::WinsWithoutShowdown, 2, 2), 16);
    // Class 1 had 40 of the 79, class 2 39, class 5 the last one.
    EXPECT_EQ(m.GetTxShowdownsByHandStrength(2, 1, 2), 20);
    // After the halving the classes add up to 20 + 19 + 0 = 39 while ShowdownsSeen says 40. Each
    // is rounded down by itself, so the total cannot be taken as the sum of the classes.
    EXPECT_EQ(m.GetTxShowdownsByHandStrength(2, 2, 2), 19);
    EXPECT_EQ(m.GetTxShowdownsByHandStrength(2, 5, 2), 0);
    // Other seats and families are left alone.
    EXPECT_EQ(m.GetCount(Family::TexasHoldem, Count::HandsSeen, 1, 2), 0);
    EXPECT_EQ(m.GetCount(Family::OmahaHoldem, Count::HandsSeen, 2, 2), 0);

    // The same rule in a family that keeps no hand classes. All 201 hands are in before the 80th
    // showdown, so they are halved once, to 100.
    PokerMemory stud(8);
    for (int i = 0; i < 201; ++i) stud.RecordA7StudHandSeen(4, 3);
    for (int i = 0; i < 80; ++i) stud.RecordA7StudShowdownSeen(4, 3);
    EXPECT_EQ(stud.GetCount(Family::SevenStud, Count::ShowdownsSeen, 4, 3), 40);
    EXPECT_EQ(stud.GetCount(Family::SevenStud, Count::HandsSeen, 4, 3), 100);
}

TEST(PokerMemoryTest, NeighbouringPlayerCountsHalveOnTheirOwn) {
    PokerMemory m(8);
    for (int i = 0; i < 100; ++i) m.RecordAnOmahaHoldemHandSeen(1, 5);     // 100 at 4, 5 and 6
    // Count 4 is a neighbour of both 3 and 5, so this one record puts it a showdown ahead of 5 and
    // 6.
    m.RecordAnOmahaHoldemShowdownSeen(1, 3);                               // 1 at 2, 3 and 4
    for (int i = 0; i < 78; ++i) m.RecordAnOmahaHoldemShowdownSeen(1, 5);  // 4: 79, 5 and 6: 78
    m.RecordAnOmahaHoldemShowdownSeen(1, 5);                               // only 4 reaches 80
    EXPECT_EQ(Row(m, Family::OmahaHoldem, Count::ShowdownsSeen, 1), (std::array<int, 7>{1, 1, 40, 79, 79, 0, 0}));
    // Hands are halved only at the player count whose showdowns reached 80: 100 becomes 50 at 4,
    // while 5 and 6 keep their 100.
    EXPECT_EQ(Row(m, Family::OmahaHoldem, Count::HandsSeen, 1), (std::array<int, 7>{0, 0, 50, 100, 100, 0, 0}));
}

TEST(PokerMemoryTest, ClearEmptiesOneFamilyOfOneSeat) {
    PokerMemory m(8);
    for (short s : {2, 3}) {
        m.RecordATexasHoldemHandSeen(s, 4);
        m.RecordATexasHoldemShowdownSeen(s, 3, 4);
        m.RecordAnOmahaHoldemHandSeen(s, 4);
    }
    // Clearing a family must empty the class counts along with the showdown total, or later
    // estimates would mix old classes with a new total. The seat's Omaha block and the other seat
    // stay as they were.
    m.ClearTexasHoldemStats(2);
    EXPECT_EQ(Row(m, Family::TexasHoldem, Count::HandsSeen, 2), (std::array<int, 7>{}));
    EXPECT_EQ(Row(m, Family::TexasHoldem, Count::ShowdownsSeen, 2), (std::array<int, 7>{}));
    EXPECT_EQ(m.GetTxShowdownsByHandStrength(2, 3, 4), 0);
    EXPECT_EQ(m.GetCount(Family::OmahaHoldem, Count::HandsSeen, 2, 4), 1);
    EXPECT_EQ(m.GetCount(Family::TexasHoldem, Count::HandsSeen, 3, 4), 1);
    EXPECT_EQ(m.GetTxShowdownsByHandStrength(3, 3, 4), 1);
    // Seat 3 still holds Texas and Omaha counts here, so this shows that the clear covers more
    // than one family, class counts included.
    m.ClearAllStats(3);
    EXPECT_EQ(m.GetCount(Family::OmahaHoldem, Count::HandsSeen, 3, 4), 0);
    EXPECT_EQ(m.GetTxShowdownsByHandStrength(3, 3, 4), 0);
}

// Strategy 1 expects 30% of Texas pots to go without a showdown and counts
// that as 25 hands seen (12 in a tournament).
TEST(PokerMemoryTest, NoShowdownRatioBlendsTheOwnExpectationWithWhatWasSeen) {
    const PokerPersonality own = Strategy(1);
    PokerMemory m(8);
    for (int i = 0; i < 50; ++i) m.RecordATexasHoldemHandSeen(3, 5);
    for (int i = 0; i < 20; ++i) m.RecordATexasHoldemWinWithoutShowdownSeen(3, 5);
    EXPECT_EQ(m.GetCount(Family::TexasHoldem, Count::HandsSeen, 3, 5), 50);
    // The prior is the seat's share of the expected pots, 0.30 / 5 = 0.06. Counted as 25 hands it
    // gives (0.06 * 25 + 20) / (50 + 25) = 21.5 / 75 = 0.2867. In a tournament it counts as 12
    // hands, so (0.72 + 20) / 62 = 0.3342, closer to the 0.4 actually seen.
    EXPECT_NEAR(m.GetTxWinWithoutShowdownRatio(own, 3, 5, false), 0.2867, 5e-5);
    EXPECT_NEAR(m.GetTxWinWithoutShowdownRatio(own, 3, 5, true), 0.3342, 5e-5);
}

// Each family's ratio reads its own block and its own profile.
TEST(PokerMemoryTest, EachFamilysRatioReadsItsOwnCountsAndProfile) {
    using Ratio = double (PokerMemory::*)(const PokerPersonality&, short, short, bool) const;
    struct Case {
        const char* name;
        Recorder hand, win;
        Ratio ratio;
        // The profiles have their own family enum, separate from the one that picks a block of
        // counts, so each row names the profile its ratio has to read.
        PokerVariantFamily profile;
    };
    const Case cases[] = {
        {"Tx", &PokerMemory::RecordATexasHoldemHandSeen, &PokerMemory::RecordATexasHoldemWinWithoutShowdownSeen,
         &PokerMemory::GetTxWinWithoutShowdownRatio, PokerVariantFamily::Tx},
        {"Om", &PokerMemory::RecordAnOmahaHoldemHandSeen, &PokerMemory::RecordAnOmahaHoldemWinWithoutShowdownSeen,
         &PokerMemory::GetOmWinWithoutShowdownRatio, PokerVariantFamily::Om},
        {"OmHiLo", &PokerMemory::RecordAnOmahaHoldemHiLoHandSeen,
         &PokerMemory::RecordAnOmahaHoldemHiLoWinWithoutShowdownSeen, &PokerMemory::GetOmHiLoWinWithoutShowdownRatio,
         PokerVariantFamily::OmHiLo},
        {"7Stud", &PokerMemory::RecordA7StudHandSeen, &PokerMemory::RecordA7StudWinWithoutShowdownSeen,
         &PokerMemory::Get7StudWinWithoutShowdownRatio, PokerVariantFamily::SevenStud},
        {"5Stud", &PokerMemory::RecordA5StudHandSeen, &PokerMemory::RecordA5StudWinWithoutShowdownSeen,
         &PokerMemory::Get5StudWinWithoutShowdownRatio, PokerVariantFamily::FiveStud},
        {"7StudHiLo", &PokerMemory::RecordA7StudHiLoHandSeen, &PokerMemory::RecordA7StudHiLoWinWithoutShowdownSeen,
         &PokerMemory::Get7StudHiLoWinWithoutShowdownRatio, PokerVariantFamily::SevenStudHiLo},
        {"Draw", &PokerMemory::RecordADrawHandSeen, &PokerMemory::RecordADrawWinWithoutShowdownSeen,
         &PokerMemory::GetDrawWinWithoutShowdownRatio, PokerVariantFamily::Draw},
        {"Lowball", &PokerMemory::RecordALowballHandSeen, &PokerMemory::RecordALowballWinWithoutShowdownSeen,
         &PokerMemory::GetLowballWinWithoutShowdownRatio, PokerVariantFamily::Lowball},
        {"Cincinnati", &PokerMemory::RecordACincinnatiHandSeen, &PokerMemory::RecordACincinnatiWinWithoutShowdownSeen,
         &PokerMemory::GetCincinnatiWinWithoutShowdownRatio, PokerVariantFamily::Cincinnati},
        {"CrissCross", &PokerMemory::RecordACrissCrossHandSeen, &PokerMemory::RecordACrissCrossWinWithoutShowdownSeen,
         &PokerMemory::GetCrissCrossWinWithoutShowdownRatio, PokerVariantFamily::CrissCross},
    };
    const PokerPersonality own = Strategy(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PokerVariantStrategyInfo& info = own.GetVariantStrategyInfo(c.profile);
        const double percent = info.Get(PokerStrategyField::NoShowdownWinPercent);
        const int weight = info.Get(PokerStrategyField::NoShowdownWinMemoryWeight);
        ASSERT_GT(percent, 0);
        // A weight of 1 would halve to 0 and take the prior out of the tournament formula, so the
        // check below would no longer show that the prior is used.
        ASSERT_GT(weight, 1);
        // Only this family's recorders are run on the new memory. A ratio that read another
        // family's block would find no hands and answer the bare prior.
        PokerMemory m(7);
        for (int i = 0; i < 30; ++i) (m.*c.hand)(2, 4);
        for (int i = 0; i < 9; ++i) (m.*c.win)(2, 4);
        // The profile's percentage is for the whole table. Dividing by 100 and by the four players
        // gives one seat's share.
        const double prior = percent / 100 / 4;
        EXPECT_DOUBLE_EQ((m.*c.ratio)(own, 2, 4, false), (prior * weight + 9) / (30 + weight));
        // The halved weight is a whole number, rounded down, and it must be the same in both
        // places. An odd weight such as 25 counts as 12, not 12.5.
        EXPECT_DOUBLE_EQ((m.*c.ratio)(own, 2, 4, true), (prior * (weight / 2) + 9) / (30 + weight / 2));
        // Another seat, and another family's block, have seen nothing.
        EXPECT_DOUBLE_EQ((m.*c.ratio)(own, 1, 4, false), prior);
    }
}

TEST(PokerMemoryTest, AnUnseenSeatGetsThePriorInAndOutOfTournaments) {
    const PokerPersonality own = Strategy(1);
    PokerMemory m(8);
    m.RecordATexasHoldemWinWithoutShowdownSeen(5, 3);  // wins without a hand seen at 6 do not count
    for (short n = 2; n <= 8; ++n)
        for (bool tournament : {false, true})
            EXPECT_DOUBLE_EQ(m.GetTxWinWithoutShowdownRatio(own, 0, n, tournament), 0.30 / n) << n;
    // The win recorded at three players reaches only counts 2 to 4, so seat 5 has nothing at six
    // players and the prior of 0.05 stands.
    EXPECT_DOUBLE_EQ(m.GetTxWinWithoutShowdownRatio(own, 5, 6, false), 0.30 / 6);
}

// The observer's own use of each class, plus its bias, weighted by the
// class's share of the 1,326 starting hands.
double OwnPrior(const PokerPersonality& own, short k, short n) {
    // Starting hands in each class, class 1 first, adding up to 1,326. Classes count from 1, hence
    // the k - 1 below.
    static constexpr double kShare[] = {312, 372, 214, 238, 124, 66};
    const PokerVariantStrategyInfo& tx = own.GetVariantStrategyInfo(PokerVariantFamily::Tx);
    const int bias = tx.Get(PokerStrategyField::ExpectedUseBias);
    double all = 0;
    // The bias is added to every class before weighting, in the total as well as in the single
    // class, so the six results sum to 1. A profile whose total is zero would divide by zero here,
    // so the test with an empty personality compares against a literal 0.
    for (int j = 0; j < 6; ++j) all += (tx.OwnUse[j][n - 2] + bias) * kShare[j];
    return (tx.OwnUse[k - 1][n - 2] + bias) * kShare[k - 1] / all;
}

TEST(PokerMemoryTest, ExpectedUseIsTheOwnPriorUntilShowdownsAreSeen) {
    for (int strategy : {1, 2, 4, 5, 6, 7, 9, 10}) {
        const PokerPersonality own = Strategy(strategy);
        PokerMemory m(8);
        for (short n = 2; n <= 8; ++n) {
            double sum = 0;
            for (short k = 1; k <= 6; ++k) {
                const double e = m.GetTxExpectedUse(own, 4, k, n);
                EXPECT_NEAR(e, OwnPrior(own, k, n), 1e-12) << strategy << " " << k << " " << n;
                sum += e;
            }
            // Each class's estimate is a share of the same total, so the six must add up to 1 at
            // every player count.
            EXPECT_NEAR(sum, 1.0, 1e-12) << strategy << " " << n;
        }
    }
}

TEST(PokerMemoryTest, ExpectedUseApproachesTheShownShareAndNeverExceedsOne) {
    const PokerPersonality own = Strategy(5);  // the heaviest showdown weight, 30
    PokerMemory m(8);
    // Seat 1 shows down class 2 three times in four at six players.
    for (int i = 0; i < 60; ++i) m.RecordATexasHoldemShowdownSeen(1, i % 4 == 3 ? 6 : 2, 6);
    const double prior = OwnPrior(own, 2, 6);
    // Showdowns seen, measured in units of the prior's weight: 60 against 30 gives 2. The estimate
    // is then (0.75 * 2 + prior) / 3, so what was shown counts twice as much as the prior. Sixty
    // stays below the halving at 80.
    const double r = 60.0 / 30;
    EXPECT_NEAR(m.GetTxExpectedUse(own, 1, 2, 6), (0.75 * r + prior) / (r + 1), 1e-12);

    // A light prior (strategy 7 counts it as 7 showdowns) and 79 showdowns,
    // the most a seat keeps: the estimate lies within a tenth of the way
    // from the shown share back to the prior.
    const PokerPersonality light = Strategy(7);
    PokerMemory many(8);
    int shownAsTwo = 0;
    for (int i = 0; i < 79; ++i) {
        const short k = i % 4 == 3 ? 6 : 2;
        shownAsTwo += k == 2;
        many.RecordATexasHoldemShowdownSeen(1, k, 6);
    }
    // Every fourth showdown is class 6, 19 of the 79, which leaves 60 for class 2 and a share of
    // about 0.76. With the prior counted as 7, the estimate keeps 7 / 86 of the distance to the
    // prior, about 0.08 and so under a tenth.
    const double shown = shownAsTwo / 79.0;
    const double lightPrior = OwnPrior(light, 2, 6);
    const double e = many.GetTxExpectedUse(light, 1, 2, 6);
    EXPECT_LT(std::abs(e - shown), std::abs(lightPrior - shown) / 10);
    EXPECT_GT(std::abs(lightPrior - shown), 0.2);  // the prior really was elsewhere

    // Only ever the best class shown: the estimate of that class rises above
    // the prior, and no class's estimate leaves 0 to 1.
    for (int strategy : {1, 2, 4, 5, 6, 7, 9, 10}) {
        const PokerPersonality p = Strategy(strategy);
        PokerMemory all(8);
        // The total is halved at the 80th showdown and after every 40 more, ending at 60. Checking
        // after each record covers the moments just after a halving, when a class count that ran
        // ahead of its total would push the estimate above 1.
        for (int i = 0; i < 300; ++i) {
            all.RecordATexasHoldemShowdownSeen(0, 6, 3);
            for (short k = 1; k <= 6; ++k) {
                const double use = all.GetTxExpectedUse(p, 0, k, 3);
                EXPECT_GE(use, 0.0);
                EXPECT_LE(use, 1.0) << strategy << " class " << k;
            }
        }
        EXPECT_GT(all.GetTxExpectedUse(p, 0, 6, 3), OwnPrior(p, 6, 3) + 0.3) << strategy;
    }
}

// Out-of-range calls are reported; records and clears change nothing; the
// estimates answer the prior for a bad seat and 0 for anything else.
TEST(PokerMemoryTest, OutOfRangeCallsAreReportedAndChangeNothing) {
    const PokerPersonality own = Strategy(1);
    PokerMemory m(7);
    // Gives every valid seat something to lose, so a stray clear or halving would show in the
    // snapshot. Only showdowns are recorded, so the no-showdown ratios below still answer the bare
    // prior.
    for (short s = 0; s < 7; ++s) m.RecordATexasHoldemShowdownSeen(s, 2, 4);
    const std::vector<int> before = Snapshot(m);
    struct Case {
        short seat, strength, players;
        const char* report;
    };
    const Case cases[] = {
        {-1, 2, 4, "shSeat>=0"},
        {7, 2, 4, "shSeat<pokerGame->GetNumberOfPlayersAtTable()"},
        {8, 2, 4, "shSeat<pokerGame->GetNumberOfPlayersAtTable()"},
        {3, 2, 1, "shPlayerCount>=2"},
        {3, 2, 8, "shPlayerCount<=pokerGame->GetNumberOfPlayersAtTable()"},
        {3, 0, 4, "shHandStrength>0"},
        {3, 7, 4, "shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seat) + " " + std::to_string(c.strength) + " " + std::to_string(c.players));
        // Made anew for each case, so a report found below belongs to this case and not to an
        // earlier one.
        AssertLog log;
        m.RecordATexasHoldemShowdownSeen(c.seat, c.strength, c.players);
        EXPECT_TRUE(log.Contains(c.report));
        // The recorders in the table take no hand class. In the two cases where only the class is
        // bad, they would be valid calls and would change the counts.
        if (c.strength >= 1 && c.strength <= 6)
            for (const RecorderCase& r : kRecorders) (m.*r.record)(c.seat, c.players);
        // Only a seat outside the table may be cleared here, since clearing a valid one would
        // really empty it and break the comparison.
        if (c.seat < 0 || c.seat >= 7) m.ClearAllStats(c.seat);
        EXPECT_EQ(Snapshot(m), before);

        const bool badCount = c.players < 2 || c.players > 7;
        const bool badClass = c.strength < 1 || c.strength > 6;
        const double ratio = m.GetTxWinWithoutShowdownRatio(own, c.seat, c.players, false);
        // The ratio takes no hand class, so a bad class still gets the prior, 0.30 / 4 = 0.075.
        EXPECT_DOUBLE_EQ(ratio, badCount ? 0.0 : 0.30 / c.players);
        const double use = m.GetTxExpectedUse(own, c.seat, c.strength, c.players);
        // OwnPrior is called only when class and player count are in range. It indexes its arrays
        // with k - 1 and n - 2 unchecked, so class 0 or a single player would read before their
        // start.
        EXPECT_DOUBLE_EQ(use, badCount || badClass ? 0.0 : OwnPrior(own, c.strength, c.players));
    }
}

// A profile that plays nothing has no share to give; one that puts no weight
// on its prior leaves what was seen.
TEST(PokerMemoryTest, ZeroTotalsGiveZeroNotNaN) {
    const PokerPersonality empty{};
    PokerMemory m(8);
    for (int i = 0; i < 10; ++i) m.RecordATexasHoldemHandSeen(2, 4);
    for (int i = 0; i < 4; ++i) m.RecordATexasHoldemWinWithoutShowdownSeen(2, 4);
    m.RecordATexasHoldemShowdownSeen(2, 3, 4);
    AssertLog log;
    // Zero use in every class leaves nothing to divide by. The call reports it and answers 0, even
    // though a showdown of this very class has been seen.
    EXPECT_DOUBLE_EQ(m.GetTxExpectedUse(empty, 2, 3, 4), 0.0);
    EXPECT_TRUE(log.Contains("dblAllHandsExpectedUse>0.0"));
    // With no weight on the prior, only what was seen remains: 4 wins in 10 hands, in and out of
    // tournaments.
    EXPECT_DOUBLE_EQ(m.GetTxWinWithoutShowdownRatio(empty, 2, 4, false), 0.4);
    EXPECT_DOUBLE_EQ(m.GetTxWinWithoutShowdownRatio(empty, 2, 4, true), 0.4);
    // The hands recorded at four players reach only 3 to 5. At seven there are neither hands nor
    // weight, and the 0 / 0 must come out as 0.
    EXPECT_DOUBLE_EQ(m.GetTxWinWithoutShowdownRatio(empty, 2, 7, false), 0.0);
}

TEST(PokerMemoryTest, ABadTableSizeIsReportedAndTakenAsAFullTable) {
    for (short size : {0, 1, 9, -3}) {
        AssertLog log;
        PokerMemory m(size);
        EXPECT_FALSE(log.Lines().empty()) << size;
        EXPECT_EQ(m.GetSeatsAtTable(), 8) << size;
        // The last seat at the highest player count is stored only if the memory really works as a
        // table of eight, not merely reports that size.
        m.RecordADrawHandSeen(7, 8);
        EXPECT_EQ(m.GetCount(Family::Draw, Count::HandsSeen, 7, 8), 1) << size;
    }
}

}  // namespace
