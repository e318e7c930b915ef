// Dealing at the poker table: where each card flies and how it shows, the
// answers the stud rules ask for, a stud deck that runs out, draw hands
// that deal on from the shuffled discard pile, the criss-cross board, and
// starting a hand's deal script.

#include <algorithm>
#include <string>
#include <vector>

#include "PokerDealingTestSupport.h"
#include "poker/table/core/PokerTableFactory.h"

namespace {

// The engine's shuffle of positions 0-51 from that seed.
std::vector<int> EngineShuffleOfPositions(uint32_t seed) {
    std::vector<int> order(kPokerCardFaces);
    for (int p = 0; p < kPokerCardFaces; ++p) order[static_cast<size_t>(p)] = p;
    TheRandomGenerator().Seed(seed);
    Shuffle(order.data(), kPokerCardFaces, sizeof(int));
    return order;
}

CardView* ViewOfNewest(PokerPlayer* seat, bool secondRow = false) {
    zebList* list = secondRow ? seat->GetHandSecondRow() : seat->GetHand();
    return static_cast<Card*>(list->At(0))->GetView();
}

}  // namespace

using PokerDealing = PokerDealingFixture;

TEST_F(PokerDealing, ACardFliesFromTheDealerToItsPlaceAtTheSeat) {
    // Each seat's hand steps right for the seats on the table's left (and
    // the widow, wider), left for seats 2 to 5; the second row sits up and right.
    struct Case {
        int seat;
        bool secondRow;
        int dx, dy;  // from the seat's card position, for the n-th card: dx + 13n
    } cases[] = {
        {-1, false, 73, 8}, {0, false, 73, 8},  {1, false, 73, 8},  {6, false, 73, 8},  {7, false, 73, 8},
        {2, false, -98, 8}, {3, false, -98, 8}, {4, false, -98, 8}, {5, false, -98, 8}, {0, true, 99, -10},
        {7, true, 99, -10}, {2, true, -72, -10}, {5, true, -72, -10},
    };
    SetCardSpeed(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.seat << (c.secondRow ? " second row" : " hand"));
        PokerPlayer* seat = Seat(c.seat);
        seat->EmptyHand();
        OrderedDeck();
        PokerPlayer* dealer = Seat(game->GetDealer());
        ASSERT_NE(dealer, nullptr);
        // A hand card first, so the second row's card counts the hand in its priority.
        if (c.secondRow) DealOne(seat);
        for (int n = 1; n <= 2; ++n) {
            EXPECT_EQ(DealOne(seat, c.secondRow), PokerGame::DEALT);
            CardView* view = ViewOfNewest(seat, c.secondRow);
            ASSERT_NE(view, nullptr);
            auto* motion = dynamic_cast<CardMotion*>(view->GetMotion());
            ASSERT_NE(motion, nullptr);
            EXPECT_EQ(view->GetX(), dealer->GetAnchorX());
            EXPECT_EQ(view->GetY(), dealer->GetAnchorY());
            // The board's cards lie 17 apart, from 3 pixels further on.
            const int x = c.seat == -1 ? seat->GetAnchorX() + c.dx + 13 + 3 + 17 * (n - 1)
                                       : seat->GetAnchorX() + c.dx + 13 * n;
            EXPECT_EQ(motion->GetTargetX(), x);
            EXPECT_EQ(motion->GetTargetY(), seat->GetAnchorY() + c.dy);
            EXPECT_EQ(view->GetPri(), CardMotion::kFlyingPriority);
            EXPECT_EQ(view->moveSpeed, 1);
            // Second-row cards always show their faces; these hand cards were dealt down.
            EXPECT_EQ(view->GetCel(), c.secondRow ? static_cast<Card*>(seat->GetHandSecondRow()->At(0))->GetValue()
                                                  : kPokerCardBackCel);
        }
        const int handSize = seat->GetHand()->Size();
        CardView* last = ViewOfNewest(seat, c.secondRow);
        ASSERT_TRUE(h.RunUntil([&] { return last->GetMotion() == nullptr; }, 600));
        EXPECT_EQ(last->GetPri(), 100 + handSize);
    }
}

