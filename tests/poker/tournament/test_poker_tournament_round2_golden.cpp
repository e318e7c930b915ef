// A tournament's round 2 as the player meets it at the poker room: seven
// seats, the six opponents drawn for the round, and the deal panel of the
// round's eighth hand saying the stakes have been raised.

#include "PokerTournamentTableSupport.h"

#include <string>

#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/table/panels/PokerDealDialog.h"
#include "poker/table/tournament/PokerTournamentTableDialogs.h"
#include "shell/Money.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"
#include "support/golden_image.h"

namespace {

// What the seat's plaque shows: its name or its bank.
std::string PlaqueText(int roomSeat, bool bank) {
    CasinoPlayer* player = ::GetPlayer(roomSeat);
    Character* figure = player ? player->GetCharacter() : nullptr;
    Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
    zebText* text = plaque ? (bank ? plaque->GetScoreText() : plaque->GetNameText()) : nullptr;
    return text && text->GetText() ? text->GetText() : "";
}

class PokerTournamentRoundTwo : public PokerTournamentTableFixture {};

TEST_F(PokerTournamentRoundTwo, TheEighthHandOfRoundTwoLooksRight) {
    Start(0, 0);
    auto& deal = *static_cast<DealDialog*>(Table().GetDealPanel());
    ASSERT_TRUE(h.RunUntil([&] { return deal.IsShowing(); }, 600));
    PokerTournamentProgress& progress = Table().TournamentProgress();
    // Round 1's opponents drawn again from a known seed: the room's entry
    // draws as many numbers as whatever ran before in this process leaves it to.
    progress.roundSetUp[0] = 0;
    TheRandomGenerator().Seed(7);
    ASSERT_TRUE(Table().AdvanceTournamentToRound(1));
    // Round 1 over with the banks spread, the human among the leaders.
    const int banks[7] = {620, 1480, 900, 350, 1210, 1890, 550};
    for (int seat = 0; seat < 7; ++seat) Table().GetPokerPlayer(seat)->SetBank(banks[seat]);
    progress.handsPlayed = POKERTOURN_ROUND1_HANDS;
    progress.currentRound = 2;
    TheRandomGenerator().Seed(7);
    ASSERT_TRUE(Table().AdvanceTournamentToRound(2));
    // Seven hands of round 2 played at its starting minimum.
    progress.handsPlayed = POKERTOURN_ROUND1_HANDS + 7;
    progress.handInRound[1] = 8;
    progress.lastMinimumBet = PokerTournament_GetRound(0, 0, 2).startingMinimumBet;
    deal.ShowTournamentDeal();
    ShowPokerTournamentStatusDialog();
    h.RunTicks(10);
    ASSERT_TRUE(Table().TournamentStakesRaised());
    EXPECT_EQ(Table().GetTournamentRound(), 2);
    // Each new opponent's plaque shows its own name and bank, not the last occupant's.
    for (int seat = 0; seat < 7; ++seat) {
        PokerPlayer* p = Table().GetPokerPlayer(seat);
        EXPECT_GE(p->GetBank(), 1) << seat;
        char bank[32];
        MoneyToString(Money{p->GetBank(), 0}, bank, true, true, true);
        EXPECT_EQ(PlaqueText(p->GetPlayerNumber(), true), bank) << seat;
        EXPECT_EQ(PlaqueText(p->GetPlayerNumber(), false), ::GetPlayer(p->GetPlayerNumber())->GetName()) << seat;
    }
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/gui/golden/tournament_round2.tga"),
              "");
}

}  // namespace
