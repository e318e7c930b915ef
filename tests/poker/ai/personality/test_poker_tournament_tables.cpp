// The poker tournaments' constant tables: schedules, prizes, fees, the
// opponents and their play parameters, and the lookups' answers to numbers
// outside the tables.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "PokerTestSupport.h"
#include "platform/resources/StringManager.h"
#include "poker/ai/personality/PokerTournamentTables.h"

namespace {

using pokertest::AssertLog;

// The program's own string tables, parsed into the process's string manager
// as the program reads them.
void LoadProgramStrings() {
    // A static initialiser runs once per process, so each test that needs the strings can call
    // this in any order or on its own.
    static const bool loaded = [] {
        const auto folder = std::filesystem::path(CASINO_SOURCE_DIR) / "assets" / "strings";
        // Static, so the bytes stay valid for the rest of the process even if the string manager
        // keeps pointers into them.
        static std::string texts[2];
        const char* const tables[2] = {"3205000.txt", "3504001.txt"};  // poker; the characters' names
        for (int i = 0; i < 2; ++i) {
            // Binary mode keeps the bytes and line endings exactly as they are on disk.
            std::ifstream in(folder / tables[i], std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            texts[i] = s.str();
            // A file that cannot be opened leaves an empty text and is reported here by name. An
            // ASSERT would not compile in a lambda that returns a value.
            EXPECT_FALSE(texts[i].empty()) << tables[i];
            StringMan().LoadStringsFromText(reinterpret_cast<const unsigned char*>(texts[i].data()), texts[i].size());
        }
        return true;
    }();
    (void)loaded;
}

// Lists the fields in the column order of pokerTournamentStrategyParams, so that a whole row can
// be compared at once.
std::array<int32_t, 8> Fields(const PokerTournamentStrategyInfo& info) {
    return {info.PreFlopCallThreshold, info.CallThreshold, info.CallPercentage, info.FeelingLuckyThreshold,
            info.RaiseThreshold,       info.BluffThreshold, info.RaiseStrength,  info.BluffStrength};
}

// Fills all eight fields with 77, so that a field the lookup fails to write cannot pass for a
// correct zero.
PokerTournamentStrategyInfo Junk() {
    PokerTournamentStrategyInfo info;
    info.PreFlopCallThreshold = info.CallThreshold = info.CallPercentage = info.FeelingLuckyThreshold = 77;
    info.RaiseThreshold = info.BluffThreshold = info.RaiseStrength = info.BluffStrength = 77;
    return info;
}

constexpr std::array<int32_t, 8> kZeros{};

// The start and rise arrays are indexed by round - 1.
struct ScheduleCase {
    int buyInLevel;
    int32_t fee;
    int32_t start[3];
    int32_t rise[3];
};

// Each level is level 0 multiplied by 5, 10, 25 or 50. At level 3, for example, the fee is 25 *
// 1000 = 25000 and the first round starts at 25 * 5 = 125.
const ScheduleCase kSchedules[] = {
    {0, 1000, {5, 20, 100}, {5, 10, 100}},
    {1, 5000, {25, 100, 500}, {25, 50, 500}},
    {2, 10000, {50, 200, 1000}, {50, 100, 1000}},
    {3, 25000, {125, 500, 2500}, {125, 250, 2500}},
    {4, 50000, {250, 1000, 5000}, {250, 500, 5000}},
};

TEST(PokerTournamentTables, EveryTournamentPlaysTheSameScheduleAtEachBuyIn) {
    const int32_t hands[3] = {14, 28, 1000};
    const int32_t marks[3] = {1, 2, 0};
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t)
        for (const ScheduleCase& c : kSchedules)
            for (int round = 1; round <= 3; ++round) {
                // Rounds count from 1, while tournaments and buy-in levels count from 0.
                const PokerTournamentRound r = PokerTournament_GetRound(t, c.buyInLevel, round);
                SCOPED_TRACE(testing::Message() << "tournament " << t << " level " << c.buyInLevel << " round " << round);
                EXPECT_EQ(r.hands, hands[round - 1]);
                EXPECT_EQ(r.startingMinimumBet, c.start[round - 1]);
                EXPECT_EQ(r.rise, c.rise[round - 1]);
                EXPECT_EQ(r.roundMark, marks[round - 1]);
            }
}

TEST(PokerTournamentTables, PrizesAreThirtyTenFiveAndOneTimesTheFee) {
    // Places four to seven get their fee back. At level 2, with a fee of 10000, the prizes are
    // 300000, 100000, 50000 and then four times 10000.
    const int32_t multiples[7] = {30, 10, 5, 1, 1, 1, 1};
    for (const ScheduleCase& c : kSchedules) {
        EXPECT_EQ(PokerTournament_GetEntryFee(c.buyInLevel), c.fee);
        for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
            // The lookup writes seven places, so a caller's buffer must hold at least that many.
            int prizes[7] = {};
            PokerTournament_GetPrizeAmounts(t, c.buyInLevel, prizes);
            for (int place = 0; place < 7; ++place)
                EXPECT_EQ(prizes[place], multiples[place] * c.fee)
                    << "tournament " << t << " level " << c.buyInLevel << " place " << place + 1;
        }
    }
}

