// The score card as the baccarat room opens it: the scroll bar pages the
// room's open card, its button closes the card through the room, and a
// well-filled card over the table is compared with a golden picture.

#include <string>

#include "BaccaratScoreCardDialogSupport.h"
#include "games/baccarat/BaccaratRoom.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessWindow.h"
#include "support/golden_image.h"

// The baccarat room, not built, current in the casino shell, with a state
// of the test's; the room takes the state down with it.
class BaccaratScoreCardRoomTest : public BaccaratScoreCardDialogFixture {
protected:
    BaccaratScoreCardRoomTest() {
        ForgetState();
        LeaveTable();
        Shell().SetCurrentRoomNum(kTableGame);
        bacRoom = new BaccaratRoom;
        room = bacRoom;
        epoProductRoom = bacRoom;
        // Made after the room, whose constructor clears the globals.
        baccaratState = new BaccaratState(nullTable);
        baccaratState->Init();
        cardState = baccaratState;
    }
    ~BaccaratScoreCardRoomTest() override {
        // The room deletes the state; the open card goes before the table it reads.
        if (BaccaratScorecardDialog* open = bacRoom->GetScorecardDialog()) {
            bacRoom->DeleteScorecardDialog();
            delete open;
        }
        LeaveTable();
    }

    void Record(int hands) {
        for (int i = 0; i < hands; ++i) {
            for (int hand : {kBaccaratPlayerHand, kBaccaratBankerHand})
                for (int k = 0; k < kBaccaratHandCards; ++k) cardState->SetPlayerCard(hand, k, kNoCard);
            cardState->AddCard(kBaccaratPlayerHand, Value(i % 3 == 0 ? 6 : 1));
            cardState->AddCard(kBaccaratBankerHand, Value(i % 3 == 0 ? 1 : 6));
            cardState->UpdateScoreCards();
        }
    }

    BaccaratRoom* bacRoom = nullptr;
    BaccaratState* cardState = nullptr;
};

TEST_F(BaccaratScoreCardRoomTest, TheScrollBarPagesTheRoomsOpenCard) {
    Human(0, "Kim", 1000);
    Record(25);
    bacRoom->ShowScorecardDialog(0);
    BaccaratScorecardDialog* d = bacRoom->GetScorecardDialog();
    ASSERT_NE(d, nullptr);
    ScoreCardScroller* bar = d->GetScroller();
    EXPECT_EQ(bar->GetSelectedID(), 19);
    EXPECT_EQ(Text(*d, 20), "20");

    // A page down: hands 39 on, none of them played yet.
    bar->DoScroll(0, kBaccaratScoreCardRows);
    EXPECT_EQ(Text(*d, 20), "39");
    EXPECT_EQ(Text(*d, 40), "");
    // An arrow up, then the thumb dragged to the top.
    bar->DoScroll(1, 1);
    EXPECT_EQ(Text(*d, 20), "38");
    bar->GetThumb()->Posn(bar->GetThumb()->GetX(), bar->GetThumb()->GetMin());
    bar->ScrollerRelease(nullptr);
    EXPECT_EQ(bar->GetSelectedID(), 0);
    EXPECT_EQ(Text(*d, 20), "1");
    EXPECT_EQ(Text(*d, 60), "1");  // hand 1: the player's first win
    EXPECT_EQ(Text(*d, 41), "1");
    // To the end: the last page stops at hand 99.
    bar->DoScroll(0, 200);
    EXPECT_EQ(bar->GetSelectedID(), 98);
    EXPECT_EQ(Text(*d, 20), "99");
    EXPECT_EQ(Text(*d, 21), "");
}

TEST_F(BaccaratScoreCardRoomTest, TheButtonOrReturnClosesTheCardThroughTheRoom) {
    Human(0, "Kim", 1000);
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Return" : "button");
        bacRoom->ShowScorecardDialog(0);
        BaccaratScorecardDialog* d = bacRoom->GetScorecardDialog();
        ASSERT_NE(d, nullptr);
        if (byKey) {
            zebEvent e;
            e.type = kEventKeyPress;
            e.keyCode = 13;
            d->HandleEvent(e);
            h.RunTicks(10);
        } else {
            d->DoClick(0);
        }
        EXPECT_EQ(bacRoom->GetScorecardDialog(), nullptr);
        if (byKey) continue;  // the shell's pass has taken it down
        EXPECT_TRUE(d->IsToBeDeleted());
        delete d;
    }
}

TEST_F(BaccaratScoreCardRoomTest, AWellFilledCardOverTheTable) {
    Human(0, "Kim", 1000);
    // A shoe of 30 hands as a cautious player plays it: P player, B banker,
    // T tie by result; lower case where he sat the hand out, and the side
    // he backed after the slash.
    const char* hands[] = {"b", "B/B", "P/B", "p", "B/B", "B/B", "T/T", "b", "P/P", "P/P",
                           "p", "T",   "B/P", "b", "B/B", "P/P", "t",   "P/B", "B/B", "b",
                           "P/P", "p", "B/B", "T/B", "B/B", "b",  "P/P", "B/P", "p", "B/B"};
    for (const char* hand : hands) {
        const char result = static_cast<char>(hand[0] | 0x20);
        const int player = result == 'p' ? 7 : result == 'b' ? 2 : 4;
        const int banker = result == 'b' ? 8 : result == 'p' ? 3 : 4;
        int bet = -1;
        if (hand[1] == '/') bet = hand[2] == 'B' ? kBaccaratBankerBet : hand[2] == 'P' ? kBaccaratPlayerBet : kBaccaratTieBet;
        for (int h2 : {kBaccaratPlayerHand, kBaccaratBankerHand})
            for (int k = 0; k < kBaccaratHandCards; ++k) cardState->SetPlayerCard(h2, k, kNoCard);
        cardState->AddCard(kBaccaratPlayerHand, Value(player));
        cardState->AddCard(kBaccaratBankerHand, Value(banker));
        if (bet >= 0) cardState->GetBet(0, static_cast<BaccaratBetKind>(bet)).SetBet(Money{25, 0}, 0, 0);
        cardState->UpdateScoreCards();
        for (int kind = 0; kind < 3; ++kind) cardState->GetBet(0, static_cast<BaccaratBetKind>(kind)).ClearBet(0, 0);
    }
    bacRoom->ShowScorecardDialog(0);
    ASSERT_NE(bacRoom->GetScorecardDialog(), nullptr);
    // The first page, where the shoe began.
    bacRoom->GetScorecardDialog()->GetScroller()->DoScroll(1, kBaccaratScoreCardRows);
    h.RunTicks(5);

    auto* window = pApp ? dynamic_cast<HeadlessWindow*>(pApp->mainWindow) : nullptr;
    ASSERT_NE(window, nullptr);
    const std::string golden =
        std::string(CASINO_SOURCE_DIR) + "/tests/games/baccarat/golden/baccarat_score_card_dialog.tga";
    EXPECT_EQ(CompareFrameWithGolden(window->GetFrameBuffer(), golden), "");
}
