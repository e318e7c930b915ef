// The Royal Match table as drawn: its own felt and bet places, the side
// bet's one stack at the seat's side-bet point whatever the main bet does,
// seat 0's higher hands, the side-bet badges and the pause after the side
// bets, the card-count option's word and the Royal Match action items.

#include <string>
#include <vector>

#include "RoyalMatchDisplaySupport.h"
#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/table/BetTag.h"
#include "engine/core/zebRoom.h"
#include "games/blackjack/display/BlackjackPanels.h"
#include "games/royalmatch/RoyalMatchTableLayout.h"

namespace {

BlackjackTablePoint RmTestPoint(const std::array<royalmatch_layout::Point, 4>& points, int seat) {
    return RoyalMatchPoint(points[static_cast<size_t>(seat)]);
}

// Within the two pixels of jitter a stack is laid with.
void ExpectRmChipNear(zebActor* chip, BlackjackTablePoint p) {
    ASSERT_NE(chip, nullptr);
    EXPECT_LE(std::abs(chip->GetX() - p.x), 2) << chip->GetX() << " vs " << p.x;
    EXPECT_LE(std::abs(chip->GetY() - p.y), 2) << chip->GetY() << " vs " << p.y;
}

int RmStackHeight(BetAreaDisplay* area, int seat, int spot) {
    int n = 0;
    while (n < kMaxChipsInStack && area->GetChip(seat, spot, n)) ++n;
    return n;
}

}  // namespace

class RoyalMatchDisplayTest : public RoyalMatchDisplayFixture {
protected:
    RoyalMatchDisplayTest() {
        for (int s = 0; s < 4; ++s) Human(s, "Kim", 5000);
    }
};

// ---- Building ----------------------------------------------------------------------------------------

TEST_F(RoyalMatchDisplayTest, InitLaysTheFeltWithTwoAreasAndAHiddenBadgePerSeat) {
    OpenRoyalTable();
    EXPECT_EQ(rmRoom->GetBackgroundView(), kRoyalMatchTableView);
    const BlackjackTablePoint mainShift[4] = {{-4, 9}, {32, 10}, {-7, 33}, {30, 39}};
    const BlackjackTablePoint sideShift[4] = {{25, -32}, {80, -35}, {6, -13}, {85, -5}};
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        auto* main = dynamic_cast<RoyalMatchBetArea*>(Display().GetBetArea(seat));
        RoyalMatchBetArea* side = Display().GetSideBetArea(seat);
        ASSERT_NE(main, nullptr);
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(main->GetKind(), RoyalMatchBetArea::kMainKind);
        EXPECT_EQ(side->GetKind(), RoyalMatchBetArea::kSideKind);
        EXPECT_EQ(main->GetOwner(), &State().GetMainBet(seat));
        EXPECT_EQ(side->GetOwner(), &State().GetSideBet(seat));
        for (RoyalMatchBetArea* area : {main, side}) {
            EXPECT_EQ(area->GetView(), kBlackjackBetAreaView);
            EXPECT_EQ(area->GetCel(), kBlackjackTablePosition[seat]);
            EXPECT_EQ(area->GetAlpha(), 0);
            EXPECT_TRUE(area->IsVisible());
        }
        // The side area is asked first where the two shapes overlap.
        EXPECT_EQ(main->GetPri(), 1);
        EXPECT_EQ(side->GetPri(), 2);
        EXPECT_EQ(main->GetX(), mainShift[seat].x);
        EXPECT_EQ(main->GetY(), mainShift[seat].y);
        EXPECT_EQ(side->GetX(), sideShift[seat].x);
        EXPECT_EQ(side->GetY(), sideShift[seat].y);
        zebView* badge = Display().GetSideBetBadge(seat);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->GetView(), kRoyalMatchBadgeView);
        EXPECT_EQ(badge->GetX(), RmTestPoint(royalmatch_layout::kSideBetBadgeAt, seat).x);
        EXPECT_EQ(badge->GetY(), RmTestPoint(royalmatch_layout::kSideBetBadgeAt, seat).y);
        EXPECT_EQ(badge->GetPri(), kRoyalMatchBadgePriority);
        EXPECT_TRUE(badge->IsHidden());
    }
}

// ---- Bets --------------------------------------------------------------------------------------------

