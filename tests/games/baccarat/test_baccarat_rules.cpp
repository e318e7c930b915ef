// The shoe, the card values and the drawing rules against the standard tableau.

#include "BaccaratTestSupport.h"

namespace {
// The banker's draw after the player drew, typed from the printed tableau:
// row = banker's two-card total, column = the player's third card (0 to 9).
constexpr const char* kBaccaratTableau[8] = {
    "DDDDDDDDDD",  // 0
    "DDDDDDDDDD",  // 1
    "DDDDDDDDDD",  // 2
    "DDDDDDDDSD",  // 3: stands on an 8
    "SSDDDDDDSS",  // 4: draws on 2 to 7
    "SSSSDDDDSS",  // 5: draws on 4 to 7
    "SSSSSSDDSS",  // 6: draws on 6 or 7
    "SSSSSSSSSS",  // 7
};

// Two cards of the given total: the value and a king.
std::vector<int> BaccaratTwoCards(int total) { return {total, 0}; }
}  // namespace

using BaccaratRulesTest = BaccaratFixture;

TEST_F(BaccaratRulesTest, CardValuesCountRanksTensAndHighAces) {
    const struct {
        int rank, value;
    } cases[] = {{1, 1}, {2, 2}, {5, 5}, {9, 9}, {10, 0}, {RANK_JACK, 0}, {RANK_QUEEN, 0}, {RANK_KING, 0}, {RANK_ACE_HIGH, 1}};
    for (const auto& c : cases) EXPECT_EQ(BaccaratCardValue(MakeCard(c.rank, SUIT_HEARTS)), c.value) << c.rank;
    EXPECT_EQ(BaccaratCardValue(kNoCard), 0);
}

TEST_F(BaccaratRulesTest, EveryTwoCardTotalAndThirdCardFollowsTheTableau) {
    for (int p = 0; p <= 9; ++p) {
        for (int b = 0; b <= 9; ++b) {
            for (int third = -1; third <= 9; ++third) {
                ClearHands();
                Deal(BaccaratTwoCards(p), BaccaratTwoCards(b));
                const bool natural = p >= 8 || b >= 8;
                const bool playerDraws = !natural && p <= 5;
                ASSERT_EQ(state->ShouldPlayerGetAnotherCard(), playerDraws) << "player " << p << " banker " << b;
                // third == -1: the player stood; else the card he drew.
                if (playerDraws != (third >= 0)) continue;
                if (third >= 0) state->AddCard(kBaccaratPlayerHand, BV(third));
                ASSERT_EQ(state->GetThirdCardValue(kBaccaratPlayerHand), third);
                bool bankerDraws = false;
                if (!natural) bankerDraws = third < 0 ? b <= 5 : kBaccaratTableau[b][third] == 'D';
                EXPECT_EQ(state->ShouldBankerGetAnotherCard(), bankerDraws)
                    << "player " << p << " banker " << b << " third " << third;
            }
        }
    }
}

TEST_F(BaccaratRulesTest, HandValuesNaturalsAndTheExamplesOfTheRules) {
    // Player 5 and an ace: a third card of 1 leaves a banker's 4 standing; a 3 draws.
    const struct {
        int bankerA, bankerB;
        bool draws;
    } cases[] = {{4, 0, false}, {3, 0, true}, {1, 2, true}};
    for (const auto& c : cases) {
        ClearHands();
        Deal({5, 0}, {c.bankerA, c.bankerB});
        ASSERT_TRUE(state->ShouldPlayerGetAnotherCard());
        state->AddCard(kBaccaratPlayerHand, BV(1));
        EXPECT_EQ(state->GetPlayerHandValue(), 6);
        EXPECT_EQ(state->ShouldBankerGetAnotherCard(), c.draws) << c.bankerA + c.bankerB;
    }
    // A player standing on 7: the banker draws on 5, stands on 6.
    ClearHands();
    Deal({3, 4}, {2, 3});
    EXPECT_FALSE(state->ShouldPlayerGetAnotherCard());
    EXPECT_TRUE(state->ShouldBankerGetAnotherCard());
    ClearHands();
    Deal({3, 4}, {2, 4});
    EXPECT_FALSE(state->ShouldBankerGetAnotherCard());
    // A banker's two-card 8 stops even a player's 0 from drawing.
    ClearHands();
    Deal({0, 0}, {4, 4});
    EXPECT_TRUE(state->BankerHasNatural());
    EXPECT_FALSE(state->ShouldPlayerGetAnotherCard());
    EXPECT_FALSE(state->ShouldBankerGetAnotherCard());
    // Values wrap at ten; three cards are never a natural.
    ClearHands();
    Deal({9, 9, 9}, {7, 6});
    EXPECT_EQ(state->GetPlayerHandValue(), 7);
    EXPECT_EQ(state->GetBankerHandValue(), 3);
    EXPECT_FALSE(state->HasNatural(kBaccaratPlayerHand));
    EXPECT_EQ(state->GetNumCardsPlayerHasInHand(kBaccaratPlayerHand), 3);
    EXPECT_EQ(state->GetThirdCardValue(kBaccaratBankerHand), -1);
    EXPECT_FALSE(state->IsTimeToDeal());
}

