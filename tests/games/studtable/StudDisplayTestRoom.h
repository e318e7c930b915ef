#pragma once
// A stud table for the display tests: a casino room (not the game's own
// room) that answers the rules state's table, makes the state, the round
// flow and the display of the game under test, and offers one menu of the
// items the display enables. Its stage shows the display's dialogs and
// runs the deal and line scripts under the room script.

#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebScript.h"
#include "games/studtable/display/StudActionDialog.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/rules/StudOptions.h"
#include "games/studtable/flow/StudScripts.h"
#include "games/studtable/flow/StudStage.h"
#include "games/studtable/rules/StudState.h"
#include "games/studtable/rules/StudTable.h"

// Stands for the room script: it notes each state it is cued into.
class StudRoomWaitScript : public zebScript {
public:
    void HandleStateChange() override { states.push_back(GetState()); }
    std::vector<int> states;
};

// The round flow's world: the display's dialogs, the line script under
// the room script, and a note of what else it was asked.
class StudDisplayTestStage : public StudQuietStage {
public:
    void Cue() override { ++cues; }
    void StartGameAfter(int ticks) override { startAfter.push_back(ticks); }
    void ShowActionDialog() override {
        if (display) display->ShowActionDialog();
    }
    void DeleteActionDialog() override {
        if (display) display->DeleteActionDialog();
    }
    bool HasActionDialog() override { return display && display->GetActionDialog(); }
    void ShowHint(int choice) override {
        if (StudActionDialog* dialog = display ? display->GetActionDialog() : nullptr) dialog->ShowHint(choice);
    }
    void RunHumanLineScript(int choice) override {
        zebScript* room = ZEBroom ? ZEBroom->GetScript() : nullptr;
        if (room && display) room->SetScript(new StudSayHumanLineScript(*display, choice));
    }
    void RunDealScript() override {
        zebScript* room = ZEBroom ? ZEBroom->GetScript() : nullptr;
        if (room && display) room->SetScript(display->MakeDealScript());
    }
    bool IsPracticeMode() override { return practice; }

    StudDisplay* display = nullptr;
    bool practice = false;
    int cues = 0;
    std::vector<int> startAfter;
};

template <class StateT, class GameT, class DisplayT>
class StudDisplayTestRoom : public CasinoRoom, public StudTable {
public:
    static constexpr int kMenu = 3299215;

    explicit StudDisplayTestRoom(const StudTableSetup& tableSpec)
        : spec(tableSpec), block(static_cast<size_t>(tableSpec.BlockSize())) {
        WriteStudBlock(spec, DefaultStudBlock(spec), block.data());
        // The table's items, and the casino's hint item that T asks for (the
        // stud room adds it to the casino's help menu).
        for (int item : {spec.placeLastBetItem, spec.decisionItems[0], spec.decisionItems[1], spec.decisionItems[2],
                         kHintItem})
            if (item) items.push_back(item);
    }
    ~StudDisplayTestRoom() override {
        delete display;
        display = nullptr;
        delete game;
        game = nullptr;
        delete state;
        state = nullptr;
    }

    void Init() override {
        CasinoRoom::Init();
        state = new StateT(*this);
        state->Init();
        game = new GameT(*state, stage);
        display = new DisplayT(*state, *game);
        stage.display = display;
        display->Init();
    }

    // ---- One menu of the table's items ---------------------------------------------------
    bool MenuBarCreated() override {
        CasinoRoom::MenuBarCreated();
        AddMenu(kMenu, kMenuStyleBar, false);
        return true;
    }
    bool GetMenuInfo(int menu, zebMenuInfo* out) override {
        if (menu != kMenu) return CasinoRoom::GetMenuInfo(menu, out);
        zebMenuInfo info{};
        info.menuID = kMenu;
        int n = 0;
        for (int item : items) info.itemIDs[n++] = item;
        info.itemIDs[n] = -1;
        if (out) *out = info;
        return true;
    }
    bool GetMenuItemInfo(int item, zebMenuItemInfo* out) override {
        for (int known : items) {
            if (known != item) continue;
            if (out) *out = zebMenuItemInfo{item, "SID_GENERIC_ACTIONS", -1, 0};
            return true;
        }
        return CasinoRoom::GetMenuItemInfo(item, out);
    }

    // ---- The casino room's hooks -------------------------------------------------------------
    CasinoPlayer* GetCurPlayer() override { return state ? state->GetCurPlayer() : nullptr; }
    int GetCurPlayerIndex() override { return state ? state->GetCurPlayerIndex() : -1; }
    bool PreGame() override { return state && state->PreGame(); }
    bool AdvanceTournamentHand() override {
        ++tournamentHandsAdvanced;
        return advanceTournament;
    }
    void ShowTournamentStatusDialog() override { ++statusShown; }
    bool TimeToHideChips(int) override { return hideChips; }
    int GetCharacterX(int seat) override { return seat >= 0 && seat < 4 ? spec.characterX[seat] : 0; }
    int GetCharacterY(int seat) override { return seat >= 0 && seat < 4 ? spec.characterY[seat] : 0; }
    void ReturnBetsToPlayer(int seat) override {
        if (state) state->ReturnBetsToPlayer(seat);
    }
    void DoHint(bool) override { ++hints; }

    // ---- The rules state's table --------------------------------------------------------------
    const uint8_t* GetHostBlock(size_t& size) override {
        size = block.size();
        return block.data();
    }
    void SaveHostBlock(const uint8_t* data, size_t size) override {
        if (data) block.assign(data, data + size);
    }
    void HighlightPlaque(bool on, int seat, bool enableChips) override {
        CasinoRoom::HighlightPlaque(on, seat, enableChips);
    }
    void CueScript() override { ++cues; }
    void DeleteFinishedBettingDialog() override { CasinoRoom::DeleteFinishedBettingDialog(); }
    bool HasDisplay() override { return display != nullptr; }
    void ShowBet(int seat, int bet) override {
        if (display) display->ShowBet(seat, bet);
    }
    void ShowAll() override {
        if (display) display->Show();
    }

    static constexpr int kHintItem = 5009;

    const StudTableSetup& spec;
    std::vector<int> items;
    std::vector<uint8_t> block;
    StudDisplayTestStage stage;
    StateT* state = nullptr;
    GameT* game = nullptr;
    DisplayT* display = nullptr;
    bool advanceTournament = true;
    bool hideChips = false;
    int tournamentHandsAdvanced = 0;
    int statusShown = 0;
    int hints = 0;
    int cues = 0;
};
