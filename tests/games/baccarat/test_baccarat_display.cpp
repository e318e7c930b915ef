// The baccarat table as drawn: the bet boxes and their chips, the cards and
// totals of the two hands, the result markers, the end-of-shoe marker, the
// score-card icons, the place-last-bet item, the end of a game and the deal
// of a game card by card.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BaccaratDisplaySupport.h"
#include "games/baccarat/BaccaratSeats.h"
#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/GamblerStatsDialog.h"
#include "casino/table/BetTag.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "games/baccarat/BaccaratAI.h"
#include "games/baccarat/BaccaratGame.h"
#include "games/baccarat/BaccaratStage.h"
#include "shell/TextFormat.h"

namespace {

// The round flow's world, noting only how a new game was asked for.
class BaccaratDisplayTestStage : public BaccaratQuietStage {
public:
    void Cue() override { ++cues; }
    // The request is written down and no game starts, so a test can tell a restart from none by
    // whether the list is empty.
    void StartGameAfter(int ticks) override { startAfter.push_back(ticks); }

    int cues = 0;
    std::vector<int> startAfter;
};

// Stands for the room script: it notes each state it is cued into.
class BaccaratDealWaitScript : public zebScript {
public:
    // Each state change appends one entry, so the list gives both the order of the states and how
    // many there were.
    void HandleStateChange() override { states.push_back(GetState()); }
    std::vector<int> states;
};

// The character in seat 2. The host gets the next one up, so that the two seats have different
// figures.
constexpr int kBaccaratDisplayComputer = 21;

// Where one bet is drawn: cel picks its shape, x and y are the point its chips gather round, and
// chipView is the seat's chip picture. The ID is three times the seat plus the kind, with tie 0,
// banker 1 and player 2. ID 7 is therefore seat 2's banker bet, at (462, 240) with chips from
// 3216009.
struct BaccaratBetPlace {
    int cel, x, y, chipView;
};
// By bet ID.
constexpr BaccaratBetPlace kBaccaratExpectedBets[12] = {
    {6, 340, 226, 3216008},  {7, 348, 268, 3216008},  {8, 360, 313, 3216008},
    {3, 246, 231, 3216007},  {4, 236, 273, 3216007},  {5, 226, 317, 3216007},
    {9, 439, 203, 3216009},  {10, 462, 240, 3216009}, {11, 485, 277, 3216009},
    {0, 143, 205, 3216006},  {1, 116, 241, 3216006},  {2, 89, 277, 3216006},
};

}  // namespace

// Two seats are taken, a human host in 0 and a computer in 2, and two are empty, so each test has
// every sort of seat at hand. The seats are filled here, while each test opens the table itself,
// some of them once for every case.
class BaccaratDisplayTest : public BaccaratDisplayFixture {
protected:
    BaccaratDisplayTest() {
        // The host sits with a figure of its own, so its seat has an icon.
        Computer(0, static_cast<CIDEnum>(kBaccaratDisplayComputer + 1), 5000);
        // The seat is first filled as a computer, which gives it a character, and only then turned
        // into a human. It keeps the character, and that is what an icon depends on.
        Shell().GetPlayer(0)->GetCommonSettings().type = PLAYER_HUMAN_SHADOW;
        Computer(2, static_cast<CIDEnum>(kBaccaratDisplayComputer), 5000);
        Empty(1);
        Empty(3);
    }

    // Stacks the shoe so that these cards come next, in this order.
    void StackShoe(std::initializer_list<CardValue> cards) {
        LogicalDeck& deck = State().GetDeck();
        // The shoe is dealt from its top index downwards, so the first card goes to the top and
        // each later one a place below. A card that cannot be moved fails the assertion, which
        // leaves this helper but not the test that called it.
        int position = deck.GetTopCardIndex();
        for (CardValue c : cards) ASSERT_EQ(deck.MoveCard(c, position--), 1);
    }
};

// ---- Building ----------------------------------------------------------------------------------------

