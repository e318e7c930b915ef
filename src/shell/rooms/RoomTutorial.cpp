// The room's side of the tutorial player: starting, ending and ticking it,
// and the questions it passes on.

#include "engine/core/zebEntry.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/rooms/Room.h"
#include "shell/rooms/Tutorial.h"

bool Room::StartTutorial() {
    if (!HasTutorial()) {
        DebugString("StartTutorial: this room has no tutorial\n");
        return false;
    }
    TutorialRow* table = GetTutorialTable();
    if (!table || table[0].topic == 0) {
        DebugString("StartTutorial: the tutorial table has no topic\n");
        return false;
    }
    if (!PreGame() && !WillHandleOwnRestartMessage() &&
        ZEBMessageBox(GSS("SID_GENERIC_CONFIRMTUTORIALSTART"), GSS("SID_SHELL_GAMEINPROGRESS"), 4) != 6)
        return false;
    if (tutorial) {
        DebugString("StartTutorial: a tutorial was still running\n");
        tutorial->Retire();
        endedTutorials_.push_back(tutorial);
        tutorial = nullptr;
    }
    SetTutorialInProgress(true);
    tutorial = new Tutorial(this);
    tutorial->Tick();
    return true;
}

void Room::EndTutorial() {
    SetTutorialInProgress(false);
    if (!tutorial) {
        DebugString("EndTutorial: no tutorial runs\n");
    } else {
        // Its End button may be the caller: the player is freed after the pass.
        tutorial->Retire();
        endedTutorials_.push_back(tutorial);
        tutorial = nullptr;
    }
    NewGame(false);
    ShowGettingStartedDialog(true, true);
}

void Room::FreeEndedTutorials() {
    std::vector<Tutorial*> ended;
    ended.swap(endedTutorials_);
    for (Tutorial* t : ended) delete t;
}

void Room::TickTutorial() {
    if (tutorial)
        tutorial->Tick();
    else
        DebugString("TickTutorial: no tutorial runs\n");
}

void Room::TutorialPlayerInitiatedExpectedAction() {
    if (tutorial)
        tutorial->PlayerInitiatedExpectedAction();
    else
        DebugString("TutorialPlayerInitiatedExpectedAction: no tutorial runs\n");
}

void Room::TutorialPlayerDidExpectedAction(bool cue) {
    if (!tutorial) {
        DebugString("TutorialPlayerDidExpectedAction: no tutorial runs\n");
        return;
    }
    tutorial->PlayerDidExpectedAction();
    if (cue && script_) {
        script_->SetNextStateTicks(1, 0);
        script_->SetScript(nullptr);
    }
}

int Room::GetTopicForTutorialState(int state) {
    if (!tutorial) {
        DebugString("GetTopicForTutorialState: no tutorial runs\n");
        return 0;
    }
    return tutorial->GetTopicForTutorialState(state);
}
