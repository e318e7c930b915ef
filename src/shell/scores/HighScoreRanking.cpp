/*
 * Puts the seats' scores into a list of ten, one seat after another, so that each seat is compared
 * with a list already holding the earlier ones. The markers follow along as later entries push
 * earlier ones down.
 */
#include "shell/scores/HighScoreRanking.h"

#include <cstring>

bool EnterHighScores(std::vector<HighScoreItem>& list, const std::vector<HighScoreSeat>& seats,
                     const std::function<bool(int, int)>& isHigher, int* markers, int numMarkers) {
    list.resize(kHighScoresPerList);
    bool entered = false;
    for (size_t i = 0; i < seats.size(); ++i) {
        const int s = seats[i].score;
        // The markers of this and the later seats stay as the caller set them.
        if (s < 0) break;
        int place = -1;
        for (int p = 0; p < kHighScoresPerList && place < 0; ++p)
            if (isHigher(s, list[static_cast<size_t>(p)].score)) place = p;
        const int seat = static_cast<int>(i);
        if (place < 0) {
            if (seat < numMarkers) markers[seat] = -1;
            continue;
        }
        // Runs from the bottom up so that no record is overwritten before it has moved.
        for (int p = kHighScoresPerList - 1; p > place; --p)
            list[static_cast<size_t>(p)] = list[static_cast<size_t>(p - 1)];
        HighScoreItem item = seats[i].holder ? seats[i].holder() : HighScoreItem{};
        item.score = s;
        item.character = -1;
        item.name[kHighScoreNameSize - 1] = '\0';
        list[static_cast<size_t>(place)] = item;
        entered = true;
        if (seat < numMarkers) markers[seat] = place;
        for (int j = seat - 1; j >= 0; --j) {
            // Markers of -1 are skipped too, being below any place. If seat 0 took place 2 and
            // seat 1 now does, seat 0's marker becomes 3; from 9 it becomes -1.
            if (j >= numMarkers || markers[j] < place) continue;
            markers[j] = markers[j] + 1 < kHighScoresPerList ? markers[j] + 1 : -1;
        }
    }
    return entered;
}
