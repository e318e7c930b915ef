// What the log says as the casino closes without asking (SIGTERM) while a
// machine's spin is under way: the spin is played out and its winnings
// paid, and the line says so, and that the money was at the machine, not
// on a table.

#include "program_child.h"

namespace {

std::string CloseLogAt(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

int CloseLogCount(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(CloseLogWalk, ASpinPlayedOutAsTheCasinoClosesIsLoggedAsWinningsAtTheMachine) {
    ProgramFolders folders;
    // Bug Out at $1, its reels set to three 7s.
    WriteTestFile(folders.dir.Path("user/Casino.ini"),
                  "[Settings]\nFullScreen=0\nSlotReel0=0\nSlotReel1=16\nSlotReel2=12\n");
    ChildProgram program{folders};
    const std::string script = FirstRunSignInScript() + "at 20 move 630 470\nat 60 click " +
                               CloseLogAt(LobbyGameButtonCentre(kLobbySlotMachines)) +
                               "\nat 115 click 320 197\nat 175 click 350 104\nat 200 click 300 195\n"
                               "at 260 move 630 470\nat 300 key b\nat 310 key s\nat 360 signal TERM\n";
    ASSERT_EQ(program.RunToItsEnd(script), 0) << program.Output();
    const std::string out = program.Output();
    EXPECT_EQ(CloseLogCount(out, "won in the round played out"), 1) << out;
    EXPECT_NE(out.find("Lucky 7 had at the machine"), std::string::npos) << out;
    EXPECT_EQ(out.find("on a table"), std::string::npos) << out;
    EXPECT_EQ(out.find("went back to the bank as the casino closed"), std::string::npos) << out;
}
