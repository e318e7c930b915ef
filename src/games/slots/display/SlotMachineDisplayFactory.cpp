#include "games/slots/SlotMachineDisplayFactory.h"

#include "games/slots/SlotHeadlessDriver.h"
#include "games/slots/SlotMachineRoom.h"

// Until the cabinet is drawn, a spin decides and pays at once.
std::unique_ptr<SlotMachineSeam> MakeSlotMachineDisplay(SlotMachineRoom& room) {
    auto driver = std::make_unique<SlotHeadlessDriver>();
    driver->Attach(&room.Machine());
    return driver;
}