TEST(PokerTournamentTables, TournamentNames) {
    // The position is the tournament's number, which also selects its row in the strategy table;
    // number 4 is the triple crown.
    const char* const names[8] = {"Texas Hold'em", "7 Card Stud Hi-Lo", "Omaha Hold'em Hi-Lo", "5 Card Lowball",
                                  "triple crown",  "5 Card Draw",       "Omaha Hold'em",       "7 Card Stud"};
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) EXPECT_STREQ(PokerTournament_GetName(t), names[t]);
}

TEST(PokerTournamentTables, CharactersShowShadowFiguresThenTheRegulars) {
    const int32_t levels[POKERTOURN_NUM_CHARACTERS] = {1, 3, 2, 2, 2, 2, 2, 3, 2, 2, 3, 2,  // rows 0-11
                                                       3, 1, 3, 1, 2, 1, 3, 2, 3, 2, 2,     // rows 12-22
                                                       2, 2, 1, 1, 2, 1, 1, 2, 2, 2};       // regulars
    for (int row = 0; row < POKERTOURN_NUM_CHARACTERS; ++row) {
        const PokerTournamentCharacter c = PokerTournament_GetCharacter(row);
        // Rows 0 to 22 have ids 2 to 24 and the regulars in rows 23 to 32 have ids 19 to 28. Ids
        // 19 to 24 therefore occur in both groups, and an id alone does not identify a row.
        const int32_t id = row < POKERTOURN_NUM_TOURNAMENT_ONLY_CHARACTERS ? row + 2 : row - 23 + 19;
        EXPECT_EQ(c.id, id) << "row " << row;
        EXPECT_EQ(c.level, levels[row]) << "row " << row;
    }
}

// Each row's name key has a text, and no two opponents share a name.
TEST(PokerTournamentTables, EveryCharacterHasANameOfItsOwn) {
    LoadProgramStrings();
    std::set<std::string> names;
    for (int row = 0; row < POKERTOURN_NUM_CHARACTERS; ++row) {
        const char* text = StringMan().GetStringPtr(PokerTournamentCharacters[row].nameID);
        // Has to stop the test on null, because building a std::string from a null pointer below
        // is undefined.
        ASSERT_NE(text, nullptr) << PokerTournamentCharacters[row].nameID;
        EXPECT_STRNE(text, "");
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(text).second) << text << " twice";
    }
    // Rows 23 and 32 are the first and last regulars, which pins both ends of that group.
    EXPECT_STREQ(StringMan().GetStringPtr(PokerTournamentCharacters[23].nameID), "Vincent");
    EXPECT_STREQ(StringMan().GetStringPtr(PokerTournamentCharacters[32].nameID), "Eugenia");
}

TEST(PokerTournamentTables, LevelZeroAndTheTripleCrownHoldNoNumbers) {
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t)
        for (int level = 0; level < POKERTOURN_NUM_STRATEGY_LEVELS; ++level) {
            // Skips the rows that hold real numbers: levels 1 to 3 of the single games. Level 0 is
            // refused by the lookup, and the triple crown borrows the rows of other games, so
            // neither needs numbers of its own.
            if (level != 0 && t != POKERTOURN_TRIPLE_CROWN) continue;
            for (int field = 0; field < 8; ++field)
                EXPECT_EQ(pokerTournamentStrategyParams[t][level][field], 0)
                    << "tournament " << t << " level " << level << " field " << field;
        }
}

