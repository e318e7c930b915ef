// The shared stud table display on a table of the tests' own: what every
// game gets from the layout alone, and the scripts' safety nets.

#include <vector>

#include "StudDisplayTestRoom.h"
#include "StudToyGame.h"
#include "casino_room_support.h"
#include "engine/text/zebText.h"
#include "support/memory_picture.h"

namespace {

constexpr int kToyCardView = 3299101;
constexpr int kToyArmView = 3299102;
constexpr int kToyPropView = 3299103;
// Six cels are numbered 0 to 5, so the layout's deal cel of 30 is never reached.
constexpr int kToyArmCels = 6;

// Arms whose pictures end long before their deal cel.
const StudLayout& StudToyLayout() {
    static const StudLayout layout = [] {
        StudLayout l;
        for (int seat = 0; seat < kStudHands; ++seat) {
            // Hands stand 110 apart from x 40, so seat 3 starts at 370; the position checks in the
            // tests rely on these numbers.
            l.cardX[seat] = 40 + 110 * seat;
            l.cardY[seat] = seat == kStudDealerSeat ? 60 : 250;
            l.cardView[seat] = kToyCardView;
            l.dealCel[seat] = 30;
            l.leftDealView[seat] = kToyArmView;
            l.rightDealView[seat] = kToyArmView;
        }
        l.deckView = kToyPropView;
        l.restToReadyLeft = l.restToReadyRight = l.readyToRestLeft = l.readyToRestRight = kToyPropView;
        l.betAreaView = kToyPropView;
        l.chipView = kToyPropView;
        l.markerView = kToyPropView;
        return l;
    }();
    return layout;
}

class StudToyDisplay : public StudDisplay {
public:
    StudToyDisplay(StudToyState& state, StudGame& game) : StudDisplay(state, game, StudToyLayout()) {}

protected:
    std::string HandLabel(int seat) override {
        // Face-up cards take precedence over a fold. The dealer's hand index lies past the player
        // seats, so the range check keeps it away from IsFolded.
        if (state_.IsHandFaceUp(seat)) return "shown";
        return seat < kStudSeats && state_.IsFolded(seat) ? "folded" : "";
    }
};

using StudToyDisplayRoom = StudDisplayTestRoom<StudToyState, StudToyGame, StudToyDisplay>;

}  // namespace

class StudDisplayToyTest : public CasinoRoomFixture {
protected:
    StudDisplayToyTest() {
        AddShadedPicture(kToyCardView, 54, 36, 50, RGBA{30, 200, 60, 255});
        AddShadedPicture(kToyArmView, kToyArmCels, 40, 40, RGBA{90, 120, 60, 255});
        AddShadedPicture(kToyPropView, 12, 30, 20, RGBA{150, 90, 60, 255});
        Human(0, "Ann", 1000);
        for (int seat = 1; seat < 4; ++seat) Computer(seat, static_cast<CIDEnum>(50 + seat), 1000);
    }

    StudToyDisplayRoom& OpenTable() {
        LeaveTable();
        Shell().SetCurrentRoomNum(kTableGame);
        tableRoom = new StudToyDisplayRoom(StudToySpec());
        room = tableRoom;
        epoProductRoom = tableRoom;
        tableRoom->Init();
        roomScript = new StudRoomWaitScript;
        tableRoom->SetScript(roomScript);
        h.RunTicks(1);
        // Anything recorded during the first tick is dropped here, so what a test finds later came
        // from the script it started.
        roomScript->states.clear();
        roomScript->SetNextState(9);
        return *tableRoom;
    }
    StudToyState& State() { return *tableRoom->state; }
    StudToyDisplay& Display() { return *tableRoom->display; }
    // Stops at the first recorded state, or quietly when the ticks run out, so the caller has to
    // check the states itself.
    void RunUntilCued(int ticks) {
        for (int i = 0; i < ticks && roomScript->states.empty(); ++i) h.RunTicks(1);
    }

