#pragma once
// The casino with the program's own games in every record and a host seated:
// tests that visit every game room. Message boxes answer at once.

#include <gtest/gtest.h>

#include "CasinoProduct.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "shell/rooms/MessageBox.h"

class CasinoRooms : public ::testing::Test {
protected:
    CasinoRooms() {
        h.Shell().Registry() = std::move(*MakeCasinoRegistry());
        SeatQuickCasinoHuman(h, 0, "Host", 1000);
    }
    ~CasinoRooms() override { SetMessageBoxStep([] { return false; }); }

private:
    // Before the harness: its start-up may ask.
    struct NoMessageBoxes {
        NoMessageBoxes() { SetMessageBoxStep([] { return false; }); }
    } noMessageBoxes_;

protected:
    CasinoShellHarness h;
};
