#pragma once
// The video slot screens' tests: the casino shell headless on a fake clock,
// seat 0 with a bank, a machine the host owns and a host that records the
// sounds and the cash-outs. Each tick runs one engine pass and the screen's
// Doit, as the room does.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "casino_shell_harness.h"
#include "engine/core/zebShell.h"
#include "games/videoslots/MLVSlotState.h"
#include "games/videoslots/VideoSlotDisplayFactory.h"
#include "games/videoslots/display/MLVSlotDisplay.h"
#include "platform/base/OSFunctions.h"

struct VideoSlotPlayed {
    int sound, priority, loops;
};

class FakeVideoSlotHost : public VideoSlotDisplayHost {
public:
    MLVSlotState model;
    int speed = 0;
    std::vector<VideoSlotPlayed> played;
    std::vector<int> paused, stopped;
    int cashOuts = 0, creditDialogs = 0;
    bool quiet = false;

    MLVSlotState& Model() override { return model; }
    int Speed() override { return speed; }
    uint32_t NowMs() override { return GetTickCount(); }
    int NowTicks() override { return ZEBGameTime(); }
    void PlaySound(int sound, int priority, int loops, int, int) override { played.push_back({sound, priority, loops}); }
    void PauseSound(int sound) override { paused.push_back(sound); }
    void StopSound(int sound) override { stopped.push_back(sound); }
    void SetBackgroundSoundsQuiet(bool q) override { quiet = q; }
    void CashOut() override {
        ++cashOuts;
        model.LeaveMachine();
    }
    void ShowCreditDialog() override { ++creditDialogs; }
    int Played(int sound) const {
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const VideoSlotPlayed& p) { return p.sound == sound; }));
    }
};

class VideoSlotDisplayTest : public ::testing::Test {
protected:
    CasinoShellHarness h;
    FakeVideoSlotHost host;
    std::unique_ptr<VideoSlotDisplaySeam> seam;

    // The machine at $1 with `credits` on its meter and `bankDollars` in the bank.
    MLVSlotDisplay& Open(int machineId, int credits, int bankDollars = 1000) {
        h.Shell().state.machineType = machineId;
        h.Shell().state.machineValue = 3;  // $1
        SeatQuickCasinoHuman(h, 0, "Vera", bankDollars + credits);
        seam.reset();
        // What an earlier case left on the meter goes back to the bank.
        host.model.LeaveMachine();
        host.model.Init(machineId);
        if (credits > 0) host.model.AddCredits(credits);
        seam = MakeVideoSlotDisplay(machineId, host);
        EXPECT_NE(seam, nullptr);
        seam->Init(machineId);
        return D();
    }
    MLVSlotDisplay& D() { return *static_cast<MLVSlotDisplay*>(seam.get()); }
    MLVSlotState& M() { return host.model; }
    void Tick() {
        h.RunTicks(1);
        seam->Doit();
    }
    // Ticks until `done` holds; false after `limit` ticks.
    template <typename F>
    bool TickUntil(F done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    void BetMaxAndSpin() { EXPECT_TRUE(seam->DoCommand(95)); }
    bool Settled() { return !seam->isReelsSpinning() && seam->isOnMainScreen(); }
};
