// The table's deck: the order of a new deck, count values and where aces
// sort, a shuffle that is the engine's uniform shuffle of the 52 positions,
// a stacked order; and the motion that flies a dealt card above the table.

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "PokerSeatTestSupport.h"
#include "casino_room_support.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerCardMotion.h"
#include "poker/table/core/PokerDeck.h"

namespace {

// Reads the deck from position 0 upward, so entry p of the result is the face now lying at
// position p.
std::vector<int> FacesOf(const Deck& deck) {
    std::vector<int> faces;
    for (int i = 0; i < deck.Size(); ++i) faces.push_back(deck.GetCardAt(i)->GetValue());
    return faces;
}

std::vector<int> Positions() {
    std::vector<int> order(kPokerCardFaces);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace

TEST(PokerDeck, ANewDeckHoldsEachFaceAtItsOwnPosition) {
    Deck deck(0);
    ASSERT_EQ(deck.Size(), kPokerCardFaces);
    EXPECT_EQ(FacesOf(deck), Positions());
    // Each suit fills a block of 13 positions that starts with its ace, in the order spades,
    // clubs, diamonds, hearts: Qd is 2 * 13 + 11 = 37. The sort rank is the place within the
    // block, 11 for Qd, except that an ace's 0 becomes 13 here; tens and court cards all count 10.
    struct Case {
        const char* name;
        int position, count, sortRank;
    } cases[] = {
        {"As", 0, 11, 13}, {"2s", 1, 2, 1},  {"Ts", 9, 10, 9},   {"Js", 10, 10, 10},
        {"Ks", 12, 10, 12}, {"Ac", 13, 11, 13}, {"Qd", 37, 10, 11}, {"Kh", 51, 10, 12},
    };
    for (const Case& c : cases) {
        const Card* card = deck.GetCardAt(c.position);
        ASSERT_NE(card, nullptr) << c.name;
        EXPECT_EQ(card->GetValue(), FaceOf(c.name)) << c.name;
        EXPECT_EQ(card->GetCountValue(), c.count) << c.name;
        EXPECT_EQ(card->GetSortRank(), c.sortRank) << c.name;
    }
    // One step outside either end gives null, not a wrapped or clamped card.
    EXPECT_EQ(deck.GetCardAt(-1), nullptr);
    EXPECT_EQ(deck.GetCardAt(kPokerCardFaces), nullptr);
}

TEST(PokerDeck, AcesSortBelowTheTwosOnlyInLowball) {
    // Of the rules tried, 6 and 13 put the ace at 0; their neighbours 5, 7 and 12 show that no
    // range around them does the same.
    struct Case {
        int rules;
        int aceSortRank;
    } cases[] = {{0, 13}, {5, 13}, {6, 0}, {7, 13}, {12, 13}, {13, 0}, {22, 13}};
    for (const Case& c : cases) {
        Deck deck(c.rules);
        for (int block = 0; block < 4; ++block)
            EXPECT_EQ(deck.GetCardAt(block * 13)->GetSortRank(), c.aceSortRank) << "rules " << c.rules;
        // The two stays at 1 under both kinds of rules, so an ace at 0 sorts below it and one at
        // 13 above the king's 12.
        EXPECT_EQ(deck.GetCardAt(1)->GetSortRank(), 1) << "rules " << c.rules;
    }
    // Reset follows the rules it is given now.
    Deck deck(6);
    deck.Reset(0);
    EXPECT_EQ(deck.GetCardAt(0)->GetSortRank(), 13);
}

TEST(PokerDeck, AShuffleIsTheEnginesShuffleOfThePositions) {
    for (uint32_t seed : {1u, 77u, 20261216u}) {
        TheRandomGenerator().Seed(seed);
        std::vector<int> expected = Positions();
        ASSERT_TRUE(Shuffle(expected.data(), kPokerCardFaces, sizeof(int)));

        Deck deck(0);
        // Taken while face i still lies at position i, so a face later serves as the index of the
        // card object that first carried it.
        std::vector<const Card*> cards;
        for (int i = 0; i < deck.Size(); ++i) cards.push_back(deck.GetCardAt(i));
        // The same seed again makes the deck draw the numbers that the plain integers got; a draw
        // between this line and the shuffle would break the match.
        TheRandomGenerator().Seed(seed);
        deck.Shuffle();
        EXPECT_EQ(FacesOf(deck), expected) << "seed " << seed;
        // The cards moved, with their faces and values; none was made anew.
        for (int i = 0; i < deck.Size(); ++i) {
            const Card* card = deck.GetCardAt(i);
            EXPECT_EQ(card, cards[static_cast<size_t>(card->GetValue())]);
            EXPECT_EQ(card->GetSortRank(), card->GetValue() % 13 == 0 ? 13 : card->GetValue() % 13);
        }
    }
}

// Where each face lands over many shuffles: every face equally likely at
// every position. A shuffle that cannot leave a card where it was, or that
// favours the early positions, puts the statistic far above its range.
// Each seed deals a run of hands, each shuffled from the new-deck order.
TEST(PokerDeck, ShufflesPutEveryFaceAtEveryPositionEvenly) {
    constexpr int kSeeds = 8;
    constexpr int kShufflesPerSeed = 650;
    constexpr int kShuffles = kSeeds * kShufflesPerSeed;
    std::array<std::array<int, kPokerCardFaces>, kPokerCardFaces> seen{};
    for (int seed = 1; seed <= kSeeds; ++seed) {
        TheRandomGenerator().Seed(static_cast<uint32_t>(seed));
        Deck deck(0);
        for (int s = 0; s < kShufflesPerSeed; ++s) {
            // Starting from the new order keeps a bias visible; shuffling an already shuffled deck
            // would smear it out.
            deck.Reset(0);
            deck.Shuffle();
            for (int p = 0; p < kPokerCardFaces; ++p)
                ++seen[static_cast<size_t>(deck.GetCardAt(p)->GetValue())][static_cast<size_t>(p)];
        }
    }
    // 8 * 650 = 5200 shuffles over 52 positions, so each of the 2704 cells should hold about 100.
    const double expected = static_cast<double>(kShuffles) / kPokerCardFaces;
    double chiSquare = 0;
    for (const auto& row : seen)
        for (int n : row) chiSquare += (n - expected) * (n - expected) / expected;
    // (52 - 1)^2 degrees of freedom: mean 2601, standard deviation about 72.
    const double dof = 51.0 * 51.0;
    // Five deviations are about 361, so the statistic has to fall between about 2240 and 2962. The
    // lower bound catches counts too even to be random, and the fixed seeds make the outcome
    // repeatable.
    EXPECT_LT(chiSquare, dof + 5 * std::sqrt(2 * dof));
    EXPECT_GT(chiSquare, dof - 5 * std::sqrt(2 * dof));
}

TEST(PokerDeck, ArrangesAGivenOrderAndRefusesABadOne) {
    Deck deck(0);
    std::vector<int> reversed = Positions();
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_TRUE(deck.Arrange(reversed));
    EXPECT_EQ(FacesOf(deck), reversed);

    std::vector<std::string> log;
    SetDebugStringSink([&log](const char* text) { log.emplace_back(text); });
    std::vector<int> duplicate = Positions();
    duplicate[51] = 0;
    std::vector<int> outside = Positions();
    outside[3] = 52;
    std::vector<int> short51 = Positions();
    short51.pop_back();
    const std::vector<int> bad[] = {{}, short51, duplicate, outside};
    for (const std::vector<int>& order : bad) {
        log.clear();
        // A refusal changes nothing: the deck keeps the reversed order accepted earlier, and
        // exactly one assert line is logged for each bad order.
        EXPECT_FALSE(deck.Arrange(order));
        EXPECT_EQ(FacesOf(deck), reversed);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].rfind("Assert:", 0), 0u) << log[0];
    }
    SetDebugStringSink(nullptr);
}

