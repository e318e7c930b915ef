// A seat on a table in the casino shell, with the default pack's pictures:
// the cards show their faces and backs, each kind of mark its own arrow,
// the bank its change on the plaque; and a seat's hand at the end of a
// seven-card stud hand, compared with a golden picture: the human's seat
// with its cards sorted and laid face up, the arrows of the best hand under
// its pair of queens and the hole-card arrows under the three cards it was
// dealt face down.

#include <memory>
#include <string>
#include <vector>

#include "FakePokerTable.h"
#include "casino_room_support.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerPlayer.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"
#include "support/golden_image.h"

namespace {

constexpr int kSevenCardStud = 3;
constexpr int kHumanSeat = 5;

std::string SeatGoldenPath(const char* name) {
    return std::string(CASINO_SOURCE_DIR) + "/tests/poker/table/room/golden/" + name;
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

TEST_F(PokerSeatGolden, CardsAndMarkersShowTheirCels) {
    Human(0, "Kim", 2500);
    EnterTable();
    FakePokerTable pokerTable;
    PokerPlayer seat(pokerTable, 0);
    seat.SetSeatNumber(kHumanSeat);
    seat.Init(false);

    const int queenOfDiamonds = 26 + 11;
    std::unique_ptr<Card> card = SeatGoldenCard(queenOfDiamonds);
    CardView* view = card->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(view->GetView(), kPokerCardView);
    EXPECT_EQ(view->GetCel(), 0);
    card->InitCardView();
    EXPECT_EQ(card->GetView(), view);
    struct Side {
        int show;  // 0 front, 1 back on top, 2 back below the shown cards
        int cel, priority;
    } sides[] = {{0, queenOfDiamonds, 100}, {1, kPokerCardBackCel, 100}, {2, kPokerCardBackCel, 9}};
    for (const Side& s : sides) {
        view->Hide();
        if (s.show == 0)
            card->ShowFront();
        else
            card->ShowBack(s.show == 1);
        EXPECT_EQ(view->GetCel(), s.cel) << s.show;
        EXPECT_EQ(view->GetPri(), s.priority) << s.show;
        EXPECT_TRUE(view->IsVisible());
    }

    seat.GetHand()->AddToFront(card.get());
    seat.ShowHandFaceUp();
    EXPECT_EQ(view->GetCel(), queenOfDiamonds);
    PokerHand queen;
    queen.AddCard(PokerCard(PokerCard::QueenRank, PokerCard::DiamondsSuit));
    struct Mark {
        short kind;
        zebView* (PokerPlayer::*marker)(int);
        int view, cel;
    } marks[] = {
        {PokerPlayer::MARK_BEST_HAND, &PokerPlayer::GetHighHandMarker, PokerPlayer::kHandMarkerView, 2},
        {PokerPlayer::MARK_HIGH_HAND, &PokerPlayer::GetHighHandMarker, PokerPlayer::kHandMarkerView, 0},
        {PokerPlayer::MARK_LOW_HAND, &PokerPlayer::GetLowHandMarker, PokerPlayer::kHandMarkerView, 1},
        {PokerPlayer::MARK_HOLE_CARDS, &PokerPlayer::GetHoleCardMarker, PokerPlayer::kHoleMarkerView, 2},
    };
    for (const Mark& m : marks) {
        seat.UnmarkAllCardsInHand();
        seat.MarkCardsInHand(queen, m.kind);
        zebView* marker = (seat.*m.marker)(0);
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->IsVisible()) << m.kind;
        EXPECT_EQ(marker->GetView(), m.view);
        EXPECT_EQ(marker->GetCel(), m.cel) << m.kind;
        EXPECT_FALSE((seat.*m.marker)(1)->IsVisible());
    }
    seat.EmptyHand();

    // A change of nothing still redraws the bank on the plaque.
    Character* figure = seat.GetCharacter();
    Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
    zebText* score = plaque ? plaque->GetScoreText() : nullptr;
    ASSERT_NE(score, nullptr);
    score->SetText("");
    EXPECT_EQ(seat.DecreaseBank(0), 2500);
    EXPECT_STRNE(score->GetText(), "");
}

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
    const int dealt[] = {13 + 1, 26 + 6, 39 + 0, 26 + 11, 0 + 8, 0 + 11, 13 + 3};  // 2c 7d Ah Qd 9s Qs 4c
    std::vector<std::unique_ptr<Card>> cards;
    for (int face : dealt) {
        cards.push_back(SeatGoldenCard(face));
        seat.GetHand()->AddToFront(cards.back().get());
    }
    const PokerHand hole = seat.GetLogicalStudHandHoleCards();
    seat.SortAndShow();

    PokerHand queens;
    queens.AddCard(PokerCard(PokerCard::QueenRank, PokerCard::DiamondsSuit));
    queens.AddCard(PokerCard(PokerCard::QueenRank, PokerCard::SpadesSuit));
    seat.MarkCardsInHand(queens, PokerPlayer::MARK_BEST_HAND);
    seat.MarkCardsInHand(hole, PokerPlayer::MARK_HOLE_CARDS);

    h.RunTicks(10);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), SeatGoldenPath("seat_hand_markers.tga")), "");
}
