// View-setup tables and active sounds: views built from data, and sounds
// started, stopped and paused from descriptions with fades over ticks.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/engine_support.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebSetup.h"
#include "engine/text/zebText.h"
#include "engine/core/zebView.h"
#include "platform/base/OSRandom.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceServices.h"
#include "platform/pixels/TexBuilder.h"
#include "platform/sound/VSoundManager.h"
#include "platform/test_ogg_fixture.h"
#include "platform/test_sound_support.h"
#include "support/temp_dir.h"

namespace {

constexpr int kSprite = 500;  // three loops of one cel each

// A table laid out as data: records of nine words, the end record last.
std::vector<zebViewSetup> Table(std::vector<zebViewSetup> records) {
    // The end record has a proper size but 0 in its second word, which is what stops the walk.
    records.push_back({static_cast<int32_t>(sizeof(zebViewSetup)), 0, 0, 0, 0, 0, 0, 0, 0});
    return records;
}

// The second word is 1 to mark a record that is present; the 0 before the priority is the same for
// all records made here.
zebViewSetup Record(int id, int loop, int priority, int x, int y) {
    return {static_cast<int32_t>(sizeof(zebViewSetup)), 1, id, kSprite, loop, 0, priority, x, y};
}

}  // namespace

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)kNullAudioDriverChosen;
        ASSERT_NE(h_.app.mainResourceManager, nullptr);  // the harness's application made it
        TEX tex;
        // Sixteen pixels fill one 4 x 4 cel, and the same cel is used for every loop.
        std::vector<RGBA> pixels(16, RGBA{200, 10, 10, 255});
        for (int loop = 0; loop < 3; ++loop) {
            // AddLoop is skipped for the first cel, so that three cels give exactly three loops.
            if (loop > 0) tex.AddLoop();
            tex.AddCel(pixels.data(), 4, 4, 4, false);
        }
        std::vector<uint8_t> bytes = tex.Write();
        // The file is named after the sprite number, so the resource manager can find it once
        // "res" is added as a dynamic path.
        WriteTestFile("res/" + std::to_string(kSprite) + ".TEX", std::string(bytes.begin(), bytes.end()));
        ResourceManager::AddDynamicResourcePath("res");
    }

    void TearDown() override {
        // The list of active sounds is global and its entries name channels of the sound manager,
        // so it is emptied before the manager goes. Entries left behind would show up in the next
        // test.
        gActiveSounds.clear();
        delete h_.app.soundManager;
        // Cleared so that the application, which is destroyed after this, does not keep a pointer
        // to the deleted manager.
        h_.app.soundManager = nullptr;
        ResourceManager::DeleteDynamicResourcePaths();
    }

    std::vector<zebView*> Views() {
        std::vector<zebView*> views;
        zebList& list = h_.MainPlane()->views;
        for (int i = 0; i < list.Size(); ++i) views.push_back(static_cast<zebView*>(list.At(i)));
        return views;
    }

    size_t CountInLog(const std::string& text) const {
        // Counts lines, not occurrences: a line holding the text twice adds one.
        size_t n = 0;
        for (const std::string& line : h_.debugLog) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    // Declared before the harness, so it is constructed first and destroyed last.
    TempDir dir_;
    EngineHarness h_;
};

TEST_F(SetupTest, TablesBuildViewsInOrder) {
    h_.EnterRoom();
    auto table = Table({Record(11, 2, 5, 10, 20), Record(12, 1, 6, 30, 40), Record(0, 0, 7, 50, 60)});
    createViewsInPlane(table.data(), h_.MainPlane());
    std::vector<zebView*> views = Views();
    ASSERT_EQ(views.size(), 3u);
    // Looking views up by their distinct priorities keeps the checks independent of the order in
    // which the plane stores them.
    std::map<int, zebView*> byPriority;
    for (zebView* v : views) byPriority[v->GetPri()] = v;
    EXPECT_EQ(byPriority[5]->GetID(), 11);
    EXPECT_EQ(byPriority[5]->GetLoop(), 2);
    EXPECT_EQ(byPriority[5]->GetX(), 10);
    EXPECT_EQ(byPriority[5]->GetY(), 20);
    EXPECT_EQ(byPriority[6]->GetLoop(), 1);
    EXPECT_EQ(byPriority[7]->GetID(), 0);
    EXPECT_EQ(byPriority[7]->GetAlpha(), 255);
    EXPECT_TRUE(byPriority[7]->IsNotHidden());
    EXPECT_EQ(h_.MainPlane()->GetView(12), byPriority[6]);

    // Taken out again by ID and by feature.
    destroyViewInPlane(11, h_.MainPlane());
    destroyViewInPlane(byPriority[6], h_.MainPlane());
    // A null feature and an ID that no view has are both ignored: three views less the two real
    // removals leave one.
    destroyViewInPlane(nullptr, h_.MainPlane());
    destroyViewInPlane(99, h_.MainPlane());
    EXPECT_EQ(Views().size(), 1u);
    EXPECT_EQ(h_.MainPlane()->GetView(11), nullptr);
}

