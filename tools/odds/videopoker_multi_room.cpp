// `odds videopoker`'s multi-hand room line: seeded rounds at 5 credits a
// hand through game 18's room in the casino shell, deals shown at once, the
// hint's holds and the draw key, so the room, its keys and its screen pay
// what the machine's advice returns on every hand.

#include <algorithm>
#include <cmath>

#include "VPMultiRoomSim.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/core/zebEvent.h"
#include "games/videopoker/VPMultiRoom.h"
#include "games/videopoker/VPMultiState.h"
#include "games/videopoker/VideoPokerEntryWords.h"
#include "platform/base/OSRandom.h"
#include "shell/Shell.h"

namespace {

constexpr int kMultiSimBank = 100000000;
constexpr int kMultiSimBuy = 5000;

bool PressMultiKey(Room& r, char key) {
    zebEvent e;
    e.type = kEventKeyPress;
    e.keyCode = key;
    r.HandleEvent(e);
    return e.IsClaimed();
}

}  // namespace

VPMultiRoomSimResult SimulateVPMultiRoom(int machineType, int hands, long rounds, int seed) {
    CasinoHarnessOptions options;
    options.seed = seed;
    CasinoShellHarness h(options);
    // Silent: the sounds would only cost time.
    SeatQuickCasinoHuman(h, 0, "Host", kMultiSimBank).GetCommonSettings().soundEffects = 0;
    h.Shell().state.machineType = machineType;
    h.Shell().state.machineValue = kVideoPokerDefaultDenomination;
    h.Shell().SetCurrentRoomNum(kVPMultiGame);
    auto* r = new VPMultiRoom;
    room = r;
    epoProductRoom = r;
    r->SetAnimateDeals(false);
    r->Init();
    OSRandom random(seed);
    VPMultiState& m = *r->GetMachine();
    m.SetRandomSource(&random);
    m.GetExtraHands().SetLogging(false);
    m.SetNumberOfHands(hands);

    VPMultiRoomSimResult result;
    const double stake = 5.0 * hands;
    double sum = 0, sumSquares = 0;
    for (long i = 0; i < rounds; ++i) {
        if (m.GetCredits() < stake) r->InsertCredits(kMultiSimBuy);
        if (!PressMultiKey(*r, 'm') || m.GetDealStage() != kVideoPokerChoosingHolds) break;
        const int afterBet = m.GetCredits();
        r->DoHint(false);
        if (!PressMultiKey(*r, 'd') || m.GetDealStage() != kVideoPokerNoHand) break;
        const double net = (m.GetCredits() - afterBet) / stake - 1.0;
        sum += net;
        sumSquares += net * net;
        ++result.rounds;
    }
    if (result.rounds > 0) {
        const double n = static_cast<double>(result.rounds);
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
