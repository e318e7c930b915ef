/*
 * A plain value for one input: type picks the kind, modifiers holds bit flags, and x and y,
 * wheelDelta or keyCode carry the detail. Claim sets a flag that no method here clears, and
 * zebFeature::ShouldHandleEvent refuses presses, releases and key presses once it is set.
 */
#pragma once
// The engine's input event, in the coordinates of its target plane.

#include <cstdint>

#include "engine/core/zebObject.h"

class zebPlane;

enum zebEventType : int32_t {
    kEventMouseDown = 1,
    kEventMouseUp = 2,
    kEventMouseMove = 3,
    kEventKeyPress = 4,
    kEventKeyDown = 21,
    kEventKeyUp = 22,
    kEventMouseWheel = 24,
};

// Single bits joined with |, so test them with & and not ==: a double click of the left button is
// 8 + 32 = 40.
enum zebModifier : int32_t {
    kModShift = 1,
    kModControl = 2,
    kModCommand = 4,
    kModLeftButton = 8,
    kModRightButton = 16,
    kModDoubleClick = 32,
    kModSpecialKey = 64,
};

// Editing key codes (they arrive with kModControl or kModSpecialKey).
enum zebKeyCode : int8_t {
    kKeyUp = 1,
    kKeyDown = 2,
    kKeyLeft = 3,
    kKeyRight = 4,
    kKeyHome = 5,
    kKeyEnd = 6,
    kKeyPageUp = 7,
    kKeyPageDown = 8,
    kKeyReturn = 13,
    kKeyBackspace = 22,
    kKeyForwardDelete = 23,
    kKeyEscape = 27,
};

class zebEvent : public zebObject {
public:
    zebEvent() = default;
    zebEvent(const zebEvent&) = default;
    zebEvent& operator=(const zebEvent&) = default;

    bool IsClaimed() const { return claimed != 0; }
    void Claim() { claimed = 1; }
    bool IsKeyEvent() const { return type == kEventKeyPress || type == kEventKeyDown || type == kEventKeyUp; }

    int32_t claimed = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t wheelDelta = 0;
    int8_t keyCode = 0;
    int32_t type = 0;
    int32_t modifiers = 0;
    zebPlane* plane = nullptr;
};
