// The input script's lines, good and bad, and the entries its steps put in
// the event queue: the same ones SDL's events make through the SDL layer.

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "AppOptions.h"
#include "InputScript.h"
#include "ScriptedInput.h"
#include "platform/app/EventQueue.h"
#include "support/temp_dir.h"

namespace {

// Drives ParseInputScript from two tables, one giving the step a line must turn into and one
// giving the exact reason a line is refused, then checks the rules that span several lines.
// LoadInputScript is tried on real paths in a temporary folder, and the usage text is held against
// the parser's constants. The ScriptedEntries fixture goes a stage further: it parses a script,
// plays its steps through ScriptedInput into a queue of its own and polls that queue dry, so its
// tests compare whole lists of entries in order.
struct GoodLine {
    const char* line;
    InputStep::Kind kind;
    int tick, x, y;
    const char* key;
    bool shift, control, alt;
    const char* text;
};

// Fields an action does not use stay zero, false or empty. Enter is stored as "Return", and key
// names match in any case. A capital is split up: "A" gives key "a", shift set and text "A", just
// as "shift+a" does. Control empties the text while Alt leaves it, so "ctrl+w" types nothing but
// "alt+x" still carries "x". In "ctrl++" the first plus joins and the second is the key.
const GoodLine kGoodLines[] = {
    {"at 0 click 0 0", InputStep::kClick, 0, 0, 0, "", false, false, false, ""},
    {"at 5 rclick 639 479", InputStep::kRightClick, 5, 639, 479, "", false, false, false, ""},
    {"  at 7\tpress 10 20  ", InputStep::kPress, 7, 10, 20, "", false, false, false, ""},
    {"at 7 release 10 20\r", InputStep::kRelease, 7, 10, 20, "", false, false, false, ""},
    {"at 100000000 move 1 2", InputStep::kMove, 100000000, 1, 2, "", false, false, false, ""},
    {"at 1 key Enter", InputStep::kKey, 1, 0, 0, "Return", false, false, false, ""},
    {"at 1 key escape", InputStep::kKey, 1, 0, 0, "Escape", false, false, false, ""},
    {"at 1 key Space", InputStep::kKey, 1, 0, 0, "Space", false, false, false, " "},
    {"at 1 key ctrl+Space", InputStep::kKey, 1, 0, 0, "Space", false, true, false, ""},
    {"at 1 key PAGEDOWN", InputStep::kKey, 1, 0, 0, "PageDown", false, false, false, ""},
    {"at 1 key F12", InputStep::kKey, 1, 0, 0, "F12", false, false, false, ""},
    {"at 1 key f1", InputStep::kKey, 1, 0, 0, "F1", false, false, false, ""},
    {"at 1 key a", InputStep::kKey, 1, 0, 0, "a", false, false, false, "a"},
    {"at 1 key A", InputStep::kKey, 1, 0, 0, "a", true, false, false, "A"},
    {"at 1 key shift+a", InputStep::kKey, 1, 0, 0, "a", true, false, false, "A"},
    {"at 1 key shift+1", InputStep::kKey, 1, 0, 0, "1", true, false, false, "!"},
    {"at 1 key ctrl+w", InputStep::kKey, 1, 0, 0, "w", false, true, false, ""},
    {"at 1 key Ctrl+Shift+Alt+Tab", InputStep::kKey, 1, 0, 0, "Tab", true, true, true, ""},
    {"at 1 key alt+x", InputStep::kKey, 1, 0, 0, "x", false, false, true, "x"},
    {"at 1 key +", InputStep::kKey, 1, 0, 0, "+", false, false, false, "+"},
    {"at 1 key ctrl++", InputStep::kKey, 1, 0, 0, "+", false, true, false, ""},
    {"at 1 key #", InputStep::kKey, 1, 0, 0, "#", false, false, false, "#"},
    {"at 2 text \"Hello, world\"", InputStep::kText, 2, 0, 0, "", false, false, false, "Hello, world"},
    {"at 2 text \"say \\\"hi\\\" \\\\ #\"", InputStep::kText, 2, 0, 0, "", false, false, false, "say \"hi\" \\ #"},
    {"at 2 text \"caf\xc3\xa9\"", InputStep::kText, 2, 0, 0, "", false, false, false, "caf\xc3\xa9"},
    {"at 3 shot out/menu.tga", InputStep::kShot, 3, 0, 0, "", false, false, false, "out/menu.tga"},
    {"at 3 shot \"my shots/a.tga\"", InputStep::kShot, 3, 0, 0, "", false, false, false, "my shots/a.tga"},
    {"at 9 quit", InputStep::kQuit, 9, 0, 0, "", false, false, false, ""},
};

TEST(InputScript, GoodLinesGiveTheirSteps) {
    for (const GoodLine& good : kGoodLines) {
        SCOPED_TRACE(good.line);
        InputScript script;
        std::string error;
        ASSERT_TRUE(ParseInputScript(good.line, "s.txt", &script, &error)) << error;
        // An assertion, because steps[0] below would read past the end of an empty list.
        ASSERT_EQ(script.steps.size(), 1u);
        const InputStep& step = script.steps[0];
        EXPECT_EQ(step.kind, good.kind);
        EXPECT_EQ(step.tick, good.tick);
        // Lines count from 1, as in the error messages.
        EXPECT_EQ(step.line, 1);
        EXPECT_EQ(step.x, good.x);
        EXPECT_EQ(step.y, good.y);
        EXPECT_EQ(step.key, good.key);
        EXPECT_EQ(step.shift, good.shift);
        EXPECT_EQ(step.control, good.control);
        EXPECT_EQ(step.alt, good.alt);
        EXPECT_EQ(step.text, good.text);
    }
}

// Each reason is the message without its "file:line: " prefix. Some rows mark limits that are easy
// to loosen by accident: actions are case-sensitive although key names are not, "Return" is
// refused although Enter is stored under that name, and "+1" is no coordinate. The UTF-8 rows
// cover invalid lead bytes, a sequence cut short, an overlong form (E0 80 AF) and an encoded
// surrogate (ED A0 80).
const std::pair<const char*, const char*> kBadLines[] = {
    {"click 1 2", "a step starts with \"at TICK\""},
    {"at", "\"at\" needs a tick"},
    {"at -1 quit", "bad tick \"-1\" (a whole number from 0 to 100000000)"},
    {"at 100000001 quit", "bad tick \"100000001\" (a whole number from 0 to 100000000)"},
    {"at 1x quit", "bad tick \"1x\" (a whole number from 0 to 100000000)"},
    {"at 99999999999 quit", "bad tick \"99999999999\" (a whole number from 0 to 100000000)"},
    {"at 5", "the step has no action"},
    {"at 5 jump", "unknown action \"jump\""},
    {"at 5 Click 1 2", "unknown action \"Click\""},
    {"at 5 click 1", "click needs X Y"},
    {"at 5 click 640 0", "bad X \"640\" (0 to 639)"},
    {"at 5 move 0 480", "bad Y \"480\" (0 to 479)"},
    {"at 5 press +1 2", "bad X \"+1\" (0 to 639)"},
    {"at 5 click 1 2 3", "unexpected \"3\" after the step"},
    {"at 5 key", "key needs a key name"},
    {"at 5 key Return", "unknown key \"Return\""},
    {"at 5 key F13", "unknown key \"F13\""},
    {"at 5 key F01", "unknown key \"F01\""},
    {"at 5 key ctrl+", "unknown key \"ctrl+\""},
    {"at 5 key meta+a", "unknown key \"meta+a\""},
    {"at 5 key ctrl+ctrl+a", "\"ctrl+\" given twice"},
    {"at 5 key \xc3\xa9", "unknown key \"\xc3\xa9\""},
    {"at 5 key a b", "unexpected \"b\" after the step"},
    {"at 5 text hello", "text needs a text in quotes"},
    {"at 5 text \"open", "the text has no closing quote"},
    {"at 5 text \"a\\nb\"", "unknown escape \\n (only \\\" and \\\\)"},
    {"at 5 text \"\"", "the text is empty"},
    {"at 5 text \"\xff\xfe\"", "the text is not UTF-8"},
    {"at 5 text \"\xc3\"", "the text is not UTF-8"},
    {"at 5 text \"\xe0\x80\xaf\"", "the text is not UTF-8"},
    {"at 5 text \"\xed\xa0\x80\"", "the text is not UTF-8"},
    {"at 5 text \"a\" b", "unexpected \"b\" after the step"},
    {"at 5 shot", "shot needs a file name"},
    {"at 5 shot a.tga b.tga", "unexpected \"b.tga\" after the step"},
    {"at 5 quit now", "unexpected \"now\" after the step"},
    {"at 5 signal STOP", "signal needs TERM, INT, HUP or KILL"},
    {"at 5 signal HUP now", "unexpected \"now\" after the step"},
    {"at 5 key a\x01", "control character in the line"},
};

TEST(InputScript, BadLinesAreRefusedWithFileLineAndReason) {
    for (const auto& [line, reason] : kBadLines) {
        SCOPED_TRACE(line);
        InputScript script;
        std::string error;
        // The bad line is placed fourth, after a comment, a blank line and a good step, so the
        // expected 4 shows that lines without a step are counted too. The quit after it is valid
        // and must not hide the error.
        std::string text = std::string("# a walk\n\nat 1 move 3 4\n") + line + "\nat 900 quit\n";
        EXPECT_FALSE(ParseInputScript(text, "walk.txt", &script, &error));
        EXPECT_EQ(error, std::string("walk.txt:4: ") + reason);
        EXPECT_TRUE(script.steps.empty());
    }
}

TEST(InputScript, TicksNeverGoBackAndNothingFollowsQuit) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(ParseInputScript("at 5 move 1 1\nat 5 click 1 1\n  # later\nat 6 quit\n", "s", &script, &error));
    EXPECT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[2].line, 4);
    EXPECT_EQ(script.QuitTick(), 6);

    EXPECT_FALSE(ParseInputScript("at 5 move 1 1\nat 4 click 1 1\n", "s", &script, &error));
    EXPECT_EQ(error, "s:2: tick 4 comes after tick 5");
    EXPECT_FALSE(ParseInputScript("at 5 quit\n# done\nat 7 move 1 1\n", "s", &script, &error));
    EXPECT_EQ(error, "s:3: nothing may follow quit");
}