TEST_F(SetupTest, EndRecordsDuplicatesAndBadSizes) {
    h_.EnterRoom();
    auto empty = Table({});
    createViewsInPlane(empty.data(), h_.MainPlane());
    EXPECT_TRUE(Views().empty());

    // A duplicate ID is reported and built all the same.
    auto duplicate = Table({Record(21, 0, 5, 0, 0), Record(21, 0, 6, 0, 0)});
    createViewsInPlane(duplicate.data(), h_.MainPlane());
    EXPECT_EQ(Views().size(), 2u);
    // The report is recognised by the text of the failed condition, so the wording of that
    // assertion matters here.
    EXPECT_EQ(CountInLog("inList->mID == 0 || inPlane->GetView(inList->mID) == NULL"), 1u);

    // A record whose size would not move the walk on is refused, not looped over.
    auto stuck = Table({Record(31, 0, 5, 0, 0), Record(32, 0, 5, 0, 0)});
    // The first record is still built before the walk meets the zero size and stops. With the two
    // views already in the plane that makes three.
    stuck[1].size = 0;
    createViewsInPlane(stuck.data(), h_.MainPlane());
    EXPECT_EQ(Views().size(), 3u);
    EXPECT_EQ(CountInLog("inList->size >= sizeof(zebViewSetup)"), 1u);

    // Records with extra data after them are stepped over by their size.
    std::vector<int32_t> padded = {48, 1, 41, kSprite, 0, 0, 5, 1, 2, 777, 777, 777,
                                   36, 1, 42, kSprite, 0, 0, 5, 3, 4, 36, 0};
    // A size of 48 bytes is twelve words, so the step from view 41 passes the three 777s and lands
    // on view 42. From there 36 bytes lead to the end record, which has only two words here: the
    // walk must not read beyond them.
    createViewsInPlane(reinterpret_cast<const zebViewSetup*>(padded.data()), h_.MainPlane());
    ASSERT_NE(h_.MainPlane()->GetView(42), nullptr);
    EXPECT_EQ(h_.MainPlane()->GetView(42)->GetX(), 3);
}

TEST_F(SetupTest, ARecordBuildsTheGivenViewOrANewOne) {
    h_.EnterRoom();
    // The caller may pass an object of a derived class; the record then fills in that very object
    // instead of making a plain view.
    auto* prop = new zebProp;
    createViewInPlane(Record(51, 1, 5, 7, 8), h_.MainPlane(), prop);
    EXPECT_EQ(h_.MainPlane()->GetView(51), prop);
    EXPECT_EQ(prop->GetLoop(), 1);
    auto* text = new zebText;  // not a view: left alone, a new view is made
    createViewInPlane(Record(52, 0, 5, 7, 8), h_.MainPlane(), text);
    zebView* made = h_.MainPlane()->GetView(52);
    ASSERT_NE(made, nullptr);
    // Both pointers are converted to the shared base class, so that their addresses can be
    // compared.
    EXPECT_NE(static_cast<zebFeature*>(made), static_cast<zebFeature*>(text));
    zebViewSetup absent = Record(53, 0, 5, 0, 0);
    // Without the present mark a single record builds nothing, just as it ends a table.
    absent.present = 0;
    createViewInPlane(absent, h_.MainPlane(), nullptr);
    EXPECT_EQ(h_.MainPlane()->GetView(53), nullptr);
}

// ---- Active sounds ---------------------------------------------------------

class ActiveSoundTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        // Sound 1 lasts two seconds and sound 2 only 0.05, so tests can choose between one that
        // keeps playing and one that ends quickly.
        Add(1, oggfixture::SineSeconds(22050, 1, 2.0));
        Add(2, oggfixture::SineSeconds(22050, 1, 0.05));
        for (int n : {3234000, 3234001, 3234002}) Add(n, oggfixture::SineSeconds(22050, 1, 0.05));
        h_.app.soundManager = new VSoundManager;
        sm_ = h_.app.soundManager;
        ASSERT_EQ(sysInfo.soundDisabled, 0);
        // Game time starts at 500, well away from 0, because the tests take a fadeStart of 0 to
        // mean that no fade is running.
        h_.DoitAt(tick_);
        ASSERT_EQ(h_.shell->GetTime(), tick_);
    }

    // Registers a sound under its number from bytes in memory, without a file. The tests start it
    // by number later, so it has to stay available after FreeResource.
    void Add(int number, const std::vector<unsigned char>& bytes) {
        ResourceManager* rm = h_.app.mainResourceManager;
        auto* r = new Resource(kResOGG, number, bytes.data(), static_cast<int>(bytes.size()), rm);
        rm->AddResource(r);
        rm->FreeResource(r);
    }

    // Passes of the engine, one tick apart (the sound manager's Doit runs the fades).
    void Tick(int passes = 1) {
        for (int i = 0; i < passes; ++i) h_.DoitAt(++tick_);
    }
    // The index is a position in gActiveSounds, not a channel, and it shifts when an earlier entry
    // is removed. The volume comes from the sound manager, so it shows what fades have really
    // applied.
    float Volume(int index = 0) { return sm_->GetSoundVolume(gActiveSounds[index].channel); }

    VSoundManager* sm_ = nullptr;
    int tick_ = 500;
};

TEST_F(ActiveSoundTest, FadeInReachesItsVolumeExactlyOnTime) {
    // The 30 is the fade-in in ticks and the 0 after it the fade-out; the volume to reach follows.
    SoundDescription d{1, nullptr, 5, 1, 30, 0, 1.0f, 0.5f};
    startSound(d);
    ASSERT_EQ(gActiveSounds.size(), 1);
    int channel = gActiveSounds[0].channel;
    ASSERT_NE(channel, -1);
    EXPECT_FLOAT_EQ(sm_->GetSoundVolume(channel), 0.0f);
    EXPECT_FLOAT_EQ(gActiveSounds[0].mFadeRate, 1.0f / 30.0f);
    for (int t = 1; t < 30; ++t) {
        Tick();
        // After t ticks the volume is t / 30, for example 0.5 at tick 15. The tolerance allows for
        // rounding that adds up over the steps.
        EXPECT_NEAR(Volume(), t / 30.0f, 1e-5) << "tick " << t;
        EXPECT_LT(Volume(), 1.0f) << "tick " << t;
    }
    Tick();
    // Compared without tolerance: the last step must land on the requested volume itself, not on a
    // sum of thirty rounded steps.
    EXPECT_EQ(Volume(), 1.0f);  // exactly
    EXPECT_EQ(gActiveSounds[0].fadeStart, 0);
    startSound(d);  // already playing: nothing
    EXPECT_EQ(gActiveSounds.size(), 1);
    EXPECT_EQ(gActiveSounds[0].channel, channel);
}

TEST_F(ActiveSoundTest, FadeOutStopsAndRemoves) {
    SoundDescription d{1, nullptr, 5, 1, 0, 30, 1.0f, 0.5f};
    startSound(d);
    // Kept in a local because the entry is gone once the fade ends, while the channel is still
    // checked afterwards.
    int channel = gActiveSounds[0].channel;
    EXPECT_FLOAT_EQ(Volume(), 1.0f);
    stopSound(d, false);
    int fadeStart = gActiveSounds[0].fadeStart;
    EXPECT_EQ(gActiveSounds[0].action, kStopAfterFade);
    for (int t = 1; t < 30; ++t) {
        Tick();
        ASSERT_EQ(gActiveSounds.size(), 1) << "tick " << t;
        EXPECT_NEAR(Volume(), 1.0f - t / 30.0f, 1e-5) << "tick " << t;
        // Restarting the fade here would move fadeStart and also upset the volumes expected at the
        // ticks that follow.
        if (t == 10) {
            stopSound(d, false);  // a second request changes nothing
            EXPECT_EQ(gActiveSounds[0].fadeStart, fadeStart);
        }
    }
    Tick();
    EXPECT_EQ(gActiveSounds.size(), 0);
    EXPECT_EQ(sm_->GetSoundVolume(channel), 0.0f);
    EXPECT_TRUE(sm_->IsSoundDone(channel));

    // Now during a fade: at once.
    startSound(d);
    stopSound(d, false);
    // One tick brings the sound partly down, so the immediate stop has to cut short a fade that is
    // under way.
    Tick();
    stopSound(d, true);
    EXPECT_EQ(gActiveSounds.size(), 0);
    // Too quiet to fade: at once.
    startSound(d);
    sm_->SetSoundVolume(gActiveSounds[0].channel, 0.005f);
    stopSound(d, false);
    EXPECT_EQ(gActiveSounds.size(), 0);
}

