// Caribbean Stud through the real room: rounds of one human and three
// computer seats with every bank and net as the rules say, the coin slot's
// click, right click and refusal, a coin without an ante, key P, leaving
// mid-round, and the payoffs.

#include <cstring>
#include <iterator>
#include <string>

#include "CaribbeanStudRoomSupport.h"
#include "engine/text/zebStrings.h"
#include "games/caribbeanstud/CaribbeanStudMenus.h"
#include "games/caribbeanstud/CaribbeanStudPayoffs.h"
#include "games/studtable/rules/StudOptions.h"

namespace {

class CsRoomTest : public CsRoomFixture {
protected:
    int Boxes(const char* key) {
        int n = 0;
        for (const CasinoShownBox& b : h.Boxes()) n += b.text == GSS(key);
        return n;
    }
};

}  // namespace

TEST_F(CsRoomTest, RoundsPayAsTheRulesSay) {
    FillTable(5000);
    Enter();
    EXPECT_EQ(caribbeanStudRoom, &Room());
    ASSERT_TRUE(PlayRounds(5, CsPlan(10)));
    EXPECT_EQ(moneyFaults, 0);
    EXPECT_EQ(seatsSettled, 20);
    Leave();
    EXPECT_EQ(caribbeanStudRoom, nullptr);
    EXPECT_EQ(caribbeanStudState, nullptr);
}

TEST_F(CsRoomTest, TheCoinSlotTakesTheCoinInAndOut) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToBet());
    Stake(0, kCaribbeanStudAnteBet, 10);
    EXPECT_TRUE(CsDisplay().GetCoinSlot(0)->IsEnabled());
    EXPECT_FALSE(CsDisplay().GetCoinSlot(1)->IsEnabled());
    Room().DoClick(0);
    EXPECT_TRUE(CsState().MadeJackpotBet(0));
    EXPECT_EQ(Seat(0)->GetBankDollars(), 989);
    Money total{0, 0};
    Room().GetTotalBet(0, total);
    EXPECT_EQ(total.dollars, 11);
    Room().DoRightClick(0);
    EXPECT_FALSE(CsState().MadeJackpotBet(0));
    EXPECT_EQ(Seat(0)->GetBankDollars(), 990);
    // Another seat's slot does nothing.
    Room().DoClick(1);
    EXPECT_FALSE(CsState().MadeJackpotBet(1));
}

TEST_F(CsRoomTest, ACoinThatWouldLeaveTheCallUncoveredIsRefused) {
    FillTable(5000);
    Seat(0)->SetBank(Money{30, 0});
    Enter();
    ASSERT_TRUE(WaitForHumanToBet());
    Stake(0, kCaribbeanStudAnteBet, 10);
    h.AnswerWithKey('\r');
    Room().DoClick(0);
    EXPECT_FALSE(CsState().MadeJackpotBet(0));
    EXPECT_EQ(Seat(0)->GetBankDollars(), 20);
    EXPECT_EQ(Boxes("SID_CARIBBEANSTUD_NOTENOUGHMONEY"), 1);
}

TEST_F(CsRoomTest, ACoinWithoutAnAnteCannotFinishBetting) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToBet());
    Room().DoClick(0);
    ASSERT_TRUE(CsState().MadeJackpotBet(0));
    h.AnswerWithKey('\r');
    FinishBetting();
    EXPECT_EQ(Boxes("SID_CARIBBEANSTUD_NEEDMINIMUMBET"), 1);
    // Refused: still betting, the coin in.
    EXPECT_EQ(HumanToBet(), 0);
    EXPECT_EQ(Seat(0)->bHasBet, 0);
    EXPECT_TRUE(CsState().MadeJackpotBet(0));
    // Taken out, the seat sits the round out.
    Room().DoRightClick(0);
    FinishBetting();
    EXPECT_EQ(Seat(0)->bSitsOut, 1);
    EXPECT_EQ(Seat(0)->GetBankDollars(), 1000);
}

TEST_F(CsRoomTest, KeyPRepeatsTheAnteAndTheCoin) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToBet());
    // Nothing saved yet: nothing happens.
    Key('p');
    EXPECT_EQ(Seat(0)->bHasBet, 0);
    Stake(0, kCaribbeanStudAnteBet, 25);
    Room().DoClick(0);
    FinishBetting();
    ASSERT_TRUE(PlayRounds(1, CsPlan(25)));
    ASSERT_TRUE(WaitForHumanToBet());
    const int bank = Seat(0)->GetBankDollars();
    Key('p');
    EXPECT_EQ(Seat(0)->bHasBet, 1);
    EXPECT_EQ(CsState().GetAnteBetAmount(0).dollars, 25);
    EXPECT_TRUE(CsState().MadeJackpotBet(0));
    EXPECT_EQ(Seat(0)->GetBankDollars(), bank - 26);
}

