#pragma once
// The chip rack at the bottom right of a betting table: four chip buttons of
// consecutive values, two arrows that slide them along the casino's chips,
// a clear button and the bet to place (what the next click on a bet area
// adds). A click on a chip adds its value to the bet to place, a right
// click takes it off, within the table maximum and the player's bank; the
// bet to place carries to the next round, and the chips waiting at the
// player's place show it as it grows.
//
// The room owns one rack (CasinoRoom::ShowBetAdjustmentChips) and opens it
// while its human is to bet.

#include "engine/controls/zebButton.h"
#include "engine/core/zebObject.h"
#include "shell/Money.h"

class BetTag;
class CasinoChipButton;
class ChipButtonCycleButton;
class ClearCurrentBetButton;
class zebText;
class zebView;

class BettingControls : public zebObject {
public:
    static constexpr int kNumChipButtons = 4;
    static constexpr int kDown = 0;
    static constexpr int kUp = 1;

    BettingControls() = default;
    ~BettingControls() override;
    BettingControls(const BettingControls&) = delete;
    BettingControls& operator=(const BettingControls&) = delete;

    // Creates what is missing and lays it out.
    void ShowChipButtons();
    // Opens the rack for the room's current player.
    void EnableChipButtons();
    // Disables chips, arrows and clear button; hides the label and amount.
    void DisableChipButtons();
    void EnableCycleButtons();
    // Slides all four chips one step (kDown or kUp).
    void CycleChipButtons(int direction);
    // Works out the largest chip the player may use and slides under it.
    void SetUsableChipButtons();
    // Writes the current player's bet to place into the amount text.
    void ShowCurrentBet();
    void ClearCurBet();
    // Adds a chip's value to the bet to place (negative takes it off).
    void AdjustCurBet(Money delta);
    // Leaves only chips that are multiples of `divisor` dollars enabled
    // (0 enables them all); the filter is re-applied after every slide.
    void SetDisableDenominations(int divisor);

    int GetChipLimit() const { return chipLimit; }
    CasinoChipButton* GetChipButton(int i) const { return i >= 0 && i < kNumChipButtons ? chipButtons[i] : nullptr; }
    ChipButtonCycleButton* GetCycleButton(int direction) const {
        return direction == kDown || direction == kUp ? cycleButtons[direction] : nullptr;
    }
    ClearCurrentBetButton* GetClearButton() const { return clearButton; }
    zebText* GetBetLabel() const { return betLabel; }
    zebText* GetBetAmount() const { return betAmount; }
    zebView* GetAmountPlate() const { return amountPlate; }

    // The casino's chip values in dollars, lowest first, and the button view
    // of a value (1016 for one that is not a chip).
    static constexpr int kNumChipValues = 18;
    static const double kChipValues[kNumChipValues];
    static int ChipViewForValue(double value);

private:
    void ApplyDenominationFilter();

    CasinoChipButton* chipButtons[kNumChipButtons] = {};
    ChipButtonCycleButton* cycleButtons[2] = {};
    ClearCurrentBetButton* clearButton = nullptr;
    zebText* betLabel = nullptr;
    zebText* betAmount = nullptr;
    zebView* amountPlate = nullptr;
    int filterOn = 0;
    int filterDivisor = 0;
    int chipLimit = 50;
};

// One chip of the rack; left click adds its value, right click takes it off,
// and both repeat while held.
class CasinoChipButton : public zebButton {
public:
    explicit CasinoChipButton(double value);
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleRightMouseDown(zebEvent& event) override;
    bool ShouldHandleRightMouseDown(zebEvent& event) override;
    void DoClick() override;
    void DoRightClick() override;

    double value;
};

// An arrow of the rack: slides the chips down (0) or up (1), repeating
// while held.
class ChipButtonCycleButton : public zebButton {
public:
    explicit ChipButtonCycleButton(int direction);
    void HandleLeftMouseDown(zebEvent& event) override;
    void DoClick() override;

    int direction;
};

// Sets the bet to place back to zero; shows a tag while the pointer is
// over it.
class ClearCurrentBetButton : public zebButton {
public:
    ClearCurrentBetButton();
    ~ClearCurrentBetButton() override;
    void HandleEvent(zebEvent& event) override;
    void DoClick() override;

    BetTag* GetHoverTag() const { return hoverTag; }

private:
    BetTag* hoverTag = nullptr;
};
