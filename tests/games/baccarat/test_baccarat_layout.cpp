// The baccarat table must read once a game is settled: no seat's name
// plate lies under the results panel or over the chip rack, no score-card
// icon covers a bet box's ring or name, and no bet's WIN, LOSE or PUSH
// covers chips, a ring, a box's name, a figure, a plate or another result.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "casino/table/ChipRackLayout.h"
#include "games/baccarat/BaccaratSeats.h"

namespace {

using chiprack::Box;

std::string BacShow(const Box& b) {
    return "(" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" + std::to_string(b.right) + "," +
           std::to_string(b.bottom) + ")";
}

Box BacPlate(int seat) {
    const baccarat_seats::Point f = baccarat_seats::kFigureAt[static_cast<size_t>(seat)];
    return chiprack::PlaqueBox(f.x, f.y);
}

Box BacIcon(int seat) {
    const baccarat_seats::Point at = baccarat_seats::IconAt(seat);
    return {at.x, at.y, at.x + baccarat_seats::kIconWidth, at.y + baccarat_seats::kIconHeight};
}

// A bet's ring about its first chip, and the box's name under it.
Box BacRingAndName(int bet) {
    const baccarat_seats::Point chip = baccarat_seats::kBetAt[static_cast<size_t>(bet)];
    const int cx = chip.x + 15, cy = chip.y + 11;
    return {cx - 22, cy - 14, cx + 22, cy + 22};
}

// A stack of four chips (each 4 pixels above the last), placed up to two
// pixels off its spot either way.
Box BacStack(int bet) {
    const baccarat_seats::Point chip = baccarat_seats::kBetAt[static_cast<size_t>(bet)];
    constexpr int kChipW = 30, kChipH = 22, kRise = 3 * 4, kJitter = 2;
    return {chip.x - kJitter, chip.y - kRise - kJitter, chip.x + kChipW + kJitter, chip.y + kChipH + kJitter};
}

// The figure above its plate, measured on the settled table: head and
// shoulders within this box.
Box BacFigure(int seat) {
    const baccarat_seats::Point f = baccarat_seats::kFigureAt[static_cast<size_t>(seat)];
    return {f.x + 12, f.y + 2, f.x + 88, f.y + 74};
}

Box BacResult(int bet) {
    const baccarat_seats::Point at = baccarat_seats::ResultMarkAt(bet);
    return {at.x, at.y, at.x + baccarat_seats::kResultMarkWidth, at.y + baccarat_seats::kResultMarkHeight};
}

TEST(BaccaratLayout, PlatesStandClearOfTheResultsPanelAndTheRack) {
    const Box panel = chiprack::PromptBox(chiprack::kResultsPanelHeight, 0, 170);
    const Box rack[] = {chiprack::ChipBox(0), chiprack::ChipBox(1), chiprack::ChipBox(2), chiprack::ChipBox(3),
                        chiprack::ClearBox(), chiprack::ArrowBox(true), chiprack::ArrowBox(false), chiprack::kPlate};
    for (int seat = 0; seat < 4; ++seat) {
        const Box plate = BacPlate(seat);
        EXPECT_FALSE(plate.Meets(panel)) << "seat " << seat << " " << BacShow(plate) << " under " << BacShow(panel);
        for (const Box& piece : rack) EXPECT_FALSE(plate.Meets(piece)) << "seat " << seat << " on " << BacShow(piece);
    }
}

TEST(BaccaratLayout, ScoreCardIconsKeepOffTheBetsAndOnTheScreen) {
    for (int seat = 0; seat < 4; ++seat) {
        const Box icon = BacIcon(seat);
        EXPECT_TRUE(icon.left >= 0 && icon.right <= 640) << seat;
        for (int bet = 0; bet < baccarat_seats::kBetCount; ++bet)
            EXPECT_FALSE(icon.Meets(BacRingAndName(bet)))
                << "icon " << seat << " " << BacShow(icon) << " on bet " << bet << " " << BacShow(BacRingAndName(bet));
        for (int other = 0; other < 4; ++other)
            EXPECT_FALSE(icon.Meets(BacPlate(other))) << "icon " << seat << " on the plate of " << other;
    }
}

TEST(BaccaratLayout, ResultsStandBesideTheirRingsAndCoverNothingAPlayerReads) {
    constexpr int kBets = baccarat_seats::kBetCount;
    for (int bet = 0; bet < kBets; ++bet) {
        const Box mark = BacResult(bet);
        EXPECT_TRUE(mark.left >= 0 && mark.right <= 640) << bet;
        // Its own box's ring is next to it: it is read as that bet's result.
        const Box ring = BacRingAndName(bet);
        const bool beside = mark.right >= ring.left - 3 && mark.left <= ring.right + 3;
        EXPECT_TRUE(beside && mark.bottom > ring.top && mark.top < ring.bottom) << bet << " " << BacShow(mark);
        for (int other = 0; other < kBets; ++other) {
            EXPECT_FALSE(mark.Meets(BacRingAndName(other)))
                << "result " << bet << " " << BacShow(mark) << " on ring or name " << other;
            EXPECT_FALSE(mark.Meets(BacStack(other))) << "result " << bet << " on the chips of " << other;
            if (other != bet) { EXPECT_FALSE(mark.Meets(BacResult(other))) << "result " << bet << " on result " << other; }
        }
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_FALSE(mark.Meets(BacPlate(seat))) << "result " << bet << " on the plate of " << seat;
            EXPECT_FALSE(mark.Meets(BacIcon(seat))) << "result " << bet << " on the icon of " << seat;
            EXPECT_FALSE(mark.Meets(BacFigure(seat))) << "result " << bet << " on the figure of " << seat;
        }
    }
}

}  // namespace
