#pragma once
// The tutorial panel's advice on a video blackjack hand: the play's name, the
// chart picture and the marker on its cell, the hand's and the dealer's
// strength and the reason for the play, all as string keys. Pure: the
// machine passes in what it knows.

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
// The marker's offset on a picture for a total against an up card 2 to 11.
VBPoint VBMarkerOffset(VBChartPictureKind picture, int total, int upCard);

// The reason for the play: a string key and, for the keys ending in
// "_FORMAT", the one number it takes; no key for a total outside 4 to 21.
struct VBExplanation {
    const char* key;
    int argument;
};
VBExplanation VBActionExplanation(int total, int upCard, bool soft, bool canSplit, bool canDouble);

// The strength words of the hand summary.
const char* VBHandStrengthKey(int total, bool soft);
const char* VBDealerStrengthKey(int upCard);
