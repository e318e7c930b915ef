// The room's win animation: made on first use, stopped by a click, a restore
// or its own last step, released with the room.

#include "engine/core/zebScript.h"
#include "shell/Shell.h"
#include "shell/rooms/Room.h"
#include "shell/winanim/WinAnimation.h"

void Room::DoWinAnimation(zebScript* cue, int seat, int kind) {
    HideAllMenus();
    Shell* s = TheShell();
    if (!s || !s->IsAnimations()) {
        if (cue) cue->SetTicks(0);
        return;
    }
    if (!winAnimation) winAnimation = new WinAnimation;
    if (WinAnimation::IsStartable(seat, kind)) {
        int song = -1;
        if (s->IsBackgroundMusic()) {
            song = s->GetAnyPlayingSongResourceID();
            if (song != 0)
                s->PauseSong(song);
            else
                song = -1;
        }
        // A run being replaced keeps its paused song for the new one.
        if (song == -1 && winAnimation->running) song = winAnimation->pausedSong;
        winAnimation->pausedSong = song;
    }
    winAnimation->Init(cue, seat, kind);
}

void Room::StopWinAnimation(bool destroy) {
    if (!winAnimation) return;
    winAnimation->Stop(destroy);
    if (!destroy) return;
    delete winAnimation;
    winAnimation = nullptr;
}

bool Room::IsAnimating() { return script_ && script_->GetScript(); }
