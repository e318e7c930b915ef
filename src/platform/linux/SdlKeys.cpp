/*
 * Translates SDL's key, modifier and text events into key entries for the input view. A press that
 * should type a character is held in the pending fields until its text arrives or another call
 * flushes it, so at most one key waits at a time. Press sends the entry and remembers what it
 * typed, and KeyUp uses that record to send a matching release. The events must be passed in SDL's
 * order for the pairing to hold.
 */
#include "platform/linux/SdlKeys.h"

#include <SDL2/SDL.h>

#include "platform/app/EventEntry.h"
#include "platform/app/InputView.h"

int32_t KeyFieldForSdlKey(int32_t sym) {
    using namespace keyfield;
    switch (sym) {
    case SDLK_UP: return kHostUp;
    case SDLK_DOWN: return kHostDown;
    case SDLK_LEFT: return kHostLeft;
    case SDLK_RIGHT: return kHostRight;
    case SDLK_HOME: return kHome;
    case SDLK_END: return kEnd;
    case SDLK_PAGEUP: return kPageUp;
    case SDLK_PAGEDOWN: return kPageDown;
    case SDLK_INSERT: return kInsert;
    case SDLK_DELETE: return kForwardDelete;
    case SDLK_BACKSPACE: return kBackspace;
    case SDLK_RETURN:
    case SDLK_RETURN2: return kReturn;
    case SDLK_KP_ENTER: return kKeypadEnter;
    case SDLK_TAB: return kTab;
    case SDLK_ESCAPE: return kEscape;
    // Keypad digits and signs give the same fields as the main keys' characters; only the keypad's
    // Enter keeps a code of its own.
    case SDLK_KP_0: return '0';
    case SDLK_KP_1: return '1';
    case SDLK_KP_2: return '2';
    case SDLK_KP_3: return '3';
    case SDLK_KP_4: return '4';
    case SDLK_KP_5: return '5';
    case SDLK_KP_6: return '6';
    case SDLK_KP_7: return '7';
    case SDLK_KP_8: return '8';
    case SDLK_KP_9: return '9';
    case SDLK_KP_PERIOD: return '.';
    case SDLK_KP_DIVIDE: return '/';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PLUS: return '+';
    case SDLK_KP_EQUALS: return '=';
    default: break;
    }
    // SDL's codes for F1 to F12 and F13 to F24 are two separate runs, joined here into one: F3
    // gives kF1 + 2 and F13 gives kF12 + 1.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return kF1 + (sym - SDLK_F1);
    if (sym >= SDLK_F13 && sym <= SDLK_F24) return kF12 + 1 + (sym - SDLK_F13);
    if (IsSdlModifierKey(sym)) return -1;
    // Character keys: SDL's keycode is the unshifted character.
    if (sym >= 32 && sym != 127 && (sym & SDLK_SCANCODE_MASK) == 0) return sym;
    return -1;
}

bool IsSdlModifierKey(int32_t sym) {
    switch (sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR: return true;
    default: return false;
    }
}

// Left and right keys count alike, and lock keys add nothing. Shift with Alt gives 1 | 8 = 9.
int32_t ModifierWordForSdlMod(uint16_t mod) {
    int32_t word = 0;
    if (mod & KMOD_SHIFT) word |= EventEntry::kModShift;
    if (mod & KMOD_CTRL) word |= EventEntry::kModControl;
    if (mod & (KMOD_GUI | KMOD_MODE)) word |= EventEntry::kModOption;
    if (mod & KMOD_ALT) word |= EventEntry::kModCommand;
    return word;
}

int32_t SdlKeycodeFromName(const char* name) { return SDL_GetKeyFromName(name); }

uint16_t SdlModFor(bool shift, bool control, bool alt, bool super) {
    uint16_t mod = 0;
    if (shift) mod |= KMOD_LSHIFT;
    if (control) mod |= KMOD_LCTRL;
    if (alt) mod |= KMOD_LALT;
    if (super) mod |= KMOD_LGUI;
    return mod;
}

