// The settings dialog's children and helpers: the human-settings dialog
// (face and voice), the biography dialog, the rollover help of both tabs
// and the game tab's builders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/FaceFiles.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebGroupBox.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/figures/FaceMakerFace.h"
#include "cards/CharacterIDs.h"
#include "shell/dialogs/AIBiographyDialog.h"
#include "shell/settings/HumanSettingsDialog.h"
#include "shell/settings/SettingsDialog.h"
#include "shell/shell_harness.h"

using namespace testproduct;

namespace {

// Writes a face file in which each piece of the loop's range gets the number 1020000 + piece *
// 1000 + 10, so a piece with index 3 gets 1023010. An ASSERT in a helper returns from the helper
// alone: if the save fails, the failure is recorded, but the calling test goes on.
void StoreChildFace(const char* name) {
    FACEINFO look{};
    for (int piece = FMP_TORSO; piece <= FMP_RIGHT_EYEBROW; ++piece) look.piece[piece] = 1020000 + piece * 1000 + 10;
    look.skinTone = 2;
    ASSERT_TRUE(SaveFaceFile(sysInfo.faceMakerFolder, name, look));
}

// The party table's settings dialog with Bob seated twice (seats 2 and 3).
SettingsDialog* OpenWithBobTwice(ShellHarness& h) {
    // The profile has to be on disk before the seats are filled, because AddHumanPlayer is told
    // who the player is by the file name.
    StoreShadowProfile("user1.log", "Bob", 1);
    h.EnterRoom(kPartyGame);
    h.CurrentRoom()->ShowSettingsDialog(4);
    SettingsDialog* d = settingsDialog;
    for (int seat : {2, 3}) {
        // AddHumanPlayer has no seat parameter and fills the dialog's current seat, so
        // SetCurrentSeat must come before each call. Both calls use the same file, and this is
        // what makes seats 2 and 3 one person.
        d->SetCurrentSeat(seat);
        d->AddHumanPlayer("user1.log", PLAYER_HUMAN_SHADOW, 1, "");
    }
    return d;
}

// The middle of a feature of the modal dialog, in window coordinates.
void SettingsMoveOnto(zebPlane* plane, zebFeature* f) {
    // A control's position is relative to its plane, so the plane's origin is added first. With
    // the plane at x 50 and a control 40 wide at x 100, the pointer goes to 50 + 100 + 20 = 170.
    ZEBHandleMouseMove(plane->GetX() + f->GetX() + f->GetWidth() / 2, plane->GetY() + f->GetY() + f->GetHeight() / 2);
}

// A spot of the page card that no control covers.
void SettingsMoveOffEverything(zebPlane* plane) { ZEBHandleMouseMove(plane->GetX() + 250, plane->GetY() + 350); }

// A std::string must not be built from a null pointer. Turning a null text into the empty string
// lets callers compare a cleared line with "" in either case.
std::string SettingsLineText(SettingsDialog* d) {
    const char* t = d->GetHelpLine()->GetText();
    return t ? t : "";
}

// Both parts have to stand in the same log line, so an assertion about something else does not
// count. The log is not emptied here; a caller interested in new assertions clears debugLog first.
bool SettingsAssertLogged(const ShellHarness& h, const std::string& what) {
    for (const std::string& line : h.debugLog)
        if (line.find("Assert") != std::string::npos && line.find(what) != std::string::npos) return true;
    return false;
}

}  // namespace

