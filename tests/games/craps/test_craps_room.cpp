// The craps room in the casino shell: its life and globals, the room
// script's states, ending the betting turn, the hint, the right-button view
// of one seat's bets and a settled roll in the real room.

#include <gtest/gtest.h>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/BetTag.h"
#include "casino/table/ChipRackLayout.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "casino_settings_page.h"
#include "casino_shell_harness.h"
#include "engine/core/zebCycle.h"
#include "engine/controls/zebDropList.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "games/craps/CrapsCalls.h"
#include "games/craps/CrapsDisplay.h"
#include "games/craps/CrapsGame.h"
#include "games/craps/CrapsGlobals.h"
#include "games/craps/CrapsLayout.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsRoomInterface.h"
#include "games/craps/CrapsState.h"
#include "shell/Shell.h"
#include "shell/rooms/MessageBox.h"

namespace {

using namespace CrapsBetID;

class CrapsRoomTest : public ::testing::Test {
protected:
    CrapsRoomTest() {
        h.Shell().Registry().Replace(kCrapsGameNumber, std::make_unique<CrapsRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Host", 1000);
        h.Shell().state.tableMinimum = 5;
        // The shooter question and the other boxes end unanswered (No).
        SetMessageBoxStep([this] {
            ++boxes;
            return false;
        });
    }
    ~CrapsRoomTest() override { SetMessageBoxStep([] { return false; }); }

    CasinoPlayer* Seat(int seat) { return static_cast<CasinoPlayer*>(h.Shell().Shell::GetPlayer(seat)); }
    CrapsRoom& Enter() {
        h.EnterRoom(kCrapsGameNumber);
        EXPECT_NE(crapsRoom, nullptr);
        return *crapsRoom;
    }
    void Stake(int seat, int id, int dollars) {
        crapsState->GetBetFromID(id)->SetBet(Money{dollars, 0}, seat, 0);
    }
    bool HumanBetting() {
        CasinoPlayer* p = crapsState ? crapsState->GetCurPlayer() : nullptr;
        return p && p->IsHuman() && finishedBettingDialog;
    }
    bool Asserted(const char* what) { return h.Logged(std::string("Assert: ") + what); }

    CasinoShellHarness h;
    int boxes = 0;
};

TEST_F(CrapsRoomTest, EnteringMakesTheSingletonsAndLeavingClearsThem) {
    CrapsRoom& room = Enter();
    EXPECT_NE(crapsState, nullptr);
    EXPECT_NE(crapsGame, nullptr);
    EXPECT_NE(crapsDisplay, nullptr);
    EXPECT_NE(crapsAI, nullptr);
    ASSERT_NE(room.GetRoomScript(), nullptr);
    EXPECT_EQ(3200002, room.GetCasinoBackgroundAmbiance());
    EXPECT_FALSE(room.ShowBankOnMenuBar());
    EXPECT_TRUE(room.GameUsesBetAdjustmentChips());
    EXPECT_EQ(1, room.GetTournamentWinnerDialogCel());
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    EXPECT_EQ(crapsRoom, nullptr);
    EXPECT_EQ(crapsState, nullptr);
    EXPECT_EQ(crapsGame, nullptr);
    EXPECT_EQ(crapsDisplay, nullptr);
    EXPECT_EQ(crapsAI, nullptr);
}

// The seats' name plates hang under their figures: none may cover a bet
// area of the table (the right seats stand beside the proposition bets).
TEST_F(CrapsRoomTest, NoSeatsPlateCoversABetArea) {
    CrapsRoom& room = Enter();
    for (int seat = 0; seat < 4; ++seat) {
        const chiprack::Box plate = chiprack::PlaqueBox(room.GetCharacterX(seat), room.GetCharacterY(seat));
        EXPECT_LE(plate.right, 640) << seat;
        for (int cel = 0; cel < crapslayout::kAreaCels; ++cel) {
            const crapslayout::Rect r = crapslayout::AreaRect(cel);
            if (r.w == 0) continue;
            const chiprack::Box area = {r.x, r.y, r.x + r.w, r.y + r.h};
            EXPECT_FALSE(plate.Meets(area)) << "seat " << seat << "'s plate on area " << cel << " (" << r.x << ","
                                            << r.y << " " << r.w << "x" << r.h << ")";
        }
    }
}

// The big dice read the roll whoever sits where: their plate stays clear of
// every seat's figure (above its plate) and plate, of the betting and
// results panels, of the table's bet areas and inside the picture.
TEST_F(CrapsRoomTest, TheBigDiceStandClearOfTheSeatsPanelsAndBets) {
    CrapsRoom& room = Enter();
    namespace cl = crapslayout;
    const chiprack::Box dice = {cl::kBigDiceX, cl::kBigDiceY, cl::kBigDiceX + cl::kBigDiceWidth,
                                cl::kBigDiceY + cl::kBigDiceHeight};
    EXPECT_TRUE(dice.left >= 0 && dice.top >= 0 && dice.right <= 640 && dice.bottom <= 455);
    for (int seat = 0; seat < 4; ++seat) {
        const chiprack::Box plate = chiprack::PlaqueBox(room.GetCharacterX(seat), room.GetCharacterY(seat));
        const chiprack::Box seated = {plate.left, room.GetCharacterY(seat), plate.right, plate.bottom};
        EXPECT_FALSE(dice.Meets(seated)) << "seat " << seat;
    }
    for (int height : {chiprack::kBettingPromptHeight, chiprack::kResultsPanelHeight})
        EXPECT_FALSE(dice.Meets(chiprack::PromptBox(height, -180, 170))) << height;
    for (int cel = 0; cel < cl::kAreaCels; ++cel) {
        const cl::Rect r = cl::AreaRect(cel);
        if (r.w == 0) continue;
        EXPECT_FALSE(dice.Meets({r.x, r.y, r.x + r.w, r.y + r.h})) << "area " << cel;
    }
    ASSERT_NE(crapsDisplay, nullptr);
    crapsDisplay->ShowDisplayDice();
    for (int die = 0; die < 2; ++die) {
        zebView* big = crapsDisplay->GetBigDie(die);
        ASSERT_NE(big, nullptr);
        const sRECT r = big->GetRect();
        EXPECT_TRUE(r.left >= dice.left && r.right <= dice.right && r.top >= dice.top && r.bottom <= dice.bottom)
            << "die " << die;
    }
}

TEST_F(CrapsRoomTest, RoomScriptStates) {
    Enter();
    CrapsRoomScript* script = crapsRoom->GetRoomScript();
    crapsState->diceRolled = 1;
    script->SetState(500);
    script->HandleStateChange();
    EXPECT_EQ(0, crapsState->diceRolled);
    EXPECT_EQ(1, script->GetNextState());
    script->SetState(2);
    script->HandleStateChange();
    EXPECT_EQ(3, script->GetNextState());
    // Banter only while a human bets; otherwise straight back to waiting.
    script->SetState(3);
    script->HandleStateChange();
    EXPECT_EQ(2, script->GetNextState());
    script->SetState(7);
    script->HandleStateChange();
    EXPECT_TRUE(Asserted("false"));
}

TEST_F(CrapsRoomTest, EndingTheBettingTurn) {
    struct Case {
        int stake;
        bool hasBet, sitsOut, dialogStays;
    };
    for (const Case& c : {Case{3, false, false, true}, Case{0, false, true, false}, Case{5, true, false, false}}) {
        SCOPED_TRACE(c.stake);
        Enter();
        ASSERT_TRUE(h.RunUntil([this] { return HumanBetting(); }));
        if (c.stake) Stake(0, passLine, c.stake);
        const int before = boxes;
        crapsRoom->FinishedBetting();
        EXPECT_EQ(c.dialogStays, finishedBettingDialog != nullptr);
        EXPECT_EQ(c.dialogStays ? before + 1 : before, boxes);  // the table-minimum message
        EXPECT_EQ(c.hasBet ? 1 : 0, Seat(0)->bHasBet);
        EXPECT_EQ(c.sitsOut ? 1 : 0, Seat(0)->bSitsOut);
        crapsRoom->DeleteFinishedBettingDialog();
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// With a point on and a pass line bet the hint lights come, don't come and
// the odds behind the line, never the line itself.
TEST_F(CrapsRoomTest, HintWithAPointAndAPassLine) {
    Enter();
    ASSERT_TRUE(h.RunUntil([this] { return HumanBetting(); }));
    crapsState->point = 6;
    Stake(0, passLine, 10);
    crapsRoom->DoHint(false);
    auto lit = [](int slot) {
        CrapsBetArea* area = crapsDisplay->GetBetArea(slot);
        return area && area->highlight && area->highlight->GetCycle() != nullptr;
    };
    EXPECT_TRUE(lit(crapsState->GetIndexOfBetFromID(come)));
    EXPECT_TRUE(lit(crapsState->GetIndexOfBetFromID(dontCome)));
    EXPECT_TRUE(lit(crapsState->GetIndexOfBetFromID(passOdds)));
    EXPECT_FALSE(lit(crapsState->GetIndexOfBetFromID(passLine)));
}

TEST_F(CrapsRoomTest, RightButtonShowsOneSeatsBetsWhileTheHumanBets) {
    SeatCasinoComputer(h, 1, static_cast<CIDEnum>(19), 1000);
    Enter();
    ASSERT_TRUE(h.RunUntil([this] { return HumanBetting(); }));
    Stake(1, field, 10);
    Stake(0, field, 10);
    crapsDisplay->ShowBet(crapsState->GetIndexOfBetFromID(field), 0);
    crapsDisplay->ShowBet(crapsState->GetIndexOfBetFromID(field), 1);
    CrapsBetArea* area = crapsDisplay->GetBetArea(crapsState->GetIndexOfBetFromID(field));
    Character* other = TheShell()->GetCharacter(1);
    ASSERT_NE(other, nullptr);
    zebEvent down;
    down.type = kEventMouseDown;
    crapsRoom->HandleRightMouseDownOnCharacter(down, other);
    EXPECT_TRUE(down.IsClaimed());
    EXPECT_EQ(1, crapsState->focusSeat);
    ASSERT_NE(area->GetChip(0, 0, 0), nullptr);
    EXPECT_TRUE(area->GetChip(0, 0, 0)->IsHidden());
    EXPECT_FALSE(area->GetChip(1, 0, 0)->IsHidden());
    zebEvent up;
    up.type = kEventMouseUp;
    crapsRoom->HandleRightMouseUpOnCharacter(up, other);
    EXPECT_EQ(-1, crapsState->focusSeat);
    EXPECT_FALSE(area->GetChip(0, 0, 0)->IsHidden());
    // While a computer player is the current seat nothing happens.
    crapsState->SetCurPlayerIndex(1, false);
    zebEvent again;
    again.type = kEventMouseDown;
    crapsRoom->HandleRightMouseDownOnCharacter(again, other);
    EXPECT_EQ(-1, crapsState->focusSeat);
}

// The real room plays rolls on its own: the human sits out, the computers
// bet, the dice are thrown and settled, and the next roll starts.
TEST_F(CrapsRoomTest, ComputersPlayRollsInTheRoom) {
    SeatCasinoComputer(h, 1, static_cast<CIDEnum>(19), 1000);
    SeatCasinoComputer(h, 2, static_cast<CIDEnum>(22), 1000);
    Enter();
    // The human sits every roll out and continues past every result.
    int thrown = 0;
    bool wasRolled = false;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            if (HumanBetting()) crapsRoom->FinishedBetting();
            if (finishedViewingDialog) crapsRoom->FinishedViewing(false);
            const bool rolled = crapsState->diceRolled != 0;
            if (rolled && !wasRolled) ++thrown;
            wasRolled = rolled;
            return thrown >= 3 && !rolled;
        },
        60000));
    EXPECT_NE(Money(1000, 0), Seat(1)->GetBank());
}

}  // namespace

