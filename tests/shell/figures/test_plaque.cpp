// Seat figures and their name plates: priorities, facing, where cards are
// dealt, the open-seat name, tags and their help, and the turn flash.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebShell.h"
#include "platform/base/OSFunctions.h"
#include "engine/text/zebText.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterPart.h"
#include "shell/figures/Plaque.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

// The placeholder table of the tests' product, with the kit's plates.
class PlaqueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cast relies on kPartyGame opening a PlaceholderTableRoom, and the assertion only
        // rules out a null room. EnterRoom has to run first, because it is what sets the global
        // room.
        h.EnterRoom(kPartyGame);
        table = static_cast<PlaceholderTableRoom*>(room);
        ASSERT_NE(table, nullptr);
    }

    // Vincent in seat 1, his figure shown at (x, y).
    static void SeatVincent(Player& p, Character& c, int x, int y) {
        // The seat and the character id are set before the figure is built from them. Callers
        // declare the Player ahead of the Character, so the figure, which was given the player's
        // address, is destroyed first.
        p.Init(1, PLAYER_AI);
        p.SetAIID(VINCENT);
        c.Init(&p, nullptr, true, false, false);
        c.Show(true, 0);
        c.Posn(x, y);
    }

    ShellHarness h{{kSkipIntro}};
    PlaceholderTableRoom* table = nullptr;
};

}  // namespace

TEST_F(PlaqueTest, PrioritiesFacingAndTheDealPoint) {
    Player five;
    five.Init(1, PLAYER_AI);
    five.SetAIID(static_cast<CIDEnum>(5));
    Character c;
    c.Init(&five, nullptr, true, false, false);
    c.SetPri(300);
    // For character id 5 the head sorts one above the body, 301 against 300, and the figure
    // reports the head's priority as its own. Vincent's head below goes one under the body
    // instead, 299.
    EXPECT_EQ(c.GetHead()->GetPri(), 301);
    EXPECT_EQ(c.GetBody()->GetPri(), 300);
    EXPECT_EQ(c.GetPlaque()->GetPri(), 500);
    EXPECT_EQ(c.GetPri(), 301);

    Player other;
    other.Init(2, PLAYER_AI);
    other.SetAIID(VINCENT);
    Character d;
    d.Init(&other, nullptr, true, false, false);
    d.SetPri(300);
    EXPECT_EQ(d.GetHead()->GetPri(), 299);

    // The plate goes 2 left of the figure, under it.
    c.Show(true, 0);
    c.Posn(52, 100);
    ASSERT_EQ(c.GetPlaque()->GetX(), 50);
    EXPECT_EQ(c.GetPlaque()->GetY(), 100 + Character::kHeight);
    ASSERT_EQ(c.GetPlaque()->GetWidth(), 120);
    ASSERT_TRUE(c.IsFacingEast());
    // Facing east, cards go to the middle of the plate: its left edge 50 plus half of its width
    // 120 gives 110. With the facing reversed the point is the left edge, 50. Once the plate is
    // hidden, the figure's own position (52, 100) is used.
    EXPECT_EQ(c.GetDealX(), 110);
    EXPECT_EQ(c.GetDealY(), 184);
    c.reverseFacing = 1;
    EXPECT_EQ(c.GetDealX(), 50);
    c.GetPlaque()->Hide();
    EXPECT_EQ(c.GetDealX(), 52);
    EXPECT_EQ(c.GetDealY(), 100);
}

TEST_F(PlaqueTest, FacingTurnsAtTheMiddleOfThePlane) {
    Player p;
    p.Init(1, PLAYER_AI);
    p.SetAIID(VINCENT);
    Character c;
    c.Init(&p, nullptr, false, false, false);
    const int half = c.GetBody()->GetWidth() / 2;
    // The side is judged by the middle of the body, not by its left edge: a centre at 319 still
    // faces east and one at 320 already faces west.
    c.Posn(319 - half, 50);
    EXPECT_TRUE(c.IsFacingEast());
    c.Posn(320 - half, 50);
    EXPECT_TRUE(c.IsFacingWest());
}

