// The Caribbean Stud deal through the real room, watched tick by tick: one
// card at a time round the table (seats 2, 0, 1, 3, then the dealer), five
// rounds. With the croupier's hands each card lands as the dealing arm of
// its place reaches that arm's deal frame, the hands stepping a cel every
// 4 ticks, so the whole deal takes about a second a card; without them (the
// animations setting off, a slow host) a card lands every 3 ticks. A click
// on the table while the hands move hurries the rest of the round's deal.
// The deal collects the jackpot coins as it starts.

#include <functional>
#include <vector>

#include "CaribbeanStudRoomSupport.h"
#include "engine/core/zebView.h"
#include "games/caribbeanstud/CaribbeanStudDealer.h"

namespace {

namespace dealer = caribbeanstud_dealer;

// One card landing, and what the table showed as it landed.
struct CsLanding {
    int seat, tick;
    int rightView, rightCel;
    bool handsShown;
};

class CsDealTest : public CsRoomFixture {
protected:
    void SetPace(bool animations, int speed) {
        GameSettings& host = h.Shell().GetHost()->GetCommonSettings();
        host.animations = animations ? 1 : 0;
        host.speed = static_cast<int8_t>(speed);
    }

    // A full table; the human stakes $10 (and the coin, when asked) and the
    // deal runs until the human decides. `everyTick` runs before each tick.
    std::vector<CsLanding> Deal(bool animations, int speed, bool coin,
                                const std::function<void(int tick)>& everyTick = {}) {
        FillTable(1000);
        SetPace(animations, speed);
        Enter();
        EXPECT_TRUE(WaitForHumanToBet());
        Stake(0, kCaribbeanStudAnteBet, 10);
        if (coin) Room().DoClick(0);
        FinishBetting();
        std::vector<CsLanding> landings;
        int counts[kStudHands] = {};
        for (int tick = 0; tick < 6000 && HumanToDecide() != 0; ++tick) {
            if (everyTick) everyTick(tick);
            h.RunTicks(1);
            for (int seat = 0; seat < kStudHands; ++seat) {
                const int n = State().GetNumCardsPlayerHasInHand(seat);
                for (int card = counts[seat]; card < n; ++card) {
                    zebProp* right = Display().GetRightHand();
                    landings.push_back({seat, tick, right ? right->GetView() : 0, right ? right->GetCel() : -1,
                                        Display().DealerHandsVisible()});
                }
                counts[seat] = n;
            }
        }
        return landings;
    }

    static void ExpectDealingOrder(const std::vector<CsLanding>& landings) {
        const int order[kStudHands] = {2, 0, 1, 3, kStudDealerSeat};
        ASSERT_EQ(landings.size(), static_cast<size_t>(kStudHands * kCaribbeanStudHandSize));
        for (size_t i = 0; i < landings.size(); ++i) EXPECT_EQ(landings[i].seat, order[i % kStudHands]) << i;
    }
};

}  // namespace

TEST_F(CsDealTest, TheCroupiersArmsDealEachCardAtTheirDealFrameAboutASecondACard) {
    const std::vector<CsLanding> landings = Deal(true, 3, false);
    ExpectDealingOrder(landings);
    for (size_t i = 0; i < landings.size(); ++i) {
        SCOPED_TRACE(i);
        const CsLanding& l = landings[i];
        EXPECT_TRUE(l.handsShown);
        EXPECT_EQ(l.rightView, dealer::kDealRight[static_cast<size_t>(l.seat)]);
        EXPECT_EQ(l.rightCel, dealer::kDealFrame[static_cast<size_t>(l.seat)]);
        if (i == 0) continue;
        // The hands back to the ready pose, then the arm out to the deal
        // frame, a cel every 4 ticks.
        const int gap = l.tick - landings[i - 1].tick;
        EXPECT_GE(gap, 40);
        EXPECT_LE(gap, 64);
    }
    // The human decides with the hands at rest and the cards face up.
    EXPECT_EQ(HumanToDecide(), 0);
    EXPECT_FALSE(Display().DealerHandsVisible());
    for (int i = 0; i < kCaribbeanStudHandSize; ++i)
        EXPECT_NE(Display().GetCardCel(0, State().GetHand(0)[i]), 53) << i;
}

TEST_F(CsDealTest, WithoutTheCroupiersHandsACardLandsEveryThreeTicks) {
    struct Case {
        const char* name;
        bool animations;
        int speed;
    } cases[] = {
        {"animations off", false, 3},
        {"slow host", true, 1},
        {"slowest host", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CsLanding> landings = Deal(c.animations, c.speed, false);
        ExpectDealingOrder(landings);
        for (size_t i = 0; i < landings.size(); ++i) {
            EXPECT_FALSE(landings[i].handsShown) << i;
            if (i == 0) continue;
            const int gap = landings[i].tick - landings[i - 1].tick;
            EXPECT_GE(gap, 3) << i;
            EXPECT_LE(gap, 4) << i;
        }
        Leave();
    }
}

TEST_F(CsDealTest, AClickOnTheTableWhileTheHandsMoveDealsTheRestQuickly) {
    int clickedAt = -1;
    const std::vector<CsLanding> landings = Deal(true, 3, false, [&](int tick) {
        if (clickedAt < 0 && State().GetNumCardsOnTable() == 3) {
            h.Click(630, 200);
            clickedAt = tick;
        }
    });
    ExpectDealingOrder(landings);
    ASSERT_GE(clickedAt, 0);
    // The arm on its way finishes its card; every later card comes quickly.
    for (size_t i = 5; i < landings.size(); ++i) EXPECT_LE(landings[i].tick - landings[i - 1].tick, 4) << i;
    EXPECT_FALSE(Display().DealerHandsVisible());
}

TEST_F(CsDealTest, TheDealCollectsTheCoinsBeforeTheFirstCard) {
    bool coinShownAtBetsClosed = false;
    bool coinShownWithCards = false;
    Deal(true, 3, true, [&](int) {
        zebProp* coin = CsDisplay().GetCoin(0);
        const bool shown = coin && !coin->IsHidden();
        if (State().GetNumCardsOnTable() == 0) coinShownAtBetsClosed = coinShownAtBetsClosed || shown;
        else coinShownWithCards = coinShownWithCards || shown;
    });
    EXPECT_TRUE(coinShownAtBetsClosed);
    EXPECT_FALSE(coinShownWithCards);
}
