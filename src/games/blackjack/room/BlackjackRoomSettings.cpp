// The blackjack page of the settings dialog: the rules lists and boxes with
// their casino presets, the display options, the shuffle point, the help
// box, and applying the page to the host's block.

#include <cstdio>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/dialogs/SettingsPageControls.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebGroupBox.h"
#include "engine/controls/zebSlider.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "games/blackjack/display/BlackjackDisplay.h"
#include "games/blackjack/flow/BlackjackGame.h"
#include "games/blackjack/room/BlackjackGlobals.h"
#include "games/blackjack/rules/BlackjackOptions.h"
#include "games/blackjack/room/BlackjackRoom.h"
#include "games/blackjack/rules/BlackjackState.h"
#include "games/blackjack/display/BlackjackText.h"
#include "platform/base/DebugLog.h"
#include "shell/Shell.h"
#include "shell/settings/SettingsDialog.h"

namespace {

using settings_page::AddToTab;
using settings_page::BoxOn;
using settings_page::SetBox;

// Controls of the page.
constexpr int kBjSetRules = 50;
constexpr int kBjSetDecks = 51;
constexpr int kBjSetDouble = 52;
constexpr int kBjSetSurrender = 53;
constexpr int kBjSetSplitting = 54;
constexpr int kBjSetDoubleAfterSplit = 55;
constexpr int kBjSetHitSoft17 = 58;
constexpr int kBjSetDealerVoice = 59;
constexpr int kBjSetContinue = 62;
constexpr int kBjSetSlider = 0;
constexpr int kBjSetHelpGroup = 10;
constexpr int kBjSetHelpText = 50;

// Wider than the kit's list, so the longest rule ("Split up to 3 Times")
// clears the arrow.
constexpr int kBjSetDropListView = 5022;
constexpr int kBjSetCheckBoxView = 3200201;
constexpr int kBjSetSliderTrackView = 3200211;
constexpr int kBjSetSliderThumbView = 3200212;
constexpr RGB kBjSetOutlineDark{120, 124, 161};
constexpr RGB kBjSetOutlineLight{255, 255, 255};

// The first of the four display options among the check boxes.
constexpr int kBjSetFirstDisplayBox = 4;

struct BjSetLabel {
    const char* key;
    int width;
    int x, y;
};
constexpr BjSetLabel kBjSetListLabels[5] = {
    {"SID_BLACKJACK_RULES_COLON", 100, 20, 65},     {"SID_BLACKJACK_NUMBEROFDECKS_COLON", 150, 20, 110},
    {"SID_BLACKJACK_DOUBLEDOWN_COLON", 100, 20, 155}, {"SID_BLACKJACK_SURRENDER_COLON", 100, 20, 200},
    {"SID_BLACKJACK_SPLITTING_COLON", 100, 20, 245},
};
constexpr const char* kBjSetBoxLabels[8] = {
    "SID_BLACKJACK_CHECKBOX_DOUBLEDOWN",   "SID_BLACKJACK_CHECKBOX_RESPLITACES",
    "SID_BLACKJACK_CHECKBOX_INSURANCE",    "SID_BLACKJACK_CHECKBOX_DEALERHITS17",
    "SID_BLACKJACK_CHECKBOX_DEALERVOICE",  "SID_BLACKJACK_CHECKBOX_SHOWHANDTOTALS",
    "SID_BLACKJACK_CHECKBOX_CARDCOUNT",    "SID_BLACKJACK_CHECKBOX_CONTINUE",
};

// The rules of each casino: list items (decks, double down, surrender,
// splitting) and boxes (double after split, resplit aces, insurance, soft 17).
struct BjSetPreset {
    int lists[4];
    bool boxes[4];
};
constexpr BjSetPreset kBjSetPresets[4] = {
    {{3, 4, 0, 1}, {true, false, true, false}},  // Las Vegas Strip
    {{0, 4, 1, 1}, {false, false, true, true}},  // Downtown
    {{3, 4, 1, 0}, {true, false, true, false}},  // Atlantic City
    {{0, 1, 1, 1}, {false, false, true, true}},  // Reno
};

void BjSetSelectIndex(zebDialogBox* dialog, int id, int index) {
    if (zebDropListButton* list = dialog->GetDropListButton(id)) list->SelectItemByIndex(index, true);
}

// A list's selected index, or `fallback` when the list is missing.
int BjSetListIndex(zebDialogBox* dialog, int id, int fallback) {
    zebDropListButton* list = dialog->GetDropListButton(id);
    const int index = list ? list->GetSelectedItemIndex() : -1;
    return index < 0 ? fallback : index;
}

// A check box's state into its option field of the block.
void BjSetWriteBox(zebDialogBox* dialog, int id, uint8_t* block, BlackjackRoomIds::Field field) {
    BlackjackRoomIds::SetOption(block, field, BoxOn(dialog, id, BlackjackRoomIds::GetOption(block, field)));
}

void BjSetEnable(zebDialogBox* dialog, int id, bool list, bool on) {
    zebButton* control = list ? static_cast<zebButton*>(dialog->GetDropListButton(id)) : dialog->GetCheckBox(id);
    if (control) control->EnableDisable(on);
}

}  // namespace

