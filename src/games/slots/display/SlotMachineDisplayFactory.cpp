/*
 * Builds the reel slot display for a room through a host lookup that must be installed first;
 * without one the factory asserts and returns null.
 */
#include "games/slots/SlotMachineDisplayFactory.h"

#include "games/slots/display/SlotDisplayHost.h"
#include "games/slots/display/SlotMachineDisplay.h"
#include "platform/base/DebugLog.h"

namespace {
SlotRoomHostLookup roomHostLookup = nullptr;
}

void SetSlotRoomHostLookup(SlotRoomHostLookup lookup) { roomHostLookup = lookup; }

std::unique_ptr<SlotMachineSeam> MakeSlotMachineDisplay(SlotMachineRoom& room) {
    if (!roomHostLookup) {
        OSAssertNamed("slot room host lookup installed");
        return nullptr;
    }
    return std::make_unique<SlotMachineDisplay>(roomHostLookup(room));
}
