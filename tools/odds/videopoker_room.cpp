// `odds videopoker`'s room line: seeded hands at 5 credits through game
// 17's room in the casino shell, deals shown at once, the hint's holds and
// the draw key, so the room, its keys and its screen pay what the machine's
// advice returns.

#include <algorithm>
#include <cmath>
#include <string>

#include "VideoPokerRoomSim.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/core/zebEvent.h"
#include "games/videopoker/VideoPokerEntryWords.h"
#include "games/videopoker/VideoPokerRoom.h"
#include "games/videopoker/VideoPokerState.h"
#include "platform/base/OSRandom.h"
#include "shell/Shell.h"

namespace {

constexpr int kRoomSimBank = 100000000;
constexpr int kRoomSimBuy = 1000;

bool PressKey(Room& r, char key) {
    zebEvent e;
    e.type = kEventKeyPress;
    e.keyCode = key;
    r.HandleEvent(e);
    return e.IsClaimed();
}

}  // namespace

VideoPokerRoomSimResult SimulateVideoPokerRoom(int machineType, long hands, int seed) {
    CasinoHarnessOptions options;
    options.seed = seed;
    CasinoShellHarness h(options);
    // Silent: the sounds would only cost time.
    SeatQuickCasinoHuman(h, 0, "Host", kRoomSimBank).GetCommonSettings().soundEffects = 0;
    h.Shell().state.machineType = machineType;
    h.Shell().state.machineValue = kVideoPokerDefaultDenomination;
    // The lobby the harness opened goes, as at a room change.
    h.Shell().LoadTheRoom(-1);
    h.Shell().SetCurrentRoomNum(kVideoPokerGame);
    auto* r = new VideoPokerRoom;
    room = r;
    epoProductRoom = r;
    r->SetAnimateDeals(false);
    r->Init();
    OSRandom random(seed);
    VideoPokerState& m = *r->GetMachine();
    m.SetRandomSource(&random);

    VideoPokerRoomSimResult result;
    double sum = 0, sumSquares = 0;
    for (long i = 0; i < hands; ++i) {
        if (m.GetCredits() < 5) r->InsertCredits(kRoomSimBuy);
        if (!PressKey(*r, 'm') || m.GetDealStage() != kVideoPokerChoosingHolds) break;
        const int afterBet = m.GetCredits();
        r->DoHint(false);
        if (!PressKey(*r, 'd') || m.GetDealStage() != kVideoPokerNoHand) break;
        const double net = (m.GetCredits() - afterBet) / 5.0 - 1.0;
        sum += net;
        sumSquares += net * net;
        ++result.hands;
    }
    if (result.hands > 0) {
        const double n = static_cast<double>(result.hands);
        const double mean = sum / n;
        const double variance = n > 1 ? (sumSquares - n * mean * mean) / (n - 1) : 0.0;
        result.returnPercent = 100.0 * mean;
        result.standardErrorPercent = 100.0 * std::sqrt(std::max(variance, 0.0) / n);
    }
    m.SetRandomSource(nullptr);
    h.Shell().LoadTheRoom(-1);
    epoProductRoom = nullptr;
    return result;
}