// A new face passes through three stages: the face dialog's own choice, the settings dialog's seat
// copies, then the profile file and the shell's players. The test checks that a choice goes no
// further than the OK that was clicked.
TEST(HumanSettingsDialogFace, CancelKeepsTheFaceAndOkChangesBothSeatsOfOnePerson) {
    ShellHarness h({kSkipIntro});
    SettingsDialog* d = OpenWithBobTwice(h);
    ASSERT_STREQ(d->GetSeatCopy(3)->GetName(), "Bob");
    // A seat's control has a base ID plus the seat number, so kFaceButton + 3 is the Face button
    // of seat 3.
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kFaceButton + 3));
    ASSERT_NE(humanSettingsDialog, nullptr);
    EXPECT_EQ(d->GetCurrentSeat(), 3);
    ASSERT_NE(humanSettingsDialog->GetTextItem(0), nullptr);
    EXPECT_EQ(std::string(humanSettingsDialog->GetTextItem(0)->GetText()), "Bob's Face");
    humanSettingsDialog->FaceSelected(PLAYER_HUMAN_SHADOW, 6, "");
    // In the face dialog control 1 is Cancel and control 0 is OK. The choice of 6 goes away with
    // the dialog, and the seat's copy still has figure 1.
    ASSERT_TRUE(h.ClickModalControl(1));
    h.RunTicks(1);
    EXPECT_EQ(humanSettingsDialog, nullptr);
    EXPECT_EQ(d->GetSeatCopy(3)->GetCommonSettings().shadow, 1);

    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kFaceButton + 3));
    humanSettingsDialog->FaceSelected(PLAYER_HUMAN_SHADOW, 6, "");
    // The later pick wins: FaceSelected sets 6, the scroll item then sets 7, and 7 is what both
    // copies must hold after OK.
    humanSettingsDialog->PictureScrollItemSelected(7, "");
    ASSERT_TRUE(h.ClickModalControl(0));
    h.RunTicks(1);
    EXPECT_EQ(humanSettingsDialog, nullptr);
    // Closing with OK also resets the current seat to -1, so code that fills a seat afterwards has
    // to choose the seat again.
    EXPECT_EQ(d->GetCurrentSeat(), -1);
    for (int seat : {2, 3}) {
        EXPECT_EQ(d->GetSeatCopy(seat)->GetCommonSettings().type, PLAYER_HUMAN_SHADOW) << seat;
        EXPECT_EQ(d->GetSeatCopy(seat)->GetCommonSettings().shadow, 7) << seat;
    }
    // Only the settings dialog's OK writes it.
    Player stored;
    // At this point the copies hold 7 and the file still holds 1. The same Player is loaded again
    // after OK, so its second value has to come from the rewritten file.
    ASSERT_TRUE(stored.LoadSettingsFromFile("user1.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_EQ(stored.GetCommonSettings().shadow, 1);
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kOkButton));
    ASSERT_TRUE(stored.LoadSettingsFromFile("user1.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_EQ(stored.GetCommonSettings().shadow, 7);
    EXPECT_EQ(h.Shell().GetPlayer(3)->GetCommonSettings().shadow, 7);
}

TEST(HumanSettingsDialogFace, AFaceMakerFaceAndItsVoice) {
    ShellHarness h({kSkipIntro});
    // The face is stored before the dialog opens, so that the dialog can offer it; a click on the
    // radio button then chooses this name without a further pick.
    StoreChildFace("0000001.fac");
    SettingsDialog* d = OpenWithBobTwice(h);
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kFaceButton + 2));
    HumanSettingsDialog* dialog = humanSettingsDialog;
    ASSERT_NE(dialog, nullptr);
    zebRadioButton* faces = dialog->GetRadioButton(FaceChoiceDialog::kFaceMakerRadio, 0);
    ASSERT_NE(faces, nullptr);
    // The radio button is looked up by ID and group, then clicked in window coordinates: the
    // dialog's origin plus the button's offset plus 6 pixels, to land inside it.
    h.Click(dialog->GetX() + faces->GetX() + 6, dialog->GetY() + faces->GetY() + 6);
    EXPECT_TRUE(dialog->IsFacemakerFaceSelected());
    EXPECT_EQ(dialog->GetChosenType(), PLAYER_HUMAN_FACE);
    EXPECT_EQ(dialog->GetChosenFace(), "0000001.fac");
    // The voice goes with the face file at once.
    dialog->HandleMenuItemSelection(FaceChoiceDialog::kFirstVoiceItem + HUMAN_VOICE_FEMALE_2, FaceChoiceDialog::kVoiceList);
    // Read before OK is clicked. The voice is looked up by the face file's name and not by a seat,
    // so it does not wait for the seat copies to change.
    EXPECT_EQ(FaceMakerFace::GetVoice("0000001.fac"), HUMAN_VOICE_FEMALE_2);
    ASSERT_TRUE(h.ClickModalControl(0));
    h.RunTicks(1);
    // The Face button used was seat 2's; seat 3 has to follow because the same profile sits there.
    for (int seat : {2, 3}) {
        EXPECT_EQ(d->GetSeatCopy(seat)->GetCommonSettings().type, PLAYER_HUMAN_FACE) << seat;
        EXPECT_STREQ(d->GetSeatCopy(seat)->GetFaceFileName(), "0000001.fac") << seat;
    }
    // Opening it again shows that face and voice.
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kFaceButton + 3));
    EXPECT_TRUE(humanSettingsDialog->IsFacemakerFaceSelected());
    ASSERT_TRUE(h.ClickModalControl(1));
}

