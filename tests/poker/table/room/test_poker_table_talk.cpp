// What a poker seat asks the shell to say: each talk operation's situation,
// eagerness and (empty) backup, one random(2) for the operations with two
// situations, the talk levels, the human's spoken actions, the moments
// without a line, and seats nobody sits in.

#include <string>
#include <vector>

#include "PokerSeatTestSupport.h"
#include "PokerTalkCases.h"
#include "poker/players/PokerTableTalk.h"
#include "support/scripted_random.h"

namespace {

// Checks the talk methods of PokerPlayer by recording what they send to the speech sink instead of
// having it spoken. The fixture seats the players and installs the recording sink; each test then
// sits a PokerPlayer, calls a talk method with a NotedScript and reads back the recorded requests,
// the script's cues or both. The sink never cues a script, so a cue seen here came from the talk
// code itself, which has to keep the script going whenever nothing is requested. Scripted random
// numbers fix which of two situations gets picked.
class RecordingSpeechSink : public PokerSpeechSink {
public:
    struct Request {
        // Held by value, because Say only gets a reference and the tests read the request after
        // the call has returned.
        ChosenLineInfo info;
        zebScript* script;
        int ticks;
    };
    void Say(ChosenLineInfo& request, zebScript* script, int ticks) override {
        requests.push_back({request, script, ticks});
    }
    std::vector<Request> requests;
};

// Player 0 is the human, 3 a computer and 4 an empty place; the tests rely on these numbers when
// they call Sit.
class PokerTableTalkTest : public PokerSeatFixture {
protected:
    void SetUp() override {
        PokerSeatFixture::SetUp();
        Human(0, M(100));
        Seat(3, PLAYER_AI, "Vic", M(100));
        Seat(4, PLAYER_EMPTY, "", M(0));
        SetPokerSpeechSink(&sink);
    }
    void TearDown() override {
        // The sink is a member of this fixture, so the global pointer must be cleared before the
        // fixture goes away, or later speech would reach a destroyed object.
        SetPokerSpeechSink(nullptr);
        PokerSeatFixture::TearDown();
    }

    // One request, for `seat`'s player, with no backup, that cues `script`
    // at once when nothing is said.
    void ExpectOneRequest(const PokerPlayer& seat, SituationNumber situation, double ratio, zebScript* script,
                          const std::string& what) {
        // A failed ASSERT leaves only this helper, not the calling test; it keeps requests[0] from
        // being read when nothing was recorded.
        ASSERT_EQ(sink.requests.size(), 1u) << what;
        const RecordingSpeechSink::Request& r = sink.requests[0];
        EXPECT_EQ(r.info.seat, seat.GetPlayerNumber()) << what;
        EXPECT_EQ(r.info.situation, situation) << what;
        EXPECT_EQ(r.info.backup, NO_SITUATION) << what;
        EXPECT_EQ(r.info.chance, 0.0) << what;
        EXPECT_EQ(r.info.importance, ratio) << what;
        EXPECT_EQ(r.script, script) << what;
        EXPECT_EQ(r.ticks, 0) << what;
    }

