// A seat's money in a round, as every way out of the table reads it: the
// stakes are undecided until the ball is at rest, then decided (what they
// bring is what the seat's settlement pays) until the seat is settled; the
// stakes decided stay on the table for that settlement.

#include <gtest/gtest.h>

#include <vector>

#include "RouletteFlowSupport.h"

namespace roulettemoney {

constexpr int kRed = 153;

int StraightUpOn(int pocket) {
    for (int bet = 0; bet < kRouletteBets; ++bet)
        if (RouletteCoverage(bet) == std::vector<int>{pocket}) return bet;
    return -1;
}

struct RoundMoney {
    Money undecided{0, 0}, back{0, 0}, staked{0, 0};
};

TEST_F(RouletteFlowFixture, TheStakesAreDecidedOnceTheBallIsAtRestAndUntilTheSeatIsSettled) {
    enum class Moment { OtherSeatStillToBet, WheelTurning, BallAtRest, Settled, ForcedPocketWhileBetting };
    struct Case {
        const char* what;
        Moment moment;
        int pocket;
        RoundMoney expected;
    };
    const int seventeen = StraightUpOn(17);
    ASSERT_NE(seventeen, -1);
    // $5 on 17 and $5 on red: 17 (black) brings 5 + 35 x 5, 14 brings 5 + 5.
    const Case cases[] = {
        {"bets down, another seat still to bet", Moment::OtherSeatStillToBet, -1, {RM(10), RM(0), RM(0)}},
        {"betting over, the wheel turning", Moment::WheelTurning, -1, {RM(10), RM(0), RM(0)}},
        {"the ball at rest on 29", Moment::BallAtRest, 29, {RM(0), RM(0), RM(10)}},
        {"the ball at rest on 14", Moment::BallAtRest, 14, {RM(0), RM(10), RM(10)}},
        {"the ball at rest on 17", Moment::BallAtRest, 17, {RM(0), RM(180), RM(10)}},
        {"17 settled", Moment::Settled, 17, {RM(0), RM(0), RM(0)}},
        {"the ini's pocket while a seat still bets", Moment::ForcedPocketWhileBetting, 17, {RM(10), RM(0), RM(0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.winningNumberOverride = kRouletteNoOverride;
        state->ResetForNewGame();
        seam.seats.clear();
        CasinoPlayer& p = Seat(0, RM(100));
        CasinoPlayer& other = Seat(1, RM(100), PLAYER_AI);
        Stake(0, seventeen, RM(5));
        Stake(0, kRed, RM(5));
        other.bSitsOut = 1;
        if (c.moment == Moment::OtherSeatStillToBet || c.moment == Moment::ForcedPocketWhileBetting)
            other.bSitsOut = 0;
        if (c.moment == Moment::ForcedPocketWhileBetting) {
            table.winningNumberOverride = c.pocket;
            state->SetWinningNumber(-1);
        } else if (c.pocket >= 0) {
            state->SetWinningNumber(c.pocket);
        }
        if (c.moment == Moment::Settled) game->CheckBets(0);

        RoundMoney m;
        m.undecided = state->StakesStillOut(0);
        state->DecidedReturn(0, m.back, m.staked);
        EXPECT_EQ(m.undecided, c.expected.undecided);
        EXPECT_EQ(m.back, c.expected.back);
        EXPECT_EQ(m.staked, c.expected.staked);

        // What the decided stakes bring is what the settlement pays; giving
        // the stakes back meanwhile leaves them to it.
        if (c.moment == Moment::BallAtRest) {
            state->ReturnBets(0);
            EXPECT_EQ(p.GetBank(), RM(90));
            game->CheckBets(0);
            EXPECT_EQ(p.GetBank(), RM(90) + m.back);
        }
    }
    table.winningNumberOverride = kRouletteNoOverride;
}

}  // namespace roulettemoney
