// The casino dealer: the table of recorded lines, the gate that decides
// whether a line is heard, the variant drawn, and the waiting script that
// always goes on: when the line ends, when a click cuts it short, or after
// its ticks when nothing is heard (no recording, sound off, voice off).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "casino/table/CasinoDealer.h"
#include "casino/table/DealerLines.h"
#include "casino_room_support.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "platform/app/Application.h"
#include "platform/base/OSRandom.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceType.h"
#include "shell/GameSettings.h"

namespace {

// No audio hardware: OpenAL Soft's null device (ctest sets the same).
const bool kDealerTestNullAudio = (setenv("ALSOFT_DRIVERS", "null", 0), true);

// A line of the pack's test characters, long enough to be still playing a
// few ticks after it starts.
constexpr int kPackSpeechLine = 19100100;

// A script that counts its cues; the test runs it once per tick.
class DealerLineWaiter : public zebScript {
public:
    void HandleStateChange() override { ++cues; }
    int cues = 0;
};

// A table whose dealer-voice option the test sets.
class DealerVoiceTable : public TestCasinoTable {
public:
    bool IsDealerVoiceOn() override { return voiceOn; }
    bool voiceOn = true;
};

}  // namespace

class CasinoDealerTest : public CasinoRoomFixture {
protected:
    CasinoDealerTest() {
        (void)kDealerTestNullAudio;
        voiceTable = &MakeTable<DealerVoiceTable>();
        table->Init();
        SetAttitude(10);
        // Made after the room change, which deletes features never placed;
        // the table's plane owns it from here.
        dealer = new CasinoDealer;
        dealer->SetPlane(Shell().GetMainPlane());
        dealer->Init();
    }

    void SetAttitude(int a) { Shell().GetHost()->GetCommonSettings().attitude = static_cast<int8_t>(a); }
    void SetSoundEffects(bool on) { Shell().GetHost()->GetCommonSettings().soundEffects = on ? 1 : 0; }
    int Now() { return ZEBshell->GetTime(); }

    // Runs `ticks` ticks, letting the waiter go on when its time comes.
    void Run(DealerLineWaiter& waiter, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            h.RunTicks(1);
            waiter.Doit();
        }
    }

    DealerVoiceTable* voiceTable = nullptr;
    CasinoDealer* dealer = nullptr;
};

TEST(CasinoDealerLines, TheTableHoldsItsRowsInOrder) {
    ASSERT_EQ(dealerLineCounts.size(), 216u);
    struct Row {
        int index;
        int base;
        int count;
    };
    const Row rows[] = {
        {0, 52000, 1},    {26, 52026, 1},   {27, 52050, 6},   {28, 52075, 16},  {29, 52101, 5},
        {33, 52200, 5},   {38, 52325, 15},  {39, 50000, 2},   {74, 50070, 2},   {75, 50072, 1},
        {76, 50073, 1},   {77, 50100, 10},  {78, 50125, 10},  {79, 53000, 25},  {82, 53075, 2},
        {93, 53350, 4},   {122, 54075, 4},  {123, 54100, 2},  {128, 54225, 2},  {141, 54550, 10},
        {142, 150000, 3}, {153, 150033, 3}, {154, 150036, 4}, {159, 150056, 5}, {163, 150076, 3},
        {167, 150094, 1}, {172, 150099, 5}, {173, 160000, 3}, {203, 160099, 5}, {204, 170000, 6},
        {206, 170011, 2}, {208, 170015, 3}, {213, 170030, 3}, {214, 170033, 2}, {215, 170035, 3},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(dealerLineCounts[r.index].base, r.base) << r.index;
        EXPECT_EQ(dealerLineCounts[r.index].count, r.count) << r.index;
    }
    // Every base once, every count at least one.
    std::set<int> bases;
    for (const DealerLineRow& row : dealerLineCounts) {
        EXPECT_TRUE(bases.insert(row.base).second) << row.base;
        EXPECT_GE(row.count, 1) << row.base;
    }

    CasinoDealer dealer;
    const int counts[][2] = {{52075, 16}, {52076, 0}, {53350, 4}, {54075, 4}, {54100, 2},
                             {150099, 5}, {160098, 1}, {170013, 2}, {170014, 0}, {0, 0}};
    for (const auto& c : counts) {
        EXPECT_EQ(dealer.GetLineCount(c[0]), c[1]) << c[0];
        EXPECT_EQ(dealer.FoundLine(c[0]), c[1] > 0) << c[0];
    }
}

