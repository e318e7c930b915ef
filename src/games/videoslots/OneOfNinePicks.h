#pragma once
// The draw of the pick-one-of-nine bonus, without the board: three picks, each
// one of the remaining prizes at random. The prizes the picks will find are
// drawn when the bonus is won, so what it pays is known from then on; each
// pick (whichever tile is clicked) takes the next of them. A prize is
// credited once, when its reveal has played (or at once when the machine is
// left); an extra pick keeps the picks, the end tile ends them. The board
// shows what this decides.

#include <vector>

#include "games/videoslots/MLVSlotTables.h"

class MLVSlotState;

constexpr int kOneOfNineFirstPicks = 3;
constexpr int kOneOfNineGameOverTicks = 360;

class OneOfNinePicks {
public:
    // Draws the prizes of every pick to come (random(count) of those left,
    // pick by pick).
    explicit OneOfNinePicks(int machineId);

    const OneOfNineBoardSpec& board() const { return *mBoard; }
    int picksLeft() const { return mPicksLeft; }
    bool canPick() const { return mPicksLeft > 0; }
    // Prizes still face down, in table order.
    const std::vector<const OneOfNineWinEntry*>& remaining() const { return mRemaining; }

    // The next prize drawn, taken off the list; -1 leaves no pick, -2 keeps
    // the picks, a prize uses one. Null when no pick is left.
    const OneOfNineWinEntry* pick();
    // The reveal of a drawn prize has played: its credits go to the machine
    // (once; a second call does nothing), and once no pick is left and every
    // drawn prize is credited the game-over delay starts at `nowTicks`.
    void handleWin(const OneOfNineWinEntry* entry, MLVSlotState& model, int nowTicks);
    // Drawn prizes whose reveal has not credited them yet.
    int uncreditedCount() const;
    // Credits so far.
    int creditedTotal() const { return mCredited; }
    // Credits the bonus pays in all, and what it has still to credit.
    int totalCredits() const { return mTotal; }
    int uncreditedCredits() const { return mTotal - mCredited; }

    // Game-over time in ticks (0: not set); set once, 360 ticks from now.
    void startGameOverDelay(int nowTicks);
    int gameOverTime() const { return mGameOverTime; }
    // The game-over time is set and `nowTicks` is past it.
    bool isOver(int nowTicks) const;

    // Leaving: credits every drawn prize not yet credited, then picks the
    // remaining tiles with the same draw and credits them.
    void finishForLeaving(MLVSlotState& model);

private:
    struct Drawn {
        const OneOfNineWinEntry* entry;
        bool credited;
    };
    void credit(Drawn& drawn, MLVSlotState& model);

    const OneOfNineBoardSpec* mBoard;
    int mPicksLeft = kOneOfNineFirstPicks;
    std::vector<const OneOfNineWinEntry*> mRemaining;
    // The prizes the picks will find, in order, and the next of them.
    std::vector<const OneOfNineWinEntry*> mOrder;
    size_t mNext = 0;
    int mTotal = 0;
    std::vector<Drawn> mDrawn;
    int mCredited = 0;
    int mGameOverTime = 0;
};

// The credits a bonus pays on average, by exact recursion over every order
// of draws from the whole prize list with the first picks.
double OneOfNineExpectedCredits(const OneOfNineWinEntry* prizes);