    RecordingSpeechSink sink;
};

TEST_F(PokerTableTalkTest, EachOperationAsksForItsSituationAtItsEagerness) {
    PokerPlayer& computer = Sit(3, 2);
    for (const PokerTalkCase& c : kPokerTalkCases) {
        // Either draw of a pair, one random(2) each time; a single situation draws nothing.
        const std::vector<int> draws = c.second == NO_SITUATION ? std::vector<int>{-1} : std::vector<int>{0, 1};
        for (int draw : draws) {
            // ExpectOneRequest wants exactly one request, so those of the previous draw must go
            // first.
            sink.requests.clear();
            NotedScript script;
            {
                CheckedScriptedRandom random;
                if (draw >= 0) random.Expect(2, draw);
                (computer.*c.operation)(&script);
            }
            // A pair runs twice: draw 0 expects c.first and draw 1 expects c.second. A single
            // situation runs once with -1 and also lands on c.first.
            const SituationNumber said = draw == 1 ? c.second : c.first;
            ExpectOneRequest(computer, said, c.ratio, &script, std::string(c.name) + " draw " + std::to_string(draw));
            // The shell cues the script when the line ends, not the seat.
            EXPECT_TRUE(script.cues.empty()) << c.name;
        }
    }
    EXPECT_EQ(Asserts(), 0);
}

TEST_F(PokerTableTalkTest, TalkLevelsSetTheEagerness) {
    PokerPlayer& computer = Sit(3, 2);
    // The ratio doesn't rise with the level: 2 to 5 give 0.75, 1.0, 0.25 and 0.125, and the other
    // levels listed, zero and negative included, give 0.5.
    const struct {
        short level;
        double ratio;
    } cases[] = {{2, 0.75}, {3, 1.0}, {4, 0.25}, {5, 0.125}, {7, 0.5}, {1, 0.5}, {0, 0.5}, {6, 0.5}, {-1, 0.5}};
    for (const auto& c : cases) {
        sink.requests.clear();
        NotedScript script;
        CheckedScriptedRandom random;
        computer.DoTalking(&script, GENERIC_I_WIN, c.level);
        ExpectOneRequest(computer, GENERIC_I_WIN, c.ratio, &script, "level " + std::to_string(c.level));
        EXPECT_EQ(PokerTalkLevelRatio(c.level), c.ratio);
    }
}

TEST_F(PokerTableTalkTest, TheGeneralRequestCarriesEveryValue) {
    PokerPlayer& computer = Sit(3, 2);
    NotedScript script;
    // The two situations, the two ratios and the ticks all differ, so swapped or dropped arguments
    // show up.
    computer.DoLipSyncComplete(POKER_I_CALL, GENERIC_I_WIN, 0.4, 0.6, &script, 9);
    ASSERT_EQ(sink.requests.size(), 1u);
    const RecordingSpeechSink::Request& r = sink.requests[0];
    // The request names the player number, the first argument of Sit(3, 2), not the second.
    EXPECT_EQ(r.info.seat, 3);
    EXPECT_EQ(r.info.situation, POKER_I_CALL);
    EXPECT_EQ(r.info.backup, GENERIC_I_WIN);
    // The comparison is exact, so 0.4 has to arrive as the same double; rounding it to float on
    // the way would fail here.
    EXPECT_EQ(r.info.chance, 0.4);
    EXPECT_EQ(r.info.importance, 0.6);
    EXPECT_EQ(r.script, &script);
    EXPECT_EQ(r.ticks, 9);
}

TEST_F(PokerTableTalkTest, TheHumanSaysHisActionInHisOwnVoice) {
    PokerPlayer& human = Sit(0, 5);
    const struct {
        int action;
        int foldDraw;  // -1: no draw
        SituationNumber said;
    } cases[] = {
        {0, 0, POKER_I_FOLD}, {0, 1, SHARED_POKER_I_FOLD}, {1, -1, POKER_I_CHECK},
        {2, -1, POKER_I_OPEN}, {3, -1, POKER_I_CALL},      {4, -1, POKER_I_RAISE},
    };
    for (const auto& c : cases) {
        sink.requests.clear();
        NotedScript script;
        {
            CheckedScriptedRandom random;
            // Only folding has two situations to choose from; for the other actions no number is
            // scripted.
            if (c.foldDraw >= 0) random.Expect(2, c.foldDraw);
            human.SayHumanAction(c.action, &script);
        }
        ExpectOneRequest(human, c.said, 0.75, &script, "action " + std::to_string(c.action));
    }
    EXPECT_EQ(Asserts(), 0);
}

TEST_F(PokerTableTalkTest, AnUnknownHumanActionSaysNothingAndGoesOn) {
    PokerPlayer& human = Sit(0, 5);
    for (int action : {-1, 5, 6, 99}) {
        NotedScript script;
        // The assert count runs on across the loop, so each action is judged by the difference.
        const int before = Asserts();
        {
            CheckedScriptedRandom random;
            human.SayHumanAction(action, &script);
            human.SayHumanAction(action, nullptr);
        }
        EXPECT_TRUE(sink.requests.empty()) << action;
        // The single cue belongs to the first call; the second has no script to cue.
        EXPECT_EQ(script.cues, std::vector<int>{0}) << action;
        // One assert for each of the two calls, with or without a script.
        EXPECT_EQ(Asserts() - before, 2) << action;
    }
}

TEST_F(PokerTableTalkTest, MomentsWithoutALineCueTheScriptAtOnce) {
    PokerPlayer& computer = Sit(3, 2);
    for (const PokerSilentTalkCase& c : kPokerSilentTalkCases) {
        NotedScript script;
        const int before = Asserts();
        {
            CheckedScriptedRandom random;
            (computer.*c.operation)(&script);
            (computer.*c.operation)(nullptr);
        }
        EXPECT_TRUE(sink.requests.empty()) << c.name;
        EXPECT_EQ(script.cues, std::vector<int>{0}) << c.name;
        // An unrecorded moment asserts on both calls, hence 2; the others must leave the count
        // alone.
        EXPECT_EQ(Asserts() - before, c.unrecorded ? 2 : 0) << c.name;
    }
}

TEST_F(PokerTableTalkTest, ASeatNobodySitsInSaysNothing) {
    PokerPlayer& widow = Sit(-1, -1);
    PokerPlayer& empty = Sit(4, 3);
    PokerPlayer& unseated = Sit(7, 4);  // no shell player
    // Three ways to have no speaker: player number -1, a player of type PLAYER_EMPTY, and a number
    // without a player.
    for (PokerPlayer* seat : {&widow, &empty, &unseated}) {
        for (const PokerTalkCase& c : kPokerTalkCases) {
            NotedScript script;
            {
                // A pair still draws its one number.
                CheckedScriptedRandom random;
                // The number is drawn even though nobody can speak, so an empty seat uses up the
                // same random sequence as an occupied one.
                if (c.second != NO_SITUATION) random.Expect(2, 1);
                (seat->*c.operation)(&script);
                if (c.second != NO_SITUATION) random.Expect(2, 0);
                (seat->*c.operation)(nullptr);
            }
            EXPECT_EQ(script.cues, std::vector<int>{0}) << c.name << " player " << seat->GetPlayerNumber();
        }
        NotedScript script;
        seat->DoLipSyncComplete(POKER_I_CALL, NO_SITUATION, 0, 0.5, &script, 12);
        // The cue carries the ticks of the request, 12 here, while the operations above cue with
        // 0.
        EXPECT_EQ(script.cues, std::vector<int>{12});
    }
    EXPECT_TRUE(sink.requests.empty());
    EXPECT_EQ(Asserts(), 0);
}

TEST_F(PokerTableTalkTest, WithoutAShellTheScriptGoesOnAfterItsTicks) {
    // Takes out the sink SetUp installed; with no shell either, nothing is left to speak the line.
    SetPokerSpeechSink(nullptr);
    ASSERT_EQ(TheShell(), nullptr);
    PokerPlayer& computer = Sit(3, 2);
    NotedScript script;
    computer.DoLipSyncComplete(POKER_I_CALL, NO_SITUATION, 0, 0.5, &script, 5);
    computer.DoICheck(&script);
    computer.DoICheck(nullptr);
    // 5 comes from the general request and 0 from DoICheck; the call with a null script adds no
    // cue.
    EXPECT_EQ(script.cues, (std::vector<int>{5, 0}));
}

}  // namespace
