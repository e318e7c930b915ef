// What the table shows: the stakes a minimum gives, the pot as text and as
// chip piles in the pot area, the dealer button beside the dealer, the
// suit-split tag over a widow card and what it answers, the game's name and
// the action items of the room's menu.

#include <algorithm>
#include <string>

#include "PokerTableTestSupport.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "platform/base/SysInfo.h"
#include "shell/figures/Character.h"
#include "support/scripted_random.h"

// Opens a poker table with every seat taken and reads back what its texts, views and getters
// report after each display call. Table() does the seating and opening; tests that need a
// particular game type write it to Words() first, so that the table opens with it. Pot() takes
// thePot through Initialize, StartBettingRound, Bet and Call in that order, which gives an exact
// amount to show. ShownCel() lowers an expected cel to the last one the view's picture has, so the
// cel checks hold for pictures with fewer cels.
class PokerTableDisplay : public PokerTableFixture {
protected:
    // The cel a view shows when asked for `cel`: its picture may have fewer.
    static int ShownCel(zebView* view, int cel) { return std::min(cel, std::max(view->LastCel(), 0)); }
    PokerGame& Table() {
        SeatEveryone();
        return OpenTable();
    }
    // Puts `each` dollars in from the first two seats of a fresh pot.
    static void Pot(PokerGame& t, int64_t each) {
        // Initialize empties the pot, so a smaller case can follow a larger one. The call matches
        // the bet and the pot holds twice `each`: 617283 makes 1234566.
        t.thePot.Initialize(2);
        t.thePot.StartBettingRound(0, 3);
        t.thePot.Bet(each);
        t.thePot.Call();
    }
};

TEST_F(PokerTableDisplay, AMinimumGivesHalfAnteAndBlindAndBetsOfOneAndTwoMinimums) {
    struct Case {
        int minimum;
        int64_t ante, first, second;
    };
    // Half the minimum is rounded down, which the odd minimums show: 5 gives an ante of 2 and 25
    // gives 12. The second bet doubles the minimum itself, not the rounded ante, so 25 gives 50.
    const Case cases[] = {{10, 5, 10, 20}, {5, 2, 5, 10}, {25, 12, 25, 50}, {1000, 500, 1000, 2000}};
    PokerGame& t = Table();
    for (const Case& c : cases) {
        t.SetStakesFromMinimum(c.minimum);
        EXPECT_EQ(t.GetAnteChipAmount(), c.ante) << c.minimum;
        EXPECT_EQ(t.GetCasinoBlindChipAmount(), c.ante) << c.minimum;
        EXPECT_EQ(t.GetCasinoFirstChipAmount(), c.first) << c.minimum;
        // The limit's minimum and its first maximum are the same amount, so the first bet has one
        // size only: at a minimum of 10 it runs from 10 to 10, while the second maximum is 20.
        EXPECT_EQ(t.GetLimitMinimumChipAmount(), c.first) << c.minimum;
        EXPECT_EQ(t.GetLimitFirstMaximumChipAmount(), c.first) << c.minimum;
        EXPECT_EQ(t.GetCasinoSecondChipAmount(), c.second) << c.minimum;
        EXPECT_EQ(t.GetLimitSecondMaximumChipAmount(), c.second) << c.minimum;
    }
}

TEST_F(PokerTableDisplay, TheTableLimitsAreTheRoomsAndTheChipIsOneDollar) {
    PokerGame& t = Table();
    int min = 0, max = 0, roomMin = 0, roomMax = 0;
    t.GetTableLimits(&min, &max);
    table->GetTableLimits(&roomMin, &roomMax);
    EXPECT_EQ(min, roomMin);
    EXPECT_EQ(max, roomMax);
    // All four numbers start at 0, so two calls that wrote nothing would still compare equal; this
    // line rules that out.
    EXPECT_GT(min, 0);
    t.SetStakesMultiplier(3);
    EXPECT_EQ(t.GetStakesMultiplier(), 3);
    EXPECT_EQ(t.GetLowChipAmount(), 1);
    // Dropping what was logged so far makes the count of 1 below belong to the multiplier of 5
    // alone.
    ClearLog();
    t.SetStakesMultiplier(5);  // asserted, still stored
    EXPECT_EQ(t.GetStakesMultiplier(), 5);
    EXPECT_EQ(Asserts(), 1);
}

