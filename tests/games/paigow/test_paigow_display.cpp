// The Pai Gow table as drawn, both tables in the casino shell: the count to
// the first hand and the banker's token, the Fortune table's envy lights,
// the hint arrows, a set hand laid out as split, and the deal with and
// without the dealer's arms (arms too short for their deal cel included).

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PaiGowRoomSupport.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "games/paigow/PaiGowDoneDialog.h"
#include "games/paigow/PaiGowGame.h"
#include "shell/GameSettings.h"
#include "support/memory_picture.h"

namespace {

// One change of a hand's card count during the deal.
struct PaiGowLanding {
    int seat, from, to, tick;
};

class PaiGowDisplayTest : public ::testing::TestWithParam<int>, protected PaiGowSeatedCasino {
protected:
    PaiGowDisplayTest() : PaiGowSeatedCasino(GetParam()) {}

    zebView* Card(int seat, int i) { return Display().GetPlayerDisplay(seat)->GetCardView(i); }

    void SetAnimations(bool on, int speed) {
        GameSettings& host = h.Shell().GetHost()->GetCommonSettings();
        host.animations = on ? 1 : 0;
        host.speed = static_cast<int8_t>(speed);
    }
    // The human sets the house way; true once the round is settled.
    bool PlayToTheEnd() {
        if (!ToSetTheHand()) return false;
        CardValue a, b;
        State().AI().GetBestLowCardHand(0, &a, &b);
        Room()->ClickCard(State().GetIndexOfCardInHand(0, a));
        Room()->ClickCard(State().GetIndexOfCardInHand(0, b));
        if (PaiGowDoneDialog* done = Room()->GetDoneDialog()) done->DoClick(PaiGowDoneDialog::kContinueButton);
        return h.RunUntil([&] { return finishedViewingDialog != nullptr; });
    }
    // Each change of a hand's count from the human's bet to a full table.
    std::vector<PaiGowLanding> WatchTheDeal(const std::function<void()>& everyTick = [] {}) {
        std::vector<PaiGowLanding> landings;
        int counts[kPaiGowHands] = {};
        for (int tick = 0; tick < 20000; ++tick) {
            h.RunTicks(1);
            everyTick();
            bool full = true;
            for (int seat = 0; seat < kPaiGowHands; ++seat) {
                const int n = State().GetNumCardsPlayerHasInHand(seat);
                if (n != counts[seat]) landings.push_back({seat, counts[seat], n, tick});
                counts[seat] = n;
                full = full && n == kPaiGowCardsPerHand;
            }
            if (full) break;
        }
        return landings;
    }
    static std::vector<int> SeatsInOrder(const std::vector<PaiGowLanding>& landings) {
        std::vector<int> seats;
        for (const PaiGowLanding& l : landings)
            if (seats.empty() || seats.back() != l.seat) seats.push_back(l.seat);
        return seats;
    }
    // The walk 3, 1, 0, 2, 4 from the first hand dealt.
    std::vector<int> DealOrder() {
        const int walk[kPaiGowHands] = {3, 1, 0, 2, 4};
        int start = 0;
        while (walk[start] != State().GetFirstHandDealt()) ++start;
        std::vector<int> order;
        for (int k = 0; k < kPaiGowHands; ++k) order.push_back(walk[(start + k) % kPaiGowHands]);
        return order;
    }
};

TEST_P(PaiGowDisplayTest, TheFirstHandCountsFromTheBanker) {
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    zebView* marker = Display().GetFirstHandMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsVisible()) << "shown from the start";

    // Seats 0 to 3 and the dealer lie at places 3, 2, 4, 1, 5 round the table.
    struct Case {
        int banker, first, cel;
    } cases[] = {
        {4, 0, 3}, {4, 1, 2}, {4, 2, 4}, {4, 3, 1}, {4, 4, 5}, {-1, 2, 4},
        {3, 0, 2},  // a player banker in seat 3, the first hand at seat 0
        {0, 2, 1}, {2, 3, 2}, {1, 1, 5}, {0, 4, 2}, {4, -1, 0}, {3, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "banker " << c.banker << " first " << c.first);
        State().SetBanker(c.banker);
        State().SetFirstHandDealt(c.first);
        EXPECT_EQ(Display().FirstHandMarkerCel(), c.cel);
        Display().Show();
        EXPECT_EQ(marker->GetCel(), c.cel);
        EXPECT_TRUE(marker->IsVisible());
    }
}

