// The pace of a hand at a full table, the human checking or calling (and in
// draw standing pat) at once, in Texas hold'em, seven-card stud, stud
// high-low and five-card draw: counted in ticks of the game clock, which the
// hand driver moves on only as far as the table waits.

#include <gtest/gtest.h>

#include <algorithm>

#include "HoldemHandsTestSupport.h"
#include "engine/core/zebShell.h"
#include "poker/players/PokerTableTalk.h"
#include "poker/table/panels/PokerDealDialog.h"
#include "poker/table/room/PokerRoom.h"

namespace {

constexpr int kTicksPerSecond = 60, kCall = 3, kStandPat = 0;
constexpr int kTexas = 0, kStud = 3, kStudHighLow = 4, kDraw = 5;

class PokerPaceTest : public HoldemHandsFixture {
protected:
    PokerPaceTest() {
        ThePokerHandEvents().discards = [](int seat) { return seat == kHumanSeat ? kStandPat : -1; };
    }
    ~PokerPaceTest() override {
        ThePokerHandEvents().discards = nullptr;
        SetPokerSpeechSink(nullptr);
    }

    void SitAt(int master, int speed) {
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        // Every row starts with the same bank: calling hand after hand costs.
        ::GetPlayer(0)->SetBank(Money{1000, 0});
        h.Shell().Shell::GetPlayer(0)->GetCommonSettings().speed = static_cast<int8_t>(speed);
        Open(master);
    }
    bool DealPanelUp() { return Table().GetDealPanel()->IsShowing(); }
};

const struct Family {
    const char* name;
    int master;
    int handSeconds;  // the hands' mean at the default speed, Deal to the Deal panel again
} kFamilies[] = {{"hold'em", kTexas, 35}, {"seven-card stud", kStud, 30}, {"five-card draw", kDraw, 35}};
// The pace is measured for stud high-low too, whose pots stay fuller.
const Family kPaceFamilies[] = {kFamilies[0], kFamilies[1], {"stud high-low", kStudHighLow, 32}, kFamilies[2]};

// Forty whole hands run under the slow label.
class PokerPaceSlow : public PokerPaceTest {};

TEST_F(PokerPaceSlow, AFullTableHandTakesAboutHalfAMinuteAtTheDefaultSpeedAndLessAtTheFastest) {
    constexpr int kHands = 5;
    const struct {
        int speed;
        int handSeconds;   // the hands' mean, Deal to the Deal panel again (0: the family's own)
        int firstSeconds;  // Deal to the human's first turn, at most
    } speeds[] = {{3, 0, 10}, {0, 11, 4}};
    for (const Family& family : kPaceFamilies) {
        for (const auto& c : speeds) {
            SCOPED_TRACE(std::string(family.name) + " at speed " + std::to_string(c.speed));
            SitAt(family.master, c.speed);
            int dealt = 0, firstTurn = -1, longestToFirstTurn = 0;
            humanChoice = [&] {
                if (firstTurn < 0) firstTurn = ZEBGameTime() - dealt;
                return kCall;
            };
            int ticks = 0;
            for (int hand = 0; hand < kHands; ++hand) {
                ASSERT_TRUE(driver.RunUntil([&] { return DealPanelUp(); }));
                dealt = ZEBGameTime();
                firstTurn = -1;
                ASSERT_TRUE(PlayHand());
                ASSERT_TRUE(driver.RunUntil([&] { return DealPanelUp(); }));
                ticks += ZEBGameTime() - dealt;
                longestToFirstTurn = std::max(longestToFirstTurn, firstTurn);
            }
            RecordProperty(std::string(family.name) + " speed " + std::to_string(c.speed) + " seconds a hand",
                           ticks / kHands / kTicksPerSecond);
            EXPECT_LE(ticks / kHands, (c.handSeconds ? c.handSeconds : family.handSeconds) * kTicksPerSecond);
            EXPECT_LE(longestToFirstTurn, c.firstSeconds * kTicksPerSecond);
        }
    }
}

// A computer's thinking pause ends at the player's click or key: it decides on the next tick.
TEST_F(PokerPaceTest, AClickOrAKeyEndsAComputersThinkingPause) {
    constexpr int kDecideState = 5;
    for (const Family& family : kFamilies) {
        for (const bool key : {true, false}) {
            SCOPED_TRACE(std::string(family.name) + (key ? " key" : " click"));
            SitAt(family.master, 3);
            humanChoice = [] { return kCall; };
            auto thinking = [&] {
                zebScript* play = roomPoker->GetRoomScript()->GetScript();
                PokerPlayer* seat = Table().GetCurrentPokerPlayer();
                return Table().IsBettingTurn() && seat && seat->GetPlayerType() == PokerSeatView::COMPUTER && play &&
                       play->GetNextState() == kDecideState && play->IsArmed() &&
                       play->GetCueTick() - ZEBGameTime() > 1;
            };
            ASSERT_TRUE(driver.RunUntil([&] { return DealPanelUp(); }));
            auto* deal = dynamic_cast<DealDialog*>(Table().GetDealPanel());
            ASSERT_NE(deal, nullptr);
            deal->DealClicked();
            ASSERT_TRUE(driver.RunUntil(thinking));
            if (key)
                h.Key('z');
            else
                h.Click(320, 250);
            zebScript* play = roomPoker->GetRoomScript()->GetScript();
            ASSERT_NE(play, nullptr);
            EXPECT_LE(play->GetCueTick() - ZEBGameTime(), 1);
            ASSERT_TRUE(driver.RunUntil([&] { return DealPanelUp(); }));
        }
    }
}

// Every line takes two seconds to say; the human's lines are counted.
class SlowSpeech : public PokerSpeechSink {
public:
    static constexpr int kLineTicks = 120;
    void Say(ChosenLineInfo& request, zebScript* script, int) override {
        humanLines += request.seat == 0;
        if (script) script->SetTicks(kLineTicks);
    }
    int humanLines = 0;
};

// The human's spoken action goes with it, as a computer's does: the table
// carries it out at once instead of waiting for the line to end.
TEST_F(PokerPaceTest, TheHumansSpokenActionDoesNotHoldTheTable) {
    constexpr int kHands = 3;
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        SitAt(family.master, 3);
        SlowSpeech speech;
        SetPokerSpeechSink(&speech);
        int decided = -1, acts = 0, longest = 0;
        humanChoice = [&] {
            decided = ZEBGameTime();
            return kCall;
        };
        driver.Forward().onAct = [&](int seat, int, long) {
            if (seat != kHumanSeat || decided < 0) return;
            ++acts;
            longest = std::max(longest, ZEBGameTime() - decided);
            decided = -1;
        };
        for (int hand = 0; hand < kHands; ++hand) ASSERT_TRUE(PlayHand());
        driver.Forward().onAct = nullptr;
        SetPokerSpeechSink(nullptr);
        EXPECT_GT(acts, 0);
        EXPECT_GT(speech.humanLines, 0) << "the human's voice was never asked for";
        EXPECT_LE(longest, 2);
    }
}

}  // namespace
