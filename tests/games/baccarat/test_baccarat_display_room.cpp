// The score-card icons in the game's own room: a click on a human's icon
// opens that seat's card, a press alone opens nothing, and a computer's
// icon never opens one.

#include "BaccaratRoomSupport.h"
#include "engine/core/zebView.h"
#include "games/baccarat/BaccaratDisplay.h"

namespace {

constexpr int kBaccaratIconRoomComputer = 20;

}  // namespace

class BaccaratIconRoomTest : public BacRoomFixture {
protected:
    BaccaratIconRoomTest() {
        // A second human who sits with a figure, so his seat has an icon.
        Computer(1, static_cast<CIDEnum>(kBaccaratIconRoomComputer + 1), 1000);
        h.Shell().Shell::GetPlayer(1)->GetCommonSettings().type = PLAYER_HUMAN_SHADOW;
        Computer(2, static_cast<CIDEnum>(kBaccaratIconRoomComputer), 1000);
    }

    BaccaratScoreCardView* Icon(int seat) {
        BaccaratPlayerDisplay* p = baccaratDisplay ? baccaratDisplay->GetPlayerDisplay(seat) : nullptr;
        return p ? p->GetScoreCardIcon() : nullptr;
    }
    // A mouse event of `type` on the middle of the seat's icon, sent to the room's plane.
    bool SendToIcon(int seat, int type) {
        BaccaratScoreCardView* icon = Icon(seat);
        if (!icon) return false;
        zebEvent e;
        e.type = type;
        e.x = icon->GetX() + icon->GetWidth() / 2;
        e.y = icon->GetY() + icon->GetHeight() / 2;
        icon->HandleEvent(e);
        return e.IsClaimed();
    }
};

TEST_F(BaccaratIconRoomTest, AReleaseOnAHumansIconOpensHisCardAndAPressOnlyClaims) {
    Enter();
    ASSERT_NE(Icon(1), nullptr);
    ASSERT_NE(Icon(2), nullptr);

    EXPECT_TRUE(SendToIcon(1, kEventMouseDown));
    EXPECT_EQ(Room().GetScorecardDialog(), nullptr);
    EXPECT_TRUE(SendToIcon(1, kEventMouseUp));
    EXPECT_EQ(OpenCardSeat(), 1);
    CloseCard();

    // A computer's card is not for the user to open.
    EXPECT_FALSE(SendToIcon(2, kEventMouseUp));
    EXPECT_EQ(Room().GetScorecardDialog(), nullptr);
}

TEST_F(BaccaratIconRoomTest, AClickThroughTheWindowReachesTheIcon) {
    Enter();
    BaccaratScoreCardView* icon = Icon(1);
    ASSERT_NE(icon, nullptr);
    h.Click(icon->GetX() + icon->GetWidth() / 2, icon->GetY() + icon->GetHeight() / 2);
    h.RunTicks(1);
    EXPECT_EQ(OpenCardSeat(), 1);
    CloseCard();
}
