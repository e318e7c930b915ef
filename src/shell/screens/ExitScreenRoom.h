#pragma once
// A closing picture shown for the product's few seconds before the program
// quits without asking; a click or a key cuts the wait short. The product
// names the picture and the wait (GetExitScreenView, and
// GetExitScreenTicksTillQuit, which counts seconds).

#include "engine/core/zebScript.h"
#include "shell/rooms/Room.h"

class ExitScreenRoom : public Room {
public:
    ExitScreenRoom();
    ~ExitScreenRoom() override;

    void Init() override;
    // A press of a button or a key quits on the next pass; every event
    // stops here.
    void HandleEvent(zebEvent& event) override;
    bool RoomHasMenu() override { return false; }
    bool IsGameRoom() override { return false; }
};

// 0: start; 1: wait the product's seconds; 2: quit.
class ExitScreenRoomScript : public zebScript {
public:
    void HandleStateChange() override;
};
