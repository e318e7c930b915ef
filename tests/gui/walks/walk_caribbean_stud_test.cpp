// Caribbean Stud from an empty user folder: a first run's sign-in, the "$5"
// table from the lobby, a $25 chip on the human's ante and a coin in the
// jackpot slot, Done, the deal (a click on the table hurries the dealer's
// hands), C to call, and the settled table. The deck is stacked from the
// ini, a card a round: the human's flush wins the call 5 to 1 and the
// coin's $50 against the dealer's qualifying ace-king, Bernadette's pair of
// nines calls and wins, Zelda and Desmond fold.
// A right click on the slot takes the coin back; No to leaving mid-round
// keeps the table with the Games title unlit.

#include "casino_walk.h"

namespace {

constexpr int kLobbyCaribbeanStud = 3;
// Hands in dealing order: seat 2, the human's seat 0, seats 1 and 3, the
// dealer, whose last card lies face up.
constexpr const char* kCaribbeanStudDealIni =
    "CarStudHand0=9S 9D 4C 5D 7S\nCarStudHand1=2H 6H 9H JH KH\nCarStudHand2=QC 8D 6C 3S 2D\n"
    "CarStudHand3=AC KD 7D 5C 3H\nCarStudHand4=AS KS 8C 4D 10D\n";

std::string CsAt(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
constexpr sPOINT kHumansSlot{367, 274};

// The $5 table from a first run, $25 on the ante and a coin in the slot
// (ticks up to 440); `doneAndDeal`: then Done and the deal.
std::string ToTheCoinInTheSlot(bool doneAndDeal) {
    const sPOINT table = LobbyGameButtonCentre(kLobbyCaribbeanStud);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT humansAnte{373, 306};
    const sPOINT bettingDone{320, 423};
    std::string s = FirstRunSignInScript() + "at 20 move 630 470\n" + "# the $5 Caribbean Stud table\n" +
                    "at 60 click " + CsAt(table) + "\n" + "at 70 click " + CsAt(fiveDollars) + "\n" +
                    "# $25 on the ante, a coin in the slot\n" + "at 400 click " + CsAt(RackChipCentre(3)) + "\n" +
                    "at 410 move " + CsAt(humansAnte) + "\n" + "at 420 click " + CsAt(humansAnte) + "\n" +
                    "at 430 move " + CsAt(kHumansSlot) + "\n" + "at 440 click " + CsAt(kHumansSlot) + "\n";
    if (!doneAndDeal) return s;
    return s + "at 450 move 630 300\n" + "# betting done; the deal\n" + "at 480 click " + CsAt(bettingDone) + "\n" +
           "at 490 move 630 300\n";
}

// The deal hurried by a click, then C calls the flush.
std::string CaribbeanStudWalk(const std::string& shot) {
    return ToTheCoinInTheSlot(true) + "at 700 click 630 200\n" + "at 710 move 630 300\n" + "at 1100 key c\n" +
           "at 1600 shot \"" + shot + "\"\n" + "at 1610 quit\n";
}

// A right click on the slot takes the coin back; the run ends while the
// ante still waits for Done.
std::string CoinTakenBackWalk(const std::string& shot) {
    return ToTheCoinInTheSlot(false) + "# the coin back\n" + "at 460 rclick " + CsAt(kHumansSlot) + "\n" +
           "at 470 move 630 300\n" + "at 500 shot \"" + shot + "\"\n" + "at 510 quit\n";
}

// After the deal, Games > Casino Lobby asks whether to leave the round, and
// N answers No: the table stays, and the Games title no longer shows its
// menu open.
std::string LeaveDeclinedWalk(const std::string& shot) {
    const sPOINT gamesMenu{50, 466}, casinoLobbyItem{80, 44};
    return ToTheCoinInTheSlot(true) + "# Games > Casino Lobby, answered No\n" + "at 1000 click " + CsAt(gamesMenu) +
           "\n" + "at 1010 click " + CsAt(casinoLobbyItem) + "\n" + "at 1030 key n\n" + "at 1040 shot \"" + shot +
           "\"\n" + "at 1050 quit\n";
}

class CaribbeanStudWalkTest : public ::testing::Test {
protected:
    std::string Walk() {
        return walk_.Run("caribbeanstud.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kCaribbeanStudDealIni}},
                         CaribbeanStudWalk);
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(CaribbeanStudWalkTest, FromAFirstRunToASettledFlushWithItsCoin) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "caribbeanstud_settled"), "");
}

// A right click on the slot gives the coin's dollar back, as the guide says:
// the slot shows empty and the plaque $4,975, the ante alone on the table.
TEST_F(CaribbeanStudWalkTest, ARightClickOnTheSlotTakesTheCoinBack) {
    const std::string shot = walk_.Run("caribbeanstud_coin_back.tga",
                                       {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}}, CoinTakenBackWalk);
    EXPECT_EQ(CompareWithGoldenTga(shot, "caribbeanstud_coin_taken_back"), "");
}

// No to the leave question keeps the round (the plaque still $4,974, the
// ante and coin out) and leaves the menu bar's Games title unlit.
TEST_F(CaribbeanStudWalkTest, NoToTheLeaveQuestionKeepsTheRoundAndUnlitsTheGamesTitle) {
    const std::string shot = walk_.Run("caribbeanstud_stay.tga",
                                       {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}}, LeaveDeclinedWalk);
    EXPECT_EQ(CompareWithGoldenTga(shot, "caribbeanstud_leave_declined"), "");
}
