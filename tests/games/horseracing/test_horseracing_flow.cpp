#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/zebGlue.h"
#include "games/horseracing/HorseRaceFlow.h"
#include "platform/base/OSRandom.h"

namespace {

struct FakeRaceRoom : HorseRaceFlowHooks, HorseAnnouncerHooks {
    bool announcer = false;
    long bank = 1000;
    std::vector<int> started, cueing, lines;
    std::set<int> playing;
    HorseRaceFlow* flow = nullptr;
    bool UseAnnouncer() const override { return announcer; }
    void AddToBankAndNet(int dollars) override { bank += dollars; }
    void PlaySound(int sound, bool loop, bool cue) override {
        started.push_back(sound);
        if (loop) playing.insert(sound);
        if (cue) cueing.push_back(sound);
    }
    void PlayLine(int sound, HorseVoiceSlot, bool, bool) override { lines.push_back(sound); }
    void StopLines() override {}
    void StartRace() override { flow->Go(); }
    bool IsSoundPlaying(int sound) const override { return playing.count(sound) != 0; }
    void StopSound(int sound) override { playing.erase(sound); }
};

// Runs state 3 until the finish; the loops are dropped now and then, as a
// sound device may, and must come back.
HorseRaceTick RunToFinish(HorseRaceFlow& flow, FakeRaceRoom& room, int& now, bool dropLoops) {
    HorseRaceTick tick;
    for (int i = 0; i < 20000 && !tick.raceOver; ++i) {
        if (dropLoops && now % 500 == 499) room.playing.clear();
        tick = flow.RaceTick(++now);
        if (flow.RingStage() == 0) {
            EXPECT_EQ(2u, room.playing.size()) << now;
        }
    }
    return tick;
}

TEST(HorseRaceFlowSounds, TheBellRingsOnlyWithoutTheAnnouncerAndLoopsRunToTheFinish) {
    for (bool withAnnouncer : {false, true}) {
        TheRandomGenerator().Seed(21);
        HorseRacingState state;
        FakeRaceRoom room;
        room.announcer = withAnnouncer;
        HorseAnnouncer announcer(room);
        HorseRaceFlow flow(state, room, &announcer);
        room.flow = &flow;
        state.NewCard();
        int now = 0;
        flow.StartRace(now);
        // The race waits for its call: the call sound's end, or the
        // announcer's start line after the call and the in-gate line.
        for (int i = 0; i < 14; ++i) EXPECT_FALSE(flow.RaceTick(++now).showPositions);
        EXPECT_EQ(0, state.Horse(0).steps + state.Horse(1).steps + state.Horse(2).steps);
        EXPECT_TRUE(room.started.empty() || !withAnnouncer);
        if (withAnnouncer) {
            EXPECT_TRUE(room.cueing.empty());
            EXPECT_TRUE(announcer.Talking());
            announcer.SoundEnded();  // the 15 ticks before the call
            announcer.SoundEnded();  // the call
            EXPECT_FALSE(flow.Running());
            announcer.SoundEnded();  // the in-gate line: the bell and the start
            EXPECT_EQ(kHorseCallSound, room.lines.at(0));
            EXPECT_EQ(kHorseBellSound, room.lines.at(2));
        } else {
            EXPECT_EQ(std::vector<int>{kHorseCallSound}, room.cueing);
            EXPECT_TRUE(room.lines.empty());
            room.started.clear();
            flow.Go();  // the call sound ended
        }
        ASSERT_TRUE(flow.Running());
        flow.RaceTick(++now);
        flow.RaceTick(++now);
        const std::vector<int> first = withAnnouncer ? std::vector<int>{kHorseRaceLoopA, kHorseRaceLoopB}
                                                 : std::vector<int>{kHorseBellSound, kHorseRaceLoopA, kHorseRaceLoopB};
        EXPECT_EQ(first, room.started) << withAnnouncer;
        ASSERT_TRUE(RunToFinish(flow, room, now, true).raceOver);
        EXPECT_EQ(2u, room.playing.size());
        int bells = 0;
        for (int s : room.started) bells += s == kHorseBellSound;
        EXPECT_EQ(withAnnouncer ? 0 : 1, bells);
        EXPECT_GT(room.started.size(), first.size());  // the dropped loops came back
        EXPECT_EQ(state.photoFinish != 0, flow.EndRace());
        EXPECT_TRUE(room.playing.empty());
    }
}

TEST(HorseRaceFlowMoney, StakesLeaveOnceAndPayoutsComeInOnce) {
    TheRandomGenerator().Seed(5);
    HorseRacingState state;
    FakeRaceRoom room;
    HorseRaceFlow flow(state, room);
    state.NewCard();
    for (int h = 0; h < kHorseCount; ++h) {
        state.SetStakeText(h, "10");
        state.SetBetType(h, kHorseBetShow);
    }
    ASSERT_EQ(RaceCardVerdict::Accepted, flow.SubmitCard(static_cast<int>(room.bank)).verdict);
    EXPECT_EQ(950, room.bank);
    EXPECT_EQ(RaceCardVerdict::NoBets, flow.SubmitCard(static_cast<int>(room.bank)).verdict);
    EXPECT_EQ(950, room.bank);
    int now = 0;
    flow.StartRace(now);
    flow.Go();
    ASSERT_TRUE(RunToFinish(flow, room, now, false).raceOver);
    flow.EndRace();
    const int paid = flow.PayStandings();
    EXPECT_GT(paid, 0);  // three horses show
    EXPECT_EQ(950 + paid, room.bank);
    EXPECT_EQ(0, flow.PayStandings());  // the standings set up again pay nothing more
    EXPECT_EQ(950 + paid, room.bank);
}

TEST(HorseRaceFlowMoney, AThousandScriptedRacesKeepMoneyWhole) {
    TheRandomGenerator().Seed(77);
    OSRandom script(1234);  // the player's choices, apart from the race's draws
    HorseRacingState state;
    FakeRaceRoom room;
    room.bank = 100000;
    const long start = room.bank;
    long staked = 0, payouts = 0;
    HorseRaceFlow flow(state, room);
    state.NewCard();
    for (int race = 0; race < 1000; ++race) {
        for (int h = 0; h < kHorseCount; ++h) {
            const int stake = static_cast<int>(script.GetRandom(4u)) * 7;
            state.SetStakeText(h, stake ? std::to_string(stake) : "");
            state.SetBetType(h, static_cast<int>(script.GetRandom(3u)));
        }
        const RaceCardResult card = flow.SubmitCard(static_cast<int>(room.bank));
        if (card.verdict != RaceCardVerdict::Accepted) {
            ASSERT_EQ(RaceCardVerdict::NoBets, card.verdict);
            continue;
        }
        staked += card.total;
        int now = 0;
        flow.StartRace(now);
        flow.Go();
        HorseRaceTick tick;
        while (!tick.raceOver) {
            now = flow.Stepper().NextEventTick(now);
            tick = flow.RaceTick(now);
        }
        flow.EndRace();
        payouts += flow.PayStandings();
        flow.NewRace();
        ASSERT_EQ(start - staked + payouts, room.bank) << race;
    }
    EXPECT_GT(staked, 0);
    EXPECT_GT(payouts, 0);
}

}  // namespace
