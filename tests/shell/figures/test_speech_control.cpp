// Speech control over the pack's recorded lines: whether a figure speaks
// (speech setting, attitude against importance), which situation, who
// answers, which line, and that the waiting script always goes on.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cards/CharacterLines.h"
#include "cards/CharacterResources.h"
#include "cards/FaceFiles.h"
#include "cards/CounterpartSituations.h"
#include "engine/core/zebGlue.h"
#include "platform/app/Application.h"
#include "platform/base/OSRandom.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/sound/VSoundManager.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterAnimationCycle.h"
#include "shell/figures/CharacterPart.h"
#include "shell/figures/CharacterScript.h"
#include "shell/shell_harness.h"
#include "support/temp_dir.h"

namespace {

using namespace testproduct;

// Plays the script that asked for a line and waits to be cued. Counting the state changes lets a
// test tell a caller that was never cued from one that was cued twice.
struct SpeechWaiter : zebScript {
    void HandleStateChange() override { ++cues; }
    int cues = 0;
};

// The party table: the host and the tests' three characters, speech on,
// sound off (lines keep time by the millisecond clock).
struct SpeechTable {
    explicit SpeechTable(int attitude, int seed = 1) : h({kSkipIntro, seed}) {
        wasDisabled = sysInfo.soundDisabled;
        // The flag is global, so its old value is kept and the destructor puts it back. It is set
        // before the room is entered, so no line in the room is timed by a sound.
        sysInfo.soundDisabled = 1;
        SeatHuman(h, 0, "Ann");
        GameSettings& host = h.Shell().GetHost()->GetCommonSettings();
        host.speech = 1;
        host.attitude = attitude;
        h.EnterRoom(kPartyGame);
        // Seats that got no figure on entering the room are given one here, so every player in the
        // game has a figure that could speak.
        for (int seat = 0; seat < h.Shell().NumPlayersInGame(); ++seat) {
            Player* p = h.Shell().GetPlayer(seat);
            if (!p->GetCharacter()) p->InitCharacter(p->GetAIID(), nullptr, true, false, false);
        }
    }
    ~SpeechTable() { sysInfo.soundDisabled = wasDisabled; }

    Shell& S() { return h.Shell(); }
    int SeatOf(CIDEnum cid) {
        // Only computer seats are searched, and -1 means the character is not at the table. Figure
        // passes the result straight on, so it is meant for characters known to be seated.
        for (int seat = 0; seat < S().NumSeats(); ++seat)
            if (S().IsPlayerAI(seat) && S().GetPlayer(seat)->GetAIID() == cid) return seat;
        return -1;
    }
    Character& Figure(CIDEnum cid) { return *S().GetCharacter(SeatOf(cid)); }
    // Lines of (cid, situation) marked as said.
    int Said(CIDEnum cid, SituationNumber situation) {
        int n = 0;
        // The flags are summed over line numbers 0 to 9, so a line numbered 10 or higher would not
        // be counted.
        for (int line = 0; line < 10; ++line) n += S().GetCharacterLines().IsLineUsed(cid, situation, line);
        return n;
    }
    // Passes, stepping the waiter too.
    void Run(SpeechWaiter& waiter, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // The waiter belongs to no room or plane, so it has to be stepped by hand after each
            // tick. That is why the tests run a few more ticks once a line has ended: the cue has
            // to reach the waiter.
            h.RunTicks(1);
            waiter.Doit();
        }
    }
    void Quiet() {
        // Talking stops without cueing anyone, so a caller from an earlier round is not called.
        // Clearing the marks lets Said count from zero for the next request.
        S().StopAllTalkingNoCue();
        S().ClearAllUsedLineFlags();
    }

    ShellHarness h;
    int32_t wasDisabled = 0;
};

ChosenLineInfo SpeechRequest(int seat, SituationNumber situation, SituationNumber backup, double chance,
                       double importance) {
    ChosenLineInfo info;
    Shell::SetChosenLineInfo(info, seat, situation, backup, chance, importance);
    return info;
}

// A seed whose draws start with `draws` (each drawn with its limit; a
// value of -1 takes any).
int SpeechSeedFor(const std::vector<std::pair<int, int>>& draws) {
    // Seeds are tried in turn until one gives the wanted sequence. The draws must be listed in the
    // order and with the limits the code under test uses: {{256, -1}, {4, 0}} accepts any first
    // draw of 256 and asks for 0 from the following draw of 4. The search itself uses up draws, so
    // the caller has to seed the generator again with the result.
    for (int seed = 1; seed < 100000; ++seed) {
        TheRandomGenerator().Seed(seed);
        bool match = true;
        for (auto [limit, value] : draws) {
            const int drawn = random(limit);
            match = match && (value == -1 || drawn == value);
        }
        if (match) return seed;
    }
    ADD_FAILURE() << "no seed";
    return 1;
}

// The seeds whose first random(256) is 0 .. 255.
const std::vector<int>& SpeechSeedsByFirstDraw() {
    static std::vector<int> seeds = [] {
        // Entry n holds the lowest seed whose first random(256) is n. Zero marks an entry not yet
        // found, which is why the seeds start at 1. The table is built once, on first use, and the
        // search ends when all 256 values have turned up.
        std::vector<int> s(256, 0);
        int found = 0;
        for (int seed = 1; found < 256; ++seed) {
            TheRandomGenerator().Seed(seed);
            const int n = random(256);
            if (s[n] == 0) s[n] = seed, ++found;
        }
        return s;
    }();
    return seeds;
}