TEST_F(PokerDealing, FaceAndFlightFollowTheDealAndTheCardSpeed) {
    struct Case {
        bool faceUp, onTop;
        int speed;
        int cel, moveSpeed;  // cel -1: the card's face
    } cases[] = {
        {true, false, 5, -1, 1},
        {false, true, 4, kPokerCardBackCel, 1},
        {false, false, 3, kPokerCardBackCel, 0},
        {true, true, 0, -1, 0},
    };
    OrderedDeck();
    PokerPlayer* seat = Seat(PokerGame::kHumanSeat);
    for (const Case& c : cases) {
        SetCardSpeed(c.speed);
        game->DealTo(seat, 1, c.faceUp, &cue, c.onTop, 0, false);
        auto* card = static_cast<Card*>(seat->GetHand()->At(0));
        CardView* view = card->GetView();
        EXPECT_EQ(view->GetCel(), c.cel < 0 ? card->GetValue() : c.cel) << c.speed;
        EXPECT_EQ(view->moveSpeed, c.moveSpeed) << c.speed;
        EXPECT_TRUE(view->IsVisible());
    }
}

TEST_F(PokerDealing, EachFlightCuesTheDealScriptOnceWhenTheCardLands) {
    SetCardSpeed(5);
    OrderedDeck();
    DealRound(8);
    ASSERT_TRUE(h.RunUntil([&] { return cue.cues.size() >= 8; }, 600));
    h.RunTicks(30);
    EXPECT_EQ(cue.cues, std::vector<int>(8, 0));
}

TEST_F(PokerDealing, RuleCodesAnswerForThreesFoursAndTheQueenOfSpades) {
    struct Case {
        int ruleCode;
        const char* card;
        int result;
    } cases[] = {
        {1, "3c", PokerGame::DEALT_A_THREE}, {1, "3h", PokerGame::DEALT_A_THREE}, {1, "4s", PokerGame::DEALT_A_FOUR},
        {1, "4d", PokerGame::DEALT_A_FOUR},  {1, "5s", PokerGame::DEALT},         {1, "Qs", PokerGame::DEALT},
        {2, "Qs", PokerGame::DEALT_QUEEN_OF_SPADES}, {2, "Qh", PokerGame::DEALT},  {2, "3s", PokerGame::DEALT},
        {0, "3s", PokerGame::DEALT},         {0, "4c", PokerGame::DEALT},         {0, "Qs", PokerGame::DEALT},
    };
    Play(kStud);
    for (const Case& c : cases) {
        std::vector<int> faces{FaceOf(c.card)};
        for (int face = 0; face < kPokerCardFaces; ++face)
            if (face != faces[0]) faces.push_back(face);
        game->EmptyAllHands();
        game->StackNextDeck(faces);
        game->ShuffleDeck();
        EXPECT_EQ(DealOne(Seat(1), false, c.ruleCode), c.result) << c.ruleCode << " " << c.card;
    }
}

// Whatever order the last hand left, a hand's shuffle is the engine's
// shuffle of the 52 positions of a new deck, and the aces sort as the game
// now played wants them.
TEST_F(PokerDealing, EachHandShufflesANewDeckForTheGameNowPlayed) {
    struct Case {
        int master;
        uint32_t seed;
        int aceSortRank;
    } cases[] = {{kHoldem, 3, 13}, {6, 4, 0}, {kStud, 5, 13}, {6, 6, 0}};
    for (const Case& c : cases) {
        Play(c.master);
        DealRound(9);
        TheRandomGenerator().Seed(c.seed);
        game->ShuffleDeck();
        EXPECT_EQ(DeckFaces(), EngineShuffleOfPositions(c.seed)) << c.master;
        EXPECT_EQ(game->GetCardCounter(), 0);
        for (int i = 0; i < kPokerCardFaces; ++i) {
            const Card* card = game->GetDeck()->GetCardAt(i);
            if (card->GetValue() % 13 == 0) {
                EXPECT_EQ(card->GetSortRank(), c.aceSortRank) << c.master;
            }
        }
        game->EmptyAllHands();
    }
}

