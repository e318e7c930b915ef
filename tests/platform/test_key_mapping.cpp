// From SDL's keys to the engine's key codes: the keyboard layer's key
// fields and typed characters, then the event pump's key table.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/app/EventKeys.h"
#include "platform/app/InputView.h"
#include "platform/linux/SdlKeys.h"

namespace {

// Its answers never change and its cursor calls do nothing, so the key calls alone decide the
// results.
class QuietHost : public InputHost {
public:
    bool GameIsActive() override { return true; }
    bool SystemCursorVisible() override { return true; }
    void ShowSystemCursor() override {}
    void HideSystemCursor() override {}
};

// googletest builds a new fixture for each test, so a test starts with its own queue and no key
// held. Within a test, both carry over from call to call.
class KeyMappingTest : public ::testing::Test {
protected:
    void SetUp() override { view.Attach(640, 480); }

    std::vector<EventEntry> Drain() {
        // A press with no text after it may still be waiting for some. Flush sends it on as it is,
        // so it must come before the polling.
        keyboard.Flush();
        std::vector<EventEntry> out;
        EventEntry e;
        while (queue.Poll(&e) > 0) out.push_back(e);
        return out;
    }
    // The engine code of a key press, or nothing when the pump drops it.
    std::optional<int> EngineCode(const char* key, const char* text = nullptr, uint16_t mod = 0) {
        keyboard.KeyDown(SdlKeycodeFromName(key), mod, 0);
        if (text) keyboard.TextInput(text, 0);
        std::vector<EventEntry> got = Drain();
        std::optional<int> code;
        for (const EventEntry& e : got) {
            // Releases and the modifier pseudo-keys 133 to 136 are passed over. If several presses
            // map, the last one's code is returned; if MapKeyEntry refuses them, code stays empty.
            if (e.type != EventEntry::kKeyDown || (e.x >= 133 && e.x <= 136)) continue;
            char c;
            if (MapKeyEntry(e, &c)) code = c;
        }
        // Lets the key go and throws its release away, so the next call in the same test finds
        // nothing held or queued.
        keyboard.KeyUp(SdlKeycodeFromName(key), 0, 0);
        Drain();
        return code;
    }

    // Order matters: members are built from top to bottom, and view takes host and queue, then
    // keyboard takes view.
    EventQueue queue;
    QuietHost host;
    InputView view{host, queue};
    SdlKeyboard keyboard{view};
};

}  // namespace

TEST_F(KeyMappingTest, EditingAndFunctionKeysGetTheEngineCodes) {
    struct Case {
        const char* key;
        int code;
    };
    // Function keys run on from 9, so F5 is 5 + 8 = 13. Some codes are shared: F5 with Return, F1
    // with Tab, Backspace with Delete. A code alone does not tell which key was pressed.
    const Case cases[] = {
        {"Up", 1},      {"Down", 2},      {"Left", 3},    {"Right", 4},    {"Home", 5},
        {"End", 6},     {"PageUp", 7},    {"PageDown", 8}, {"F1", 9},      {"F2", 10},
        {"F5", 13},     {"F6", 14},       {"F12", 20},    {"Return", 13},  {"Keypad Enter", 13},
        {"Backspace", 22}, {"Delete", 22}, {"Escape", 27}, {"Tab", 9},
    };
    for (const Case& c : cases) {
        ASSERT_NE(SdlKeycodeFromName(c.key), 0) << c.key;
        EXPECT_EQ(EngineCode(c.key), std::optional<int>(c.code)) << c.key;
    }
}

TEST_F(KeyMappingTest, CharacterKeysArriveAsTheCharacterTyped) {
    EXPECT_EQ(EngineCode("A", "a"), std::optional<int>('a'));
    EXPECT_EQ(EngineCode("A", "A", SdlModFor(true, false, false, false)), std::optional<int>('A'));
    EXPECT_EQ(EngineCode("1", "!", SdlModFor(true, false, false, false)), std::optional<int>('!'));
    EXPECT_EQ(EngineCode("Space", " "), std::optional<int>(' '));
    EXPECT_EQ(EngineCode("A"), std::optional<int>('a'));  // no text came: the key's own character
    // Control makes control characters of letters.
    EXPECT_EQ(EngineCode("W", nullptr, SdlModFor(false, true, false, false)), std::optional<int>(0x17));
}

