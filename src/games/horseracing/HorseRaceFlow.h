#pragma once
// One race from the booked card to the paid standings, as the room's
// script runs it: state 2 starts the race, 3 runs every tick with the
// race sounds, 4 stops them at the finish (with a photo when two crossed
// together), 5 pays the standings, 6 opens a new card. The card's stakes
// leave the bank once when it is accepted; the payouts come in once when
// the standings are shown. Screens and sounds go through the hooks.
//
// A booked race is decided when its card is accepted: its draws come from a
// generator of its own, seeded by one draw of the game's, and it runs on a
// clock of its own (a tick a pass), so the race on screen, the race finished
// unseen from any tick and the race run through at booking are one race.
// What it pays is known from then on (DecidedPayout), so every way out of
// the room pays that race.

#include "games/horseracing/HorseAnnouncer.h"
#include "games/horseracing/HorseRaceStepper.h"
#include "games/horseracing/HorseRacingState.h"
#include "platform/base/OSRandom.h"

class HorseRaceFlowHooks {
public:
    virtual ~HorseRaceFlowHooks() = default;
    virtual bool UseAnnouncer() const = 0;
    // Adds to the host's bank and net (negative to charge).
    virtual void AddToBankAndNet(int dollars) = 0;
    // With cue, the sound's end must call HorseRaceFlow::Go.
    virtual void PlaySound(int sound, bool loop, bool cue) = 0;
    virtual bool IsSoundPlaying(int sound) const = 0;
    virtual void StopSound(int sound) = 0;
};

class HorseRaceFlow {
public:
    // The announcer, when there is one, calls the race; its start line's
    // hook must call Go.
    HorseRaceFlow(HorseRacingState& state, HorseRaceFlowHooks& hooks, HorseAnnouncer* announcer = nullptr)
        : state_(state), hooks_(hooks), announcer_(announcer), stepper_(state) {}

    // The race card's button: books the card, charges it once and decides
    // the race.
    RaceCardResult SubmitCard(int bankDollars);
    // State 2: the horses go to the gate and the race is called; without
    // the announcer the call sound plays and its end starts the race.
    void StartRace();
    // The start: the announcer's start line or the end of the call sound.
    void Go() { running_ = true; }
    bool Running() const { return running_; }
    // State 3, every pass once started: the race clock moves one tick;
    // raceOver once every horse has finished (state 4 next).
    HorseRaceTick RaceTick();
    // State 4: the race sounds stop; true when a photo is to be shown.
    bool EndRace();
    // State 5: the standings pay the sum of the payouts, once a race.
    int PayStandings();
    // State 6: new odds and an empty card.
    void NewRace();
    // The stakes of a booked card whose standings are not paid yet.
    int UnsettledStakes() const { return paid_ ? 0 : booked_; }
    // What the booked race pays when its standings are shown (0 once paid).
    int DecidedPayout() const { return paid_ ? 0 : decidedPayout_; }
    // Leaving before the standings: the race runs on unseen from where it
    // is to its result, which is paid; returns the payout.
    int FinishUnseen();
    // The booked card goes back to the bank unraced; returns the refund.
    int RefundCard();

    const HorseRaceStepper& Stepper() const { return stepper_; }
    int RingStage() const { return ringBel_; }

private:
    void KeepLooping(int sound);
    // The race's first draws: who surges, the gate.
    void SetUpRace();
    // The race unseen from where it stands until every place is given.
    static void RunToPlaces(HorseRaceStepper& stepper, const HorseRacingState& state, int now);
    // The booked race run through on copies: what its standings will pay.
    int RunThroughOnCopies() const;

    HorseRacingState& state_;
    HorseRaceFlowHooks& hooks_;
    HorseAnnouncer* announcer_;
    HorseRaceStepper stepper_;
    bool running_ = false;
    int ringBel_ = 0;
    bool paid_ = true;
    bool started_ = false;
    int booked_ = 0;
    int decidedPayout_ = 0;
    OSRandom raceRandom_{0};
    int raceNow_ = 0;
};
