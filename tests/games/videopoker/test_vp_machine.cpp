// The single-hand machine: payouts through a whole hand, the hand's order,
// holds, stages, practice mode, stacked deals, money faults and leaving in
// the middle of a hand.

#include "games/videopoker/VideoPokerState.h"
#include "test_vp_machine_support.h"

namespace {

// Drives one VideoPokerState through the clicks a player makes and checks credits, bank, cards and
// stage after each step. The machine takes its type and credit value from the fixture's seam and
// its cards from the ini key that Stack writes, so a test sets these before it deals. With no room
// script a deal or draw finishes inside the click; with a VPRoomScript it waits for Run or Doit,
// which is how tests stop halfway. Calls to screen and room are kept as strings in order, and
// sounds collect in the seam.
class VideoPokerMachineTest : public VPMachineFixture {
protected:
    // Built on first use, so a test can set the seam, the stacked cards and the room script before
    // Init runs. After machine.reset() the next call gives a new machine, and references from
    // earlier calls are dead.
    VideoPokerState& Machine() {
        if (!machine) {
            machine = std::make_unique<VideoPokerState>(display, room);
            machine->Init();
        }
        return *machine;
    }
    // Bets `credits` from the meter and deals (5 deals by itself).
    void BetAndDeal(int credits) {
        // The fifth bet deals by itself, so the deal button is clicked only below five; at five
        // that click would already be the draw, with nothing held.
        for (int i = 0; i < credits; ++i) Machine().DoClick(kVideoPokerBetOne);
        if (credits < 5) Machine().DoClick(kVideoPokerDealDraw);
    }
    // Deals the stacked cards, holds them all and draws: the hand's payout.
    // One machine plays every case: the deck follows the machine word.
    int PlayStacked(int type, const std::string& cards, int credits, int meter = 100) {
        seam.machineId = type;
        Stack(cards);
        Machine().SetCredits(meter);
        BetAndDeal(credits);
        EXPECT_EQ(Machine().GetDealStage(), kVideoPokerChoosingHolds) << cards;
        Machine().DoClick(kVideoPokerHoldAll);
        // Read after the bet has left the meter, so the result is the gross payout: 100 credits, 5
        // bet and 5000 won give 5095 - 95 = 5000.
        const int before = Machine().GetCredits();
        Machine().DoClick(kVideoPokerDealDraw);
        EXPECT_EQ(Machine().GetDealStage(), kVideoPokerNoHand);
        return Machine().GetCredits() - before;
    }
    std::unique_ptr<VideoPokerState> machine;
};

TEST_F(VideoPokerMachineTest, PaysEachTypeByItsTableAndCredits) {
    Human(0, M(1000));
    // The payout is not always credits times one rate. Type 0's royal pays 250 for one credit and
    // 4 x 250 = 1000 for four, but 5000 for five, not 1250. Type 7 pays its royal with a deuce
    // evenly, 20 a credit: 60, 80, 100. The same cards can win on one type and lose on another: a
    // pair of tens pays on type 3 and not on type 0.
    struct Case { int type; const char* cards; int credits; int pays; } table[] = {
        {0, "AS KS QS JS 10S", 1, 250},   {0, "AS KS QS JS 10S", 4, 1000},  {0, "AS KS QS JS 10S", 5, 5000},
        {0, "JS JH 5C 8D 3S", 1, 1},      {0, "10S 10H 5C 8D 3S", 5, 0},    {1, "KS KH KC 5D 5S", 5, 30},
        {2, "AS KS QS JS 10S", 5, 2500},  {2, "AS AH AC AD 5S", 2, 160},    {3, "AS KS QS JS 10S", 5, 4000},
        {3, "10S 10H 5C 8D 3S", 3, 3},    {4, "KS KH 5C 5D 9S", 5, 5},      {5, "KS KH 5C 5D 9S", 5, 0},
        {5, "AS KS QS JS 10S", 5, 4000},  {6, "AS KS QS JS 10S", 5, 4000},  {7, "2C KH QH JH 10H", 3, 60},
        {7, "2C KH QH JH 10H", 4, 80},    {7, "2C KH QH JH 10H", 5, 100},   {7, "2C 2D 2H 2S 5H", 3, 225},
        {7, "2C 2D 2H 2S 5H", 4, 300},    {7, "AS KS QS JS 10S", 5, 4000},  {8, "AS KS QS JS 10S", 5, 5000},
        {9, "AS KS QS JS 10S", 2, 1000},  {10, "2C 2D 2H 2S JoA", 5, 20000}, {10, "2C 2D 2H 2S JoA", 1, 4000},
    };
    for (const Case& c : table) {
        EXPECT_EQ(PlayStacked(c.type, c.cards, c.credits), c.pays) << c.type << " " << c.cards << " x" << c.credits;
    }
}

TEST_F(VideoPokerMachineTest, HandKeepsAscendingRankOrder) {
    // Take the second row: 5C comes first, 5D ties with the lowest rank and goes in front, 7H goes
    // last, 5H goes in front again, and 2S is the new lowest. In the third row 9H and 9S arrive
    // when a 5 is already lowest, so they line up behind 9C.
    struct Case { std::vector<CardValue> in; std::vector<CardValue> out; } table[] = {
        {{VP(9, 1), VP(3, 2), VP(14, 3), VP(3, 4), VP(15, 0)}, {VP(3, 4), VP(3, 2), VP(9, 1), VP(14, 3), VP(15, 0)}},
        // An equal rank goes after its equals, but first at the lowest rank.
        {{VP(5, 1), VP(5, 2), VP(7, 3), VP(5, 3), VP(2, 4)}, {VP(2, 4), VP(5, 3), VP(5, 2), VP(5, 1), VP(7, 3)}},
        {{VP(9, 1), VP(5, 2), VP(9, 3), VP(9, 4), VP(5, 4)}, {VP(5, 4), VP(5, 2), VP(9, 1), VP(9, 3), VP(9, 4)}},
        {{VP(14, 1), VP(13, 1), VP(12, 1), VP(11, 1), VP(10, 1)},
         {VP(10, 1), VP(11, 1), VP(12, 1), VP(13, 1), VP(14, 1)}},
    };
    for (const Case& c : table) {
        VideoPokerDealtHand hand;
        for (CardValue card : c.in) hand.AddCard(card);
        EXPECT_EQ(std::vector<CardValue>(hand.Cards(), hand.Cards() + 5), c.out);
    }
    VideoPokerDealtHand hand;
    for (CardValue card : table[0].in) hand.AddCard(card);
    hand.AddCard(VP(4, 4));  // full: nothing
    // Taking out the 9 closes the gap: higher cards move down and kNoCard fills the last slot, so
    // the cards stay together at the front.
    hand.RemoveCard(VP(9, 1));
    hand.RemoveCard(VP(8, 1));  // not in the hand
    const std::vector<CardValue> left = {VP(3, 4), VP(3, 2), VP(14, 3), VP(15, 0), kNoCard};
    EXPECT_EQ(std::vector<CardValue>(hand.Cards(), hand.Cards() + 5), left);
    EXPECT_EQ(hand.GetHandSize(), 4);
}

TEST_F(VideoPokerMachineTest, HoldsToggleInClickOrderAndHoldAllDrawsNothing) {
    Human(0, M(1000));
    // Places keep this dealt order, while GetHandCards is sorted by rank. Place 2 is the ace and
    // place 0 the nine, though sorted they stand last and fourth.
    Stack("9C 3D AH 3S 7C");
    Machine().SetCredits(10);
    BetAndDeal(1);
    VideoPokerState& m = Machine();
    ASSERT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    m.SelectCard(2);  // AH
    m.SelectCard(0);  // 9C
    EXPECT_EQ(m.GetHeldCards()[0], VP(14, 3));
    EXPECT_EQ(m.GetHeldCards()[1], VP(9, 1));
    m.ClickedThisCard(VP(14, 3));
    EXPECT_FALSE(m.IsCardHeld(VP(14, 3)));
    // Letting the ace go leaves slot 0 empty and doesn't move the nine up from slot 1; holding the
    // ace again fills that free slot.
    EXPECT_EQ(m.GetHeldIndex(VP(9, 1)), 1);
    m.ClickedThisCard(VP(14, 3));
    EXPECT_EQ(m.GetHeldIndex(VP(14, 3)), 0);
    m.ClickedThisCard(VP(4, 4));  // not in the hand
    EXPECT_EQ(m.GetHeldIndex(VP(4, 4)), -1);
    // Two selections and three clicks make five sounds, counting the click on a card that isn't in
    // the hand.
    EXPECT_EQ(std::count(seam.sounds.begin(), seam.sounds.end(), kVideoPokerCardClickSound), 5);
    m.DoClick(kVideoPokerDiscardAll);
    EXPECT_EQ(m.GetHeldIndex(VP(9, 1)), -1);
    m.DoClick(kVideoPokerHoldAll);
    const std::vector<CardValue> dealt(m.GetHandCards(), m.GetHandCards() + 5);
    m.DoClick(kVideoPokerDealDraw);
    EXPECT_EQ(std::vector<CardValue>(m.GetHandCards(), m.GetHandCards() + 5), dealt);
    EXPECT_EQ(m.GetCredits(), 9);  // a low pair pays nothing
}

TEST_F(VideoPokerMachineTest, DrawReplacesADiscardWhereItStood) {
    Human(0, M(1000));
    Stack("9C 3D AH 3S 7C");
    Machine().SetCredits(10);
    BetAndDeal(1);
    VideoPokerState& m = Machine();
    for (int place : {0, 1, 2, 3}) m.SelectCard(place);
    m.DoClick(kVideoPokerDealDraw);
    EXPECT_EQ(m.GetCardAtPlace(0), VP(9, 1));
    EXPECT_EQ(m.GetCardAtPlace(3), VP(3, 4));
    EXPECT_NE(m.GetCardAtPlace(4), VP(7, 1));
    EXPECT_TRUE(display.Saw("show 4 " + std::to_string(m.GetCardAtPlace(4))));
    // Still sorted after the draw.
    for (int i = 1; i < 5; ++i) EXPECT_LE(GetRank(m.GetHandCards()[i - 1]), GetRank(m.GetHandCards()[i]));
}

TEST_F(VideoPokerMachineTest, StagesFollowTheDealScript) {
    Human(0, M(1000));
    VPRoomScript script;
    room.script = &script;
    VideoPokerState& m = Machine();
    m.SetCredits(10);
    m.DoClick(kVideoPokerBetMax);
    EXPECT_TRUE(m.IsDealAnimating());
    // The stage changes only when the last card is out, so during the deal it still reads as no
    // hand; IsDealAnimating tells the difference.
    EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand);
    EXPECT_EQ(std::count(display.calls.begin(), display.calls.end(), "hide 0"), 1);
    // Nothing reaches the hand while the cards go out.
    m.DoClick(kVideoPokerBetOne);
    m.DoClick(kVideoPokerDealDraw);
    EXPECT_EQ(m.GetCreditsBet(), 5);
    display.calls.clear();
    script.Run();
    EXPECT_FALSE(m.IsDealAnimating());
    EXPECT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    int shown = 0;
    for (const std::string& c : display.calls) shown += c.rfind("show ", 0) == 0;
    EXPECT_EQ(shown, 5);
    EXPECT_TRUE(room.Saw("page 1"));
    EXPECT_TRUE(room.Saw("item 5009 on"));
    EXPECT_TRUE(room.Saw("item 3208006 on"));
    // With nothing held all five cards are replaced. The stage stays at choosing holds until the
    // script has shown them, and only then does the bet go to 0.
    m.DoClick(kVideoPokerDealDraw);
    EXPECT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    script.Run();
    EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand);
    EXPECT_EQ(m.GetCreditsBet(), 0);
    EXPECT_TRUE(room.Saw("page 0"));
}

