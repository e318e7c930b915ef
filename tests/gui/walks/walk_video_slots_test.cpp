// The multi-line video slots from an empty user folder: a first run's
// sign-in, the lobby's slot page, Video Slots, a machine at $1 and 100
// credits from the credit dialog. Couch Potato, Jewel Box and Cherry
// Blossom bet max, spin and settle; Midnight Ninjas opens its info pages
// at the paylines; Couch Potato's and Jewel Box's stops forced onto three
// bonus symbols open the bonus board though the machine's keys and Spin are
// pressed while it is due (Couch Potato's board then has one tile turned);
// Couch Potato's stops forced onto five of a kind show a winning spin paid.

#include "casino_walk.h"

// A named namespace: its helpers share a unit with other walks.
namespace videoslotswalk {

constexpr sPOINT kVideoSlotsItem{322, 135};
// The Video Slots list: the machines top to bottom, in their menu's order.
constexpr sPOINT kCherryBlossom{340, 73};
constexpr sPOINT kCouchPotato{340, 135};
constexpr sPOINT kJewelBox{340, 166};
constexpr sPOINT kMidnightNinjas{340, 197};
// The coin list opens below the machine; "$1" is its fourth row.
constexpr int kDollarBelowMachine = 91;
constexpr int kDollarX = 290;
// The machine's buttons.
constexpr sPOINT kAddCredits{140, 418};
constexpr sPOINT kBetMax{483, 418};
constexpr sPOINT kInfo{219, 418};
constexpr sPOINT kInfoNext{425, 297};
constexpr sPOINT kSpin{582, 418};
// Couch Potato's board: row 2, column 2.
constexpr sPOINT kCouchMiddleTile{242 + 89 + 40, 53 + 87 + 39};
// Stops that show the bonus symbol on reels 1, 3 and 5 of Couch Potato.
constexpr const char* kCouchBonusIni =
    "VideoSlotReel0=16\nVideoSlotReel1=0\nVideoSlotReel2=9\nVideoSlotReel3=0\nVideoSlotReel4=3\n";

// Stops that show the bonus symbol on reels 1, 3 and 5 of Jewel Box.
constexpr const char* kJewelBonusIni =
    "VideoSlotReel0=14\nVideoSlotReel1=0\nVideoSlotReel2=14\nVideoSlotReel3=0\nVideoSlotReel4=9\n";

// Stops that line up symbol 2 across the five reels of Couch Potato.
constexpr const char* kCouchFiveOfAKindIni =
    "VideoSlotReel0=8\nVideoSlotReel1=1\nVideoSlotReel2=7\nVideoSlotReel3=4\nVideoSlotReel4=1\n";

std::string At(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Sign-in, the slot page, the machine at $1 and 100 credits bought (ticks
// to about 330), then `play` and a shot at `shotTick`.
std::string VideoSlotWalk(const std::string& shot, sPOINT machine, const std::string& play, int shotTick) {
    const sPOINT dollar{kDollarX, machine.y + kDollarBelowMachine};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the slot page, Video Slots, the machine at $1\n" +
           "at 60 click " + At(LobbyGameButtonCentre(kLobbySlotMachines)) + "\n" + "at 116 click " + At(kVideoSlotsItem) +
           "\n" + "at 200 click " + At(machine) + "\n" + "at 215 click " + At(dollar) + "\n" +
           "# 100 credits from the credit dialog\n" + "at 290 click " + At(kAddCredits) + "\n" +
           "at 300 text \"100\"\n" + "at 305 key Enter\n" + play + "at " + std::to_string(shotTick - 10) +
           " move 630 300\n" + "at " + std::to_string(shotTick) + " shot \"" + shot + "\"\n" + "at " +
           std::to_string(shotTick + 1) + " quit\n";
}

class VideoSlotsWalkTest : public ::testing::Test {
protected:
    std::string Walk(sPOINT machine, const std::string& play, int shotTick, const std::string& ini = "") {
        return walk_.Run("videoslots.tga", {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + ini}},
                         [&](const std::string& shot) { return VideoSlotWalk(shot, machine, play, shotTick); });
    }
    CasinoWalk walk_;
};

const std::string kBetMaxAndSpin = "at 330 click " + At(kBetMax) + "\n";

// Spin, Bet/Line and Bet Max by their keys, then Spin's button, from `tick`
// on: while a bonus is due they do nothing and its board still opens.
std::string KeysWhileTheBonusIsDue(int tick) {
    return "at " + std::to_string(tick) + " key s\nat " + std::to_string(tick + 5) + " key b\nat " +
           std::to_string(tick + 10) + " key m\nat " + std::to_string(tick + 15) + " click " + At(kSpin) + "\n";
}


TEST_F(VideoSlotsWalkTest, CouchPotatoBetMaxSpunAndSettled) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(kCouchPotato, kBetMaxAndSpin, 900), "videoslots_couch_settled"), "");
}

TEST_F(VideoSlotsWalkTest, JewelBoxDropsAndSettles) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(kJewelBox, kBetMaxAndSpin, 600), "videoslots_jewelry_settled"), "");
}

TEST_F(VideoSlotsWalkTest, CherryBlossomFadesInAndSettles) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(kCherryBlossom, kBetMaxAndSpin, 900), "videoslots_blossom_settled"), "");
}

TEST_F(VideoSlotsWalkTest, MidnightNinjasInfoShowsThePaylines) {
    const std::string play = "at 330 click " + At(kInfo) + "\nat 345 click " + At(kInfoNext) + "\n";
    EXPECT_EQ(CompareWithGoldenTga(Walk(kMidnightNinjas, play, 380), "videoslots_info_paylines"), "");
}

TEST_F(VideoSlotsWalkTest, CouchPotatoBonusBoardAfterAReveal) {
    // The reels settle by tick 950, the board opens three seconds later.
    const std::string play = kBetMaxAndSpin + KeysWhileTheBonusIsDue(1000) + "at 1240 click " + At(kCouchMiddleTile) + "\n";
    EXPECT_EQ(CompareWithGoldenTga(Walk(kCouchPotato, play, 1380, kCouchBonusIni), "videoslots_bonus_reveal"), "");
}

// Jewel Box took the spin in the wait and never opened its board.
TEST_F(VideoSlotsWalkTest, JewelBoxBonusBoardOpensThoughSpinWasPressedWhileItWasDue) {
    // The grid rests by tick 480, the board opens three seconds later.
    const std::string play = kBetMaxAndSpin + KeysWhileTheBonusIsDue(500);
    EXPECT_EQ(CompareWithGoldenTga(Walk(kJewelBox, play, 720, kJewelBonusIni), "videoslots_jewelry_bonus"), "");
}

TEST_F(VideoSlotsWalkTest, CouchPotatoWinningSpinIsPaid) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(kCouchPotato, kBetMaxAndSpin, 1500, kCouchFiveOfAKindIni), "videoslots_couch_win"),
              "");
}

}  // namespace videoslotswalk
