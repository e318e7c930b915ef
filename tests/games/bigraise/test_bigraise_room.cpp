// Big Raise through the real room: rounds with one human and three
// computer players paying as the rules say, the entry in the registry, the
// 28-byte block, the require-ante option, the action dialog's buttons and
// keys, the labels and marks of the table, and a bank replaced mid-round.

#include "BigRaiseRoomSupport.h"
#include "casino/shell/CasinoGameEntry.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebRoom.h"
#include "engine/text/zebStrings.h"
#include "games/bigraise/BigRaiseDisplay.h"
#include "games/studtable/rules/StudOptions.h"

namespace {

class BigRaiseRoomTest : public BigRaiseRoomFixture {};

TEST_F(BigRaiseRoomTest, RoundsFromOpeningToContinuePayAsTheRulesSay) {
    FillTable(5000);
    Enter();
    EXPECT_EQ(bigRaiseRoom, &Room());
    ASSERT_TRUE(PlayRounds(8, BrPlan(10, 30, 5)));
    EXPECT_EQ(moneyFaults, 0);
    EXPECT_EQ(seatsSettled, 32);
    Leave();
    EXPECT_EQ(bigRaiseRoom, nullptr);
    EXPECT_EQ(bigRaiseState, nullptr);
}

// The community cards settle every hand: none is dealt, nor drawn, while
// any seat still chooses which bet to keep, nor before the dealer's hand is
// turned up, nor left on the felt into the next round.
TEST_F(BigRaiseRoomTest, TheCommunityCardsWaitForEveryDecisionAndTheDealersHand) {
    FillTable(5000);
    Enter();
    int early = 0, decisionsSeen = 0, communitySeen = 0;
    const auto watch = [&] {
        const bool deciding = HumanToDecide() != -1 || State().GetNextPlayerToTakeAction() != -1;
        if (deciding && State().GetNumCardsOnTable() > 0) ++decisionsSeen;
        bool drawn = false;
        for (int i = 0; i < kBigRaiseCommunityCards; ++i)
            if (zebView* view = static_cast<BigRaiseDisplay&>(Display()).GetCommunityCardView(i))
                drawn |= !view->IsHidden();
        const bool out = BrState().CommunityDealt() || drawn;
        if (out) ++communitySeen;
        if (out && (deciding || !State().IsHandFaceUp(kStudDealerSeat))) ++early;
    };
    StudHumanPlan plan = BrPlan(10, 30, 5);
    plan.choose = [&](int) {
        watch();
        return kBigRaiseRiskBigRaise;
    };
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(PlayUntil(
            plan,
            [&] {
                watch();
                return RoundOver();
            },
            200000))
            << round;
        // Settles the driver's books and presses Continue.
        PlayHumansPart(plan);
    }
    EXPECT_GT(decisionsSeen, 0);
    EXPECT_GT(communitySeen, 0);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(moneyFaults, 0);
}

TEST_F(BigRaiseRoomTest, TheBlockHasThreeOptionsAndAShortOneGivesDefaults) {
    BigRaiseRoomInterface entry;
    EXPECT_EQ(entry.GetSizeOfGameSettings(), 28);
    char block[28];
    std::memset(block, 0, sizeof block);
    ASSERT_TRUE(entry.InitGameOptions(block));
    const StudBlock fresh = ReadStudBlock(BigRaiseSetup(), reinterpret_cast<uint8_t*>(block), sizeof block);
    EXPECT_EQ(fresh.options[0], 1);
    EXPECT_EQ(fresh.options[1], 1);
    EXPECT_EQ(fresh.options[kBigRaiseRequireAnteOption], 1);
    // Require ante off, then the block cut short: the defaults and one log line.
    block[11] = 0;
    uint8_t off[28];
    std::memcpy(off, block, sizeof off);
    off[8] = off[9] = off[10] = off[11] = 0;
    EXPECT_EQ(ReadStudBlock(BigRaiseSetup(), off, sizeof off).options[kBigRaiseRequireAnteOption], 0);
    h.debugLog.clear();
    const StudBlock cut = ReadStudBlock(BigRaiseSetup(), off, 10);
    EXPECT_EQ(cut.options[kBigRaiseRequireAnteOption], 1);
    EXPECT_EQ(cut.regularNet.Cents(), 0);
    EXPECT_EQ(h.debugLog.size(), 1u);
}

