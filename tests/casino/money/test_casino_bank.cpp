#include <gtest/gtest.h>

#include <regex>

#include "CasinoTestSupport.h"
#include "casino/money/ChipStack.h"
#include "casino/money/CreditLevels.h"
#include "shell/profile/ProfileNotices.h"

namespace {

class CasinoBankTest : public CasinoFixture {
public:
    // The bank stored in a player file, read back independently.
    Money BankInFile(const char* file) {
        const std::string bytes = ReadTestFile(file);
        const uint8_t* b = reinterpret_cast<const uint8_t*>(bytes.data()) + 4 + 2448 + 4;
        return Money{BigI32(b), BigI32(b + 4)};
    }
};

TEST_F(CasinoBankTest, BankThresholdsAwardCards) {
    struct Case { int bank; int win; int level; } cases[] = {
        {9999, 1, 1},          // just reaches $10,000
        {9000, 200000, 3},     // straight past two thresholds
        {9998, 1, 0},          // stays below
        {99999999, 1, 5},
        {50000, 0, 2},         // a change of nothing still checks
    };
    for (Case c : cases) {
        seam.cardNotices.clear();
        CasinoPlayer& p = Human(0, M(c.bank));
        p.AddToBank(M(c.win));
        EXPECT_EQ(p.GetCreditLevel(), c.level) << c.bank << " + " << c.win;
        EXPECT_EQ(seam.cardNotices.size(), c.level > 0 ? 1u : 0u) << c.bank;
        EXPECT_TRUE(seam.resets.empty());
    }
}

TEST_F(CasinoBankTest, ComputerPlayersAndTournamentsEarnNoCards) {
    CasinoPlayer& ai = Seat(1, PLAYER_AI, "Vic", M(9999));
    ai.AddToBank(M(1));
    EXPECT_EQ(ai.GetCreditLevel(), 0);
    seam.inTournament = true;
    seam.tournamentBuyIn = 1000;
    CasinoPlayer& p = Human(0, M(9999));
    p.AddToBank(M(1));
    EXPECT_EQ(p.GetCreditLevel(), 0);
    EXPECT_EQ(p.tournamentNet, M(9000));
    seam.returningBets = true;
    p.AddToBank(M(500));
    EXPECT_EQ(p.tournamentNet, M(9000));
}

// The loan is repaid first, then the card is awarded on the reduced bank;
// the notices come in that order once the bank operation is over, after the
// player file holds the new bank.
TEST_F(CasinoBankTest, LoanIsRepaidBeforeTheCard) {
    CasinoPlayer& p = Human(0, M(600));
    ASSERT_TRUE(p.CanTakeOutALoan());
    EXPECT_EQ(p.GetAmountPlayerCanBeLoaned(), 2500);
    p.TakeOutALoan();
    EXPECT_EQ(p.GetBank(), M(3100));
    EXPECT_TRUE(p.GetCasinoSettings().IsLoanOut());
    EXPECT_FALSE(p.CanTakeOutALoan());

    struct Recorder : NullCasinoSeam {
        CasinoBankTest* test;
        std::vector<std::string> order;
        void ShowRepayLoanNotice(const char* name) override {
            order.push_back(std::string("repay:") + name);
            EXPECT_EQ(test->BankInFile("user0.log"), M(10100));
        }
        void ShowCreditCardNotice(CasinoPlayer& player) override {
            order.push_back("card:" + std::to_string(player.GetCreditLevel()));
        }
    } recorder;
    recorder.test = this;
    recorder.seats = seam.seats;
    SetCasinoSeam(&recorder);
    p.AddToBank(M(9500));  // $12,600: over the limit and covers the loan
    SetCasinoSeam(&seam);
    EXPECT_EQ(recorder.order, (std::vector<std::string>{"repay:Kim", "card:1"}));
    EXPECT_EQ(p.GetBank(), M(10100));
    EXPECT_FALSE(p.GetCasinoSettings().IsLoanOut());
    EXPECT_EQ(p.GetCreditLevel(), 1);
}

TEST_F(CasinoBankTest, LoanRules) {
    CasinoPlayer& p = Human(0, M(900));
    seam.inGameRoom = true;
    seam.tableMoney[0] = M(150);
    EXPECT_FALSE(p.CanTakeOutALoan());  // $900 + $150 on the table
    seam.tableMoney[0] = M(99, 99);
    EXPECT_TRUE(p.CanTakeOutALoan());
    seam.inTournament = true;
    EXPECT_FALSE(p.CanTakeOutALoan());
    seam.inTournament = false;
    EXPECT_FALSE(p.RepayALoan(false));  // no loan out
    p.GetCasinoSettings().SetLoanOut(true);
    p.GetCasinoSettings().SetCreditLevel(2);
    EXPECT_TRUE(p.RepayALoan(true));  // forced: $10,000 at level 2
    EXPECT_EQ(p.GetBank(), M(-9100));
    EXPECT_EQ(LoanAmountForLevel(0), 2500);
    EXPECT_EQ(LoanAmountForLevel(6), 100000000);
}

TEST_F(CasinoBankTest, EveryBankChangeOfAHumanIsSaved) {
    CasinoPlayer& p = Human(0, M(100));
    p.AddToBank(M(-30, -25));
    EXPECT_EQ(BankInFile("user0.log"), M(69, 75));
    p.SetBank(M(5));
    EXPECT_EQ(BankInFile("user0.log"), M(5));
}

// The billion reset: at the ceiling the human is reset once the bank
// operation is over: $1,000,000 at level 4, no loan, no tickets, cleared
// statistics and nets, one of the six messages, the record at a billion and
// the room told once.
TEST_F(CasinoBankTest, BillionResetAfterTheBankOperation) {
    HallOfFame hof;
    hof.CreateHOF();
    hallOfFame = &hof;
    CasinoPlayer& p = Human(0, M(999999000));
    p.GetCasinoSettings().SetCreditLevel(5);
    p.GetCasinoSettings().SetLoanOut(false);
    p.GetCasinoSettings().KenoTicket(0)[0] = 4;
    p.GetCasinoSettings().KenoTicket(99)[0] = 9;
    p.GetGameSpecificSettings(2)[kTestGameBlock - 1] = 1;
    p.GetCasinoSettings().SetKenoWinnings(300);
    p.net = M(77);
    p.streak = 4;

    const Money applied = p.AddToBank(M(5000));
    EXPECT_EQ(applied, M(1000));  // only up to the ceiling
    EXPECT_EQ(p.GetBank(), M(1000000));
    EXPECT_EQ(p.GetCreditLevel(), 4);
    EXPECT_FALSE(p.GetCasinoSettings().IsLoanOut());
    EXPECT_EQ(p.GetCasinoSettings().GetKenoWinnings(), 0);
    for (int t = 0; t < kKenoTickets; ++t) EXPECT_FALSE(p.GetCasinoSettings().IsKenoTicketInUse(t)) << t;
    EXPECT_EQ(p.GetGameSpecificSettings(2)[kTestGameBlock - 1], kFreshStats);
    EXPECT_EQ(p.net, M(0));
    EXPECT_EQ(p.streak, 0);
    EXPECT_EQ(seam.resets, std::vector<int>{0});
    EXPECT_TRUE(seam.cardNotices.empty());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(std::regex_match(seam.messages[0].text, std::regex("SID_CASINO_RESETBANKAFTERBILLION_MESSAGE_[0-5]")));
    EXPECT_EQ(seam.messages[0].caption, "SID_CASINO_RESETBANKAFTERBILLION_TITLE");
    EXPECT_EQ(hof.GetRecord(0)->amount, M(1000000000));
    EXPECT_STREQ(hof.GetRecord(0)->name, "Kim");
    EXPECT_EQ(BankInFile("user0.log"), M(1000000));
}

// A settlement pays bet by bet: the payout that reaches the ceiling resets
// the bank and every later payout goes whole into the new bank.
TEST_F(CasinoBankTest, BillionResetAmidASettlement) {
    CasinoPlayer& p = Human(0, M(999999000));
    p.GetCasinoSettings().SetCreditLevel(5);
    const Money payouts[] = {M(600), M(600), M(250), M(1000, 50)};
    std::vector<Money> applied;
    for (Money m : payouts) applied.push_back(p.AddToBank(m));
    EXPECT_EQ(applied, (std::vector<Money>{M(600), M(400), M(250), M(1000, 50)}));
    EXPECT_EQ(p.GetBank(), M(1001250, 50));
    EXPECT_EQ(seam.resets.size(), 1u);
}

// A profile saved at level 6 (the reset never ran) is reset at its next
// bank change.
TEST_F(CasinoBankTest, ProfileLoadedAtLevelSixIsResetAtItsNextBankChange) {
    CasinoPlayer& p = Human(0, M(1000000000));
    p.GetCasinoSettings().SetCreditLevel(6);
    EXPECT_FALSE(p.IsOverCreditLimit());
    EXPECT_FALSE(p.AwardNextCreditCard());
    p.AddToBank(M(-5));
    EXPECT_EQ(p.GetBank(), M(1000000));
    EXPECT_EQ(p.GetCreditLevel(), 4);
    EXPECT_EQ(seam.resets.size(), 1u);
}

TEST_F(CasinoBankTest, AtTheCeilingDebitsApplyAndCreditsDoNot) {
    CasinoPlayer& ai = Seat(1, PLAYER_AI, "Vic", M(1000000000));
    EXPECT_EQ(ai.AddToBank(M(25)), M(0));
    EXPECT_EQ(ai.GetBank(), M(1000000000));
    EXPECT_EQ(ai.AddToBank(M(-10, -50)), M(-10, -50));
    EXPECT_EQ(ai.GetBank(), M(999999989, 50));
    EXPECT_EQ(ai.AddToBank(M(20)), M(10, 50));
    ai.SetBank(M(2000000000));
    EXPECT_EQ(ai.GetBank(), M(1000000000));
    EXPECT_EQ(seam.specialNets.back(), M(10, 50));
}

TEST_F(CasinoBankTest, StartingOverIsAskedFirst) {
    CasinoPlayer& p = Human(0, M(3));
    p.GetCasinoSettings().SetLoanOut(true);
    seam.messageAnswer = kMessageNo;
    EXPECT_FALSE(p.ResetBank(false, 5000));
    EXPECT_EQ(p.GetBank(), M(3));
    EXPECT_TRUE(seam.resets.empty());
    seam.messageAnswer = kMessageYes;
    EXPECT_TRUE(p.ResetBank(false, 5000));
    EXPECT_EQ(p.GetBank(), M(5000));
    EXPECT_EQ(p.GetCreditLevel(), 0);
    EXPECT_FALSE(p.GetCasinoSettings().IsLoanOut());
    EXPECT_EQ(seam.resets, std::vector<int>{0});
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[1].text, "SID_CASINO_RESETPLAYER_MESSAGE");
    EXPECT_EQ(seam.messages[1].flags, kMessageFlagsYesNo);
}

