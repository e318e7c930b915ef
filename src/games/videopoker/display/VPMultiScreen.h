#pragma once
// The multi-hand video poker screen: the main hand with its deal flips and
// HELD markers, the pay table with a readout per hand value, the result
// panel, the coins-in, won and credit readouts, the five hand-count
// buttons, the machine buttons and bill slot with their animations, and
// the grid of extra hands with its reveal after the draw. The machine
// (VPMultiState) keeps the game; this only shows it.

#include <memory>

#include "engine/controls/zebButton.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "games/videopoker/VideoPokerStateBase.h"
#include "games/videopoker/display/VPMultiExtraHands.h"
#include "games/videopoker/display/VPMultiNumber.h"
#include "games/videopoker/display/VPMultiOwned.h"
#include "games/videopoker/display/VPMultiPayout.h"

class VPMultiState;
class VPMultiScreen;

// The screen's sounds, so a test can hear them without a mixer.
class VPMultiSounds {
public:
    virtual ~VPMultiSounds() = default;
    virtual void Play(int sound, int priority, int loops) = 0;
    virtual void Stop(int sound) = 0;
    virtual bool IsPlaying(int sound) = 0;
    // The host's animation speed setting (higher is slower).
    virtual int Speed() = 0;
};

// The machine's menu items, by machine button.
constexpr int kVPMultiFirstHoldItem = 3220002;
int VPMultiMenuItemFor(int button);

// One hand-count button (1, 5, 10, 25 or 50 hands).
class VPMultiNumHandsButton : public zebButton {
public:
    VPMultiNumHandsButton(VPMultiScreen& screen, int index) : screen_(screen), index_(index) {}
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    void HandleMouseMove(zebEvent& event) override;
    void DoClick() override;
    bool selected = false;
    int Index() const { return index_; }

private:
    VPMultiScreen& screen_;
    int index_;
};

// A main-hand card: a click toggles its hold while holds are chosen.
class VPMultiCardDisplay : public zebView {
public:
    VPMultiCardDisplay(VPMultiScreen& screen, int place) : screen_(screen), place_(place) {}
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    CardValue card = kNoCard;

private:
    VPMultiScreen& screen_;
    int place_;
};

// Takes a click or S anywhere while the extra hands are revealed.
class VPMultiSkipCatcher : public zebFeature {
public:
    explicit VPMultiSkipCatcher(VPMultiScreen& screen) : screen_(screen) {}
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleKeyPress(zebEvent& event) override;

private:
    VPMultiScreen& screen_;
};

class VPMultiScreen : public VPMultiDisplay, public VPMultiPayoutSink {
public:
    VPMultiScreen(VideoPokerRoomSeam& room, VPMultiState& machine);
    ~VPMultiScreen() override;

    // Builds the screen; ends with ShowInitial.
    void Init();

    // VideoPokerDisplay
    void ShowCard(CardValue card, int place) override;
    void HideCard(int place) override;
    void ShowAfterDeal() override;
    void ShowPreDeal() override;
    void ShowBetIncrease() override;
    void ShowInitial() override;
    void ShowResult(int payout) override;
    // VPMultiDisplay
    void EnableHoldAllButton(bool on) override;
    void EnableDealButton(bool on) override;
    void ShowCashOut() override;
    void FlashBillInsert() override;
    void UpdateHands(bool lastGame) override;
    void UpdateNumHands() override;
    // VPMultiPayoutSink
    void PlayWinSound(int row) override;
    void RegisterPayout(int row, int credits) override;

    void ShowHandChoices();
    void ShowHolds();
    // The room's hint: holds what the advice names.
    void ShowHints();
    // Credits were bought through the bill slot.
    void InsertBill();
    void FlashBillPrompt(bool on);
    void EnableButton(int button);
    void DisableButton(int button);
    void DisableMachineButtons();
    // The main hand's result panel; with `registering` its row counts it and its sound plays.
    void ShowMainHandPayout(bool registering);

