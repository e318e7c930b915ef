#include "VideoPokerRoomSimRun.h"

#include <algorithm>
#include <cmath>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebEvent.h"
#include "games/videopoker/VideoPokerEntryWords.h"
#include "games/videopoker/VideoPokerRoomBase.h"
#include "games/videopoker/VideoPokerStateBase.h"
#include "shell/Shell.h"

namespace {

constexpr int kRoomSimBank = 100000000;

CasinoHarnessOptions SeededOptions(int seed) {
    CasinoHarnessOptions options;
    options.seed = seed;
    return options;
}

bool PressKey(Room& r, char key) {
    zebEvent e;
    e.type = kEventKeyPress;
    e.keyCode = key;
    r.HandleEvent(e);
    return e.IsClaimed();
}

}  // namespace

VideoPokerRoomSimRun::VideoPokerRoomSimRun(int game, int machineType, int seed)
    : harness_(SeededOptions(seed)), random_(seed) {
    // Silent: the sounds would only cost time.
    SeatQuickCasinoHuman(harness_, 0, "Host", kRoomSimBank).GetCommonSettings().soundEffects = 0;
    harness_.Shell().state.machineType = machineType;
    harness_.Shell().state.machineValue = kVideoPokerDefaultDenomination;
    // The lobby the harness opened goes, as at a room change.
    harness_.Shell().LoadTheRoom(-1);
    harness_.Shell().SetCurrentRoomNum(game);
}

VideoPokerRoomSimRun::~VideoPokerRoomSimRun() {
    if (room_) room_->GetMachineBase()->SetRandomSource(nullptr);
    harness_.Shell().LoadTheRoom(-1);
    epoProductRoom = nullptr;
}

void VideoPokerRoomSimRun::Enter(VideoPokerRoomBase* r) {
    room_ = r;
    room = r;
    epoProductRoom = r;
    r->SetAnimateDeals(false);
    r->Init();
    r->GetMachineBase()->SetRandomSource(&random_);
}

VideoPokerRoomSimResult VideoPokerRoomSimRun::Play(long rounds, int stake, int buy) {
    VideoPokerRoomSimResult result;
    if (!room_) return result;
    VideoPokerStateBase& m = *room_->GetMachineBase();
    double sum = 0, sumSquares = 0;
    for (long i = 0; i < rounds; ++i) {
        if (m.GetCredits() < stake) room_->InsertCredits(buy);
        if (!PressKey(*room_, 'm') || m.GetDealStage() != kVideoPokerChoosingHolds) break;
        const int afterBet = m.GetCredits();
        room_->DoHint(false);
        if (!PressKey(*room_, 'd') || m.GetDealStage() != kVideoPokerNoHand) break;
        const double net = static_cast<double>(m.GetCredits() - afterBet) / stake - 1.0;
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
    return result;
}