// ---- Building and filling the page ---------------------------------------------------------------------

void BlackjackRoom::InitSettingsDialog(zebTab* settingsTab, zebTab*, zebDialogBox* dialog, int) {
    if (!dialog) return;
    settingsDialogBox = dialog;
    for (int i = 0; i < 5; ++i) {
        const BjSetLabel& l = kBjSetListLabels[i];
        AddToTab(settingsTab, dialog->AddText(nullptr, -1, BjGSS(l.key), 31, l.width, 15, l.x, l.y, 2, 17, -1));
        AddToTab(settingsTab, dialog->AddDropListButton(nullptr, kBjSetRules + i, kBjSetDropListView, 20, l.y + 15, 2,
                                                        ids_.listMenus[i], true, "", 31, -1, -1, -1));
    }
    for (int i = 0; i < 8; ++i)
        AddToTab(settingsTab, dialog->AddCheckBox(nullptr, kBjSetDoubleAfterSplit + i, kBjSetCheckBoxView, 270,
                                                  80 + 20 * i, 2, BjGSS(kBjSetBoxLabels[i]), 31, 69, 66, -1, 20, 0));
    AddToTab(settingsTab, dialog->AddText(nullptr, -1, BjGSS("SID_BLACKJACK_SHUFFLE"), 72, 212, 20, 17, 302, 2, 48, -1));
    AddToTab(settingsTab, dialog->AddText(nullptr, -1, "10%", 31, 61, 15, 22, 343, 2, 17, -1));
    AddToTab(settingsTab, dialog->AddText(nullptr, -1, "80%", 31, 100, 15, 126, 343, 2, 18, -1));
    AddToTab(settingsTab, dialog->AddSlider(nullptr, kBjSetSlider, kBjSetSliderTrackView, 15, 300, 2,
                                            kBjSetSliderThumbView, 20, -2, 198, 1, 10, 80));
    zebGroupBox* help = dialog->AddGroupBox(nullptr, kBjSetHelpGroup, BjGSS("SID_GENERIC_HELP"), 72, 240, 84, 264, 280,
                                            2, kBjSetOutlineDark, kBjSetOutlineLight, false);
    AddToTab(settingsTab, help);
    PutSettingsTitlePlate(dialog, settingsTab, help);
    AddToTab(settingsTab,
             dialog->AddText(new BlackjackSettingsHelpText, kBjSetHelpText, "", 35, 230, 76, 270, 292, 3, 5, -1));

    const bool tournament = InOrEnteringATournament();
    uint8_t* block = GetWritableHostBlock();
    size_t size = 0;
    const uint8_t* hostBlock = GetHostBlock(size);
    const BlackjackOptions stored = ids_.readBlock(hostBlock, size);
    BlackjackState* st = blackjackState;

    // 1. The preset: with a casino's name this sets the other rules too.
    BjSetSelectIndex(dialog, kBjSetRules, tournament ? kPresetCustom : st ? st->GetCasinoLocale() : stored.preset);
    // 2 and 3. Stored values that differ from the preset switch it to Custom.
    int decks = stored.deckIndex;
    if (tournament) {
        decks = (epoProductShell ? epoProductShell->state.tournamentNumDecks : 2) - 1;
        if (decks < 0) decks = 0;
        if (decks > 3) decks = 3;
    }
    BjSetSelectIndex(dialog, kBjSetDecks, decks);
    BjSetSelectIndex(dialog, kBjSetDouble, st ? st->GetDoublingDownRestriction() : stored.doubleRestriction);
    BjSetSelectIndex(dialog, kBjSetSurrender, (st ? st->IsSurrenderOptionOn() : stored.surrender == 0) ? 0 : 1);
    BjSetSelectIndex(dialog, kBjSetSplitting, tournament ? 1 : stored.splitIndex);
    // 4. Each box shows the rule in force, so a box the preset turned on
    // against the stored rules is turned off again (and shows Custom).
    const bool rules[4] = {st ? st->WillAllowDoubleAfterASplit() : stored.doubleAfterSplit,
                           st ? st->WillAllowResplittingOfAces() : stored.resplitAces,
                           st ? st->IsInsuranceOptionOn() : stored.insurance,
                           st ? st->DoesDealerHitOnSoftSeventeen() : stored.hitSoft17};
    for (int i = 0; i < 4; ++i) SetBox(dialog, kBjSetDoubleAfterSplit + i, rules[i]);
    for (int i = 0; i < 4; ++i)
        if (block && BlackjackRoomIds::GetOption(block, ids_.boxes[kBjSetFirstDisplayBox + i]))
            if (zebCheckBox* box = dialog->GetCheckBox(kBjSetDealerVoice + i)) box->Select();
    // 5. The open results dialog's own box has the last word.
    if (finishedViewingDialog) SetBox(dialog, kBjSetContinue, !finishedViewingDialog->IsDontAskAgainChecked());
    // 6.
    if (zebSlider* slider = dialog->GetSlider(kBjSetSlider))
        slider->SetCurValue(st ? st->GetPercentOfDeckPlayedBeforeShuffle() : stored.percent, true);
    // 7.
    ClearPlayersChanged();
    // 8. A tournament's rules are its own; the display options stay free.
    if (tournament) {
        for (int id = kBjSetRules; id <= kBjSetSplitting; ++id) BjSetEnable(dialog, id, true, false);
        for (int id = kBjSetDoubleAfterSplit; id <= kBjSetHitSoft17; ++id) BjSetEnable(dialog, id, false, false);
        if (zebSlider* slider = dialog->GetSlider(kBjSetSlider)) slider->Disable();
    }
}

