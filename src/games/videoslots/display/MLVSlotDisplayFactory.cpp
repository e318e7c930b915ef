/*
 * Picks the look for a machine by asking each look's createDisplay in turn and taking the first
 * that returns a display, so a machine that no look accepts gives null.
 */
#include "games/videoslots/VideoSlotDisplayFactory.h"

#include "games/videoslots/display/MLVSlotDisplay_Blossom.h"
#include "games/videoslots/display/MLVSlotDisplay_Jewelry.h"
#include "games/videoslots/display/MLVSlotDisplay_Scroller.h"

std::unique_ptr<VideoSlotDisplaySeam> MakeVideoSlotDisplay(int machineId, VideoSlotDisplayHost& host) {
    using Make = MLVSlotDisplay* (*)(int, VideoSlotDisplayHost&);
    for (Make make : {Make{&MLVSlotDisplay_Scroller::createDisplay}, Make{&MLVSlotDisplay_Jewelry::createDisplay},
                      Make{&MLVSlotDisplay_Blossom::createDisplay}})
        if (MLVSlotDisplay* display = make(machineId, host)) return std::unique_ptr<VideoSlotDisplaySeam>(display);
    return nullptr;
}
