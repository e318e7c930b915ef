/*
 * Checks how money moves between a player's bank and a spot on the table: what goes down leaves
 * the bank, what comes off returns to it, and table limits, an empty selection or a short bank
 * change or refuse the amount. A minimal concrete bet lets tests fill spots directly, while the
 * fixture's seam stands in for the room, supplying the limits and the current player and recording
 * refusals, notes, sounds and placed bets. Most tests make a player current, prepare a spot, call
 * AddToBet or a click, then compare spot, bank, selection and records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CasinoTestSupport.h"
#include "casino/money/CasinoBet.h"

namespace {

// Supplies the two overrides the tests need and opens the protected side of the bet to them.
class TestBet : public CasinoBet {
public:
    // When false, both clicks are turned away and return false.
    bool open = true;
    // Counts redraws instead of drawing, so a test can tell how often the bet asked for one.
    int displays = 0;
    bool CanPlaceABet() override { return open; }
    void DisplayBet(int, int) override { ++displays; }
    // Writes the spot without touching the bank, the limits or the redraw count, so a case can
    // start from a state such as $1200 on a spot whose maximum is $1000.
    void Put(int seat, int spot, Money m) { bets[seat][spot] = m; }
};

class CasinoBetTest : public CasinoFixture {
protected:
    // Seats the player in seat 0 and makes him the one whose bets count. Without this call a bet
    // has nobody to charge.
    CasinoPlayer& Player(Money bank, Money selected, int type = PLAYER_HUMAN_SHADOW) {
        CasinoPlayer& p = Seat(0, type, "Kim", bank);
        p.betToBePlaced = selected;
        seam.curPlayer = &p;
        return p;
    }
    // Shared by all cases of a looping test, so each case has to put its own starting money on the
    // spot.
    TestBet bet;
};

// The table's money rules: each case a spot, a bank, a selection and an
// amount, and what the spot, bank, selection and messages become.
TEST_F(CasinoBetTest, AddToBetCases) {
    // An amount of zero means the selection is staked, and a negative one takes money off. With
    // $990 down, $25 selected and a maximum of $1000, only $10 leaves the bank. A spot of $1200 is
    // cut to $1000 and $200 goes back. Taking $25 from $30 would leave $5, below the minimum of
    // $10, so the whole $30 returns and the bank goes from $100 to $130.
    struct Case {
        const char* what;
        int min, max;
        Money spot, bank, selected, amount;
        bool checkLimits;
        Money wantSpot, wantBank, wantSelected;
        const char* refusal;  // caption, or null
    } cases[] = {
        {"empty spot takes the minimum", 5, 1000, M(0), M(100), M(0), M(0), true, M(5), M(95), M(5), nullptr},
        {"$1 selected raised to the minimum", 5, 1000, M(0), M(100), M(1), M(0), true, M(5), M(95), M(5), nullptr},
        {"bank below the minimum", 5, 1000, M(0), M(3), M(1), M(0), true, M(0), M(3), M(1), "SID_CASINO_MINBET"},
        {"capped at the maximum", 5, 1000, M(990), M(100), M(25), M(0), true, M(1000), M(90), M(25), nullptr},
        {"already at the maximum", 5, 1000, M(1000), M(100), M(25), M(0), true, M(1000), M(100), M(25),
         "SID_CASINO_MAXBET"},
        {"over the maximum is cut back", 5, 1000, M(1200), M(100), M(25), M(0), true, M(1000), M(300), M(25), nullptr},
        {"more than the bank", 5, 1000, M(10), M(20), M(25), M(0), true, M(10), M(20), M(25),
         "SID_CASINO_BANKEXCEEDED"},
        {"cents over the bank", 5, 1000, M(10), M(25), M(25, 1), M(0), true, M(10), M(25), M(25, 1),
         "SID_CASINO_BANKEXCEEDED"},
        {"exactly the bank without limits", 5, 1000, M(1200), M(20, 50), M(0), M(20, 50), false, M(1220, 50), M(0),
         M(0), nullptr},
        {"more than the bank without limits", 5, 1000, M(0), M(20), M(0), M(21), false, M(0), M(20), M(0),
         "SID_CASINO_BANKEXCEEDED"},
        {"remove leaving less than the minimum", 10, 1000, M(30), M(100), M(25), M(-25), true, M(0), M(130), M(25),
         nullptr},
        {"remove leaving the minimum", 10, 1000, M(30), M(100), M(20), M(-20), true, M(10), M(120), M(20), nullptr},
        {"remove from an empty spot", 10, 1000, M(0), M(100), M(20), M(-20), true, M(0), M(100), M(20), nullptr},
        {"remove from cents only", 10, 1000, M(0, 40), M(100), M(20), M(-20), true, M(0, 40), M(100), M(20), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam.minBet = c.min;
        seam.maxBet = c.max;
        // Emptied for each case, so the count below covers this call alone.
        seam.refusals.clear();
        CasinoPlayer& p = Player(c.bank, c.selected);
        bet.Put(0, 0, c.spot);
        // AddToBet gets a copy, which leaves the table's case as written.
        Money amount = c.amount;
        bet.AddToBet(amount, 0, c.checkLimits);
        EXPECT_EQ(bet.GetBet(0, 0), c.wantSpot);
        EXPECT_EQ(p.GetBank(), c.wantBank);
        EXPECT_EQ(p.betToBePlaced, c.wantSelected);
        if (c.refusal) {
            // Stops the test before the first refusal is read from an empty list.
            ASSERT_EQ(seam.refusals.size(), 1u);
            EXPECT_EQ(seam.refusals[0].caption, c.refusal);
            // The table's minimum goes along with every refusal here, also with those about the
            // maximum or the bank.
            EXPECT_EQ(seam.refusals[0].minimum, c.min);
        } else {
            EXPECT_TRUE(seam.refusals.empty());
        }
    }
}

// Money that goes down otherwise than the Bet box (or the amount given)
// showed is told to a human with what went down; what went down as asked,
// a refusal and a computer player's bet say nothing. An empty box puts the
// minimum down on any spot, a spot already holding chips and one that
// takes no limits too, and shows it: it never only selects it.
TEST_F(CasinoBetTest, ABetThatGoesDownOtherwiseThanAskedIsSaid) {
    // The amounts follow the order of the note. For the minimum they are what was asked and what
    // went down, $1 and $5. For the limit they are the limit, what went down and what was asked:
    // $800 down and $500 selected give $1000, $200 and $500.
    struct Case {
        const char* what;
        Money spot, selected, amount;
        bool checkLimits;
        int type;
        Money wantSpot, wantSelected;
        const char* note;  // null: nothing said
        std::vector<Money> amounts;
    } cases[] = {
        {"empty box on an empty spot", M(0), M(0), M(0), true, PLAYER_HUMAN_SHADOW, M(5), M(5),
         "SID_CASINO_BETNOTE_EMPTYBOX_FORMAT", {M(5)}},
        {"empty box on chips already down", M(5), M(0), M(0), true, PLAYER_HUMAN_SHADOW, M(10), M(5),
         "SID_CASINO_BETNOTE_EMPTYBOX_FORMAT", {M(5)}},
        {"empty box without limits", M(0), M(0), M(0), false, PLAYER_HUMAN_SHADOW, M(5), M(5),
         "SID_CASINO_BETNOTE_EMPTYBOX_FORMAT", {M(5)}},
        {"$1 raised to the minimum", M(0), M(1), M(0), true, PLAYER_HUMAN_SHADOW, M(5), M(5),
         "SID_CASINO_BETNOTE_MINIMUM_FORMAT", {M(1), M(5)}},
        {"cut to the limit", M(800), M(500), M(0), true, PLAYER_HUMAN_SHADOW, M(1000), M(500),
         "SID_CASINO_BETNOTE_LIMIT_FORMAT", {M(1000), M(200), M(500)}},
        {"an amount given, cut", M(990), M(5), M(25), true, PLAYER_HUMAN_SHADOW, M(1000), M(5),
         "SID_CASINO_BETNOTE_LIMIT_FORMAT", {M(1000), M(10), M(25)}},
        {"as asked", M(0), M(25), M(0), true, PLAYER_HUMAN_SHADOW, M(25), M(25), nullptr, {}},
        {"refused at the limit", M(1000), M(25), M(0), true, PLAYER_HUMAN_SHADOW, M(1000), M(25), nullptr, {}},
        {"taken off", M(30), M(10), M(-10), true, PLAYER_HUMAN_SHADOW, M(20), M(10), nullptr, {}},
        {"a computer player's", M(0), M(1), M(0), true, PLAYER_AI, M(5), M(5), nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam.betNotes.clear();
        CasinoPlayer& p = Player(M(5000), c.selected, c.type);
        bet.Put(0, 0, c.spot);
        Money amount = c.amount;
        bet.AddToBet(amount, 0, c.checkLimits);
        EXPECT_EQ(bet.GetBet(0, 0), c.wantSpot);
        EXPECT_EQ(p.betToBePlaced, c.wantSelected);
        // No money may appear or vanish: bank and spot together stay what they were. Starting with
        // $800 down, $1000 on the spot and $4800 in the bank still make $5800.
        EXPECT_EQ(p.GetBank() + bet.GetBet(0, 0), M(5000) + c.spot);
        if (!c.note) {
            EXPECT_TRUE(seam.betNotes.empty());
            continue;
        }
        ASSERT_EQ(seam.betNotes.size(), 1u);
        EXPECT_EQ(seam.betNotes[0].text, c.note);
        EXPECT_EQ(seam.betNotes[0].amounts, c.amounts);
    }
}

TEST_F(CasinoBetTest, MinimumRefusalPassesTheFormatKeyAndTheMinimum) {
    // The limits are left as the fixture sets them, and $3 cannot reach its minimum of $5.
    Player(M(3), M(1));
    Money none{0, 0};
    bet.AddToBet(none, 0, true);
    ASSERT_EQ(seam.refusals.size(), 1u);
    EXPECT_EQ(seam.refusals[0].text, "SID_CASINO_MINBETAMOUNT_FORMAT");
    EXPECT_EQ(seam.refusals[0].minimum, 5);
}

TEST_F(CasinoBetTest, PlacingTellsTheRoomAndClicks) {
    // Nothing is selected, so the first click stakes the minimum of $5 and also selects it; the
    // second click then brings the spot to $10 and the right click back to $5.
    CasinoPlayer& p = Player(M(100), M(0));
    EXPECT_TRUE(bet.LeftClickedBet());
    EXPECT_EQ(seam.sounds, std::vector<int>{100001});
    EXPECT_EQ(seam.humanPlacedBets, 1);
    EXPECT_EQ(bet.displays, 1);
    // Once the player is marked as having bet, another click adds money but does not tell the room
    // again.
    p.bHasBet = 1;
    bet.LeftClickedBet();
    EXPECT_EQ(seam.humanPlacedBets, 1);
    EXPECT_EQ(bet.GetBet(0, 0), M(10));
    // A right click takes the selection off again.
    EXPECT_TRUE(bet.RightClickedBet());
    EXPECT_EQ(bet.GetBet(0, 0), M(5));
    EXPECT_EQ(p.GetBank(), M(95));
    bet.ClearBet(0, 0);
    EXPECT_EQ(seam.sounds.size(), 3u);  // clearing is silent
    EXPECT_FALSE(bet.AnyBetsMadeHere());
    bet.open = false;
    EXPECT_FALSE(bet.LeftClickedBet());
    EXPECT_FALSE(bet.RightClickedBet());
}

TEST_F(CasinoBetTest, ComputerPlayersAreRefusedSilently) {
    // A bank of $2 covers neither the minimum nor the $10 asked; a human would be told, a computer
    // player is not.
    Player(M(2), M(0), PLAYER_AI);
    Money ten = M(10);
    bet.AddToBet(ten, 0, true);
    EXPECT_EQ(bet.GetBet(0, 0), M(0));
    EXPECT_TRUE(seam.refusals.empty());
    EXPECT_EQ(seam.humanPlacedBets, 0);
}

TEST_F(CasinoBetTest, NobodyBettingChangesNothing) {
    // Player is not called here, so nobody has been made current.
    Money ten = M(10);
    bet.AddToBet(ten, 0, true);
    EXPECT_FALSE(bet.AnyBetsMadeHere());
    // The result says that the spot took the click, not that money moved.
    EXPECT_TRUE(bet.RightClickedBet());
}

// At the ceiling a stake still leaves the bank: no free bets.
TEST_F(CasinoBetTest, StakesLeaveAFullBank) {
    CasinoPlayer& ai = Player(M(1000000000), M(100), PLAYER_AI);
    // Zero again means that the selected $100 is staked.
    Money none{0, 0};
    bet.AddToBet(none, 0, true);
    EXPECT_EQ(bet.GetBet(0, 0), M(100));
    EXPECT_EQ(ai.GetBank(), M(999999900));
}

TEST_F(CasinoBetTest, Totals) {
    bet.Put(1, 0, M(5));
    bet.Put(1, 2, M(0, 75));
    bet.Put(3, 1, M(10));
    // Adds up one seat's spots, $5 and 75 cents, and leaves out seat 3; a spot holding only cents
    // counts as a bet too.
    EXPECT_EQ(bet.GetTotalBet(1), M(5, 75));
    EXPECT_EQ(bet.GetNumBetsPlaced(1), 2);
    EXPECT_TRUE(bet.HasABetPlacedHere(1, 2));
    EXPECT_FALSE(bet.HasABetPlacedHere(1, 1));
    EXPECT_TRUE(bet.AnyBetsMadeHere());
    bet.ClearAllBets();
    EXPECT_FALSE(bet.AnyBetsMadeHere());
    // Put does not redraw, so all 20 redraws come from ClearAllBets, though only three spots held
    // money.
    EXPECT_EQ(bet.displays, 20);
}

}  // namespace