bool SpeechLogHas(const ShellHarness& h, const std::string& text) {
    for (const std::string& line : h.debugLog)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

constexpr ResourceType kSpeechTestCLC = MakeResourceType('C', 'L', 'C', ' ');
constexpr ResourceType kSpeechTestCDS = MakeResourceType('C', 'D', 'S', ' ');

void AddSpeechTestResource(ResourceType type, int number, const std::vector<uint8_t>& bytes) {
    ResourceManager* rm = pApp->mainResourceManager;
    auto* r = new Resource(type, number, bytes.data(), static_cast<int>(bytes.size()), rm);
    // FreeResource gives up this function's own hold on the resource. It stays in the manager,
    // where the speech code later finds it by type and number.
    rm->AddResource(r);
    rm->FreeResource(r);
}

}  // namespace

TEST(SpeechControl, APackLineIsSpokenAndItsCallerGoesOnWhenItEnds) {
    SpeechTable t(5);
    const int seat = t.SeatOf(VINCENT);
    ASSERT_GE(seat, 1);
    // Importance 1.0 speaks whatever the draw, and with NO_SITUATION as the backup only the asked
    // situation can be chosen, so this test does not depend on the seed.
    ChosenLineInfo info = SpeechRequest(seat, GENERIC_POSITIVE_HAPPY, NO_SITUATION, 0, 1.0);
    SpeechWaiter waiter;
    t.S().DoLipSyncComplete(&info, &waiter, 0, false);
    Character& vincent = t.Figure(VINCENT);
    EXPECT_TRUE(vincent.IsTalkingOrWaitingToTalk());
    // The line is marked as said when it is chosen, before the figure has finished or even begun
    // to speak it.
    EXPECT_EQ(t.Said(VINCENT, GENERIC_POSITIVE_HAPPY), 1);
    // The pack's lines last a second or more.
    t.Run(waiter, 40);
    EXPECT_TRUE(vincent.IsTalking());
    EXPECT_EQ(waiter.cues, 0);
    int ticks = 40;
    std::set<int> mouth;
    while (vincent.IsTalkingOrWaitingToTalk() && ticks < 1000) {
        // The head's cel is sampled once a tick while the line is being spoken. The limit of 1000
        // ticks turns a line that never ends into a failure instead of a hang.
        t.Run(waiter, 1), ++ticks;
        if (vincent.IsTalking()) mouth.insert(vincent.GetHead()->GetCel());
    }
    t.Run(waiter, 2);
    EXPECT_LT(ticks, 600);
    EXPECT_EQ(waiter.cues, 1);
    // The head showed the mouth cels of its view on the way.
    EXPECT_GE(mouth.size(), 3u);
    EXPECT_TRUE(mouth.count(0));
    EXPECT_GE(*mouth.rbegin(), 3);
    EXPECT_LE(*mouth.rbegin(), 7);
}

TEST(SpeechControl, QuittingWhileALineIsSaidLeavesItsGoneCallerAlone) {
    auto* t = new SpeechTable(5);
    const int seat = t->SeatOf(VINCENT);
    ASSERT_GE(seat, 1);
    ChosenLineInfo info = SpeechRequest(seat, GENERIC_POSITIVE_HAPPY, NO_SITUATION, 0, 1.0);
    // Both objects are on the heap so that the test can destroy the waiter while Vincent's line
    // still has it as the caller to cue.
    auto* waiter = new SpeechWaiter;
    t->S().DoLipSyncComplete(&info, waiter, 0, false);
    t->Run(*waiter, 10);
    ASSERT_TRUE(t->Figure(VINCENT).IsTalkingOrWaitingToTalk());
    // The caller goes first, as a room's script does when the program ends;
    // the seats' figures are freed after it without touching it.
    delete waiter;
    delete t;
}

TEST(SpeechControl, ALineIsHeardOnTheNullDevice) {
    // The last argument 0 keeps a driver already chosen in the environment, and the null device is
    // only the default.
    setenv("ALSOFT_DRIVERS", "null", 0);
    SpeechTable t(5);
    VSoundManager* original = pApp->soundManager;
    // Sound has to be enabled before the manager is built. The manager sets the flag again if it
    // finds no device, and the skip below relies on that. GTEST_SKIP returns from the test, so the
    // original manager is put back ahead of it.
    sysInfo.soundDisabled = 0;
    pApp->soundManager = new VSoundManager;
    if (sysInfo.soundDisabled) {
        delete pApp->soundManager;
        pApp->soundManager = original;
        GTEST_SKIP() << "no OpenAL device";
    }
    ChosenLineInfo info = SpeechRequest(t.SeatOf(XIMENA), GENERIC_NEGATIVE_SAD, NO_SITUATION, 0, 1.0);
    SpeechWaiter waiter;
    t.S().DoLipSyncComplete(&info, &waiter, 0, false);
    Character& ximena = t.Figure(XIMENA);
    t.Run(waiter, 3);
    EXPECT_TRUE(ximena.IsTalking());
    EXPECT_NE(ximena.speechSound, nullptr);
    int ticks = 0;
    while (ximena.IsTalkingOrWaitingToTalk() && ticks < 1000) t.Run(waiter, 1), ++ticks;
    t.Run(waiter, 2);
    EXPECT_LT(ticks, 1000);
    EXPECT_EQ(waiter.cues, 1);
    EXPECT_EQ(ximena.speechSound, nullptr);
    // By now the line has ended and speechSound is null, so the figure holds no sound of this
    // manager when it is deleted.
    delete pApp->soundManager;
    pApp->soundManager = original;
}

