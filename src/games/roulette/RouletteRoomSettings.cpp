// The roulette page of the settings dialog: the croupier voice and continue
// button boxes with a help box, and applying them.

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/dialogs/SettingsPageControls.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/core/zebEvent.h"
#include "games/roulette/RouletteDisplay.h"
#include "games/roulette/RouletteGame.h"
#include "games/roulette/RouletteGlobals.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteState.h"
#include "shell/Shell.h"

void RouletteRoom::InitSettingsDialog(zebTab* settingsTab, zebTab*, zebDialogBox* dialog, int) {
    if (!dialog) return;
    settings_page::AddTableOptionsPage(dialog, settingsTab, new RouletteSettingsHelpText);
    if (rouletteState) {
        settings_page::SetBox(dialog, settings_page::kDealerVoiceBox, rouletteState->IsDealerVoiceOptionOn());
        settings_page::SetBox(dialog, settings_page::kContinueBox, rouletteState->WantsToShowContinueButton());
    }
    if (finishedViewingDialog)
        settings_page::SetBox(dialog, settings_page::kContinueBox, !finishedViewingDialog->IsDontAskAgainChecked());
    ClearPlayersChanged();
}

void RouletteRoom::HandleSettingsChange(zebDialogBox* dialog, int) {
    if (!dialog) return;
    if (rouletteState) {
        rouletteState->SetDealerVoiceOptionOn(
            settings_page::BoxOn(dialog, settings_page::kDealerVoiceBox, rouletteState->IsDealerVoiceOptionOn()));
        rouletteState->SetWantsToShowContinueButton(
            settings_page::BoxOn(dialog, settings_page::kContinueBox, rouletteState->WantsToShowContinueButton()));
    }
    if (finishedViewingDialog)
        if (zebCheckBox* box = dialog->GetCheckBox(settings_page::kContinueBox))
            finishedViewingDialog->SelectDontAskAgainCheckbox(!box->IsSelected());
    if (Shell* s = TheShell()) s->SaveHostSettings();
    if (rouletteDisplay) rouletteDisplay->ShowPlayers();
    if (PlayersChanged()) {
        ClearPlayersChanged();
        if (rouletteState) rouletteState->ResetForNewGame();
        if (rouletteGame) rouletteGame->Tick();
    }
}

void RouletteSettingsHelpText::HandleEvent(zebEvent& event) { settings_page::ShowTableOptionsHelp(*this, event); }
