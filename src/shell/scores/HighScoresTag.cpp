#include "shell/scores/HighScoresTag.h"

#include <cstdio>
#include <cstring>

#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/rooms/Room.h"
#include "shell/scores/HighScoresDialog.h"

namespace {

RoomInterface* TagEntry() {
    Shell* s = TheShell();
    return s ? s->GetCurrentRoomInterface() : nullptr;
}

}  // namespace

HighScoresTag::~HighScoresTag() {
    if (background_ && background_->GetPlane()) background_->GetPlane()->DeleteFeature(background_, -1, nullptr, true);
}

void HighScoresTag::InitTag() {
    zebPlane* plane = ZEBshell ? ZEBshell->GetMainPlane() : nullptr;
    if (!plane) return;
    plane->AddText(this, -1, "", 143, 295, 17, kDefaultX, kDefaultY, 5000, 48, -1);
    zebText::Hide();
    RoomInterface* entry = TagEntry();
    if (entry && entry->GetHighScoreTagBGView() != 0) {
        background_ = plane->AddView(nullptr, -1, entry->GetHighScoreTagBGView(), kDefaultX, kDefaultY, 4999, 0, 255, false);
        background_->Hide();
    }
}

void HighScoresTag::Show(bool reread) {
    RoomInterface* entry = TagEntry();
    Shell* s = TheShell();
    if (!entry || !s) return;
    SetWidth(295);
    SetHeight(17);
    Posn(entry->GetHighScoreTagX(), entry->GetHighScoreTagY());
    SetFont(entry->GetHighScoreTagFont());
    if (score_ < 0 || reread) {
        HighScoreItem top;
        if (!s->GetCurrentHighScoreList(&top, 1)) return;
        std::snprintf(holder_, sizeof holder_, "%s", top.name);
        score_ = top.score;
    }
    SetJust(18);
    char score[32] = {};
    entry->FormatScoreString(score_, score);
    char text[96];
    std::snprintf(text, sizeof text, "%s   %s", holder_, score);
    SetTextToWidth(text);
    zebText::Show();
    if (background_) {
        background_->Posn(GetX(), GetY());
        background_->Show();
    }
}

void HighScoresTag::Hide() {
    zebText::Hide();
    if (background_) background_->Hide();
}

// ---- attract mode -------------------------------------------------------------------

HighScoresAttractModeScript::HighScoresAttractModeScript(int firstDelayTicks)
    : firstDelay_(firstDelayTicks > 0 ? firstDelayTicks : 60) {
    if (RoomInterface* entry = TagEntry()) once_ = entry->ShouldPlayAttractModeOnce();
}

HighScoresAttractModeScript::~HighScoresAttractModeScript() {
    if (room) room->DeleteHighScoresDialog();
}

void HighScoresAttractModeScript::HandleStateChange() {
    switch (GetState()) {
    case 0:
        SetNextStateTicks(1, firstDelay_);
        break;
    case 1: case 2: case 3:
        if (room) room->ShowHighScoresDialog(true, GetState());
        SetNextStateTicks(GetState() + 1, 90);
        break;
    case 4:
        ++cycles_;
        SetNextStateTicks(5, 600);
        break;
    case 5:
        if (room) room->DeleteHighScoresDialog();
        if (once_) {
            if (room) room->SetAttractMode(false, 0);
            return;
        }
        SetNextStateTicks(1, 300);
        break;
    default:
        break;
    }
}
