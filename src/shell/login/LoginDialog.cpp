#include "shell/login/LoginDialog.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "engine/controls/zebButton.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/profile/PlayerFile.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/startup/ShellInfo.h"
#include "shell/facemaker/FacePictureScroll.h"
#include "shell/figures/Character.h"
#include "shell/login/LoginHelp.h"
#include "shell/login/NewPlayerDialog.h"
#include "shell/rewards/Rewards.h"
#include "shell/rooms/Room.h"
#include "shell/settings/SettingsDialog.h"
#include "shell/settings/SetupWizardDialog.h"

LoginDialog* loginDialog = nullptr;

namespace {

VIniFile* LoginIni() { return pApp ? pApp->iniFile : nullptr; }

// Every player file number is in use, in any spelling of its name.
bool CantAddAnyMoreLogins() {
    for (int n = 0; n < kMaxPlayerFiles; ++n) {
        std::string existing;
        if (!ResolvePathCaseInsensitive(PlayerFileName(n), existing)) return false;
    }
    return true;
}

FaceChoiceDialog* FindOpenLoginDialog() { return loginDialog; }

const std::string& FaceFolder() {
    static std::string folder;
    folder = sysInfo.faceMakerFolder;
    return folder;
}

}  // namespace

// ---- LoginListBox -------------------------------------------------------------------

void LoginListBox::ItemSelected() {
    zebListBox::ItemSelected();
    if (owner_) owner_->RowSelected();
}

// ---- LoginDialog: building ----------------------------------------------------------

LoginDialog::LoginDialog(bool atStartup_, bool signInHost_, int game_, int variant_, bool changeSeat_)
    : atStartup(atStartup_ ? 1 : 0),
      signInHost(signInHost_ || atStartup_ ? 1 : 0),
      changeSeat(changeSeat_ ? 1 : 0),
      game(game_),
      variant(variant_) {
    // The face maker hands saved faces to the open sign-in dialog.
    SetSignInFaceChoiceFinder(FindOpenLoginDialog);
}

LoginDialog::~LoginDialog() {
    if (newPlayerDialog && newPlayerWatch_ && newPlayerWatch_->Alive()) newPlayerDialog->Delete();
    // The wizard must not outlive the profile it edits.
    // Not through the room: this dialog may be going with it.
    if (setupWizardDialog && newPlayer && setupWizardDialog->GetPlayer() == newPlayer.get()) {
        SetupWizardDialog* wizard = setupWizardDialog;
        setupWizardDialog = nullptr;
        wizard->Delete();
    }
    if (loginDialog == this) loginDialog = nullptr;
}

int LoginDialog::GetFaceScrollBoxY() {
    return TheShell() && TheShell()->ProductHasPlayerCommentMode() ? 44 : 54;
}

