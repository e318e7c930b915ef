// The score card dialog: its layout, the page it opens on, the marks of
// its grid (circles for hands sat out, bold for hands won, the tie mark in
// both columns), its counters, and a start past the card's end.

#include <string>

#include "BaccaratScoreCardDialogSupport.h"

using BaccaratScoreCardDialogTest = BaccaratScoreCardDialogFixture;

// The page start is a static function of the number of hands alone, so this is a plain TEST that
// needs no open dialog. The cases take both edges of each 19-row page, since a slip of one in the
// division shows only there.
TEST(BaccaratScoreCardPages, OpensOnThePageOfTheLastRecord) {
    const struct {
        int hands, first;
    } cases[] = {{0, 0},   {1, 0},   {19, 0},  {20, 19}, {38, 19}, {39, 38}, {57, 38},
                 {58, 57}, {76, 57}, {77, 76}, {95, 76}, {96, 95}, {99, 95}};
    // For one hand or more the results fit 19 * ((hands - 1) / 19) in whole numbers: 19 hands give
    // 18 / 19 = 0, 20 give 19 / 19 = 1 and so row 19, and 99 give 98 / 19 = 5 and so row 95. An
    // empty card starts at 0.
    for (const auto& c : cases) EXPECT_EQ(BaccaratScorecardDialog::FirstRowForHands(c.hands), c.first) << c.hands;
}

