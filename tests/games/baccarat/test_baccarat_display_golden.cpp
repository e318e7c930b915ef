// The baccarat table drawn with the pack's own pictures at the end of a
// game, compared with a golden picture: both hands with their third cards
// and totals, the win and lose markers, bets of every kind with their
// settled markers, and the end-of-shoe marker.

#include <string>

#include "BaccaratDisplaySupport.h"
#include "platform/app/Application.h"
#include "support/golden_image.h"

namespace {

std::string BaccaratGoldenPath(const char* name) {
    return std::string(CASINO_SOURCE_DIR) + "/tests/games/baccarat/golden/" + name;
}

}  // namespace

class BaccaratDisplayGolden : public BaccaratDisplayFixture {
protected:
    BaccaratDisplayGolden() : BaccaratDisplayFixture(false) {}
};

TEST_F(BaccaratDisplayGolden, AGameSettledWithBetsMarkersAndTheEndOfTheShoe) {
    Human(0, "Lucky 7", 2500).SetTutorialMode(false, kTableGame);
    // The room is current before the computers sit, so their figures take
    // its places.
    EnterRoom();
    Computer(1, static_cast<CIDEnum>(20), 1000);
    Computer(2, static_cast<CIDEnum>(21), 1000);
    Computer(3, static_cast<CIDEnum>(19), 1000);
    tableRoom->Init();
    pApp->randomGenerator->Seed(23);

    struct Bet {
        int seat;
        BaccaratBetKind kind;
        int dollars;
    } bets[] = {{0, kBaccaratBankerBet, 100}, {0, kBaccaratTieBet, 5},   {1, kBaccaratPlayerBet, 25},
                {2, kBaccaratTieBet, 10},     {2, kBaccaratBankerBet, 60}, {3, kBaccaratPlayerBet, 500}};
    for (const Bet& b : bets) Stake(b.seat, b.kind, b.dollars);

    // Player 2 + 3 draws a 4: 9; banker K + 3 draws a 5: 8. The player wins.
    Deal(kBaccaratPlayerHand, {BDC(2, SUIT_HEARTS), BDC(3, SUIT_SPADES)});
    Deal(kBaccaratBankerHand, {BDC(RANK_KING, SUIT_CLUBS), BDC(3, SUIT_DIAMONDS)});
    Deal(kBaccaratPlayerHand, {BDC(4, SUIT_CLUBS)});
    Deal(kBaccaratBankerHand, {BDC(5, SUIT_HEARTS)});
    State().SetCardsDealt(399);
    Display().Show();
    Display().ShowGameResult();
    // Seats 0 and 3 settled; the others' chips still stand.
    for (const Bet& b : bets) {
        if (b.seat == 1 || b.seat == 2) continue;
        const int id = 3 * b.seat + b.kind;
        Display().GetBetArea(id)->ShowHandResult(b.seat, 0, b.kind == kBaccaratPlayerBet ? kBaccaratPlayerWon
                                                                                         : kBaccaratLost);
    }

    h.RunTicks(10);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), BaccaratGoldenPath("baccarat_table.tga")), "");
}
