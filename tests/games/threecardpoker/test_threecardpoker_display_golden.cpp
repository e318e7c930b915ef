// The Three Card Poker table drawn with the pack's own pictures at the end
// of a round, compared with a golden picture: every hand turned up with
// its label, a folded seat, the dealer's qualifying hand, the winnings on
// the circles and the result markers.

#include <string>

#include "ThreeCardPokerDisplaySupport.h"
#include "platform/app/Application.h"
#include "platform/base/OSRandom.h"
#include "support/golden_image.h"

namespace {

std::string TcpGoldenPath(const char* name) {
    return std::string(CASINO_SOURCE_DIR) + "/tests/games/threecardpoker/golden/" + name;
}

}  // namespace

class TcpDisplayGolden : public TcpDisplayFixture {
protected:
    TcpDisplayGolden() : TcpDisplayFixture(false) {}
};

TEST_F(TcpDisplayGolden, ARoundSettledWithLabelsChipsAndMarkers) {
    Human(0, "Lucky 7", 2500).SetTutorialMode(false, kTableGame);
    // The room is current before the computers sit, so their figures take
    // its places.
    EnterRoom();
    Computer(1, static_cast<CIDEnum>(20), 1000);
    Computer(2, static_cast<CIDEnum>(21), 1000);
    Computer(3, static_cast<CIDEnum>(19), 1000);
    tableRoom->Init();
    pApp->randomGenerator->Seed(29);

    struct Seat {
        int ante, pairPlus;
        const char* hand;
        bool folds;
    } seats[4] = {
        {25, 10, "QcTd4h", false},  // plays a queen high and loses
        {10, 0, "9s6c2d", true},    // folds
        {50, 5, "8h8d3c", false},   // a pair plays and wins Pair Plus
        {15, 0, "JsTs9s", false},   // a straight flush with its ante bonus
    };
    for (int seat = 0; seat < 4; ++seat) {
        Stake(seat, kThreeCardPokerAnteBet, seats[seat].ante);
        if (seats[seat].pairPlus) Stake(seat, kThreeCardPokerPairPlusBet, seats[seat].pairPlus);
        Give(seat, seats[seat].hand);
    }
    Give(kStudDealerSeat, "KhJc5s");
    for (int seat = 0; seat < 4; ++seat) {
        State().WantsToFold(seat, seats[seat].folds);
        State().SetDecisionMade(seat, true);
    }
    State().ShowHandFaceUp(kStudDealerSeat);
    for (int seat : {3, 1, 0, 2}) {
        if (!State().IsFolded(seat)) State().ShowHandFaceUp(seat);
        State().Payout(seat);
        State().GetPlayer(seat)->bFinishedThisGame = 1;
    }
    Display().Show();
    // The picture is of the table, not of the record burst the wins set off.
    tableRoom->StopHallOfFameAnimation();

    h.RunTicks(10);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), TcpGoldenPath("threecardpoker_table.tga")), "");
}