// A person in seats 0 and 2 of a table has one bank: seat 0's.
TEST_F(CasinoBankTest, TwoSeatsOfOnePersonShareABank) {
    CasinoPlayer& first = Human(0, M(500));
    Seat(1, PLAYER_AI, "Kim", M(70));  // a computer player's name does not count
    CasinoPlayer& second = Human(2, M(9), "Kim");
    seam.inGameRoom = true;
    EXPECT_EQ(NumberOfSeatsPlayerIsIn(0), 2);
    EXPECT_EQ(NumberOfSeatsPlayerIsIn(2), 2);
    EXPECT_EQ(NumberOfSeatsPlayerIsIn(5), 0);
    EXPECT_EQ(&second.BankOwner(), &first);
    EXPECT_EQ(second.GetBank(), M(500));
    second.AddToBank(M(-100));
    EXPECT_EQ(first.GetBank(), M(400));
    EXPECT_EQ(BankInFile("user0.log"), M(400));
    seam.inGameRoom = false;
    EXPECT_EQ(second.GetBank(), M(9));
}

// The file says a table tournament runs, and what it set aside, from the
// write that cuts the bank to the buy-in until the one that gives the money
// back; a player with less than the buy-in plays with his bank and still
// has the tournament recorded.
TEST_F(CasinoBankTest, TournamentSetAside) {
    seam.enteringTournament = true;
    seam.tournamentBuyIn = 1000;
    seam.currentRoom = 2;
    auto recorded = [](const char* file) {
        CasinoPlayer stored;
        EXPECT_TRUE(stored.LoadSettingsFromFile(file, PlayerLoadMode::InMemoryOnly));
        return stored.GetTableTournament();
    };
    CasinoPlayer& p = Human(0, M(5000, 25));
    p.StoreExtraMoneyInTournamentBank();
    EXPECT_EQ(p.GetBank(), M(1000));
    EXPECT_EQ(p.tournamentSetAside, M(4000, 25));
    EXPECT_EQ(p.GetSwissBankAccount(), M(5000, 25));
    EXPECT_EQ(BankInFile("user0.log"), M(1000));
    EXPECT_TRUE(recorded("user0.log").present);
    EXPECT_EQ(recorded("user0.log").SetAsideCents(), 400025);
    EXPECT_EQ(recorded("user0.log").room, 2);
    CasinoPlayer& poor = Human(1, M(999, 99), "Lee");
    poor.StoreExtraMoneyInTournamentBank();
    EXPECT_EQ(poor.GetBank(), M(999, 99));
    EXPECT_EQ(poor.tournamentSetAside, M(0));
    EXPECT_TRUE(recorded("user1.log").present);
    EXPECT_EQ(recorded("user1.log").SetAsideCents(), 0);

    seam.enteringTournament = false;
    p.AddToBank(M(700));
    p.ReturnExtraMoneyFromTournamentBank();
    EXPECT_EQ(p.GetBank(), M(5700, 25));
    EXPECT_EQ(p.GetSwissBankAccount(), M(0));
    EXPECT_EQ(p.tournamentSetAside, M(0));
    EXPECT_FALSE(recorded("user0.log").present);
    EXPECT_EQ(BankInFile("user0.log"), M(5700, 25));
    poor.ReturnExtraMoneyFromTournamentBank();
    EXPECT_EQ(poor.GetBank(), M(999, 99));
    EXPECT_FALSE(recorded("user1.log").present);
}

