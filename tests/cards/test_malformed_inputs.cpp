/*
 * Feeds broken input to the parsers of line counts, face and voice files and piece lists. No exact
 * result is expected for most of it: the tests check that counts stay within their limits, that a
 * voice is still a human one and that bad faces are refused. The inputs come from nested loops
 * over lengths, byte patterns or text tokens, so a new token or pattern is combined with the
 * others without further code.
 */
#include <gtest/gtest.h>

#include <map>

#include "CardsTestSupport.h"
#include "cards/CharacterLines.h"
#include "cards/FaceFiles.h"
#include "cards/FaceMakerPieces.h"

namespace {

class TextPieceList : public PieceListSource {
public:
    // A missing key returns false and leaves `out` untouched.
    bool Value(const char* section, int key, std::string& out) const override {
        auto it = values.find({section, key});
        if (it == values.end()) return false;
        out = it->second;
        return true;
    }
    std::map<std::pair<std::string, int>, std::string> values;
};

const char* const kTokens[] = {"1",  "-",     "0",   "99999999999", " ",  "\t",         "1-",         "-5",
                               "5-1", "x",    "1-2-3", "\xff",       "%n", "2147483647", "2147483648", ""};

}  // namespace

TEST(MalformedInputs, LineCountsOfAnyShape) {
    LogCapture quiet;
    const uint8_t patterns[][8] = {{0, 0, 0, 0, 0, 0, 0, 0},
                                   {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                   {0x00, 0x00, 0x00, 0x80, 1, 2, 3, 4},
                                   {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0},
                                   {98, 0, 0, 0, 0, 0, 0, 0}};
    for (const auto& bytes : patterns)
        for (size_t size = 0; size <= 8; ++size) {
            // Each pattern is passed at lengths 0 to 8, so the parser also meets no bytes at all
            // and a count cut off in the middle.
            int count = ParseLineCount(bytes, size);
            EXPECT_GE(count, 0);
            EXPECT_LE(count, kMaxLinesPerSituation);
        }
}

TEST(MalformedInputs, FaceAndVoiceFilesOfEveryLength) {
    ScratchFolder folder;
    LogCapture quiet;
    for (size_t size = 0; size <= 90; ++size) {
        // The fill byte grows with the length, from 165 for an empty file to 255 at 90 bytes. It
        // never wraps round to zero, so a refusal below is not owed to an all-zero face.
        std::vector<uint8_t> bytes(size, static_cast<uint8_t>(0xA5 + size));
        FACEINFO face{};
        EXPECT_EQ(DecodeFaceFile(bytes.data(), bytes.size(), face), size == kFaceInfoSize);
        folder.Write("0000001.fac", bytes);
        // Seventy-six bytes of one value decode, but are no face to load.
        EXPECT_FALSE(LoadFaceFile(folder.Path(), "0000001.fac", face));
        if (size <= 8) {
            folder.Write("0000001.voc", bytes);
            EXPECT_TRUE(IsHumanVoice(GetFaceVoice(folder.Path(), "0000001.fac")));
        }
    }
}

TEST(MalformedInputs, PieceListLinesMadeOfOddTokens) {
    LogCapture quiet;
    for (const char* a : kTokens)
        for (const char* b : kTokens) {
            TextPieceList list;
            // With "5-1" and "x" this line becomes "1020100 5-1 x5-1": a proper torso number
            // followed by damaged ranges.
            list.values[{"TORSO", 1}] = std::string("1020100 ") + a + " " + b + a;
            list.values[{"TORSO", 2}] = std::string(b) + a;
            list.values[{"CLOTHING", 1}] = a;
            list.values[{"CLOTHING", 2}] = b;
            list.values[{"HEAD", 1}] = b;
            // Takes a pointer to the list, which is declared first and so outlives it.
            FMResourceManager pieces(&list);
            for (int type = -1; type <= 12; ++type) {
                int count = pieces.GetNumOfPiece(type, 1020100);
                EXPECT_GE(count, 0);
                EXPECT_LE(count, kMaxClothingPerTorso);
                // Views count from 0, so the count itself is the first index past the end and must
                // give -1, also when there are no pieces.
                EXPECT_EQ(pieces.GetView(type, count, 1020100), -1);
            }
        }
}