TEST_P(PaiGowDisplayTest, TheBankersTokenMarksTheSeatOfferedTheBank) {
    EXPECT_EQ(PaiGowDisplay::BankerMarkerCel(0), 2);
    EXPECT_EQ(PaiGowDisplay::BankerMarkerCel(1), 1);
    EXPECT_EQ(PaiGowDisplay::BankerMarkerCel(2), 3);
    EXPECT_EQ(PaiGowDisplay::BankerMarkerCel(3), 0);
    EXPECT_EQ(PaiGowDisplay::BankerMarkerCel(4), 4);
    EXPECT_EQ(PaiGowDisplay::BankerMarkerCel(-1), -1);
    EXPECT_EQ(PaiGowDisplay::BankerMarkerCel(5), -1);

    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    zebView* marker = Display().GetBankerMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->IsVisible()) << "hidden until a banker is chosen";

    // Players may bank (never at the Fortune table): the offer walks on a
    // place each round and the token follows it, whoever banks.
    State().SetShouldAllowHumanBankers(true);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        Bet();
        ASSERT_TRUE(PlayToTheEnd());
        if (round == 0) {
            // This round's banker was chosen before the option changed.
            EXPECT_FALSE(marker->IsVisible());
        } else if (Fortune()) {
            EXPECT_FALSE(marker->IsVisible());
            EXPECT_EQ(State().bankerMarkerSeat, -1);
        } else {
            const int offered = State().GetPossibleBankerID();
            EXPECT_EQ(State().bankerMarkerSeat, offered);
            EXPECT_TRUE(marker->IsVisible());
            EXPECT_EQ(marker->GetCel(), PaiGowDisplay::BankerMarkerCel(offered));
        }
        finishedViewingDialog->DoClick(0);
    }

    // Turned off, the token goes with the next banker choice.
    State().SetShouldAllowHumanBankers(false);
    Bet();
    ASSERT_TRUE(h.RunUntil([&] { return State().GetPlayer(0)->bHasBet != 0; }, 200));
    h.RunTicks(2);
    EXPECT_FALSE(marker->IsVisible());
}

TEST_P(PaiGowDisplayTest, EnvyLightsShineForFortuneBetsOfFiveDollarsToTheEndOfTheRound) {
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    if (!Fortune()) {
        for (int seat = 0; seat < kPaiGowPlayerSeats; ++seat) EXPECT_EQ(Display().GetEnvyLight(seat), nullptr);
        return;
    }
    for (int seat = 0; seat < kPaiGowPlayerSeats; ++seat) {
        ASSERT_NE(Display().GetEnvyLight(seat), nullptr) << seat;
        EXPECT_FALSE(Display().GetEnvyLight(seat)->IsVisible()) << seat;
        EXPECT_EQ(Display().GetEnvyLight(seat)->GetCel(), 0) << seat;
    }
    Bet(5);
    EXPECT_TRUE(State().EnvyLight(0));
    ASSERT_TRUE(PlayToTheEnd());
    // Settled, Fortune and envy steps done: each light as its seat's bet.
    for (int seat = 0; seat < kPaiGowPlayerSeats; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_TRUE(State().EnvyStepDone(seat) || !State().MadeBonusBet(seat));
        EXPECT_EQ(Display().GetEnvyLight(seat)->IsVisible(), State().EnvyLight(seat));
    }
    EXPECT_TRUE(Display().GetEnvyLight(0)->IsVisible());

    // The next round's start puts every light out: at the human's turn
    // only seats 3 and 1 have bet again.
    finishedViewingDialog->DoClick(0);
    ASSERT_TRUE(h.RunUntil([&] { return State().GetCurPlayerIndex() == 0 && finishedBettingDialog; }));
    EXPECT_FALSE(Display().GetEnvyLight(0)->IsVisible());
    EXPECT_FALSE(Display().GetEnvyLight(2)->IsVisible());
    for (int seat = 0; seat < kPaiGowPlayerSeats; ++seat)
        EXPECT_EQ(Display().GetEnvyLight(seat)->IsVisible(), State().EnvyLight(seat)) << seat;
}

