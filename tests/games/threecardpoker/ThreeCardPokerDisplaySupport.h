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

#include "StudDisplayTestRoom.h"
#include "ThreeCardPokerTestCards.h"
#include "cards/Card.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino_room_support.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebScript.h"
#include "games/studtable/display/StudActionDialog.h"
#include "games/studtable/rules/StudOptions.h"
#include "games/studtable/flow/StudScripts.h"
#include "games/studtable/flow/StudStage.h"
#include "games/studtable/rules/StudTable.h"
#include "games/threecardpoker/ThreeCardPokerDisplay.h"
#include "games/threecardpoker/ThreeCardPokerGame.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"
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

class TcpDisplayTestRoom : public StudDisplayTestRoom<ThreeCardPokerState, ThreeCardPokerGame, ThreeCardPokerDisplay> {
public:
    TcpDisplayTestRoom() : StudDisplayTestRoom(ThreeCardPokerSetup()) {}
};
using TcpRoomWaitScript = StudRoomWaitScript;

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
