// `odds videopoker`'s multi-hand room line: seeded rounds at 5 credits a
// hand through game 18's room in the casino shell, deals shown at once, the
// hint's holds and the draw key, so the room, its keys and its screen pay
// what the machine's advice returns on every hand.

#include "VPMultiRoomSim.h"
#include "games/videopoker/VPMultiRoom.h"
#include "games/videopoker/VPMultiState.h"
#include "games/videopoker/VideoPokerEntryWords.h"

namespace {

constexpr int kMultiSimStakePerHand = 5;
constexpr int kMultiSimBuy = 5000;

}  // namespace

VideoPokerRoomSimResult SimulateVPMultiRoom(int machineType, int hands, long rounds, int seed) {
    VideoPokerRoomSimRun run(kVPMultiGame, machineType, seed);
    auto* r = new VPMultiRoom;
    run.Enter(r);
    VPMultiState& m = *r->GetMachine();
    m.GetExtraHands().SetLogging(false);
    m.SetNumberOfHands(hands);
    return run.Play(rounds, kMultiSimStakePerHand * hands, kMultiSimBuy);
}