void LoginDialog::Init() {
    Shell* s = TheShell();
    SetBackgroundView(kBackgroundView, 0);
    FaceChoiceDialog::Init();

    AddText(nullptr, 0, GSS(signInHost && !atStartup ? "SID_SHELL_SIGNINDIFFERENT" : "SID_SHELL_SIGNIN"), 73, 505,
            25, 5, 3, 1, 18, -1);
    const RGB dark{120, 124, 161}, light{255, 255, 255};
    AddRect(nullptr, -1, 1, 342, 239, 35, 1, dark, dark);
    AddRect(nullptr, -1, 1, 342, 240, 36, 1, light, light);
    AddRect(nullptr, -1, 514, 1, 3, 384, 1, dark, dark);
    AddRect(nullptr, -1, 514, 1, 4, 385, 1, light, light);
    AddGroupBox(nullptr, -1, "", 31, 270, 172, 245, 40, 1, dark, light, false);

    struct ButtonSpec {
        int id;
        const char* label;
        int view;
        int x, y;
        char hotkey;
    } buttons[] = {
        {0, "SID_GENERIC_OK", 3200229, 334, 392, 13},     {1, "SID_GENERIC_CANCEL", 3200222, 424, 392, 27},
        {2, "SID_GENERIC_NEW", 3200222, 24, 188, 0},      {3, "SID_GENERIC_DELETE", 3200222, 124, 188, 0},
        {4, "SID_SHELL_CREDITS", 3200222, 10, 392, 0},    {5, "SID_GENERIC_HELP", 3200222, 110, 392, 0},
    };
    for (const ButtonSpec& b : buttons)
        AddButton(nullptr, b.id, b.view, b.x, b.y, 1, GSS(b.label), 72, 75, 74, -1, b.hotkey);
    if (!s || s->ProductHasMainScreen()) {
        if (zebButton* b = GetButton(4)) b->Hide();
        if (zebButton* b = GetButton(5)) b->Hide();
    }
    if (s && s->IsSpecialDebugMode())
        AddButton(nullptr, kSyncViewerButton, 3200239, 10, 5, 1, "Sync Viewer", 72, 75, 74, -1, 0);

    AddText(nullptr, 1, GSS("SID_SHELL_PLAYERS_COLON"), 72, 200, 20, 10, 40, 1, 5, -1);
    playerList_ = new LoginListBox(this);
    AddListBox(playerList_, kPlayerList, 3200216, 4, 38, 1, 0, 3200204, 211, 108, 3200203, 211, 22, 3200207, 210, 38,
               88, 210, 39, 16, 67, 7, 24, 200, 16, 6, 31, 69, 66, RGB{0, 0, 0}, 3200217);

    helpBox = new LoginHelpGroupBox(this);
    AddGroupBox(helpBox, -1, GSS("SID_GENERIC_HELP"), 72, 223, 83, 9, 284, 1, dark, light, false);
    helpBox->ParamInit(9, 284, 1, 223, 83, 120, 124, 161, 255, 255, 255, GSS("SID_GENERIC_HELP"), 72, 10, 10, 200,
                       71, 35, false, -1);
    helpBox->Show();

    if (s && s->DontAllowAddDeletePlayersInSignInDialog()) {
        if (zebButton* b = GetButton(2)) b->Disable();
        if (zebButton* b = GetButton(3)) b->Disable();
    }
    if (atStartup)
        if (zebButton* b = GetButton(1)) b->SetText(GSS("SID_GENERIC_QUIT"));

    AddLoginNamesToList();
    const std::string lastLogin = ReadLastLogin(LoginIni());
    if (NumUsersListed() > 0) {
        // A key that differs from the row only in case still chooses it, so
        // OK never signs in nobody.
        const int last = atStartup && !lastLogin.empty() ? FindRow(lastLogin) : -1;
        SelectRow(last >= 0 ? last : 0);
    } else {
        ShowPlayerPicture(PLAYER_HUMAN_SHADOW, 0, "", true);
    }
    UpdatePlayerInfo();
}

void LoginDialog::Show() {
    FaceChoiceDialog::Show();
    if (NumUsersListed() == 0 && NoUsersListedContinue()) ShowNewPlayerDialog();
}

// ---- the list -----------------------------------------------------------------------

void LoginDialog::AddLoginNamesToList() {
    Shell* s = TheShell();
    for (const StoredProfile& profile : ListStoredProfiles()) {
        if (!atStartup && s) {
            // The product may judge by any of the profile's blocks (a bank,
            // say): the whole file is read, and only read.
            std::unique_ptr<Player> scratch(s->MakeProductPlayer());
            if (!scratch->LoadSettingsFromFile(profile.fileName.c_str(), PlayerLoadMode::InMemoryOnly))
                scratch->GetCommonSettings() = profile.common;
            if (s->DontAddThisPlayerToLoginDialogList(scratch.get())) continue;
        }
        AddToList(MakeLoginRow(profile, FaceFolder()));
    }
    playerList_->Alphabetize();
}

