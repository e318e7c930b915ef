// The reel slot display's meters, buttons, lights, win sounds and money
// animations.

#include <algorithm>
#include <string>

#include "engine/controls/zebButton.h"
#include "engine/core/zebCycle.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/slots/SlotEvaluation.h"
#include "test_slot_display_host.h"

namespace {

// Puts credits, bets and results into the machine behind a slot display, then reads the display's
// lights, digits, buttons, sounds and animations back through its accessors. Some tests write the
// result fields and call ShowSpinResult directly; others fix the stops through the host's ini
// keys, spin for real and run ticks until the room script is idle. Where a real win is needed,
// EvaluateSlotSpin is tried over the strip stops first. Tests that go from machine to machine
// reset the display before the next Build. The two helpers turn a meter into a string and tell a
// flashing light from a merely visible one.
std::string DigitsOf(SlotMachineDisplay& d, bool paid) {
    std::string shown;
    for (int i = paid ? 3 : 5; i >= 0; --i) {
        zebText* t = paid ? d.PaidDigit(i) : d.CreditDigit(i);
        const char* text = t->GetText();
        shown += text && *text ? text : "_";
    }
    return shown;
}

// A hidden light that still holds a flash cycle does not count as flashing, and neither does a
// light that is shown steadily.
bool Flashing(zebProp* p) { return p->IsVisible() && dynamic_cast<zebCycleFlash*>(p->GetCycle()) != nullptr; }

}  // namespace

// Digit index 0 is the rightmost place, so reading from the highest index down gives the meter as
// a player sees it. A place with no text reads as an underscore: 7 credits show as five
// underscores and a 7.
TEST_F(SlotDisplayTest, MetersStandRightAlignedAndKeepTheirFirstCharacters) {
    SlotMachineDisplay& d = Build(1);
    struct Case {
        int credits;
        std::string shown;
    };
    // The credit meter has six places, so just the first six characters of the limit text can
    // appear on it.
    const std::string max = std::string(GSS("SID_SLOTMACHINES_MAXCREDITS")).substr(0, 6);
    const Case cases[] = {{0, "_____0"}, {7, "_____7"}, {123456, "123456"}, {999999, "999999"}};
    for (const Case& c : cases) {
        Credits(c.credits);
        d.UpdateCreditsText();
        EXPECT_EQ(DigitsOf(d, false), c.shown) << c.credits;
    }
    // This is the first amount with seven digits, one more than the meter holds, so the limit text
    // takes the number's place.
    Credits(1000000);
    d.UpdateCreditsText();
    // A limit text shorter than six characters stands at the right like a number, so the
    // expectation is filled from the left the way DigitsOf reports empty places.
    std::string padded = max;
    while (padded.size() < 6) padded = "_" + padded;
    EXPECT_EQ(DigitsOf(d, false), padded);

    struct Paid {
        int won;
        std::string shown;
    };
    // The payout meter has four places, which makes 9999 the largest win shown as a number.
    const Paid paid[] = {{0, "___0"}, {80, "__80"}, {9999, "9999"}};
    for (const Paid& p : paid) {
        M().amountWon = p.won;
        d.UpdatePayoutText();
        EXPECT_EQ(DigitsOf(d, true), p.shown) << p.won;
    }
    M().amountWon = 10000;
    d.UpdatePayoutText();
    // Just the leftmost place is compared here: it must hold the first character of the payout
    // limit text.
    EXPECT_EQ(DigitsOf(d, true).substr(0, 1), std::string(GSS("SID_SLOTMACHINES_PAYOUTMAX")).substr(0, 1));
}

// Indicators 0 to 2 serve the three-line machine 23 and indicators 3 to 7 the five-line machine
// 20. Three coins therefore light 0, 1, 2 on the first but 3, 4, 5 on the second, while machine 11
// shows none whatever is bet.
TEST_F(SlotDisplayTest, PaylineIndicatorsFollowTheLinesBet) {
    struct Case {
        int machine, bet;
        std::vector<int> shown;
    };
    const Case cases[] = {{20, 3, {3, 4, 5}}, {23, 1, {0}}, {23, 3, {0, 1, 2}}, {20, 5, {3, 4, 5, 6, 7}}, {11, 3, {}}};
    for (const Case& c : cases) {
        SlotMachineDisplay& d = Build(c.machine);
        Credits(10);
        for (int i = 0; i < c.bet; ++i) M().BetOne();
        d.Show();
        std::vector<int> shown;
        for (int i = 0; i < 8; ++i)
            if (d.PaylineIndicator(i)->IsVisible()) shown.push_back(i);
        EXPECT_EQ(shown, c.shown) << "machine " << c.machine;
        display.reset();
    }
}