TEST(SpeechControl, TheAttitudeAndTheImportanceSetTheChanceOfSpeaking) {
    // A first draw n speaks when n / 256 is not above the chance that attitude and importance
    // give. Attitude 5 with importance 0.5 gives 0.5, and 128 / 256 just meets it, so the draws 0
    // to 128 speak, 129 of them. At chance 0 the draw 0 still speaks, which is why the lowest
    // count is 1 and not 0.
    struct Case {
        int attitude;
        double importance;
        int spokenDraws;  // of the 256 values of the first draw
        int highestSpoken;
    };
    const Case cases[] = {
        {5, 0.5, 129, 128}, {0, 0.5, 1, 0},     {10, 0.5, 256, 255}, {10, 0.75, 256, 255},
        {10, 0.25, 129, 128}, {0, 1.0, 256, 255}, {0, 0.125, 1, 0},  {5, 0.75, 193, 192},
    };
    SpeechTable t(0);
    const int seat = t.SeatOf(WALLACE);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attitude) + " / " + std::to_string(c.importance));
        // The attitude is read from the host's settings at each request, so one table serves all
        // the cases.
        t.S().GetHost()->GetCommonSettings().attitude = c.attitude;
        int spoken = 0;
        int highest = -1;
        for (int n = 0; n < 256; ++n) {
            t.Quiet();
            // Seeding right before the request makes n the first value the speech code draws, so
            // the loop goes through each possible draw exactly once.
            TheRandomGenerator().Seed(SpeechSeedsByFirstDraw()[n]);
            ChosenLineInfo info = SpeechRequest(seat, GENERIC_NEGATIVE_SAD, NO_SITUATION, 0, c.importance);
            SpeechWaiter waiter;
            t.S().DoLipSyncComplete(&info, &waiter, 7, false);
            if (t.Figure(WALLACE).IsTalkingOrWaitingToTalk()) {
                ++spoken;
                highest = n;
            }
        }
        // A count of one more than the highest spoken draw also shows that there are no gaps: 129
        // draws with 128 as the highest can only be 0 to 128.
        EXPECT_EQ(spoken, c.spokenDraws);
        EXPECT_EQ(highest, c.highestSpoken);
    }
}

TEST(SpeechControl, SpeechOffSaysNothingButLetsTheVoiceSampleThrough) {
    SpeechTable t(10);
    t.S().GetHost()->GetCommonSettings().speech = 0;
    const int seat = t.SeatOf(VINCENT);
    ChosenLineInfo info = SpeechRequest(seat, GENERIC_POSITIVE_HAPPY, NO_SITUATION, 0, 1.0);
    SpeechWaiter waiter;
    t.h.debugLog.clear();
    t.S().DoLipSyncComplete(&info, &waiter, 12, false);
    EXPECT_FALSE(t.Figure(VINCENT).IsTalkingOrWaitingToTalk());
    EXPECT_FALSE(SpeechLogHas(t.h, "situation:"));
    // A request that is not spoken still cues its caller, but only after the delay passed in, here
    // 12 ticks: none after 11, one by 14.
    t.Run(waiter, 11);
    EXPECT_EQ(waiter.cues, 0);
    t.Run(waiter, 3);
    EXPECT_EQ(waiter.cues, 1);

    // The voice sample goes on through the decision (Vincent has none, so
    // it ends at the line check).
    t.h.debugLog.clear();
    // GENERIC_CHOOSE_VOICE gets past the speech setting, which is still 0 here. The logged
    // situation shows that the request got further than the one before it.
    info = SpeechRequest(seat, GENERIC_CHOOSE_VOICE, NO_SITUATION, 0, 1.0);
    t.S().DoLipSyncComplete(&info, nullptr, 0, false);
    EXPECT_TRUE(SpeechLogHas(t.h, "     situation: GENERIC_CHOOSE_VOICE.\t"));
    EXPECT_TRUE(SpeechLogHas(t.h, "no line is available"));
}

