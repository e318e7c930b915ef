// A poker tournament from an empty user folder: a first run's sign-in, the
// lobby's poker page, Texas hold'em's "Tournament..." item, the entry at
// $1,000 (the chip chosen when it opens), OK, and the table with the status
// line in its corner and the tournament deal panel up before the first hand.

#include "casino_walk.h"

namespace tourneydealwalk {

constexpr sPOINT kPokerPageHoldem{333, 74};
constexpr sPOINT kHoldemTournament{300, 273};
constexpr sPOINT kEntryOk{439, 451};
constexpr int kShotTick = 500;

std::string TournamentDealWalk(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto step = [](int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; };
    return FirstRunSignInScript() + step(20, "move 630 470") +
           step(60, "click " + at(LobbyGameButtonCentre(kLobbyPoker))) + step(130, "click " + at(kPokerPageHoldem)) +
           step(140, "click " + at(kHoldemTournament)) + step(145, "move 630 470") +
           step(200, "click " + at(kEntryOk)) + step(205, "move 630 300") +
           step(kShotTick, "shot \"" + shot + "\"") + step(kShotTick + 5, "quit");
}

}  // namespace tourneydealwalk

TEST(PokerTournamentDealWalkTest, TheTournamentTableBeforeItsFirstHand) {
    CasinoWalk walk;
    const std::string shot = walk.Run("deal.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}},
                                      [](const std::string& s) { return tourneydealwalk::TournamentDealWalk(s); });
    EXPECT_EQ(CompareWithGoldenTga(shot, "poker_tournament_deal"), "");
}
