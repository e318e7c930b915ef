#include "games/blackjack/BlackjackRoomStage.h"

#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/BlackjackGlobals.h"
#include "games/blackjack/BlackjackRoom.h"
#include "games/blackjack/BlackjackScripts.h"
#include "games/blackjack/BlackjackTutorialPages.h"
#include "shell/Shell.h"

namespace {
constexpr int kBjStageSoundPriority = 5;
}  // namespace

// ---- The room script ---------------------------------------------------------------------

void BlackjackRoomStage::Cue() {
    if (zebScript* s = room_.GetRoomScript()) s->SetNextStateTicks(kRoomScriptTick, 0);
}

void BlackjackRoomStage::ArmNextTick() {
    if (zebScript* s = room_.GetRoomScript()) s->SetNextState(kRoomScriptTick);
}

void BlackjackRoomStage::ContinueTick(int ticks) { room_.ContinueTick(ticks); }

void BlackjackRoomStage::StartGameAfter(int ticks) {
    if (zebScript* s = room_.GetRoomScript()) s->SetNextStateTicks(kRoomScriptNewGame, ticks);
}

void BlackjackRoomStage::RunDealScript() { room_.ContinueTickAfter(new BlackjackDealScript); }

void BlackjackRoomStage::RunHitScript() {
    zebScript* s = room_.GetRoomScript();
    if (!s) return;
    s->SetNextState(kRoomScriptTick);
    s->SetScript(blackjackDisplay ? blackjackDisplay->MakeHitScript(s) : new BlackjackHitScript(s));
}

void BlackjackRoomStage::PlayShuffleSound() {
    zebScript* s = room_.GetRoomScript();
    if (!s) return;
    s->SetNextState(kRoomScriptTick);
    // With the sound off the script is cued at once.
    if (Shell* shell = TheShell())
        shell->PlayASound(kShuffleSound, s, false, kBjStageSoundPriority, 1, 1.0f, 0.5f, nullptr);
    else
        s->SetTicks(0);
}

// ---- The table ---------------------------------------------------------------------------------

void BlackjackRoomStage::ShowTable() {
    if (blackjackDisplay) blackjackDisplay->Show();
}

void BlackjackRoomStage::UpdateActionMenuItems(bool enable) {
    if (blackjackDisplay) blackjackDisplay->UpdateActionMenuItems(enable);
}

void BlackjackRoomStage::ShowActionDialog() {
    if (blackjackDisplay) blackjackDisplay->ShowActionDialog();
}

void BlackjackRoomStage::ShowInsuranceDialog() {
    if (blackjackDisplay) blackjackDisplay->ShowInsuranceDialog();
}

void BlackjackRoomStage::ShowContinueDialog() {
    if (blackjackDisplay) blackjackDisplay->ShowContinueDialog();
}

void BlackjackRoomStage::RevealDealerHoleCard() {
    if (blackjackDisplay) blackjackDisplay->ShowCard(4, 0, 0, false);
}

void BlackjackRoomStage::ShowBetArea(int seat) {
    if (!blackjackDisplay || seat < 0 || seat > 3) return;
    if (BlackjackBetArea* area = blackjackDisplay->GetBetArea(seat)) area->Show();
}

void BlackjackRoomStage::HideAllMenus() { room_.HideAllMenus(); }

// ---- The tutorial panel --------------------------------------------------------------------------

void BlackjackRoomStage::SetTutorialPage(int page) {
    if (tutorialDialog) tutorialDialog->SetTutorialInfo(11, BlackjackTutorialPage(page));
}

void BlackjackRoomStage::ClearTutorial() {
    if (tutorialDialog) tutorialDialog->ClearTutorialInfo();
}

void BlackjackRoomStage::ShowStrategy() {
    if (tutorialDialog) tutorialDialog->ShowStrategy();
}

// ---- Voices ------------------------------------------------------------------------------------------

zebScript* BlackjackRoomStage::Waiter(zebScript* caller) {
    if (caller) return caller;
    zebScript* s = room_.GetRoomScript();
    if (s) s->SetNextState(kRoomScriptTick);
    return s;
}

void BlackjackRoomStage::DealerSay(int base, int index, bool mustBeHeard, zebScript* caller) {
    zebScript* waiter = Waiter(caller);
    BlackjackDealerDisplay* dealer = blackjackDisplay ? blackjackDisplay->GetDealer() : nullptr;
    if (!dealer) {
        if (waiter) waiter->SetTicks(0);
        return;
    }
    if (mustBeHeard) dealer->sayNextLine = 1;
    if (index < 0)
        dealer->SayRandomLine(base, waiter, 0);
    else
        dealer->SayLine(base, index, waiter, 0);
}

void BlackjackRoomStage::CharacterSay(const ChosenLineInfo& line, zebScript* caller, bool allowReply) {
    zebScript* waiter = Waiter(caller);
    Shell* shell = TheShell();
    if (!shell) {
        if (waiter) waiter->SetTicks(0);
        return;
    }
    ChosenLineInfo info = line;
    shell->DoLipSyncComplete(&info, waiter, shell->GetSpeed(2), allowReply);
}

void BlackjackRoomStage::Resume(zebScript* caller) {
    if (zebScript* waiter = Waiter(caller)) waiter->SetTicks(0);
}

// ---- Shell and room -----------------------------------------------------------------------------------

bool BlackjackRoomStage::IsTutorialMode() { return epoProductShell && epoProductShell->IsTutorialMode(-1); }

bool BlackjackRoomStage::IsPracticeMode() { return epoProductShell && epoProductShell->IsPracticeMode(-1); }

int BlackjackRoomStage::GetComputerPause() {
    Shell* shell = TheShell();
    return shell ? shell->GetSpeed(2) : 0;
}

void BlackjackRoomStage::ShowOutOfMoneyDialog(CasinoPlayer* player) { room_.ShowOutOfMoneyDialog(player); }

void BlackjackRoomStage::FillSeatWithNewAIPlayer(int seat) { room_.FillSeatWithNewAIPlayer(seat); }

bool BlackjackRoomStage::WillTournamentBeOver() { return room_.WillTournamentBeOver(); }

int BlackjackRoomStage::GetTournamentLeaderID() { return room_.GetTournamentLeaderID(); }

int BlackjackRoomStage::GetTournamentLastPlaceID() { return room_.GetTournamentLastPlaceID(); }