    StudToyDisplayRoom* tableRoom = nullptr;
    StudRoomWaitScript* roomScript = nullptr;
};

// Runs a whole deal with animation on and arms that cannot show their deal cel, so the hands are
// full only if the deal does not depend on that cel appearing.
TEST_F(StudDisplayToyTest, ArmsThatEndBeforeTheirDealCelStillLeaveEveryHandFull) {
    OpenTable();
    GameSettings& host = Shell().GetHost()->GetCommonSettings();
    host.animations = 1;
    host.speed = 3;
    // All four seats take part, and the count at the end includes the dealer's hand as well.
    for (int seat = 0; seat < 4; ++seat) State().GetPlayer(seat)->bHasBet = 1;
    roomScript->SetScript(new StudDealScript(Display()));
    RunUntilCued(5000);
    EXPECT_EQ(roomScript->states, std::vector<int>{1});
    for (int seat = 0; seat < kStudHands; ++seat) EXPECT_EQ(State().GetNumCardsPlayerHasInHand(seat), 3) << seat;
    EXPECT_FALSE(Display().DealerHandsVisible());
    tableRoom->SetScript(nullptr);
}

TEST_F(StudDisplayToyTest, ARefusedActionLeavesTheRoomScriptFreeAndUncued) {
    OpenTable();
    // The current seat is a computer's: the human's action is refused.
    State().SetCurPlayerIndex(2, false);
    // A refusal must end the nested script without cueing the room: a cue would send the round on
    // although seat 2 has not decided.
    roomScript->SetScript(new StudSayHumanLineScript(Display(), 1));
    for (int i = 0; i < 20; ++i) h.RunTicks(1);
    EXPECT_EQ(roomScript->GetScript(), nullptr);
    EXPECT_TRUE(roomScript->states.empty());
    EXPECT_FALSE(State().DecisionMade(2));
    tableRoom->SetScript(nullptr);
}

TEST_F(StudDisplayToyTest, LayoutQueriesOutsideTheTableGiveZero) {
    OpenTable();
    // Indexes below zero or past the last hand are expected to give zero or null rather than read
    // outside the layout's arrays.
    EXPECT_EQ(Display().GetCardX(5, 0), 0);
    EXPECT_EQ(Display().GetCardY(-1), 0);
    EXPECT_EQ(Display().GetCardView(7), 0);
    EXPECT_EQ(Display().GetPlayerDisplay(5), nullptr);
    EXPECT_EQ(Display().GetHandLabel(-1), nullptr);
    EXPECT_EQ(Display().GetBetArea(-1), nullptr);
    // Inside the table the third card stands 24 to the right of the first: 40 + 3 * 110 + 2 * 12 =
    // 394.
    EXPECT_EQ(Display().GetCardX(3, 2), 40 + 330 + 24);
}

TEST_F(StudDisplayToyTest, TheGamesLabelShowsAboveItsCardsAndAnEmptyOneHides) {
    OpenTable();
    // Seat 1 is folded and seat 3 shown, while seat 0 and the dealer are neither, which gives them
    // an empty label and so hides it.
    State().SetFolded(1, true);
    State().ShowHandFaceUp(3);
    Display().Show();
    zebText* folded = Display().GetHandLabel(1);
    ASSERT_TRUE(folded->IsVisible());
    EXPECT_STREQ(folded->GetText(), "folded");
    // Seat 1's cards start at x 150 and y 250. The text is centred 41 to the right of that start,
    // whatever its width, and its top is 17 above the cards.
    EXPECT_EQ(folded->GetX() + folded->GetWidth() / 2, 150 + 41);
    EXPECT_EQ(folded->GetY(), 250 - 17);
    EXPECT_STREQ(Display().GetHandLabel(3)->GetText(), "shown");
    EXPECT_FALSE(Display().GetHandLabel(0)->IsVisible());
    EXPECT_FALSE(Display().GetHandLabel(kStudDealerSeat)->IsVisible());
}