TEST_F(CasinoDealerTest, TheGateHearsTheVoiceOptionThenTheSayNextFlagThenTheAttitude) {
    struct Case {
        bool voiceOn;
        int flag;
        int attitude;
        bool says;
        int flagAfter;
    };
    const Case cases[] = {
        {false, 1, 10, false, 1},  // voice off wins, and the wish waits
        {false, 0, 10, false, 0},  //
        {true, 1, 0, true, 0},     // the flag is consumed
        {true, 0, 0, false, 0},    // attitude 0: silent
        {true, 0, 10, true, 0},    //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.voiceOn << " " << c.flag << " " << c.attitude);
        voiceTable->voiceOn = c.voiceOn;
        dealer->sayNextLine = c.flag;
        SetAttitude(c.attitude);
        EXPECT_EQ(dealer->ShouldSaySomething(), c.says);
        EXPECT_EQ(dealer->sayNextLine, c.flagAfter);
    }

    // Attitude 9 always speaks; in between, one draw of ten decides.
    voiceTable->voiceOn = true;
    SetAttitude(9);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(dealer->ShouldSaySomething());
    for (int attitude = 1; attitude <= 8; ++attitude) {
        SetAttitude(attitude);
        int spoken = 0;
        for (int seed = 1; seed <= 60; ++seed) {
            TheRandomGenerator().Seed(seed);
            const bool expected = random(10) <= attitude;
            TheRandomGenerator().Seed(seed);
            ASSERT_EQ(dealer->ShouldSaySomething(), expected) << attitude << " seed " << seed;
            spoken += expected;
        }
        EXPECT_GT(spoken, 0);
        EXPECT_LT(spoken, 60);
    }
}

TEST_F(CasinoDealerTest, ARandomLineIsOneOfItsRecordedVariants) {
    sysInfo.logSoundNumbers = 1;
    h.debugLog.clear();
    TheRandomGenerator().Seed(7);
    for (int i = 0; i < 400; ++i) dealer->SayRandomLine(52075, nullptr, 0);
    const std::vector<int> asked = AskedSounds();
    ASSERT_EQ(asked.size(), 400u);
    const std::set<int> seen(asked.begin(), asked.end());
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(*seen.begin(), 52075);
    EXPECT_EQ(*seen.rbegin(), 52090);

    // The variant is the draw; PlaySync is the same call.
    for (int seed : {3, 11, 29}) {
        TheRandomGenerator().Seed(seed);
        const int variant = random(16);
        TheRandomGenerator().Seed(seed);
        h.debugLog.clear();
        dealer->PlaySync(52075, nullptr, 0);
        EXPECT_EQ(AskedSounds(), std::vector<int>{52075 + variant});
    }
}

TEST_F(CasinoDealerTest, LinesThatAreNeverPlayedLetTheScriptGoOnAfterItsTicks) {
    sysInfo.logSoundNumbers = 1;
    struct Case {
        int base;
        int index;
        bool random;
        int asked;  // the sound asked for, 0 none
    };
    const Case cases[] = {
        {53000, 22, false, 0},      // never spoken
        {53000, 21, false, 53021},  // its neighbour is
        {52027, 0, false, 0},       // not in the table
        {99999, 0, true, 0},        // nor this, drawn from none
        {52050, 9, false, 52059},   // the index is not checked against the count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << "+" << c.index);
        h.debugLog.clear();
        DealerLineWaiter waiter;
        if (c.random)
            dealer->SayRandomLine(c.base, &waiter, 12);
        else
            dealer->SayLine(c.base, c.index, &waiter, 12);
        EXPECT_EQ(AskedSounds(), c.asked ? std::vector<int>{c.asked} : std::vector<int>{});
        EXPECT_EQ(dealer->voice, nullptr);
        // No recording plays either way: the game keeps its pace.
        EXPECT_TRUE(waiter.IsArmed());
        EXPECT_EQ(waiter.GetCueTick(), Now() + 12);
    }

    // The waiting script runs at its tick, not before.
    DealerLineWaiter waiter;
    dealer->SayLine(53000, 22, &waiter, 12);
    Run(waiter, 11);
    EXPECT_EQ(waiter.cues, 0);
    Run(waiter, 1);
    EXPECT_EQ(waiter.cues, 1);
}

bool PackHasRecording(int sound) {
    ResourceManager* rm = DefaultResourceManager();
    Resource* r = rm ? rm->LoadResource(kResOGG, sound, true) : nullptr;
    if (r) rm->FreeResource(r);
    return r != nullptr;
}

