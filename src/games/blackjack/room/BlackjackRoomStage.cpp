#include "games/blackjack/room/BlackjackRoomStage.h"

#include "casino/table/CasinoTutorialDialog.h"
#include "games/blackjack/display/BlackjackDisplay.h"
#include "games/blackjack/flow/BlackjackGame.h"
#include "games/blackjack/room/BlackjackGlobals.h"
#include "games/blackjack/room/BlackjackRoom.h"
#include "games/blackjack/flow/BlackjackScripts.h"
#include "games/blackjack/strategy/BlackjackTutorialPages.h"
#include "shell/Shell.h"

namespace {
constexpr int kBjStageSoundPriority = 5;
}  // namespace

BlackjackRoomStage::BlackjackRoomStage(BlackjackRoom& room)
    : room_(room),
      cues_(
          room, [&room]() -> zebScript* { return room.GetRoomScript(); }, kRoomScriptTick, kRoomScriptNewGame) {}

// ---- The room script ---------------------------------------------------------------------

void BlackjackRoomStage::Cue() { cues_.Cue(); }

void BlackjackRoomStage::ArmNextTick() { cues_.ArmNextTick(); }

void BlackjackRoomStage::ContinueTick(int ticks) { cues_.ContinueTick(ticks); }

void BlackjackRoomStage::StartGameAfter(int ticks) { cues_.StartGameAfter(ticks); }

void BlackjackRoomStage::RunDealScript() { cues_.ContinueTickAfter(new BlackjackDealScript); }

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

void BlackjackRoomStage::MarkInsuranceLost() {
    if (blackjackDisplay) blackjackDisplay->MarkInsuranceLost();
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

void BlackjackRoomStage::ClearTutorial() { CasinoStageCues::ClearTutorial(); }

void BlackjackRoomStage::ShowStrategy() {
    if (tutorialDialog) tutorialDialog->ShowStrategy();
}

// ---- Voices ------------------------------------------------------------------------------------------

void BlackjackRoomStage::DealerSay(int base, int index, bool mustBeHeard, zebScript* caller) {
    cues_.DealerSay(blackjackDisplay ? blackjackDisplay->GetDealer() : nullptr, base, index, mustBeHeard, caller);
}

void BlackjackRoomStage::CharacterSay(const ChosenLineInfo& line, zebScript* caller, bool allowReply) {
    cues_.CharacterSay(line, caller, CasinoStageCues::GetComputerPause(), allowReply);
}

void BlackjackRoomStage::Resume(zebScript* caller) { cues_.Resume(caller); }

// ---- Shell and room -----------------------------------------------------------------------------------

bool BlackjackRoomStage::IsTutorialMode() { return CasinoStageCues::IsTutorialMode(); }

bool BlackjackRoomStage::IsPracticeMode() { return CasinoStageCues::IsPracticeMode(); }

int BlackjackRoomStage::GetComputerPause() { return CasinoStageCues::GetComputerPause(); }

void BlackjackRoomStage::ShowOutOfMoneyDialog(CasinoPlayer* player) { cues_.ShowOutOfMoneyDialog(player); }

void BlackjackRoomStage::FillSeatWithNewAIPlayer(int seat) { cues_.FillSeatWithNewAIPlayer(seat); }

bool BlackjackRoomStage::WillTournamentBeOver() { return room_.WillTournamentBeOver(); }

int BlackjackRoomStage::GetTournamentLeaderID() { return room_.GetTournamentLeaderID(); }

int BlackjackRoomStage::GetTournamentLastPlaceID() { return room_.GetTournamentLastPlaceID(); }