// ---- Presets and Custom -------------------------------------------------------------------------------------------

void BlackjackRoom::SetSettingsAccordingToGamingLocale(char locale) {
    zebDialogBox* dialog = settingsDialogBox;
    if (!dialog) return;
    if (locale < 0 || locale > kPresetCustom) {
        if (ids_.assertUnknownPresets) OSAssert_("false", ids_.assertSource, __LINE__);
        return;
    }
    if (locale == kPresetCustom) return;
    const BjSetPreset& preset = kBjSetPresets[static_cast<int>(locale)];
    for (int i = 0; i < 4; ++i) BjSetSelectIndex(dialog, kBjSetDecks + i, preset.lists[i]);
    for (int i = 0; i < 4; ++i) SetBox(dialog, kBjSetDoubleAfterSplit + i, preset.boxes[i]);
    // Last, without notice, so the name stays though the steps above chose Custom.
    if (zebDropListButton* rules = dialog->GetDropListButton(kBjSetRules))
        rules->SelectItem(ids_.firstPresetItem + locale, false);
}

void BlackjackRoom::SettingsDialogHandleMenuItemSelection(zebDialogBox* dialog, int item, int control, int) {
    if (dialog) settingsDialogBox = dialog;
    if (!settingsDialogBox) return;
    if (control >= kBjSetDecks && control <= kBjSetSplitting) {
        if (zebDropListButton* rules = settingsDialogBox->GetDropListButton(kBjSetRules))
            rules->SelectItem(ids_.customItem, false);
        return;
    }
    if (control != kBjSetRules) return;
    if (item >= ids_.firstPresetItem && item < ids_.customItem)
        SetSettingsAccordingToGamingLocale(static_cast<char>(item - ids_.firstPresetItem));
    else if (item != ids_.customItem && ids_.assertUnknownPresets)
        OSAssert_("false", ids_.assertSource, __LINE__);
}