TEST_F(BaccaratDisplayTest, InitLaysTwelveInvisibleBetShapesOverTheFelt) {
    OpenTable();
    EXPECT_EQ(tableRoom->GetBackgroundView(), kBaccaratTableView);
    // The twelve shapes share one view and one position, so the cel alone decides which part of
    // the felt a bet covers. A wrong cel would put a bet in another seat's place.
    for (int id = 0; id < 12; ++id) {
        SCOPED_TRACE(id);
        BaccaratBetArea* area = Display().GetBetArea(id);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->GetBetId(), id);
        EXPECT_EQ(area->GetView(), kBaccaratBetAreaView);
        EXPECT_EQ(area->GetCel(), kBaccaratExpectedBets[id].cel);
        EXPECT_EQ(area->GetX(), 0);
        EXPECT_EQ(area->GetY(), 40);
        EXPECT_EQ(area->GetPri(), 2);
        EXPECT_EQ(area->GetID(), id);
        // The shape is fully transparent but still counts as visible, as the check of IsVisible
        // further down requires. Hiding it is a different thing from drawing it with no alpha.
        EXPECT_EQ(area->GetAlpha(), 0);
        // The addresses are compared: the area must work on the state's own bet and not on a copy,
        // or a stake would never show.
        EXPECT_EQ(area->GetOwner(), &State().GetBet(id));
        EXPECT_EQ(area->GetChipView(), kBaccaratExpectedBets[id].chipView);
        EXPECT_TRUE(area->IsVisible());
        ASSERT_NE(area->GetResultMarker(), nullptr);
        EXPECT_EQ(area->GetResultMarker()->GetView(), kBaccaratBetResultView);
        EXPECT_EQ(area->GetResultMarker()->GetPri(), 500);
        EXPECT_TRUE(area->GetResultMarker()->IsHidden());
    }
    // The IDs run from 0 to 11, and the first one past either end gives null.
    EXPECT_EQ(Display().GetBetArea(12), nullptr);
    EXPECT_EQ(Display().GetBetArea(-1), nullptr);

    struct Marker {
        zebView* view;
        int number, x, y, priority;
    } markers[] = {{Display().GetResultMarker(0), kBaccaratMarkerView, 215, 144, 80},
                   {Display().GetResultMarker(1), kBaccaratMarkerView, 357, 144, 80},
                   {Display().GetResultMarker(2), kBaccaratMarkerView, 281, 155, 80},
                   {Display().GetEndOfShoeMarker(), kBaccaratEndOfShoeView, 0, 0, 10}};
    // The first two markers belong over the player's and the banker's hand, the third between them
    // for a tie. The end-of-shoe marker lies far lower, at priority 10 against 80.
    for (const Marker& m : markers) {
        SCOPED_TRACE(m.x);
        ASSERT_NE(m.view, nullptr);
        EXPECT_EQ(m.view->GetView(), m.number);
        EXPECT_EQ(m.view->GetX(), m.x);
        EXPECT_EQ(m.view->GetY(), m.y);
        EXPECT_EQ(m.view->GetPri(), m.priority);
        EXPECT_TRUE(m.view->IsHidden());
    }

    struct Total {
        int hand, x, justification;
    } totals[] = {{kBaccaratPlayerHand, 161, zebText::kJustRight}, {kBaccaratBankerHand, 423, zebText::kJustLeft}};
    for (const Total& t : totals) {
        zebText* text = Display().GetTotalText(t.hand);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetX(), t.x);
        EXPECT_EQ(text->GetY(), 108);
        // One above the result markers' 80, so that a total is not covered by a marker.
        EXPECT_EQ(text->GetPri(), 81);
        EXPECT_TRUE(text->IsHidden());
    }
    // The index is a hand's ID, 0 for the player and 4 for the banker, and not a count of hands.
    // So 2 names no hand and has no total.
    EXPECT_EQ(Display().GetTotalText(2), nullptr);
    ASSERT_NE(Display().GetDealer(), nullptr);
}

TEST_F(BaccaratDisplayTest, OnlySeatsWithACharacterGetAScoreCardIconAtTheirPlace) {
    OpenTable();
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        BaccaratScoreCardView* icon = Display().GetPlayerDisplay(seat)->GetScoreCardIcon();
        // The character decides, not whether a human or a computer sits there: the host is human
        // and has an icon all the same.
        const bool hasCharacter = Shell().GetCharacter(seat) != nullptr;
        ASSERT_EQ(icon != nullptr, hasCharacter);
        if (!icon) continue;
        EXPECT_EQ(icon->GetSeat(), seat);
        EXPECT_EQ(icon->GetView(), kBaccaratScoreCardIconView);
        EXPECT_EQ(icon->GetX(), baccarat_seats::IconAt(seat).x);
        EXPECT_EQ(icon->GetY(), baccarat_seats::IconAt(seat).y);
        EXPECT_EQ(icon->GetPri(), 200);
    }
    // The host and the computer in seat 2 have one, the empty seats none.
    EXPECT_NE(Display().GetPlayerDisplay(0)->GetScoreCardIcon(), nullptr);
    EXPECT_NE(Display().GetPlayerDisplay(2)->GetScoreCardIcon(), nullptr);
    EXPECT_EQ(Display().GetPlayerDisplay(1)->GetScoreCardIcon(), nullptr);
    // Display 4 is the banker's hand. It has no player behind it and so no icon.
    EXPECT_EQ(Display().GetPlayerDisplay(4)->GetScoreCardIcon(), nullptr);
    // Only the two hands carry cards.
    for (int index = 1; index < 4; ++index) EXPECT_EQ(Display().GetPlayerDisplay(index)->GetCardView(0), nullptr);
    // The view for the third card is there from the start, before a card has been dealt.
    EXPECT_NE(Card(kBaccaratPlayerHand, 2), nullptr);
    EXPECT_NE(Card(kBaccaratBankerHand, 2), nullptr);
}

