/*
 * Checks how faces and their voices are kept on disk, working in scratch folders. A face is saved
 * and loaded under a name of seven digits and .fac, and its voice sits beside it in a .voc file
 * with the same digits. Loading checks the name, the length and the contents, and a failure at any
 * of these must leave the caller's record as it was. The pieces given to SetKnownFacePieces are
 * shared state that loading consults, so the test that sets them also clears them. LogCapture
 * counts the lines that failures leave in the log.
 */
#include <gtest/gtest.h>

#include "CardsTestSupport.h"
#include "cards/FaceFiles.h"
#include "cards/FaceMakerPieces.h"
#include "platform/base/OSRandom.h"

namespace {

// Pieces not set here stay 0, which loading accepts for a nose but not for a head. The two offsets
// differ in sign and size, so swapped axes or a lost sign would show in a comparison.
FACEINFO TalkingFace(int32_t head) {
    FACEINFO face{};
    face.piece[FMP_TORSO] = 1020100;
    face.piece[FMP_HEAD] = head;
    face.skinTone = 1;
    face.xOffset[FMP_HEAD] = -3;
    face.yOffset[FMP_HEAD] = 7;
    return face;
}

// Puts the low byte first, the order a .voc file holds: 500 is 0x1F4 and gives F4 01 00 00, and -1
// gives four FF bytes.
std::vector<uint8_t> VoiceBytes(int32_t voice) {
    return {static_cast<uint8_t>(voice), static_cast<uint8_t>(voice >> 8), static_cast<uint8_t>(voice >> 16),
            static_cast<uint8_t>(voice >> 24)};
}

}  // namespace

TEST(FaceFileNames, OnlySevenDigitsAndFacAreNames) {
    EXPECT_TRUE(IsValidFaceFileName("0000000.fac"));
    EXPECT_TRUE(IsValidFaceFileName("0000999.fac"));
    // Some of these are as long as a good name, such as 000/001.fac and abcdefg.fac with eleven
    // characters, so a length check alone would let them through.
    for (const char* bad : {"", "000000.fac", "00000000.fac", "0000001.FAC", "0000001.fac ", "0000001.facx",
                            "../../x.fac", "../00001.fac", "000/001.fac", "0000001.voc", "abcdefg.fac"})
        EXPECT_FALSE(IsValidFaceFileName(bad)) << bad;
    EXPECT_FALSE(IsValidFaceFileName(nullptr));
    EXPECT_EQ(FaceFilePath("faces", "0000004.fac"), "faces/0000004.fac");
    EXPECT_EQ(VoiceFilePath("faces", "0000004.fac"), "faces/0000004.voc");
    // An empty path means refusal, whether the name or the folder is at fault. Joining an empty
    // folder as usual would give a path at the root, /0000004.fac.
    EXPECT_EQ(FaceFilePath("faces", "../user0.log"), "");
    EXPECT_EQ(FaceFilePath("", "0000004.fac"), "");
}

TEST(FaceFiles, WrittenFaceReadsBackByteForByte) {
    ScratchFolder folder;
    FACEINFO face = TalkingFace(1021000);
    ASSERT_TRUE(SaveFaceFile(folder.Path(), "0000005.fac", face));
    // Comparing with EncodeFaceFile pins the bytes on disk; a round trip alone would also pass if
    // saving and loading made the same mistake.
    EXPECT_EQ(folder.Read("0000005.fac"), EncodeFaceFile(face));
    FACEINFO back{};
    ASSERT_TRUE(LoadFaceFile(folder.Path(), "0000005.fac", back));
    EXPECT_EQ(back, face);
    EXPECT_TRUE(FaceFileExists(folder.Path(), "0000005.fac"));
    EXPECT_FALSE(FaceFileExists(folder.Path(), "0000006.fac"));
    EXPECT_FALSE(SaveFaceFile(folder.Path(), "../escape.fac", face));
}

