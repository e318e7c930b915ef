// A stud room's life, room script, keys, menus and seat layout. The
// settings page is in StudRoomSettings.cpp; money on the table, the nets
// and what the rules state asks of the room in StudRoomTable.cpp.

#include "games/studtable/room/StudRoom.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "games/studtable/display/StudActionDialog.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/room/StudRoomStage.h"
#include "games/studtable/rules/StudState.h"
#include "platform/base/DebugLog.h"
#include "shell/Shell.h"

namespace {

constexpr int kStudRoomTickState = 1;
constexpr int kStudRoomNewGameState = 500;
constexpr int kStudRoomMenuButtonAfter = 100035;

// The shell's menus the room trims, and what it puts in their place.
constexpr int kStudRoomFileMenu = 100001;
constexpr int kStudRoomHelpMenu = 100055;
constexpr int kStudRoomSignInItem = 100006;
constexpr int kStudRoomNewItem = 100009;
constexpr int kStudRoomSaveItem = 100007;
constexpr int kStudRoomRestoreItem = 100008;
constexpr int kStudRoomGettingStartedItem = 100058;
constexpr int kStudRoomLoansItem = 5017;
constexpr int kStudRoomHintItem = 5009;
constexpr int kStudRoomTutorialModeItem = 5019;

bool StudRoomValidSeat(int seat) { return seat >= 0 && seat < kStudSeats; }

}  // namespace

// ---- Room script -------------------------------------------------------------------------------------

void StudRoomScript::HandleStateChange() {
    switch (GetState()) {
        case kStudRoomTickState:
            if (StudGame* game = room_.GetGame()) game->Tick();
            break;
        case kStudRoomNewGameState:
            if (StudState* state = room_.GetState()) state->ResetForNewGame();
            SetNextState(kStudRoomTickState);
            SetTicks(0);
            break;
        default:
            if (!room_.HandleGameCue(GetState())) OSAssert_("false", "studroom", __LINE__);
            break;
    }
}

// ---- Life --------------------------------------------------------------------------------------------------

StudRoom::StudRoom(const StudTableSetup& spec) : spec_(spec) { SetBackgroundView(spec.Background()); }

StudRoom::~StudRoom() {
    // The game's globals are cleared by the game's own destructor, which
    // runs first. The display's views and the round flow refer to the state: they go first.
    display_.reset();
    game_.reset();
    state_.reset();
    stage_.reset();
}

void StudRoom::Init() {
    CasinoRoom::Init();
    state_ = MakeState();
    state_->Init();
    stage_ = std::make_unique<StudRoomStage>(*this);
    game_ = MakeGame(*state_, *stage_);
    display_ = MakeDisplay(*state_, *game_);
    display_->Init();
    SetGlobals(true);
    roomScript_ = new StudRoomScript(*this);
    SetScript(roomScript_);
    roomScript_->UnSetNextState();
    PossiblyStartTournament();
    game_->StartGame(0);
}

// ---- Keys and clicks -------------------------------------------------------------------------------------------

void StudRoom::HandleEvent(zebEvent& event) {
    CasinoRoom::HandleEvent(event);
    if (event.IsClaimed() || !state_) return;
    if (event.type == kEventMouseDown) {
        if (display_ && display_->DealerHandsVisible()) state_->skipAnimation = 1;
        return;
    }
    const int key = std::tolower(static_cast<unsigned char>(event.keyCode));
    if (event.type == kEventKeyUp && key == 'p') PlaceHumansLastBet();
}

void StudRoom::PlaceHumansLastBet() {
    // Only a human's own bets: a computer seat bets for itself.
    const int seat = state_ ? state_->GetNextPlayerToBet() : -1;
    if (seat != -1 && state_->IsHumanSeat(seat)) state_->PlaceLastBet(seat);
}

// ---- Menus ---------------------------------------------------------------------------------------------------------

bool StudRoom::MenuBarCreated() {
    const int width = epoProductShell ? epoProductShell->GetActionMenuWidth() : 56;
    AddMenuButton(spec_.actionMenu, width, kStudRoomMenuButtonAfter);
    return Room::MenuBarCreated();
}