TEST(InputScript, AnEmptyScriptHasNoStepsAndNoQuit) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(ParseInputScript("", "s", &script, &error));
    EXPECT_TRUE(ParseInputScript("# nothing\n\n   \n", "s", &script, &error));
    EXPECT_TRUE(script.steps.empty());
    // -1 stands for no quit; it cannot be mistaken for a tick, as ticks start at 0.
    EXPECT_EQ(script.QuitTick(), -1);
    EXPECT_FALSE(script.EndsTheRun());
    // A signal the run sends itself ends it as a quit does.
    EXPECT_TRUE(ParseInputScript("at 3 signal TERM\n", "s", &script, &error));
    // QuitTick knows about quit steps alone, so a script ended by a signal still gives -1. Whether
    // a run will end has to be asked of EndsTheRun.
    EXPECT_EQ(script.QuitTick(), -1);
    EXPECT_TRUE(script.EndsTheRun());
}

// The signals a run may send itself, each quitting as the program's own quit.
TEST(InputScript, SignalStepsNameTheSignalTheRunSendsItself) {
    // The step stores the platform's signal number rather than the name, so the expected values
    // come from the csignal constants.
    const std::pair<const char*, int> names[] = {{"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}, {"KILL", SIGKILL}};
    for (const auto& [name, signal] : names) {
        SCOPED_TRACE(name);
        InputScript script;
        std::string error;
        ASSERT_TRUE(ParseInputScript(std::string("at 3 signal ") + name + "\n", "s", &script, &error)) << error;
        ASSERT_EQ(script.steps.size(), 1u);
        EXPECT_EQ(script.steps[0].kind, InputStep::kSignal);
        EXPECT_EQ(script.steps[0].signal, signal);
        EXPECT_TRUE(script.EndsTheRun());
    }
}

TEST(InputScript, FilesThatCannotBeReadOrAreTooLargeAreRefused) {
    TempDir dir;
    InputScript script;
    std::string error;
    EXPECT_FALSE(LoadInputScript(dir.Path("missing.txt"), &script, &error));
    EXPECT_EQ(error, dir.Path("missing.txt") + ": cannot read the file");
    // A folder exists and on some systems can even be opened, so the loader has to report a failed
    // read as well as a failed open.
    EXPECT_FALSE(LoadInputScript(dir.path(), &script, &error));
    EXPECT_EQ(error, dir.path() + ": cannot read the file");

    // Grows until just past the limit. It holds nothing but comment lines, which would parse, so
    // size is the one reason left to refuse it.
    std::string big;
    while (big.size() <= InputScript::kMaxBytes) big += "# padding padding padding padding padding\n";
    WriteTestFile(dir.Path("big.txt"), big);
    EXPECT_FALSE(LoadInputScript(dir.Path("big.txt"), &script, &error));
    EXPECT_EQ(error, dir.Path("big.txt") + ": the script is over 1048576 bytes");

    // Windows line ends and a last line without a newline must both load, giving two steps.
    WriteTestFile(dir.Path("ok.txt"), "at 1 click 2 3\r\nat 4 quit");
    ASSERT_TRUE(LoadInputScript(dir.Path("ok.txt"), &script, &error)) << error;
    EXPECT_EQ(script.steps.size(), 2u);
}

// --help names the limits the options and the script loader hold to.
TEST(InputScript, TheUsageNamesTheLimitsOfTicksAndScripts) {
    const std::string usage = AppUsage();
    // The number is built from the constant, so changing kMaxTick without the help text fails
    // here.
    EXPECT_NE(usage.find("at most " + std::to_string(InputScript::kMaxTick)), std::string::npos) << usage;
    // The help says "1 MiB" in words, which cannot be built from the constant, so the constant is
    // pinned to 2^20 = 1048576 bytes first.
    ASSERT_EQ(InputScript::kMaxBytes, size_t{1} << 20);
    EXPECT_NE(usage.find("1 MiB at most"), std::string::npos) << usage;
    struct Case {
        std::string ticks;
        bool taken;
    } cases[] = {{std::to_string(InputScript::kMaxTick), true}, {std::to_string(InputScript::kMaxTick + 1), false}};
    for (const Case& c : cases) {
        // The pointer from c_str() stays valid through the call because the strings live in cases.
        const char* argv[] = {"casino", "--ticks", c.ticks.c_str()};
        AppOptions options;
        std::string error;
        EXPECT_EQ(ParseAppOptions(3, argv, &options, &error), c.taken) << c.ticks;
    }
}

// ---- Entries ---------------------------------------------------------------

class ScriptedEntries : public ::testing::Test {
protected:
    // The setting is made through a free function and outlasts the fixture, so TearDown puts it
    // back to false for later tests. With it on, a script's y is expected unchanged in the entry:
    // "click 100 200" gives y 200.
    void SetUp() override { setMouseOriginInTopLeft(true); }
    void TearDown() override { setMouseOriginInTopLeft(false); }

    // Plays all the steps before the first poll, which is what lets neighbouring moves merge in
    // the queue. Polling until nothing is left also means the next Play in the same test starts
    // with an empty queue.
    std::vector<EventEntry> Play(const char* line) {
        InputScript script;
        std::string error;
        // EXPECT and not ASSERT, since ASSERT returns without a value and will not compile in a
        // function that returns one. A line that fails to parse leaves no steps, so the list comes
        // back empty.
        EXPECT_TRUE(ParseInputScript(line, "s", &script, &error)) << error;
        for (const InputStep& step : script.steps) input.Play(step);
        std::vector<EventEntry> entries;
        EventEntry e;
        while (queue.Poll(&e) > 0) entries.push_back(e);
        return entries;
    }
    // For mouse entries x and y are the position. For key entries x holds the key and y the
    // character it types, as in 'w' and 23 for Control+W.
    static EventEntry Entry(int32_t type, float time, int32_t modifiers, int32_t x, int32_t y) {
        EventEntry e;
        e.type = type;
        e.time = time;
        e.modifiers = modifiers;
        e.x = x;
        e.y = y;
        return e;
    }

    // Must stay declared before input: members are built in order of declaration, and input is
    // built from this queue.
    EventQueue queue;
    ScriptedInput input{queue};
};

TEST_F(ScriptedEntries, AClickMovesThePointerThereFirst) {
    // An entry's time is in seconds at 60 ticks each, so tick 60 becomes 1.
    EXPECT_EQ(Play("at 60 click 100 200"),
              (std::vector<EventEntry>{Entry(EventEntry::kMouseMoved, 1, 0, 100, 200),
                                       Entry(EventEntry::kMouseDown, 1, 0, 100, 200),
                                       Entry(EventEntry::kMouseUp, 1, 0, 100, 200)}));
    EXPECT_EQ(Play("at 0 rclick 5 6"),
              (std::vector<EventEntry>{Entry(EventEntry::kMouseMoved, 0, 0, 5, 6),
                                       Entry(EventEntry::kRightMouseDown, 0, 0, 5, 6),
                                       Entry(EventEntry::kRightMouseUp, 0, 0, 5, 6)}));
    // Moves before a poll coalesce into one, as the window's do.
    EXPECT_EQ(Play("at 0 move 1 1\nat 0 move 2 2\nat 0 press 3 3"),
              (std::vector<EventEntry>{Entry(EventEntry::kMouseMoved, 0, 0, 3, 3),
                                       Entry(EventEntry::kMouseDown, 0, 0, 3, 3)}));
}

// The modifiers are bits: 1 for Shift, 2 for Control and 8 for Command, so Control with Alt gives
// 2 + 8 = 10. A modifier's own key down already carries its bit and its key up no longer does.
// Release runs in reverse order, which is why the last key up shows 0.
TEST_F(ScriptedEntries, KeysComeWithTheirModifiersAndTypedCharacters) {
    using namespace keyfield;
    const int down = EventEntry::kKeyDown, up = EventEntry::kKeyUp;
    EXPECT_EQ(Play("at 0 key a"), (std::vector<EventEntry>{Entry(down, 0, 0, 'a', 'a'), Entry(up, 0, 0, 'a', 'a')}));
    EXPECT_EQ(Play("at 0 key Enter"),
              (std::vector<EventEntry>{Entry(down, 0, 0, kReturn, kReturn), Entry(up, 0, 0, kReturn, kReturn)}));
    // An arrow key has different values in its two fields, unlike Enter or a function key, where
    // both are the same.
    EXPECT_EQ(Play("at 0 key Up"), (std::vector<EventEntry>{Entry(down, 0, 0, kUp, kHostUp), Entry(up, 0, 0, kUp, kHostUp)}));
    // Function keys are numbered in a row from kF1, so F3 is kF1 + 2.
    EXPECT_EQ(Play("at 0 key F3"),
              (std::vector<EventEntry>{Entry(down, 0, 0, kF1 + 2, kF1 + 2), Entry(up, 0, 0, kF1 + 2, kF1 + 2)}));
    // Control+W: the Control pseudo-key around it, the key up still under Control.
    EXPECT_EQ(Play("at 0 key ctrl+w"),
              (std::vector<EventEntry>{Entry(down, 0, 2, kControlKey, kControlKey), Entry(down, 0, 2, 'w', 23),
                                       Entry(up, 0, 2, 'w', 23), Entry(up, 0, 0, kControlKey, kControlKey)}));
    // The capital brings its own Shift press and release around it. The key stays 'a' and only the
    // character becomes 'A'.
    EXPECT_EQ(Play("at 0 key A"),
              (std::vector<EventEntry>{Entry(down, 0, 1, kShiftKey, kShiftKey), Entry(down, 0, 1, 'a', 'A'),
                                       Entry(up, 0, 1, 'a', 'A'), Entry(up, 0, 0, kShiftKey, kShiftKey)}));
    // Alt is the Command modifier; several modifiers go down and up in turn.
    EXPECT_EQ(Play("at 0 key ctrl+alt+Delete"),
              (std::vector<EventEntry>{Entry(down, 0, 2, kControlKey, kControlKey),
                                       Entry(down, 0, 10, kCommandKey, kCommandKey),
                                       Entry(down, 0, 10, kForwardDelete, kForwardDelete),
                                       Entry(up, 0, 10, kForwardDelete, kForwardDelete),
                                       Entry(up, 0, 2, kCommandKey, kCommandKey),
                                       Entry(up, 0, 0, kControlKey, kControlKey)}));
}

TEST_F(ScriptedEntries, TextArrivesAsPressesOfItsCharacters) {
    const int down = EventEntry::kKeyDown, up = EventEntry::kKeyUp;
    // The text is decoded by character and not by byte: C3 A9 is one press of code point E9, from
    // (3 << 6) + 0x29. Each character goes down and up before the next, all at the step's own
    // time.
    EXPECT_EQ(Play("at 0 text \"h\xc3\xa9\""),
              (std::vector<EventEntry>{Entry(down, 0, 0, 'h', 'h'), Entry(up, 0, 0, 'h', 'h'),
                                       Entry(down, 0, 0, 0xE9, 0xE9), Entry(up, 0, 0, 0xE9, 0xE9)}));
}

}  // namespace
