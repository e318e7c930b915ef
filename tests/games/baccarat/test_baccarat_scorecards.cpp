// The score cards of the shoe, the streaky and choppy shoe, and the talk about it.

#include <cstring>

#include "BaccaratTestSupport.h"

using BaccaratScoreCardTest = BaccaratFixture;

TEST_F(BaccaratScoreCardTest, RecordsWinsTalliesAndTheHumansBets) {
    Seat(0, BM(1000));
    RecordHand(1, 6);  // banker, no bet
    Stake(0, kBaccaratBankerBet, BM(10));
    RecordHand(2, 7);  // banker, won
    state->ResetForNewGame();
    Stake(0, kBaccaratBankerBet, BM(10));
    RecordHand(7, 2);  // player, lost
    state->ResetForNewGame();
    Stake(0, kBaccaratTieBet, BM(10));
    RecordHand(4, 4);  // tie, won
    state->ResetForNewGame();
    Stake(0, kBaccaratPlayerBet, BM(10));
    RecordHand(3, 3);  // tie, the player bet pushed: counted lost
    const BaccaratScoreCard& card = state->GetHumanScoreCard();
    EXPECT_EQ(card.currentHand, 5);
    EXPECT_EQ(card.handsPlayed, 5);
    EXPECT_EQ(card.handsBetOn, 4);
    EXPECT_EQ(card.handsWon, 2);
    EXPECT_EQ(card.handsLost, 2);
    EXPECT_EQ(card.bankerWins, 2);
    EXPECT_EQ(card.playerWins, 1);
    const int flags[] = {kHandBankerWon | kHandNoBet, kHandBankerWon | kHandHumanWon, kHandPlayerWon,
                         kHandTie | kHandHumanWon, kHandTie};
    const int tallies[] = {1, 2, 1, -1, -1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(card.flags[i], flags[i]) << i;
        EXPECT_EQ(card.tallies[i], tallies[i]) << i;
    }
    EXPECT_EQ(state->GetHandResult(2), kHandPlayerWon);
    EXPECT_EQ(state->GetHandResult(5), 0);
    EXPECT_EQ(state->GetHandResult(-1), 0);
    EXPECT_EQ(state->GetHandResult(99), 0);
}

TEST_F(BaccaratScoreCardTest, TwoBetsLeaveNoRecordAndComputersHaveNoCard) {
    Seat(0, BM(1000));
    Seat(1, BM(1000), PLAYER_AI);
    Stake(0, kBaccaratBankerBet, BM(10));
    Stake(0, kBaccaratPlayerBet, BM(10));
    Stake(1, kBaccaratPlayerBet, BM(10));
    RecordHand(1, 6);
    EXPECT_EQ(state->GetScoreCard(0).currentHand, 0);
    EXPECT_EQ(state->GetScoreCard(0).handsPlayed, 0);
    EXPECT_EQ(state->GetScoreCard(1).currentHand, 0);
}

TEST_F(BaccaratScoreCardTest, StreakyAndChoppyShoes) {
    const struct {
        const char* results;
        bool streaky, choppy;
    } cases[] = {
        {"BBB", true, false},  {"TTT", true, false},    {"PPBBB", true, false}, {"BPBPB", false, true},
        {"PBPBP", false, true}, {"BPBPP", false, false}, {"BB", false, false},   {"BPBP", false, false},
        {"TBTBT", false, true},
    };
    for (const auto& c : cases) {
        SetUp();
        Seat(0, BM(1000));
        for (const char* r = c.results; *r; ++r) {
            if (*r == 'B') RecordHand(1, 6);
            if (*r == 'P') RecordHand(6, 1);
            if (*r == 'T') RecordHand(5, 5);
        }
        EXPECT_EQ(state->ShoeIsStreaky(), c.streaky) << c.results;
        EXPECT_EQ(state->ShoeIsChoppy(), c.choppy) << c.results;
        TearDown();
    }
}

TEST_F(BaccaratScoreCardTest, ComputersTalkAboutAStreakyOrChoppyShoe) {
    Seat(0, BM(1000));
    RecordHand(1, 6);
    RecordHand(1, 6);
    RecordHand(1, 6);
    // No computer at the table: nobody speaks.
    state->TalkAboutShoe();
    EXPECT_EQ(state->lineToSpeak, -1);
    Seat(2, BM(1000), PLAYER_AI);
    state->TalkAboutShoe();
    EXPECT_EQ(state->lineToSpeak, kBaccaratLineStreaky);
    EXPECT_EQ(state->playerToSpeak, 2);
    state->lineToSpeak = state->playerToSpeak = -1;
    RecordHand(6, 1);
    RecordHand(1, 6);
    RecordHand(6, 1);
    RecordHand(1, 6);
    state->TalkAboutShoe();
    EXPECT_EQ(state->lineToSpeak, kBaccaratLineChoppy);
    state->lineToSpeak = state->playerToSpeak = -1;
    RecordHand(5, 5);
    state->TalkAboutShoe();
    EXPECT_EQ(state->lineToSpeak, -1);
    EXPECT_EQ(state->playerToSpeak, -1);
}