// A spin won on several lines keeps every paying line's marker flashing and
// every paying row lit once it is paid (the bet is then 0, which marks no
// line of its own); the next bet's markers are the lines it covers.
TEST_F(SlotDisplayTest, EveryPayingLineIsMarkedAndEveryPayingRowLitAfterThePayout) {
    for (int id : {23, 24}) {
        SCOPED_TRACE(testing::Message() << "machine " << id);
        auto theme = MakeSlotTheme(id);
        const int coins = theme->GetMaxCreditsCanBet();
        theme->coinsBet = coins;
        int stops[3] = {-1, -1, -1};
        // Starting at one line means that only stops paying two lines or more replace the -1
        // entries. If a machine had no such stops, the assertion after the search would end the
        // test before a spin.
        int most = 1;
        for (int a = 0; a < kSlotStripCells; ++a)
            for (int b = 0; b < kSlotStripCells; ++b)
                for (int c = 0; c < kSlotStripCells; ++c) {
                    const int s[3] = {a, b, c};
                    const SlotSpinResult r = EvaluateSlotSpin(*theme, s, coins, SlotProgressiveOffer{});
                    // Jackpot stops are passed over. The strict comparison keeps the first stops
                    // found with the highest number of lines, and the comma ties the copy to the
                    // same condition as the new maximum.
                    if (!r.jackpotHit && r.LinesHit() > most) most = r.LinesHit(), std::copy_n(s, 3, stops);
                }
        ASSERT_GE(stops[0], 0);
        SlotMachineDisplay& d = Build(id);
        host.speed = 0;
        // The ini keys SlotReel0 to SlotReel2 fix where the reels stop, so the real spin lands on
        // the stops found by the search. They have to be written before Spin.
        for (int r = 0; r < 3; ++r) host.ini["SlotReel" + std::to_string(r)] = stops[r];
        Credits(50);
        for (int i = 0; i < coins; ++i) M().BetOne();
        d.Show();
        M().Spin();
        ASSERT_TRUE(RunUntilIdle());
        h.RunTicks(2);
        // With the bet back at 0, the markers checked below can come only from the lines that
        // paid, not from the lines that were covered.
        ASSERT_EQ(M().GetCreditsBet(), 0);
        // Three-line machines use the indicators from 0 on, the others in this loop those from 3
        // on. Position p on the machine is thus indicator first + p.
        const int first = theme->GetNumLines() == 3 ? 0 : 3;
        int marked = 0;
        for (int p = 0; p < theme->GetNumLines(); ++p) {
            const bool won = M().lineCombo[p] != -1;
            marked += won;
            EXPECT_EQ(Flashing(d.PaylineIndicator(first + p)), won) << "position " << p;
            // Visibility is checked apart from flashing, because a losing line whose marker stood
            // lit without a flash would pass the check above.
            EXPECT_EQ(d.PaylineIndicator(first + p)->IsVisible(), won) << "position " << p;
            EXPECT_EQ(d.PayLight(p)->IsVisible(), won) << "position " << p;
            // On these machines the pay light's cel is the combination index itself, with no
            // offset for the coins bet.
            if (won) { EXPECT_EQ(d.PayLight(p)->GetCel(), M().lineCombo[p]) << "position " << p; }
        }
        // Ties the machine's own lineCombo entries to the search: as many positions must have paid
        // as EvaluateSlotSpin counted for the same stops.
        EXPECT_EQ(marked, most);
        M().BetOne();
        d.Show();
        for (int i = 0; i < 8; ++i) {
            // One coin covers the first line alone, so the markers of the last win must all be
            // gone except that one, which now stands without flashing.
            EXPECT_EQ(d.PaylineIndicator(i)->IsVisible(), i == first) << "indicator " << i;
            EXPECT_FALSE(Flashing(d.PaylineIndicator(i))) << "indicator " << i;
        }
        display.reset();
    }
}

