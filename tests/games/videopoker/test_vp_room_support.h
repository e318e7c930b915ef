#pragma once
// The video poker rooms in the casino shell, headless on the default pack:
// a host with a bank, the shell's machine words, and the deals stacked
// through the ini file ("VideoPokerHand0").

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/core/zebEvent.h"
#include "games/videopoker/VPMultiRoom.h"
#include "games/videopoker/VPMultiState.h"
#include "games/videopoker/VideoPokerEntry.h"
#include "games/videopoker/VideoPokerRoom.h"
#include "games/videopoker/VideoPokerState.h"
#include "games/videopoker/display/VideoPokerDisplayScreen.h"
#include "platform/app/Application.h"
#include "platform/base/IniFile.h"
#include "shell/Shell.h"
#include "platform/base/SysInfo.h"
#include "support/temp_dir.h"

class VPRoomFixture : public ::testing::Test {
protected:
    static constexpr int kHostDollars = 1000;

    VPRoomFixture() : dir(false) {
        h.Shell().Registry().Replace(kVideoPokerGame, std::make_unique<VideoPokerRoomInterface>());
        h.Shell().Registry().Replace(kVPMultiGame, std::make_unique<VPMultiRoomInterface>());
        host = &SeatQuickCasinoHuman(h, 0, "Host", kHostDollars);
        host->InitGameSpecificSettings(kVideoPokerGame);
        host->InitGameSpecificSettings(kVPMultiGame);
        // The entries' own string tables, as the product loads them.
        h.Shell().LoadLocalStrings();
        // Sounds asked of the shell are logged.
        host->GetCommonSettings().soundEffects = 1;
        sysInfo.logSoundNumbers = 1;
        Stack("");
    }
    ~VPRoomFixture() override {
        sysInfo.logSoundNumbers = 0;
        Leave();
        VPMultiRoom::SetDisplayMaker(nullptr);
    }

    CasinoStateWords& Words() { return h.Shell().state; }

    // Makes a new room of `game` current with the words given, as a room
    // change does, and runs its Init.
    template <class R>
    R& Enter(int game, int machineType, int denomination) {
        Leave();
        Words().machineType = machineType;
        Words().machineValue = denomination;
        h.Shell().SetCurrentRoomNum(game);
        auto* r = new R;
        room = r;
        epoProductRoom = r;
        r->Init();
        return *r;
    }
    VideoPokerRoom& EnterSingle(int machineType = 0, int denomination = 3) {
        return Enter<VideoPokerRoom>(kVideoPokerGame, machineType, denomination);
    }
    // Deletes the room as a room change does.
    void Leave() {
        h.Shell().LoadTheRoom(-1);
        epoProductRoom = nullptr;
    }

    // Every later shuffle puts these five cards on top ("AS KS QS JS 10S");
    // empty leaves the deck as shuffled.
    void Stack(const std::string& cards) {
        const std::string path = dir.Path("Stack.ini");
        WriteTestFile(path, "[Settings]\n" + (cards.empty() ? std::string() : "VideoPokerHand0=" + cards + "\n"));
        delete pApp->iniFile;
        pApp->iniFile = new IniFile(path.c_str(), "Settings");
    }

    // A key press through the room, as the window delivers it.
    bool Key(Room& r, char key) {
        zebEvent e;
        e.type = kEventKeyPress;
        e.keyCode = key;
        r.HandleEvent(e);
        return e.IsClaimed();
    }

    Money Bank() { return host->GetBank(); }

    CasinoShellHarness h;
    TempDir dir;
    CasinoPlayer* host = nullptr;
};