// ---- Cards and totals ----------------------------------------------------------------------------

TEST_F(BaccaratDisplayTest, CardCelsFollowTheSuitBlocksWithAnAceFirstEitherWay) {
    OpenTable();
    struct Case {
        CardValue card;
        int cel;
    } cases[] = {
        {BDC(RANK_ACE_HIGH, SUIT_SPADES), 0}, {BDC(RANK_ACE_LOW, SUIT_SPADES), 0},
        {BDC(2, SUIT_SPADES), 1},             {BDC(RANK_KING, SUIT_SPADES), 12},
        {BDC(RANK_ACE_HIGH, SUIT_CLUBS), 13}, {BDC(RANK_KING, SUIT_CLUBS), 25},
        {BDC(2, SUIT_DIAMONDS), 27},          {BDC(RANK_ACE_HIGH, SUIT_HEARTS), 39},
        {BDC(RANK_QUEEN, SUIT_HEARTS), 50},   {BDC(RANK_KING, SUIT_HEARTS), 51},
    };
    // A suit takes 13 cels, spades from 0, clubs from 13, diamonds from 26 and hearts from 39.
    // Within the suit the ace is 0, the two 1 and the king 12, so the queen of hearts is 39 + 11 =
    // 50. Both ace ranks lead to the same cel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cel);
        EXPECT_EQ(Display().GetCardCel(kBaccaratPlayerHand, c.card, 0), c.cel);
        // The cel depends neither on the hand nor on the card's place in it. A sideways card
        // differs by its view.
        EXPECT_EQ(Display().GetCardCel(kBaccaratBankerHand, c.card, 2), c.cel);
    }
    // A card no deck holds shows its back rather than another card's face.
    EXPECT_EQ(Display().GetCardCel(kBaccaratPlayerHand, BDC(0, SUIT_SPADES), 0), kBaccaratCardBackCel);
    // A rank of 0 and a suit of 0 are each enough to give the back.
    EXPECT_EQ(Display().GetCardCel(kBaccaratPlayerHand, BDC(5, 0), 0), kBaccaratCardBackCel);
}

TEST_F(BaccaratDisplayTest, EachHandsCardsLieAtTheirPlacesWithTheThirdSideways) {
    OpenTable();
    Deal(kBaccaratPlayerHand, {BDC(2), BDC(3), BDC(4)});
    Deal(kBaccaratBankerHand, {BDC(5, SUIT_HEARTS), BDC(6, SUIT_HEARTS), BDC(7, SUIT_HEARTS)});
    struct Case {
        int hand, k, view, x, y, cel;
    } cases[] = {
        {kBaccaratPlayerHand, 0, 3216010, 220, 101, 1}, {kBaccaratPlayerHand, 1, 3216010, 240, 97, 2},
        {kBaccaratPlayerHand, 2, 3216011, 242, 104, 3}, {kBaccaratBankerHand, 0, 3216012, 327, 101, 43},
        {kBaccaratBankerHand, 1, 3216012, 347, 97, 44}, {kBaccaratBankerHand, 2, 3216013, 349, 104, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand * 10 + c.k);
        zebView* card = Card(c.hand, c.k);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->IsVisible());
        EXPECT_EQ(card->GetView(), c.view);
        EXPECT_EQ(card->GetX(), c.x);
        EXPECT_EQ(card->GetY(), c.y);
        // The priority grows with the place in the hand, 5, 6, 7, so that each later card covers
        // the one before it.
        EXPECT_EQ(card->GetPri(), c.k + 5);
        EXPECT_EQ(card->GetCel(), c.cel);
    }

    // A new game takes the cards off the table.
    State().ResetForNewGame();
    // The cards are drawn from the state, so once the hands are empty a redraw is enough to hide
    // them.
    Display().Show();
    for (const Case& c : cases) EXPECT_TRUE(Card(c.hand, c.k)->IsHidden());
}

