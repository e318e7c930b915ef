#pragma once
// The stand-alone video slots' tests: seat 0 with a bank on the null
// casino seam, a host whose settings the test sets, and helpers that run a
// machine tick by tick.

#include <gtest/gtest.h>

#include <vector>

#include "casino/CasinoTestSupport.h"
#include "games/standaloneslots/RoadPizzaMachine.h"
#include "games/standaloneslots/ThreeWishesMachine.h"

class TestVideoSlotHost : public VideoSlotHost {
public:
    bool sound = false;
    bool animations = true;
    int outOfMoney = 0;
    bool SoundEffectsOn() override { return sound; }
    bool AnimationsOn() override { return animations; }
    void ShowOutOfMoneyDialog() override { ++outOfMoney; }
    std::vector<int> stopped;
    void StopSound(int sound) override { stopped.push_back(sound); }
};

class VideoSlotFixture : public CasinoFixture {
protected:
    TestCasinoPlayer& Bank(Money bank, int denomination = 3) {
        seam.machineValue = denomination;
        return Human(0, bank);
    }
    Money BankNow() { return players.at(0)->GetBank(); }
    template <class Machine>
    static int RunUntilWaiting(Machine& m, int limit = 100000) {
        int ticks = 0;
        while (!m.IsWaiting() && ticks < limit) {
            m.Tick();
            ++ticks;
        }
        return ticks;
    }
    template <class Machine>
    static void RunTicks(Machine& m, int n) {
        for (int i = 0; i < n; ++i) m.Tick();
    }
    // Bank, meter and bet in cents.
    template <class Machine>
    int64_t Holdings(const Machine& m) {
        return BankNow().Cents() + m.CreditsToMoney(m.Credits() + m.Bet()).Cents();
    }
    // The bank with what the record a kill leaves counts on the machine, in
    // cents: what leaving now must bring the bank to.
    template <class Machine>
    int64_t BankWithRecord(const Machine& m) {
        return BankNow().Cents() + m.CreditsToMoney(m.CreditsWithoutOutcome() + m.DecidedPay()).Cents();
    }

    TestVideoSlotHost host;
};
