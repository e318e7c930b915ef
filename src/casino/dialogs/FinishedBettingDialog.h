#pragma once
// The prompt a human answers when he has placed his bets: Done (or Return)
// hands the table back to the game.

#include "engine/controls/zebDialog.h"

class FinishedBettingDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 1065;
    static constexpr int kDoneButtonView = 3200229;
    static constexpr int kDoneButton = 0;

    FinishedBettingDialog() : zebDialogBox(false, nullptr) {}

    void Init() override;
    // Any control: the room's FinishedBetting.
    void DoClick(int id) override;
};