TEST_F(BigRaiseRoomTest, RequireAnteRefusesALoneBonusAndOffLetsItPlay) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(BrState().IsAnteRequired());
    ASSERT_TRUE(RunUntil([&] { return HumanToBet() == 0; }));
    Stake(0, kBigRaiseBonusBet, 10);
    h.AnswerWithKey('\r');
    FinishBetting();
    ASSERT_FALSE(h.Boxes().empty());
    EXPECT_EQ(h.Boxes().back().text, GSS("SID_BIGRAISE_INVALID_ANTE_BET"));
    EXPECT_EQ(h.Boxes().back().caption, GSS("SID_CASINO_BETTING"));
    // Betting goes on.
    EXPECT_FALSE(Seat(0)->bHasBet);
    EXPECT_EQ(HumanToBet(), 0);

    BrState().SetShouldRequireAnte(false);
    EXPECT_EQ(ReadStudBlock(BigRaiseSetup(), nullptr, 0).options[kBigRaiseRequireAnteOption], 1);
    FinishBetting();
    EXPECT_TRUE(Seat(0)->bHasBet);
    // The lone bonus is played without a decision.
    StudHumanPlan plan = BrPlan(0);
    bool asked = false;
    plan.choose = [&](int) {
        asked = true;
        return 0;
    };
    ASSERT_TRUE(PlayUntil(plan, [&] { return RoundOver(); }));
    EXPECT_FALSE(asked);
    EXPECT_NE(State().GetBetResult(kBigRaiseBonusBet), kStudBetUnsettled);
    EXPECT_EQ(moneyFaults, 0);
}

TEST_F(BigRaiseRoomTest, TheDialogsButtonsKeysAndTheTable) {
    FillTable(5000);
    Enter();
    // Only a seat with a big raise and no king or ace up is asked.
    const StudHumanPlan plan = BrPlan(10, 20);
    ASSERT_TRUE(PlayUntil(plan, [&] { return HumanToDecide() == 0; }, 200000));
    const int seat = 0;
    const bool pair = GetRank(State().GetPlayerCard(seat, 0)) == GetRank(State().GetPlayerCard(seat, 1));
    zebButton* allIn = ActionDialog()->GetButton(kBigRaiseAllIn);
    ASSERT_NE(allIn, nullptr);
    EXPECT_EQ(allIn->IsEnabled(), pair);
    EXPECT_EQ(ZEBroom->RoomIsMenuItemEnabled(kBigRaiseAllInItem), pair);
    EXPECT_TRUE(ZEBroom->RoomIsMenuItemEnabled(kBigRaiseRiskAnteItem));
    // No dealer card shows after a two to nine; one, in its place, after a ten or better.
    const int up = BrState().GetUpCardRank();
    EXPECT_LT(up, 13);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(BrState().ShowsCardFaceUp(kStudDealerSeat, i), (up >= 10 && i == 1)) << up << " " << i;
    // No labels before the community cards.
    for (int s = 0; s < kStudHands; ++s)
        if (zebText* label = Display().GetHandLabel(s)) {
            EXPECT_TRUE(label->IsHidden()) << s;
        }
    if (!pair) {
        // The A key and the item do nothing without a pair.
        Key('a');
        SelectItem(kBigRaiseAllInItem);
        EXPECT_NE(ActionDialog(), nullptr);
    }
    // B: the big raise alone.
    Key('b');
    EXPECT_EQ(ActionDialog(), nullptr);
    ASSERT_TRUE(PlayUntil(plan, [&] { return RoundOver(); }, 200000));
    EXPECT_TRUE(BrState().RisksBigRaise(0));
    EXPECT_FALSE(BrState().RisksAnte(0));
    EXPECT_EQ(State().GetBetResult(kBigRaiseAnteBet), kBigRaiseBetReturned);
    EXPECT_TRUE(Display().GetResultMarker(kBigRaiseAnteBet)->IsHidden());
    EXPECT_FALSE(Display().GetResultMarker(kBigRaiseBigRaiseBet)->IsHidden());
    // Labels on the face-up hands once the community cards are out.
    EXPECT_FALSE(Display().GetHandLabel(0)->IsHidden());
    EXPECT_FALSE(Display().GetHandLabel(kStudDealerSeat)->IsHidden());
    EXPECT_EQ(moneyFaults, 0);
}

