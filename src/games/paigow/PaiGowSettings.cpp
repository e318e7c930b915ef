// Pai Gow's page of the settings dialog and applying it. Rules that a
// tournament or the table fixes show as they play and cannot be changed.

#include "games/paigow/PaiGowSettings.h"

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/dialogs/SettingsPageControls.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebGroupBox.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "games/paigow/PaiGowDoneDialog.h"
#include "games/paigow/PaiGowRoom.h"
#include "games/paigow/PaiGowState.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudGame.h"
#include "shell/Shell.h"
#include "shell/settings/SettingsDialog.h"

namespace {

using settings_page::AddToTab;
using settings_page::BoxOn;
using settings_page::SetBox;

constexpr int kPaiGowSetCheckBoxView = 3200201;
constexpr int kPaiGowSetHelpGroup = 10;
constexpr int kPaiGowSetHelpText = 50;
constexpr RGB kPaiGowSetOutlineDark{120, 124, 161};
constexpr RGB kPaiGowSetOutlineLight{255, 255, 255};

constexpr const char* kPaiGowSetBoxKeys[kPaiGowSettingsBoxes] = {
    "SID_PAIGOWPOKER_OPTION_1", "SID_PAIGOWPOKER_OPTION_2", "SID_PAIGOWPOKER_OPTION_3",
    "SID_PAIGOWPOKER_OPTION_4", "SID_PAIGOWPOKER_OPTION_5",
};
constexpr const char* kPaiGowSetHelpKeys[kPaiGowSettingsBoxes] = {
    "SID_PAIGOWPOKER_ROLLOVER1", "SID_PAIGOWPOKER_ROLLOVER2", "SID_PAIGOWPOKER_ROLLOVER3",
    "SID_PAIGOWPOKER_ROLLOVER4", "SID_PAIGOWPOKER_ROLLOVER5",
};

void PaiGowEnableBox(zebDialogBox* dialog, int id, bool enable) {
    if (zebCheckBox* box = dialog->GetCheckBox(id)) box->EnableDisable(enable);
}

}  // namespace

bool PaiGowRoom::HumanBankersFixed() { return InOrEnteringATournament() || GetMinDollarBet() == 100; }

void PaiGowRoom::InitSettingsDialog(zebTab* settingsTab, zebTab*, zebDialogBox* dialog, int) {
    if (!dialog) return;
    for (int i = 0; i < kPaiGowSettingsBoxes; ++i)
        AddToTab(settingsTab, dialog->AddCheckBox(nullptr, kPaiGowLowStraightBox + i, kPaiGowSetCheckBoxView, 20,
                                                  85 + 20 * i, 2, GSS(kPaiGowSetBoxKeys[i]), 31, 69, 66, -1, 20, 0));
    zebGroupBox* help = dialog->AddGroupBox(nullptr, kPaiGowSetHelpGroup, GSS("SID_GENERIC_HELP"), 72, 240, 84, 262,
                                            280, 2, kPaiGowSetOutlineDark, kPaiGowSetOutlineLight, false);
    AddToTab(settingsTab, help);
    PutSettingsTitlePlate(dialog, settingsTab, help);
    AddToTab(settingsTab, dialog->AddText(MakeSettingsHelpText(), kPaiGowSetHelpText, "", 35, 230, 76, 268, 292, 3,
                                          5, -1));
    ClearPlayersChanged();
    auto* state = static_cast<PaiGowState*>(GetState());
    if (!state) return;
    const bool tournament = InOrEnteringATournament();
    SetBox(dialog, kPaiGowLowStraightBox, state->ShouldConsiderLowStraightAsSecondHighest());
    SetBox(dialog, kPaiGowDoneDialogBox, state->ShouldShowDoneWithLowHandButton());
    // An open prompt's own box has the last word.
    if (PaiGowDoneDialog* done = GetDoneDialog()) SetBox(dialog, kPaiGowDoneDialogBox, !done->IsDontAskAgainChecked());
    SetBox(dialog, kPaiGowContinueBox, state->ShouldShowContinueButton());
    if (finishedViewingDialog) SetBox(dialog, kPaiGowContinueBox, !finishedViewingDialog->IsDontAskAgainChecked());
    SetBox(dialog, kPaiGowHumanBankersBox, state->ShouldAllowHumanBankers());
    SetBox(dialog, kPaiGowDealerVoiceBox, state->IsDealerVoiceOptionOn());
    PaiGowEnableBox(dialog, kPaiGowLowStraightBox, !tournament);
    PaiGowEnableBox(dialog, kPaiGowHumanBankersBox, !HumanBankersFixed());
    // The dealer always banks at the Fortune table: the box has no say there.
    if (state->IsFortune())
        if (zebCheckBox* box = dialog->GetCheckBox(kPaiGowHumanBankersBox)) {
            box->Unselect();
            box->Hide();
        }
}

void PaiGowRoom::HandleSettingsChange(zebDialogBox* dialog, int) {
    auto* state = static_cast<PaiGowState*>(GetState());
    if (!dialog || !state) return;
    const bool done = BoxOn(dialog, kPaiGowDoneDialogBox, state->ShouldShowDoneWithLowHandButton());
    state->SetShouldShowDoneWithLowHandButton(done);
    state->SetShouldShowContinueButton(BoxOn(dialog, kPaiGowContinueBox, state->ShouldShowContinueButton()));
    if (PaiGowDoneDialog* open = GetDoneDialog()) open->SelectDontAskAgainCheckbox(!done);
    if (finishedViewingDialog)
        if (zebCheckBox* box = dialog->GetCheckBox(kPaiGowContinueBox))
            finishedViewingDialog->SelectDontAskAgainCheckbox(!box->IsSelected());
    state->SetShouldUseDealerVoice(BoxOn(dialog, kPaiGowDealerVoiceBox, state->IsDealerVoiceOptionOn()));
    if (InOrEnteringATournament()) {
        ShowAll();
        return;
    }
    state->SetShouldConsiderLowStraightAsSecondHighest(
        BoxOn(dialog, kPaiGowLowStraightBox, state->ShouldConsiderLowStraightAsSecondHighest()));
    // The $100 table and the Fortune table keep the player's own choice for
    // the tables where it counts.
    if (!HumanBankersFixed() && !state->IsFortune())
        state->SetShouldAllowHumanBankers(BoxOn(dialog, kPaiGowHumanBankersBox, state->ShouldAllowHumanBankers()));
    if (Shell* s = TheShell()) s->SaveHostSettings();
    ShowAll();
    if (!PlayersChanged()) return;
    ClearPlayersChanged();
    if (StudRoomScript* script = GetRoomScript()) script->SetScript(nullptr);
    DeleteFinishedBettingDialog();
    DeleteDoneDialog();
    if (StudDisplay* display = GetDisplay()) display->DeleteActionDialog();
    RestartRound();
}

void PaiGowSettingsHelpText::HandleEvent(zebEvent& event) {
    zebPlane* dialog = GetPlane();
    if (!dialog) return;
    zebFeature* controls[kPaiGowSettingsBoxes];
    for (int i = 0; i < kPaiGowSettingsBoxes; ++i) controls[i] = dialog->GetCheckBox(kPaiGowLowStraightBox + i);
    settings_page::ShowRolloverHelp(*this, event, controls, [](int k) { return GSS(kPaiGowSetHelpKeys[k]); });
}

zebText* PaiGowRoom::MakeSettingsHelpText() { return new PaiGowSettingsHelpText; }
