// The poker tournament history block: record layout read back by a decoder
// of the test's own, byte-exact round trips, the view's halves, statistics
// and clearing, and the soundness checks the file rules rest on.

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "poker/tournament/PokerTournamentHistory.h"

namespace tourneyhistorycodec {

// The test's own reading of the stored layout, offsets written out.
int32_t BE32(const std::vector<uint8_t>& b, size_t at) {
    // Each byte is widened to uint32_t before the shift. Left as a promoted int, a top byte of
    // 0x80 or more would be shifted into the sign bit.
    return static_cast<int32_t>(uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
                                uint32_t(b[at + 3]));
}
int16_t BE16(const std::vector<uint8_t>& b, size_t at) {
    // The cast back to int16_t restores the sign: bytes FF FD give 0xFFFD, which reads as -3.
    return static_cast<int16_t>(uint16_t(b[at]) << 8 | uint16_t(b[at + 1]));
}
void PutBE32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    // The high byte goes first: i = 0 shifts by 24, i = 3 by 0. There is no bounds check, so the
    // caller must make sure that at + 4 fits in the vector.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(uint32_t(v) >> (24 - 8 * i));
}

// A record with a distinct value in every field.
PokerTournamentDetails SampleRecord() {
    PokerTournamentDetails d;
    d.gameInProgress = 2;
    d.buyInLevel = 2;
    d.gameRules = 11;
    for (int i = 0; i < 5; ++i) d.trophies[i] = i & 1;
    d.minimumBet = 300;
    d.minimumRoseAtHand = 8;
    d.humanBank = 12345;
    d.currentRound = 2;
    d.roundEnded = 1;
    d.roundPrepared[0] = 1;
    d.roundPrepared[1] = 1;
    d.roundHand[0] = 14;
    d.roundHand[1] = 9;
    d.tournamentHand = 23;
    d.dealerSeat = 5;
    d.stakesMultiplier = -3;
    for (int s = 0; s < 7; ++s) {
        // Seat 0 gets -1 and the others 21 to 26, so the array carries a negative entry as well as
        // plain rows.
        d.seatCharacterRow[s] = s == 0 ? -1 : 20 + s;
        // Only the first two places are filled, with 6 and 5; the remaining five hold -1.
        d.winOrder[s] = s < 2 ? 6 - s : -1;
        std::snprintf(d.seats[s].name, sizeof d.seats[s].name, "Seat %d", s);
        // Banks run -1, 999, 1999 up to 5999, so a seat read at the wrong stride gives a visibly
        // wrong number.
        d.seats[s].bank = 1000 * s - 1;
        d.seats[s].playerType = s == 0 ? 2 : 1;
        d.seats[s].shellPlayer = s;
        d.seats[s].characterRow = 20 + s;
        d.seats[s].primaryStrategy = s % 8;
        d.seats[s].secondaryStrategy = 1 + s % 3;
    }
    d.humanOutAtHand = 14 + 9;  // round 2, hand 9
    d.gamesPlayed = 7;
    d.gamesWon = 3;
    d.handsWon = 40;
    d.handsPlayed = 100;
    d.prizeMoney = 450000;
    // The first value runs from -1 to 319 in steps of 10 and differs for each player, which ties
    // every entry to its own index.
    for (int i = 0; i < 33; ++i) d.aiPlayers[i] = {i * 10 - 1, i % 4, i & 1, i % 9 - 1, 1 + i % 3};
    return d;
}

