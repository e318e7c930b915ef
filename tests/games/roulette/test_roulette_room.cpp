// The roulette room in the real casino shell over the built pack: the hot
// spots the art generator drew against the chip points the table uses.

#include <gtest/gtest.h>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "games/roulette/RouletteDisplay.h"
#include "games/roulette/RouletteGlobals.h"
#include "games/roulette/RouletteLayout.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteRoomInterface.h"
#include "games/roulette/RouletteRules.h"
#include "games/roulette/RouletteState.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "shell/Shell.h"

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

    bool HumanBetting() {
        CasinoPlayer* p = rouletteState ? rouletteState->GetCurPlayer() : nullptr;
        return p && p->IsHuman() && !p->bHasBet && finishedBettingDialog;
    }
    CasinoPlayer* Seat(int seat) { return static_cast<CasinoPlayer*>(h.Shell().Shell::GetPlayer(seat)); }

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
            if (dx * dx + dy * dy > 150 * 150) { EXPECT_FALSE(area->OnMeXY(q.x, q.y)) << bet << " holds " << other; }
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
    // A second P in the same turn would double the stakes unasked: it lays nothing.
    EXPECT_FALSE(rouletteRoom->RoomIsMenuItemEnabled(kRoulettePlaceLastBetsItem));
    h.Key('p');
    rouletteRoom->HandleMenuItemSelection(kRoulettePlaceLastBetsItem, 0);
    EXPECT_EQ((Money{10, 0}), rouletteState->GetBet(17).GetBet(0, 0));
    EXPECT_EQ((Money{990, 0}), rouletteState->GetCurPlayer()->GetBank());
    // Once the seat has finished betting the key is off.
    rouletteState->GetCurPlayer()->bHasBet = 1;
    rouletteDisplay->UpdateMenuItems();
    h.Key('p');
    EXPECT_EQ((Money{10, 0}), rouletteState->GetBet(17).GetBet(0, 0));
    rouletteState->GetCurPlayer()->bHasBet = 0;
}

// Every spin's number joins the board at the top of the table, newest first
// at the top left; earlier numbers move one place along.
TEST_F(RouletteRoomTest, TheBoardShowsEverySpunNumber) {
    Enter();
    ASSERT_NE(tutorialDialog, nullptr);
    std::vector<int> spun;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(h.RunUntil(
            [this] {
                if (finishedViewingDialog) rouletteRoom->FinishedViewing(false);
                return HumanBetting();
            },
            20000));
        Money stake{5, 0};
        rouletteState->GetBet(153).AddToBet(stake, 0, true);
        rouletteRoom->FinishedBetting();
        ASSERT_TRUE(h.RunUntil([] { return rouletteState->GetWinningNumber() != -1; }, 20000));
        spun.insert(spun.begin(), rouletteState->GetWinningNumber());
        for (int place = 0; place < kRouletteHistory; ++place) {
            zebView* tile = rouletteDisplay->GetHistoryView(place);
            ASSERT_NE(tile, nullptr) << place;
            if (place >= static_cast<int>(spun.size())) {
                EXPECT_FALSE(tile->IsVisible()) << place;
                continue;
            }
            EXPECT_EQ(spun[static_cast<size_t>(place)], rouletteState->GetHistory(place)) << place;
            EXPECT_TRUE(tile->IsVisible()) << place;
            EXPECT_EQ(spun[static_cast<size_t>(place)], tile->GetCel()) << place;
            EXPECT_EQ(roulette_layout::BoardTile(place).x, tile->GetX()) << place;
            EXPECT_EQ(roulette_layout::BoardTile(place).y, tile->GetY()) << place;
            // The tutorial panel in the corner must not hide any of it.
            const sRECT& r = tile->GetRect();
            EXPECT_GT(r.right, r.left) << place;
            if (tutorialDialog) {
                const sRECT panel = tutorialDialog->GetRect();
                const bool hidden =
                    r.left < panel.right && panel.left < r.right && r.top < panel.bottom && panel.top < r.bottom;
                EXPECT_FALSE(hidden) << place << " under the panel " << panel.left << "," << panel.top << " "
                                     << panel.right << "," << panel.bottom;
            }
        }
    }
}