namespace {

// Dragging the hand: the pointer's x picks the shaking cel, 18 at the far
// left to 10 just short of 180; from 180 on the cel stays.
TEST(CrapsHandShake, PointerXPicksTheCel) {
    const struct {
        int x, cel;
    } cases[] = {{0, 18}, {19, 18}, {20, 17}, {59, 16}, {100, 13}, {160, 10}, {179, 10}, {180, 7}, {400, 7}};
    for (const auto& c : cases) EXPECT_EQ(c.cel, CrapsHand::ShakeCel(c.x, 7)) << c.x;
}

// With the stickman's voice off he says nothing, yet every call cues the
// waiting script at once, so the round keeps its pace.
TEST_F(CrapsRoomTest, WithTheVoiceOffTheStickmansCueStillComes) {
    Enter();
    crapsState->SetDealerVoiceOption(false);
    ASSERT_FALSE(crapsRoom->IsDealerVoiceOn());
    CrapsStickMan* stick = crapsDisplay->GetStickMan();
    ASSERT_NE(stick, nullptr);
    CrapsRoomScript* script = crapsRoom->GetRoomScript();
    ASSERT_NE(script, nullptr);
    for (int call : {static_cast<int>(kCrapsDoDiceOut), static_cast<int>(kCrapsDoSevenOut),
                     static_cast<int>(kCrapsDoRegularBanter), static_cast<int>(kCrapsDoFieldBetWinner)}) {
        SCOPED_TRACE(call);
        // Many tries: a voice that spoke now and then would show.
        for (int i = 0; i < 20; ++i) {
            script->UnSetNextState();
            stick->sayNextLine = 1;  // even a line the game insists on stays unsaid
            stick->Say(call, script, 9);
            EXPECT_EQ(9, script->GetNextState());
            EXPECT_TRUE(script->IsArmed());
            EXPECT_LE(script->GetCueTick(), ZEBGameTime());
            EXPECT_FALSE(stick->IsTalking());
        }
    }
}

TEST_F(CrapsRoomTest, ROrTheMenuThrowsOnceAndTheStickmanLogsHisCall) {
    Enter();
    CrapsHand* hand = crapsDisplay->GetHand();
    ASSERT_NE(hand, nullptr);
    hand->Show();
    EXPECT_EQ(5, hand->remindersLeft);
    hand->MenuThrow();
    zebCycle* first = hand->GetCycle();
    ASSERT_NE(first, nullptr);
    hand->MenuThrow();
    EXPECT_EQ(first, hand->GetCycle());
    EXPECT_EQ(1, hand->thrown);
    EXPECT_EQ(1, hand->reminderOff);

    CrapsStickMan* stick = crapsDisplay->GetStickMan();
    ASSERT_NE(stick, nullptr);
    CrapsRoomScript* script = crapsRoom->GetRoomScript();
    script->SetNextState(9);
    stick->Say(kCrapsDoSevenOut, script, 5);
    EXPECT_TRUE(h.Logged("*** Stickman saying SevenOut()"));
    EXPECT_EQ(5, script->GetNextState());
    stick->Say(kCrapsDoDiceOut, script, -1);  // -1 leaves the next state alone
    EXPECT_EQ(5, script->GetNextState());
}

}  // namespace

