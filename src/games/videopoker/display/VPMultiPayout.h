#pragma once
// The result panel (a frame, the hand's name and its payout) and one row of
// the pay table with the hands that won it and the credits they won.

#include "engine/core/zebView.h"
#include "games/videopoker/display/VPMultiNumber.h"
#include "games/videopoker/display/VPMultiOwned.h"

class VPMultiPayoutInfo {
public:
    // Hidden, laid out as the main hand's panel.
    void Init();
    // vpm::kNumberResult (the main hand) or vpm::kNumberRollover (no frame, lower label).
    void SetType(int type);
    void SetPri(int priority);
    // The hand's name and the frame colour of row `row` on machine type `type`.
    void SetPayoutResult(int type, int row);
    void SetCreditsWon(int credits) { number_.SetValue(credits); }
    void Show();
    void Hide();

    VPNumber& Number() { return number_; }
    zebView* Frame() { return frame_.Get(); }
    zebView* Label() { return label_.Get(); }

private:
    bool frameShown_ = true;
    VPMultiOwned<zebView> frame_;
    VPMultiOwned<zebView> label_;
    VPNumber number_;
};

class VPMultiPayoutView {
public:
    // Row `row` of machine type `type`; a row the type lacks stays hidden.
    void Init(int type, int row, int litView, int dimView, bool visible);
    void Show();
    void ShowDim();
    void ShowLit();
    void Hide();
    void IncHandsWon();
    void IncCreditsWon(int credits);
    void Reset();

    int HandsWon() const { return handsWon_; }
    int CreditsWon() const { return creditsWon_; }
    bool IsLit() const { return lit_; }
    bool IsVisible() const { return visible_; }
    VPNumber& HandsWonNumber() { return handsWonNumber_; }
    VPNumber& CreditsWonNumber() { return creditsWonNumber_; }
    zebView* RowView() { return rowView_.Get(); }

private:
    VPMultiOwned<zebView> rowView_;
    VPNumber handsWonNumber_;
    VPNumber creditsWonNumber_;
    int litView_ = 0;
    int dimView_ = 0;
    int row_ = 0;
    bool visible_ = false;
    bool lit_ = false;
    int handsWon_ = 0;
    int creditsWon_ = 0;
};
