// The deal at the Three Card Poker table: each hand's three cards in one
// visit, seats 2, 0, 1, 3 and then the dealer; without animations a hand
// every 20 ticks or more, with them the dealer's arms landing two cards and
// then the third. At the end the room script goes on in state 1.

#include <algorithm>
#include <vector>

#include "ThreeCardPokerDisplaySupport.h"
#include "engine/core/zebRoom.h"
#include "platform/base/SysInfo.h"

namespace {
constexpr int kTcpDealComputer = 41;

// One change of a hand's card count, as the deal made it.
struct TcpLanding {
    int seat, from, to, tick;
};
}  // namespace

class TcpDealTest : public TcpDisplayFixture {
protected:
    TcpDealTest() {
        Human(0, "Ann", 1000);
        for (int seat = 1; seat < 4; ++seat)
            Computer(seat, static_cast<CIDEnum>(kTcpDealComputer + seat), 1000);
    }

    void SetAnimations(bool on, int speed) {
        GameSettings& host = Shell().GetHost()->GetCommonSettings();
        host.animations = on ? 1 : 0;
        host.speed = static_cast<int8_t>(speed);
    }

    // Every seat has bet; the deal runs under a waiting room script until
    // it cues the room script or `ticks` pass. `everyTick` runs before each.
    template <class F>
    std::vector<TcpLanding> RunDeal(int ticks, F everyTick) {
        for (int seat = 0; seat < 4; ++seat) Stake(seat, kThreeCardPokerAnteBet, 10);
        roomScript = new TcpRoomWaitScript;
        tableRoom->SetScript(roomScript);
        h.RunTicks(1);
        roomScript->states.clear();
        roomScript->SetNextState(9);
        roomScript->SetScript(new StudDealScript(Display()));
        std::vector<TcpLanding> landings;
        int counts[5] = {};
        for (int tick = 0; tick < ticks && roomScript->states.empty(); ++tick) {
            everyTick();
            h.RunTicks(1);
            for (int seat = 0; seat < 5; ++seat) {
                const int n = State().GetNumCardsPlayerHasInHand(seat);
                if (n != counts[seat]) landings.push_back({seat, counts[seat], n, tick});
                counts[seat] = n;
            }
        }
        return landings;
    }
    std::vector<TcpLanding> RunDeal(int ticks) {
        return RunDeal(ticks, [] {});
    }

    static std::vector<int> SeatsInOrder(const std::vector<TcpLanding>& landings) {
        std::vector<int> seats;
        for (const TcpLanding& l : landings)
            if (seats.empty() || seats.back() != l.seat) seats.push_back(l.seat);
        return seats;
    }
    void ExpectDealOver() {
        EXPECT_EQ(roomScript->states, std::vector<int>{1});
        EXPECT_EQ(roomScript->GetScript(), nullptr);
        EXPECT_FALSE(Display().DealerHandsVisible());
        EXPECT_EQ(State().skipAnimation, 0);
        for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(State().GetNumCardsPlayerHasInHand(seat), 3) << seat;
    }

    TcpRoomWaitScript* roomScript = nullptr;
};

