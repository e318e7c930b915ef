// Four Card Poker from an empty user folder: a first run's sign-in, the
// "$5" table from the lobby, a $25 chip on the human's ante and one on Aces
// Up, Done, the deal, three antes on the play circle, C to play, the king
// thrown away in the discard panel, and the settled table. The deck is
// stacked from the ini: the human's aces and sevens beat the dealer's
// queens and sixes and win the Aces Up at 2 to 1; Ambrose's nine high folds.
// An ace marked first gives its mark up to the king.

#include "casino_walk.h"

namespace {

constexpr int kLobbyFourCardPoker = 6;
// Hands in dealing order: seat 2, the human's seat 0, seats 1 and 3, the
// dealer's first five (the sixth, face up, comes from the shuffle).
constexpr const char* kFourCardPokerDealIni =
    "FourCardPokerHand0=9S 9H 4C 7D 2H\nFourCardPokerHand1=AH AD 7S 7C KH\n"
    "FourCardPokerHand2=8C 5D 2S JH 3D\nFourCardPokerHand3=AS KD 3C 3H JC\n"
    "FourCardPokerHand4=QS QD 6C 6S TH\n";

// Up to the discard panel with the king marked (`moved`: the ace marked
// first, the mark then moved to the king by its key); `rest` follows.
std::string FourCardPokerWalk(const std::string& rest, bool moved = false) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT table = LobbyGameButtonCentre(kLobbyFourCardPoker);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT rackChip25 = RackChipCentre(3);
    const sPOINT humansAnte{393, 308};
    const sPOINT humansAcesUp{379, 263};
    const sPOINT humansPlay{399, 353};
    const sPOINT bettingDone{320, 423};
    std::string s = FirstRunSignInScript() + "at 20 move 630 470\n" + "# the $5 Four Card Poker table\n" +
                    "at 60 click " + at(table) + "\n" + "at 70 click " + at(fiveDollars) + "\n" +
                    "# $25 on the ante and on Aces Up\n" + "at 400 click " + at(rackChip25) + "\n" + "at 410 move " +
                    at(humansAnte) + "\n" + "at 420 click " + at(humansAnte) + "\n" + "at 425 move " +
                    at(humansAcesUp) + "\n" + "at 430 click " + at(humansAcesUp) + "\n" + "at 435 move 630 300\n" +
                    "# betting done; the deal; three antes on the play circle, then play\n" + "at 480 click " +
                    at(bettingDone) + "\n" + "at 490 move 630 300\n" + "at 2000 move " + at(humansPlay) + "\n";
    // Apart enough not to make a double click.
    for (int tick : {2005, 2045, 2085}) s += "at " + std::to_string(tick) + " click " + at(humansPlay) + "\n";
    s += "at 2095 move 630 300\n" + std::string("at 2130 key c\n");
    if (moved) s += "# the first ace marked, then\nat 2375 key 1\n";
    return s + "# the king goes\n" + "at 2380 key 5\n" + "at 2390 move 630 300\n" + rest;
}

class FourCardPokerWalkTest : public ::testing::Test {
protected:
    std::string Walk(const char* name, const std::function<std::string(const std::string&)>& rest,
                     bool moved = false) {
        return walk_.Run(name,
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kFourCardPokerDealIni}},
                         [&](const std::string& shot) { return FourCardPokerWalk(rest(shot), moved); });
    }
    static std::string DiscardShot(const std::string& shot) {
        return "at 2430 shot \"" + shot + "\"\n" + "at 2440 quit\n";
    }
    static std::string SettledShot(const std::string& shot) {
        return "at 2480 key Enter\n" + std::string("at 3780 shot \"") + shot + "\"\n" + "at 3790 quit\n";
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(FourCardPokerWalkTest, TheDiscardPanelWithTheKingMarked) {
    EXPECT_EQ(CompareWithGoldenTga(Walk("discard.tga", DiscardShot), "fourcardpoker_discard"), "");
}

TEST_F(FourCardPokerWalkTest, TheSettledTableWithTheAcesUpPaid) {
    EXPECT_EQ(CompareWithGoldenTga(Walk("settled.tga", SettledShot), "fourcardpoker_settled"), "");
}

// A card marked first gives the mark up to the card chosen next: the panel
// and the settled table are those of the king marked alone.
TEST_F(FourCardPokerWalkTest, AnotherCardTakesTheMarkOver) {
    EXPECT_EQ(CompareWithGoldenTga(Walk("moved.tga", DiscardShot, true), "fourcardpoker_discard"), "");
    EXPECT_EQ(CompareWithGoldenTga(Walk("moved_settled.tga", SettledShot, true), "fourcardpoker_settled"), "");
}
