// The baccarat page of the settings dialog: the dealer voice and continue
// button boxes with a help box, and applying them.

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/dialogs/SettingsPageControls.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebGroupBox.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratGame.h"
#include "games/baccarat/BaccaratGlobals.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/baccarat/BaccaratState.h"
#include "shell/Shell.h"
#include "shell/rooms/SettingsDialog.h"

namespace {

using settings_page::AddToTab;
using settings_page::BoxOn;
using settings_page::SetBox;

constexpr int kBacSetDealerVoice = 50;
constexpr int kBacSetContinue = 51;
constexpr int kBacSetHelpGroup = 10;
constexpr int kBacSetHelpText = 50;
constexpr int kBacSetCheckBoxView = 3200201;
constexpr RGB kBacSetOutlineDark{120, 124, 161};
constexpr RGB kBacSetOutlineLight{255, 255, 255};

}  // namespace

// ---- Building and filling the page ---------------------------------------------------------------------

void BaccaratRoom::InitSettingsDialog(zebTab* settingsTab, zebTab*, zebDialogBox* dialog, int) {
    if (!dialog) return;
    settingsDialogBox = dialog;
    AddToTab(settingsTab, dialog->AddCheckBox(nullptr, kBacSetDealerVoice, kBacSetCheckBoxView, 20, 85, 2,
                                              GSS("SID_CASINO_DEALERVOICE"), 31, 69, 66, -1, 20, 0));
    AddToTab(settingsTab, dialog->AddCheckBox(nullptr, kBacSetContinue, kBacSetCheckBoxView, 20, 105, 2,
                                              GSS("SID_CASINO_CONTINUEBUTTON"), 31, 69, 66, -1, 20, 0));
    zebGroupBox* help = dialog->AddGroupBox(nullptr, kBacSetHelpGroup, GSS("SID_GENERIC_HELP"), 72, 240, 84, 262, 280,
                                            2, kBacSetOutlineDark, kBacSetOutlineLight, false);
    AddToTab(settingsTab, help);
    PutSettingsTitlePlate(dialog, settingsTab, help);
    AddToTab(settingsTab,
             dialog->AddText(new BaccaratSettingsHelpText, kBacSetHelpText, "", 35, 230, 76, 268, 292, 3, 5, -1));

    if (baccaratState) {
        SetBox(dialog, kBacSetDealerVoice, baccaratState->IsDealerVoiceOptionOn());
        SetBox(dialog, kBacSetContinue, baccaratState->ShouldShowContinueButton());
    }
    // The open results dialog's own box has the last word.
    if (finishedViewingDialog) SetBox(dialog, kBacSetContinue, !finishedViewingDialog->IsDontAskAgainChecked());
    ClearPlayersChanged();
}

// ---- Applying -------------------------------------------------------------------------------------------------------------

void BaccaratRoom::HandleSettingsChange(zebDialogBox* dialog, int) {
    if (!dialog) return;
    settingsDialogBox = nullptr;
    if (baccaratState) {
        baccaratState->SetShouldUseDealerVoice(
            BoxOn(dialog, kBacSetDealerVoice, baccaratState->IsDealerVoiceOptionOn()));
        baccaratState->SetShouldShowContinueButton(
            BoxOn(dialog, kBacSetContinue, baccaratState->ShouldShowContinueButton()));
    }
    if (finishedViewingDialog)
        if (zebCheckBox* box = dialog->GetCheckBox(kBacSetContinue))
            finishedViewingDialog->SelectDontAskAgainCheckbox(!box->IsSelected());
    if (InOrEnteringATournament()) {
        if (baccaratDisplay) baccaratDisplay->Show();
        return;
    }
    if (Shell* s = TheShell()) s->SaveHostSettings();
    if (baccaratDisplay) baccaratDisplay->Show();
    if (PlayersChanged()) {
        ClearPlayersChanged();
        if (baccaratDisplay) baccaratDisplay->Show();
        if (baccaratState) baccaratState->ResetForNewGame();
        if (baccaratGame) baccaratGame->Tick();
    }
}

// ---- Help box -------------------------------------------------------------------------------------------------------------

void BaccaratSettingsHelpText::HandleEvent(zebEvent& event) {
    zebPlane* dialog = GetPlane();
    if (!dialog) return;
    static constexpr const char* kBacSetHelpKeys[] = {"SID_CASINO_HELP_DEALERVOICE", "SID_CASINO_HELP_CONTINUEBUTTON"};
    zebFeature* const boxes[] = {dialog->GetCheckBox(kBacSetDealerVoice), dialog->GetCheckBox(kBacSetContinue)};
    settings_page::ShowRolloverHelp(*this, event, boxes, [](int k) { return GSS(kBacSetHelpKeys[k]); });
}