TEST_F(RoyalMatchDisplayTest, TheSideBetStandsAtItsPointHoweverTheMainBetIsLaidOut) {
    OpenRoyalTable();
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        Stake(seat, {10});
        ExpectRmChipNear(Display().GetBetArea(seat)->GetChip(seat, 0, 0), RmTestPoint(royalmatch_layout::kSingleStakeAt, seat));
        ExpectRmChipNear(Display().GetSideBetArea(seat)->GetChip(seat, 0, 0), RmTestPoint(royalmatch_layout::kSideBetAt, seat));
        // Only the side area draws the side bet, only the main area the main.
        EXPECT_EQ(Display().GetBetArea(seat)->GetChip(seat, 0, 0)->GetView(),
                  Display().GetSideBetArea(seat)->GetChip(seat, 0, 0)->GetView());
        EXPECT_EQ(RmStackHeight(Display().GetSideBetArea(seat), seat, 0), 1);
    }

    // Seat 0 splits its tens, then splits again: the main stakes move to the
    // split places (the left hand's in the seat's own circle, off seat 1's
    // side bet), the side bet stays put.
    State().SetCurPlayerIndex(0, false);
    Deal(0, {RMT(10, SUIT_HEARTS), RMT(10, SUIT_CLUBS)}, 0);
    State().SplitHand(0, 0);
    for (int s = 0; s < 2; ++s) State().GetMainBet(0).DisplayBet(0, s);
    ExpectRmChipNear(Display().GetBetArea(0)->GetChip(0, 0, 0), {328, 304});
    ExpectRmChipNear(Display().GetBetArea(0)->GetChip(0, 1, 0), {378, 272});
    State().GetSideBet(0).DisplayBet(0, 0);
    ExpectRmChipNear(Display().GetSideBetArea(0)->GetChip(0, 0, 0), RmTestPoint(royalmatch_layout::kSideBetAt, 0));
    EXPECT_EQ(Display().GetSideBetArea(0)->GetChip(0, 1, 0), nullptr);
}

TEST_F(RoyalMatchDisplayTest, ADoubledMainBetShowsTwoHalfStacksTheSideBetOneDollarChip) {
    OpenRoyalTable();
    Stake(0, {20});
    State().SetCurPlayerIndex(0, false);
    Deal(0, {RMT(5, SUIT_HEARTS), RMT(6, SUIT_CLUBS)}, 0);
    State().DoubleDown(0, 0);
    State().GetSideBet(0).DisplayBet(0, 0);

    BlackjackBetArea* main = Display().GetBetArea(0);
    RoyalMatchBetArea* side = Display().GetSideBetArea(0);
    // $40 shown as two stacks of $20.
    EXPECT_EQ(main->GetBetAmountToShow(0, 0), (Money{20, 0}));
    ASSERT_NE(main->GetTwinChip(0, 0), nullptr);
    // The hand in play does not push the first stack off its spot (that
    // would lay it over the seat's figure); the twin stands to its right.
    ASSERT_EQ(State().GetActiveHand(0), 0);
    ExpectRmChipNear(main->GetChip(0, 0, 0), RmTestPoint(royalmatch_layout::kSingleStakeAt, 0));
    EXPECT_EQ(main->GetTwinChip(0, 0)->GetX(), main->GetChip(0, 0, 0)->GetX() + 33);
    EXPECT_EQ(side->GetBetAmountToShow(0, 0), (Money{1, 0}));
    EXPECT_EQ(RmStackHeight(side, 0, 0), 1);
    EXPECT_EQ(side->GetTwinChip(0, 0), nullptr);
    ExpectRmChipNear(side->GetChip(0, 0, 0), RmTestPoint(royalmatch_layout::kSideBetAt, 0));
}

TEST_F(RoyalMatchDisplayTest, ALostSideBetTakesOnlyItsOwnChipsAWonOneStaysStacked) {
    OpenRoyalTable();
    Stake(0, {10});
    Stake(1, {10});
    Deal(0, {RMT(10, SUIT_HEARTS), RMT(7, SUIT_SPADES)}, 0);
    Deal(1, {RMT(10, SUIT_HEARTS), RMT(7, SUIT_HEARTS)}, 0);
    State().DetermineRmPayout(0);
    State().DetermineRmPayout(1);
    EXPECT_EQ(Display().GetSideBetArea(0)->GetChip(0, 0, 0), nullptr);
    EXPECT_NE(Display().GetBetArea(0)->GetChip(0, 0, 0), nullptr);
    // $1 and its $2.50: the stack draws the dollars.
    EXPECT_NE(Display().GetSideBetArea(1)->GetChip(1, 0, 0), nullptr);
    EXPECT_EQ(Display().GetSideBetArea(1)->GetBetAmountToShow(1, 0), (Money{3, 50}));
}

