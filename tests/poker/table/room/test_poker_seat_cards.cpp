// A seat's cards: their order, their layout beside the seat, the logical
// poker cards under each wild-card rule, the partial views the variants
// read (the turned part of a board, a stud hand's up and hole cards) and the
// markers that point at a winning hand.

#include "PokerSeatTestSupport.h"

namespace {

// Puts known cards into a seat's hand, calls one of the seat's methods and compares the answer
// with tables written out by hand. Most tests walk a case table, and where a hand is reused it is
// emptied between cases so that cards don't pile up. Cards are added either to the front, so the
// newest lies first, or to the back, so the list keeps the written order. Where the answer depends
// on the game, the variant is set on the shared table before the call. Failed assertions gather in
// the shared log, so some tests clear it before they count.
class PokerSeatCardsTest : public PokerSeatFixture {
protected:
    // Seats the computer player Vic as player 1 with a bank of M(100), then hands back that player
    // at the given seat number.
    PokerPlayer& Computer(int seat) {
        Seat(1, PLAYER_AI, "Vic", M(100));
        return Sit(1, seat);
    }
    // Turns card names into face numbers in the same order, so that they compare directly with
    // what Faces reads from a hand.
    std::vector<int> FacesOf(std::initializer_list<const char*> names) {
        std::vector<int> out;
        for (const char* n : names) out.push_back(FaceOf(n));
        return out;
    }
};

// Each case holds a starting order and the order SortHand must leave. The variant decides which
// cards are wild, and acesHigh is set separately.
TEST_F(PokerSeatCardsTest, SortHandByRulesAndWildCards) {
    struct Case {
        int variant;
        bool acesHigh;
        std::initializer_list<const char*> dealt;  // in dealing order
        std::initializer_list<const char*> sorted;
    } cases[] = {
        {0, true, {"Kh", "As", "3c"}, {"As", "Kh", "3c"}},
        {0, true, {"As", "Kh", "3c"}, {"As", "Kh", "3c"}},
        {0, true, {"3c", "Kh", "As"}, {"As", "Kh", "3c"}},
        // Lowball: aces sort low and the hand runs lowest first.
        {6, false, {"Kh", "As", "3c"}, {"As", "3c", "Kh"}},
        {13, false, {"3c", "Kh", "As"}, {"As", "3c", "Kh"}},
        // Baseball: threes and nines are wild and go above an ace.
        {16, true, {"As", "9d", "Kc"}, {"9d", "As", "Kc"}},
        {16, true, {"3h", "2c", "As", "Qd"}, {"3h", "As", "Qd", "2c"}},
        // The queen of spades is wild where it plays wild, a queen elsewhere.
        {18, true, {"Ks", "Qs", "Ah"}, {"Qs", "Ah", "Ks"}},
        {0, true, {"Ks", "Qs", "Ah"}, {"Ah", "Ks", "Qs"}},
        // Equal ranks keep their order.
        {0, true, {"7c", "7d", "2s"}, {"7c", "7d", "2s"}},
    };
    PokerPlayer& seat = Computer(0);
    for (const Case& c : cases) {
        table.Play(c.variant);
        SortAcesHigh(c.acesHigh);
        seat.EmptyHand();
        // The table deals to the front: deal the reverse to hold `dealt` front first.
        std::vector<Card*> cards;
        // Inserting at the beginning reverses the names, and adding to the front reverses them
        // again. Kh As 3c becomes 3c As Kh here and ends as Kh As 3c in the hand.
        for (const char* n : c.dealt) cards.insert(cards.begin(), C(n));
        for (Card* card : cards) seat.GetHand()->AddToFront(card);
        // The starting order must be right before the sort is judged, above all for the equal
        // sevens, whose result depends on it.
        ASSERT_EQ(Faces(seat.GetHand()), FacesOf(c.dealt));
        seat.SortHand();
        EXPECT_EQ(Faces(seat.GetHand()), FacesOf(c.sorted)) << "variant " << c.variant;
    }
}

// Cards later in the list lie further left and lower in priority. At seat 0 the three cards stand
// at x 126, 113 and 100 with priorities 93, 92 and 91, so each covers part of its left neighbour.
TEST_F(PokerSeatCardsTest, FaceUpHandsLieBesideTheirSeat) {
    struct Case {
        int seat;
        int firstX, y;  // the view of the last card in the list (the first dealt)
        int step;       // the board's cards lie wider apart, each corner whole
    } cases[] = {
        {-1, 119 + 13 + 73 + 3, 213 + 8, 17}, {0, 14 + 13 + 73, 38, 13},   {2, 530 + 13 - 98, 38, 13},
        {5, 321 + 13 - 98, 318, 13},          {6, 14 + 13 + 73, 318, 13}, {7, 14 + 13 + 73, 178, 13},
    };
    for (const Case& c : cases) {
        PokerPlayer& seat = Computer(c.seat);
        Card* cards[] = {C("2c"), C("9h"), C("Ks")};
        for (Card* card : cards) {
            // The same three cards come round again for every seat; a repeated InitCardView keeps
            // the view a card already has.
            card->InitCardView();
            seat.GetHand()->AddToBack(card);
        }
        seat.ShowHandFaceUp();
        for (int i = 0; i < 3; ++i) {
            CardView* view = cards[i]->GetView();
            // Counts places from the end of the list: index 2 is place 1, at firstX, and index 0
            // is place 3, two steps to the right.
            const int p = 3 - i;
            EXPECT_EQ(view->GetX(), c.firstX + c.step * (p - 1)) << c.seat << " card " << i;
            EXPECT_EQ(view->GetY(), c.y);
            EXPECT_EQ(view->GetPri(), 90 + p);
            EXPECT_TRUE(view->IsVisible());
        }
        // After a discard: the same places, face down as they were, raised or not.
        seat.RepositionCardsAfterDiscard(true);
        // Raised cards take priority 101 plus their place, so the first card gets 104 and the last
        // 102.
        EXPECT_EQ(cards[0]->GetView()->GetPri(), 104);
        EXPECT_EQ(cards[2]->GetView()->GetPri(), 102);
        seat.RepositionCardsAfterDiscard(false);
        // Cards that aren't raised take 10 plus their place, so the first card drops to 13 while
        // the x positions stay as they were.
        EXPECT_EQ(cards[0]->GetView()->GetPri(), 13);
        EXPECT_EQ(cards[2]->GetView()->GetX(), c.firstX);
        seat.HideAllCardsInHand();
        for (Card* card : cards) EXPECT_TRUE(card->GetView()->IsHidden());
        seat.EmptyHand();
    }
}

// The rule comes from the method called, since no variant is set here. Threes and nines turn wild
// only in the baseball column, and the queen of spades only in the last; the queen of hearts shows
// that the suit matters.
TEST_F(PokerSeatCardsTest, ConversionsUnderEachWildCardRule) {
    PokerPlayer& seat = Computer(0);
    const uint8_t wild = PokerCard::WildByte;
    struct Case {
        const char* card;
        uint8_t plain, baseball, bitch;
    } cases[] = {
        {"As", LogicalOf("As").GetByte(), LogicalOf("As").GetByte(), LogicalOf("As").GetByte()},
        {"Ac", LogicalOf("Ac").GetByte(), LogicalOf("Ac").GetByte(), LogicalOf("Ac").GetByte()},
        {"2d", LogicalOf("2d").GetByte(), LogicalOf("2d").GetByte(), LogicalOf("2d").GetByte()},
        {"Kh", LogicalOf("Kh").GetByte(), LogicalOf("Kh").GetByte(), LogicalOf("Kh").GetByte()},
        {"3s", LogicalOf("3s").GetByte(), wild, LogicalOf("3s").GetByte()},
        {"9h", LogicalOf("9h").GetByte(), wild, LogicalOf("9h").GetByte()},
        {"Qs", LogicalOf("Qs").GetByte(), LogicalOf("Qs").GetByte(), wild},
        {"Qh", LogicalOf("Qh").GetByte(), LogicalOf("Qh").GetByte(), LogicalOf("Qh").GetByte()},
        {"Td", LogicalOf("Td").GetByte(), LogicalOf("Td").GetByte(), LogicalOf("Td").GetByte()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seat.ConvertToLogicalCard(C(c.card)).GetByte(), c.plain) << c.card;
        EXPECT_EQ(seat.ConvertToLogicalBaseballCard(C(c.card)).GetByte(), c.baseball) << c.card;
        EXPECT_EQ(seat.ConvertToLogicalBitchWildCard(C(c.card)).GetByte(), c.bitch) << c.card;
    }
    EXPECT_EQ(Asserts(), 0);
}

// The faces tried are one below the deck, the first one above it, and one far beyond. Each of the
// three conversions must assert and still return a usable empty card.
TEST_F(PokerSeatCardsTest, FacesOutsideTheDeckConvertToTheEmptyCardAndJoinNoHand) {
    PokerPlayer& seat = Computer(0);
    Card odd[3];
    odd[0].SetValue(-1);
    odd[1].SetValue(52);
    odd[2].SetValue(1000);
    for (Card& card : odd) {
        // Clearing for each card keeps the count at three, one for each conversion.
        log.clear();
        EXPECT_EQ(seat.ConvertToLogicalCard(&card).GetByte(), PokerCard::EmptyByte) << card.GetValue();
        EXPECT_EQ(seat.ConvertToLogicalBaseballCard(&card).GetByte(), PokerCard::EmptyByte);
        EXPECT_EQ(seat.ConvertToLogicalBitchWildCard(&card).GetByte(), PokerCard::EmptyByte);
        EXPECT_EQ(Asserts(), 3);
    }
    EXPECT_EQ(seat.ConvertToLogicalCard(nullptr).GetByte(), PokerCard::EmptyByte);
    // The odd card lies in the middle of the list, which runs Kd, odd, As. The logical hand must
    // skip it and still go on to the ace.
    Deal(seat, {C("As"), &odd[1], C("Kd")});
    EXPECT_EQ(Bytes(seat.GetLogicalHand()), Bytes({"Kd", "As"}));
    // The hand holds pointers to the local cards, so it is emptied while they still exist.
    seat.EmptyHand();
}

TEST_F(PokerSeatCardsTest, LogicalHandsInListOrder) {
    PokerPlayer& seat = Computer(0);
    table.Play(16);
    Deal(seat, {C("2c"), C("Qs"), C("9d")});
    // The last argument puts the five of hearts in the second row. Only the baseball hand includes
    // that row, after the main one; the other two hands leave it out.
    Deal(seat, {C("5h")}, true);
    EXPECT_EQ(Bytes(seat.GetLogicalHand()), Bytes({"9d", "Qs", "2c"}));
    const std::vector<uint8_t> wildNine = {PokerCard::WildByte, LogicalOf("Qs").GetByte(), LogicalOf("2c").GetByte(),
                                           LogicalOf("5h").GetByte()};
    EXPECT_EQ(Bytes(seat.GetLogicalBaseballHand()), wildNine);
    const std::vector<uint8_t> wildQueen = {LogicalOf("9d").GetByte(), PokerCard::WildByte, LogicalOf("2c").GetByte()};
    EXPECT_EQ(Bytes(seat.GetLogicalBitchWildHand()), wildQueen);
    seat.EmptyHand();
    EXPECT_EQ(seat.GetLogicalHand().GetSize(), 0);
    // The baseball hand reads both rows, so a size of zero shows that EmptyHand clears the second
    // row as well.
    EXPECT_EQ(seat.GetLogicalBaseballHand().GetSize(), 0);
}

// Cards turn from index 4 down to 0. One line of the cross uses indexes 0, 1 and 3, the other 0, 2
// and 4, and index 0 belongs to both. With three turned, the first line has only Js and the second
// has Qh and Tc.
TEST_F(PokerSeatCardsTest, PartialWidowsTurnFromTheLastCard) {
    PokerPlayer& widow = Sit(-1, -1);
    // List indexes 0 to 4 hold these cards.
    const char* board[] = {"Ac", "Kd", "Qh", "Js", "Tc"};
    for (const char* n : board) widow.GetHand()->AddToBack(C(n));
    struct Case {
        bool line;
        short turned;
        std::initializer_list<const char*> cards;
    } cases[] = {
        {true, 0, {}},           {false, 0, {}},
        {true, 1, {}},           {false, 1, {"Tc"}},
        {true, 2, {"Js"}},       {false, 2, {"Tc"}},
        {true, 3, {"Js"}},       {false, 3, {"Qh", "Tc"}},
        {true, 4, {"Kd", "Js"}}, {false, 4, {"Qh", "Tc"}},
        {true, 5, {"Ac", "Kd", "Js"}}, {false, 5, {"Ac", "Qh", "Tc"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bytes(widow.GetLogicalCrissCrossWidow(c.line, c.turned)), Bytes(c.cards))
            << c.line << " " << c.turned;
    EXPECT_EQ(Asserts(), 0);

    widow.EmptyHand();
    const char* cincinnati[] = {"2s", "3s", "4s", "5s"};
    for (const char* n : cincinnati) widow.GetHand()->AddToBack(C(n));
    // The turned cards are the last ones in the list, returned in list order: two turned out of
    // four gives 4s and 5s.
    struct Turn {
        short turned;
        std::initializer_list<const char*> cards;
    } turns[] = {{0, {}}, {1, {"5s"}}, {2, {"4s", "5s"}}, {3, {"3s", "4s", "5s"}}, {4, {"2s", "3s", "4s", "5s"}}};
    for (const Turn& t : turns)
        EXPECT_EQ(Bytes(widow.GetLogicalPartialCincinnatiWidow(t.turned)), Bytes(t.cards)) << t.turned;
    EXPECT_EQ(Asserts(), 0);
    // The wrong board or count asserts and reads nothing past the cards.
    EXPECT_EQ(widow.GetLogicalCrissCrossWidow(false, 5).GetSize(), 2);
    // A count of nine on a board of four gives just the four cards that exist.
    EXPECT_EQ(widow.GetLogicalPartialCincinnatiWidow(9).GetSize(), 4);
    EXPECT_EQ(Asserts(), 2);
    widow.EmptyHand();
}

// Which cards are up follows from their place in the deal, and the results come in dealing order,
// unlike GetLogicalHand, which follows the list with the newest card first.
TEST_F(PokerSeatCardsTest, StudHandsShowTheirUpCards) {
    PokerPlayer& seat = Computer(0);
    struct Case {
        int variant;
        std::initializer_list<const char*> dealt;
        std::initializer_list<const char*> showing, hole;
    } cases[] = {
        // Five-card stud: one card down, then up cards.
        {15, {"As", "Kd", "7c"}, {"Kd", "7c"}, {"As"}},
        {15, {"As"}, {}, {"As"}},
        {15, {"As", "Kd", "7c", "2h", "9s"}, {"Kd", "7c", "2h", "9s"}, {"As"}},
        // Seven-card stud: two down, four up, the last down.
        {3, {"As", "Kd", "7c"}, {"7c"}, {"As", "Kd"}},
        {3, {"As", "Kd", "7c", "2h", "9s", "Jd", "4c"}, {"7c", "2h", "9s", "Jd"}, {"As", "Kd", "4c"}},
    };
    for (const Case& c : cases) {
        table.Play(c.variant);
        seat.EmptyHand();
        for (const char* n : c.dealt) Deal(seat, {C(n)});
        EXPECT_EQ(Bytes(seat.GetLogicalStudHandShowing()), Bytes(c.showing)) << c.variant;
        EXPECT_EQ(Bytes(seat.GetLogicalStudHandHoleCards()), Bytes(c.hole)) << c.variant;
    }
    EXPECT_EQ(Asserts(), 0);

    // Baseball: the up cards, then the extra cards of the second row, the
    // threes and nines wild.
    table.Play(16);
    seat.EmptyHand();
    // The first two cards are down, so only 9c and 2h show from this row. With 5s and 3d from the
    // second row, the result is wild, 2h, 5s, wild.
    for (const char* n : {"As", "Kd", "9c", "2h"}) Deal(seat, {C(n)});
    for (const char* n : {"5s", "3d"}) Deal(seat, {C(n)}, true);
    const std::vector<uint8_t> showing = {PokerCard::WildByte, LogicalOf("2h").GetByte(), LogicalOf("5s").GetByte(),
                                          PokerCard::WildByte};
    EXPECT_EQ(Bytes(seat.GetLogicalBaseballHandShowing()), showing);

    // Outside the stud games the question is a mistake.
    table.Play(0);
    log.clear();
    seat.GetLogicalStudHandShowing();
    EXPECT_EQ(Asserts(), 1);
    seat.EmptyHand();
}

// Low and high aces share one letter, the empty value has its own, and values outside the named
// ones give a question mark.
TEST_F(PokerSeatCardsTest, TranslateCardValue) {
    struct Case {
        PokerCardValue value;
        char shown;
    } cases[] = {
        {PokerHandValue::EmptyValue, 'x'}, {PokerHandValue::AceLowValue, 'A'}, {PokerHandValue::TwoValue, '2'},
        {PokerHandValue::NineValue, '9'},  {PokerHandValue::TenValue, 'T'},    {PokerHandValue::JackValue, 'J'},
        {PokerHandValue::QueenValue, 'Q'}, {PokerHandValue::KingValue, 'K'},   {PokerHandValue::AceHighValue, 'A'},
        {PokerCardValue{15}, '?'},         {PokerCardValue{255}, '?'},
    };
    // The cast makes a failure message print the value as a number.
    for (const Case& c : cases) EXPECT_EQ(TranslateCardValue(c.value), c.shown) << int(c.value.ucValue);
}

// The hand to mark has three cards, one more than the high and low kinds have markers for. Those
// must place two, assert once and stop, while the hole-card kind has a marker for all three.
TEST_F(PokerSeatCardsTest, MarkersPointAtTheMatchingCardsAsFarAsTheyGo) {
    PokerPlayer& seat = Computer(0);
    const char* names[] = {"Ah", "Kh", "Qh", "7c", "2d"};
    for (const char* n : names) {
        C(n)->InitCardView();
        seat.GetHand()->AddToBack(C(n));
    }
    // Lays the cards out first, because the markers are placed relative to the card views.
    seat.ShowHandFaceUp();
    PokerHand three;
    for (const char* n : {"Ah", "Kh", "Qh"}) three.AddCard(LogicalOf(n));
    struct Case {
        short kind;
        // A pointer to the getter lets one loop check every kind. Kinds 0 and 1 use the same
        // markers but place them at different heights, 35 and 33 below the card's top.
        zebView* (PokerPlayer::*marker)(int);
        int count, dx, dy;
        const char* overflow;
    } cases[] = {
        {0, &PokerPlayer::GetHighHandMarker, 2, 4, 35, "Assert: shTagToUse < MAX_TAGS"},
        {1, &PokerPlayer::GetHighHandMarker, 2, 4, 33, "Assert: shTagToUse < MAX_TAGS"},
        {2, &PokerPlayer::GetLowHandMarker, 2, 4, 51, "Assert: shTagToUse < MAX_TAGS"},
        {3, &PokerPlayer::GetHoleCardMarker, 3, 4, 18, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Kinds 0 and 1 share markers, so what one case showed must be hidden before the next is
        // checked.
        seat.UnmarkAllCardsInHand();
        log.clear();
        seat.MarkCardsInHand(three, c.kind);
        for (int i = 0; i < c.count; ++i) {
            zebView* m = (seat.*c.marker)(i);
            CardView* card = C(names[i])->GetView();
            EXPECT_TRUE(m->IsVisible());
            EXPECT_EQ(m->GetX(), card->GetX() + c.dx);
            EXPECT_EQ(m->GetY(), card->GetY() + c.dy);
        }
        // The third card of a two-marker kind stays unmarked.
        EXPECT_EQ(Asserts(), c.overflow ? 1 : 0);
        if (c.overflow) {
            // Searching backwards from position 0 can match only at the start, so this checks the
            // beginning of the message and ignores what follows.
            EXPECT_EQ(log[0].rfind(c.overflow, 0), 0u) << log[0];
        }
    }
    seat.UnmarkAllCardsInHand();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(seat.GetHighHandMarker(i)->IsHidden());
        EXPECT_TRUE(seat.GetLowHandMarker(i)->IsHidden());
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(seat.GetHoleCardMarker(i)->IsHidden());

    // An unknown kind marks nothing.
    log.clear();
    // Kind 4 is one past the last kind in the table above; it must assert and leave the markers
    // hidden.
    seat.MarkCardsInHand(three, 4);
    EXPECT_EQ(Asserts(), 1);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(seat.GetHighHandMarker(i)->IsHidden());
    seat.EmptyHand();
}

}  // namespace