// A face whose file is there but does not load shows the silhouette, and
// OK without another choice keeps the face chosen.
TEST(HumanSettingsDialogFace, AFaceWhoseFileDoesNotLoadStaysChosenThroughOk) {
    ShellHarness h({kSkipIntro});
    StoreChildFace("0000001.fac");
    // The file exists under the expected name, so the load fails on its contents and not on a
    // missing file.
    WriteTestFile(std::string(sysInfo.faceMakerFolder) + "/0000002.fac", "not a face");
    StoreShadowProfile("user1.log", "Bob", 1);
    h.EnterRoom(kPartyGame);
    h.CurrentRoom()->ShowSettingsDialog(4);
    SettingsDialog* d = settingsDialog;
    d->SetCurrentSeat(2);
    // The seat gets the face type together with the name of the unreadable file, which is the
    // state the face dialog has to open on.
    d->AddHumanPlayer("user1.log", PLAYER_HUMAN_FACE, 0, "0000002.fac");
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kFaceButton + 2));
    ASSERT_NE(humanSettingsDialog, nullptr);
    // The dialog reports no Face Maker face as selected, yet the seat's type and file name must
    // survive OK. If OK took the silhouette for the player's choice, both would be lost.
    EXPECT_FALSE(humanSettingsDialog->IsFacemakerFaceSelected());
    ASSERT_TRUE(h.ClickModalControl(0));
    h.RunTicks(1);
    EXPECT_EQ(d->GetSeatCopy(2)->GetCommonSettings().type, PLAYER_HUMAN_FACE);
    EXPECT_STREQ(d->GetSeatCopy(2)->GetFaceFileName(), "0000002.fac");
}

TEST(HumanSettingsDialogFace, ALongFaceNameIsCutOnlyWhenStored) {
    ShellHarness h({kSkipIntro});
    SettingsDialog* d = OpenWithBobTwice(h);
    const std::string longName(60, 'f');
    // The dialog is built directly instead of through a Face button, so that it can start with a
    // name of 60 characters and be asked what it holds.
    HumanSettingsDialog dialog(3, PLAYER_HUMAN_SHADOW, 0, longName);
    EXPECT_EQ(dialog.GetChosenFace(), longName);
    dialog.FaceSelected(PLAYER_HUMAN_FACE, 0, longName.c_str());
    EXPECT_EQ(dialog.GetChosenFace(), longName);
    d->SetCurrentSeat(3);
    // The choice is handed over by hand, as no OK is clicked here. The call takes no seat, so seat
    // 3 has to be current first; the name is shortened on its way into the seat's player.
    d->DeleteHumanSettingsDialog(dialog.GetChosenType(), dialog.GetChosenShadow(), dialog.GetChosenFace().c_str());
    const std::string stored = d->GetSeatCopy(3)->GetFaceFileName();
    // The length limit itself is not fixed here: the stored name has to be a leading part of the
    // 60 characters and shorter than they are.
    EXPECT_EQ(stored, longName.substr(0, stored.size()));
    EXPECT_LT(stored.size(), longName.size());
}

