// Placing, paying and refunding the side bet, and the dealer's bonus.

#include "RoyalMatchTestSupport.h"
#include "support/guide_text.h"

namespace {
Money RMoney(int d, int c = 0) { return Money{d, c}; }
// GetNet hands its result back through its argument; returning it lets the tests subtract two
// readings.
Money RoyalNet(const CasinoPlayer& p) {
    Money m{0, 0};
    p.GetNet(m);
    return m;
}
}  // namespace

class RoyalMatchSideBetTest : public RoyalMatchFixture {};

TEST_F(RoyalMatchSideBetTest, SuitedFirstTwoCardsPayFiveToTwoOrTwentyFiveForKingQueen) {
    struct Case {
        CardValue a, b;
        Money toBank;  // what settlement returns for the $1
        Money net;
        int result;
    };
    // At 5 to 2 the $1 comes back with $2.50, so the bank gets $3.50; at 25 to 1 it gets $26. King
    // and queen count in either order, a suited pair of fives is just two suited cards, and a king
    // and queen of two suits lose.
    const Case cases[] = {
        {RM(10, SUIT_HEARTS), RM(7, SUIT_HEARTS), RMoney(3, 50), RMoney(2, 50), 1},
        {RM(13, SUIT_SPADES), RM(12, SUIT_SPADES), RMoney(26), RMoney(25), 1},
        {RM(12, SUIT_DIAMONDS), RM(13, SUIT_DIAMONDS), RMoney(26), RMoney(25), 1},
        {RM(5, SUIT_CLUBS), RM(5, SUIT_CLUBS), RMoney(3, 50), RMoney(2, 50), 1},
        {RM(13, SUIT_HEARTS), RM(12, SUIT_SPADES), RMoney(0), RMoney(-1), 0},
        {RM(10, SUIT_HEARTS), RM(7, SUIT_CLUBS), RMoney(0), RMoney(-1), 0},
    };
    for (const Case& c : cases) {
        ClearTable();
        RoyalMatchTestPlayer& kim = Seat(0, RMoney(100));
        PlaceBets(0, RMoney(10), true);
        // Both stakes leave the bank when they are placed: 100 - 10 - 1 = 89.
        ASSERT_EQ(kim.GetBank(), RMoney(89));
        Deal(0, {c.a, c.b});
        // Read after the bets are placed, because the net moves at settlement: a lost side bet
        // adds nothing to the bank, which paid the $1 earlier, but takes $1 off the net now.
        const Money netBefore = RoyalNet(kim);
        state->DetermineRmPayout(0);
        EXPECT_EQ(kim.GetBank(), RMoney(89) + c.toBank) << c.a << " " << c.b;
        EXPECT_EQ(RoyalNet(kim) - netBefore, c.net) << c.a << " " << c.b;
        EXPECT_EQ(state->GetSideBetResult(0), c.result);
        // A lost side bet counts as settled too; the result, 0 or 1, tells the two apart.
        EXPECT_TRUE(state->IsSideBetSettled(0));
        EXPECT_EQ(state->GetMainBet(0).GetBet(0, 0), RMoney(10)) << "the main bet waits for the hand";
    }
}

TEST_F(RoyalMatchSideBetTest, SideBetNeedsAMainBetAndStaysOneDollar) {
    RoyalMatchTestPlayer& kim = Seat(0, RMoney(100));
    // The clicks below name no seat, so the current player has to be set first.
    state->SetCurPlayerIndex(0, true);
    RoyalMatchBet& side = state->GetSideBet(0);
    RoyalMatchBet& main = state->GetMainBet(0);

    // Without a main bet the click is refused and the bank stays whole.
    EXPECT_FALSE(side.LeftClickedBet());
    EXPECT_EQ(side.GetBet(0, 0), RMoney(0));
    EXPECT_EQ(kim.GetBank(), RMoney(100));

    ASSERT_TRUE(main.LeftClickedBet());
    EXPECT_EQ(main.GetBet(0, 0), RMoney(5)) << "nothing selected places the table minimum";
    // The second click is accepted as well but adds nothing, so the bank ends at 100 - 5 - 1 = 94.
    for (int click = 0; click < 2; ++click) {
        EXPECT_TRUE(side.LeftClickedBet());
        EXPECT_EQ(side.GetBet(0, 0), RMoney(1)) << "click " << click;
    }
    EXPECT_EQ(kim.GetBank(), RMoney(94));
    EXPECT_EQ(state->GetTotalBet(0), RMoney(6));

    // Once the seat has confirmed, neither bet takes chips.
    kim.bHasBet = 1;
    EXPECT_FALSE(main.CanPlaceABet());
    EXPECT_FALSE(side.CanPlaceABet());
}

