// The money, loan, tournament and hall-of-fame figures the players' guide
// and the help page print are the casino's.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "CasinoTestSupport.h"
#include "casino/dialogs/TournamentDialogs.h"
#include "casino/money/CreditLevels.h"
#include "casino/money/HallOfFameFile.h"
#include "casino/shell/CasinoTableGameEntry.h"
#include "support/guide_text.h"

namespace {

using guide_text::Capture;

// "$5,000", "$1,000,000,000.00" as a number of dollars.
double Dollars(const std::string& printed) { return printed.empty() ? -1 : guide_text::Number(printed.substr(1)); }

// The index is the number each word spells, zero to ten, so a HOF_NUM_RECORDS above ten would read
// past the end.
const char* const kCounts[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

// The step through unsigned char is needed because tolower is undefined for a negative char.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class CasinoGuide : public CasinoFixture {};

TEST_F(CasinoGuide, MoneyAndLoansAreAsPrinted) {
    const std::string money = guide_text::GuideSection(guide_text::PlayersGuide(), "Money");
    const std::string help = guide_text::HelpPart(guide_text::HelpPage(), "money");
    ASSERT_FALSE(money.empty());
    ASSERT_FALSE(help.empty());
    // An empty capture comes out of Dollars as -1, so it cannot pass for a printed amount of zero.
    EXPECT_EQ(Dollars(Capture(money, R"(Each profile has a bank, (\$[\d,]+) at the start)")), kStartingBankDollars);
    EXPECT_EQ(Dollars(Capture(money, R"(starting over with (\$[\d,]+))")), kStartingBankDollars);
    EXPECT_EQ(Dollars(Capture(help, R"(Every new player starts with (\$[\d,]+))")), kStartingBankDollars);
    EXPECT_EQ(Dollars(Capture(help, R"(start over with (\$[\d,]+))")), kStartingBankDollars);
    EXPECT_EQ(Dollars(Capture(money, R"(lend (\$[\d,]+) on the first card and more on the better ones)")),
              LoanAmountForLevel(0));
    // The guide promises only that better cards lend more, so the order of the seven levels is
    // checked and not their amounts.
    for (int level = 1; level <= 6; ++level) EXPECT_GT(LoanAmountForLevel(level), LoanAmountForLevel(level - 1));
    EXPECT_EQ(Dollars(Capture(money, R"(Reaching a billion dollars starts the player over at (\$[\d,]+))")),
              kBillionResetDollars);
    EXPECT_EQ(kBankCeilingDollars, 1000000000);  // "a billion"
    // The pattern must end on a digit, and the printed dollars are scaled to cents:
    // $1,000,000,000.00 becomes 100000000000.
    EXPECT_EQ(Dollars(Capture(money, R"(at its (\$[\d,.]+\d) ceiling)")) * 100, kBankCeilingCents);

    // A loan is offered below the printed bank and chips on the table, and
    // while none is open.
    const double below = Dollars(Capture(
        money, R"(offered while bank and chips on the table come to less than (\$[\d,]+) and no loan is open)"));
    // The printed limit sets the banks below, so an empty capture's -1 has to stop the test here.
    ASSERT_GT(below, 0);
    // "Less than" is strict: one dollar under the limit may borrow, the limit itself may not.
    CasinoPlayer& kim = Human(0, M(static_cast<int>(below) - 1));
    EXPECT_TRUE(kim.CanTakeOutALoan());
    kim.SetBank(M(static_cast<int>(below)));
    EXPECT_FALSE(kim.CanTakeOutALoan());
    // With the bank 50 dollars under the limit, 50 on the table brings the sum exactly to it and
    // the loan is refused; 49 leaves it one dollar short and the loan is offered.
    kim.SetBank(M(static_cast<int>(below) - 50));
    seam.inGameRoom = true;
    seam.tableMoney[0] = M(50);
    EXPECT_FALSE(kim.CanTakeOutALoan());
    seam.tableMoney[0] = M(49);
    EXPECT_TRUE(kim.CanTakeOutALoan());
    // Bank and table money still allow a loan from the check above, so only the open loan can
    // cause this refusal.
    kim.GetCasinoSettings().SetLoanOut(true);
    EXPECT_FALSE(kim.CanTakeOutALoan());
}

TEST(CasinoGuideTables, TournamentsAndRecordsAreAsPrinted) {
    const std::string guide = guide_text::PlayersGuide(), help = guide_text::HelpPage();
    const std::string tournaments = guide_text::GuideSection(guide, "Tournaments at the table games");
    const std::string inHelp = guide_text::HelpPart(help, "tournaments");
    // This pattern and the next read the two ends of one printed range, which must be the first
    // and fifth buy-ins.
    EXPECT_EQ(Dollars(Capture(tournaments, R"(the buy-ins your bank allows \((\$[\d,]+) at least)")), giTournBuyIns[0]);
    EXPECT_EQ(Dollars(Capture(tournaments, R"(at least, up to (\$[\d,]+)\))")), giTournBuyIns[4]);
    EXPECT_EQ(Dollars(Capture(inHelp, R"(set the buy-in your bank allows, from (\$[\d,]+) up)")), giTournBuyIns[0]);
    EXPECT_EQ(Capture(tournaments, R"(counts the hands \((\d+) at every open table game\))"),
              std::to_string(CasinoTableGameEntry::kTournamentGames));
    EXPECT_EQ(Capture(inHelp, R"(counts the hands \((\d+) of them\))"),
              std::to_string(CasinoTableGameEntry::kTournamentGames));

    // The guide's word may carry a capital, so it is lowered before the lookup; the help page's
    // word is compared as printed.
    EXPECT_EQ(Lower(Capture(guide_text::GuideSection(guide, "Hall of fame"), R"((\w+) casino-wide records)")),
              kCounts[HOF_NUM_RECORDS]);
    EXPECT_EQ(Capture(guide_text::HelpPart(help, "records"), R"(keeps (\w+) records of the whole casino)"),
              kCounts[HOF_NUM_RECORDS]);
}

}  // namespace