TEST_F(PokerTableDisplay, ThePotTextReadsInDollarsWithThousandsGrouped) {
    struct Case {
        int64_t each;
        const char* text;
    };
    // The sums cover two separators, one and none. 500000 from each seat makes 1,000,000, whose
    // zero groups must be written out in full.
    const Case cases[] = {{617283, "Pot: $1,234,566"}, {500000, "Pot: $1,000,000"}, {1500, "Pot: $3,000"},
                          {20, "Pot: $40"}};
    PokerGame& t = Table();
    // The text object exists before any pot is shown. It starts hidden and without the "Pot: "
    // prefix, which appears once ShowPotText has run.
    EXPECT_STREQ(t.GetPotText()->GetText(), "$0");
    EXPECT_TRUE(t.GetPotText()->IsHidden());
    for (const Case& c : cases) {
        Pot(t, c.each);
        t.ShowPotText();
        EXPECT_STREQ(t.GetPotText()->GetText(), c.text);
        EXPECT_FALSE(t.GetPotText()->IsHidden());
    }
    t.HidePotText();
    EXPECT_TRUE(t.GetPotText()->IsHidden());
}

TEST_F(PokerTableDisplay, AnAmountGoingInLaysItsPilesInsideThePotArea) {
    struct Case {
        int master;  // 0 hold'em, 3 stud
        int left, top, right;
    };
    // The hold'em left bound is looser than the real edge: the test of the two draws works from
    // 332, not 315.
    const Case cases[] = {{0, 315, 140, 460}, {3, 200, 170, 440}};
    for (const Case& c : cases) {
        Words().pokerGameType = c.master;
        PokerGame& t = Table();
        t.ShowPotTag(37);
        ASSERT_EQ(t.GetChipPilesInUse(), 4);
        // 37 dollars makes four piles, as 25 + 10 + 1 + 1 does. Each entry is the first of three
        // neighbouring cels a pile may show, so the first pile has cel 9, 10 or 11.
        const int celBases[4] = {9, 6, 0, 0};
        for (int i = 0; i < 4; ++i) {
            zebView* pile = t.GetChipPile(i);
            ASSERT_NE(pile, nullptr);
            EXPECT_EQ(pile->GetView(), 100002);
            // The lower bound goes through ShownCel because a short picture clamps the cel: with 5
            // as its last cel, a pile drawn as 10 shows 5, and min(9, 5) still admits it. The
            // upper bound needs no such care, since clamping only lowers a cel.
            EXPECT_GE(pile->GetCel(), ShownCel(pile, celBases[i]));
            EXPECT_LT(pile->GetCel(), celBases[i] + 3);
            EXPECT_FALSE(pile->IsHidden());
            EXPECT_GE(pile->GetX(), c.left) << c.master;
            EXPECT_LE(pile->GetX() + pile->GetWidth(), c.right + 1) << c.master;
            // Piles lie 20 further down than the area's own coordinates, so both vertical bounds
            // carry + 20. The lower edge is compared with the pile's top, which leaves its height
            // as slack.
            EXPECT_GE(pile->GetY(), c.top + 20) << c.master;
            EXPECT_LE(pile->GetY(), 295 + 20) << c.master;
        }
        EXPECT_EQ(t.GetChipPile(4), nullptr);
    }
}

TEST_F(PokerTableDisplay, APileLiesAtTheMeanOfTwoDrawsAcrossAndDown) {
    Words().pokerGameType = 0;
    PokerGame& t = Table();
    t.ShowPotTag(1);  // makes the view, so its size is known
    zebView* pile = t.GetChipPile(0);
    ASSERT_NE(pile, nullptr);
    // Counts the x positions that keep the whole pile between 332 and 460, with + 1 because both
    // ends are allowed. A pile 28 wide would give 101 positions, offsets 0 to 100. The next line
    // does the same for y between 140 and 295.
    const int r = 460 - pile->GetWidth() - 332 + 1;
    const int s = 295 - pile->GetHeight() - 140 + 1;
    // The scripted y draws of 4 and 8 are only possible when s is larger than both.
    ASSERT_GT(r, 10);
    ASSERT_GT(s, 10);
    // Hiding sets the count of piles in use back to 0 but keeps the views, so the next amount
    // starts again at pile 0.
    t.HidePotTag();
    EXPECT_TRUE(pile->IsHidden());
    EXPECT_EQ(t.GetChipPilesInUse(), 0);

    // Each pair is a range and the number drawn from it, in the order the pile asks: one of three
    // cels, two draws across, two down. Across, the mean of 0 and r - 1 is (r - 1) / 2; down, the
    // mean of 4 and 8 is 6. Adding or reordering draws in the table code breaks this script.
    CheckedScriptedRandom draws{{3, 2}, {r, 0}, {r, r - 1}, {s, 4}, {s, 8}};
    t.ShowPotTag(1);
    EXPECT_EQ(t.GetChipPile(0), pile);  // the view is reused
    EXPECT_EQ(pile->GetCel(), ShownCel(pile, 2));
    EXPECT_EQ(pile->GetX(), 332 + (r - 1) / 2);
    EXPECT_EQ(pile->GetY(), 140 + 6 + 20);
}