TEST_F(ActiveSoundTest, PauseAfterFadeKeepsTheEntryAndStartResumes) {
    SoundDescription d{1, nullptr, 5, 1, 0, 10, 0.8f, 0.5f};
    startSound(d);
    int channel = gActiveSounds[0].channel;
    pauseSound(d, false);
    // The fade-out takes 10 ticks from 0.8, or 0.08 a tick. Unlike a stop, it ends with the
    // channel paused and the entry kept, so that a later start can resume it.
    Tick(10);
    ASSERT_EQ(gActiveSounds.size(), 1);
    EXPECT_EQ(sm_->IsSoundPaused(channel), 1);
    EXPECT_EQ(Volume(), 0.0f);
    pauseSound(d, false);  // already paused: no new fade
    EXPECT_EQ(gActiveSounds[0].fadeStart, 0);
    startSound(d);
    EXPECT_EQ(sm_->IsSoundPaused(channel), 0);
    EXPECT_TRUE(sm_->IsSoundPlayingByIndex(channel));
    // This description has no fade-in, so the volume is back at 0.8 without a tick.
    EXPECT_FLOAT_EQ(Volume(), 0.8f);
    pauseSound(d, true);
    EXPECT_EQ(sm_->IsSoundPaused(channel), 1);

    // With a fade-in the resume starts again from silence.
    SoundDescription fading{1, nullptr, 5, 1, 20, 0, 1.0f, 0.5f};
    startSound(fading);
    // The new description names the same sound but has other fades, so it gets an entry of its own
    // behind the first, which is still paused.
    int other = gActiveSounds[1].channel;
    pauseSound(fading, false);  // no fade-out: at once
    EXPECT_EQ(sm_->IsSoundPaused(other), 1);
    startSound(fading);
    EXPECT_EQ(Volume(1), 0.0f);
    Tick(20);
    EXPECT_EQ(Volume(1), 1.0f);
}

TEST_F(ActiveSoundTest, EndedSoundsAreForgottenLoopingOnesStay) {
    SoundDescription once{2, nullptr, 5, 0, 0, 0, 1.0f, 0.5f};
    // Differs from the first description in the loop field alone, which is enough for a separate
    // entry.
    SoundDescription looping{2, nullptr, 5, 1, 0, 0, 1.0f, 0.5f};
    startSound(once);
    startSound(looping);
    ASSERT_EQ(gActiveSounds.size(), 2);
    int channel = gActiveSounds[0].channel;
    // Playback runs in real time and not in game ticks, hence the wait on the clock instead of
    // more passes.
    ASSERT_TRUE(SoundTest::WaitFor(2000, [&] { return sm_->IsSoundDone(channel); }));
    // Twice the length of the sound, so the looping one would also have ended by now if it did not
    // repeat.
    SoundTest::Sleep(100);
    // An ended sound keeps its entry until a pass of the engine removes it.
    Tick();
    ASSERT_EQ(gActiveSounds.size(), 1);
    EXPECT_EQ(gActiveSounds[0].description.loop, 1);

    // A start of an ended sound replaces it with a new entry at the end.
    startSound(once);
    channel = gActiveSounds[1].channel;
    ASSERT_TRUE(SoundTest::WaitFor(2000, [&] { return sm_->IsSoundDone(channel); }));
    // No pass has run since the sound ended, so its old entry is still listed. The start must
    // replace it, leaving two entries and not three.
    startSound(once);
    EXPECT_EQ(gActiveSounds.size(), 2);
    EXPECT_TRUE(gActiveSounds[1] == once);
    stopSound(looping, true);
    stopSound(once, true);
    EXPECT_EQ(gActiveSounds.size(), 0);
}

