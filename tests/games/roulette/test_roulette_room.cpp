// The roulette room in the real casino shell over the built pack: the hot
// spots the art generator drew against the chip points the table uses.

#include <gtest/gtest.h>

#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "games/roulette/RouletteDisplay.h"
#include "games/roulette/RouletteGlobals.h"
#include "games/roulette/RouletteLayout.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteRoomInterface.h"
#include "games/roulette/RouletteRules.h"
#include "games/roulette/RouletteState.h"

namespace {

constexpr int kRouletteTestGame = 12;

class RouletteRoomTest : public ::testing::Test {
protected:
    RouletteRoomTest() {
        h.Shell().Registry().Replace(kRouletteTestGame, std::make_unique<RouletteRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Host", 1000);
        h.Shell().state.tableMinimum = 5;
    }
    void Enter() {
        h.EnterRoom(kRouletteTestGame);
        ASSERT_NE(rouletteRoom, nullptr);
        ASSERT_NE(rouletteDisplay, nullptr);
    }

    CasinoShellHarness h;
};

// Each chip point must lie on a solid pixel of its own hot-spot cel, or a
// click on the chips lands on no bet (or on a neighbour's).
TEST_F(RouletteRoomTest, EveryBetPointLiesInsideItsOwnHotSpot) {
    Enter();
    for (int bet = 0; bet < kRouletteBets; ++bet) {
        const roulette_layout::Point p = roulette_layout::BetPoint(bet);
        RouletteBetArea* area = rouletteDisplay->GetBetArea(bet);
        ASSERT_NE(area, nullptr) << bet;
        EXPECT_TRUE(area->OnMeXY(p.x, p.y)) << "bet " << bet << " at " << p.x << "," << p.y;
        // A cel that is solid everywhere (or missing) would pass the line
        // above: the far bets' points must miss it.
        for (int other = 0; other < kRouletteBets; ++other) {
            const roulette_layout::Point q = roulette_layout::BetPoint(other);
            const int dx = q.x - p.x, dy = q.y - p.y;
            if (dx * dx + dy * dy > 150 * 150) EXPECT_FALSE(area->OnMeXY(q.x, q.y)) << bet << " holds " << other;
        }
    }
}

// P lays the seat's last bets again, during its own betting turn only.
TEST_F(RouletteRoomTest, PPlacesTheLastBetsInTheHumansTurn) {
    Enter();
    ASSERT_TRUE(h.RunUntil([] {
        CasinoPlayer* p = rouletteState->GetCurPlayer();
        return p && p->IsHuman() && !p->bHasBet;
    }, 2000));
    Money stake{10, 0};
    rouletteState->GetBet(17).AddToBet(stake, 0, true);
    rouletteState->SaveLastBets(0);
    Money back{-10, 0};
    rouletteState->GetBet(17).AddToBet(back, 0, false);
    ASSERT_EQ((Money{0, 0}), rouletteState->GetBet(17).GetBet(0, 0));
    rouletteDisplay->UpdateMenuItems();
    h.Key('p');
    EXPECT_EQ((Money{10, 0}), rouletteState->GetBet(17).GetBet(0, 0));
    // Once the seat has finished betting the key is off.
    rouletteState->GetCurPlayer()->bHasBet = 1;
    rouletteDisplay->UpdateMenuItems();
    h.Key('p');
    EXPECT_EQ((Money{10, 0}), rouletteState->GetBet(17).GetBet(0, 0));
    rouletteState->GetCurPlayer()->bHasBet = 0;
}

// Junk option words in the host's saved block: their defaults, one log line.
TEST_F(RouletteRoomTest, ADamagedBlockGivesTheDefaultsWithOneLogLine) {
    Player* host = h.Shell().Shell::GetPlayer(0);
    ASSERT_TRUE(host && host->HasSettingsBlocks());
    ASSERT_GE(host->GetGameSpecificSettingsSize(kRouletteTestGame), 24);
    auto* block = reinterpret_cast<uint8_t*>(host->GetGameSpecificSettings(kRouletteTestGame));
    for (int i = 0; i < 8; ++i) block[i] = 0xA5;
    h.debugLog.clear();
    Enter();
    EXPECT_TRUE(rouletteState->IsDealerVoiceOptionOn());
    EXPECT_TRUE(rouletteState->WantsToShowContinueButton());
    int lines = 0;
    for (const std::string& line : h.debugLog) lines += line.find("Roulette: damaged") != std::string::npos;
    EXPECT_EQ(1, lines);
}

}  // namespace
