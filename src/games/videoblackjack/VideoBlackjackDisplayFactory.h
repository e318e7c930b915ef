#pragma once
// Makes the video blackjack machine's screen for a room. The room owns it
// and the machine reaches it only through VideoBlackjackSeam. The screen asks
// the machine for every total, card, result and button state, hands every
// touch-button click back to it (Deal, Hit, Stand, Double, Split,
// PlayerWantsInsurance), and reaches the room for its dialogs, menu items,
// tutorial panel and script.

#include <memory>

#include "games/videoblackjack/VideoBlackjackSeam.h"

class VideoBlackjackRoom;
class VideoBlackjackState;

std::unique_ptr<VideoBlackjackSeam> MakeVideoBlackjackDisplay(VideoBlackjackRoom& room, VideoBlackjackState& machine);