TEST_F(TcpDealTest, WithoutAnimationsEachHandGetsItsThreeCardsAtOnceTwentyTicksApart) {
    struct Case {
        const char* name;
        bool animations;
        int speed;
        bool skip;
    } cases[] = {
        {"animations off", false, 3, false},
        {"slow host", true, 1, false},
        {"skipped", true, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenTable();
        SetAnimations(c.animations, c.speed);
        State().skipAnimation = c.skip ? 1 : 0;
        const std::vector<TcpLanding> landings = RunDeal(2000);
        ASSERT_EQ(landings.size(), 5u);
        EXPECT_EQ(SeatsInOrder(landings), (std::vector<int>{2, 0, 1, 3, 4}));
        for (size_t i = 0; i < landings.size(); ++i) {
            EXPECT_EQ(landings[i].from, 0) << i;
            EXPECT_EQ(landings[i].to, 3) << i;
            if (i > 0) { EXPECT_GE(landings[i].tick - landings[i - 1].tick, 20) << i; }
            if (i > 0) { EXPECT_LE(landings[i].tick - landings[i - 1].tick, 25) << i; }
        }
        EXPECT_FALSE(Display().GetDeck()->IsVisible());
        ExpectDealOver();
        tableRoom->SetScript(nullptr);
    }
}

TEST_F(TcpDealTest, TheArmsLandTwoCardsAndThenTheThirdForEachHandInTurn) {
    OpenTable();
    SetAnimations(true, 3);
    bool handsSeen = false;
    const std::vector<TcpLanding> landings =
        RunDeal(20000, [&] { handsSeen = handsSeen || Display().DealerHandsVisible(); });
    EXPECT_TRUE(handsSeen);
    EXPECT_EQ(SeatsInOrder(landings), (std::vector<int>{2, 0, 1, 3, 4}));
    ASSERT_EQ(landings.size(), 10u);
    for (size_t i = 0; i < landings.size(); i += 2) {
        SCOPED_TRACE(i);
        EXPECT_EQ(landings[i].from, 0);
        EXPECT_EQ(landings[i].to, 2);
        EXPECT_EQ(landings[i + 1].from, 2);
        EXPECT_EQ(landings[i + 1].to, 3);
        // One arm step after the first two.
        EXPECT_GE(landings[i + 1].tick - landings[i].tick, 1);
        EXPECT_LE(landings[i + 1].tick - landings[i].tick, 3);
    }
    ExpectDealOver();
    tableRoom->SetScript(nullptr);
}

TEST_F(TcpDealTest, AClickOnTheTableMidDealDealsTheRestWithoutTheArms) {
    OpenTable();
    SetAnimations(true, 3);
    int landingsBeforeSkip = -1;
    const std::vector<TcpLanding> landings = RunDeal(20000, [&] {
        // Once the first hand is full, the skip flag is set as the room
        // sets it on a click.
        if (landingsBeforeSkip < 0 && State().GetNumCardsPlayerHasInHand(2) == 3) {
            landingsBeforeSkip = 1;
            State().skipAnimation = 1;
        }
    });
    EXPECT_EQ(SeatsInOrder(landings), (std::vector<int>{2, 0, 1, 3, 4}));
    // Seat 2 by the arms (two, then one); every later hand at once.
    ASSERT_EQ(landings.size(), 6u);
    for (size_t i = 2; i < landings.size(); ++i) {
        EXPECT_EQ(landings[i].from, 0) << i;
        EXPECT_EQ(landings[i].to, 3) << i;
    }
    ExpectDealOver();
    tableRoom->SetScript(nullptr);
}

TEST_F(TcpDealTest, TheDealSoundPlaysForEachHandWithAnimations) {
    OpenTable();
    SetAnimations(true, 3);
    const int logged = sysInfo.logSoundNumbers;
    sysInfo.logSoundNumbers = 1;
    h.debugLog.clear();
    RunDeal(20000);
    sysInfo.logSoundNumbers = logged;
    const std::vector<int> sounds = AskedSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 100006), 5);
    tableRoom->SetScript(nullptr);
}

TEST_F(TcpDealTest, TheArmsCrossOnlyOnTheirWayToSeatsZeroAndTwo) {
    OpenTable();
    SetAnimations(true, 3);
    // For each hand being dealt: whether the left arm ever went behind the right.
    bool crossed[5] = {};
    bool dealt[5] = {};
    RunDeal(20000, [&] {
        zebProp* left = Display().GetLeftHand();
        zebProp* right = Display().GetRightHand();
        if (!left || !right || !left->IsVisible()) return;
        for (int seat = 0; seat < 5; ++seat) {
            if (left->GetView() != ThreeCardPokerLayout().leftDealView[seat]) continue;
            dealt[seat] = true;
            crossed[seat] = crossed[seat] || left->GetPri() < right->GetPri();
        }
    });
    for (int seat = 0; seat < 5; ++seat) {
        EXPECT_TRUE(dealt[seat]) << seat;
        EXPECT_EQ(crossed[seat], seat == 0 || seat == 2) << seat;
    }
    tableRoom->SetScript(nullptr);
}
