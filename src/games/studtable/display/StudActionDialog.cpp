// The human's decision panel: a button and letter keys per choice, T for
// the hint, and the hint mark over the advised button.

#include "games/studtable/display/StudActionDialog.h"

#include <cctype>
#include <cstring>

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/LiveFeature.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/rules/StudState.h"

namespace {

constexpr int kStudActionDragStrip = 20;
constexpr int kStudActionTitleFont = 73;
constexpr int kStudActionTitleY = 3;
constexpr int kStudActionButtonPri = 2;
constexpr int kStudActionHintPri = 3;
constexpr int kStudActionHintAlpha = 100;
constexpr int kStudActionHintId = 100;

int StudChoiceCount(StudDisplay& display) {
    const int count = display.State().Spec().decisionCount;
    return count < kStudMaxDecisions ? count : kStudMaxDecisions;
}

bool StudChoiceItemEnabled(StudDisplay& display, int choice) {
    const int item = display.State().Spec().decisionItems[choice];
    return item && ZEBroom && ZEBroom->RoomIsMenuItemEnabled(item);
}

}  // namespace

StudActionDialog::StudActionDialog(StudDisplay& display) : zebDialogBox(false, nullptr), display_(display) {}

void StudActionDialog::Init() {
    const StudLayout& layout = display_.Layout();
    SetBackgroundView(layout.actionDialogView, 0);
    SetDraggableArea(kStudActionDragStrip);
    SetTitleText(GSS("SID_GENERIC_ACTIONS"), kStudActionTitleFont, 0, kStudActionTitleY);
    for (int c = 0; c < StudChoiceCount(display_); ++c) {
        zebButton* button = AddButton(nullptr, c, layout.actionButtonView, layout.buttonX, layout.buttonY[c],
                                      kStudActionButtonPri, GSS(layout.buttonText[c]), 72, 75, 74, -1, 0);
        if (button) button->ClickSolidOnly(true);
    }
}

void StudActionDialog::HandleEvent(zebEvent& event) {
    if (event.IsClaimed() || IsHidden()) return;
    if (event.type == kEventKeyPress) {
        const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(event.keyCode)));
        if (key == 't') {
            event.Claim();
            if (epoProductRoom) epoProductRoom->ShowHint();
            return;
        }
        const StudLayout& layout = display_.Layout();
        for (int c = 0; c < StudChoiceCount(display_); ++c) {
            const char* keys = layout.buttonKeys[c];
            if (key == 0 || !keys || !std::strchr(keys, key)) continue;
            event.Claim();
            // The menu item says whether the choice is open now.
            if (StudChoiceItemEnabled(display_, c)) DoClick(c);
            return;
        }
    }
    zebDialogBox::HandleEvent(event);
}

void StudActionDialog::DoClick(int choice) {
    if (choice < 0 || choice >= StudChoiceCount(display_)) return;
    display_.Game().HumanChooses(choice);
}

void StudActionDialog::ShowHint(int choice) {
    if (choice < 0 || choice >= StudChoiceCount(display_)) return;
    // The first hint stays until the panel goes.
    if (hint_) return;
    const StudLayout& layout = display_.Layout();
    hint_ = AddView(nullptr, kStudActionHintId, layout.hintView, layout.buttonX, layout.buttonY[choice],
                    kStudActionHintPri, 0, kStudActionHintAlpha, false);
}

// ---- The display's side ------------------------------------------------------------------------------------

namespace {
constexpr int kStudActionDialogWatch = 63;
}

StudActionDialog* StudDisplay::GetActionDialog() {
    return LiveFeature(actionDialog_, watches_[kStudActionDialogWatch]);
}

void StudDisplay::ShowActionDialog() {
    Show();
    StudActionDialog* dialog = GetActionDialog();
    if (!dialog) {
        dialog = new StudActionDialog(*this);
        dialog->Init();
        dialog->Center(static_cast<short>(layout_.dialogOffsetX), static_cast<short>(layout_.dialogOffsetY));
        KeepFeature(actionDialog_, watches_[kStudActionDialogWatch], dialog);
    }
    dialog->Show();
    const StudTableSetup& spec = state_.Spec();
    const int seat = state_.GetCurPlayerIndex();
    for (int c = 0; c < spec.decisionCount && c < kStudMaxDecisions; ++c) {
        const bool offered = game_.ChoiceOffered(seat, c);
        if (ZEBroom && spec.decisionItems[c]) ZEBroom->RoomEnableMenuItem(spec.decisionItems[c], offered);
        zebButton* button = dialog->GetButton(c);
        if (button && button->IsEnabled() != offered) button->EnableDisable(offered);
    }
}

void StudDisplay::DeleteActionDialog() {
    if (ZEBroom)
        for (int c = 0; c < spec_.decisionCount && c < kStudMaxDecisions; ++c)
            if (spec_.decisionItems[c]) ZEBroom->RoomDisableMenuItem(spec_.decisionItems[c]);
    StudActionDialog* dialog = GetActionDialog();
    actionDialog_ = nullptr;
    watches_[kStudActionDialogWatch].reset();
    // The plane goes at the next pass: a click of its own may be running.
    if (dialog) dialog->Delete();
}