void LoginDialog::AddToList(const LoginRow& row) {
    playerList_->AddItem(new LoginListBoxItem(row), row.name.c_str(), -1, 0);
    Shell* s = TheShell();
    if (s && row.shadow >= s->GetNumShadowViews()) shellInfo.extraShadows = true;
}

int LoginDialog::NumUsersListed() { return playerList_ ? playerList_->GetNumItems() : 0; }

LoginListBoxItem* LoginDialog::GetSelectedRow() {
    return playerList_ ? static_cast<LoginListBoxItem*>(playerList_->GetSelectedListText()) : nullptr;
}

LoginListBoxItem* LoginDialog::GetListBoxItem(const char* name) {
    if (!playerList_ || !name) return nullptr;
    for (int i = 0; i < playerList_->GetNumItems(); ++i) {
        auto* item = static_cast<LoginListBoxItem*>(playerList_->GetItem(i));
        if (item && item->row.name == name) return item;
    }
    return nullptr;
}

const char* LoginDialog::GetSelectedPlayerFaceFile() {
    LoginListBoxItem* row = GetSelectedRow();
    return row ? row->row.faceFile.c_str() : nullptr;
}

void LoginDialog::SelectRow(int index) {
    if (!playerList_ || index < 0 || index >= playerList_->GetNumItems()) return;
    playerList_->UnselectAll();
    playerList_->SelectItem(-1, false);
    playerList_->SelectItem(index, true);
}

int LoginDialog::FindRow(const std::string& name) {
    int folded = -1;
    for (int i = 0; playerList_ && i < playerList_->GetNumItems(); ++i) {
        auto* item = static_cast<LoginListBoxItem*>(playerList_->GetItem(i));
        if (!item) continue;
        if (item->row.name == name) return i;
        if (folded < 0 && strcasecmp(item->row.name.c_str(), name.c_str()) == 0) folded = i;
    }
    return folded;
}

void LoginDialog::RowSelected() {
    LoginListBoxItem* item = GetSelectedRow();
    if (!item) return;
    // The picker reports back to the row; copy first, it may change it.
    const LoginRow row = item->row;
    if (row.faceUnreadable && row.type == PLAYER_HUMAN_FACE) {
        // The picker cannot show a face that does not load: it shows the
        // silhouette the run shows, and the row keeps its face until the
        // player picks another.
        ShowPlayerPicture(PLAYER_HUMAN_SHADOW, 0, "", true);
        item->row = row;
    } else {
        ShowPlayerPicture(static_cast<char>(row.type), static_cast<char>(row.shadow), row.faceFile.c_str(), true);
    }
    SetTextItemText(kNameText, row.name.c_str());
    UpdatePlayerInfo();
}

bool LoginDialog::DoesLoginExist(const char* name) {
    if (!name) return false;
    if (playerList_) {
        for (int i = 0; i < playerList_->GetNumItems(); ++i) {
            auto* item = static_cast<LoginListBoxItem*>(playerList_->GetItem(i));
            if (item && strcasecmp(item->row.name.c_str(), name) == 0) return true;
        }
    }
    if (Shell* s = TheShell()) {
        for (int i = 0; i < s->NumSeats(); ++i) {
            Player* p = s->GetPlayer(i);
            if (p && p->IsHuman() && strcasecmp(p->GetName(), name) == 0) return true;
        }
    }
    return settingsDialog && settingsDialog->IsHumanSignedIn(name);
}

// ---- picker hooks -------------------------------------------------------------------

bool LoginDialog::AnotherPlayerHasThisFace(const char* face) {
    if (!face || !playerList_) return false;
    LoginListBoxItem* selected = GetSelectedRow();
    for (int i = 0; i < playerList_->GetNumItems(); ++i) {
        auto* item = static_cast<LoginListBoxItem*>(playerList_->GetItem(i));
        if (item && item != selected && item->row.type == PLAYER_HUMAN_FACE && item->row.faceFile == face)
            return true;
    }
    return false;
}

