/*
 * Settles a whole bonus at construction: prizes are drawn without replacement into a fixed order
 * and their credits summed, so each later pick only takes the next one. A picked prize waits
 * uncredited until its reveal reports back or the machine is left; both ways lead through one
 * crediting step. When no pick is left and nothing waits, the game-over clock starts.
 */
#include "games/videoslots/OneOfNinePicks.h"

#include <algorithm>

#include "engine/core/zebGlue.h"
#include "games/videoslots/MLVSlotState.h"

OneOfNinePicks::OneOfNinePicks(int machineId) : mBoard(&OneOfNineBoardFor(machineId)) {
    for (const OneOfNineWinEntry* entry = mBoard->prizes; entry->value != kOneOfNineListEnd; ++entry)
        mRemaining.push_back(entry);
    // The picks' draws, made now: one of the prizes left for each pick
    // until the picks run out.
    std::vector<const OneOfNineWinEntry*> left = mRemaining;
    int picks = kOneOfNineFirstPicks;
    // pick() counts picks by these same rules; if the two differed, the total would not match what
    // gets credited. Draws of 10, extra pick, 5 and 20 take the picks from 3 through 2, 2, 1 to 0,
    // for a total of 35.
    while (picks > 0 && !left.empty()) {
        const int index = random(static_cast<int>(left.size()));
        const OneOfNineWinEntry* entry = left[index];
        left.erase(left.begin() + index);
        if (entry->value == kOneOfNineEndsBonus) picks = 0;
        else if (entry->value != kOneOfNineExtraPick) --picks;
        if (entry->value > 0) mTotal += entry->value;
        mOrder.push_back(entry);
    }
}

const OneOfNineWinEntry* OneOfNinePicks::pick() {
    if (mPicksLeft <= 0 || mRemaining.empty() || mNext >= mOrder.size()) return nullptr;
    const OneOfNineWinEntry* entry = mOrder[mNext++];
    // The search is by pointer, so two prizes of equal value stay distinct. The entry is found
    // because the order was drawn without repeats from this same list.
    mRemaining.erase(std::find(mRemaining.begin(), mRemaining.end(), entry));
    if (entry->value == kOneOfNineEndsBonus) mPicksLeft = 0;
    else if (entry->value != kOneOfNineExtraPick) --mPicksLeft;
    // With every tile open the bonus is over whatever the picks say.
    if (mRemaining.empty()) mPicksLeft = 0;
    mDrawn.push_back({entry, false});
    return entry;
}

void OneOfNinePicks::credit(Drawn& drawn, MLVSlotState& model) {
    if (drawn.credited) return;
    drawn.credited = true;
    if (drawn.entry->value > 0) {
        model.bonusGameAddedCredits(drawn.entry->value);
        mCredited += drawn.entry->value;
    }
}

void OneOfNinePicks::handleWin(const OneOfNineWinEntry* entry, MLVSlotState& model, int nowTicks) {
    for (Drawn& drawn : mDrawn)
        if (drawn.entry == entry && !drawn.credited) {
            credit(drawn, model);
            break;
        }
    // The bonus ends after the last reveal has credited its prize.
    if (mPicksLeft < 1 && uncreditedCount() == 0) startGameOverDelay(nowTicks);
}

int OneOfNinePicks::uncreditedCount() const {
    int n = 0;
    for (const Drawn& drawn : mDrawn) n += drawn.credited ? 0 : 1;
    return n;
}

void OneOfNinePicks::startGameOverDelay(int nowTicks) {
    // Zero means not set, so a later call cannot push the end back. Started at tick 1000 the time
    // is 1360, and isOver() first holds at 1361.
    if (mGameOverTime == 0) mGameOverTime = nowTicks + kOneOfNineGameOverTicks;
}

bool OneOfNinePicks::isOver(int nowTicks) const { return mGameOverTime != 0 && nowTicks > mGameOverTime; }

void OneOfNinePicks::finishForLeaving(MLVSlotState& model) {
    // Prizes already picked come first; credit() passes over the paid ones, so leaving during a
    // reveal neither loses nor doubles a prize.
    for (Drawn& drawn : mDrawn) credit(drawn, model);
    while (pick()) credit(mDrawn.back(), model);
}

namespace {
// Expected credits still to come with these prizes face down and picks left.
double ExpectedFrom(std::vector<int>& values, int picks) {
    if (picks <= 0 || values.empty()) return 0;
    double sum = 0;
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        const int value = values[i];
        // The prize is taken out for the recursion and put back at the same index, so one vector
        // serves every depth and the loop stays valid. With 10 and an extra pick face down and one
        // pick left, both draws lead to 10 credits, an average of 10.
        values.erase(values.begin() + i);
        if (value == kOneOfNineExtraPick) sum += ExpectedFrom(values, picks);
        else if (value != kOneOfNineEndsBonus) sum += value + ExpectedFrom(values, picks - 1);
        values.insert(values.begin() + i, value);
    }
    return sum / count;
}
}  // namespace

double OneOfNineExpectedCredits(const OneOfNineWinEntry* prizes) {
    std::vector<int> values;
    for (const OneOfNineWinEntry* entry = prizes; entry->value != kOneOfNineListEnd; ++entry)
        values.push_back(entry->value);
    return ExpectedFrom(values, kOneOfNineFirstPicks);
}