TEST_F(VideoPokerMachineTest, ADealScriptReplacedOrOutlivingItsMachineDoesNoHarm) {
    Human(0, M(1000));
    VPRoomScript script;
    room.script = &script;
    VideoPokerState& m = Machine();
    m.SetCredits(10);
    m.DoClick(kVideoPokerBetMax);
    script.Doit();  // one card out
    // Another animation takes the room's script: the cards still all go out.
    script.SetScript(new zebScript);
    // Losing its place in the room makes the deal finish at once, without another cue. Otherwise
    // the hand would be stuck with one card out and no script to bring the rest.
    EXPECT_FALSE(m.IsDealAnimating());
    EXPECT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    EXPECT_EQ(m.GetHandSize(), 5);
    script.SetScript(nullptr);

    // The machine goes first: its script stays behind, touching nothing.
    m.DoClick(kVideoPokerDealDraw);
    ASSERT_NE(script.GetScript(), nullptr);
    machine.reset();
    // From here m refers to a machine that is gone, so only the script may be used.
    script.Run();
    script.SetScript(nullptr);
}

TEST_F(VideoPokerMachineTest, ASkipShowsTheRestOfTheDealAtOnce) {
    Human(0, M(1000));
    VPRoomScript script;
    room.script = &script;
    room.delay = 30;
    VideoPokerState& m = Machine();
    m.SetCredits(10);
    m.DoClick(kVideoPokerBetMax);
    // Five cues bring out one card, because the pause after it never runs out: place 0 has been
    // shown once and place 1 not yet.
    script.Run(5);
    EXPECT_TRUE(m.IsDealAnimating());
    EXPECT_EQ(std::count(display.calls.begin(), display.calls.end(), "show 0 " + std::to_string(m.GetCardAtPlace(0))), 1);
    EXPECT_EQ(std::count(display.calls.begin(), display.calls.end(), "show 1 " + std::to_string(m.GetCardAtPlace(1))), 0);
    m.RequestSkip();
    script.Run();
    EXPECT_FALSE(m.IsDealAnimating());
    EXPECT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
}

