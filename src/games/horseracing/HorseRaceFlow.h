#pragma once
// One race from the booked card to the paid standings, as the room's
// script runs it: state 2 starts the race, 3 runs every tick with the
// race sounds, 4 stops them at the finish (with a photo when two crossed
// together), 5 pays the standings, 6 opens a new card. The card's stakes
// leave the bank once when it is accepted; the payouts come in once when
// the standings are shown. Screens and sounds go through the hooks.

#include "games/horseracing/HorseAnnouncer.h"
#include "games/horseracing/HorseRaceStepper.h"
#include "games/horseracing/HorseRacingState.h"

class HorseRaceFlowHooks {
public:
    virtual ~HorseRaceFlowHooks() = default;
    virtual bool UseAnnouncer() const = 0;
    // Adds to the host's bank and net (negative to charge).
    virtual void AddToBankAndNet(int dollars) = 0;
    virtual void PlaySound(int sound, bool loop) = 0;
    virtual bool IsSoundPlaying(int sound) const = 0;
    virtual void StopSound(int sound) = 0;
};

class HorseRaceFlow {
public:
    HorseRaceFlow(HorseRacingState& state, HorseRaceFlowHooks& hooks) : state_(state), hooks_(hooks), stepper_(state) {}

    // The race card's button: books the card and charges it once.
    RaceCardResult SubmitCard(int bankDollars);
    // State 2: the horses go to the gate.
    void StartRace(int now);
    // State 3, every tick: true once every horse has finished (state 4 next).
    HorseRaceTick RaceTick(int now);
    // State 4: the race sounds stop; true when a photo is to be shown.
    bool EndRace();
    // State 5: the standings pay the sum of the payouts, once a race.
    int PayStandings();
    // State 6: new odds and an empty card.
    void NewRace();

    const HorseRaceStepper& Stepper() const { return stepper_; }
    int RingStage() const { return ringBel_; }

private:
    void KeepLooping(int sound);

    HorseRacingState& state_;
    HorseRaceFlowHooks& hooks_;
    HorseRaceStepper stepper_;
    int ringBel_ = 0;
    bool paid_ = true;
};
