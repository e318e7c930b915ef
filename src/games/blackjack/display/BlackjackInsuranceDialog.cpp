// The insurance panel: yes or no to insuring against a dealer's blackjack.
// The human's character says the choice before it is recorded.

#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "games/blackjack/display/BlackjackDisplay.h"
#include "games/blackjack/room/BlackjackGlobals.h"
#include "games/blackjack/display/BlackjackPanels.h"
#include "games/blackjack/flow/BlackjackScriptSupport.h"
#include "games/blackjack/flow/BlackjackScripts.h"
#include "games/blackjack/display/BlackjackTableLayout.h"
#include "games/blackjack/display/BlackjackText.h"

namespace {
constexpr int kInsuranceYes = 0;
constexpr int kInsuranceNo = 1;
constexpr int kInsurancePanelSayYes = 5;
constexpr int kInsurancePanelSayNo = 6;
}  // namespace

BlackjackInsuranceDialog::BlackjackInsuranceDialog() : zebDialogBox(false, nullptr) {}

// On the action panel's picture and in its place: the question over the
// dealer's ace leaves the player's cards, and every other, in sight.
void BlackjackInsuranceDialog::Init() {
    using namespace blackjack_layout;
    SetBackgroundView(kBlackjackActionPanelView, 0);
    SetDraggableArea(kActionTitleStrip);
    SetTitleText(BjGSS("SID_BLACKJACK_INSURANCE"), 73, 0, 3);
    AddText(nullptr, 0, BjGSS("SID_BLACKJACK_WANTINSURANCE"), 35, kInsuranceTextWidth, kInsuranceTextHeight,
            kInsuranceTextX, kInsuranceTextY, 1, 48, -1);
    const char* labels[2] = {"SID_GENERIC_YES", "SID_GENERIC_NO"};
    const char keys[2] = {'y', 'n'};
    for (int answer : {kInsuranceYes, kInsuranceNo}) {
        const ActionButton& at = kInsuranceButtons[answer];
        AddButton(nullptr, answer, kBlackjackActionButtonView, at.x, at.y, 2, BjGSS(labels[answer]), 72, 75, 74, -1,
                  keys[answer]);
    }
    // The advice never takes insurance: the hint rings No.
    const ActionButton& no = kInsuranceButtons[kInsuranceNo];
    hint = AddView(nullptr, 0, kBlackjackActionHintView, no.x, no.y, 3, 0, 100, false);
    if (hint) hint->Hide();
    initialised = 1;
}

void BlackjackInsuranceDialog::DoClick(int id) {
    Delete();
    if (blackjackDisplay && blackjackDisplay->GetInsuranceDialog() == this) blackjackDisplay->ForgetInsuranceDialog();
    const int action = id == kInsuranceYes ? kInsurancePanelSayYes : kInsurancePanelSayNo;
    if (zebScript* flow = BlackjackFlowScript()) flow->SetScript(blackjackDisplay ? blackjackDisplay->MakeSayHumanLineScript(action)
                                                                     : new BlackjackSayHumanLineScript(action));
}
