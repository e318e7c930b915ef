#pragma once
// A poker tournament at the poker room in the headless casino shell, started
// as the lobby would: the host ("Host", $5,000, speed 0) in room seat 0 and
// six computer players, the shell's state words set for the chosen
// tournament and buy-in, then the room entered. The hand driver plays it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandDriver.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/tournament/PokerTournamentHistoryHost.h"

class PokerTournamentTableFixture : public ::testing::Test {
protected:
    static constexpr int kPoker = 11;
    static constexpr int kHostDollars = 5000;

    explicit PokerTournamentTableFixture(int seed = 7)
        : h(Options(seed)), driver([this](int ticks) { Pass(ticks); }) {
        ResetPokerTournamentHistoryForTests();
        h.Shell().Registry().Replace(kPoker, std::make_unique<PokerRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Host", kHostDollars).SaveAsNewPlayerFile(0);
        for (int seat = 1; seat < 7; ++seat)
            SeatCasinoComputer(h, seat, static_cast<CIDEnum>(h.Shell().GetAICharacterID(seat - 1)), 1000);
        ThePokerHandEvents().decide = [this](int seat) {
            return seat == PokerGame::kHumanSeat && humanChoice ? humanChoice() : -1;
        };
    }
    ~PokerTournamentTableFixture() override {
        ThePokerHandEvents().decide = nullptr;
        ResetPokerTournamentHistoryForTests();
    }

    static CasinoHarnessOptions Options(int seed) {
        CasinoHarnessOptions o;
        o.seed = seed;
        return o;
    }
    void Pass(int ticks) {
        if (ticks > 1) h.clock.SetMicroseconds(h.clock.Microseconds() + static_cast<uint64_t>(ticks - 1) * 1000000 / 60);
        h.RunTicks(1);
    }

    // Enters tournament `tournament` (0-7) at buy-in index 0-4, its game `master`.
    void Start(int tournament, int buyInIndex, int master = 0) {
        CasinoStateWords& w = h.Shell().state;
        w.bEnteringTournament = 1;
        w.tournamentBuyIn = PokerTournament_BuyIn(buyInIndex);
        w.pokerTournament = tournament;
        w.pokerTournamentBuyInIndex = buyInIndex;
        w.pokerGameType = master;
        h.EnterRoom(kPoker);
        ASSERT_NE(roomPoker, nullptr);
        ASSERT_TRUE(h.RunUntil([] { return roomPoker->GetTable() != nullptr; }, 600));
    }

    PokerGame& Table() { return *roomPoker->GetTable(); }
    // The program's end (the room gone, the money set aside back), then the
    // host's player file read back: its bank and money set aside; false
    // when it does not read.
    bool ProfileAtTheEnd(Money& bank, Money& setAside) {
        const std::string file = Host().GetFileName();
        h.Shell().PrepareForDeletion();
        CasinoPlayer profile;
        if (!profile.LoadSettingsFromFile(file.c_str(), PlayerLoadMode::InMemoryOnly)) return false;
        const CasinoSettings block = OwnCasinoBlock(profile);
        if (!block.IsValid()) return false;
        bank = block.GetBank();
        setAside = block.GetSwissBankAccount();
        return true;
    }
    CasinoPlayer& Host() { return *static_cast<CasinoPlayer*>(h.Shell().Shell::GetPlayer(0)); }
    CasinoStateWords& Words() { return h.Shell().state; }
    // Dollars of the seven seats' banks.
    long SeatChips() {
        long sum = 0;
        for (int seat = 0; seat < 7; ++seat) sum += Table().GetPokerPlayer(seat)->GetBank();
        return sum;
    }

    CasinoShellHarness h;
    PokerHandDriver driver;
    std::function<int()> humanChoice;
};
