// The face maker dialog on the tests' product: building faces piece by
// piece, pages, random faces, saving (new names, versions, the host or the
// sign-in dialog's list), loading, and damaged face files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cards/FaceFiles.h"
#include "cards/FaceMakerPieces.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebText.h"
#include "platform/base/ByteReader.h"
#include "platform/base/Paths.h"
#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/facemaker/FaceChoiceDialog.h"
#include "shell/facemaker/FaceMakerDialog.h"
#include "shell/facemaker/FacePictureScroll.h"
#include "shell/facemaker/FaceSaveRules.h"
#include "shell/facemaker/LoadFaceDialog.h"
#include "shell/facemaker/PieceSelectButton.h"
#include "shell/facemaker/WhichFaceVersionDialog.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/login/LoginDialog.h"
#include "shell/rooms/Room.h"
#include "shell/shell_harness.h"
#include "support/golden_image.h"

namespace fs = std::filesystem;

namespace {

// Piece lists held as sections of numbered texts.
class FaceDialogPieceList : public PieceListSource {
public:
    // Returns false for an unknown section or key and then leaves `out` as it was.
    bool Value(const char* section, int key, std::string& out) const override {
        auto s = sections.find(section);
        if (s == sections.end()) return false;
        auto k = s->second.find(key);
        if (k == s->second.end()) return false;
        out = k->second;
        return true;
    }
    // Keys count from 1 while values start at `first`: 13 heads from 1020300 give key 1 = 1020300
    // up to key 13 = 1020420. Existing keys are overwritten, but keys past `count` stay, so a list
    // can be made longer this way, not shorter.
    void Section(const char* name, int first, int count, int step = 10) {
        for (int i = 0; i < count; ++i) sections[name][i + 1] = std::to_string(first + i * step);
    }
    std::map<std::string, std::map<int, std::string>> sections;
};

// Two torsos with their own clothing, 13 heads (two pages) and a few of
// every other piece.
FaceDialogPieceList FaceDialogTestPieces() {
    FaceDialogPieceList list;
    // After the torso's number comes the range of clothing positions that fit it, counted from 1.
    // The first torso takes clothing 1 and 2 (1020200 and 1020210), the second only clothing 3
    // (1020220).
    list.sections["TORSO"] = {{1, "1020100 1-2"}, {2, "1020110 3"}};
    list.Section("CLOTHING", 1020200, 3);
    list.Section("HEAD", 1020300, 13);
    list.Section("LEYE", 1020500, 3);
    list.Section("REYE", 1020600, 3);
    list.Section("HAIR", 1020700, 4);
    list.Section("NOSE", 1020800, 2);
    list.Section("MOUTH", 1020900, 2);
    list.Section("LBROW", 1021000, 2);
    list.Section("RBROW", 1021100, 2);
    list.Section("FACIALHAIR", 1021200, 2);
    list.Section("GLASSES", 1021300, 2);
    return list;
}

// A file that cannot be opened gives an empty vector, the same as an empty file, so callers that
// care check existence separately.
std::vector<uint8_t> FaceDialogFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Opening for output drops any old contents. The stream is a temporary, so the file is flushed and
// closed by the end of the statement and can be read right after.
void FaceDialogWriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Every file of a folder with its bytes.
std::map<std::string, std::vector<uint8_t>> FaceDialogFolderBytes(const std::string& folder) {
    std::map<std::string, std::vector<uint8_t>> out;
    // Folders are left out and not entered, so a folder with a face file's name does not appear in
    // the snapshot. Keys are bare file names.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) out[entry.path().filename().string()] = FaceDialogFileBytes(entry.path().string());
    return out;
}

// A face choice dialog standing in for the open sign-in dialog.
class FaceDialogsStandIn : public FaceChoiceDialog {
public:
    // Giving places here is what makes the dialog show its radio buttons and delete button.
    // BareFaceChoice below keeps the defaults and has them hidden. The 20 from
    // GetFaceTypeRadioButtonsDY is checked in a later test.
    int GetFaceTypeRadioButtonsX() override { return 20; }
    int GetFaceTypeRadioButtonsY() override { return 200; }
    int GetFaceTypeRadioButtonsDY() override { return 20; }
    int GetFaceScrollBoxX() override { return 30; }
    int GetFaceScrollBoxY() override { return 40; }
    int GetDeleteFaceButtonX() override { return 40; }
    int GetDeleteFaceButtonY() override { return 240; }
};

// The finder is a plain function without arguments, so the dialog it returns has to be kept in a
// global. The pointer does not own the dialog; the test that sets it also deletes the dialog.
FaceChoiceDialog* faceDialogsSignIn = nullptr;
FaceChoiceDialog* FindFaceDialogsSignIn() { return faceDialogsSignIn; }

class FaceMakerDialogTest : public ::testing::Test {
protected:
    // The harness is a member, so the shell and its host exist by now. The host starts as a shadow
    // figure with a saved user0.log. Tests can then tell whether saving a face changed the host,
    // in memory or on disk.
    void SetUp() override {
        std::snprintf(sysInfo.faceMakerFolder, sizeof sysInfo.faceMakerFolder, "faces");
        fs::create_directories("faces");
        Player* host = h.Shell().GetHost();
        host->Init(0, PLAYER_HUMAN_SHADOW);
        host->SetName("Dana");
        ASSERT_TRUE(host->SetFileName("user0.log"));
        ASSERT_TRUE(host->SaveSettingsToFile());
    }
    void TearDown() override {
        SetSignInFaceChoiceFinder(nullptr);
        faceDialogsSignIn = nullptr;
    }

    // Builds the dialog directly, not through the room, so that it works on the fixture's
    // `pieces`. Changes to `pieces` must therefore be made before this call. The global
    // `faceMakerDialog` is set as the room would leave it, and closing the dialog sets it back to
    // null. A null `file` starts a new face.
    FaceMakerDialog* Open(const char* file = nullptr) {
        faceMakerDialog = new FaceMakerDialog(new FMResourceManager(&pieces), file);
        faceMakerDialog->Init();
        faceMakerDialog->Show();
        return faceMakerDialog;
    }
    // Runs the pass that deletes closed dialogs.
    void Pass() { h.RunTicks(1); }

    std::vector<std::string> BoxKeys() const {
        std::vector<std::string> out;
        for (const ShownBox& b : h.Boxes()) out.push_back(b.text);
        return out;
    }

    ShellHarness h{{kSkipIntro}};
    FaceDialogPieceList pieces = FaceDialogTestPieces();
};

}  // namespace

