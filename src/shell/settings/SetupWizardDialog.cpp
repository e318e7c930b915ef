/*
 * Keeps the wizard's page number and turns clicks and keys into page changes or a save. Init
 * builds the frame and has the shell add the page controls, then Show and DoClick ask the shell to
 * display the current page. Clicks the wizard does not know go on to the shell. Done and Escape
 * both end in SaveChanges, which stores the settings, adjusts the music and closes the dialog.
 */
#include "shell/settings/SetupWizardDialog.h"

#include "engine/controls/zebButton.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/login/LoginDialog.h"
#include "shell/rooms/Room.h"

SetupWizardDialog* setupWizardDialog = nullptr;

// With neither a player nor a shell, player stays null; SaveChanges checks for that before using
// it.
SetupWizardDialog::SetupWizardDialog(Player* player_) : zebDialogBox(true, nullptr), player(player_) {
    Shell* s = TheShell();
    if (!player && s) player = s->GetHost();
}

SetupWizardDialog::~SetupWizardDialog() {
    // Another wizard may already be published here, so the pointer is cleared only when it is this
    // one.
    if (setupWizardDialog == this) setupWizardDialog = nullptr;
}

void SetupWizardDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    AddText(nullptr, 0, GSS("SID_SHELL_SETUPWIZARD"), 73, 477, 25, 3, 3, 1, 18, -1);
    zebButton* back = AddButton(nullptr, kBackButton, 3200222, 214, 383, 1, GSS("SID_SHELL_BACK"), 72, 75, 74, -1, 3);
    if (back) back->Disable();
    AddButton(nullptr, kNextButton, 3200222, 304, 383, 1, GSS("SID_SHELL_NEXT"), 72, 75, 74, -1, 4);
    AddButton(nullptr, kDoneButton, 3200229, 394, 383, 1, GSS("SID_SHELL_DONE"), 72, 75, 74, -1, 13);
    if (Shell* s = TheShell()) {
        s->InitSetupWizardDialog(this, kFirstPageControl, player);
        // A one-page wizard has nowhere to go.
        if (s->GetNumSetupWizardPages() <= 1)
            if (zebButton* next = GetButton(kNextButton)) next->Disable();
    }
}

void SetupWizardDialog::Show() {
    zebPlane::Show();
    if (Shell* s = TheShell()) s->ShowSetupWizardDialogPage(this, page, kFirstPageControl);
}

// Page numbers run from 0 to the page count less 1. With 3 pages, Next on page 1 moves to page 2
// and disables itself, since 2 >= 3 - 1; Back then enables it again.
void SetupWizardDialog::DoClick(int id) {
    Shell* s = TheShell();
    if (!s) return;
    zebButton* back = GetButton(kBackButton);
    zebButton* next = GetButton(kNextButton);
    switch (id) {
    case kBackButton:
        if (page > 0) --page;
        if (page == 0 && back) back->Disable();
        if (next && !next->IsEnabled()) next->Enable();
        s->ShowSetupWizardDialogPage(this, page, kFirstPageControl);
        break;
    case kNextButton:
        if (page < s->GetNumSetupWizardPages() - 1) ++page;
        if (page >= s->GetNumSetupWizardPages() - 1 && next) next->Disable();
        if (back && !back->IsEnabled()) back->Enable();
        s->ShowSetupWizardDialogPage(this, page, kFirstPageControl);
        break;
    case kDoneButton:
        SaveChanges();
        break;
    default:
        s->SetupWizardDialogDoClick(this, id);
        break;
    }
}

void SetupWizardDialog::HandleEvent(zebEvent& event) {
    if (!event.IsClaimed() && !IsHidden() && event.type == kEventKeyPress && event.keyCode == kKeyEscape) {
        // Claimed before the click is handled, because DoClick can close the dialog; nothing here
        // touches the dialog or the event afterwards.
        event.Claim();
        DoClick(kDoneButton);
        return;
    }
    zebDialogBox::HandleEvent(event);
}

void SetupWizardDialog::SaveChanges() {
    Shell* s = TheShell();
    if (!s) return;
    // Read before the shell applies the controls, or the old state could not be compared with the
    // new one.
    const bool musicBefore = s->IsBackgroundMusic();
    s->HandleSetupWizardChange(this, kFirstPageControl, player);
    if (player) player->SaveSettingsToFile();
    const bool musicAfter =
        player && s->GetNumBackgroundMusicWavs() > 0 && player->GetCommonSettings().backgroundMusic != 0;
    // A save that leaves the music setting as it was neither restarts nor stops a song, and the
    // music is left alone while a login dialog exists.
    if (!loginDialog && musicAfter != musicBefore) {
        if (musicAfter)
            s->TryToPlayBackgroundMusic();
        else
            s->EndAllSongs();
    }
    // The room closes the wizard that the global names; otherwise the dialog deletes itself. Keep
    // this last, as the dialog may be gone afterwards.
    if (room && setupWizardDialog == this)
        room->DeleteSetupWizardDialog();
    else
        Delete();
}