TEST_F(BaccaratScoreCardTest, ASecondHumansFullCardWaitsForTheNewShoe) {
    Seat(0, BM(100000));
    Seat(1, BM(100000));
    // The first human skips some hands with two bets, so the second's card fills first.
    for (int i = 0; i < 105; ++i) {
        ClearHands();
        if (i % 5 == 0) {
            Stake(0, kBaccaratBankerBet, BM(5));
            Stake(0, kBaccaratPlayerBet, BM(5));
        }
        RecordHand(i % 3 ? 1 : 6, 6);
        for (BaccaratBetKind kind : {kBaccaratBankerBet, kBaccaratPlayerBet}) state->GetBet(0, kind).ClearAllBets();
    }
    const BaccaratScoreCard& second = state->GetScoreCard(1);
    EXPECT_EQ(second.currentHand, kBaccaratScoreCardHands);
    EXPECT_EQ(second.handsPlayed, kBaccaratScoreCardHands);
    EXPECT_EQ(second.tallies[kBaccaratScoreCardHands - 1] > 0, true);
    EXPECT_LT(state->GetScoreCard(0).currentHand, kBaccaratScoreCardHands);
    EXPECT_EQ(second.Result(kBaccaratScoreCardHands), 0);
    // The first human's card then fills, and the new shoe starts both afresh.
    while (!state->GetHumanScoreCard().IsFull()) RecordHand(1, 6);
    state->ResetForNewGame();
    EXPECT_EQ(state->GetScoreCard(1).currentHand, 0);
    EXPECT_EQ(state->GetScoreCard(1).shoeNumber, 2);
}

TEST(BaccaratBlockTest, DefaultsRoundTripAndDamagedBlocks) {
    uint8_t block[kBaccaratBlockSize];
    WriteBaccaratBlock(BaccaratOptions{}, block);
    const uint8_t defaults[kBaccaratBlockSize] = {0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_EQ(0, std::memcmp(block, defaults, kBaccaratBlockSize));

    BaccaratOptions o;
    o.dealerVoice = false;
    o.regularNet = BM(-1234, -56);
    o.tournamentNet = BM(789, 1);
    WriteBaccaratBlock(o, block);
    EXPECT_EQ(block[3], 0);
    EXPECT_EQ(block[7], 1);
    BaccaratOptions back = ReadBaccaratBlock(block, kBaccaratBlockSize);
    EXPECT_FALSE(back.dealerVoice);
    EXPECT_TRUE(back.showContinue);
    EXPECT_EQ(back.regularNet, o.regularNet);
    EXPECT_EQ(back.tournamentNet, o.tournamentNet);

    // Any non-zero word is on; cents out of range carry into the dollars.
    const uint8_t odd[kBaccaratBlockSize] = {0xFF, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 44};
    back = ReadBaccaratBlock(odd, kBaccaratBlockSize);
    EXPECT_TRUE(back.dealerVoice);
    EXPECT_FALSE(back.showContinue);
    EXPECT_EQ(back.regularNet, BM(5, 0));

    // A short or missing block gives the defaults for what is missing.
    back = ReadBaccaratBlock(block, 4);
    EXPECT_FALSE(back.dealerVoice);
    EXPECT_TRUE(back.showContinue);
    EXPECT_EQ(back.regularNet, BM(0));
    back = ReadBaccaratBlock(nullptr, 0);
    EXPECT_TRUE(back.dealerVoice && back.showContinue);
}

TEST_F(BaccaratScoreCardTest, OptionsAreReadAndWrittenThroughTheHostsBlock) {
    EXPECT_TRUE(state->IsDealerVoiceOptionOn());
    EXPECT_TRUE(state->ShouldShowContinueButton());
    BaccaratOptions o;
    o.regularNet = BM(42);
    WriteBaccaratBlock(o, table.block);
    state->SetShouldShowContinueButton(false);
    EXPECT_EQ(table.saves, 1);
    EXPECT_FALSE(state->ShouldShowContinueButton());
    EXPECT_EQ(ReadBaccaratBlock(table.block, kBaccaratBlockSize).regularNet, BM(42));
    state->SetShouldUseDealerVoice(false);
    EXPECT_FALSE(state->IsDealerVoiceOptionOn());
    table.hasBlock = false;
    state->SetShouldUseDealerVoice(true);
    EXPECT_EQ(table.saves, 2);  // no block to write: no third save
    EXPECT_TRUE(state->IsDealerVoiceOptionOn());  // no block: the defaults
}

TEST_F(BaccaratScoreCardTest, APlayersOwnBlockIsReadForHisSeat) {
    CasinoPlayer& kim = Seat(1, BM(1000));
    BaccaratOptions o;
    o.showContinue = false;
    o.regularNet = BM(7);
    ASSERT_EQ(kim.GetGameSpecificSettingsSize(kBaccaratGame), static_cast<int>(kBaccaratBlockSize));
    WriteBaccaratBlock(o, reinterpret_cast<uint8_t*>(kim.GetGameSpecificSettings(kBaccaratGame)));
    const BaccaratOptions read = state->GetBaccaratSettings(1);
    EXPECT_FALSE(read.showContinue);
    EXPECT_EQ(read.regularNet, BM(7));
    EXPECT_TRUE(state->GetBaccaratSettings(-1).showContinue);  // the host's
    EXPECT_TRUE(state->GetBaccaratSettings(3).showContinue);   // nobody there
}
