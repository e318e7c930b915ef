// The pizza machine: its draw and the losing symbols, the pay, pizza time
// with its slices and once-only pay, the spin's and the countdown's ticks,
// and leaving at every stage.

#include <gtest/gtest.h>

#include <algorithm>

#include "VideoSlotTestSupport.h"
#include "support/scripted_random.h"

namespace {

class RoadPizzaTest : public VideoSlotFixture {
protected:
    RoadPizzaMachine& Machine(Money bank = M(1000), int credits = 100) {
        Bank(bank);
        machine = std::make_unique<RoadPizzaMachine>(host);
        machine->InitGame();
        if (credits) machine->InsertAndShow(credits);
        RunUntilWaiting(*machine);
        return *machine;
    }
    // One spin at the bet that shows the symbols; the ticks it took.
    int SpinWith(const RoadPizzaReels& reels, int bet = 1) {
        RoadPizzaMachine& m = *machine;
        while (m.Bet() < bet) m.BetOne();
        m.ForceNextSymbols(reels);
        m.Spin();
        return RunUntilWaiting(m);
    }
    static RoadPizzaReels Four(int s) { return {s, s, s, s}; }

    std::unique_ptr<RoadPizzaMachine> machine;
};

TEST_F(RoadPizzaTest, DrawEdgesPickTheirSymbols) {
    struct Case { int r; int symbol; };
    const Case table[] = {{0, 0}, {19, 0}, {20, 1}, {29, 1}, {30, 2}, {65879, 7}, {65880, 8},
                          {120879, 9}, {120880, -1}, {999999, -1}};
    for (const Case& c : table) EXPECT_EQ(RoadPizzaWinningSymbolOfDraw(c.r), c.symbol) << c.r;
}

TEST_F(RoadPizzaTest, WinningCombinationKeepsOneReelTheSymbol) {
    CheckedScriptedRandom script{{1000000, 10000}, {4, 2}, {5, 0}, {5, 3}, {5, 0}};
    const RoadPizzaReels r = RoadPizzaDrawReels();
    EXPECT_EQ(r, (RoadPizzaReels{1, 6, 6, 1}));
    EXPECT_TRUE(RoadPizzaFourOfAKind(r));
    EXPECT_EQ(RoadPizzaWinningSymbol(r), 6);
}

TEST_F(RoadPizzaTest, LosingCombinationPaths) {
    struct Case { std::vector<std::pair<int, int>> draws; RoadPizzaReels reels; };
    const Case table[] = {
        {{{10, 2}, {10, 3}, {10, 2}, {10, 2}}, {2, 3, 2, 2}},        // first two differ
        {{{10, 2}, {10, 2}, {9, 0}, {10, 2}}, {2, 2, 0, 2}},         // pair, third breaks it
        {{{10, 1}, {10, 5}, {9, 4}, {8, 0}}, {1, 5, 5, 0}},          // wild first: fourth is neither wild nor third
        {{{10, 4}, {10, 4}, {9, 3}, {8, 7}}, {4, 4, 4, 9}},          // third matches: last of the eight
        {{{10, 1}, {10, 1}, {9, 0}, {8, 0}}, {1, 1, 0, 2}},          // two wilds
    };
    for (const Case& c : table) {
        CheckedScriptedRandom script;
        for (auto [limit, value] : c.draws) script.Expect(limit, value);
        EXPECT_EQ(RoadPizzaLosingCombination(), c.reels);
    }
}

TEST_F(RoadPizzaTest, LosingCombinationIsNeverFourOfAKind) {
    for (int s0 = 0; s0 < 10; ++s0)
        for (int s1 = 0; s1 < 10; ++s1) {
            const bool differ = s0 != s1 && s0 != 1 && s1 != 1;
            for (int v2 = 0; v2 < (differ ? 10 : 9); ++v2) {
                const int s2 = differ ? v2 : (v2 > 0 ? v2 + 1 : 0);
                const bool second = differ || (s0 != s2 && s0 != 1 && s2 != 1);
                for (int v3 = 0; v3 < (second ? 10 : 8); ++v3) {
                    CheckedScriptedRandom script{{10, s0}, {10, s1}, {differ ? 10 : 9, v2}, {second ? 10 : 8, v3}};
                    ASSERT_FALSE(RoadPizzaFourOfAKind(RoadPizzaLosingCombination())) << s0 << s1 << v2 << v3;
                }
            }
        }
}

TEST_F(RoadPizzaTest, PaysPerCreditBet) {
    struct Case { RoadPizzaReels reels; int bet; int64_t pay; };
    const Case table[] = {{{0, 0, 0, 0}, 1, 2500}, {{1, 1, 1, 1}, 2, 10000}, {{7, 1, 7, 1}, 2, 12},
                          {{2, 1, 1, 2}, 1, 1000}, {{8, 8, 8, 8}, 2, 0}, {{9, 1, 9, 9}, 1, 0},
                          {{7, 7, 7, 6}, 2, 0}};
    for (const Case& c : table) EXPECT_EQ(RoadPizzaSpinPay(c.reels, c.bet), c.pay);
}

TEST_F(RoadPizzaTest, ASpinTakes280TicksWithSoundOff) {
    Machine();
    EXPECT_EQ(SpinWith(Four(7), 2), kRoadPizzaSpinTicks);
    EXPECT_EQ(machine->Credits(), 98 + 12);
    EXPECT_EQ(machine->Winnings(), 12);
    EXPECT_EQ(machine->Screen().payoutLight, (VideoSlotLightState{VideoSlotLight::Flashing, 7}));
}

// A click or the space bar brings the result at once, wherever the spin
// is: the symbols, lights and pay of the spin played out.
TEST_F(RoadPizzaTest, AHurriedSpinShowsAndPaysItsResultAtOnce) {
    for (int after : {0, 1, 100, 250, 270}) {
        SCOPED_TRACE(after);
        Machine();
        while (machine->Bet() < 2) machine->BetOne();
        machine->ForceNextSymbols(Four(7));
        machine->Spin();
        RunTicks(*machine, after);
        ASSERT_TRUE(machine->IsSpinning());
        machine->Hurry();
        EXPECT_TRUE(machine->IsWaiting());
        EXPECT_EQ(machine->Credits(), 98 + 12);
        EXPECT_EQ(machine->Winnings(), 12);
        const RoadPizzaScreen& s = machine->Screen();
        EXPECT_EQ(s.symbols, Four(7));
        EXPECT_TRUE(s.symbolsShown);
        EXPECT_TRUE(s.overlaysShown);
        EXPECT_FALSE(s.reelsSpinning);
        EXPECT_FALSE(s.spinAnimating);
        EXPECT_EQ(s.payoutLight, (VideoSlotLightState{VideoSlotLight::Flashing, 7}));
        EXPECT_TRUE(machine->Buttons().playMax);
        // The reels' sound stops with them.
        EXPECT_NE(std::find(host.stopped.begin(), host.stopped.end(), kRoadPizzaReelsSound), host.stopped.end());
    }
}

TEST_F(RoadPizzaTest, PizzaTimeAddsOneSliceASymbolAndPaysOnceWhateverTheBet) {
    Machine();
    SpinWith(Four(8), 2);
    ASSERT_TRUE(machine->PizzaTime());
    EXPECT_EQ(machine->Screen().clock, (std::array<int, 3>{2, 0, 1}));
    SpinWith(Four(3));
    SpinWith({3, 1, 3, 3});
    EXPECT_EQ(machine->Pizza().Count(), 1);
    EXPECT_EQ(machine->Screen().pizzaLight.cel, 3);
    SpinWith(Four(1));  // four wilds add no slice
    // Four 8s again neither pay nor restart the countdown.
    const std::array<int, 3> clock = machine->Screen().clock;
    SpinWith(Four(8));
    EXPECT_EQ(machine->Winnings(), 0);
    EXPECT_LT(machine->Screen().clock[1] * 10 + machine->Screen().clock[2] + 60 * machine->Screen().clock[0],
              clock[1] * 10 + clock[2] + 60 * clock[0]);
    SpinWith(Four(5));
    SpinWith(Four(6));
    SpinWith(Four(7), 2);
    EXPECT_EQ(machine->Pizza().Count(), 4);
    EXPECT_EQ(machine->Screen().pizzaLight.cel, 1);
    const int64_t before = machine->Credits();
    RunUntilWaiting(*machine);
    while (machine->CountdownRunning()) machine->Tick();
    EXPECT_FALSE(machine->PizzaTime());
    EXPECT_EQ(machine->Credits(), before + 100);
    EXPECT_EQ(machine->Winnings(), 12 + 100);  // the last spin's win, then the pizza
    // Credits put in before the next spin do not pay the same pizza again.
    machine->InsertAndShow(5);
    RunUntilWaiting(*machine);
    EXPECT_EQ(machine->Credits(), before + 105);
    EXPECT_EQ(machine->Pizza().Count(), 4);  // still on show
    EXPECT_TRUE(machine->Screen().sliceShown[3]);
    SpinWith({0, 2, 3, 4});
    EXPECT_EQ(machine->Pizza().Count(), 0);
}

TEST_F(RoadPizzaTest, AFullPizzaPaysFiveHundredAndNineThrowsItAway) {
    EXPECT_EQ(RoadPizzaPizza::PayOf(1), 10);
    EXPECT_EQ(RoadPizzaPizza::PayOf(2), 50);
    EXPECT_EQ(RoadPizzaPizza::PayOf(6), 100);
    EXPECT_EQ(RoadPizzaPizza::PayOf(7), 500);
    RoadPizzaPizza pizza;
    for (int s : {0, 2, 3, 4, 5, 6, 7}) EXPECT_GE(pizza.Add(s), 0);
    EXPECT_EQ(pizza.Add(3), -1);
    EXPECT_EQ(pizza.TakePay(), 500);
    EXPECT_EQ(pizza.TakePay(), 0);
    Machine();
    SpinWith(Four(8));
    SpinWith(Four(2));
    SpinWith(Four(9));
    EXPECT_EQ(machine->Pizza().Count(), 0);
    EXPECT_TRUE(machine->PizzaTime());
}

TEST_F(RoadPizzaTest, ACountdownEndingMidSpinPaysRightAfterThatSpin) {
    Machine(M(100000), 10000);
    SpinWith(Four(8));
    // At full pace 26 spins start inside the countdown; the last one ends after it.
    int spins = 0;
    while (machine->PizzaTime()) {
        ASSERT_LT(spins, 30);
        SpinWith(spins == 25 ? Four(4) : RoadPizzaReels{0, 2, 3, 4});
        ++spins;
        if (spins == 25) {
            EXPECT_TRUE(machine->CountdownRunning());
            EXPECT_EQ(machine->Pizza().Count(), 0);
        }
    }
    EXPECT_EQ(spins, 26);
    // The 26th spin's four 4s: its own 50, then a one-slice pizza's 10.
    EXPECT_EQ(machine->Winnings(), 60);
    EXPECT_EQ(machine->Pizza().Count(), 1);
    EXPECT_TRUE(machine->Pizza().Paid());
}

// A spin is decided as it starts: leaving from then pays it. At every stage
// the record a kill leaves (the credits with no outcome and the decided pay)
// is what leaving pays.
TEST_F(RoadPizzaTest, LeavingKeepsBankMeterAndBetButForTheWinPaidOnce) {
    struct Case {
        const char* stage;
        int ticksAfterSpin;  // -1: no spin, only the bet
        RoadPizzaReels reels;
        bool pizzaFirst;
        int64_t net;  // the win less the bet it was drawn for
    };
    const Case table[] = {
        {"bet", -1, {0, 2, 3, 4}, false, 0},
        {"spun, the reels not yet rolling", 0, {7, 7, 7, 7}, false, 12 - 2},
        {"reels rolling", 100, {7, 7, 7, 7}, false, 12 - 2},
        {"lost", 100, {0, 2, 3, 4}, false, -2},
        {"pizza running", 100, {2, 2, 2, 2}, true, 2000 + 10 - 2},
        {"pizza running, spun", 0, {2, 2, 2, 2}, true, 2000 + 10 - 2},
        {"pizza running, bet not spun", -1, {0, 2, 3, 4}, true, 0},
        {"pizza running, the spoiler", 100, {9, 9, 9, 9}, true, -2},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.stage);
        players.clear();
        Machine();
        if (c.pizzaFirst) SpinWith(Four(8), 2);
        const int64_t start = Holdings(*machine);
        machine->BetMaximum();
        if (c.ticksAfterSpin >= 0) {
            machine->ForceNextSymbols(c.reels);
            machine->Spin();
            RunTicks(*machine, c.ticksAfterSpin);
        }
        const int64_t recorded = BankWithRecord(*machine);
        machine->LeaveMachine();
        EXPECT_EQ(machine->Credits(), 0);
        EXPECT_EQ(machine->Bet(), 0);
        EXPECT_EQ(BankNow().Cents(), start + 100 * c.net);
        EXPECT_EQ(BankNow().Cents(), recorded);
        EXPECT_TRUE(machine->IsWaiting());
        // Leaving again pays nothing more.
        machine->LeaveMachine();
        EXPECT_EQ(BankNow().Cents(), start + 100 * c.net);
    }
}

}  // namespace
