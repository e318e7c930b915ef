#pragma once
// Royal Match's entry in the casino's game registry (game 13): its name,
// room, 80-byte block, statistics page, menus and tournament set-up.

#include "shell/RoomInterface.h"

class RoyalMatchRoomInterface : public RoomInterface {
public:
    static constexpr int kGame = 13;
    static constexpr int kTexBase = 3233000;

    Room* MakeRoom() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "royalmatch"; }
};