// Leaving after the call loses the ante and call, still waiting on the
// dealer's hand; the coin rides on the human's own cards, decided by the
// call, and is settled as it would have been.
TEST_F(CsRoomTest, LeavingMidRoundChargesAnteCallAndCoin) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToBet());
    Stake(0, kCaribbeanStudAnteBet, 10);
    Room().DoClick(0);
    FinishBetting();
    ASSERT_TRUE(RunUntil([this] { return HumanToDecide() == 0; }));
    Choose(kCaribbeanStudCall);
    ASSERT_TRUE(RunUntil([this] { return CsState().DecisionMade(0); }));
    Money total{0, 0}, coinBack{0, 0}, coin{0, 0};
    Room().GetTotalBet(0, total);
    Room().GetDecidedReturn(0, coinBack, coin);
    EXPECT_EQ(total.dollars, 30);
    EXPECT_EQ(coin.dollars, 1);
    Leave();
    h.RunTicks(1);
    EXPECT_EQ(Seat(0)->GetBank(), (Money{969, 0} + coinBack));
}

// "$200,000": the sign, the digits and the separator each in a place of
// its own inside the housing, right of the running light.
TEST_F(CsRoomTest, TheMeterReadsTwoHundredThousandDollarsAndFlickersOncePerPass) {
    FillTable(5000);
    Enter();
    CaribbeanStudJackpotDisplay& meter = CsDisplay().Meter();
    const int cels[7] = {0, 0, 0, 0, 0, 2, kCaribbeanStudDollarCel};
    int right = kCaribbeanStudDigitsRight;
    for (int i = 0; i < 7; ++i) {
        zebView* digit = meter.GetDigit(i);
        ASSERT_NE(digit, nullptr);
        EXPECT_FALSE(digit->IsHidden()) << i;
        EXPECT_EQ(digit->GetCel(), cels[i]) << i;
        EXPECT_LE(digit->GetX() + 10, right) << i;
        right = digit->GetX();
        if (i == 2) {
            // The separator sits between the hundreds and the thousands.
            zebView* comma = meter.GetSeparator(0);
            EXPECT_FALSE(comma->IsHidden());
            EXPECT_LE(meter.GetDigit(3)->GetX() + 10, comma->GetX());
            EXPECT_LE(comma->GetX() + 4, right);
        }
    }
    EXPECT_TRUE(meter.GetDigit(7)->IsHidden());
    EXPECT_TRUE(meter.GetSeparator(1)->IsHidden());
    EXPECT_TRUE(meter.GetSeparator(2)->IsHidden());
    // The sign clear of the running light, the units inside the housing.
    EXPECT_GE(meter.GetDigit(6)->GetX(), kCaribbeanStudMiniDigitsX + 8);
    // The housing, 152 wide, starts 61 left of the meter's place.
    EXPECT_LE(meter.GetDigit(0)->GetX() + 10, kCaribbeanStudMeterX - 61 + 152 - 3);
    const int before = meter.Updates();
    CaribbeanStudJackpotMiniDigits* mini = meter.GetMiniDigits();
    for (int cel = 1; cel < kCaribbeanStudMiniDigitsCels; ++cel) mini->SetCel(cel);
    EXPECT_EQ(meter.Updates(), before);
    mini->SetCel(0);
    EXPECT_EQ(meter.Updates(), before + 1);
}

TEST_F(CsRoomTest, PayoffsShowTheCallsOddsAndTheCoinsPrizes) {
    const std::string text = CaribbeanStudPayoffsText();
    EXPECT_NE(text.find("100 to 1"), std::string::npos);
    EXPECT_NE(text.find("$200000"), std::string::npos);
    EXPECT_NE(text.find("$50"), std::string::npos);
}