// Holding the right button on a character while the user bets shows that
// seat's chips alone until the button is let go; once the wheel spins the
// button does nothing.
TEST_F(RouletteRoomTest, RightButtonShowsOneSeatsChipsWhileTheUserBets) {
    SeatCasinoComputer(h, 1, static_cast<CIDEnum>(19), 1000);
    Enter();
    ASSERT_TRUE(h.RunUntil([this] { return HumanBetting(); }, 20000));
    constexpr int kBet = 17;
    const int human = rouletteState->GetCurPlayerIndex();
    const int other = human == 0 ? 1 : 0;
    rouletteState->GetBet(kBet).SetBet(Money{10, 0}, 0, 0);
    rouletteState->GetBet(kBet).SetBet(Money{10, 0}, 1, 0);
    rouletteDisplay->ShowBets();
    RouletteBetArea* area = rouletteDisplay->GetBetArea(kBet);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->GetChip(0, 0, 0), nullptr);
    ASSERT_NE(area->GetChip(1, 0, 0), nullptr);
    auto shown = [area](int seat) {
        zebActor* chip = area->GetChip(seat, 0, 0);
        return chip && !chip->IsHidden();
    };
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    Character* figure = TheShell()->GetCharacter(other);
    ASSERT_NE(figure, nullptr);
    zebEvent down;
    down.type = kEventMouseDown;
    rouletteRoom->HandleRightMouseDownOnCharacter(down, figure);
    EXPECT_EQ(other, rouletteState->chipFilterSeat);
    EXPECT_TRUE(shown(other));
    EXPECT_FALSE(shown(human));
    zebEvent up;
    up.type = kEventMouseUp;
    rouletteRoom->HandleRightMouseUpOnCharacter(up, figure);
    EXPECT_EQ(-1, rouletteState->chipFilterSeat);
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    // Once the spin has begun the button leaves the table as it is.
    rouletteState->spinStarted = 1;
    zebEvent late;
    late.type = kEventMouseDown;
    rouletteRoom->HandleRightMouseDownOnCharacter(late, figure);
    EXPECT_EQ(-1, rouletteState->chipFilterSeat);
    EXPECT_TRUE(shown(human));
    rouletteState->spinStarted = 0;
}

// Chips worth less than the table minimum: the user is told and goes on
// betting; at the minimum the turn ends.
TEST_F(RouletteRoomTest, BetsBelowTheTableMinimumAreRefused) {
    Enter();
    ASSERT_TRUE(h.RunUntil([this] { return HumanBetting(); }, 20000));
    CasinoPlayer* p = rouletteState->GetCurPlayer();
    Money three{3, 0};
    rouletteState->GetBet(153).AddToBet(three, 0, false);
    ASSERT_EQ((Money{3, 0}), rouletteState->GetTotalStake(rouletteState->GetCurPlayerIndex()));
    const size_t before = h.Boxes().size();
    rouletteRoom->FinishedBetting();
    ASSERT_EQ(before + 1, h.Boxes().size());
    EXPECT_EQ(GSS("SID_CASINO_TABLEMINNOTMET_SHORT"), h.Boxes().back().text);
    EXPECT_EQ(GSS("SID_CASINO_TABLEMINNOTMET_TITLE"), h.Boxes().back().caption);
    EXPECT_FALSE(p->bHasBet);
    EXPECT_FALSE(p->bSitsOut);
    EXPECT_NE(finishedBettingDialog, nullptr);
    EXPECT_EQ(p, rouletteState->GetCurPlayer());
    Money two{2, 0};
    rouletteState->GetBet(153).AddToBet(two, 0, false);
    rouletteRoom->FinishedBetting();
    EXPECT_EQ(before + 1, h.Boxes().size());
    EXPECT_TRUE(p->bHasBet);
    EXPECT_EQ(nullptr, finishedBettingDialog);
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
