// Chance in the real program: after a few thousand ticks of the lobby's
// music (a medley, reshuffled on the null audio device as on a real one),
// the first video poker hand follows the seed. One seed deals the same hand
// twice; two seeds, and two starts without a seed, deal different hands.

#include <fstream>

#include "casino_walk.h"

namespace {

constexpr int kChanceLobbyVideoPoker = 17;
constexpr sPOINT kChanceSingleHand{333, 74};
constexpr sPOINT kChanceAcesAndTens{358, 73};
constexpr int kChanceFirstCoinBelow = 31;
// The five dealt cards on the older cabinet.
constexpr sRECT kChanceCards{112, 240, 428, 322};

std::string ChanceAt(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Sign in, then 3,000 ticks in the lobby with its music playing, then Aces
// and Tens at $1 and a deal of five coins.
std::string ChanceDealScript(const std::string& shot) {
    const sPOINT oneDollar{kChanceAcesAndTens.x - 63, kChanceAcesAndTens.y + kChanceFirstCoinBelow};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "at 3000 click " +
           ChanceAt(LobbyGameButtonCentre(kChanceLobbyVideoPoker)) + "\n" + "at 3056 click " + ChanceAt(kChanceSingleHand) + "\n" +
           "at 3112 click " + ChanceAt(kChanceAcesAndTens) + "\n" + "at 3172 click " + ChanceAt(oneDollar) + "\n" +
           "at 3240 click 357 433\n" + "at 3325 move 630 300\n" + "at 3410 shot \"" + shot + "\"\n" +
           "at 3411 quit\n";
}

struct ChanceDeal {
    std::vector<RGBA> cards;  // the cards' pixels
    std::string log;          // the run's debug lines
};

// One run, with `--seed seed` unless seed is negative.
ChanceDeal FirstDeal(int seed) {
    ProgramFolders folders;
    WriteTestFile(folders.dir.Path("user/Casino.ini"), "[Settings]\nFullScreen=0\nDebugStringToFile=1\n");
    const std::string shot = folders.dir.Path("deal.tga");
    const std::string script = folders.dir.Path("walk.txt");
    WriteTestFile(script, ChanceDealScript(shot));
    std::vector<std::string> args = {"--headless", "--data", ProgramFolders::PackDir(), "--user",
                                     folders.dir.Path("user"), "--input", script};
    if (seed >= 0) args.insert(args.end(), {"--seed", std::to_string(seed)});
    EXPECT_EQ(RunCasinoProgram(args), 0);
    ChanceDeal deal;
    const std::string log = folders.dir.Path("user/DEBUGLOG.TXT");
    if (TestFileExists(log)) deal.log = ReadTestFile(log);
    const std::string data = TestFileExists(shot) ? ReadTestFile(shot) : std::string();
    int w = 0, h = 0;
    std::vector<RGBA> pixels;
    if (data.empty() || !loadImage(reinterpret_cast<const uint8_t*>(data.data()), data.size(), &w, &h, &pixels)) {
        ADD_FAILURE() << "no screenshot of the deal";
        return deal;
    }
    for (int y = kChanceCards.top; y < kChanceCards.bottom; ++y)
        for (int x = kChanceCards.left; x < kChanceCards.right; ++x) deal.cards.push_back(pixels[static_cast<size_t>(y) * w + x]);
    return deal;
}

bool SameCards(const ChanceDeal& a, const ChanceDeal& b) {
    if (a.cards.size() != b.cards.size()) return false;
    for (size_t i = 0; i < a.cards.size(); ++i)
        if (a.cards[i].red != b.cards[i].red || a.cards[i].green != b.cards[i].green ||
            a.cards[i].blue != b.cards[i].blue)
            return false;
    return true;
}

}  // namespace

TEST(ChanceWalkTest, TheFirstHandFollowsTheSeedAfterTheLobbyMusic) {
    const ChanceDeal five = FirstDeal(5);
    ASSERT_FALSE(five.cards.empty());
    // The medley was shuffled again while the lobby played (what put the
    // generator back to one fixed seed before).
    EXPECT_NE(five.log.find("reshuffling medley"), std::string::npos);
    EXPECT_TRUE(SameCards(five, FirstDeal(5))) << "one seed dealt two hands";
    EXPECT_FALSE(SameCards(five, FirstDeal(7))) << "seeds 5 and 7 dealt the same hand";
    EXPECT_FALSE(SameCards(FirstDeal(-1), FirstDeal(-1))) << "two starts without a seed dealt the same hand";
}