class PokerCardMotionTest : public CasinoRoomFixture {};

TEST_F(PokerCardMotionTest, AFlyingCardIsAboveEverythingAndLandsAtItsOwnPriority) {
    Human(0, "Kim", 1000);
    EnterTable();
    Card card;
    card.SetValue(FaceOf("Qs"));
    card.InitCardView();
    CardView* view = card.GetView();
    ASSERT_NE(view, nullptr);
    card.ShowFront();
    view->Posn(100, 100);
    view->SetPri(103);
    view->moveSpeed = 1;
    view->stepSize = 25;

    NotedScript client;
    auto* motion = new CardMotion(&client);
    motion->SetTarget(300, 200);
    view->SetMotion(motion);
    EXPECT_EQ(view->GetPri(), CardMotion::kFlyingPriority);
    // The view drops its motion on landing, which ends the wait; the check during the flight skips
    // that state because the priority is then back to 103.
    ASSERT_TRUE(h.RunUntil([&] { return view->GetMotion() == nullptr; }, 600, [&] {
        if (view->GetMotion()) {
            EXPECT_EQ(view->GetPri(), CardMotion::kFlyingPriority);
        }
    }));
    EXPECT_EQ(view->GetPri(), 103);
    EXPECT_EQ(view->GetX(), 300);
    EXPECT_EQ(view->GetY(), 200);
    EXPECT_EQ(client.cues, std::vector<int>{0});
    h.RunTicks(30);
    EXPECT_EQ(client.cues.size(), 1u);
}

TEST_F(PokerCardMotionTest, ALandingThatComesTwiceCuesOnce) {
    Human(0, "Kim", 1000);
    EnterTable();
    Card card;
    card.InitCardView();
    CardView* view = card.GetView();
    ASSERT_NE(view, nullptr);
    view->SetPri(9);
    NotedScript client;
    CardMotion motion(&client);
    // Drives the motion by hand, without ticks or a flight: Init takes over the view, and the
    // second MotionDone must neither cue again nor disturb the restored 9.
    motion.Init(view);
    motion.MotionDone();
    motion.MotionDone();
    EXPECT_EQ(view->GetPri(), 9);
    EXPECT_EQ(client.cues, std::vector<int>{0});
}
