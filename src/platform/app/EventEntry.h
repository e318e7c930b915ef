#pragma once
// The input record that travels from the window system (main thread) to the
// game thread's event pump, with its entry types, modifier bits and the key
// codes the input view puts in key entries.

#include <cstdint>

struct EventEntry {
    int32_t type = 0;
    float time = 0;          // seconds; 0 for entries with no host event
    int32_t modifiers = 0;   // kModShift | kModControl | kModOption | kModCommand
    int32_t x = 0;           // mouse x in view pixels, or the key of a key entry
    int32_t y = 0;           // mouse y in view pixels, or the typed character
    int32_t wheelDx = 0;     // whole wheel steps collected in a pending move
    int32_t wheelDy = 0;     // positive downwards when the origin is top-left

    bool operator==(const EventEntry&) const = default;

    enum Type : int32_t {
        kMouseMoved = 1,  // only ever the pending move, never queued by the view
        kMouseDown = 2,
        kMouseUp = 3,
        kRightMouseDown = 4,
        kRightMouseUp = 5,
        kKeyDown = 6,
        kKeyUp = 7,
        kQuitRequested = 8,
        kAppActivated = 9,
        kAppDeactivated = 10,
        kFullscreenToggled = 11,
        kDisplayResourcesLost = 12,
        kHelpRequested = 13,
    };

    enum Modifier : int32_t {
        kModShift = 1,
        kModControl = 2,
        kModOption = 4,
        kModCommand = 8,
    };
};

// Key fields of key entries. Ordinary keys carry their character without
// modifiers; the special keys carry these codes.
namespace keyfield {

// The arrow keys as the host names them, and as the view renumbers them.
inline constexpr int32_t kHostUp = 0xF700;
inline constexpr int32_t kHostDown = 0xF701;
inline constexpr int32_t kHostLeft = 0xF702;
inline constexpr int32_t kHostRight = 0xF703;
inline constexpr int32_t kUp = 131;
inline constexpr int32_t kDown = 132;
inline constexpr int32_t kLeft = 129;
inline constexpr int32_t kRight = 130;

// Pseudo-keys of the modifier keys (key and character fields both).
inline constexpr int32_t kShiftKey = 133;
inline constexpr int32_t kControlKey = 134;
inline constexpr int32_t kOptionKey = 135;
inline constexpr int32_t kCommandKey = 136;

inline constexpr int32_t kF1 = 0xF704;  // F1 .. F12 are kF1 .. kF1 + 11
inline constexpr int32_t kF12 = 0xF70F;
inline constexpr int32_t kInsert = 0xF727;
inline constexpr int32_t kForwardDelete = 0xF728;
inline constexpr int32_t kHome = 0xF729;
inline constexpr int32_t kEnd = 0xF72B;
inline constexpr int32_t kPageUp = 0xF72C;
inline constexpr int32_t kPageDown = 0xF72D;

inline constexpr int32_t kKeypadEnter = 3;
inline constexpr int32_t kTab = 9;
inline constexpr int32_t kReturn = 13;
inline constexpr int32_t kEscape = 27;
inline constexpr int32_t kBackspace = 127;  // the Delete key left of the editing block

}  // namespace keyfield
