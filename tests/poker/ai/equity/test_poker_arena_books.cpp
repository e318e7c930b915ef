// The arena's bots and books: each bot's answer in each situation, the
// duplicate decks, the seating of the replays, the tally and the trace.

#include <gtest/gtest.h>

#include <set>

#include "poker/PokerCardText.h"
#include "poker/ai/equity/PokerArenaBots.h"
#include "poker/ai/equity/PokerArenaLedger.h"

namespace {

// Decisions travel as plain ints. The trace test hands kRaise to PokerTraceAct and expects the
// word "raise", so the bots and the trace must keep the same numbering.
constexpr int kFold = 0, kCheck = 1, kBet = 2, kCall = 3, kRaise = 4;

TEST(PokerArenaBots, EachBotAnswersEachSituation) {
    PokerBotSituation free;  // nothing to call, a bet allowed
    free.canRaise = true;
    free.pot = 20;
    // Each situation copies an earlier one and changes a field or two, so an edit to free or
    // facing reaches the cases built on it.
    PokerBotSituation facing = free;
    facing.toCall = 10;
    PokerBotSituation capped = facing;
    capped.canRaise = false;
    PokerBotSituation strong = facing;
    strong.equity = 0.75;
    PokerBotSituation priced = facing;  // 10 in a pot of 30 once called: a call wants a third
    priced.equity = 0.35;
    PokerBotSituation weak = facing;
    weak.equity = 0.3;
    PokerBotSituation threeWay = facing;  // above an even share but not by the margin
    threeWay.playersIn = 3;
    threeWay.equity = 0.4;
    PokerBotSituation freeWeak = free;
    freeWeak.equity = 0.1;
    struct Case {
        PokerArenaBot bot;
        const PokerBotSituation& s;
        int draw;
        int expected;
    };
    // The equity bot weighs the price of a call: 10 / (20 + 10) is about 0.333, so 0.35 calls and
    // 0.3 folds. Three-way, 0.4 beats both that price and the even share of 1/3, yet still only
    // calls. The random bot's draw picks among its choices without wrapping: 7 against three
    // choices folds, where 7 % 3 = 1 would have called.
    const Case cases[] = {
        {PokerArenaBot::Fold, free, 0, kCheck},       {PokerArenaBot::Fold, facing, 0, kFold},
        {PokerArenaBot::Call, free, 0, kCheck},       {PokerArenaBot::Call, facing, 0, kCall},
        {PokerArenaBot::Raise, free, 0, kBet},        {PokerArenaBot::Raise, facing, 0, kRaise},
        {PokerArenaBot::Raise, capped, 0, kCall},     {PokerArenaBot::Random, facing, 0, kFold},
        {PokerArenaBot::Random, facing, 1, kCall},    {PokerArenaBot::Random, facing, 2, kRaise},
        {PokerArenaBot::Random, capped, 1, kCall},    {PokerArenaBot::Random, free, 0, kCheck},
        {PokerArenaBot::Random, free, 1, kBet},       {PokerArenaBot::Random, facing, 7, kFold},
        {PokerArenaBot::Equity, strong, 0, kRaise},   {PokerArenaBot::Equity, priced, 0, kCall},
        {PokerArenaBot::Equity, weak, 0, kFold},      {PokerArenaBot::Equity, threeWay, 0, kCall},
        {PokerArenaBot::Equity, freeWeak, 0, kCheck},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PokerArenaBotDecision(c.bot, c.s, c.draw), c.expected)
            << PokerArenaBotName(c.bot) << " draw " << c.draw << " to call " << c.s.toCall;
    // The number of choices bounds the random draw: fold, call or raise when facing a bet, fold or
    // call once raising is closed, check or bet when nothing is owed.
    EXPECT_EQ(PokerRandomBotChoices(facing), 3);
    EXPECT_EQ(PokerRandomBotChoices(capped), 2);
    EXPECT_EQ(PokerRandomBotChoices(free), 2);
    for (const char* name : {"fold", "call", "raise", "random", "equity"}) {
        PokerArenaBot bot;
        // This has to be an ASSERT: bot starts uninitialized, and the next line reads it.
        ASSERT_TRUE(ParsePokerArenaBot(name, bot));
        EXPECT_STREQ(PokerArenaBotName(bot), name);
    }
    PokerArenaBot bot;
    EXPECT_FALSE(ParsePokerArenaBot("bluff", bot));
}

TEST(PokerArenaBooks, DecksAreWholeSeededAndMadeUpFront) {
    const auto decks = MakePokerArenaDecks(5, 3);
    ASSERT_EQ(decks.size(), 3u);
    for (const auto& deck : decks) EXPECT_EQ(std::set<int>(deck.begin(), deck.end()).size(), 52u);
    EXPECT_NE(decks[0], decks[1]);
    EXPECT_EQ(MakePokerArenaDecks(5, 3), decks);
    // A longer run starts with the same decks.
    EXPECT_EQ(MakePokerArenaDecks(5, 4)[2], decks[2]);
}

TEST(PokerArenaBooks, ReplaysSwapTheSeatsOfComputersAndBots) {
    for (int seats : {2, 4, 6}) {
        for (int seat = 0; seat < seats; ++seat) {
            // The two replays of a deck put opposite sides in each seat, so both sides get to play
            // the same cards.
            EXPECT_NE(PokerArenaComputerSeat(seat, seats, 0), PokerArenaComputerSeat(seat, seats, 1))
                << seats << " seats, seat " << seat;
        }
        int computers = 0;
        for (int seat = 0; seat < seats; ++seat) computers += PokerArenaComputerSeat(seat, seats, 0);
        EXPECT_EQ(computers, seats / 2);
    }
}

TEST(PokerArenaBooks, TallyAveragesReplaysPerDeckInBigBets) {
    // The argument is the big bet in chips. AddDeck averages a deck's replays first: (10 + 30) / 2
    // = 20 chips, two big bets.
    PokerArenaTally tally(10);
    tally.AddDeck({10, 30});   // +2 big bets a hand: 200 %
    tally.AddDeck({-10, -10});  // -100 %
    EXPECT_EQ(tally.Decks(), 2);
    EXPECT_DOUBLE_EQ(tally.MeanPercent(), 50);
    // Decks are the samples, not single hands. 200 and -100 each lie 150 from the mean of 50, so
    // the variance over n - 1 is 45000, and the root of 45000 / 2 is 150.
    EXPECT_DOUBLE_EQ(tally.StandardErrorPercent(), 150);
}

TEST(PokerArenaBooks, TraceLinesNameSeatsCardsAndChips) {
    EXPECT_EQ(PokerTraceHand(3), "# hand 3");
    EXPECT_EQ(PokerTraceDeal(-1, 0), "# deal -1 AS");
    // A table face is suit * 13 + rank with the ace as rank 0: 51 = 3 * 13 + 12 is the king of
    // hearts, and 14 = 13 + 1 the two of clubs.
    EXPECT_EQ(PokerTraceDeal(2, 51), "# deal 2 KH");
    EXPECT_EQ(PokerTraceDeal(2, 14), "# deal 2 2C");
    EXPECT_EQ(PokerTraceAct(4, kRaise, 20), "# act 4 raise 20");
    EXPECT_EQ(PokerTraceRefund(1, 5), "# refund 1 5");
    EXPECT_EQ(PokerTraceWin(0, 125), "# win 0 125");
    for (int face = 0; face < 52; ++face) EXPECT_EQ(PokerTableFaceOf(PokerCardOfTableFace(face)), face);
}

}  // namespace