void LoginDialog::PictureScrollItemSelected(int index, const char* face) {
    LoginListBoxItem* item = GetSelectedRow();
    if (!item) return;
    // What the picker shows is what the row signs in with: with no saved
    // face to show, that is a shadow figure.
    // Switching the face type reports only through here, so the row takes
    // the shown kind as well.
    item->row.faceUnreadable = false;
    if (IsPremadeShown()) {
        item->row.type = PLAYER_HUMAN_SHADOW;
        item->row.faceFile.clear();
        item->row.shadow = index;
    } else {
        item->row.type = PLAYER_HUMAN_FACE;
        item->row.faceFile = face ? face : "";
    }
}

void LoginDialog::FaceSelected(char type, char shadow, const char* face) {
    LoginListBoxItem* item = GetSelectedRow();
    if (!item) return;
    item->row.faceUnreadable = false;
    item->row.type = type;
    if (type == PLAYER_HUMAN_SHADOW) {
        item->row.shadow = shadow;
        item->row.faceFile.clear();
    } else {
        item->row.faceFile = face ? face : "";
    }
}

// Other rows that wore the deleted face would sign in with a missing file:
// they fall back to the first shadow figure, as a missing face does on loading.
void LoginDialog::FaceDeleted(const char* face) {
    if (!face || !playerList_) return;
    for (int i = 0; i < playerList_->GetNumItems(); ++i) {
        auto* item = static_cast<LoginListBoxItem*>(playerList_->GetItem(i));
        if (!item || item->row.type != PLAYER_HUMAN_FACE || item->row.faceFile != face) continue;
        item->row.type = PLAYER_HUMAN_SHADOW;
        item->row.shadow = 0;
        item->row.faceFile.clear();
    }
}

// ---- buttons ------------------------------------------------------------------------

void LoginDialog::DoClick(int id) {
    FaceChoiceDialog::DoClick(id);
    Shell* s = TheShell();
    switch (id) {
        case 0: DoOkay(); break;
        case 1: DoCancel(); break;
        case 2: ShowNewPlayerDialog(); break;
        case 3: DoDeletePlayer(); break;
        case 4:
            DoOkay();
            if (s) s->SetNextRoom(Shell::kCreditsRoom);
            break;
        case 5: ShowHelpTopic(1); break;
        case kSyncViewerButton:
            DoOkay();
            if (s) s->SetNextRoom(Shell::kSyncViewerRoom);
            break;
        default: break;
    }
}

void LoginDialog::DoCancel() {
    if (atStartup) {
        Shell* s = TheShell();
        if (!s || !s->QuitGame(false)) return;
    }
    if (room) room->DeleteLoginDialog();
}

// ---- new profiles -------------------------------------------------------------------

void LoginDialog::ShowNewPlayerDialog() {
    if (CantAddAnyMoreLogins()) {
        ZEBMessageBox(GSS("SID_SHELL_100PLAYERS"), GSS("SID_SHELL_PLAYERLIMITREACHED"), 0);
        return;
    }
    if (!newPlayerDialog) {
        newPlayerDialog = new NewPlayerDialog(this);
        newPlayerDialog->Init();
        newPlayerDialog->Center(0, 0);
        newPlayerWatch_ = std::make_unique<zebWatch>(newPlayerDialog->Lifetime());
    }
    newPlayerDialog->Show();
}