// Checks a card with no hands recorded, so the marks start blank and every circle hidden. The item
// numbers fixed here are the ones the later tests read the card by.
TEST_F(BaccaratScoreCardDialogTest, LaysOutButtonHeadingsCountersGridAndScroller) {
    BaccaratScorecardDialog& d = Open(0);
    EXPECT_EQ(d.GetBackgroundViewNumber(), kBaccaratScoreCardView);
    EXPECT_EQ(d.GetDraggableArea(), 20);

    zebButton* close = d.GetButton(0);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetView(), 3200229);
    EXPECT_EQ(Where(close), (sPOINT{20, 379}));
    EXPECT_EQ(close->GetPri(), 2);
    EXPECT_STREQ(close->GetText(), GSS("SID_BACCARAT_CLOSE"));
    EXPECT_EQ(close->GetTextFontNumber(), 72);
    // Return is the button's key, which the room's own test relies on when it closes the card with
    // key code 13.
    EXPECT_EQ(close->GetHotKey(), '\r');

    zebView* headings = d.GetView(1);
    ASSERT_NE(headings, nullptr);
    EXPECT_EQ(headings->GetView(), kBaccaratScoreCardHeadingsView);
    EXPECT_EQ(Where(headings), (sPOINT{117, 34}));
    EXPECT_EQ(headings->GetPri(), 1);

    const char* labels[] = {"SID_BACCARAT_SHOE_COLON", "SID_BACCARAT_HANDS_COLON", "SID_BACCARAT_PLAYED_COLON",
                            "SID_BACCARAT_WON_COLON", "SID_BACCARAT_LOST_COLON"};
    // Labels take the even numbers 2 to 10 and their values the odd ones 3 to 11, so counter k is
    // read at 2 * k + 3: the hands counter, k = 1, is text item 5.
    for (int k = 0; k < 5; ++k) {
        zebText* label = d.GetTextItem(2 * k + 2);
        zebText* value = d.GetTextItem(2 * k + 3);
        ASSERT_TRUE(label && value) << k;
        EXPECT_STREQ(label->GetText(), GSS(labels[k])) << k;
        EXPECT_EQ(Where(label), (sPOINT{10, 35 + 25 * k})) << k;
        EXPECT_EQ(label->GetWidth(), 50);
        EXPECT_EQ(label->GetHeight(), 21);
        EXPECT_EQ(label->GetPri(), 10);
        EXPECT_EQ(label->GetFontNumber(), 31);
        EXPECT_EQ(Where(value), (sPOINT{65, 35 + 25 * k})) << k;
        EXPECT_EQ(value->GetWidth(), 20);
        // The justification is a set of bits, so only the one that matters is tested and others
        // may be set beside it.
        EXPECT_TRUE(value->GetJust() & zebText::kJustRight);
    }

    // Row r owns three texts: the hand's number at 20 + r, the banker's mark at 40 + r and the
    // player's at 60 + r. With 19 rows the ranges end at 38, 58 and 78 and cannot run into each
    // other.
    for (int r = 0; r < kBaccaratScoreCardRows; ++r) {
        const int y = 60 + 18 * r;
        zebText* hand = d.GetTextItem(20 + r);
        ASSERT_NE(hand, nullptr) << r;
        EXPECT_EQ(Where(hand), (sPOINT{124, y})) << r;
        EXPECT_EQ(hand->GetWidth(), 19);
        EXPECT_EQ(hand->GetHeight(), 17);
        EXPECT_EQ(hand->GetPri(), 5);
        EXPECT_TRUE(hand->GetJust() & zebText::kJustCentreAcross);
        EXPECT_EQ(Text(d, 20 + r), std::to_string(r + 1)) << r;
        const int columns[2][2] = {{40, 144}, {60, 170}};
        for (const auto& column : columns) {
            zebText* text = d.GetTextItem(column[0] + r);
            // The circle carries the same number as the mark it surrounds. Texts and views are
            // looked up separately, so the two do not clash.
            zebView* circle = d.GetView(column[0] + r);
            ASSERT_TRUE(text && circle) << r;
            EXPECT_EQ(Where(text), (sPOINT{column[1], y})) << r;
            EXPECT_EQ(text->GetWidth(), 25);
            EXPECT_EQ(text->GetPri(), 10);
            EXPECT_EQ(Text(d, column[0] + r), "");
            EXPECT_EQ(circle->GetView(), kBaccaratScoreCardCircleView);
            EXPECT_EQ(Where(circle), (sPOINT{column[1] + 2, y})) << r;
            EXPECT_EQ(circle->GetPri(), 5);
            EXPECT_TRUE(circle->IsHidden()) << r;
        }
    }

    ScoreCardScroller* scroller = d.GetScroller();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->GetPlane(), &d);
    EXPECT_EQ(Where(scroller), (sPOINT{201, 58}));
    EXPECT_EQ(scroller->GetWidth(), 15);
    EXPECT_EQ(scroller->GetHeight(), 345);
    EXPECT_EQ(scroller->GetPri(), 5);
    // An alpha of 0 is not the same as hidden: the bar must still be enabled and shown to page the
    // grid.
    EXPECT_EQ(scroller->GetAlpha(), 0);
    EXPECT_TRUE(scroller->IsEnabled());
    EXPECT_TRUE(scroller->IsNotHidden());
    EXPECT_EQ(scroller->GetUpArrow()->GetView(), 3200203);
    EXPECT_EQ(scroller->GetDownArrow()->GetView(), 3200204);
    EXPECT_EQ(scroller->GetThumb()->GetView(), 3200207);
    // The bar counts single hands, not pages: 99 items with 19 in view. Its selected item is
    // therefore the zero-based hand in the top row.
    EXPECT_EQ(scroller->GetNumItems(), 99);
    EXPECT_EQ(scroller->GetMaxVisibleItems(), 19);
}

