#include "shell/login/NewPlayerDialog.h"

#include <cstring>
#include <string>

#include "engine/controls/zebEditBox.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "shell/GameSettings.h"
#include "shell/Shell.h"
#include "shell/startup/ShellInfo.h"
#include "shell/login/LoginDialog.h"
#include "shell/rooms/Room.h"

void NewPlayerButton::HandleEvent(zebEvent& event) {
    if (event.type == kEventMouseDown && !event.IsClaimed() && GetID() == 0 &&
        (event.modifiers & kExtraShadowModifiers) == kExtraShadowModifiers && login_ &&
        login_->GetPictureList() && login_->IsPremadeShown() && OnMe(event))
        shellInfo.extraShadows = true;
    zebButton::HandleEvent(event);
}

void PlayerNameEditBox::HandleKeyPress(zebEvent& event) {
    const int key = event.keyCode;
    // A control character the box would type into the name is dropped.
    const bool editing = key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight ||
                         key == kKeyHome || key == kKeyEnd || key == kKeyPageUp || key == kKeyPageDown ||
                         key == kKeyReturn || key == kKeyBackspace || key == kKeyForwardDelete || key == kKeyEscape;
    if (!editing && IsNameControlCharacter(static_cast<char>(key))) {
        event.Claim();
        return;
    }
    const bool typed = key >= 32 && key != 127;
    if (typed && full_) {
        event.Claim();
        return;
    }
    const std::string before = GetText() ? GetText() : "";
    zebEditBox::HandleKeyPress(event);
    const std::string after = GetText() ? GetText() : "";
    if (typed && after == before && GetMaxTextWidth() != 0)
        SetFull(true);
    else if (after.size() < before.size())
        SetFull(false);
}

void PlayerNameEditBox::SetText(const char* text) {
    zebEditBox::SetText(text);
    // A name set from outside (or emptied) starts the typing afresh.
    if (full_ && (!text || std::strlen(text) == 0)) SetFull(false);
}

void PlayerNameEditBox::SetFull(bool full) {
    if (full_ == full) return;
    full_ = full;
    if (dialog_) dialog_->SetTextItemText(NewPlayerDialog::kNameFullText, full ? GSS("SID_SHELL_NAME_FULL") : "");
}

NewPlayerDialog::NewPlayerDialog(LoginDialog* login) : zebDialogBox(true, nullptr), login_(login) {}

void NewPlayerDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    AddText(nullptr, -1, GSS("SID_SHELL_NEWPLAYER"), 73, 244, 25, 3, 3, 1, 18, -1);
    AddRect(nullptr, -1, 252, 1, 2, 124, 1, RGB{120, 124, 161}, RGB{120, 124, 161});
    AddRect(nullptr, -1, 252, 1, 3, 125, 1, RGB{255, 255, 255}, RGB{255, 255, 255});
    AddButton(new NewPlayerButton(login_), 0, 3200229, 43, 131, 1, GSS("SID_GENERIC_OK"), 72, 75, 74, -1, 13);
    const bool quits = login_ && login_->IsAtStartup() && login_->IsEmptyList();
    AddButton(new NewPlayerButton(login_), 1, 3200222, 133, 131, 1,
              GSS(quits ? "SID_GENERIC_QUIT" : "SID_GENERIC_CANCEL"), 72, 75, 74, -1, 27);
    zebEditBox* field = AddEditBox(new PlayerNameEditBox(this), kNameField, kEditFrameView, 21, 46, "", 31, 200, 16,
                                   9, 24, 1, 50, 5);
    if (field && TheShell()) field->SetMaxTextWidth(TheShell()->GetMaxLoginNameWidth());
    AddText(nullptr, 0, GSS("SID_SHELL_NAME_COLON"), 72, 116, 20, 28, 48, 2, 5, -1);
    AddText(nullptr, kNameFullText, "", 31, 214, 18, 21, 100, 2, 5, -1);
}

const std::string& NewPlayerDialog::GetPlayerName() {
    const char* typed = GetEditText(kNameField);
    name_ = typed ? typed : "";
    std::erase_if(name_, IsNameControlCharacter);
    const size_t first = name_.find_first_not_of(" \t");
    if (first == std::string::npos) {
        name_.clear();
    } else {
        name_.erase(0, first);
        name_.erase(name_.find_last_not_of(" \t") + 1);
    }
    return name_;
}

void NewPlayerDialog::DoNew() {
    const std::string name = GetPlayerName();
    if (login_->DoesLoginExist(name.c_str())) {
        ZEBMessageBox(GSS("SID_SHELL_PLAYEREXISTS"), GSS("SID_SHELL_DUPLICATEPLAYER"), 0);
        return;
    }
    if (name.empty()) {
        ZEBMessageBox(GSS("SID_SHELL_MUSTCREATEPLAYER"), GSS("SID_SHELL_INVALIDNAME"), 0);
        return;
    }
    login_->SetNewPlayerName(name);
    if (login_->CreateNewPlayer()) login_->DeleteNewPlayerDialog(true);
}

void NewPlayerDialog::DoClick(int id) {
    if (!login_) return;
    if (id == 0) {
        DoNew();
        return;
    }
    if (id != 1) return;
    login_->SetNewPlayerName("");
    if (!login_->IsEmptyList()) {
        login_->DeleteNewPlayerDialog(false);
        return;
    }
    if (login_->IsAtStartup()) {
        // Declining leaves both dialogs open.
        if (TheShell()) TheShell()->QuitGame(false);
        return;
    }
    login_->DeleteNewPlayerDialog(false);
    if (room) room->DeleteLoginDialog();
}
