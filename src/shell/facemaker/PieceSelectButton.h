#pragma once
// One preview slot of the face maker: a radio button whose picture is the
// slot and whose extra views show the piece at a list position (and, for
// the left eye and brow, its right partner; for a torso, the torso's first
// clothing over a neck piece).

#include <cstdint>

#include "engine/controls/zebRadioButton.h"

class FaceMakerDialog;
class zebView;

class PieceSelectButton : public zebRadioButton {
public:
    static constexpr int kNeckView = 2000076;
    static constexpr int kNumViews = 3;

    explicit PieceSelectButton(FaceMakerDialog* dialog) : dialog_(dialog) {}
    ~PieceSelectButton() override;

    // Makes the preview views (once) on the button's plane.
    void InitViews();
    // Previews the piece at a list position of a type.
    void SetPieceTypeAndID(int type, int position);
    // Puts the previewed piece on the face, when it is shown.
    void AddPieceToFace();
    void DoClick() override;
    // Hides the previews too.
    void Hide() override;
    void HideTorsoViews();

    int GetPieceType() const { return pieceType_; }
    int GetPosition() const { return position_; }
    zebView* GetPieceView(int k) const { return k >= 0 && k < kNumViews ? views_[k] : nullptr; }
    zebView* GetPartnerView(int k) const { return k >= 0 && k < kNumViews ? partnerViews_[k] : nullptr; }
    zebView* GetTorsoView(int k) const { return k >= 0 && k < kNumViews ? torsoViews_[k] : nullptr; }

private:
    void ShowView(zebView* view, int number, int cel);
    void HideAll(zebView* const* views);

    FaceMakerDialog* dialog_;
    int32_t pieceType_ = 0;
    int32_t position_ = -1;
    // Owned by the plane, like the button.
    zebView* views_[kNumViews] = {};
    zebView* partnerViews_[kNumViews] = {};
    zebView* torsoViews_[kNumViews] = {};
};
