#pragma once
// Entering the seats' scores into one list of ten places, and the markers
// that tell the display which places are fresh.

#include <functional>
#include <vector>

#include "shell/scores/HighScoreItem.h"

struct HighScoreSeat {
    int score = -1;  // a negative score ends the walk: later seats are not entered
    std::function<HighScoreItem()> holder;  // the record of the seat's human
};

// Seat i enters at the first place whose listed score its score beats
// (`isHigher(score, listed)`); the places below move down one and the last
// drops out. markers[i] becomes the place, or -1; the markers of earlier
// seats at or below that place move down one (-1 past the last place).
// True when any score was entered.
bool EnterHighScores(std::vector<HighScoreItem>& list, const std::vector<HighScoreSeat>& seats,
                     const std::function<bool(int, int)>& isHigher, int* markers, int numMarkers);
