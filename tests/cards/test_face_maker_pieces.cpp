/*
 * Checks how numbered ini texts become the face maker's piece lists, with an in-memory list in
 * place of the game's resources. A torso line holds the torso's number and then item numbers,
 * which are keys into CLOTHING, so clothing is always asked for together with a torso.
 * FMResourceManager answers by position with GetView and by number with GetIndexOfPiece. The later
 * FaceMakerPackages tests cover package names, the choice of a list and the copy of the older one.
 */
#include <gtest/gtest.h>

#include <map>

#include "CardsTestSupport.h"
#include "cards/FaceMakerPieces.h"

namespace {

// A piece list held as sections of numbered texts.
class FakePieceList : public PieceListSource {
public:
    // A missing section or key returns false and leaves out as it was; the manager takes that as
    // the end of a section.
    bool Value(const char* section, int key, std::string& out) const override {
        ++lookups;
        auto s = sections.find(section);
        if (s == sections.end()) return false;
        auto k = s->second.find(key);
        if (k == s->second.end()) return false;
        out = k->second;
        return true;
    }
    std::map<std::string, std::map<int, std::string>> sections;
    // Mutable because Value is const; the test with oversized lists uses the count to limit the
    // work done.
    mutable long lookups = 0;
};

// Collects the clothing in list order, so tests can check order and duplicates. An unknown torso
// has a count of 0 and gives an empty vector.
std::vector<int> Clothing(const FMResourceManager& pieces, int torso) {
    std::vector<int> out;
    for (int i = 0; i < pieces.GetNumOfPiece(1, torso); ++i) out.push_back(pieces.GetView(1, i, torso));
    return out;
}

// Key 3 holds 0, so a range that crosses it shows that a gap adds nothing and does not end the
// range.
FakePieceList ClothingExample(const std::string& torsoLine) {
    FakePieceList list;
    list.sections["TORSO"] = {{1, torsoLine}};
    list.sections["CLOTHING"] = {{1, "11"}, {2, "12"}, {3, "0"}, {4, "14"}, {5, "15"}};
    return list;
}

}  // namespace

TEST(FaceMakerPieces, TorsoClothingItemsAndRanges) {
    FakePieceList list = ClothingExample("1020100 1-3 5");
    FMResourceManager pieces(&list);
    ASSERT_EQ(pieces.GetNumOfPiece(0, 0), 1);
    EXPECT_EQ(pieces.GetView(0, 0, 0), 1020100);
    // The range 1-3 gives 11 and 12 and passes over the 0 at key 3; the 5 then gives 15.
    EXPECT_EQ(Clothing(pieces, 1020100), (std::vector<int>{11, 12, 15}));
    EXPECT_TRUE(pieces.IsValid());

    // Missing keys, reversed ranges and empty items add nothing; duplicates stay.
    FakePieceList more = ClothingExample("1020100,2  9 4-2 1-2 2\t");
    FMResourceManager second(&more);
    // Item 2 gives 12, 9 has no key, 4-2 runs backwards, 1-2 gives 11 and 12, and the last 2 gives
    // 12 again. Commas, repeated spaces and the tab only separate items.
    EXPECT_EQ(Clothing(second, 1020100), (std::vector<int>{12, 11, 12, 12}));
}

TEST(FaceMakerPieces, SectionsEndAtTheFirstMissingOrZeroKey) {
    FakePieceList list;
    list.sections["HEAD"] = {{1, "1020200"}, {2, " 1020201 trailing"}, {4, "1020203"}};
    list.sections["NOSE"] = {{1, "1020300"}, {2, "0"}, {3, "1020302"}};
    list.sections["GLASSES"] = {{1, "abc"}, {2, "1020400"}};
    FMResourceManager pieces(&list);
    // HEAD stops at the missing key 3, so 1020203 is never reached. NOSE stops at its 0, and
    // GLASSES at once, because "abc" holds no number.
    EXPECT_EQ(pieces.GetNumOfPiece(2, 0), 2);
    EXPECT_EQ(pieces.GetView(2, 1, 0), 1020201);
    EXPECT_EQ(pieces.GetNumOfPiece(6, 0), 1);
    EXPECT_EQ(pieces.GetNumOfPiece(11, 0), 0);
    EXPECT_EQ(pieces.GetNumOfPiece(3, 0), 0);
    EXPECT_EQ(pieces.GetNumOfPiece(12, 0), 0);
    EXPECT_EQ(pieces.GetNumOfPiece(-1, 0), 0);
    EXPECT_EQ(pieces.GetNumOfPiece(0, 0), 0);
}

