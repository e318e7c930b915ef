#pragma once
// The common part of the display tests' table rooms: a casino room (not the
// game's own room) that also answers a game's rules table, makes the game's
// state and display, sets the game's globals to them, and offers one menu
// of the items the display enables. Each game's test room adds the answers
// its table asks for and deletes the state and display in its destructor
// (while it can still answer them).

#include <initializer_list>
#include <utility>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "engine/controls/zebMenu.h"

template <class TableT, class StateT, class DisplayT, auto& StateGlobal, auto& DisplayGlobal>
class CasinoDisplayTestRoom : public CasinoRoom, public TableT {
public:
    // Each menu item with the text key it shows.
    CasinoDisplayTestRoom(int menu, std::initializer_list<std::pair<int, const char*>> items)
        : menu_(menu), items_(items) {}

    void Init() override {
        CasinoRoom::Init();
        state = new StateT(*this);
        StateGlobal = state;
        state->Init();
        display = new DisplayT;
        DisplayGlobal = display;
        display->Init();
    }

    bool MenuBarCreated() override {
        CasinoRoom::MenuBarCreated();
        AddMenu(menu_, kMenuStyleBar, false);
        return true;
    }
    bool GetMenuInfo(int menu, zebMenuInfo* out) override {
        if (menu != menu_) return CasinoRoom::GetMenuInfo(menu, out);
        zebMenuInfo info{};
        info.menuID = menu_;
        int n = 0;
        for (const auto& item : items_) info.itemIDs[n++] = item.first;
        info.itemIDs[n] = -1;
        if (out) *out = info;
        return true;
    }
    bool GetMenuItemInfo(int item, zebMenuItemInfo* out) override {
        for (const auto& known : items_) {
            if (known.first != item) continue;
            if (out) *out = zebMenuItemInfo{item, known.second, -1, 0};
            return true;
        }
        return CasinoRoom::GetMenuItemInfo(item, out);
    }

    // ---- The casino room's hooks -------------------------------------------------
    CasinoPlayer* GetCurPlayer() override { return state ? state->GetCurPlayer() : nullptr; }
    int GetCurPlayerIndex() override { return state ? state->GetCurPlayerIndex() : -1; }
    bool AdvanceTournamentHand() override {
        ++tournamentHandsAdvanced;
        return advanceTournament;
    }
    void ShowTournamentStatusDialog() override { ++statusShown; }
    bool TimeToHideChips(int) override { return hideChips; }

    // ---- The rules table's answers every game's test room gives alike ------------
    void HighlightPlaque(bool on, int seat, bool enableChips) override {
        CasinoRoom::HighlightPlaque(on, seat, enableChips);
    }
    void CueScript() override { ++cues; }
    bool HasDisplay() override { return display != nullptr; }
    void ShowAll() override {
        if (display) display->Show();
    }

    bool advanceTournament = true;
    bool hideChips = false;
    int tournamentHandsAdvanced = 0;
    int statusShown = 0;
    int cues = 0;
    StateT* state = nullptr;
    DisplayT* display = nullptr;

protected:
    // The state goes first, as in the games' own rooms: the display must not
    // need it (nor the bets it owns) to take itself down.
    void DeleteStateAndDisplay() {
        delete state;
        StateGlobal = nullptr;
        state = nullptr;
        delete display;
        DisplayGlobal = nullptr;
        display = nullptr;
    }

private:
    int menu_;
    std::vector<std::pair<int, const char*>> items_;
};