// Sums worked out apart from the table: a digit typed wrongly or
// a value in the wrong column or row changes at least one of them.
TEST(PokerTournamentTables, StrategyColumnsAndTournamentsAddUp) {
    // Both lists add up to 4806, as they must, since they sum the same cells by column and by
    // tournament. When a table value changes on purpose, one entry in each list changes with it.
    const int64_t columnSums[8] = {1985, 979, 42, 56, 425, 871, 187, 261};
    const int64_t tournamentSums[8] = {577, 678, 360, 1361, 0, 1026, 345, 459};
    int64_t columns[8] = {};
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
        int64_t total = 0;
        for (int level = 0; level < POKERTOURN_NUM_STRATEGY_LEVELS; ++level)
            for (int field = 0; field < 8; ++field) {
                columns[field] += pokerTournamentStrategyParams[t][level][field];
                total += pokerTournamentStrategyParams[t][level][field];
            }
        EXPECT_EQ(total, tournamentSums[t]) << "tournament " << t;
    }
    for (int field = 0; field < 8; ++field) EXPECT_EQ(columns[field], columnSums[field]) << "field " << field;
}

// The lookup fills the fields in the table's order.
TEST(PokerTournamentTables, StrategyInfoTakesTheRowInFieldOrder) {
    struct Case {
        int tournament, strategy;
        std::array<int32_t, 8> fields;
    };
    // The -12 in the third row shows that a threshold may be negative and must come through with
    // its sign.
    const Case cases[] = {
        {0, 3, {80, 120, 5, 8, 10, 75, 0, 31}},
        {3, 1, {165, 35, 0, 0, 22, 16, 2, 0}},
        {6, 2, {-12, 5, 1, 0, 31, 30, 26, 5}},
        {7, 3, {105, 101, 5, 8, 10, 80, 0, 32}},
    };
    for (const Case& c : cases) {
        for (int round = 0; round <= 3; ++round) {  // the round matters only to the triple crown
            // Filled with junk again for each round, so that a row left from the previous call
            // cannot pass.
            PokerTournamentStrategyInfo info = Junk();
            GetTournamentStrategyInfo(c.tournament, c.strategy, info, round);
            EXPECT_EQ(Fields(info), c.fields) << "tournament " << c.tournament << " strategy " << c.strategy;
        }
    }
}

TEST(PokerTournamentTables, TripleCrownPlaysEachRoundUnderItsGamesNumbers) {
    struct Case {
        int round;
        int sourceTournament;
    };
    // Rounds 1 to 3 borrow the numbers of Omaha Hi-Lo, 7 Card Stud and Texas Hold'em. Any other
    // round tried here falls back to Texas Hold'em instead of failing.
    const Case cases[] = {{1, POKERTOURN_OMAHA_HILO}, {2, POKERTOURN_7STUD}, {3, POKERTOURN_TEXAS_HOLDEM},
                          {0, POKERTOURN_TEXAS_HOLDEM}, {4, POKERTOURN_TEXAS_HOLDEM}, {-1, POKERTOURN_TEXAS_HOLDEM}};
    for (const Case& c : cases)
        for (int strategy = 1; strategy <= 3; ++strategy) {
            PokerTournamentStrategyInfo crown, source;
            GetTournamentStrategyInfo(POKERTOURN_TRIPLE_CROWN, strategy, crown, c.round);
            GetTournamentStrategyInfo(c.sourceTournament, strategy, source, c.round);
            EXPECT_EQ(Fields(crown), Fields(source)) << "round " << c.round << " strategy " << strategy;
            // The crown's own rows are all zeros, so equality alone would also hold if both
            // lookups came back empty.
            EXPECT_NE(Fields(crown), kZeros);
        }
}

TEST(PokerTournamentTables, PlacesReadFromTheStringTable) {
    LoadProgramStrings();
    const char* const places[7] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th"};
    // Catches assertions during the lookups; a valid place must log none.
    AssertLog log;
    for (int place = 1; place <= 7; ++place) EXPECT_STREQ(PokerTournament_GetPlacementString(place), places[place - 1]);
    EXPECT_TRUE(log.Lines().empty());
}