TEST(SpeechControl, TheBackupIsTakenByChanceOrWhenTheSituationHasNoLines) {
    SpeechTable t(0);
    const int seat = t.SeatOf(VINCENT);
    struct Case {
        SituationNumber situation;
        double chance;
        int secondDraw;  // -1: none is drawn
        SituationNumber expected;
    };
    const Case cases[] = {
        {GENERIC_POSITIVE_HAPPY, 0.0, 0, GENERIC_NEGATIVE_SAD},    // m / 256 = 0 <= 0
        {GENERIC_POSITIVE_HAPPY, 0.0, 1, GENERIC_POSITIVE_HAPPY},
        {GENERIC_POSITIVE_HAPPY, 1.0, 255, GENERIC_NEGATIVE_SAD},
        {GENERIC_POSITIVE_HAPPY, 0.5, 128, GENERIC_NEGATIVE_SAD},
        {GENERIC_POSITIVE_HAPPY, 0.5, 129, GENERIC_POSITIVE_HAPPY},
        {GENERIC_I_LEAVE_TABLE, 0.0, -1, GENERIC_NEGATIVE_SAD},  // Vincent has no such line
        {NO_SITUATION, 0.0, -1, GENERIC_NEGATIVE_SAD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.situation) + " " + std::to_string(c.secondDraw));
        t.Quiet();
        // The first draw decides whether to speak and may be anything, since importance is 1.0.
        // The second decides on the backup: at chance 0.5 a draw of 128 gives 128 / 256 and takes
        // it, while 129 is just above and keeps the situation. The cases with -1 need no draw for
        // this, because the situation is absent or has no lines.
        if (c.secondDraw >= 0) TheRandomGenerator().Seed(SpeechSeedFor({{256, -1}, {256, c.secondDraw}}));
        ChosenLineInfo info = SpeechRequest(seat, c.situation, GENERIC_NEGATIVE_SAD, c.chance, 1.0);
        t.S().DoLipSyncComplete(&info, nullptr, 0, false);
        EXPECT_TRUE(t.Figure(VINCENT).IsTalkingOrWaitingToTalk());
        EXPECT_EQ(t.Said(VINCENT, c.expected), 1);
        // The two counts add up to one, so the situation not expected was not marked as well.
        EXPECT_EQ(t.Said(VINCENT, GENERIC_NEGATIVE_SAD) + t.Said(VINCENT, GENERIC_POSITIVE_HAPPY), 1);
    }
}

TEST(SpeechControl, ARequestWithoutSituationsOrSeatIsReportedAndItsCallerGoesOn) {
    SpeechTable t(10);
    for (int seat : {t.SeatOf(VINCENT), -1, 8, 99}) {
        SCOPED_TRACE(seat);
        ChosenLineInfo info = SpeechRequest(seat, NO_SITUATION, NO_SITUATION, 0, 1.0);
        // The bad seats get a proper situation, so that the seat number is the only thing wrong
        // with the request. Vincent's valid seat keeps both situations empty.
        if (seat == -1 || seat >= 8) info.situation = GENERIC_POSITIVE_HAPPY;
        SpeechWaiter waiter;
        t.h.debugLog.clear();
        t.S().DoLipSyncComplete(&info, &waiter, 5, true);
        EXPECT_TRUE(SpeechLogHas(t.h, "Assert: false\t"));
        // Even a rejected request keeps to its delay of 5 ticks: no cue after 4, one by 6.
        t.Run(waiter, 4);
        EXPECT_EQ(waiter.cues, 0);
        t.Run(waiter, 2);
        EXPECT_EQ(waiter.cues, 1);
        EXPECT_FALSE(t.S().IsAnyCharacterTalking());
    }
}

TEST(SpeechControl, TheCounterpartTableFollowsTheCharacterLists) {
    // Rows are characters and columns are kinds of remark. An entry is the situation another
    // character uses to answer that character, and -1 means there is none for that kind.
    EXPECT_EQ(aaiAI_CID_To_CTC[VINCENT][0], 100);
    EXPECT_EQ(aaiAI_CID_To_CTC[WALLACE][1], 1);
    EXPECT_EQ(aaiAI_CID_To_CTC[XIMENA][3], 302);
    EXPECT_EQ(aaiAI_CID_To_CTC[VINCENT][4], -1);
    EXPECT_EQ(aaiAI_CID_To_CTC[VINCENT][10], 6001);
    EXPECT_EQ(aaiAI_CID_To_CTC[XIMENA][11], 6006);
    // Character 13 is in lists A (10th), B, C (first) but not D.
    EXPECT_EQ(aaiAI_CID_To_CTC[NADINE][0], 110);
    EXPECT_EQ(aaiAI_CID_To_CTC[NADINE][6], 800);
    EXPECT_EQ(aaiAI_CID_To_CTC[NADINE][9], 5000);
    EXPECT_EQ(aaiAI_CID_To_CTC[NADINE][10], 6021);
    EXPECT_EQ(aaiAI_CID_To_CTC[NADINE][11], 6022);
    EXPECT_EQ(aaiAI_CID_To_CTC[BEATRIX][9], 5001);
    EXPECT_EQ(aaiAI_CID_To_CTC[DUNSTAN][9], 5002);
    // These ids have no entry in any column, so no remark of theirs can be answered.
    for (int cid : {0, 2, 5, 6, 8, 10, 12, 29, 30, 31, 32})
        for (int kind = 0; kind < kNumCounterpartKinds; ++kind) EXPECT_EQ(aaiAI_CID_To_CTC[cid][kind], -1) << cid;

    SpeechTable t(5);
    // The lookup takes the situation about to be spoken and its speaker: a happy remark by Vincent
    // is answered with 100, the first entry of his row.
    EXPECT_EQ(t.S().GetCTCCounterpartSituation(GENERIC_POSITIVE_HAPPY, VINCENT), 100);
    EXPECT_EQ(t.S().GetCTCCounterpartSituation(GENERIC_NEGATIVE_SAD, XIMENA), 2);
    EXPECT_EQ(t.S().GetCTCCounterpartSituation(GENERIC_USER_AI_I_HATE_MYSELF_DUMMY, WALLACE), 6004);
    EXPECT_EQ(t.S().GetCTCCounterpartSituation(GENERIC_I_WIN, VINCENT), -1);
    EXPECT_EQ(t.S().GetCTCCounterpartSituation(GENERIC_POSITIVE_HAPPY, HUMAN_VOICE_MALE_1), -1);
    // Situation 100 is itself an answer and has no counterpart, which keeps a reply from being
    // answered in turn.
    EXPECT_EQ(t.S().GetCTCCounterpartSituation(static_cast<SituationNumber>(100), WALLACE), -1);
}