// The up card decides the choice, so it stays in sight while the human
// chooses: a ten to king in the dealer's hand, a two to nine set aside face
// up beside the dealer's two cards, gone once the dealer's hand turns up.
TEST_F(BigRaiseRoomTest, TheUpCardStaysInSightWhileTheHumanChooses) {
    FillTable(5000);
    Enter();
    auto& display = static_cast<BigRaiseDisplay&>(Display());
    int low = 0, high = 0, leftAfter = 0;
    StudHumanPlan plan = BrPlan(10, 20);
    plan.choose = [&](int) {
        const int up = BrState().GetUpCardRank();
        zebView* aside = display.GetSetAsideUpCardView();
        EXPECT_NE(aside, nullptr);
        if (!aside) return kBigRaiseRiskAnte;
        if (up <= 9) {
            ++low;
            EXPECT_FALSE(aside->IsHidden()) << up;
            const CardValue card = BrState().GetSetAsideUpCard();
            EXPECT_EQ(GetRank(card), up);
            EXPECT_EQ(aside->GetCel(), display.GetFaceCel(card));
            // Drawn out of the dealer's two cards, down and right.
            const StudLayout& l = BigRaiseLayout();
            EXPECT_GT(aside->GetX(), l.cardX[kStudDealerSeat] + 2 * l.cardStepX);
            EXPECT_GT(aside->GetY(), l.cardY[kStudDealerSeat]);
        } else {
            ++high;
            EXPECT_TRUE(aside->IsHidden()) << up;
            EXPECT_TRUE(BrState().ShowsCardFaceUp(kStudDealerSeat, BrState().GetUpCardSlot())) << up;
        }
        return kBigRaiseRiskAnte;
    };
    for (int round = 0; round < 40 && (low == 0 || high == 0); ++round) {
        ASSERT_TRUE(PlayUntil(plan, [&] { return RoundOver(); }, 200000)) << round;
        if (!display.GetSetAsideUpCardView()->IsHidden()) ++leftAfter;
        PlayHumansPart(plan);
    }
    EXPECT_GT(low, 0);
    EXPECT_GT(high, 0);
    EXPECT_EQ(leftAfter, 0);
    EXPECT_EQ(moneyFaults, 0);
}

// A king or an ace up makes the human's choice: both bets stay, no panel
// asks, and the table says so over the human's cards while the seats
// decide; the community cards end it, before the other seats' hands are
// named beside it. Any other up card, or no big raise to keep, leaves
// nothing to say.
TEST_F(BigRaiseRoomTest, AKingOrAceUpSaysOverTheHumansCardsThatBothBetsStay) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(RunUntil([&] { return HumanToBet() == 0; }));
    struct Case {
        int upRank, bigRaise;
        const char* text;  // nullptr: no label
    };
    const Case cases[] = {
        {13, 20, "SID_BIGRAISE_KING_UP_BOTH_STAY"},
        {14, 30, "SID_BIGRAISE_ACE_UP_BOTH_STAY"},
        {12, 20, nullptr},
        {13, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upRank);
        State().SetCurPlayerIndex(0, true);
        Stake(0, kBigRaiseAnteBet, 10);
        if (c.bigRaise > 0) Stake(0, kBigRaiseBigRaiseBet, c.bigRaise);
        BrState().SetPlayerCard(0, 0, MakeCard(9, SUIT_CLUBS));
        BrState().SetPlayerCard(0, 1, MakeCard(4, SUIT_DIAMONDS));
        BrState().SetPlayerCard(kStudDealerSeat, 0, MakeCard(2, SUIT_CLUBS));
        BrState().SetPlayerCard(kStudDealerSeat, 1, MakeCard(6, SUIT_CLUBS));
        BrState().SetPlayerCard(kStudDealerSeat, 2, MakeCard(c.upRank, SUIT_HEARTS));
        BrState().DealFinished();
        zebText* label = Display().GetHandLabel(0);
        ASSERT_NE(label, nullptr);
        if (c.text) {
            EXPECT_FALSE(label->IsHidden());
            EXPECT_EQ(std::string(label->GetText()), GSS(c.text));
            EXPECT_TRUE(BrState().UpCardKeepsBothBets(0));
            BrState().LayCommunityCards();
            Display().Show();
            EXPECT_TRUE(label->IsHidden()) << label->GetText();
        } else {
            EXPECT_TRUE(label->IsHidden()) << label->GetText();
            EXPECT_FALSE(BrState().UpCardKeepsBothBets(0));
        }
        State().ReturnBetsToPlayer(0);
        State().ResetForNewGame();
        Display().Show();
        EXPECT_TRUE(label->IsHidden());
    }
    State().SetCurPlayerIndex(-1, false);
}

