// The single-hand machine's screen in its room: both cabinets for every
// type, the preview hand, betting, holds by click and key, the draw, the
// pay table's lights, the readouts, the win sounds and practice mode.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "casino/table/CasinoTutorialDialog.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebOdometer.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "games/videopoker/VideoPokerPay.h"
#include "games/videopoker/display/VideoPokerDisplayLayout.h"
#include "test_vp_room_support.h"

namespace {

// Drives a whole room headlessly and compares two sides of it: the machine state, which holds
// stage, bet and cards, and the screen, which shows them. A test usually stacks the cards, enters
// a room, acts through DoClick or Key, and then reads both. Stacking comes before entering because
// the room already deals a preview hand. The shell's debug log is shared across a test, so those
// that count sounds clear it just before the action they measure. The layout tests need no room
// and check the lookup functions that the screen tests then rely on.
class VideoPokerScreenTest : public VPRoomFixture {
protected:
    // A room of the type at $1 with 100 credits bought and deals shown at once.
    VideoPokerRoom& Machine(int type, const std::string& cards = "") {
        // The cards are stacked before the room is entered, and the 100 credits are bought last. A
        // test that counts sounds or credits must allow for that purchase.
        Stack(cards);
        VideoPokerRoom& r = EnterSingle(type, 3);
        r.SetAnimateDeals(false);
        r.InsertCredits(100);
        return r;
    }
    VideoPokerScreen& Screen(VideoPokerRoom& r) { return *r.GetScreen(); }
    // The sounds asked of the shell since the log was cleared.
    int Asked(int sound) const {
        // The log is the evidence that a sound was asked for, so nothing needs to be played.
        // Matching log lines are counted, which is why callers clear the log first.
        char text[40];
        std::snprintf(text, sizeof text, "resourceID = %d", sound);
        return static_cast<int>(std::count_if(h.debugLog.begin(), h.debugLog.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    // The column the bet lights show, or run to.
    static int LitColumn(zebProp& lights) {
        // A bet light still moving to its column reports the cel it is heading for, so the tests
        // need not run ticks until it arrives. With no such cycle the present cel is the answer.
        auto* running = dynamic_cast<zebCycleTo*>(lights.GetCycle());
        return running ? running->GetEndCel() : lights.GetCel();
    }
    // Tests look a card up by rank and suit instead of assuming that the stacked order is the
    // order of the places. The result is -1 when the card is not in the hand, so check it before
    // using it as an index.
    int PlaceOf(VideoPokerState& m, int rank, int suit) {
        for (int p = 0; p < 5; ++p)
            if (m.GetCardAtPlace(p) == MakeCard(rank, suit)) return p;
        return -1;
    }
};

TEST(VideoPokerLayoutTest, EveryTypeHasItsCabinetTableAndLights) {
    struct Case {
        int type;
        bool modern;
        int mask;
        int lights;
    };
    // Mask and lights belong to the single type, while the card and frame views below follow from
    // the cabinet alone. Types 0, 4, 7 and 10 have the modern cabinet.
    const Case cases[] = {
        {0, true, 80021, 3208021},  {1, false, 80015, 80027}, {2, false, 80016, 80028}, {3, false, 80014, 80027},
        {4, true, 80017, 3208021},  {5, false, 80020, 80026}, {6, false, 80022, 80026}, {7, true, 80018, 3208020},
        {8, false, 80023, 80028},   {9, false, 80024, 80026}, {10, true, 80019, 3208022},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VideoPokerTypeHasModernLayout(c.type), c.modern) << c.type;
        EXPECT_EQ(GetVideoPokerMaskView(c.type), c.mask) << c.type;
        EXPECT_EQ(GetVideoPokerLightView(c.type), c.lights) << c.type;
        const VideoPokerLayout& layout = GetVideoPokerLayout(c.type);
        EXPECT_EQ(layout.cardView, c.modern ? 3208025 : 3208001) << c.type;
        EXPECT_EQ(layout.frameView, c.modern ? 3208024 : 80012) << c.type;
    }
    const int modernX[] = {51, 160, 271, 381, 492};
    for (int p = 0; p < 5; ++p) EXPECT_EQ(GetVideoPokerLayout(0).cardX[p], modernX[p]);
}

TEST(VideoPokerLayoutTest, CardCelsRunSpadesClubsDiamondsHeartsAceToKing) {
    struct Case {
        CardValue card;
        int cel;
    };
    // Each suit takes 13 cels with the ace first, so the suits start at 0, 13, 26 and 39. The two
    // of diamonds is 26 + 1 = 27 and the king of hearts 39 + 12 = 51. The joker follows at 52, and
    // cel 53 serves both an empty place and a face-down card.
    const Case cases[] = {
        {MakeCard(14, SUIT_SPADES), 0},   {MakeCard(13, SUIT_SPADES), 12}, {MakeCard(14, SUIT_CLUBS), 13},
        {MakeCard(2, SUIT_DIAMONDS), 27}, {MakeCard(13, SUIT_HEARTS), 51}, {MakeCard(15, 0), 52},
        {kNoCard, 53},                    {kFaceDownCard, 53},
    };
    for (const Case& c : cases) EXPECT_EQ(GetVideoPokerCardCel(c.card), c.cel) << c.card;
    // These are the two cels that the full house at 3 credits must light in the draw test further
    // down.
    EXPECT_EQ(VideoPokerRowLightCel(3), 23);
    EXPECT_EQ(VideoPokerCellLightCel(3, 3), 26);
}

// Both cabinets build for every type and show the preview hand's 1-credit
// win without a sound.
TEST_F(VideoPokerScreenTest, EveryTypeOpensWithItsPreviewHandSilently) {
    for (int type = 0; type <= 10; ++type) {
        // The same cards are stacked again for each type, since every room entered deals a new
        // preview.
        Stack("JS JC 4D 7H 9S");
        h.debugLog.clear();
        VideoPokerRoom& r = EnterSingle(type, 3);
        VideoPokerScreen& s = Screen(r);
        EXPECT_EQ(s.IsModern(), VideoPokerTypeHasModernLayout(type)) << type;
        EXPECT_EQ(s.GetMask()->GetView(), GetVideoPokerMaskView(type)) << type;
        for (int p = 0; p < 5; ++p) {
            ASSERT_NE(s.GetCard(p), nullptr);
            EXPECT_TRUE(s.GetCard(p)->IsNotHidden()) << type << " place " << p;
            // The expected cel comes from the machine's own card at that place, so the check holds
            // whatever order the cards were dealt in.
            EXPECT_EQ(s.GetCard(p)->GetCel(), GetVideoPokerCardCel(r.GetMachine()->GetCardAtPlace(p)));
        }
        // The expected win is worked out through the evaluator and the pay table, because the same
        // hand differs by type. On type 0 the pair of jacks is row 8 and pays 1 at 1 credit.
        const int preview = GetVideoPokerPayout(type, EvaluateVideoPokerHand(type, r.GetMachine()->GetHandCards()), 1);
        if (s.IsModern())
            EXPECT_EQ(s.WinText(), std::to_string(preview)) << type;
        else
            EXPECT_FALSE(s.WinText().empty()) << type;
        EXPECT_EQ(Asked(kVideoPokerWinSound), 0) << type;
        EXPECT_EQ(Asked(kVideoPokerBigWinSound), 0) << type;
        // The preview lights nothing; the bet lights chase.
        EXPECT_TRUE(s.GetRowLight()->IsHidden()) << type;
        EXPECT_TRUE(s.GetBetLights()->IsNotHidden()) << type;
    }
}

// With nothing bet the bet lights chase up the credits-bet column and never
// light a row or a cell: nothing has won (the preview hand's win included).
TEST_F(VideoPokerScreenTest, TheIdleChaseLightsOnlyTheBetColumn) {
    // Types 0 and 10 cover the modern cabinet and type 3 the older one.
    for (int type : {0, 3, 10}) {
        Stack("KS KC KD KH 9S");  // the preview is four of a kind
        VideoPokerScreen& s = Screen(EnterSingle(type, 3));
        zebProp& lights = *s.GetBetLights();
        ASSERT_TRUE(lights.IsNotHidden()) << type;
        // The view must have cels beyond the five bet columns, 0 to 4. Otherwise the upper bound
        // checked on each tick would hold trivially.
        ASSERT_GT(lights.LastCel(), 4) << type;
        int highest = 0;
        for (int tick = 0; tick < 12 * 8 * 6; ++tick) {
            h.RunTicks(1);
            // The highest cel seen is kept so that a chase that stands still, or stops short of
            // the last column, fails as well as one that runs too far.
            highest = std::max(highest, lights.GetCel());
            ASSERT_LE(lights.GetCel(), 4) << type << " tick " << tick;
        }
        EXPECT_EQ(highest, 4) << type << ": the chase runs the whole column";
        EXPECT_TRUE(s.GetRowLight()->IsHidden()) << type;
        EXPECT_TRUE(s.GetCellLight()->IsHidden()) << type;
    }
}

TEST_F(VideoPokerScreenTest, BetOneFiveTimesDealsAndBetMaxDealsAtOnce) {
    VideoPokerRoom& r = Machine(0, "2H 5H 8H JH KH");
    VideoPokerState& m = *r.GetMachine();
    VideoPokerScreen& s = Screen(r);
    // Four single bets leave the machine waiting for more. The fifth, after the loop, reaches the
    // full bet and deals without a click on Deal.
    for (int bet = 1; bet <= 4; ++bet) {
        r.DoClick(kVideoPokerBetOne);
        EXPECT_EQ(m.GetCreditsBet(), bet);
        EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand);
        EXPECT_EQ(s.BetText(), std::to_string(bet));
        // Columns count from 0 and bets from 1, so a bet of 3 lights column 2.
        EXPECT_EQ(LitColumn(*s.GetBetLights()), bet - 1) << "the lit column follows the bet";
        EXPECT_TRUE(s.IsButtonEnabled(kVideoPokerDealDraw));
    }
    r.DoClick(kVideoPokerBetOne);
    EXPECT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    // The five single credits have left the meter: 100 - 5 = 95.
    EXPECT_EQ(s.CreditsText(), "95");
    Machine(0, "2H 5H 8H JH KH");
    // The names r, m and s were bound to the first room, so the second half goes through the
    // fixture's current room instead.
    VideoPokerRoom& again = *videoPokerRoom;
    again.DoClick(kVideoPokerBetMax);
    EXPECT_EQ(again.GetMachine()->GetCreditsBet(), 5);
    EXPECT_EQ(again.GetMachine()->GetDealStage(), kVideoPokerChoosingHolds);
}

TEST_F(VideoPokerScreenTest, HoldsByClickAndKeyShowTheirMarkers) {
    VideoPokerRoom& r = Machine(0, "2H 5H 8H JH KH");
    VideoPokerState& m = *r.GetMachine();
    VideoPokerScreen& s = Screen(r);
    // Before the deal a click on a card does nothing.
    r.DoClick(kVideoPokerCardButtonBase + 1);
    EXPECT_FALSE(s.IsHeldShown(1));
    // The full bet deals at once, which opens the stage where holds count.
    r.DoClick(kVideoPokerBetMax);
    ASSERT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    r.DoClick(kVideoPokerCardButtonBase + 1);
    EXPECT_TRUE(m.IsCardHeld(m.GetCardAtPlace(1)));
    EXPECT_TRUE(s.IsHeldShown(1));
    // Keys count the cards from 1 and places count from 0, so '4' holds place 3.
    Key(r, '4');
    EXPECT_TRUE(s.IsHeldShown(3));
    // A second click on the same card takes the hold off again.
    r.DoClick(kVideoPokerCardButtonBase + 1);
    EXPECT_FALSE(s.IsHeldShown(1));
    r.DoClick(kVideoPokerHoldAll);
    for (int p = 0; p < 5; ++p) EXPECT_TRUE(s.IsHeldShown(p)) << p;
    r.DoClick(kVideoPokerDiscardAll);
    for (int p = 0; p < 5; ++p) EXPECT_FALSE(s.IsHeldShown(p)) << p;
}

// A HELD mark stays on or under its own card on both cabinets: never above
// the card's top, where the pay table's last row ends.
TEST_F(VideoPokerScreenTest, HeldMarksSitOnOrUnderTheirCards) {
    // One type for each cabinet: 0 is modern and 3 is older.
    for (int type : {0, 3}) {
        SCOPED_TRACE(type);
        VideoPokerRoom& r = Machine(type, "2H 5H 8H JH KH");
        VideoPokerScreen& s = Screen(r);
        r.DoClick(kVideoPokerBetMax);
        r.DoClick(kVideoPokerHoldAll);
        for (int p = 0; p < 5; ++p) {
            zebButton* card = s.GetCard(p);
            zebFeature* held = s.GetHeldMarker(p);
            ASSERT_TRUE(card && held && held->IsNotHidden()) << p;
            EXPECT_GE(held->GetY(), card->GetY()) << p;
            // The mark's top may lie at most 8 pixels below the card's bottom edge.
            EXPECT_LE(held->GetY(), card->GetY() + card->GetHeight() + 8) << p;
            const int cardCentre = card->GetX() + card->GetWidth() / 2;
            // Halving the widths drops the remainder of an odd one, so the two centres may differ
            // by a pixel.
            EXPECT_NEAR(held->GetX() + held->GetWidth() / 2, cardCentre, 1) << p;
        }
        Leave();
    }
}

// A full house at 3 credits on type 0: row 3 lights cel 23 and its cell
// cel 26, flashing, and the win rolls into the win meter with its bells.
TEST_F(VideoPokerScreenTest, TheDrawPaysAndFlashesTheWinningRowAndCell) {
    VideoPokerRoom& r = Machine(0, "KS KH KD 4C 4S");
    VideoPokerState& m = *r.GetMachine();
    VideoPokerScreen& s = Screen(r);
    // Three credits stay below the full bet, so nothing is dealt until Deal is clicked.
    for (int i = 0; i < 3; ++i) r.DoClick(kVideoPokerBetOne);
    r.DoClick(kVideoPokerDealDraw);
    ASSERT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    // The dealt full house already wins: its row and cell are lit steadily.
    EXPECT_TRUE(s.GetRowLight()->IsNotHidden());
    EXPECT_EQ(s.GetRowLight()->GetCel(), 23);
    EXPECT_EQ(s.GetCellLight()->GetCel(), 26);
    // No cycle means a steady light. Flashing is kept for the paid win after the draw, where the
    // same lights must carry a zebCycleFlash.
    EXPECT_EQ(s.GetRowLight()->GetCycle(), nullptr);
    EXPECT_TRUE(s.GetBetLights()->IsHidden());
    // Holding all five keeps the full house through the draw, which makes the payout certain.
    r.DoClick(kVideoPokerHoldAll);
    EXPECT_EQ(s.GetRowLight()->GetCel(), 23) << "changing holds leaves the lights";
    // Cleared here so that the counts below cover the draw alone.
    h.debugLog.clear();
    r.DoClick(kVideoPokerDealDraw);
    // Row 3 pays 9 per credit on type 0, so 3 credits win 27 and the meter ends at 100 - 3 + 27 =
    // 124.
    const int won = GetVideoPokerPayout(0, 3, 3);
    EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand);
    EXPECT_EQ(m.GetCredits(), 100 - 3 + won);
    EXPECT_EQ(s.GetRowLight()->GetCel(), 23);
    EXPECT_EQ(s.GetCellLight()->GetCel(), 26);
    EXPECT_NE(dynamic_cast<zebCycleFlash*>(s.GetRowLight()->GetCycle()), nullptr);
    EXPECT_NE(dynamic_cast<zebCycleFlash*>(s.GetCellLight()->GetCycle()), nullptr);
    EXPECT_EQ(s.GetShownWin(), won);
    EXPECT_GE(Asked(kVideoPokerWinSound), 1);
    EXPECT_EQ(Asked(kVideoPokerBigWinSound), 0);
    // The next bet clears the lights and the win.
    r.DoClick(kVideoPokerBetOne);
    EXPECT_TRUE(s.GetRowLight()->IsHidden());
    EXPECT_TRUE(s.GetCellLight()->IsHidden());
    EXPECT_EQ(s.WinText(), "0");
}

TEST_F(VideoPokerScreenTest, ButtonsAndItemsFollowTheHand) {
    VideoPokerRoom& r = Machine(0, "2H 5H 8H JH KH");
    VideoPokerScreen& s = Screen(r);
    struct Want {
        int button;
        bool on;
        int item;
    };
    // Each entry checks a cabinet button and its menu item against one expected state, so the two
    // cannot drift apart unnoticed.
    auto check = [&](const char* when, std::initializer_list<Want> wants) {
        for (const Want& w : wants) {
            EXPECT_EQ(s.IsButtonEnabled(w.button), w.on) << when << " button " << w.button;
            EXPECT_EQ(r.ItemOn(w.item), w.on) << when << " item " << w.item;
        }
    };
    // With credits on the meter but none bet, the player can bet or cash out, while Deal and the
    // holds stay off.
    check("between hands", {{kVideoPokerBetOne, true, 3208009}, {kVideoPokerBetMax, true, 3208010},
                            {kVideoPokerCashOut, true, 3208012}, {kVideoPokerDealDraw, false, 3208011},
                            {kVideoPokerHoldAll, false, 3208007}});
    r.DoClick(kVideoPokerBetOne);
    // One credit bet turns Deal on and Cash Out off. Betting stays open until the deal.
    check("betting", {{kVideoPokerDealDraw, true, 3208011}, {kVideoPokerBetOne, true, 3208009},
                      {kVideoPokerCashOut, false, 3208012}});
    r.DoClick(kVideoPokerDealDraw);
    check("holding", {{kVideoPokerDealDraw, true, 3208011}, {kVideoPokerHoldAll, true, 3208007},
                      {kVideoPokerDiscardAll, true, 3208008}, {kVideoPokerBetOne, false, 3208009},
                      {kVideoPokerCashOut, false, 3208012}});
    // These five items are on while holds are being chosen and go off once the draw has ended the
    // hand.
    for (int item = 3208002; item <= 3208006; ++item) EXPECT_TRUE(r.ItemOn(item)) << item;
    r.DoClick(kVideoPokerDealDraw);
    for (int item = 3208002; item <= 3208006; ++item) EXPECT_FALSE(r.ItemOn(item)) << item;
    check("after the draw", {{kVideoPokerBetOne, true, 3208009}, {kVideoPokerCashOut, true, 3208012}});
}

// The older cabinet reads its credits as text, every one of them up to
// the meter's 999,999.
TEST_F(VideoPokerScreenTest, TheOlderCabinetWritesItsReadouts) {
    EXPECT_EQ(VideoPokerScreen::OlderCreditsText(999999), "999999");
    EXPECT_EQ(VideoPokerScreen::OlderCreditsText(0), "0");
    // The bank must cover 999,999 credits at $1 each, so it is raised before the room is entered.
    host->GetCasinoSettings().SetBank(Money{2000000, 0});
    VideoPokerRoom& r = Machine(3, "10S 10C 4D 7H 9S");
    VideoPokerScreen& s = Screen(r);
    ASSERT_FALSE(s.IsModern());
    // Machine has already bought 100 credits, so this purchase brings the meter exactly to
    // 999,999.
    r.InsertCredits(999999 - 100);
    EXPECT_EQ(s.CreditsText(), "999999");
    r.DoClick(kVideoPokerBetMax);
    EXPECT_EQ(s.BetText(), "5");
    // The pair of tens is held through the draw, so the hand wins whatever its other cards are.
    r.DoClick(kVideoPokerHoldAll);
    EXPECT_TRUE(s.IsHeldShown(0));
    r.DoClick(kVideoPokerDealDraw);
    // Row 8 pays 1 per credit on type 3, so the 5 credits give "WON: 5". The older cabinet puts
    // the word before the number, where the modern one shows the number alone.
    const int won = GetVideoPokerPayout(3, 8, 5);  // tens or better
    EXPECT_EQ(s.WinText(), "WON: " + std::to_string(won));
}

// Both cabinets say what a credit is worth, in the same words.
TEST_F(VideoPokerScreenTest, EachCabinetShowsWhatACreditIsWorth) {
    // The denomination is an index and not an amount: 3 stands for $1, 4 for $5, 6 for $25 and 8
    // for $100.
    const struct {
        int type, denomination;
        const char* text;
    } table[] = {{0, 3, "$1.00 A CREDIT"}, {7, 8, "$100.00 A CREDIT"}, {10, 4, "$5.00 A CREDIT"}, {3, 6, "$25.00 A CREDIT"},
                   {5, 3, "$1.00 A CREDIT"}};
    for (const auto& c : table) {
        VideoPokerScreen& s = *EnterSingle(c.type, c.denomination).GetScreen();
        ASSERT_NE(s.GetCoinValueText(), nullptr) << c.type;
        EXPECT_STREQ(s.GetCoinValueText()->GetText(), c.text) << c.type;
        EXPECT_TRUE(s.GetCoinValueText()->IsVisible()) << c.type;
    }
}

TEST_F(VideoPokerScreenTest, WildDeucesCarryTheirOverlayAndTheJokerShows) {
    struct Case {
        int type;
        bool overlay;
    };
    // Deuces are wild on types 5, 7 and 10 and carry the overlay there. Types 0 and 8 deal the
    // same two of spades as an ordinary card, so its overlay must stay hidden.
    for (const Case c : {Case{5, true}, Case{7, true}, Case{10, true}, Case{0, false}, Case{8, false}}) {
        VideoPokerRoom& r = Machine(c.type, "2S 5H 8H JH KD");
        r.DoClick(kVideoPokerBetMax);
        const int place = PlaceOf(*r.GetMachine(), 2, SUIT_SPADES);
        ASSERT_GE(place, 0);
        EXPECT_EQ(Screen(r).GetWildOverlay(place)->IsNotHidden(), c.overlay) << c.type;
    }
    VideoPokerRoom& r = Machine(10, "JoA 5H 8H JH KD");
    r.DoClick(kVideoPokerBetMax);
    const int joker = PlaceOf(*r.GetMachine(), RANK_JOKER, SUIT_NONE);
    // The place is used as an index below, so a joker missing from the hand has to stop the test.
    ASSERT_GE(joker, 0);
    EXPECT_EQ(Screen(r).GetCard(joker)->GetCel(), kVideoPokerJokerCel);
    EXPECT_TRUE(Screen(r).GetWildOverlay(joker)->IsHidden()) << "the joker needs no banner";
}

// Practice mode refuses a draw that leaves the advice once per hand; the
// second try draws.
TEST_F(VideoPokerScreenTest, PracticeModeRefusesTheFirstWrongDrawOnly) {
    // Both modes are set before the room is entered, and the assertion after it confirms that the
    // room took practice mode up.
    host->SetTutorialMode(true, kVideoPokerGame);
    host->SetPracticeMode(true, kVideoPokerGame);
    VideoPokerRoom& r = Machine(0, "AS KS QS JS 3D");
    ASSERT_TRUE(r.IsPracticeMode());
    VideoPokerState& m = *r.GetMachine();
    r.DoClick(kVideoPokerBetMax);
    ASSERT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    // The four spades are one card short of a royal flush. Holding the three of diamonds instead
    // goes against the advice.
    r.DoClick(kVideoPokerCardButtonBase + PlaceOf(m, 3, SUIT_DIAMONDS));
    r.DoClick(kVideoPokerDealDraw);
    // A refused draw leaves the stage as it was, so the hand is still open for other holds.
    EXPECT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds) << "the first wrong draw is refused";
    EXPECT_FALSE(m.FollowedAdvice());
    r.DoClick(kVideoPokerCardButtonBase + PlaceOf(m, 3, SUIT_DIAMONDS));
    r.DoClick(kVideoPokerDealDraw);
    EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand) << "the second one draws";
}

// The tutorial panel, low beside the menu bar, would unfold over the fifth
// card and Bet Max under a resting pointer: on the machine it opens on a click.
TEST_F(VideoPokerScreenTest, TheTutorialPanelOpensOnAClick) {
    // Tutorial mode is switched on before the room is entered, and the panel is then expected to
    // exist and be showing.
    host->SetTutorialMode(true, kVideoPokerGame);
    Machine(0);
    ASSERT_NE(tutorialDialog, nullptr);
    EXPECT_TRUE(tutorialDialog->IsNotHidden());
    EXPECT_TRUE(tutorialDialog->OpensOnClick());
}

TEST_F(VideoPokerScreenTest, BuyingCreditsFeedsTheBill) {
    VideoPokerRoom& r = Machine(0);
    // Machine buys credits too, so the log is cleared after it and just the next purchase is
    // counted.
    h.debugLog.clear();
    r.InsertCredits(10);
    EXPECT_EQ(Asked(kVideoPokerBillSound), 1);
    EXPECT_TRUE(Screen(r).GetBill()->IsNotHidden());
    // The 10 new credits add to the 100 already bought.
    EXPECT_EQ(Screen(r).CreditsText(), "110");
}

}  // namespace