TEST(PokerTournamentHistory, RecordFieldsLieAtTheirOffsets) {
    const PokerTournamentDetails d = SampleRecord();
    // The 0xEE fill exposes gaps: a word the encoder failed to write would read back as 0xEEEEEEEE
    // and not as the expected value, zeros included.
    std::vector<uint8_t> b(kPokerTournamentRecordSize, 0xEE);
    EncodePokerTournamentDetails(d, b.data());

    EXPECT_EQ(BE32(b, 0), 2);
    EXPECT_EQ(BE32(b, 4), 2);
    EXPECT_EQ(BE32(b, 8), 11);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(BE32(b, 12 + 4 * i), i & 1);
    EXPECT_EQ(BE32(b, 32), 300);
    EXPECT_EQ(BE32(b, 36), 8);
    // SampleRecord sets nothing for the words at 40 and 44, yet they must come out as 0 over the
    // fill, so the encoder has to write them too.
    EXPECT_EQ(BE32(b, 40), 0);
    EXPECT_EQ(BE32(b, 44), 0);
    EXPECT_EQ(BE32(b, 48), 12345);
    EXPECT_EQ(BE32(b, 52), 2);
    EXPECT_EQ(BE32(b, 56), 1);
    EXPECT_EQ(BE32(b, 60), 1);
    EXPECT_EQ(BE32(b, 64), 1);
    EXPECT_EQ(BE32(b, 68), 0);
    EXPECT_EQ(BE32(b, 72), 14);
    EXPECT_EQ(BE32(b, 76), 9);
    EXPECT_EQ(BE32(b, 84), 23);
    // Two 16-bit values share the four bytes at 88. The -3 in the second shows that the sign
    // survives the narrow width.
    EXPECT_EQ(BE16(b, 88), 5);
    EXPECT_EQ(BE16(b, 90), -3);
    EXPECT_EQ(BE32(b, 92), -1);
    // Entry 6 is the last of the seven, at 92 + 24 = 116, so the next array starts at 120.
    EXPECT_EQ(BE32(b, 92 + 4 * 6), 26);
    EXPECT_EQ(BE32(b, 120), 6);
    EXPECT_EQ(BE32(b, 124), 5);
    EXPECT_EQ(BE32(b, 128), -1);
    EXPECT_EQ(BE32(b, 148), 23);
    for (int s = 0; s < 7; ++s) {
        // A seat takes 124 bytes: 100 for the name, then six 4-byte words. Seven seats from 152
        // end at 1020, where the counts begin.
        const size_t at = 152 + 124 * s;
        char name[16];
        std::snprintf(name, sizeof name, "Seat %d", s);
        // The + 1 takes in the terminating zero, so the stored name must also end where it should.
        EXPECT_EQ(std::memcmp(&b[at], name, std::strlen(name) + 1), 0) << s;
        EXPECT_EQ(BE32(b, at + 100), 1000 * s - 1);
        EXPECT_EQ(BE32(b, at + 104), s == 0 ? 2 : 1);
        EXPECT_EQ(BE32(b, at + 108), s);
        EXPECT_EQ(BE32(b, at + 112), 20 + s);
        EXPECT_EQ(BE32(b, at + 116), s % 8);
        EXPECT_EQ(BE32(b, at + 120), 1 + s % 3);
    }
    EXPECT_EQ(BE32(b, 1020), 7);
    EXPECT_EQ(BE32(b, 1024), 3);
    EXPECT_EQ(BE32(b, 1028), 40);
    EXPECT_EQ(BE32(b, 1032), 100);
    EXPECT_EQ(BE32(b, 1036), 450000);
    for (int i = 0; i < 33; ++i) {
        // Five words make 20 bytes for each computer player, starting right after the five counts
        // at 1020 to 1036.
        const size_t at = 1040 + 20 * i;
        EXPECT_EQ(BE32(b, at), i * 10 - 1);
        EXPECT_EQ(BE32(b, at + 4), i % 4);
        EXPECT_EQ(BE32(b, at + 8), i & 1);
        EXPECT_EQ(BE32(b, at + 12), i % 9 - 1);
        EXPECT_EQ(BE32(b, at + 16), 1 + i % 3);
    }
    EXPECT_EQ(1040 + 20 * 33, 1700);
}