// While coins are bet and the reels turn, a one-line machine's bet light
// frames the bet's coin column, standing taller than wide, one column
// further right for each coin: never a pay row, which would read as a win
// (Cold Cash's win lights begin with its pay rows).
TEST_F(SlotDisplayTest, OneLineBetLightFramesTheCoinColumnNeverAPayRow) {
    for (int id : kSlotMachineIds) {
        if (MakeSlotTheme(id)->GetNumLines() != 1) continue;
        SCOPED_TRACE(testing::Message() << "machine " << id);
        SlotMachineDisplay& d = Build(id);
        Credits(10);
        // Starting at -1 lets the first coin's column stand at bitmap position 0. From then on
        // each column must lie strictly to the right of the one before.
        int left = -1;
        for (int bet = 1; bet <= M().GetMaxCreditsCanBetForThisMachine(); ++bet) {
            // The bet is never cleared inside the loop, so each pass adds one coin and bet matches
            // the number of coins down.
            M().BetOne();
            d.Show();
            zebProp* light = d.BetLight();
            ASSERT_TRUE(light->IsVisible()) << "bet " << bet;
            EXPECT_GT(light->GetHeight(), light->GetWidth()) << "bet " << bet;
            EXPECT_GT(light->GetBitmapX(), left) << "bet " << bet;
            left = light->GetBitmapX();
        }
        display.reset();
    }
}

// Cold Cash's top three rows pay only with two or three coins: a win there
// lights the one cell paid, as narrow as the coin column, not the row's
// empty first cell beside it.
TEST_F(SlotDisplayTest, ColdCashTopRowWinLightsTheCellPaidOnly) {
    constexpr int kColdCash = 13;
    for (int coins : {2, 3}) {
        for (int combo : {5, 6, 7}) {
            SCOPED_TRACE(testing::Message() << coins << " coins, combination " << combo);
            auto theme = MakeSlotTheme(kColdCash);
            theme->coinsBet = coins;
            int stops[3] = {-1, -1, -1};
            // The test on stops[0] in all three loop heads ends the whole search at the first
            // match, since copying the stops makes that entry 0 or more.
            for (int a = 0; a < kSlotStripCells && stops[0] < 0; ++a)
                for (int b = 0; b < kSlotStripCells && stops[0] < 0; ++b)
                    for (int c = 0; c < kSlotStripCells && stops[0] < 0; ++c) {
                        const int s[3] = {a, b, c};
                        if (EvaluateSlotSpin(*theme, s, coins, SlotProgressiveOffer{}).lineCombo[0] == combo)
                            std::copy_n(s, 3, stops);
                    }
            ASSERT_GE(stops[0], 0);
            SlotMachineDisplay& d = Build(kColdCash);
            host.speed = 0;
            for (int r = 0; r < 3; ++r) host.ini["SlotReel" + std::to_string(r)] = stops[r];
            Credits(50);
            for (int i = 0; i < coins; ++i) M().BetOne();
            d.Show();
            // The column width has to be read now, while the bet light still frames the coins. It
            // is the measure for the win light after the spin.
            const int column = d.BetLight()->GetWidth();
            M().Spin();
            ASSERT_TRUE(RunUntilIdle());
            h.RunTicks(2);
            ASSERT_EQ(M().lineCombo[0], combo);
            ASSERT_TRUE(d.PayLight(0)->IsVisible());
            // A light over the whole row would be wider than one coin column, so the width tells
            // the single paid cell from the row.
            EXPECT_LE(d.PayLight(0)->GetWidth(), column);
            display.reset();
        }
    }
}