TEST(FaceSaveRules, WhenTheFaceMakerAsksOrSaves) {
    // `ask` is true when another command is about to drop the face, and `action` is that command;
    // the save button passes false and -1. The third and seventh rows hold the same unnamed,
    // unchanged face. Leaving it asks nothing, but pressing save still saves it.
    struct Case {
        bool ask;
        int action;
        bool named, equalsSaved, equalsRandom;
        bool needs;
    } cases[] = {
        {true, 1007, true, true, false, false},   // saved and untouched
        {true, 1007, true, false, false, true},   // a saved face edited
        {true, 1003, false, true, false, false},  // a new face left alone
        {true, 1003, false, true, true, true},    // an untouched random face is work...
        {true, 1000, false, true, true, false},   // ...except for another random face
        {false, -1, true, true, false, false},    // save button, nothing changed
        {false, -1, false, true, false, true},    // save button on a new face saves it
        {false, -1, true, false, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceNeedsSaving(c.ask, c.action, {c.named, c.equalsSaved, c.equalsRandom}), c.needs)
            << c.ask << " " << c.action << " " << c.named << c.equalsSaved << c.equalsRandom;
}

TEST_F(FaceMakerDialogTest, ANewFaceWearsTheFirstTorsoClothesAndHead) {
    FaceMakerDialog* d = Open();
    const FACEINFO& face = d->GetFaceInfo();
    EXPECT_EQ(face.piece[FMP_TORSO], 1020100);
    EXPECT_EQ(face.piece[FMP_CLOTHING], 1020200);
    EXPECT_EQ(face.piece[FMP_HEAD], 1020300);
    EXPECT_EQ(face.skinTone, 1);
    EXPECT_EQ(d->GetCurPieceType(), FMP_TORSO);
    EXPECT_STREQ(d->GetFaceFileName(), "");
    // The starting face is also taken as the saved record. A new face nobody touched thus counts
    // as unchanged and can be left without a question.
    EXPECT_EQ(d->GetSavedRecord(), face);
    // Remove is off for torso and head, centre for torso and clothing, moves for both.
    EXPECT_FALSE(d->GetButton(FaceMakerDialog::kRemoveButton)->IsEnabled());
    EXPECT_FALSE(d->GetButton(FaceMakerDialog::kCenterButton)->IsEnabled());
    EXPECT_FALSE(d->GetButton(FaceMakerDialog::kMoveUpButton)->IsEnabled());
    d->SetCurPieceType(FMP_HEAD);
    EXPECT_FALSE(d->GetButton(FaceMakerDialog::kRemoveButton)->IsEnabled());
    EXPECT_TRUE(d->GetButton(FaceMakerDialog::kCenterButton)->IsEnabled());
    EXPECT_TRUE(d->GetButton(FaceMakerDialog::kMoveUpButton)->IsEnabled());
    d->SetCurPieceType(FMP_CLOTHING);
    EXPECT_TRUE(d->GetButton(FaceMakerDialog::kRemoveButton)->IsEnabled());
    EXPECT_FALSE(d->GetButton(FaceMakerDialog::kCenterButton)->IsEnabled());
    EXPECT_FALSE(d->GetButton(FaceMakerDialog::kMoveUpButton)->IsEnabled());
}

TEST_F(FaceMakerDialogTest, ThirteenHeadsMakeTwoPages) {
    FaceMakerDialog* d = Open();
    d->SetCurPieceType(FMP_HEAD);
    // A page holds 12 slots, so the 13th head needs a second page.
    EXPECT_EQ(d->GetNumPages(), 2);
    // Counts the visible slots. Slots without a piece are hidden, not removed, so their buttons
    // can still be fetched.
    auto shownSlots = [&] {
        int n = 0;
        for (int i = 0; i < FaceMakerDialog::kSlotsPerPage; ++i) n += d->GetPieceButton(i)->IsHidden() ? 0 : 1;
        return n;
    };
    EXPECT_EQ(shownSlots(), 12);
    EXPECT_TRUE(d->GetButton(FaceMakerDialog::kNextPageButton)->IsEnabled());
    EXPECT_FALSE(d->GetButton(FaceMakerDialog::kPrevPageButton)->IsEnabled());
    EXPECT_STREQ(d->GetTextItem(FaceMakerDialog::kPageTextID)->GetText(), "Page 1 of 2");
    d->DoClick(FaceMakerDialog::kNextPageButton);
    // GetCurPage() counts from 0 while the page text counts from 1, so page 1 here reads "Page 2
    // of 2".
    EXPECT_EQ(d->GetCurPage(), 1);
    EXPECT_EQ(shownSlots(), 1);
    EXPECT_FALSE(d->GetButton(FaceMakerDialog::kNextPageButton)->IsEnabled());
    EXPECT_TRUE(d->GetButton(FaceMakerDialog::kPrevPageButton)->IsEnabled());
    EXPECT_STREQ(d->GetTextItem(FaceMakerDialog::kPageTextID)->GetText(), "Page 2 of 2");
    // Only two page buttons show; the slot on page 2 previews the 13th head.
    EXPECT_FALSE(d->GetRadioButton(FaceMakerDialog::kFirstPageButton + 1, FaceMakerDialog::kPageGroup)->IsHidden());
    EXPECT_TRUE(d->GetRadioButton(FaceMakerDialog::kFirstPageButton + 2, FaceMakerDialog::kPageGroup)->IsHidden());
    EXPECT_EQ(d->GetPieceButton(0)->GetPieceView(0)->GetView(), 1020300 + 12 * 10);
    // A slot click means the piece at that place on the current page: 1 * 12 + 0 is index 12, the
    // head 1020420.
    d->DoClick(FaceMakerDialog::kFirstSlotFrame + 0);
    EXPECT_EQ(d->GetFaceInfo().piece[FMP_HEAD], 1020420);
}

TEST_F(FaceMakerDialogTest, ChoosingATorsoPutsItsFirstClothingOn) {
    FaceMakerDialog* d = Open();
    // Works on the slot's own button, where other tests send the dialog the slot's frame ID. Both
    // ways put the piece on the face.
    d->GetPieceButton(1)->Select();
    d->GetPieceButton(1)->DoClick();
    EXPECT_EQ(d->GetFaceInfo().piece[FMP_TORSO], 1020110);
    // The old clothing 1020200 does not fit this torso, so it is replaced by the first one that
    // does, the third in the list.
    EXPECT_EQ(d->GetFaceInfo().piece[FMP_CLOTHING], 1020220);
    // The clothing tab lists only what fits the new torso.
    d->SetCurPieceType(FMP_CLOTHING);
    EXPECT_EQ(d->GetNumPages(), 1);
    EXPECT_TRUE(d->GetPieceButton(1)->IsHidden());
}

TEST_F(FaceMakerDialogTest, PairModesChooseWhichEyeChanges) {
    FaceMakerDialog* d = Open();
    d->SetCurPieceType(FMP_LEFT_EYE);
    // Both (the default): one slot sets both eyes from the same position.
    d->DoClick(FaceMakerDialog::kFirstSlotFrame + 1);
    // The second slot gives the second entry of each eye's own list, so the two numbers differ
    // while the positions agree.
    EXPECT_EQ(d->GetFaceInfo().piece[FMP_LEFT_EYE], 1020510);
    EXPECT_EQ(d->GetFaceInfo().piece[FMP_RIGHT_EYE], 1020610);
    // Right: only the right eye.
    d->GetRadioGroup(FaceMakerDialog::kPairGroup)->SelectButtonByID(FaceMakerDialog::kPairRight);
    // The dialog is told of the new selection by hand, after the group's button has been selected
    // by ID.
    d->SelectedStateChanged(FaceMakerDialog::kPairRight);
    d->DoClick(FaceMakerDialog::kFirstSlotFrame + 2);
    EXPECT_EQ(d->GetFaceInfo().piece[FMP_LEFT_EYE], 1020510);
    EXPECT_EQ(d->GetFaceInfo().piece[FMP_RIGHT_EYE], 1020620);
    // Removing in right mode clears only the right eye; the move buttons
    // then have nothing to move.
    d->DoClick(FaceMakerDialog::kRemoveButton);
    EXPECT_EQ(d->GetFaceInfo().piece[FMP_LEFT_EYE], 1020510);
    EXPECT_EQ(d->GetFaceInfo().piece[FMP_RIGHT_EYE], 0);
    EXPECT_FALSE(d->GetButton(FaceMakerDialog::kMoveUpButton)->IsEnabled());
}

TEST_F(FaceMakerDialogTest, RandomFacesFollowTheCoinsAndPairPositions) {
    FaceMakerDialog* d = Open();
    bool sawWithoutGlasses = false, sawGlasses = false;
    // Forty faces give the coin enough throws to show glasses both on and off.
    for (int i = 0; i < 40; ++i) {
        d->DoClick(FaceMakerDialog::kRandomButton);
        const FACEINFO& f = d->GetFaceInfo();
        const FMResourceManager& p = d->Pieces();
        // Pairs are matched by position in their own lists, not by number: left eye 1020510 and
        // right eye 1020610 are both at index 1.
        EXPECT_EQ(p.GetIndexOfPiece(FMP_LEFT_EYE, f.piece[FMP_LEFT_EYE], 0),
                  p.GetIndexOfPiece(FMP_RIGHT_EYE, f.piece[FMP_RIGHT_EYE], 0));
        EXPECT_EQ(p.GetIndexOfPiece(FMP_LEFT_EYEBROW, f.piece[FMP_LEFT_EYEBROW], 0),
                  p.GetIndexOfPiece(FMP_RIGHT_EYEBROW, f.piece[FMP_RIGHT_EYEBROW], 0));
        // The index is looked up among the clothing that fits this face's torso, so a random torso
        // never comes with clothes that belong to the other one.
        EXPECT_GE(p.GetIndexOfPiece(FMP_CLOTHING, f.piece[FMP_CLOTHING], f.piece[FMP_TORSO]), 0);
        for (int t = 0; t < FMP_NUM_PIECES; ++t)
            if (t != FMP_FACIAL_HAIR && t != FMP_GLASSES) {
                EXPECT_GE(f.piece[t], kFirstTalkingPiece) << t;
            }
        (f.piece[FMP_GLASSES] ? sawGlasses : sawWithoutGlasses) = true;
        // The dialog keeps a copy of each random face. Comparing against it later tells an
        // untouched random face from one the player has worked on.
        EXPECT_EQ(d->GetRandomRecord(), f);
    }
    EXPECT_TRUE(sawGlasses && sawWithoutGlasses);
    // Random after random asks nothing.
    EXPECT_TRUE(h.Boxes().empty());
}

TEST_F(FaceMakerDialogTest, SavingANewFaceMakesItTheHostsFace) {
    FaceMakerDialog* d = Open();
    d->DoClick(FaceMakerDialog::kRandomButton);
    const FACEINFO made = d->GetFaceInfo();
    // Answers are queued before the click, because the message box opens and is answered inside
    // DoClick.
    h.AnswerWithKey('\r');
    d->DoClick(FaceMakerDialog::kSaveButton);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, "Your face has been saved.");

    const std::vector<uint8_t> fac = FaceDialogFileBytes("faces/0000000.fac");
    ASSERT_EQ(fac.size(), 76u);
    // The pieces come first in the file, as little-endian 32-bit numbers in piece order. The
    // reader moves on with every read, so all of them are read in turn, including the zeros that
    // stand for no piece.
    ByteReader r(fac.data(), fac.size(), ByteOrder::Little);
    for (int t = 0; t < FMP_NUM_PIECES; ++t) {
        const int32_t piece = r.I32();
        EXPECT_EQ(piece, made.piece[t]);
        if (piece) {
            EXPECT_GE(piece, 1020000);
        }
    }
    // The voice goes into a file of its own beside the face, as a four-byte little-endian number.
    // 33 is the voice of a new face for which none was chosen.
    EXPECT_EQ(FaceDialogFileBytes("faces/0000000.voc"), (std::vector<uint8_t>{33, 0, 0, 0}));
    EXPECT_STREQ(d->GetFaceFileName(), "0000000.fac");
    EXPECT_EQ(d->GetFaceInfo(), made);

    // The host now shows that face, and its player file says so.
    Player* host = h.Shell().GetHost();
    EXPECT_EQ(host->GetCommonSettings().type, PLAYER_HUMAN_FACE);
    EXPECT_STREQ(host->GetFaceFileName(), "0000000.fac");
    Player reread;
    // Read back from disk into a separate player, which shows that the change reached the profile
    // and not just the host in memory.
    ASSERT_TRUE(reread.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_EQ(reread.GetCommonSettings().type, PLAYER_HUMAN_FACE);
    EXPECT_STREQ(reread.GetFaceFileName(), "0000000.fac");

    // Saving again with no change writes nothing (a write would replace the
    // file, giving it a new inode) and says nothing.
    const auto before = FaceDialogFolderBytes("faces");
    struct stat facBefore {}, facAfter {};
    ASSERT_EQ(stat("faces/0000000.fac", &facBefore), 0);
    d->DoClick(FaceMakerDialog::kSaveButton);
    EXPECT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(FaceDialogFolderBytes("faces"), before);
    ASSERT_EQ(stat("faces/0000000.fac", &facAfter), 0);
    EXPECT_EQ(facAfter.st_ino, facBefore.st_ino);
}

TEST_F(FaceMakerDialogTest, ClosingAnEditedSavedFaceAsksThenAddsOrUpdates) {
    for (int choice : {WhichFaceVersionDialog::kAddButton, WhichFaceVersionDialog::kUpdateButton}) {
        // The folder is emptied for each round, so the first save gets the name 0000000.fac both
        // times.
        fs::remove_all("faces");
        fs::create_directories("faces");
        FaceMakerDialog* d = Open();
        h.AnswerWithKey('\r');
        d->DoClick(FaceMakerDialog::kSaveButton);
        ASSERT_STREQ(d->GetFaceFileName(), "0000000.fac");
        const std::vector<uint8_t> first = FaceDialogFileBytes("faces/0000000.fac");
        d->SetCurPieceType(FMP_HAIR);
        d->DoClick(FaceMakerDialog::kFirstSlotFrame + 2);
        ASSERT_NE(d->GetFaceInfo(), d->GetSavedRecord());
        const FACEINFO edited = d->GetFaceInfo();

        // The harness lives through both rounds and its boxes add up, so the close's question is
        // counted from here and not from zero.
        const size_t boxes = h.Boxes().size();
        h.AnswerWithButton(0);  // Yes, save it
        d->DoClick(FaceMakerDialog::kCloseButton);
        ASSERT_EQ(h.Boxes().size(), boxes + 1);
        EXPECT_EQ(h.Boxes().back().caption, "Save Face");
        // Still open: the versions dialog decides.
        ASSERT_EQ(faceMakerDialog, d);
        ASSERT_NE(whichFaceVersionDialog, nullptr);
        // The old face shown is the record last saved, the new one the face as edited. Both are
        // checked before the choice, since choosing closes the dialog.
        EXPECT_EQ(whichFaceVersionDialog->GetOldFace()->GetFaceInfo(), d->GetSavedRecord());
        EXPECT_EQ(whichFaceVersionDialog->GetNewFace()->GetFaceInfo(), edited);
        whichFaceVersionDialog->DoClick(choice);
        EXPECT_EQ(whichFaceVersionDialog, nullptr);
        EXPECT_EQ(faceMakerDialog, nullptr);  // the close went on
        // Closed dialogs are deleted in a later pass. Running it here clears this round's dialogs
        // before the next one opens a new face maker.
        Pass();

        FACEINFO stored{};
        if (choice == WhichFaceVersionDialog::kAddButton) {
            // Adding leaves the first file byte for byte as it was and takes the next free name.
            // Updating writes over the same name and makes no second file.
            EXPECT_EQ(FaceDialogFileBytes("faces/0000000.fac"), first);
            ASSERT_TRUE(LoadFaceFile("faces", "0000001.fac", stored));
        } else {
            EXPECT_FALSE(fs::exists("faces/0000001.fac"));
            ASSERT_TRUE(LoadFaceFile("faces", "0000000.fac", stored));
        }
        EXPECT_EQ(stored, edited);
    }
}

TEST_F(FaceMakerDialogTest, TheSaveQuestionsNoAndCancel) {
    FaceMakerDialog* d = Open();
    d->DoClick(FaceMakerDialog::kRandomButton);
    // An untouched random face counts as work: new asks. Cancel keeps it.
    const FACEINFO random = d->GetFaceInfo();
    // Button 2 is Cancel. The new-face command is dropped as well, so the random face must still
    // be there afterwards.
    h.AnswerWithButton(2);
    d->DoClick(FaceMakerDialog::kNewButton);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].result, 2);
    EXPECT_EQ(d->GetFaceInfo(), random);
    // No: closes without writing anything.
    h.AnswerWithButton(1);
    d->DoClick(FaceMakerDialog::kCloseButton);
    EXPECT_EQ(faceMakerDialog, nullptr);
    Pass();
    // No file was written, and the host did not take on the random face either. Only a save does
    // that.
    EXPECT_TRUE(fs::is_empty("faces"));
    EXPECT_EQ(h.Shell().GetHost()->GetCommonSettings().type, PLAYER_HUMAN_SHADOW);
}

