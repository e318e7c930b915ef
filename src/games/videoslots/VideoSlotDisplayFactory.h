#pragma once
// The screen of a multi-line video slot as its room sees it, what the screen
// asks of its room, and the factory that makes the screen for a machine. The
// room owns the model (so leaving and a kill settle it without a screen);
// the screen drives and reads it through the host.

#include <cstdint>
#include <memory>

class MLVSlotState;

// What the room calls on its screen.
class VideoSlotDisplaySeam {
public:
    virtual ~VideoSlotDisplaySeam() = default;
    // Builds the views, buttons, counters and paylines for the machine; the
    // model is already Init'ed.
    virtual void Init(int machineId) = 0;
    // Every engine tick.
    virtual void Doit() = 0;
    // Button and menu commands (84, 85, 94-98, reel clicks, bonus and info
    // commands); true when handled.
    virtual bool DoCommand(int cmd) = 0;
    // Credits were bought from the bank (the bill goes in).
    virtual void moneyWasInserted() = 0;
    // Counters, paylines and buttons follow the model.
    virtual void UpdateFromModel() = 0;
    virtual bool isReelsSpinning() = 0;
    // The player wants the result now (the space bar): a spin under way
    // settles on its answers at once. True when there was one.
    virtual bool HurrySpin() { return false; }
    virtual bool isOnMainScreen() = 0;
    // The machine's button with this command (84, 94, 95, 96, 97, 98) is
    // enabled: the room's action items follow it.
    virtual bool isButtonEnabled(int cmd) = 0;
};

// What the screen asks of its room. Tests give a fake one.
class VideoSlotDisplayHost {
public:
    virtual ~VideoSlotDisplayHost() = default;
    virtual MLVSlotState& Model() = 0;
    // The host's speed setting, 0 (fastest) to 9.
    virtual int Speed() = 0;
    // Clocks: milliseconds of the application clock, and engine ticks.
    virtual uint32_t NowMs() = 0;
    virtual int NowTicks() = 0;
    // Machine sounds; loops 0 plays until stopped. Pause keeps its place.
    virtual void PlaySound(int sound, int priority, int loops, int fadeInTicks, int fadeOutTicks) = 0;
    virtual void PauseSound(int sound) = 0;
    virtual void StopSound(int sound) = 0;
    virtual void SetBackgroundSoundsQuiet(bool quiet) = 0;
    // Cash-out (84): the meter goes to the bank.
    virtual void CashOut() = 0;
    // Credit dialog (85).
    virtual void ShowCreditDialog() = 0;
};

// The screen for a machine id 3234001-3234005 (scrolling reels, Jewelry's
// drop, Blossom's fades); null for any other.
std::unique_ptr<VideoSlotDisplaySeam> MakeVideoSlotDisplay(int machineId, VideoSlotDisplayHost& host);