    // The reveal of the extra hands after a draw.
    bool IsRevealing() const { return revealing_; }
    void RevealTick();
    // A click or S: the rest of the reveal at once.
    void SkipReveal();
    // Anything the reveal still owes, shown now (a new bet, a count change).
    void FinishReveal();

    // A hand-count button was pressed.
    void ChooseHandCount(int index);
    // A main card was pressed or released.
    bool CardTakesClicks() const;
    void CardPressed();
    void CardReleased(int place);

    void SetSounds(VPMultiSounds* sounds) { sounds_ = sounds; }
    VPMultiState& Machine() { return machine_; }
    VPMultiExtraHandsDisplay& ExtraHands() { return extraHands_; }
    VPMultiPayoutView& PayRow(int row) { return payRows_[row]; }
    VPMultiPayoutInfo& ResultPanel() { return resultPanel_; }
    VPNumber& CreditNumber() { return creditNumber_; }
    VPNumber& CoinsInNumber() { return coinsInNumber_; }
    VPNumber& WonNumber() { return wonNumber_; }
    zebView* WonCaption() { return wonCaption_.Get(); }
    VPMultiCardDisplay* MainCard(int place) { return cards_[place].Get(); }
    zebView* HeldMarker(int place) { return heldMarkers_[place].Get(); }
    VPMultiNumHandsButton* HandCountButton(int index) { return handButtons_[index].Get(); }
    zebButton* MachineButton(int button);
    zebProp* BillPrompt() { return billPrompt_.Get(); }
    zebProp* BillAnimation() { return billProp_.Get(); }
    zebProp* CashOutAnimation() { return cashOutProp_.Get(); }
    zebProp* DealAnimation(int place) { return dealProps_[place].Get(); }
    zebText* CreditValueText() { return texts_[2].Get(); }
    zebView* DenominationView() { return denomination_.Get(); }
    // Ticks per cel of the deal animation for the host's speed setting.
    int DealCycleSpeed();

private:
    int MachineType();
    void PlaySound(int sound, int priority, int loops);
    void StopSound(int sound);
    void ShowCredits();
    void StartReveal();
    void EndReveal(bool skipped);
    // The won readout: the amount, or the no-win caption.
    void ShowWon(int total);

    VideoPokerRoomSeam& room_;
    VPMultiState& machine_;
    VPMultiSounds* sounds_;
    std::unique_ptr<VPMultiSounds> shellSounds_;
    VPMultiExtraHandsDisplay extraHands_;

    VPMultiPayoutInfo resultPanel_;
    VPMultiOwned<VPMultiCardDisplay> cards_[5];
    VPMultiOwned<zebProp> dealProps_[5];
    VPMultiOwned<zebView> heldMarkers_[5];
    VPMultiOwned<VPMultiNumHandsButton> handButtons_[5];
    VPMultiOwned<zebProp> billProp_;
    VPMultiOwned<zebProp> cashOutProp_;
    VPMultiOwned<zebView> denomination_;
    VPMultiOwned<zebView> mask_;
    VPMultiOwned<zebProp> billPrompt_;
    VPMultiOwned<zebView> payTable_;
    VPMultiPayoutView payRows_[vpm::kPayRows];
    VPMultiOwned<zebText> texts_[3];
    VPMultiOwned<zebView> creditCaption_;
    VPMultiOwned<zebView> coinsInCaption_;
    VPMultiOwned<zebView> wonCaption_;
    VPNumber creditNumber_;
    VPNumber coinsInNumber_;
    VPNumber wonNumber_;
    VPMultiOwned<zebButton> machineButtons_[kVideoPokerInsertMoney + 1];
    VPMultiOwned<zebProp> ticker_;
    VPMultiOwned<VPMultiSkipCatcher> skipCatcher_;

    int dealSound_ = 0;  // which of the two deal-sound channels is next
    int winSounds_[2] = {};
    int drumSound_ = 0;
    bool revealing_ = false;
    bool skipRequested_ = false;
    // The hand's total win, shown when the reveal ends.
    int pendingWin_ = 0;
    // Credits last shown, to tell bought credits from won ones.
    int lastCredits_ = 0;
    bool resultPaid_ = false;
};