TEST(FaceFiles, WrongLengthsAndBadNamesLoadNothing) {
    ScratchFolder folder;
    LogCapture log;
    std::vector<uint8_t> bytes = EncodeFaceFile(TalkingFace(1021000));
    // The three files hold 75, 77 and 0 bytes, against the 76 of a record.
    folder.Write("0000001.fac", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
    std::vector<uint8_t> longer = bytes;
    longer.push_back(1);
    folder.Write("0000002.fac", longer);
    folder.Write("0000003.fac", {});
    // This head differs from the one in the files, so a record that was only partly overwritten
    // would fail the comparison with the copy kept in before.
    FACEINFO out = TalkingFace(1029999);
    const FACEINFO before = out;
    EXPECT_FALSE(LoadFaceFile(folder.Path(), "0000001.fac", out));
    EXPECT_FALSE(LoadFaceFile(folder.Path(), "0000002.fac", out));
    EXPECT_FALSE(LoadFaceFile(folder.Path(), "0000003.fac", out));
    EXPECT_FALSE(LoadFaceFile(folder.Path(), "0000004.fac", out));
    EXPECT_FALSE(LoadFaceFile(folder.Path(), "/etc/passwd", out));
    EXPECT_EQ(out, before);
    // Five loads fail but three lines are expected, so some failures are silent.
    EXPECT_EQ(log.Lines().size(), 3u);
}

// Seventy-six bytes are not yet a face: random bytes, zeros, numbers out of
// range and pieces the face maker's lists do not offer load nothing, each
// with a log line, and the record asked for stays as it was.
TEST(FaceFiles, RecordsThatAreNoFaceLoadNothing) {
    // Offers one torso, one clothing and one head. The torso text "1020100 1" links torso 1020100
    // to clothing key 1, which is 1021010. Refusing key 2 ends each section after its first entry,
    // and sections not named here are empty, so no nose is known.
    class Lists : public PieceListSource {
    public:
        bool Value(const char* section, int key, std::string& out) const override {
            if (key != 1) return false;
            // The copy into a std::string makes the comparisons below compare text; comparing the
            // char pointers would compare addresses.
            const std::string name = section;
            out = name == "TORSO" ? "1020100 1" : name == "CLOTHING" ? "1021010" : name == "HEAD" ? "1022010" : "";
            return !out.empty();
        }
    } lists;
    SetKnownFacePieces(std::make_shared<const FMResourceManager>(&lists));
    // Clears the shared pieces even when an ASSERT leaves the test early. It is declared after
    // lists, so it is destroyed first and the pieces are dropped while their source still exists.
    const struct Forget {
        ~Forget() { SetKnownFacePieces(nullptr); }
    } forget;
    ScratchFolder folder;
    FACEINFO good = TalkingFace(1022010);
    good.piece[FMP_CLOTHING] = 1021010;
    folder.Write("0000000.fac", EncodeFaceFile(good));

    OSRandom random(109);
    std::vector<uint8_t> noise(kFaceInfoSize);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random.GetRandom(256));
    // Each call starts from a fresh copy of good and makes one change, so a refused record can be
    // blamed on that change alone.
    const auto with = [&good](auto change) {
        FACEINFO face = good;
        change(face);
        return EncodeFaceFile(face);
    };
    // The first cases fail on the record's own values, the last three only against the lists:
    // 1021020, for example, is a plausible number, but torso 1020100 offers only 1021010.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"random bytes", noise},
        {"zeros", std::vector<uint8_t>(kFaceInfoSize, 0)},
        {"no head", with([](FACEINFO& f) { f.piece[FMP_HEAD] = 0; })},
        {"skin tone 4", with([](FACEINFO& f) { f.skinTone = 4; })},
        {"skin tone -1", with([](FACEINFO& f) { f.skinTone = -1; })},
        {"a negative piece", with([](FACEINFO& f) { f.piece[FMP_NOSE] = -7; })},
        {"an unknown head", with([](FACEINFO& f) { f.piece[FMP_HEAD] = 1022020; })},
        {"an unknown nose", with([](FACEINFO& f) { f.piece[FMP_NOSE] = 1026010; })},
        {"another torso's clothing", with([](FACEINFO& f) { f.piece[FMP_CLOTHING] = 1021020; })},
    };
    FACEINFO out{};
    // The unchanged record has to load first; otherwise the refusals below could have a cause
    // common to all the cases.
    ASSERT_TRUE(LoadFaceFile(folder.Path(), "0000000.fac", out));
    EXPECT_EQ(out, good);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("0000001.fac", c.bytes);
        // A new capture for each case keeps the counts apart. The count is compared before
        // FaceFileThereButUnreadable runs, so lines from that call cannot disturb it.
        LogCapture log;
        FACEINFO kept = good;
        EXPECT_FALSE(LoadFaceFile(folder.Path(), "0000001.fac", kept));
        EXPECT_EQ(kept, good);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(FaceFileThereButUnreadable(folder.Path(), "0000001.fac"));
    }
    // Without the lists only the record's own checks count.
    SetKnownFacePieces(nullptr);
    // The same nose 1026010 was refused above while the lists were set.
    folder.Write("0000001.fac", with([](FACEINFO& f) { f.piece[FMP_NOSE] = 1026010; }));
    EXPECT_TRUE(LoadFaceFile(folder.Path(), "0000001.fac", out));
}