TEST(BiographyDialog, TextsByCharacterAndAnyClickCloses) {
    ShellHarness h({kSkipIntro});
    h.EnterRoom(kPartyGame);
    h.CurrentRoom()->ShowSettingsDialog(4);
    SettingsDialog* d = settingsDialog;
    // The seats of the two characters are looked up, not assumed. The search starts at 1 because
    // the host has seat 0. A character who is not at the table leaves -1, which stops the test
    // before a wrong button ID is formed.
    int vincentSeat = -1, ximenaSeat = -1;
    for (int seat = 1; seat < 4; ++seat) {
        if (d->GetSeatCopy(seat)->GetAIID() == VINCENT) vincentSeat = seat;
        if (d->GetSeatCopy(seat)->GetAIID() == XIMENA) ximenaSeat = seat;
    }
    ASSERT_NE(vincentSeat, -1);
    ASSERT_NE(ximenaSeat, -1);
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kBioButton + vincentSeat));
    AIBiographyDialog* bio = d->GetBio();
    ASSERT_NE(bio, nullptr);
    EXPECT_EQ(bio->GetCharacterID(), VINCENT);
    // Text item 0 is the first part of the biography and item 1 the second. Vincent has both; for
    // Ximena, item 1 must not exist at all.
    ASSERT_NE(bio->GetTextItem(0), nullptr);
    EXPECT_STREQ(bio->GetTextItem(0)->GetText(), GSS("SID_SHELL_BIO_VINCENT1"));
    ASSERT_NE(bio->GetTextItem(1), nullptr);
    EXPECT_STREQ(bio->GetTextItem(1)->GetText(), GSS("SID_SHELL_BIO_VINCENT2"));
    EXPECT_NE(bio->GetFigurePlayer()->GetCharacter(), nullptr);
    ASSERT_TRUE(h.ClickModalControl(0));
    h.RunTicks(1);
    EXPECT_EQ(d->GetBio(), nullptr);

    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kBioButton + ximenaSeat));
    ASSERT_NE(d->GetBio(), nullptr);
    EXPECT_NE(d->GetBio()->GetTextItem(0), nullptr);
    EXPECT_EQ(d->GetBio()->GetTextItem(1), nullptr);
    ASSERT_TRUE(h.ClickModalControl(0));
    h.RunTicks(1);

    // A box with only OK closes on Escape and on Enter as well.
    for (const char key : {'\x1b', '\r'}) {
        // The dialog is opened anew for each key, since the key before has closed it.
        ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kBioButton + vincentSeat));
        ASSERT_NE(d->GetBio(), nullptr);
        h.Key(key);
        h.RunTicks(1);
        // The key is printed as a number, because Escape and Enter are control characters and
        // would not be readable in the message.
        EXPECT_EQ(d->GetBio(), nullptr) << int{key};
    }

    // A width1 of 0 means that there is no second text. The lookup returns false for an ID without
    // a layout, such as -1 or 29, and the next test relies on that to end its loop.
    BiographyLayout layout{};
    for (int character : {21, 24}) {
        ASSERT_TRUE(GetBiographyLayout(character, &layout));
        EXPECT_EQ(layout.width1, 0) << character;
    }
    ASSERT_TRUE(GetBiographyLayout(23, &layout));
    EXPECT_EQ(layout.width1, 200);
    EXPECT_EQ(layout.y1, 147);
    EXPECT_FALSE(GetBiographyLayout(29, &layout));
    EXPECT_FALSE(GetBiographyLayout(-1, &layout));
}

// Every character's biography has its texts (the second where the layout
// has room for one), so the Bio... dialog never shows a string's key.
TEST(BiographyDialog, EveryCharacterHasItsTexts) {
    ShellHarness h({kSkipIntro});
    // A string that is missing comes back as its own key, so a result that differs from the key
    // shows that the entry exists.
    EXPECT_STRNE(GSS("SID_SHELL_BIO_NONE"), "SID_SHELL_BIO_NONE");
    BiographyLayout layout{};
    // The IDs run from 0 to the first one without a layout, so no count of characters has to be
    // kept up to date here.
    for (int character = 0; GetBiographyLayout(character, &layout); ++character) {
        const char* name = GetNameFromCID(static_cast<CIDEnum>(character));
        ASSERT_NE(name, nullptr) << character;
        // Parts are numbered from 1. With a width1 of 200 the loop checks parts 1 and 2, with 0
        // just part 1; the name VINCENT and part 2 give SID_SHELL_BIO_VINCENT2.
        for (int part = 1; part <= (layout.width1 > 0 ? 2 : 1); ++part) {
            const std::string key = std::string("SID_SHELL_BIO_") + name + std::to_string(part);
            EXPECT_NE(std::string(GSS(key.c_str())), key) << name;
        }
    }
}

