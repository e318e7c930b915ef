// The poker room's variant menu from an empty user folder: a first run's
// sign-in, the lobby's poker page, the "$5 Limit" Texas Hold'em table,
// then Games > Poker, which lists the seven casino games and nothing of the
// home games the table can also play.

#include "casino_walk.h"

namespace variantswalk {

constexpr sPOINT kPokerPageHoldem{333, 74};
constexpr sPOINT kHoldemFiveDollarLimit{290, 104};
constexpr sPOINT kGamesMenuButton{52, 466};
constexpr sPOINT kGamesMenuPoker{80, 293};
constexpr int kMenuTick = 300;

std::string PokerVariantsWalk(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto line = [](int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; };
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the poker page, hold'em, the $5 limit table\n" +
           line(60, "click " + at(LobbyGameButtonCentre(kLobbyPoker))) + line(130, "click " + at(kPokerPageHoldem)) +
           line(140, "click " + at(kHoldemFiveDollarLimit)) + line(150, "move 630 300") + "# Games > Poker\n" +
           line(kMenuTick, "click " + at(kGamesMenuButton)) + line(kMenuTick + 10, "move " + at(kGamesMenuPoker)) +
           line(kMenuTick + 20, "click " + at(kGamesMenuPoker)) + line(kMenuTick + 30, "shot \"" + shot + "\"") +
           line(kMenuTick + 40, "quit");
}

class PokerVariantsWalkTest : public ::testing::Test {
protected:
    std::string Walk() {
        return walk_.Run("variants.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}},
                         [](const std::string& shot) { return PokerVariantsWalk(shot); });
    }
    CasinoWalk walk_;
};

}  // namespace variantswalk

using variantswalk::PokerVariantsWalkTest;

TEST_F(PokerVariantsWalkTest, TheVariantMenuListsTheSevenCasinoGames) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "poker_variants_menu"), "");
}
