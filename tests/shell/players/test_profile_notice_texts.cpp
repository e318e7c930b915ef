// Every notice about the players' files reads as words, whenever it was
// raised: a user folder found read-only is said before the string tables
// are loaded, and its text must still be found when the box shows.

#include <gtest/gtest.h>

#include <string>

#include "shell/Money.h"
#include "shell/TextFormat.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/shell_harness.h"
#include "support/log_capture.h"

namespace {

// Raises every notice the shell can tell the player, each with names of
// its own (`tag`), so none is taken for one already told.
void RaiseEveryNotice(const std::string& tag) {
    const std::string file = "user" + tag + ".log", name = "Player " + tag;
    ReportProfileSaveFailed("/folder/" + tag, "Permission denied");
    ReportProfileUnreadable(file);
    ReportProfileKeptAside(file, file + ".bad");
    ReportFileUnreadable("hof" + tag + ".dat");
    ReportFileKeptAside("hof" + tag + ".dat", "hof" + tag + ".dat.bad.2");
    ReportFileReplaced(tag + ".pok", tag + ".bak", tag + ".pok.bad");
    ReportFaceUnreadable("faces/000000" + tag + ".fac", name);
    ReportStakeReturned(name, MakeMoney(25, 0));
    ReportStakeReturned(name, MakeMoney(30, 0), true);
    ReportStakeReturned(name, MakeMoney(35, 0), false, StakePlace::Machine);
    ReportMoneyHeld(name, MakeMoney(40, 0));
    ReportMoneyNotHeld(name, MakeMoney(50, 0), MakeMoney(1000000000, 0));
    ReportMoneyOutOfRange(file, name, "bank", Money{100, -1}, MakeMoney(100, 0));
    ReportBankStartedAfresh(file, name, MakeMoney(5000, 0));
}

}  // namespace

TEST(ProfileNoticeTexts, EveryNoticeReadsAsTextEvenWhenRaisedBeforeTheTexts) {
    ResetProfileNoticesForTests();
    HarnessOptions options;
    options.start = false;
    ShellHarness h(options);
    RaiseEveryNotice("1");  // no string table is loaded yet
    h.Start();
    RaiseEveryNotice("2");
    const std::vector<std::string> texts = PendingProfileNotices();
    // The save failure is told once a run; every other notice twice.
    EXPECT_EQ(texts.size(), 27u);
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("SID_"), std::string::npos) << text;
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
    }
    EXPECT_NE(texts[0].find("/folder/1"), std::string::npos) << texts[0];
    ResetProfileNoticesForTests();
}

// What the log says of money as the casino closes without asking: where it
// lay (at a machine, not on a table), and whether a round played out paid
// winnings or only gave a stake back. The next start's notice names the
// machine too.
TEST(ProfileNoticeTexts, TheCloseSaysWhereTheMoneyLayAndWhatWasWon) {
    ResetProfileNoticesForTests();
    HarnessOptions options;
    ShellHarness h(options);
    LogCapture log;
    ReportStakeGivenBackAtQuit("Kim", MakeMoney(3, 0), false, StakePlace::Machine);
    ReportStakeGivenBackAtQuit("Kim", MakeMoney(25, 0), true);
    ReportWinningsPaidAtQuit("Kim", MakeMoney(100, 0), MakeMoney(595, 0), false, StakePlace::Machine);
    ReportWinningsPaidAtQuit("Kim", MakeMoney(10, 0), MakeMoney(50, 0), true, StakePlace::Table);
    ReportStakeReturned("Kim", MakeMoney(7, 0), false, StakePlace::Machine);
    const std::vector<std::string> want = {
        "$3.00 that Kim had at the machine went back to the bank as the casino closed\n",
        "$25.00 that Kim had on a table went back to the bank as the casino closed (held until the bank has room)\n",
        "$595.00 was paid into Kim's bank as the casino closed: the $100.00 Kim had at the machine and $495.00 won in "
        "the round played out\n",
        "$50.00 was paid into Kim's bank as the casino closed: the $10.00 Kim had on a table and $40.00 won in the "
        "round played out (held until the bank has room)\n",
        "$7.00 that Kim had at the machine when the casino last stopped went back to the bank\n",
    };
    EXPECT_EQ(log.lines, want);
    const std::vector<std::string> texts = PendingProfileNotices();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], FormatString("SID_SHELL_STAKE_RETURNED_MACHINE_FORMAT", "$7.00", "Kim"));
    ResetProfileNoticesForTests();
}
