// A seat's personality as the seat and its table shape it: a human always
// plays strategy 9 at level 2, a casino character at its own level (drawn up
// or down now and then), the tournament thresholds come from the game being
// played (the triple crown's from its round), and the mood from the seat's
// standing in a tournament.

#include <memory>

#include "FakePokerTable.h"
#include "casino_room_support.h"
#include "poker/players/PokerPlayer.h"
#include "support/scripted_random.h"

namespace {

constexpr int kTexasHoldem = 0;
constexpr int kTripleCrown = 4;

struct Thresholds {
    int preFlopCall, call, callPercentage, feelingLucky, raise, bluff, raiseStrength, bluffStrength;
};

Thresholds Of(PokerPlayer& seat) {
    return {seat.GetPreFlopCallThreshold(), seat.GetCallThreshold(),      seat.GetCallPercentage(),
            seat.GetFeelingLuckyThreshold(), seat.GetRaiseThreshold(false, 0), seat.GetBluffThreshold(),
            seat.GetRaiseStrength(false, 0), seat.GetBluffStrength()};
}

void ExpectThresholds(PokerPlayer& seat, const Thresholds& want) {
    const Thresholds got = Of(seat);
    EXPECT_EQ(got.preFlopCall, want.preFlopCall);
    EXPECT_EQ(got.call, want.call);
    EXPECT_EQ(got.callPercentage, want.callPercentage);
    EXPECT_EQ(got.feelingLucky, want.feelingLucky);
    EXPECT_EQ(got.raise, want.raise);
    EXPECT_EQ(got.bluff, want.bluff);
    EXPECT_EQ(got.raiseStrength, want.raiseStrength);
    EXPECT_EQ(got.bluffStrength, want.bluffStrength);
}

}  // namespace

class PokerSeatPersonality : public CasinoRoomFixture {
protected:
    std::unique_ptr<PokerPlayer> SitDown(int player, int seat) {
        auto p = std::make_unique<PokerPlayer>(pokerTable, player);
        p->SetSeatNumber(seat);
        return p;
    }
    FakePokerTable pokerTable;
};

TEST_F(PokerSeatPersonality, AHumanPlaysStrategyNineAtLevelTwoOfTheGamesTournament) {
    Human(0, "Kim", 2500);
    pokerTable.Play(kTexasHoldem);
    auto seat = SitDown(0, 5);
    CheckedScriptedRandom draws{{8, 3}};  // the index, overruled for a human
    seat->Init(false);
    draws.ExpectAllDrawn();
    EXPECT_EQ(seat->GetSecondaryStrategyOnlyForNonShadowAI(), -1);
    EXPECT_EQ(seat->GetPrimaryStrategy(), 9);
    EXPECT_EQ(seat->GetSecondaryStrategy(), 2);
    ExpectThresholds(*seat, {60, 5, 1, 0, 30, 30, 25, 5});
}

TEST_F(PokerSeatPersonality, ACasinoCharacterPlaysItsOwnLevelNowAndThenOneUpOrDown) {
    struct Case {
        CIDEnum cid;
        int levelDraw;  // random(1000), drawn only for levels 1 and 2
        int level;
        Thresholds thresholds;
    };
    // Characters 19 and 21 play level 2 and level 1 at regular tables.
    const Case cases[] = {
        {static_cast<CIDEnum>(19), 45, 2, {60, 5, 1, 0, 30, 30, 25, 5}},
        {static_cast<CIDEnum>(19), 44, 3, {80, 120, 5, 8, 10, 75, 0, 31}},
        {static_cast<CIDEnum>(21), 35, 1, {30, 30, 0, 0, 16, 16, 0, 0}},
        {static_cast<CIDEnum>(21), 34, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    pokerTable.Play(kTexasHoldem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelDraw);
        Computer(1, c.cid, 500);
        auto seat = SitDown(1, 0);
        CheckedScriptedRandom draws{{1000, c.levelDraw}, {8, 2}};
        seat->Init(false);
        draws.ExpectAllDrawn();
        EXPECT_EQ(seat->GetSecondaryStrategy(), c.level);
        EXPECT_EQ(seat->GetPrimaryStrategy(), 4);
        ExpectThresholds(*seat, c.thresholds);
    }
}

TEST_F(PokerSeatPersonality, TheTripleCrownTakesItsThresholdsFromTheRoundsGame) {
    Human(0, "Kim", 2500);
    pokerTable.Play(kTexasHoldem);
    pokerTable.inTournament = true;
    pokerTable.tournament = kTripleCrown;
    pokerTable.tournamentRound = 2;  // seven-card stud
    auto seat = SitDown(0, 5);
    CheckedScriptedRandom draws{{8, 0}};
    seat->Init(false);
    draws.ExpectAllDrawn();
    ExpectThresholds(*seat, {-10, 5, 1, 0, 34, 30, 27, 5});
}

TEST_F(PokerSeatPersonality, MoodComesFromTheSeatsTournamentStanding) {
    Computer(1, static_cast<CIDEnum>(19), 500);
    auto seat = SitDown(1, 0);
    seat->SetMood(2);
    {
        CheckedScriptedRandom none;  // outside a tournament nothing is drawn
        seat->EstablishMoodForHand();
    }
    EXPECT_EQ(seat->GetMood(), 0);

    // Second, 2,000 behind at a big bet of 20 with 10 hands left: 100 big
    // bets over 6 is far more than the draws, so it trails far behind.
    pokerTable.inTournament = true;
    pokerTable.tournament = kTexasHoldem;
    pokerTable.place = 2;
    pokerTable.trail = 2000;
    pokerTable.second = 20;
    pokerTable.handsLeft = 10;
    {
        CheckedScriptedRandom draws{{7, 6}, {5, 4}, {3, 1}};
        seat->EstablishMoodForHand();
    }
    EXPECT_EQ(seat->GetMood(), 3);
}
