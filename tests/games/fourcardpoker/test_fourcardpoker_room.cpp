// Four Card Poker rounds through the real room: a full table from the
// opening to the continue button with every bank and net as the rules say;
// the human's play bet and discard; the computer seats' best four; the
// silent step of a winning Aces Up; the fold that gives the play chips
// back; the bonus beside ante and play; the settings block.

#include "FourCardPokerRoomSupport.h"
#include "casino/money/BankOperation.h"
#include "casino/table/BettingControls.h"
#include "casino/shell/CasinoShellSeam.h"
#include "engine/text/zebStrings.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/rules/StudOptions.h"
#include "games/fourcardpoker/FourCardPokerPayoffs.h"
#include "engine/text/zebText.h"

namespace {

class FcpRoomTest : public FcpRoomFixture {
protected:
    // The table as it sits, the human betting `ante` (and `acesUp`), with
    // the deck stacked: seat 2's five cards, the human's, seats 1 and 3's,
    // then the dealer's six.
    void HumanDealt(const char* human, const char* dealer, int ante, int acesUp = 0) {
        Enter();
        ASSERT_TRUE(RunUntil([&] { return HumanToBet() == 0; }));
        StackDeck((std::string("6d8dTdJdAd") + human + "2h3c5h6c8h9h9dTcTsQc" + dealer).c_str());
        Stake(0, kFourCardPokerAnteBet, ante);
        if (acesUp) Stake(0, kFourCardPokerAcesUpBet, acesUp);
        FinishBetting();
        ASSERT_TRUE(RunUntil([&] { return HumanToDecide() == 0; }));
    }
    std::string LastBoxText() { return h.Boxes().empty() ? "" : h.Boxes().back().text; }
};

TEST_F(FcpRoomTest, FullTableRoundsPayAsTheRulesSay) {
    FillTable(5000);
    Enter();
    EXPECT_EQ(fourCardPokerRoom, &Room());
    ASSERT_TRUE(PlayRounds(8, FcpPlan(10, 5)));
    EXPECT_EQ(moneyFaults, 0);
    EXPECT_EQ(seatsSettled, 32);
    Leave();
    EXPECT_EQ(fourCardPokerRoom, nullptr);
    EXPECT_EQ(fourCardPokerState, nullptr);
}

TEST_F(FcpRoomTest, PlayNeedsAPlayBetAndTheDiscardNeedsOneMarkedCard) {
    HumanDealt("AhAc7d7s2c", "KhKcQdJs9c3h", 10);
    // Play with nothing on the play circle: told so, the panel stays.
    h.AnswerWithKey('\r');
    ActionDialog()->DoClick(kFourCardPokerPlay);
    h.RunTicks(2);
    EXPECT_EQ(LastBoxText(), GSS("SID_FOURCARDPOKER_INVALID_PLAY_BET"));
    ASSERT_NE(ActionDialog(), nullptr);
    EXPECT_EQ(Discard(), nullptr);
    // The play circle takes one to three antes while the panel shows.
    EXPECT_TRUE(State().GetBet(0, kFourCardPokerPlayBet).CanPlaceABet());
    Stake(0, kFourCardPokerPlayBet, 50);
    EXPECT_EQ(State().GetStake(0, kFourCardPokerPlayBet).dollars, 30);
    ActionDialog()->DoClick(kFourCardPokerPlay);
    ASSERT_TRUE(RunUntil([&] { return Discard() != nullptr; }));
    EXPECT_FALSE(State().GetBet(0, kFourCardPokerPlayBet).CanPlaceABet());
    FourCardPokerDiscardDialog& d = *Discard();
    // OK with nothing marked: told so, the panel stays.
    h.AnswerWithKey('\r');
    d.DoOKButton();
    h.RunTicks(2);
    EXPECT_EQ(LastBoxText(), GSS("SID_FOURCARDPOKER_INVALID_DISCARD"));
    ASSERT_EQ(Discard(), &d);
    // Keys 1 to 5 mark; another card takes the one mark over (its label
    // and marker with it); marking again unmarks.
    h.Key('1');
    EXPECT_TRUE(d.GetCardButton(0)->IsMarked());
    EXPECT_EQ(d.GetButtonClicked(), 1);
    h.Key('3');
    EXPECT_TRUE(d.GetCardButton(2)->IsMarked());
    EXPECT_FALSE(d.GetCardButton(0)->IsMarked());
    EXPECT_STREQ(d.GetLabel(0)->GetText(), "Keep");
    EXPECT_STREQ(d.GetLabel(2)->GetText(), "Discard");
    EXPECT_TRUE(d.GetMarker(0)->IsHidden());
    EXPECT_FALSE(d.GetMarker(2)->IsHidden());
    EXPECT_EQ(d.NumMarked(), 1);
    EXPECT_EQ(d.GetButtonClicked(), 3);
    d.GetCardButton(4)->DoClick();
    EXPECT_TRUE(d.GetCardButton(4)->IsMarked());
    EXPECT_EQ(d.NumMarked(), 1);
    d.GetCardButton(4)->DoClick();
    EXPECT_EQ(d.NumMarked(), 0);
    // The human may keep a worse four: an ace of the pair goes.
    h.Key('2');
    d.DoOKButton();
    EXPECT_EQ(Discard(), nullptr);
    EXPECT_EQ(State().GetNumCardsPlayerHasInHand(0), 4);
    EXPECT_EQ(State().GetPlayerCard(0, 0), FcpHand("Ah")[0]);
    EXPECT_EQ(State().GetPlayerCard(0, 1), FcpHand("7d")[0]);
    EXPECT_EQ(FcpState().GetHandValue(0), TABLE_HAND_PAIR);
    ASSERT_TRUE(RunUntil([&] { return RoundOver(); }));
    // A pair of sevens loses to the dealer's kings: ante and play gone.
    EXPECT_EQ(Seat(0)->GetBankDollars(), 1000 - 10 - 30);
}

// The decision takes the rack's chosen chips off the plaque; a click on the
// rack then leaves the keys with the discard panel: 1 to 5 still mark its
// cards, never a seat's comment.
TEST_F(FcpRoomTest, KeysMarkTheDiscardsAfterAClickOnTheRack) {
    HumanDealt("AhAc7d7s2c", "KhKcQdJs9c3h", 10);
    Stake(0, kFourCardPokerPlayBet, 10);
    // The rack's chosen $25 stands on the plaque while the play bet may
    // still take chips; it leaves with the decision.
    auto* seam = dynamic_cast<CasinoShellSeam*>(&TheCasinoSeam());
    ASSERT_NE(seam, nullptr);
    Seat(0)->ShowChips(Money{25, 0}, false);
    ASSERT_NE(seam->BetChipView(0, 0), nullptr);
    ActionDialog()->DoClick(kFourCardPokerPlay);
    ASSERT_TRUE(RunUntil([&] { return Discard() != nullptr; }));
    EXPECT_EQ(seam->BetChipView(0, 0), nullptr);
    FourCardPokerDiscardDialog& d = *Discard();
    // The panel asks for a card to discard: an unmarked card is kept, in
    // those words (a card marked "Hold" read as a button that holds it).
    EXPECT_STREQ(d.GetLabel(4)->GetText(), "Keep");
    const size_t boxes = h.Boxes().size();
    // The rack's $25 chip.
    h.Click(577, 425);
    h.RunTicks(2);
    h.Key('5');
    EXPECT_TRUE(d.GetCardButton(4)->IsMarked());
    EXPECT_STREQ(d.GetLabel(4)->GetText(), "Discard");
    EXPECT_EQ(d.GetButtonClicked(), 5);
    EXPECT_EQ(h.Boxes().size(), boxes) << h.Boxes().back().text;
}

// A chip under the table minimum on an empty Ante or Aces Up circle goes
// down as the minimum, and the rack's Bet then reads the minimum, as at Big
// Raise; a chip of the minimum or more leaves the rack's choice alone.
TEST_F(FcpRoomTest, AChipRaisedToTheMinimumShowsTheMinimumInTheRack) {
    Enter();
    ASSERT_TRUE(RunUntil([&] { return HumanToBet() == 0; }));
    const int min = TheCasinoSeam().GetMinDollarBet();
    ASSERT_GT(min, 1);
    CasinoPlayer* p = Seat(0);
    BettingControls* rack = Room().GetBettingControls();
    ASSERT_NE(rack, nullptr);
    struct Case {
        int kind, chosen, placed, chosenAfter;
    };
    const Case cases[] = {{kFourCardPokerAnteBet, 1, min, min},
                          {kFourCardPokerAcesUpBet, 1, min, min},
                          {kFourCardPokerAnteBet, min + 5, min + 5, min + 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " chosen " + std::to_string(c.chosen));
        State().ReturnBetsToPlayer(0);
        p->SetBetToBePlaced(Money{c.chosen, 0});
        Money click{0, 0};
        State().GetBet(0, c.kind).AddToBet(click, 0, true);
        EXPECT_EQ(State().GetStake(0, c.kind).dollars, c.placed);
        EXPECT_EQ(p->GetDollarBetToBePlaced(), c.chosenAfter);
        ASSERT_NE(rack->GetBetAmount(), nullptr);
        EXPECT_EQ(std::string(rack->GetBetAmount()->GetText()), "$" + std::to_string(c.chosenAfter) + ".00");
    }
    State().ReturnBetsToPlayer(0);
}

// A rack chip adds to the Bet box, whose amount carries to the next round:
// the chips standing on the player's plaque, the ones the next click on a
// circle puts down, show the box's sum as each rack chip is clicked ($5
// carried plus a $10 chip reads $15), and a clear takes them away.
TEST_F(FcpRoomTest, ThePlaquesChipsShowTheBetBoxsSumBeforeTheyLand) {
    Enter();
    Seat(0)->SetBetToBePlaced(Money{5, 0});
    ASSERT_TRUE(RunUntil([&] { return HumanToBet() == 0; }));
    auto* seam = dynamic_cast<CasinoShellSeam*>(&TheCasinoSeam());
    ASSERT_NE(seam, nullptr);
    BettingControls* rack = Room().GetBettingControls();
    ASSERT_NE(rack, nullptr);
    const auto plaqueChips = [&] {
        int n = 0;
        while (n < 30 && seam->BetChipView(0, n)) ++n;
        return n;
    };
    ASSERT_EQ(plaqueChips(), 1) << "the carried $5";
    CasinoChipButton* ten = nullptr;
    for (int i = 0; i < BettingControls::kNumChipButtons; ++i)
        if (rack->GetChipButton(i)->value == 10) ten = rack->GetChipButton(i);
    ASSERT_NE(ten, nullptr);
    ten->DoClick();
    EXPECT_STREQ(rack->GetBetAmount()->GetText(), "$15.00");
    EXPECT_EQ(plaqueChips(), 2) << "a $10 and a $5 chip";
    rack->GetClearButton()->DoClick();
    EXPECT_EQ(plaqueChips(), 0);
}

TEST_F(FcpRoomTest, AFoldGivesThePlayChipsBack) {
    HumanDealt("AhAc7d7s2c", "KhKcQdJs9c3h", 10, 5);
    Stake(0, kFourCardPokerPlayBet, 20);
    EXPECT_EQ(Seat(0)->GetBankDollars(), 1000 - 10 - 5 - 20);
    ActionDialog()->DoClick(kFourCardPokerFold);
    ASSERT_TRUE(RunUntil([&] { return RoundOver(); }));
    EXPECT_EQ(Discard(), nullptr);
    // The ante is lost, the play chips came back, the Aces Up (two pair) paid 2 to 1.
    EXPECT_EQ(Seat(0)->GetBankDollars(), 1000 - 10 + 10);
    EXPECT_EQ(State().GetStake(0, kFourCardPokerPlayBet).dollars, 0);
    // The folded hand left the table; the fold is named where it lay. The
    // dealer's hand is named above its cards.
    for (int i = 0; i < kFourCardPokerSeatCards; ++i) {
        if (zebView* card = Display().GetPlayerDisplay(0)->GetCardView(i)) {
            EXPECT_TRUE(card->IsHidden()) << i;
        }
    }
    ASSERT_FALSE(Display().GetHandLabel(0)->IsHidden());
    EXPECT_EQ(Display().GetHandLabel(0)->GetText(), std::string(GSS("SID_FOURCARDPOKER_FOLD")));
    zebText* dealer = Display().GetHandLabel(kStudDealerSeat);
    ASSERT_FALSE(dealer->IsHidden());
    EXPECT_LT(dealer->GetY(), Display().GetCardY(kStudDealerSeat));
}

TEST_F(FcpRoomTest, AWinningAcesUpShowsForOneSilentStepBeforeSettlement) {
    HumanDealt("AhAc7d7s2c", "KhKcQdJs9c3h", 10, 5);
    ActionDialog()->DoClick(kFourCardPokerFold);
    bool sawAnnouncement = false;
    ASSERT_TRUE(RunUntil([&] {
        // Face up and unsettled, with no line to say.
        if (State().IsHandFaceUp(0) && !Seat(0)->bFinishedThisGame && State().IsHandFaceUp(kStudDealerSeat)) {
            sawAnnouncement = true;
            EXPECT_EQ(State().lineEvent, -1);
            EXPECT_EQ(State().GetBetResult(0 * 3 + kFourCardPokerAcesUpBet), kStudBetUnsettled);
        }
        return RoundOver();
    }));
    EXPECT_TRUE(sawAnnouncement);
    EXPECT_EQ(State().GetBetResult(kFourCardPokerAcesUpBet), kStudBetWins);
}

TEST_F(FcpRoomTest, ComputerSeatsKeepTheirBestFour) {
    FillTable(5000);
    Enter();
    const StudHumanPlan plan = FcpPlan(10);
    for (int round = 0; round < 4; ++round) {
        CardValue dealt[kStudSeats][kStudMaxCards] = {};
        ASSERT_TRUE(PlayUntil(plan, [&] {
            for (int s = 1; s < kStudSeats; ++s)
                if (State().GetNumCardsPlayerHasInHand(s) == kFourCardPokerSeatCards)
                    std::copy(State().GetHand(s), State().GetHand(s) + kStudMaxCards, dealt[s]);
            return RoundOver();
        }));
        for (int s = 1; s < kStudSeats; ++s) {
            if (!State().IsPlaying(s) || State().IsFolded(s) || dealt[s][0] == kNoCard) continue;
            EXPECT_EQ(State().GetNumCardsPlayerHasInHand(s), 4);
            CardValue best[kFourCardPokerBestCards];
            FourCardPokerBestFour(dealt[s], kFourCardPokerSeatCards, best);
            CardValue kept[kFourCardPokerBestCards];
            FcpState().GetBestFour(s, kept);
            EXPECT_EQ(FourCardPokerHandKey(kept), FourCardPokerHandKey(best));
        }
        Continue();
    }
    EXPECT_EQ(moneyFaults, 0);
}

TEST_F(FcpRoomTest, AComputerSeatWithNoCardToDropKeepsItsHand) {
    FillTable(5000);
    Enter();
    // A hand of four: nothing to throw away; nothing moves, nothing breaks.
    for (int i = 0; i < kStudMaxCards; ++i) FcpState().SetPlayerCard(1, i, i < 4 ? FcpHand("AhKhQhJh")[i] : kNoCard);
    EXPECT_FALSE(FcpState().DiscardToBestFour(1));
    EXPECT_EQ(State().GetNumCardsPlayerHasInHand(1), 4);
    EXPECT_EQ(State().GetPlayerCard(1, 0), FcpHand("Ah")[0]);
}

TEST_F(FcpRoomTest, FourOfAKindCollectsItsBonusBesideAnteAndPlay) {
    HumanDealt("4h4c4d4s2c", "5s6s7s8s2d3d", 10, 5);
    Stake(0, kFourCardPokerPlayBet, 30);
    ActionDialog()->DoClick(kFourCardPokerPlay);
    ASSERT_TRUE(RunUntil([&] { return Discard() != nullptr; }));
    Discard()->GetCardButton(4)->DoClick();
    Discard()->DoOKButton();
    ASSERT_TRUE(RunUntil([&] { return RoundOver(); }));
    EXPECT_EQ(moneyFaults, 0);
    // Quads: bonus 250, play 30 and ante 10 won, Aces Up 50 to 1.
    EXPECT_EQ(Seat(0)->GetBankDollars(), 1000 - 45 + 250 + 60 + 20 + 255);
    EXPECT_FALSE(Logged("studroom"));
}

// A bank at the casino's ceiling still settles: the nets book what it took.
TEST_F(FcpRoomTest, BankAboveTheCeilingStillSettles) {
    FillTable(5000);
    Seat(0)->GetCasinoSettings().SetBank(Money{1000000500, 0});
    Enter();
    ASSERT_TRUE(PlayRounds(4, FcpPlan(100, 100)));
    EXPECT_EQ(moneyFaults, 0);
}

// The casino replaced the host's bank while the round was on: the round
// settles into the new bank and the seat's last net starts again.
TEST_F(FcpRoomTest, BankResetMidRoundSettlesIntoTheNewBank) {
    const int kResetBank = 1000;
    HumanDealt("AhAc7d7s2c", "KhKcQdJs9c3h", 40, 10);
    Seat(0)->SetLastNet(Money{-300, 0});
    Seat(0)->GetCasinoSettings().SetBank(Money{kResetBank, 0});
    Room().SeatBankWasReset(0);
    Money lastNet;
    Seat(0)->GetLastNet(lastNet);
    EXPECT_EQ(lastNet, (Money{0, 0}));
    ledger[0].bankAtDeal = Seat(0)->GetBank();
    ASSERT_TRUE(PlayRounds(1, FcpPlan(40, 10)));
    EXPECT_EQ(moneyFaults, 0);
    // Aces and sevens beat the dealer's kings: the play bet of three antes
    // goes down, then ante, play and Aces Up (2 to 1) are paid into the new bank.
    EXPECT_EQ(Seat(0)->GetBankDollars(), kResetBank - 120 + 80 + 240 + 30);
}

TEST_F(FcpRoomTest, TheDealersSixthCardShowsItsFaceFromTheDealOn) {
    HumanDealt("AhAc7d7s2c", "KhKcQdJs9c3h", 10);
    StudPlayerDisplay* dealer = Display().GetPlayerDisplay(kStudDealerSeat);
    ASSERT_NE(dealer, nullptr);
    ASSERT_NE(dealer->GetCardView(5), nullptr);
    EXPECT_FALSE(State().IsHandFaceUp(kStudDealerSeat));
    EXPECT_EQ(dealer->GetCardView(0)->GetCel(), 53);
    EXPECT_EQ(dealer->GetCardView(5)->GetCel(), Display().GetFaceCel(FcpHand("3h")[0]));
    // The human's own hand lies face up while it decides; its label names its best four.
    EXPECT_EQ(Display().GetHandLabel(0)->GetText(), std::string(GSS("SID_POKER_TWOPAIR")));
}

TEST_F(FcpRoomTest, ThePayoffsItemShowsBothPayTables) {
    Enter();
    const std::string text = FourCardPokerPayoffsText();
    EXPECT_EQ(text.rfind(GSS("SID_FOURCARDPOKER_ANTEBONUSPAYOFFS"), 0), 0u) << text;
    for (const char* line : {"25 to 1", "20 to 1", "2 to 1", "50 to 1", "40 to 1", "9 to 1", "6 to 1", "4 to 1",
                             "1 to 1"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
    EXPECT_NE(text.find(GSS("SID_FOURCARDPOKER_ACESUPPAYOFFS")), std::string::npos);
    EXPECT_NE(text.find(GSS("SID_FOURCARDPOKER_PAIROFACES")), std::string::npos);
}

TEST_F(FcpRoomTest, TheSettingsBlockIsTwentyFourBytesAndADamagedOneGivesDefaults) {
    const StudTableSetup& spec = FourCardPokerSetup();
    EXPECT_EQ(spec.BlockSize(), 24);
    const StudBlock fresh = DefaultStudBlock(spec);
    EXPECT_EQ(fresh.options[0], 1);
    EXPECT_EQ(fresh.options[1], 1);
    EXPECT_EQ(fresh.regularNet.Cents(), 0);
    uint8_t bytes[24] = {};
    StudBlock b = fresh;
    b.options[0] = 0;
    b.regularNet = Money{12, 50};
    b.tournamentNet = Money{-3, 0};
    WriteStudBlock(spec, b, bytes);
    const StudBlock back = ReadStudBlock(spec, bytes, sizeof bytes);
    EXPECT_EQ(back.options[0], 0);
    EXPECT_EQ(back.regularNet, (Money{12, 50}));
    EXPECT_EQ(back.tournamentNet, (Money{-3, 0}));
    // Short: what is there is read, the rest are defaults.
    const StudBlock shortBlock = ReadStudBlock(spec, bytes, 6);
    EXPECT_EQ(shortBlock.options[0], 0);
    EXPECT_EQ(shortBlock.options[1], 1);
    EXPECT_EQ(shortBlock.regularNet.Cents(), 0);
    const StudBlock none = ReadStudBlock(spec, nullptr, 0);
    EXPECT_EQ(none.options[1], 1);
}

}  // namespace