// A faces folder that is a loop of links hides what is in it: its face
// files count as there but unreadable (the face is kept), never as gone;
// a missing file, or one in a missing folder, is gone.
TEST(FaceFiles, AFolderThatIsALoopOfLinksHidesItsFacesWithoutLosingThem) {
    ScratchFolder folder;
    // The link's target is relative and names the link itself, so following it never reaches a
    // folder. The system reports that as an error other than "not found", which is the difference
    // this test relies on.
    std::filesystem::create_directory_symlink("loop", folder.File("loop"));
    EXPECT_TRUE(FaceFileThereButUnreadable(folder.File("loop"), "0000000.fac"));
    EXPECT_FALSE(FaceFileExists(folder.File("loop"), "0000000.fac"));
    EXPECT_FALSE(FaceFileThereButUnreadable(folder.Path(), "0000000.fac"));
    EXPECT_FALSE(FaceFileThereButUnreadable(folder.File("missing"), "0000000.fac"));
}

// A missing file, an empty or null name and a refused name all give the first voice. The empty
// folder at the end shows that this default is returned and not saved.
TEST(FaceVoices, ReadingNeverCreatesAFile) {
    ScratchFolder folder;
    EXPECT_EQ(GetFaceVoice(folder.Path(), "0000001.fac"), HUMAN_VOICE_MALE_1);
    EXPECT_FALSE(folder.Exists("0000001.voc"));
    EXPECT_EQ(GetFaceVoice(folder.Path(), ""), HUMAN_VOICE_MALE_1);
    EXPECT_EQ(GetFaceVoice(folder.Path(), nullptr), HUMAN_VOICE_MALE_1);
    EXPECT_EQ(GetFaceVoice(folder.Path(), "../0000001.fac"), HUMAN_VOICE_MALE_1);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(FaceVoices, VoiceFilesRoundTripAndBadOnesGiveTheFirstVoice) {
    ScratchFolder folder;
    ASSERT_TRUE(SetFaceVoice(folder.Path(), "0000001.fac", HUMAN_VOICE_FEMALE_3));
    EXPECT_EQ(folder.Read("0000001.voc"), VoiceBytes(40));
    EXPECT_EQ(GetFaceVoice(folder.Path(), "0000001.fac"), HUMAN_VOICE_FEMALE_3);

    LogCapture log;
    // Three bytes are one short of a voice number, so this file fails by its length; the next
    // three have the full length and fail by their value.
    folder.Write("0000002.voc", {38, 0, 0});
    EXPECT_EQ(GetFaceVoice(folder.Path(), "0000002.fac"), HUMAN_VOICE_MALE_1);
    folder.Write("0000003.voc", VoiceBytes(43));
    EXPECT_EQ(GetFaceVoice(folder.Path(), "0000003.fac"), HUMAN_VOICE_MALE_1);
    folder.Write("0000004.voc", VoiceBytes(-2000000000));
    EXPECT_EQ(GetFaceVoice(folder.Path(), "0000004.fac"), HUMAN_VOICE_MALE_1);
    folder.Write("0000005.voc", VoiceBytes(-1));
    EXPECT_EQ(GetFaceVoice(folder.Path(), "0000005.fac"), HUMAN_VOICE_MALE_1);
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(FaceVoices, AVoiceIsWrittenAsGivenAndAnySpeakerReadsBack) {
    ScratchFolder folder;
    LogCapture log;
    ASSERT_TRUE(SetFaceVoice(folder.Path(), "0000001.fac", VINCENT));
    EXPECT_EQ(folder.Read("0000001.voc"), VoiceBytes(19));
    EXPECT_EQ(GetFaceVoice(folder.Path(), "0000001.fac"), VINCENT);
    ASSERT_TRUE(SetFaceVoice(folder.Path(), "0000002.fac", ABNER));
    EXPECT_EQ(GetFaceVoice(folder.Path(), "0000002.fac"), ABNER);
    // A number that names nobody is written too; reading it gives the first voice.
    ASSERT_TRUE(SetFaceVoice(folder.Path(), "0000003.fac", static_cast<CIDEnum>(500)));
    // Writing does not check the number, so the check rests with GetFaceVoice. The 500 is on disk
    // as F4 01 00 00, yet reads back as HUMAN_VOICE_MALE_1.
    EXPECT_EQ(folder.Read("0000003.voc"), VoiceBytes(500));
    EXPECT_EQ(GetFaceVoice(folder.Path(), "0000003.fac"), HUMAN_VOICE_MALE_1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(FaceVoices, SettingNeedsAFaceName) {
    ScratchFolder folder;
    LogCapture log;
    // An empty name is refused silently, while a name of the wrong form also leaves a log line.
    // Neither creates a file.
    EXPECT_FALSE(SetFaceVoice(folder.Path(), "", HUMAN_VOICE_MALE_2));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(SetFaceVoice(folder.Path(), "face.txt", HUMAN_VOICE_MALE_2));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(FaceFiles, NewNamesFillGapsFirst) {
    ScratchFolder folder;
    EXPECT_EQ(NextUnusedFaceFileName(folder.Path()), "0000000.fac");
    // Empty files count as taken, since a name is judged by whether its file exists and not by
    // whether it holds a face.
    folder.Write("0000000.fac", {});
    folder.Write("0000001.fac", {});
    EXPECT_EQ(NextUnusedFaceFileName(folder.Path()), "0000002.fac");
    std::filesystem::remove(folder.File("0000000.fac"));
    EXPECT_EQ(NextUnusedFaceFileName(folder.Path()), "0000000.fac");
    EXPECT_EQ(NextUnusedFaceFileName(""), std::nullopt);
}

TEST(FaceFiles, AllThousandNamesTakenGivesNone) {
    ScratchFolder folder;
    for (int n = 0; n < kMaxFaceFiles; ++n) {
        char name[16];
        // The name needs twelve bytes with its ending zero, so it fits the sixteen of the buffer.
        std::snprintf(name, sizeof name, "%07d.fac", n);
        folder.Write(name, {});
    }
    EXPECT_EQ(NextUnusedFaceFileName(folder.Path()), std::nullopt);
}

TEST(FaceFiles, OlderFacesAreCopiedWithoutOverwriting) {
    ScratchFolder older;
    ScratchFolder base;
    std::string faces = base.File("Faces");
    // Three bytes are no valid face, yet the files are copied: copying does not check contents.
    // The subfolder is not counted, so the result is 2.
    older.Write("0000001.fac", {1, 2, 3});
    older.Write("0000002.fac", {4, 5, 6});
    std::filesystem::create_directory(older.File("subfolder"));
    EXPECT_EQ(CopyFaceCreatorFiles(faces, older.Path()), 2);
    EXPECT_TRUE(std::filesystem::exists(faces + "/0000002.fac"));

    // The source now differs from the earlier copy. The copy in the faces folder wins, and the
    // result 0 says that nothing new was copied.
    older.Write("0000001.fac", {9, 9, 9});
    EXPECT_EQ(CopyFaceCreatorFiles(faces, older.Path()), 0);
    std::ifstream in(faces + "/0000001.fac", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, (std::vector<uint8_t>{1, 2, 3}));

    // A missing source gives -1, which callers can tell from 0, a source with nothing new.
    EXPECT_EQ(CopyFaceCreatorFiles(faces, base.File("missing")), -1);
    EXPECT_TRUE(std::filesystem::is_directory(faces));
}
