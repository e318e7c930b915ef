#pragma once
// The Big Raise table on the stud display: the community row under the
// dealer's hand, hand labels only once the community cards are out (the
// seats' five and the dealer's best five), no mark on a bet handed back,
// and the script that deals the community cards.

#include <memory>

#include "engine/core/zebScript.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/bigraise/BigRaiseRules.h"

class BigRaiseState;
class BigRaiseGame;

class BigRaiseDisplay : public StudDisplay {
public:
    BigRaiseDisplay(BigRaiseState& state, BigRaiseGame& game);
    ~BigRaiseDisplay() override;

    void Init() override;
    void Show() override;
    zebView* GetCommunityCardView(int i);
    zebView* GetSetAsideUpCardView();
    BigRaiseState& BrState() { return brState_; }
    BigRaiseGame& BrGame() { return brGame_; }

protected:
    std::string HandLabel(int seat) override;

private:
    BigRaiseState& brState_;
    BigRaiseGame& brGame_;
    zebView* community_[kBigRaiseCommunityCards] = {};
    std::unique_ptr<zebWatch> communityWatches_[kBigRaiseCommunityCards];
    // A two to nine up card, face up beside the dealer's two cards while
    // the players decide.
    zebView* setAside_ = nullptr;
    std::unique_ptr<zebWatch> setAsideWatch_;
};

// After the decisions, as a sub-script of the room script: the deck slides
// a card, the three community cards land face up, the dealer's hands go
// back; then the room script ticks on and the hands may be named.
class BigRaiseDealCommunityScript : public zebScript {
public:
    explicit BigRaiseDealCommunityScript(BigRaiseDisplay& display);
    void HandleStateChange() override;

private:
    bool Animating() const;
    BigRaiseDisplay& display_;
    bool slowHost_ = false;
};