TEST_F(BaccaratScoreCardDialogTest, NineteenRecordsOpenOnTheFirstPageTwentyOnTheSecond) {
    Human(0, "Kim", 1000);
    for (int i = 0; i < 19; ++i) RecordBanker();
    {
        // The inner block keeps the reference to the closed card out of reach of the checks on the
        // second one.
        BaccaratScorecardDialog& d = Open(0);
        EXPECT_EQ(d.GetScroller()->GetSelectedID(), 0);
        EXPECT_EQ(Text(d, 20), "1");
        EXPECT_EQ(Text(d, 38), "19");
        EXPECT_EQ(Text(d, 40), "1");
        EXPECT_EQ(Text(d, 58), "19");
        Close();
    }
    RecordBanker();
    BaccaratScorecardDialog& d = Open(0);
    EXPECT_EQ(d.GetScroller()->GetSelectedID(), 19);
    EXPECT_EQ(Text(d, 20), "20");
    // The banker's count runs on from the hands before the page. Counting from the page's first
    // row would give 1 here instead of 20.
    EXPECT_EQ(Text(d, 40), "20");
    // Hands not yet played keep their numbers and nothing else.
    for (int r = 1; r < kBaccaratScoreCardRows; ++r) {
        EXPECT_EQ(Text(d, 20 + r), std::to_string(20 + r)) << r;
        EXPECT_EQ(Text(d, 40 + r), "") << r;
        EXPECT_EQ(Text(d, 60 + r), "") << r;
        EXPECT_TRUE(d.GetView(40 + r)->IsHidden()) << r;
    }
}

// Each column numbers its own side's wins, whoever backed them, and a tie advances neither: the
// player's wins at hands 1, 3 and 6 read 1, 2 and 3 although two ties lie between the last two.
TEST_F(BaccaratScoreCardDialogTest, MarksSatOutWonLostAndTiedHandsAndCountsThem) {
    Human(0, "Kim", 1000);
    RecordBanker();                          // 0: banker, sat out
    RecordPlayer();                          // 1: player, sat out
    RecordBanker(kBaccaratBankerBet);        // 2: banker, won
    RecordPlayer(kBaccaratBankerBet);        // 3: player, lost
    RecordTie(kBaccaratTieBet);              // 4: tie, won
    RecordTie();                             // 5: tie, sat out
    RecordPlayer(kBaccaratPlayerBet);        // 6: player, won
    BaccaratScorecardDialog& d = Open(0);

    const struct {
        int row;
        const char* banker;
        const char* player;
        bool bold, bankerCircle, playerCircle;
    } rows[] = {
        {0, "1", "", false, true, false},  {1, "", "1", false, false, true}, {2, "2", "", true, false, false},
        {3, "", "2", false, false, false}, {4, "T", "T", true, false, false}, {5, "T", "T", false, false, false},
        {6, "", "3", true, false, false},
    };
    // The T in the table only stands for a tie; the text expected on the card is looked up, so the
    // check follows the string table.
    const std::string tie = GSS("SID_BACCARAT_TIE_MARKING");
    for (const auto& row : rows) {
        const std::string banker = row.banker[0] == 'T' ? tie : row.banker;
        const std::string player = row.player[0] == 'T' ? tie : row.player;
        EXPECT_EQ(Text(d, 40 + row.row), banker) << row.row;
        EXPECT_EQ(Text(d, 60 + row.row), player) << row.row;
        // The font is checked in the column that holds the mark. A tie fills both, and there the
        // banker's is the one checked.
        const int marked = banker.empty() ? 60 + row.row : 40 + row.row;
        EXPECT_EQ(d.GetTextItem(marked)->GetFontNumber(), row.bold ? 69 : 31) << row.row;
        EXPECT_EQ(d.GetView(40 + row.row)->IsNotHidden(), row.bankerCircle) << row.row;
        EXPECT_EQ(d.GetView(60 + row.row)->IsNotHidden(), row.playerCircle) << row.row;
    }
    // Shoe, hands played, bet on, won, lost.
    const char* counters[] = {"1", "7", "4", "3", "1"};
    // Seven hands were recorded and four carried a bet: 2, 3, 4 and 6. Hand 3 lost and the other
    // three won, the backed tie among them.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Text(d, 2 * k + 3), counters[k]) << k;

    // Another page clears the marks of this one.
    d.UpdateGrid(19);
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(Text(d, 40 + r), "") << r;
        EXPECT_EQ(Text(d, 60 + r), "") << r;
        // The font has to go back to plain as well, or a later mark in a row that was bold would
        // look like a win.
        EXPECT_EQ(d.GetTextItem(40 + r)->GetFontNumber(), 31) << r;
        EXPECT_TRUE(d.GetView(40 + r)->IsHidden() && d.GetView(60 + r)->IsHidden()) << r;
    }
    EXPECT_EQ(Text(d, 20), "20");
}

