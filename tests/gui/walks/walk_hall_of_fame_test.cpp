// The hall of fame as a player opens it: from a first run's sign-in to
// blackjack's "$5" table, then the File menu's "Hall of Fame..." item. The
// wall of plaques covers the table; the shot is taken with it up.

#include <cstdio>

#include "casino/money/HallOfFameFile.h"
#include "casino_walk.h"

namespace {

// The File menu of a game opens upwards from its button; the hall of fame
// follows the statistics item.
constexpr sPOINT kHofWalkFileMenuHallOfFame{40, 384};

std::string HallOfFameWalkScript(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT blackjack = LobbyGameButtonCentre(kLobbyBlackjack);
    const sPOINT fiveDollars{blackjack.x - 40, blackjack.y + 29};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# blackjack's $5 table\n" + "at 60 click " +
           at(blackjack) + "\n" + "at 70 click " + at(fiveDollars) + "\n" + "# File, then Hall of Fame...\n" +
           "at 400 click " + at(kFileMenuButton) + "\n" + "at 410 move 630 300\n" + "at 430 click " +
           at(kHofWalkFileMenuHallOfFame) + "\n" + "at 440 move 630 300\n" + "at 500 shot \"" + shot + "\"\n" +
           "at 510 quit\n";
}

// The records as an earlier run left them: the defaults on fixed dates (a
// first run would date them today), and one session record of the player.
std::string HallOfFameWalkRecords() {
    HallOfFameData data;
    data.notify.fill(1);
    const char* const dates[HOF_NUM_RECORDS] = {"03/14/26", "11/02/26", "07/04/26", "01/23/26", "09/09/26",
                                                "05/17/26", "12/01/26", "02/28/26", "06/06/26", "10/31/26"};
    for (int c = 0; c < HOF_NUM_RECORDS; ++c) {
        const HallOfFameDefault& d = hallOfFameDefault[c];
        HallOfFameRecord& r = data.records[c];
        r.id = kHofFirstRecordId + c;
        std::snprintf(r.name, sizeof r.name, "%s", d.holder);
        std::snprintf(r.date, sizeof r.date, "%s", dates[c]);
        r.shadowView = d.shadowView;
        r.amount = Money{d.dollars, 0};
        r.count = d.count;
        r.gameRecorded = static_cast<uint8_t>(d.gameRecorded);
        r.gameRoom = d.gameRoom;
        r.machineId = d.machineId;
        r.hasFace = static_cast<uint8_t>(d.hasFace);
        r.extra = d.extra;
        r.character = d.character;
    }
    HallOfFameRecord& session = data.records[1];
    std::snprintf(session.name, sizeof session.name, "%s", kFirstPlayerName);
    session.amount = Money{2417, 50};
    const std::vector<uint8_t> bytes = EncodeHallOfFame(data);
    return std::string(bytes.begin(), bytes.end());
}

class HallOfFameWalkTest : public ::testing::Test {
protected:
    std::string Walk() {
        return walk_.Run("hall_of_fame.tga", {{"user/hof9.dat", HallOfFameWalkRecords()}},
                         HallOfFameWalkScript);
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(HallOfFameWalkTest, TheWallOfPlaquesOpensFromTheFileMenu) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "hall_of_fame"), "");
}
