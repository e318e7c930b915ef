// The stud showdown at the poker room: ties, high-low scoops and splits
// where every low counts, the uncontested pot's line, what the memories
// record, and the pots the payout must go round.

#include <gtest/gtest.h>

#include "StudHandsTestSupport.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/core/PokerShowdownPayout.h"
#include "poker/table/stud/PokerStudPlayScript.h"

namespace {

class StudShowdownTest : public StudHandsFixture {
protected:
    int LineCount(PokerHoldemLine line) const { return static_cast<int>(Lines(static_cast<int>(line)).size()); }
};

// Three seats with the same six-high straight share the pot; a computer
// among them says they tied.
TEST_F(StudShowdownTest, AThreeWayTieSharesThePot) {
    SetUpHand(kStud, {3, 4, 5}, 2);  // cards go 4, 5, 3
    Everyone(kCheckOrCall);
    StackStud({{"2C", "3D", "4H", "5S", "6C", "JD", "KH"},
               {"2D", "3H", "4S", "5C", "6D", "JH", "KS"},
               {"2H", "3S", "4C", "5D", "6H", "JS", "KC"}});
    ASSERT_TRUE(PlayHand());
    const std::map<int, long> won = Won();
    ASSERT_EQ(won.size(), 3u);
    EXPECT_LE(std::abs(won.at(3) - won.at(4)), 1);
    EXPECT_LE(std::abs(won.at(4) - won.at(5)), 1);
    const std::vector<int> tied = Lines(static_cast<int>(PokerHoldemLine::kWeTied));
    ASSERT_EQ(tied.size(), 1u);
    EXPECT_NE(tied[0], kHumanSeat);
}

// High-low: one seat with both halves scoops and says so; a high and a
// different low each take half; tied highs share theirs beside one low; a
// king-high low still takes the low half (no qualifier).
TEST_F(StudShowdownTest, HighLowPotsSplitWithEveryLowCounting) {
    const struct {
        const char* name;
        std::initializer_list<int> seats;  // the button on the first; cards go round from the next
        std::vector<std::vector<std::string>> cards;
        std::map<int, int> shares;  // seat: halves won (a share of a tied half counts 1)
        PokerHoldemLine line;
        std::vector<int> speakers;
    } cases[] = {
        {"scoop", {3, 4}, {{"KC", "KD", "QS", "JH", "9C", "8D", "7S"}, {"AH", "2C", "3D", "4S", "5H", "JC", "QD"}},
         {{3, 2}}, PokerHoldemLine::kIWinItAll, {3}},
        {"split", {3, 4}, {{"AC", "2D", "3S", "4H", "6C", "9C", "9S"}, {"KH", "QH", "9H", "8H", "3H", "KD", "KS"}},
         {{3, 1}, {4, 1}}, PokerHoldemLine::kWeSplit, {3, 4}},
        {"king-high low", {3, 4}, {{"KC", "QC", "8D", "7S", "6C", "KD", "KS"}, {"AH", "KH", "QH", "JH", "9H", "JD", "JS"}},
         {{3, 1}, {4, 1}}, PokerHoldemLine::kWeSplit, {3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        SetUpHand(kStudHighLow, c.seats, *c.seats.begin() - 1);
        lines.clear();
        Everyone(kCheckOrCall);
        StackStud(c.cards);
        ASSERT_TRUE(PlayHand());
        std::map<int, int> halves;
        for (auto [seat, chips] : driver.WinsThisHand()) ++halves[seat];
        EXPECT_EQ(halves, c.shares);
        const std::vector<int> said = Lines(static_cast<int>(c.line));
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(std::find(c.speakers.begin(), c.speakers.end(), said[0]), c.speakers.end());
    }
}

// Two straights tie for high and a third seat's low takes the other half.
TEST_F(StudShowdownTest, TiedHighsBesideOneLow) {
    SetUpHand(kStudHighLow, {3, 4, 5}, 2);  // cards go 4, 5, 3
    Everyone(kCheckOrCall);
    StackStud({{"9D", "TH", "JS", "QC", "KD", "3C", "3S"},
               {"AS", "2S", "4D", "5H", "7C", "8S", "8D"},
               {"9C", "TD", "JH", "QS", "KC", "2D", "2H"}});
    ASSERT_TRUE(PlayHand());
    const std::map<int, long> won = Won();
    ASSERT_EQ(won.size(), 3u);
    EXPECT_LE(std::abs(won.at(3) - won.at(4)), 1);
    EXPECT_NEAR(won.at(5), won.at(3) + won.at(4), 2);
}

// Side pots are paid from the top level down to the main pot, each one
// choosing the talker again: the main pot's winner (the shortest bank)
// speaks, with the plain win line as its pot was not the first paid.
TEST_F(StudShowdownTest, TheLastPotPaidNamesTheSpeaker) {
    SetUpHand(kStud, {3, 4, 5}, 2);  // cards go 4, 5, 3
    Seat(3).SetBank(20);
    Seat(4).SetBank(60);
    Everyone(kRaise);
    driver.Options().lowestRaisesLeft = -1000;
    StackStud({{"KS", "KH", "KD", "7C", "9D", "3S", "4H"},
               {"2C", "2D", "5S", "8H", "TC", "JD", "6C"},
               {"AS", "AH", "AD", "6D", "8S", "QC", "4C"}});
    ASSERT_TRUE(PlayHand());
    const std::map<int, long> won = Won();
    ASSERT_TRUE(won.count(3) && won.count(4));
    EXPECT_EQ(Seat(3).GetBank(), won.at(3));
    const std::vector<int> winLines = [&] {
        std::vector<int> seats;
        for (PokerHoldemLine line : {PokerHoldemLine::kIWin, PokerHoldemLine::kIWinWithGoodHand,
                                     PokerHoldemLine::kIWinLargePot, PokerHoldemLine::kIWinSmallPot,
                                     PokerHoldemLine::kYouWin, PokerHoldemLine::kYouWinLargePot,
                                     PokerHoldemLine::kYouWinSmallPot})
            for (int seat : Lines(static_cast<int>(line))) seats.push_back(seat);
        return seats;
    }();
    EXPECT_EQ(winLines, std::vector<int>{3});
    EXPECT_EQ(Lines(static_cast<int>(PokerHoldemLine::kIWin)), std::vector<int>{3});
}

// Everyone folds to the bring-in: the whole pot without a showdown, a small
// one under four players being below three first bets.
TEST_F(StudShowdownTest, AnUncontestedSmallPot) {
    SetUpHand(kStud, {3, 4, 5}, 2);
    Everyone(kFold);
    StackStud({{"9S", "TS", "2C"}, {"9H", "TH", "KD"}, {"9D", "TD", "QH"}});  // seat 4 brings in
    const PokerMemory& memory = Seat(0).GetMemory();
    auto count = [&](PokerMemoryCount what) { return memory.GetCount(PokerMemoryFamily::SevenStud, what, 4, 3); };
    const int wins = count(PokerMemoryCount::WinsWithoutShowdown);
    ASSERT_TRUE(PlayHand());
    const long pot = 3 * Table().GetAnteChipAmount() + Table().GetCasinoBlindChipAmount();
    ASSERT_LT(pot, 3 * Table().GetCasinoFirstChipAmount());
    EXPECT_EQ(Won(), (std::map<int, long>{{4, pot}}));
    EXPECT_EQ(Lines(static_cast<int>(PokerHoldemLine::kIWinSmallPot)), std::vector<int>{4});
    EXPECT_EQ(count(PokerMemoryCount::WinsWithoutShowdown), wins + 1);
}

// Each game counts in its own memory: hands and showdowns seen.
TEST_F(StudShowdownTest, MemoryRecordsEachGameApart) {
    const struct {
        int master;
        PokerMemoryFamily family;
    } cases[] = {{kStud, PokerMemoryFamily::SevenStud}, {kStudHighLow, PokerMemoryFamily::SevenStudHiLo}};
    for (const auto& c : cases) {
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        SetUpHand(c.master, {4, 5}, 4);
        Everyone(kCheckOrCall);
        const PokerMemory& memory = Seat(0).GetMemory();
        auto count = [&](PokerMemoryCount what) { return memory.GetCount(c.family, what, 5, 2); };
        const int hands = count(PokerMemoryCount::HandsSeen), showdowns = count(PokerMemoryCount::ShowdownsSeen);
        ASSERT_TRUE(PlayHand());
        EXPECT_EQ(count(PokerMemoryCount::HandsSeen), hands + 1);
        EXPECT_EQ(count(PokerMemoryCount::ShowdownsSeen), showdowns + 1);
    }
}

// A pot whose showdown names no winner, high-only or in either half, pays
// nobody and indexes no seat: each is logged.
TEST_F(StudShowdownTest, APotWithoutAWinnerPaysNobody) {
    Open(kStud);
    std::vector<std::string> faults;
    ThePokerHandEvents().onFault = [&](const char* what) { faults.push_back(what); };
    for (bool highLow : {false, true}) {
        faults.clear();
        PokerPot& pot = Table().GetPot();
        pot.Initialize(2);
        pot.StartAnteRound(2, 0);
        pot.Ante();
        pot.Ante();
        ASSERT_TRUE(pot.GenerateNextShowdown());
        int talk = 0, talker = -1;
        const int64_t before = PokerHandDriver::ChipsOnTheTable(Table());
        PokerShowdownPayout payout(Table(), talk, talker, 2, true);
        if (highLow)
            payout.PayHighLow(PokerPot::HighLowQualifier(false));
        else
            payout.PayHighOnly();
        EXPECT_FALSE(faults.empty()) << highLow;
        EXPECT_EQ(talker, -1);
        EXPECT_EQ(PokerHandDriver::ChipsOnTheTable(Table()), before);
    }
    ThePokerHandEvents().onFault = nullptr;
}

}  // namespace