TEST_F(FaceMakerDialogTest, WithTheSignInDialogOpenTheFaceJoinsItsList) {
    auto* signIn = new FaceDialogsStandIn;
    signIn->Init();
    signIn->Show();
    faceDialogsSignIn = signIn;
    // From here on the shell finds a sign-in dialog, so a saved face is handed to that dialog's
    // list and not to the host.
    SetSignInFaceChoiceFinder(FindFaceDialogsSignIn);
    EXPECT_EQ(signIn->GetPictureList()->Faces().GetNumSavedFaces(), 0);

    FaceMakerDialog* d = Open();
    h.AnswerWithKey('\r');
    d->DoClick(FaceMakerDialog::kSaveButton);
    EXPECT_TRUE(signIn->GetPictureList()->Faces().IsFaceInList("0000000.fac"));
    EXPECT_TRUE(signIn->IsFacemakerFaceSelected());
    EXPECT_STREQ(signIn->GetPictureList()->GetFaceFileName(), "0000000.fac");
    // The host is left alone.
    EXPECT_EQ(h.Shell().GetHost()->GetCommonSettings().type, PLAYER_HUMAN_SHADOW);

    // Closing the face maker brings the sign-in dialog back.
    signIn->Hide();
    d->DoClick(FaceMakerDialog::kCloseButton);
    EXPECT_FALSE(signIn->IsHidden());
    signIn->Delete();
    Pass();
}