TEST_F(VideoPokerMachineTest, PreviewShowsAOneCreditWinAndMovesNoCredits) {
    Human(0, M(1000));
    Stack("AS KS QS JS 10S");
    VideoPokerState& m = Machine();
    m.SetCredits(7);
    m.InitialDeal();
    // The royal is valued at one credit, 250, yet the 7 credits stay and the stage is back at no
    // hand, so a preview can't be played on or paid out.
    EXPECT_EQ(display.LastResult(), 250);
    EXPECT_EQ(m.GetCredits(), 7);
    EXPECT_EQ(m.GetHandSize(), 5);
    EXPECT_FALSE(m.IsEvaluatingPreview());
    EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand);
    EXPECT_TRUE(std::find(seam.sounds.begin(), seam.sounds.end(), kVideoPokerCashOutSound) == seam.sounds.end());
}

TEST_F(VideoPokerMachineTest, PracticeRefusesOneDrawAgainstTheAdvice) {
    Human(0, M(1000));
    room.practice = true;
    Stack("JS JH 5C 8D 3S");
    VideoPokerState& m = Machine();
    m.SetCredits(10);
    BetAndDeal(1);
    // Holding 5C goes against the advised pair of jacks. The first draw is refused: the hold is
    // cleared, the strategy is shown and the stage stays where it was. The same hold made again is
    // then accepted, and 5C keeps its place 2.
    m.ClickedThisCard(VP(5, 1));
    m.DoClick(kVideoPokerDealDraw);
    EXPECT_EQ(m.GetDealStage(), kVideoPokerChoosingHolds);
    EXPECT_FALSE(m.FollowedAdvice());
    EXPECT_EQ(m.GetHeldIndex(VP(5, 1)), -1);
    EXPECT_TRUE(room.Saw("strategy"));
    m.ClickedThisCard(VP(5, 1));
    m.DoClick(kVideoPokerDealDraw);
    EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand);
    EXPECT_EQ(m.GetCardAtPlace(2), VP(5, 1));

    // Holding the advised pair draws at once, and the next hand starts trusted.
    Stack("JS JH 5C 8D 3S");
    BetAndDeal(1);
    EXPECT_TRUE(m.FollowedAdvice());
    // HoldTheAdvice replaces the player's holds and doesn't add to them: 5C goes, JS and JH come
    // in.
    m.ClickedThisCard(VP(5, 1));
    m.HoldTheAdvice();  // the hint
    EXPECT_EQ(m.GetHeldIndex(VP(5, 1)), -1);
    EXPECT_TRUE(m.IsCardHeld(VP(11, 4)));
    EXPECT_TRUE(m.IsCardHeld(VP(11, 3)));
    EXPECT_TRUE(m.DidPlayerMakeTheSuggestedPlay());
    m.DoClick(kVideoPokerDealDraw);
    EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand);
    EXPECT_TRUE(m.FollowedAdvice());
}