TEST_F(BaccaratDisplayTest, TotalsNameANaturalOnlyForTwoCardsOfEightOrNine) {
    OpenTable();
    const std::string natural9 = FormatString("SID_BACCARAT_NATURAL_FORMAT", 9);
    const std::string natural8 = FormatString("SID_BACCARAT_NATURAL_FORMAT", 8);
    ASSERT_NE(natural9, "9");
    // These two checks give the cases below their meaning. If the text were a bare number, or the
    // same for 8 and 9, a wrong choice between natural and plain total could go unnoticed.
    ASSERT_NE(natural9, natural8);
    struct Case {
        int value, cards;
        std::string text;
    } cases[] = {
        {9, 2, natural9}, {8, 2, natural8}, {9, 3, "9"}, {8, 3, "8"}, {7, 2, "7"}, {0, 2, "0"}, {6, 1, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value * 10 + c.cards);
        char out[kBaccaratHandStringSize];
        // The text is written into the caller's buffer, which has to hold kBaccaratHandStringSize
        // characters. The count of cards is passed along because 9 in two cards and 9 in three
        // read differently.
        Display().MakeHandString(out, c.value, c.cards);
        EXPECT_EQ(std::string(out), c.text);
    }

    // On the table: the player's two-card 9, the banker's three-card 9, the
    // player's two-card 7 next game.
    zebText* player = Display().GetTotalText(kBaccaratPlayerHand);
    zebText* banker = Display().GetTotalText(kBaccaratBankerHand);
    Display().Show();
    // No cards and a total of nothing are different cases: an empty hand hides its total, while
    // two cards worth 0 show "0".
    EXPECT_TRUE(player->IsHidden());
    EXPECT_TRUE(banker->IsHidden());
    Deal(kBaccaratPlayerHand, {BDC(4), BDC(5)});
    Deal(kBaccaratBankerHand, {BDC(2), BDC(3), BDC(4)});
    EXPECT_TRUE(player->IsVisible());
    EXPECT_EQ(std::string(player->GetText()), natural9);
    EXPECT_TRUE(banker->IsVisible());
    EXPECT_EQ(std::string(banker->GetText()), "9");
    State().ResetForNewGame();
    Deal(kBaccaratPlayerHand, {BDC(RANK_KING), BDC(7)});
    EXPECT_EQ(std::string(player->GetText()), "7");
    // The banker has no cards in the new game, so the 9 of the last game must not linger beside
    // the player's new total.
    EXPECT_TRUE(banker->IsHidden());
}

// ---- Markers -------------------------------------------------------------------------------------------

TEST_F(BaccaratDisplayTest, ResultMarkersShowWinAndLoseOverTheHandsOrTheTieBetween) {
    OpenTable();
    struct Case {
        const char* name;
        std::initializer_list<CardValue> player, banker;
        int over[3];  // cel of each marker, -1 hidden
    } cases[] = {
        {"player wins", {BDC(4), BDC(4)}, {BDC(3), BDC(3)}, {0, 1, -1}},
        {"banker wins", {BDC(2), BDC(3)}, {BDC(9), BDC(RANK_KING)}, {1, 0, -1}},
        {"tie", {BDC(6), BDC(RANK_KING)}, {BDC(3), BDC(3)}, {-1, -1, 6}},
    };
    // Marker cel 0 is a win, 1 a loss and 6 a tie. In the first case 4 + 4 = 8 beats 3 + 3 = 6, so
    // the player's marker takes cel 0 and the banker's cel 1. In the last a six and a king make 6
    // against 6, and only the marker between the hands shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State().ResetForNewGame();
        Deal(kBaccaratPlayerHand, c.player);
        Deal(kBaccaratBankerHand, c.banker);
        Display().ShowGameResult();
        for (int m = 0; m < 3; ++m) {
            zebView* marker = Display().GetResultMarker(m);
            EXPECT_EQ(marker->IsVisible(), c.over[m] >= 0) << m;
            // A hidden marker may hold any cel, so the cel is compared only where a marker should
            // be seen.
            if (c.over[m] >= 0) { EXPECT_EQ(marker->GetCel(), c.over[m]) << m; }
        }
        // The next game takes them away.
        State().ResetForNewGame();
        // Nothing is redrawn between the reset and this check: the reset alone must hide the
        // markers.
        for (int m = 0; m < 3; ++m) EXPECT_TRUE(Display().GetResultMarker(m)->IsHidden()) << m;
    }
}