TEST(FaceMakerPieces, LookupsByPositionAndNumber) {
    FakePieceList list = ClothingExample("1020100 1-5");
    list.sections["TORSO"][2] = "1020500 4";
    list.sections["HAIR"] = {{1, "1020600"}, {2, "1020601"}};
    FMResourceManager pieces(&list);
    // Both 1120100 and 1020100 leave 20100.
    EXPECT_EQ(pieces.GetTorsoIndex(1120100), 0);  // equal modulo 100000
    EXPECT_EQ(pieces.GetTorsoIndex(1020500), 1);
    EXPECT_EQ(pieces.GetTorsoIndex(1020999), -1);
    EXPECT_EQ(pieces.GetIndexOfPiece(0, 1120100, 0), -1);  // the torso list is searched exactly
    EXPECT_EQ(pieces.GetIndexOfPiece(0, 1020500, 0), 1);
    // Positions count within one torso's own clothing: 14 is first for torso 1020500, though it is
    // third for 1020100.
    EXPECT_EQ(pieces.GetIndexOfPiece(1, 14, 1020500), 0);
    EXPECT_EQ(pieces.GetIndexOfPiece(1, 14, 1020999), -1);
    EXPECT_EQ(pieces.GetIndexOfPiece(5, 1020601, 0), 1);
    EXPECT_EQ(pieces.GetIndexOfPiece(5, 42, 0), -1);
    EXPECT_EQ(pieces.GetIndexOfPiece(13, 42, 0), -1);
    // A position past the end, a negative one, an unknown torso and an unknown kind of piece all
    // give -1, so callers need no check beforehand.
    EXPECT_EQ(pieces.GetView(5, 2, 0), -1);
    EXPECT_EQ(pieces.GetView(5, -1, 0), -1);
    EXPECT_EQ(pieces.GetView(1, 0, 1020999), -1);
    EXPECT_EQ(pieces.GetView(99, 0, 0), -1);
    EXPECT_EQ(pieces.GetNumOfPiece(1, 1020999), 0);
}

TEST(FaceMakerPieces, RandomPositionsComeFromTheDrawFunction) {
    FakePieceList list;
    list.sections["MOUTH"] = {{1, "1020700"}, {2, "1020701"}, {3, "1020702"}};
    FMResourceManager pieces(&list);
    int asked = 0;
    auto draw = [&asked](int n) {
        asked = n;
        return n - 1;
    };
    EXPECT_EQ(pieces.GetRandomPieceID(7, 0, draw), 2);
    EXPECT_EQ(asked, 3);
    // The 99 becomes 2, the last position. Wrapping it round would give 0, since 99 is a multiple
    // of 3.
    EXPECT_EQ(pieces.GetRandomPieceID(7, 0, [](int) { return 99; }), 2);  // a stray draw is kept in range
    // For an empty list the result 0 is not a usable position, so it has to go through GetView,
    // which answers -1. An unknown kind gives -1 directly.
    EXPECT_EQ(pieces.GetRandomPieceID(2, 0, draw), 0);  // empty list
    EXPECT_EQ(pieces.GetView(2, pieces.GetRandomPieceID(2, 0, draw), 0), -1);
    EXPECT_EQ(pieces.GetRandomPieceID(12, 0, draw), -1);
}

TEST(FaceMakerPieces, NoPieceListLeavesEveryListEmpty) {
    // The capture comes before the manager so that lines logged while it is being built are
    // counted.
    LogCapture log;
    FMResourceManager pieces(nullptr);
    EXPECT_FALSE(pieces.IsValid());
    EXPECT_EQ(log.Lines().size(), 11u);
    EXPECT_TRUE(log.Contains("Assert: false"));
}

TEST(FaceMakerPieces, HostileListsAreBounded) {
    LogCapture log;
    FakePieceList list = ClothingExample("1020100 1-2000000000 1-99999999999999 x 3-y -1 1--2 " +
                                         std::string(60, '7') + " 5");
    // Thousands of torsos each asking for a huge range.
    for (int key = 1; key <= 1200; ++key) list.sections["TORSO"][key] = "1020100 1-2000000000";
    // The loop above has also replaced key 1, so the line with the malformed items is put back
    // here.
    list.sections["TORSO"][1] = "1020100 1-2000000000 1-99999999999999 x 3-y -1 1--2 " + std::string(60, '7') + " 5";
    // Values are 2000 plus the key, so the first clothing must be 2001.
    for (int key = 1; key <= 3000; ++key) list.sections["CLOTHING"][key] = std::to_string(2000 + key);
    list.sections["HEAD"][1] = "99999999999999";
    FMResourceManager pieces(&list);

    EXPECT_EQ(pieces.GetNumOfPiece(0, 0), kMaxPiecesPerList);
    // The first torso: its huge range reaches only the keys that exist (up to
    // the list limit), then the single 5; the malformed items are skipped.
    std::vector<int> first = Clothing(pieces, 1020100);
    EXPECT_EQ(static_cast<int>(first.size()), kMaxClothingPerTorso);
    EXPECT_EQ(first.front(), 2001);
    EXPECT_EQ(pieces.GetNumOfPiece(2, 0), 0);  // an overflowing number names no piece
    // Work must follow the list limits and not the numbers asked for; walking a single range to
    // 2000000000 would far exceed this bound.
    EXPECT_LT(list.lookups, 10 * kMaxPiecesPerList);
    EXPECT_TRUE(log.Contains("malformed"));
}

