// The score card as the baccarat room opens it: the scroll bar pages the
// room's open card, and its button closes the card through the room.

#include "BaccaratScoreCardDialogSupport.h"
#include "games/baccarat/BaccaratRoom.h"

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

TEST_F(BaccaratScoreCardRoomTest, TheButtonClosesTheCardThroughTheRoom) {
    Human(0, "Kim", 1000);
    bacRoom->ShowScorecardDialog(0);
    BaccaratScorecardDialog* d = bacRoom->GetScorecardDialog();
    ASSERT_NE(d, nullptr);
    d->DoClick(0);
    EXPECT_EQ(bacRoom->GetScorecardDialog(), nullptr);
    EXPECT_TRUE(d->IsToBeDeleted());
    delete d;
}