TEST(SpeechControl, AnotherCharacterMayAnswerButARepliesIsNeverAnswered) {
    SpeechTable t(10);
    const int seat = t.SeatOf(VINCENT);
    int replies = 0;
    int own = 0;
    for (int n = 0; n < 24; ++n) {
        t.Quiet();
        // Fixed seeds, 1000 to 1023, make the mix of own lines and replies the same on each run.
        TheRandomGenerator().Seed(1000 + n);
        ChosenLineInfo info = SpeechRequest(seat, GENERIC_POSITIVE_HAPPY, NO_SITUATION, 0, 1.0);
        SpeechWaiter waiter;
        t.S().DoLipSyncComplete(&info, &waiter, 0, true);
        const bool vincent = t.Figure(VINCENT).IsTalkingOrWaitingToTalk();
        const bool wallace = t.Figure(WALLACE).IsTalkingOrWaitingToTalk();
        const bool ximena = t.Figure(XIMENA).IsTalkingOrWaitingToTalk();
        // Exactly one of the three may speak. A reply replaces the asked line rather than
        // following it.
        ASSERT_EQ(vincent + wallace + ximena, 1);
        if (vincent) {
            ++own;
            EXPECT_EQ(t.Said(VINCENT, GENERIC_POSITIVE_HAPPY), 1);
            continue;
        }
        ++replies;
        // The answer is about Vincent, by the one who answers.
        const CIDEnum replier = wallace ? WALLACE : XIMENA;
        // Situation 100 is the counterpart of Vincent's happy remark. The mark goes to the
        // replier, and Vincent's own line stays unused.
        EXPECT_EQ(t.Said(replier, static_cast<SituationNumber>(100)), 1);
        EXPECT_EQ(t.Said(VINCENT, GENERIC_POSITIVE_HAPPY), 0);
        // The replier's script cues the caller at the end of its line.
        int ticks = 0;
        while (t.S().IsAnyCharacterTalking() || t.Figure(replier).IsTalkingOrWaitingToTalk()) {
            t.Run(waiter, 1);
            if (++ticks > 1000) break;
        }
        t.Run(waiter, 2);
        EXPECT_EQ(waiter.cues, 1);
    }
    // About one request in four is answered.
    EXPECT_GT(replies, 0);
    EXPECT_GT(own, replies);
}

TEST(SpeechControl, WithNobodyToAnswerTheSpeakerSaysItsOwnLine) {
    SpeechTable t(10);
    const int seat = t.SeatOf(VINCENT);
    // The other characters sit as silhouettes: nobody qualifies.
    t.S().GetPlayer(t.SeatOf(WALLACE))->SetAIShadow(3);
    t.S().GetPlayer(t.SeatOf(XIMENA))->SetAIShadow(4);
    // Importance 1 speaks at any first draw; the reply draw gives 0.
    TheRandomGenerator().Seed(SpeechSeedFor({{256, -1}, {4, 0}}));
    ChosenLineInfo info = SpeechRequest(seat, GENERIC_POSITIVE_HAPPY, NO_SITUATION, 0, 1.0);
    t.h.debugLog.clear();
    t.S().DoLipSyncComplete(&info, nullptr, 0, true);
    // The reply draw came up, but no candidate was found. The request stays with its speaker, and
    // no transfer is logged.
    EXPECT_FALSE(SpeechLogHas(t.h, "transferring"));
    EXPECT_TRUE(t.Figure(VINCENT).IsTalkingOrWaitingToTalk());
    EXPECT_EQ(t.Said(VINCENT, GENERIC_POSITIVE_HAPPY), 1);

    // A partner does not answer either.
    t.Quiet();
    t.S().GetPlayer(t.SeatOf(WALLACE))->SetAIShadow(-1);
    auto* table = dynamic_cast<PlaceholderTableRoom*>(t.h.CurrentRoom());
    ASSERT_NE(table, nullptr);
    // Wallace is a full figure again, but as the partner of Vincent's seat he is passed over.
    // Ximena is still a silhouette, so once more nobody can answer.
    table->partnerOf = seat;
    table->partner = t.SeatOf(WALLACE);
    TheRandomGenerator().Seed(SpeechSeedFor({{256, -1}, {4, 0}}));
    t.S().DoLipSyncComplete(&info, nullptr, 0, true);
    EXPECT_TRUE(t.Figure(VINCENT).IsTalkingOrWaitingToTalk());
    EXPECT_FALSE(t.Figure(WALLACE).IsTalkingOrWaitingToTalk());
}