TEST_F(PlaqueTest, AnEmptySeatsPlateSaysOpenSeat) {
    Player empty;
    empty.Init(3, PLAYER_EMPTY);
    Character c;
    c.Init(&empty, nullptr, true, false, false);
    // The plate is shown directly here, bypassing the figure. Going through Character::Show
    // afterwards hides it again, because the seat is empty.
    c.GetPlaque()->Show(0);
    EXPECT_STREQ(c.GetPlaque()->GetNameText()->GetText(), "Open Seat");
    EXPECT_TRUE(c.GetPlaque()->GetNameText()->IsVisible());
    // Hidden figure, hidden plate: nothing shows the empty seat by default.
    c.Show(true, 0);
    EXPECT_TRUE(c.GetPlaque()->IsHidden());
}

TEST_F(PlaqueTest, TagsTakeTheirPlacesAndRefuseDuplicates) {
    Player p;
    Character c;
    SeatVincent(p, c, 102, 100);
    Plaque& plate = *c.GetPlaque();
    const int x = plate.GetX(), y = plate.GetY();
    EXPECT_EQ(plate.AddPlaqueTag(kit::kPlaqueTags[0], 0, nullptr), 0);
    // Tags stand 18 apart, centred as a row on x + 51: one sits at 51, two at 42 and 60, three at
    // 33, 51 and 69. Each tag added therefore moves those already there.
    EXPECT_EQ(plate.GetTag(0)->GetX(), x + 51);
    EXPECT_EQ(plate.GetTag(0)->GetY(), y + 35);
    EXPECT_EQ(plate.AddPlaqueTag(kit::kPlaqueTags[1], 0, nullptr), 1);
    EXPECT_EQ(plate.GetTag(0)->GetX(), x + 42);
    EXPECT_EQ(plate.GetTag(1)->GetX(), x + 60);
    EXPECT_EQ(plate.AddPlaqueTag(kit::kPlaqueTags[1], 0, nullptr), -1);
    EXPECT_EQ(plate.GetTag(2), nullptr);

    // Removing a tag empties its slot without renumbering the others, so the second tag stays in
    // slot 1. ShowPlaqueTags then lays out what is left, and the lone tag returns to the centre at
    // x + 51.
    plate.RemovePlaqueTags(kit::kPlaqueTags[0]);
    EXPECT_EQ(plate.GetTag(0), nullptr);
    plate.ShowPlaqueTags();
    EXPECT_EQ(plate.GetTag(1)->GetX(), x + 51);

    // The lowest free slot is filled first, so this tag gets slot 0 again and the next one slot 2.
    EXPECT_EQ(plate.AddPlaqueTag(kit::kPlaqueTags[0], 0, nullptr), 0);
    EXPECT_EQ(plate.AddPlaqueTag(7, 0, nullptr), 2);
    EXPECT_EQ(plate.GetTag(0)->GetX(), x + 33);
    EXPECT_EQ(plate.GetTag(2)->GetX(), x + 69);
    h.debugLog.clear();
    // All three slots are taken, so a fourth view is refused with -1 and one line in the debug
    // log. The log was cleared just before, so the count covers this call alone.
    EXPECT_EQ(plate.AddPlaqueTag(8, 0, nullptr), -1);
    EXPECT_EQ(h.debugLog.size(), 1u);
    plate.ClearPlaqueTags();
    EXPECT_EQ(plate.GetTag(1), nullptr);
}

