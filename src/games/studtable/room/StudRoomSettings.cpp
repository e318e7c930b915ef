// A stud room's page of the settings dialog: the dealer voice and continue
// button boxes with a help box, and applying them.

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/dialogs/SettingsPageControls.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/core/zebEvent.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/room/StudRoom.h"
#include "games/studtable/rules/StudState.h"
#include "shell/Shell.h"

// Seeds the boxes from the state, then clears the players-changed mark, so HandleSettingsChange
// restarts the round only for a change marked after the page was set up.
void StudRoom::InitSettingsDialog(zebTab* settingsTab, zebTab*, zebDialogBox* dialog, int) {
    if (!dialog) return;
    settingsDialogBox_ = dialog;
    settings_page::AddTableOptionsPage(dialog, settingsTab, MakeSettingsHelpText());
    if (state_) {
        settings_page::SetBox(dialog, settings_page::kDealerVoiceBox, state_->IsDealerVoiceOptionOn());
        settings_page::SetBox(dialog, settings_page::kContinueBox, state_->ShouldShowContinueButton());
    }
    // The open results dialog's own box has the last word.
    if (finishedViewingDialog)
        settings_page::SetBox(dialog, settings_page::kContinueBox, !finishedViewingDialog->IsDontAskAgainChecked());
    ClearPlayersChanged();
}

// Options go into the state first and the results dialog follows. In a tournament the method stops
// after redrawing, so it neither saves the host's settings nor restarts the round from here.
void StudRoom::HandleSettingsChange(zebDialogBox* dialog, int) {
    if (!dialog) return;
    settingsDialogBox_ = nullptr;
    if (state_) {
        state_->SetShouldUseDealerVoice(
            settings_page::BoxOn(dialog, settings_page::kDealerVoiceBox, state_->IsDealerVoiceOptionOn()));
        state_->SetShouldShowContinueButton(
            settings_page::BoxOn(dialog, settings_page::kContinueBox, state_->ShouldShowContinueButton()));
    }
    // The two boxes mean opposite things: a ticked continue box leaves "don't ask again" unticked.
    // Without the box in the dialog, the results dialog keeps its own setting.
    if (finishedViewingDialog)
        if (zebCheckBox* box = dialog->GetCheckBox(settings_page::kContinueBox))
            finishedViewingDialog->SelectDontAskAgainCheckbox(!box->IsSelected());
    if (InOrEnteringATournament()) {
        if (display_) display_->Show();
        return;
    }
    if (Shell* s = TheShell()) s->SaveHostSettings();
    if (display_) display_->Show();
    if (!PlayersChanged()) return;
    ClearPlayersChanged();
    // New players mean a new round. The script running under the room script and both dialogs
    // belong to the old one, so they go before RestartRound; left in place, they could still act
    // on seats that have changed.
    if (roomScript_) roomScript_->SetScript(nullptr);
    DeleteFinishedBettingDialog();
    if (display_) display_->DeleteActionDialog();
    RestartRound();
}

void StudSettingsHelpText::HandleEvent(zebEvent& event) { settings_page::ShowTableOptionsHelp(*this, event); }
