#pragma once
// SDL's keyboard in the terms of the input view: key fields for SDL
// keycodes, the modifier word for SDL's modifier state, and the pairing of
// a key press with the text it types (SDL reports the two separately).
// Nothing here exposes SDL's headers.

#include <cstdint>
#include <map>

class InputView;

// The key field for an SDL keycode: the key's character for character keys,
// the editing-key codes for the others; -1 for keys that make no key entry
// (the modifiers, and keys with no code of ours).
int32_t KeyFieldForSdlKey(int32_t sdlKeycode);
bool IsSdlModifierKey(int32_t sdlKeycode);
// Shift 1, Control 2, Option 4 (the Super and AltGr keys), Command 8 (Alt).
int32_t ModifierWordForSdlMod(uint16_t sdlMod);

// Tests: SDL's keycode for one of its key names ("Home", "Keypad Enter",
// "F5", "a"), and SDL's modifier state for the given keys.
int32_t SdlKeycodeFromName(const char* name);
uint16_t SdlModFor(bool shift, bool control, bool alt, bool super);

// Turns SDL key and text events into key entries. A character key waits for
// the text it types (the next event, when there is one); Flush sends a key
// still waiting with its own character.
class SdlKeyboard {
public:
    explicit SdlKeyboard(InputView& view) : view_(view) {}

    void KeyDown(int32_t sdlKeycode, uint16_t sdlMod, float time);
    void KeyUp(int32_t sdlKeycode, uint16_t sdlMod, float time);
    void TextInput(const char* utf8, float time);
    void Flush();

private:
    void Press(int32_t key, int32_t typed, int32_t modifiers, float time);

    InputView& view_;
    bool pending_ = false;
    int32_t pendingKey_ = 0;
    int32_t pendingModifiers_ = 0;
    float pendingTime_ = 0;
    std::map<int32_t, int32_t> typedByKey_;  // what each held key typed, for its release
};
