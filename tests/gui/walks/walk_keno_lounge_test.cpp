// The keno lounge's drawing: a first run's sign-in, the "$5" Three Card
// Poker table, an eight-number ticket bought from Games > Keno > Keno
// Tickets..., the window closed, then Games > Keno > Keno Lounge, where the
// next game's balls come out; the picture is taken once the seventh ball is
// in the rack, with the hand's ticket circling the numbers drawn so far.
// A drawing ended mid-way (SIGTERM, a leave, a kill and the next start)
// pays the game the balls were showing.

#include <signal.h>

#include <filesystem>
#include <vector>

#include "casino_walk.h"
#include "profile_money.h"
#include "program_child.h"

namespace {

constexpr int kLoungeWalkTable = 15;
// The ticket window is centred by its 566 x 408 body.
constexpr int kLoungeTicketX = (640 - 566) / 2, kLoungeTicketY = (480 - 408) / 2;
constexpr int kLoungeTicketColumnX[10] = {3, 29, 55, 81, 107, 132, 158, 182, 208, 234};
// The first draw falls due two minutes of ticks into the run; the seeded
// draw's seventh ball is racked by then.
constexpr int kLoungeSeventhBallTick = 8550;

// The ticket of `picks` (numbers 1 to 10) for ten games at $5, bought at the
// table, then the lounge from tick 480.
std::string KenoTicketAndLounge(const std::vector<int>& picks) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto in = [](int x, int y) { return sPOINT{kLoungeTicketX + x, kLoungeTicketY + y}; };
    const sPOINT table = LobbyGameButtonCentre(kLoungeWalkTable);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT gamesMenu{50, 466}, kenoItem{100, 233}, loungeItem{260, 233}, ticketsItem{260, 254};
    std::string script = FirstRunSignInScript() + "at 20 move 630 470\n" + "at 60 click " + at(table) + "\n" +
                         "at 70 click " + at(fiveDollars) + "\n" + "at 300 move 630 300\n" +
                         "# Games > Keno > Keno Tickets...\n" + "at 380 click " + at(gamesMenu) + "\n" +
                         "at 390 click " + at(kenoItem) + "\n" + "at 400 click " + at(ticketsItem) + "\n" +
                         "# the numbers\n";
    for (size_t i = 0; i < picks.size(); ++i)
        script += "at " + std::to_string(410 + 2 * i) + " click " +
                  at(in(kLoungeTicketColumnX[picks[i] - 1] + 13, 103 + 13)) + "\n";
    const sPOINT betUp = in(243 + 7, 39 + 7), gamesBox = in(68 + 20, 76 + 13), submit = in(362 + 40, 371 + 12),
                 close = in(462 + 40, 371 + 12);
    script += "# $5 a game, 10 games, submit, close\n" + std::string("at 430 click ") + at(betUp) + "\n" +
              "at 440 click " + at(gamesBox) + "\n" + "at 442 key End\n" + "at 444 key Backspace\n" +
              "at 446 text \"10\"\n" + "at 450 click " + at(submit) + "\n" + "at 460 click " + at(close) + "\n" +
              "# Games > Keno > Keno Lounge\n" + "at 480 click " + at(gamesMenu) + "\n" + "at 490 click " +
              at(kenoItem) + "\n" + "at 500 click " + at(loungeItem) + "\n" + "at 520 move 630 120\n";
    return script;
}

std::string KenoLoungeWalk(const std::string& shot) {
    return KenoTicketAndLounge({1, 2, 3, 4, 5, 6, 7, 8}) + "at " + std::to_string(kLoungeSeventhBallTick) + " shot \"" +
           shot + "\"\n" + "at " + std::to_string(kLoungeSeventhBallTick + 10) + " quit\n";
}

class KenoLoungeWalkTest : public ::testing::Test {
protected:
    // Headless: the wait for the draw is minutes of ticks.
    std::string Walk() {
        return walk_.Run("keno_lounge.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}},
                         [](const std::string& shot) { return KenoLoungeWalk(shot); });
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(KenoLoungeWalkTest, TheSeventhBallIsRackedAndCircledOnTheTicketInHand) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "keno_lounge_seventh_ball"), "");
}

// ---- A drawing under way at the run's end --------------------------------------------------------

namespace {

constexpr int64_t kKenoStartingBankCents = 500000;
// A two-spot on 5 and 7, both drawn in the seeded first game: its $5
// catches two and pays $60; the ticket's ten games cost $50.
const std::vector<int> kKenoTwoSpot = {5, 7};

class KenoDrawingExitTest : public ::testing::Test {
protected:
    std::string UserFile(const std::string& name) const { return folders.dir.Path("user/" + name); }
    void FreshUser() {
        std::filesystem::remove_all(folders.dir.Path("user"));
        WriteTestFile(UserFile("Casino.ini"), "[Settings]\nFullScreen=0\n");
    }
    int64_t Run(const std::string& ending) {
        FreshUser();
        EXPECT_EQ(program.RunToItsEnd(KenoTicketAndLounge(kKenoTwoSpot) + ending), 0) << program.Output();
        return ReadProfileBankAndStake(UserFile("user0.log")).bankCents;
    }

    ProgramFolders folders;
    ChildProgram program{folders};
};

}  // namespace

// The game is settled into the player's file as its drawing starts: SIGTERM
// and a leave with the seventh ball racked pay it as the last ball does,
// and a kill then draws nothing again: the next start's lounge pays it.
TEST_F(KenoDrawingExitTest, ADrawingCutShortPaysTheGameItShows) {
    const int64_t watched = Run("at 12000 quit\n");
    EXPECT_EQ(watched, kKenoStartingBankCents - 5000 + 6000);
    const int t = kLoungeSeventhBallTick;
    EXPECT_EQ(Run("at " + std::to_string(t) + " signal TERM\n"), watched) << "TERM";
    EXPECT_EQ(Run("at " + std::to_string(t) + " click 52 466\nat " + std::to_string(t + 20) + " click 78 44\nat " +
                  std::to_string(t + 30) + " move 630 470\nat " + std::to_string(t + 60) + " key y\nat " +
                  std::to_string(t + 200) + " quit\n"),
              watched)
        << "left";

    // Killed with the quit question up (the drawing waits under it); the
    // next start goes to the lounge from the lobby.
    FreshUser();
    const std::string mark = folders.dir.Path("asked.tga");
    const std::string asked = KenoTicketAndLounge(kKenoTwoSpot) + "at " + std::to_string(t) + " click " +
                              std::to_string(kFileMenuButton.x) + " " + std::to_string(kFileMenuButton.y) +
                              "\nat " + std::to_string(t + 10) + " click 20 432\nat " + std::to_string(t + 15) +
                              " move 630 300\nat " + std::to_string(t + 30) + " shot \"" + mark + "\"\n";
    ASSERT_EQ(program.RunAndSignal(asked, mark, SIGKILL), SIGKILL) << program.Output();
    const sPOINT keno = LobbyGameButtonCentre(kLobbyKeno);
    ASSERT_EQ(program.RunToItsEnd("at 10 click 320 240\nat 18 click " + std::to_string(kSignInOk.x) + " " +
                                  std::to_string(kSignInOk.y) + "\nat 60 click " + std::to_string(keno.x) + " " +
                                  std::to_string(keno.y) + "\nat 70 click 292 420\nat 80 move 630 120\n" +
                                  "at 210 key Enter\nat 400 quit\n"),
              0)
        << program.Output();
    EXPECT_EQ(ReadProfileBankAndStake(UserFile("user0.log")).bankCents, watched) << "killed, then the lounge";
}
