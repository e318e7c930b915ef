/*
 * Checks how spoken lines are numbered, counted, marked as used and named in files. Speaker,
 * situation and line are packed into one resource number; the situation's base number finds its
 * line count, and base plus line finds the lip-sync data. The fixture runs Init before any line is
 * marked, because Init creates one bitset per speaker, and then hands over the fake resources that
 * the count and availability queries read. File names take the opposite path, from text pieces
 * back to a base number.
 */
#include <gtest/gtest.h>

#include <map>

#include "CardsTestSupport.h"
#include "cards/CharacterLines.h"

namespace {

// Line resources held in maps: "CLC " bytes and "CDS " sizes by number.
class FakeLineResources : public LineResources {
public:
    // An unlisted number yields no bytes, the same as a resource that does not exist, so a test
    // has to fill in just the numbers it cares about.
    std::vector<uint8_t> LineCountData(int number) override {
        auto it = counts.find(number);
        return it == counts.end() ? std::vector<uint8_t>{} : it->second;
    }
    // Zero stands both for a missing list and for an empty one; either way the line counts as
    // unavailable.
    size_t LipSyncSize(int number) override {
        auto it = lipSync.find(number);
        return it == lipSync.end() ? 0 : it->second;
    }
    // Keyed by the situation's base number, whereas lipSync is keyed by base plus line number.
    std::map<int, std::vector<uint8_t>> counts;
    std::map<int, size_t> lipSync;
};

const std::vector<CIDEnum> kCasinoSpeakers = {VINCENT, WALLACE, XIMENA, YORICK, ZELDA, AMBROSE, BERNADETTE,
                                              CLEMENT, DESMOND, EUGENIA, HUMAN_VOICE_MALE_1, HUMAN_VOICE_MALE_2,
                                              HUMAN_VOICE_MALE_3, HUMAN_VOICE_MALE_4, HUMAN_VOICE_MALE_5,
                                              HUMAN_VOICE_FEMALE_1, HUMAN_VOICE_FEMALE_2, HUMAN_VOICE_FEMALE_3,
                                              HUMAN_VOICE_FEMALE_4, HUMAN_VOICE_FEMALE_5};

class CharacterLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT stops the set-up here if Init fails, as the tests would otherwise run without
        // bitsets.
        ASSERT_TRUE(lines.Init(kCasinoSpeakers, 10));
        lines.SetResources(&resources);
    }
    int Base(CIDEnum cid, SituationNumber s) { return CharacterLines::GetSituationBase(cid, s); }

    // Declared before lines and so destroyed after it, because lines is given its address. Tests
    // may fill the maps after SetUp, since the queries read them through that pointer.
    FakeLineResources resources;
    CharacterLines lines;
};

}  // namespace

TEST(LineNumbering, ResourceNumbersSplitAndJoin) {
    // The number is speaker x 1000000 + situation x 100 + line: 19 x 1000000 + 1020 x 100 + 3 =
    // 19102003. Two digits are left for the line, which is why a situation cannot hold 100 lines
    // or more.
    EXPECT_EQ(CharacterLines::GetLineResourceNumber(VINCENT, GENERIC_I_WIN, 3), 19102003);
    CIDEnum cid = NOBODY;
    SituationNumber situation = NO_SITUATION;
    int line = -1;
    EXPECT_TRUE(CharacterLines::ParseLineResourceNumber(19102003, &cid, &situation, &line));
    EXPECT_EQ(cid, 19);
    EXPECT_EQ(situation, 1020);
    EXPECT_EQ(line, 3);
    // Each output pointer may be null, so a caller can test a number without wanting its parts.
    EXPECT_TRUE(CharacterLines::ParseLineResourceNumber(19102003, nullptr, nullptr, nullptr));
    // Speaker 33 and situation 6000 give 33000000 + 600000.
    EXPECT_EQ(CharacterLines::GetSituationBase(HUMAN_VOICE_MALE_1, GENERIC_CHOOSE_VOICE), 33600000);
    EXPECT_LT(CharacterLines::GetSituationBase(NOBODY, GENERIC_I_WIN), 0);
    // This is a size in bytes: 848 situation slots of 16 bytes, each slot having room for 128 line
    // bits.
    EXPECT_EQ(CharacterLines::GetSizeOfSituationsUsedPerAI(), 13568);
    EXPECT_EQ(CharacterLines::GetNumberOfCIDs(), 44);
}

