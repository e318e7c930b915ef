// The keno ticket window from a table: a first run's sign-in, the "$5"
// Three Card Poker table, Games > Keno > Keno Tickets..., eight numbers
// marked, the bet raised to $5, ten games typed, Submit, and the pointer
// resting on the pay button, whose schedule covers the board; or, after the
// submit, Quick Play drawing the ticket's ten games at once, with the last
// game's numbers circled and the help line on a number marked and drawn.

#include "casino_walk.h"
#include "games/keno/rules/KenoTicket.h"

namespace {

constexpr int kLobbyKenoTable = 15;
// The window is centred by its 566 x 408 body.
constexpr int kKenoWindowX = (640 - 566) / 2, kKenoWindowY = (480 - 408) / 2;
constexpr int kKenoColumnX[10] = {3, 29, 55, 81, 107, 132, 158, 182, 208, 234};
// The fourth entry of the draw-interval list's menu, which opens below it.
constexpr int kKenoQuickPlayItemY = 285;

// `quickPlay`: after the submit, the draw-interval list's Quick Play plays
// the ticket's ten games, and the pointer rests on the board.
std::string KenoWalk(const std::string& shot, bool quickPlay = false) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto in = [](int x, int y) { return sPOINT{kKenoWindowX + x, kKenoWindowY + y}; };
    const sPOINT table = LobbyGameButtonCentre(kLobbyKenoTable);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT gamesMenu{50, 466}, kenoItem{100, 233}, ticketsItem{260, 254};
    std::string script = FirstRunSignInScript() + "at 20 move 630 470\n" + "at 60 click " + at(table) + "\n" +
                         "at 70 click " + at(fiveDollars) + "\n" + "at 300 move 630 300\n" +
                         "# Games > Keno > Keno Tickets...\n" + "at 380 click " + at(gamesMenu) + "\n" +
                         "at 390 click " + at(kenoItem) + "\n" + "at 400 click " + at(ticketsItem) + "\n" +
                         "# numbers 1 to 8\n";
    for (int n = 0; n < 8; ++n)
        script += "at " + std::to_string(410 + 2 * n) + " click " + at(in(kKenoColumnX[n] + 13, 103 + 13)) + "\n";
    const sPOINT betUp = in(243 + 7, 39 + 7), gamesBox = in(68 + 20, 76 + 13), submit = in(362 + 40, 371 + 12),
                 payButton = in(520 + 17, 40 + 17);
    script += "# $5 a game, 10 games, submit\n" + std::string("at 430 click ") + at(betUp) + "\n" + "at 440 click " +
              at(gamesBox) + "\n" + "at 442 key End\n" + "at 444 key Backspace\n" + "at 446 text \"10\"\n" +
              "at 450 click " + at(submit) + "\n";
    if (!quickPlay)
        return script + "at 460 move " + at(payButton) + "\n" + "at 480 shot \"" + shot + "\"\n" + "at 490 quit\n";
    const sPOINT intervalList = in(362 + 40, 187 + 10), quickPlayItem = in(362 + 40, kKenoQuickPlayItemY),
                 markedAndDrawn = in(kKenoColumnX[1] + 13, 103 + 13);
    return script + "# Quick Play from the draw-interval list\n" + "at 460 click " + at(intervalList) + "\n" +
           "at 470 click " + at(quickPlayItem) + "\n" + "at 500 move " + at(markedAndDrawn) + "\n" + "at 520 shot \"" +
           shot + "\"\n" + "at 530 quit\n";
}

// From the lobby's Keno list, Keno Tickets...: a new player's first ticket,
// 7, 17, 27, 37 and 47 marked (never 1), submitted at once for one game at
// $1, the pointer resting on the board.
std::string KenoFromTheLobbyWalk(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto in = [](int x, int y) { return sPOINT{kKenoWindowX + x, kKenoWindowY + y}; };
    const sPOINT keno = LobbyGameButtonCentre(kLobbyKeno);
    const sPOINT ticketsItem{keno.x - 30, keno.y + 49};
    std::string script = FirstRunSignInScript() + "at 20 move 630 470\n" + "# Keno > Keno Tickets...\n" +
                         "at 60 click " + at(keno) + "\n" + "at 70 click " + at(ticketsItem) + "\n" +
                         "# down the board's seventh column\n";
    int tick = 100;
    for (int row = 0; row < 5; ++row, tick += 4) {
        const int top = row < 4 ? 103 + 26 * row : 223;
        script += "at " + std::to_string(tick) + " click " + at(in(kKenoColumnX[6] + 13, top + 13)) + "\n";
    }
    const sPOINT submit = in(362 + 40, 371 + 12);
    return script + "at " + std::to_string(tick + 6) + " click " + at(submit) + "\n" + "at " +
           std::to_string(tick + 10) + " move " + at(in(300, 330)) + "\n" + "at " + std::to_string(tick + 20) +
           " shot \"" + shot + "\"\n" + "at " + std::to_string(tick + 22) + " quit\n";
}

class KenoTicketsWalkTest : public ::testing::Test {
protected:
    std::string Walk(bool quickPlay = false) {
        return walk_.Run("keno.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}},
                         [quickPlay](const std::string& shot) { return KenoWalk(shot, quickPlay); });
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(KenoTicketsWalkTest, FromATableAnEightNumberTicketIsSubmittedForTenGames) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "keno_tickets_submitted"), "");
}

TEST_F(KenoTicketsWalkTest, QuickPlaySettlesTheTicketAndCirclesTheLastGamesDraw) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(true), "keno_tickets_quick_play"), "");
}

// The profile after the first ticket from the lobby: a dollar less in the
// bank, and the ticket's five numbers submitted for the first game.
TEST_F(KenoTicketsWalkTest, FromTheLobbyAFirstTicketWithoutNumberOneIsSubmitted) {
    const std::string shot = walk_.Run("keno_lobby.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}},
                                       KenoFromTheLobbyWalk, {}, {"user/user0.log"});
    EXPECT_EQ(CompareWithGoldenTga(shot, "keno_tickets_from_the_lobby"), "");
    const std::string file = ReadTestFile(walk_.Kept("user/user0.log"));
    const size_t ticket = kPlayerFileCasinoBlock + 244;
    ASSERT_GE(file.size(), ticket + keno::kKenoTicketBytes);
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    auto i32 = [&](size_t at) {
        return static_cast<int32_t>(uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
                                    uint32_t{bytes[at + 2]} << 8 | uint32_t{bytes[at + 3]});
    };
    EXPECT_EQ(i32(kPlayerFileCasinoBlock), 4999) << "the bank's dollars";
    const keno::KenoTicketInfo t = keno::DecodeKenoTicket(bytes + ticket);
    EXPECT_EQ(t.NumPicks(), 5);
    EXPECT_EQ(std::vector<int>(t.picks, t.picks + 5), (std::vector<int>{7, 17, 27, 37, 47}));
    EXPECT_EQ(t.firstGame, 1);
    EXPECT_EQ(t.net, -1);
}