bool StudRoom::MenuCreated(zebMenu* menu, int id) {
    if (menu && id == kStudRoomFileMenu) {
        for (int item : {kStudRoomSignInItem, kStudRoomNewItem, kStudRoomSaveItem, kStudRoomRestoreItem})
            menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(kStudRoomLoansItem, -1, -2, false);
    } else if (menu && id == kStudRoomHelpMenu) {
        menu->RemoveMenuItem(kStudRoomGettingStartedItem, 0);
        menu->AddMenuItem(kStudRoomHintItem, -1, -2, false);
        menu->AddMenuItem(kStudRoomTutorialModeItem, -1, -2, false);
    }
    return CasinoRoom::MenuCreated(menu, id);
}

void StudRoom::HandleMenuItemSelection(int item, int menu) {
    if (item == spec_.placeLastBetItem) {
        PlaceHumansLastBet();
        return;
    }
    if (item == spec_.payoffsItem) {
        ShowPayoffs();
        return;
    }
    for (int choice = 0; choice < spec_.decisionCount && choice < kStudMaxDecisions; ++choice) {
        if (item != spec_.decisionItems[choice]) continue;
        // The items act as the dialog's buttons, and only while it shows.
        if (StudActionDialog* dialog = display_ ? display_->GetActionDialog() : nullptr) dialog->DoClick(choice);
        return;
    }
    CasinoRoom::HandleMenuItemSelection(item, menu);
}

// ---- Hooks -------------------------------------------------------------------------------------------------------------

bool StudRoom::PreGame() { return state_ ? state_->PreGame() : true; }

void StudRoom::HandlePlayerChange(bool, CIDEnum) {
    if (Shell* s = TheShell()) s->StopAllTalkingWithCue();
    if (roomScript_) roomScript_->SetScript(nullptr);
    DeleteFinishedBettingDialog();
    if (display_) {
        display_->DeleteActionDialog();
        display_->Show();
    }
    RestartRound();
}

void StudRoom::RestartRound() {
    // The reset clears the circles: the round's money is settled first,
    // once (unless an exit has paid it already).
    if (state_) {
        if (!roundSettledByExit_) state_->ReturnUnresolvedStakes();
        state_->ResetForNewGame();
    }
    if (!game_) return;
    // The new round runs every step again: its opening, its last bets saved.
    std::fill(std::begin(game_->flags), std::end(game_->flags), 0);
    game_->Tick();
}

int StudRoom::GetCharacterX(int seat) { return StudRoomValidSeat(seat) ? spec_.characterX[seat] : 0; }

int StudRoom::GetCharacterY(int seat) { return StudRoomValidSeat(seat) ? spec_.characterY[seat] : 0; }

CasinoPlayer* StudRoom::GetCurPlayer() { return state_ ? state_->GetCurPlayer() : nullptr; }

void StudRoom::FinishedBetting() {
    if (state_) {
        const int cur = state_->GetCurPlayerIndex();
        if (CasinoPlayer* p = state_->GetCurPlayer()) {
            if (state_->HasMoneyOnTheTable(cur))
                p->bHasBet = 1;
            else
                p->bSitsOut = 1;
            p->ClearChipsBet();
        }
    }
    CasinoRoom::DeleteFinishedBettingDialog();
    if (game_) game_->Tick();
}

void StudRoom::FinishedViewing(bool stopShowing) {
    if (state_) state_->SetShouldShowContinueButton(!stopShowing);
    if (Shell* s = TheShell()) s->SaveHostSettings();
    DeleteFinishedViewingResultsDialog();
    if (state_) state_->ResetForNewGame();
    // The last round's cards leave the felt with it.
    ShowAll();
    if (game_) game_->StartGame(0);
}

void StudRoom::HumanOutOfMoneyMadeChoice() { CueScript(); }

void StudRoom::DoHint(bool) {
    if (!game_ || !stage_) return;
    if (!stage_->IsTutorialMode() || InATournament() || !stage_->HasActionDialog()) return;
    game_->DoHint();
}

sPOINT StudRoom::GetGamblerStatsPosition(int seat) {
    if (!StudRoomValidSeat(seat)) {
        OSAssert_("false", "studroom", __LINE__);
        return sPOINT{0, 0};
    }
    return spec_.statsPosition[seat];
}

void StudRoom::SeatBankWasReset(int seat) {
    if (state_) state_->BankWasReset(seat);
}
