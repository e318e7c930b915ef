#pragma once
// The multi-hand machine's screen, built by the display library so the room
// needs only this declaration.

#include <memory>

#include "games/videopoker/VPMultiState.h"
#include "games/videopoker/VideoPokerDisplay.h"

std::unique_ptr<VPMultiDisplay> MakeVPMultiDisplay(VideoPokerRoomSeam& room, VPMultiState& machine);
