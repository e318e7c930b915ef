#pragma once
// The factory that gives a seat its figure: Player::InitCharacter makes one
// through it and Player::DeleteCharacter frees it.

#include "shell/Player.h"

// The figure hooks that build a Character for a seat.
PlayerFigureHooks SeatFigureHooks();
