#pragma once
// The video blackjack dealer's drawing rule and the play charts the machine
// advises by. It keeps nothing of its own: every answer reads the machine.

#include "games/videoblackjack/VideoBlackjackCharts.h"
#include "games/videoblackjack/VideoBlackjackTypes.h"

class VideoBlackjackState;

class VideoBlackjackAI {
public:
    explicit VideoBlackjackAI(VideoBlackjackState& machine) : machine_(machine) {}

    // The dealer stands on 17 or more (soft 17 too) and on six cards.
    bool DealerShouldStand();
    // The chart row (0 to 30) of a player hand.
    int GetPlayerChartValue(int hand);
    // The chart column of the dealer's up card: 2-10 as 0-8, an ace 9.
    int GetDealerChartValue();
    // Classic before a split, Super on the Super machine and after a split.
    bool UsesSuperChart();
    // The play the chart recommends for the hand (VBAction).
    VBAction GetPlayerAction(int hand);

private:
    VideoBlackjackState& machine_;
};