TEST(SettingsRolloverHelp, EveryPlayersTabControlHasHelpAndMovingOffEmptiesTheLine) {
    ShellHarness h({kSkipIntro});
    h.EnterRoom(kPartyGame);
    h.CurrentRoom()->ShowSettingsDialog(4);
    SettingsDialog* d = settingsDialog;
    struct Spot {
        zebFeature* control;
        const char* key;
    };
    // The expected text depends on what a seat holds, not just on the kind of control: the host's
    // seat list has text 11, an occupied seat's list has 6, and an empty seat's list, tried on the
    // second page, has 3.
    std::vector<Spot> spots = {
        {d->GetButton(SettingsDialog::kOkButton), "SID_SHELL_SETTINGS_ROLLOVER1"},
        {d->GetButton(SettingsDialog::kCancelButton), "SID_SHELL_SETTINGS_ROLLOVER2"},
        {d->GetDropListButton(SettingsDialog::kSeatControl), "SID_SHELL_SETTINGS_ROLLOVER11"},
        {d->GetDropListButton(SettingsDialog::kSeatControl + 1), "SID_SHELL_SETTINGS_ROLLOVER6"},
        {d->GetButton(SettingsDialog::kClearButton + 1), "SID_SHELL_SETTINGS_ROLLOVER8"},
        {d->GetButton(SettingsDialog::kBioButton + 2), "SID_SHELL_SETTINGS_ROLLOVER9"},
        {d->GetCheckBox(SettingsDialog::kPreferredBox + 3), "SID_SHELL_SETTINGS_ROLLOVER10"},
        {d->GetButton(SettingsDialog::kSecondPageButton), "SID_SHELL_SETTINGS_ROLLOVER12"},
    };
    // Seat 4 is empty and shows on the second page.
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.key);
        ASSERT_NE(spot.control, nullptr);
        // Moving off between two controls empties the line, so a text left over from the control
        // before cannot pass for this one's.
        SettingsMoveOnto(d, spot.control);
        EXPECT_EQ(SettingsLineText(d), GSS(spot.key));
        SettingsMoveOffEverything(d);
        EXPECT_EQ(SettingsLineText(d), "");
    }
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kSecondPageButton));
    SettingsMoveOnto(d, d->GetDropListButton(SettingsDialog::kSeatControl + 5));
    EXPECT_EQ(SettingsLineText(d), GSS("SID_SHELL_SETTINGS_ROLLOVER3"));
    SettingsMoveOnto(d, d->GetButton(SettingsDialog::kFirstPageButton));
    EXPECT_EQ(SettingsLineText(d), GSS("SID_SHELL_SETTINGS_ROLLOVER12"));
    SettingsMoveOffEverything(d);
    EXPECT_EQ(SettingsLineText(d), "");

    // A human's Face button.
    StoreShadowProfile("user1.log", "Bob", 1);
    // Seat 3 belongs to the first page, so the page is turned back before its button is tried.
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kFirstPageButton));
    d->SetCurrentSeat(3);
    d->AddHumanPlayer("user1.log", PLAYER_HUMAN_SHADOW, 1, "");
    // The Face button is fetched after AddHumanPlayer, once the seat holds a human.
    SettingsMoveOnto(d, d->GetButton(SettingsDialog::kFaceButton + 3));
    EXPECT_EQ(SettingsLineText(d), GSS("SID_SHELL_SETTINGS_ROLLOVER7"));
    SettingsMoveOffEverything(d);
    EXPECT_EQ(SettingsLineText(d), "");
}

