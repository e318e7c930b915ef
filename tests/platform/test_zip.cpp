/*
 * Checks how zip archives are read as resource files. Each test builds an archive in memory,
 * writes it to a temporary folder, opens it with PRF and asks for members by type and number,
 * mostly through LoadText. Several tests patch, cut or scramble the bytes before writing them: a
 * damaged member must come back as missing and leave its neighbours readable, while an archive
 * without its end record must list nothing. LogCapture is set up before the archive is opened, so
 * that the messages can be checked as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "platform/base/DebugLog.h"
#include "platform/resources/PRF.h"
#include "platform/resources/ResourceType.h"
#include "platform/test_prf_builders.h"
#include "support/temp_dir.h"
#include "support/log_capture.h"

using namespace testarchive;

namespace {

// Gives a member's bytes as a string, or "<missing>" when Load refuses it, so one comparison
// checks both presence and content.
std::string LoadText(PRF& zip, const char* type, unsigned long number) {
    unsigned char* data = nullptr;
    int size = -1;
    if (!zip.Load(ResourceTypeFromText(type), number, &data, &size)) return "<missing>";
    // Load hands over a new[] buffer that the caller must free; owning it here frees it even if
    // building the string throws.
    std::unique_ptr<unsigned char[]> owned(data);
    return std::string(reinterpret_cast<char*>(data), static_cast<size_t>(size));
}

std::string Repeated(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

// 45 characters 40 times, 1800 bytes: repetitive enough that the deflated form is much shorter
// than the text.
const std::string kText = Repeated("The quick brown fox jumps over the lazy dog. ", 40);

}  // namespace

TEST(ZipReader, StoredDeflatedAndFolderMembersLoadToTheSameBytes) {
    TempDir dir;
    // The number comes from the file name and the type from its extension. Folders and letter case
    // do not count, so "sounds/beeps/100.ogg" is OGG 100 and "101.TXT" is TXT 101.
    WriteTestFile("pack.pod", BuildZip({
                                  {"100.txt", kText, false},
                                  {"101.TXT", kText, true},
                                  {"sounds/beeps/100.ogg", "OggS data", true},
                                  {"sounds/", "", false},  // a folder entry
                                  {"102.tex", kText, true, true},  // sizes in a data descriptor
                                  {"7.abcde", "long extension", false},
                              }, "archive comment"));
    PRF zip;
    ASSERT_TRUE(zip.Open("pack.pod", "rb"));
    EXPECT_TRUE(zip.IsZip());
    EXPECT_EQ(LoadText(zip, "TXT", 100), kText);
    EXPECT_EQ(LoadText(zip, "TXT", 101), kText);
    EXPECT_EQ(LoadText(zip, "OGG", 100), "OggS data");
    EXPECT_EQ(LoadText(zip, "TEX", 102), kText);
    // A type holds four characters, so the fifth letter of the extension is dropped.
    EXPECT_EQ(LoadText(zip, "ABCD", 7), "long extension");
    // Six entries were written; the folder is not counted.
    EXPECT_EQ(zip.GetNumEntries(), 5);

    // Stored members stream from their data; compressed ones only from memory.
    int offset = 0, length = 0;
    FILE* stream = zip.Load(ResourceTypeFromText("TXT"), 100, &offset, &length);
    ASSERT_NE(stream, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    ASSERT_EQ(fseek(stream, offset, SEEK_SET), 0);
    ASSERT_EQ(fread(bytes.data(), 1, bytes.size(), stream), bytes.size());
    EXPECT_EQ(bytes, kText);
    EXPECT_EQ(zip.Load(ResourceTypeFromText("TXT"), 101, &offset, &length), nullptr);
    // The size reported is that of the unpacked text, not of the compressed bytes in the file.
    EXPECT_EQ(zip.GetIndexedResourceSize(zip.GetResourceIndex(ResourceTypeFromText("TXT"), 101)),
              static_cast<int>(kText.size()));
}

TEST(ZipReader, NamesThatAreNoResourceGiveTheUnknownEntry) {
    TempDir dir;
    WriteTestFile("odd.zip", BuildZip({{"100.og", "two letters"}, {"name.txt", "no number"}, {"5.txt", "five"}}));
    LogCapture log;
    PRF zip;
    ASSERT_TRUE(zip.Open("odd.zip", "rb"));
    EXPECT_TRUE(zip.HasResource(MakeResourceType('?', '?', '?', ' '), 0));
    EXPECT_EQ(LoadText(zip, "TXT", 5), "five");
    EXPECT_NE(log.text.find("Assert:"), std::string::npos);
}

TEST(ZipReader, DamagedMembersAreMissing) {
    TempDir dir;
    std::string zip = BuildZip({{"1.txt", kText, true}, {"2.txt", kText, false}, {"3.txt", "fine", false}});
    // Damage member 1's compressed bytes (just after its 30-byte header and 5-byte name).
    std::string badDeflate = zip;
    badDeflate[30 + 5 + 3] ^= 0x55;
    // Change one stored byte of member 2: its CRC no longer matches.
    std::string badCrc = zip;
    // Member 1 is compressed, so the plain text is first met in the stored bytes of member 2.
    size_t at = badCrc.find(kText.substr(0, 20), 40);
    ASSERT_NE(at, std::string::npos);
    badCrc[at] ^= 1;
    for (const std::string& bytes : {badDeflate, badCrc}) {
        WriteTestFile("bad.zip", bytes);
        LogCapture log;
        PRF prf;
        // Opening succeeds for both copies, since damage to a member's data only shows when that
        // member is loaded.
        ASSERT_TRUE(prf.Open("bad.zip", "rb"));
        EXPECT_EQ(LoadText(prf, "TXT", 3), "fine");
        // Each copy has one damaged member, 1 in the first and 2 in the second, so either may be
        // the missing one.
        bool oneMissing = LoadText(prf, "TXT", 1) == "<missing>" || LoadText(prf, "TXT", 2) == "<missing>";
        EXPECT_TRUE(oneMissing);
        EXPECT_NE(log.text.find("treated as missing"), std::string::npos);
    }
}

TEST(ZipReader, DeflatedDataCutShortIsNotSuccess) {
    TempDir dir;
    // A member whose deflate stream ends early: the central directory claims
    // the full size, but the stream stops before its final block.
    std::string packed = RawDeflate(kText);
    std::string cut = packed.substr(0, packed.size() / 2);
    // Built as a stored member of the same length, then patched to deflate.
    std::string zip = BuildZip({{"9.txt", std::string(cut.size(), 'x'), false}});
    // Local header: method at 8, CRC at 14, sizes at 18 and 22.
    auto put16 = [&](size_t pos, uint16_t v) {
        zip[pos] = static_cast<char>(v);
        zip[pos + 1] = static_cast<char>(v >> 8);
    };
    auto put32 = [&](size_t pos, uint32_t v) {
        for (int i = 0; i < 4; ++i) zip[pos + i] = static_cast<char>(v >> (8 * i));
    };
    // Looked up while the member's data is still all 'x', so the signature cannot turn up by
    // chance inside compressed bytes.
    size_t central = zip.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    // A central directory record has one more two-byte field near its start than a local header.
    // Starting 2 bytes later lets the same offsets 8, 14 and 22 reach the method, CRC and full
    // size in both.
    for (size_t base : {size_t(0), central + 2}) {
        // Method 8 is deflate. The compressed size at 18 stays as built, since it already equals
        // the length of the cut stream.
        put16(base + 8, 8);
        put32(base + 14, Crc(kText));
        put32(base + 22, static_cast<uint32_t>(kText.size()));
    }
    // The data starts at 35, after the 30-byte header and the 5-byte name "9.txt". The replacement
    // has the same length, so no offset in the archive moves.
    zip.replace(35, cut.size(), cut);
    WriteTestFile("cut.zip", zip);
    LogCapture log;
    PRF prf;
    ASSERT_TRUE(prf.Open("cut.zip", "rb"));
    EXPECT_EQ(LoadText(prf, "TXT", 9), "<missing>");
    EXPECT_NE(log.text.find("inflate"), std::string::npos);
}

TEST(ZipReader, TruncatedAndCorruptedArchivesAreRefusedSafely) {
    TempDir dir;
    const std::string text = Repeated("abc ", 30);
    const std::string good = BuildZip({{"1.txt", text, true}, {"d/2.ogg", "sound", false}, {"3.tex", text, false}});
    LogCapture log;
    // Tries every length short of the whole. The end record comes last, so even one byte less
    // spoils it.
    for (size_t len = 0; len < good.size(); ++len) {
        WriteTestFile("cut.zip", good.substr(0, len));
        PRF prf;
        prf.Open("cut.zip", "rb");
        EXPECT_EQ(prf.GetNumEntries(), 0) << len;  // the end record is gone
    }
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 rng(99);
    for (int round = 0; round < 400; ++round) {
        const std::string bytes = Damaged(good, rng, round, 300);
        WriteTestFile("rnd.zip", bytes);
        PRF prf;
        // The result is not checked: some damaged archives still open and others do not. The loop
        // takes whatever entries are listed.
        prf.Open("rnd.zip", "rb");
        for (int i = 0; i < prf.GetNumEntries(); ++i) {
            ResourceType type;
            unsigned long number;
            ASSERT_TRUE(prf.GetIndexedResource(i, &type, &number));
            // Starts at null for each entry, so the delete[] below does nothing when a refused
            // Load leaves it untouched.
            unsigned char* data = nullptr;
            int size = 0;
            if (prf.Load(type, number, &data, &size)) {
                // Whatever loads passed its CRC: it is one of the members.
                std::string got(reinterpret_cast<char*>(data), static_cast<size_t>(size));
                EXPECT_TRUE(got == text || got == "sound");
            }
            delete[] data;
            int offset, length;
            // What these two calls return is not checked; they only have to come back from damaged
            // entries.
            prf.Load(type, number, &offset, &length);
            prf.GetIndexedResourceSize(i);
        }
    }
}

TEST(ZipReader, WritingOperationsAreRefused) {
    TempDir dir;
    WriteTestFile("a.zip", BuildZip({{"1.txt", "x"}}));
    LogCapture log;
    PRF zip;
    ASSERT_TRUE(zip.Open("a.zip", "rb"));
    // Both calls return false and log an assert instead of ending the program, and the archive can
    // still be read afterwards.
    EXPECT_FALSE(zip.Add("y", 1, ResourceTypeFromText("TXT"), 2, nullptr));
    EXPECT_FALSE(zip.Remove(ResourceTypeFromText("TXT"), 1));
    EXPECT_NE(log.text.find("Assert: false"), std::string::npos);
    EXPECT_EQ(LoadText(zip, "TXT", 1), "x");
}
