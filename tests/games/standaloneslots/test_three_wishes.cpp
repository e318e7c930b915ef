// The multiplier machine: its draw edges, the pay with and without a
// multiplier, the frame's steps with animations on and off, the bet
// column's light, and leaving at every stage.

#include <gtest/gtest.h>

#include "VideoSlotTestSupport.h"
#include "support/scripted_random.h"

namespace {

// Plays the machine with forced icons and multipliers and checks what it pays, shows and hands
// back. Machine() sets the bank, builds a machine and runs it until it waits. SpinWith() then
// raises the bet, forces the icons and plays one spin to its end, so winnings, credits and screen
// are read at rest. Three 7s leave a multiplier in the machine for the next spin, so the order of
// spins within a test matters. Tests that look inside a spin call Spin() and tick the machine
// themselves.
class ThreeWishesTest : public VideoSlotFixture {
protected:
    // The bank is set first because inserting credits is cut to what the bank covers. A second
    // call replaces the machine, so a reference to the old one or its screen must not be used
    // after it.
    ThreeWishesMachine& Machine(Money bank = M(1000), int credits = 100) {
        Bank(bank);
        machine = std::make_unique<ThreeWishesMachine>(host);
        machine->InitGame();
        if (credits) machine->InsertAndShow(credits);
        RunUntilWaiting(*machine);
        return *machine;
    }
    // Returns the ticks the spin took. The bet must be within reach: at bet 3, or when meter and
    // bank cannot pay another credit, BetOne() changes nothing and the loop would not end.
    int SpinWith(const ThreeWishesIcons& icons, int bet = 1) {
        ThreeWishesMachine& m = *machine;
        while (m.Bet() < bet) m.BetOne();
        m.ForceNextSymbols(icons);
        m.Spin();
        return RunUntilWaiting(m);
    }
    static ThreeWishesIcons Three(int s) { return {s, s, s}; }