TEST_F(BaccaratDisplayTest, TheEndOfShoeMarkerShowsFromTheLastGameBeforeTheReshuffle) {
    OpenTable();
    zebView* marker = Display().GetEndOfShoeMarker();
    struct Case {
        int dealt;
        bool shown;
    } cases[] = {{0, false}, {398, false}, {399, true}, {410, true}, {6, false}};
    // The cases run on one table, so the marker has to go as well as come: after 410 the count
    // falls to 6, as it would after a reshuffle. The edge lies between 398 and 399 cards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealt);
        // This changes the count only and deals nothing. The marker follows at the next redraw.
        State().SetCardsDealt(c.dealt);
        Display().Show();
        EXPECT_EQ(marker->IsVisible(), c.shown);
    }
}

// ---- Bets -----------------------------------------------------------------------------------------------

TEST_F(BaccaratDisplayTest, ChipsStandWithinTwoPixelsOfTheBetPointAndTheTagStraightAbove) {
    OpenTable();
    for (int id = 0; id < 12; ++id) {
        SCOPED_TRACE(id);
        BaccaratBetArea* area = Display().GetBetArea(id);
        const int seat = id / 3;
        const BaccaratBetPlace& p = kBaccaratExpectedBets[id];
        // The tag stands at the exact bet point, 15 pixels up, and does not share the scatter of
        // the chips.
        EXPECT_EQ(area->GetBetTextX(seat, 0), p.x);
        EXPECT_EQ(area->GetBetTextY(seat, 0), p.y - 15);
        bool seen[2][5] = {};
        // Each call scatters the chip anew. If the five offsets come equally often, the chance of
        // missing one in 200 tries is 0.8 to the power of 200, far too small to upset the test.
        for (int i = 0; i < 200; ++i) {
            const int dx = area->GetBetX(seat, 0) - p.x;
            const int dy = area->GetBetY(seat, 0) - p.y;
            // These have to be assertions that stop the test, as the offsets plus 2 are used as
            // indexes into five places just below.
            ASSERT_LE(std::abs(dx), 2);
            ASSERT_LE(std::abs(dy), 2);
            seen[0][dx + 2] = seen[1][dy + 2] = true;
        }
        for (int axis = 0; axis < 2; ++axis)
            for (int d = 0; d < 5; ++d) EXPECT_TRUE(seen[axis][d]) << axis << " " << d - 2;
    }
}

TEST_F(BaccaratDisplayTest, ShowBetStacksTheSeatsChipsOnItsBetInItsColour) {
    OpenTable();
    Stake(2, kBaccaratBankerBet, 35);
    Display().ShowBet(2, 7);
    BaccaratBetArea* area = Display().GetBetArea(7);
    int chips = 0;
    // The chips of a stack are numbered from the bottom without gaps, so the first null is its
    // end. The 30 only keeps the loop finite.
    for (int n = 0; n < 30; ++n) {
        zebActor* chip = area->GetChip(2, 0, n);
        if (!chip) break;
        ++chips;
        EXPECT_EQ(chip->GetView(), 3216009);
        EXPECT_LE(std::abs(chip->GetX() - 462), 2);
        // Each chip stands four pixels above the one under it, give or take the scatter of two.
        // The third, n = 2, is thus looked for near 240 - 8 = 232.
        EXPECT_LE(std::abs(chip->GetY() - (240 - 4 * n)), 2);
    }
    EXPECT_GE(chips, 2);  // $35 takes more than one chip
    // The banker's hand has no chips to show.
    Display().ShowBet(4, 7);
    Display().ShowBet(2, 12);
    // Neither a hand without bets nor an ID past the last may disturb what is already drawn.
    EXPECT_NE(area->GetChip(2, 0, 0), nullptr);
}

