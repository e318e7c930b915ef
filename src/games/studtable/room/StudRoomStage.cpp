/*
 * Passes the round flow's requests on to whichever object can serve them: cues_ for script timing,
 * speech and seat refills, the display for the table and its dialogs, the room for menus and
 * tournament standings, the shell for the computer players. It holds no round state of its own.
 * Display, room script and shell are looked up again at each call, and where one is missing the
 * request is mostly dropped or answered with a neutral value.
 */
#include "games/studtable/room/StudRoomStage.h"

#include "casino/rooms/CasinoRoom.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "casino/table/CasinoTutorialInfo.h"
#include "engine/core/zebScript.h"
#include "games/studtable/display/StudActionDialog.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/room/StudRoom.h"
#include "games/studtable/flow/StudScripts.h"
#include "shell/Shell.h"

namespace {
constexpr int kStudStageTickState = 1;
constexpr int kStudStageNewGameState = 500;
}  // namespace

// cues_ gets a way to look up the room script instead of a pointer, so a script created after this
// stage can still be found. The lambda's capture refers to the room object itself, not to the
// constructor's parameter, and stays valid for as long as the room lives.
StudRoomStage::StudRoomStage(StudRoom& room)
    : room_(room),
      cues_(
          room, [&room]() -> zebScript* { return room.GetRoomScript(); }, kStudStageTickState,
          kStudStageNewGameState) {}

// ---- The room script ---------------------------------------------------------------------

void StudRoomStage::Cue() { cues_.Cue(); }

// Names the room script's next state directly, with a delay of zero ticks.
void StudRoomStage::CueState(int state) {
    if (zebScript* script = room_.GetRoomScript()) script->SetNextStateTicks(state, 0);
}

void StudRoomStage::ContinueTick(int ticks) { cues_.ContinueTick(ticks); }

void StudRoomStage::StartGameAfter(int ticks) { cues_.StartGameAfter(ticks); }

// The display builds the deal script and cues_ takes it over, to continue the room script after
// it. Without a display neither happens and nothing is cued from here.
void StudRoomStage::RunDealScript() {
    if (StudDisplay* d = room_.GetDisplay()) cues_.ContinueTickAfter(d->MakeDealScript());
}

// Display and script are both checked before the line script is allocated, so it is never created
// with nothing to run it.
void StudRoomStage::RunHumanLineScript(int choice) {
    StudDisplay* d = room_.GetDisplay();
    zebScript* script = room_.GetRoomScript();
    if (!d || !script) return;
    // The line script cues the room script itself once the action is done.
    script->SetScript(new StudSayHumanLineScript(*d, choice));
}

void StudRoomStage::HideAllMenus() { room_.HideAllMenus(); }

// ---- The table ---------------------------------------------------------------------------------

void StudRoomStage::Show() {
    if (StudDisplay* d = room_.GetDisplay()) d->Show();
}

void StudRoomStage::UpdateMenuItems() {
    if (StudDisplay* d = room_.GetDisplay()) d->UpdateMenuItems();
}

void StudRoomStage::ShowFinishedBettingDialog() { room_.ShowFinishedBettingDialog(0, 175); }

void StudRoomStage::ShowActionDialog() {
    if (StudDisplay* d = room_.GetDisplay()) d->ShowActionDialog();
}

void StudRoomStage::DeleteActionDialog() {
    if (StudDisplay* d = room_.GetDisplay()) d->DeleteActionDialog();
}

bool StudRoomStage::HasActionDialog() {
    StudDisplay* d = room_.GetDisplay();
    return d && d->GetActionDialog();
}

// A hint reaches only a dialog that is already open; it is not kept for a later one, so
// ShowActionDialog has to come first.
void StudRoomStage::ShowHint(int choice) {
    StudDisplay* d = room_.GetDisplay();
    if (StudActionDialog* dialog = d ? d->GetActionDialog() : nullptr) dialog->ShowHint(choice);
}

void StudRoomStage::ShowContinueDialog() {
    if (StudDisplay* d = room_.GetDisplay()) d->ShowContinueDialog();
}

// ---- The tutorial panel --------------------------------------------------------------------------

void StudRoomStage::SetTutorialPage(int page) {
    // A page the room has no info for leaves the panel as it is.
    const CasinoTutorialInfo* info = room_.TutorialPage(page);
    if (tutorialDialog && info) tutorialDialog->SetTutorialInfo(CasinoTutorialInfo::kMaxItems, *info);
}

// Writes text item 1, which ShowStrategy writes too, so the later of the two calls decides what it
// says.
void StudRoomStage::SetTutorialStrategy(const char* title, const char* text) {
    if (tutorialDialog) tutorialDialog->ModifyTutorialText(1, title, text);
}

void StudRoomStage::ClearTutorial() { CasinoStageCues::ClearTutorial(); }

void StudRoomStage::ShowStrategy(const char* text) {
    if (!tutorialDialog) return;
    tutorialDialog->ModifyTutorialText(1, "", text);
    tutorialDialog->ShowStrategy();
}

// ---- Voices ------------------------------------------------------------------------------------------

void StudRoomStage::DealerSay(int base, int index, zebScript* caller) {
    // With no display the call still goes to cues_, with a null dealer, so the caller script is
    // handed on either way. ForcedDealerSay differs only in passing true as the fourth argument.
    StudDisplay* d = room_.GetDisplay();
    cues_.DealerSay(d ? d->GetDealer() : nullptr, base, index, false, caller);
}

void StudRoomStage::ForcedDealerSay(int base, int index, zebScript* caller) {
    StudDisplay* d = room_.GetDisplay();
    cues_.DealerSay(d ? d->GetDealer() : nullptr, base, index, true, caller);
}

void StudRoomStage::CharacterSay(const ChosenLineInfo& line, zebScript* caller) {
    cues_.CharacterSay(line, caller, CasinoStageCues::GetComputerPause(), true);
}

int StudRoomStage::NumAIsInGame() {
    Shell* s = TheShell();
    return s ? s->NumAIsInGame() : 0;
}

// Gives -1, not 0, without a shell, so a missing answer cannot be taken for index 0.
int StudRoomStage::GetRandomCharacterToTalk() {
    Shell* s = TheShell();
    return s ? s->GetRandomCharacterToTalk() : -1;
}

// ---- Shell and room -----------------------------------------------------------------------------------

bool StudRoomStage::IsTutorialMode() { return CasinoStageCues::IsTutorialMode(); }

bool StudRoomStage::IsPracticeMode() { return CasinoStageCues::IsPracticeMode(); }

int StudRoomStage::GetComputerPause() { return CasinoStageCues::GetComputerPause(); }

void StudRoomStage::ShowOutOfMoneyDialog(CasinoPlayer* player) { cues_.ShowOutOfMoneyDialog(player); }

void StudRoomStage::FillSeatWithNewAIPlayer(int seat) { cues_.FillSeatWithNewAIPlayer(seat); }

int StudRoomStage::GetTournamentLeaderID() { return room_.GetTournamentLeaderID(); }

int StudRoomStage::GetTournamentLastPlaceID() { return room_.GetTournamentLastPlaceID(); }

bool StudRoomStage::WillTournamentBeOver() { return room_.WillTournamentBeOver(); }
int StudRoomStage::GetTournamentHand() { return room_.GetTournamentHand(); }
