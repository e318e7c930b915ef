#pragma once
// The Let It Ride table on the stud display: its layout, the two community
// cards (face down until turned), and hand labels that name the cards a
// face-up seat holds so far (a partial hand is never a straight or flush).

#include <memory>

#include "games/studtable/display/StudDisplay.h"

class LetItRideState;

class LetItRideDisplay : public StudDisplay {
public:
    LetItRideDisplay(LetItRideState& state, StudGame& game);
    ~LetItRideDisplay() override;

    void Init() override;
    void Show() override;
    // The community card i as dealt, face up when turned; hidden before the deal.
    void ShowSharedCard(int i);
    zebView* GetCommunityCardView(int i);

protected:
    std::string HandLabel(int seat) override;

private:
    LetItRideState& lirState_;
    zebView* community_[2] = {};
    std::unique_ptr<zebWatch> communityWatches_[2];
};