TEST_F(FaceMakerDialogTest, ARandomFaceSavedFromSignInIsChosenThereAndCloseReturnsToIt) {
    // Uses the real sign-in dialog. No finder is set here, yet OpenSignInFaceChoice() must return
    // this dialog.
    h.CurrentRoom()->Room::ShowLoginDialog(true, false, -1, -1, false);
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_EQ(OpenSignInFaceChoice(), loginDialog);
    ASSERT_NE(loginDialog->GetSelectedRow(), nullptr);
    EXPECT_EQ(loginDialog->GetPictureList()->Faces().GetNumSavedFaces(), 0);

    // Opening the face maker from sign-in hides the sign-in dialog but keeps it alive, so the save
    // below can still update its list and selected row.
    loginDialog->DoClick(FaceChoiceDialog::kFaceMakerButton);
    EXPECT_TRUE(loginDialog->IsHidden());
    ASSERT_NE(faceMakerDialog, nullptr);
    faceMakerDialog->DoClick(FaceMakerDialog::kRandomButton);
    h.AnswerWithKey('\r');
    faceMakerDialog->DoClick(FaceMakerDialog::kSaveButton);
    ASSERT_TRUE(fs::exists("faces/0000000.fac"));

    EXPECT_TRUE(loginDialog->GetPictureList()->Faces().IsFaceInList("0000000.fac"));
    EXPECT_TRUE(loginDialog->IsFacemakerFaceSelected());
    EXPECT_FALSE(loginDialog->IsPremadeShown());
    EXPECT_STREQ(loginDialog->GetPictureList()->GetFaceFileName(), "0000000.fac");
    // The selected profile takes the new face; its file waits for OK.
    EXPECT_EQ(loginDialog->GetSelectedRow()->row.type, PLAYER_HUMAN_FACE);
    EXPECT_EQ(loginDialog->GetSelectedRow()->row.faceFile, "0000000.fac");
    // The face went to the selected sign-in row, so the host's settings stay as they were.
    EXPECT_EQ(h.Shell().GetHost()->GetCommonSettings().type, PLAYER_HUMAN_SHADOW);

    faceMakerDialog->DoClick(FaceMakerDialog::kCloseButton);
    EXPECT_EQ(faceMakerDialog, nullptr);
    Pass();
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_FALSE(loginDialog->IsHidden());
    EXPECT_FALSE(loginDialog->GetPictureList()->IsHidden());
    // Coming back shows the same dialog with its selection kept. It must not open a new-player
    // dialog on the way.
    EXPECT_EQ(loginDialog->GetNewPlayerDialog(), nullptr);
    EXPECT_STREQ(loginDialog->GetPictureList()->GetFaceFileName(), "0000000.fac");
    h.CurrentRoom()->DeleteLoginDialog();
    Pass();
}

