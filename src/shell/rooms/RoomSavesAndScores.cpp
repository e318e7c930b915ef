// The room's saved-game dialog, high-score display, attract mode and tags.

#include <algorithm>

#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "platform/base/DebugLog.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/rewards/RewardTagDisplay.h"
#include "shell/rooms/DialogSlot.h"
#include "shell/rooms/Room.h"
#include "shell/saves/SaveRestoreDialog.h"
#include "shell/scores/HighScoresDialog.h"
#include "shell/scores/HighScoresTag.h"

namespace {

RoomInterface* RoomEntry() {
    Shell* s = TheShell();
    return s ? s->GetCurrentRoomInterface() : nullptr;
}

void DeleteFromMainPlane(zebFeature* f) {
    if (f && f->GetPlane()) f->GetPlane()->DeleteFeature(f, -1);
}

}  // namespace

int Room::GetSizeOfSavedGame() {
    OSAssertNamed("false");
    return 1;
}

void Room::ShowSaveRestoreDialog(bool save) {
    if (!saveDialog) {
        saveDialog = new SaveRestoreDialog(save);
        saveDialog->Init();
        saveDialog->Center(0, 0);
    }
    saveDialog->ShowDialog();
}

void Room::DeleteSaveRestoreDialog() { DeleteOnce(saveDialog); }

void Room::ShowHighScoresDialog(bool stepwise, int part) {
    if (!hsDialog) {
        hsDialog = new HighScoresDialog;
        if (!hsDialog->InitHighScores()) {
            DeleteOnce(hsDialog);
            return;
        }
        hsDialog->Center(0, 0);
    }
    hsDialog->Show(stepwise, part);
}

void Room::DeleteHighScoresDialog() { DeleteOnce(hsDialog); }

void Room::SetAttractMode(bool on, int firstDelayTicks) {
    attractMode = on ? 1 : 0;
    if (!script_) {
        OSAssertNamed("script");
        return;
    }
    RoomInterface* entry = RoomEntry();
    if (on && entry && entry->DoesGameHaveHighScores()) {
        script_->SetScript(new HighScoresAttractModeScript(firstDelayTicks));
        return;
    }
    // Only the high-score loop is ours to end; a game's own sub-script stays.
    if (dynamic_cast<HighScoresAttractModeScript*>(script_->GetScript())) script_->SetScript(nullptr);
}

void Room::ShowHighScoresTag(bool refresh) {
    RoomInterface* entry = RoomEntry();
    if (!entry || !entry->DoesGameHaveHighScores()) return;
    if (!highScoresTag) {
        highScoresTag = new HighScoresTag;
        highScoresTag->InitTag();
        highScoresTag->Hide();
    }
    highScoresTag->Show(attractMode || refresh);
}

void Room::MakeRewardTag() {
    Shell* s = TheShell();
    if (!s || !s->ProductHasRewards() || rewardTagDisplay) return;
    rewardTagDisplay = new RewardTagDisplay;
    rewardTagDisplay->InitTagDisplay();
    rewardTagDisplay->Show();
}

void Room::FreeScoresAndRewards() {
    DeleteOnce(hsDialog);
    DeleteOnce(saveDialog);
    DeleteFromMainPlane(highScoresTag);
    highScoresTag = nullptr;
    DeleteFromMainPlane(rewardTagDisplay);
    rewardTagDisplay = nullptr;
}
