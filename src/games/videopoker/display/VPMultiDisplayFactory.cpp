/*
 * Builds the multi-hand screen and runs its Init before ownership passes to the caller.
 */
#include "games/videopoker/display/VPMultiDisplayFactory.h"

#include "games/videopoker/display/VPMultiScreen.h"

std::unique_ptr<VPMultiDisplay> MakeVPMultiDisplay(VideoPokerRoomSeam& room, VPMultiState& machine) {
    auto screen = std::make_unique<VPMultiScreen>(room, machine);
    screen->Init();
    return screen;
}
