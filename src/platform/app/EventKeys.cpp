/*
 * Translates key entries for the engine. Special keys are recognised by their key field; anything
 * else falls back on the typed character.
 */
#include "platform/app/EventKeys.h"

bool MapKeyEntry(const EventEntry& entry, char* code) {
    using namespace keyfield;
    int key = entry.x;
    int mapped = -1;
    switch (key) {
    case kUp: mapped = 1; break;
    case kDown: mapped = 2; break;
    case kLeft: mapped = 3; break;
    case kRight: mapped = 4; break;
    case kHome: mapped = 5; break;
    case kEnd: mapped = 6; break;
    case kPageUp: mapped = 7; break;
    case kPageDown: mapped = 8; break;
    case kKeypadEnter: mapped = 13; break;
    case kBackspace:
    case kForwardDelete: mapped = 22; break;
    default:
        // F3 is 0xF706, two above kF1, and so gives 11.
        if (key >= kF1 && key <= kF12) mapped = 9 + (key - kF1);
        break;
    }
    if (mapped < 0) {
        // Characters below zero cannot come from a key; they are refused as
        // well as those above 128.
        if (entry.y < 0 || entry.y > 128) return false;
        // A typed 128 passes the test above and becomes -128 in the signed conversion below, while
        // 65 stays 65.
        mapped = entry.y;
    }
    *code = static_cast<char>(static_cast<signed char>(static_cast<unsigned char>(mapped)));
    return true;
}

bool IsFullScreenKey(const EventEntry& entry) {
    // Press and release both match, so neither half is taken for an ordinary key.
    if (entry.type != EventEntry::kKeyDown && entry.type != EventEntry::kKeyUp) return false;
    if (entry.x != keyfield::kReturn && entry.x != keyfield::kKeypadEnter) return false;
    const int32_t others = EventEntry::kModOption | EventEntry::kModCommand;
    // Shift makes no difference; Option or Command rules the combination out.
    return (entry.modifiers & EventEntry::kModControl) != 0 && (entry.modifiers & others) == 0;
}
