#pragma once
// The up to 49 extra hands on the 7 x 7 grid above the main hand: their
// frames, small cards and payouts, the reveal after the draw one card per
// step, and the enlarged copy of the hand under the pointer between hands.

#include "cards/Card.h"
#include "engine/core/zebView.h"
#include "games/videopoker/display/VPMultiNumber.h"
#include "games/videopoker/display/VPMultiOwned.h"
#include "games/videopoker/display/VPMultiPayout.h"

class VPMultiState;

// What a revealed hand tells the rest of the screen.
class VPMultiPayoutSink {
public:
    virtual ~VPMultiPayoutSink() = default;
    virtual void PlayWinSound(int row) = 0;
    // One more hand won `row`, worth `credits`.
    virtual void RegisterPayout(int row, int credits) = 0;
};

class VPMultiExtraHandsDisplay;

// A hand's frame: it tracks the pointer for the rollover and takes no clicks.
class VPMultiExtraHandView : public zebView {
public:
    VPMultiExtraHandView(VPMultiExtraHandsDisplay& owner, int hand) : owner_(owner), hand_(hand) {}
    void HandleEvent(zebEvent& event) override;

private:
    VPMultiExtraHandsDisplay& owner_;
    int hand_;
};

class VPMultiExtraHandsDisplay {
public:
    VPMultiExtraHandsDisplay(VPMultiState& machine, VPMultiPayoutSink& sink);

    void Init();
    // The hand count changed (or a new hand starts): backs, plain frames, no payouts.
    void UpdateNumHands();
    // Hands in play at full strength, the others dimmed where they show.
    void Show();
    // The main hand's holds as the draw starts (the draw releases them).
    void RememberHolds();
    // Before a reveal: plain frames, payouts hidden, held places face up.
    void DoPreDeal();
    // Every hand in play: its dealt cards (final) or the main hand's holds and backs.
    void UpdateHands(bool final);
    void ShowCard(int hand, int place, bool final);
    // Results and payouts of the hands just drawn (the machine's bet still stands).
    void RememberPayouts();
    void ShowPayout(int hand);
    // One step of the reveal: the next face-down card (with the hand's payout
    // on its last card), or everything left when `all`. True when nothing is left.
    bool RevealStep(bool all);
    // Something is left to reveal.
    bool RevealPending() const;
    // The preview hand: every hand dealt and paid at once.
    void ShowAllAtOnce();

    // The pointer moved over or off a hand's frame.
    void SetHovered(int hand, bool on);
    void ShowRollover();
    void HideRollover();

    bool IsActive(int hand) const { return hand >= 0 && hand < vpm::kGridHands && active_[hand]; }
    bool IsFaceUp(int hand, int place) const { return faceUp_[hand][place]; }
    bool IsPayoutShown(int hand) const { return payoutShown_[hand]; }
    int Result(int hand) const { return results_[hand]; }
    int Payout(int hand) const { return payouts_[hand]; }
    int RolloverHand() const { return rolloverHand_; }
    zebView* Frame(int hand) { return frames_[hand].Get(); }
    zebView* Card(int hand, int place) { return cards_[hand][place].Get(); }
    VPNumber& PayoutNumber(int hand) { return payoutNumbers_[hand]; }
    VPMultiPayoutInfo& RolloverPanel() { return rolloverPanel_; }
    zebView* RolloverFrame() { return rolloverFrame_.Get(); }

private:
    int CelFor(int hand, int place, bool final);
    int MachineType();

    VPMultiState& machine_;
    VPMultiPayoutSink& sink_;
    VPMultiOwned<VPMultiExtraHandView> frames_[vpm::kGridHands];
    VPMultiOwned<zebView> cards_[vpm::kGridHands][5];
    VPNumber payoutNumbers_[vpm::kGridHands];
    VPMultiOwned<zebView> rolloverFrame_;
    VPMultiOwned<zebView> rolloverCards_[5];
    VPMultiPayoutInfo rolloverPanel_;
    bool active_[vpm::kGridHands] = {};
    bool faceUp_[vpm::kGridHands][5] = {};
    bool payoutShown_[vpm::kGridHands] = {};
    bool hovered_[vpm::kGridHands] = {};
    int results_[vpm::kGridHands] = {};
    int payouts_[vpm::kGridHands] = {};
    int rolloverHand_ = -1;
    bool gridReady_ = false;
    CardValue rememberedHolds_[5] = {};
};
