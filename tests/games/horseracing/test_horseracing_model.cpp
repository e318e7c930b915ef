/*
 * Checks the race card's model with no room, plane or shell around it: odds, typed stakes,
 * submission, payouts, running speeds and the saved settings block. A card goes through NewCard,
 * stake text and bet type per horse, then RaceCardSubmitted, which checks the bank and books the
 * stakes. Odds and speeds come from the shared random generator, so each test that draws them
 * seeds it first and a failure can be repeated. Places count from 0 for the winner, and -1 stands
 * for a horse not yet placed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/zebGlue.h"
#include "games/horseracing/HorseRacingSettings.h"
#include "games/horseracing/HorseRacingState.h"
#include "platform/base/OSRandom.h"

namespace {

// Counts the calls that the speed code makes while horses run. The state is given only its
// address, so the hooks must be declared before the state and outlive it.
struct RecordingHorseHooks : HorseRacingHooks {
    int shutUps = 0;
    std::vector<int> speedingUp;
    void AnnouncerShutUp() override { ++shutUps; }
    void AnnouncerSpeedingUp(int horse) override { speedingUp.push_back(horse); }
};

// The horse the first round drew (round 1 may draw 3-1 too, so the test
// repeats the draw to know which).
TEST(HorseRacingOdds, FirstHorseDrawnKeepsThreeToOneTwoToOneThreeToTwo) {
    for (int seed = 1; seed <= 300; ++seed) {
        TheRandomGenerator().Seed(seed);
        // This must be the first draw after seeding. The test holds only as long as SetHorseOdds
        // also begins with random(kHorseCount); an extra draw put before that one would make the
        // test look at the wrong horse.
        const int first = random(kHorseCount);
        TheRandomGenerator().Seed(seed);  // the draw repeats in SetHorseOdds
        HorseRacingState state;
        state.SetHorseOdds();
        const HorseRecord& h = state.Horse(first);
        ASSERT_EQ(3, h.odds[kHorseBetWin].num) << seed;
        EXPECT_EQ(1, h.odds[kHorseBetWin].den);
        EXPECT_EQ(2, h.odds[kHorseBetPlace].num) << seed;
        EXPECT_EQ(1, h.odds[kHorseBetPlace].den);
        EXPECT_EQ(3, h.odds[kHorseBetShow].num) << seed;
        EXPECT_EQ(2, h.odds[kHorseBetShow].den) << seed;
    }
}

TEST(HorseRacingOdds, SeededCardsKeepTheirRanges) {
    TheRandomGenerator().Seed(4242);
    HorseRacingState state;
    bool sawThreeToTwoAtFourOrFive = false;
    for (int card = 0; card < 100000; ++card) {
        state.SetHorseOdds();
        // Indexed directly by the win price. The two range assertions below end the test before a
        // price outside 3 to 19 could reach the increment.
        int winCounts[22] = {};
        for (int h = 0; h < kHorseCount; ++h) {
            const HorseRecord& r = state.Horse(h);
            const int win = r.odds[kHorseBetWin].num;
            ASSERT_GE(win, 3);
            ASSERT_LE(win, 19);
            ++winCounts[win];
            for (const HorseOdds& o : r.odds) {
                ASSERT_GE(o.num, 1);
                ASSERT_TRUE(o.den == 1 || o.den == 2);
                // Equal numbers are allowed only as 1-1. A price of 2-2 would be even money that
                // was not reduced.
                ASSERT_FALSE(o.num == o.den && o.num != 1) << o.num << "-" << o.den;
            }
            // One card need not show this price, so it is only noted here and demanded once, after
            // all the cards.
            if ((win == 4 || win == 5) && r.odds[kHorseBetShow].num == 3 && r.odds[kHorseBetShow].den == 2)
                sawThreeToTwoAtFourOrFive = true;
        }
        ASSERT_GE(winCounts[3], 1);  // the first round always draws 3
    }
    EXPECT_TRUE(sawThreeToTwoAtFourOrFive);
}

TEST(HorseRacingStake, ParsesWholeDollarsOfAtMostFourDigits) {
    // The limit here is the number of digits, not the amount: 9999 parses although typing stops at
    // 1000, and "0100" is four digits worth 100. Signs, spaces, letters and a fifth digit make the
    // whole text worth 0, so the twenty-digit text cannot overflow.
    const std::pair<const char*, int> cases[] = {
        {"", 0},  {"7", 7},       {"0100", 100}, {"1000", 1000}, {"9999", 9999},     {"10000", 0},
        {"-5", 0}, {"12a", 0},    {" 5", 0},     {"99999999999999999999", 0}, {"+3", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, ParseHorseStake(c.first)) << c.first;
}

TEST(HorseRacingStake, TypingKeepsTheBoxBetweenOneAndOneThousand) {
    struct Case {
        const char* text;
        char key;
        bool accepted;
    };
    // The key is judged by the number it would make at the end of the text. "100" takes '0' for
    // 1000 but not '1' for 1001, and "101" takes no further digit since even 1010 is over. A
    // leading '0' is refused, so the box never starts with one.
    const Case cases[] = {
        {"", '0', false}, {"", '1', true},    {"0", '0', false}, {"10", '1', true},  {"101", '0', false},
        {"101", '5', false}, {"100", '0', true}, {"100", '1', false}, {"99", '9', true}, {"1", 'x', false},
        {"1000", '0', false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.accepted, HorseStakeAcceptsKey(c.text, c.key)) << c.text << " + " << c.key;
}

class HorseRacingCard : public ::testing::Test {
protected:
    void SetUp() override {
        TheRandomGenerator().Seed(11);
        state.NewCard();
    }
    HorseRacingState state;
};

TEST_F(HorseRacingCard, RefusalsCarryTheirMessagesAndKeepTheCardOpen) {
    struct Case {
        const char* stake;
        int type;
        int bank;
        RaceCardVerdict verdict;
        const char* message;
        const char* title;
    };
    // Each row breaks one rule only: the empty and "0" stakes have a type and enough money, the
    // $50 stake is one dollar over the bank, and the last row lacks just its type.
    const Case cases[] = {
        {"", kHorseBetWin, 500, RaceCardVerdict::NoBets, "SID_HORSERACING_MUSTPLACEBET", "SID_HORSERACING_NOBETSMADE"},
        {"0", kHorseBetWin, 500, RaceCardVerdict::NoBets, "SID_HORSERACING_MUSTPLACEBET",
         "SID_HORSERACING_NOBETSMADE"},
        {"50", kHorseBetWin, 49, RaceCardVerdict::OverBank, "SID_CASINO_NOTENOUGHMONEYTOPLACEBET",
         "SID_CASINO_BANKEXCEEDED"},
        {"50", kHorseBetNone, 500, RaceCardVerdict::Incomplete, "SID_HORSERACING_CHOOSEWINPLACEORSHOW",
         "SID_HORSERACING_INCOMPLETETICKET"},
    };
    for (const Case& c : cases) {
        state.ClearBets();
        state.SetStakeText(2, c.stake);
        state.SetBetType(2, c.type);
        const RaceCardResult r = state.RaceCardSubmitted(c.bank);
        EXPECT_EQ(c.verdict, r.verdict) << c.stake;
        EXPECT_STREQ(c.message, r.message);
        EXPECT_STREQ(c.title, r.title);
        // A refusal must book nothing and leave preGame at 1, so that the player can correct the
        // same card and submit it again.
        EXPECT_FALSE(state.IsBooked());
        EXPECT_EQ(1, state.preGame);
    }
}

TEST_F(HorseRacingCard, AStakeOfOneBecomesTwo) {
    // By choosing a type, by leaving the box, and on submitting.
    state.SetStakeText(0, "1");
    state.ChooseBetType(0, kHorseBetPlace);
    EXPECT_EQ("2", state.StakeText(0));

    state.SetStakeText(1, "1");
    // The result tells whether the text changed. The second argument decides about a zero: with
    // false "0" stays as typed, with true it is emptied.
    EXPECT_TRUE(state.TidyStakeText(1, true));
    EXPECT_EQ("2", state.StakeText(1));
    state.SetStakeText(1, "0");
    EXPECT_FALSE(state.TidyStakeText(1, false));
    EXPECT_TRUE(state.TidyStakeText(1, true));
    EXPECT_EQ("", state.StakeText(1));

    state.SetStakeText(3, "1");
    state.SetBetType(3, kHorseBetWin);
    state.SetStakeText(4, "0");
    const RaceCardResult r = state.RaceCardSubmitted(100);
    ASSERT_EQ(RaceCardVerdict::Accepted, r.verdict);
    EXPECT_EQ("2", state.StakeText(3));
    EXPECT_EQ("", state.StakeText(4));
    // Horse 0 holds 2 from the choice above and horse 3's 1 was raised to 2, which makes 4. The
    // emptied boxes of horses 1 and 4 add nothing and need no type.
    EXPECT_EQ(4, r.total);
    EXPECT_EQ(2, state.Horse(3).stake);
}

TEST_F(HorseRacingCard, BookingOnceLeavesNothingToChargeAgain) {
    state.SetStakeText(1, "10");
    state.SetBetType(1, kHorseBetWin);
    state.SetStakeText(4, "20");
    state.SetBetType(4, kHorseBetShow);
    EXPECT_TRUE(state.StakeLacksType() == false);
    EXPECT_EQ(30, state.GetTotalBet());
    // The bank equals the total exactly, so this also fixes that staking the last dollar is
    // accepted.
    const RaceCardResult r = state.RaceCardSubmitted(30);
    ASSERT_EQ(RaceCardVerdict::Accepted, r.verdict);
    EXPECT_EQ(30, r.total);
    EXPECT_EQ(0, state.preGame);
    // Booking moves the stakes out of the typed card. The total falls to 0 and a second submission
    // finds no bets, however large the bank is.
    EXPECT_EQ(0, state.GetTotalBet());
    EXPECT_EQ(RaceCardVerdict::NoBets, state.RaceCardSubmitted(1000).verdict);
    const HorseOdds& show = state.Horse(4).odds[kHorseBetShow];
    // Multiply before dividing: $20 at 3-2 is 60 / 2 = 30, while dividing first would give 20.
    EXPECT_EQ(show.num * 20 / show.den, state.Horse(4).payout);

    // The next race's card starts empty and open.
    state.NewCard();
    EXPECT_EQ(1, state.preGame);
    EXPECT_EQ(0, state.GetTotalBet());
    EXPECT_EQ("", state.StakeText(4));
    EXPECT_EQ(kHorseBetNone, state.Horse(4).betType);
    EXPECT_EQ(0, state.Horse(4).payout);
}

TEST_F(HorseRacingCard, AStakeWithoutATypeFlashes) {
    EXPECT_FALSE(state.StakeLacksType());
    state.SetStakeText(2, "5");
    EXPECT_TRUE(state.StakeLacksType());
    state.ChooseBetType(2, kHorseBetShow);
    EXPECT_FALSE(state.StakeLacksType());
}

TEST(HorseRacingPayout, PaysWhenTheTypeCoversThePlace) {
    struct Case {
        int type;
        int place;
        int paid;
    };
    // $10 at 4-1 for every type.
    const Case cases[] = {
        {kHorseBetPlace, 1, 40}, {kHorseBetPlace, 2, 0}, {kHorseBetWin, 1, 0},  {kHorseBetShow, 0, 40},
        {kHorseBetWin, 0, 40},   {kHorseBetShow, 2, 40}, {kHorseBetShow, 3, 0}, {kHorseBetWin, -1, 0},
        {kHorseBetShow, -1, 0},  {kHorseBetNone, 0, 0},
    };
    for (const Case& c : cases) {
        HorseRacingState state;
        HorseRecord& h = state.MutableHorse(2);
        // The odds are fixed before BookHorse and the place is set after it, the order of a real
        // race. Place 1 is the second horse home, so a place bet still pays there and a win bet
        // does not. The $40 is 10 * 4, with no stake added on top.
        for (HorseOdds& o : h.odds) o = HorseOdds{4, 1};
        state.SetStakeText(2, "10");
        state.SetBetType(2, c.type);
        state.BookHorse(2);
        h.place = c.place;
        EXPECT_EQ(c.paid, state.GetFinalPayout(2)) << c.type << " at " << c.place;
        EXPECT_EQ(c.paid, state.SumOfFinalPayouts());
    }
}

TEST(HorseRacingPayout, ThreeToTwoRoundsDownToWholeDollars) {
    HorseRacingState state;
    state.MutableHorse(0).odds[kHorseBetShow] = HorseOdds{3, 2};
    state.SetStakeText(0, "7");
    state.SetBetType(0, kHorseBetShow);
    // 7 * 3 / 2 is 21 / 2, and whole-number division drops the half dollar.
    EXPECT_EQ(10, state.CardPayout(0));
}

TEST(HorseRacingSpeed, StaysWithinItsRangeInEveryView) {
    TheRandomGenerator().Seed(5);
    HorseRacingState state;
    for (int race = 0; race < 200; ++race) {
        state.NewCard();
        state.SetupForRace();
        for (int view = 0; view <= 3; ++view) {
            state.trackView = view;
            for (int step = 0; step < 60; ++step)
                for (int h = 0; h < kHorseCount; ++h) {
                    state.runningCel[h] = step;
                    const int speed = state.GetAlteredHorseSpeed(h);
                    // The surge's burst may run on into the last view.
                    const bool surge = view >= 1 && state.Horse(h).speedingUp && speed == 4;
                    // The last view expects 8 from every horse, surging or not. A speed of 4 is
                    // let through only for a surging horse in views 1 and 2; in view 0 it fails
                    // the range check.
                    if (view == 3) {
                        ASSERT_EQ(8, speed);
                    } else if (!surge) {
                        ASSERT_TRUE(speed >= 9 && speed <= 20) << "view " << view << " speed " << speed;
                    }
                }
        }
    }
}

TEST(HorseRacingSpeed, ASurgeRunsFourTicksACelThroughTheBackStretchAnnouncedOnce) {
    TheRandomGenerator().Seed(3);
    RecordingHorseHooks hooks;
    HorseRacingState state(&hooks);
    state.NewCard();
    state.SetupForRace();
    // Set after SetupForRace so that it replaces whatever surge the setup chose and leaves horse 3
    // as the only one.
    for (int h = 0; h < kHorseCount; ++h) state.MutableHorse(h).speedingUp = h == 3;
    state.trackView = 1;
    for (int step = 0; step < 70; ++step)
        for (int h = 0; h < kHorseCount; ++h) {
            const int speed = state.GetAlteredHorseSpeed(h);
            if (h == 3) {
                ASSERT_EQ(4, speed) << step;
            }
        }
    // Seventy steps of the same surge give one hush and one announcement; surgeAnnounced stays at
    // 1 and marks it as made.
    EXPECT_EQ(1, hooks.shutUps);
    EXPECT_EQ(std::vector<int>{3}, hooks.speedingUp);
    EXPECT_EQ(1, state.surgeAnnounced);
}

TEST(HorseRacingSpeed, StepsCountAndTheLeaderIsTheLowestAmongEquals) {
    HorseRacingState state;
    EXPECT_EQ(0, state.GetLeader());
    state.trackView = 3;
    // GetAlteredHorseSpeed does more than answer: each call counts one step for the horse. Horses
    // 2 and 4 now have one step each, so 2 leads as the lower number and horse 0 is one behind.
    state.GetAlteredHorseSpeed(2);
    state.GetAlteredHorseSpeed(4);
    EXPECT_EQ(2, state.GetLeader());
    EXPECT_EQ(1, state.GetLegsBehind(0));
    EXPECT_EQ(0, state.GetLegsBehind(4));
}

TEST(HorseRacingSettingsBlock, TwelveBigEndianBytesAndTheMusicRule) {
    uint8_t block[kHorseRacingSettingsSize];
    // The fill shows up any byte that the initialiser fails to write.
    std::memset(block, 0xEE, sizeof block);
    InitHorseRacingGameOptions(block);
    const uint8_t fresh[kHorseRacingSettingsSize] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(fresh, block, sizeof block));

    HorseRacingSettings s;
    s.useAnnouncer = 0;
    s.regularNet = Money{-300, -25};
    EncodeHorseRacingSettings(s, block);
    // Byte 4 opens the net, high byte first. Both amounts are negative, so it must be 0xFF; with
    // the low byte first it would be 0xD4 for -300 or 0xE7 for -25.
    EXPECT_EQ(0xFF, block[4]);
    const HorseRacingSettings r = DecodeHorseRacingSettings(block, sizeof block);
    EXPECT_EQ(0, r.useAnnouncer);
    EXPECT_EQ(-300, r.regularNet.dollars);
    EXPECT_EQ(-25, r.regularNet.cents);

    // Clearing the statistics resets the net but keeps the player's announcer choice, which shares
    // the block.
    InitHorseRacingGameStatistics(block);
    EXPECT_EQ(0, DecodeHorseRacingSettings(block, sizeof block).regularNet.dollars);
    EXPECT_EQ(0, DecodeHorseRacingSettings(block, sizeof block).useAnnouncer);
    EXPECT_EQ(1, DecodeHorseRacingSettings(block, 11).useAnnouncer);  // short: the defaults

    HorseRacingSettings on;
    // Both the argument and the saved setting must be on for the announcer to speak.
    EXPECT_TRUE(UseHorseAnnouncer(true, on));
    EXPECT_FALSE(UseHorseAnnouncer(false, on));
    EXPECT_FALSE(UseHorseAnnouncer(true, s));
}

}  // namespace
