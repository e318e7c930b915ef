#include <gtest/gtest.h>

#include "PokerSeatTestSupport.h"

// The draw decisions see a seat only as a PokerSeatView: its draw and its
// opening must come through, and its estimates of another seat weigh the
// memory by whether the table plays a tournament.
TEST_F(PokerSeatFixture, TheDrawDecisionsReadTheSeatsDrawOpeningAndEstimates) {
    PokerPlayer& seat = Sit(-1, -1);
    seat.SetPrimaryStrategy(1);
    const PokerSeatView& view = seat;
    for (const int drawn : {-1, 0, 3}) {
        seat.nCardsDrawn = drawn;
        seat.bOpenedPot = drawn > 0 ? 1 : 0;
        EXPECT_EQ(view.GetCardsDrawn(), drawn);
        EXPECT_EQ(view.GetOpenedPot(), drawn > 0);
    }
    PokerMemory& memory = seat.GetMemory();
    for (int i = 0; i < 6; ++i) {
        memory.RecordADrawHandSeen(3, 4);
        memory.RecordADrawWinWithoutShowdownSeen(3, 4);
        memory.RecordALowballHandSeen(3, 4);
    }
    for (const bool tournament : {false, true}) {
        table.inTournament = tournament;
        EXPECT_DOUBLE_EQ(seat.GetDrawWinWithoutShowdownRatio(3, 4),
                         memory.GetDrawWinWithoutShowdownRatio(seat, 3, 4, tournament));
        EXPECT_DOUBLE_EQ(seat.GetLowballWinWithoutShowdownRatio(3, 4),
                         memory.GetLowballWinWithoutShowdownRatio(seat, 3, 4, tournament));
        EXPECT_GT(seat.GetDrawWinWithoutShowdownRatio(3, 4), seat.GetLowballWinWithoutShowdownRatio(3, 4));
    }
    table.inTournament = false;
    const double atTable = seat.GetDrawWinWithoutShowdownRatio(3, 4);
    table.inTournament = true;
    EXPECT_NE(seat.GetDrawWinWithoutShowdownRatio(3, 4), atTable);
}
