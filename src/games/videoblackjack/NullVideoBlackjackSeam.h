#pragma once
// A screen that shows nothing: the machine's own until a room gives it one,
// and the one it plays on while the player leaves.

#include "games/videoblackjack/VideoBlackjackSeam.h"

class NullVideoBlackjackSeam : public VideoBlackjackSeam {
public:
    void ClearHands() override {}
    void AddCard(CardValue, int, int, bool, bool) override {}
    void RemoveCard(int, int) override {}
    void ShowDealerHandFaceUp() override {}
    void ShowPlayerAndDealerDetails() override {}
    void ShowSplitIndicator(int) override {}
    void HideSplitIndicator() override {}
    void ShowBeforeDeal() override {}
    void ShowAfterDeal() override {}
    void ShowInsurance() override {}
    void HideInsurance() override {}
    void ShowAfterStand() override {}
    void ShowAfterGame() override {}
    void ShowPlayerHandResult(int) override {}
    void FlashPanel() override {}
    void ShowScriptRunning(bool) override {}
    void ShowInitial() override {}
    void ShowCredits() override {}
    void ShowBet() override {}
    void ShowBetIncrease() override {}
    void Show() override {}
    void FlashBillInsert(bool) override {}
    void ShowCashOut() override {}
    void InsertBill() override {}
    void ShowHints() override {}
    void ClickTouchButton(int) override {}
    bool IsShowingTouchButton(int) override { return false; }
};