void BlackjackRoom::SettingsDialogSelectedStateChanged(zebDialogBox* dialog, int control, int) {
    if (dialog) settingsDialogBox = dialog;
    if (!settingsDialogBox || control < kBjSetDoubleAfterSplit || control > kBjSetHitSoft17) return;
    if (zebDropListButton* rules = settingsDialogBox->GetDropListButton(kBjSetRules))
        rules->SelectItem(ids_.customItem, false);
}

// ---- Applying -------------------------------------------------------------------------------------------------------------

void BlackjackRoom::HandleSettingsChange(zebDialogBox* dialog, int) {
    if (!dialog) return;
    uint8_t* block = GetWritableHostBlock();
    if (block)
        for (int i = 0; i < 4; ++i)
            BjSetWriteBox(dialog, kBjSetDealerVoice + i, block, ids_.boxes[kBjSetFirstDisplayBox + i]);
    if (finishedViewingDialog)
        if (zebCheckBox* box = dialog->GetCheckBox(kBjSetContinue))
            finishedViewingDialog->SelectDontAskAgainCheckbox(!box->IsSelected());
    if (InATournament()) {
        if (blackjackDisplay) blackjackDisplay->Show();
        settingsDialogBox = nullptr;
        return;
    }
    if (block) {
        const struct {
            int control, offset;
        } lists[5] = {{kBjSetRules, ids_.bytePreset},
                      {kBjSetDecks, ids_.byteDecks},
                      {kBjSetDouble, ids_.byteDouble},
                      {kBjSetSurrender, ids_.byteSurrender},
                      {kBjSetSplitting, ids_.byteSplitting}};
        for (const auto& l : lists)
            block[l.offset] = static_cast<uint8_t>(BjSetListIndex(dialog, l.control, block[l.offset]));
        for (int i = 0; i < 4; ++i) BjSetWriteBox(dialog, kBjSetDoubleAfterSplit + i, block, ids_.boxes[i]);
        if (zebSlider* slider = dialog->GetSlider(kBjSetSlider))
            block[ids_.bytePercent] = static_cast<uint8_t>(slider->GetCurValue());
    }
    if (Shell* s = TheShell()) s->SaveHostSettings();
    // A new deck count waits for the next game when one is under way.
    if (PreGame() && blackjackState) blackjackState->UpdateDeck();
    if (blackjackDisplay) blackjackDisplay->Show();
    if (PlayersChanged()) {
        ClearPlayersChanged();
        if (blackjackState) blackjackState->ResetForNewGame();
        if (blackjackGame) blackjackGame->Tick();
    }
    settingsDialogBox = nullptr;
}

// ---- Help box -------------------------------------------------------------------------------------------------------------

void BlackjackSettingsHelpText::HandleEvent(zebEvent& event) {
    zebPlane* dialog = GetPlane();
    if (!dialog) return;
    zebFeature* controls[14] = {};
    for (int i = 0; i < 5; ++i) controls[i] = dialog->GetDropListButton(kBjSetRules + i);
    for (int i = 0; i < 8; ++i) controls[5 + i] = dialog->GetCheckBox(kBjSetDoubleAfterSplit + i);
    if (zebSlider* slider = dialog->GetSlider(kBjSetSlider)) controls[13] = slider->GetRuler();
    settings_page::ShowRolloverHelp(*this, event, controls, [](int k) {
        char key[48];
        std::snprintf(key, sizeof key, "SID_BLACKJACK_ROLLOVER%d", k + 1);
        return BjGSS(key);
    });
}