TEST_F(PokerDealing, AStackedDeckDealsItsOrderOnceAndTheCounterStartsAgain) {
    std::vector<int> faces;
    for (int face = kPokerCardFaces - 1; face >= 0; --face) faces.push_back(face);
    OrderedDeck();
    DealRound(5);
    game->StackNextDeck(faces);
    game->ShuffleDeck();
    EXPECT_EQ(game->GetCardCounter(), 0);
    EXPECT_EQ(DeckFaces(), faces);
    // Once: the next hand shuffles afresh.
    game->ShuffleDeck();
    EXPECT_NE(DeckFaces(), faces);
    // A bad order is refused, with an assertion; the next hand is shuffled as usual.
    h.debugLog.clear();
    game->StackNextDeck({1, 2, 3});
    EXPECT_TRUE(h.Logged("Assert:"));
    TheRandomGenerator().Seed(9);
    game->ShuffleDeck();
    EXPECT_EQ(DeckFaces(), EngineShuffleOfPositions(9));
}

TEST_F(PokerDealing, AUsedUpStudDeckDealsNothing) {
    Play(kStud);
    OrderedDeck();
    DealRound(kPokerCardFaces);
    ASSERT_EQ(game->GetCardCounter(), kPokerCardFaces);
    h.RunTicks(600);
    TakeSounds();
    std::vector<std::vector<int>> hands;
    for (int s = 0; s < PokerGame::kMaxSeats; ++s) hands.push_back(FacesIn(Seat(s)->GetHand()));
    const size_t cuesBefore = cue.cues.size();

    for (bool secondRow : {false, true}) EXPECT_EQ(DealOne(Seat(3), secondRow), PokerGame::DECK_USED_UP);
    for (int s = 0; s < PokerGame::kMaxSeats; ++s) EXPECT_EQ(FacesIn(Seat(s)->GetHand()), hands[static_cast<size_t>(s)]);
    EXPECT_TRUE(Seat(3)->GetHandSecondRow()->IsEmpty());
    EXPECT_EQ(game->GetCardCounter(), kPokerCardFaces);
    EXPECT_TRUE(TakeSounds().empty());
    h.RunTicks(60);
    EXPECT_EQ(cue.cues.size(), cuesBefore);
}