TEST_F(PokerTableDisplay, TwoMillionIsTwoTopPilesAndThePotStopsAtTwoHundred) {
    PokerGame& t = Table();
    t.ShowPotTag(2000000);
    ASSERT_EQ(t.GetChipPilesInUse(), 2);
    // The views clamp a cel their picture lacks.
    for (int i = 0; i < 2; ++i) EXPECT_GE(t.GetChipPile(i)->GetCel(), ShownCel(t.GetChipPile(i), 42));

    // Two million took two piles, so one pile holds at most a million here and 400 million would
    // need 400 of them. The count stops at the maximum instead.
    t.ShowPotTag(int64_t{400} * 1000000);
    EXPECT_EQ(t.GetChipPilesInUse(), PokerGame::MAX_CHIP_PILES_IN_POT);
    // The piles land where the pot and the game are named: the texts stay on top.
    for (int i = 0; i < t.GetChipPilesInUse(); ++i) {
        // ASSERT ends the test at the first pile with a wrong priority, where EXPECT could print a
        // failure for each of the piles.
        ASSERT_LT(t.GetChipPile(i)->GetPri(), t.GetPotText()->GetPri());
        ASSERT_LT(t.GetChipPile(i)->GetPri(), t.GetGameNameText()->GetPri());
    }
    ClearLog();
    t.ShowPotTag(5);  // a full pot shows its text and lays nothing, silently
    EXPECT_EQ(t.GetChipPilesInUse(), PokerGame::MAX_CHIP_PILES_IN_POT);
    EXPECT_EQ(Asserts(), 0);
    t.ShowPotTag(0);
    EXPECT_EQ(t.GetChipPilesInUse(), PokerGame::MAX_CHIP_PILES_IN_POT);
}

TEST_F(PokerTableDisplay, ThePotsChipNoiseIsTheChipSound) {
    PokerGame& t = Table();
    sysInfo.logSoundNumbers = 1;
    // Cleared after the table has opened, so that only the sound asked for by the next call is in
    // the list.
    ClearLog();
    t.MakePotChipNoise();
    sysInfo.logSoundNumbers = 0;
    EXPECT_EQ(AskedSounds(), std::vector<int>{100001});
}

TEST_F(PokerTableDisplay, TheDealerButtonSitsBesideTheDealersFigure) {
    struct Case {
        int dealer;
        int dx;
    };
    const Case cases[] = {{1, 0}, {2, 80}, {3, 80}, {5, 80}, {6, 0}, {7, 0}};
    PokerGame& t = Table();
    // The inner loop relies on every seat being taken. MoveToNextDealer passes over empty seats,
    // so a wanted dealer at an empty one would never come up and the loop would not end.
    for (const Case& c : cases) {
        while (t.GetDealer() != c.dealer) t.MoveToNextDealer();
        t.ShowDealerIndicator();
        Character* figure = t.GetPokerPlayer(c.dealer)->GetCharacter();
        ASSERT_NE(figure, nullptr) << c.dealer;
        zebView* button = t.GetDealerButton();
        EXPECT_EQ(button->GetView(), 100007);
        EXPECT_EQ(button->GetX(), figure->GetX() + c.dx) << c.dealer;
        EXPECT_EQ(button->GetY(), figure->GetY() + 65) << c.dealer;
        EXPECT_FALSE(button->IsHidden());
    }
    t.HideDealerIndicator();
    EXPECT_TRUE(t.GetDealerButton()->IsHidden());
}

TEST_F(PokerTableDisplay, TheSuitSplitCardDecidesTheSuitAndWhetherHighWins) {
    struct Case {
        const char* marked;  // the second card dealt to the widow
        PokerCardSuit suit;
        bool high;
    };
    // Seven is the highest low card and eight the lowest high one; the ace counts as high and the
    // two as low.
    const Case cases[] = {
        {"7h", PokerCard::HeartsSuit, false}, {"8c", PokerCard::ClubsSuit, true},
        {"As", PokerCard::SpadesSuit, true},  {"Kd", PokerCard::DiamondsSuit, true},
        {"2d", PokerCard::DiamondsSuit, false},
    };
    PokerGame& t = Table();
    for (const Case& c : cases) {
        // Without this the earlier cards would stay in the widow and position 2 would no longer be
        // the card of this case.
        t.GetWidow()->EmptyHand();
        // Positions count from 1, so 2 is the marked card. The other three are low spades: reading
        // one of them by mistake fails every case, the ace of spades through its high flag.
        DealToWidow({"3s", c.marked, "4s", "5s"});
        t.ShowSuitSplitTag(2);
        EXPECT_EQ(t.GetSuitSplitPosition(), 2);
        EXPECT_EQ(t.GetSuitSplitSuit(), c.suit) << c.marked;
        EXPECT_EQ(t.IsSuitSplitHigh(), c.high) << c.marked;
    }
    zebView* tag = t.GetSuitSplitTag();
    EXPECT_FALSE(tag->IsHidden());
    EXPECT_EQ(tag->GetX(), t.GetWidow()->CardPlaceX(2, false));
    EXPECT_EQ(tag->GetY(), t.GetWidow()->GetAnchorY() - 7);
    t.HideSuitSplitTag();
    EXPECT_TRUE(tag->IsHidden());
    // Hiding removes only the picture. The position stays, so the suit can still be asked for
    // afterwards.
    EXPECT_EQ(t.GetSuitSplitPosition(), 2);
}