TEST(SpeechControl, LinesOfASituationAreAllSaidBeforeAnyRepeats) {
    SpeechTable t(10);
    Shell& s = t.S();
    const SituationNumber situation = GENERIC_I_WIN;
    const int base = CharacterLines::GetSituationBase(WALLACE, situation);
    AddSpeechTestResource(kSpeechTestCLC, base, {6, 0, 0, 0});
    // Line 2 has no lip-sync list: it does not exist.
    for (int line : {0, 1, 3, 4, 5}) AddSpeechTestResource(kSpeechTestCDS, base + line, {3, 4, 0, 4});
    EXPECT_TRUE(s.IsAnyLineAvailable(WALLACE, situation, NOBODY));
    EXPECT_FALSE(s.IsAnyLineAvailable(WALLACE, GENERIC_I_LEAVE_TABLE, NOBODY));
    for (int round = 0; round < 3; ++round) {
        std::set<int> said;
        // Five choices that give five different numbers show that no line repeats within a round,
        // in whatever order they come. The next round must offer all five again.
        for (int i = 0; i < 5; ++i) said.insert(s.GetAppropriateLine(WALLACE, situation, NOBODY));
        EXPECT_EQ(said, (std::set<int>{base, base + 1, base + 3, base + 4, base + 5})) << round;
    }
    // All said: the marks are cleared and only the new choice is marked.
    const int next = s.GetAppropriateLine(WALLACE, situation, NOBODY);
    EXPECT_EQ(t.Said(WALLACE, situation), 1);
    // GetAppropriateLine returns a resource number, while the marks go by line within the
    // situation, so the base is subtracted.
    EXPECT_TRUE(s.GetCharacterLines().IsLineUsed(WALLACE, situation, next - base));
    // A situation without lines has none to give.
    t.h.debugLog.clear();
    EXPECT_EQ(s.GetAppropriateLine(WALLACE, GENERIC_I_LEAVE_TABLE, NOBODY), -1);
    EXPECT_TRUE(SpeechLogHas(t.h, "Assert: false\t"));
}

TEST(SpeechControl, TheRoomsGestureRunsThroughTheLine) {
    SpeechTable t(10);
    auto* table = dynamic_cast<PlaceholderTableRoom*>(t.h.CurrentRoom());
    ASSERT_NE(table, nullptr);
    Character& vincent = t.Figure(VINCENT);
    const int nod = GetAIResources()[CharacterIDToGlobalIndex(VINCENT)].habits[0].view;
    ASSERT_GT(nod, 0);
    // The room's gesture is copied to the figure when the request is made, as the check on
    // vincent.habitToAdd shows.
    table->habitToAdd = nod;
    ChosenLineInfo info = SpeechRequest(t.SeatOf(VINCENT), GENERIC_IT_IS_LUNCHTIME, NO_SITUATION, 0, 1.0);
    SpeechWaiter waiter;
    t.S().DoLipSyncComplete(&info, &waiter, 0, false);
    EXPECT_EQ(vincent.habitToAdd, nod);
    t.Run(waiter, 5);
    auto* gesture = dynamic_cast<CharacterAnimationCycle*>(vincent.GetBody()->GetCycle());
    ASSERT_NE(gesture, nullptr);
    EXPECT_EQ(gesture->GetView(), nod);
    // A gesture has a second view for facing west, numbered one above the east view, and the head
    // must use the same one as the body.
    EXPECT_EQ(vincent.GetBody()->GetView(), nod + (vincent.IsFacingWest() ? 1 : 0));
    // The mouth moves on the gesture's view.
    t.Run(waiter, 5);
    EXPECT_EQ(vincent.GetHead()->GetView(), nod + (vincent.IsFacingWest() ? 1 : 0));
    int ticks = 0;
    while (vincent.IsTalkingOrWaitingToTalk() && ticks < 1000) t.Run(waiter, 1), ++ticks;
    t.Run(waiter, 2);
    EXPECT_EQ(waiter.cues, 1);
    // The gesture is dropped together with the line. Left in place, it could run again with the
    // next one.
    EXPECT_EQ(vincent.habitToAdd, 0);
    EXPECT_EQ(vincent.GetBody()->GetCycle(), nullptr);

    // Without a gesture from the room, none is kept from before.
    table->habitToAdd = 0;
    // A leftover gesture is planted on the figure. The request must overwrite it with the room's 0
    // rather than keep it.
    vincent.habitToAdd = nod;
    t.Quiet();
    t.S().DoLipSyncComplete(&info, nullptr, 0, false);
    EXPECT_EQ(vincent.habitToAdd, 0);
}

