/*
 * Checks the list of saved faces that FaceSettings keeps, using real files in a scratch folder. A
 * test first saves faces or writes raw bytes, then builds FaceSettings on the folder, because the
 * constructor already reads what is there. A face saved later is brought in with AddFace, and
 * LoadFacesFromFile reads the folder afresh.
 */
#include <gtest/gtest.h>

#include "CardsTestSupport.h"
#include "cards/FaceFiles.h"
#include "cards/FaceSettings.h"

namespace {

FACEINFO Face(int32_t head) {
    FACEINFO face{};
    face.piece[FMP_HEAD] = head;
    face.skinTone = 1;
    return face;
}

class FaceSettingsTest : public ::testing::Test {
protected:
    // A failed ASSERT_TRUE returns from this helper alone; the calling test is marked failed but
    // runs on.
    void Save(const char* name, int32_t head) { ASSERT_TRUE(SaveFaceFile(folder.Path(), name, Face(head))); }
    std::vector<std::string> Names(const FaceSettings& faces) {
        std::vector<std::string> names;
        // Stays below the count because GetFileName gives nullptr past the end, and a std::string
        // must not be built from that.
        for (int i = 0; i < faces.GetNumSavedFaces(); ++i) names.emplace_back(faces.GetFileName(i));
        return names;
    }
    ScratchFolder folder;
};

}  // namespace

TEST_F(FaceSettingsTest, OnlyTalkingSeventySixByteFacesAreListed) {
    std::vector<uint8_t> bytes = EncodeFaceFile(Face(1020500));
    folder.Write("0000001.fac", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
    // The first file was cut to 75 bytes; one byte more than the full 76 makes this one 77, so
    // both sides of the exact length are tried.
    bytes.push_back(0);
    folder.Write("0000002.fac", bytes);
    // Seventy-six zero bytes are no face: it would show nothing at all.
    folder.Write("0000003.fac", EncodeFaceFile(FACEINFO{}));
    Save("0000004.fac", 1000200);  // a silent older piece
    Save("0000005.fac", 1020500);
    // The bytes are good here and in the next file, so only the names can keep them out: one is
    // not a number, the other has its extension in capitals.
    folder.Write("notes.fac", EncodeFaceFile(Face(1020500)));
    folder.Write("0000006.FAC", EncodeFaceFile(Face(1020500)));

    FaceSettings faces(folder.Path());
    EXPECT_EQ(Names(faces), (std::vector<std::string>{"0000005.fac"}));
    EXPECT_TRUE(faces.LeftOutSilentFaces());
    // AddFace holds a single file to the same rules as the folder scan, and a refusal leaves the
    // list as it was.
    EXPECT_FALSE(faces.AddFace("0000004.fac"));
    EXPECT_FALSE(faces.AddFace("0000001.fac"));
    EXPECT_FALSE(faces.AddFace("0000003.fac"));
    EXPECT_EQ(faces.GetNumSavedFaces(), 1);
}

TEST_F(FaceSettingsTest, EmptyOrMissingFolderListsNothing) {
    FaceSettings faces(folder.Path());
    EXPECT_EQ(faces.GetNumSavedFaces(), 0);
    EXPECT_FALSE(faces.LoadFacesFromFile());
    EXPECT_FALSE(faces.LeftOutSilentFaces());
    FaceSettings nowhere(folder.File("missing"));
    EXPECT_EQ(nowhere.GetNumSavedFaces(), 0);
}

TEST_F(FaceSettingsTest, FacesStaySortedAndSameNamesReplace) {
    Save("0000001.fac", 1020001);
    Save("0000007.fac", 1020007);
    FaceSettings faces(folder.Path());
    ASSERT_EQ(faces.GetNumSavedFaces(), 2);

    Save("0000003.fac", 1020003);
    EXPECT_TRUE(faces.AddFace("0000003.fac"));
    EXPECT_EQ(Names(faces), (std::vector<std::string>{"0000001.fac", "0000003.fac", "0000007.fac"}));

    // The same name now holds another head. Adding it again must replace the entry, so the count
    // stays at 3.
    Save("0000003.fac", 1020333);
    EXPECT_TRUE(faces.AddFace("0000003.fac"));
    EXPECT_EQ(faces.GetNumSavedFaces(), 3);
    FACEINFO out{};
    ASSERT_TRUE(faces.LoadFace("0000003.fac", &out));
    EXPECT_EQ(out.piece[FMP_HEAD], 1020333);
    EXPECT_EQ(faces.GetIndex("0000007.fac"), 2);
    EXPECT_EQ(faces.GetIndex("0000009.fac"), -1);
    EXPECT_EQ(faces.GetFileName(3), nullptr);
    EXPECT_EQ(faces.GetFileName(-1), nullptr);
    EXPECT_FALSE(faces.LoadFace(3, &out));
}

TEST_F(FaceSettingsTest, DeletingRemovesBothFiles) {
    Save("0000001.fac", 1020001);
    Save("0000002.fac", 1020002);
    // Gives the face a voice first; otherwise the check below that no .voc file is left could pass
    // without anything being deleted.
    ASSERT_TRUE(SetFaceVoice(folder.Path(), "0000001.fac", HUMAN_VOICE_MALE_4));
    FaceSettings faces(folder.Path());
    EXPECT_TRUE(faces.DeleteFace("0000001.fac"));
    EXPECT_FALSE(folder.Exists("0000001.fac"));
    EXPECT_FALSE(folder.Exists("0000001.voc"));
    EXPECT_TRUE(folder.Exists("0000002.fac"));
    EXPECT_EQ(faces.GetNumSavedFaces(), 1);
    EXPECT_FALSE(faces.DeleteFace("0000009.fac"));
    EXPECT_FALSE(faces.DeleteFace(5));
    EXPECT_EQ(faces.GetNumSavedFaces(), 1);
}

TEST_F(FaceSettingsTest, AVanishedFileStaysListedButDoesNotLoad) {
    Save("0000001.fac", 1020001);
    FaceSettings faces(folder.Path());
    std::filesystem::remove(folder.File("0000001.fac"));
    EXPECT_TRUE(faces.IsFaceInList("0000001.fac"));
    EXPECT_FALSE(faces.DoesFaceFileExist("0000001.fac"));
    FACEINFO out{};
    EXPECT_FALSE(faces.LoadFace("0000001.fac", &out));
    // Loading by index uses the copy read when the list was built, so it still works where loading
    // by name, which needs the file, has just failed.
    EXPECT_TRUE(faces.LoadFace(0, &out));
    EXPECT_EQ(out.piece[FMP_HEAD], 1020001);
    EXPECT_FALSE(faces.LoadFacesFromFile());
    EXPECT_EQ(faces.GetNumSavedFaces(), 0);
}