bool LoginDialog::CreateNewPlayer() {
    Shell* s = TheShell();
    newPlayer.reset(s ? s->MakeProductPlayer() : new Player);
    newPlayer->Init(0, PLAYER_HUMAN_FACE);
    newPlayer->SetName(newPlayerName_.c_str());
    // A number nobody uses, made exclusively: an existing file, readable or
    // not, is never replaced.
    if (!newPlayer->SaveAsNewPlayerFile()) {
        if (CantAddAnyMoreLogins())
            ZEBMessageBox(GSS("SID_SHELL_100PLAYERS"), GSS("SID_SHELL_PLAYERLIMITREACHED"), 0);
        return false;
    }
    std::snprintf(nextFileName, sizeof nextFileName, "%s", newPlayer->GetFileName());
    CreateRewardsFilesForNewProfile(*newPlayer);
    return true;
}

void LoginDialog::DeleteNewPlayerDialog(bool created) {
    if (created && newPlayer && playerList_) {
        LoginRow row;
        row.name = newPlayer->GetName();
        row.fileName = nextFileName;
        row.storedType = PLAYER_HUMAN_FACE;
        const char* first = GetPictureList() ? GetPictureList()->Faces().GetFileName(0) : nullptr;
        row.type = first ? PLAYER_HUMAN_FACE : PLAYER_HUMAN_SHADOW;
        row.faceFile = first ? first : "";
        AddToList(row);
        playerList_->Alphabetize();
        playerList_->UnselectAll();
        playerList_->SelectItem(-1, false);
        playerList_->SelectItem(FindRow(row.name), true);
    }
    if (newPlayerDialog && newPlayerWatch_ && newPlayerWatch_->Alive()) newPlayerDialog->Delete();
    newPlayerDialog = nullptr;
    newPlayerWatch_.reset();
    // A profile made outside a game is walked through the product's setup
    // pages at once; it stays with this dialog while the wizard edits it.
    Shell* s = TheShell();
    if (created && newPlayer && game == -1 && s && !s->IsGameRoom(s->GetCurrentRoomNum()) &&
        s->GetNumSetupWizardPages() > 0 && room) {
        room->ShowSetupWizardDialog(newPlayer.get());
        if (setupWizardDialog && setupWizardDialog->GetPlayer() == newPlayer.get()) return;
    }
    newPlayer.reset();
}

// ---- deleting -----------------------------------------------------------------------

void LoginDialog::DoDeletePlayer() {
    LoginListBoxItem* row = GetSelectedRow();
    if (!row) return;
    if (ZEBMessageBox(GSS("SID_SHELL_CONFIRMDELETEPLAYER"), GSS("SID_GENERIC_DELETE"), 4) != 6) return;
    DeleteOldLogin(row);
    if (NumUsersListed() == 0) {
        UpdatePlayerInfo();
        ShowNewPlayerDialog();
    } else {
        SelectRow(0);
    }
}

void LoginDialog::DeleteOldLogin(LoginListBoxItem* item) {
    const LoginRow row = item->row;
    // The row's own file, while it still holds this profile.
    GameSettings common;
    if (!ProbePlayerFile(row.fileName.c_str(), common) || row.name != common.name) {
        DebugString("Player file %s no longer holds %s; nothing deleted\n", row.fileName.c_str(), row.name.c_str());
        return;
    }
    if (ReadLastLogin(LoginIni()) == row.name) WriteLastLogin(LoginIni(), "");
    std::string folder = ProfileFolderOf(row.fileName);
    for (int i = 0; i < playerList_->GetNumItems(); ++i) {
        if (playerList_->GetItem(i) == item) {
            playerList_->RemoveItem(i, nullptr);
            break;
        }
    }
    DeleteProfileFiles(row.fileName);
    char folderName[16];
    std::snprintf(folderName, sizeof folderName, "%s", folder.c_str());
    DeleteOldLoginEx(row.name.c_str(), folderName);
}

// ---- OK -----------------------------------------------------------------------------

