// The seats' tags in the poker room over the built pack, after a hold'em
// deal: play tags with and without amounts, hand tags with a low line, the
// winner's rosette and the high and low ribbons on the name plaques,
// compared with a golden picture; and each ribbon hangs on its own seat's
// plaque wherever the room put the seat.

#include <string>

#include "PokerRoomTestSupport.h"
#include "engine/core/zebView.h"
#include "poker/players/PokerSeatTags.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"
#include "support/golden_image.h"

namespace {

class PokerSeatTagsRoom : public PokerRoomFixture {
protected:
    // The stand-in scripts deal and then wait far longer than the test runs.
    void EnterAndDeal() {
        SetPokerTableFactory(std::make_unique<NotingPokerFactory>(PokerHouseScriptPace{5000, 5000}));
        Enter();
        ASSERT_TRUE(h.RunUntil(
            [&] {
                PokerPlayer* human = Table().GetHumanPlayer();
                return human && human->GetHand() && human->GetHand()->Size() == 2;
            },
            3000));
    }
    PokerPlayer& Seat(int seat) { return *Table().GetPokerPlayer(seat); }
};

PokerHandValue Low(int strength, int k1, int k2, int k3, int k4) {
    PokerHandValue v;
    auto card = [](int value) { return PokerCardValue{static_cast<uint8_t>(value)}; };
    v.SetTo(PokerHandValue::NoPair, card(strength), card(k1), card(k2), card(k3), card(k4));
    return v;
}

TEST_F(PokerSeatTagsRoom, RibbonsHangOnTheirSeatsPlaque) {
    EnterAndDeal();
    for (int seat = 0; seat < Table().GetNumberOfPlayersAtTable(); ++seat) {
        SCOPED_TRACE(seat);
        Plaque* plaque = Seat(seat).GetCharacter()->GetPlaque();
        ASSERT_NE(plaque, nullptr);
        PokerSeatTags& tags = Seat(seat).GetTags();
        const SeatTagPlaces want =
            SeatTagPlacesFor(seat, {Seat(seat).GetAnchorX(), Seat(seat).GetAnchorY()}, {plaque->GetX(), plaque->GetY()});
        EXPECT_EQ(tags.Winner()->GetX(), want.winner.x);
        EXPECT_EQ(tags.Winner()->GetY(), want.winner.y);
        EXPECT_EQ(tags.LowWinner()->GetX(), want.lowWinner.x);
        // Inside the plaque's width.
        EXPECT_GE(tags.HighWinner()->GetX(), plaque->GetX());
        EXPECT_LE(tags.HighWinner()->GetX() + tags.HighWinner()->GetWidth(), plaque->GetX() + 121);
    }
}

TEST_F(PokerSeatTagsRoom, TagsAfterTheDealMatchGolden) {
    EnterAndDeal();
    Seat(0).ShowPlayTag(kPlayTagRaise, 1500);
    Seat(1).ShowPlayTag(kPlayTagFold, 0);
    Seat(2).ShowHandTag(PokerHandValue::FullHouse);
    Seat(2).ShowWinnerTag();
    Seat(3).ShowPlayTag(kPlayTagThinking, 0);
    Seat(4).ShowHandTag(PokerHandValue::StraightFlush);
    Seat(4).ShowLowHandTag(Low(8, 6, 4, 3, 1));
    Seat(4).ShowHighWinnerTag();
    Seat(4).ShowLowWinnerTag(0);
    Seat(5).ShowHandTag(PokerHandValue::ThreeOfAKind);
    Seat(5).ShowHighWinnerTag();
    Seat(6).ShowPlayTag(kPlayTagBlindRaise, 2000000);
    Seat(7).ShowHandTag(PokerHandValue::TwoPair);
    Seat(7).ShowLowHandTag(Low(7, 5, 4, 3, 2));
    Seat(7).ShowLowWinnerTag(0);
    h.RunTicks(2);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/pokertable/golden/poker_seat_tags.tga"),
              "");
}

}  // namespace