TEST_F(PlaqueTest, HelpBoxGrowsWithItsText) {
    EXPECT_EQ(PlaqueTag::HelpHeight(46), 60);
    EXPECT_EQ(PlaqueTag::HelpHeight(22), 20);
    Player p;
    Character c;
    SeatVincent(p, c, 100, 100);
    const std::string help(46, 'x');
    ASSERT_EQ(c.GetPlaque()->AddPlaqueTag(kit::kPlaqueTags[0], 0, help.c_str()), 0);
    PlaqueTag& tag = *c.GetPlaque()->GetTag(0);
    EXPECT_TRUE(tag.GetHelpBox()->IsHidden());
    tag.ShowHelp();
    zebRect& box = *tag.GetHelpBox();
    EXPECT_EQ(box.GetWidth(), 125);
    EXPECT_EQ(box.GetHeight(), 60);
    ASSERT_TRUE(c.IsFacingEast());
    // With the figure at (100, 100) the box lands at (195, 135), which puts its lower edge at 195.
    EXPECT_EQ(box.GetX(), 100 + 95);
    EXPECT_EQ(box.GetY(), 100 + 25 - 60 + 70);
    EXPECT_EQ(tag.GetHelpText()->GetX(), box.GetX() + 3);
    EXPECT_TRUE(tag.GetHelpText()->IsVisible());
    tag.Hide();
    EXPECT_TRUE(box.IsHidden());
    EXPECT_TRUE(tag.GetHelpText()->IsHidden());
}

TEST_F(PlaqueTest, TheTurnPlateFlashesEvery500MsAndStopsWhenTheTurnPasses) {
    Player p;
    Character c;
    SeatVincent(p, c, 100, 100);
    Plaque& plate = *c.GetPlaque();
    table->turn = &c;
    // The clock advances in microseconds, so this is one second, well past the 500 ms phase, and
    // the first Doit lights the plate.
    h.clock.Advance(1000000);
    plate.Doit();
    EXPECT_TRUE(plate.IsFlashOn());
    EXPECT_EQ(plate.GetView(), kit::kPlaqueHighlight);
    // Each phase lasts until 500 units of the millisecond clock have passed.
    for (bool phase : {false, true, false}) {
        // Time moves only through h.clock, so the last change of phase happened at this very tick.
        // Until 500 ms have passed each Doit must leave the plate in the previous phase, hence
        // ASSERT_NE against the coming one.
        const uint32_t start = GetTickCount();
        while (GetTickCount() - start < 500) {
            plate.Doit();
            ASSERT_NE(plate.IsFlashOn(), phase);
            h.clock.Advance(1000);
        }
        plate.Doit();
        EXPECT_EQ(plate.IsFlashOn(), phase);
        EXPECT_EQ(plate.GetView(), phase ? kit::kPlaqueHighlight : kit::kPlaque);
    }
    ASSERT_FALSE(plate.IsFlashOn());
    // Another 600 ms light the plate again, so that the turn is taken away while it is lit. It
    // must go dark on the next Doit, with no time passing.
    h.clock.Advance(600000);
    plate.Doit();
    ASSERT_TRUE(plate.IsFlashOn());
    table->turn = nullptr;
    plate.Doit();
    EXPECT_FALSE(plate.IsFlashOn());
    EXPECT_EQ(plate.GetView(), kit::kPlaque);
}

TEST_F(PlaqueTest, APlaneEmptyingItsCastTakesThePlateWithIt) {
    // The plane deletes the plate and its texts in whichever order their
    // priorities give; the plate must find deleted texts gone rather than
    // delete them a second time.
    for (int priority : {10, 100}) {
        SCOPED_TRACE(priority);
        auto* plane = new zebPlane(false, ZEBshell->pMainPlane, 640, 480);
        auto* plate = new Plaque(nullptr, plane);
        plate->Init();
        // The name text has priority 50, so a plate at 10 sorts below it and one at 100 above it,
        // which covers both orders of deletion.
        plate->SetPri(priority);
        plate->GetNameText()->SetPri(50);
        // The watch follows the plate's lifetime rather than its address, so it can still be asked
        // after CleanPlane has deleted the plate. Only the plane is left for the test to delete.
        zebWatch plateAlive(plate->Lifetime());
        plane->CleanPlane();
        EXPECT_FALSE(plateAlive.Alive());
        delete plane;
    }
}