TEST_P(PaiGowDisplayTest, HintArrowsStandOverTheHouseWaysCardsUntilTheSplit) {
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    Bet();
    ASSERT_TRUE(ToSetTheHand());
    EXPECT_EQ(Display().GetHintMarker(0), nullptr);

    CardValue low1, low2;
    State().AI().GetBestLowCardHand(0, &low1, &low2);
    State().hintSeat = 0;
    State().hintPositions[0] = State().GetIndexOfCardInHand(0, low1);
    State().hintPositions[1] = State().GetIndexOfCardInHand(0, low2);
    Display().Show();
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        zebView* arrow = Display().GetHintMarker(which);
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(arrow->IsVisible());
        zebView* card = Card(0, State().hintPositions[which]);
        EXPECT_EQ(arrow->GetX(), card->GetX());
        // The front seat's circles lie above its cards: the arrow points up
        // at its card from below, clear of every circle, its name and chips.
        EXPECT_GT(arrow->GetY(), card->GetY() + card->GetHeight() - 1) << "below its card";
        EXPECT_EQ(arrow->GetCel(), 1);
        const StudLayout& l = Display().Layout();
        for (int bet = 0; bet < kStudMaxBets; ++bet) {
            if (l.chipX[bet] == 0 && l.chipY[bet] == 0) continue;
            // A stack of four chips and the ring's name under it.
            const sRECT ring{l.chipX[bet] - 6, l.chipY[bet] - 16, l.chipX[bet] + 36, l.chipY[bet] + 34};
            const sRECT a = arrow->GetRect();
            EXPECT_FALSE(a.left < ring.right && ring.left < a.right && a.top < ring.bottom && ring.top < a.bottom)
                << "arrow on the circle of bet " << bet;
        }
    }
    // Picking one of them moves its arrow down with it.
    const int picked = State().hintPositions[0];
    const int before = Display().GetHintMarker(0)->GetY();
    ASSERT_TRUE(Room()->ClickCard(picked));
    EXPECT_EQ(Display().GetHintMarker(0)->GetY(), before + 25);

    // The split taken, the hint is over and the arrows go.
    ASSERT_TRUE(Room()->ClickCard(State().hintPositions[1]));
    ASSERT_NE(Room()->GetDoneDialog(), nullptr);
    Room()->GetDoneDialog()->DoClick(PaiGowDoneDialog::kContinueButton);
    ASSERT_TRUE(State().IsHandSet(0));
    EXPECT_EQ(State().hintSeat, -1);
    EXPECT_EQ(Display().GetHintMarker(0), nullptr);
    EXPECT_EQ(Display().GetHintMarker(1), nullptr);
}