TEST(PokerTournamentHistory, AnyBlockWithTerminatedNamesRoundTripsByteForByte) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(69);
    std::vector<uint8_t> block(kPokerTournamentHistorySize);
    for (auto& byte : block) byte = static_cast<uint8_t>(random());
    for (int r = 0; r < 16; ++r)
        for (int s = 0; s < 7; ++s) block[4 + 1700 * r + 152 + 124 * s + 99] = 0;

    // The decoded form holds all 16 records, so it is kept on the heap and off the test's stack.
    auto decoded = std::make_unique<PokerTournamentSaveData>();
    DecodePokerTournamentSaveData(block.data(), *decoded);
    std::vector<uint8_t> again(kPokerTournamentHistorySize, 0xAA);
    EncodePokerTournamentSaveData(*decoded, again.data());
    // Random names may hold zeros early on, and the bytes after them must survive as well. The
    // codec therefore has to carry the whole name array, not just the text up to its first zero.
    EXPECT_EQ(again, block);
}

TEST(PokerTournamentHistory, AnUnterminatedNameIsCutAtItsLastByte) {
    // With every byte an 'x' no name has a terminator, so the decoder must put a zero in the last
    // place itself. Otherwise strlen would run on past the array.
    std::vector<uint8_t> record(kPokerTournamentRecordSize, 'x');
    PokerTournamentDetails d;
    DecodePokerTournamentDetails(record.data(), d);
    EXPECT_EQ(std::strlen(d.seats[3].name), kPokerTournamentNameSize - 1);
}

TEST(PokerTournamentHistory, TheHalvesKeepSeparateRecords) {
    std::vector<uint8_t> block(kPokerTournamentHistorySize);
    MakeNewPokerTournamentHistory(block.data());
    // Both views work on the same block, and the flag picks the half. The same tournament number 3
    // therefore reaches two different records.
    PokerTournamentHistory limit(block.data(), false), noLimit(block.data(), true);

    limit.SetWonTrophy(3, 4);
    limit.SetGameInProgress(3, 1);
    noLimit.IncreaseHandsPlayed(3, true);
    noLimit.IncreasePrizeMoney(3, 5000);

    EXPECT_TRUE(limit.WonTrophy(3, 4));
    EXPECT_FALSE(noLimit.WonTrophy(3, 4));
    EXPECT_EQ(limit.GetGameInProgress(3), 1);
    EXPECT_EQ(noLimit.GetGameInProgress(3), -1);
    EXPECT_EQ(limit.GetHandsPlayed(3), 0);
    EXPECT_EQ(noLimit.GetHandsPlayed(3), 1);
    // One call with true raised both the hands played and the hands won.
    EXPECT_EQ(noLimit.GetHandsWon(3), 1);
    EXPECT_EQ(noLimit.GetPrizeMoney(3), 5000);
    // Record 3 of the limit half lies at 4 + 3 x 1,700, the no-limit one 8 records on.
    std::vector<uint8_t> copy(block);
    // Record 3 starts at 4 + 5100 = 5104. Trophies begin 12 bytes in and level 4 lies 16 further,
    // at 5132. Reading the raw block shows that the view writes straight through to it.
    EXPECT_EQ(BE32(copy, 4 + 1700 * 3 + 12 + 16), 1);
    EXPECT_EQ(BE32(copy, 4 + 1700 * 11 + 1032), 1);
}