TEST_F(CsRoomTest, AShortOrDamagedBlockGivesTheDefaults) {
    ASSERT_EQ(CaribbeanStudSetup().BlockSize(), 24);
    // A heap copy of just six bytes, so AddressSanitizer sees any read past it.
    auto* bytes = new uint8_t[6]{0, 0, 0, 0, 0, 0};
    const StudBlock b = ReadStudBlock(CaribbeanStudSetup(), bytes, 6);
    delete[] bytes;
    EXPECT_EQ(b.options[kStudDealerVoiceOption], 0);
    EXPECT_EQ(b.options[kStudContinueOption], 1);
    EXPECT_EQ(b.regularNet, (Money{0, 0}));
    EXPECT_EQ(b.tournamentNet, (Money{0, 0}));
    EXPECT_TRUE(Logged("caribbeanstud block of 6 bytes is short"));

    // Cents out of range in a damaged block are carried into the dollars.
    uint8_t damaged[24] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 250};
    const StudBlock d = ReadStudBlock(CaribbeanStudSetup(), damaged, sizeof damaged);
    EXPECT_EQ(d.regularNet, (Money{5, 50}));
}

TEST_F(CsRoomTest, DontAskAgainTurnsTheContinueButtonOff) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(PlayUntil(CsPlan(10), [this] { return RoundOver(); }));
    ASSERT_NE(finishedViewingDialog, nullptr);
    finishedViewingDialog->SelectDontAskAgainCheckbox(true);
    EXPECT_TRUE(finishedViewingDialog->IsDontAskAgainChecked());
    Continue();
    h.RunTicks(1);
    EXPECT_FALSE(CsState().ShouldShowContinueButton());
}

TEST_F(CsRoomTest, MenusHoldTheTableMinimumsAndTheActions) {
    const zebMenuInfo* menus = CaribbeanStudGameMenus();
    EXPECT_EQ(menus[0].menuID, 3213000);
    const int32_t game[] = {5010, 5011, 5012, 5013, zebMenuItemInfo::kDivider, 5015, zebMenuItemInfo::kEnd};
    for (size_t i = 0; i < std::size(game); ++i) EXPECT_EQ(menus[0].itemIDs[i], game[i]) << i;
    EXPECT_EQ(menus[1].menuID, 3213001);
    const int32_t action[] = {3213002, 3213003, 3213004, 3213005, zebMenuItemInfo::kEnd};
    for (size_t i = 0; i < std::size(action); ++i) EXPECT_EQ(menus[1].itemIDs[i], action[i]) << i;
    EXPECT_EQ(menus[2].menuID, zebMenuItemInfo::kEnd);
    int keyed = 0;
    const zebMenuItemInfo* items = CaribbeanStudGameMenuItems();
    for (; items->itemID != zebMenuItemInfo::kEnd; ++items) {
        EXPECT_FALSE(std::string(GSS(items->text)).empty()) << items->text;
        if (items->itemID == 3213002) keyed += items->hotkey == 'P';
        if (items->itemID == 3213003) keyed += items->hotkey == 'F';
        if (items->itemID == 3213004) keyed += items->hotkey == 'C';
    }
    EXPECT_EQ(keyed, 3);
    EXPECT_EQ(CaribbeanStudGotoMenuItems()[0].itemID, 3213000);
    EXPECT_STREQ(CaribbeanStudGotoMenuItems()[0].text, "SID_CARIBBEANSTUD");
}

TEST_F(CsRoomTest, BankAboveTheCeilingStillSettles) {
    FillTable(5000);
    Seat(0)->GetCasinoSettings().SetBank(Money{1000000500, 0});
    Enter();
    ASSERT_TRUE(PlayRounds(4, CsPlan(100)));
    EXPECT_EQ(moneyFaults, 0);
}

// The casino replaced the host's bank while the round was on: the round
// settles into the new bank and the seat's last net starts again.
TEST_F(CsRoomTest, BankResetMidRoundSettlesIntoTheNewBank) {
    const int kResetBank = 1000;
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToDecide(40));
    Seat(0)->GetCasinoSettings().SetBank(Money{3, 0});
    Seat(0)->SetLastNet(Money{-300, 0});
    Seat(0)->GetCasinoSettings().SetBank(Money{kResetBank, 0});
    Room().SeatBankWasReset(0);
    Money lastNet;
    Seat(0)->GetLastNet(lastNet);
    EXPECT_EQ(lastNet, (Money{0, 0}));
    ledger[0].bankAtDeal = Seat(0)->GetBank();
    ASSERT_TRUE(PlayRounds(1, CsPlan(40)));
    EXPECT_EQ(moneyFaults, 0);
    EXPECT_GE(Seat(0)->GetBankDollars(), kResetBank - 80);
}