namespace {

// A human who never touches the hand is told how to throw once, after about
// five seconds.
TEST_F(CrapsRoomTest, ThrowReminderComesOnceAfterFiveSeconds) {
    Enter();
    CrapsHand* hand = crapsDisplay->GetHand();
    ASSERT_NE(hand, nullptr);
    hand->Show();
    for (int i = 0; i < 4 * 60; ++i) hand->Doit(), h.RunTicks(1);
    EXPECT_GE(hand->remindersLeft, 1);
    EXPECT_EQ(0, hand->reminderOff);
    for (int i = 0; i < 3 * 60; ++i) hand->Doit(), h.RunTicks(1);
    EXPECT_EQ(0, hand->remindersLeft);
    EXPECT_EQ(1, hand->reminderOff);  // the message was shown and comes no more
}

}  // namespace

namespace {

// In tutorial mode the human's turn shows the table's page with live advice;
// in practice mode a come-out without a line bet opens the strategy first.
TEST_F(CrapsRoomTest, TutorialPageAndPracticeAdvice) {
    Seat(0)->SetTutorialMode(true, kCrapsGameNumber);
    Seat(0)->SetPracticeMode(true, kCrapsGameNumber);
    Enter();
    ASSERT_TRUE(h.RunUntil([this] { return HumanBetting(); }));
    ASSERT_NE(tutorialDialog, nullptr);
    ASSERT_EQ(11, tutorialDialog->GetItemCount());
    EXPECT_STREQ("SID_TUTORIAL_CRAPS_COMEBETS", tutorialDialog->GetItem(4)->title);
    EXPECT_STREQ("SID_TUTORIAL_HINTBUTTON", tutorialDialog->GetItem(10)->title);
    ASSERT_NE(tutorialDialog->GetReplacedInfo(0), nullptr);
    EXPECT_STREQ(GSS("SID_CRAPS_TUTORIAL_1"), tutorialDialog->GetReplacedInfo(0));
    ASSERT_NE(tutorialDialog->GetReplacedInfo(1), nullptr);
    EXPECT_STREQ(GSS("SID_CRAPS_TUTORIAL_4"), tutorialDialog->GetReplacedInfo(1));
    EXPECT_FALSE(tutorialDialog->IsForcedOpen());

    crapsState->point = 6;
    Stake(0, passLine, 10);
    crapsRoom->FinishedBetting();
    // Shown, not taken: the dialog stays and the strategy holds the advice.
    EXPECT_NE(finishedBettingDialog, nullptr);
    EXPECT_TRUE(tutorialDialog->IsForcedOpen());
    const std::string strategy = tutorialDialog->GetReplacedInfo(1);
    EXPECT_EQ(std::string(GSS("SID_CRAPS_TUTORIAL_5")) + "||" + GSS("SID_CRAPS_TUTORIAL_6"), strategy);
    // The same bets again are taken.
    crapsRoom->FinishedBetting();
    EXPECT_EQ(finishedBettingDialog, nullptr);
}

}  // namespace