TEST_F(RoyalMatchSideBetTest, MainBetIsRaisedToTheMinimumAndCutToBankAndMaximum) {
    struct Case {
        int bank;
        Money add;
        Money expected;
    };
    // The minimum holds against the bank as well: asked for $10, a bank of $7 stakes 7, but a bank
    // of $3 can't reach $5 and stakes nothing instead of a short bet.
    const Case cases[] = {
        {100, RMoney(1), RMoney(5)},      // raised to the $5 minimum
        {100, RMoney(25), RMoney(25)},
        {5000, RMoney(2000), RMoney(1000)},  // the table maximum
        {7, RMoney(10), RMoney(7)},       // the bank's whole dollars
        {3, RMoney(10), RMoney(0)},       // below the minimum: nothing
    };
    for (const Case& c : cases) {
        ClearTable();
        RoyalMatchTestPlayer& kim = Seat(0, RMoney(c.bank));
        PlaceBets(0, c.add, false);
        EXPECT_EQ(state->GetMainBet(0).GetBet(0, 0), c.expected) << "bank " << c.bank;
        // Whatever the bet was raised or cut to, the bank must have paid exactly that amount.
        EXPECT_EQ(kim.GetBank() + c.expected, RMoney(c.bank));
    }
}

TEST_F(RoyalMatchSideBetTest, TakingTheMainBetBelowTheMinimumReturnsTheSideBet) {
    RoyalMatchTestPlayer& kim = Seat(0, RMoney(100));
    PlaceBets(0, RMoney(10), true);
    ASSERT_EQ(state->GetTotalBet(0), RMoney(11));
    state->SetCurPlayerIndex(0, true);

    // A negative amount takes chips off: 10 - 3 = 7 is still at least the $5 minimum, so the side
    // bet stays.
    Money some{-3, 0};
    state->GetMainBet(0).AddToBet(some, 0, true);
    EXPECT_EQ(state->GetMainBet(0).GetBet(0, 0), RMoney(7));
    EXPECT_EQ(state->GetSideBet(0).GetBet(0, 0), RMoney(1)) << "still above the minimum";

    // 7 - 5 would leave $2, below the minimum, so the whole main bet goes back, not just the $5.
    // The side bet can't stand without it and goes back too, which makes the bank 100 again.
    Money more{-5, 0};
    state->GetMainBet(0).AddToBet(more, 0, true);
    EXPECT_EQ(state->GetMainBet(0).GetBet(0, 0), RMoney(0));
    EXPECT_EQ(state->GetSideBet(0).GetBet(0, 0), RMoney(0));
    EXPECT_EQ(kim.GetBank(), RMoney(100));
    EXPECT_FALSE(state->HasMoneyOnTheTable(0));
}

TEST_F(RoyalMatchSideBetTest, UnconfirmedChipsOnBothSpotsComeBack) {
    RoyalMatchTestPlayer& kim = Seat(0, RMoney(100));
    RoyalMatchTestPlayer& lee = Seat(1, RMoney(50));
    PlaceBets(0, RMoney(20), true);
    PlaceBets(1, RMoney(5), true);
    // PlaceBets puts chips down without confirming them, and this test is about giving back chips
    // in that state.
    ASSERT_EQ(kim.bHasBet, 0);
    ASSERT_EQ(kim.GetBank(), RMoney(79));

    state->ReturnBetsToPlayer(0);
    EXPECT_EQ(kim.GetBank(), RMoney(100));
    EXPECT_EQ(state->GetTotalBet(0), RMoney(0));
    EXPECT_EQ(state->GetTotalBet(1), RMoney(6)) << "another seat keeps its chips";

    // Seat 0 has nothing left on the table by now; this call has to find seat 1's $6 and bring its
    // bank from 44 back to 50.
    state->ReturnAllBetsToPlayers();
    EXPECT_EQ(lee.GetBank(), RMoney(50));
    EXPECT_FALSE(state->HasMoneyOnTheTable(1));
}

