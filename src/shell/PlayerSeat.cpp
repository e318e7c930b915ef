// A player's seat: which computer character sits there and the figure that
// shows it.

#include "shell/Player.h"

#include <cstdio>

#include "platform/base/DebugLog.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"
#include "engine/text/zebText.h"

namespace {
// Both pointers start null, and InitCharacter and DeleteCharacter test them before calling.
PlayerFigureHooks figureHooks;
}  // namespace

void SetPlayerFigureHooks(const PlayerFigureHooks& hooks) { figureHooks = hooks; }

void Player::SetAIID(CIDEnum cid) {
    // The present figure is stopped while the seat still has its old character number.
    if (character) character->Stop(true);
    aiID = cid;
    // Emptying the seat this way leaves the former name and the seat type in place.
    if (cid == NOBODY) return;
    char name[kPlayerNameSize] = {};
    Hooks().GetAIName(cid, name);
    SetName(name);
}

// Type, number and name are set before the figure is made, so the make hook receives a player
// already describing the new character. The old figure goes first, as the pointer is about to be
// overwritten.
void Player::InitCharacter(CIDEnum cid, zebPlane* plane, bool a, bool b, bool c) {
    if (cid != NOBODY) settings.type = PLAYER_AI;
    SetAIID(cid);
    DeleteCharacter();
    if (figureHooks.make) character = figureHooks.make(*this, cid, plane, a, b, c);
}

void Player::DeleteCharacter() {
    if (character) {
        character->Hide(true);
        if (figureHooks.free) figureHooks.free(character);
    }
    // Nulling the pointer makes a second call harmless, as when the destructor follows an earlier
    // delete.
    character = nullptr;
}

bool Player::IsTalking() const { return character && character->IsTalking(); }

bool Player::IsTalkingOrWaitingToTalk() const { return character && character->IsTalkingOrWaitingToTalk(); }

void Player::SetScoreText(const char* text) {
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    if (!plaque || !plaque->GetScoreText()) {
        OSAssertNamed("false");
        return;
    }
    plaque->GetScoreText()->SetText(text ? text : "");
}

bool Player::SetScore(int score) {
    // The longest int, -2147483648, takes 11 characters and a terminator, so 16 is enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", score);
    SetScoreText(text);
    return true;
}