    std::unique_ptr<ThreeWishesMachine> machine;
};

TEST_F(ThreeWishesTest, DrawEdgesPickTheirSymbols) {
    struct Case { int r; int symbol; };
    // Rows sit on both sides of an edge: 13630 to 33629 gives three 7s 20,000 draws, and from
    // 33630 on the answer is -1, a losing spin.
    const Case table[] = {{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {13629, 6}, {13630, 7},
                          {33629, 7}, {33630, -1}, {99999, -1}};
    for (const Case& c : table) EXPECT_EQ(ThreeWishesWinningSymbolOfDraw(c.r), c.symbol) << c.r;
    struct MultiplierCase { int r; int index; };
    const MultiplierCase multipliers[] = {{0, 0}, {51999, 0}, {52000, 1}, {91999, 2}, {98999, 4}, {99000, 5}, {99999, 5}};
    for (const MultiplierCase& c : multipliers) EXPECT_EQ(ThreeWishesMultiplierOfDraw(c.r), c.index) << c.r;
}

TEST_F(ThreeWishesTest, ALosingSpinNeverShowsThreeEqual) {
    for (int s0 = 0; s0 < 8; ++s0)
        for (int s1 = 0; s1 < 8; ++s1)
            for (int v = 0; v < (s0 == s1 ? 7 : 8); ++v) {
                // When the first two icons match, the third is drawn from 7 values instead of 8,
                // which leaves out the matching symbol. The loops run 8 x 7 + 56 x 8 = 504
                // scripts, as many as there are triples without three equal (512 - 8).
                CheckedScriptedRandom script{{8, s0}, {8, s1}, {s0 == s1 ? 7 : 8, v}};
                ASSERT_FALSE(ThreeWishesAllEqual(ThreeWishesLosingCombination()));
            }
}

TEST_F(ThreeWishesTest, ThreeZerosAtBetThreeWithTheLargestMultiplier) {
    Machine(M(10000), 1000);
    SpinWith(Three(0), 3);
    EXPECT_EQ(machine->Winnings(), 1500);
    // Forced before the 7s, since it is their spin that draws the multiplier; that spin itself
    // pays nothing.
    machine->ForceNextMultiplier(5);
    SpinWith(Three(7), 3);
    EXPECT_EQ(machine->Winnings(), 0);
    EXPECT_EQ(machine->Multiplier(), 5);
    EXPECT_TRUE(machine->Screen().markerShown);
    SpinWith(Three(0), 3);
    // The 1500 credits of the first spin times 25, the factor at index 5.
    EXPECT_EQ(machine->Winnings(), 37500);
    EXPECT_EQ(machine->Multiplier(), kThreeWishesNoMultiplier);
    EXPECT_EQ(machine->Screen().frame, ThreeWishesFrame::Hidden);
    // Three spins at bet 3 cost 9 credits, which leaves 39,991.
    EXPECT_EQ(machine->Credits(), 1000 - 9 + 1500 + 37500);
}

TEST_F(ThreeWishesTest, AMultiplierIsUsedByTheNextSpinWhateverItsResult) {
    Machine();
    machine->ForceNextMultiplier(0);
    SpinWith(Three(7));
    // A losing spin uses the multiplier up too.
    SpinWith({0, 1, 2});
    EXPECT_EQ(machine->Multiplier(), kThreeWishesNoMultiplier);
    // Sevens again replace an active multiplier with a new draw.
    machine->ForceNextMultiplier(0);
    SpinWith(Three(7));
    machine->ForceNextMultiplier(3);
    SpinWith(Three(7));
    EXPECT_EQ(machine->Multiplier(), 3);
    EXPECT_EQ(machine->Screen().multiplierCel, 3);
    SpinWith(Three(6), 2);
    // Three 6s at bet 2 pay 4 credits, and index 3 multiplies them by 7: 28.
    EXPECT_EQ(machine->Winnings(), 4 * 7);
}

TEST_F(ThreeWishesTest, TheFrameStepsWithAnimationsAndAtOnceWithout) {
    for (bool animations : {true, false}) {
        SCOPED_TRACE(animations);
        players.clear();
        host.animations = animations;
        Machine();
        machine->BetOne();
        machine->ForceNextSymbols(Three(7));
        machine->ForceNextMultiplier(2);
        machine->Spin();
        int ticks = 0;
        bool sawMultiplierFading = false;
        // Ticked by hand because the fade can be seen only while the spin runs, not once the
        // machine waits.
        while (!machine->IsWaiting()) {
            machine->Tick();
            ++ticks;
            sawMultiplierFading |= machine->Screen().multiplier.Fading();
        }
        const ThreeWishesScreen& s = machine->Screen();
        // The resting picture is the same with and without animations; what differs is whether the
        // multiplier was seen fading on the way.
        EXPECT_EQ(s.frame, ThreeWishesFrame::Arriving);
        EXPECT_EQ(s.frameCel, kThreeWishesFrameArriveCels - 1);
        EXPECT_TRUE(s.markerShown);
        EXPECT_EQ(s.multiplierCel, 2);
        EXPECT_EQ(sawMultiplierFading, animations);
        if (!animations) {
            EXPECT_EQ(s.multiplier.alpha, 255);
        }
        // The spin that uses it takes the frame away.
        SpinWith({0, 1, 2});
        EXPECT_EQ(machine->Screen().frame, ThreeWishesFrame::Hidden);
        EXPECT_FALSE(machine->Screen().markerShown);
    }
}

TEST_F(ThreeWishesTest, BetMaxRollsTheBetColumnLightBetOneSetsIt) {
    Machine();
    machine->BetMaximum();
    // The column's cels are 20 plus the bet: Bet Max starts at 21 and rolls up to 23, while a
    // second Bet One goes straight to 22 and stands still.
    EXPECT_EQ(machine->Screen().cellLight.cel, 21);
    RunTicks(*machine, 25);
    EXPECT_EQ(machine->Screen().cellLight.cel, 23);
    machine->CashOut();
    machine->InsertAndShow(10);
    RunUntilWaiting(*machine);
    machine->BetOne();
    EXPECT_EQ(machine->Screen().cellLight.cel, 21);
    machine->BetOne();
    EXPECT_EQ(machine->Screen().cellLight, (VideoSlotLightState{VideoSlotLight::Still, 22}));
}

TEST_F(ThreeWishesTest, IconsFadeInOneAfterAnotherAndEndOnTheDrawnSymbols) {
    Machine();
    const int ticks = SpinWith({3, 4, 5});
    const ThreeWishesScreen& s = machine->Screen();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.icons[i].shown);
        EXPECT_EQ(s.icons[i].alpha, 255);
    }
    EXPECT_EQ(s.iconCel, (std::array<int, 3>{3, 4, 5}));
    EXPECT_TRUE(s.lampCoverShown);
    // Start-up, nine fades of 16 steps of 2 ticks, wind-down.
    EXPECT_EQ(ticks, 1 + 2 * (kThreeWishesLampCels - 1) * kThreeWishesLampSpeed + 9 * 32);
}