TEST(LineNumbering, OutOfRangeSpeakersAndSituationsAreReported) {
    LogCapture log;
    // A speaker of 1000 or a situation of 10000 would spill into digits that belong to another
    // part of the number. The asserts are logged and execution goes on, so both messages come from
    // one call.
    CharacterLines::GetSituationBase(static_cast<CIDEnum>(1000), static_cast<SituationNumber>(10000));
    EXPECT_TRUE(log.Contains("Assert: iCID < 1000"));
    EXPECT_TRUE(log.Contains("Assert: iSituation < 10000"));
}

TEST(LineNumbering, LineCountNeedsFourBytesAndIsClamped) {
    LogCapture log;
    // The count is a little-endian signed 32-bit value: E8 03 reads as 3 x 256 + 232 = 1000, and
    // four FF bytes read as -1. Too few bytes give 0, while bytes after the fourth are ignored.
    const uint8_t five[] = {5, 0, 0, 0};
    const uint8_t big[] = {0xE8, 0x03, 0, 0};  // 1000
    const uint8_t negative[] = {0xFF, 0xFF, 0xFF, 0xFF};
    const uint8_t longer[] = {7, 0, 0, 0, 9, 9};
    EXPECT_EQ(ParseLineCount(five, 4), 5);
    EXPECT_EQ(ParseLineCount(longer, 6), 7);
    EXPECT_EQ(ParseLineCount(five, 3), 0);
    EXPECT_EQ(ParseLineCount(nullptr, 0), 0);
    EXPECT_EQ(ParseLineCount(big, 4), kMaxLinesPerSituation);
    EXPECT_EQ(ParseLineCount(negative, 4), 0);
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(LineNumbering, InitNeedsCharacters) {
    CharacterLines lines;
    // Zero characters make Init fail even with a full speaker list. The object can still be
    // queried afterwards: it has no bitsets and reports lines as unused.
    EXPECT_FALSE(lines.Init(kCasinoSpeakers, 0));
    EXPECT_EQ(lines.GetNumBitsets(), 0);
    EXPECT_FALSE(lines.IsLineUsed(VINCENT, GENERIC_I_WIN, 0));
}

TEST_F(CharacterLinesTest, LineBitsLiveInTheSituationsSlot) {
    // One bitset for each listed speaker: ten characters and ten human voices, although the number
    // passed to Init is 10.
    EXPECT_EQ(lines.GetNumBitsets(), 20);
    lines.MarkLineUsed(WALLACE, GENERIC_I_WIN, 9);
    const uint8_t* bits = lines.UsedLineBits(WALLACE);
    ASSERT_NE(bits, nullptr);
    // A speaker's bits are laid out by situation index, not by situation number, with a fixed
    // number of bytes per slot.
    size_t slot = static_cast<size_t>(GetSituationIndex(GENERIC_I_WIN)) * kUsedLineSlotBytes;
    EXPECT_EQ(bits[slot + 1], 2);
    for (int line = 0; line < kMaxLinesPerSituation; ++line)
        EXPECT_EQ(lines.IsLineUsed(WALLACE, GENERIC_I_WIN, line), line == 9) << line;
    EXPECT_FALSE(lines.IsLineUsed(VINCENT, GENERIC_I_WIN, 9));

    lines.MarkLineUsed(WALLACE, GENERIC_I_AM_LUCKY, 0);
    lines.MarkLineUsed(HUMAN_VOICE_FEMALE_5, GENERIC_I_WIN, 98);
    // This reset clears a single situation of a single speaker; the marks on the speaker's other
    // situation and on the other speaker must survive it until ResetAllUnusedLines.
    lines.ResetUnusedLines(WALLACE, GENERIC_I_WIN);
    EXPECT_FALSE(lines.IsLineUsed(WALLACE, GENERIC_I_WIN, 9));
    EXPECT_TRUE(lines.IsLineUsed(WALLACE, GENERIC_I_AM_LUCKY, 0));
    EXPECT_TRUE(lines.IsLineUsed(HUMAN_VOICE_FEMALE_5, GENERIC_I_WIN, 98));
    lines.ResetAllUnusedLines();
    EXPECT_FALSE(lines.IsLineUsed(WALLACE, GENERIC_I_AM_LUCKY, 0));
    EXPECT_FALSE(lines.IsLineUsed(HUMAN_VOICE_FEMALE_5, GENERIC_I_WIN, 98));
}

TEST_F(CharacterLinesTest, TwoNamesShareOneSlot) {
    // Both names lead to the same situation slot, so a line used under one name counts as used
    // under the other.
    lines.MarkLineUsed(ZELDA, GENERIC_DAY_MONDAY, 2);
    EXPECT_TRUE(lines.IsLineUsed(ZELDA, GENERIC_DAY_OF_THE_WEEK_MONDAY, 2));
}

TEST_F(CharacterLinesTest, LinesOutsideTheSlotTouchNothing) {
    LogCapture log;
    // Lines past 127 or below 0 would reach the next situation's slot.
    EXPECT_TRUE(lines.MarkLineUsed(VINCENT, GENERIC_I_WIN, 128));
    // MarkLineUsed returns true for refused lines as well, so its result does not tell whether a
    // bit was set.
    EXPECT_TRUE(lines.MarkLineUsed(VINCENT, GENERIC_I_WIN, 100000));
    EXPECT_TRUE(lines.MarkLineUsed(VINCENT, GENERIC_I_WIN, -1));
    EXPECT_TRUE(log.Contains("Assert: iLine < 99"));
    const uint8_t* bits = lines.UsedLineBits(VINCENT);
    // Scans the speaker's whole block, because a bad line number would set a bit in some other
    // situation's slot. ASSERT stops at the first stray byte.
    for (int i = 0; i < CharacterLines::GetSizeOfSituationsUsedPerAI(); ++i) ASSERT_EQ(bits[i], 0) << i;
    // A speaker without a bitset is never marked.
    EXPECT_TRUE(lines.MarkLineUsed(ABNER, GENERIC_I_WIN, 1));
    EXPECT_FALSE(lines.IsLineUsed(ABNER, GENERIC_I_WIN, 1));
}

TEST_F(CharacterLinesTest, CountsAndAvailabilityComeFromTheResources) {
    int base = Base(VINCENT, GENERIC_I_WIN);
    resources.counts[base] = {3, 0, 0, 0};
    resources.lipSync[base + 0] = 10;
    resources.lipSync[base + 2] = 10;  // line 1 has an empty lip-sync list
    EXPECT_EQ(lines.GetNumLinesInSituation(VINCENT, GENERIC_I_WIN), 3);
    // Takes the slot index where the call above takes the situation number; both must reach the
    // same count resource.
    EXPECT_EQ(lines.GetNumLinesInSituationByIndex(VINCENT, GetSituationIndex(GENERIC_I_WIN)), 3);
    EXPECT_TRUE(lines.IsLineResourceAvailable(base));
    EXPECT_FALSE(lines.IsLineResourceAvailable(base + 1));

    EXPECT_TRUE(lines.IsUnusedLineAvailable(VINCENT, GENERIC_I_WIN));
    lines.MarkLineUsed(VINCENT, GENERIC_I_WIN, 0);
    EXPECT_TRUE(lines.IsUnusedLineAvailable(VINCENT, GENERIC_I_WIN));
    lines.MarkLineUsed(VINCENT, GENERIC_I_WIN, 2);
    EXPECT_FALSE(lines.IsUnusedLineAvailable(VINCENT, GENERIC_I_WIN));

    // Nobody's numbers are negative: no resources, nothing available.
    EXPECT_EQ(lines.GetNumLinesInSituation(NOBODY, GENERIC_I_WIN), 0);
    EXPECT_FALSE(lines.IsUnusedLineAvailable(NOBODY, GENERIC_I_WIN));
}

TEST_F(CharacterLinesTest, MalformedLineCountsAreRefused) {
    LogCapture log;
    int base = Base(XIMENA, GENERIC_I_WIN);
    resources.counts[base] = {5, 0};
    EXPECT_EQ(lines.GetNumLinesInSituation(XIMENA, GENERIC_I_WIN), 0);
    // These bytes read as 0x7FFFFFFF. Lip-sync data exists for 200 lines below, so it is the
    // clamped count that ends the search, not a lack of resources.
    resources.counts[base] = {0xFF, 0xFF, 0xFF, 0x7F};
    for (int line = 0; line < 200; ++line) resources.lipSync[base + line] = 4;
    EXPECT_EQ(lines.GetNumLinesInSituation(XIMENA, GENERIC_I_WIN), kMaxLinesPerSituation);
    // Marks past the limit are refused, but those inside it cover each line the clamped count
    // admits, so none is left.
    for (int line = 0; line < 200; ++line) lines.MarkLineUsed(XIMENA, GENERIC_I_WIN, line);
    EXPECT_FALSE(lines.IsUnusedLineAvailable(XIMENA, GENERIC_I_WIN));
    // Slots run from 0 to 847, so 848 is the first index past the end and gives zero.
    EXPECT_EQ(lines.GetNumLinesInSituationByIndex(XIMENA, 848), 0);
}

TEST(LineFileNames, PiecesSplitAtPlusSigns) {
    std::string cid, p2, p3, p4;
    int number = -1;
    // The name proper starts after the backslash and is split at the plus signs; the last piece up
    // to the extension is the line number. A hyphen becomes an underscore, so that I-WIN matches
    // the identifier I_WIN.
    ASSERT_TRUE(CharacterLines::ParseFileName("C:\\lines\\X+a+GENERIC+I-WIN+3.ogg", cid, p2, p3, p4, &number));
    EXPECT_EQ(cid, "X");
    EXPECT_EQ(p2, "a");
    EXPECT_EQ(p3, "GENERIC");
    EXPECT_EQ(p4, "I_WIN");
    EXPECT_EQ(number, 3);

    // Without a backslash the name is refused, even though its five pieces are well formed.
    EXPECT_FALSE(CharacterLines::ParseFileName("no-backslash+a+b+c+1.ogg", cid, p2, p3, p4, &number));
    EXPECT_FALSE(CharacterLines::ParseFileName("C:\\lines\\nothing", cid, p2, p3, p4, &number));
    EXPECT_FALSE(CharacterLines::ParseFileName(nullptr, cid, p2, p3, p4, &number));

    const char* text = "no marks";
    const char* cursor = text;
    std::string out = "old";
    // When no mark is found the cursor stays where it was, but the output is cleared, so text from
    // an earlier piece cannot be taken for a new one.
    EXPECT_FALSE(CharacterLines::ReadNextString(&cursor, out));
    EXPECT_EQ(cursor, text);
    EXPECT_TRUE(out.empty());
}

TEST(LineFileNames, BaseNumberNamesSpeakerAndSituation) {
    LogCapture log;
    std::string p2, p3, p4;
    EXPECT_EQ(CharacterLines::GetFileBaseNumber("C:\\lines\\Vincent+a+GENERIC+I WIN+3.ogg", p2, p3, p4), 19102000);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(CharacterLines::GetFileBaseNumber("C:\\lines\\NOBODY+a+GENERIC+I-WIN+3.ogg", p2, p3, p4), 0);
    EXPECT_EQ(CharacterLines::GetFileBaseNumber("C:\\lines\\VINCENT+a+GENERIC+NO-SUCH+3.ogg", p2, p3, p4), 0);
    EXPECT_EQ(CharacterLines::GetFileBaseNumber("C:\\lines\\VINCENT.ogg", p2, p3, p4), 0);
    // One message for each refused name. Zero is the failure value, so callers must test for it
    // before adding a line number.
    EXPECT_EQ(log.Lines().size(), 3u);
}
