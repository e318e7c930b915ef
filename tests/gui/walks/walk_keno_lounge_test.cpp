// The keno lounge's drawing: a first run's sign-in, the "$5" Three Card
// Poker table, an eight-number ticket bought from Games > Keno > Keno
// Tickets..., the window closed, then Games > Keno > Keno Lounge, where the
// next game's balls come out; the picture is taken once the seventh ball is
// in the rack, with the hand's ticket circling the numbers drawn so far.

#include "casino_walk.h"

namespace {

constexpr int kLoungeWalkTable = 15;
// The ticket window is centred by its 566 x 408 body.
constexpr int kLoungeTicketX = (640 - 566) / 2, kLoungeTicketY = (480 - 408) / 2;
constexpr int kLoungeTicketColumnX[10] = {3, 29, 55, 81, 107, 132, 158, 182, 208, 234};
// The first draw falls due two minutes of ticks into the run; the seeded
// draw's seventh ball is racked by then.
constexpr int kLoungeSeventhBallTick = 8550;

std::string KenoLoungeWalk(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto in = [](int x, int y) { return sPOINT{kLoungeTicketX + x, kLoungeTicketY + y}; };
    const sPOINT table = LobbyGameButtonCentre(kLoungeWalkTable);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT gamesMenu{50, 466}, kenoItem{100, 233}, loungeItem{260, 233}, ticketsItem{260, 254};
    std::string script = FirstRunSignInScript() + "at 20 move 630 470\n" + "at 60 click " + at(table) + "\n" +
                         "at 70 click " + at(fiveDollars) + "\n" + "at 300 move 630 300\n" +
                         "# Games > Keno > Keno Tickets...\n" + "at 380 click " + at(gamesMenu) + "\n" +
                         "at 390 click " + at(kenoItem) + "\n" + "at 400 click " + at(ticketsItem) + "\n" +
                         "# numbers 1 to 8\n";
    for (int n = 0; n < 8; ++n)
        script += "at " + std::to_string(410 + 2 * n) + " click " +
                  at(in(kLoungeTicketColumnX[n] + 13, 103 + 13)) + "\n";
    const sPOINT betUp = in(243 + 7, 39 + 7), gamesBox = in(68 + 20, 76 + 13), submit = in(362 + 40, 371 + 12),
                 close = in(462 + 40, 371 + 12);
    script += "# $5 a game, 10 games, submit, close\n" + std::string("at 430 click ") + at(betUp) + "\n" +
              "at 440 click " + at(gamesBox) + "\n" + "at 442 key End\n" + "at 444 key Backspace\n" +
              "at 446 text \"10\"\n" + "at 450 click " + at(submit) + "\n" + "at 460 click " + at(close) + "\n" +
              "# Games > Keno > Keno Lounge\n" + "at 480 click " + at(gamesMenu) + "\n" + "at 490 click " +
              at(kenoItem) + "\n" + "at 500 click " + at(loungeItem) + "\n" + "at 520 move 630 120\n";
    return script + "at " + std::to_string(kLoungeSeventhBallTick) + " shot \"" + shot + "\"\n" + "at " +
           std::to_string(kLoungeSeventhBallTick + 10) + " quit\n";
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
