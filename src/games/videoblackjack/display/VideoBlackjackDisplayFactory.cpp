#include "games/videoblackjack/VideoBlackjackDisplayFactory.h"

#include "games/videoblackjack/VideoBlackjackRoom.h"
#include "games/videoblackjack/display/VideoBlackjackDisplay.h"

// The screen comes back built and showing the machine between games.
std::unique_ptr<VideoBlackjackSeam> MakeVideoBlackjackDisplay(VideoBlackjackRoom& room, VideoBlackjackState& machine) {
    auto screen = std::make_unique<VideoBlackjackDisplay>(room, machine, &room);
    screen->Init();
    return screen;
}