namespace {

// The character a key types when no text comes with it: Control makes
// control characters of the letters; other keys type themselves.
int32_t TypedWithoutText(int32_t key, int32_t modifiers) {
    // Keeps the low five bits: Control with 'c' (0x63) gives 3.
    if ((modifiers & EventEntry::kModControl) && key >= 'a' && key <= 'z') return key & 0x1F;
    return key;
}

// True for printable characters below the editing-key codes. Control combinations are left out, as
// they make their character themselves and are sent at once.
bool WaitsForText(int32_t key, int32_t modifiers) {
    return key >= 32 && key < keyfield::kHostUp && key != 127 && !(modifiers & EventEntry::kModControl);
}

// The code points of a UTF-8 text; malformed bytes are skipped.
template <typename Fn>
void ForEachCodePoint(const char* text, Fn fn) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned c = *p;
        // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start
        // a character. For C3 A9, C3 >> 5 is 6, so one follows, and (3 << 6) | 0x29 gives 0xE9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            ++p;
            continue;
        }
        int32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        ++p;
        bool ok = true;
        for (int i = 0; i < extra; ++i, ++p) {
            // The byte that breaks a sequence is not consumed, so it is read again as a possible
            // start. The closing zero also fails this test, which keeps the loop inside the
            // string.
            if ((*p & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (*p & 0x3F);
        }
        if (ok) fn(cp);
    }
}

}  // namespace

void SdlKeyboard::Press(int32_t key, int32_t typed, int32_t modifiers, float time) {
    typedByKey_[key] = typed;
    view_.HandleKey(key, typed, true, modifiers, time);
}

// An earlier key still waiting is sent first, to keep the presses in order. Keys without a field
// only report the new modifier state.
void SdlKeyboard::KeyDown(int32_t sym, uint16_t mod, float time) {
    Flush();
    int32_t modifiers = ModifierWordForSdlMod(mod);
    int32_t key = KeyFieldForSdlKey(sym);
    if (key < 0) {
        view_.FlagsChanged(modifiers, time);
        return;
    }
    if (WaitsForText(key, modifiers)) {
        pending_ = true;
        pendingKey_ = key;
        pendingModifiers_ = modifiers;
        pendingTime_ = time;
        return;
    }
    Press(key, TypedWithoutText(key, modifiers), modifiers, time);
}

// The first code point completes the waiting key, with the modifiers and time of its press, not of
// the text. Further code points in the same text become entries of their own.
void SdlKeyboard::TextInput(const char* utf8, float time) {
    if (!utf8) return;
    ForEachCodePoint(utf8, [&](int32_t cp) {
        if (pending_) {
            pending_ = false;
            Press(pendingKey_, cp, pendingModifiers_, pendingTime_);
            return;
        }
        // Text with no key of its own (a composed character): a press and a
        // release, so that nothing is left held.
        int32_t modifiers = view_.Modifiers();
        view_.HandleKey(cp, cp, true, modifiers, time);
        view_.HandleKey(cp, cp, false, modifiers, time);
    });
}

// Clears the flag before sending, so a key goes out once; with nothing waiting it does nothing.
void SdlKeyboard::Flush() {
    if (!pending_) return;
    pending_ = false;
    Press(pendingKey_, TypedWithoutText(pendingKey_, pendingModifiers_), pendingModifiers_, pendingTime_);
}

// The flush puts a waiting press ahead of its own release. The release repeats what the press
// typed even if the modifiers changed since: Shift with 'a' typed 'A', so letting go of Shift
// first still releases 'A'. A release with no recorded press works out its character from the key.
void SdlKeyboard::KeyUp(int32_t sym, uint16_t mod, float time) {
    Flush();
    int32_t modifiers = ModifierWordForSdlMod(mod);
    int32_t key = KeyFieldForSdlKey(sym);
    if (key < 0) {
        view_.FlagsChanged(modifiers, time);
        return;
    }
    auto held = typedByKey_.find(key);
    int32_t typed = held != typedByKey_.end() ? held->second : TypedWithoutText(key, modifiers);
    if (held != typedByKey_.end()) typedByKey_.erase(held);
    view_.HandleKey(key, typed, false, modifiers, time);
}
