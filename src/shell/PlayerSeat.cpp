// A player's seat: which computer character sits there and the figure that
// shows it.

#include "shell/Player.h"

namespace {
PlayerFigureHooks figureHooks;
}  // namespace

void SetPlayerFigureHooks(const PlayerFigureHooks& hooks) { figureHooks = hooks; }

void Player::SetAIID(CIDEnum cid) {
    aiID = cid;
    if (cid == NOBODY) return;
    char name[kPlayerNameSize] = {};
    Hooks().GetAIName(cid, name);
    SetName(name);
}

void Player::InitCharacter(CIDEnum cid, zebPlane* plane, bool a, bool b, bool c) {
    if (cid != NOBODY) settings.type = PLAYER_AI;
    SetAIID(cid);
    DeleteCharacter();
    if (figureHooks.make) character = figureHooks.make(*this, cid, plane, a, b, c);
}

void Player::DeleteCharacter() {
    if (character && figureHooks.free) figureHooks.free(character);
    character = nullptr;
}