// Lee had no stake on the first hand and won the second, so his card counts two hands but one bet
// on. The banker's win still gets its number in his grid.
TEST_F(BaccaratScoreCardDialogTest, ShowsTheCardOfItsOwnSeat) {
    Human(0, "Kim", 1000);
    Human(2, "Lee", 1000);
    RecordBanker(kBaccaratBankerBet);
    Stake(0, kBaccaratBankerBet);
    Stake(0, kBaccaratPlayerBet);  // two bets: no record for Kim
    RecordPlayer(kBaccaratPlayerBet, 2);
    BaccaratScorecardDialog& d = Open(2);
    EXPECT_EQ(d.GetSeat(), 2);
    EXPECT_EQ(Text(d, 40), "1");
    EXPECT_EQ(Text(d, 61), "1");
    EXPECT_EQ(d.GetTextItem(61)->GetFontNumber(), 69);
    EXPECT_EQ(Text(d, 5), "2");
    EXPECT_EQ(Text(d, 7), "1");
}

TEST_F(BaccaratScoreCardDialogTest, TheLastPageEndsAtHand99AndAStartOutOfRangeAsserts) {
    Human(0, "Kim", 1000);
    RecordBanker();
    BaccaratScorecardDialog& d = Open(0);

    h.debugLog.clear();
    // 95 is the start of the last full step of 19, and only hands 96 to 99 are left for it: rows 0
    // to 3 are numbered and the other 15 stay blank, without an assert.
    d.UpdateGrid(95);
    EXPECT_FALSE(Asserted());
    for (int r = 0; r < kBaccaratScoreCardRows; ++r)
        EXPECT_EQ(Text(d, 20 + r), r < 4 ? std::to_string(96 + r) : "") << r;

    // Hands are indexed 0 to 98, so 99 is the first start out of range. The log is cleared before
    // each call so that an earlier assert cannot pass for a new one.
    for (int start : {99, 120}) {
        h.debugLog.clear();
        d.UpdateGrid(start);
        EXPECT_TRUE(Asserted()) << start;
        for (int r = 0; r < kBaccaratScoreCardRows; ++r) {
            EXPECT_EQ(Text(d, 20 + r), "") << start << " " << r;
            EXPECT_EQ(Text(d, 40 + r), "") << start << " " << r;
        }
        // The counters are still the card's.
        EXPECT_EQ(Text(d, 5), "1");
    }

    // A start before the card's first hand leaves those rows blank.
    h.debugLog.clear();
    // Row r shows hand index start + r, so from -2 the first hand lands in row 2. It was recorded
    // without a bet, hence its circle.
    d.UpdateGrid(-2);
    EXPECT_TRUE(Asserted());
    EXPECT_EQ(Text(d, 20), "");
    EXPECT_EQ(Text(d, 21), "");
    EXPECT_EQ(Text(d, 22), "1");
    EXPECT_EQ(Text(d, 42), "1");
    EXPECT_TRUE(d.GetView(42)->IsNotHidden());
}

// With no state to read, the dialog must still open and draw: shoe 1, no hands, and the rows
// numbered but unmarked.
TEST_F(BaccaratScoreCardDialogTest, WithoutAStateTheCardIsEmpty) {
    ForgetState();
    BaccaratScorecardDialog& d = Open(1);
    EXPECT_EQ(Text(d, 3), "1");
    EXPECT_EQ(Text(d, 5), "0");
    EXPECT_EQ(Text(d, 20), "1");
    EXPECT_EQ(Text(d, 40), "");
}
