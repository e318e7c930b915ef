#include <gtest/gtest.h>

#include "PokerSeatTestSupport.h"

// A seat's memory covers the table it sits at: a tournament table's seven
// seats, or eight, and no more.
TEST_F(PokerSeatFixture, ASeatsMemoryIsSizedByItsTable) {
    for (int size : {7, 8}) {
        table.seatCount = size;
        PokerPlayer& seat = Sit(-1, -1);
        PokerMemory& memory = seat.GetMemory();
        EXPECT_EQ(memory.GetSeatsAtTable(), size);
        memory.RecordATexasHoldemHandSeen(static_cast<short>(size - 1), static_cast<short>(size));
        EXPECT_EQ(memory.GetCount(PokerMemoryFamily::TexasHoldem, PokerMemoryCount::HandsSeen,
                                  static_cast<short>(size - 1), static_cast<short>(size)),
                  1);
        log.clear();
        memory.RecordATexasHoldemHandSeen(static_cast<short>(size), 2);
        EXPECT_FALSE(log.empty()) << size;
    }
}
