#pragma once
// A casino table for the room tests: a CasinoRoom whose betting phase, bank
// display and settings dialog the test sets, whose money on the table is
// one CasinoBet given back through the room's helper, and which notes what
// the room asked of it. The fixture runs the casino shell headless and
// puts the table in as the current room of a chosen game.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoBet.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMenu.h"
#include "casino_shell_harness.h"

class TestCasinoTable : public CasinoRoom {
public:
    // A menu of the items the room itself acts on, made with the bar as a
    // game's menus are.
    static constexpr int kItemsMenu = 3299001;
    bool MenuBarCreated() override {
        CasinoRoom::MenuBarCreated();
        AddMenu(kItemsMenu, kMenuStyleBar, false);
        return true;
    }
    bool GetMenuInfo(int menu, zebMenuInfo* out) override {
        if (menu != kItemsMenu) return CasinoRoom::GetMenuInfo(menu, out);
        zebMenuInfo info{};
        info.menuID = kItemsMenu;
        const int items[] = {5009, 5017, 5019, 3203002, -1};
        for (int i = 0; i < 5; ++i) info.itemIDs[i] = items[i];
        if (out) *out = info;
        return true;
    }
    bool PreGame() override { return preGame; }
    bool ShowBankOnMenuBar() override { return bankOnMenuBar; }
    void ReturnBetsToPlayer(int seat) override {
        returnedSeats.push_back(seat);
        ReturnBetsOnTable(bets, seat);
    }
    bool MayTakeBetBack(const CasinoBet& b, int seat, int spot) override {
        if (seat == lockedSeat && spot == lockedSpot) return false;
        return CasinoRoom::MayTakeBetBack(b, seat, spot);
    }
    // A seat in `decidedBack` has its round decided: its bets bring that much
    // to the bank and none of them is undecided any more.
    void GetTotalBet(int seat, Money& total) override {
        if (!decidedBack.count(seat)) total = total + bets.GetTotalBet(seat);
    }
    void GetDecidedReturn(int seat, Money& back, Money& staked) override {
        const auto it = decidedBack.find(seat);
        if (it == decidedBack.end()) return;
        back = back + it->second;
        staked = staked + bets.GetTotalBet(seat);
    }
    bool PlaysRoundOutWhenLeft() override { return playsRoundOut; }
    void ShowSettingsDialog(int tab) override { settingsTabs.push_back(tab); }
    bool SettingsDialogOpen() override { return settingsOpen; }
    void DoHint(bool) override { ++hints; }

    uint32_t TimeOfLastEvent() const { return timeOfLastEvent; }
    void SetTimeOfLastEvent(uint32_t t) { timeOfLastEvent = t; }

    bool preGame = true;
    bool bankOnMenuBar = false;
    bool settingsOpen = false;
    bool playsRoundOut = false;
    int lockedSeat = -1;
    int lockedSpot = -1;
    int hints = 0;
    std::vector<int> returnedSeats;
    std::vector<int> settingsTabs;
    std::map<int, Money> decidedBack;

    // The table's spots; every chip sound goes through the shell's.
    class Bets : public CasinoBet {
    public:
        void Put(int seat, int spot, Money m) { bets[seat][spot] = m; }
    } bets;
};

class CasinoRoomFixture : public ::testing::Test {
protected:
    static constexpr int kTableGame = 0;  // a multi-seat table game

    CasinoRoomFixture() { h.OpenGame(kTableGame, "Test Table"); }

    HarnessCasinoShell& Shell() { return h.Shell(); }
    CasinoStateWords& Words() { return h.Shell().state; }

    // Leaves the current room and makes the test table the room of `game`;
    // `init` runs its Init.
    TestCasinoTable& EnterTable(int game = kTableGame, bool init = true) {
        TestCasinoTable& t = MakeTable<TestCasinoTable>(game);
        if (init) t.Init();
        return t;
    }
    // Leaves the current room and makes a new T the current room of `game`,
    // not yet Init-ed so the test can set it up first.
    template <class T>
    T& MakeTable(int game = kTableGame) {
        LeaveTable();
        Shell().SetCurrentRoomNum(game);
        T* t = new T;
        table = t;
        room = t;
        epoProductRoom = t;
        return *t;
    }
    // Deletes the table as a room change does.
    void LeaveTable() {
        Shell().LoadTheRoom(-1);
        epoProductRoom = nullptr;
        table = nullptr;
    }

    CasinoPlayer& Human(int seat, const char* name, int dollars) {
        Player* p = Shell().GetPlayer(seat);
        p->Init(seat, PLAYER_HUMAN_SHADOW);
        p->SetName(name);
        CasinoPlayer* c = GetPlayer(seat);
        c->GetCasinoSettings().SetBank(Money{dollars, 0});
        return *c;
    }
    CasinoPlayer& Computer(int seat, CIDEnum cid, int dollars) {
        Player* p = Shell().GetPlayer(seat);
        p->Init(seat, PLAYER_EMPTY);
        p->InitCharacter(cid, nullptr, true, true, true);
        CasinoPlayer* c = GetPlayer(seat);
        c->GetCasinoSettings().SetBank(Money{dollars, 0});
        return *c;
    }
    void Empty(int seat) { Shell().GetPlayer(seat)->Init(seat, PLAYER_EMPTY); }
    int Bank(int seat) { return GetPlayer(seat) ? GetPlayer(seat)->GetBankDollars() : -1; }
    // The sound numbers the shell was asked to play since the log was cleared.
    std::vector<int> AskedSounds() const {
        std::vector<int> numbers;
        for (const std::string& line : h.debugLog) {
            const char* at = std::strstr(line.c_str(), "resourceID = ");
            int number = 0;
            if (at && std::sscanf(at, "resourceID = %d", &number) == 1) numbers.push_back(number);
        }
        return numbers;
    }

    CasinoShellHarness h;
    TestCasinoTable* table = nullptr;
};