TEST_F(BaccaratDisplayTest, ASettledBetShowsWonLostOrPushBesideItsRing) {
    OpenTable();
    BaccaratBetArea* area = Display().GetBetArea(4);
    zebView* marker = area->GetResultMarker();
    struct Case {
        int code, cel;
    } cases[] = {{kBaccaratLost, 1}, {kBaccaratPush, 2}, {kBaccaratPlayerWon, 0}, {kBaccaratBankerWon, 0},
                 {kBaccaratTieWon, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The marker goes by the code it is handed. No stake is placed and no hand dealt here, so
        // a payout's result can be shown without looking at the bet again. The three winning codes
        // share cel 0.
        area->ShowHandResult(1, 0, c.code);
        EXPECT_TRUE(marker->IsVisible());
        EXPECT_EQ(marker->GetCel(), c.cel);
        // Right of the ring about the chips at (236, 273), level with them.
        EXPECT_EQ(marker->GetX(), 236 + 15 + 22);
        EXPECT_EQ(marker->GetY(), 273 - 2);
        area->HideHandResult();
        EXPECT_TRUE(marker->IsHidden());
    }
}

TEST_F(BaccaratDisplayTest, ATournamentKeepsASeatsChipsDrawnUnlessItIsTimeToHideThem) {
    OpenTable();
    Words().bInTournament = 1;
    Stake(0, kBaccaratPlayerBet, 25);
    Stake(0, kBaccaratTieBet, 5);
    BaccaratBetArea* playerBet = Display().GetBetArea(2);
    BaccaratBetArea* tieBet = Display().GetBetArea(0);
    // Placing drew them; the tournament took them off the table since.
    playerBet->ClearChips(0, 0);
    tieBet->ClearChips(0, 0);
    tableRoom->hideChips = true;
    Display().Show();
    // While the room asks for hidden chips the redraw leaves them off, but the tournament status
    // is still shown.
    EXPECT_EQ(playerBet->GetChip(0, 0, 0), nullptr);
    EXPECT_EQ(tableRoom->statusShown, 1);
    tableRoom->hideChips = false;
    Display().Show();
    EXPECT_NE(playerBet->GetChip(0, 0, 0), nullptr);
    EXPECT_NE(tieBet->GetChip(0, 0, 0), nullptr);
    EXPECT_EQ(Display().GetBetArea(1)->GetChip(0, 0, 0), nullptr);  // nothing on the banker
    EXPECT_EQ(tableRoom->statusShown, 2);

    // A seat that has not bet is left alone; out of a tournament nothing is redrawn.
    State().GetPlayer(0)->bHasBet = 0;
    playerBet->ClearChips(0, 0);
    Display().Show();
    EXPECT_EQ(playerBet->GetChip(0, 0, 0), nullptr);
    // The flag is put back so that the tournament is the only thing that differs in the next
    // check.
    State().GetPlayer(0)->bHasBet = 1;
    Words().bInTournament = 0;
    Display().Show();
    EXPECT_EQ(playerBet->GetChip(0, 0, 0), nullptr);
    // Show has run four times, but the last run was outside a tournament and adds nothing to the
    // count.
    EXPECT_EQ(tableRoom->statusShown, 3);
}

// ---- Menus and the end of a game ---------------------------------------------------------------

TEST_F(BaccaratDisplayTest, PlaceLastBetIsOfferedToTheCurrentHumanWithALastBet) {
    struct Case {
        const char* name;
        int current;
        bool lastBet;
        bool enabled;
    } cases[] = {
        {"human with a last bet", 0, true, true},
        {"human without one", 0, false, false},
        {"a computer's turn", 2, true, false},
        {"an empty seat", 1, true, false},
        {"nobody's turn", -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenTable();
        ASSERT_NE(tableRoom->GetMenuItem(kBaccaratPlaceLastBetItem, 0), nullptr);
        // Both seats get a last bet and their stakes are then taken off again, so that nothing but
        // the saved bet can enable the item. With the computer also having one, the case of its
        // turn shows that the seat must be human too.
        if (c.lastBet) {
            for (int seat : {0, 2}) Stake(seat, kBaccaratBankerBet, 10);
            State().SaveLastBets();
            for (int seat : {0, 2}) State().GetBet(seat, kBaccaratBankerBet).SetBet(Money{0, 0}, seat, 0);
        }
        State().SetCurPlayerIndex(c.current, false);
        // The item does not follow the state by itself here: it is worked out again from the
        // current seat and its last bet.
        Display().UpdateMenuItems();
        EXPECT_EQ(tableRoom->RoomIsMenuItemEnabled(kBaccaratPlaceLastBetItem), c.enabled);
    }
}

TEST_F(BaccaratDisplayTest, TheEndOfAGameAsksToContinueStartsAgainOrWaitsForTheTournament) {
    struct Case {
        const char* name;
        bool tournament, advances, continueButton;
        bool dialog;
        // The delay asked for before the next game, with -1 for a game that must not be started at
        // all.
        int restartTicks;
    } cases[] = {
        {"continue button", false, true, true, true, -1},
        {"no continue button", false, true, false, false, 50},
        {"tournament over", true, false, true, false, -1},
        {"tournament goes on", true, true, false, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaccaratOptions o;
        o.showContinue = c.continueButton;
        OpenTable(o);
        Words().bInTournament = c.tournament;
        tableRoom->advanceTournament = c.advances;
        BaccaratAI ai(State());
        BaccaratDisplayTestStage stage;
        BaccaratGame game(State(), ai, stage);
        // The display reaches the game through this global. The game lives on the stack of this
        // loop, so the pointer is cleared before it goes.
        baccaratGame = &game;
        Display().ShowContinueDialog();
        baccaratGame = nullptr;
        // A tournament counts the hand exactly once at the end of each game, whether or not it
        // goes on. An ordinary game leaves that count alone.
        EXPECT_EQ(tableRoom->tournamentHandsAdvanced, c.tournament ? 1 : 0);
        EXPECT_EQ(finishedViewingDialog != nullptr, c.dialog);
        if (c.restartTicks < 0)
            EXPECT_TRUE(stage.startAfter.empty());
        else
            EXPECT_EQ(stage.startAfter, std::vector<int>{c.restartTicks});
        // The dialog is known by a global pointer, so one left open would be taken for the next
        // case's.
        tableRoom->DeleteFinishedViewingResultsDialog();
        // The words outlive a case, and the next one opens its table before it sets this flag.
        Words().bInTournament = 0;
    }
}

TEST_F(BaccaratDisplayTest, FinishedBettingOpensTheCasinosDialog) {
    OpenTable();
    State().SetCurPlayerIndex(0, true);
    Display().ShowFinishedBettingDialog();
    // The global pointer stands for the open dialog, and deleting the dialog has to set it back to
    // null.
    EXPECT_NE(finishedBettingDialog, nullptr);
    tableRoom->DeleteFinishedBettingDialog();
    EXPECT_EQ(finishedBettingDialog, nullptr);
}

// ---- The score-card icon ------------------------------------------------------------------------------

TEST_F(BaccaratDisplayTest, TheIconClaimsClicksOnlyForAHumanAndNotOverTheGamblersStatistics) {
    OpenTable();
    ASSERT_NE(Display().GetPlayerDisplay(0)->GetScoreCardIcon(), nullptr);
    struct Case {
        const char* name;
        int seat;
        int type;
        bool onIcon, hidden, claimed, statsOpen;
        bool claims;
    } cases[] = {
        {"human press", 0, kEventMouseDown, true, false, false, false, true},
        {"human release", 0, kEventMouseUp, true, false, false, false, true},
        {"beside the icon", 0, kEventMouseUp, false, false, false, false, false},
        {"icon hidden", 0, kEventMouseUp, true, true, false, false, false},
        {"already claimed", 0, kEventMouseUp, true, false, true, false, true},
        {"a key", 0, kEventKeyPress, true, false, false, false, false},
        {"gambler statistics open", 0, kEventMouseUp, true, false, false, true, false},
        {"computer release", 2, kEventMouseUp, true, false, false, false, false},
        {"computer press", 2, kEventMouseDown, true, false, false, false, false},
    };
    // Serves only as something for the global to point at: the icon gives way as soon as that
    // pointer is not null.
    GamblerStatsDialog stats;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaccaratScoreCardView* icon = Display().GetPlayerDisplay(c.seat)->GetScoreCardIcon();
        ASSERT_NE(icon, nullptr);
        icon->ShowHide(!c.hidden);
        zebEvent event;
        event.type = static_cast<zebEventType>(c.type);
        // Either the middle of the icon or five pixels left of its edge, at the same height, so
        // that x alone decides whether it is hit.
        event.x = icon->GetX() + (c.onIcon ? kBaccaratTestIconW / 2 : -5);
        event.y = icon->GetY() + kBaccaratTestIconH / 2;
        event.claimed = c.claimed ? 1 : 0;
        // The pointer is set for this one event only, so that neither the checks nor the next case
        // see the statistics as open.
        gamblerStatsDialog = c.statsOpen ? &stats : nullptr;
        icon->HandleEvent(event);
        gamblerStatsDialog = nullptr;
        // For an event that arrives claimed, true means only that the claim is still there.
        EXPECT_EQ(event.IsClaimed(), c.claims);
        icon->Show();
    }
}

// ---- Dealing ------------------------------------------------------------------------------------------

TEST_F(BaccaratDisplayTest, TheDealGivesPlayerBankerPlayerBankerThenThirdCardsByTheRulesAStepApart) {
    struct Case {
        const char* name;
        std::initializer_list<CardValue> shoe;
        std::vector<int> hands;  // in the order the cards fall
    } cases[] = {
        // Player 5 + A = 6 stands; banker 4 draws against a standing player.
        {"player stands, banker draws", {BDC(5), BDC(2), BDC(RANK_ACE_LOW), BDC(2), BDC(9)}, {0, 4, 0, 4, 4}},
        // Player 2 + 3 = 5 draws; banker 3 draws unless the third card is 8.
        {"both draw", {BDC(2), BDC(RANK_KING), BDC(3), BDC(3), BDC(4), BDC(RANK_KING)}, {0, 4, 0, 4, 0, 4}},
        {"banker 3 stands on an 8", {BDC(2), BDC(RANK_KING), BDC(3), BDC(3), BDC(8), BDC(RANK_KING)}, {0, 4, 0, 4, 0}},
        // A banker natural stops the player's draw.
        {"banker natural", {BDC(2), BDC(4), BDC(RANK_KING), BDC(4), BDC(9)}, {0, 4, 0, 4}},
    };
    // The stacked cards alternate from the player on, with third cards after the first four, and
    // hands are named by ID, 0 and 4. Where a hand stands, one stacked card is left over: after 2,
    // K, 3, 3 and the 8 the banker keeps 3 and the last king stays in the shoe.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenTable();
        State().ResetForNewGame();
        StackShoe(c.shoe);
        auto* owner = new BaccaratDealWaitScript;
        tableRoom->SetScript(owner);
        h.RunTicks(1);
        // Drops whatever was noted while the script was being installed, since the loop below
        // takes the first entry as the end of the deal.
        owner->states.clear();
        // The list expected at the end holds 1 and not 9, so a state left over from here would be
        // noticed.
        owner->SetNextState(9);
        owner->SetScript(new BaccaratDealScript);
        const int step = 2 * Shell().GetSpeed(4);
        // With a step of 0 the loop below would not run at all and the checks of the gaps would
        // mean nothing.
        ASSERT_GT(step, 0);

        std::vector<int> fell;
        std::vector<int> at;
        int counts[2] = {0, 0};
        // The deal is over when the room script is cued again. The limit of 40 steps turns a deal
        // that never ends into a failed check instead of a hang.
        for (int tick = 0; tick < 40 * step && owner->states.empty(); ++tick) {
            h.RunTicks(1);
            for (int hand : {kBaccaratPlayerHand, kBaccaratBankerHand}) {
                const int n = State().GetNumCardsPlayerHasInHand(hand);
                int& seen = counts[hand == kBaccaratPlayerHand ? 0 : 1];
                // Every card new since the last tick is noted with its hand and tick. Two cards
                // falling in one tick would get the same time and fail the check of the gaps.
                for (; seen < n; ++seen) {
                    fell.push_back(hand);
                    at.push_back(tick);
                }
            }
        }
        EXPECT_EQ(fell, c.hands);
        // The first four cards come two steps apart, each shown at once.
        for (size_t i = 1; i < at.size() && i < 4; ++i) EXPECT_EQ(at[i] - at[i - 1], 2 * step) << i;
        // Third cards are held only to a least gap of one step, half the pace of the first four.
        for (size_t i = 4; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], step) << i;
        for (size_t i = 0; i < fell.size(); ++i) {
            // Counting the earlier cards of the same hand gives this card's place in it. In the
            // order 0, 4, 0, 4, 0 the fifth card has two before it in hand 0, so its view is
            // number 2.
            const int k = static_cast<int>(std::count(fell.begin(), fell.begin() + static_cast<long>(i), fell[i]));
            EXPECT_TRUE(Card(fell[i], k)->IsVisible()) << i;
        }
        // One sound for each card and none besides.
        EXPECT_EQ(tableRoom->cardSounds, static_cast<int>(c.hands.size()));
        // Done: the room script goes on in state 1 and the deal is dropped.
        EXPECT_EQ(owner->states, std::vector<int>{1});
        // The finished deal must no longer be attached, or it would go on running under the room
        // script.
        EXPECT_EQ(owner->GetScript(), nullptr);
        tableRoom->SetScript(nullptr);
    }
}