// Five-card draw with eight seats: 40 cards dealt, then the draw takes the
// other 12 and goes on from the discards, shuffled when the deck ran out.
TEST_F(PokerDealing, AnEightSeatDrawDealsOnFromTheShuffledDiscards) {
    Play(kDraw);
    OrderedDeck();
    DealRound(40);
    std::vector<Card*> thrown;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 4; ++k) thrown.push_back(Discard(Seat(s)));
    TakeSounds();
    DealRound(11);
    EXPECT_EQ(TakeSounds(), std::vector<int>(11, kDealSound));
    // The card that brings the counter to 52 shuffles the pile at once.
    DealOne(Seat(4));
    EXPECT_EQ(game->GetCardCounter(), kPokerCardFaces);
    EXPECT_EQ(TakeSounds(), (std::vector<int>{kDealSound, kPileShuffleSound}));
    std::vector<Card*> shuffled = PileCards();
    EXPECT_NE(shuffled, thrown);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), thrown.begin(), thrown.end()));

    // The next cards come from the pile, in its shuffled order.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(DealOne(Seat(5)), PokerGame::DEALT);
        EXPECT_EQ(Seat(5)->GetHand()->At(0), shuffled[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(game->GetDiscardPileCounter(), 3);
    EXPECT_EQ(TakeSounds(), std::vector<int>(3, kDealSound));
}

TEST_F(PokerDealing, PileCardsAlreadyDealtNeverMove) {
    Play(kDraw);
    OrderedDeck();
    DealRound(40);
    for (int s = 0; s < 8; ++s) Discard(Seat(s));
    DealRound(12);  // the deck runs out: the eight discards are shuffled
    for (int i = 0; i < 5; ++i) DealOne(Seat(6));
    const std::vector<Card*> before = PileCards();
    // More discards, then the pile's last three: at its end it is shuffled
    // again, the new discards only.
    std::vector<Card*> thrown;
    for (int k = 0; k < 4; ++k) thrown.push_back(Discard(Seat(7)));
    TakeSounds();
    for (int i = 0; i < 3; ++i) DealOne(Seat(6));
    EXPECT_EQ(TakeSounds(), (std::vector<int>{kDealSound, kDealSound, kDealSound, kPileShuffleSound}));
    const std::vector<Card*> after = PileCards();
    ASSERT_EQ(after.size(), 12u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    EXPECT_TRUE(std::is_permutation(after.begin() + 8, after.end(), thrown.begin(), thrown.end()));
    // The pile is emptied with the hands.
    game->EmptyDiscardPile();
    EXPECT_TRUE(game->GetDiscardPile()->IsEmpty());
    EXPECT_EQ(game->GetDiscardPileCounter(), 0);
}

// A pile shuffled with nothing left to deal: the seats' later discards must
// not come back in the order they were thrown.
TEST_F(PokerDealing, DiscardsThrownAfterThePilesLastShuffleAreShuffledBeforeDealing) {
    Play(kDraw);
    OrderedDeck();
    DealRound(kPokerCardFaces);  // no discards yet: the pile's shuffle finds it empty
    TakeSounds();
    std::vector<Card*> thrown;
    for (int k = 0; k < 5; ++k) thrown.push_back(Discard(Seat(2)));
    for (int k = 0; k < 5; ++k) DealOne(Seat(2));
    EXPECT_EQ(TakeSounds(), (std::vector<int>{kPileShuffleSound, kDealSound, kDealSound, kDealSound, kDealSound,
                                              kDealSound, kPileShuffleSound}));
    std::vector<Card*> drawn;
    for (int k = 4; k >= 0; --k) drawn.push_back(static_cast<Card*>(Seat(2)->GetHand()->At(k)));
    EXPECT_NE(drawn, thrown);
    EXPECT_TRUE(std::is_permutation(drawn.begin(), drawn.end(), thrown.begin(), thrown.end()));
}

TEST_F(PokerDealing, WithDeckAndPileUsedUpNothingIsDealtAndNothingSounds) {
    Play(kDraw);
    OrderedDeck();
    DealRound(40);
    Discard(Seat(0));
    Discard(Seat(1));
    DealRound(14);  // 12 from the deck, both discards from the pile
    ASSERT_EQ(game->GetDiscardPileCounter(), 2);
    h.RunTicks(600);
    TakeSounds();
    const size_t cuesBefore = cue.cues.size();
    PokerPlayer* seat = Seat(3);
    const int handBefore = seat->GetHand()->Size();

    EXPECT_EQ(DealOne(seat), PokerGame::DECK_USED_UP);
    game->DealToCrissCrossBoard(game->GetWidow(), &cue);
    EXPECT_EQ(seat->GetHand()->Size(), handBefore);
    EXPECT_TRUE(game->GetWidow()->GetHand()->IsEmpty());
    EXPECT_TRUE(TakeSounds().empty());
    h.RunTicks(60);
    EXPECT_EQ(cue.cues.size(), cuesBefore);
}

TEST_F(PokerDealing, TheCrissCrossBoardFormsACross) {
    struct Place {
        const char* where;
        int dx, dy, priority;
    } places[] = {{"top", 99, -21, 100}, {"left", 86, 1, 101}, {"bottom", 99, 23, 104}, {"right", 112, 1, 103},
                  {"centre", 99, 1, 102}};
    SetCardSpeed(2);
    OrderedDeck();
    PokerPlayer* board = game->GetWidow();
    std::vector<CardView*> views;
    for (const Place& p : places) {
        game->DealToCrissCrossBoard(board, &cue);
        CardView* view = ViewOfNewest(board);
        ASSERT_NE(view, nullptr) << p.where;
        views.push_back(view);
        auto* motion = dynamic_cast<CardMotion*>(view->GetMotion());
        ASSERT_NE(motion, nullptr) << p.where;
        EXPECT_EQ(motion->GetTargetX(), board->GetAnchorX() + p.dx) << p.where;
        EXPECT_EQ(motion->GetTargetY(), board->GetAnchorY() + p.dy) << p.where;
        EXPECT_EQ(view->GetCel(), kPokerCardBackCel) << p.where;
        EXPECT_EQ(view->moveSpeed, 2) << p.where;
    }
    EXPECT_EQ(TakeSounds(), std::vector<int>(5, kCrissCrossSound));
    EXPECT_EQ(game->GetCardCounter(), 5);
    ASSERT_TRUE(h.RunUntil([&] { return cue.cues.size() == 5; }, 2000));
    for (size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->GetPri(), places[i].priority) << places[i].where;

    // A sixth card has no place: nothing is dealt.
    game->DealToCrissCrossBoard(board, &cue);
    EXPECT_EQ(board->GetHand()->Size(), 5);
    EXPECT_EQ(game->GetCardCounter(), 5);
    EXPECT_TRUE(TakeSounds().empty());
}

namespace {

// A deal script the test can recognise, and the factory that makes it.
class FamilyDealScript : public zebScript {
public:
    explicit FamilyDealScript(int f) : family(f) {}
    int family;
};

class CountingDealPanel : public PokerDealPanel {
public:
    void Init() override {}
    void Show() override { showing = true; }
    void Hide() override {
        showing = false;
        ++hides;
    }
    bool IsShowing() const override { return showing; }
    bool showing = true;
    int hides = 0;
};

class DealScriptFactory : public PokerTableFactory {
public:
    explicit DealScriptFactory(std::vector<int>* asked) : asked_(asked) {}
    PokerDealPanel* MakeDealPanel(PokerGame&) override { return &panel; }
    PokerActionPanel* MakeActionPanel(PokerGame&) override { return nullptr; }
    PokerDiscardPanel* MakeDiscardPanel(PokerGame&) override { return nullptr; }
    zebScript* MakeDealScript(PokerGame&, int family) override {
        asked_->push_back(family);
        return new FamilyDealScript(family);
    }
    zebScript* MakePlayScript(PokerGame&, int) override { return nullptr; }

    CountingDealPanel panel;

private:
    std::vector<int>* asked_;
};

}  // namespace

TEST_F(PokerDealing, DealStartsTheFamilysDealScriptUnderTheRoomScript) {
    std::vector<int> asked;
    auto owned = std::make_unique<DealScriptFactory>(&asked);
    CountingDealPanel& panel = owned->panel;
    std::unique_ptr<PokerTableFactory> old = SetPokerTableFactory(std::move(owned));
    game = std::make_unique<PokerGame>();
    game->Init();
    ASSERT_EQ(game->GetDealPanel(), &panel);
    auto* roomScript = new zebScript;
    table->SetScript(roomScript);
    struct Case {
        int master, storedType;
        int family;  // -1: none, asserted
    } cases[] = {
        {0, 0, kPokerHoldemFamily}, {2, 0, kPokerHoldemFamily}, {3, 0, kPokerStudFamily}, {4, 2, kPokerStudFamily},
        {5, 1, kPokerDrawFamily},   {6, 2, kPokerDrawFamily},   {23, 2, kPokerHoldemFamily}, {23, 1, kPokerStudFamily},
        {-1, 0, kPokerDrawFamily},  {23, 3, -1},
    };
    std::vector<std::string> asserts;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "master " << c.master << " type " << c.storedType);
        Play(c.master);
        game->GetRules().SetGameType(c.storedType);
        roomScript->SetScript(nullptr);
        asked.clear();
        h.debugLog.clear();
        panel.showing = true;
        const bool dealt = game->Deal();
        // Nothing dealt: the panel stays up so the human can deal again.
        EXPECT_EQ(dealt, c.family >= 0);
        EXPECT_EQ(panel.showing, c.family < 0);
        if (c.family < 0) {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(roomScript->GetScript(), nullptr);
            EXPECT_TRUE(h.Logged("Assert:"));
            continue;
        }
        EXPECT_EQ(asked, std::vector<int>{c.family});
        auto* dealScript = dynamic_cast<FamilyDealScript*>(roomScript->GetScript());
        ASSERT_NE(dealScript, nullptr);
        EXPECT_EQ(dealScript->family, c.family);
        EXPECT_EQ(dealScript->GetClient(), roomScript);
    }
    table->SetScript(nullptr);
    game.reset();
    SetPokerTableFactory(std::move(old));
}