namespace {

// Over a buy or lay area the felt names the bet; elsewhere the name goes.
TEST_F(CrapsRoomTest, BuyAndLayAreasNameThemselvesUnderThePointer) {
    Enter();
    ASSERT_TRUE(h.RunUntil([this] { return HumanBetting(); }));
    CrapsTable* table = crapsDisplay->GetTable();
    ASSERT_NE(table, nullptr);
    // A point only this area answers for.
    auto pointOn = [](int id, int& x, int& y) {
        CrapsBetArea* area = crapsDisplay->GetBetArea(crapsState->GetIndexOfBetFromID(id));
        const sRECT r = area->GetRect();
        for (y = r.top; y < r.bottom; ++y)
            for (x = r.left; x < r.right; ++x) {
                if (!area->OnMeXY(x, y)) continue;
                bool alone = true;
                for (int other = buy4; other < lay4 + 6; ++other)
                    if (other != id &&
                        crapsDisplay->GetBetArea(crapsState->GetIndexOfBetFromID(other))->OnMeXY(x, y))
                        alone = false;
                if (alone) return true;
            }
        return false;
    };
    auto move = [table](int x, int y) {
        zebEvent event;
        event.type = kEventMouseMove;
        event.x = x;
        event.y = y;
        table->HandleMouseMove(event);
    };
    struct Case {
        int id, tag;
        const char* text;
    };
    for (const Case& c : {Case{buy4, 0, "SID_CRAPS_BUYBETS"}, Case{lay4 + 5, 11, "SID_CRAPS_LAYBETS"}}) {
        SCOPED_TRACE(c.id);
        int x = 0, y = 0;
        ASSERT_TRUE(pointOn(c.id, x, y));
        move(x, y);
        BetTag* tag = table->GetBuyLayTag(c.tag);
        ASSERT_NE(tag, nullptr);
        EXPECT_FALSE(tag->IsHidden());
        EXPECT_STREQ(GSS(c.text), tag->GetText());
        for (int other = 0; other < 12; ++other) {
            if (other != c.tag && table->GetBuyLayTag(other)) {
                EXPECT_TRUE(table->GetBuyLayTag(other)->IsHidden());
            }
        }
        move(1, 1);
        EXPECT_TRUE(tag->IsHidden());
    }
}

class CrapsSettingsTabTest : public CrapsRoomTest, public RoomSettingsPageDriver {
protected:
    ::Room& SettingsPageRoom() override { return *crapsRoom; }
};

// A tournament shows double odds and locks the odds list and the working-bets
// box; the player's own choices wait, while the display boxes stay free.
TEST_F(CrapsSettingsTabTest, InAndOutOfTournaments) {
    struct Case {
        bool inTournament, entering;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << c.inTournament << c.entering);
        Enter();
        h.Shell().state.bInTournament = c.inTournament;
        h.Shell().state.bEnteringTournament = c.entering;
        const bool tournament = c.inTournament || c.entering;
        crapsState->SetFreeOdds(3);
        crapsState->SetMakeAllBetsActive(false);
        crapsState->SetShowBigDice(true);
        OpenDialog();
        zebDropListButton* odds = dialog->GetDropListButton(50);
        ASSERT_NE(odds, nullptr);
        EXPECT_EQ(tournament ? 1 : 3, odds->GetSelectedItemIndex());
        EXPECT_EQ(!tournament, odds->IsEnabled());
        EXPECT_EQ(!tournament, Box(56)->IsEnabled());
        EXPECT_TRUE(Box(52)->IsEnabled());
        EXPECT_TRUE(Box(52)->IsSelected());

        odds->SelectItemByIndex(4, true);
        Box(56)->Select();
        Box(52)->Unselect();
        Confirm();
        EXPECT_FALSE(crapsState->ShowBigDice());
        EXPECT_EQ(tournament ? 3 : 4, crapsState->GetCrapsSettings(-1).freeOdds);
        EXPECT_EQ(!tournament, crapsState->GetCrapsSettings(-1).allBetsWorking != 0);
        CloseDialog();
        h.Shell().state.bInTournament = 0;
        h.Shell().state.bEnteringTournament = 0;
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

}  // namespace
