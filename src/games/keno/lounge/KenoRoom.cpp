// The keno lounge: entry payouts, the drawing's three ways to end (its
// last ball, the ticket window, leaving the room), each settling the game
// and paying exactly once, and the countdown the ticket window restarts.

#include "games/keno/lounge/KenoRoom.h"

#include <string>

#include "games/keno/draws/KenoEngine.h"
#include "games/keno/tickets/KenoTicketDialog.h"
#include "games/keno/lounge/KenoAnimator.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/TextFormat.h"

KenoRoom* kenoRoom = nullptr;
KenoGame* kenoGame = nullptr;

namespace {
constexpr int kKenoRoomTicksPerMinute = 3600;
constexpr int kKenoRoomAmbientSpeed = 8;
constexpr int kKenoRoomAmbientPriority = 1;
constexpr int kKenoRoomOptionsMenu = 100035;
constexpr int kKenoRoomHelpMenu = 100055;
constexpr int kKenoRoomFileMenu = 100001;
constexpr int kKenoRoomLoansItem = 5017;
constexpr int kKenoRoomBallPriority = 10;

bool KenoRoomHumanSeat(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    return p && p->IsHuman();
}

int KenoRoomSeats() { return epoProductShell ? epoProductShell->GetMaxPlayersInAnyGame() : 0; }
}  // namespace

// ---- the lounge's object -----------------------------------------------------------------

KenoGame::~KenoGame() { delete ambient_; }

void KenoGame::Init() {
    if (ambient_) return;
    ambient_ = new zebProp;
    ambient_->SetView(kAmbientView);
    ambient_->SetPri(kKenoRoomAmbientPriority);
    ambient_->Init();
    ambient_->cycleSpeed = kKenoRoomAmbientSpeed;
    ambient_->SetCycle(new zebCycleForward);
    ambient_->Show();
}

void KenoRoomScript::ChangeState(int state) {
    zebScript::ChangeState(state);
    if (state == 0 && kenoRoom) kenoRoom->SetupGame();
}

// ---- life -----------------------------------------------------------------------------------

KenoRoom::KenoRoom() {
    if (ZEBshell) ZEBshell->SetGameName(GSS("SID_KENO"));
    kenoRoom = this;
    kenoGame = nullptr;
    SetBackgroundView(kBackgroundView);
}

KenoRoom::~KenoRoom() {
    // A drawing under way was settled as it started: it is paid before the room goes.
    if (drawing_) FinishedKenoDrawing();
    delete board_;
    board_ = nullptr;
    if (ZEBshell) ZEBshell->SetGameName(nullptr);
    delete kenoGame;
    kenoGame = nullptr;
    if (kenoRoom == this) kenoRoom = nullptr;
}

void KenoRoom::Init() {
    CasinoRoom::Init();
    soundEffects_ = ZEBshell ? ZEBshell->IsSoundEffects() : true;
    const int seats = KenoRoomSeats();
    for (int seat = 0; seat < seats; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (!p || !p->IsHuman() || p->GetCasinoSettings().GetKenoWinnings() == 0) continue;
        const std::string text =
            FormatText("SID_KENO_PLAYERHASWON_FORMAT", {p->GetName(), p->GetCasinoSettings().GetKenoWinnings()});
        const std::string title = GSS("SID_KENO_UPDATE");
        ZEBMessageBox(text.c_str(), title.c_str(), 0);
    }
    PayHumans();
    SetScript(new KenoRoomScript);
}

void KenoRoom::SetupGame() {
    if (!kenoGame) kenoGame = new KenoGame;
    kenoGame->Init();
    if (!board_) board_ = new KenoAnimator;
    board_->StartIdleClock();
}

void KenoRoom::HandleEvent(zebEvent& event) { CasinoRoom::HandleEvent(event); }

