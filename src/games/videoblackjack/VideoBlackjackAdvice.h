#pragma once
// The tutorial panel's advice on a video blackjack hand: the play's name, the
// chart picture and the marker on its cell, the hand's and the dealer's
// strength and the reason for the play, all as string keys. Pure: the
// machine passes in what it knows.

#include <string>

#include "games/videoblackjack/VideoBlackjackCharts.h"
#include "games/videoblackjack/VideoBlackjackTypes.h"

struct VBPoint {
    int x, y;
};

// The string key of a play.
const char* VBActionTextKey(VBAction action);
// The chart picture a play is drawn on: hit and stand on the soft or hard
// hit-or-stand chart, double down on a doubling chart, split on the pairs.
VBChartPictureKind VBActionPicture(VBAction action, bool soft);
// The marker's offset on a picture for a total against an up card 2 to 11,
// from the picture's first cell; `soft` tells two aces from two sixes.
VBPoint VBMarkerOffset(VBChartPictureKind picture, int total, int upCard, bool soft);

// The reason for the play: a string key and, for the keys ending in
// "_FORMAT" (the dealer's likely total, up card + 10) and for
// "SID_VBLACKJACK_ACTION16_DEALERVERYSTRONG_MORE" (20), the one integer its
// text takes. An empty key for a total outside 4 to 21.
struct VBExplanation {
    std::string key;
    bool takesNumber = false;
    int argument = 0;
};
VBExplanation VBActionExplanation(int total, int upCard, bool soft, bool canSplit, bool canDouble);

// The strength words of the hand summary.
const char* VBHandStrengthKey(int total, bool soft);
const char* VBDealerStrengthKey(int upCard);
