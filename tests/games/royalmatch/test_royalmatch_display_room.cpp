// The Royal Match table drawn in its own room, through whole games: the
// side bet's chips and badge from the settlement to the user's continue,
// seat 0's higher hand, and the card-count panel's word in the host's
// 80-byte block.

#include "support/memory_picture.h"
#include "RoyalMatchRoomTestSupport.h"
#include "casino/dialogs/CasinoDialogGlobals.h"
#include "games/blackjack/display/BlackjackPanels.h"
#include "games/royalmatch/RoyalMatchDisplay.h"

namespace {

constexpr int kRmShownActionMenu = 3233001;
constexpr int kRmShownStandItem = 3233003;
constexpr int kRmShownInsuranceNo = 2;
constexpr int kRmShownTickLimit = 4000;

class RmShownRoomTest : public RmRoomFixture {
protected:
    // A badge of two cels whatever the pack holds.
    RmShownRoomTest() {
        AddPlainPicture(kRoyalMatchBadgeView, {RGBA{40, 160, 60, 255}, RGBA{170, 40, 40, 255}}, 64, 24);
    }

    // Runs the table until `done`, the human standing and refusing
    // insurance; `each` sees every tick. False when `done` never comes.
    template <class Done, class Each>
    bool RunShown(Done done, Each each) {
        for (int tick = 0; tick < kRmShownTickLimit; ++tick) {
            if (done()) return true;
            each();
            if (royalMatchDisplay->GetActionDialog() && royalMatchState->GetCurPlayerIndex() == 0)
                rm->HandleMenuItemSelection(kRmShownStandItem, kRmShownActionMenu);
            if (BlackjackInsuranceDialog* insurance = royalMatchDisplay->GetInsuranceDialog())
                insurance->DoClick(kRmShownInsuranceNo);
            h.RunTicks(1);
        }
        return done();
    }
    template <class Done>
    bool RunShown(Done done) {
        return RunShown(done, [] {});
    }
    void BetBothAndConfirm() {
        ASSERT_TRUE(RunShown([] { return finishedBettingDialog != nullptr; }));
        Seat(0)->SetBetToBePlaced(Money{10, 0});
        royalMatchState->GetMainBet(0).LeftClickedBet();
        Seat(0)->SetBetToBePlaced(Money{1, 0});
        royalMatchState->GetSideBet(0).LeftClickedBet();
        rm->FinishedBetting();
    }
    bool BadgeUp() {
        zebView* badge = royalMatchDisplay->GetSideBetBadge(0);
        return badge && badge->IsVisible();
    }
};

}  // namespace

TEST_F(RmShownRoomTest, TheBadgeIsUpFromTheSettlementUntilTheContinue) {
    Enter();
    for (int game = 0; game < 3; ++game) {
        SCOPED_TRACE(game);
        BetBothAndConfirm();
        bool upBeforeSettlement = false;
        ASSERT_TRUE(RunShown([] { return finishedViewingDialog != nullptr; },
                             [&] { upBeforeSettlement |= BadgeUp() && !royalMatchState->IsSideBetSettled(0); }));
        EXPECT_FALSE(upBeforeSettlement);
        // The intermission: the badge tells the side bet; a won side bet's
        // chips stand at the side-bet point, a lost one's are gone.
        const int result = royalMatchState->GetSideBetResult(0);
        ASSERT_NE(result, -1);
        ASSERT_TRUE(BadgeUp());
        EXPECT_EQ(royalMatchDisplay->GetSideBetBadge(0)->GetCel(), result == 0 ? 1 : 0);
        zebActor* sideChip = royalMatchDisplay->GetSideBetArea(0)->GetChip(0, 0, 0);
        EXPECT_EQ(sideChip != nullptr, result == 1);
        if (sideChip) {
            EXPECT_LE(std::abs(sideChip->GetX() - 390), 2);
            EXPECT_LE(std::abs(sideChip->GetY() - 272), 2);
        }
        // Seat 0's single hand lies higher than at blackjack.
        EXPECT_EQ(royalMatchDisplay->GetPlayerDisplay(0)->GetCardView(0, 0)->GetY(), 210);

        // The game goes on at the next pass, and its first redraw takes the
        // badge away.
        rm->FinishedViewing(false);
        h.RunTicks(1);
        bool upAfterContinue = false;
        ASSERT_TRUE(RunShown([] { return finishedViewingDialog != nullptr; }, [&] { upAfterContinue |= BadgeUp(); }));
        EXPECT_FALSE(upAfterContinue);
        rm->FinishedViewing(false);
    }
}

TEST_F(RmShownRoomTest, WithTheContinueButtonOffNoBadgeEverShows) {
    BlackjackOptions o = NewPlayerRoyalMatchOptions();
    o.showContinue = false;
    SetOptions(o);
    Enter();
    bool everUp = false;
    for (int game = 0; game < 3; ++game) {
        BetBothAndConfirm();
        ASSERT_TRUE(RunShown([] { return royalMatchState->IsSideBetSettled(0); }));
        ASSERT_TRUE(RunShown([] { return royalMatchState->GetNumCardsPlayerHasInHand(0, 0) == 0; },
                             [&] { everUp |= BadgeUp(); }));
        EXPECT_EQ(finishedViewingDialog, nullptr);
    }
    EXPECT_FALSE(everUp);
}

TEST_F(RmShownRoomTest, ClosingTheCardCountClearsWord24OfTheHostsBlock) {
    BlackjackOptions o = NewPlayerRoyalMatchOptions();
    o.showCount = true;
    SetOptions(o);
    Enter();
    ASSERT_EQ(Word(24), 1u);
    const uint32_t before[2] = {Word(20), Word(28)};
    royalMatchDisplay->ShowCardCountDialog();
    ASSERT_NE(royalMatchDisplay->GetCardCountDialog(), nullptr);
    royalMatchDisplay->GetCardCountDialog()->DoClick(0);
    EXPECT_EQ(Word(24), 0u);
    EXPECT_EQ(Word(20), before[0]);
    EXPECT_EQ(Word(28), before[1]);
    EXPECT_EQ(royalMatchDisplay->GetCardCountDialog(), nullptr);
}

// Insurance taken shows its chips at the seat's insurance point, beside the
// main stake, at the Royal Match table as at blackjack's.
TEST_F(RmShownRoomTest, TakenInsuranceLiesAtTheInsurancePoint) {
    Enter();
    BetBothAndConfirm();
    royalMatchState->SetCurPlayerIndex(0, false);
    royalMatchState->SetPlayerWantsInsurance(0, true);
    ASSERT_TRUE(royalMatchState->IsInsured(0));
    BlackjackBetArea* main = royalMatchDisplay->GetBetArea(0);
    ASSERT_NE(main, nullptr);
    zebActor* chip = main->GetChip(0, 1, 0);
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->IsVisible());
    EXPECT_LE(std::abs(chip->GetX() - main->GetBetXNoRandom(0, 1)), 2);
    EXPECT_LE(std::abs(chip->GetY() - main->GetBetYNoRandom(0, 1)), 2);
}