TEST(SettingsRolloverHelp, TheGameTabsRecordsDriveItsHelpBox) {
    ShellHarness h({kSkipIntro});
    h.EnterRoom(kPartyGame);
    // The argument picks the tab: 3 opens the dialog on the game tab, 4 on the players tab.
    h.CurrentRoom()->ShowSettingsDialog(3);
    SettingsDialog* d = settingsDialog;
    zebText* box = d->GetTextItem(4 * 100 + 51);
    ASSERT_NE(box, nullptr);
    // GetButtonID takes a setting and an item within it. An item of -1 stands for the setting's
    // own control, such as its check box, group box or drop list.
    struct Spot {
        zebFeature* control;
        const char* key;
    } spots[] = {
        {d->GetRadioButton(GetButtonID(1, 0), GetRadioGroupID(1)), "SID_TESTPRODUCT_HELP_PACE_RELAXED"},
        {d->GetRadioButton(GetButtonID(1, 2), GetRadioGroupID(1)), "SID_TESTPRODUCT_HELP_PACE_BRISK"},
        {d->GetCheckBox(GetButtonID(2, -1)), "SID_TESTPRODUCT_HELP_HINTS"},
        {d->GetRadioButton(GetButtonID(3, 4), GetRadioGroupID(3)), "SID_TESTPRODUCT_HELP_STAKES"},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.key);
        ASSERT_NE(spot.control, nullptr);
        SettingsMoveOnto(d, spot.control);
        EXPECT_STREQ(box->GetText(), GSS(spot.key));
        // The game tab shows its help in the box; the help line that serves the players tab has to
        // stay empty.
        EXPECT_EQ(SettingsLineText(d), "");
        SettingsMoveOffEverything(d);
        EXPECT_STREQ(box->GetText(), "");
    }
    // Records of missing controls are passed over; the index is the record's.
    zebFeature* stake = d->GetRadioButton(GetButtonID(3, 1), GetRadioGroupID(3));
    // This event goes straight to the dialog's method, so its position is relative to the dialog:
    // the stake's own offset plus 3, without the plane's origin that SettingsMoveOnto adds.
    zebEvent ev;
    ev.type = kEventMouseMove;
    ev.x = stake->GetX() + 3;
    ev.y = stake->GetY() + 3;
    // Record 0 names a control that does not exist, and record 1 is a stake the pointer is not on.
    // Record 2 matches, so the result is 2: records passed over still count in the index.
    HelpItemRecord records[] = {{9, 0, 'C', "none"}, {3, 0, 'R', "first"}, {3, 1, 'R', "second"}, {1, 0, 'B', "x"}};
    EXPECT_EQ(d->HandleSettingsHelpEvent(box, ev, records, 4, nullptr), 2);
    EXPECT_STREQ(box->GetText(), "second");
    // At (1, 470) the pointer is on none of the records' controls. The result is then -1, and the
    // text of the last hit is cleared.
    ev.x = 1;
    ev.y = 470;
    EXPECT_EQ(d->HandleSettingsHelpEvent(box, ev, records, 4, nullptr), -1);
    EXPECT_STREQ(box->GetText(), "");
    // The players tab's controls are hidden here: no help for them.
    SettingsMoveOnto(d, d->GetButton(SettingsDialog::kClearButton + 1));
    EXPECT_EQ(SettingsLineText(d), "");
}

