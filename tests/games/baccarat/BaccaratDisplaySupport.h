#pragma once
// A baccarat table for the display tests: a casino room (not the game's own
// room) that answers the rules state's table, makes the state and the
// display and sets their globals, with pictures of known sizes made in
// memory so positions and cels can be checked whatever the pack holds. The
// fixture runs the casino shell headless and makes this room current.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "cards/Card.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino_display_test_room.h"
#include "games/baccarat/BaccaratSeats.h"
#include "casino_room_support.h"
#include "engine/controls/zebMenu.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratGlobals.h"
#include "games/baccarat/BaccaratOptions.h"
#include "games/baccarat/BaccaratState.h"
#include "games/baccarat/BaccaratTable.h"
#include "platform/app/Application.h"
#include "platform/resources/StringManager.h"
#include "support/memory_picture.h"

// A picture of `cels` plain cels, each a shade of its own, added to the
// default resource manager under `number` (ahead of the pack's).
inline void AddBaccaratTestPicture(int number, int cels, int width, int height) {
    AddShadedPicture(number, cels, width, height, RGBA{20, 210, 40, 255});
}

constexpr int kBaccaratTestCardW = 36;
constexpr int kBaccaratTestCardH = 50;
constexpr int kBaccaratTestIconW = 24;
constexpr int kBaccaratTestIconH = 18;

inline void AddBaccaratTestPictures() {
    for (int view : {3216010, 3216012}) AddBaccaratTestPicture(view, 54, kBaccaratTestCardW, kBaccaratTestCardH);
    for (int view : {3216011, 3216013}) AddBaccaratTestPicture(view, 54, kBaccaratTestCardH, kBaccaratTestCardW);
    AddBaccaratTestPicture(kBaccaratBetAreaView, 12, 60, 40);
    for (int view = 3216006; view <= 3216009; ++view) AddBaccaratTestPicture(view, 51, 30, 12);
    AddBaccaratTestPicture(kBaccaratScoreCardIconView, 1, kBaccaratTestIconW, kBaccaratTestIconH);
    AddBaccaratTestPicture(kBaccaratMarkerView, 8, 40, 20);
    AddBaccaratTestPicture(kBaccaratBetResultView, 3, 38, 13);
    AddBaccaratTestPicture(kBaccaratEndOfShoeView, 1, 30, 20);
}

// The table room: its block, the tournament answers and the menu item the
// display enables are the test's.
class BaccaratDisplayTestRoom
    : public CasinoDisplayTestRoom<BaccaratTable, BaccaratState, BaccaratDisplay, baccaratState, baccaratDisplay> {
public:
    static constexpr int kMenu = 3299261;

    BaccaratDisplayTestRoom()
        : CasinoDisplayTestRoom(kMenu, {{kBaccaratPlaceLastBetItem, "SID_BACCARAT_PLACELASTBET"}}) {
        WriteBaccaratBlock(BaccaratOptions{}, block);
    }
    ~BaccaratDisplayTestRoom() override { DeleteStateAndDisplay(); }

    // ---- The casino room's hooks -------------------------------------------------
    bool PreGame() override { return state && state->PreGame(); }
    // The figures stand behind their seats' bets, as in the game's room.
    int GetCharacterX(int seat) override {
        return seat >= 0 && seat < 4 ? baccarat_seats::kFigureAt[static_cast<size_t>(seat)].x : 0;
    }
    int GetCharacterY(int seat) override {
        return seat >= 0 && seat < 4 ? baccarat_seats::kFigureAt[static_cast<size_t>(seat)].y : 0;
    }
    void ReturnBetsToPlayer(int seat) override {
        if (state) state->ReturnBetsToPlayer(seat);
    }

    // ---- The rules state's table ------------------------------------------------------
    const uint8_t* GetHostBlock(size_t& size) override {
        size = kBaccaratBlockSize;
        return block;
    }
    void SaveHostBlock(const uint8_t* data, size_t size) override {
        for (size_t i = 0; i < size && i < kBaccaratBlockSize; ++i) block[i] = data[i];
    }
    void DeleteFinishedBettingDialog() override { CasinoRoom::DeleteFinishedBettingDialog(); }
    void PlayCardSound() override { ++cardSounds; }
    void ShowBet(int seat, int bet) override {
        if (display) display->ShowBet(seat, bet);
    }
    void ShowHandResult(int seat, int bet, int code) override {
        if (BaccaratBetArea* area = display ? display->GetBetArea(bet) : nullptr) area->ShowHandResult(seat, 0, code);
    }
    void HideHandResult(int bet) override {
        if (BaccaratBetArea* area = display ? display->GetBetArea(bet) : nullptr) area->HideHandResult();
    }
    void HideGameResult() override {
        if (display) display->HideGameResult();
    }

    void SetOptions(const BaccaratOptions& options) { WriteBaccaratBlock(options, block); }

    uint8_t block[kBaccaratBlockSize] = {};
    int cardSounds = 0;
};

// The casino shell with the baccarat test room current; seats filled by
// the test, then the room built with the options it chose.
class BaccaratDisplayFixture : public CasinoRoomFixture {
protected:
    static constexpr int kBaccaratStringTable = 3216000;

    // Without test pictures the table is drawn with the pack's own.
    explicit BaccaratDisplayFixture(bool testPictures = true) {
        if (testPictures) AddBaccaratTestPictures();
        // The baccarat room's texts.
        if (pApp && pApp->stringManager) pApp->stringManager->LoadStrings(kBaccaratStringTable);
    }

    // Makes the room current, not yet built: figures seated now take its places.
    BaccaratDisplayTestRoom& EnterRoom(const BaccaratOptions& options = BaccaratOptions{}) {
        LeaveTable();
        Shell().SetCurrentRoomNum(kTableGame);
        auto* made = new BaccaratDisplayTestRoom;
        room = made;
        epoProductRoom = made;
        made->SetOptions(options);
        tableRoom = made;
        return *made;
    }
    BaccaratDisplayTestRoom& OpenTable(const BaccaratOptions& options = BaccaratOptions{}) {
        BaccaratDisplayTestRoom& made = EnterRoom(options);
        made.Init();
        return made;
    }

    BaccaratState& State() { return *tableRoom->state; }
    BaccaratDisplay& Display() { return *tableRoom->display; }
    zebView* Card(int hand, int k) { return Display().GetPlayerDisplay(hand)->GetCardView(k); }

    // Puts cards in a hand and redraws.
    void Deal(int hand, std::initializer_list<CardValue> cards) {
        for (CardValue c : cards) State().AddCard(hand, c);
        Display().Show();
    }
    // The seat stakes `dollars` on one of its bets, as a placed bet.
    void Stake(int seat, BaccaratBetKind kind, int dollars) {
        State().GetBet(seat, kind).SetBet(Money{dollars, 0}, seat, 0);
        if (CasinoPlayer* p = State().GetPlayer(seat)) p->bHasBet = 1;
    }

    BaccaratDisplayTestRoom* tableRoom = nullptr;
};

// A card of rank 1 (ace) to 14 (high ace) and suit.
inline CardValue BDC(int rank, int suit = SUIT_SPADES) { return MakeCard(rank, suit); }
