// `odds videopoker`'s room line: seeded hands at 5 credits through game
// 17's room in the casino shell, deals shown at once, the hint's holds and
// the draw key, so the room, its keys and its screen pay what the machine's
// advice returns.

#include "VideoPokerRoomSim.h"
#include "games/videopoker/VideoPokerEntryWords.h"
#include "games/videopoker/VideoPokerRoom.h"

namespace {

constexpr int kRoomSimStake = 5;
constexpr int kRoomSimBuy = 1000;

}  // namespace

VideoPokerRoomSimResult SimulateVideoPokerRoom(int machineType, long hands, int seed) {
    VideoPokerRoomSimRun run(kVideoPokerGame, machineType, seed);
    run.Enter(new VideoPokerRoom);
    return run.Play(hands, kRoomSimStake, kRoomSimBuy);
}
