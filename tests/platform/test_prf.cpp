/*
 * Checks reading, editing and dumping of PRF archives, which store typed, numbered entries behind
 * a 24-byte header and a directory. Most tests build an archive in memory with BuildPrf, write it
 * to a temporary folder and open it through PRF; some first change single header or directory
 * fields. LoadText and Directory turn the contents into text for comparison. The writer tests
 * reopen the file to see what was really stored, and the last test feeds in cut and damaged
 * archives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/base/ByteReader.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/PRF.h"
#include "platform/resources/ResourceType.h"
#include "platform/test_prf_builders.h"
#include "support/temp_dir.h"
#include "support/log_capture.h"

using namespace testarchive;

namespace {

// The loaded bytes belong to the caller and are freed with delete[], which the unique_ptr to an
// array does. The text is built from the size, so zero bytes inside it survive. A failed load must
// leave data null.
std::string LoadText(PRF& prf, const char* type, unsigned long number) {
    unsigned char* data = nullptr;
    int size = -1;
    if (!prf.Load(ResourceTypeFromText(type), number, &data, &size)) {
        EXPECT_EQ(data, nullptr);
        return "<missing>";
    }
    std::unique_ptr<unsigned char[]> owned(data);
    return std::string(reinterpret_cast<char*>(data), static_cast<size_t>(size));
}

// The directory as "TYPE number" texts in the archive's sorted order.
std::vector<std::string> Directory(PRF& prf) {
    std::vector<std::string> out;
    ResourceType type;
    unsigned long number;
    // Counts up until GetIndexedResource refuses the index, so no entry count is needed. Type
    // texts are four characters long, and the blank in "TXT " separates type and number.
    for (int i = 0; prf.GetIndexedResource(i, &type, &number); ++i)
        out.push_back(ResourceTypeText(type) + std::to_string(number));
    return out;
}

// Out of order on purpose, with number 12 under two types and one empty name. Sorting goes by
// number first and then by type.
const std::vector<PrfItem> kItems = {
    {"TXT ", 3504001, "second table", "strings1"},
    {"TEX ", 12, "sprite bytes", "cards"},
    {"TXT ", 3504000, "first table", ""},
    {"OGG ", 12, "sound", "beep"},
};

}  // namespace

TEST(PrfReader, BothByteOrdersAndBothVersionsGiveTheSameSortedDirectoryAndData) {
    TempDir dir;
    WriteTestFile("le.prf", BuildPrf(kItems));
    WriteTestFile("be.prf", BuildPrf(kItems, {ByteOrder::Big, 2, false}));
    // Version 1 numbers are 16 bits.
    std::vector<PrfItem> small = kItems;
    // 3504001 becomes 30593 and 3504000 becomes 30592, so the numbers stay distinct. v2small.prf
    // holds the same reduced numbers in version 2 for comparison.
    for (auto& item : small) item.number %= 65536;
    WriteTestFile("v1le.prf", BuildPrf(small, {ByteOrder::Little, 1, false}));
    WriteTestFile("v1be.prf", BuildPrf(small, {ByteOrder::Big, 1, false}));
    WriteTestFile("v2small.prf", BuildPrf(small));

    const std::vector<std::string> sorted = {"OGG 12", "TEX 12", "TXT 3504000", "TXT 3504001"};
    for (const char* name : {"le.prf", "be.prf"}) {
        SCOPED_TRACE(name);
        PRF prf;
        ASSERT_TRUE(prf.Open(name, "rb"));
        EXPECT_FALSE(prf.IsZip());
        EXPECT_EQ(Directory(prf), sorted);
        EXPECT_EQ(LoadText(prf, "TXT", 3504000), "first table");
        EXPECT_EQ(LoadText(prf, "TXT", 3504001), "second table");
        EXPECT_EQ(LoadText(prf, "TEX", 12), "sprite bytes");
        EXPECT_EQ(LoadText(prf, "OGG", 12), "sound");
        // Number 12 exists under other types, so this fails unless both type and number are
        // compared.
        EXPECT_EQ(LoadText(prf, "TXT", 12), "<missing>");
        EXPECT_TRUE(prf.HasResource(ResourceTypeFromText("OGG"), 12));
        EXPECT_EQ(prf.GetResourceIndex(ResourceTypeFromText("TEX"), 12), 1);
    }
    PRF v2;
    ASSERT_TRUE(v2.Open("v2small.prf", "rb"));
    for (const char* name : {"v1le.prf", "v1be.prf"}) {
        SCOPED_TRACE(name);
        PRF v1;
        ASSERT_TRUE(v1.Open(name, "rb"));
        EXPECT_EQ(Directory(v1), Directory(v2));
        for (const PrfItem& item : small)
            EXPECT_EQ(LoadText(v1, item.type.c_str(), item.number), item.data);
    }
}

TEST(PrfReader, NamedEntriesLoadWithoutTheirNames) {
    TempDir dir;
    WriteTestFile("names.prf", BuildPrf(kItems, {ByteOrder::Little, 2, true}));
    PRF prf;
    ASSERT_TRUE(prf.Open("names.prf", "rb"));
    EXPECT_TRUE(prf.HasNames());
    EXPECT_EQ(LoadText(prf, "TEX", 12), "sprite bytes");
    EXPECT_EQ(LoadText(prf, "TXT", 3504000), "first table");  // empty name: a lone NUL

    int offset = 0, length = 0;
    // This form returns a stream with the place and length of the data. The offset must already be
    // past "cards" and its NUL, and the length must leave those 6 bytes out.
    FILE* stream = prf.Load(ResourceTypeFromText("TEX"), 12, &offset, &length);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(length, 12);
    std::string bytes(static_cast<size_t>(length), '\0');
    ASSERT_EQ(fseek(stream, offset, SEEK_SET), 0);
    ASSERT_EQ(fread(bytes.data(), 1, bytes.size(), stream), bytes.size());
    EXPECT_EQ(bytes, "sprite bytes");
    EXPECT_EQ(prf.GetIndexedResourceSize(prf.GetResourceIndex(ResourceTypeFromText("TEX"), 12)), 12);
}

TEST(PrfReader, ANameWithoutItsNulMakesTheEntryMissing) {
    TempDir dir;
    // The entry's bytes are only name characters: no NUL inside the entry.
    std::string bytes = BuildPrf({{"TXT ", 1, "", "abcdef"}, {"TXT ", 2, "fine", "ok"}}, {ByteOrder::Little, 2, true});
    // Entry 1 is "abcdef\0": shorten its size by one so the NUL lies outside it.
    size_t dirOffset = ByteReader(bytes.data() + 20, 4, ByteOrder::Little).U32();
    uint32_t size = ByteReader(bytes.data() + dirOffset + 8 + 12, 4, ByteOrder::Little).U32();
    // The size goes from 7 to 6. Changing the lowest byte is enough because nothing has to be
    // borrowed from the next one.
    bytes[dirOffset + 8 + 12] = static_cast<char>(size - 1);
    WriteTestFile("bad.prf", bytes);

    LogCapture log;
    PRF prf;
    ASSERT_TRUE(prf.Open("bad.prf", "rb"));
    EXPECT_EQ(LoadText(prf, "TXT", 1), "<missing>");
    int offset, length;
    EXPECT_EQ(prf.Load(ResourceTypeFromText("TXT"), 1, &offset, &length), nullptr);
    EXPECT_NE(log.text.find("without its terminating NUL"), std::string::npos);
    EXPECT_EQ(LoadText(prf, "TXT", 2), "fine");
}

TEST(PrfReader, HeaderAndDirectoryThatDoNotFitTheFileAreRefused) {
    TempDir dir;
    const std::string good = BuildPrf(kItems);
    // Returns a copy of the good archive with one 32-bit word replaced, lowest byte first to suit
    // its byte order. Header words used here are the marker at 0, version at 8, directory size at
    // 16 and directory offset at 20.
    auto withWord = [&](size_t at, uint32_t value) {
        std::string s = good;
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(value >> (8 * i));
        return s;
    };
    const size_t dirOffset = ByteReader(good.data() + 20, 4, ByteOrder::Little).U32();
    struct Case {
        const char* what;
        // One byte less than a full header is the first case. The last two size cases would pass a
        // 32-bit check that overflows: 0x10000000 entries of 16 bytes come to 2 to the power of
        // 32, which wraps to 0, and 0xFFFFFFF0 plus the offset wraps to a small number.
        std::string bytes;
    } cases[] = {
        {"short header", good.substr(0, 23)},
        {"bad marker", withWord(0, 7)},
        {"bad version", withWord(8, 3)},
        {"directory past the end", withWord(20, static_cast<uint32_t>(good.size()))},
        {"directory size past the end", withWord(16, 0xFFFFFFF0u)},
        {"count beyond the directory", withWord(dirOffset, 5)},
        {"huge count", withWord(dirOffset, 0x10000000u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTestFile("x.prf", c.bytes);
        LogCapture log;
        PRF prf;
        EXPECT_FALSE(prf.Open("x.prf", "rb"));
        // A refused archive must still answer calls, as an empty one, and the log has to name the
        // file.
        EXPECT_EQ(prf.GetNumEntries(), 0);
        EXPECT_EQ(LoadText(prf, "TXT", 3504000), "<missing>");
        EXPECT_NE(log.text.find("x.prf"), std::string::npos);
    }
    // An entry whose data runs past the end is dropped; the others stay.
    std::string bad = withWord(dirOffset + 8 + 8, static_cast<uint32_t>(good.size()));  // first entry's offset
    WriteTestFile("y.prf", bad);
    LogCapture log;
    PRF prf;
    ASSERT_TRUE(prf.Open("y.prf", "rb"));
    EXPECT_EQ(prf.GetBadEntryCount(), 1);
    EXPECT_EQ(prf.GetNumEntries(), 3);
    // The first directory entry is 3504001, because this archive's directory keeps the order of
    // kItems and is sorted after loading.
    EXPECT_EQ(LoadText(prf, "TXT", 3504001), "<missing>");
    EXPECT_EQ(LoadText(prf, "TXT", 3504000), "first table");
}

TEST(PrfReader, MissingFileDoesNotOpen) {
    TempDir dir;
    PRF prf;
    EXPECT_FALSE(prf.Open("none.prf", "rb"));
    EXPECT_FALSE(prf.IsOpen());
    EXPECT_FALSE(prf.HasResource(ResourceTypeFromText("TXT"), 1));
}

TEST(PrfWriter, NewAddReplaceRemoveAndReopen) {
    TempDir dir;
    {
        // The inner block ends the object's life, so that the file is closed before its bytes are
        // read below.
        PRF prf;
        ASSERT_TRUE(prf.New("made.prf"));
        ASSERT_TRUE(prf.Add("one", 3, ResourceTypeFromText("TXT"), 5, "five"));
        ASSERT_TRUE(prf.Add("second", 6, ResourceTypeFromText("TXT"), 2, nullptr));
        ASSERT_TRUE(prf.Add("third!", 6, ResourceTypeFromText("TEX"), 9, "nine"));
        // Same pair again replaces the first.
        ASSERT_TRUE(prf.Add("ONE AGAIN", 9, ResourceTypeFromText("TXT"), 5, "five"));
        EXPECT_EQ(LoadText(prf, "TXT", 5), "ONE AGAIN");
    }
    const std::string bytes = ReadTestFile("made.prf");
    ByteReader h(bytes.data(), bytes.size(), ByteOrder::Little);
    EXPECT_EQ(h.U32(), 1u);
    // The length is given because the text contains a NUL, at which a plain literal would end.
    EXPECT_EQ(bytes.substr(4, 4), std::string("PRF\0", 4));
    h.Skip(4);                 // magic
    EXPECT_EQ(h.U32(), 2u);    // version
    EXPECT_EQ(h.U32(), 64u);               // reserved, as made
    uint32_t dirSize = h.U32(), dirOffset = h.U32();
    // Entries take 16 bytes, so the size is 8 + 64 + 16 = 88. The replaced entry adds nothing, and
    // the directory is the last thing in the file.
    EXPECT_EQ(dirSize, 8u + 16 * 4 + 16);  // placeholder + 3 entries + 16 unused bytes
    EXPECT_EQ(dirOffset + dirSize, bytes.size());

    PRF prf;
    ASSERT_TRUE(prf.Open("made.prf", "rb+"));
    // The placeholder has four zero bytes as its type and number 0, so it sorts first.
    EXPECT_EQ(Directory(prf), (std::vector<std::string>{std::string("\0\0\0\0", 4) + "0", "TXT 2", "TXT 5", "TEX 9"}));
    EXPECT_EQ(LoadText(prf, "TXT", 2), "second");
    EXPECT_EQ(LoadText(prf, "TXT", 5), "ONE AGAIN");
    EXPECT_EQ(LoadText(prf, "TEX", 9), "third!");

    ASSERT_TRUE(prf.Remove(ResourceTypeFromText("TXT"), 2));
    EXPECT_FALSE(prf.Remove(ResourceTypeFromText("TXT"), 2));
    // Opened while prf is still open, so the removal must already have reached the file.
    PRF again;
    ASSERT_TRUE(again.Open("made.prf", "rb"));
    EXPECT_EQ(LoadText(again, "TXT", 2), "<missing>");
    EXPECT_EQ(LoadText(again, "TXT", 5), "ONE AGAIN");
    EXPECT_EQ(LoadText(again, "TEX", 9), "third!");
}

TEST(PrfWriter, EditingABigEndianArchiveKeepsItsByteOrder) {
    TempDir dir;
    WriteTestFile("be.prf", BuildPrf(kItems, {ByteOrder::Big, 2, false}));
    {
        PRF prf;
        ASSERT_TRUE(prf.Open("be.prf", "rb+"));
        ASSERT_TRUE(prf.Add("new", 3, ResourceTypeFromText("INI"), 7, nullptr));
    }
    const std::string bytes = ReadTestFile("be.prf");
    // The marker reads as 1 only in the archive's own byte order; a header rewritten in
    // little-endian form would give 0x01000000 here.
    EXPECT_EQ(ByteReader(bytes.data(), 4, ByteOrder::Big).U32(), 1u);
    PRF prf;
    ASSERT_TRUE(prf.Open("be.prf", "rb"));
    EXPECT_EQ(prf.GetByteOrder(), ByteOrder::Big);
    EXPECT_EQ(LoadText(prf, "INI", 7), "new");
    EXPECT_EQ(LoadText(prf, "TXT", 3504001), "second table");
}

TEST(PrfWriter, OutputResourcesDumpsKnownTypes) {
    TempDir dir;
    WriteTestFile("dump.prf", BuildPrf({{"TEX ", 3, "abc", ""}, {"SYNC", 4, "\x01\x02\x03\x04", ""}, {"TXT ", 5, "no", ""}}));
    LogCapture log;
    PRF prf;
    ASSERT_TRUE(prf.Open("dump.prf", "rb"));
    // Writes into the current folder under names made from the number and an extension. SYNC
    // entries get the extension RLS, and TXT entries are left out.
    prf.OutputResources();
    EXPECT_EQ(ReadTestFile("3.TEX"), "abc");
    EXPECT_EQ(ReadTestFile("4.RLS"), "\x02\x01\x04\x03");  // 16-bit words swapped
    EXPECT_FALSE(TestFileExists("5.TXT"));
    EXPECT_NE(log.text.find("3.TEX\n"), std::string::npos);
}

TEST(PrfReader, TruncatedAndCorruptedArchivesAreRefusedSafely) {
    TempDir dir;
    const std::string good = BuildPrf(kItems, {ByteOrder::Little, 2, true});
    LogCapture log;  // keep the many log lines out of the test output
    // Tries each length from an empty file to one byte short of the whole. The result of Open is
    // not checked, just that no entries are offered.
    for (size_t len = 0; len < good.size(); ++len) {
        WriteTestFile("cut.prf", good.substr(0, len));
        PRF prf;
        prf.Open("cut.prf", "rb");
        // The directory sits at the end, so any cut loses it.
        EXPECT_EQ(prf.GetNumEntries(), 0) << len;
    }
    // The fixed seed gives the same numbers on each run, so a failing round can be repeated.
    std::mt19937 rng(1234);
    for (int round = 0; round < 400; ++round) {
        const std::string bytes = Damaged(good, rng, round, 200);
        WriteTestFile("rnd.prf", bytes);
        PRF prf;
        prf.Open("rnd.prf", "rb");
        // Damage may leave an archive that still opens. Entries it offers must then be listable,
        // and loaded data cannot be larger than the file it came from.
        for (int i = 0; i < prf.GetNumEntries(); ++i) {
            ResourceType type;
            unsigned long number;
            ASSERT_TRUE(prf.GetIndexedResource(i, &type, &number));
            unsigned char* data = nullptr;
            int size = 0;
            if (prf.Load(type, number, &data, &size)) {
                EXPECT_GE(size, 0);
                EXPECT_LE(static_cast<size_t>(size), bytes.size());
            }
            // Also reached after a failed load, when data is normally still null and delete[] does
            // nothing.
            delete[] data;
            prf.GetIndexedResourceSize(i);
        }
    }
}
