#pragma once
// The prompt after a hand when the player asked to continue by hand:
// Continue deals the next hand; the check box turns the prompt off.

#include "engine/controls/zebDialog.h"

class FinishedViewingResultsDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 1045;
    static constexpr int kContinueButtonView = 3200230;
    static constexpr int kCheckBoxView = 3200201;
    static constexpr int kContinueButton = 0;
    static constexpr int kDontAskAgainBox = 1;

    FinishedViewingResultsDialog() : zebDialogBox(false, nullptr) {}

    void Init() override;
    // Continue: the room's FinishedViewing with the check box's state.
    void DoClick(int id) override;

    void SelectDontAskAgainCheckbox(bool on);
    bool IsDontAskAgainChecked();
};
