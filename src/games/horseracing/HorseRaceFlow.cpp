#include "games/horseracing/HorseRaceFlow.h"

#include <cstdint>

#include "engine/core/zebGlue.h"

RaceCardResult HorseRaceFlow::SubmitCard(int bankDollars) {
    const RaceCardResult result = state_.RaceCardSubmitted(bankDollars);
    if (result.verdict == RaceCardVerdict::Accepted) {
        hooks_.AddToBankAndNet(-result.total);
        paid_ = false;
        started_ = false;
        booked_ = result.total;
        // One draw of the game's seeds the race's own: the race is decided.
        raceRandom_.Seed(random(INT32_MAX));
        decidedPayout_ = RunThroughOnCopies();
    }
    return result;
}

void HorseRaceFlow::SetUpRace() {
    RandomGeneratorScope drawFrom(raceRandom_);
    state_.SetupForRace();
    raceNow_ = 0;
    stepper_.Start(raceNow_);
    started_ = true;
}

void HorseRaceFlow::RunToPlaces(HorseRaceStepper& stepper, const HorseRacingState& state, int now) {
    // Every horse placed is the result; the photo screen's view (3) runs no
    // ticks, but by then every place is given.
    for (int guard = 0; state.finishCount < kHorseCount - 1 && guard < 1000000; ++guard) {
        now = stepper.NextEventTick(now);
        stepper.Tick(now);
    }
}

int HorseRaceFlow::RunThroughOnCopies() const {
    HorseRacingState race = state_;
    race.SetHooks(nullptr);
    HorseRaceStepper stepper(race);
    OSRandom draws = raceRandom_;
    RandomGeneratorScope drawFrom(draws);
    race.SetupForRace();
    stepper.Start(0);
    RunToPlaces(stepper, race, 0);
    return race.SumOfFinalPayouts();
}

void HorseRaceFlow::StartRace() {
    state_.surgeAnnounced = 0;
    SetUpRace();
    ringBel_ = 1;
    running_ = false;
    if (announcer_) {
        announcer_->Reset();
        announcer_->StartPreRace();
    }
    if (!hooks_.UseAnnouncer()) hooks_.PlaySound(kHorseCallSound, false, true);
}

void HorseRaceFlow::KeepLooping(int sound) {
    if (!hooks_.IsSoundPlaying(sound)) hooks_.PlaySound(sound, true, false);
}

HorseRaceTick HorseRaceFlow::RaceTick() {
    if (!running_) return HorseRaceTick{};
    HorseRaceTick tick;
    {
        // Only the horses draw from the race's generator; the sounds and
        // the announcer's calls below draw from the game's.
        RandomGeneratorScope drawFrom(raceRandom_);
        tick = stepper_.Tick(++raceNow_);
    }
    if (ringBel_ == 1) {
        ringBel_ = 2;
        if (!hooks_.UseAnnouncer()) hooks_.PlaySound(kHorseBellSound, false, false);
        hooks_.PlaySound(kHorseRaceLoopA, true, false);
    } else if (ringBel_ == 2) {
        hooks_.PlaySound(kHorseRaceLoopB, true, false);
        ringBel_ = 0;
    } else {
        KeepLooping(kHorseRaceLoopB);
        KeepLooping(kHorseRaceLoopA);
    }
    return tick;
}

bool HorseRaceFlow::EndRace() {
    running_ = false;
    hooks_.StopSound(kHorseRaceLoopB);
    hooks_.StopSound(kHorseRaceLoopA);
    return state_.photoFinish != 0;
}

int HorseRaceFlow::PayStandings() {
    if (paid_) return 0;
    paid_ = true;
    const int sum = state_.SumOfFinalPayouts();
    if (sum != 0) hooks_.AddToBankAndNet(sum);
    return sum;
}

void HorseRaceFlow::NewRace() { state_.NewCard(); }

int HorseRaceFlow::FinishUnseen() {
    if (paid_) return 0;
    running_ = false;
    if (!started_) SetUpRace();
    {
        RandomGeneratorScope drawFrom(raceRandom_);
        RunToPlaces(stepper_, state_, raceNow_);
    }
    return PayStandings();
}

int HorseRaceFlow::RefundCard() {
    if (paid_) return 0;
    paid_ = true;
    running_ = false;
    if (booked_ != 0) hooks_.AddToBankAndNet(booked_);
    return booked_;
}
