#pragma once
// The single-hand video poker machine: one hand, 1 to 5 credits a hand.

#include "games/videopoker/VideoPokerStateBase.h"

constexpr int kVideoPokerButtonSound = 3208002;
constexpr int kVideoPokerCardClickSound = 100003;

class VideoPokerState : public VideoPokerStateBase {
public:
    VideoPokerState(VideoPokerDisplay& screen, VideoPokerRoomSeam& host);

    void ClickedThisCard(CardValue card) override;

protected:
    // The five hold items follow the hand.
    void EnableHoldControls() override;
    int GetButtonSound() const override { return kVideoPokerButtonSound; }
    void BetOneCredit() override { BetOne(); }
    void BetMaxCredits() override { BetMax(); }
};