TEST_F(VideoPokerMachineTest, StackedDealAndAKeyNamingACardTwice) {
    Human(0, M(1000));
    Stack("AS KS QS JS 10S");
    VideoPokerState& m = Machine();
    m.Shuffle();
    const std::vector<CardValue> royal = {VP(14, 4), VP(13, 4), VP(12, 4), VP(11, 4), VP(10, 4)};
    for (CardValue c : royal) EXPECT_EQ(m.GetDeck().GetTopCard(), c);

    Stack("AS AS QS JS 10S");
    LogCapture log;
    int asTwice = 0;
    for (int i = 0; i < 20; ++i) {
        m.Shuffle();
        std::vector<CardValue> top;
        for (int c = 0; c < 5; ++c) top.push_back(m.GetDeck().GetTopCard());
        // Checked before the sort, which loses the dealt order. A chance shuffle could match these
        // three places now and then, so the test asks only that not all 20 do.
        asTwice += top[0] == VP(14, 4) && top[2] == VP(12, 4) && top[3] == VP(11, 4);
        std::sort(top.begin(), top.end());
        EXPECT_TRUE(std::adjacent_find(top.begin(), top.end()) == top.end());
    }
    EXPECT_LT(asTwice, 20);
    EXPECT_NE(log.text.find("names a card twice"), std::string::npos);
}