void KenoRoom::Doit() {
    CasinoRoom::Doit();
    const bool effects = ZEBshell ? ZEBshell->IsSoundEffects() : true;
    if (effects != soundEffects_) {
        soundEffects_ = effects;
        UpdatePrefs();
    }
    if (board_ && !drawing_) board_->Idle();
}

bool KenoRoom::MenuCreated(zebMenu* menu, int id) {
    if (menu && id == kKenoRoomOptionsMenu) {
        menu->RemoveMenuItem(100038, 0);
    } else if (menu && id == kKenoRoomHelpMenu) {
        menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 0);
        menu->RemoveMenuItem(100058, 0);
    } else if (menu && id == kKenoRoomFileMenu) {
        for (int item : {100006, 100009, 100007, 100008}) menu->RemoveMenuItem(item, 0);
        menu->AddMenuItem(kKenoRoomLoansItem, -1, -1, false);
    }
    return CasinoRoom::MenuCreated(menu, id);
}

void KenoRoom::HumanOutOfMoneyMadeChoice() {
    if (kenoDialog) kenoDialog->UpdateTicket();
}

// ---- drawings --------------------------------------------------------------------------------

void KenoRoom::PayHumans() {
    if (!epoProductShell) return;
    const int seats = KenoRoomSeats();
    for (int seat = 0; seat < seats; ++seat)
        if (KenoRoomHumanSeat(seat)) Keno().PayoutKenoWinnings(seat);
}

void KenoRoom::SettleAtOnce() {
    DebugString("keno: a game fell due before the lounge was set up; it is settled at once\n");
    PayHumans();
    ResetTimer();
}

void KenoRoom::StartKenoDrawing() {
    // The game is decided as its drawing starts: its tickets are settled into
    // the players' files now (a kill cannot draw it again), the board only
    // shows it, and the winnings are paid when the last ball is in.
    const int game = epoProductShell ? Keno().kenoHistory.currentGame : 1;
    if (epoProductShell) Keno().FinishKenoGame();
    // A modal notice from the entry payouts can hold the room's first pass
    // until a draw is due: with no board yet, the game is settled at once.
    if (!board_) {
        SettleAtOnce();
        return;
    }
    drawRunning_ = 1;
    drawing_ = 1;
    board_->StartDrawing(game);
    if (ZEBshell && ZEBshell->IsSoundEffects()) StartBallSound();
}

void KenoRoom::FinishedKenoDrawing() {
    StopBallSound();
    drawRunning_ = 0;
    drawing_ = 0;
    PayHumans();
    ResetTimer();
}

void KenoRoom::KenoDialogOpened() {
    if (!drawing_) return;
    if (board_) {
        board_->KenoDialogOpened();
        ResetTimer();
        board_->StartIdleClock();
    }
    FinishedKenoDrawing();
}

void KenoRoom::ResetTimer() {
    CasinoShell* shell = epoProductShell;
    const int interval = shell ? shell->GetKenoTimeInterval() : 0;
    CasinoRoom::nextKenoTime = interval > 0 ? shell->GetTime() + interval * kKenoRoomTicksPerMinute : -1;
}

void KenoRoom::StartBallSound() {
    // One ball sound at a time: a second could never be stopped.
    if (ballSound_ || !ZEBshell) return;
    Resource* sound = nullptr;
    ZEBshell->PlayASound(kBallSound, nullptr, false, kKenoRoomBallPriority, 0, 1.0f, 0.5f, &sound);
    ballSound_ = sound;
}

void KenoRoom::StopBallSound() {
    if (ballSound_ && ZEBshell) ZEBshell->StopSoundByResource(ballSound_, true);
    ballSound_ = nullptr;
}

void KenoRoom::RefreshHandTicket() {
    if (board_) board_->RefreshHandTicket();
}

void KenoRoom::UpdatePrefs() {
    RefreshHandTicket();
    if (drawing_ && ZEBshell && ZEBshell->IsSoundEffects())
        StartBallSound();
    else
        StopBallSound();
}