TEST_F(PokerTableDisplay, ASuitSplitPastTheWidowOrWithoutFourCardsReadsNoCard) {
    PokerGame& t = Table();
    ClearLog();
    // Nothing marked yet.
    DealToWidow({"3s", "9h", "4s", "5s"});
    // With position 0 the answer falls back to spades and low. The widow holds 9h as its second
    // card, so a wrong read there would say hearts and high.
    EXPECT_EQ(t.GetSuitSplitSuit(), PokerCard::SpadesSuit);
    EXPECT_FALSE(t.IsSuitSplitHigh());
    // Past the widow's four cards: nothing changes, nothing shows.
    t.ShowSuitSplitTag(5);
    EXPECT_EQ(t.GetSuitSplitPosition(), 0);
    EXPECT_TRUE(t.GetSuitSplitTag()->IsHidden());
    t.ShowSuitSplitTag(0);
    EXPECT_EQ(t.GetSuitSplitPosition(), 0);
    // Three widow cards: the marked one may not exist.
    t.ShowSuitSplitTag(4);
    // Position 4 was valid when it was set and outlives the change of cards, so the lookup itself
    // must check the widow's size. Reading the last card, Kh, instead would answer hearts and
    // high.
    t.GetWidow()->EmptyHand();
    DealToWidow({"3s", "9h", "Kh"});
    EXPECT_EQ(t.GetSuitSplitSuit(), PokerCard::SpadesSuit);
    EXPECT_FALSE(t.IsSuitSplitHigh());
    // A lower bound: six calls above ask for a card or position that is not there.
    EXPECT_GE(Asserts(), 4);
}

TEST_F(PokerTableDisplay, TheGameNameIsTheVariantsOwn) {
    Words().pokerGameType = 0;
    PokerGame& t = Table();
    EXPECT_EQ(t.GetMasterGameNumber(), 0);
    t.ShowCurrentGameText();
    EXPECT_STREQ(t.GetGameNameText()->GetText(), "Texas Hold'em");
    EXPECT_FALSE(t.GetGameNameText()->IsHidden());
    // Changing the number on an open table also switches its rule set and its kind, from hold'em
    // to stud.
    t.SetMasterGameNumber(3);
    EXPECT_EQ(t.GetRuleSet().GetGameRules(), 3);
    EXPECT_TRUE(t.IsStudTable());
    EXPECT_FALSE(t.IsHoldemTable());
    t.ClearTheTable(true);
    EXPECT_TRUE(t.GetGameNameText()->IsHidden());
}

TEST_F(PokerTableDisplay, TheActionItemsNameCheckOrCallAsTheBetStands) {
    struct Case {
        bool enable, checkNotCall;
        const char* first;
    };
    // With the menu disabled the second flag has no effect, and the first item carries the
    // combined label either way.
    const Case cases[] = {{true, true, "SID_POKER_CHECK"},
                          {true, false, "SID_POKER_CALL"},
                          {false, true, "SID_POKER_CHECKORCALL"},
                          {false, false, "SID_POKER_CHECKORCALL"}};
    PokerGame& t = Table();
    EXPECT_FALSE(t.ActionsMenuEnabled());
    for (const Case& c : cases) {
        t.EnableActionsMenu(c.enable, c.checkNotCall);
        EXPECT_EQ(t.ActionsMenuEnabled(), c.enable);
        EXPECT_STREQ(t.GetActionItemLabel(3205022), c.first);
        EXPECT_STREQ(t.GetActionItemLabel(3205023), "SID_POKER_OPENORRAISE");
    }
    // An unknown item number gives a null pointer, not an empty label, so callers must check
    // before using the text.
    EXPECT_EQ(t.GetActionItemLabel(3205024), nullptr);
}