void LoginDialog::UpdatePlayerSettings(const LoginRow& row) {
    Shell* s = TheShell();
    const int seat = s ? s->GetHumanPlayerIndex(row.name.c_str()) : -1;
    if (seat >= 0) {
        Player* seated = s->GetPlayer(seat);
        ApplyRowFace(row, *seated);
        seated->SaveSettingsToFile();
        return;
    }
    // Only a face that changed is written; the other files stay as they are.
    if (!row.FaceChanged()) return;
    std::unique_ptr<Player> scratch(s ? s->MakeProductPlayer() : new Player);
    scratch->Init(0, PLAYER_EMPTY);
    WriteRowFace(row, *scratch);
}

void LoginDialog::LoadPlayerSettings(const LoginRow& row) {
    Shell* s = TheShell();
    if (!s) return;
    if (signInHost) {
        Player* host = s->GetHost();
        if (host && !host->IsEmpty() && host->GetFileName()[0]) host->SaveSettingsToFile();
        const int k = s->GetHumanPlayerIndex(row.name.c_str());
        if (k > 0 && k < s->NumSeats()) {
            Player** seats = s->GetSeats();
            std::swap(seats[0], seats[k]);
            seats[0]->SetSeat(0);
            seats[k]->SetSeat(k);
        }
        host = s->GetHost();
        if (!host || !host->LoadSettingsFromFile(row.fileName.c_str())) {
            DebugString("Could not sign in %s from %s\n", row.name.c_str(), row.fileName.c_str());
            return;
        }
        ApplyRowFace(row, *host);
        ProfileSigningIn(*host);
        host->SaveSettingsToFile();
        WriteLastLogin(LoginIni(), host->GetName());
        return;
    }
    if (settingsDialog) {
        const bool shadow = row.type == PLAYER_HUMAN_SHADOW;
        settingsDialog->AddHumanPlayer(row.fileName.c_str(), static_cast<char>(row.type), static_cast<char>(row.shadow),
                                       shadow ? "" : row.faceFile.c_str());
        return;
    }
    if (changeSeat && room && room->GetPlayerToChange()) {
        const int changing = room->GetPlayerToChange()->GetSeat();
        std::unique_ptr<Player> profile(s->MakeProductPlayer());
        profile->Init(0, PLAYER_EMPTY);
        if (!profile->LoadSettingsFromFile(row.fileName.c_str())) return;
        ApplyRowFace(row, *profile);
        ProfileSigningIn(*profile);
        profile->SaveSettingsToFile();
        for (int i = 0; i < s->NumSeats(); ++i) {
            Player* p = s->GetPlayer(i);
            if (i == changing || !p || !p->IsHuman() || row.name != p->GetName()) continue;
            ApplyRowFace(row, *p);
            if (p->GetCharacter()) p->GetCharacter()->Show(false, 0);
        }
        room->SetPlayer(changing, profile.get());
        room->SetPlayerToChange(nullptr);
        return;
    }
    for (int i = 0; i < s->NumSeats(); ++i) {
        Player* p = s->GetPlayer(i);
        if (!p || p->IsHuman()) continue;
        if (!p->LoadSettingsFromFile(row.fileName.c_str())) return;
        ApplyRowFace(row, *p);
        ProfileSigningIn(*p);
        p->SaveSettingsToFile();
        return;
    }
}

void LoginDialog::DoOkay() {
    Shell* s = TheShell();
    for (int i = 0; i < NumUsersListed(); ++i) {
        auto* item = static_cast<LoginListBoxItem*>(playerList_->GetItem(i));
        if (item) UpdatePlayerSettings(item->row);
    }
    if (LoginListBoxItem* item = GetSelectedRow()) LoadPlayerSettings(item->row);
    if (room) room->DeleteLoginDialog();
    if (!s) return;
    if (game != -1) {
        if (s->IsGameRoom(game))
            if (RoomInterface* entry = s->GetRoomInterface(game)) entry->GoingToGame(game, variant);
        s->SetNextRoom(game);
    }
    if (changeSeat && room) room->HandlePlayerChange(false, NOBODY);
    if (signInHost) s->TryToPlayBackgroundMusic();
}