TEST_F(FaceMakerDialogTest, LoadingAndDeletingFromTheLoadDialog) {
    FACEINFO a{};
    a.piece[FMP_TORSO] = 1020110;
    a.piece[FMP_CLOTHING] = 1020220;
    a.piece[FMP_HEAD] = 1020350;
    a.piece[FMP_NOSE] = 1020810;
    a.skinTone = 3;
    ASSERT_TRUE(SaveFaceFile("faces", "0000004.fac", a));
    // A voice other than the default 33, so that reading it back proves the voice file was used.
    ASSERT_TRUE(SetFaceVoice("faces", "0000004.fac", static_cast<CIDEnum>(35)));

    FaceMakerDialog* d = Open();
    d->DoClick(FaceMakerDialog::kLoadButton);
    ASSERT_NE(loadFaceDialog, nullptr);
    EXPECT_STREQ(loadFaceDialog->GetPictureList()->GetFaceFileName(), "0000004.fac");
    EXPECT_EQ(loadFaceDialog->GetPictureList()->GetVoice(), 35);
    loadFaceDialog->DoClick(LoadFaceDialog::kLoadButton);
    EXPECT_EQ(loadFaceDialog, nullptr);
    EXPECT_STREQ(d->GetFaceFileName(), "0000004.fac");
    EXPECT_EQ(d->GetFaceInfo(), a);
    // Loading also sets the saved record, so a face just loaded counts as unchanged and can be
    // closed without a question.
    EXPECT_EQ(d->GetSavedRecord(), a);
    Pass();

    // Deleting the face being edited from the load dialog starts a new face.
    d->DoClick(FaceMakerDialog::kLoadButton);
    ASSERT_NE(loadFaceDialog, nullptr);
    h.AnswerWithButton(0);  // Yes, delete
    loadFaceDialog->DoClick(FaceChoiceDialog::kDeleteFaceButton);
    EXPECT_FALSE(fs::exists("faces/0000004.fac"));
    EXPECT_FALSE(fs::exists("faces/0000004.voc"));
    // The file behind the edited face is gone, so the dialog must forget its name. Otherwise the
    // next save would take it for an existing face.
    EXPECT_STREQ(d->GetFaceFileName(), "");
    EXPECT_EQ(d->GetFaceInfo().piece[FMP_TORSO], 1020100);
    Pass();
}

TEST_F(FaceMakerDialogTest, DamagedFaceFilesAreSkippedAndNeverChanged) {
    FACEINFO good{};
    good.piece[FMP_TORSO] = 1020100;
    good.piece[FMP_HEAD] = 1020300;
    std::vector<uint8_t> goodBytes = EncodeFaceFile(good);
    FACEINFO silent = good;
    silent.piece[FMP_NOSE] = 1000005;  // an older, non-talking piece

    FaceDialogWriteBytes("faces/0000000.fac", std::vector<uint8_t>(goodBytes.begin(), goodBytes.end() - 1));  // 75 bytes
    std::vector<uint8_t> longer = goodBytes;
    longer.push_back(7);
    FaceDialogWriteBytes("faces/0000001.fac", longer);                      // 77 bytes
    FaceDialogWriteBytes("faces/0000002.fac", EncodeFaceFile(silent));      // cannot talk
    FaceDialogWriteBytes("faces/0000003.fac", goodBytes);                   // fine
    FaceDialogWriteBytes("faces/0000003.voc", {40});                        // a voice cut short
    FaceDialogWriteBytes("faces/0000004.voc", {0xff, 0xff, 0xff, 0x7f});    // a voice of nobody
    // Pieces far past any list and offsets far outside the face.
    FACEINFO wildFace = good;
    for (int32_t& piece : wildFace.piece) piece = 0x7f7f7f7f;
    for (int8_t& x : wildFace.xOffset) x = 0x7f;
    for (int8_t& y : wildFace.yOffset) y = 0x7f;
    // The file itself is well formed; only its values are wild. It must load and be drawn with
    // pieces that no list holds.
    FaceDialogWriteBytes("faces/0000004.fac", EncodeFaceFile(wildFace));
    // Bytes that are no face at all (a skin tone of 127).
    FaceDialogWriteBytes("faces/0000007.fac", std::vector<uint8_t>(76, 0x7f));
    FaceDialogWriteBytes("faces/x.fac", goodBytes);                         // not a face name
    fs::create_directories("faces/0000005.fac");                  // a folder
    // Taken before the dialog opens, so that any write to a damaged file would show up at the end.
    // The folder 0000005.fac is not part of it.
    const auto before = FaceDialogFolderBytes("faces");

    FaceMakerDialog* d = Open("../user0.log");  // not a face name: a new face
    EXPECT_STREQ(d->GetFaceFileName(), "");
    EXPECT_FALSE(d->LoadFace("0000000.fac"));
    EXPECT_FALSE(d->LoadFace("0000001.fac"));
    // This path leads to a good file, so it is the name that gets refused. A face name must be a
    // bare file name.
    EXPECT_FALSE(d->LoadFace("../faces/0000003.fac"));
    EXPECT_FALSE(d->LoadFace("0000007.fac"));
    // Four failed loads in a row leave the face as it was, with no half-read values in it.
    EXPECT_EQ(d->GetFaceInfo(), d->GetSavedRecord());
    // A face of unknown pieces loads and shows without harm.
    ASSERT_TRUE(d->LoadFace("0000004.fac"));
    // Makes the dialog look up an eye piece that is in none of its lists, both to find its page
    // and to mark its slot.
    d->SetCurPieceType(FMP_LEFT_EYE);
    d->DoClick(FaceMakerDialog::kNewButton);  // nothing changed since the load: no question
    EXPECT_TRUE(h.Boxes().empty());

    d->DoClick(FaceMakerDialog::kLoadButton);
    ASSERT_NE(loadFaceDialog, nullptr);
    FaceSettings& listed = loadFaceDialog->GetPictureList()->Faces();
    // Only 0000003 and 0000004 are left. The others have a wrong length, cannot talk, hold no
    // valid face, have another kind of name or are folders.
    ASSERT_EQ(listed.GetNumSavedFaces(), 2);
    EXPECT_STREQ(listed.GetFileName(0), "0000003.fac");
    EXPECT_STREQ(listed.GetFileName(1), "0000004.fac");
    EXPECT_TRUE(listed.LeftOutSilentFaces());
    EXPECT_EQ(loadFaceDialog->GetPictureList()->GetVoice(), 33);  // the short voice file
    EXPECT_FALSE(listed.DoesFaceFileExist("../user0.log"));
    EXPECT_FALSE(listed.DoesFaceFileExist("0000005.fac/"));
    loadFaceDialog->DoClick(LoadFaceDialog::kCancelButton);
    Pass();

    // A new face takes the first name no file holds, damaged or not.
    h.AnswerWithKey('\r');
    d->DoClick(FaceMakerDialog::kSaveButton);
    // Names 0 to 4 are held by files and 5 by a folder, so 6 is the first free one, although 7 is
    // taken as well.
    EXPECT_STREQ(d->GetFaceFileName(), "0000006.fac");
    auto after = FaceDialogFolderBytes("faces");
    // With the two new files taken out, the rest must match the first snapshot exactly, names and
    // bytes.
    after.erase("0000006.fac");
    after.erase("0000006.voc");
    EXPECT_EQ(after, before);
}

