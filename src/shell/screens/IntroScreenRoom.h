#pragma once
// Room 1001: the splash pictures shown at start-up, each fading in, playing
// its cels, resting and fading out, loop after loop and picture after
// picture, until they run out or the user clicks or presses a key. Then the
// room named by the ini key "Room" follows (normally the main screen).

#include <cstdint>

#include "shell/rooms/Room.h"

class zebActor;

class IntroScreenRoom : public Room {
public:
    // Alpha steps of the fades and the rest between them, in ticks.
    static constexpr int kFadeStep = 12;
    static constexpr int kRestTicks = 180;

    IntroScreenRoom();
    ~IntroScreenRoom() override;

    void Doit() override;
    void HandleEvent(zebEvent& event) override;
    bool RoomHasMenu() override { return false; }
    bool IsGameRoom() override { return false; }
    virtual bool ShouldHandleEvent(zebEvent& event);

    // Requests the room that follows the pictures.
    void done();
    // The room that follows the intro rooms: the ini's "Room" when the shell
    // can build it and it is neither the intro nor the room being left, else
    // the main screen.
    static int NextRoom();

    int GetCurrentPicture() const { return currentPicture; }
    zebActor* GetSplashActor() const { return splashActor; }

private:
    int32_t currentPicture = 0;
    zebActor* splashActor = nullptr;
    bool leaving_ = false;
};
