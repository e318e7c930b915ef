// The seats' figures as the shell sees them: who is talking, and stopping
// them together.

#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "engine/core/zebGlue.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

bool Shell::IsSpeech(bool) {
    Player* host = GetHost();
    return host && host->GetCommonSettings().speech != 0;
}

Character* Shell::GetCharacter(int seat) {
    if (!OSAssert(seat >= 0 && seat < GetMaxPlayersInAnyGame() && seat < NumSeats())) seat = 0;
    Player* player = GetPlayer(seat);
    return player ? player->GetCharacter() : nullptr;
}

bool Shell::IsAnyCharacterTalking() {
    for (int seat = 0; seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (p && p->GetCharacter() && p->GetCharacter()->IsTalking()) return true;
    }
    return false;
}

bool Shell::IsAnyCharacterBesidesMeTalking(int me) {
    for (int seat = 0; seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (seat == me || !p || !p->GetCharacter()) continue;
        const Character& c = *p->GetCharacter();
        if (p->GetCommonSettings().type == PLAYER_AI && c.IsTalking()) return true;
        if (p->IsHuman() && c.IsTalkingOrWaitingToTalk()) return true;
    }
    return false;
}

void Shell::StopAllTalkingWithCue() {
    for (int seat = 0; seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (p && p->GetCharacter() && p->GetCharacter()->IsTalking()) p->GetCharacter()->Stop(true);
    }
}

void Shell::StopAllTalkingNoCue() {
    for (int seat = 0; seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        Character* c = p ? p->GetCharacter() : nullptr;
        if (c && c->IsTalkingOrWaitingToTalk()) {
            c->Stop(false);
            c->Show(false, 0);
        }
    }
}

void Shell::StopAllCharactersNoCue() {
    for (int seat = 0; seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (p && p->GetCharacter()) p->GetCharacter()->Stop(false);
    }
}

int Shell::GetRandomCharacterToTalk() {
    if (NumPlayersInGame() == NumHumansInGame()) return -1;
    const int seats = GetMaxPlayersInAnyGame();
    if (seats <= 0) return -1;
    for (int draw = 0; draw < 1000; ++draw) {
        const int seat = random(seats);
        if (IsPlayerAI(seat)) return seat;
    }
    return -1;
}

void Shell::ClearAllPlayerPlaqueTagsUsingView(int view, int exceptSeat) {
    const int count = NumPlayersInGame();
    for (int seat = 0; seat < count && seat < NumSeats(); ++seat) {
        Player* p = GetPlayer(seat);
        if (seat == exceptSeat || !p || !p->GetCharacter() || !p->GetCharacter()->GetPlaque()) continue;
        p->GetCharacter()->GetPlaque()->RemovePlaqueTags(view);
    }
}
