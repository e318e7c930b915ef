/*
 * Runs the race announcer against a recorder in place of real sound and checks which lines it
 * plays, in which slot, and what else it sets off. Time passes only when a test reports a sound as
 * ended, which brings the next line or closes the sequence. A call made during a running sequence
 * is dropped, so a test has to finish or silence one before starting the next. Lines and voice are
 * picked at random from a seeded generator, so most expectations ask the announcer for its pick,
 * and a test over many seeds holds the picks to fixed number ranges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/zebGlue.h"
#include "games/horseracing/HorseAnnouncer.h"
#include "platform/base/OSRandom.h"

namespace {

struct PlayedLine {
    int sound;
    HorseVoiceSlot slot;
    // True when the end of this sound moves the sequence on; the bell is played without it.
    bool cue;
    bool operator==(const PlayedLine& o) const { return sound == o.sound && slot == o.slot && cue == o.cue; }
};

// Records what plays; a test ends the cued sounds itself.
struct ScriptedHorseSounds : HorseAnnouncerHooks {
    bool use = true;
    std::vector<PlayedLine> played;
    int stops = 0, raceStarts = 0, excitingSet = 0;
    std::vector<bool> photoButton;
    bool UseAnnouncer() const override { return use; }
    // The compressed flag is not recorded, so no expectation here depends on it.
    void PlayLine(int sound, HorseVoiceSlot slot, bool cue, bool compressed) override {
        played.push_back({sound, slot, cue});
    }
    void StopLines() override { ++stops; }
    void StartRace() override { ++raceStarts; }
    void SetPhotoButtonEnabled(bool enabled) override { photoButton.push_back(enabled); }
    void SetExcitingRace() override { ++excitingSet; }
};

class HorseAnnouncerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeding comes before Reset so that the voice and lines picked there are the same on each
        // run.
        TheRandomGenerator().Seed(8);
        announcer.Reset();
    }
    // Ends every cued line until the sequence is over.
    void Finish() {
        // The longest sequence here has ten cued lines, so twenty ends are enough; the cap keeps a
        // sequence that never closes from hanging the test, and the caller's check of Talking then
        // fails.
        for (int i = 0; i < 20 && announcer.Talking(); ++i) announcer.SoundEnded();
    }
    int Line(int phrase) const { return announcer.ChosenLine(phrase); }
    int Name(int h) const { return announcer.GetHorseNameWav(h); }
    ScriptedHorseSounds sounds;
    // Declared after the recorder because it is built from it: members are constructed in order of
    // declaration.
    HorseAnnouncer announcer{sounds};
};

TEST_F(HorseAnnouncerTest, EachSequencePlaysItsLinesInItsSlots) {
    using S = HorseVoiceSlot;
    const int v = announcer.Voice() * kHorseVoiceOffset;
    struct Case {
        const char* name;
        void (*start)(HorseAnnouncer&);
        std::vector<PlayedLine> want;
    };
    // The expected sounds are read from the announcer before any sequence starts. They stay valid
    // through the loop because nothing there calls Reset. The results case spells out its name
    // sounds, since they come from a separate set counting down from 150098: horse 4 is 150094,
    // horse 0 is 150098, horse 2 is 150096.
    const std::vector<Case> cases = {
        {"positions", [](HorseAnnouncer& a) { a.CurrentPositions(2, 0, 4, 1, 3); },
         {{Name(2), S::A, true}, {Line(kHorseInFirst), S::B, true}, {Name(0), S::A, true},
          {Line(kHorseInFirst + 1), S::B, true}, {Name(4), S::A, true}, {Line(kHorseInFirst + 2), S::B, true},
          {Name(1), S::A, true}, {Line(kHorseInFirst + 3), S::B, true}, {Name(3), S::A, true},
          {Line(kHorseInFirst + 4), S::B, true}}},
        {"first straight", [](HorseAnnouncer& a) { a.FirstStraightaway(1, 2, 3); },
         {{Line(kHorseEarlyLead), S::A, true}, {Name(1), S::B, true}, {Name(2), S::A, true}, {Name(3), S::B, true}}},
        {"turn", [](HorseAnnouncer& a) { a.EnteringTurn(4, 3, 2); },
         {{Line(kHorseEnterTurn), S::A, true}, {Name(4), S::B, true}, {Name(3), S::A, true}, {Name(2), S::B, true}}},
        {"home", [](HorseAnnouncer& a) { a.HomeStretch(0, 1, 2); },
         {{Line(kHorseEnterHomeStretch), S::A, true}, {Name(0), S::B, true}, {Name(1), S::A, true},
          {Name(2), S::B, true}}},
        {"speeding", [](HorseAnnouncer& a) { a.SpeedingUp(3); },
         {{Name(3), S::A, true}, {Line(kHorseSpeedUp), S::B, true}}},
        {"results", [](HorseAnnouncer& a) { a.FinalResults(4, 0, 2); },
         {{150094 + v, S::A, true}, {Line(kHorseFinishFirst), S::B, true}, {150098 + v, S::A, true},
          {Line(kHorseFinishFirst + 1), S::B, true}, {150096 + v, S::A, true},
          {Line(kHorseFinishFirst + 2), S::B, true}}},
        {"exciting", [](HorseAnnouncer& a) { a.ExcitingRace(); }, {{Line(kHorseExciting), S::A, true}}},
    };
    for (const Case& c : cases) {
        // Cleared before the start, not after, because the first line plays inside the starting
        // call.
        sounds.played.clear();
        c.start(announcer);
        EXPECT_TRUE(announcer.Talking()) << c.name;
        Finish();
        EXPECT_FALSE(announcer.Talking()) << c.name;
        EXPECT_EQ(c.want, sounds.played) << c.name;
    }
    EXPECT_EQ(1, sounds.excitingSet);
}

TEST_F(HorseAnnouncerTest, PreRaceCallStartsTheRaceWithTheBell) {
    announcer.StartPreRace();
    // The call opens with a wait of 15 ticks and no sound; the first SoundEnded below stands for
    // the end of that wait.
    EXPECT_EQ(15, announcer.PendingTicks());
    EXPECT_TRUE(sounds.played.empty());
    announcer.SoundEnded();  // the delay
    ASSERT_EQ(1u, sounds.played.size());
    EXPECT_EQ((PlayedLine{kHorseCallSound, HorseVoiceSlot::None, true}), sounds.played[0]);
    announcer.SoundEnded();
    EXPECT_EQ((PlayedLine{Line(kHorseInGate), HorseVoiceSlot::A, true}), sounds.played[1]);
    EXPECT_EQ(0, sounds.raceStarts);
    announcer.SoundEnded();
    // One ended sound brings two entries, from two to four: the bell is not cued, so the next line
    // starts along with it instead of waiting for it.
    ASSERT_EQ(4u, sounds.played.size());
    EXPECT_EQ((PlayedLine{kHorseBellSound, HorseVoiceSlot::None, false}), sounds.played[2]);
    EXPECT_EQ((PlayedLine{Line(kHorseLeftGate), HorseVoiceSlot::B, true}), sounds.played[3]);
    EXPECT_EQ(1, sounds.raceStarts);
    announcer.SoundEnded();
    EXPECT_FALSE(announcer.Talking());
}

TEST_F(HorseAnnouncerTest, PhotoCallTurnsTheButtonOffWhileItPlays) {
    announcer.PhotoFinish();
    EXPECT_EQ(std::vector<bool>{false}, sounds.photoButton);
    EXPECT_EQ((PlayedLine{Line(kHorsePhotoFinish), HorseVoiceSlot::A, true}), sounds.played.at(0));
    announcer.SoundEnded();
    EXPECT_EQ((std::vector<bool>{false, true}), sounds.photoButton);
    EXPECT_FALSE(announcer.Talking());
}

TEST_F(HorseAnnouncerTest, ACallWhileTalkingIsDroppedButHeardAfterShutUp) {
    announcer.ExcitingRace();
    announcer.HomeStretch(0, 1, 2);
    // Still one line: the second call is neither played at once nor kept for later.
    EXPECT_EQ(1u, sounds.played.size());
    announcer.ShutUp();
    EXPECT_EQ(1, sounds.stops);
    EXPECT_FALSE(announcer.Talking());
    announcer.SoundEnded();  // the stopped line's end cues nothing
    EXPECT_EQ(1u, sounds.played.size());
    announcer.HomeStretch(0, 1, 2);
    EXPECT_EQ(2u, sounds.played.size());
    EXPECT_EQ(Line(kHorseEnterHomeStretch), sounds.played[1].sound);
}

TEST_F(HorseAnnouncerTest, SilentWithoutMusicOrOption) {
    sounds.use = false;
    announcer.StartPreRace();
    announcer.CurrentPositions(0, 1, 2, 3, 4);
    announcer.SpeedingUp(1);
    announcer.PhotoFinish();
    announcer.FinalResults(0, 1, 2);
    // Ending sounds here would bring out the lines of a sequence that had started quietly, such as
    // the pre-race call behind its delay.
    Finish();
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_FALSE(announcer.Talking());
}

TEST_F(HorseAnnouncerTest, ThePositionsBoardCallsByTheLeadersProgress) {
    // Horses by place, leader first: horse 3 leads, which is why the positions call further down
    // must open with its name.
    const int order[5] = {3, 1, 4, 0, 2};
    struct Case {
        int leader, second;
        bool excitingCalled;
        int firstLine;  // -1: no call
    };
    // Pairs on both sides of each limit. The early lead is called at 23 but not at 22, the home
    // stretch at 115 but not at 116. From 135 to 142 the exciting call needs the first two level
    // and not called before: 138 against 137 stays silent, as does 138 against 138 once it has
    // been called.
    const Case cases[] = {
        {22, 20, false, -1},
        {23, 20, false, Line(kHorseEarlyLead)},
        {60, 60, false, -1},
        {108, 100, false, Line(kHorseEnterHomeStretch)},
        {115, 115, false, Line(kHorseEnterHomeStretch)},
        {116, 116, false, -1},
        {135, 135, false, Line(kHorseExciting)},
        {142, 142, false, Line(kHorseExciting)},
        {138, 137, false, -1},
        {138, 138, true, -1},
        {143, 143, false, -1},
    };
    for (const Case& c : cases) {
        sounds.played.clear();
        announcer.CallPositions(order, c.leader, c.second, c.excitingCalled);
        if (c.firstLine < 0) {
            EXPECT_TRUE(sounds.played.empty()) << c.leader;
        } else {
            // Only the opening line has played by now; the rest of the sequence waits for Finish.
            ASSERT_EQ(1u, sounds.played.size()) << c.leader;
            EXPECT_EQ(c.firstLine, sounds.played[0].sound) << c.leader;
        }
        // Needed after every case, or the next call would be dropped as made while talking.
        Finish();
    }
    // At the turn: the turn line or every position, both seen over a few calls.
    bool sawTurn = false, sawPositions = false;
    for (int i = 0; i < 40; ++i) {
        sounds.played.clear();
        announcer.CallPositions(order, 50, 49, false);
        Finish();
        ASSERT_FALSE(sounds.played.empty());
        if (sounds.played[0].sound == Line(kHorseEnterTurn)) {
            sawTurn = true;
            // The turn call is one line and three names; the positions call is a name and a place
            // line for five horses, ten in all.
            EXPECT_EQ(4u, sounds.played.size());
        } else {
            sawPositions = true;
            EXPECT_EQ(Name(3), sounds.played[0].sound);
            EXPECT_EQ(10u, sounds.played.size());
        }
    }
    EXPECT_TRUE(sawTurn && sawPositions);
}

TEST(HorseAnnouncerLines, VoicesNamesAndVariantsStayInTheirTables) {
    bool sawVoice[2] = {false, false};
    // Enough seeds for both voices to turn up and for the random picks to vary.
    for (int seed = 1; seed <= 60; ++seed) {
        TheRandomGenerator().Seed(seed);
        ScriptedHorseSounds sounds;
        HorseAnnouncer a(sounds);
        a.Reset();
        const int v = a.Voice();
        ASSERT_TRUE(v == 0 || v == 1);
        sawVoice[v] = true;
        const int off = v * kHorseVoiceOffset;
        // Names step down by three from horse 0 to horse 4, and the second voice has the same
        // layout shifted by the offset.
        const int names[5] = {150012, 150009, 150006, 150003, 150000};
        for (int h = 0; h < 5; ++h) {
            EXPECT_EQ(names[h] + off, a.GetHorseNameWav(h));
            EXPECT_EQ(150098 - h + off, a.GetResultNameWav(h));
        }
        for (int i = kHorseInGate; i < kHorseChosenLines; ++i) {
            EXPECT_GE(a.ChosenLine(i), 150015 + off);
            EXPECT_LE(a.ChosenLine(i), 150103 + off);
            // The result names, 150094 to 150098, lie inside the range allowed above, so a picked
            // phrase must be kept out of them separately.
            EXPECT_FALSE(a.ChosenLine(i) >= 150094 + off && a.ChosenLine(i) <= 150098 + off);
        }
        EXPECT_GE(a.ChosenLine(kHorseInGate), 150015 + off);
        EXPECT_LE(a.ChosenLine(kHorseInGate), 150017 + off);
    }
    EXPECT_TRUE(sawVoice[0] && sawVoice[1]);
    ScriptedHorseSounds sounds;
    // Horses run from 0 to 4, so 5 is the first number out of range and gives 0.
    EXPECT_EQ(0, HorseAnnouncer(sounds).GetHorseNameWav(5));
}

TEST(HorseAnnouncerLines, SetupSoundsKeepsTenAtMostAndStopsAtMinusOne) {
    ScriptedHorseSounds sounds;
    HorseAnnouncer a(sounds);
    const int many[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    a.SetupSounds(many, 12);
    // Positions count from 1: the tenth of the twelve sounds is kept, and position 11 reads as 0.
    EXPECT_EQ(10, a.ListSound(10));
    EXPECT_EQ(0, a.ListSound(11));
    const int few[4] = {7, 8, -1, 9};
    a.SetupSounds(few, 4);
    EXPECT_EQ(8, a.ListSound(2));
    // The -1 ends the list, so the 9 after it is not taken, and the 3 that the longer list had at
    // this position is gone.
    EXPECT_EQ(0, a.ListSound(3));
}

}  // namespace
