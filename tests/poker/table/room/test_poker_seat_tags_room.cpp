// The seats' tags in the poker room over the built pack, after a hold'em
// deal: each ribbon hangs on its own seat's plaque wherever the room put
// the seat.

#include <string>

#include "PokerRoomTestSupport.h"
#include "engine/core/zebView.h"
#include "poker/players/PokerSeatTags.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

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

}  // namespace