TEST_F(KeyMappingTest, CharactersAbove128AreDroppedAnd128BecomesMinus128) {
    EXPECT_EQ(EngineCode("E", "\xC3\xA9"), std::nullopt);      // é, 233
    EXPECT_EQ(EngineCode("E", "\xE2\x82\xAC"), std::nullopt);  // €, 8364
    EventEntry e;
    // An entry made by hand goes straight to MapKeyEntry, past the keyboard layer. The typed
    // character in y decides: 128 still passes and reads as -128 in a signed char, while 129 is
    // refused.
    e.type = EventEntry::kKeyDown;
    e.x = 'x';
    char c = 0;
    e.y = 128;
    ASSERT_TRUE(MapKeyEntry(e, &c));
    EXPECT_EQ(c, -128);
    e.y = 129;
    EXPECT_FALSE(MapKeyEntry(e, &c));
    e.x = e.y = 133;  // a modifier pseudo-key
    EXPECT_FALSE(MapKeyEntry(e, &c));
}

TEST_F(KeyMappingTest, AKeyReleaseCarriesWhatItsPressTyped) {
    // Shift goes up before the 1 does, so the release comes with no text and no Shift. Its '!' has
    // to be remembered from the press, while its modifiers are those of the moment, 0.
    uint16_t shift = SdlModFor(true, false, false, false);
    keyboard.KeyDown(SdlKeycodeFromName("Left Shift"), shift, 0);
    keyboard.KeyDown(SdlKeycodeFromName("1"), shift, 1);
    keyboard.TextInput("!", 1);
    keyboard.KeyUp(SdlKeycodeFromName("Left Shift"), 0, 2);
    keyboard.KeyUp(SdlKeycodeFromName("1"), 0, 3);
    std::vector<EventEntry> got = Drain();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].x, 133);  // Shift's pseudo-key
    EXPECT_EQ(got[0].modifiers, 1);
    EXPECT_EQ(got[1].x, '1');
    EXPECT_EQ(got[1].y, '!');
    EXPECT_EQ(got[2].x, 133);
    EXPECT_EQ(got[2].type, EventEntry::kKeyUp);
    EXPECT_EQ(got[3].type, EventEntry::kKeyUp);
    EXPECT_EQ(got[3].x, '1');
    EXPECT_EQ(got[3].y, '!');
    EXPECT_EQ(got[3].modifiers, 0);
}

TEST_F(KeyMappingTest, ModifierWordsAndPseudoKeys) {
    EXPECT_EQ(ModifierWordForSdlMod(SdlModFor(true, false, false, false)), 1);
    EXPECT_EQ(ModifierWordForSdlMod(SdlModFor(false, true, false, false)), 2);
    EXPECT_EQ(ModifierWordForSdlMod(SdlModFor(false, false, false, true)), 4);
    EXPECT_EQ(ModifierWordForSdlMod(SdlModFor(false, false, true, false)), 8);
    keyboard.KeyDown(SdlKeycodeFromName("Left Alt"), SdlModFor(false, false, true, false), 0);
    keyboard.KeyDown(SdlKeycodeFromName("Q"), SdlModFor(false, false, true, false), 0);
    keyboard.TextInput("q", 0);
    std::vector<EventEntry> got = Drain();
    ASSERT_EQ(got.size(), 2u);
    // Alt's own press already carries its bit, 8, and its pseudo-key 136 fills both x and y.
    EXPECT_EQ(got[0], (EventEntry{EventEntry::kKeyDown, 0, 8, 136, 136, 0, 0}));
    EXPECT_EQ(got[1], (EventEntry{EventEntry::kKeyDown, 0, 8, 'q', 'q', 0, 0}));
}

TEST_F(KeyMappingTest, TextWithoutAKeyIsAPressAndARelease) {
    // No KeyDown came before, so each character makes its own pair: a down, a up, b down, b up.
    // Entry 3 is thus the release of b.
    keyboard.TextInput("ab", 0);
    std::vector<EventEntry> got = Drain();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].type, EventEntry::kKeyDown);
    EXPECT_EQ(got[0].y, 'a');
    EXPECT_EQ(got[1].type, EventEntry::kKeyUp);
    EXPECT_EQ(got[3].y, 'b');
}

TEST_F(KeyMappingTest, KeysWithNoCodeOfOursMakeNoEntry) {
    // -1 means no key field. Shift gets it here although its press does queue an entry, since
    // pseudo-key 133 does not come from this look-up.
    EXPECT_EQ(KeyFieldForSdlKey(SdlKeycodeFromName("Left Shift")), -1);
    EXPECT_EQ(KeyFieldForSdlKey(SdlKeycodeFromName("PrintScreen")), -1);
    EXPECT_EQ(KeyFieldForSdlKey(SdlKeycodeFromName("Insert")), 0xF727);
    EXPECT_EQ(KeyFieldForSdlKey(SdlKeycodeFromName("Keypad 4")), '4');
}