TEST_F(RoyalMatchDisplayTest, OneAmountTagAtATimeAcrossMainAndSideAreas) {
    OpenRoyalTable();
    Stake(0, {10});
    RoyalMatchBetArea* side = Display().GetSideBetArea(0);
    BlackjackBetArea* main = Display().GetBetArea(0);
    side->ShowBetText(0, 0);
    ASSERT_NE(side->GetTag(), nullptr);
    EXPECT_TRUE(side->GetTag()->IsVisible());
    EXPECT_EQ(side->GetTag()->GetY(), RmTestPoint(royalmatch_layout::kSideBetAt, 0).y - 15);
    main->ShowBetText(0, 0);
    ASSERT_NE(main->GetTag(), nullptr);
    EXPECT_TRUE(main->GetTag()->IsVisible());
    EXPECT_TRUE(side->GetTag()->IsHidden());
    side->ShowBetText(0, 0);
    EXPECT_TRUE(main->GetTag()->IsHidden());
}

TEST_F(RoyalMatchDisplayTest, AMainAreaAskedWhereNoStakeLiesReportsItAndGivesZero) {
    OpenRoyalTable();
    h.debugLog.clear();
    BlackjackBetArea* main = Display().GetBetArea(1);
    EXPECT_EQ(main->GetBetXNoRandom(1, 0), 0);
    EXPECT_EQ(main->GetBetYNoRandom(1, 0), 0);
    bool asserted = false;
    for (const std::string& line : h.debugLog) asserted |= line.find("Assert: false") != std::string::npos;
    EXPECT_TRUE(asserted);
    // The side-bet area needs no stake to know its place.
    EXPECT_EQ(Display().GetSideBetArea(1)->GetBetXNoRandom(1, 3), RmTestPoint(royalmatch_layout::kSideBetAt, 1).x);
}

TEST_F(RoyalMatchDisplayTest, ShowBetIgnoresSeatsBeyondThePlayers) {
    OpenRoyalTable();
    Display().ShowBet(4, kRoyalMatchSideBetSpot);
    Display().ShowBet(-1, 0);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Display().GetSideBetArea(seat)->GetChip(seat, 0, 0), nullptr);
}

TEST_F(RoyalMatchDisplayTest, ATournamentRedrawsBothStakesOnceChipsMayShow) {
    OpenRoyalTable();
    Words().bInTournament = 1;
    Stake(2, {15});
    Display().GetBetArea(2)->ClearChips(2, 0);
    Display().GetSideBetArea(2)->ClearChips(2, 0);
    rmRoom->hideChips = true;
    Display().Show();
    EXPECT_EQ(Display().GetSideBetArea(2)->GetChip(2, 0, 0), nullptr);
    rmRoom->hideChips = false;
    Display().Show();
    EXPECT_NE(Display().GetBetArea(2)->GetChip(2, 0, 0), nullptr);
    ExpectRmChipNear(Display().GetSideBetArea(2)->GetChip(2, 0, 0), RmTestPoint(royalmatch_layout::kSideBetAt, 2));
    Words().bInTournament = 0;
}

// ---- Cards -------------------------------------------------------------------------------------------

TEST_F(RoyalMatchDisplayTest, SeatZerosHandsLieHigherOtherSeatsAsAtBlackjack) {
    struct Case {
        int seat, hands, hand;
        BlackjackTablePoint at;
    } cases[] = {
        {0, 1, 0, {384, 210}}, {0, 2, 0, {323, 236}}, {0, 2, 1, {402, 210}}, {0, 3, 2, {374, 120}},
        {0, 4, 2, {323, 147}}, {0, 4, 3, {402, 147}}, {1, 1, 0, {192, 236}}, {2, 2, 1, {548, 174}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.seat << ", " << c.hands << " hands, hand " << c.hand);
        OpenRoyalTable();
        for (int h = 0; h < c.hands; ++h) Deal(c.seat, {RMT(8, SUIT_CLUBS), RMT(3, SUIT_HEARTS)}, h);
        Display().Show();
        zebView* first = Card(c.seat, c.hand, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetX(), c.at.x);
        EXPECT_EQ(first->GetY(), c.at.y);
        EXPECT_EQ(Card(c.seat, c.hand, 1)->GetY(), c.at.y - 6);
    }
}

// ---- Side-bet badges and the pause after the side bets -------------------------------------------------