TEST(SpeechControl, AGestureLongerThanTheLineFinishesFirst) {
    SpeechTable t(10);
    Character& vincent = t.Figure(VINCENT);
    const int gesture = 2205090;
    const int line = CharacterLines::GetLineResourceNumber(VINCENT, GENERIC_I_WIN, 0);
    // The gesture's list is made to outlast the line's: at 30 ticks the mouth has finished and the
    // gesture has not, and by 90 both are over.
    AddSpeechTestResource(kSpeechTestCDS, gesture, {0, 40, 1, 40});
    AddSpeechTestResource(kSpeechTestCDS, line, {3, 5, 4, 5});
    vincent.habitToAdd = gesture;
    SpeechWaiter waiter;
    // Calling the figure directly with a fixed line leaves out the draws, the choice of line and
    // the room's gesture, so the habitToAdd set above is used as it is.
    vincent.DoLipSyncSpecific(line, GENERIC_I_WIN, &waiter, 0, true);
    t.Run(waiter, 30);
    // The mouth is done; the line waits for the gesture.
    EXPECT_TRUE(vincent.IsTalking());
    // The script stays in its lip-sync state while it waits, so the figure still counts as talking
    // and the caller is not cued.
    EXPECT_EQ(vincent.GetScript()->GetNextState(), CharacterScript::kLipSync);
    EXPECT_EQ(waiter.cues, 0);
    t.Run(waiter, 60);
    EXPECT_FALSE(vincent.IsTalkingOrWaitingToTalk());
    EXPECT_EQ(waiter.cues, 1);
}

TEST(SpeechControl, AnOverlongLipSyncListSaysNothingAndCuesTheCaller) {
    SpeechTable t(10);
    Character& vincent = t.Figure(VINCENT);
    const int line = CharacterLines::GetLineResourceNumber(VINCENT, GENERIC_I_WIN, 0);
    AddSpeechTestResource(kSpeechTestCLC, line, {1, 0, 0, 0});
    // The line can be found and chosen, but its list of 1100 bytes is too long to be played. The
    // request fails at that last step, and the caller must still be cued once, soon after the
    // delay of 3.
    AddSpeechTestResource(kSpeechTestCDS, line, std::vector<uint8_t>(1100, 3));
    ChosenLineInfo info = SpeechRequest(t.SeatOf(VINCENT), GENERIC_I_WIN, NO_SITUATION, 0, 1.0);
    SpeechWaiter waiter;
    t.h.debugLog.clear();
    t.S().DoLipSyncComplete(&info, &waiter, 3, false);
    EXPECT_FALSE(vincent.IsTalkingOrWaitingToTalk());
    EXPECT_TRUE(SpeechLogHas(t.h, "Assert: false\t"));
    t.Run(waiter, 5);
    EXPECT_EQ(waiter.cues, 1);
}

TEST(SpeechControl, ClearingCharactersEmptiesTheComputerSeatsAndKeepsTheHumans) {
    SpeechTable t(5);
    ASSERT_GT(t.S().NumAIsInGame(), 0);
    // The second human sits in seat 3, behind the computer seats, so that emptying those has to
    // move a human.
    SeatHuman(t.h, 3, "Bea");
    t.S().ClearCharacters();
    EXPECT_EQ(t.S().NumAIsInGame(), 0);
    EXPECT_EQ(t.S().NumHumansInGame(), 2);
    // The humans move up over the emptied seats.
    EXPECT_TRUE(t.S().IsPlayerHuman(0));
    EXPECT_TRUE(t.S().IsPlayerHuman(1));
    EXPECT_STREQ(t.S().GetPlayerName(1), "Bea");
    // The figures go from all seats, the humans' included. Only the human players themselves are
    // kept.
    for (int seat = 0; seat < t.S().NumSeats(); ++seat) EXPECT_EQ(t.S().GetPlayer(seat)->GetCharacter(), nullptr);
}

TEST(SpeechControl, AfterAMinuteOfWaitingForAHumanACharacterRemarksOnTheDay) {
    // At attitude 10 the chatter's middling importance always speaks.
    SpeechTable t(10);
    auto* table = dynamic_cast<PlaceholderTableRoom*>(t.h.CurrentRoom());
    ASSERT_NE(table, nullptr);
    auto anyoneSpeaking = [&t] {
        for (CIDEnum cid : {VINCENT, WALLACE, XIMENA})
            if (t.Figure(cid).IsTalkingOrWaitingToTalk()) return true;
        return false;
    };
    auto wait = [&t](int64_t ms) {
        // The clock jumps in one step, with milliseconds turned into microseconds, and a single
        // tick lets the room notice how long it has waited.
        t.h.clock.SetMicroseconds(t.h.clock.Microseconds() + ms * 1000);
        t.h.RunTicks(1);
    };
    // The host's turn, but the product keeps its characters quiet.
    table->turn = t.S().GetCharacter(0);
    t.h.RunTicks(1);
    wait(61000);
    EXPECT_FALSE(anyoneSpeaking());

    t.h.Shell().talkDuringDelays = true;
    // Activity is stamped afresh so that the time already waited does not count towards the next
    // remark.
    table->StampActivity();
    t.h.RunTicks(1);
    // The tick count runs at 16 ms a sixtieth: a minute of it is 62.5 s.
    wait(59000);
    EXPECT_FALSE(anyoneSpeaking());
    // The waits add up: 59 s were not enough, and these 5 more make 64 s.
    wait(5000);
    ASSERT_TRUE(anyoneSpeaking());
    int said = 0;
    for (CIDEnum cid : {VINCENT, WALLACE, XIMENA})
        for (int situation : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1093, 1094, 1095})
            said += t.Said(cid, static_cast<SituationNumber>(situation));
    // One remark in all, from one of the ten situations listed and one of the three characters.
    EXPECT_EQ(said, 1);

    // A computer character's turn keeps the clock from running.
    t.Quiet();
    table->turn = t.Figure(WALLACE).GetPlayer()->GetCharacter();
    // Three waits of 40 s come to two minutes, about twice what set off a remark on the human's
    // turn.
    for (int i = 0; i < 3; ++i) wait(40000);
    EXPECT_FALSE(anyoneSpeaking());
}