TEST_F(ActiveSoundTest, AlternativesPickUniformly) {
    // Lists of alternatives end with a 0; a description whose own number is 0 picks from its list.
    const int32_t three[] = {3234000, 3234001, 3234002, 0};
    SoundDescription d{0, three, 5, 0, 0, 0, 1.0f, 0.5f};
    // A fixed seed makes the picks the same on every run.
    h_.app.randomGenerator = new OSRandom(7);
    std::map<int, int> played;
    for (int i = 0; i < 300; ++i) {
        startSound(d);
        ASSERT_EQ(gActiveSounds.size(), 1);
        ASSERT_NE(gActiveSounds[0].channel, -1);
        ++played[sm_->GetChannel(gActiveSounds[0].channel).resource->GetNumber()];
        // Stopping at once makes the next start a fresh pick; a sound still playing would be left
        // as it is.
        stopSound(d, true);
    }
    ASSERT_EQ(played.size(), 3u);
    // An even choice gives about 100 of 300 to each sound, so a floor of 60 leaves room for
    // chance.
    for (auto [number, count] : played) EXPECT_GT(count, 60) << number;

    // An empty list plays nothing; its entry waits without a channel.
    const int32_t none[] = {0};
    SoundDescription silent{0, none, 5, 0, 0, 0, 1.0f, 0.5f};
    startSound(silent);
    ASSERT_EQ(gActiveSounds.size(), 1);
    EXPECT_EQ(gActiveSounds[0].channel, -1);
    // An entry without a channel has no sound that could end, so the pass leaves it in place.
    Tick();
    EXPECT_EQ(gActiveSounds.size(), 1);
    startSound(silent);  // replaces it
    EXPECT_EQ(gActiveSounds.size(), 1);
    stopSound(silent, false);
    EXPECT_EQ(gActiveSounds.size(), 0);

    // Neither a number nor alternatives: no sound at all.
    SoundDescription nothing{0, nullptr, 5, 0, 0, 0, 1.0f, 0.5f};
    startSound(nothing);
    EXPECT_EQ(gActiveSounds.size(), 0);
}

TEST_F(ActiveSoundTest, SoundsThatCannotPlayLeaveNoEntry) {
    // No resource has this number. Unlike an empty list, a failed start leaves nothing behind.
    SoundDescription missing{404, nullptr, 5, 0, 0, 0, 1.0f, 0.5f};
    startSound(missing);
    EXPECT_EQ(gActiveSounds.size(), 0);
    // A slow fade is reported and runs all the same.
    SoundDescription slow{1, nullptr, 5, 1, 200, 0, 1.0f, 0.5f};
    startSound(slow);
    EXPECT_EQ(CountInLog("fabs(it->mFadeRate) >= 0.01"), 1u);
    Tick(100);
    EXPECT_NEAR(Volume(), 0.5f, 1e-4);
    stopSound(slow, true);
}

TEST_F(ActiveSoundTest, MatchingComparesEveryField) {
    const int32_t list[] = {3, 4, 0};
    const int32_t same[] = {3, 4, 0};
    const int32_t longer[] = {3, 4, 5, 0};
    SoundDescription d{0, list, 5, 1, 2, 3, 0.5f, 0.25f};
    ActiveSound entry(d);
    // The entry keeps its own copy of the list, without the closing 0, and drops the caller's
    // pointer.
    EXPECT_EQ(entry.description.alternatives, nullptr);
    EXPECT_EQ(entry.alternatives.size(), 2);
    EXPECT_EQ(entry.channel, -1);
    SoundDescription copy = d;
    copy.alternatives = same;
    // The lists are different arrays with equal contents, so matching must compare the numbers and
    // not the addresses.
    EXPECT_TRUE(entry == copy);
    copy.alternatives = longer;
    EXPECT_FALSE(entry == copy);
    copy.alternatives = nullptr;
    EXPECT_FALSE(entry == copy);
    // Restores the original list, so the pan is the only difference left.
    copy = d;
    copy.pan = 0.5f;
    EXPECT_FALSE(entry == copy);
    // A copied entry must carry its list along, or it would no longer match the description.
    ActiveSound copied(entry);
    EXPECT_TRUE(copied == d);
}
