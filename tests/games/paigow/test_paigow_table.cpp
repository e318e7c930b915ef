// Pai Gow at the table: settling hands against the banker in banks and
// nets, the banker offer, hand setting, the Fortune bet and envy bonus,
// bets given back and placed again, and the money edges.

#include <gtest/gtest.h>

#include "PaiGowTableSupport.h"
#include "casino/money/BankOperation.h"
#include "games/studtable/rules/StudOptions.h"

using paigowtest::Card;

namespace {

TEST_F(PaiGowTableTest, SettlingAHandAgainstTheBanker) {
    struct Case {
        const char* what;
        const char* hand;
        const char* low;
        int dollars, cents;
        bool humanBanker;
        int result;
        int64_t playerDelta, bankerDelta;  // cents, from before the stake
    };
    const Case cases[] = {
        {"both hands win: 95 % of $10", "As Ah Qs Jh 6c 4d 3c", "Qs Jh", 10, 0, false, kPaiGowWins, 950, 0},
        {"a human banker pays the full stake", "As Ah Qs Jh 6c 4d 3c", "Qs Jh", 10, 0, true, kPaiGowWins, 950, -1000},
        {"the commission rounds up to the cent", "As Ah Qs Jh 6c 4d 3c", "Qs Jh", 5, 1, false, kPaiGowWins, 476, 0},
        {"both lose to the dealer", "Qc Qd 8c 6d 4s 3s 2d", "8c 6d", 10, 0, false, kPaiGowLoses, -1000, 0},
        {"a human banker takes 95 % of $7", "Qc Qd 8c 6d 4s 3s 2d", "8c 6d", 7, 0, true, kPaiGowLoses, -700, 665},
        {"one of each pushes", "Ac Ad 8h 6h 4c 3h 2s", "8h 6h", 10, 0, true, kPaiGowPush, 0, 0},
        {"a copy of the low hand is the banker's: push", "Ad Ac 9d 7d 5h 3s 2c", "9d 7d", 10, 0, false, kPaiGowPush, 0, 0},
        {"copies of both hands lose", "Kd Kc 9c 7c 5d 3c 2d", "9c 7c", 10, 0, true, kPaiGowLoses, -1000, 950},
    };
    seats.Seat(0, 1000);
    seats.Seat(3, 100000);
    state->Init();
    for (const Case& c : cases) {
        state->ResetForNewGame();
        CasinoPlayer* p = state->GetPlayer(0);
        CasinoPlayer* banker = state->GetPlayer(3);
        p->SetBank(Money{1000, 0});
        banker->SetBank(Money{100000, 0});
        p->SetNet(Money{0, 0});
        banker->SetNet(Money{0, 0});
        p->bHasBet = 1;
        const int bankerSeat = c.humanBanker ? 3 : kStudDealerSeat;
        state->SetBanker(bankerSeat);
        Hand(bankerSeat, kBankerHand, kBankerLow);
        Hand(0, c.hand, c.low);
        Stake(0, kPaiGowMainBet, c.dollars, c.cents);
        state->Payout(0);
        EXPECT_EQ(state->GetHandResult(0), c.result) << c.what;
        EXPECT_EQ(Bank(0) - 100000, c.playerDelta) << c.what;
        EXPECT_EQ(Net(0).Cents(), c.playerDelta) << c.what;
        EXPECT_EQ(Bank(3) - 10000000, c.bankerDelta) << c.what;
        EXPECT_EQ(Net(3).Cents(), c.bankerDelta) << c.what;
        const int64_t stake = int64_t{c.dollars} * 100 + c.cents;
        const int64_t circle = c.result == kPaiGowLoses ? 0 : stake + (c.result == kPaiGowWins ? c.playerDelta : 0);
        EXPECT_EQ(state->GetStake(0, kPaiGowMainBet).Cents(), circle) << c.what;
    }
}

TEST_F(PaiGowTableTest, AHandIsJudgedAgainOnceEitherSplitChanges) {
    seats.Seat(0, 1000);
    state->Init();
    state->ResetForNewGame();
    state->SetBanker(kStudDealerSeat);
    const char* hand = "As Ah Qs Jh 6c 4d 3c";
    Hand(kStudDealerSeat, kBankerHand, kBankerLow);
    Hand(0, hand, "Qs Jh");
    state->JudgeHand(0);
    EXPECT_EQ(state->GetHandResult(0), kPaiGowWins);
    Hand(0, hand, "6c 4d");  // 6-4 loses to 9-7 below, aces still win above
    EXPECT_EQ(state->GetHandResult(0), -1) << "the old judgement is gone";
    state->JudgeHand(0);
    EXPECT_EQ(state->GetHandResult(0), kPaiGowPush);
    Hand(kStudDealerSeat, kBankerHand, "5c 3d");  // the banker's new split changes every judgement
    EXPECT_EQ(state->GetHandResult(0), -1);
    state->JudgeHand(0);
    EXPECT_EQ(state->GetHandResult(0), kPaiGowWins);
}

TEST_F(PaiGowTableTest, TheDealersHandAgainstAHumanBankerStakesAndSettlesTheMinimum) {
    struct Case {
        const char* what;
        const char* dealer;
        const char* low;
        int64_t bankerDelta, circle;
    };
    const Case cases[] = {
        {"the dealer wins both: the banker pays $5", "As Ah Qs Jh 6c 4d 3c", "Qs Jh", -500, 1000},
        {"the dealer loses both: the banker takes $4.75", "Qc Qd 8c 6d 4s 3s 2d", "8c 6d", 475, 0},
        {"a push moves nothing", "Ac Ad 8h 6h 4c 3h 2s", "8h 6h", 0, 500},
    };
    seats.Seat(0, 1000);
    seats.Seat(3, 100000);
    state->Init();
    for (const Case& c : cases) {
        state->ResetForNewGame();
        CasinoPlayer* banker = state->GetPlayer(3);
        banker->SetBank(Money{100000, 0});
        banker->SetNet(Money{0, 0});
        state->SetBanker(3);
        // A $40 bet against the dealer earlier is recorded, yet the stake is the minimum.
        EXPECT_EQ(state->GetNextPlayerToBet(), 0) << c.what;
        state->GetPlayer(0)->bHasBet = 1;
        EXPECT_EQ(state->GetNextPlayerToBet(), kStudDealerSeat) << c.what;
        state->PlaceDealerStake();
        EXPECT_EQ(state->GetNextPlayerToBet(), -1) << c.what;
        EXPECT_EQ(state->GetDealerStake(), (Money{5, 0})) << c.what;
        Hand(3, kBankerHand, kBankerLow);
        Hand(kStudDealerSeat, c.dealer, c.low);
        state->GetPlayer(0)->bFinishedThisGame = 1;
        EXPECT_EQ(state->GetNextPlayerToResolveBetsFor(), kStudDealerSeat) << c.what;
        state->Payout(kStudDealerSeat);
        EXPECT_TRUE(state->DealerStakeSettled()) << c.what;
        EXPECT_EQ(state->GetNextPlayerToResolveBetsFor(), -1) << c.what;
        EXPECT_EQ(Bank(3) - 10000000, c.bankerDelta) << c.what;
        EXPECT_EQ(Net(3).Cents(), c.bankerDelta) << c.what;
        EXPECT_EQ(state->GetDealerStake().Cents(), c.circle) << c.what;
    }
}

TEST_F(PaiGowTableTest, WhoMayBank) {
    seats.Seat(0, 3000);
    seats.Seat(1, 1000, PLAYER_AI);
    seats.Seat(2, 1000, PLAYER_AI);
    state->Init();
    struct Case {
        const char* what;
        bool option, tournament;
        int minBet;
        bool allowed;
    };
    const Case cases[] = {
        {"the option off", false, false, 5, false},
        {"the option on", true, false, 5, true},
        {"in a tournament", true, true, 5, false},
        {"at the $100 table", true, false, 100, false},
        {"at the $25 table", true, false, 25, true},
    };
    for (const Case& c : cases) {
        state->SetShouldAllowHumanBankers(c.option);
        seats.seam.inTournament = c.tournament;
        seats.seam.minBet = c.minBet;
        EXPECT_EQ(state->ShouldAllowHumanBankers(), c.allowed) << c.what;
        const int before = state->GetOfferPosition();
        const int offered = state->GetNextPlayerToOfferBankershipTo();
        EXPECT_EQ(offered == -1, !c.allowed) << c.what;
        EXPECT_EQ(state->GetOfferPosition() == before, !c.allowed) << c.what;
    }
    seats.seam.inTournament = false;
    seats.seam.minBet = 5;
    state->SetShouldAllowHumanBankers(true);

    // The offer walks 3, 1, 0, 2, dealer, round and round.
    const int walk[5] = {3, 1, 0, 2, kStudDealerSeat};
    int position = state->GetOfferPosition();
    for (int round = 0; round < 7; ++round) {
        position = (position + 1) % 5;
        EXPECT_EQ(state->GetNextPlayerToOfferBankershipTo(), walk[position]) << round;
        EXPECT_EQ(state->GetPossibleBankerID(), walk[position]) << round;
    }

    // Two other seats can bet, and the dealer's hand: three table maximums.
    EXPECT_EQ(state->GetAmountOfMoneyBankerMustBeAbleToCover(0), 3000);
    EXPECT_TRUE(state->CanBeTheBanker(0));
    state->GetPlayer(0)->SetBank(Money{2999, 99});
    EXPECT_FALSE(state->CanBeTheBanker(0));
    state->GetPlayer(2)->SetBank(Money{4, 0});
    EXPECT_EQ(state->GetAmountOfMoneyBankerMustBeAbleToCover(0), 2000);
    EXPECT_TRUE(state->CanBeTheBanker(0));
    EXPECT_FALSE(state->CanBeTheBanker(1)) << "a computer player is never asked";
    EXPECT_TRUE(state->CanBeTheBanker(kStudDealerSeat));

    // The same person in two seats never banks.
    seats.Seat(1, 100000);
    seats.Seat(3, 100000);
    EXPECT_EQ(state->GetNumberOfSeatsPlayerIsIn(1), 2);
    EXPECT_FALSE(state->CanBeTheBanker(1));
}

TEST_F(FortuneTableTest, NoHumanBankerAtTheFortuneTable) {
    seats.Seat(0, 100000);
    state->Init();
    state->SetShouldAllowHumanBankers(true);
    EXPECT_FALSE(state->ShouldAllowHumanBankers());
    EXPECT_EQ(state->GetNextPlayerToOfferBankershipTo(), -1);
}

TEST_F(PaiGowTableTest, ChoosingTheLowHand) {
    seats.Seat(0, 1000);
    state->Init();
    Hand(0, "As Ah Qs Jh 6c 4d 3c");
    const CardValue q = Card("Qs"), j = Card("Jh"), six = Card("6c");
    state->SelectCard(0, q);
    state->SelectCard(0, Card("2c"));  // not in the hand
    EXPECT_EQ(state->GetNumSelectedCards(0), 1);
    state->SelectCard(0, j);
    state->SelectCard(0, six);  // both chosen: ignored
    EXPECT_EQ(state->GetNumSelectedCards(0), 2);
    EXPECT_FALSE(state->IsCardSelected(0, six));
    EXPECT_TRUE(state->IsLowHandValid(0));
    state->SelectCard(0, q);  // a chosen card leaves the low hand
    EXPECT_FALSE(state->IsCardSelected(0, q));
    EXPECT_EQ(state->GetLowCard(0, 0), kNoCard);
    state->SelectCard(0, six);  // and the first empty place takes the next
    EXPECT_EQ(state->GetLowCard(0, 0), six);

    // A pair of aces in the low hand beats a queen-high five: illegal.
    state->ClearLowHand(0);
    state->SelectCard(0, Card("As"));
    state->SelectCard(0, Card("Ah"));
    EXPECT_FALSE(state->IsLowHandValid(0));

    // The house way's two, in either order, are the suggested play.
    CardValue a, b;
    state->AI().GetBestLowCardHand(0, &a, &b);
    for (bool reversed : {false, true}) {
        state->ClearLowHand(0);
        state->SelectCard(0, reversed ? b : a);
        state->SelectCard(0, reversed ? a : b);
        EXPECT_TRUE(state->MadeBestSuggestedPlay(0)) << reversed;
    }
    state->ClearLowHand(0);
    state->SelectCard(0, a == six ? q : six);
    state->SelectCard(0, Card("3c"));
    EXPECT_FALSE(state->MadeBestSuggestedPlay(0));

    // Taking the split turns a human's hand face down and clears the hint.
    state->ShowHandFaceUp(0);
    state->hintSeat = 0;
    state->TakeSplit(0);
    EXPECT_TRUE(state->IsHandSet(0));
    EXPECT_FALSE(state->IsHandFaceUp(0));
    EXPECT_EQ(state->hintSeat, -1);
}

TEST_F(PaiGowTableTest, TheDealRotatesFromTheFirstHandAndSortsEachHand) {
    seats.Seat(0, 1000);
    seats.Seat(1, 1000, PLAYER_AI);
    seats.Seat(3, 1000, PLAYER_AI);
    state->Init();
    const int walk[5] = {3, 1, 0, 2, kStudDealerSeat};
    for (int round = 0; round < 12; ++round) {
        state->ResetForNewGame();
        state->GetPlayer(1)->bSitsOut = round % 2;
        state->RandomlySetFirstPlayerToDealTo();
        int start = 0;
        while (walk[start] != state->GetFirstHandDealt()) ++start;
        std::vector<int> expected, dealt;
        for (int i = 0; i < 5; ++i) {
            const int s = walk[(start + i) % 5];
            if (s == kStudDealerSeat || state->IsPlaying(s)) expected.push_back(s);
        }
        for (int seat; (seat = state->GetNextPlayerToBeDealtACard()) != -1;) {
            dealt.push_back(seat);
            for (int i = 0; i < kPaiGowCardsPerHand; ++i) state->AddCard(seat, state->GetDeck().GetTopCard());
        }
        EXPECT_EQ(dealt, expected) << round;
        state->DealFinished();
        for (int s : dealt) {
            const CardValue* hand = state->GetHand(s);
            for (int i = 1; i < kPaiGowCardsPerHand; ++i) {
                if (hand[i - 1] == kPaiGowJoker) continue;
                EXPECT_GE(PaiGowAI::GetRank(hand[i - 1]), PaiGowAI::GetRank(hand[i])) << paigowtest::Names(hand, 7);
            }
        }
    }
}

TEST_F(PaiGowTableTest, GivingBetsBackAndPlacingTheLastOnes) {
    seats.Seat(0, 1000);
    seats.Seat(2, 1000);
    state->Init();
    // Round one: seat 0 bets $10 and the bet is remembered.
    Stake(0, kPaiGowMainBet, 10);
    state->GetPlayer(0)->bHasBet = 1;
    state->SaveLastBets();
    EXPECT_TRUE(state->LastBetValid(0));
    EXPECT_FALSE(state->LastBetValid(2));
    state->ResetForNewGame();
    state->GetPlayer(0)->SetBank(Money{1000, 0});

    // P while $5 is already down adds the last bet to it.
    Stake(0, kPaiGowMainBet, 5);
    const int cues = table.cues;
    EXPECT_TRUE(state->PlaceLastBet(0));
    EXPECT_EQ(state->GetStake(0, kPaiGowMainBet), (Money{15, 0}));
    EXPECT_EQ(state->GetPlayer(0)->GetBankDollars(), 985);
    EXPECT_EQ(state->GetPlayer(0)->bHasBet, 1);
    EXPECT_EQ(table.cues, cues + 1);
    EXPECT_FALSE(state->PlaceLastBet(0)) << "a seat that finished betting";
    EXPECT_FALSE(state->PlaceLastBet(2)) << "no last bet";

    // Seat 2 still bets when the players change: its chips go back, once.
    Stake(2, kPaiGowMainBet, 20);
    state->ReturnAllBetsToPlayers();
    state->ReturnAllBetsToPlayers();
    EXPECT_EQ(state->GetPlayer(2)->GetBankDollars(), 1000);
    EXPECT_EQ(state->GetPlayer(0)->GetBankDollars(), 1000);
    EXPECT_FALSE(state->HasMoneyOnTheTable(2));
    EXPECT_FALSE(state->HasMoneyOnTheTable(0));
}

TEST_F(FortuneTableTest, GivingBackBothCirclesOfASeatStillBetting) {
    seats.Seat(0, 1000);
    seats.Seat(1, 1000);
    seats.Seat(3, 100000);
    state->Init();
    Stake(0, kPaiGowMainBet, 10);
    Stake(0, kPaiGowFortuneBet, 5);
    // Seat 1 is settled: its circle shows winnings already in its bank.
    Stake(1, kPaiGowMainBet, 10);
    state->GetPlayer(1)->bHasBet = 1;
    Hand(kStudDealerSeat, kBankerHand, kBankerLow);
    Hand(1, "As Ah Qs Jh 6c 4d 3c", "Qs Jh");
    state->Payout(1);
    state->GetPlayer(1)->bFinishedThisGame = 1;
    const int64_t settled = Bank(1);
    state->ReturnAllBetsToPlayers();
    EXPECT_EQ(state->GetPlayer(0)->GetBankDollars(), 1000);
    EXPECT_EQ(Bank(1), settled);
    for (int kind : {kPaiGowMainBet, kPaiGowFortuneBet, kPaiGowFortuneCopy})
        for (int s = 0; s < kStudSeats; ++s) EXPECT_FALSE(state->PlacedBet(s, kind)) << s << " " << kind;
}

TEST_F(FortuneTableTest, TheFortuneBetByBonusHand) {
    struct Case {
        const char* what;
        const char* hand;
        int64_t delta;  // cents, from before the $5 stake
        int64_t circle;
    };
    const Case cases[] = {
        {"three pair returns the bet unchanged", "As Ah Ks Kh Qs Qh 2c", 0, 500},
        {"a straight pays 2", "9c 8d 7h 6s 5c 2d 2h", 1000, 1500},
        {"three of a kind pays 3", "8c 8d 8h Ks 5c 3d 2h", 1500, 2000},
        {"a flush pays 4", "Ah Jh 9h 6h 3h 2c 4d", 2000, 2500},
        {"a full house pays 5", "Kc Kd Kh 9s 9c 4d 2h", 2500, 3000},
        {"four of a kind pays 20", "7c 7d 7h 7s Ac 4d 2h", 10000, 10500},
        {"no bonus hand loses", "Ac Kd 9h 7s 5c 3d 2h", -500, 0},
    };
    seats.Seat(0, 1000);
    state->Init();
    for (const Case& c : cases) {
        state->ResetForNewGame();
        CasinoPlayer* p = state->GetPlayer(0);
        p->SetBank(Money{1000, 0});
        p->SetNet(Money{0, 0});
        Stake(0, kPaiGowFortuneBet, 5);
        state->FinishedBetting(0);
        EXPECT_TRUE(state->MadeBonusBet(0)) << c.what;
        EXPECT_TRUE(state->EnvyLight(0)) << c.what;
        Hand(0, c.hand);
        state->PayoutBonus(0, 0);
        EXPECT_EQ(Bank(0) - 100000, c.delta) << c.what;
        EXPECT_EQ(Net(0).Cents(), c.delta) << c.what;
        EXPECT_EQ(state->GetStake(0, kPaiGowFortuneBet).Cents(), c.circle) << c.what;
        EXPECT_EQ(state->GetStake(0, kPaiGowFortuneCopy).Cents(), 500) << c.what;
    }
}

TEST_F(FortuneTableTest, TheEnvyBonus) {
    struct Case {
        const char* what;
        int fortune;
        const char* hand;
        int64_t envyCents;
    };
    const Case cases[] = {
        // Seat 1's four of a kind pays $5 and seat 2's straight flush $10.
        {"a losing $5 Fortune bet still earns it", 5, "Ac Kd 9h 7s 5c 3d 2h", 1500},
        {"a winning one too", 5, "7c 7d 7h Ks Kc 4d 2h", 1500},
        {"a $4 Fortune bet never does", 4, "7c 7d 7h Ks Kc 4d 2h", 0},
    };
    seats.Seat(0, 1000);
    seats.Seat(1, 1000, PLAYER_AI);
    seats.Seat(2, 1000, PLAYER_AI);
    seats.seam.minBet = 1;
    state->Init();
    for (const Case& c : cases) {
        state->ResetForNewGame();
        Hand(1, "9c 9d 9h 9s Ac 4d 2h");
        Hand(2, "Jd Td 9d 8d 7d 4c 2s");
        Stake(0, kPaiGowFortuneBet, c.fortune);
        state->FinishedBetting(0);
        EXPECT_EQ(state->EnvyLight(0), c.fortune >= 5) << c.what;
        Hand(0, c.hand);
        state->GetPlayer(0)->bFinishedThisGame = 1;
        for (int s : {1, 2}) state->GetPlayer(s)->bFinishedThisGame = 1;
        state->PayoutBonus(0, 0);
        EXPECT_EQ(state->GetNextPlayerToResolveBonusFor(), 0) << c.what;
        const int64_t before = Bank(0), circle = state->GetStake(0, kPaiGowFortuneBet).Cents();
        const Money net = Net(0);
        state->PayoutBonus(0, 1);
        EXPECT_TRUE(state->EnvyStepDone(0)) << c.what;
        EXPECT_EQ(state->GetNextPlayerToResolveBonusFor(), -1) << c.what;
        EXPECT_EQ(Bank(0) - before, c.envyCents) << c.what;
        EXPECT_EQ(Net(0).Cents() - net.Cents(), c.envyCents) << c.what;
        EXPECT_EQ(state->GetStake(0, kPaiGowFortuneBet).Cents(), circle + c.envyCents) << c.what;
        EXPECT_FALSE(state->PlacedBet(0, kPaiGowFortuneCopy)) << c.what;
    }
}

TEST_F(PaiGowTableTest, AWinIntoABankNearItsCeilingBooksWhatTheBankTook) {
    seats.Seat(0, 999999995);
    state->Init();
    state->GetPlayer(0)->bHasBet = 1;
    Hand(kStudDealerSeat, kBankerHand, kBankerLow);
    Hand(0, "As Ah Qs Jh 6c 4d 3c", "Qs Jh");
    Stake(0, kPaiGowMainBet, 10);
    {
        BankOperation settlement;
        state->Payout(0);
        EXPECT_EQ(Bank(0), int64_t{1000000000} * 100);
        EXPECT_EQ(Net(0).Cents(), 500);
        EXPECT_EQ(state->GetPlayer(0)->streak, 1);
        EXPECT_EQ(state->GetHandResult(0), kPaiGowWins);
    }
    // The casino then replaces the bank and says so.
    EXPECT_EQ(seats.seam.resets, (std::vector<int>{0}));
    EXPECT_EQ(state->GetPlayer(0)->GetBank(), (Money{1000000, 0}));
    // Told of it, the table forgets the seat's last net.
    state->BankWasReset(0);
    Money last{1, 0};
    state->GetPlayer(0)->GetLastNet(last);
    EXPECT_EQ(last, (Money{0, 0}));
}

TEST_F(FortuneTableTest, AHugeFortuneWinIsCappedNotWrapped) {
    seats.Seat(0, 600000);
    seats.seam.minBet = 100;
    seats.seam.maxBet = 500000;
    state->Init();
    Stake(0, kPaiGowFortuneBet, 500000);
    state->FinishedBetting(0);
    Hand(0, "9h 8h 7h 6h 5h 4h 3h");
    BankOperation settlement;
    state->PayoutBonus(0, 0);
    // 5,000 times $500,000 is far past 32-bit dollars: capped, never wrapped.
    EXPECT_EQ(Bank(0), int64_t{1000000000} * 100);
    EXPECT_EQ(Net(0).Cents(), (int64_t{1000000000} - 600000) * 100);
    EXPECT_EQ(state->GetStake(0, kPaiGowFortuneBet).Cents(), int64_t{1000000000} * 100);
}

TEST_F(PaiGowTableTest, EachTableKeepsItsOwnBlock) {
    const StudTableSetup& plain = PaiGowSetup(kPaiGowPlainVariation);
    const StudTableSetup& fortune = PaiGowSetup(kPaiGowFortuneVariation);
    EXPECT_EQ(plain.game, 10);
    EXPECT_EQ(fortune.game, 5);
    EXPECT_EQ(plain.BlockSize(), 36);
    EXPECT_EQ(fortune.BlockSize(), 36);
    const StudBlock defaults = DefaultStudBlock(fortune);
    const int32_t expected[5] = {1, 1, 1, 1, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(defaults.options[i], expected[i]) << i;

    // A damaged (short) block: the defaults for what it lacks, one log line.
    uint8_t stored[36] = {};
    WriteStudBlock(plain, defaults, stored);
    stored[3] = 0;  // dealer voice off
    paigowtest::AssertCounter log;
    const StudBlock read = ReadStudBlock(plain, stored, 10);
    EXPECT_EQ(log.Lines(), 1);
    EXPECT_EQ(read.options[0], 0);
    EXPECT_EQ(read.options[kPaiGowHumanBankersOption], 0);
    EXPECT_EQ(read.options[kPaiGowLowStraightOption], 1);
    EXPECT_EQ(read.regularNet, (Money{0, 0}));
}

TEST_F(PaiGowTableTest, TheLowStraightRuleIsAlwaysOnInATournament) {
    seats.Seat(0, 1000);
    state->Init();
    state->SetShouldConsiderLowStraightAsSecondHighest(false);
    EXPECT_FALSE(state->ShouldConsiderLowStraightAsSecondHighest());
    seats.seam.enteringTournament = true;
    EXPECT_TRUE(state->ShouldConsiderLowStraightAsSecondHighest());
}

}  // namespace

namespace {

// Many seeded deals run under the slow label.
class PaiGowTableSlow : public PaiGowTableTest {};

// Seeded deals settled through the table and, apart from it, by the
// rules' own comparisons on a fixed table: the same cents move.
TEST_F(PaiGowTableSlow, SeededDealsSettleAsTheRulesCompare) {
    for (int s = 0; s < kStudSeats; ++s) seats.Seat(s, 1000000, PLAYER_AI);
    state->Init();
    state->SetBanker(kStudDealerSeat);
    PaiGowFixedTable fixed;
    PaiGowAI reference(&fixed);
    int64_t moved = 0;
    for (int deal = 0; deal < 100000; ++deal) {
        state->ResetForNewGame();
        for (int s = 0; s < kStudHands; ++s)
            for (int i = 0; i < kPaiGowCardsPerHand; ++i) state->AddCard(s, state->GetDeck().GetTopCard());
        state->DealFinished();
        for (int s = 0; s < kStudHands; ++s) {
            state->SetHouseWay(s);
            fixed.SetHand(s, state->GetHand(s));
            fixed.SetLowCards(s, state->GetLowCard(s, 0), state->GetLowCard(s, 1));
        }
        HandValue bankerLow{}, bankerHigh{};
        reference.GetTwoCardHandValue(fixed.GetLowCard(4, 0), fixed.GetLowCard(4, 1), &bankerLow);
        reference.GetFiveCardHandValue(4, fixed.GetLowCard(4, 0), fixed.GetLowCard(4, 1), &bankerHigh);
        for (int s = 0; s < kStudSeats; ++s) {
            CasinoPlayer* p = state->GetPlayer(s);
            const int64_t before = p->GetBank().Cents();
            state->GetBet(s, kPaiGowMainBet).SetBet(Money{10, 0}, s, 0);
            state->Payout(s);
            HandValue low{}, high{};
            reference.GetTwoCardHandValue(fixed.GetLowCard(s, 0), fixed.GetLowCard(s, 1), &low);
            reference.GetFiveCardHandValue(s, fixed.GetLowCard(s, 0), fixed.GetLowCard(s, 1), &high);
            const bool lowWon = !reference.BankerWonLoHand(&bankerLow, &low);
            const bool highWon = !reference.BankerWonHiHand(&bankerHigh, &high);
            const int64_t expected = lowWon && highWon ? 1950 : (!lowWon && !highWon ? 0 : 1000);
            const int64_t got = p->GetBank().Cents() - before;
            ASSERT_EQ(got, expected) << deal << " seat " << s << ": " << paigowtest::Names(state->GetHand(s), 7);
            moved += got;
            p->SetBank(Money{1000000, 0});
        }
    }
    EXPECT_GT(moved, 0);
}

}  // namespace

namespace {

TEST_F(PaiGowTableTest, OutOfMoneyOncePerPerson) {
    // Lee sits in seats 1 and 3; the walk reaches 3 first.
    seats.Seat(1, 2);
    seats.Seat(3, 2);
    seats.Seat(0, 2);
    state->Init();
    EXPECT_TRUE(state->ShouldShowOutOfMoneyDialog(3));
    const int cues = table.cues;
    EXPECT_FALSE(state->ShouldShowOutOfMoneyDialog(1));
    EXPECT_EQ(state->GetPlayer(1)->bSitsOut, 1);
    EXPECT_EQ(table.cues, cues + 1);
    EXPECT_TRUE(state->ShouldShowOutOfMoneyDialog(0)) << "another person";
    seats.seam.inTournament = true;
    EXPECT_FALSE(state->ShouldShowOutOfMoneyDialog(3));
    seats.seam.inTournament = false;
    state->GetPlayer(3)->SetBank(Money{5, 0});
    EXPECT_FALSE(state->ShouldShowOutOfMoneyDialog(3)) << "the minimum is covered";
}

TEST_F(FortuneTableTest, AComputerSeatsFortuneBetIsTheMinimumOrNone) {
    struct Case {
        const char* what;
        int bank, main;
        bool wants;
        int fortune;
    };
    const Case cases[] = {
        {"it wants one and can keep twice the minimum", 100, 50, true, 5},
        {"exactly twice the minimum left", 60, 50, true, 5},
        {"less than twice the minimum left", 59, 50, true, 0},
        {"it does not want one", 100, 50, false, 0},
    };
    seats.Seat(1, 0, PLAYER_AI);
    state->Init();
    for (const Case& c : cases) {
        state->ResetForNewGame();
        state->GetPlayer(1)->SetBank(Money{c.bank, 0});
        state->PlaceComputerBets(1, c.main, c.wants);
        EXPECT_EQ(state->GetStake(1, kPaiGowMainBet), (Money{c.main, 0})) << c.what;
        EXPECT_EQ(state->GetStake(1, kPaiGowFortuneBet), (Money{c.fortune, 0})) << c.what;
        EXPECT_EQ(state->MadeBonusBet(1), c.fortune > 0) << c.what;
        EXPECT_EQ(state->EnvyLight(1), c.fortune > 0) << c.what;
        EXPECT_EQ(state->GetPlayer(1)->bHasBet, 1) << c.what;
    }
}

}  // namespace
