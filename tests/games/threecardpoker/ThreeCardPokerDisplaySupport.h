#pragma once
// A Three Card Poker table for the display tests: a casino room (not the
// game's own room) that answers the rules state's table, makes the state,
// the round flow and the display, and offers one menu of the items the
// display enables. Its stage shows the display's dialogs and runs the
// line script under the room script; pictures of known sizes are made in
// memory so places and cels can be checked whatever the pack holds.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ThreeCardPokerTestCards.h"
#include "cards/Card.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino_room_support.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebScript.h"
#include "games/studtable/StudActionDialog.h"
#include "games/studtable/StudOptions.h"
#include "games/studtable/StudScripts.h"
#include "games/studtable/StudStage.h"
#include "games/studtable/StudTable.h"
#include "games/threecardpoker/ThreeCardPokerDisplay.h"
#include "games/threecardpoker/ThreeCardPokerGame.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"
#include "games/threecardpoker/ThreeCardPokerSpec.h"
#include "games/threecardpoker/ThreeCardPokerState.h"
#include "platform/app/Application.h"
#include "platform/resources/StringManager.h"
#include "support/memory_picture.h"

constexpr int kTcpTestCardW = 36;
constexpr int kTcpTestCardH = 50;
// The arms' pictures run past every hand's deal cel.
constexpr int kTcpTestArmCels = 45;

inline void AddTcpTestPicture(int number, int cels, int width, int height) {
    AddShadedPicture(number, cels, width, height, RGBA{30, 200, 60, 255});
}

inline void AddTcpTestPictures() {
    for (int view = 3215001; view <= 3215005; ++view) AddTcpTestPicture(view, 54, kTcpTestCardW, kTcpTestCardH);
    AddTcpTestPicture(3215006, 12, 50, 40);
    AddTcpTestPicture(3215007, 51, 30, 12);
    AddTcpTestPicture(3215008, 6, 40, 30);
    for (int view = 3215019; view <= 3215028; ++view) AddTcpTestPicture(view, kTcpTestArmCels, 60, 60);
    for (int view = 2022; view <= 2025; ++view) AddTcpTestPicture(view, 6, 60, 60);
    AddTcpTestPicture(3216018, 8, 40, 20);
    AddTcpTestPicture(1060, 1, 150, 110);
    AddTcpTestPicture(3200222, 4, 120, 30);
    AddTcpTestPicture(5016, 1, 120, 30);
}

// Stands for the room script: it notes each state it is cued into.
class TcpRoomWaitScript : public zebScript {
public:
    void HandleStateChange() override { states.push_back(GetState()); }
    std::vector<int> states;
};

// The round flow's world: the display's dialogs, the line script under
// the room script, and a note of what else it was asked.
class TcpDisplayTestStage : public StudQuietStage {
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
        if (room && display) room->SetScript(new StudDealScript(*display));
    }
    bool IsPracticeMode() override { return practice; }

    StudDisplay* display = nullptr;
    bool practice = false;
    int cues = 0;
    std::vector<int> startAfter;
};

class TcpDisplayTestRoom : public CasinoRoom, public StudTable {
public:
    static constexpr int kMenu = 3299215;

    TcpDisplayTestRoom() : block(static_cast<size_t>(ThreeCardPokerSpec().BlockSize())) {
        WriteStudBlock(ThreeCardPokerSpec(), DefaultStudBlock(ThreeCardPokerSpec()), block.data());
    }
    ~TcpDisplayTestRoom() override {
        delete display;
        display = nullptr;
        delete game;
        game = nullptr;
        delete state;
        state = nullptr;
    }

    void Init() override {
        CasinoRoom::Init();
        state = new ThreeCardPokerState(*this);
        state->Init();
        game = new ThreeCardPokerGame(*state, stage);
        display = new ThreeCardPokerDisplay(*state, *game);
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
        for (int item : kItems) info.itemIDs[n++] = item;
        info.itemIDs[n] = -1;
        if (out) *out = info;
        return true;
    }
    bool GetMenuItemInfo(int item, zebMenuItemInfo* out) override {
        for (int known : kItems) {
            if (known != item) continue;
            if (out) *out = zebMenuItemInfo{item, "SID_THREECARDPOKER", -1, 0};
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
    int GetCharacterX(int seat) override { return seat >= 0 && seat < 4 ? ThreeCardPokerSpec().characterX[seat] : 0; }
    int GetCharacterY(int seat) override { return seat >= 0 && seat < 4 ? ThreeCardPokerSpec().characterY[seat] : 0; }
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

    // The table's items, and the casino's hint item that T asks for (the
    // stud room adds it to the casino's help menu).
    static constexpr int kHintItem = 5009;
    static constexpr int kItems[4] = {kThreeCardPokerPlaceLastBetItem, kThreeCardPokerFoldItem,
                                      kThreeCardPokerPlayItem, kHintItem};

    std::vector<uint8_t> block;
    TcpDisplayTestStage stage;
    ThreeCardPokerState* state = nullptr;
    ThreeCardPokerGame* game = nullptr;
    ThreeCardPokerDisplay* display = nullptr;
    bool advanceTournament = true;
    bool hideChips = false;
    int tournamentHandsAdvanced = 0;
    int statusShown = 0;
    int hints = 0;
    int cues = 0;
};

// The casino shell with the test table current: the seats are the test's,
// then the table is built.
class TcpDisplayFixture : public CasinoRoomFixture {
protected:
    explicit TcpDisplayFixture(bool testPictures = true) {
        if (testPictures) AddTcpTestPictures();
        if (pApp && pApp->stringManager)
            for (int table : {3215000, 3215001, 3215002}) pApp->stringManager->LoadStrings(table);
    }

    // Makes the room current, not yet built: figures seated now take its places.
    TcpDisplayTestRoom& EnterRoom() {
        LeaveTable();
        Shell().SetCurrentRoomNum(kTableGame);
        auto* made = new TcpDisplayTestRoom;
        room = made;
        epoProductRoom = made;
        tableRoom = made;
        return *made;
    }
    TcpDisplayTestRoom& OpenTable() {
        TcpDisplayTestRoom& made = EnterRoom();
        made.Init();
        return made;
    }

    ThreeCardPokerState& State() { return *tableRoom->state; }
    ThreeCardPokerDisplay& Display() { return *tableRoom->display; }
    zebView* Card(int seat, int k) { return Display().GetPlayerDisplay(seat)->GetCardView(k); }

    // Gives the seat this hand and redraws.
    void Give(int seat, const char* hand) {
        for (CardValue c : TcpHand(hand)) State().AddCard(seat, c);
        Display().Show();
    }
    void Stake(int seat, int kind, int dollars) {
        State().GetBet(seat, kind).SetBet(Money{dollars, 0}, seat, 0);
        if (CasinoPlayer* p = State().GetPlayer(seat)) p->bHasBet = 1;
    }
    // Stacks the deck so these cards come next, in this order.
    void StackDeck(const std::vector<CardValue>& cards) {
        LogicalDeck& deck = State().GetDeck();
        int position = deck.GetTopCardIndex();
        for (CardValue c : cards) ASSERT_EQ(deck.MoveCard(c, position--), 1);
    }

    TcpDisplayTestRoom* tableRoom = nullptr;
};
