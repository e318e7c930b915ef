// The piece list read from the game's ini resources, end to end: which
// resource is chosen, what the lists hold, and the older list's copy.

#include <gtest/gtest.h>

#include <string>

#include "CardsTestSupport.h"
#include "cards/FaceMakerPieceList.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/ResourceManager.h"
#include "support/temp_dir.h"

namespace {

class PieceListResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSysInfo();
        ResourceManager::DeleteDynamicResourcePaths();
        ResourceManager::AddDynamicResourcePath(dir.Path("res").c_str());
        WriteTestFile(dir.Path("faces/keep"), "");
    }
    void TearDown() override { ResourceManager::DeleteDynamicResourcePaths(); }

    void Ini(int number, const std::string& text) { WriteTestFile(dir.Path("res/" + std::to_string(number) + ".INI"), text); }
    std::string Faces() const { return dir.Path("faces"); }

    TempDir dir{false};
};

}  // namespace

TEST_F(PieceListResourcesTest, TheHighestListIsReadWithTorsoClothingAndSections) {
    Ini(1020003, "[HEAD]\n1=1020003\n");
    Ini(1020007,
        "[TORSO]\n1=1020100 1-3 5\n[CLOTHING]\n1=11\n2=12\n3=0\n4=14\n5=15\n"
        "[HEAD]\n1=1020200\n2=1020210\n4=1020230\n[GLASSES]\n1=1021100\n");
    ResourceManager manager;
    ResourcePieceListSource source("", &manager);
    EXPECT_EQ(source.ResourceNumber(), 1020007);

    std::unique_ptr<FMResourceManager> pieces = MakeFaceMakerResources(Faces(), &manager);
    ASSERT_TRUE(pieces->IsValid());
    ASSERT_EQ(pieces->GetNumOfPiece(FMP_TORSO, 0), 1);
    EXPECT_EQ(pieces->GetView(FMP_TORSO, 0, 0), 1020100);
    ASSERT_EQ(pieces->GetNumOfPiece(FMP_CLOTHING, 1020100), 3);
    EXPECT_EQ(pieces->GetView(FMP_CLOTHING, 0, 1020100), 11);
    EXPECT_EQ(pieces->GetView(FMP_CLOTHING, 1, 1020100), 12);
    EXPECT_EQ(pieces->GetView(FMP_CLOTHING, 2, 1020100), 15);
    // A torso is found modulo 100000, so its clothing too.
    EXPECT_EQ(pieces->GetTorsoIndex(1120100), 0);
    EXPECT_EQ(pieces->GetNumOfPiece(FMP_CLOTHING, 1120100), 3);
    // Reading stops at the missing key 3.
    EXPECT_EQ(pieces->GetNumOfPiece(FMP_HEAD, 0), 2);
    EXPECT_EQ(pieces->GetView(FMP_GLASSES, 0, 0), 1021100);
    EXPECT_EQ(pieces->GetNumOfPiece(FMP_NOSE, 0), 0);
}

TEST_F(PieceListResourcesTest, NoPieceListLeavesTheFaceMakerInvalid) {
    ResourceManager manager;
    LogCapture log;
    std::unique_ptr<FMResourceManager> pieces = MakeFaceMakerResources(Faces(), &manager);
    EXPECT_FALSE(pieces->IsValid());
    EXPECT_EQ(pieces->GetRandomPieceID(FMP_HEAD, 0, [](int n) { return n - 1; }), 0);
    EXPECT_EQ(pieces->GetView(FMP_HEAD, 0, 0), -1);
    EXPECT_FALSE(log.Lines().empty());
    // Nothing was found, so the older list's copy is not made either.
    EXPECT_FALSE(std::filesystem::exists(OlderPieceListCopyPath(Faces())));
}

TEST_F(PieceListResourcesTest, TheOlderListIsCopiedBesideTheFacesWhenItsLengthDiffers) {
    Ini(1020000, "[HEAD]\n1=1020200\n");
    const std::string older = "[HEAD]\n1=1000200\n2=1000201\n";
    Ini(1000001, older);
    const std::string copy = OlderPieceListCopyPath(Faces());
    EXPECT_EQ(copy, Faces() + "/facecreator.ini");
    {
        ResourceManager manager;
        MakeFaceMakerResources(Faces(), &manager);
        EXPECT_EQ(ReadTestFile(copy), older);
    }
    // A copy of the same length is left as it is.
    WriteTestFile(copy, std::string(older.size(), 'x'));
    {
        ResourceManager manager;
        MakeFaceMakerResources(Faces(), &manager);
        EXPECT_EQ(ReadTestFile(copy), std::string(older.size(), 'x'));
    }
    // A folder that cannot take the copy costs only the copy.
    ResourceManager manager;
    std::unique_ptr<FMResourceManager> pieces = MakeFaceMakerResources(dir.Path("no/such/folder"), &manager);
    EXPECT_EQ(pieces->GetNumOfPiece(FMP_HEAD, 0), 1);
}
