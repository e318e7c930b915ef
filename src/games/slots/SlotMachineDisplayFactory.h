#pragma once
// Makes the reel slot machine's display (cabinet, reels, arm, jackpot signs)
// for a room. The room owns it and reaches it only through SlotMachineSeam.

#include <memory>

#include "games/slots/SlotMachineSeam.h"

class SlotMachineRoom;

std::unique_ptr<SlotMachineSeam> MakeSlotMachineDisplay(SlotMachineRoom& room);