TEST(PokerTournamentHistory, StoringASavedGameLeavesTrophiesAndStatistics) {
    std::vector<uint8_t> block(kPokerTournamentHistorySize);
    MakeNewPokerTournamentHistory(block.data());
    PokerTournamentHistory history(block.data(), false);
    // The trophy and the game are recorded before the store, so the checks below can tell kept
    // values from overwritten ones.
    history.SetWonTrophy(0, 1);
    history.IncreaseGamesPlayed(0, true);

    PokerTournamentDetails game = SampleRecord();  // its own trophies and counts are not stored
    history.StoreSavedGame(0, game);
    const PokerTournamentDetails read = history.GetDetails(0);

    EXPECT_EQ(read.gameInProgress, 2);
    EXPECT_EQ(read.humanOutAtHand, 23);
    EXPECT_STREQ(read.seats[6].name, "Seat 6");
    EXPECT_EQ(read.aiPlayers[32].level, game.aiPlayers[32].level);
    EXPECT_EQ(read.trophies[1], 1);
    // The sample game has trophy 3 set, but this history never won it. A 0 here means that the
    // game's trophies were not copied.
    EXPECT_EQ(read.trophies[3], 0);
    // The sample carries 7 games played, 3 won and 450000 in prizes; the history's own 1, 1 and 0
    // must remain.
    EXPECT_EQ(read.gamesPlayed, 1);
    EXPECT_EQ(read.gamesWon, 1);
    EXPECT_EQ(read.prizeMoney, 0);
    EXPECT_EQ(history.GetCurrentRound(0), 2);
    // Rounds count from 1: current round 2 picks roundHand[1], which is 9, and not the 14 of the
    // first round.
    EXPECT_EQ(history.GetCurrentHand(0), 9);
    EXPECT_EQ(history.GetBankDollars(0), 12345);
    EXPECT_EQ(history.GetSubtype(0), 2);
}

TEST(PokerTournamentHistory, ClearingEndsEverySavedGameTrophyAndCountInBothHalves) {
    std::vector<uint8_t> block(kPokerTournamentHistorySize);
    MakeNewPokerTournamentHistory(block.data());
    for (bool noLimit : {false, true}) {
        PokerTournamentHistory history(block.data(), noLimit);
        for (int t = 0; t < 8; ++t) {
            history.StoreSavedGame(t, SampleRecord());
            history.SetWonTrophy(t, t % 5);
            history.IncreaseGamesPlayed(t, true);
            history.IncreaseHandsPlayed(t, true);
            history.IncreasePrizeMoney(t, 30000);
        }
    }
    // The clear is called through the limit view only, yet the loop below expects both halves to
    // be reset.
    PokerTournamentHistory(block.data(), false).ClearStats();
    for (bool noLimit : {false, true}) {
        PokerTournamentHistory history(block.data(), noLimit);
        for (int t = 0; t < 8; ++t) {
            const PokerTournamentDetails d = history.GetDetails(t);
            EXPECT_EQ(d.gameInProgress, -1);
            for (int level = 0; level < 5; ++level) EXPECT_EQ(d.trophies[level], 0);
            EXPECT_EQ(d.gamesPlayed + d.gamesWon + d.handsPlayed + d.handsWon + d.prizeMoney, 0);
        }
    }
}

TEST(PokerTournamentHistory, CountsStopAtTheTopAndBadNumbersStoreNothing) {
    std::vector<uint8_t> block(kPokerTournamentHistorySize);
    MakeNewPokerTournamentHistory(block.data());
    PokerTournamentHistory history(block.data(), false);
    history.IncreasePrizeMoney(1, INT_MAX - 5);
    // Only 5 is left below INT_MAX, so adding 1000 has to stop at the top and not wrap to a
    // negative sum.
    history.IncreasePrizeMoney(1, 1000);
    EXPECT_EQ(history.GetPrizeMoney(1), INT_MAX);
    // A negative amount is ignored, not subtracted.
    history.IncreasePrizeMoney(1, -1);
    EXPECT_EQ(history.GetPrizeMoney(1), INT_MAX);

    const std::vector<uint8_t> before(block);
    // Numbers 8 and 15 would still fall inside the 16 records of the block, but in the no-limit
    // half. The limit must be the 8 tournaments of one view, not the size of the block.
    for (int t : {-1, 8, 15}) {
        history.SetGameInProgress(t, 3);
        history.SetWonTrophy(t, 0);
        history.IncreaseGamesPlayed(t, true);
        EXPECT_EQ(history.GetGameInProgress(t), -1);
    }
    // Levels run 0 to 4. Unchecked, level 5 would land on the word at 32, the minimum bet, and
    // level -1 on the word at 8, the game rules.
    history.SetWonTrophy(0, 5);
    history.SetWonTrophy(0, -1);
    EXPECT_EQ(block, before);
    EXPECT_FALSE(history.WonTrophy(0, 5));

    // A view made without a block drops writes and answers reads with defaults: -1 for the game
    // and false for the session.
    PokerTournamentHistory none;
    none.IncreaseGamesPlayed(0, true);
    EXPECT_EQ(none.GetDetails(0).gameInProgress, -1);
    EXPECT_FALSE(none.GetSessionOpen());
}