TEST_F(VideoPokerMachineTest, CoverageIsCountedInCents) {
    // 20 cents at 25 cents a credit buys nothing, and nothing moves.
    CasinoPlayer& p = Human(0, M(0, 20));
    seam.machineValue = 2;
    VideoPokerState& m = Machine();
    EXPECT_FALSE(m.PlayerCanBet());
    EXPECT_TRUE(m.PlayerIsOutOfMoney());
    m.DoClick(kVideoPokerBetOne);
    m.DoClick(kVideoPokerBetMax);
    EXPECT_EQ(m.GetCreditsBet(), 0);
    EXPECT_EQ(m.GetCredits(), 0);
    EXPECT_EQ(p.GetBank(), M(0, 20));
    m.DoClick(kVideoPokerInsertMoney);
    EXPECT_TRUE(room.Saw("outofmoney"));

    // A quarter buys one; bank + meter + bet stays the same.
    p.SetBank(M(0, 45));
    EXPECT_TRUE(m.PlayerCanBet());
    m.DoClick(kVideoPokerBetOne);
    EXPECT_EQ(m.GetCreditsBet(), 1);
    EXPECT_EQ(p.GetBank(), M(0, 20));
    // 20 cents in the bank, an empty meter and one credit bet: 20 + 25 x (0 + 1) = 45.
    EXPECT_EQ(p.GetBank().Cents() + 25 * (m.GetCredits() + m.GetCreditsBet()), 45);
    EXPECT_FALSE(m.PlayerCanBet());
    // The bank holds 20 cents as before, but a credit is now in play, and the credit dialog opens.
    m.DoClick(kVideoPokerInsertMoney);
    EXPECT_TRUE(room.Saw("credit"));
}

