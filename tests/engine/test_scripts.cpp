#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/zebRoom.h"
#include "engine/core/zebScript.h"
#include "engine_support.h"

namespace {

// Logs "<name>:<state>@<game time>" at every state change and runs an
// optional action for the state.
class LoggingScript : public zebScript {
public:
    LoggingScript(std::string name, std::vector<std::string>* log, zebScript* caller = nullptr)
        : zebScript(caller), name_(std::move(name)), log_(log) {}
    void HandleStateChange() override {
        log_->push_back(name_ + ":" + std::to_string(GetState()) + "@" + std::to_string(ZEBshell->GetTime()));
        if (onState) onState(*this);
    }

    std::function<void(LoggingScript&)> onState;

private:
    std::string name_;
    std::vector<std::string>* log_;
};

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override { room = engine.EnterRoom(); }

    EngineHarness engine;
    TestRoom* room = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ScriptTest, InitEntersStateZeroOnceAtTheNextPass) {
    auto* script = new LoggingScript("s", &log);
    room->SetScript(script);
    EXPECT_TRUE(log.empty());
    engine.DoitAt(1000);
    engine.DoitAt(1001);
    EXPECT_EQ(log, (std::vector<std::string>{"s:0@1000"}));
}

TEST_F(ScriptTest, TimersCueTheNextStateWhenTheirGameTimeComes) {
    auto* script = new LoggingScript("s", &log);
    script->onState = [](LoggingScript& s) {
        if (s.GetState() == 0) s.SetNextStateTicks(4, 0);
        if (s.GetState() == 4) s.SetNextStateTicks(5, 30);
    };
    room->SetScript(script);
    engine.DoitAt(999);  // state 0, arms state 4 for the next Doit
    engine.DoitAt(1000);
    for (int t = 1001; t <= 1030; ++t) engine.DoitAt(t);
    EXPECT_EQ(log, (std::vector<std::string>{"s:0@999", "s:4@1000", "s:5@1030"}));
}

TEST_F(ScriptTest, UnarmedAndDisarmedScriptsWaitForACue) {
    auto* script = new LoggingScript("s", &log);
    room->SetScript(script);
    engine.RunTicks(1);
    script->SetNextStateTicks(5, -1);  // next state without a timer
    engine.RunTicks(5);
    EXPECT_EQ(log.size(), 1u);
    script->Cue();
    EXPECT_EQ(log.back().substr(0, 4), "s:5@");

    script->SetNextStateTicks(6, 2);
    script->UnSetNextState();
    engine.RunTicks(5);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(script->GetNextState(), 6);
    script->Cue();  // a cue does not clear the next state
    script->Cue();
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(script->GetState(), 6);
}

TEST_F(ScriptTest, OnlyTheDeepestSubScriptIsTimedAndCued) {
    auto* parent = new LoggingScript("parent", &log);
    room->SetScript(parent);
    engine.RunTicks(1);
    auto* child = new LoggingScript("child", &log, parent);
    parent->SetScript(child);
    parent->SetNextStateTicks(9, 0);  // ignored while the child exists
    engine.RunTicks(1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].substr(0, 8), "child:0@");
    parent->Cue();
    EXPECT_EQ(log.back().substr(0, 8), "child:0@");
    EXPECT_EQ(parent->GetState(), 0);
}

TEST_F(ScriptTest, DeletingAScriptCuesItsCallerAtTheNextPass) {
    auto* parent = new LoggingScript("parent", &log);
    room->SetScript(parent);
    engine.RunTicks(1);
    parent->SetNextStateTicks(1, -1);
    auto* child = new LoggingScript("child", &log, parent);
    child->onState = [](LoggingScript& s) {
        // The child ends itself: its client drops it.
        static_cast<zebScript*>(s.GetClient())->SetScript(nullptr);
    };
    parent->SetScript(child);
    int t = engine.Ticks();
    engine.RunTicks(2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent:0@" + std::to_string(t), "child:0@" + std::to_string(t + 1),
                                             "parent:1@" + std::to_string(t + 2)}));
}

TEST_F(ScriptTest, NothingIsCuedOnceTheShellIsDone) {
    auto* script = new LoggingScript("s", &log);
    room->SetScript(script);
    engine.RunTicks(1);
    script->SetNextState(3);
    engine.shell->SetDone();
    script->Cue();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ScriptTest, AStateThatReplacesItsOwnScriptFinishesSafely) {
    auto* first = new LoggingScript("first", &log);
    first->onState = [this](LoggingScript& s) {
        room->SetScript(new LoggingScript("second", &log));
        // Still inside its own call: the first script is retired, not freed.
        s.SetNextStateTicks(7, 0);
        EXPECT_TRUE(s.IsRetired());
    };
    room->SetScript(first);
    engine.RunTicks(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].substr(0, 9), "second:0@");
}

TEST_F(ScriptTest, ASubScriptThatDeletesItsCallerKeepsTheCueOrder) {
    auto* outer = new LoggingScript("outer", &log);
    room->SetScript(outer);
    engine.RunTicks(1);
    auto* parent = new LoggingScript("parent", &log, outer);  // cues outer when it goes
    outer->SetScript(parent);
    engine.RunTicks(1);
    auto* child = new LoggingScript("child", &log, parent);
    child->onState = [parent, outer](LoggingScript& s) {
        outer->SetScript(nullptr);  // deletes the parent, and so this child
        // The parent's retirement cued the outer script first.
        EXPECT_EQ(outer->GetCueTick(), ZEBshell->GetTime());
        s.SetNextStateTicks(1, 5);  // touching itself after its deletion is harmless
        EXPECT_TRUE(s.IsRetired());
        (void)parent;
    };
    parent->SetScript(child);
    int t = engine.Ticks();
    engine.RunTicks(2);
    EXPECT_EQ(log.back(), "outer:0@" + std::to_string(t + 2));
    EXPECT_EQ(outer->GetScript(), nullptr);
}

TEST(ScriptClock, AScriptArmedAtGameTimeZeroFires) {
    // A fake clock starts at 0, so the shell's first script is armed for
    // game time 0 + 0.
    EngineHarness engine;
    ASSERT_EQ(ZEBshell->GetTime(), 0);
    std::vector<std::string> log;
    auto* script = new LoggingScript("s", &log);
    script->onState = [](LoggingScript& s) {
        if (s.GetState() == 0) s.SetNextStateTicks(1, -1);  // waits for a cue
    };
    ZEBshell->SetScript(script);
    EXPECT_TRUE(script->IsArmed());
    EXPECT_EQ(script->GetCueTick(), 0);
    engine.DoitAt(1);
    EXPECT_EQ(log, (std::vector<std::string>{"s:0@1"}));
    EXPECT_FALSE(script->IsArmed());

    // Disarming leaves nothing to fire, whatever the tick.
    script->SetTicks(-1);
    script->UnSetNextState();
    engine.RunTicks(3);
    EXPECT_EQ(log.size(), 1u);
    script->SetTicks(-1);  // a tick already past fires at the next pass
    engine.RunTicks(1);
    EXPECT_EQ(log.back(), "s:1@5");
}