// Numbers outside the tables: an assertion and a zero answer, also over
// whatever the caller's buffers held before.
TEST(PokerTournamentTables, BadNumbersGiveZerosOrNothing) {
    struct StrategyCase {
        int tournament, strategy;
        const char* assertion;
    };
    // Tournaments run from 0 to 7 and strategies from 1 to 3. The last case shows that the triple
    // crown's strategy number is checked as well.
    const StrategyCase strategies[] = {
        {-1, 2, "(0<=tournament) && (tournament<POKERTOURN_NUM_TOURNAMENTS)"},
        {8, 2, "(0<=tournament) && (tournament<POKERTOURN_NUM_TOURNAMENTS)"},
        {0, 0, "(1<=strategy) && (strategy<=3)"},
        {0, 4, "(1<=strategy) && (strategy<=3)"},
        {4, -1, "(1<=strategy) && (strategy<=3)"},
    };
    for (const StrategyCase& c : strategies) {
        // A new log for each case, so that Contains cannot match an assertion from an earlier one.
        AssertLog log;
        PokerTournamentStrategyInfo info = Junk();
        GetTournamentStrategyInfo(c.tournament, c.strategy, info, 2);
        EXPECT_EQ(Fields(info), kZeros) << c.tournament << "/" << c.strategy;
        EXPECT_TRUE(log.Contains(c.assertion)) << c.tournament << "/" << c.strategy;
    }

    struct PrizeCase {
        int tournament, buyInLevel;
    };
    // One argument is bad in each case, just below or just above its range, and the other is
    // valid.
    for (const PrizeCase& c : {PrizeCase{-1, 0}, PrizeCase{8, 0}, PrizeCase{0, -1}, PrizeCase{0, 5}}) {
        AssertLog log;
        // The eighth element is a guard: the lookup must zero seven places and leave this 9 alone.
        int prizes[8] = {9, 9, 9, 9, 9, 9, 9, 9};
        PokerTournament_GetPrizeAmounts(c.tournament, c.buyInLevel, prizes);
        for (int place = 0; place < 7; ++place) EXPECT_EQ(prizes[place], 0) << c.tournament << "/" << c.buyInLevel;
        EXPECT_EQ(prizes[7], 9) << "past the seven places";
        // Counted before the round lookup below, which gets the same bad numbers and would add to
        // the log.
        EXPECT_EQ(log.Lines().size(), 1u);
        const PokerTournamentRound round = PokerTournament_GetRound(c.tournament, c.buyInLevel, 1);
        EXPECT_EQ(round.hands + round.startingMinimumBet + round.rise + round.roundMark, 0);
    }
    {
        AssertLog log;
        // Tournament and level are valid here, so the null buffer is the only cause of the single
        // assertion, and nothing may be written through it.
        PokerTournament_GetPrizeAmounts(0, 0, nullptr);
        EXPECT_EQ(log.Lines().size(), 1u);
    }

    // With the strings loaded, an empty answer below comes from the range check and not from a
    // missing text.
    LoadProgramStrings();
    for (int place : {-1, 0, 8, 100}) {
        AssertLog log;
        EXPECT_STREQ(PokerTournament_GetPlacementString(place), "") << place;
        EXPECT_TRUE(log.Contains("(1<=place) && (place<=7)")) << place;
    }

    AssertLog log;
    for (int round : {0, 4}) EXPECT_EQ(PokerTournament_GetRound(0, 0, round).hands, 0) << round;
    for (int level : {-1, 5}) EXPECT_EQ(PokerTournament_GetEntryFee(level), 0) << level;
    for (int t : {-1, 8}) EXPECT_STREQ(PokerTournament_GetName(t), "") << t;
    // Row 33 is one past the last character. The answer is a zeroed record whose name key is an
    // empty string rather than null, so it can still be used as text.
    for (int row : {-1, 33}) {
        const PokerTournamentCharacter c = PokerTournament_GetCharacter(row);
        EXPECT_EQ(c.id, 0);
        EXPECT_EQ(c.level, 0);
        EXPECT_STREQ(c.nameID, "");
    }
    // Four lookups with two bad numbers each, and one assertion per call, make eight.
    EXPECT_EQ(log.Lines().size(), 8u);
}

}  // namespace