// A click or the space bar brings the result at once, wherever the spin
// is: the drawn symbols stand whole and the win is paid and lit.
TEST_F(ThreeWishesTest, AHurriedSpinShowsAndPaysItsResultAtOnce) {
    // The ticks run from before the first step to late in the spin. A shorter spin would trip the
    // IsSpinning() check below rather than pass without testing anything.
    for (int after : {0, 1, 40, 200, 330}) {
        SCOPED_TRACE(after);
        Machine(M(10000), 1000);
        while (machine->Bet() < 3) machine->BetOne();
        machine->ForceNextSymbols(Three(0));
        machine->Spin();
        RunTicks(*machine, after);
        ASSERT_TRUE(machine->IsSpinning());
        machine->Hurry();
        EXPECT_TRUE(machine->IsWaiting());
        EXPECT_EQ(machine->Winnings(), 1500);
        EXPECT_EQ(machine->Credits(), 1000 - 3 + 1500);
        // A reference, so the checks after the extra ticks see the screen as it is then.
        const ThreeWishesScreen& s = machine->Screen();
        EXPECT_EQ(s.iconCel, (std::array<int, 3>{0, 0, 0}));
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(s.icons[i].shown);
            EXPECT_EQ(s.icons[i].alpha, 255);
            EXPECT_FALSE(s.icons[i].Fading());
        }
        EXPECT_TRUE(s.lampCoverShown);
        EXPECT_EQ(s.cellLight, (VideoSlotLightState{VideoSlotLight::Flashing, 14}));
        // Nothing left of the spin plays on afterwards.
        RunTicks(*machine, 400);
        EXPECT_EQ(s.iconCel, (std::array<int, 3>{0, 0, 0}));
        // Unchanged credits show that the win is not paid a second time.
        EXPECT_EQ(machine->Credits(), 1000 - 3 + 1500);
    }
}

TEST_F(ThreeWishesTest, LeavingKeepsBankMeterAndBetButForTheWinPaidOnce) {
    struct Case {
        const char* stage;
        // -1 means that no spin is started; 0 leaves right after Spin(), before a tick.
        int ticksAfterSpin;
        ThreeWishesIcons icons;
        bool multiplierFirst;
        // In credits, worth 100 cents here. Three 5s at bet 3 pay 15, so the net is 12, or 15 x 3
        // - 3 = 42 with the multiplier at index 1.
        int64_t net;  // the win less the bet it was drawn for
    };
    const Case table[] = {
        {"bet", -1, {0, 1, 2}, false, 0},
        {"spun, the lamp not yet on", 0, {5, 5, 5}, false, 15 - 3},
        {"lamp on", 60, {5, 5, 5}, false, 15 - 3},
        {"lost", 60, {0, 1, 2}, false, -3},
        {"three 7s", 60, {7, 7, 7}, false, -3},
        {"multiplier shown", -1, {0, 1, 2}, true, 0},
        {"multiplied spin", 60, {5, 5, 5}, true, 15 * 3 - 3},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.stage);
        players.clear();
        Machine();
        if (c.multiplierFirst) {
            machine->ForceNextMultiplier(1);
            SpinWith(Three(7));
        }
        // Taken after the spin that brings the multiplier, so its bet does not count in the net,
        // and before Bet Max moves credits into the bet.
        const int64_t start = Holdings(*machine);
        machine->BetMaximum();
        if (c.ticksAfterSpin >= 0) {
            machine->ForceNextSymbols(c.icons);
            machine->Spin();
            RunTicks(*machine, c.ticksAfterSpin);
        }
        // Read before leaving: bank and record together must already come to what the bank holds
        // afterwards, even in mid-spin.
        const int64_t recorded = BankWithRecord(*machine);
        machine->LeaveMachine();
        EXPECT_EQ(machine->Credits(), 0);
        EXPECT_EQ(machine->Bet(), 0);
        EXPECT_EQ(machine->Multiplier(), kThreeWishesNoMultiplier);
        EXPECT_EQ(BankNow().Cents(), start + 100 * c.net);
        EXPECT_EQ(BankNow().Cents(), recorded);
        // Leaving again must pay nothing more.
        machine->LeaveMachine();
        EXPECT_EQ(BankNow().Cents(), start + 100 * c.net);
    }
}

}  // namespace