TEST_F(RoyalMatchDisplayTest, BadgesShowTheSideBetFromSettlementUntilTheUserGoesOn) {
    OpenRoyalTable();
    Stake(0, {10});
    Stake(1, {10});
    Stake(2, {10});
    Deal(0, {RMT(10, SUIT_HEARTS), RMT(7, SUIT_HEARTS)}, 0);    // won
    Deal(1, {RMT(13, SUIT_SPADES), RMT(12, SUIT_SPADES)}, 0);  // won
    Deal(2, {RMT(10, SUIT_HEARTS), RMT(7, SUIT_SPADES)}, 0);   // lost
    Display().Show();
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(Display().GetSideBetBadge(seat)->IsHidden()) << seat;

    for (int seat : {2, 0, 1}) State().DetermineRmPayout(seat);
    Display().Show();
    const struct {
        int seat;
        bool shown;
        int cel;
    } expected[] = {{0, true, 0}, {1, true, 0}, {2, true, 1}, {3, false, -1}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.seat);
        zebView* badge = Display().GetSideBetBadge(e.seat);
        EXPECT_EQ(badge->IsVisible(), e.shown);
        if (e.shown) { EXPECT_EQ(badge->GetCel(), e.cel); }
    }
    EXPECT_EQ(Display().GetBetResultCel(0), 1);
    EXPECT_EQ(Display().GetBetResultCel(1), 0);

    // The user's continue of the pause sets the flag: the badges go.
    State().intermission = 1;
    Display().Show();
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(Display().GetSideBetBadge(seat)->IsHidden()) << seat;
}

TEST_F(RoyalMatchDisplayTest, WithTheContinueButtonOffNoBadgeEverShows) {
    OpenRoyalTable(false);
    ASSERT_EQ(State().intermission, 1);
    Stake(0, {10});
    Deal(0, {RMT(10, SUIT_HEARTS), RMT(7, SUIT_HEARTS)}, 0);
    State().DetermineRmPayout(0);
    Display().Show();
    EXPECT_EQ(State().GetSideBetResult(0), 1);
    EXPECT_TRUE(Display().GetSideBetBadge(0)->IsHidden());
    EXPECT_GT(Bank(0), 5000 - 11);
}

TEST_F(RoyalMatchDisplayTest, ThePauseAsksToContinueOnlyWithTheButtonOnAndNeverCountsATournamentHand) {
    struct Case {
        bool continueButton, tournament;
    } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.continueButton << c.tournament);
        OpenRoyalTable(c.continueButton);
        Words().bInTournament = c.tournament;
        Display().ShowIntermissionDialog();
        EXPECT_EQ(finishedViewingDialog != nullptr, c.continueButton);
        EXPECT_EQ(rmRoom->tournamentHandsAdvanced, 0);
        rmRoom->DeleteFinishedViewingResultsDialog();
        Words().bInTournament = 0;
    }
}

// ---- Panels and menu items ---------------------------------------------------------------------------

TEST_F(RoyalMatchDisplayTest, ClosingTheCardCountSwitchesOffTheRoyalMatchWord) {
    OpenRoyalTable();
    BlackjackOptions o = NewPlayerRoyalMatchOptions();
    o.showCount = true;
    uint8_t* host = reinterpret_cast<uint8_t*>(Shell().GetHost()->GetGameSpecificSettings(-1));
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(Shell().GetHost()->GetGameSpecificSettingsSize(-1), static_cast<int>(kRoyalMatchBlockSize));
    WriteRoyalMatchBlock(o, host);
    const std::vector<uint8_t> before(host, host + kRoyalMatchBlockSize);
    ASSERT_EQ(host[27], 1);
    // The panel's close box, as the user clicks it.
    Display().ShowCardCountDialog();
    ASSERT_NE(Display().GetCardCountDialog(), nullptr);
    Display().GetCardCountDialog()->DoClick(0);
    EXPECT_EQ(Display().GetCardCountDialog(), nullptr);
    EXPECT_FALSE(ReadRoyalMatchBlock(host, kRoyalMatchBlockSize).showCount);
    for (size_t i = 0; i < kRoyalMatchBlockSize; ++i)
        if (i < 24 || i > 27) { EXPECT_EQ(host[i], before[i]) << i; }
}

TEST_F(RoyalMatchDisplayTest, TheActionItemsAreTheRoyalMatchOnes) {
    OpenRoyalTable();
    State().SetCurPlayerIndex(0, false);
    Stake(0, {10});
    Deal(0, {RMT(13, SUIT_HEARTS), RMT(12, SUIT_CLUBS)}, 0);
    Display().UpdateActionMenuItems(true);
    // Hit, stand and split (a king and queen split here) are open.
    for (int item : {3233002, 3233003, 3233005}) EXPECT_TRUE(rmRoom->RoomIsMenuItemEnabled(item)) << item;
    Display().UpdateActionMenuItems(false);
    for (int item = 3233002; item <= 3233006; ++item) EXPECT_FALSE(rmRoom->RoomIsMenuItemEnabled(item)) << item;
}
