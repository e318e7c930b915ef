// Seven-card stud hands read at the poker room's table with any number of
// players from two to eight: with seven cards in every occupied seat (and at
// baseball an extra card for a four shown), the corner of every card (its
// rank, a "10" too, and its suit) is clear of the later cards, the plates,
// the tag boxes, the felt where the pot's chips land, the tutorial's tab and
// the hole cards' markers; no card lies over a face or the pot's words.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PokerRoomTestSupport.h"
#include "engine/core/zebView.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/core/PokerDeck.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

namespace {

struct StudLayoutRect {
    int left, top, right, bottom;
    std::string what;
};

bool StudLayoutOverlap(const StudLayoutRect& a, const StudLayoutRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string StudLayoutText(const StudLayoutRect& r) {
    return r.what + " (" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           "," + std::to_string(r.bottom) + ")";
}

// The card's opaque face (its shadow beyond), and its corner: the rank, a
// "10" as wide as any, over the suit.
constexpr int kStudLayoutCardW = 55, kStudLayoutCardH = 77;
constexpr int kStudLayoutCornerW = 17, kStudLayoutCornerH = 40;
// Inside the corner: the rank's rows and the suit's.
constexpr int kStudLayoutRankBottom = 18, kStudLayoutSuitTop = 28;
// A figure's face, from the figure's top left.
constexpr int kStudLayoutFaceLeft = 25, kStudLayoutFaceTop = 2, kStudLayoutFaceRight = 77,
              kStudLayoutFaceBottom = 50;
// Drawn over the cards: the tutorial's tab and the pot's chip piles at a
// stud table; under them, the pot's amount and the game's name (the widest,
// "Seven-Card Stud High-Low").
const StudLayoutRect kStudLayoutTutorialTab{352, 0, 479, 37, "tutorial tab"};
const StudLayoutRect kStudLayoutChips{200, 190, 432, 295, "pot chips"};
const StudLayoutRect kStudLayoutPotWords{236, 180, 420, 220, "pot words"};
// The panels that ask the player to act (to bet, to match the pot) come up
// in the middle of the table, over the player's own corners unless they
// lie below them.
const StudLayoutRect kStudLayoutActionPanels{215, 170, 425, 319, "action panels"};

StudLayoutRect StudLayoutOf(zebView* view, const std::string& what) {
    const sRECT r = view->GetRect();
    return {r.left, r.top, r.right, r.bottom, what};
}

struct StudLayoutGame {
    const char* name;
    int ruleSet;     // -1: the casino's seven-card stud
    int extraCards;  // in the second row, at every seat
};

class PokerStudLayoutTest : public PokerRoomFixture, public ::testing::WithParamInterface<StudLayoutGame> {};

// The next card of the deck, with its view.
Card* StudLayoutCard(PokerGame& t, int& dealt, std::vector<std::unique_ptr<Card>>& spares) {
    // Eight hands of eleven take more than a deck: the test's own cards after it.
    Card* card = t.GetDeck()->GetCardAt(dealt++);
    if (!card) {
        spares.push_back(std::make_unique<Card>());
        card = spares.back().get();
        card->SetValue(dealt % 52);
    }
    card->InitCardView();
    return card;
}

TEST_P(PokerStudLayoutTest, EveryCornerReadsAndNoCardCoversAFaceAtEverySeatCount) {
    h.Shell().state.pokerGameType = 3;  // seven-card stud
    Enter();
    PokerGame& t = Table();
    if (GetParam().ruleSet >= 0) t.GetRules().SetGameRules(GetParam().ruleSet);
    ASSERT_EQ(t.GetGameType(), 1);
    // Eight players, then one seat after another left empty down to two.
    for (int players = 8; players >= 2; --players) {
        SCOPED_TRACE(std::to_string(players) + " players");
        if (players < 8) {
            h.Shell().GetPlayer(players)->Init(players, PLAYER_EMPTY);
            roomPoker->SetupPlayers();
        }

        std::vector<StudLayoutRect> faces, overCards, corners, cardFaces, holeMarkers;
        std::vector<std::unique_ptr<Card>> spares;
        std::vector<int> cornerPri;
        int dealt = 0, seated = 0;
        for (int seat = 0; seat < t.GetNumberOfPlayersAtTable(); ++seat) {
            PokerPlayer* p = t.GetPokerPlayer(seat);
            if (!p || p->GetPlayerType() == PokerSeatView::EMPTY) continue;
            ++seated;
            const std::string name = "seat " + std::to_string(seat);
            Character* figure = p->GetCharacter();
            ASSERT_NE(figure, nullptr) << name;
            faces.push_back({figure->GetX() + kStudLayoutFaceLeft, figure->GetY() + kStudLayoutFaceTop,
                             figure->GetX() + kStudLayoutFaceRight, figure->GetY() + kStudLayoutFaceBottom,
                             name + " face"});
            if (Plaque* plate = figure->GetPlaque()) overCards.push_back(StudLayoutOf(plate, name + " plate"));
            p->SetupEndOfHandTags();
            p->SetupPlayTags();
            overCards.push_back(StudLayoutOf(p->GetTags().HandBox(), name + " tag box"));

            p->EmptyHand();
            for (int n = 0; n < 7; ++n) p->GetHand()->AddToFront(StudLayoutCard(t, dealt, spares));
            for (int n = 0; n < GetParam().extraCards; ++n)
                p->GetHandSecondRow()->AddToFront(StudLayoutCard(t, dealt, spares));
            p->ShowHandFaceUp();
            // The hole cards, the first two and the seventh, marked as at the table.
            PokerHand holes;
            for (int i : {6, 5, 0}) holes.AddCard(p->ConvertToLogicalCard(static_cast<Card*>(p->GetHand()->At(i))));
            p->MarkCardsInHand(holes, PokerPlayer::MARK_HOLE_CARDS);
            for (int m = 0; m < 3; ++m)
                if (zebView* marker = p->GetHoleCardMarker(m); marker && !marker->IsHidden())
                    holeMarkers.push_back(StudLayoutOf(marker, name + " hole marker " + std::to_string(m)));
            for (zebList* row : {p->GetHand(), p->GetHandSecondRow()}) {
                const std::string rowName = row == p->GetHand() ? " card " : " extra card ";
                for (int i = 0; i < row->Size(); ++i) {
                    CardView* v = static_cast<Card*>(row->At(i))->GetView();
                    const std::string card = name + rowName + std::to_string(row->Size() - i);
                    corners.push_back({v->GetX(), v->GetY(), v->GetX() + kStudLayoutCornerW,
                                       v->GetY() + kStudLayoutCornerH, card});
                    cornerPri.push_back(v->GetPri());
                    cardFaces.push_back({v->GetX(), v->GetY(), v->GetX() + kStudLayoutCardW,
                                         v->GetY() + kStudLayoutCardH, card});
                }
            }
        }
        ASSERT_EQ(seated, players);
        ASSERT_EQ(holeMarkers.size(), 3u * players);
        // A hole card's marker hides no rank and no suit.
        for (const StudLayoutRect& marker : holeMarkers)
            for (const StudLayoutRect& corner : corners) {
                const StudLayoutRect rank{corner.left, corner.top, corner.right, corner.top + kStudLayoutRankBottom,
                                          corner.what + " rank"};
                const StudLayoutRect suit{corner.left, corner.top + kStudLayoutSuitTop, corner.right, corner.bottom,
                                          corner.what + " suit"};
                for (const StudLayoutRect& r : {rank, suit})
                    EXPECT_FALSE(StudLayoutOverlap(marker, r)) << StudLayoutText(marker) << " over " << StudLayoutText(r);
            }
        overCards.push_back(kStudLayoutTutorialTab);
        overCards.push_back(kStudLayoutChips);
        overCards.push_back(kStudLayoutActionPanels);

        for (size_t c = 0; c < corners.size(); ++c) {
            const StudLayoutRect& corner = corners[c];
            EXPECT_TRUE(corner.left >= 0 && corner.top >= 0 && corner.right <= 640 && corner.bottom <= 480)
                << StudLayoutText(corner);
            for (const StudLayoutRect& over : overCards)
                EXPECT_FALSE(StudLayoutOverlap(corner, over)) << StudLayoutText(corner) << " under "
                                                              << StudLayoutText(over);
            // A card drawn later covers no earlier card's corner.
            for (size_t d = 0; d < cardFaces.size(); ++d) {
                if (d != c && cornerPri[d] >= cornerPri[c]) {
                    EXPECT_FALSE(StudLayoutOverlap(corner, cardFaces[d]))
                        << StudLayoutText(corner) << " under " << StudLayoutText(cardFaces[d]);
                }
            }
        }
        for (const StudLayoutRect& card : cardFaces) {
            EXPECT_FALSE(StudLayoutOverlap(card, kStudLayoutPotWords)) << StudLayoutText(card);
            for (const StudLayoutRect& face : faces)
                EXPECT_FALSE(StudLayoutOverlap(card, face)) << StudLayoutText(card) << " over " << StudLayoutText(face);
        }
        for (int seat = 0; seat < t.GetNumberOfPlayersAtTable(); ++seat)
            if (PokerPlayer* p = t.GetPokerPlayer(seat)) p->EmptyHand();
    }
}

// At baseball a four shown brings an extra card, face up in the second row.
INSTANTIATE_TEST_SUITE_P(StudGames, PokerStudLayoutTest,
                         ::testing::Values(StudLayoutGame{"SevenCardStud", -1, 0},
                                           StudLayoutGame{"BaseballOneExtraEach", 16, 1}),
                         [](const ::testing::TestParamInfo<StudLayoutGame>& info) { return info.param.name; });

// Baseball's worst cases: one seat showing two, three or four fours, at
// every seat of a full table. No extra card lies over a face; each one's
// corner stays clear of the plates, the tag boxes, the tutorial's tab and
// of its own hand's cards drawn over it. With two extras (as many as two
// seats can hold at once) the corner also stays clear of every other
// seat's cards, the pot's chips and words and the action panels.
class PokerStudExtrasLayoutTest : public PokerRoomFixture {};

TEST_F(PokerStudExtrasLayoutTest, ExtraCardsStayOffFacesAndPlatesAtEverySeat) {
    h.Shell().state.pokerGameType = 3;
    Enter();
    PokerGame& t = Table();
    t.GetRules().SetGameRules(16);  // baseball
    ASSERT_EQ(t.GetGameType(), 1);
    for (int extraSeat = 0; extraSeat < t.GetNumberOfPlayersAtTable(); ++extraSeat) {
        for (int extras = 2; extras <= 4; ++extras) {
            SCOPED_TRACE("seat " + std::to_string(extraSeat) + " with " + std::to_string(extras) + " extras");
            std::vector<StudLayoutRect> faces, overCards, cards;
            std::vector<int> cardPri, cardSeat;
            std::vector<StudLayoutRect> extraCorners, extraFaces;
            std::vector<int> extraPri;
            std::vector<std::unique_ptr<Card>> spares;
            int dealt = 0;
            for (int seat = 0; seat < t.GetNumberOfPlayersAtTable(); ++seat) {
                PokerPlayer* p = t.GetPokerPlayer(seat);
                ASSERT_NE(p, nullptr);
                const std::string name = "seat " + std::to_string(seat);
                Character* figure = p->GetCharacter();
                ASSERT_NE(figure, nullptr) << name;
                faces.push_back({figure->GetX() + kStudLayoutFaceLeft, figure->GetY() + kStudLayoutFaceTop,
                                 figure->GetX() + kStudLayoutFaceRight, figure->GetY() + kStudLayoutFaceBottom,
                                 name + " face"});
                if (Plaque* plate = figure->GetPlaque()) overCards.push_back(StudLayoutOf(plate, name + " plate"));
                p->SetupEndOfHandTags();
                p->SetupPlayTags();
                overCards.push_back(StudLayoutOf(p->GetTags().HandBox(), name + " tag box"));
                p->EmptyHand();
                for (int n = 0; n < 7; ++n) p->GetHand()->AddToFront(StudLayoutCard(t, dealt, spares));
                if (seat == extraSeat)
                    for (int n = 0; n < extras; ++n) p->GetHandSecondRow()->AddToFront(StudLayoutCard(t, dealt, spares));
                p->ShowHandFaceUp();
                for (zebList* row : {p->GetHand(), p->GetHandSecondRow()})
                    for (int i = 0; i < row->Size(); ++i) {
                        CardView* v = static_cast<Card*>(row->At(i))->GetView();
                        const StudLayoutRect face{v->GetX(), v->GetY(), v->GetX() + kStudLayoutCardW,
                                                  v->GetY() + kStudLayoutCardH,
                                                  name + (row == p->GetHand() ? " card " : " extra card ") +
                                                      std::to_string(row->Size() - i)};
                        cards.push_back(face);
                        cardPri.push_back(v->GetPri());
                        cardSeat.push_back(seat);
                        if (row == p->GetHandSecondRow()) {
                            extraFaces.push_back(face);
                            extraCorners.push_back({face.left, face.top, face.left + kStudLayoutCornerW,
                                                    face.top + kStudLayoutCornerH, face.what});
                            extraPri.push_back(v->GetPri());
                        }
                    }
            }
            overCards.push_back(kStudLayoutTutorialTab);
            ASSERT_EQ(static_cast<int>(extraCorners.size()), extras);
            for (size_t e = 0; e < extraCorners.size(); ++e) {
                const StudLayoutRect& corner = extraCorners[e];
                EXPECT_TRUE(corner.left >= 0 && corner.top >= 0 && corner.right <= 640 && corner.bottom <= 480)
                    << StudLayoutText(corner);
                for (const StudLayoutRect& face : faces)
                    EXPECT_FALSE(StudLayoutOverlap(extraFaces[e], face))
                        << StudLayoutText(extraFaces[e]) << " over " << StudLayoutText(face);
                std::vector<StudLayoutRect> over = overCards;
                if (extras == 2) {
                    over.push_back(kStudLayoutChips);
                    over.push_back(kStudLayoutPotWords);
                    over.push_back(kStudLayoutActionPanels);
                }
                for (const StudLayoutRect& r : over)
                    EXPECT_FALSE(StudLayoutOverlap(corner, r)) << StudLayoutText(corner) << " under " << StudLayoutText(r);
                for (size_t d = 0; d < cards.size(); ++d) {
                    if (cards[d].what == corner.what || cardPri[d] < extraPri[e]) continue;
                    if (extras > 2 && cardSeat[d] != extraSeat) continue;
                    EXPECT_FALSE(StudLayoutOverlap(corner, cards[d]))
                        << StudLayoutText(corner) << " under " << StudLayoutText(cards[d]);
                }
            }
            for (int seat = 0; seat < t.GetNumberOfPlayersAtTable(); ++seat)
                if (PokerPlayer* p = t.GetPokerPlayer(seat)) p->EmptyHand();
        }
    }
}

}  // namespace