// A seat left empty keeps its undecided stakes on the table, settled ones
// go; the stakes come back once someone sits there to take them.
TEST_F(RoyalMatchSideBetTest, StakesOfAnEmptySeatStayOnTheTable) {
    struct Case {
        const char* name;
        bool sideSettled;
        Money left;  // on the table while the seat is empty
    };
    // The side bet is decided once its two cards are out: undecided, the
    // seat has only its first card.
    const Case cases[] = {
        {"both bets undecided", false, RMoney(11)},
        {"the side bet settled, the hand undecided", true, RMoney(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTable();
        RoyalMatchTestPlayer& kim = Seat(0, RMoney(100));
        PlaceBets(0, RMoney(10), true);
        kim.bHasBet = 1;
        // The two cards are of different suits, so the settled side bet loses and pays nothing:
        // the bank stands at 89 in both cases.
        if (c.sideSettled)
            Deal(0, {RM(10, SUIT_HEARTS), RM(7, SUIT_CLUBS)});
        else
            Deal(0, {RM(10, SUIT_HEARTS)});
        if (c.sideSettled) state->DetermineRmPayout(0);
        const Money bank = kim.GetBank();
        // Only the table's pointer to the player is cleared. The player object lives on and takes
        // the seat again below.
        seam.seats[0] = nullptr;
        // With nobody to pay, this call must leave the undecided stakes where they are; clearing
        // them would lose the money.
        state->ReturnBetsToPlayer(0);
        EXPECT_EQ(state->GetMainBet(0).GetBet(0, 0), RMoney(10));
        EXPECT_EQ(state->GetSideBet(0).GetBet(0, 0), c.sideSettled ? RMoney(0) : RMoney(1));
        EXPECT_EQ(state->UndecidedStakes(0), c.left);
        seam.seats[0] = &kim;
        // The same call now finds a player: 89 + 11 = 100 with both bets undecided, 89 + 10 = 99
        // with the side bet lost.
        state->ReturnBetsToPlayer(0);
        EXPECT_EQ(kim.GetBank(), bank + c.left);
        EXPECT_FALSE(state->HasMoneyOnTheTable(0));
    }
}

// The side bet is settled right after the deal, while the hand plays on:
// stakes given back then return the main stake only, whatever the side bet did.
TEST_F(RoyalMatchSideBetTest, ASettledSideBetIsNotGivenBackWithTheUndecidedHand) {
    // The off-suit cards lose the side bet and leave the bank at 89; the suited ones pay $3.50 and
    // make it 92.50. Either way exactly $10 more must come back, giving 99 or 102.50.
    const CardValue offsuit[] = {RM(10, SUIT_HEARTS), RM(7, SUIT_CLUBS)};
    const CardValue suited[] = {RM(10, SUIT_HEARTS), RM(7, SUIT_HEARTS)};
    for (const CardValue* cards : {offsuit, suited}) {
        ClearTable();
        RoyalMatchTestPlayer& kim = Seat(0, RMoney(100));
        PlaceBets(0, RMoney(10), true);
        kim.bHasBet = 1;
        Deal(0, {cards[0], cards[1]});
        state->DetermineRmPayout(0);
        // Read after the side bet's payment, so the check below sees only what giving the stakes
        // back adds.
        const Money settled = kim.GetBank();
        EXPECT_EQ(state->UndecidedStakes(0), RMoney(10)) << cards[1];
        state->ReturnBetsToPlayer(0);
        EXPECT_EQ(kim.GetBank(), settled + RMoney(10)) << cards[1];
        EXPECT_EQ(state->GetTotalBet(0), RMoney(0)) << cards[1];
    }
}

TEST_F(RoyalMatchSideBetTest, LastBetsCoverBothBetsAndReplaceChipsAlreadyPlaced) {
    RoyalMatchTestPlayer& kim = Seat(0, RMoney(100));
    PlaceBets(0, RMoney(10), true);
    kim.bHasBet = 1;
    // Saved while the bets are still on the table and confirmed. They are given back only
    // afterwards, and the saved amounts have to outlast both that and the reset.
    state->SaveLastBets();
    EXPECT_EQ(state->GetLastBet(0), RMoney(10));
    EXPECT_EQ(state->GetLastSideBet(0), RMoney(1));
    ASSERT_TRUE(state->LastBetValid(0));
    state->ReturnAllBetsToPlayers();

    state->ResetForNewGame();
    PlaceBets(0, RMoney(30), false);  // chips placed, not confirmed
    ASSERT_EQ(kim.GetBank(), RMoney(70));
    // The $30 already placed must return to the bank before the old bets go down: 70 + 30 - 10 - 1
    // = 89. Without that step the bank would show 59.
    state->PlaceLastBet(0);
    EXPECT_EQ(state->GetMainBet(0).GetBet(0, 0), RMoney(10));
    EXPECT_EQ(state->GetSideBet(0).GetBet(0, 0), RMoney(1));
    EXPECT_EQ(kim.GetBank(), RMoney(89));
    // Placing the last bets also confirms the seat, unlike the chips placed by hand above.
    EXPECT_EQ(kim.bHasBet, 1);
    EXPECT_EQ(table.cues, 1);

    // A seat that never bet has nothing to place again.
    Seat(2, RMoney(100));
    state->SaveLastBets();
    EXPECT_FALSE(state->LastBetValid(2));
}

TEST_F(RoyalMatchSideBetTest, DealerBonusOnEverySettlementAfterAWonSideBet) {
    struct Case {
        const char* name;
        CardValue seatFirst, seatSecond;
        bool sideBet;
        CardValue dealerFirst, dealerSecond;
        // The hands are those the seat holds after splitting, and the bonuses the number of dealer
        // bonuses expected over all of them.
        int hands;
        int bonuses;
    };
    const CardValue qc = RM(12, SUIT_CLUBS), kc = RM(13, SUIT_CLUBS);
    // The bonus needs both a won side bet and a suited king and queen with the dealer, in either
    // order. It is paid once for every hand settled, so four hands bring four.
    const Case cases[] = {
        {"won, dealer suited queen-king", RM(10, SUIT_SPADES), RM(8, SUIT_SPADES), true, qc, kc, 1, 1},
        {"won, four hands", RM(10, SUIT_SPADES), RM(8, SUIT_SPADES), true, kc, qc, 4, 4},
        {"won, dealer off-suit", RM(10, SUIT_SPADES), RM(8, SUIT_SPADES), true, kc, RM(12, SUIT_HEARTS), 1, 0},
        {"lost side bet", RM(10, SUIT_SPADES), RM(8, SUIT_HEARTS), true, qc, kc, 2, 0},
        {"no side bet", RM(10, SUIT_SPADES), RM(8, SUIT_SPADES), false, qc, kc, 1, 0},
    };
    for (const Case& c : cases) {
        ClearTable();
        RoyalMatchTestPlayer& kim = Seat(0, RMoney(1000));
        PlaceBets(0, RMoney(10), c.sideBet);
        kim.bHasBet = 1;
        Deal(0, {c.seatFirst, c.seatSecond});
        // Split hands are built directly, not played: each gets its own 18 and its own $10. SetBet
        // stands in for the split's stake, so the $10 is taken from the bank by hand.
        for (int h = 1; h < c.hands; ++h) {
            Deal(0, {RM(10, SUIT_DIAMONDS), RM(8, SUIT_CLUBS)}, h);
            state->GetMainBet(0).SetBet(RMoney(10), 0, h);
            kim.AddToBank(RMoney(-10));
        }
        Deal(kBlackjackDealer, {c.dealerFirst, c.dealerSecond});
        state->DetermineRmPayout(0);
        // Both readings come after the side bet is settled, so its own pay doesn't mix with the
        // bonus.
        const Money bankBefore = kim.GetBank();
        const Money netBefore = RoyalNet(kim);

        int calls = 0;
        // Each call settles one hand, and seat 0 stays next until its last hand is done. The limit
        // of 8, above the four hands used here, ends the loop if the seat is never finished.
        while (state->GetNextPlayerToResolveBetsFor() == 0 && calls < 8) {
            state->DetermineFinalPayout(0);
            ++calls;
        }
        EXPECT_EQ(calls, c.hands) << c.name;
        // Every hand's 18 loses to the dealer's 20: the bank moves by the bonuses alone.
        EXPECT_EQ(kim.GetBank() - bankBefore, RMoney(1000 * c.bonuses)) << c.name;
        // With four hands the bank rises by $4000 while the net falls by $40, the four lost
        // stakes.
        EXPECT_EQ(RoyalNet(kim) - netBefore, RMoney(-10 * c.hands)) << c.name << ": the bonus stays out of the net";
    }
}

TEST_F(RoyalMatchSideBetTest, SideBetChipsShowAndClearInTheirOwnArea) {
    using Spot = RoyalMatchTestTable::Spot;
    // Switched on before the bets are placed, so that the table records the chips shown for them.
    table.display = true;
    Seat(2, RMoney(100));
    PlaceBets(2, RMoney(10), true);
    EXPECT_EQ(table.shown, (std::vector<Spot>{{2, 0}, {2, kRoyalMatchSideSpot}}));

    // Two suits, so the side bet loses: its chips must leave the table while the main bet's stay
    // for the hand.
    Deal(2, {RM(4, SUIT_HEARTS), RM(9, SUIT_SPADES)});
    state->DetermineRmPayout(2);
    EXPECT_EQ(table.cleared, (std::vector<Spot>{{2, kRoyalMatchSideSpot}}));
    EXPECT_EQ(state->GetSideBet(2).GetBet(2, 0), RMoney(0));
    EXPECT_EQ(state->GetMainBet(2).GetBet(2, 0), RMoney(10));
}

// The side bet's pays and the dealer's bonus as the players' guide and the
// help print them are what settlement pays for the $1.
TEST_F(RoyalMatchSideBetTest, ThePrintedPaysAreSettlements) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Royal Match");
    const std::string help = guide_text::HelpPart(guide_text::HelpPage(), "royalmatch");
    // Both patterns capture four numbers in the same order: the pay for two suited cards as "x to
    // y", then the pay for a suited king and queen.
    const std::vector<std::string> printed[] = {
        guide_text::Captures(guide, R"(The side bet wins on your first two cards when they are of one suit: (\d+) to )"
                                    R"((\d+), or (\d+) to (\d+) for a king and queen of one suit)"),
        guide_text::Captures(help, R"(The side bet wins when your first two cards are of one suit: (\d+) to (\d+), )"
                                   R"(or (\d+) to (\d+) for a king and queen of one suit)")};
    for (const std::vector<std::string>& p : printed) {
        // The numbers are read by position below, so a text that no longer fits its pattern has to
        // stop the test here.
        ASSERT_EQ(p.size(), 4u);
        const struct {
            CardValue a, b;
            int num, den;
        } hands[] = {{RM(10, SUIT_HEARTS), RM(7, SUIT_HEARTS), std::stoi(p[0]), std::stoi(p[1])},
                     {RM(13, SUIT_SPADES), RM(12, SUIT_SPADES), std::stoi(p[2]), std::stoi(p[3])}};
        for (const auto& hand : hands) {
            ClearTable();
            RoyalMatchTestPlayer& kim = Seat(0, RMoney(100));
            PlaceBets(0, RMoney(10), true);
            Deal(0, {hand.a, hand.b});
            state->DetermineRmPayout(0);
            // The bank of 89 gets the $1 stake back plus the printed pay. Multiplying by 100 first
            // keeps the cents: 5 to 2 gives 100 * 5 / 2 = 250, so 92.50, where 5 / 2 alone would
            // be cut to 2.
            EXPECT_EQ(kim.GetBank(), RMoney(89) + RMoney(1) + MoneyFromCents(100 * hand.num / hand.den));
        }
    }
    EXPECT_EQ(guide_text::Capture(guide, R"(with a \$(\d+) side bet beside each main bet)"), "1");
    EXPECT_EQ(guide_text::Number(guide_text::Capture(guide, R"(A side bet that won also brings \$([\d,]+) for each)")),
              kRoyalMatchDealerBonus);
}
