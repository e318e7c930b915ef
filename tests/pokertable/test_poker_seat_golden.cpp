// A seat's hand at the end of a seven-card stud hand, compared with a golden
// picture: the human's seat with its cards sorted and laid face up, the
// arrows of the best hand under its pair of queens and the hole-card
// arrows under the three cards it was dealt face down.

#include <memory>
#include <string>
#include <vector>

#include "FakePokerTable.h"
#include "casino_room_support.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerPlayer.h"
#include "support/golden_image.h"

namespace {

constexpr int kSevenCardStud = 3;
constexpr int kHumanSeat = 5;

std::string SeatGoldenPath(const char* name) {
    return std::string(CASINO_SOURCE_DIR) + "/tests/pokertable/golden/" + name;
}

// A card of the deck as the table makes it: face, and aces sorting high.
std::unique_ptr<Card> SeatGoldenCard(int face) {
    auto card = std::make_unique<Card>();
    card->SetValue(face);
    const int index = face % 13;
    card->SetSortRank(index == 0 ? 13 : index);
    card->InitCardView();
    return card;
}

}  // namespace

class PokerSeatGolden : public CasinoRoomFixture {};

TEST_F(PokerSeatGolden, SortedFaceUpHandWithBestHandAndHoleMarkers) {
    Human(0, "Kim", 2500);
    Shell().SetSelectedBackgroundViewNumber(2300004);
    TestCasinoTable& t = EnterTable();
    t.HandleBackgroundViewChange();

    FakePokerTable pokerTable;
    pokerTable.Play(kSevenCardStud);
    PokerPlayer seat(pokerTable, 0);
    seat.SetSeatNumber(kHumanSeat);
    seat.Init(false);

    // Dealt in this order: two down, four up, the last down. Faces: suit
    // block (spades, clubs, diamonds, hearts) x 13 + rank index (ace 0).
    const int dealt[] = {13 + 1, 26 + 6, 39 + 0, 26 + 11, 0 + 8, 13 + 3, 39 + 11};  // 2c 7d Ah Qd 9s 4c Qh
    std::vector<std::unique_ptr<Card>> cards;
    for (int face : dealt) {
        cards.push_back(SeatGoldenCard(face));
        seat.GetHand()->AddToFront(cards.back().get());
    }
    const PokerHand hole = seat.GetLogicalStudHandHoleCards();
    seat.SortAndShow();

    PokerHand queens;
    queens.AddCard(PokerCard(PokerCard::QueenRank, PokerCard::DiamondsSuit));
    queens.AddCard(PokerCard(PokerCard::QueenRank, PokerCard::HeartsSuit));
    seat.MarkCardsInHand(queens, PokerPlayer::MARK_BEST_HAND);
    seat.MarkCardsInHand(hole, PokerPlayer::MARK_HOLE_CARDS);

    h.RunTicks(10);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), SeatGoldenPath("seat_hand_markers.tga")), "");
}