TEST(SettingsBuilders, LayoutSelectionAndLimits) {
    ShellHarness h({kSkipIntro});
    h.EnterRoom(kPartyGame);
    h.CurrentRoom()->ShowSettingsDialog(3);
    SettingsDialog* d = settingsDialog;
    // The tests' stakes: five items in two columns at (20, 230), the second at x 130.
    zebGroupBox* stakes = d->GetGroupBox(GetButtonID(3, -1));
    ASSERT_NE(stakes, nullptr);
    EXPECT_EQ(stakes->GetHeight(), 93);
    // Items fill a column from the top before the next one starts, three in the first and two in
    // the second. With the box at (20, 230) the first item stands 12 to the right and 15 below, at
    // (32, 245), and the rows follow every 25 pixels.
    const int xs[] = {32, 32, 32, 130, 130};
    const int ys[] = {245, 270, 295, 245, 270};
    for (int i = 0; i < 5; ++i) {
        zebRadioButton* item = d->GetRadioButton(GetButtonID(3, i), GetRadioGroupID(3));
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->GetX(), xs[i]) << i;
        EXPECT_EQ(item->GetY(), ys[i]) << i;
    }
    EXPECT_EQ(d->GetRadioButton(GetButtonID(3, 5), GetRadioGroupID(3)), nullptr);

    d->SelectSettingButtonByIndex(3, 2);
    EXPECT_EQ(d->GetSettingsSelectedButtonIndex(3), 2);
    d->DisableSettingsGroupBoxAndItems(3);
    d->SelectSettingButtonByIndex(3, 4);  // disabled: stays on 2
    EXPECT_EQ(d->GetSettingsSelectedButtonIndex(3), 2);
    // Enabling one item is enough to make it selectable, even though the group was disabled as a
    // whole.
    d->EnableSettingsGroupBoxItem(3, 4);
    d->SelectSettingButtonByIndex(3, 4);
    EXPECT_EQ(d->GetSettingsSelectedButtonIndex(3), 4);
    d->EnableSettingsGroupBoxAndItems(3);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(d->GetRadioButton(GetButtonID(3, i), GetRadioGroupID(3))->IsEnabled());

    EXPECT_FALSE(d->SettingsCheckBoxIsSelected(2));
    d->SelectSettingsCheckBox(2);
    EXPECT_TRUE(d->SettingsCheckBoxIsSelected(2));
    d->DisableSettingsCheckBox(2);
    EXPECT_FALSE(d->GetCheckBox(GetButtonID(2, -1))->IsEnabled());
    d->EnableSettingsCheckBox(2);
    EXPECT_TRUE(d->GetCheckBox(GetButtonID(2, -1))->IsEnabled());

    d->AddSettingsDropListButton(6, 5004, 300, 250);
    ASSERT_NE(d->GetDropListButton(GetButtonID(6, -1)), nullptr);
    // Drop list items are chosen and read by their item ID, not by position as in a group box.
    d->SelectDropListItem(6, 100075);
    EXPECT_EQ(d->GetSelectedDropListItem(6), 100075);

    // More than 255 labels: cut, with an assertion.
    std::vector<const char*> many(300, "SID_TESTPRODUCT_PACE_STEADY");
    // The builder is given 300 labels and makes 255 buttons; the other 45 are dropped and the cut
    // is logged.
    d->AddSettingsGroupBoxAndItemsGS(7, "Many", 300, 300, 100, 300, many.data(), 350);
    EXPECT_TRUE(SettingsAssertLogged(h, "255"));
    EXPECT_EQ(d->GetRadioGroup(GetRadioGroupID(7))->Size(), 255);

    // A setting that does not exist: an assertion, nothing done, reads give 0.
    h.debugLog.clear();
    d->SelectSettingsCheckBox(42);
    EXPECT_FALSE(d->SettingsCheckBoxIsSelected(42));
    EXPECT_EQ(d->GetSelectedDropListItem(42), 0);
    EXPECT_EQ(d->GetSettingsSelectedButtonIndex(42), 0);
    d->DisableSettingsGroupBoxAndItems(42);
    EXPECT_TRUE(SettingsAssertLogged(h, "nullptr"));

    // OK stores the tab in the host's game block.
    d->SelectSettingButtonByIndex(1, 2);
    d->SelectSettingButtonByIndex(3, 0);
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kOkButton));
    const char* options = h.Shell().GetHost()->GetGameSpecificSettings(kPartyGame);
    // The block is indexed by setting number. Setting 1 has item 2, the check box of setting 2 was
    // selected earlier and left so, and setting 3 was moved from item 4 to 0 just before OK.
    EXPECT_EQ(options[1], 2);
    EXPECT_EQ(options[2], 1);
    EXPECT_EQ(options[3], 0);
}
