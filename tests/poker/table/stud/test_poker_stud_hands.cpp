// Whole stud hands at the poker room: seven-card stud and stud high-low on
// the hand driver, which checks every hand (chips kept, no bank below zero,
// the pot paid out, no card twice, no raise war, the best hands paid). The
// deal: who plays, the antes, the down cards.

#include <gtest/gtest.h>

#include "StudHandsTestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/app/Application.h"
#include "platform/base/IniFile.h"
#include "poker/table/core/PokerDeckSetting.h"
#include "poker/table/stud/PokerStudDealScript.h"
#include "poker/table/stud/PokerStudPlayScript.h"

namespace {

class StudHandsTest : public StudHandsFixture {};

// The human answers at random; the computers play their own game.
TEST_F(StudHandsTest, HandsOfEachGamePlayThroughAndPassEveryCheck) {
    humanChoice = [] { return random(5); };
    for (int master : {kStud, kStudHighLow}) {
        SCOPED_TRACE(master);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        Open(master);
        for (int hand = 0; hand < 3; ++hand)
            if (!PlayHand()) break;
    }
}

// The antes come one seat at a time, a few ticks apart, from the seat after
// the dealer; the down cards go round twice in the same order; seats that
// sit out ante nothing and get no card.
TEST_F(StudHandsTest, AntesAndDownCardsGoRoundFromTheSeatAfterTheDealer) {
    SetUpHand(kStud, {1, 3, 5}, 0);  // the button goes to seat 1
    Everyone(kCheckOrCall);
    std::vector<std::pair<int, uint64_t>> antes;
    driver.Forward().onAct = [&](int seat, int action, long) {
        if (action == kPokerActAnte) antes.emplace_back(seat, h.clock.Microseconds());
    };
    ASSERT_TRUE(PlayHand());
    ASSERT_EQ(antes.size(), 3u);
    EXPECT_EQ(antes[0].first, 3);
    EXPECT_EQ(antes[1].first, 5);
    EXPECT_EQ(antes[2].first, 1);
    for (size_t i = 1; i < antes.size(); ++i) {
        const uint64_t gap = antes[i].second - antes[i - 1].second;
        constexpr uint64_t kTicks = DealStudScript::kAnteTicks;
        EXPECT_GE(gap, kTicks * 1000000 / 60) << i;
        EXPECT_LT(gap, (kTicks + 2) * 1000000 / 60) << i;
    }
    std::vector<int> firstSix;
    for (size_t i = 0; i < 6 && i < driver.DealtThisHand().size(); ++i)
        firstSix.push_back(driver.DealtThisHand()[i].first);
    EXPECT_EQ(firstSix, (std::vector<int>{3, 5, 1, 3, 5, 1}));
    for (int seat : {0, 2, 4, 6, 7}) EXPECT_TRUE(CardsDealtTo(seat).empty()) << seat;
    for (int seat : {1, 3, 5}) EXPECT_EQ(CardsDealtTo(seat).size(), 7u) << seat;
}

// Eight players: the seat before the dealer sits the hand out, or the next
// one down when that seat is the human's; the others' pot indexes run on
// in seat order.
TEST_F(StudHandsTest, EightPlayersKeepToSevenNeverDroppingTheHuman) {
    const struct {
        int buttonAfter, dealer, dropped;
    } cases[] = {
        {0, 1, 0},
        {5, 6, 4},  // seat 5 is the human's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dealer);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        SetUpHand(kStud, {0, 1, 2, 3, 4, 5, 6, 7}, c.buttonAfter);
        Everyone(kCheckOrCall);
        std::vector<int> potIndexes;
        driver.Forward().onAct = [&](int, int action, long) {
            if (action != kPokerActAnte || !potIndexes.empty()) return;
            for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat) potIndexes.push_back(Seat(seat).GetPlayerPotIndex());
        };
        ASSERT_TRUE(PlayHand());
        EXPECT_EQ(Table().GetDealer(), c.dealer);
        EXPECT_TRUE(CardsDealtTo(c.dropped).empty());
        std::vector<int> expected;
        for (int seat = 0, next = 0; seat < PokerGame::kMaxSeats; ++seat)
            expected.push_back(seat == c.dropped ? -1 : next++);
        EXPECT_EQ(potIndexes, expected);
        driver.Forward().onAct = nullptr;
    }
}

// An ante that takes a seat's last chip leaves one seat able to bet: the
// uncalled ante comes back, every card is dealt and nobody bets.
TEST_F(StudHandsTest, AnAllInAnteRefundsAndTheHandRunsWithoutBetting) {
    SetUpHand(kStud, {4, 5}, 3);
    Seat(4).SetBank(1);
    Everyone(kCheckOrCall);
    ASSERT_TRUE(PlayHand());
    EXPECT_EQ(driver.RefundsThisHand(), (std::vector<std::pair<int, long>>{{5, 1}}));
    for (const auto& a : driver.ActsThisHand()) EXPECT_EQ(a.action, kPokerActAnte);
    EXPECT_EQ(CardsDealtTo(4).size(), 7u);
    EXPECT_EQ(CardsDealtTo(5).size(), 7u);
}

// Fewer than two seats able to play: nothing is dealt and the hand ends.
TEST_F(StudHandsTest, ASingleSeatIsNotDealt) {
    SetUpHand(kStud, {5}, 3);
    Everyone(kCheckOrCall);
    ASSERT_TRUE(PlayHand());
    EXPECT_TRUE(driver.DealtThisHand().empty());
    EXPECT_TRUE(driver.ActsThisHand().empty());
}

// PokerDeck= naming fewer cards than the hand needs: those come first, the
// rest of the deck shuffled, and the hand plays as any other.
TEST_F(StudHandsTest, AShortPokerDeckSettingDealsTheRestShuffled) {
    if (!pApp || !pApp->iniFile) GTEST_SKIP() << "no Casino.ini";
    SetUpHand(kStudHighLow, {3, 4, 5}, 2);
    Everyone(kCheckOrCall);
    pApp->iniFile->WriteString(kPokerDeckKey, "AS 2S");
    const bool played = PlayHand();
    pApp->iniFile->WriteString(kPokerDeckKey, "");
    ASSERT_TRUE(played);
    ASSERT_EQ(driver.DealtThisHand().size(), 21u);
    EXPECT_EQ(driver.DealtThisHand()[0].second, Face("AS"));
    EXPECT_EQ(driver.DealtThisHand()[1].second, Face("2S"));
}

}  // namespace
