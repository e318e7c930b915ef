// The sign-in dialog over the tests' product: first run, new profiles,
// taken and empty names, the profile limit, OK and where it seats the
// profile, deleting a profile, and damaged player files left as they are.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cards/FaceFiles.h"
#include "cards/FaceMakerPieceList.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/controls/zebEditBox.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "platform/app/Application.h"
#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/profile/PlayerFile.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/startup/ShellInfo.h"
#include "shell/facemaker/FacePictureScroll.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/LoginHelp.h"
#include "shell/login/LoginProfiles.h"
#include "shell/login/NewPlayerDialog.h"
#include "shell/settings/SetupWizardDialog.h"
#include "shell/shell_harness.h"

namespace {

std::string LoginFileBytes(const std::string& name) { return TestFileExists(name) ? ReadTestFile(name) : ""; }

uint32_t LoginU32At(const std::string& bytes, size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

// A stored profile written the way the program writes one.
void SaveLoginProfile(const char* file, const char* name, int type = PLAYER_HUMAN_SHADOW, int shadow = 0,
                      const char* face = "") {
    Player p;
    p.Init(0, type);
    p.SetName(name);
    p.GetCommonSettings().shadow = shadow;
    p.SetFaceFileName(face);
    ASSERT_TRUE(p.SetFileName(file));
    ASSERT_TRUE(p.SaveSettingsToFile());
}

class LoginDialogTest : public ::testing::Test {
protected:
    void Open(bool atStartup, bool signInHost = false, int game = -1) {
        h.CurrentRoom()->Room::ShowLoginDialog(atStartup, signInHost, game, -1, false);
        ASSERT_NE(loginDialog, nullptr);
    }
    NewPlayerDialog* NewPlayer() { return loginDialog ? loginDialog->GetNewPlayerDialog() : nullptr; }
    // Types a name into the new-player dialog and presses its OK.
    void Create(const char* name) {
        NewPlayerDialog* dialog = NewPlayer();
        if (!dialog) {
            loginDialog->DoClick(2);
            dialog = NewPlayer();
        }
        ASSERT_NE(dialog, nullptr);
        dialog->SetEditText(NewPlayerDialog::kNameField, name);
        dialog->DoClick(0);
        // A profile made outside a game opens the setup wizard; Done closes it.
        if (setupWizardDialog) setupWizardDialog->DoClick(SetupWizardDialog::kDoneButton);
    }
    std::string RowNames() {
        std::string names;
        for (int i = 0; i < loginDialog->NumUsersListed(); ++i)
            names += std::string(i ? "," : "") + loginDialog->GetList()->GetTextForItem(i);
        return names;
    }
    std::string Selected() {
        LoginListBoxItem* row = loginDialog->GetSelectedRow();
        return row ? row->row.name : "";
    }
    std::string LastLogin() { return ReadLastLogin(pApp->iniFile); }

    ShellHarness h{{kSkipIntro}};
};

}  // namespace

TEST_F(LoginDialogTest, FirstRunOpensNewPlayerWhoseCancelAsksToQuit) {
    Open(true);
    EXPECT_EQ(loginDialog->NumUsersListed(), 0);
    EXPECT_TRUE(loginDialog->IsPremadeShown());
    EXPECT_EQ(loginDialog->GetPictureList()->GetSelectedItem(), 0);
    EXPECT_STREQ(loginDialog->GetButton(1)->GetText(), GSS("SID_GENERIC_QUIT"));
    ASSERT_NE(NewPlayer(), nullptr);
    EXPECT_EQ(h.Shell().GetModalPlane(), NewPlayer());
    EXPECT_STREQ(NewPlayer()->GetButton(1)->GetText(), GSS("SID_GENERIC_QUIT"));

    // Declining the quit question leaves both dialogs open.
    h.AnswerWithKey('n');
    ASSERT_TRUE(h.ClickModalControl(1));
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_SHELL_QUITTING"));
    h.RunTicks(1);
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_NE(NewPlayer(), nullptr);
    EXPECT_FALSE(h.Shell().IsQuitting());
    h.AnswerWithKey('y');
    ASSERT_TRUE(h.ClickModalControl(1));
    EXPECT_TRUE(h.Shell().IsQuitting());
}

TEST_F(LoginDialogTest, NewProfileTakesTheTrimmedNameAndRefusesTakenOrEmptyOnes) {
    Open(true);
    Create("  Lucky 7 ");
    EXPECT_EQ(NewPlayer(), nullptr);
    const std::string file = LoginFileBytes("user0.log");
    ASSERT_GE(file.size(), 60u);
    EXPECT_EQ(LoginU32At(file, 4), 3u);
    EXPECT_EQ(std::string(file.c_str() + 8), "Lucky 7");
    EXPECT_EQ(RowNames(), "Lucky 7");
    EXPECT_EQ(Selected(), "Lucky 7");

    struct Case {
        const char* typed;
        const char* caption;
    } refused[] = {{"LUCKY 7", "SID_SHELL_DUPLICATEPLAYER"}, {" lucky 7", "SID_SHELL_DUPLICATEPLAYER"},
                   {"   ", "SID_SHELL_INVALIDNAME"}, {"", "SID_SHELL_INVALIDNAME"}};
    for (const Case& c : refused) {
        const size_t before = h.Boxes().size();
        Create(c.typed);
        ASSERT_EQ(h.Boxes().size(), before + 1) << c.typed;
        EXPECT_EQ(h.Boxes().back().caption, GSS(c.caption)) << c.typed;
        EXPECT_NE(NewPlayer(), nullptr) << "stays open for " << c.typed;
        EXPECT_STREQ(NewPlayer()->GetEditText(0), c.typed);
    }
    EXPECT_FALSE(TestFileExists("user1.log"));
    NewPlayer()->DoClick(1);  // the list has a row: Cancel only closes it
    EXPECT_EQ(NewPlayer(), nullptr);
    EXPECT_NE(loginDialog, nullptr);
}

TEST_F(LoginDialogTest, OkSeatsTheHostWritesTheShadowAndASecondRunPreselectsIt) {
    Open(true);
    Create("Lucky 7");
    SaveLoginProfile("user1.log", "Ace");
    ASSERT_TRUE(h.ClickModalControl(0));
    h.RunTicks(1);
    EXPECT_EQ(loginDialog, nullptr);
    EXPECT_STREQ(h.Shell().GetHost()->GetName(), "Lucky 7");
    EXPECT_STREQ(h.Shell().GetHost()->GetFileName(), "user0.log");
    const std::string file = LoginFileBytes("user0.log");
    EXPECT_EQ(LoginU32At(file, 4), 2u);          // no saved face: a shadow figure
    EXPECT_EQ(LoginU32At(file, 4 + 84), 0u);     // figure 0
    EXPECT_EQ(LastLogin(), "Lucky 7");

    // Next start: the last host is chosen, not the first row.
    h.Shell().ClearAllPlayers();
    Open(true);
    EXPECT_EQ(RowNames(), "Ace,Lucky 7");
    EXPECT_EQ(Selected(), "Lucky 7");
    EXPECT_EQ(NewPlayer(), nullptr);
    loginDialog->DoClick(0);
    h.RunTicks(1);
    // Outside start-up the first row is chosen, whatever the key says.
    h.Shell().ClearAllPlayers();
    Open(false);
    EXPECT_EQ(Selected(), "Ace");
}

// The wizard takes a profile made from the sign-in outside a game, and only
// when the product has pages; the sign-in going first takes the wizard with it.
TEST(LoginDialogWizard, ANewProfileMadeOutsideAGameOpensTheSetupWizard) {
    struct Case {
        const char* what;
        int room;  // -1: the main screen
        int game;
        int pages;
        bool wizard;
    } cases[] = {{"the main screen", -1, -1, 4, true},
                 {"on the way to a game", -1, testproduct::kSoloGame, 4, false},
                 {"in a game room", testproduct::kSoloGame, -1, 4, false},
                 {"a product without pages", -1, -1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellHarness harness{{kSkipIntro}};
        harness.Shell().wizardPages = c.pages;
        if (c.room != -1) harness.EnterRoom(c.room);
        harness.CurrentRoom()->Room::ShowLoginDialog(false, false, c.game, -1, false);
        ASSERT_NE(loginDialog, nullptr);
        if (!loginDialog->GetNewPlayerDialog()) loginDialog->DoClick(2);
        ASSERT_NE(loginDialog->GetNewPlayerDialog(), nullptr);
        loginDialog->GetNewPlayerDialog()->SetEditText(NewPlayerDialog::kNameField, "Nell");
        ASSERT_TRUE(harness.ClickModalControl(0));
        EXPECT_EQ(setupWizardDialog != nullptr, c.wizard);
        if (!setupWizardDialog) continue;
        EXPECT_EQ(harness.Shell().GetModalPlane(), setupWizardDialog);
        ASSERT_NE(setupWizardDialog->GetPlayer(), nullptr);
        EXPECT_STREQ(setupWizardDialog->GetPlayer()->GetName(), "Nell");
        // The sign-in cannot leave the wizard editing a profile it no longer holds.
        harness.CurrentRoom()->DeleteLoginDialog();
        harness.RunTicks(1);
        EXPECT_EQ(loginDialog, nullptr);
        EXPECT_EQ(setupWizardDialog, nullptr);
        EXPECT_TRUE(TestFileExists("user0.log"));
    }
}

// Control characters typed into the name are dropped (the editing keys
// still work); an old profile whose name holds some shows the rest and signs
// in under it, its file left as it is until it is saved for its own sake.
TEST_F(LoginDialogTest, ANameKeepsOnlyItsPrintableCharacters) {
    SaveLoginProfile("user4.log", "\x1b" "Ace\x01 High");
    const std::string stored = LoginFileBytes("user4.log");
    Open(false, true);
    EXPECT_EQ(RowNames(), "Ace High");
    EXPECT_EQ(Selected(), "Ace High");
    EXPECT_EQ(LoginFileBytes("user4.log"), stored) << "the file was written for its name alone";

    loginDialog->DoClick(2);
    ASSERT_NE(NewPlayer(), nullptr);
    for (char c : std::string("Ab\x1c" "c\x1f" "d")) h.Key(c);
    EXPECT_STREQ(NewPlayer()->GetEditText(NewPlayerDialog::kNameField), "Abcd");
    h.Key(kKeyBackspace);
    EXPECT_STREQ(NewPlayer()->GetEditText(NewPlayerDialog::kNameField), "Abc");
    // Set from outside, the field's control characters still never reach the name.
    NewPlayer()->SetEditText(NewPlayerDialog::kNameField, "\x1bNo\x7fra ");
    EXPECT_EQ(NewPlayer()->GetPlayerName(), "Nora");
    NewPlayer()->DoClick(1);
    EXPECT_EQ(NewPlayer(), nullptr);

    EXPECT_EQ(LoginFileBytes("user4.log"), stored);

    // Signed in, the profile goes by the name it shows, and the save that
    // signing in makes anyway stores that name.
    ASSERT_TRUE(h.ClickModalControl(0));
    h.RunTicks(1);
    EXPECT_STREQ(h.Shell().GetHost()->GetName(), "Ace High");
    EXPECT_EQ(LastLogin(), "Ace High");
    Player saved;
    ASSERT_TRUE(saved.LoadSettingsFromFile("user4.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_STREQ(saved.GetName(), "Ace High");
}

TEST_F(LoginDialogTest, NewProfileNeverReusesAnExistingFile) {
    // A name that cannot be opened is still taken: a dangling link, a folder.
    ASSERT_EQ(symlink("nowhere.log", "user0.log"), 0);
    ASSERT_EQ(mkdir("user1.log", 0755), 0);
    SaveLoginProfile("user3.log", "Kim");
    Open(false);
    Create("Nell");
    EXPECT_STREQ(loginDialog->GetNextFileName(), "user2.log");
    EXPECT_FALSE(TestFileExists("nowhere.log"));
    struct stat info;
    ASSERT_EQ(lstat("user0.log", &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(RowNames(), "Kim,Nell");
}

TEST_F(LoginDialogTest, AHundredProfilesStopNewOnes) {
    for (int n = 0; n < kMaxPlayerFiles; ++n) WriteTestFile(PlayerFileName(n), "not a profile");
    Open(false);  // nothing decodes: the empty list asks for a new profile at once
    ASSERT_GE(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, GSS("SID_SHELL_100PLAYERS"));
    EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_SHELL_PLAYERLIMITREACHED"));
    EXPECT_EQ(NewPlayer(), nullptr);
    loginDialog->DoClick(2);
    EXPECT_EQ(h.Boxes().size(), 2u);
    EXPECT_EQ(NewPlayer(), nullptr);
    for (int n = 0; n < kMaxPlayerFiles; ++n) EXPECT_EQ(LoginFileBytes(PlayerFileName(n)), "not a profile");
}

TEST_F(LoginDialogTest, DeletingRemovesTheProfileItsSavesAndFolderOnly) {
    SaveLoginProfile("user0.log", "Ann");
    SaveLoginProfile("user1.log", "Bob");
    WriteTestFile("user1/one.sav", "s1");
    WriteTestFile("user1/two.sav", "s2");
    WriteTestFile("user0/mine.sav", "s0");
    WriteTestFile("user1.log.txt", "notes");
    ASSERT_TRUE(WriteLastLogin(pApp->iniFile, "Bob"));
    Open(true);
    ASSERT_EQ(Selected(), "Bob");
    h.AnswerWithKey('y');
    loginDialog->DoClick(3);
    EXPECT_EQ(RowNames(), "Ann");
    EXPECT_EQ(Selected(), "Ann");
    EXPECT_FALSE(TestFileExists("user1.log"));
    EXPECT_FALSE(TestFileExists("user1"));
    EXPECT_EQ(LastLogin(), "");
    EXPECT_TRUE(TestFileExists("user0.log"));
    EXPECT_EQ(LoginFileBytes("user0/mine.sav"), "s0");
    EXPECT_EQ(LoginFileBytes("user1.log.txt"), "notes");

    // Declining keeps everything; deleting the last row asks for a new one.
    h.AnswerWithKey('n');
    loginDialog->DoClick(3);
    EXPECT_TRUE(TestFileExists("user0.log"));
    h.AnswerWithKey('y');
    loginDialog->DoClick(3);
    EXPECT_FALSE(TestFileExists("user0.log"));
    EXPECT_FALSE(TestFileExists("user0"));
    EXPECT_NE(NewPlayer(), nullptr);
}

TEST_F(LoginDialogTest, DeletingKeepsWhatIsNotASavedGame) {
    SaveLoginProfile("user4.log", "Dee");
    WriteTestFile("user4/game.sav", "s");
    WriteTestFile("user4/letter.txt", "keep me");
    WriteTestFile("user4/inner/deep.sav", "keep me too");
    Open(false);
    h.AnswerWithKey('y');
    loginDialog->DoClick(3);
    EXPECT_FALSE(TestFileExists("user4.log"));
    EXPECT_FALSE(TestFileExists("user4/game.sav"));
    EXPECT_EQ(LoginFileBytes("user4/letter.txt"), "keep me");
    EXPECT_EQ(LoginFileBytes("user4/inner/deep.sav"), "keep me too");
}

TEST_F(LoginDialogTest, DamagedFilesAreSkippedAndNeverWritten) {
    SaveLoginProfile("user0.log", "Ann");
    SaveLoginProfile("user5.log", "Eve", PLAYER_HUMAN_SHADOW, 7);
    const std::string good = LoginFileBytes("user5.log");
    std::map<std::string, std::string> damaged = {
        {"user1.log", good.substr(0, 100)},                       // cut inside the common block
        {"user2.log", std::string("\0\0\x03\xE8", 4) + good.substr(4)},  // wrong common size
        {"user3.log", good.substr(0, good.size() - 3)},           // a game block cut short
        {"user4.log", ""},                                         // empty
    };
    // A long name, wider than the rows of old.
    const std::string longName(51, 'x');
    SaveLoginProfile("user6.log", longName.c_str());
    for (auto& [name, bytes] : damaged) WriteTestFile(name, bytes);
    const std::string eve = LoginFileBytes("user5.log");
    const std::string longFile = LoginFileBytes("user6.log");

    Open(false);
    // user3's common block reads: it is listed (as Eve), but never repaired.
    EXPECT_EQ(RowNames(), "Ann,Eve,Eve," + longName);
    loginDialog->DoClick(0);
    h.RunTicks(1);
    for (auto& [name, bytes] : damaged) EXPECT_EQ(LoginFileBytes(name), bytes) << name;
    EXPECT_EQ(LoginFileBytes("user5.log"), eve);
    EXPECT_EQ(LoginFileBytes("user6.log"), longFile);
    // The placed profile is Ann, in the first seat without a human (the
    // harness has seated its host).
    EXPECT_STREQ(h.Shell().GetPlayer(1)->GetName(), "Ann");
}

TEST_F(LoginDialogTest, OkWritesOnlyTheFacesThatChanged) {
    SaveLoginProfile("user0.log", "Ann");
    SaveLoginProfile("user1.log", "Cy", PLAYER_HUMAN_SHADOW, 2);
    SaveLoginProfile("user2.log", "Flo", PLAYER_HUMAN_FACE, 0, "0000001.fac");  // its face file is gone
    const std::string ann = LoginFileBytes("user0.log");
    Open(false, true);
    loginDialog->GetList()->SelectItem("Cy", true);
    EXPECT_EQ(loginDialog->GetPictureList()->GetSelectedItem(), 2);
    loginDialog->GetPictureList()->SelectItem(5, true);
    loginDialog->GetList()->SelectItem("Flo", true);
    ASSERT_TRUE(h.ClickModalControl(0));
    EXPECT_EQ(LoginFileBytes("user0.log"), ann);
    const std::string cy = LoginFileBytes("user1.log"), flo = LoginFileBytes("user2.log");
    EXPECT_EQ(LoginU32At(cy, 4 + 84), 5u);
    EXPECT_EQ(LoginU32At(flo, 4), 2u);
    EXPECT_EQ(flo[4 + 56], '\0');
    EXPECT_STREQ(h.Shell().GetHost()->GetName(), "Flo");
    EXPECT_EQ(LastLogin(), "Flo");
}

TEST_F(LoginDialogTest, ChoosingASeatedHumanAsHostSwapsTheSeats) {
    SaveLoginProfile("user0.log", "Ann");
    SaveLoginProfile("user1.log", "Bob");
    ASSERT_TRUE(h.Shell().GetPlayer(0)->LoadSettingsFromFile("user0.log"));
    ASSERT_TRUE(h.Shell().GetPlayer(2)->LoadSettingsFromFile("user1.log"));
    h.Shell().GetPlayer(2)->SetSeat(2);
    Open(true);  // at start-up the seated are listed too
    EXPECT_EQ(RowNames(), "Ann,Bob");
    EXPECT_TRUE(loginDialog->DoesLoginExist("BOB"));
    loginDialog->GetList()->SelectItem("Bob", true);
    loginDialog->DoClick(0);
    EXPECT_STREQ(h.Shell().GetPlayer(0)->GetName(), "Bob");
    EXPECT_EQ(h.Shell().GetPlayer(0)->GetSeat(), 0);
    EXPECT_STREQ(h.Shell().GetPlayer(2)->GetName(), "Ann");
    EXPECT_EQ(h.Shell().GetPlayer(2)->GetSeat(), 2);
}

TEST_F(LoginDialogTest, SeatedHumansAreNotListedOutsideStartUp) {
    SaveLoginProfile("user0.log", "Ann");
    SaveLoginProfile("user1.log", "Bob");
    ASSERT_TRUE(h.Shell().GetPlayer(0)->LoadSettingsFromFile("user0.log"));
    Open(false);
    EXPECT_EQ(RowNames(), "Bob");
    EXPECT_TRUE(loginDialog->DoesLoginExist("ann"));
}

TEST_F(LoginDialogTest, ControlShiftOnNewPlayerOkOffersTheExtraFigures) {
    SaveLoginProfile("user0.log", "Ann");
    Open(false);
    loginDialog->DoClick(2);
    ASSERT_NE(NewPlayer(), nullptr);
    zebButton* ok = NewPlayer()->GetButton(0);
    const int regular = loginDialog->GetPictureList()->GetNumItems();
    for (int modifiers : {int(kModShift), int(kModControl), kModShift | kModControl}) {
        zebEvent down;
        down.type = kEventMouseDown;
        down.modifiers = modifiers;
        down.x = ok->GetX() + 4;
        down.y = ok->GetY() + 4;
        ok->HandleEvent(down);
        EXPECT_EQ(shellInfo.extraShadows, modifiers == (kModShift | kModControl)) << modifiers;
    }
    EXPECT_GT(loginDialog->GetPictureList()->GetNumItems(), regular);
}

// The help line's key with the pointer just inside `f`.
static std::string LoginHelpKeyOver(LoginHelpGroupBox* help, zebFeature* f) {
    zebEvent move;
    move.type = kEventMouseMove;
    move.x = f->GetX() + 3;
    move.y = f->GetY() + 3;
    const char* key = help->HelpKeyAt(move);
    return std::string(key ? key : "");
}

TEST_F(LoginDialogTest, RolloverHelpNamesTheControlUnderThePointer) {
    Open(true);
    NewPlayer()->DoClick(0);  // an empty name: refused, dialog stays
    LoginHelpGroupBox* help = loginDialog->GetHelpBox();
    ASSERT_NE(help, nullptr);
    auto at = [&](zebFeature* f) { return LoginHelpKeyOver(help, f); };
    EXPECT_EQ(at(loginDialog->GetButton(0)), "SID_SHELL_LOGINROLLOVER_OK");
    EXPECT_EQ(at(loginDialog->GetButton(1)), "SID_SHELL_LOGINROLLOVER_QUIT");
    EXPECT_EQ(at(loginDialog->GetButton(2)), "SID_SHELL_LOGINROLLOVER_NEW");
    EXPECT_EQ(at(loginDialog->GetButton(3)), "SID_SHELL_LOGINROLLOVER_DELETE");
    // The tests' product talks back, as the casino does.
    EXPECT_EQ(at(loginDialog->GetPictureList()->GetFrame()), "SID_SHELL_LOGINROLLOVER_PICTURE_TALKING");
    h.Shell().playerCommentMode = false;
    EXPECT_EQ(at(loginDialog->GetPictureList()->GetFrame()), "SID_SHELL_LOGINROLLOVER_PICTURE_NONTALKING");
    EXPECT_EQ(at(loginDialog->GetList()->GetFrame()), "SID_SHELL_LOGINROLLOVER_LIST_BOX");
    zebEvent nowhere;
    nowhere.type = kEventMouseMove;
    nowhere.x = 600;
    nowhere.y = 470;
    EXPECT_EQ(help->HelpKeyAt(nowhere), nullptr);
}

// The voice controls are shut while a silhouette is shown; the help line
// over them then says why, not how to choose a voice.
TEST_F(LoginDialogTest, TheShutVoiceControlsOfASilhouetteSayWhy) {
    FACEINFO look{};
    look.piece[FMP_HEAD] = 1022010;
    ASSERT_TRUE(SaveFaceFile(sysInfo.faceMakerFolder, "0000000.fac", look));
    SaveLoginProfile("user0.log", "Ann");
    SaveLoginProfile("user1.log", "Bea", PLAYER_HUMAN_FACE, 0, "0000000.fac");
    Open(true);
    LoginHelpGroupBox* help = loginDialog->GetHelpBox();
    zebDropListButton* list = loginDialog->GetDropListButton(FaceChoiceDialog::kVoiceList);
    zebButton* sample = loginDialog->GetButton(FaceChoiceDialog::kVoiceSampleButton);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(sample, nullptr);
    auto at = [&](zebFeature* f) { return LoginHelpKeyOver(help, f); };
    for (const char* name : {"Ann", "Bea", "Ann"}) {
        SCOPED_TRACE(name);
        loginDialog->GetList()->SelectItem(name, true);
        const bool face = std::string(name) == "Bea";
        EXPECT_EQ(list->IsEnabled(), face);
        EXPECT_EQ(sample->IsEnabled(), face);
        EXPECT_EQ(at(list), face ? "SID_SHELL_LOGINROLLOVER_VOICE_SELECTION" : "SID_SHELL_LOGINROLLOVER_VOICE_SILHOUETTE");
        EXPECT_EQ(at(sample), face ? "SID_SHELL_LOGINROLLOVER_VOICE_PREVIEW" : "SID_SHELL_LOGINROLLOVER_VOICE_SILHOUETTE");
    }
}

// A name typed past what the field holds stops there, whole: no narrower
// letter further on slips in after the ones left out, and the dialog says
// the name is as long as it can be until it is shortened.
TEST_F(LoginDialogTest, ANameStopsWhereTheFieldIsFullAndSaysSo) {
    Open(true);
    NewPlayerDialog* dialog = NewPlayer();
    ASSERT_NE(dialog, nullptr);
    zebEditBox* field = dialog->GetEditBox(NewPlayerDialog::kNameField);
    ASSERT_NE(field, nullptr);
    auto type = [field](char c) {
        zebEvent key;
        key.type = kEventKeyPress;
        key.keyCode = static_cast<unsigned char>(c);
        field->HandleKeyPress(key);
    };
    auto note = [dialog] {
        const char* text = dialog->GetTextItem(NewPlayerDialog::kNameFullText)->GetText();
        return std::string(text ? text : "");
    };
    const std::string typed = "Christopher Robinson the Third";
    for (char c : typed) type(c);
    const std::string kept = field->GetText();
    ASSERT_GT(kept.size(), 3u);
    EXPECT_LT(kept.size(), typed.size());
    EXPECT_EQ(typed.substr(0, kept.size()), kept);
    EXPECT_EQ(note(), GSS("SID_SHELL_NAME_FULL"));

    // Shortened, the field takes typing again and the note goes.
    zebEvent back;
    back.type = kEventKeyPress;
    back.keyCode = kKeyBackspace;
    field->HandleKeyPress(back);
    EXPECT_EQ(note(), "");
    type('i');
    EXPECT_EQ(std::string(field->GetText()), kept.substr(0, kept.size() - 1) + "i");

    // The name signed up with is the one the field shows.
    dialog->DoClick(0);
    ASSERT_EQ(loginDialog->NumUsersListed(), 1);
    EXPECT_EQ(Selected(), kept.substr(0, kept.size() - 1) + "i");
}

TEST_F(LoginDialogTest, LastLoginInOtherLettersStillChoosesItsRow) {
    SaveLoginProfile("user0.log", "Ann");
    SaveLoginProfile("user1.log", "Zed");
    ASSERT_TRUE(WriteLastLogin(pApp->iniFile, "zED"));
    Open(true);
    EXPECT_EQ(Selected(), "Zed");
}

TEST_F(LoginDialogTest, AnExtraFigureOnFileOffersTheExtraFigures) {
    SaveLoginProfile("user0.log", "Ann", PLAYER_HUMAN_SHADOW, 3);
    Open(false);
    EXPECT_FALSE(shellInfo.extraShadows);
    room->DeleteLoginDialog();
    h.RunTicks(1);
    SaveLoginProfile("user1.log", "Odd", PLAYER_HUMAN_SHADOW, h.Shell().GetNumShadowViews() + 2);
    Open(false);
    EXPECT_TRUE(shellInfo.extraShadows);
    loginDialog->GetList()->SelectItem("Odd", true);
    EXPECT_EQ(loginDialog->GetPictureList()->GetSelectedItem(), h.Shell().GetNumShadowViews() + 2);
}

TEST_F(LoginDialogTest, TheNextArrowStepsTheSelectedRowsFigure) {
    SaveLoginProfile("user0.log", "Ann", PLAYER_HUMAN_SHADOW, 4);
    Open(false);
    zebButton* next = loginDialog->GetPictureList()->GetForwardButton();
    ASSERT_NE(next, nullptr);
    const int x = loginDialog->GetX() + next->GetX() + next->GetWidth() / 2;
    const int y = loginDialog->GetY() + next->GetY() + next->GetHeight() / 2;
    h.Click(x, y);
    h.Click(x, y);
    EXPECT_EQ(loginDialog->GetSelectedRow()->row.shadow, 6);
    // Cancel drops the change; nothing was written.
    const std::string before = LoginFileBytes("user0.log");
    loginDialog->DoClick(1);
    EXPECT_EQ(LoginFileBytes("user0.log"), before);
}

TEST_F(LoginDialogTest, ThePreviewFigureWearsTheSelectedRowsLook) {
    FACEINFO look{};
    look.piece[FMP_HEAD] = 1022010;
    ASSERT_TRUE(SaveFaceFile(sysInfo.faceMakerFolder, "0000003.fac", look));
    SaveLoginProfile("user0.log", "Ann", PLAYER_HUMAN_SHADOW, 7);
    SaveLoginProfile("user1.log", "Bea", PLAYER_HUMAN_FACE, 0, "0000003.fac");
    Open(false);
    Player* preview = loginDialog->GetPictureList()->GetPreviewPlayer();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(loginDialog->GetPictureList()->GetPreviewFigure(), nullptr);
    EXPECT_EQ(preview->GetCommonSettings().type, PLAYER_HUMAN_SHADOW);
    EXPECT_EQ(preview->GetCommonSettings().shadow, 7);
    loginDialog->GetList()->SelectItem("Bea", true);
    EXPECT_EQ(preview->GetCommonSettings().type, PLAYER_HUMAN_FACE);
    EXPECT_STREQ(preview->GetFaceFileName(), "0000003.fac");
    EXPECT_TRUE(loginDialog->IsFacemakerFaceSelected());
    // Switching Bea to the silhouettes makes her row a silhouette too.
    loginDialog->GetRadioGroup(0)->SelectButtonByID(FaceChoiceDialog::kPremadeRadio);
    EXPECT_EQ(preview->GetCommonSettings().type, PLAYER_HUMAN_SHADOW);
    EXPECT_EQ(loginDialog->GetSelectedRow()->row.type, PLAYER_HUMAN_SHADOW);
}

TEST_F(LoginDialogTest, DeletingASharedFaceLeavesNoRowWearingIt) {
    FACEINFO look{};
    look.piece[FMP_HEAD] = 1022010;
    ASSERT_TRUE(SaveFaceFile(sysInfo.faceMakerFolder, "0000003.fac", look));
    ASSERT_TRUE(SaveFaceFile(sysInfo.faceMakerFolder, "0000004.fac", look));
    SaveLoginProfile("user0.log", "Ann", PLAYER_HUMAN_FACE, 0, "0000004.fac");
    SaveLoginProfile("user1.log", "Bea", PLAYER_HUMAN_FACE, 0, "0000004.fac");
    SaveLoginProfile("user2.log", "Cal", PLAYER_HUMAN_FACE, 0, "0000003.fac");
    Open(false);
    loginDialog->GetList()->SelectItem("Ann", true);
    ASSERT_TRUE(loginDialog->GetButton(FaceChoiceDialog::kDeleteFaceButton)->IsEnabled());
    // Bea wears it too: the in-use question, answered Yes.
    h.AnswerWithKey('y');
    loginDialog->DoClick(FaceChoiceDialog::kDeleteFaceButton);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, GSS("SID_SHELL_FACEINUSEMESSAGE"));
    EXPECT_FALSE(std::ifstream(std::string(sysInfo.faceMakerFolder) + "/0000004.fac").good());
    // Ann now shows the face that is left; Bea falls back to a shadow figure; Cal keeps hers.
    EXPECT_EQ(loginDialog->GetSelectedRow()->row.faceFile, "0000003.fac");
    const LoginRow& bea = loginDialog->GetListBoxItem("Bea")->row;
    EXPECT_EQ(bea.type, PLAYER_HUMAN_SHADOW);
    EXPECT_EQ(bea.shadow, 0);
    EXPECT_EQ(bea.faceFile, "");
    EXPECT_EQ(loginDialog->GetListBoxItem("Cal")->row.faceFile, "0000003.fac");
}

// A face file that is there but does not load (damaged, no face at all,
// pieces the face maker does not have, a folder) shows the silhouette for
// the run; the profile keeps its face and voice, is not rewritten by OK, and
// the player is told once for each file. With the good file back the face
// shows again.
TEST_F(LoginDialogTest, AFaceThatDoesNotLoadKeepsTheProfilesFaceAndVoice) {
    ResetProfileNoticesForTests();
    // The pack's own piece lists judge the faces, as in the program.
    SetKnownFacePieces(LoadFacePieceLists());
    const struct Forget {
        ~Forget() { SetKnownFacePieces(nullptr); }
    } forget;
    FACEINFO look{};
    look.piece[FMP_HEAD] = 1022010;
    const std::string folder = sysInfo.faceMakerFolder;
    ASSERT_TRUE(SaveFaceFile(folder, "0000000.fac", look));
    const std::string good = LoginFileBytes(folder + "/0000000.fac");
    const std::string huge(1 << 20, 'x');
    std::string noise(good.size(), '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 151 + 89);
    FACEINFO unknown = look;
    unknown.piece[FMP_NOSE] = 1026990;
    const std::vector<uint8_t> unknownBytes = EncodeFaceFile(unknown);
    struct Case {
        const char* what;
        std::string bytes;  // none: a folder in the file's place
    };
    const Case cases[] = {
        {"garbage", std::string(good.size() + 9, '\x5A')}, {"empty", ""}, {"short", good.substr(0, good.size() - 1)},
        {"huge", huge}, {"noise", noise}, {"zeros", std::string(good.size(), '\0')},
        {"unknown nose", std::string(unknownBytes.begin(), unknownBytes.end())}, {"a folder", {}},
    };
    const std::string last = "000000" + std::to_string(std::size(cases) - 1) + ".fac";
    std::map<std::string, std::string> files;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string face = "000000" + std::to_string(i) + ".fac";
        const std::string user = "user" + std::to_string(i) + ".log";
        if (cases[i].what == std::string("a folder"))
            ASSERT_EQ(mkdir((folder + "/" + face).c_str(), 0755), 0);
        else
            WriteTestFile(folder + "/" + face, cases[i].bytes);
        ASSERT_TRUE(SetFaceVoice(folder, face.c_str(), HUMAN_VOICE_FEMALE_3));
        SaveLoginProfile(user.c_str(), cases[i].what, PLAYER_HUMAN_FACE, 0, face.c_str());
        files[user] = LoginFileBytes(user);
    }
    for (int run = 0; run < 2; ++run) {
        h.Shell().ClearAllPlayers();
        Open(true);
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].what);
            loginDialog->GetList()->SelectItem(cases[i].what, true);
            EXPECT_EQ(loginDialog->GetPictureList()->GetPreviewPlayer()->GetCommonSettings().type, PLAYER_HUMAN_SHADOW);
            EXPECT_EQ(loginDialog->GetSelectedRow()->row.type, PLAYER_HUMAN_FACE);
            EXPECT_EQ(loginDialog->GetSelectedRow()->row.faceFile, "000000" + std::to_string(i) + ".fac");
        }
        ASSERT_TRUE(h.ClickModalControl(0));
        h.RunTicks(1);
        const Player* host = h.Shell().GetHost();
        EXPECT_EQ(host->GetCommonSettings().type, PLAYER_HUMAN_FACE);
        EXPECT_EQ(host->GetFaceFileName(), last);
        for (const auto& [user, bytes] : files) EXPECT_EQ(LoginFileBytes(user), bytes) << user;
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(GetFaceVoice(folder, ("000000" + std::to_string(i) + ".fac").c_str()), HUMAN_VOICE_FEMALE_3);
        // Told once a file, however often the sign-in opens.
        EXPECT_EQ(PendingProfileNotices().size(), std::size(cases));
    }

    // The good file put back: the face shows again, with its voice.
    for (size_t i : {0u, 4u, 5u, 6u}) WriteTestFile(folder + "/000000" + std::to_string(i) + ".fac", good);
    h.Shell().ClearAllPlayers();
    Open(true);
    for (const char* name : {"garbage", "noise", "zeros", "unknown nose"}) {
        SCOPED_TRACE(name);
        loginDialog->GetList()->SelectItem(name, true);
        EXPECT_TRUE(loginDialog->IsFacemakerFaceSelected());
        Player* preview = loginDialog->GetPictureList()->GetPreviewPlayer();
        EXPECT_EQ(preview->GetCommonSettings().type, PLAYER_HUMAN_FACE);
        EXPECT_EQ(preview->GetFaceFileName(), loginDialog->GetSelectedRow()->row.faceFile);
        EXPECT_EQ(loginDialog->GetPictureList()->GetVoice(), HUMAN_VOICE_FEMALE_3);
    }
    ResetProfileNoticesForTests();
}