TEST(PokerTournamentHistory, ABlockCountsOnlyWithItsSizeAndSoundWords) {
    std::vector<uint8_t> good(kPokerTournamentHistorySize);
    MakeNewPokerTournamentHistory(good.data());
    EXPECT_TRUE(IsSoundPokerTournamentHistory(good.data(), good.size()));
    EXPECT_FALSE(IsEmptyPokerTournamentHistory(good.data()));

    struct Case {
        const char* what;
        size_t size;
        size_t at;
        int32_t value;
        bool sound;
    };
    // The open word passes as 1 but not as 2 or -1. The saved-game word passes at 4 and fails at 5
    // and -2. Offset 4 + 1700 x 15 is the last record, so the check must reach the end of both
    // halves.
    const Case cases[] = {
        {"one byte short", kPokerTournamentHistorySize - 1, 0, 0, false},
        {"one byte long", kPokerTournamentHistorySize + 1, 0, 0, false},
        {"open", kPokerTournamentHistorySize, 0, 1, true},
        {"open word 2", kPokerTournamentHistorySize, 0, 2, false},
        {"open word -1", kPokerTournamentHistorySize, 0, -1, false},
        {"saved game at level 4", kPokerTournamentHistorySize, 4 + 1700 * 15, 4, true},
        {"saved game at level 5", kPokerTournamentHistorySize, 4 + 1700 * 15, 5, false},
        {"saved game -2", kPokerTournamentHistorySize, 4, -2, false},
        {"a bank is not checked here", kPokerTournamentHistorySize, 4 + 48, -77, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b(good);
        b.resize(c.size);
        if (c.at + 4 <= b.size()) PutBE32(b, c.at, c.value);
        EXPECT_EQ(IsSoundPokerTournamentHistory(b.data(), b.size()), c.sound) << c.what;
        // Repair receives only a pointer and cannot see the length, so it is tried only on blocks
        // of full size. For these unsound blocks it must return true and leave a block that passes
        // the check.
        if (b.size() == kPokerTournamentHistorySize && !c.sound) {
            EXPECT_TRUE(RepairPokerTournamentHistory(b.data())) << c.what;
            EXPECT_TRUE(IsSoundPokerTournamentHistory(b.data(), b.size())) << c.what;
        }
    }
}

TEST(PokerTournamentHistory, FileNamesFollowThePlayerFile) {
    struct Case {
        const char* player;
        const char* pok;
    };
    const Case cases[] = {
        {"user3.log", "user3.pok"},
        {"user12.log", "user12.pok"},
        {"abcdefghijklm", "abcdefghijklm.pok"},       // no "." at all
        {"abcdefghijklm.x", "abcdefghijklm.x.pok"},  // the first "." is the 14th character
        {"abcdefghijkl.xy", "abcdefghijkl.pok"},     // ... the 13th
        {"a.b.c", "a.pok"},
        {"", ""},
        {"../user3.log", ""},
        {"dir/user3.log", ""},
        {"..", ""},
        {".log", ""},
        {"abcdefghijklmnop", ""},  // 16 characters: no player file has such a name
    };
    // The name is cut at its first "." only if that is among the first 13 characters; otherwise
    // the extension is added to the whole name. Names with a "/", with a leading ".", of 16
    // characters or of none give an empty result.
    for (const Case& c : cases) EXPECT_EQ(PokerTournamentFileName(c.player, ".pok"), c.pok) << c.player;
    EXPECT_EQ(PokerTournamentFileName("user3.log", ".bak"), "user3.bak");
    EXPECT_EQ(PokerTournamentFileName(nullptr, ".pok"), "");
}

}  // namespace tourneyhistorycodec