TEST_P(PaiGowDisplayTest, ASetHandLiesAsSplitTheHigherLowCardFirst) {
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    Bet();
    ASSERT_TRUE(ToSetTheHand());
    const int rowY = Card(0, 0)->GetY();
    // Picked cards drop below the row while the hand is being set.
    const int lowest = 6, next = 5;
    ASSERT_TRUE(Room()->ClickCard(lowest));
    EXPECT_EQ(Card(0, lowest)->GetY(), rowY + 25);
    EXPECT_EQ(Card(0, next)->GetY(), rowY);
    ASSERT_TRUE(Room()->ClickCard(next));
    State().SetShouldShowDoneWithLowHandButton(false);
    if (!State().IsLowHandValid(0)) GTEST_SKIP() << "the seeded hand cannot keep its two lowest cards low";
    Room()->GetDoneDialog()->DoClick(PaiGowDoneDialog::kContinueButton);
    ASSERT_TRUE(State().IsHandSet(0));

    // The lowest card was picked first; the higher one still lies first.
    const CardValue low1 = State().GetLowCard(0, 0), low2 = State().GetLowCard(0, 1);
    const CardValue higher = GetRank(low1) >= GetRank(low2) ? low1 : low2;
    const CardValue lower = higher == low1 ? low2 : low1;
    EXPECT_EQ(Display().GetSortedCardToShow(0, 5), higher);
    EXPECT_EQ(Display().GetSortedCardToShow(0, 6), lower);
    std::vector<CardValue> high;
    for (int i = 0; i < kPaiGowCardsPerHand; ++i) {
        const CardValue c = State().GetPlayerCard(0, i);
        if (c != low1 && c != low2) high.push_back(c);
    }
    ASSERT_EQ(high.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Display().GetSortedCardToShow(0, i), high[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Card(0, i)->GetY(), rowY) << i;
    }
    EXPECT_EQ(Card(0, 5)->GetY(), rowY + 25);
    EXPECT_EQ(Card(0, 6)->GetY(), rowY + 25);
    EXPECT_EQ(Card(0, 5)->GetCel(), 53) << "the human's set hand lies face down until settled";

    // Settled, every hand lies face up as split, the dealer's too.
    ASSERT_TRUE(h.RunUntil([&] { return finishedViewingDialog != nullptr; }));
    for (int seat : {0, 4}) {
        SCOPED_TRACE(seat);
        ASSERT_TRUE(State().IsHandSet(seat));
        const int y = Display().GetCardY(seat);
        for (int i = 0; i < kPaiGowCardsPerHand; ++i) {
            EXPECT_EQ(Card(seat, i)->GetY(), i >= 5 ? y + 25 : y) << i;
            EXPECT_EQ(Card(seat, i)->GetCel(), Display().GetFaceCel(Display().GetSortedCardToShow(seat, i))) << i;
        }
    }
}

TEST_P(PaiGowDisplayTest, WithTheArmsEachHandLandsTwoTwoTwoAndOne) {
    SetAnimations(true, 3);
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    Bet();
    bool armsSeen = false;
    const std::vector<PaiGowLanding> landings =
        WatchTheDeal([&] { armsSeen = armsSeen || Display().DealerHandsVisible(); });
    EXPECT_TRUE(armsSeen);
    EXPECT_EQ(SeatsInOrder(landings), DealOrder());
    ASSERT_EQ(landings.size(), 20u);
    for (size_t k = 0; k < landings.size(); ++k) {
        const int steps[4][2] = {{0, 2}, {2, 4}, {4, 6}, {6, 7}};
        EXPECT_EQ(landings[k].from, steps[k % 4][0]) << k;
        EXPECT_EQ(landings[k].to, steps[k % 4][1]) << k;
    }
    ASSERT_TRUE(h.RunUntil([&] { return !Display().DealerHandsVisible(); }, 2000));
    EXPECT_FALSE(Display().GetDeck()->IsVisible());
}

