// A spin hurried by the space bar comes to rest on the very stops the
// machine pays, drawn where a spin left to run draws them.

#include <iterator>

#include "engine/core/zebEvent.h"
#include "games/slots/SlotEvaluation.h"
#include "games/slots/display/SlotReels.h"
#include "test_slot_display_host.h"

namespace {

constexpr int kSlidePixels = 25;

zebEvent SpaceBar() {
    zebEvent e;
    e.type = kEventKeyPress;
    e.keyCode = ' ';
    return e;
}

struct ExpectedView {
    bool visible;
    int y, cel;
};

}  // namespace

class SlotHurryTest : public SlotDisplayTest {
protected:
    int Cell(int reel, int row) {
        return M().reelSymbols[reel][M().GetReelIndexFromVisibleReel(reel, row)];
    }

    // What the window must show of reel `reel` at rest on the machine's stop:
    // on several lines each of rows 1 to 3 its own cell on its line; on one
    // line a symbol on the centre row, or two symbols straddling it when the
    // centre is blank, moved by the slide of a moving symbol.
    void ExpectReelShowsItsStop(int reel) {
        SlotMachineReel* r = display->Reel(reel);
        const int y = r->ReelY(), d = host.theme->GetDistanceBetweenIcons();
        auto expect = [&](int view, ExpectedView e) {
            zebView* v = r->IconView(view);
            EXPECT_EQ(v->IsVisible(), e.visible) << "reel " << reel << " view " << view;
            if (!e.visible) return;
            EXPECT_EQ(v->GetX(), r->ReelX()) << "reel " << reel << " view " << view;
            EXPECT_EQ(v->GetY(), e.y) << "reel " << reel << " view " << view;
            EXPECT_EQ(v->GetCel(), e.cel) << "reel " << reel << " view " << view;
        };
        if (host.theme->GetNumLines() > 1) {
            for (int k = 1; k <= 3; ++k) expect(k, {Cell(reel, k) != kSlotBlank, y + (k - 1) * d, Cell(reel, k)});
            return;
        }
        if (Cell(reel, 2) != kSlotBlank) {
            expect(1, {true, y, Cell(reel, 0)});
            expect(2, {true, y + d, Cell(reel, 2)});
            expect(3, {true, y + 2 * d, Cell(reel, 4)});
            return;
        }
        const int slide = host.theme->HasMovingSymbols() ? host.theme->moveDirection[reel] * kSlidePixels : 0;
        const int top = y + d / 2 + slide;
        expect(1, {true, top, Cell(reel, 1)});
        expect(2, {false, 0, 0});
        expect(3, {true, top + d + 3, Cell(reel, 3)});
        if (slide > 0 && Cell(reel, -1) != kSlotBlank) expect(0, {true, top - (d + 3), Cell(reel, -1)});
        if (slide < 0 && Cell(reel, 5) != kSlotBlank) expect(4, {true, top + 2 * (d + 3), Cell(reel, 5)});
    }
};

// Every reel machine, a few spins each from one seed: the space bar right
// after the blurs show, while the first reel bounces, or not at all. Each
// spin must rest on the stops it paid (the spins left to run show the
// expectation itself holds).
TEST_F(SlotHurryTest, AHurriedSpinRestsOnThePaidStopsOnEveryMachine) {
    constexpr int kSpaceAfter[] = {2, 30, -1, 3, 2, 29, 2, 4};
    for (int id : kSlotMachineIds) {
        Build(id);
        host.speed = 3;
        Credits(100);
        for (int spin = 0; spin < static_cast<int>(std::size(kSpaceAfter)); ++spin) {
            SCOPED_TRACE(testing::Message() << "machine " << id << " spin " << spin);
            M().BetOne();
            display->Show();
            const int before = M().GetCredits();
            M().Spin();
            auto* script = dynamic_cast<SpinReelsScript*>(host.roomScript->GetScript());
            ASSERT_NE(script, nullptr);
            if (kSpaceAfter[spin] >= 0) {
                h.RunTicks(kSpaceAfter[spin]);
                zebEvent space = SpaceBar();
                display->Arm()->HandleEvent(space);
                EXPECT_TRUE(space.IsClaimed());
            }
            ASSERT_TRUE(RunUntilIdle(2000));
            h.RunTicks(1);  // a bounce still running comes to rest
            for (int r = 0; r < 3; ++r) {
                EXPECT_FALSE(display->Reel(r)->IsAnimating());
                ExpectReelShowsItsStop(r);
            }
            // ... and pays what those stops pay (a pool aside).
            if (!host.theme->IsProgressive()) {
                const int stops[3] = {M().reelStop[0], M().reelStop[1], M().reelStop[2]};
                EXPECT_EQ(M().GetCredits() - before, EvaluateSlotSpin(*host.theme, stops, 1, {}).win);
            }
        }
        display.reset();
    }
}