TEST_F(VideoPokerMachineTest, AMachineTypeWithoutATableTakesNoBet) {
    CasinoPlayer& p = Human(0, M(100));
    // One type above those with a table and one below, so both ends of the lookup are tried.
    for (int type : {11, -1}) {
        seam.machineId = type;
        machine.reset();
        VideoPokerState& m = Machine();
        m.SetCredits(10);
        LogCapture log;
        m.DoClick(kVideoPokerBetOne);
        m.DoClick(kVideoPokerBetMax);
        m.DoClick(kVideoPokerDealDraw);
        EXPECT_EQ(m.GetCreditsBet(), 0) << type;
        EXPECT_EQ(m.GetCredits(), 10) << type;
        EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand) << type;
        EXPECT_NE(log.text.find("no pay table"), std::string::npos) << type;
        EXPECT_EQ(m.GetFinalPayout(0), 0);
    }
    EXPECT_EQ(p.GetBank(), M(100));
}

TEST_F(VideoPokerMachineTest, LeavingSettlesTheHandAtEveryStage) {
    Human(0, M(1000));
    VPRoomScript script;
    room.script = &script;
    // -1: the dealt cards are all drawn again, whatever they then pay.
    struct Case { const char* when; int expectCredits; } table[] = {
        {"nothing bet", 20}, {"bet, no deal", 20}, {"during the deal", -1},
        {"choosing holds", 20 - 5 + 5000}, {"during the draw", 20 - 5 + 5000},
    };
    for (const Case& c : table) {
        machine.reset();
        Stack("AS KS QS JS 10S");
        VideoPokerState& m = Machine();
        m.SetCredits(20);
        const std::string when = c.when;
        if (when == "bet, no deal") {
            m.DoClick(kVideoPokerBetOne);
            m.DoClick(kVideoPokerBetOne);
        } else if (when != "nothing bet") {
            m.DoClick(kVideoPokerBetMax);
            // Not cueing the script leaves the deal unfinished; the last case does the same with
            // the draw.
            if (when != "during the deal") script.Run();
            if (when == "choosing holds") m.DoClick(kVideoPokerHoldAll);
            if (when == "during the draw") {
                m.DoClick(kVideoPokerHoldAll);
                m.DoClick(kVideoPokerDealDraw);
            }
        }
        display.calls.clear();
        m.SettleOnLeaving();
        // With nothing held the result isn't known beforehand, so it is taken from the screen and
        // added to 20 - 5 = 15. A losing hand has to report "result 0": with no result recorded,
        // LastResult gives -1 and 14 would be expected.
        const int expected = c.expectCredits >= 0 ? c.expectCredits : 15 + display.LastResult();
        EXPECT_EQ(m.GetCredits(), expected) << c.when;
        EXPECT_EQ(m.GetCreditsBet(), 0) << c.when;
        EXPECT_EQ(m.GetDealStage(), kVideoPokerNoHand) << c.when;
        EXPECT_FALSE(m.IsDealAnimating()) << c.when;
        EXPECT_EQ(script.GetScript(), nullptr) << c.when;
    }
}

TEST_F(VideoPokerMachineTest, ABigMeterAtABigDenominationIsCashedOut) {
    CasinoPlayer& p = Human(0, M(0));
    seam.machineValue = 11;  // $1000
    VideoPokerState& m = Machine();
    // The return value is of no use here, since the cash-out empties the meter and makes it
    // negative. The meter reaches 96000 - 5 + 5000 = 100995 credits, which at $1000 each is
    // $100,995,000, just above the limit checked below.
    PlayStacked(0, "AS KS QS JS 10S", 5, 96000);
    EXPECT_EQ(m.GetCredits(), 0);
    EXPECT_GT(p.GetBank(), M(100000000));
    EXPECT_NE(std::find(seam.sounds.begin(), seam.sounds.end(), kVideoPokerCashOutSound), seam.sounds.end());
}

}  // namespace