TEST(SpeechControl, AHumanWithoutCommentModeStaysSilentAndPreloadingNeedsLines) {
    SpeechTable t(10);
    ASSERT_TRUE(t.S().IsPlayerHuman(0));
    // A backup and full importance are given, so neither a missing situation nor an unlucky draw
    // can explain the silence.
    ChosenLineInfo info = SpeechRequest(0, GENERIC_POSITIVE_HAPPY, GENERIC_NEGATIVE_SAD, 0, 1.0);
    SpeechWaiter waiter;
    t.S().DoLipSyncComplete(&info, &waiter, 2, true);
    EXPECT_FALSE(t.S().GetCharacter(0)->IsTalkingOrWaitingToTalk());
    EXPECT_FALSE(t.S().IsAnyCharacterTalking());
    // The caller goes on after its delay all the same, so a script that asks a human for a line
    // does not hang.
    t.Run(waiter, 4);
    EXPECT_EQ(waiter.cues, 1);

    ResourceManager* rm = pApp->mainResourceManager;
    const int line = CharacterLines::GetLineResourceNumber(XIMENA, GENERIC_NEGATIVE_SAD, 1);
    t.h.debugLog.clear();
    t.S().PreloadAllSituationLines(XIMENA, GENERIC_NEGATIVE_SAD);
    EXPECT_TRUE(t.h.debugLog.empty());
    // LoadResource takes a reference of its own, which FreeResource below gives back.
    Resource* sound = rm->LoadResource(kResOGG, line);
    EXPECT_GE(rm->GetReferenceCount(sound), 1);
    rm->FreeResource(sound);
    t.S().PreloadAllSituationLines(XIMENA, GENERIC_I_LEAVE_TABLE);
    // Preloading a situation without lines is reported as a failed assertion, so callers should
    // ask only for situations the character has.
    EXPECT_TRUE(SpeechLogHas(t.h, "Assert: n\t"));
}

TEST(SpeechControl, AFaceMakerHumanSpeaksInItsFacesVoiceWhileItMayComment) {
    SpeechTable t(10);
    TempDir faces;
    // The folder is set before the host's figure is built, because the face file is looked up
    // there by its bare name.
    std::snprintf(sysInfo.faceMakerFolder, sizeof sysInfo.faceMakerFolder, "%s", faces.path().c_str());
    // A face of a head alone can speak; its voice is the first female one.
    FACEINFO head{};
    head.piece[FMP_HEAD] = kFirstTalkingPiece + 2010;
    ASSERT_TRUE(SaveFaceFile(faces.path(), "0000007.fac", head));
    // The voice is written into a face file that already exists, so the save has to come first.
    ASSERT_TRUE(SetFaceVoice(faces.path(), "0000007.fac", HUMAN_VOICE_FEMALE_1));
    Player* host = t.S().GetHost();
    // InitCharacter builds the figure from the player's type and face file name, so both are set
    // before it.
    host->GetCommonSettings().type = PLAYER_HUMAN_FACE;
    host->SetFaceFileName("0000007.fac");
    host->InitCharacter(NOBODY, nullptr, true, false, false);
    Character& figure = *t.S().GetCharacter(0);
    ASSERT_EQ(host->GetCommonSettings().type, PLAYER_HUMAN_FACE);  // the face loaded
    ChosenLineInfo info = SpeechRequest(0, GENERIC_CHOOSE_VOICE, NO_SITUATION, 0, 1.0);

    // Without comment mode a human says nothing.
    t.h.Shell().playerCommentMode = false;
    SpeechWaiter silent;
    t.S().DoLipSyncComplete(&info, &silent, 0, false);
    EXPECT_FALSE(figure.IsTalkingOrWaitingToTalk());
    t.Run(silent, 2);
    EXPECT_EQ(silent.cues, 1);

    // The flag is read at each request: the same figure and the same request stay silent without
    // it and speak with it.
    t.h.Shell().playerCommentMode = true;
    SpeechWaiter waiter;
    t.h.debugLog.clear();
    t.S().DoLipSyncComplete(&info, &waiter, 0, true);
    EXPECT_TRUE(figure.IsTalkingOrWaitingToTalk());
    t.Run(waiter, 30);
    EXPECT_TRUE(figure.IsTalking());
    EXPECT_EQ(waiter.cues, 0);
    int ticks = 30;
    while (figure.IsTalkingOrWaitingToTalk() && ticks < 1000) t.Run(waiter, 1), ++ticks;
    t.Run(waiter, 2);
    EXPECT_LT(ticks, 600);
    EXPECT_EQ(waiter.cues, 1);
    EXPECT_FALSE(SpeechLogHas(t.h, "Assert:"));
    // The folder name is global and would otherwise outlive this test's temporary directory.
    sysInfo.faceMakerFolder[0] = '\0';
}