TEST_F(CasinoDealerTest, EveryLineCuesAfterItsTicksWhenNothingIsHeard) {
    struct Case {
        const char* why;
        bool voiceOn;
        int attitude;
        bool effects;
        bool noDevice;
        // The stud tables' calls (170000 to 170032) are recorded in the
        // pack: a case of lines without a recording takes the other rows.
        bool unrecordedOnly = false;
    };
    const Case cases[] = {
        {"sound effects off", true, 10, false, false},
        {"no sound device", true, 10, true, true},
        {"no recordings in the pack", true, 10, true, false, true},
        {"dealer voice off", false, 10, true, false},
        {"attitude 0", true, 0, true, false},
    };
    const int soundDisabled = sysInfo.soundDisabled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        voiceTable->voiceOn = c.voiceOn;
        SetAttitude(c.attitude);
        SetSoundEffects(c.effects);
        sysInfo.soundDisabled = c.noDevice ? 1 : soundDisabled;
        for (const DealerLineRow& row : dealerLineCounts) {
            if (c.unrecordedOnly && row.base >= 170000 && row.base <= 170032) continue;
            for (int index : {0, row.count - 1}) {
                // The race caller's lines are recorded: a heard line cues at its end.
                if (!c.noDevice && c.effects && c.voiceOn && c.attitude > 0 && PackHasRecording(row.base + index))
                    continue;
                DealerLineWaiter waiter;
                const int ticks = 5 + index;
                dealer->SayLine(row.base, index, &waiter, ticks);
                ASSERT_TRUE(waiter.IsArmed()) << row.base + index;
                ASSERT_EQ(waiter.GetCueTick(), Now() + ticks) << row.base + index;
                ASSERT_FALSE(dealer->IsTalking());
            }
        }
    }
    sysInfo.soundDisabled = soundDisabled;
}

TEST_F(CasinoDealerTest, AHeardLineHoldsItsScriptUntilItEndsOrAClickCutsItShort) {
    if (sysInfo.soundDisabled || !pApp->soundManager) GTEST_SKIP() << "no OpenAL device";
    // Recordings for the variants of one line, taken from the pack's speech.
    ResourceManager* rm = pApp->mainResourceManager;
    Resource* speech = rm->LoadResource(kResOGG, kPackSpeechLine, true);
    ASSERT_NE(speech, nullptr);
    ASSERT_NE(speech->GetData(), nullptr);
    const std::vector<unsigned char> bytes(speech->GetData(), speech->GetData() + speech->GetSize());
    rm->FreeResource(speech);
    for (int line = 52075; line <= 52090; ++line) {
        auto* r = new Resource(kResOGG, line, bytes.data(), static_cast<int>(bytes.size()), rm);
        rm->AddResource(r);
        rm->FreeResource(r);
    }

    DealerLineWaiter waiter;
    dealer->SayLine(52075, 3, &waiter, 6);
    ASSERT_NE(dealer->voice, nullptr);
    EXPECT_EQ(dealer->voice->GetNumber(), 52078);
    EXPECT_TRUE(dealer->IsTalking());
    EXPECT_GT(waiter.GetCueTick(), Now() + 6);  // the line's length, not the ticks
    Run(waiter, 8);
    EXPECT_EQ(waiter.cues, 0);
    EXPECT_TRUE(dealer->IsTalking());

    // A mouse-down anywhere stops the voice and passes on unclaimed; the
    // script goes on at the next tick.
    zebEvent down;
    down.type = kEventMouseDown;
    down.modifiers = kModLeftButton;
    dealer->HandleEvent(down);
    EXPECT_FALSE(down.IsClaimed());
    EXPECT_FALSE(dealer->IsTalking());
    Run(waiter, 1);
    EXPECT_EQ(waiter.cues, 1);

    // Other events leave a line alone.
    DealerLineWaiter next;
    dealer->sayNextLine = 1;
    SetAttitude(0);
    dealer->SayRandomLine(52075, &next, 6);
    ASSERT_TRUE(dealer->IsTalking());
    for (int type : {kEventMouseUp, kEventMouseMove, kEventKeyPress}) {
        zebEvent other;
        other.type = type;
        dealer->HandleEvent(other);
        EXPECT_FALSE(other.IsClaimed());
    }
    EXPECT_TRUE(dealer->IsTalking());
    dealer->StopTalking();
    EXPECT_FALSE(dealer->IsTalking());
    Run(next, 1);
    EXPECT_EQ(next.cues, 1);
}