TEST_P(PaiGowDisplayTest, WithoutTheArmsEachHandGetsItsSevenAtOnceTwentyTicksApart) {
    struct Case {
        const char* name;
        bool animations;
        int speed;
    } cases[] = {{"animations off", false, 3}, {"slow host", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetAnimations(c.animations, c.speed);
        h.EnterRoom(spec_.game);
        ASSERT_NE(Room(), nullptr);
        Bet();
        const std::vector<PaiGowLanding> landings = WatchTheDeal();
        ASSERT_EQ(landings.size(), 5u);
        EXPECT_EQ(SeatsInOrder(landings), DealOrder());
        for (size_t k = 0; k < landings.size(); ++k) {
            EXPECT_EQ(landings[k].from, 0) << k;
            EXPECT_EQ(landings[k].to, 7) << k;
            if (k > 0) { EXPECT_GE(landings[k].tick - landings[k - 1].tick, 20) << k; }
        }
        EXPECT_FALSE(Display().DealerHandsVisible());
    }
}

// Arms of five cels never reach any hand's deal cel (18 to 36): each hand
// still gets all seven cards when its arms end, and the deck's card, put
// away at a step the arms never reach, does not stay out.
TEST_P(PaiGowDisplayTest, ArmsTooShortForTheirDealCelStillFillEveryHand) {
    for (int view = 2026; view <= 2035; ++view) AddShadedPicture(view, 5, 60, 60, RGBA{90, 120, 60, 255});
    SetAnimations(true, 3);
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    Bet();
    const std::vector<PaiGowLanding> landings = WatchTheDeal();
    ASSERT_EQ(landings.size(), 5u);
    EXPECT_EQ(SeatsInOrder(landings), DealOrder());
    for (const PaiGowLanding& l : landings) {
        EXPECT_EQ(l.from, 0) << l.seat;
        EXPECT_EQ(l.to, 7) << l.seat;
    }
    ASSERT_TRUE(h.RunUntil([&] { return !Display().DealerHandsVisible(); }, 2000));
    EXPECT_FALSE(Display().GetDeck()->IsVisible());
    // The round goes on to the human's split with a full table.
    ASSERT_TRUE(ToSetTheHand());
    for (int seat = 0; seat < kPaiGowHands; ++seat) EXPECT_EQ(State().GetNumCardsPlayerHasInHand(seat), 7) << seat;
}

TEST_P(PaiGowDisplayTest, EachSettledHandWearsAWinOrLoseBadgeOnItsHighAndItsLowHand) {
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    // The circles carry no result badges of their own.
    for (int i = 0; i < kStudMaxBets; ++i) EXPECT_EQ(Display().GetResultMarker(i), nullptr) << i;

    // Offsets of the high and the low badge from the first card, by seat.
    const int highAt[kPaiGowHands][2] = {{8, 35}, {8, 35}, {10, 30}, {10, 30}, {7, 31}};
    const int lowAt[kPaiGowHands][2] = {{90, 50}, {90, 50}, {90, 45}, {90, 45}, {87, 46}};
    bool seen[3] = {};  // by the hand's overall result: lost, won, push
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        Bet();
        ASSERT_TRUE(ToSetTheHand());
        for (int seat = 0; seat < kPaiGowHands; ++seat)
            for (int w = 0; w < 2; ++w) EXPECT_EQ(Display().GetHandResultMarker(seat, w), nullptr) << "unsettled";
        ASSERT_TRUE(PlayToTheEnd());
        ASSERT_EQ(State().GetBanker(), -1) << "the round is over";
        // The dealer banked: it is settled against nobody.
        for (int w = 0; w < 2; ++w) EXPECT_EQ(Display().GetHandResultMarker(kStudDealerSeat, w), nullptr);
        for (int seat = 0; seat < kPaiGowPlayerSeats; ++seat) {
            SCOPED_TRACE(seat);
            zebView* high = Display().GetHandResultMarker(seat, 0);
            zebView* low = Display().GetHandResultMarker(seat, 1);
            ASSERT_NE(high, nullptr);
            ASSERT_NE(low, nullptr);
            EXPECT_TRUE(high->IsVisible());
            EXPECT_TRUE(low->IsVisible());
            const int result = State().GetHandResult(seat);
            ASSERT_TRUE(result >= 0 && result <= 2);
            seen[result] = true;
            // Both won, both lost, or one of each for a push.
            const int wonCel = 0, lostCel = 1;
            if (result == 1) {
                EXPECT_EQ(high->GetCel(), wonCel);
                EXPECT_EQ(low->GetCel(), wonCel);
            } else if (result == 0) {
                EXPECT_EQ(high->GetCel(), lostCel);
                EXPECT_EQ(low->GetCel(), lostCel);
            } else {
                EXPECT_NE(high->GetCel(), low->GetCel());
            }
            EXPECT_EQ(high->GetCel(), State().HighHandWon(seat) ? wonCel : lostCel);
            EXPECT_EQ(low->GetCel(), State().LowHandWon(seat) ? wonCel : lostCel);
            const int x0 = Display().GetCardX(seat, 0), y0 = Display().GetCardY(seat);
            EXPECT_EQ(high->GetX(), x0 + highAt[seat][0]);
            EXPECT_EQ(high->GetY(), y0 + highAt[seat][1]);
            EXPECT_EQ(low->GetX(), x0 + lowAt[seat][0]);
            EXPECT_EQ(low->GetY(), y0 + lowAt[seat][1]);
        }
        finishedViewingDialog->DoClick(0);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << "six rounds of four hands show every outcome";

    // The next round starts clean.
    Bet();
    for (int seat = 0; seat < kPaiGowHands; ++seat)
        for (int w = 0; w < 2; ++w) EXPECT_EQ(Display().GetHandResultMarker(seat, w), nullptr);
}

// While the human holds the bank the token sits on the human's seat and
// the banker's plaque refuses a change of players; anyone else's plaque
// goes on to the usual players' page.
TEST_P(PaiGowDisplayTest, TheHumanBankersPlaqueKeepsTheSeatForTheRound) {
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return State().GetCurPlayerIndex() == 0 && State().GetNextPlayerToBet() == 0; }));
    zebEvent up;
    up.type = kEventMouseUp;
    const size_t before = h.Boxes().size();
    State().SetBanker(0);
    State().bankerMarkerSeat = 0;
    Display().Show();
    zebView* token = Display().GetBankerMarker();
    ASSERT_NE(token, nullptr);
    EXPECT_TRUE(token->IsVisible());
    EXPECT_EQ(token->GetCel(), 2) << "seat 0's place";
    Room()->HandleMouseUpOnPlaque(up, State().GetPlayer(0));
    ASSERT_EQ(h.Boxes().size(), before + 1);
    EXPECT_EQ(h.Boxes().back().text, GSS("SID_PAIGOWPOKER_CANTCHANGEBANKER"));
    EXPECT_EQ(h.Boxes().back().caption, GSS("SID_PAIGOWPOKER_PLAYERCHANGES"));
    // The dealer banking, the human's plaque is not refused.
    State().SetBanker(kStudDealerSeat);
    h.Shell().state.bInTournament = 1;  // the base's answer: a message of its own
    Room()->HandleMouseUpOnPlaque(up, State().GetPlayer(0));
    h.Shell().state.bInTournament = 0;
    ASSERT_EQ(h.Boxes().size(), before + 2);
    EXPECT_EQ(h.Boxes().back().text, GSS("SID_CASINO_TOURNAMENT_CANTCHANGEPLAYERS"));
}