TEST_F(SlotDisplayTest, BetLightMarksTheCoinColumnOnOneLineThemesOnly) {
    struct Case {
        int machine, bet;
        bool lit;
        int cel;
    };
    // On a one-line machine the cel is the number of coins less one: two coins give cel 1, one
    // coin gives cel 0. Machine 19 has several lines and leaves the bet light dark even with two
    // coins down.
    const Case cases[] = {{1, 2, true, 1}, {1, 1, true, 0}, {19, 2, false, 0}};
    for (const Case& c : cases) {
        SlotMachineDisplay& d = Build(c.machine);
        Credits(10);
        for (int i = 0; i < c.bet; ++i) M().BetOne();
        d.Show();
        EXPECT_EQ(d.BetLight()->IsVisible(), c.lit) << c.machine;
        if (c.lit) {
            EXPECT_EQ(d.BetLight()->GetCel(), c.cel);
            // The same prop serves as coin column and as idle chase, so the cel alone would not
            // tell which of them is showing; the loop does.
            EXPECT_EQ(d.BetLight()->GetLoop(), SlotMachineDisplay::kBetColumnLoop) << "the coin column, not the chase";
        }
        display.reset();
    }
}

TEST_F(SlotDisplayTest, BetButtonsNeedOneMoreCreditFromMeterOrBank) {
    struct Case {
        int bank, credits, bet;
        bool bets, spin, cashOut, outOfMoney;
    };
    // In the first case the meter is empty but the bank holds 1000, so betting is possible. Spin
    // stays off because nothing is bet, and cash out stays off because there are no credits to pay
    // out.
    const Case cases[] = {
        {1000, 0, 0, true, false, false, false},
        {0, 0, 1, false, true, false, false},  // something bet, an empty bank and meter: no more bets
        {0, 5, 1, true, true, true, false},
        {1000, 0, 3, false, true, false, false},  // the machine's largest bet
        {0, 0, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SlotMachineDisplay& d = Build(1, 3, c.bank);
        // Dialogs are cleared once the machine stands, so that one found below comes from the
        // steps of this case.
        host.dialogs.clear();
        Credits(c.credits);
        Bet(c.bet);
        d.SetBetButtonEnability();
        for (int id : {kSlotBetMax, kSlotBetOne, kSlotPlayMax}) EXPECT_EQ(d.Button(id)->IsEnabled(), c.bets) << id;
        // The action items have to follow the buttons: a key or menu entry must not offer a bet
        // that the button refuses.
        for (int item : {kSlotBetMaxItem, kSlotBetOneItem, kSlotPlayMaxItem}) EXPECT_EQ(host.items[item], c.bets);
        EXPECT_EQ(d.Button(kSlotSpin)->IsEnabled(), c.spin);
        EXPECT_EQ(host.items[kSlotSpinItem], c.spin);
        EXPECT_EQ(d.Button(kSlotCashOut)->IsEnabled(), c.cashOut);
        EXPECT_TRUE(d.Button(kSlotInsertCredits)->IsEnabled());
        // The out-of-money dialog needs bank, meter and bet all at zero. In the second case one
        // coin is still bet, so the player can spin and no dialog opens.
        EXPECT_EQ(!host.dialogs.empty(), c.outOfMoney) << c.bank << " " << c.bet;
        Bet(0);
        display.reset();
    }
}

TEST_F(SlotDisplayTest, WinLightsTakeTheirCelsFromThePayTable) {
    struct Case {
        int machine, bet, combo;
        int payCel, sideCel;  // -1: not lit
    };
    // The pay cel depends on the coins as well as the combination: on machine 13 combination 5
    // gives cel 7 with two coins but 10 with one or three. On machine 1 the side cel falls as the
    // index rises: 7 - 2 - 1 = 4 for combination 2, and 6 for combination 0.
    const Case cases[] = {
        {13, 2, 5, 7, -1},  {13, 1, 5, 10, -1}, {13, 3, 5, 10, -1}, {13, 2, 0, 4, -1}, {13, 3, 9, 0, -1},
        {1, 2, 2, 16 - 2, 7 - 2 - 1},           {1, 3, 0, 23, 6},
    };
    for (const Case& c : cases) {
        SlotMachineDisplay& d = Build(c.machine);
        Bet(c.bet);
        // The result is written straight into the machine, so the lights are tested for
        // combinations that need not be reachable by a forced spin here.
        M().lineCombo[0] = c.combo;
        d.ShowSpinResult();
        if (c.payCel >= 0) {
            EXPECT_TRUE(Flashing(d.PayLight(0))) << c.machine << "/" << c.combo;
            EXPECT_EQ(d.PayLight(0)->GetCel(), c.payCel) << c.machine << "/" << c.bet << "/" << c.combo;
        }
        // One comparison covers both kinds of case: the side light must flash where a cel is given
        // and must not where the table holds -1.
        EXPECT_EQ(Flashing(d.SideLight(0)), c.sideCel >= 0);
        if (c.sideCel >= 0) { EXPECT_EQ(d.SideLight(0)->GetCel(), c.sideCel); }
        Bet(0);
        display.reset();
    }
}

TEST_F(SlotDisplayTest, TopCombinationOnAThreeLineMachineLeavesIndicatorAndJackpotLight) {
    SlotMachineDisplay& d = Build(21);
    Bet(3);
    M().lineCombo[1] = 1000;
    M().jackpotHit = 1;
    M().amountWon = 500;
    d.ShowSpinResult();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(d.PayLight(i)->IsVisible()) << i;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(d.SideLight(i)->IsVisible()) << i;
    // The side light is given a cel although it stays hidden, which is why its cel can be checked
    // after the loop has found it invisible.
    EXPECT_EQ(d.SideLight(1)->GetCel(), 1);
    EXPECT_TRUE(Flashing(d.PaylineIndicator(1)));
    EXPECT_TRUE(d.JackpotLight()->IsVisible());
    // The jackpot light runs through its cels with a forward cycle, unlike the win lights, which
    // use a flash cycle.
    EXPECT_NE(dynamic_cast<zebCycleForward*>(d.JackpotLight()->GetCycle()), nullptr);
    Bet(0);
}

TEST_F(SlotDisplayTest, ClassicProgressiveFlashesPayAndSideLightsAndCoinLights) {
    SlotMachineDisplay& d = Build(9);
    Bet(3);
    M().lineCombo[2] = 4;
    d.ShowSpinResult();
    // On this machine the pay light's cel is one more than the combination index, 4 + 1 = 5, while
    // the side light takes the index 4 unchanged.
    EXPECT_EQ(d.PayLight(2)->GetCel(), 5);
    EXPECT_EQ(d.SideLight(2)->GetCel(), 4);
    EXPECT_TRUE(Flashing(d.CoinWinLight(2)));
    EXPECT_FALSE(d.CoinWinLight(0)->IsVisible());
    Bet(0);
}

TEST_F(SlotDisplayTest, BigWinLightFromOneHundredCreditsAndWinSounds) {
    struct Case {
        int won, jackpot, special;
        bool bigWin;
        std::vector<SlotPlayedSound> sounds;
    };
    Build(1);
    // The pairs 99 and 100 fix the edge of the big win light. A jackpot changes the sounds only
    // when the win also reaches 100: with 80 credits neither the light nor the bell comes.
    const Case cases[] = {
        {99, 0, 0, false, {}},
        {100, 0, 0, true, {}},
        {80, 1, 0, false, {}},
        {100, 1, 0, true, {{101013, 10, 4}, {101012, 10, 22}}},
        {5, 0, 1, false, {{3207370, 5, 1}}},
    };
    for (const Case& c : cases) {
        host.sounds.clear();
        M().amountWon = c.won;
        M().jackpotHit = c.jackpot;
        M().specialWin = c.special;
        // An entry of -1 means no combination on that line, so the cases differ only in amount,
        // jackpot and special win.
        std::fill(std::begin(M().lineCombo), std::end(M().lineCombo), -1);
        display->ShowSpinResult();
        EXPECT_EQ(display->BigWinLight()->IsVisible(), c.bigWin) << c.won;
        // Below a bell jackpot the coins count the machine's highest paying line.
        std::vector<SlotPlayedSound> expected = c.sounds;
        const int highest = M().GetHighestCoinPayoutIndex();
        // The coin sound's last number is the highest paying index, raised to at least 1. It is
        // left out when the machine reports -1, and also for a jackpot of 100 or more, which has
        // its own coin entry of 22 in the table.
        if (!(c.jackpot && c.won > 99) && highest != -1) expected.push_back({101012, 10, std::max(highest, 1)});
        EXPECT_EQ(host.sounds, expected) << c.won << "/" << c.jackpot;
        display->Show();
    }
}

TEST_F(SlotDisplayTest, JackpotOfEightyCreditsPlaysOnlyTheCoinsByTheHighestLine) {
    SlotMachineDisplay& d = Build(1);
    Bet(3);
    M().lineCombo[0] = 0;
    // The line is marked as hit as well as given a combination, so that the machine has a highest
    // paying line to report. The assertion on -1 below makes sure of it, since otherwise no coin
    // sound would be expected.
    M().paylineHit[0] = 1;
    M().amountWon = 80;
    M().jackpotHit = 1;
    host.sounds.clear();
    d.ShowSpinResult();
    const int highest = M().GetHighestCoinPayoutIndex();
    ASSERT_NE(highest, -1);
    EXPECT_EQ(host.sounds, (std::vector<SlotPlayedSound>{{101012, 10, std::max(highest, 1)}}));
    Bet(0);
}

TEST_F(SlotDisplayTest, InsertingMoneyAnimatesACoinOrABill) {
    struct Case {
        int machine;
        Money amount;
        int view, x, sound;
    };
    // Cents drop a coin with sound 101040, whole dollars feed a bill with sound 101014. The two
    // machines use different views for each, and only the coin on machine 11 starts away from x 0,
    // at 50.
    const Case cases[] = {{11, Money{0, 25}, 3207105, 50, 101040},
                          {1, Money{0, 25}, 90066, 0, 101040},
                          {11, Money{5, 0}, 3207101, 0, 101014},
                          {1, Money{5, 0}, 90007, 0, 101014}};
    for (const Case& c : cases) {
        SlotMachineDisplay& d = Build(c.machine);
        host.sounds.clear();
        d.InsertBill(c.amount);
        EXPECT_EQ(d.InsertAnimation()->GetView(), c.view);
        EXPECT_EQ(d.InsertAnimation()->GetX(), c.x);
        EXPECT_TRUE(d.InsertAnimation()->IsVisible());
        EXPECT_EQ(host.sounds, (std::vector<SlotPlayedSound>{{c.sound, 5, 1}}));
        // No tick has run since InsertBill, so this sees the room script's next state as the call
        // itself left it.
        EXPECT_EQ(host.roomScript->GetNextState(), 1);
        display.reset();
    }
}

TEST_F(SlotDisplayTest, CashingOutLeavesTheLastLightsAndDropsTheCoinsOnce) {
    SlotMachineDisplay& d = Build(1);
    Bet(2);
    M().lineCombo[0] = 1;
    d.ShowSpinResult();
    ASSERT_TRUE(Flashing(d.PayLight(0)));
    Bet(0);
    // Both bet and meter must be empty here. This is the state after cashing out, in which Show
    // keeps the last result instead of clearing it.
    Credits(0);
    host.sounds.clear();
    d.Show();
    EXPECT_TRUE(Flashing(d.PayLight(0)));  // nothing left to bet: the last result keeps flashing
    d.ShowCashout();
    EXPECT_EQ(host.sounds, (std::vector<SlotPlayedSound>{{101000, 5, 1}}));
    zebProp* coins = d.CashOutAnimation();
    EXPECT_TRUE(coins->IsVisible());
    EXPECT_EQ(coins->GetCel(), 0);
    const int last = coins->LastCel();
    std::vector<int> cels;
    // The condition runs again and again while ticks pass, so it also serves to record the cel.
    // Hidden passes are not recorded, which leaves the last cel shown at the end of the list.
    h.RunUntil([&] {
        if (coins->IsVisible()) cels.push_back(coins->GetCel());
        return coins->IsHidden();
    }, 400);
    EXPECT_TRUE(coins->IsHidden());
    ASSERT_FALSE(cels.empty());
    EXPECT_EQ(cels.back(), last);
    // A cel may stay for several ticks, a difference of 0, but the animation must not jump over
    // one.
    for (size_t i = 1; i < cels.size(); ++i) EXPECT_LE(cels[i] - cels[i - 1], 1);
    EXPECT_EQ(host.sounds.size(), 1u);
}

TEST_F(SlotDisplayTest, BrokenMachineShowsItsSignsAndChasesRandomly) {
    SlotMachineDisplay& d = Build(10);
    EXPECT_TRUE(d.BrokenSign(0)->IsVisible());
    EXPECT_TRUE(d.BrokenSign(1)->IsVisible());
    // A broken machine runs its lamps in random order where a working one runs them forward, so
    // the type of the cycle tells the two apart.
    EXPECT_NE(dynamic_cast<zebCycleRandom*>(d.BetLight()->GetCycle()), nullptr);
    display.reset();
    SlotMachineDisplay& other = Build(1);
    EXPECT_FALSE(other.BrokenSign(0)->IsVisible());
    EXPECT_NE(dynamic_cast<zebCycleForward*>(other.BetLight()->GetCycle()), nullptr);
}

// Idle, the chase runs on its own loop (lamps beside the rows, never a lit
// row). A win lights its pay-table cells and they pulse without going dark,
// so a win cannot be caught unlit nor the chase taken for one; the next
// spin, lost, leaves none lit and the chase runs again.
TEST_F(SlotDisplayTest, AWinStaysLitAsItPulsesAndTheIdleChaseRunsBesideTheRows) {
    for (int id : {1, 13, 20}) {
        SCOPED_TRACE(testing::Message() << "machine " << id);
        auto theme = MakeSlotTheme(id);
        const int coins = theme->GetMaxCreditsCanBet();
        theme->coinsBet = coins;
        int win[3] = {-1, -1, -1}, loss[3] = {-1, -1, -1};
        for (int a = 0; a < kSlotStripCells; ++a)
            for (int b = 0; b < kSlotStripCells; ++b)
                for (int c = 0; c < kSlotStripCells; ++c) {
                    const int s[3] = {a, b, c};
                    // The theme is reset before each evaluation, so that no stops are judged with
                    // anything left from the ones tried before.
                    theme->Reset();
                    const SlotSpinResult r = EvaluateSlotSpin(*theme, s, coins, SlotProgressiveOffer{});
                    if (r.win > 0 && !r.jackpotHit && win[0] < 0) std::copy_n(s, 3, win);
                    if (r.win == 0 && loss[0] < 0) std::copy_n(s, 3, loss);
                }
        ASSERT_GE(win[0], 0);
        ASSERT_GE(loss[0], 0);
        Build(id);
        host.speed = 0;
        // Visible is not enough, because the same prop also frames the coin column. The chase is
        // recognised by its own loop together with a forward cycle.
        const auto chasing = [&] {
            zebProp* chase = display->BetLight();
            return chase->IsVisible() && chase->GetLoop() == SlotMachineDisplay::kChaseLoop &&
                   dynamic_cast<zebCycleForward*>(chase->GetCycle()) != nullptr;
        };
        EXPECT_TRUE(chasing());
        Credits(50);
        // Bets the machine's maximum, as the search assumed, and runs two more ticks after the
        // script ends. The 50 credits put in before cover both spins.
        auto spin = [&](const int stops[3]) {
            for (int r = 0; r < 3; ++r) host.ini["SlotReel" + std::to_string(r)] = stops[r];
            for (int i = 0; i < coins; ++i) M().BetOne();
            M().Spin();
            ASSERT_TRUE(RunUntilIdle());
            h.RunTicks(2);
        };
        auto lit = [&] {
            int n = 0;
            for (int i = 0; i < 5; ++i) n += display->PayLight(i)->IsVisible() + display->SideLight(i)->IsVisible();
            return n;
        };
        spin(win);
        EXPECT_GT(lit(), 0);
        EXPECT_FALSE(display->BetLight()->IsVisible());
        bool dimmed = false;
        for (int tick = 0; tick < 40; ++tick) {
            for (int i = 0; i < 5; ++i)
                for (zebProp* p : {display->PayLight(i), display->SideLight(i)}) {
                    // Lights without a flash cycle took no part in the win and may be dark, so
                    // they are skipped.
                    if (!dynamic_cast<zebCycleFlash*>(p->GetCycle())) continue;
                    EXPECT_TRUE(p->IsVisible()) << "tick " << tick;
                    dimmed = dimmed || p->GetAlpha() < 255;
                }
            h.RunTicks(1);
        }
        // At least one tick out of the 40 must have shown a flashing light below full alpha;
        // without this a light that merely stood still would pass.
        EXPECT_TRUE(dimmed);
        spin(loss);
        EXPECT_EQ(lit(), 0);
        EXPECT_TRUE(chasing());
        display.reset();
    }
}