TEST(FaceMakerMenu, WithoutPiecesTheCommandSaysSoAndOpensNothing) {
    HarnessOptions options{kSkipIntro};
    options.withPack = false;
    // The start is put off so that the resources path can be changed first; `Start()` is called by
    // hand below.
    options.start = false;
    ShellHarness h(options);
    // No pack at all (an earlier test may have named one): no pieces, and no texts.
    SetResourcesPath("./");
    h.Start();
    h.CurrentRoom()->HandleMenuCommand(100032, Room::kOptionsMenu);
    EXPECT_EQ(faceMakerDialog, nullptr);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, "Test Casino Deluxe");
    // There is no text resource to look up, so the box shows the text's key itself.
    EXPECT_EQ(h.Boxes()[0].text, "SID_SHELL_MISSINGFACEMAKER_FORMAT");
}

TEST_F(FaceMakerDialogTest, TheMenuCommandOpensTheHostsFace) {
    FACEINFO a{};
    a.piece[FMP_HEAD] = 1020300;
    ASSERT_TRUE(SaveFaceFile("faces", "0000002.fac", a));
    Player* host = h.Shell().GetHost();
    // The command opens the host's own face when the host is of the face-maker type. Both the type
    // and the file name are needed for that, and setting them in memory is enough.
    host->GetCommonSettings().type = PLAYER_HUMAN_FACE;
    host->SetFaceFileName("0000002.fac");
    h.CurrentRoom()->HandleMenuCommand(100032, Room::kOptionsMenu);
    ASSERT_NE(faceMakerDialog, nullptr);
    EXPECT_EQ(h.Shell().GetModalPlane(), faceMakerDialog);
    EXPECT_STREQ(faceMakerDialog->GetFaceFileName(), "0000002.fac");
    EXPECT_TRUE(faceMakerDialog->Pieces().IsValid());
    faceMakerDialog->DoClick(FaceMakerDialog::kCloseButton);
    EXPECT_EQ(faceMakerDialog, nullptr);
    EXPECT_TRUE(h.Boxes().empty());
    Pass();
}

TEST_F(FaceMakerDialogTest, ArrowKeysMoveTheCurrentPieceWithinTheFace) {
    // The room makes this dialog the modal one, so keys sent to the harness reach it. It also
    // brings its own pieces in place of the fixture's list, which is why no piece numbers are
    // spelled out here.
    h.CurrentRoom()->ShowFaceMaker(nullptr);
    FaceMakerDialog* d = faceMakerDialog;
    ASSERT_NE(d, nullptr);
    d->SetCurPieceType(FMP_NOSE);
    d->DoClick(FaceMakerDialog::kFirstSlotFrame + 0);
    ASSERT_NE(d->GetFaceInfo().piece[FMP_NOSE], 0);
    ASSERT_TRUE(d->GetButton(FaceMakerDialog::kMoveUpButton)->IsEnabled());
    // Up is negative, so the top limit has to lie below 0 for the nose to have any room to move.
    const int top = d->GetFace()->GetTopOffsetLimit(FMP_NOSE);
    ASSERT_LT(top, 0);
    int presses = 0;
    // The limit of 200 presses ends the loop if a key press moves nothing, so the test fails
    // instead of hanging.
    while (d->GetFaceInfo().yOffset[FMP_NOSE] > top && presses < 200) {
        h.Key(kKeyUp);
        ++presses;
    }
    // Each press moves the piece by one unit. With a limit of -8, for example, it takes exactly 8
    // presses from 0.
    EXPECT_EQ(presses, -top);
    EXPECT_EQ(d->GetFaceInfo().yOffset[FMP_NOSE], top);
    h.Key(kKeyUp);  // at the limit nothing happens
    EXPECT_EQ(d->GetFaceInfo().yOffset[FMP_NOSE], top);
    d->DoClick(FaceMakerDialog::kCenterButton);
    EXPECT_EQ(d->GetFaceInfo().yOffset[FMP_NOSE], 0);
}

TEST_F(FaceMakerDialogTest, GoldenAFaceMakerWithARandomFace) {
    h.CurrentRoom()->ShowFaceMaker(nullptr);
    ASSERT_NE(faceMakerDialog, nullptr);
    faceMakerDialog->DoClick(FaceMakerDialog::kRandomButton);
    // The tab is selected in its group first, then the dialog is told, so that both the button and
    // the page of pieces match in the picture.
    faceMakerDialog->GetRadioGroup(FaceMakerDialog::kTabGroup)->SelectButtonByID(FaceMakerDialog::kFirstTab + FMP_HAIR);
    faceMakerDialog->SelectedStateChanged(FaceMakerDialog::kFirstTab + FMP_HAIR);
    EXPECT_EQ(faceMakerDialog->GetCurPieceType(), FMP_HAIR);
    h.RunTicks(2);
    // The comparison returns an empty string for a match and otherwise a text, which then appears
    // in the failure message.
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), std::string(CASINO_SHELL_GOLDEN_DIR) + "/face_maker_random.tga"), "");
}

namespace {

// Every layout getter at its default.
class BareFaceChoice : public FaceChoiceDialog {
public:
    void AllFacesDeleted() override { ++emptyCalls; }
    int emptyCalls = 0;
};

}  // namespace

TEST_F(FaceMakerDialogTest, ABareFaceChoiceDialogShowsOnlyItsPictureList) {
    auto* d = new BareFaceChoice;
    d->Init();
    d->Show();
    EXPECT_EQ(d->GetPictureList()->GetX(), 0);
    EXPECT_EQ(d->GetPictureList()->GetY(), 0);
    EXPECT_NE(d->GetTextItem(FaceChoiceDialog::kNameText), nullptr);
    EXPECT_TRUE(d->GetButton(FaceChoiceDialog::kFaceMakerButton)->IsHidden());
    EXPECT_TRUE(d->GetButton(FaceChoiceDialog::kDeleteFaceButton)->IsHidden());
    EXPECT_TRUE(d->GetRadioButton(FaceChoiceDialog::kPremadeRadio, 0)->IsHidden());
    EXPECT_TRUE(d->GetRadioButton(FaceChoiceDialog::kFaceMakerRadio, 0)->IsHidden());
    // The face buttons above exist but are hidden, while the voice controls are not made at all
    // here. Code that uses them has to allow for null.
    EXPECT_EQ(d->GetDropListButton(FaceChoiceDialog::kVoiceList), nullptr);
    EXPECT_EQ(d->GetButton(FaceChoiceDialog::kVoiceSampleButton), nullptr);
    d->Delete();
    Pass();
}