TEST(FaceMakerPieces, LongTorsoTextsAreCut) {
    // Items past the 255th character of the line are not read.
    std::string line = "1020100 " + std::string(244, ' ') + "1 2 4 5";
    // The torso and the spaces take 252 characters, so the 1 is character 253 and the 2 is
    // character 255. The 4 and the 5 lie beyond the cut.
    FakePieceList list = ClothingExample(line);
    FMResourceManager pieces(&list);
    EXPECT_EQ(Clothing(pieces, 1020100), (std::vector<int>{11, 12}));
}

TEST(FaceMakerPackages, RangesAndTheChosenPieceList) {
    std::vector<std::string> names = FaceMakerPackageNames(kOlderPiecePackages);
    // Both ends of the range are included, and names run from the highest number down.
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names.front(), "1000010.prf");
    EXPECT_EQ(names.back(), "1000000.prf");
    EXPECT_EQ(FaceMakerPackageNames(kTalkingPiecePackages)[1], "1020009.prf");

    // With several piece lists present, the highest number wins.
    EXPECT_EQ(ChoosePieceListResource([](int n) { return n == 1020003 || n == 1020007; }), 1020007);
    LogCapture log;
    // Finding no list and having no function to ask both give 0, which no real list uses as its
    // number.
    EXPECT_EQ(ChoosePieceListResource([](int) { return false; }), 0);
    EXPECT_EQ(ChoosePieceListResource(nullptr), 0);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(FaceMakerPackages, OlderListCopyIsWrittenOnlyWhenItsLengthDiffers) {
    ScratchFolder folder;
    std::string path = folder.File(kOlderPieceListFileName);
    const uint8_t text[] = "[HEAD]\n1=1000200\n";
    // The length leaves out the zero that ends the literal, so only the text itself is written.
    ASSERT_TRUE(SyncOlderPieceListCopy(path, text, sizeof text - 1));
    EXPECT_EQ(folder.Read(kOlderPieceListFileName).size(), sizeof text - 1);

    // Same length: left alone even though the bytes differ.
    const uint8_t same[] = "[HEAD]\n1=1000299\n";
    ASSERT_TRUE(SyncOlderPieceListCopy(path, same, sizeof same - 1));
    // Index 15 is the last digit of the number: 0 in the first text and 9 in the second, so a 0
    // shows that the file was not rewritten.
    EXPECT_EQ(folder.Read(kOlderPieceListFileName)[15], '0');

    const uint8_t longer[] = "[HEAD]\n1=1000200\n2=1000201\n";
    ASSERT_TRUE(SyncOlderPieceListCopy(path, longer, sizeof longer - 1));
    EXPECT_EQ(folder.Read(kOlderPieceListFileName).size(), sizeof longer - 1);
    // The missing folders are not created; the copy just fails.
    EXPECT_FALSE(SyncOlderPieceListCopy(folder.File("missing/dir/facecreator.ini"), text, sizeof text - 1));
}

TEST(FaceMakerPieces, NumbersAreReadAsLeadingIntegersSignAndTrailingTextIncluded) {
    FakePieceList list = ClothingExample("1020100 1x 2-4y +5 -3");
    list.sections["CLOTHING"][6] = "-7 coat";
    list.sections["TORSO"][2] = "1020200 6";
    // The "- 1" has a space after its sign and so reads as no number, which ends the section after
    // three heads.
    list.sections["HEAD"] = {{1, "1020200"}, {2, "-5"}, {3, "1020202 (spare)"}, {4, "- 1"}};
    FMResourceManager pieces(&list);
    // "1x" is item 1, "2-4y" the range 2 to 4; "-3" reads as no range.
    EXPECT_EQ(Clothing(pieces, 1020100), (std::vector<int>{11, 12, 14, 15}));
    EXPECT_EQ(Clothing(pieces, 1020200), (std::vector<int>{-7}));
    // Only a 0 (or no number) ends a section; a negative number is a value.
    ASSERT_EQ(pieces.GetNumOfPiece(2, 0), 3);
    EXPECT_EQ(pieces.GetView(2, 1, 0), -5);
    EXPECT_EQ(pieces.GetView(2, 2, 0), 1020202);
}
