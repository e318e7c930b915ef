#pragma once
// The baccarat room as the casino shell builds it from baccarat's own
// registry entry: headless, on a fake clock, with seats of our choosing,
// keys and menu items sent to the room, a settings dialog to build the
// page on, and a scripted human who bets, ends betting and goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedBettingDialog.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_settings_page.h"
#include "casino_shell_harness.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebEvent.h"
#include "games/baccarat/BaccaratGame.h"
#include "games/baccarat/BaccaratGlobals.h"
#include "games/baccarat/BaccaratOptions.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/baccarat/BaccaratRoomInterface.h"
#include "games/baccarat/BaccaratScorecardDialog.h"
#include "games/baccarat/BaccaratState.h"
#include "shell/Player.h"
#include "shell/rooms/MessageBox.h"

class BacRoomFixture : public ::testing::Test, protected RoomSettingsPageDriver {
protected:
    static constexpr int kBacRoomGame = 0;
    static constexpr int kBacRoomActionMenu = 3216001;
    static constexpr int kBacRoomScoreCardItem = 3216002;
    static constexpr int kBacRoomLastBetItem = 3216003;

    BacRoomFixture() {
        h.Shell().Registry().Replace(kBacRoomGame, std::make_unique<BaccaratRoomInterface>());
        // Seated again so that his blocks have baccarat's size.
        Human(0, "Host", 1000);
        h.Shell().state.tableMinimum = 5;
    }
    ~BacRoomFixture() override {
        CloseDialog();
        // Any loop still to come ends unanswered.
        SetMessageBoxStep([] { return false; });
    }

    // ---- Seats ----------------------------------------------------------------------------
    CasinoPlayer* Seat(int seat) { return static_cast<CasinoPlayer*>(h.Shell().Shell::GetPlayer(seat)); }
    CasinoPlayer& Human(int seat, const char* name, int dollars) {
        return SeatQuickCasinoHuman(h, seat, name, dollars);
    }
    CasinoPlayer& Computer(int seat, CIDEnum cid, int dollars) { return SeatCasinoComputer(h, seat, cid, dollars); }
    BaccaratOptions Block(int seat) {
        Player* p = h.Shell().Shell::GetPlayer(seat);
        return ReadBaccaratBlock(reinterpret_cast<const uint8_t*>(p->GetGameSpecificSettings(kBacRoomGame)),
                                 static_cast<size_t>(p->GetGameSpecificSettingsSize(kBacRoomGame)));
    }

    // ---- The room --------------------------------------------------------------------------
    BaccaratRoom& Enter() {
        h.EnterRoom(kBacRoomGame);
        EXPECT_NE(baccaratRoom, nullptr);
        return *baccaratRoom;
    }
    void Leave() {
        CloseDialog();
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
    BaccaratRoom& Room() { return *baccaratRoom; }

    void SendKey(int type, char key) {
        zebEvent e;
        e.type = type;
        e.keyCode = static_cast<int8_t>(key);
        Room().HandleEvent(e);
    }
    int OpenCardSeat() {
        BaccaratScorecardDialog* d = Room().GetScorecardDialog();
        return d ? d->GetSeat() : -1;
    }
    void CloseCard() {
        if (baccaratRoom) baccaratRoom->DeleteScorecardDialog();
        h.RunTicks(1);
    }

    // Stakes as the seat's chips would: the seat current, its bank charged.
    void Stake(int seat, BaccaratBetKind kind, int dollars) {
        baccaratState->SetCurPlayerIndex(seat, false);
        Money amount{dollars, 0};
        baccaratState->GetBet(seat, kind).AddToBet(amount, 0, true);
    }

    // Runs the room until `stop` holds; false when it never did.
    bool RunUntil(const std::function<bool()>& stop, int ticks = 20000) { return h.RunUntil(stop, ticks); }
    // The human seat whose turn it is to bet, or -1.
    int HumanToBet() {
        if (!baccaratState) return -1;
        const int cur = baccaratState->GetCurPlayerIndex();
        CasinoPlayer* p = baccaratState->GetCurPlayer();
        return p && p->IsHuman() && baccaratState->GetNextPlayerToBet() == cur ? cur : -1;
    }

    // ---- The settings page ------------------------------------------------------------------
    ::Room& SettingsPageRoom() override { return Room(); }

    // The room's own assertion (texts missing from a table log their own).
    bool Asserted() {
        return std::any_of(h.debugLog.begin(), h.debugLog.end(), [](const std::string& line) {
            return line.find("Assert: false\tbaccaratroom") != std::string::npos;
        });
    }
    bool Logged(const std::string& text) { return h.Logged(text); }

    CasinoShellHarness h;
};
