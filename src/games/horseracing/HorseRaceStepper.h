#pragma once
// The race's tick rules, free of any window: each horse runs its lane's
// cels one gallop step at a time at the speed the model gives, the track
// view moves on when the leader reaches its end, and the finish line
// gives the places. The display runs it on every race tick and copies the
// cels onto the horse props; the odds program runs it alone.

#include "games/horseracing/HorseRacingState.h"

// Each track view's last cel; the finish line is cel 39 of the last view.
constexpr int kHorseViewLastCel[3] = {81, 76, 45};
// The leader showing this cel moves the race on to the next view.
constexpr int kHorseViewChangeCel[2] = {80, 75};
constexpr int kHorseFinishCel = 39;

struct HorseRaceTick {
    bool showPositions = false;  // every tenth tick
    bool viewChanged = false;
    bool raceOver = false;  // every horse waits past the line
};

class HorseRaceStepper {
public:
    explicit HorseRaceStepper(HorseRacingState& state) : state_(state) {}

    // The first track view, horses at the gate without cycles.
    void Start(int now);
    HorseRaceTick Tick(int now);
    // The next tick after now at which Tick can change anything: a race
    // run without a screen skips the ticks in between.
    int NextEventTick(int now) const;

    int View() const { return state_.trackView; }
    // Below 0 the horse is still behind the view (hidden, not clamped).
    int Cel(int horse) const { return cel_[horse]; }
    bool HasCycle(int horse) const { return running_[horse]; }
    int CycleSpeed(int horse) const { return speed_[horse]; }

    // The race order: the finished by place, then the rest by progress,
    // the lower number first among equals.
    void PositionOrder(int order[kHorseCount]) const;

private:
    void NextTrackView(int now);
    void StepHorse(int horse, int now);
    void CheckFinish();
    void Mirror();

    HorseRacingState& state_;
    int cel_[kHorseCount] = {0, 0, 0, 0, 0};
    bool running_[kHorseCount] = {false, false, false, false, false};
    int speed_[kHorseCount] = {4, 4, 4, 4, 4};
    int lastChange_[kHorseCount] = {0, 0, 0, 0, 0};
    int positionTicks_ = 0;
};