TEST_F(BigRaiseRoomTest, TheTutorialNamesTheHandTheUpCardAndTheAdvice) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(RunUntil([&] { return HumanToBet() == 0; }));
    StudRecordingStage stage;
    BigRaiseGame game(BrState(), stage);
    auto cards = [](const char* t) { return MakeCard(t[0] == 'Q' ? 12 : t[0] - '0', SUIT_CLUBS + (t[1] == 'd')); };
    BrState().SetPlayerCard(0, 0, cards("Qc"));
    BrState().SetPlayerCard(0, 1, cards("3d"));
    BrState().SetPlayerCard(kStudDealerSeat, 0, cards("2c"));
    BrState().SetPlayerCard(kStudDealerSeat, 1, cards("4c"));
    BrState().SetPlayerCard(kStudDealerSeat, 2, MakeCard(12, SUIT_HEARTS));
    BrState().DealFinished();
    game.SetTutorialActionStrategy(0);
    const std::string text = stage.lastTutorialText;
    const size_t hand = text.find(GSS("SID_POKER_HIGHCARD"));
    const size_t up = text.find("Queen");
    // Q-3 is too weak against a queen.
    const size_t advice = text.find(GSS("SID_BIGRAISE_STRATEGY_RISK_ANTE"));
    ASSERT_NE(hand, std::string::npos) << text;
    ASSERT_NE(up, std::string::npos) << text;
    ASSERT_NE(advice, std::string::npos) << text;
    EXPECT_LT(hand, up);
    EXPECT_LT(up, advice);
    State().ResetForNewGame();
}

TEST_F(BigRaiseRoomTest, BankAboveTheCeilingStillSettles) {
    FillTable(5000);
    Seat(0)->GetCasinoSettings().SetBank(Money{1000000500, 0});
    Enter();
    ASSERT_TRUE(PlayRounds(4, BrPlan(100, 300, 100)));
    EXPECT_EQ(moneyFaults, 0);
}

// The casino replaced the host's bank while the round was on: the round
// settles into the new bank and the seat's last net starts again.
TEST_F(BigRaiseRoomTest, BankResetMidRoundSettlesIntoTheNewBank) {
    const int kResetBank = 1000;
    FillTable(5000);
    Enter();
    ASSERT_TRUE(PlayUntil(BrPlan(40, 120, 10), [&] { return HumanToDecide() == 0; }, 200000));
    Seat(0)->SetLastNet(Money{-300, 0});
    Seat(0)->GetCasinoSettings().SetBank(Money{kResetBank, 0});
    Room().SeatBankWasReset(0);
    Money lastNet;
    Seat(0)->GetLastNet(lastNet);
    EXPECT_EQ(lastNet, (Money{0, 0}));
    ledger[0].bankAtDeal = Seat(0)->GetBank();
    ASSERT_TRUE(PlayRounds(1, BrPlan(40, 120, 10)));
    EXPECT_EQ(moneyFaults, 0);
    EXPECT_GE(Seat(0)->GetBankDollars(), kResetBank);
}

}  // namespace
