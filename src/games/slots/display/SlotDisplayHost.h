#pragma once
// What the reel slot display needs of its room: the machine and theme, the
// room's script (animations run as its sub-script), the action items, the
// checked shell words, the host's speed settings and the room's dialogs,
// records and tutorial panel. The room answers it; tests give a fake one.

#include "shell/Money.h"

class SlotMachineState;
class SlotMachineUnit;
class zebScript;
struct CasinoTutorialInfo;

// The action menu's items, mirrored by the machine's buttons.
constexpr int kSlotCashOutItem = 3207002;
constexpr int kSlotSpinItem = 3207003;
constexpr int kSlotBetOneItem = 3207004;
constexpr int kSlotBetMaxItem = 3207005;
constexpr int kSlotPlayMaxItem = 3207006;

class SlotDisplayHost {
public:
    virtual ~SlotDisplayHost() = default;

    virtual SlotMachineState& Machine() = 0;
    virtual SlotMachineUnit& Theme() = 0;
    // The room's script; the spin and the pull run as its sub-script.
    virtual zebScript* RoomScript() = 0;

    // The room keeps the items' states even before its menus are made.
    virtual void EnableActionItem(int item, bool on) = 0;
    virtual bool IsActionItemEnabled(int item) = 0;

    // The shell's words, already checked by the room.
    virtual int MachineId() = 0;
    virtual int DenominationIndex() = 0;
    // The host's speed setting (0 fastest) and animations setting.
    virtual int Speed() = 0;
    virtual bool Animations() = 0;
    // The shell plays by itself (slower insertion animations).
    virtual bool IsAttractMode() { return false; }

    // Machine sounds (no script, not compressed, volume 1, pan 0.5); loops 0
    // plays until stopped. A sound is stopped and asked after by its number.
    virtual void PlaySound(int sound, int priority, int loops) = 0;
    virtual void StopSound(int sound) = 0;
    virtual bool IsSoundPlaying(int sound) = 0;

    virtual void ShowCreditDialog() = 0;
    virtual void ShowOutOfMoneyDialog(int seat) = 0;
    virtual void SubmitHallOfFameRecord(int seat, int category, Money value) = 0;
    virtual bool IsTutorialMode() = 0;
    virtual void SetTutorialInfo(int items, const CasinoTutorialInfo& page) = 0;
    virtual void ClearTutorialInfo() = 0;
};

// The room layer tells the display factory how a room answers as its host
// (the display library cannot see the room's class).
class SlotMachineRoom;
using SlotRoomHostLookup = SlotDisplayHost& (*)(SlotMachineRoom& room);
void SetSlotRoomHostLookup(SlotRoomHostLookup lookup);
