// Every notice about the players' files reads as words, whenever it was
// raised: a user folder found read-only is said before the string tables
// are loaded, and its text must still be found when the box shows.

#include <gtest/gtest.h>

#include <string>

#include "shell/Money.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/shell_harness.h"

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
    EXPECT_EQ(texts.size(), 25u);
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("SID_"), std::string::npos) << text;
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
    }
    EXPECT_NE(texts[0].find("/folder/1"), std::string::npos) << texts[0];
    ResetProfileNoticesForTests();
}