TEST_F(BaccaratRulesTest, AddCardFillsThreeSlotsCountsAndSounds) {
    EXPECT_TRUE(state->IsTimeToDeal());
    const int before = state->GetCardsDealt();
    Deal({1, 2, 3}, {4});
    EXPECT_EQ(state->GetCardsDealt(), before + 4);
    EXPECT_EQ(table.cardSounds, 4);
    EXPECT_EQ(state->GetPlayerCard(kBaccaratPlayerHand, 2), BV(3));
    // A fourth card has nowhere to go and leaves the hand as it was.
    state->AddCard(kBaccaratPlayerHand, BV(9));
    EXPECT_EQ(state->GetPlayerHandValue(), 6);
    EXPECT_EQ(state->GetCardsDealt(), before + 4);
    // Hands 1 to 3 are never dealt to.
    state->AddCard(2, BV(1));
    EXPECT_EQ(state->GetCardsDealt(), before + 4);
}

TEST_F(BaccaratRulesTest, ShoeHoldsEightDecksAndReshufflesAtFourHundred) {
    EXPECT_EQ(state->GetDeck().GetNumCards(), 416);
    EXPECT_EQ(state->GetCardsDealt(), 0);
    EXPECT_FALSE(state->AtEndOfShoe());

    // 399 dealt: the marker shows, but the next game is dealt from the same shoe.
    state->SetCardsDealt(399);
    const int top = state->GetDeck().GetTopCardIndex();
    EXPECT_TRUE(state->AtEndOfShoe());
    state->ResetForNewGame();
    EXPECT_EQ(state->GetCardsDealt(), 399);
    EXPECT_EQ(state->GetDeck().GetTopCardIndex(), top);
    EXPECT_EQ(state->GetScoreCard(0).shoeNumber, 1);

    state->SetCardsDealt(400);
    state->ResetForNewGame();
    EXPECT_EQ(state->GetCardsDealt(), 0);
    EXPECT_FALSE(state->AtEndOfShoe());
    for (int s = 0; s < kBaccaratScoreCards; ++s) EXPECT_EQ(state->GetScoreCard(s).shoeNumber, 2);
}

TEST_F(BaccaratRulesTest, TheNinetyNinthRecordForcesANewShoe) {
    Seat(0, BM(1000));
    for (int i = 0; i < kBaccaratScoreCardHands - 1; ++i) RecordHand(i % 2 ? 5 : 3, 4);
    state->SetCardsDealt(100);
    state->ResetForNewGame();
    EXPECT_EQ(state->GetCardsDealt(), 100);
    EXPECT_EQ(state->GetHumanScoreCard().currentHand, 98);

    RecordHand(5, 4);
    EXPECT_EQ(state->GetHumanScoreCard().currentHand, 99);
    state->ResetForNewGame();
    EXPECT_EQ(state->GetCardsDealt(), 0);
    const BaccaratScoreCard& card = state->GetHumanScoreCard();
    EXPECT_EQ(card.shoeNumber, 2);
    EXPECT_EQ(card.currentHand, 0);
    EXPECT_EQ(card.handsPlayed, 0);
    EXPECT_EQ(card.flags[0], 0);
}

TEST_F(BaccaratRulesTest, ResetClearsHandsBetsAndSeatFlags) {
    CasinoPlayer& kim = Seat(0, BM(1000));
    Stake(0, kBaccaratBankerBet, BM(25));
    kim.bSitsOut = kim.bFinishedThisGame = 1;
    Deal({1, 2}, {3, 4});
    state->lineToSpeak = kBaccaratLineStreaky;
    state->ResetForNewGame();
    EXPECT_TRUE(state->IsTimeToDeal());
    EXPECT_FALSE(state->HasMoneyOnTheTable(0));
    EXPECT_EQ(kim.bHasBet + kim.bSitsOut + kim.bFinishedThisGame, 0);
    EXPECT_EQ(state->lineToSpeak, -1);
    EXPECT_EQ(state->GetCurPlayerIndex(), -1);
    for (int hand : {0, 1, 2, 3, 4}) EXPECT_TRUE(state->IsFaceUp(hand));
}

TEST_F(BaccaratRulesTest, SeatsAreVisitedInTheirOrders) {
    for (int s = 0; s < kBaccaratSeats; ++s) Seat(s, BM(1000), s == 0 ? PLAYER_HUMAN_FACE : PLAYER_AI);
    std::vector<int> betting, resolving;
    for (int s; (s = state->GetNextPlayerToBet()) != -1;) {
        betting.push_back(s);
        state->GetPlayer(s)->bHasBet = 1;
    }
    for (int s; (s = state->GetNextPlayerToResolveBetsFor()) != -1;) {
        resolving.push_back(s);
        state->GetPlayer(s)->bFinishedThisGame = 1;
    }
    EXPECT_EQ(betting, (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(resolving, (std::vector<int>{3, 1, 0, 2}));
    EXPECT_FALSE(state->PreGame());
    EXPECT_EQ(state->GetHumanIndex(), 0);
    EXPECT_TRUE(state->OnlyOneHumanPlaying());
}

TEST_F(BaccaratRulesTest, RandomComputerSeatIsChosenAmongComputerSeatsOnly) {
    Seat(0, BM(1000));
    EXPECT_FALSE(state->AIPlayerAtTable());
    EXPECT_EQ(state->GetRandomAIPlayerIndex(), -1);
    Seat(1, BM(1000), PLAYER_AI);
    Seat(3, BM(1000), PLAYER_AI);
    int counts[kBaccaratSeats] = {};
    for (int i = 0; i < 400; ++i) ++counts[state->GetRandomAIPlayerIndex()];
    EXPECT_EQ(counts[0] + counts[2], 0);
    EXPECT_GT(counts[1], 150);
    EXPECT_GT(counts[3], 150);
}
