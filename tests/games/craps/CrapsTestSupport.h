#pragma once
// A craps table for the tests: the casino fixture's seats and null seam,
// recording table hooks and an initialised table state.

#include "casino/CasinoTestSupport.h"
#include "games/craps/CrapsState.h"

class CrapsFixture : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        state.Init();
    }

    // Makes the seat current (the player charged by AddToBet).
    CasinoPlayer& Current(int seat) {
        state.SetCurPlayerIndex(seat, true);
        seam.curPlayer = seam.GetPlayer(seat);
        return *seam.curPlayer;
    }
    CrapsBet& Spot(int id) { return *state.GetBetFromID(id); }
    // Puts a stake straight on the spot, bypassing the bank.
    void Stake(int seat, int id, Money amount) { Spot(id).SetBet(amount, seat, 0); }
    void Dice(int a, int b) {
        state.die0 = a;
        state.die1 = b;
    }
    void AllBetsWorking(bool on) { state.SetMakeAllBetsActive(on); }

    RecordingCrapsTableHooks hooks;
    CrapsState state{hooks};
};