TEST_F(FaceMakerDialogTest, TheFaceChoiceFallsBackToPremadeFigures) {
    auto* d = new FaceDialogsStandIn;
    d->Init();
    d->Show();
    // The premade button lies DY below the face-maker one.
    EXPECT_EQ(d->GetRadioButton(FaceChoiceDialog::kPremadeRadio, 0)->GetY(),
              d->GetRadioButton(FaceChoiceDialog::kFaceMakerRadio, 0)->GetY() + 20);
    // No saved faces: a face-maker face shows premade figure 0.
    d->ShowPlayerPicture(3, 0, "0000001.fac", true);
    // The face asked for cannot be shown because the list is empty, so the premade figures take
    // over, with figure 0 and its own voice.
    EXPECT_TRUE(d->IsPremadeShown());
    EXPECT_EQ(d->GetPictureList()->GetSelectedItem(), 0);
    EXPECT_EQ(d->GetPictureList()->GetVoice(), HUMAN_VOICE_MALE_1);
    // Choosing face-maker faces then opens an empty face maker instead.
    d->GetRadioButton(FaceChoiceDialog::kFaceMakerRadio, 0)->Select();
    // The button was selected directly, so the dialog is told by hand. With no saved face to show,
    // it steps aside for the face maker.
    d->SelectedStateChanged(FaceChoiceDialog::kFaceMakerRadio);
    EXPECT_TRUE(d->IsHidden());
    // The face maker opens on a new face, or the room says it has no pieces.
    if (faceMakerDialog)
        EXPECT_STREQ(faceMakerDialog->GetFaceFileName(), "");
    else
        EXPECT_EQ(h.Boxes().size(), 1u);
    d->Delete();
    Pass();
}

TEST_F(FaceMakerDialogTest, DeletingTheLastSavedFaceShowsPremadeFigures) {
    FACEINFO a{};
    a.piece[FMP_HEAD] = 1020300;
    ASSERT_TRUE(SaveFaceFile("faces", "0000001.fac", a));
    ASSERT_TRUE(SaveFaceFile("faces", "0000002.fac", a));
    auto* d = new FaceDialogsStandIn;
    d->Init();
    d->Show();
    // A name that is not listed shows the first saved face.
    d->ShowPlayerPicture(3, 0, "0000009.fac", true);
    EXPECT_FALSE(d->IsPremadeShown());
    // The missing name 0000009.fac falls back to the first entry, because the list is not empty.
    // Premade figures are used only when it is.
    EXPECT_STREQ(d->GetPictureList()->GetFaceFileName(), "0000001.fac");
    EXPECT_TRUE(d->GetButton(FaceChoiceDialog::kDeleteFaceButton)->IsEnabled());

    // A face file deleted behind the dialog's back leaves the list at the next check.
    fs::remove("faces/0000002.fac");
    // The list is not watched. It drops faces whose files are gone when this check is called, and
    // here one of the two stays.
    d->CheckForDeletedFaces();
    EXPECT_EQ(d->GetPictureList()->Faces().GetNumSavedFaces(), 1);

    // "No" keeps the face; "Yes" deletes it and its voice.
    ASSERT_TRUE(SetFaceVoice("faces", "0000001.fac", HUMAN_VOICE_MALE_1));
    // Button 1 is No. The face file has to survive this first question before the same click is
    // tried again with Yes.
    h.AnswerWithButton(1);
    d->DoClick(FaceChoiceDialog::kDeleteFaceButton);
    EXPECT_TRUE(fs::exists("faces/0000001.fac"));
    h.AnswerWithButton(0);
    d->DoClick(FaceChoiceDialog::kDeleteFaceButton);
    ASSERT_EQ(h.Boxes().size(), 2u);
    EXPECT_EQ(h.Boxes()[1].caption, "Delete Face");
    EXPECT_FALSE(fs::exists("faces/0000001.fac"));
    EXPECT_FALSE(fs::exists("faces/0000001.voc"));
    // With the list empty the dialog switches by itself: the premade radio button is selected, and
    // there is nothing left to delete.
    EXPECT_TRUE(d->IsPremadeShown());
    EXPECT_TRUE(d->GetRadioButton(FaceChoiceDialog::kPremadeRadio, 0)->IsSelected());
    EXPECT_FALSE(d->GetButton(FaceChoiceDialog::kDeleteFaceButton)->IsEnabled());
    d->Delete();
    Pass();
}

TEST_F(FaceMakerDialogTest, AFaceAnotherPlayerUsesIsAskedAboutFirst) {
    FACEINFO a{};
    a.piece[FMP_HEAD] = 1022010;
    ASSERT_TRUE(SaveFaceFile("faces", "0000003.fac", a));
    Player other;
    other.Init(-1, PLAYER_HUMAN_FACE);
    other.SetName("Eli");
    other.SetFaceFileName("0000003.fac");
    ASSERT_TRUE(other.SetFileName("user5.log"));
    // This player is not seated anywhere, so the dialog can learn of its face only from the saved
    // profile. Without this write the face would look unused.
    ASSERT_TRUE(other.SaveSettingsToFile());
    const std::vector<uint8_t> profile = FaceDialogFileBytes("user5.log");

    auto* d = new FaceDialogsStandIn;
    d->Init();
    d->ShowPlayerPicture(3, 0, "0000003.fac", true);
    EXPECT_TRUE(d->AnotherPlayerHasThisFace("0000003.fac"));
    EXPECT_FALSE(d->AnotherPlayerHasThisFace("0000004.fac"));
    h.AnswerWithButton(0);
    d->DoClick(FaceChoiceDialog::kDeleteFaceButton);
    // A single box appears: the "Face In Use" question takes the place of the usual "Delete Face"
    // one and does not come on top of it.
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, "Face In Use");
    // Yes still deletes the face, although the other profile goes on naming it.
    EXPECT_FALSE(fs::exists("faces/0000003.fac"));
    EXPECT_EQ(FaceDialogFileBytes("user5.log"), profile);  // only read
    d->Delete();
    Pass();
}

TEST_F(FaceMakerDialogTest, ChoosingAVoiceRewritesASavedFacesVoiceFile) {
    FaceMakerDialog* d = Open();
    h.AnswerWithKey('\r');
    d->DoClick(FaceMakerDialog::kSaveButton);
    ASSERT_STREQ(d->GetFaceFileName(), "0000000.fac");
    // A voice's menu item is kFirstVoiceItem plus the voice number, so this picks voice 38. The
    // face already has a file name, so its voice file is rewritten at once, without pressing save.
    d->HandleMenuItemSelection(FaceMakerDialog::kFirstVoiceItem + 38, FaceMakerDialog::kVoiceMenu);
    EXPECT_EQ(FaceDialogFileBytes("faces/0000000.voc"), (std::vector<uint8_t>{38, 0, 0, 0}));
    EXPECT_EQ(d->GetModelPlayer()->GetAIID(), 38);
    // Items outside the voices change nothing.
    d->HandleMenuItemSelection(FaceMakerDialog::kFirstVoiceItem - 1, FaceMakerDialog::kVoiceMenu);
    EXPECT_EQ(FaceDialogFileBytes("faces/0000000.voc"), (std::vector<uint8_t>{38, 0, 0, 0}));
}