// Money set aside for a tournament is the player's own: what a bank at its
// ceiling cannot take back is held for him, written with the emptied
// set-aside account.
TEST_F(CasinoBankTest, SetAsideMoneyAFullBankCannotTakeIsHeld) {
    seam.enteringTournament = true;
    seam.tournamentBuyIn = 1000;
    CasinoPlayer& p = Human(0, M(5000));
    p.StoreExtraMoneyInTournamentBank();
    seam.enteringTournament = false;
    seam.inTournament = true;
    p.SetBank(M(999999000));  // the tournament's winnings
    p.ReturnExtraMoneyFromTournamentBank();
    seam.inTournament = false;
    EXPECT_EQ(p.GetBank(), M(1000000000));
    EXPECT_EQ(p.GetHeldCents(), 300000);
    CasinoPlayer stored;
    ASSERT_TRUE(stored.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_EQ(stored.GetTableStake().Cents(), 300000);
    EXPECT_EQ(stored.GetSwissBankAccount(), M(0));
    EXPECT_EQ(BankInFile("user0.log"), M(1000000000));
    ResetProfileNoticesForTests();
}

TEST_F(CasinoBankTest, ShowChipsSplitsTheStack) {
    CasinoPlayer& p = Human(0, M(0));
    p.ShowChips(M(1234567, 89), false);
    std::vector<int> denominations;
    for (const ChipPlacement& c : seam.betChips[0]) denominations.push_back(ChipDenomination(c.denomination));
    EXPECT_EQ(denominations, (std::vector<int>{1000000, 100000, 100000, 25000, 5000, 1000, 1000, 1000, 1000, 500, 50,
                                                10, 5, 1, 1}));
    const std::vector<ChipPlacement>& chips = seam.betChips[0];
    EXPECT_EQ(chips[0].cel, 32);
    EXPECT_EQ(chips[14].cel, 0);
    EXPECT_GE(chips[5].cel, 46 - 3 * 9);
    EXPECT_LE(chips[5].cel, 46 - 3 * 9 + 2);
    EXPECT_EQ(chips[3].dy, 81 - 6);
    EXPECT_EQ(chips[3].priority, 204);
    p.ShowChips(M(999999999), false);
    EXPECT_EQ(seam.betChips[0].size(), 30u);
    p.ShowChips(M(0, 50), false);
    EXPECT_EQ(seam.betChips.count(0), 0u);
    p.ShowChips(M(5), true);
    EXPECT_EQ(seam.betChips.count(0), 0u);
}

TEST_F(CasinoBankTest, NetsStreaksAndPersonalities) {
    HallOfFame hof;
    hof.CreateHOF();
    hallOfFame = &hof;
    TestCasinoPlayer& ai = Seat(1, PLAYER_AI, "Vic", M(100));
    ai.SetCharacterNumber(static_cast<CIDEnum>(22));
    EXPECT_EQ(ai.GetCharMultiplier(), 8);
    seam.inTournament = true;
    EXPECT_EQ(ai.GetCharMultiplier(), 8);  // in the pack
    seam.ahead[1] = true;
    EXPECT_EQ(ai.GetCharMultiplier(), 4);
    seam.ahead[1] = false;
    seam.behind[1] = true;
    EXPECT_EQ(ai.GetCharMultiplier(), 8);
    EXPECT_FLOAT_EQ(ai.GetLastResortMultiplier(), 1.5f);

    for (int i = 0; i < 13; ++i) ai.IncStreak();
    EXPECT_EQ(hof.GetRecord(3)->count, 13);
    seam.inTournament = false;
    ai.AddToNet(M(11));
    ai.AddToNet(M(-1, -50));
    EXPECT_EQ(ai.net, M(9, 50));
    EXPECT_TRUE(ai.JustWonMoney());
    ai.SetLastNet(M(0, -1));
    EXPECT_TRUE(ai.JustLostMoney());
    EXPECT_FALSE(ai.JustWonMoney());
    EXPECT_EQ(hof.GetRecord(1)->amount, M(11));
    EXPECT_STREQ(hof.GetRecord(1)->name, "Vic");
}

// A tournament's chips are not money: neither the chips won (a session),
// nor a stack of them (the biggest bank) nor their rise from a low (a
// comeback) makes a money record, entering the tournament or playing it;
// outside one the same amounts do.
TEST_F(CasinoBankTest, TournamentChipsMakeNoMoneyRecord) {
    HallOfFame hof;
    hof.CreateHOF();
    hallOfFame = &hof;
    const Money kahuna = hof.GetRecord(0)->amount, session = hof.GetRecord(1)->amount,
                comeback = hof.GetRecord(2)->amount;
    for (const bool entering : {true, false}) {
        seam.enteringTournament = entering;
        seam.inTournament = !entering;
        CasinoPlayer& p = Human(0, M(1000));
        p.startBank = M(1000);
        p.lowestBank = M(1000);
        p.AddToBank(M(-990));
        p.AddToBank(M(900000));
        p.AddToNet(M(50000));
        EXPECT_EQ(hof.GetRecord(0)->amount, kahuna);
        EXPECT_EQ(hof.GetRecord(1)->amount, session);
        EXPECT_EQ(hof.GetRecord(2)->amount, comeback);
    }
    seam.enteringTournament = false;
    seam.inTournament = false;
    CasinoPlayer& p = Human(0, M(1000));
    p.startBank = M(1000);
    p.lowestBank = M(1000);
    p.AddToBank(M(-990));
    p.AddToBank(M(900000));
    p.AddToNet(M(50000));
    EXPECT_EQ(hof.GetRecord(0)->amount, M(900010));
    EXPECT_EQ(hof.GetRecord(1)->amount, M(50000));
    EXPECT_EQ(hof.GetRecord(2)->amount, M(900000));
}

}  // namespace
