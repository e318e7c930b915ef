#pragma once
// The multi-hand video poker machine: the main hand plays as on the single
// machine, and 0 to 49 extra hands take its held cards at the draw. Every
// hand costs the same bet, so the machine's number of bets is its number of
// hands and the credits bet count per hand.

#include "games/videopoker/VPMultiStateExtraHands.h"
#include "games/videopoker/VideoPokerStateBase.h"
#include "platform/base/OSRandom.h"

constexpr int kVPMultiClickSound = 3220061;
constexpr int kVPMultiCardClickSound = 3220062;

class VPMultiState : public VideoPokerStateBase {
public:
    VPMultiState(VPMultiDisplay& screen, VideoPokerRoomSeam& host);

    void Init() override;
    int GetFinalPayout(int index) override;
    bool PlayerIsOutOfMoney() override;

    // The money of one credit on every hand.
    Money GetCostOfOneBet();
    // Whether the player could bet on that many hands (1, 5, 10, 25 or 50).
    bool PlayerCanPlayMachine(int hands);
    // Drops to the largest count the player can still afford; never grows.
    void SetupMaxHands(bool notify);
    bool PlayerCanStillAfordMachine();
    // The hand-count buttons: only between hands with nothing bet, and only
    // the allowed counts.
    bool SetNumberOfHands(int hands);
    int GetNumberOfHands() const { return extraHands.GetNumHands() + 1; }
    bool IsGameOver() const { return gameOver; }
    // The win sound of a hand value; 0 for none.
    int GetWinSound(int index);
    const VPExtraHands& GetExtraHands() const { return extraHands; }
    VPExtraHands& GetExtraHands() { return extraHands; }

protected:
    void EnableHoldControls() override;
    void StartExtraHands() override;
    void DrawExtraHands() override;
    int PayExtraHands() override;
    int PayExtraHandsDrawnWith(const CardValue* heldAtPlace) override;
    void AfterHandPaid() override;
    void ShowHoldsChanged() override;
    void PlaySelectSound() override { PlaySound(kVPMultiCardClickSound); }
    // Nothing while the cards go out, and no discard-all button here.
    bool AcceptsButton(int button) override { return !dealAnimating && button != kVideoPokerDiscardAll; }
    int GetButtonSound() const override { return kVPMultiClickSound; }
    void BetOneCredit() override { BetOneCreditOnMultipleBets(); }
    void BetMaxCredits() override { BetMaxCreditsOnMultipleBets(); }
    void AfterCashOut() override { multiDisplay.ShowCashOut(); }
    void BeforeInsertMoney() override { multiDisplay.FlashBillInsert(); }

private:
    void SetNumHands(int extra, bool notify);
    int PayOf(const VPExtraHands& hands);

    VPMultiDisplay& multiDisplay;
    VPExtraHands extraHands;
    // The draw's cards for the extra hands come from a generator seeded at
    // the deal: what a draw with any holds pays is known from the deal on.
    OSRandom drawDraws_{0};
    bool gameOver = true;
};