TEST_P(PaiGowDisplayTest, TheSpaceBarPutsOneChipOnTheCurrentSeatsMainCircle) {
    h.EnterRoom(spec_.game);
    ASSERT_NE(Room(), nullptr);
    // A computer seat's turn: the key does nothing.
    ASSERT_TRUE(h.RunUntil([&] {
        const int cur = State().GetCurPlayerIndex();
        return cur > 0 && cur < kPaiGowPlayerSeats && State().GetNextPlayerToBet() == cur;
    }));
    const int computer = State().GetCurPlayerIndex();
    const Money before = State().GetBet(computer, kPaiGowMainBet).GetBet(computer, 0);
    EXPECT_FALSE(Room()->SpacePlacesChip());
    EXPECT_EQ(State().GetBet(computer, kPaiGowMainBet).GetBet(computer, 0).dollars, before.dollars);

    ASSERT_TRUE(ToTheHumansBet());
    const Money bank = State().GetPlayer(0)->GetBank();
    h.Key(' ');
    const Money stake = State().GetBet(0, kPaiGowMainBet).GetBet(0, 0);
    EXPECT_GT(stake.dollars, 0) << "one chip on the main circle";
    EXPECT_EQ(State().GetPlayer(0)->GetBank().dollars, bank.dollars - stake.dollars);
    if (Fortune()) {
        EXPECT_EQ(State().GetBet(0, kPaiGowFortuneBet).GetBet(0, 0).dollars, 0);
        h.Key(' ');
        EXPECT_EQ(State().GetBet(0, kPaiGowMainBet).GetBet(0, 0).dollars, 2 * stake.dollars) << "a second chip";
    } else {
        // The plain table's one chip is the seat's whole bet.
        h.RunTicks(2);
        EXPECT_NE(State().GetNextPlayerToBet(), 0);
        EXPECT_EQ(State().GetBet(0, kPaiGowMainBet).GetBet(0, 0).dollars, stake.dollars);
    }
}

INSTANTIATE_TEST_SUITE_P(BothTables, PaiGowDisplayTest,
                         ::testing::Values(kPaiGowPlainVariation, kPaiGowFortuneVariation),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == kPaiGowFortuneVariation ? "Fortune" : "Plain";
                         });

}  // namespace
