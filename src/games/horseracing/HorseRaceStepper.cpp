#include "games/horseracing/HorseRaceStepper.h"

void HorseRaceStepper::Start(int now) {
    state_.trackView = -1;
    positionTicks_ = 0;
    for (int h = 0; h < kHorseCount; ++h) speed_[h] = 4;
    NextTrackView(now);
    for (bool& r : running_) r = false;
}

void HorseRaceStepper::Mirror() {
    for (int h = 0; h < kHorseCount; ++h) state_.runningCel[h] = cel_[h];
}

void HorseRaceStepper::NextTrackView(int now) {
    ++state_.trackView;
    for (int h = 0; h < kHorseCount; ++h) {
        const int progress = state_.Horse(h).steps;
        switch (state_.trackView) {
            case 0: cel_[h] = 0; break;
            case 1: cel_[h] = progress - 45; break;
            case 2: cel_[h] = progress - 105; break;
            default: cel_[h] = progress - 135; break;
        }
        running_[h] = true;
        lastChange_[h] = now;
    }
    Mirror();
}

void HorseRaceStepper::StepHorse(int horse, int now) {
    if (!running_[horse]) return;
    if (now - lastChange_[horse] < speed_[horse]) return;
    lastChange_[horse] = now;
    const int last = kHorseViewLastCel[state_.trackView];
    const int next = cel_[horse] + 1;
    if (next >= last) {
        cel_[horse] = last;
        running_[horse] = false;
    } else {
        // The prop takes its new cel after the model has timed it.
        speed_[horse] = state_.GetAlteredHorseSpeed(horse);
        cel_[horse] = next;
    }
    state_.runningCel[horse] = cel_[horse];
}

void HorseRaceStepper::CheckFinish() {
    // Horses given their places at this tick crossed together.
    bool crossedNow[kHorseCount] = {false, false, false, false, false};
    for (int h = 0; h < kHorseCount; ++h) {
        HorseRecord& horse = state_.MutableHorse(h);
        if (cel_[h] != kHorseFinishCel || horse.place >= 0) continue;
        if (state_.finishCount < 0 && !state_.photoFinish) {
            for (int o = 0; o < kHorseCount; ++o)
                if (o != h && cel_[o] == kHorseFinishCel) state_.photoFinish = 1;
            if (state_.photoFinish)
                for (int o = 0; o < kHorseCount; ++o) state_.photoPosition[o] = state_.Horse(o).steps;
        }
        if (state_.finishCount < 0) {
            for (int o = 0; o < kHorseCount; ++o) {
                const int behind = horse.steps - state_.Horse(o).steps;
                state_.MutableHorse(o).lengthsBehind = o == h || behind < 0 ? 0 : behind;
            }
        }
        horse.place = ++state_.finishCount;
        crossedNow[h] = true;
        // The gaps are taken as the winner crosses, but a horse may still
        // pass another before the line: it is never shown closer than the
        // horse placed ahead of it, and one that crossed after it is shown
        // at least a length further back; only horses crossing together
        // may stand level.
        for (int o = 0; o < kHorseCount; ++o) {
            if (horse.place == 0 || state_.Horse(o).place != horse.place - 1) continue;
            const int least = state_.Horse(o).lengthsBehind + (crossedNow[o] ? 0 : 1);
            if (horse.lengthsBehind < least) horse.lengthsBehind = least;
        }
    }
}

HorseRaceTick HorseRaceStepper::Tick(int now) {
    HorseRaceTick result;
    if (state_.trackView < 0 || state_.trackView > 2) return result;
    for (int h = 0; h < kHorseCount; ++h)
        if (!running_[h]) {
            running_[h] = true;
            lastChange_[h] = now;
        }
    if (++positionTicks_ >= 10) {
        positionTicks_ = 0;
        result.showPositions = true;
    }
    if (state_.trackView < 2) {
        const int end = kHorseViewChangeCel[state_.trackView];
        for (int h = 0; h < kHorseCount; ++h)
            if (cel_[h] == end) {
                NextTrackView(now);
                result.viewChanged = true;
                break;
            }
    }
    if (state_.trackView == 2) {
        CheckFinish();
        bool allIn = true;
        for (int h = 0; h < kHorseCount; ++h) allIn = allIn && cel_[h] == kHorseViewLastCel[2];
        result.raceOver = allIn;
    }
    for (int h = 0; h < kHorseCount; ++h) StepHorse(h, now);
    return result;
}

void HorseRaceStepper::PositionOrder(int order[kHorseCount]) const {
    bool taken[kHorseCount] = {false, false, false, false, false};
    int filled = 0;
    for (int place = 0; place < kHorseCount; ++place)
        for (int h = 0; h < kHorseCount; ++h)
            if (state_.Horse(h).place == place) {
                order[filled++] = h;
                taken[h] = true;
            }
    while (filled < kHorseCount) {
        int best = -1;
        for (int h = 0; h < kHorseCount; ++h)
            if (!taken[h] && (best < 0 || state_.Horse(h).steps > state_.Horse(best).steps)) best = h;
        order[filled++] = best;
        taken[best] = true;
    }
}

int HorseRaceStepper::NextEventTick(int now) const {
    int next = -1;
    for (int h = 0; h < kHorseCount; ++h) {
        if (!running_[h]) return now + 1;
        const int due = lastChange_[h] + speed_[h];
        if (next < 0 || due < next) next = due;
    }
    return next > now ? next : now + 1;
}