TEST_F(FaceMakerDialogTest, GoldenTheVersionsDialogShowsTheOldAndTheNewFace) {
    h.CurrentRoom()->ShowFaceMaker(nullptr);
    FaceMakerDialog* d = faceMakerDialog;
    ASSERT_NE(d, nullptr);
    d->DoClick(FaceMakerDialog::kRandomButton);
    h.AnswerWithKey('\r');
    d->DoClick(FaceMakerDialog::kSaveButton);
    ASSERT_STREQ(d->GetFaceFileName(), "0000000.fac");
    d->SetCurPieceType(FMP_HAIR);
    d->DoClick(FaceMakerDialog::kFirstSlotFrame + 3);
    // Picks a tone that surely differs from the random one: 0 becomes 2, anything else becomes 0.
    // The random face may already have the hair chosen above, and without a change the close would
    // not ask.
    d->SetSkinTone(d->GetFaceInfo().skinTone == 0 ? 2 : 0);
    h.AnswerWithButton(0);
    d->DoClick(FaceMakerDialog::kCloseButton);
    ASSERT_NE(whichFaceVersionDialog, nullptr);
    EXPECT_EQ(h.Shell().GetModalPlane(), whichFaceVersionDialog);
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), std::string(CASINO_SHELL_GOLDEN_DIR) + "/face_versions.tga"), "");
    // Cancel keeps the face maker open and writes nothing more.
    EXPECT_TRUE(h.ClickModalControl(WhichFaceVersionDialog::kCancelButton));
    EXPECT_EQ(whichFaceVersionDialog, nullptr);
    EXPECT_EQ(faceMakerDialog, d);
    // The first save made 0000000.fac, so a second file here would mean that Cancel had saved the
    // edited face.
    EXPECT_FALSE(fs::exists("faces/0000001.fac"));
}

TEST_F(FaceMakerDialogTest, MoreThanTwentyOnePagesSlideTheirNumbers) {
    // Overwrites the 13 heads with 300, which fill 25 pages of 12. This comes before Open(), so
    // the dialog is built with the long list.
    pieces.Section("HEAD", 1030000, 25 * 12);
    FaceMakerDialog* d = Open();
    d->SetCurPieceType(FMP_HEAD);
    ASSERT_EQ(d->GetNumPages(), 25);
    zebRadioButtonGroup* pages = d->GetRadioGroup(FaceMakerDialog::kPageGroup);
    // Twelve steps from page 0 lead to page 12, shown to the player as number 13.
    for (int i = 0; i < 12; ++i) d->DoClick(FaceMakerDialog::kNextPageButton);
    ASSERT_EQ(d->GetCurPage(), 12);
    // Past the tenth number the window moved on: it now starts at 7.
    EXPECT_STREQ(pages->At(0)->GetText(), "7");
    // The ID moves along with the number: the first button now stands for page 7 and carries 7 +
    // 1138. A button's ID therefore tells its page, not its place in the row.
    EXPECT_EQ(pages->At(0)->GetID(), 7 + 1138);
    EXPECT_EQ(pages->GetSelectedButtonID(), 13 + 1138);
    // The row starts at 7, so place 18 is page 25, the last one. Place 19 would be page 26 and is
    // hidden.
    EXPECT_FALSE(pages->At(18)->IsHidden());  // page 25
    EXPECT_TRUE(pages->At(19)->IsHidden());   // no page 26
    // A page number stands for its page.
    d->DoClick(7 + 1138);
    EXPECT_EQ(d->GetCurPage(), 6);
    // Page 6 begins with piece 6 * 12 = 72, and numbers go up in tens, so its first slot shows
    // 1030720.
    EXPECT_EQ(d->GetPieceButton(0)->GetPieceView(0)->GetView(), 1030000 + 6 * 12 * 10);
}

TEST_F(FaceMakerDialogTest, WithAllThousandNamesTakenNothingIsSaved) {
    for (int n = 0; n < kMaxFaceFiles; ++n) {
        char name[32];
        // The number is padded to seven digits, as in real face names, so the loop fills
        // 0000000.fac up to the last name allowed.
        std::snprintf(name, sizeof name, "faces/%07d.fac", n);
        // A temporary stream creates an empty file and closes it at once. An empty file is no
        // face, but it still takes up its name.
        std::ofstream{name};
    }
    FaceMakerDialog* d = Open();
    d->DoClick(FaceMakerDialog::kRandomButton);
    // The close's question: Yes, save; no name is free, so the close is dropped too.
    h.AnswerWithButton(0);
    // A second answer for the second box, the one saying that no name is free. Both boxes open
    // during the same click.
    h.AnswerWithKey('\r');
    d->DoClick(FaceMakerDialog::kCloseButton);
    ASSERT_EQ(h.Boxes().size(), 2u);
    EXPECT_EQ(h.Boxes()[1].caption, "Face Maker");
    EXPECT_EQ(h.Boxes()[1].text, "You already have 1,000 saved faces. Delete some before saving another.");
    EXPECT_EQ(faceMakerDialog, d);
    EXPECT_STREQ(d->GetFaceFileName(), "");
    EXPECT_FALSE(fs::exists("faces/0001000.fac"));
    // Still empty, so the save did not fall back to writing over an existing file.
    EXPECT_EQ(fs::file_size("faces/0000000.fac"), 0u);
    EXPECT_EQ(h.Shell().GetHost()->GetCommonSettings().type, PLAYER_HUMAN_SHADOW);
}

TEST_F(FaceMakerDialogTest, WithPlayerCommentsTheVoiceListSavesBesideTheFace) {
    // Set before the dialog opens, so that it is built with the voice list and sample button
    // checked below.
    h.Shell().playerCommentMode = true;
    FaceMakerDialog* d = Open();
    zebDropListButton* voices = d->GetDropListButton(FaceMakerDialog::kVoiceList);
    ASSERT_NE(voices, nullptr);
    EXPECT_EQ(voices->GetSelectedItem(), 100064);  // the first male voice for a new face
    ASSERT_NE(d->GetButton(FaceMakerDialog::kVoiceSample), nullptr);
    // Selecting in the list and telling the dialog are two steps here. The list keeps its own
    // selected item, and the dialog takes the voice from the menu call.
    voices->SelectItem(FaceMakerDialog::kFirstVoiceItem + 40, false);
    d->HandleMenuItemSelection(FaceMakerDialog::kFirstVoiceItem + 40, FaceMakerDialog::kVoiceMenu);
    h.AnswerWithKey('\r');
    d->DoClick(FaceMakerDialog::kSaveButton);
    // The voice was chosen while the face had no file name yet, so it is this save that writes it:
    // 40 as four little-endian bytes.
    EXPECT_EQ(FaceDialogFileBytes("faces/0000000.voc"), (std::vector<uint8_t>{40, 0, 0, 0}));
    // Opening the face again shows its voice.
    d->DoClick(FaceMakerDialog::kCloseButton);
    // The first dialog has to be gone before a second one is opened on the same global pointer.
    Pass();
    FaceMakerDialog* again = Open("0000000.fac");
    EXPECT_EQ(again->GetDropListButton(FaceMakerDialog::kVoiceList)->GetSelectedItem(),
              FaceMakerDialog::kFirstVoiceItem + 40);
    EXPECT_EQ(again->GetModelPlayer()->GetAIID(), 40);
    // The sample button: the model says the choose-voice line.
    EXPECT_FALSE(again->GetModelFigure()->IsTalkingOrWaitingToTalk());
    again->DoClick(FaceMakerDialog::kVoiceSample);
    // No pass has run since the click, so the line may still be waiting to start. That is why
    // waiting counts as well as talking.
    EXPECT_TRUE(again->GetModelFigure()->IsTalkingOrWaitingToTalk());
    h.Shell().playerCommentMode = false;
}
